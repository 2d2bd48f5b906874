/*
 * Runs the achievements panel, one clip with two views: a list of achievement boxes filtered by
 * state and by game, and a ranking table. A tap changes a choice or the view and sends a request;
 * the receiver of the answer takes down the old rows and builds new ones. The rows hang in a
 * dragable container or a plain sprite, kept until removeHolder. Two counters tie asynchronous
 * work to its moment: opening_ marks the current opening, request_ the latest request for rows,
 * and row answers carrying older numbers are dropped. openAchievements comes first, since it fills
 * the name map and wires the controls.
 */
#include "graphics/profile/TopProfileHeaderAchievements.h"

#include <algorithm>
#include <cstdlib>

#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/DragableObject.h"
#include "graphics/profile/AchievementBox.h"
#include "graphics/profile/PanelListPopup.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/TextField.h"
#include "platform/value/List.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& achievLog() {
    static Logger& l = Logger::getLogger("TopProfileHeader");
    return l;
}

// A null holder, or one that holds no children, gives null, so lookups can be nested without a
// check at each level.
pf::DisplayObjectPtr achievChild(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? c->getChildByName(name) : nullptr;
}

// A missing field is passed over, which lets callers write to names that the frame on show may not
// have.
void achievText(const pf::DisplayObjectPtr& holder, const std::string& name, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(achievChild(holder, name))) t->setText(text);
}

/// A fraction sent as text; anything that is no number counts as nothing done.
double fractionOf(const std::string& text) {
    char* end = nullptr;
    const double f = std::strtod(text.c_str(), &end);
    // The negated comparison turns away NaN as well as negative numbers: "-0.2", "nan" and "abc"
    // all give 0.
    if (text.empty() || end == text.c_str() || !(f >= 0)) return 0;
    // The cap makes every finished achievement exactly 1, which the equality test in
    // populateAchievementPanel relies on: "1.7" becomes 1.
    return f > 1 ? 1 : f;
}

// The brand's name doubles as the label of the "all games" choice; gamesMap leads it back to
// ALL_GAMES.
std::string brandName() {
    return ResourceBundle::getConf("brand");
}

/// What the ranking's drop-down sends for its shown choice.
std::string rankingKindOf(const std::string& text) {
    // The comparison is with the translated label, so the text must come from the drop-down as
    // shown. Any other text, the empty one included, means "top 100".
    return text == ResourceBundle::get("friends") ? "friends" : "top 100";
}

/// One column of a ranking row.
struct RankingColumn {
    double x, width;
    const char* align;
};

// Both tables are static, so the returned pointer stays valid. Each needs four entries, because
// getAchievementRanking reads columns 0 to 3 without a bounds check.
const RankingColumn* rankingColumns(bool landscape) {
    static const RankingColumn portrait[] = {
        {10, 50, "center"}, {82, 200, "left"}, {224, 250, "center"}, {442, 200, "center"}};
    static const RankingColumn land[] = {
        {120.55, 50, "left"}, {184.15, 200, "left"}, {418.55, 250, "left"}, {724.8, 200, "left"}};
    return landscape ? land : portrait;
}

pf::TextFieldPtr rankingCell(const std::string& text, const RankingColumn& column, double y) {
    auto t = std::make_shared<pf::TextField>();
    pf::TextFormat f;
    f.font = "Arial";
    f.size = 20;
    f.color = 0xFFFFFF;
    f.bold = false;
    f.align = column.align;
    // The default format goes in ahead of the text, so that the text set below takes it.
    t->setDefaultTextFormat(f);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    // With automatic sizing off, the cell keeps its column's width and the alignment works within
    // that width.
    t->setAutoSize("none");
    t->setWordWrap(false);
    t->setMultiline(false);
    t->setWidth(column.width);
    t->setHeight(28);
    t->setText(text);
    t->setX(column.x);
    t->setY(y);
    return t;
}

}  // namespace

// The header owns this object through a unique_ptr, so the reference lasts as long as the object
// does.
TopProfileHeaderAchievements::TopProfileHeaderAchievements(TopProfileHeader& header) : header_(header) {}

TopProfileHeaderAchievements::~TopProfileHeaderAchievements() = default;

std::weak_ptr<TopProfileHeader> TopProfileHeaderAchievements::weakHeader() const {
    // shared_from_this needs a header already held by a shared_ptr, so this can't be called while
    // the header is being constructed. The weak result lets a pending answer wait without keeping
    // the header alive.
    return std::static_pointer_cast<TopProfileHeader>(header_.shared_from_this());
}

// Null whenever the header stands on another frame, so a null check here is also the test for
// whether the panel is still on show.
pf::MovieClipPtr TopProfileHeaderAchievements::panel() const {
    auto clip = header_.clip();
    return clip && header_.frame() == ACHIEV_FRAME ? clip->getChild<pf::MovieClip>("achiev") : nullptr;
}

pf::MovieClipPtr TopProfileHeaderAchievements::top() const {
    auto p = panel();
    return p ? p->getChild<pf::MovieClip>("top") : nullptr;
}

int TopProfileHeaderAchievements::view() const {
    auto t = top();
    return t ? t->currentFrame() : LIST_VIEW;
}

pf::DisplayObjectPtr TopProfileHeaderAchievements::topChild(const std::string& name) const {
    return achievChild(top(), name);
}

// The pointer is borrowed and is good only until the next removeHolder; null when no rows are
// held.
pf::DisplayObjectContainer* TopProfileHeaderAchievements::holder() const {
    if (dragObj_) return dragObj_->_container.get();
    return container_.get();
}

void TopProfileHeaderAchievements::setSlotText(const pf::DisplayObjectPtr& slot, const std::string& text) {
    achievText(slot, "text", text);
}

std::string TopProfileHeaderAchievements::slotText(const pf::DisplayObjectPtr& slot) const {
    auto t = std::dynamic_pointer_cast<pf::TextField>(achievChild(slot, "text"));
    return t ? t->text() : std::string();
}

// ---------------------------------------------------------------- opening

void TopProfileHeaderAchievements::openAchievements() {
    // Cancelling the taps and emptying wired_ belong together. With the taps alone cancelled,
    // tapOnce would skip controls that no longer react; with the list alone emptied, it would
    // attach a second handler.
    owner_.cancelAll();
    wired_.clear();
    ++opening_;
    // What the last opening added stays on the kept clip: it goes first.
    removeHolder();
    // The frame must change before panel() is asked, as that gives null on any other frame.
    header_.gotoFrame(ACHIEV_FRAME);
    auto p = panel();
    if (!p) return;
    p->setY(TopProfileHeaderClips::barHeight(header_.landscape()));
    // The map runs from the shown name back to the game's key, because the popup hands back only
    // the text of the chosen row.
    for (const auto& key : GameType::allGamesList) gamesMap.put(ResourceBundle::get(key), pf::Value(key));
    gamesMap.put(brandName(), pf::Value(ALL_GAMES));
    // The kept clip may still stand on the ranking from the last opening.
    if (auto t = top()) t->gotoAndStop(LIST_VIEW);
    for (const char* name : {"pos", "total", "score"}) achievText(top(), name, "");
    resetListChoices();
    wireView();
    raiseTop();
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<TopProfileHeader> weak = weakHeader();
    // Asked at each opening until a list has arrived; an empty list counts as arrived. A failed
    // answer leaves the member unset, so the next opening asks again.
    if (!gamesWithAchievements)
        c->get(GET_GAMES, [weak](const pf::Value& games) {
            if (auto h = weak.lock()) h->achievementsPanel().onGotGamesWithAchievements(games);
        });
    // This answer isn't bound to an opening: it is stored whenever it comes and drawn only if the
    // panel is on show.
    c->get(GET_STANDING, [weak](const pf::Value& standing) {
        if (auto h = weak.lock()) h->achievementsPanel().getMyAchievementRanking(standing);
    });
    requestList();
}

// Sets the filters and their labels together, so that "have" stands beside the "obtained" text. It
// sends nothing; the callers request the list afterwards.
void TopProfileHeaderAchievements::resetListChoices() {
    selectedGame = ALL_GAMES;
    selectedAchievType = "have";
    setSlotText(achievChild(topChild("gameList"), "a"), brandName());
    if (auto box = std::dynamic_pointer_cast<pf::MovieClip>(topChild("combobox"))) {
        box->gotoAndStop(1);
        setSlotText(box->getChildByName("a"), ResourceBundle::get("obtained"));
    }
}

void TopProfileHeaderAchievements::tapOnce(const pf::DisplayObjectPtr& control,
                                           void (TopProfileHeaderAchievements::*handler)()) {
    // wireView names the controls of both views at once, so an absent one is normal here.
    if (!control) return;
    // Controls are told apart by object, not by name: a different object under the same name gets
    // its own handler.
    for (const auto* w : wired_)
        if (w == control.get()) return;
    wired_.push_back(control.get());
    // The number is copied at wiring time, so the handler can compare it with the member's value
    // at the time of the tap.
    const int opening = opening_;
    ShellLayout::onTap(control, owner_, [this, handler, opening] {
        // A control of a panel that closed does nothing.
        if (opening_ != opening || !panel()) return;
        (this->*handler)();
    });
}

// Runs again after every change of view to catch controls the new frame brought in; those already
// wired are left alone. The "b" entries of the drop-downs are wired in toggleDropDown.
void TopProfileHeaderAchievements::wireView() {
    tapOnce(topChild("listAchievs"), &TopProfileHeaderAchievements::openAchievementList);
    tapOnce(topChild("ranking"), &TopProfileHeaderAchievements::openAchievementRanking);
    tapOnce(topChild("gameList"), &TopProfileHeaderAchievements::onAchievGameTypeComboboxClicked);
    tapOnce(achievChild(topChild("combobox"), "a"), &TopProfileHeaderAchievements::openComboBoxAchiev);
    tapOnce(achievChild(topChild("combobox2"), "a"),
            &TopProfileHeaderAchievements::openComboBoxAchievRanking);
}

// Rows are added to the panel after the top clip and would cover it and its drop-downs, so this
// must follow each drawing of rows.
void TopProfileHeaderAchievements::raiseTop() {
    auto p = panel();
    if (auto t = top(); p && t) p->setChildIndex(t, p->numChildren() - 1);
    header_.setUserToTop();
}

// ---------------------------------------------------------------- requests and the standing

void TopProfileHeaderAchievements::askRows(const char* method, pf::ListPtr arguments,
                                           void (TopProfileHeaderAchievements::*receiver)(const pf::Value&)) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<TopProfileHeader> weak = weakHeader();
    // The list and the ranking share one counter because they draw in the same place. If the list
    // goes out as request 4 and the ranking as 5, a late answer to 4 finds request_ at 5 and is
    // dropped.
    const int opening = opening_, request = ++request_;
    auto answer = [weak, opening, request, receiver](const pf::Value& rows) {
        auto h = weak.lock();
        if (!h) return;
        // An answer for a panel no longer on show, or overtaken by a later request, touches nothing.
        auto& a = h->achievementsPanel();
        if (a.opening_ != opening || a.request_ != request || !a.panel()) return;
        (a.*receiver)(rows);
    };
    // A failed call reaches the same receiver with null, under the same checks, so the receiver
    // clears the old rows and shows none.
    c->propagateMethodWithErrorCallback(
        method, answer, [answer](const pf::Value&) { answer(pf::Value::null()); }, std::move(arguments));
}

void TopProfileHeaderAchievements::requestList() {
    // The order of the arguments is fixed: the state first, then the game.
    askRows(GET_LIST, pf::List::make({pf::Value(selectedAchievType), pf::Value(selectedGame)}),
            &TopProfileHeaderAchievements::getMyAchievements);
}

void TopProfileHeaderAchievements::requestRanking(const std::string& kind) {
    askRows(GET_RANKING, pf::List::make({pf::Value(kind)}),
            &TopProfileHeaderAchievements::getAchievementRanking);
}

void TopProfileHeaderAchievements::onGotGamesWithAchievements(const pf::Value& games) {
    // Null is passed over quietly and any other non-list is logged; both leave the stored games as
    // they were.
    if (!games.isList()) {
        if (!games.isNullish())
            achievLog().warn("The games with achievements are no list: {}", games.toText());
        return;
    }
    std::vector<std::string> keys;
    for (const auto& g : *games.list()) keys.push_back(g.toText());
    gamesWithAchievements = std::move(keys);
}

void TopProfileHeaderAchievements::getMyAchievementRanking(const pf::Value& standing) {
    if (!standing.isList()) {
        if (!standing.isNullish())
            achievLog().warn("The achievement standing is no list: {}", standing.toText());
        return;
    }
    // Kept for later, since every change of view writes the standing again from this copy.
    myAchievementsRankingData = standing;
    updateMyAchievementsRanking();
}

void TopProfileHeaderAchievements::updateMyAchievementsRanking() {
    auto t = top();
    if (!t || !myAchievementsRankingData.isList()) return;
    const auto& d = *myAchievementsRankingData.list();
    const char* names[] = {"pos", "total", "score"};
    // Entries the server left out are blanked: a list of two fills "pos" and "total" and empties
    // "score".
    for (size_t i = 0; i < 3; ++i) achievText(t, names[i], i < d.size() ? d[i].toText() : std::string());
}

// ---------------------------------------------------------------- the list

void TopProfileHeaderAchievements::newScrollPanel(double bounds) {
    // Callers run removeHolder first, because the assignment below replaces the pointer through
    // which the previous container is found and detached.
    auto p = panel();
    if (!p) return;
    // In portrait the screen is turned, so its width is the landscape height.
    const double w = header_.landscape() ? ShellClipKit::LAND_W : ShellClipKit::LAND_H;
    dragObj_ = std::make_unique<DragableObject>(p, nullptr, nullptr, nullptr, nullptr, false, true,
                                                pf::Rectangle(0, 0, w, bounds), -1, false);
}

void TopProfileHeaderAchievements::getMyAchievements(const pf::Value& rows) {
    if (!rows.isNullish() && !rows.isList())
        achievLog().warn("The achievements answer is no list: {}", rows.toText());
    // Two answers in flight would otherwise stack their lists.
    removeHolder();
    newScrollPanel(listBounds(header_.landscape()));
    // Still null when the panel isn't on show.
    if (!dragObj_) return;
    populateAchievementPanel(rows.isList() ? rows : pf::Value::null(), *dragObj_->_container, false, 0,
                             header_.landscape());
    raiseTop();
}

void TopProfileHeaderAchievements::populateAchievementPanel(const pf::Value& data,
                                                            pf::DisplayObjectContainer& holder, bool showBg,
                                                            unsigned max, bool landscape) {
    // A row is read by position: 0 title, 1 picture path, 2 description, 3 points, 4 fraction
    // done, 5 and 6 the two sides of the "5/6" style progress text.
    if (!data.isList()) return;
    const auto& rows = *data.list();
    // A max of 0 means no limit; otherwise the smaller number wins, so a max of 5 with 3 rows
    // draws 3.
    const size_t count = max == 0 || max > rows.size() ? rows.size() : max;
    const std::string base = ResourceBundle::getConf("imgs_url");
    for (size_t n = 0; n < count; ++n) {
        if (!rows[n].isList()) {
            achievLog().warn("An achievement row is no list: {}", rows[n].toText());
            continue;
        }
        const auto& r = *rows[n].list();
        // A short row reads as empty texts instead of running past its end; a missing fraction
        // then counts as 0.
        auto at = [&r](size_t i) { return i < r.size() ? r[i].toText() : std::string(); };
        auto box = AchievementBox::create();
        box->gotoAndStop(showBg ? 1 : 2);
        achievText(box, "title", at(0));
        achievText(box, "desc", at(2));
        if (auto image = box->getChild<pf::MovieClip>("image")) {
            image->gotoAndStop(showBg ? 1 : 2);
            if (!at(1).empty() && base != ResourceBundle::NO_HAVS) {
                auto picture = std::make_shared<AsyncImage>(base + at(1));
                picture->setFit(AchievementBox::IMAGE_SIDE, AchievementBox::IMAGE_SIDE);
                // The callback is stored in the picture itself, so a shared pointer in it would
                // make the picture own itself and never be freed.
                std::weak_ptr<AsyncImage> weak = picture;
                picture->onPictureReady = [weak] {
                    if (auto p = weak.lock()) onAchievImageLoaded(*p);
                };
                image->addChild(picture);
            }
        }
        const double progress = fractionOf(at(4));
        auto bar = box->getChild<pf::MovieClip>("progressBar");
        // A finished achievement shows its points in place of the bar and the count.
        if (progress == 1) {
            if (bar) bar->setVisible(false);
            achievText(box, "progress", at(3) + " " + ResourceBundle::get("points"));
        } else {
            achievText(box, "progress", at(5) + "/" + at(6));
            auto fill = bar ? bar->getChildByName("bar") : nullptr;
            auto total = bar ? bar->getChildByName("total") : nullptr;
            // The fill is measured against the full bar: 0.25 of a total 200 wide gives 50.
            if (fill && total) fill->setWidth(progress * total->width());
        }
        // Landscape centres the box on x 390, so a box 600 wide starts at 90.
        box->setX(landscape ? 390 - box->width() / 2 : 0);
        // Rows start at 250 and step by 150, putting the third at 550. The index counts skipped
        // rows too, so a malformed one leaves a gap.
        box->setY(250 + 150 * static_cast<double>(n));
        holder.addChild(box);
    }
}

void TopProfileHeaderAchievements::onAchievImageLoaded(AsyncImage& image) {
    if (auto& picture = image.picture()) picture->setSmoothing(true);
    // The size is set again here, once the picture is there to be scaled, and makes it square
    // whatever its own proportions.
    image.setWidth(AchievementBox::IMAGE_SIDE);
    image.setHeight(AchievementBox::IMAGE_SIDE);
}

// ---------------------------------------------------------------- filters of the list

void TopProfileHeaderAchievements::toggleDropDown(const std::string& name, const std::string& first,
                                                  const std::string& second,
                                                  void (TopProfileHeaderAchievements::*chosen)()) {
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(topChild(name));
    if (!box) return;
    // Frame 1 is the closed box and frame 2 the open one; a second tap on "a" closes it and leaves
    // the choice alone.
    if (box->currentFrame() == 2) {
        box->gotoAndStop(1);
        return;
    }
    box->gotoAndStop(2);
    // The open box offers the one choice that isn't shown: with "a" on the first text, "b" gets
    // the second, and the other way round.
    setSlotText(box->getChildByName("b"), slotText(box->getChildByName("a")) == second ? first : second);
    // Wired only now, after the move to frame 2, where "b" is looked up; opening the box again
    // adds no second handler.
    tapOnce(box->getChildByName("b"), chosen);
}

std::string TopProfileHeaderAchievements::takeDropDownChoice(const std::string& name) {
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(topChild(name));
    if (!box) return {};
    // The choice is read while the box is still open, as closing it changes the frame that holds
    // "b".
    const std::string text = slotText(box->getChildByName("b"));
    box->gotoAndStop(1);
    setSlotText(box->getChildByName("a"), text);
    return text;
}

void TopProfileHeaderAchievements::openComboBoxAchiev() {
    toggleDropDown("combobox", ResourceBundle::get("obtained"), ResourceBundle::get("notObtained"),
                   &TopProfileHeaderAchievements::onComboClickedAchiev);
}

void TopProfileHeaderAchievements::onComboClickedAchiev() {
    const std::string text = takeDropDownChoice("combobox");
    // The old rows go at once, so no list stands under a filter it doesn't match while the answer
    // is awaited.
    removeHolder();
    selectedAchievType = text == ResourceBundle::get("notObtained") ? "notHave" : "have";
    requestList();
}

void TopProfileHeaderAchievements::onAchievGameTypeComboboxClicked() {
    // Until the games have arrived, the brand's row is the only choice.
    std::vector<std::string> rows = {brandName()};
    if (gamesWithAchievements)
        for (const auto& key : *gamesWithAchievements)
            if (std::find(GameType::allGamesList.begin(), GameType::allGamesList.end(), key) !=
                GameType::allGamesList.end())
                rows.push_back(ResourceBundle::get(key));
    const int opening = opening_;
    PanelListPopup::open(header_, rows, [this, opening](const std::string& row) {
        // In landscape the popup outlives a panel closed by the back key: then its rows do nothing.
        if (opening_ != opening || !panel()) return;
        onAchievGameTypeChoosen(row);
    });
}

void TopProfileHeaderAchievements::onAchievGameTypeChoosen(const std::string& text) {
    PanelListPopup::close(header_);
    setSlotText(achievChild(topChild("gameList"), "a"), text);
    const pf::Value key = gamesMap.get(text);
    // The brand's name and any text the map doesn't know both select all games.
    selectedGame = key.isNullish() ? ALL_GAMES : key.toText();
    removeHolder();
    requestList();
}

// ---------------------------------------------------------------- the two views

void TopProfileHeaderAchievements::openAchievementList() {
    if (auto t = top()) t->gotoAndStop(LIST_VIEW);
    // Translation follows the change of frame, so it reaches the view just shown, and comes before
    // the standing and the choices are written.
    Screen::translateTexts(top().get());
    updateMyAchievementsRanking();
    resetListChoices();
    wireView();
    removeHolder();
    // This request also outdates a ranking still on its way, whose answer would otherwise draw
    // over the list.
    requestList();
}

void TopProfileHeaderAchievements::openAchievementRanking() {
    if (auto t = top()) t->gotoAndStop(RANKING_VIEW);
    Screen::translateTexts(top().get());
    updateMyAchievementsRanking();
    if (auto box = std::dynamic_pointer_cast<pf::MovieClip>(topChild("combobox2"))) {
        box->gotoAndStop(1);
        // The label must agree with the "top 100" requested below.
        setSlotText(box->getChildByName("a"), ResourceBundle::get("top100General"));
    }
    wireView();
    // The list stays until the ranking arrives.
    requestRanking("top 100");
}

void TopProfileHeaderAchievements::openComboBoxAchievRanking() {
    toggleDropDown("combobox2", ResourceBundle::get("top100General"), ResourceBundle::get("friends"),
                   &TopProfileHeaderAchievements::onComboClickedAchievRanking);
}

// Without the box the choice is empty, and the request falls back to "top 100".
void TopProfileHeaderAchievements::onComboClickedAchievRanking() {
    // The rows on show stay until the new ranking is drawn.
    requestRanking(rankingKindOf(takeDropDownChoice("combobox2")));
}

void TopProfileHeaderAchievements::getAchievementRanking(const pf::Value& rows) {
    // Removal happens even for a failed answer, which leaves the ranking empty, not showing rows
    // of the former choice.
    removeHolder();
    auto p = panel();
    if (!p) return;
    if (!rows.isNullish() && !rows.isList())
        achievLog().warn("The achievement ranking is no list: {}", rows.toText());
    const size_t count = rows.isList() ? rows.list()->size() : 0;
    pf::DisplayObjectContainer* into = nullptr;
    // A short ranking goes into a plain sprite; only a longer one gets the dragable container.
    if (count > PLAIN_RANKING_ROWS) {
        newScrollPanel(rankingBounds(header_.landscape()));
        if (dragObj_) into = dragObj_->_container.get();
    } else {
        container_ = std::make_shared<pf::Sprite>();
        container_->setName("rankingRows");
        p->addChild(container_);
        into = container_.get();
    }
    const RankingColumn* columns = rankingColumns(header_.landscape());
    // The check on the container covers a scroll panel that couldn't be built.
    for (size_t i = 0; into && i < count; ++i) {
        const pf::Value& row = rows.list()->at(i);
        if (!row.isList()) {
            achievLog().warn("A ranking row is no list: {}", row.toText());
            continue;
        }
        const auto& r = *row.list();
        auto at = [&r](size_t k) { return k < r.size() ? r[k].toText() : std::string(); };
        // Rows are 30 apart from 290 down, so the fourth stands at 380.
        const double y = 290 + 30 * static_cast<double>(i);
        // The last two fields change places: field 3 goes into the third column and field 2 into
        // the fourth.
        const std::string cells[] = {at(0) + "º", at(1), at(3), at(2)};
        for (size_t k = 0; k < 4; ++k) into->addChild(rankingCell(cells[k], columns[k], y));
    }
    raiseTop();
}

// Does nothing when no rows are held, so it can be called before any drawing.
void TopProfileHeaderAchievements::removeHolder() {
    if (dragObj_) {
        // Listeners come off first, while the object still exists; the container is detached
        // before the reset, which gives up the pointer needed to find its parent.
        dragObj_->removeListeners();
        if (auto* parent = dragObj_->_container->parent()) parent->removeChild(dragObj_->_container.get());
        dragObj_.reset();
    }
    if (container_) {
        if (auto* parent = container_->parent()) parent->removeChild(container_.get());
        container_.reset();
    }
}

}  // namespace zt
