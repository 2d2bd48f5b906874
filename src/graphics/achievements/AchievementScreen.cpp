/*
 * Runs the achievements screen: it asks the server for the player's standing and for the list
 * under the chosen game and filter, and shows the answer in a draggable area, a batch at a time.
 * open() sets everything up for the current orientation, both at first and on a rebuild. A change
 * of game or filter then updates game_ and filter_ and calls requestList(), whose answer goes
 * through onList() to populateAchievementPanel() or showEmpty(). Replies reach the screen through
 * weak pointers, and the list's timers belong to listOwner_, so a new request drops those still
 * waiting.
 */
#include "graphics/achievements/AchievementScreen.h"

#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "graphics/achievements/AchievementClips.h"
#include "graphics/achievements/AchievementRow.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The list is drawn without a colour of its own behind its rows.
constexpr int64_t kListBackground = -1;

Logger& achievLog() {
    static Logger& log = Logger::getLogger("AchievementScreen");
    return log;
}

// Gives null for a null clip as well as for a missing child, so lookups can be chained without a
// check at each step.
pf::MovieClipPtr part(const pf::MovieClipPtr& c, const char* name) {
    return c ? c->getChild<pf::MovieClip>(name) : nullptr;
}

// Does nothing when the clip or the field is missing; rows count on this, as their fields depend
// on the frame.
void text(const pf::MovieClipPtr& c, const char* name, const std::string& value) {
    if (auto t = c ? c->getChild<pf::TextField>(name) : nullptr) t->setText(value);
}

std::string textOf(const pf::MovieClipPtr& c, const char* name) {
    auto t = c ? c->getChild<pf::TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

// The "all games" label has to be the same string in the list, on the button and as a key of
// gameByLabel_, because choices are looked up by their label.
std::string allGamesLabel() {
    return ResourceBundle::getConf("brand");
}

}  // namespace

// "APP" stands for all games at once; an empty selection becomes that.
AchievementScreen::AchievementScreen(std::string selectedGame) : game_(std::move(selectedGame)) {
    setName("AchievementScreen");
    if (game_.empty()) game_ = "APP";
}

AchievementScreen::~AchievementScreen() = default;

// Translates a filter key into the word the server call takes. Whatever is not one of the first
// two keys counts as not obtained.
std::string AchievementScreen::wordOf(const std::string& filter) {
    if (filter == "achiev_all") return "all";
    if (filter == "achiev_obtained") return "have";
    return "notHave";
}

// Looks the part up anew on each call, because the landscape and portrait frames each hold their
// own one. Don't keep the result across a change of frame.
pf::MovieClipPtr AchievementScreen::achiev() const {
    return background ? background->getChild<pf::MovieClip>("achiev") : nullptr;
}

pf::MovieClipPtr AchievementScreen::header() const {
    return part(achiev(), "top");
}

// The background is created once and kept; reinit() opens the same clip again. Without the clip
// the screen logs an error and stays empty.
void AchievementScreen::init() {
    Screen::init();
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("AchievementScreen");
        if (!background) {
            achievLog().error("The achievements screen has no clip");
            return;
        }
        addChild(background);
    }
    open();
}

void AchievementScreen::reinit() {
    if (!background) return;
    open();
    scaleObj(this);
}

void AchievementScreen::setButton(const char* name, const std::string& value) {
    text(part(header(), name), "a", value);
}

void AchievementScreen::open() {
    // Cancels what an earlier opening left with these owners, so that a rebuild doesn't add a
    // second set of taps to the first.
    owner_.cancelAll();
    switchOwner_.cancelAll();
    optionOwner_.cancelAll();
    clearShown();
    // The frame must be chosen before a part is looked up, since the parts belong to one
    // orientation.
    background->gotoAndStop(isLandscape() ? "land" : "port");
    auto a = achiev();
    if (!a) return;
    // The animation's own parts are left as they are: its description stays with its frames.
    if (auto none = a->getChildByName("noMsgText")) none->setVisible(false);
    if (auto empty = a->getChildByName("emptyAnimation")) empty->setVisible(false);
    // Maps the labels shown to game keys, rebuilt here because the labels come from the resource
    // bundle. The "all games" entry goes in last, so it wins if a game has the same label.
    gameByLabel_.clear();
    for (const auto& key : GameType::allGamesList) gameByLabel_[ResourceBundle::get(key)] = key;
    gameByLabel_[allGamesLabel()] = "APP";
    auto top = header();
    if (top) top->gotoAndStop(1);
    for (const char* n : {"pos", "total", "score"}) text(top, n, "");
    if (auto icon = part(top, "icon")) icon->gotoAndStop("achiev");
    auto& store = Register::getInstance();
    // The stored game is used only while none is selected, so a game given to the constructor wins
    // over it.
    if (game_ == "APP" && store.hasKey(GAME_KEY) && !store.getString(GAME_KEY).empty())
        game_ = store.getString(GAME_KEY);
    setButton("gameList", game_ == "APP" ? ResourceBundle::get("brand")
                                         : ResourceBundle::get(TableText::lowerKey(game_)));
    filter_ = store.hasKey(FILTER_KEY) ? store.getString(FILTER_KEY) : "achiev_not_obtained";
    // A stored value that is not a known filter falls back to "not obtained", so the button and
    // the request start from a valid key.
    if (filter_ != "achiev_all" && filter_ != "achiev_obtained") filter_ = "achiev_not_obtained";
    setButton("combobox", ResourceBundle::get(filter_));
    menuTap(top ? top->getChildByName("gameList") : nullptr, owner_, [this] { openGameList(); });
    menuTap(top ? top->getChildByName("combobox") : nullptr, owner_, [this] { openFilterList(); });
    menuTap(top ? top->getChildByName("listAchievs") : nullptr, owner_, [this] { showListTab(); });
    menuTap(top ? top->getChildByName("ranking") : nullptr, owner_, [this] { showRankingTab(); });
    menuTap(top ? top->getChildByName("back") : nullptr, owner_, [this] { onBack(); });
    // The screen's own feedback ran when its clip came in, before these had their taps.
    for (const char* name : {"gameList", "combobox", "listAchievs", "back"})
        if (auto b = top ? top->getChildByName(name) : nullptr) addFeedback(b.get());
    scaleObj(this);
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    // The replies below may come after the screen is gone. They hold a weak pointer and do nothing
    // once it no longer locks.
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::static_pointer_cast<AchievementScreen>(weak.lock()); };
    // Asked until a list has come in: a reply of another kind leaves gamesKnown_ false, so the
    // next opening asks again.
    if (!gamesKnown_)
        shared->get("MobileLoginHandler.getGamesWithAchievements", [me](const pf::Value& games) {
            auto s = me();
            if (!s || !games.isList()) return;
            s->gamesKnown_ = true;
            s->gamesWithAchievements_.clear();
            for (const auto& g : *games.list())
                if (g.isText()) s->gamesWithAchievements_.push_back(g.toText());
        });
    shared->get("MobileLoginHandler.getMyAchievementRanking", [me](const pf::Value& standing) {
        auto s = me();
        if (!s || !standing.isList()) return;
        s->standing_.clear();
        for (const auto& v : *standing.list()) {
            // A value that is not a number becomes 0 and keeps its place, as the standing is read
            // by index.
            const double d = v.toNumber();
            s->standing_.push_back(std::isnan(d) ? 0 : d);
        }
        s->showStanding();
    });
    requestList();
}

// Writes the kept standing and can be called at any time: with fewer than three values it leaves
// the fields alone. The first value is shown less one, so 5 reads as "4".
void AchievementScreen::showStanding() {
    if (standing_.size() < 3) return;
    auto top = header();
    text(top, "pos", pf::numberToText(standing_[0] - 1));
    text(top, "total", pf::numberToText(standing_[1]));
    text(top, "score", pf::numberToText(standing_[2]));
}

void AchievementScreen::requestList() {
    // Stops the timers of the list before, such as a pending fill or empty animation, which would
    // otherwise act on the new one.
    listOwner_.cancelAll();
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    std::weak_ptr<Screen> weak = self();
    pf::OwnerRef alive = listOwner_.ref();
    shared->propagateMethodCallback("MobileLoginHandler.getMyAchievements",
                                    [weak, alive](const pf::Value& rows) {
                                        // The answer counts only while the reference taken with
                                        // this request is alive and the screen still exists.
                                        if (!alive.alive()) return;
                                        if (auto s = std::static_pointer_cast<AchievementScreen>(weak.lock()))
                                            s->onList(rows);
                                    },
                                    {pf::Value(wordOf(filter_)), pf::Value(game_)});
}

// Takes the shown rows and the drag area off the screen. Emptying rowClips_ also restarts the
// stacking at the top, since a row's y comes from the number of rows before it. The answer and
// next_ are left alone; onList() sets them.
void AchievementScreen::clearShown() {
    for (const auto& r : rowClips_)
        if (r->parent()) r->parent()->removeChild(r.get());
    rowClips_.clear();
    rankingRows_ = 0;
    if (drag_) drag_->clearDrag();
    drag_.reset();
    if (plain_ && plain_->parent()) plain_->parent()->removeChild(plain_.get());
    plain_.reset();
}

// Builds a new drag area for each answer. A null answer shows the empty state at once; another one
// is kept whole in answer_, and next_ marks how far it has been shown.
void AchievementScreen::onList(const pf::Value& rows) {
    clearShown();
    auto a = achiev();
    auto sc = part(a, "sc");
    if (!sc) return;
    const bool land = isLandscape();
    const double h = land ? 200 : (isPortraitUltraWide() ? 900 : 700);
    // The view is 1137 by 200 in landscape and 640 wide in portrait, 900 or 700 high. The two
    // callbacks switch the mouse for the rows on and off.
    drag_ = std::make_unique<DragableObject>(
        sc, nullptr, nullptr, [sc](pf::Event*) { sc->setMouseChildren(true); },
        [sc](pf::Event*) { sc->setMouseChildren(false); }, false, true,
        pf::Rectangle(0, 0, land ? 1137 : 640, h), kListBackground, true);
    if (rows.isNullish()) {
        showEmpty();
    } else {
        answer_ = rows;
        next_ = 0;
        hideEmpty();
        if (auto none = a->getChild<pf::TextField>("noMsgText")) {
            none->setText(ResourceBundle::get("loading3pt"));
            none->setVisible(true);
        }
        std::weak_ptr<Screen> weak = self();
        // Scrolling to the end adds the next batch from the kept answer, without another request.
        drag_->scrolledAllCallback = [weak] {
            if (auto s = std::static_pointer_cast<AchievementScreen>(weak.lock()))
                s->populateAchievementPanel(s->answer_);
        };
        // The first batch comes a moment later, with the loading text already set. The timer
        // belongs to listOwner_, so a new request in between cancels it.
        listOwner_.delayedCall(0.1, [weak] {
            if (auto s = std::static_pointer_cast<AchievementScreen>(weak.lock()))
                s->populateAchievementPanel(s->answer_);
        });
    }
    // Adding the header again brings it in front of the list.
    if (auto top = header()) a->addChild(top);
}

// Shows the rows from next_ up to BATCH more. An empty list, or an answer that is not a list,
// leads to the empty state. Once all rows are shown the loop has nothing to do, so further calls
// at the end of the scroll add nothing.
void AchievementScreen::populateAchievementPanel(const pf::Value& rows) {
    if (!rows.isList() || rows.list()->empty()) return showEmpty();
    if (!drag_) return;
    const auto& list = *rows.list();
    const size_t to = std::min(list.size(), next_ + BATCH);
    const bool land = isLandscape();
    for (size_t i = next_; i < to; ++i) {
        double height = 0;
        auto row = makeRow(list[i], height);
        if (!row) continue;
        // Centred in the wide design; a portrait row stands at the left edge.
        row->setX(land ? (1137 - AchievementClips::BOX_W) / 2 : 0);
        // The count runs on over the batches, so a new batch continues below the last: with rows
        // 130 high, the third stands at 260. This needs rows of equal height.
        row->setY(static_cast<double>(rowClips_.size()) * height);
        drag_->_container->addChild(row);
        rowClips_.push_back(row);
    }
    // Moves past rows that could not be made as well, so they are not tried again.
    next_ = to;
    if (auto none = achiev() ? achiev()->getChildByName("noMsgText") : nullptr) none->setVisible(false);
}

// Fills one box from a server row. The height is set only when a box is returned; on null the
// caller skips the row and doesn't read it.
pf::MovieClipPtr AchievementScreen::makeRow(const pf::Value& value, double& height) const {
    const AchievementRow r = AchievementRow::of(value);
    auto box = pf::ClipLibrary::createAs<pf::MovieClip>("AchievementBox");
    if (!box) return nullptr;
    // The frame comes first, because the gift and share fields are placed only on some frames.
    box->gotoAndStop(r.frame());
    if (r.frame() == 2) text(box, "giftValue", std::to_string(r.gift()));
    if (r.frame() != 4) {
        // A share of 0.1234 is passed on as 12.34, to be written with two decimals.
        text(box, "rare", " " + ZTStringUtils::formatNumber(r.rarityPercent(), 2) + "%");
        text(box, "rareText", ResourceBundle::get("usersGotAchievement"));
    }
    text(box, "point", r.field(3) + " pts");
    text(box, "title", r.field(0));
    text(box, "desc", r.field(2));
    text(box, "progress", r.field(5) + "/" + r.field(6));
    if (auto track = part(box, "progressBar"))
        if (auto bar = track->getChildByName("bar"))
            bar->setX(AchievementRow::barX(r.progress(), AchievementClips::TRACK_W));
    // The row's own height, taken before its picture goes in: the spinner of a picture on its way is
    // no part of the row.
    height = box->height();
    // Without an image path no picture is requested and the holder stays empty.
    if (auto holder = box->getChild<pf::Sprite>("imgPlaceHolder"); holder && !r.field(1).empty()) {
        std::string base = ResourceBundle::getConf("imgs_url");
        auto picture = std::make_shared<AsyncImage>(base + r.field(1));
        picture->setSize(80, 80);
        picture->setEmptyOnFailure(true);
        holder->addChild(picture);
    }
    return box;
}

void AchievementScreen::showEmpty() {
    auto a = achiev();
    // The text shows with what it holds; the empty animation and its description tell the state.
    if (auto none = a ? a->getChild<pf::TextField>("noMsgText") : nullptr) none->setVisible(true);
    std::weak_ptr<Screen> weak = self();
    // The empty state comes in steps: after a delay the animation shows and plays, and its
    // callback makes the button work. Each step locks the screen and finds the clip again, because
    // the screen may have closed or changed orientation in between.
    listOwner_.delayedCall(0.1, [weak] {
        auto s = std::static_pointer_cast<AchievementScreen>(weak.lock());
        auto empty = s ? part(s->achiev(), "emptyAnimation") : nullptr;
        if (!empty) return;
        empty->setVisible(true);
        AnimationPlayer::play(empty, 2, -1, 30, false, -1, [weak] {
            auto me = std::static_pointer_cast<AchievementScreen>(weak.lock());
            auto e = me ? part(me->achiev(), "emptyAnimation") : nullptr;
            if (!e) return;
            auto button = e->getChildByName("acceptButton");
            menuTap(button, me->listOwner_, [weak] {
                auto s = std::static_pointer_cast<AchievementScreen>(weak.lock());
                if (!s) return;
                // The button goes back to all games and "not obtained" and asks again. This choice
                // isn't stored, so the saved game and filter stay as they were.
                s->setButton("combobox", ResourceBundle::get("notObtained"));
                s->setButton("gameList", allGamesLabel());
                s->filter_ = "achiev_not_obtained";
                s->game_ = "APP";
                s->requestList();
            });
            // Feedback goes only to a clip that already answers taps: the tap comes first.
            addButtonFeedback(button.get());
        });
        s->listOwner_.delayedCall(0.1, [] {
            if (SoundMananger::isEnabled())
                AudiosDownloader::getIntance().playSound(GameSoundsFiles::EMPTY_SFX);
        });
    });
}

// Undoes the empty state before a list is filled. Names the animation doesn't have are skipped.
void AchievementScreen::hideEmpty() {
    auto a = achiev();
    if (!a) return;
    if (auto none = a->getChildByName("noMsgText")) none->setVisible(false);
    if (auto empty = part(a, "emptyAnimation")) {
        empty->setVisible(false);
        for (const char* n : {"description", "tournamentButton"})
            if (auto c = empty->getChildByName(n)) c->setVisible(false);
    }
}

void AchievementScreen::openGameList() {
    // Both drop-downs share list_, so opening one closes the other and at most one is on the
    // screen.
    if (list_ && list_->parent()) list_->parent()->removeChild(list_.get());
    list_ = std::make_shared<ComboBox>();
    const std::string shown = textOf(part(header(), "gameList"), "a");
    std::vector<std::string> labels = {allGamesLabel()};
    // Only games found in allGamesList are offered: gameByLabel_ is built from that list, and a
    // label outside it would select all games.
    for (const auto& g : gamesWithAchievements_)
        if (std::find(GameType::allGamesList.begin(), GameType::allGamesList.end(), g) !=
            GameType::allGamesList.end())
            labels.push_back(ResourceBundle::get(g));
    std::weak_ptr<Screen> weak = self();
    for (const auto& label : labels)
        list_->addItem(
            label,
            [weak, label](pf::Event&) {
                // The list belongs to the screen, so its items hold the screen weakly; a strong
                // pointer would keep both alive.
                if (auto s = std::static_pointer_cast<AchievementScreen>(weak.lock())) s->chooseGame(label);
            },
            label == shown);
    addChild(list_);
}

// Closes the list, stores the game and requests it. A label without a key selects all games.
void AchievementScreen::chooseGame(const std::string& label) {
    if (list_ && list_->parent()) list_->parent()->removeChild(list_.get());
    setButton("gameList", label);
    auto it = gameByLabel_.find(label);
    game_ = it == gameByLabel_.end() ? "APP" : it->second;
    auto& store = Register::getInstance();
    store.setValue(GAME_KEY, game_);
    store.save();
    clearShown();
    // All games together are never combined with "achiev_all" here: that filter becomes "not
    // obtained". A single game takes the stored filter, or all when none is stored. The adjusted
    // filter itself isn't saved.
    if (game_ == "APP") {
        if (filter_ == "achiev_all") filter_ = "achiev_not_obtained";
    } else {
        filter_ = store.hasKey(FILTER_KEY) ? store.getString(FILTER_KEY) : "achiev_all";
    }
    setButton("combobox", ResourceBundle::get(filter_));
    requestList();
}

void AchievementScreen::openFilterList() {
    if (list_ && list_->parent()) list_->parent()->removeChild(list_.get());
    list_ = std::make_shared<ComboBox>();
    const std::string shown = textOf(part(header(), "combobox"), "a");
    std::weak_ptr<Screen> weak = self();
    for (const char* f : {"achiev_all", "achiev_obtained", "achiev_not_obtained"}) {
        const std::string value = f, label = ResourceBundle::get(f);
        list_->addItem(
            label,
            [weak, value, label](pf::Event&) {
                auto s = std::static_pointer_cast<AchievementScreen>(weak.lock());
                if (!s) return;
                // The button's text is also the record of the current choice: the next opening of
                // this list compares labels with it to mark the selected item.
                s->setButton("combobox", label);
                s->clearShown();
                if (s->list_ && s->list_->parent()) s->list_->parent()->removeChild(s->list_.get());
                s->filter_ = value;
                s->requestList();
                auto& store = Register::getInstance();
                // Stored so that open() starts with this filter the next time.
                store.setValue(FILTER_KEY, value);
                store.save();
            },
            label == shown);
    }
    addChild(list_);
}

// Returns to the list view with a fixed choice, all games and "obtained", and leaves the stored
// choice untouched. The standing and the button labels are written after translateTexts(), so that
// its pass over the background can't replace them.
void AchievementScreen::showListTab() {
    auto top = header();
    if (top) top->gotoAndStop(1);
    translateTexts(background.get());
    showStanding();
    setButton("combobox", ResourceBundle::get("obtained"));
    setButton("gameList", allGamesLabel());
    game_ = "APP";
    filter_ = "achiev_obtained";
    clearShown();
    requestList();
}

void AchievementScreen::onBack() {
    // Holds a strong pointer so that the screen outlives close() and the calls after it are still
    // made on a live object. The active screen is asked for only after closing, since its top menu
    // is the one to open.
    auto keep = self();
    close();
    if (Screen* a = activeScreen())
        if (auto top = a->getTopMenu()) top->openMenuPerfil(false);
}

}  // namespace zt
