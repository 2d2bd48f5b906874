/*
 * Lists trophies, filtered by a combobox, and draws them page by page in a scroll panel.
 * openTrophy goes to the frame, clears what an earlier opening left, wires the filter and sends
 * the first request. onGotTrophies turns the answer into trophies_, sets up a new scroll panel and
 * page bar, and fetches the pictures of the whole list at once; onAllTrophiesLoaded then draws the
 * page that curSession_ names. changeSession draws another page from the list already held, with
 * no new list request. A later request cancels requestOwner_, and callbacks that belong to the one
 * before drop out.
 */
#include "graphics/profile/TopProfileHeaderTrophies.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/trophies/TrophyFilter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextFormat.h"
#include "platform/value/List.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& trophiesLog() {
    static Logger& l = Logger::getLogger("TopProfileHeader");
    return l;
}

constexpr int SESSIONS_BAR_TROPHY_FRAME = 2;
/// The page bar's band, from its top to its buttons' foot.
constexpr double SESSIONS_BAR_H = 70;

pf::DisplayObjectPtr trophyChild(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? c->getChildByName(name) : nullptr;
}

// Rounds up: a list one longer than PER_PAGE gives two pages, an empty one gives zero.
int pagesOf(size_t count) {
    return static_cast<int>((count + TopProfileHeaderTrophies::PER_PAGE - 1) /
                            TopProfileHeaderTrophies::PER_PAGE);
}

}  // namespace

double TopProfileHeaderTrophies::barY(bool landscape) {
    // Upright the bar stands low on the panel; lying down, the screen under the header ends sooner,
    // so the bar stands at its foot.
    if (!landscape) return 963;
    return ShellClipKit::LAND_H - TopProfileHeaderClips::barHeight(true) - SESSIONS_BAR_H;
}

TopProfileHeaderTrophies::TopProfileHeaderTrophies(TopProfileHeader& header) : header_(header) {}

TopProfileHeaderTrophies::~TopProfileHeaderTrophies() = default;

pf::MovieClipPtr TopProfileHeaderTrophies::panel() const {
    auto clip = header_.clip();
    return clip && header_.frame() == TROPHY_FRAME ? clip->getChild<pf::MovieClip>("trophy") : nullptr;
}

bool TopProfileHeaderTrophies::onShow() const {
    return panel() != nullptr;
}

// ---------------------------------------------------------------- opening and the filter

void TopProfileHeaderTrophies::openTrophy() {
    header_.gotoFrame(TROPHY_FRAME);
    auto p = panel();
    if (!p) return;
    // The panel clip comes back with what an earlier opening left on it.
    clearContent();
    removeTrophyPaginator();
    trophies_.clear();
    // The combobox may be the one wired last time; cancelling first keeps one choice from sending
    // two requests.
    filterOwner_.cancelAll();
    TrophyFilter::wire(
        std::dynamic_pointer_cast<pf::MovieClip>(trophyChild(trophyChild(p, "top"), "combobox")),
        filterOwner_, [this](const std::string& key) {
            if (!onShow()) return;
            clearContent();
            request(key);
        });
    header_.setUserToTop();
    request("All");
}

void TopProfileHeaderTrophies::request(const std::string& key) {
    // Cancelling comes before the new ref is taken below, so that callbacks of the previous
    // request find theirs dead while this one's lives.
    requestOwner_.cancelAll();
    Screen::showSimpleLoading(45);
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    pf::OwnerRef alive = requestOwner_.ref();
    // Success and failure share one path: an error arrives as null, for which onGotTrophies only
    // empties trophies_ and removes the spinner.
    auto answer = [weak, alive](const pf::Value& list) {
        auto h = weak.lock();
        // An answer to a replaced request touches nothing; one for a panel no longer on show only
        // takes its spinner away.
        if (!h || !alive.alive()) return;
        if (!h->trophiesPanel().onShow()) {
            Screen::removeSimpleLoading();
            return;
        }
        h->trophiesPanel().onGotTrophies(list);
    };
    c->propagateMethodWithErrorCallback(
        REQUEST_TROPHIES, answer, [answer](const pf::Value&) { answer(pf::Value::null()); },
        pf::List::make({pf::Value(key)}));
}

// ---------------------------------------------------------------- the list

void TopProfileHeaderTrophies::onGotTrophies(const pf::Value& answer) {
    trophies_.clear();
    if (!answer.isNullish() && !answer.isList())
        trophiesLog().warn("The trophies answer is no list: {}", answer.toText());
    if (answer.isList())
        for (const auto& row : *answer.list()) {
            if (!row.isList() || row.list()->size() < 2) {
                trophiesLog().warn("A trophy that is not a picture and a text: {}", row.toText());
                continue;
            }
            trophies_.push_back({row.list()->at(0).toText(), row.list()->at(1).toText()});
        }
    // With rows to show, the spinner stays until their pictures have come; here nothing is left to
    // wait for.
    if (!answer.isList() || trophies_.empty()) Screen::removeSimpleLoading();
    if (!answer.isList()) return;
    // An empty list still replaces the panel and its page bar: the old list's pages are gone.
    auto user = DIVUUser::getInstance();
    newDragObj(listBounds(header_.landscape(), user && user->passportUser()));
    curSession_ = 1;
    // The old bar has to leave the panel while trophyPaginator_ still points to it; replaced
    // first, it would stay on display with nothing left to remove it by.
    removeTrophyPaginator();
    trophyPaginator_ = std::make_shared<SessionsBar>();
    trophyPaginator_->gotoAndStop(SESSIONS_BAR_TROPHY_FRAME);
    trophyPaginator_->setMaxSessions(pagesOf(trophies_.size()));
    trophyPaginator_->updateSession();
    if (trophies_.empty()) return;
    // Trophies may share a picture: pictures A, B, A are fetched as A, B.
    std::vector<std::string> addresses;
    for (const auto& t : trophies_)
        if (std::find(addresses.begin(), addresses.end(), t.picture) == addresses.end())
            addresses.push_back(t.picture);
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    // The picture fetch hangs on the same owner as the list request, so choosing another filter
    // also silences it.
    pf::OwnerRef alive = requestOwner_.ref();
    // A picture that fails is not fetched again: the page waits for all of them, so it stays undrawn
    // and the spinner goes at its own time-out.
    trophyMap_.fetch(addresses, [weak, alive](bool allArrived) {
        auto h = weak.lock();
        if (!h || !alive.alive()) return;
        if (!allArrived) {
            trophiesLog().warn("A trophy picture did not arrive; the page is not drawn");
            return;
        }
        if (!h->trophiesPanel().onShow()) {
            Screen::removeSimpleLoading();
            return;
        }
        h->trophiesPanel().onAllTrophiesLoaded();
    });
}

// Builds an empty scroll panel, so the caller must draw into it afterwards; with no panel on show
// dragObj_ stays null, which onAllTrophiesLoaded checks.
void TopProfileHeaderTrophies::newDragObj(double bounds) {
    clearContent();
    auto p = panel();
    if (!p) return;
    const double w = header_.landscape() ? ShellClipKit::LAND_W : ShellClipKit::LAND_H;
    dragObj_ = std::make_unique<DragableObject>(p, nullptr, nullptr, nullptr, nullptr, false, true,
                                                pf::Rectangle(0, 0, w, bounds), -1, false);
}

// The container is taken off its parent before the reset, since it is reached through dragObj_;
// left there, the old list would still show in a clip that is used again.
void TopProfileHeaderTrophies::clearContent() {
    if (!dragObj_) return;
    dragObj_->removeListeners();
    if (auto* holder = dragObj_->_container->parent()) holder->removeChild(dragObj_->_container.get());
    dragObj_.reset();
}

// Null has two causes: the bytes are not there, or they do not decode. A caller that must tell
// them apart asks trophyMap_ for the bytes.
pf::DisplayObjectPtr TopProfileHeaderTrophies::pictureOf(const Trophy& trophy) const {
    auto bytes = trophyMap_.bytes(trophy.picture);
    auto data = bytes ? pf::BitmapData::decode(*bytes) : nullptr;
    if (!data) {
        if (bytes) trophiesLog().warn("The trophy picture {} is no picture", trophy.picture);
        return nullptr;
    }
    // The site draws the pictures for the cell: they show at their own size.
    return std::make_shared<pf::Bitmap>(data, "auto", true);
}

void TopProfileHeaderTrophies::loadPicture(const std::string& address, const std::shared_ptr<pf::Sprite>& place) {
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    std::weak_ptr<pf::Sprite> where = place;
    trophyMap_.load(address, [weak, where, address](pf::ByteArrayPtr bytes) {
        if (auto h = weak.lock()) h->trophiesPanel().onTrophyLoaded(address, bytes, where.lock());
    });
}

void TopProfileHeaderTrophies::onTrophyLoaded(const std::string& address, const pf::ByteArrayPtr& bytes,
                                              const std::shared_ptr<pf::Sprite>& place) {
    if (!bytes) return;
    // Stored before the place is checked, so a page drawn later has the bytes even when this place
    // is gone.
    trophyMap_.store(address, bytes);
    // The page may have been drawn anew meanwhile: a place no longer on it takes nothing.
    if (!place || !place->parent() || place->numChildren() > 0) return;
    if (auto picture = pictureOf(Trophy{address, ""})) place->addChild(picture);
}

void TopProfileHeaderTrophies::onAllTrophiesLoaded() {
    Screen::removeSimpleLoading();
    auto p = panel();
    if (!p || !dragObj_) return;
    if (trophies_.size() > PER_PAGE)
        createTrophyPaginator();
    else
        removeTrophyPaginator();
    const bool land = header_.landscape();
    const size_t columnCount = static_cast<size_t>(columns(land));
    // Sessions count from 1: session 2 starts at index PER_PAGE, and the range stops at the list's
    // end on a last page that is not full.
    const size_t from = static_cast<size_t>(curSession_ - 1) * PER_PAGE;
    const size_t to = std::min(trophies_.size(), from + PER_PAGE);
    auto& content = *dragObj_->_container;
    content.removeChildren();
    for (size_t n = from; n < to; ++n) {
        const size_t k = n - from;
        // Cells fill row by row: with three columns, the fifth trophy of the page has k = 4 and
        // lands in column 1, row 1, one cell right and one down from the first.
        const double x = FIRST_X + CELL_W * static_cast<double>(k % columnCount);
        const double y = FIRST_Y + CELL_H * static_cast<double>(k / columnCount);
        auto loader = std::make_shared<pf::Sprite>();
        loader->setName("trophyPicture");
        // A picture whose bytes are missing is loaded on its own into the empty sprite; one whose
        // bytes do not decode is not asked for again, and its cell shows the text alone.
        if (auto picture = pictureOf(trophies_[n]))
            loader->addChild(picture);
        else if (!trophyMap_.bytes(trophies_[n].picture))
            loadPicture(trophies_[n].picture, loader);
        loader->setX(x);
        loader->setY(y);
        auto text = ShellClipKit::text("description", "", 16, 0xFFFFFF, false, "left", CELL_W);
        pf::TextFormat format = text->defaultTextFormat();
        format.font = "Arial";
        text->setDefaultTextFormat(format);
        text->setText(trophies_[n].description);
        text->setAutoSize("left");
        text->setX(x);
        text->setY(y + TEXT_BELOW);
        content.addChild(loader);
        content.addChild(text);
    }
    // A new scroll container stands over what the panel already held, so the top bar, the page
    // bar's ground, the bar itself and then the user block are raised over it, in that order.
    if (auto top = trophyChild(p, "top")) p->setChildIndex(top, p->numChildren() - 1);
    if (trophyPaginator_ && trophyPaginator_->parent() == p.get()) {
        if (auto ground = trophyChild(p, "pagesGround")) p->setChildIndex(ground, p->numChildren() - 1);
        p->setChildIndex(trophyPaginator_, p->numChildren() - 1);
    }
    header_.setUserToTop();
}

std::vector<pf::TextFieldPtr> TopProfileHeaderTrophies::descriptions() const {
    std::vector<pf::TextFieldPtr> out;
    if (!dragObj_) return out;
    for (const auto& c : dragObj_->_container->children())
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(c)) out.push_back(t);
    return out;
}

// ---------------------------------------------------------------- the page bar

void TopProfileHeaderTrophies::createTrophyPaginator() {
    auto p = panel();
    if (!p || !trophyPaginator_) return;
    const bool land = header_.landscape();
    // The bar's art, 640 wide, starts at its left edge: its middle stands at x 320 in both
    // orientations.
    trophyPaginator_->setX(320 - ShellClipKit::LAND_H / 2);
    double y = barY(land);
    // Without a passport the bar rises by what the banner covers: with a cover of 100 the upright
    // bar goes from 963 to 863.
    if (!BottomBar::havePassport)
        if (auto& cover = ScreenHooks::hooks().bannerCover) y -= cover();
    trophyPaginator_->setY(y);
    const int pages = pagesOf(trophies_.size());
    trophyPaginator_->setMaxSessions(pages);
    // The group is this layout's, whatever the orientation.
    const int group = trophyPaginator_->groupSize();
    // maxPage counts groups of pages, not pages, and rounds up: 7 pages in groups of 3 give (7 +
    // 2) / 3 = 3.
    trophyPaginator_->maxPage = (pages + group - 1) / group;
    std::weak_ptr<TopProfileHeader> weak =
        std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
    // Weak, since the header holds this panel and the panel holds the bar: a strong pointer would
    // close the circle and keep them all alive.
    trophyPaginator_->listener = [weak](int page, int previous) {
        if (auto h = weak.lock()) h->changeSession(page, previous);
    };
    trophyPaginator_->updateSession();
    if (auto ground = trophyChild(p, "pagesGround")) {
        ground->setY(y);
        ground->setVisible(true);
        // Raised before the bar is added, so the buttons stand on the ground and not under it.
        p->setChildIndex(ground, p->numChildren() - 1);
    }
    p->addChild(trophyPaginator_);
}

// Only detaches the bar; trophyPaginator_ keeps it so that createTrophyPaginator can put it back.
void TopProfileHeaderTrophies::removeTrophyPaginator() {
    if (auto ground = trophyChild(panel(), "pagesGround")) ground->setVisible(false);
    if (!trophyPaginator_) return;
    if (auto* holder = trophyPaginator_->parent()) holder->removeChild(trophyPaginator_.get());
}

void TopProfileHeaderTrophies::changeSession(int page, int) {
    // An empty list must stop here: pagesOf would give 0, and std::clamp requires its lower bound,
    // 1, not to exceed the upper.
    if (!onShow() || trophies_.empty()) return;
    curSession_ = std::clamp(page, 1, pagesOf(trophies_.size()));
    newDragObj(PAGE_BOUNDS);
    onAllTrophiesLoaded();
}

}  // namespace zt
