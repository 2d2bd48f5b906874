// The table list's layout: the scroll area, the placement of the widgets per view, the portrait window
// that keeps only the tables near the current page, and the landscape page turns.
#include <algorithm>
#include <cmath>

#include "graphics/component/DragableObject.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/lobby/Table.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "platform/value/Convert.h"

namespace zt {

namespace rs = detail::room;

// The pointer is borrowed from the drag panel: it is null before initBg and goes stale when initBg
// replaces the panel, so fetch it anew rather than storing it.
pf::Sprite* RoomScreen::content() const {
    return drag_ ? drag_->_container.get() : nullptr;
}

double RoomScreen::getDragContainerY() const {
    return drag_ ? drag_->_container->y() : 0;
}

void RoomScreen::requestRoomTableUsers(int page) {
    if (!shared) return;
    shared->propagateMethod(std::string(REMOTE_CLASS) + ".requestRoomTableUses",
                            {pf::Value(rs::alias()), pf::Value(page)});
}

void RoomScreen::attachFrameHandler() {
    // Zero stands for no listener. Without this guard a reinit after initBg would register a
    // second one, and the window step would run twice per frame.
    if (frameListener_) return;
    if (auto* loop = pf::EventLoop::currentOrNull())
        frameListener_ = loop->addFrameListener([this] { onPortraitFrame(); }, listOwner_);
}

void RoomScreen::detachFrameHandler() {
    if (!frameListener_) return;
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->removeFrameListener(frameListener_);
    // The id is cleared even when no event loop exists any more, so a later attach is not blocked
    // by a stale number.
    frameListener_ = 0;
}

void RoomScreen::initBg() {
    const bool land = isLandscape();
    if (roomBg && roomBg->parent()) roomBg->parent()->removeChild(roomBg.get());
    // The panel was built on the old background, so it is dropped before roomBg is replaced.
    drag_.reset();
    roomBg =
        pf::ClipLibrary::createAs<pf::MovieClip>(tablesPerPage == 6 ? "RoomScreenSketch" : "RoomScreenHoriz");
    // An empty clip stands in when the library yields none, since the code below uses roomBg
    // without further null checks.
    if (!roomBg) roomBg = std::make_shared<pf::MovieClip>();
    roomBg->setName("roomBg");
    if (land && roomBg->totalFrames() >= 2) roomBg->gotoAndStop(2);
    if (land)
        detachFrameHandler();
    else
        attachFrameHandler();
    const double visible = land ? roomBg->height() : 640;
    drag_ = std::make_unique<DragableObject>(
        roomBg, [this] { nextPageCallback(); }, [this] { previousPageCallback(); },
        [this](pf::Event*) { tapsOn(); }, [this](pf::Event*) { tapsOff(); }, land, true,
        pf::Rectangle(0, 0, roomBg->width(), visible), -1, false);
    // A provisional count, replaced as soon as setPages runs.
    if (land) drag_->_panelCount = 10;
    // An invisible rectangle keeps the content's origin at the panel's top left.
    auto mask = std::make_shared<pf::Shape>();
    mask->setName("MaskRect");
    mask->graphics().beginFill(0, 0);
    mask->graphics().drawRect(0, 0, 1, 1);
    mask->graphics().endFill();
    mask->setVisible(false);
    drag_->_container->addChild(mask);

    requestRoomTableUsers(currentPage);
    tables.clear();
    for (int n = 1; n <= static_cast<int>(tablesPerPage) * maxSeenPage; ++n) createTable(n);
    if (land) {
        placeLandscapePage(currentPage, *drag_->_container);
    } else {
        int index = 0, column = 0, row = 0;
        // With 9 tables per page, page 2 starts at table 10. The loop below counts 9 empty cells,
        // which leaves column 1 of row 4, so table 10 lands in the right-hand cell beside table
        // 9's place.
        const int first = static_cast<int>(tablesPerPage) * (currentPage - 1) + 1;
        // The portrait grid is one column pair: the rows above the current page stay empty.
        for (int n = 1; n < first; ++n) {
            ++index;
            if (++column == 2) column = 0, ++row;
        }
        for (int n = first; n < first + static_cast<int>(tablesPerPage); ++n)
            placeTable(n, index, column, row);
    }
    removeSimpleLoading();
    // placeAt has already asked for template places, but before this call made the templates. The
    // widgets on the stage therefore take their places once more afterwards.
    makeTemplates();
    const int frame = !land && flatView ? 2 : 1;
    for (auto& [n, w] : tables)
        if (w && w->parent()) takeTemplatePlaces(*w, frame);
}

// The index counts from 1 and matters just in the portrait list view, where the first table sits
// at y 44 and the second at 148. The other views use column and row, both from 0: in the portrait
// grid column 1, row 2 gives x 300, y 508.
void RoomScreen::placeAt(TableWidget& w, int index, int column, int row) const {
    const bool land = isLandscape();
    const bool pass = rs::hasPass();
    double x = 0, y = 0, s = 1;
    if (!land && flatView) {
        x = 130;
        y = 104.0 * index - 60;
    } else if (!land) {
        x = 10 + 290.0 * column;
        y = 100 + static_cast<double>(ROW_HEIGHT) * row;
    } else if (tablesPerPage > 6) {
        // Odd rows are shifted 121 units to the right, which staggers the tables. Row 1, column 2
        // gives x 787, with y 162 for a pass holder and 108 otherwise.
        x = (row % 2 == 1 ? 301 : 180) + 243.0 * column;
        y = pass ? 162.0 * row : 120.0 * row - 12;
        s = 0.62;
    } else {
        x = 138 + 260.0 * column;
        y = pass ? 16 + 212.0 * row : 174.0 * row - 14;
        s = 0.9;
    }
    // The list view shows the row look of the plain tables.
    if (auto* t = dynamic_cast<Table*>(&w); t && t->clip) {
        const int frame = !land && flatView ? 2 : 1;
        // Switching the frame is followed by setting the table up again, and by redrawing the
        // chairs if it has been fed. Testing the frame first spares widgets that already have the
        // right look.
        if (t->clip->currentFrame() != frame) {
            t->clip->gotoAndStop(frame);
            t->initTable();
            if (t->fed) t->updateChairs();
        }
    }
    takeTemplatePlaces(w, !land && flatView ? 2 : 1);
    // The landscape rows sit close: the art keeps clear of the row above.
    if (w.clip) w.clip->setY(land ? 24 : !land && flatView ? 40 : 0);
    w.setX(x);
    w.setY(y);
    w.setScaleX(s);
    w.setScaleY(s);
}

// The three counters belong to the caller and carry over from table to table. The index is raised
// before placing, the column after it, so a run starting from zeros puts its first table at index
// 1, column 0.
void RoomScreen::placeTable(int n, int& index, int& column, int& row) {
    auto w = tableWidget(n);
    if (!w) w = createTable(n);
    ++index;
    placeAt(*w, index, column, row);
    if (auto* c = content(); c && w->parent() != c) c->addChild(w);
    w->setVisible(true);
    if (++column == 2) column = 0, ++row;
}

void RoomScreen::placeLandscapePage(int page, pf::Sprite& into) {
    const int first = static_cast<int>(tablesPerPage) * (page - 1) + 1;
    int column = 0, row = 0;
    for (int n = first; n < first + static_cast<int>(tablesPerPage); ++n) {
        auto w = tableWidget(n);
        if (!w) w = createTable(n);
        placeAt(*w, n - first + 1, column, row);
        w->setVisible(true);
        into.addChild(w);
        // The row break depends on the table number, not on the position in the page. This works
        // because pages of 6 or 9 are multiples of 3, so a page starts in column 0; another page
        // size would need a different test.
        if (n % 3 == 0)
            column = 0, ++row;
        else
            ++column;
    }
}

// ---------------------------------------------------------------- portrait window

void RoomScreen::onPortraitFrame() {
    if (isLandscape() || !drag_) return;
    updateScrollBar();
    // The free tables are packed without gaps, so the window by table number does not apply to
    // them unless an update is forced.
    if (onlyFreeTables && !needUpdate) return;
    const double h = pageHeight();
    const double y = getDragContainerY();
    // With 9 tables per page the height is 918. The first step comes once y falls below -298; the
    // threshold becomes 918 and pages 2 and 3 are requested. The next comes below -1216. Scrolling
    // back up sends nothing, as the threshold just grows here.
    if (y - 620 < -static_cast<double>(treshHold) - h) {
        treshHold += static_cast<unsigned>(h);
        const int s = 1 + static_cast<int>(treshHold / h);
        requestRoomTableUsers(s);
        if (s < maxPages) requestRoomTableUsers(s + 1);
    }
    // The page changes once the list has moved more than 100 units past a page boundary: with
    // height 918, y -100 still gives page 1 and y -101 gives page 2. Pulling the list down below
    // its top would give 0, hence the lower bound.
    const int p = std::max(1, static_cast<int>(std::ceil((-y + h - 100) / h)));
    // While lastSession is -1 no window has been built, and scrolling alone does not start one;
    // the first needs needUpdate, which tapsOn sets.
    if (needUpdate || (lastSession != -1 && p != lastSession)) rebuildWindow(p);
}

void RoomScreen::rebuildWindow(int p) {
    lastSession = p;
    changeSessionSelection(p);
    maxSeenPage = std::max(maxSeenPage, p);
    const int per = static_cast<int>(tablesPerPage);
    // The run reaches one page beyond the farthest page seen, but not past the room's last: with
    // maxSeenPage 4, 9 tables per page and 20 pages it ends at table 45.
    const int last = std::min((maxSeenPage + 1) * per, maxPages * per);
    int index = 0, column = 0, row = 0;
    auto* c = content();
    for (int n = 1; n <= last; ++n) {
        // The cast makes this a fractional division, so the window is measured in parts of a page.
        // For page 5 with 9 tables per page it holds tables 27 to 63.
        const bool inWindow = std::abs(p - static_cast<double>(n) / per) <= 2;
        auto w = tableWidget(n);
        if (!inWindow && !w) {
            // A table without a widget still uses up its cell; otherwise the tables after it would
            // move up into the gap.
            ++index;
            if (++column == 2) column = 0, ++row;
            continue;
        }
        // Widgets that have left the window pass through here too, because this call also advances
        // the counters. They are taken off the stage and out of the map right after.
        placeTable(n, index, column, row);
        w = tableWidget(n);
        if (!inWindow) {
            if (c && w->parent() == c) c->removeChild(w.get());
            w->setVisible(false);
            // The map key is the table number minus one. The loop counts numbers instead of
            // walking the map, so erasing does not disturb it.
            tables.erase(n - 1);
        }
    }
    needUpdate = false;
}

// ---------------------------------------------------------------- taps and drags

void RoomScreen::tapsOff() {
    // The first position is kept if this runs again before enterTable clears the mark, so the
    // distance is measured from where the movement began.
    if (startDragY == -1) startDragY = static_cast<int>(getDragContainerY());
    clickEnabled = false;
    for (auto& [n, w] : tables)
        if (w) w->setMouseChildren(false);
}

void RoomScreen::tapsOn() {
    clickEnabled = true;
    for (auto& [n, w] : tables)
        if (w) w->setMouseChildren(true);
    // The next portrait frame then rebuilds the window even if the page is unchanged. In the
    // free-table view this is left out, since a rebuild would lay the tables out by number again.
    if (!onlyFreeTables) needUpdate = true;
}

// ---------------------------------------------------------------- landscape pages

void RoomScreen::nextPageCallback(bool follow) {
    // During a slide animEnd is false, so a second swipe is ignored instead of starting another
    // pair of tweens.
    if (!animEnd || currentPage >= maxPages || !drag_) return;
    turnPage(currentPage + 1, 1, follow);
}

void RoomScreen::previousPageCallback(bool follow) {
    if (!animEnd || currentPage <= 1 || !drag_) return;
    turnPage(currentPage - 1, -1, follow);
}

void RoomScreen::turnPage(int page, int direction, bool follow) {
    // In landscape maxSeenPage follows the shown page in both directions, so turning back lowers
    // it as well.
    currentPage = maxSeenPage = page;
    requestRoomTableUsers(page);
    animEnd = canChangeSession = false;
    drag_->setCurrentPanelIndex(page - 1);
    // The shown page slides out one way while the new one slides in from the other side.
    auto outgoing = std::make_shared<pf::Sprite>();
    // Children are taken from the end and inserted at the front, which keeps their stacking order:
    // A, B, C arrives as C, then B C, then A B C.
    auto* c = content();
    while (c->numChildren() > 0) outgoing->addChildAt(c->getChildAt(c->numChildren() - 1), 0);
    roomBg->addChild(outgoing);
    // The panel takes no drags until the incoming page has settled; its completion handler
    // switches it on again.
    drag_->enabled = false;
    std::weak_ptr<pf::Sprite> weakOut = outgoing;
    // For the next page the old one leaves towards -1000 while the new one starts at 1000; a
    // direction of -1 mirrors both.
    pf::Tween::to(*outgoing, 1, {{"x", -1000.0 * direction}},
                  {.onComplete =
                       [this, weakOut, follow, page] {
                           if (auto o = weakOut.lock(); o && o->parent()) o->parent()->removeChild(o.get());
                           if (follow) changeSessionSelection(page);
                       },
                   .owner = listOwner_.ref()});
    auto incoming = std::make_shared<pf::Sprite>();
    incoming->setX(1000.0 * direction);
    placeLandscapePage(page, *incoming);
    roomBg->addChild(incoming);
    std::weak_ptr<pf::Sprite> weakIn = incoming;
    pf::Tween::to(*incoming, 1, {{"x", 0}},
                  {.onComplete =
                       [this, weakIn] {
                           auto in = weakIn.lock();
                           // The panel is looked up again because it may have been replaced while
                           // the slide ran.
                           if (in && content()) {
                               // The panel glides its content after a swipe: the page comes back at rest.
                               pf::Tween::killTweensOf(*content());
                               content()->setX(0);
                               while (in->numChildren() > 0) content()->addChild(in->getChildAt(0));
                               if (in->parent()) in->parent()->removeChild(in.get());
                           }
                           // These are restored even when the incoming sprite is gone; otherwise
                           // page turning would stay blocked.
                           canChangeSession = animEnd = true;
                           if (drag_) drag_->enabled = true;
                       },
                   .owner = listOwner_.ref()});
}

// ---------------------------------------------------------------- free tables and the list view

void RoomScreen::onGotFreeTables(const pf::Value& list) {
    freeTables.clear();
    if (list.isList())
        for (const auto& v : *list.list()) {
            // Entries that are not exact integers, or are below 1, are skipped, as tables are
            // numbered from 1.
            const auto n = pf::exactValue<int>(v);
            if (n && *n >= 1) freeTables.push_back(*n);
        }
    int index = 0, column = 0, row = 0;
    // Free tables fill the grid in list order, not at their usual cells: 4, 9 and 12 take the left
    // and right of row 0 and then the left of row 1.
    for (int n : freeTables) placeTable(n, index, column, row);
    removeSimpleLoading();
}

void RoomScreen::changeViewMode(const pf::DisplayObjectPtr& button) {
    flatView = !flatView;
    if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(button)) mc->gotoAndStop(flatView ? 2 : 1);
    if (onlyFreeTables) {
        if (auto* c = content())
            for (auto& [n, w] : tables)
                if (w && w->parent() == c) c->removeChild(w.get());
        // The numbers are copied into a new value first, because onGotFreeTables empties
        // freeTables before it reads its argument.
        onGotFreeTables(pf::Value::list(std::vector<pf::Value>(freeTables.begin(), freeTables.end())));
        return;
    }
    int index = 0, column = 0, row = 0;
    for (auto& [key, w] : tables) {
        if (!w) continue;
        // The cell is worked out from the table number, since the map can have gaps that a running
        // counter would close up. Table 8 gets column 1, row 3 in the grid, or y 772 in the list
        // view.
        const int n = key + 1;
        index = n;
        column = (n - 1) % 2;
        row = (n - 1) / 2;
        placeAt(*w, index, column, row);
    }
}

}  // namespace zt
