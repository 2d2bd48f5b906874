/*
 * Shows the tournaments of the selected game as a column of boxes under a row of start times, and
 * leads the player from a box to the waiting room, a paid entry or a reserved place. Each build
 * asks for the times, the tournaments and the subscriber counts; the answers fill the slots and
 * boxes_, and the parallel arrays actions_, indexes_, bonus_ and bars_ hold what a tap on a box
 * does and shows. Choosing a slot switches the boxes between entering the next start and keeping a
 * place in a later one. Listeners and calls of a build hang on buildOwner_, which the next build
 * cancels before it replaces the clips. Online figures come from the shared map in
 * RoomChoiceScreen, the game from LobbySelection.
 */
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentParts.h"

#include <algorithm>
#include <cstdlib>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/trophies/TrophyScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "tournament/SubscriptionDialog.h"
#include "tournament/TournamentCalls.h"
#include "tournament/TournamentClips.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentProUtils.h"
#include "tournament/TournamentText.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace tparts;

namespace {

Logger& choiceLog() {
    static Logger& log = Logger::getLogger("tournament::TournamentChoiceScreen");
    return log;
}

// Joins the handler name and the method with a dot, so "getTournamentBonus" is sent as
// "MobileLoginHandler.getTournamentBonus".
std::string handler(const char* method) {
    return std::string(TournamentCalls::LOGIN_HANDLER) + "." + method;
}

// Having no user at all counts as not VIP, so callers need no null test of their own.
bool vip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// True for either of two frame numbers. fillBox pairs 4 with 9 for the x20 wording and 5 with 10
// for the x2 wording; showLaterSlot uses the second pair too.
bool isSpecialBox(int frame, int a, int b) {
    return frame == a || frame == b;
}

}  // namespace

// ------------------------------------------------------------------ the list of the current game

DIVUTournamentDataPtr TournamentChoiceScreen::getTournamentData(int tournamentIndex) {
    // The search goes by the tournament's own index, not by its position in the list; the two can
    // differ, as indexes such as 30 and 50 are in use. Null entries are passed over.
    for (const auto& t : tournamentData)
        if (t && t->index == tournamentIndex) return t;
    return nullptr;
}

std::string TournamentChoiceScreen::getTournamentTitle() {
    // atoi gives 0 for empty or non-numeric text, so with nothing chosen yet this looks up the
    // tournament with index 0. The result is an empty title if that one is not listed.
    auto t = getTournamentData(std::atoi(selectedTournamentType.c_str()));
    return t ? t->title : std::string();
}

int TournamentChoiceScreen::getTournamentTrophy() {
    auto t = getTournamentData(std::atoi(selectedTournamentType.c_str()));
    return t ? t->getTrophyFrameNumber() : 0;
}

// Tints the placeholder clip and lays the game's logo over it as a sibling named "logo". It adds
// without removing, so a caller that runs it again must first take the old "logo" off the parent,
// or two would lie on top of each other.
void TournamentChoiceScreen::setGameLogo(const pf::DisplayObjectPtr& clip, double offsetW,
                                         double baseHeightParam, double maxWidthParam, double offsetYParam,
                                         bool skipRescale) {
    if (!clip) return;
    const std::string game = LobbySelection::selectedGameType.value_or("");
    pf::ColorTransform tint;
    tint.setColor(GameType::getIntGameColor(game));
    // With a separate "bg_color" part the tint goes there and the clip moves to the frame of the
    // game's category; otherwise the whole clip is tinted.
    if (auto bg = part(clip, "bg_color")) {
        bg->setColorTransform(tint);
        if (auto category = GameType::getGameCategory(game))
            if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(clip)) mc->gotoAndStop(*category);
    } else {
        clip->setColorTransform(tint);
    }
    auto logo = Screen::getGameLogoMovieClip(game);
    auto* parent = clip->parent();
    if (!logo || !parent) return;
    // The logo lies above the clip, so it must let the mouse through to what is beneath.
    if (auto* io = dynamic_cast<pf::InteractiveObject*>(logo.get())) io->setMouseEnabled(false);
    logo->setName("logo");
    const bool land = Screen::isLandscape();
    const double grow = land && offsetW > 0 ? 4 : 1;
    const double ratio = logo->height() > 0 ? logo->width() / logo->height() : 1;
    // Fits the logo by height first and falls back to the width limit, keeping its proportions.
    // With limits 95 high and 115 wide, a 200 by 100 logo would be 190 wide at full height, so it
    // becomes 115 by 57.5.
    double h = baseHeightParam * grow, w = h * ratio;
    if (w > maxWidthParam * grow) {
        w = maxWidthParam * grow;
        h = w / ratio;
    }
    double offsetY = offsetYParam;
    // Landscape halves the size and drops the vertical offset unless skipRescale is set. The calls
    // in this class pass the landscape flag itself as skipRescale, so their header logo keeps its
    // fitted size.
    if (land && !skipRescale) {
        w /= 2;
        h /= 2;
        offsetY = 0;
    }
    logo->setWidth(w);
    logo->setHeight(h);
    // The bounds are taken in the parent's coordinates because the logo becomes a child of that
    // parent; clip-local bounds would put it in the wrong place.
    const auto b = clip->getBounds(parent);
    logo->setX(b.x + (b.width - w) / 2);
    logo->setY(b.y + (b.height - h) / 2 + offsetY);
    parent->addChild(logo);
}

// ------------------------------------------------------------------ building

TournamentChoiceScreen::TournamentChoiceScreen() {
    setName("TournamentChoiceScreen");
}

TournamentChoiceScreen::~TournamentChoiceScreen() = default;

std::string TournamentChoiceScreen::game() const {
    return LobbySelection::selectedGameType.value_or("");
}

// Slots count from 0 here and from 1 in the clip: slot(0) is "time1". Frame 1 is a slot not
// chosen, 2 the chosen one, 3 a cancelled start. The result is null when the header or the part is
// missing.
pf::MovieClipPtr TournamentChoiceScreen::slot(size_t i) const {
    auto header = part(background, "header");
    return part<pf::MovieClip>(header, "time" + std::to_string(i + 1));
}

pf::MovieClipPtr TournamentChoiceScreen::box(size_t i) const {
    return i < BOXES ? boxes_[i] : nullptr;
}

void TournamentChoiceScreen::init() {
    Screen::init();
    build();
}

void TournamentChoiceScreen::reinit() {
    // The layout depends on the orientation alone, so coming back without a turn keeps the clips,
    // the chosen slot and the figures already received.
    if (lastOri != isLandscape()) build();
}

void TournamentChoiceScreen::build() {
    // Cancelled first, so that callbacks of the previous layout do not run against the clips that
    // are about to be replaced.
    buildOwner_.cancelAll();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    if (topBar_ && topBar_->parent()) topBar_->parent()->removeChild(topBar_.get());
    topBar_.reset();
    drag_.reset();
    // Emptied along with the clips. An answer that still holds an old box can tell by comparing it
    // with boxes_, as makeMeter does.
    boxes_ = {};
    lastOri = isLandscape();
    background = pf::ClipLibrary::createAs<pf::MovieClip>("TournamentChoiceBg");
    if (!background) {
        choiceLog().error("The tournament list has no clip");
        return;
    }
    background->gotoAndStop(isLandscape() ? 2 : 1);
    // Both badges start hidden; fillBox shows them when a special tournament is active for the
    // game.
    for (const char* a : {"choice1Alert", "choice2Alert"})
        if (auto alert = part<pf::MovieClip>(background, a)) {
            alert->gotoAndStop(1);
            alert->setVisible(false);
        }
    addChild(background);
    buildBackground();
    // Scaling comes last, when the header, the box panel and the top bar are in place.
    scaleObj(this);
}

void TournamentChoiceScreen::setHeaderTexts() {
    auto header = part(background, "header");
    setText(header, "torneioRoom", ResourceBundle::get("TORNEIO_NEW_NAME"));
    setText(header, "competeForPoints", TournamentText::lower(ResourceBundle::get("competeForPoints")));
    setText(header, "trophyTxt", TournamentText::upper(ResourceBundle::get("myTrophies")));
    setText(header, "nextTimes", ResourceBundle::get("nextTimes"));
    setText(background, "selectTournament", ResourceBundle::get("selectTournament"));
}

void TournamentChoiceScreen::buildBackground() {
    // Without a user nothing is filled in and no request goes out; the bare background stays.
    if (!DIVUUser::getInstance()) return;
    const bool land = isLandscape();
    auto header = part<pf::MovieClip>(background, "header");
    if (header) {
        if (auto old = header->getChildByName("logo")) header->removeChild(old.get());
        setGameLogo(part(header, "gameLogo"), 0, 95, 115, 0, land);
    }
    setHeaderTexts();
    if (auto t = part<pf::TextField>(header, "trophyTxt")) t->setMouseEnabled(false);
    ShellLayout::onClick(part(header, "trophyBtn"), buildOwner_, [] {
        auto trophies = std::make_shared<TrophyScreen>();
        trophies->isFromTournamentButton = true;
        if (Screen* a = activeScreen()) a->addScreen(trophies);
    });
    // The boxes scroll under the header in a panel of their own.
    const double w = land ? 1137 : 640, top = land ? 250 : 390;
    area_ = std::make_shared<pf::Sprite>();
    area_->setName("boxesArea");
    // The almost invisible fill gives the panel a drawn surface over its whole size, the gaps
    // between boxes included. That is 1137 by 390 in landscape and 640 by 747 in portrait.
    area_->graphics().beginFill(0xF2F5FA, 0.001);
    area_->graphics().drawRect(0, 0, w, (land ? 640 : 1137) - top);
    area_->graphics().endFill();
    area_->setY(top);
    background->addChild(area_);
    drag_ = std::make_unique<DragableObject>(area_, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, w, land ? 400 : 700), -1, true);
    for (size_t i = 0; i < BOXES; ++i) {
        auto b = TournamentClips::tournamentBox(land);
        b->setName("choice" + std::to_string(i + 1));
        b->setX(land ? 48 : 20);
        // One step is the box height plus a gap of 20: 190 in landscape, 270 in portrait. The
        // third box therefore starts at 380 or 540, and the column can outgrow the panel, which is
        // why it sits in the drag container.
        b->setY(static_cast<double>(i) * ((land ? 170 : 250) + 20));
        b->setVisible(false);
        drag_->_container->addChild(b);
        boxes_[i] = b;
        // Neutral state until a tournament fills the box: a tap does nothing, the bonus is 0%, the
        // meter stands on its first bar and the index -1 stands for no tournament.
        actions_[i] = BoxAction::None;
        bonus_[i] = 0;
        bars_[i] = 1;
        indexes_[i] = -1;
        auto hit = part(b, "enterHitbox");
        if (!hit) continue;
        // Pressing dims the box to 0.6 over 0.3 seconds, and a second tween delayed by the same
        // 0.3 brings it back. The return does not wait for a click, so a press that turns into a
        // drag does not leave the box dimmed.
        hit->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [b](pf::Event&) {
                pf::Tween::to(*b, 0.3, {{"alpha", 0.6}});
                pf::TweenVars back;
                back.delay = 0.3;
                pf::Tween::to(*b, 0.1, {{"alpha", 1.0}}, back);
            },
            buildOwner_);
        ShellLayout::onClick(hit, buildOwner_, [this, i] { onBoxTapped(i); });
        auto meterHit = part(part(b, "termometerAudience"), "bonusHitbox");
        ShellLayout::onTap(meterHit, buildOwner_, [this, i] { openAudienceDialog(i); });
        addFeedback(meterHit.get());
    }
    for (size_t i = 0; i < SLOTS; ++i) {
        auto s = slot(i);
        if (!s) continue;
        s->gotoAndStop(i == 0 ? 2 : 1);
        setText(s, "time", "");
        // The frame is read at the moment of the tap, since a slot turns into a cancelled one
        // later, when the times arrive.
        ShellLayout::onClick(s, buildOwner_, [this, i] {
            if (auto sl = slot(i); sl && sl->currentFrame() == 3)
                openMaintenance();
            else
                chooseSlot(i);
        });
    }
    // Matches the first slot, which the loop above has just put on its chosen frame.
    chosenSlot_ = 0;
    setOnlineUsers();
    TopMenu::placeOn(*this, topBar_);
    ShellLayout::onClick(part(header, "plusBtn"), buildOwner_, [this] {
        // The address is asked for at each tap and opened when it arrives; a null answer opens
        // nothing.
        TournamentCalls::ask(handler("getTournamentTimesUrl"), {}, buildOwner_.ref(),
                             [](const pf::Value& url) {
                                 if (!url.isNullish())
                                     ScreenServices::run(ScreenServices::hooks().openWebViewer, url.toText());
                             });
    });
    request();
}

void TournamentChoiceScreen::request() {
    // The loading sign is taken down by onGotTournaments alone, so the times and the subscriber
    // counts may come before or after it without affecting it.
    showSimpleLoading();
    const std::string g = game();
    auto alive = buildOwner_.ref();
    // The three calls do not wait for one another. Their handlers must work in any order, which is
    // why each of them copes with the others' data still being absent.
    TournamentCalls::ask(handler("getOrderedTournamentTimes"),
                         {pf::Value(g), pf::Value(ShellLayout::timezoneOffsetMinutes())}, alive,
                         [this](const pf::Value& v) { onGotTimes(v); });
    TournamentCalls::ask(handler("getTournamentDataAndType"), {pf::Value(g)}, alive,
                         [this](const pf::Value& v) { onGotTournaments(v); });
    TournamentCalls::ask(handler("getAllSubscribedPlayers"), {pf::Value(g)}, alive,
                         [this](const pf::Value& v) { onGotSubscribed(v); });
}

// ------------------------------------------------------------------ time slots

void TournamentChoiceScreen::onGotTimes(const pf::Value& answer) {
    if (!answer.isList()) {
        choiceLog().warn("Tournament times that are no list: {}", answer.toText());
        return;
    }
    const auto& times = *answer.list();
    // Stops at the shorter of the two lengths; slots without an entry keep their text, and an
    // entry that is not text is skipped.
    for (size_t i = 0; i < SLOTS && i < times.size(); ++i) {
        auto s = slot(i);
        if (!s || !times[i].isText()) continue;
        std::string text = times[i].text();
        // A cancelled start carries the word inside its text: "21:00 CANCELED" becomes "21:00"
        // with the trailing space removed, and frame 3 keeps the mark. The clean hour matters
        // because it is later read back from the clip and sent with requests.
        if (auto at = text.find("CANCELED"); at != std::string::npos) {
            text = text.substr(0, at);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            s->gotoAndStop(3);
        }
        setText(s, "time", text);
    }
}

void TournamentChoiceScreen::chooseSlot(size_t i) {
    auto chosen = slot(i);
    if (!chosen) return;
    // The hour is kept as the slot shows it, and openKeepPlace sends this same text when the
    // player asks for a place.
    selectedHour = textOf(chosen, "time");
    chosenSlot_ = i;
    if (i == 0) {
        setOnlineUsers();
        // Refilling turns the boxes back from KeepPlace to Enter and restores the prizes that
        // showLaterSlot may have replaced.
        if (!tournamentData.empty()) fillBoxes();
    } else {
        showLaterSlot(i);
    }
    // Cancelled slots are left on frame 3; moving them to 1 or 2 would lose the only mark that
    // sends a tap to the maintenance dialog.
    for (size_t k = 0; k < SLOTS; ++k)
        if (auto s = slot(k); s && s->currentFrame() != 3) s->gotoAndStop(k == i ? 2 : 1);
}

void TournamentChoiceScreen::onGotSubscribed(const pf::Value& answer) {
    // Null stands for no usable counts; showLaterSlot tests for it before it reads.
    subscribedPlayersData = answer.isList() ? answer.list() : nullptr;
    setOnlineUsers();
}

// Shows the boxes for a start after the next one. k is at least 1, as chooseSlot handles 0 itself,
// and slot k reads entry k - 1: the first later slot uses entry 0.
void TournamentChoiceScreen::showLaterSlot(size_t k) {
    if (!subscribedPlayersData || subscribedPlayersData->size() < k) return;
    const pf::Value entry = (*subscribedPlayersData)[k - 1];
    if (!entry.isList()) return;
    const auto& counts = *entry.list();
    auto countAt = [&](size_t n) {
        // A position past the end counts as zero subscribers instead of reading outside the list.
        return n < counts.size() ? WireNumber::count(counts[n], "the subscribed players") : 0;
    };
    if (tournamentData.size() > 1) {
        for (size_t i = 0; i < BOXES && i < counts.size(); ++i) {
            // The counts run in the opposite order to the boxes. With four counts, box 0 takes
            // counts[3] and box 3 takes counts[0].
            const int count = countAt(counts.size() - 1 - i);
            setText(boxes_[i], "players", std::to_string(count));
            // A box without an action is a locked one, and it must stay locked for later starts
            // too.
            if (actions_[i] != BoxAction::None) setAction(i, BoxAction::KeepPlace);
            makeMeter(i, count);
            // The coins text is empty for a locked box and for a tournament that pays points, so
            // neither gets a coin prize here. The prize is worked out again because it depends on
            // the number of subscribers.
            if (i == 0 && !textOf(boxes_[0], "coins").empty()) {
                const int prize = TournamentProUtils::getMinAward(game(), 1, count);
                if (isSpecialBox(boxes_[0]->currentFrame(), 5, 10)) {
                    setText(boxes_[0], "coins", "x2");
                    setText(boxes_[0], "firstPrize",
                            ResourceBundle::get("firstPrize") + ": " + std::to_string(prize));
                } else {
                    setText(boxes_[0], "coins", std::to_string(prize));
                }
            }
        }
    } else if (tournamentData.size() == 1) {
        // A lone tournament reads the third count, or 0 if the list is shorter. Its action needs
        // no test, since fillBoxes does not lock a single tournament.
        const int count = countAt(2);
        setText(boxes_[0], "players", std::to_string(count));
        setAction(0, BoxAction::KeepPlace);
        makeMeter(0, count);
    }
}

// ------------------------------------------------------------------ boxes

void TournamentChoiceScreen::keepTournaments(const pf::Value& answer) {
    tournamentData.clear();
    // Set even when the answer is no list: it tells that an answer came, not that there are
    // tournaments.
    tournamentDataFetched = true;
    // Entries that are not tournament records are dropped, so what is pushed into the list is
    // non-null.
    if (answer.isList())
        for (const auto& v : *answer.list())
            if (auto t = v.recordAs<DIVUTournamentData>()) tournamentData.push_back(t);
    if (!answer.isList()) choiceLog().warn("A tournament list that is no list: {}", answer.toText());
}

void TournamentChoiceScreen::onGotTournaments(const pf::Value& answer) {
    removeSimpleLoading();
    keepTournaments(answer);
    fillBoxes();
}

// Puts a new list on the active screen and, for a level of 0 or more, goes on towards its waiting
// room; a negative level leaves just the list. Returns null when there is no active screen to put
// it on.
std::shared_ptr<TournamentChoiceScreen> TournamentChoiceScreen::resume(int level,
                                                                       const std::string& privateCode) {
    auto list = std::make_shared<TournamentChoiceScreen>();
    Screen* over = activeScreen();
    if (!over) return nullptr;
    over->addScreen(list);
    // Runs straight after addScreen without waiting for an answer, so the level is looked up in
    // whatever list is held at that moment.
    if (level >= 0) list->resumeWaitingRoom(level, privateCode);
    return list;
}

void TournamentChoiceScreen::resumeWaitingRoom(int level, const std::string& privateCode) {
    auto t = getTournamentData(level);
    if (!t) {
        choiceLog().info("Tournament {} is no longer listed: the list stays", level);
        return;
    }
    // A tournament without a fee is for VIP users; for others the list stays. enter and
    // openKeepPlace apply the same rule.
    if (t->inscriptionCoins <= 0 && !vip()) return;
    // A private tournament is entered through its code, so the server's answer, not the listed
    // record, decides where to go.
    if (t->isPrivate()) {
        enterPrivateTournament(privateCode);
        return;
    }
    selectedTournamentType = std::to_string(level);
    switchTo(std::make_shared<TournamentPreScreen>(level, std::string(), t->trophyName));
}

// Lays the tournaments out in list order, one per box; those beyond BOXES are not shown. The
// actions are cleared first, because fillBox sets one for an unlocked box and leaves a locked box
// as it finds it.
void TournamentChoiceScreen::fillBoxes() {
    const size_t n = tournamentData.size();
    for (size_t i = 0; i < BOXES; ++i) {
        if (!boxes_[i]) continue;
        boxes_[i]->setVisible(i < n && (n > 1 || i == 0));
        actions_[i] = BoxAction::None;
    }
    for (size_t i = 0; i < BOXES && i < n; ++i) {
        if (n == 1 && i > 0) break;
        // The top requirement is tested when there is a choice of tournaments. A single one is
        // offered unlocked, with its plain prize.
        fillBox(i, *tournamentData[i], n > 1);
    }
    if (drag_) drag_->resetPanelY();
}

void TournamentChoiceScreen::fillBox(size_t i, const DIVUTournamentData& t, bool lockTest) {
    auto b = boxes_[i];
    if (!b) return;
    const bool land = isLandscape();
    const int frame = t.getBoxFrameNumber(land);
    b->gotoAndStop(frame > 0 ? frame : 1);
    b->setVisible(true);
    b->setAlpha(1);
    // Box clips are filled again on a slot or language change, and the branches below write
    // different fields, so old texts must go first.
    for (const char* f : {"coins", "pts", "desc", "players"}) setText(b, f, "");
    setText(b, "title", ResourceBundle::get(t.title));
    setText(b, "firstPrize", ResourceBundle::get("firstPrize"));
    const bool locked = lockTest && !t.hasTopRequirement;
    auto cup = part<pf::MovieClip>(b, "trophy");
    auto enterLabel = part(b, "enter");
    auto enterBg = part<pf::MovieClip>(b, "enterBg");
    if (cup) cup->setVisible(locked);
    if (enterLabel) enterLabel->setVisible(locked);
    if (enterBg) enterBg->setVisible(locked);
    if (locked) {
        // The cup shown on a locked box: frame 2 for an intermediary tournament, frame 1 for the
        // other types.
        if (cup) cup->gotoAndStop(t.type == "intermediary" ? 2 : 1);
        setText(b, "desc", ResourceBundle::get("youAreNotTheBest", t.getTopRankRequirement().value_or("")));
        setText(b, "enter", ResourceBundle::get("enter"));
        if (enterBg) enterBg->gotoAndStop(land ? 2 : 1);
    } else {
        // Read back from the clip after the jump, so the wording follows the frame that is really
        // showing.
        const int shown = b->currentFrame();
        if (!lockTest) {
            if (t.winCoins > 0)
                setText(b, "coins", std::to_string(t.winCoins));
            else
                setText(b, "pts", std::to_string(t.winPoints) + " pts");
        } else if (t.winCoins > 0) {
            // The plain amount is the default, and the two special frames replace it. With 2000
            // coins, frames 4 and 9 read "x20 = 2000", while 5 and 10 read "x2" and move the 2000
            // to the first prize line.
            setText(b, "coins", std::to_string(t.winCoins));
            if (isSpecialBox(shown, 4, 9)) {
                setText(b, "coins", "x20 = " + std::to_string(t.winCoins));
                setText(b, "title", ResourceBundle::get("torneio20"));
            } else if (isSpecialBox(shown, 5, 10)) {
                setText(b, "coins", "x2");
                setText(b, "firstPrize",
                        ResourceBundle::get("firstPrize") + ": " + std::to_string(t.winCoins));
                setText(b, "title", ResourceBundle::get("vexaDeCopas"));
            }
        } else if (!isSpecialBox(shown, 4, 9) && !isSpecialBox(shown, 5, 10)) {
            setText(b, "pts", std::to_string(t.winPoints) + " pts");
        }
        setText(b, "desc",
                ResourceBundle::get("tournamentVictoryBonus", t.winPoints) + "\n" +
                    ResourceBundle::get("tournamentCompleteBonus", t.finishPoints));
        setAction(i, BoxAction::Enter);
    }
    // Stored for locked boxes as well. Taps and subscription answers find their tournament through
    // this index, not through the box's position.
    indexes_[i] = t.index;
    auto meter = part(b, "termometerAudience");
    const bool priv = t.isPrivate();
    // A private tournament hides these fields. The other branch shows them again, because the same
    // box may have held a private one before.
    for (const char* f : {"desc", "firstPrize", "pts"})
        if (auto o = part(b, f); o && priv)
            o->setVisible(false);
        else if (o)
            o->setVisible(true);
    if (meter) meter->setVisible(!priv);
    if (!priv) setText(meter, "termometerTitle", TournamentText::lower(ResourceBundle::get("audienceBonus")));
    const std::string g = TournamentText::upper(game());
    if (GameType::isGameWithSpecialTournamentActive(g)) {
        const std::string kind = GameType::getTypeOfSpecialTournament();
        auto show = [this](const char* name) {
            auto alert = part<pf::MovieClip>(background, name);
            if (!alert) return;
            alert->setMouseEnabled(false);
            std::string code = TournamentText::localeCode();
            // German uses the en_US label of the badge title.
            if (code == "de_DE") code = "en_US";
            if (auto title = part<pf::MovieClip>(alert, "title")) title->gotoAndStop(code);
            alert->gotoAndPlay(1);
            alert->setVisible(true);
        };
        // "ALL" raises both badges, "PRO" the first and "VIP" the second; another kind raises
        // none.
        if (kind == "PRO" || kind == "ALL") show("choice1Alert");
        if (kind == "VIP" || kind == "ALL") show("choice2Alert");
    }
    if (!priv) makeMeter(i);
    setOnlineUsers();
}

void TournamentChoiceScreen::setAction(size_t box, BoxAction action) {
    if (box < BOXES) actions_[box] = action;
}

void TournamentChoiceScreen::onBoxTapped(size_t i) {
    // The listener carries only the box number; the action and the index are looked up now, so the
    // tap follows the latest fill and slot.
    if (i >= BOXES || !boxes_[i]) return;
    const int index = indexes_[i];
    switch (actions_[i]) {
        case BoxAction::Enter:
            // Kept before the screen moves on, so the bonus shown on the tapped box is the one
            // remembered for the chosen tournament.
            bonusValueOfSelectedTournament = bonus_[i];
            tournamentSelected(std::to_string(index));
            break;
        case BoxAction::KeepPlace:
            openKeepPlace(index);
            break;
        case BoxAction::None:
            break;
    }
}

// ------------------------------------------------------------------ counts and audience

int TournamentChoiceScreen::lobbyCount(int level, bool* present) const {
    const auto& map = RoomChoiceScreen::onlineUsers;
    // For a game named "chess" and level 50 the key is "torneio_chess_Level50".
    const std::string key = "torneio_" + TournamentText::lower(game()) + "_Level" + std::to_string(level);
    const bool has = map && map->hasValue(key);
    // Lets a caller tell a level that is missing from the map from one that is listed with nobody
    // online; both return 0.
    if (present) *present = has;
    return has ? WireNumber::count(map->get(key), "the users online " + key) : 0;
}

void TournamentChoiceScreen::setOnlineUsers() {
    const auto& map = RoomChoiceScreen::onlineUsers;
    // With no figures yet the boxes keep their present text instead of dropping to zero.
    if (!map || map->length() == 0) return;
    const size_t n = tournamentData.size();
    auto show = [this](size_t box, const std::string& text) {
        if (box < BOXES && boxes_[box]) setText(boxes_[box], "players", text);
    };
    auto count = [this](int level) { return std::to_string(lobbyCount(level)); };
    // Which level belongs to which box depends on how many tournaments there are. A single one
    // uses level 1, or level 0 if the map has no entry for level 1.
    if (n == 1) {
        bool has1 = false;
        const int c1 = lobbyCount(1, &has1);
        show(0, has1 ? std::to_string(c1) : count(0));
    } else if (n == 2 || n == 3) {
        bool has0 = false;
        lobbyCount(0, &has0);
        // With two or three tournaments, a map without level 0 moves level 1 up to the first box
        // and leaves "-" in the second. The third box shows "-" in either case.
        if (has0) {
            show(0, count(0));
            show(1, count(1));
        } else {
            show(0, count(1));
            show(1, "-");
        }
        show(2, "-");
    } else {
        show(0, count(0));
        show(1, count(50));
        show(2, count(30));
        show(3, count(1));
    }
}

// Sets a box's audience meter and asks for the bonus that goes with the audience. A later slot
// passes its subscriber count as people; without it the count comes from the users online now.
void TournamentChoiceScreen::makeMeter(size_t i, std::optional<int> people) {
    if (i >= BOXES || !boxes_[i]) return;
    int n = 0;
    if (people) {
        n = *people;
    } else if (tournamentData.size() == 1) {
        n = lobbyCount(1);
    } else if (tournamentData.size() == 2 || tournamentData.size() == 3) {
        n = lobbyCount(i == 0 ? 0 : i == 1 ? 1 : 0);
    } else {
        // The table has four entries and i runs up to BOXES - 1, so a larger BOXES needs a longer
        // table.
        const int levels[] = {1, 50, 30, 0};
        n = lobbyCount(levels[i]);
    }
    auto b = boxes_[i];
    TournamentCalls::ask(handler("getTournamentBonus"), {pf::Value(game()), pf::Value(n)}, buildOwner_.ref(),
                         [this, i, b](const pf::Value& v) {
                             // The answer comes on a later turn. If the boxes were rebuilt
                             // meanwhile, position i holds another clip, and the result for the
                             // old one is dropped.
                             if (boxes_[i] != b) return;
                             bonus_[i] = WireNumber::toIntOr(v, 0, "getTournamentBonus");
                             setText(part(b, "termometerAudience"), "bonusPercent",
                                     std::to_string(bonus_[i]) + "%");
                         });
    // One bar per 50 people, from 1 up to 7: 0 people give bar 1, 120 give 120 / 50 + 1 = 3, and
    // 300 or more stay at 7. This is set at once, while the percentage waits for the answer.
    bars_[i] = std::min(7, n / 50 + 1);
    if (auto bar = part<pf::MovieClip>(part(b, "termometerAudience"), "termometer"))
        bar->gotoAndStop(bars_[i]);
}

// Shows the bonus and bar as they stand now; if the bonus answer has not come yet the dialog reads
// 0%, or the previous value, and is not updated later.
void TournamentChoiceScreen::openAudienceDialog(size_t i) {
    removeDialog();
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(isLandscape() ? "tournament_audience_landscape" : "tournament_audience_portrait");
    d->setText("bonusText", std::to_string(bonus_[i]) + "%");
    d->setText("audienceBonus", TournamentText::lower(ResourceBundle::get("audienceBonus")));
    d->setText("info", ResourceBundle::get("audienceBonusInfo"));
    if (auto bar = d->element<pf::MovieClip>("bonusBar")) bar->gotoAndStop(bars_[i]);
    for (const char* b : {"close", "okBtn"})
        ShellLayout::onTap(d->element(b), d->owner(), [this] { removeDialog(); });
    dialog_ = d;
    background->addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    TournamentText::playDialogSound();
    addButtonFeedback(d.get());
}

void TournamentChoiceScreen::removeDialog() {
    if (dialog_ && dialog_->parent()) dialog_->parent()->removeChild(dialog_.get());
    dialog_.reset();
    // dialog_ is shared by the audience and keep-your-place dialogs, so the flag is cleared
    // whichever of them closes.
    keepPlaceShown_ = false;
}

void TournamentChoiceScreen::openMaintenance() {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(isLandscape() ? "maintenance_land" : "maintenance_port");
    Screen::translateTexts(d.get());
    // The listeners belong to the dialog itself; a strong pointer in them would make it keep
    // itself alive. This dialog is not stored in dialog_ either, so its parent holds it until it
    // is closed.
    std::weak_ptr<Dialog> weak = d;
    for (const char* b : {"close", "okButton"})
        ShellLayout::onTap(d->element(b), d->owner(), [weak] {
            if (auto me = weak.lock(); me && me->parent()) me->parent()->removeChild(me.get());
        });
    Screen* host = activeScreen() ? activeScreen() : this;
    host->addChild(d);
    scaleObj(d);
}

// ------------------------------------------------------------------ entering

void TournamentChoiceScreen::tournamentSelected(const std::string& indexText) {
    // Set before the lookup, as getTournamentTitle and getTournamentTrophy go by this text.
    selectedTournamentType = indexText;
    auto t = getTournamentData(std::atoi(indexText.c_str()));
    if (!t) {
        choiceLog().info("No tournament {} in the list", indexText);
        return;
    }
    if (t->isPrivate()) {
        openPrivateCode();
        return;
    }
    enter(*t);
}

void TournamentChoiceScreen::enter(const DIVUTournamentData& t) {
    const int fee = t.inscriptionCoins;
    // Always the next start, whichever slot is chosen.
    const std::string hour = textOf(slot(0), "time");
    auto s0 = slot(0);
    // A dialog already shown for this tournament and hour lets the player pass straight through,
    // even when the start is marked as cancelled.
    const bool shown = SubscriptionDialog::hasAlreadyShownSubscriptionDialog(t.index, hour);
    if (s0 && s0->currentFrame() == 3 && !shown) {
        openMaintenance();
        return;
    }
    // A VIP user with no fee, or anyone whose dialog was already shown, goes to the waiting
    // screen. Otherwise a fee of, say, 500 opens the entry dialog, and a tournament without a fee
    // does nothing for a user who is not VIP.
    if ((vip() && fee == 0) || shown)
        TournamentPreScreen::open(t.index, hour, t.trophyName);
    else if (fee > 0)
        openEntryDialog(t, hour);
}

void TournamentChoiceScreen::openEntryDialog(const DIVUTournamentData& t, const std::string& hour) {
    // The earlier dialog is closed before its pointer is overwritten, so that it does not stay on
    // the stage with nothing here referring to it.
    if (subscriptionDialog) subscriptionDialog->close();
    subscriptionDialog = std::make_shared<SubscriptionDialog>();
    subscriptionDialog->init(t.index, hour, t.inscriptionCoins, game(), UserCredit::userCoinsCache,
                             t.trophyName);
    auto d = subscriptionDialog->dialog;
    // It goes on the stage, outside this screen's own children, which is why goBack looks for it
    // separately.
    if (auto* stage = getStage()) stage->addChild(d);
    scaleObj(d);
    addButtonFeedback(d.get());
    AnimationPlayer::dialogAnimation(*d);
}

void TournamentChoiceScreen::openKeepPlace(int index) {
    auto t = getTournamentData(index);
    if (!t || (t->inscriptionCoins <= 0 && !vip())) return;
    removeDialog();
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(isLandscape() ? "remember_tournament_landscape" : "remember_tournament_portrait");
    d->setText("title", ResourceBundle::get("keepYourPlace"));
    d->setText("description", ResourceBundle::get("toParticipateOfTournament"));
    if (auto label = d->element<pf::InteractiveObject>("rememberButtonText")) label->setMouseEnabled(false);
    ShellLayout::onTap(d->element("close"), d->owner(), [this] { removeDialog(); });
    ShellLayout::onTap(d->element("rememberButton"), d->owner(), [this, index] {
        // The hour is copied at the tap, so the request carries the slot chosen then, whatever is
        // selected when the answer comes.
        const std::string hour = selectedHour;
        removeDialog();
        TournamentCalls::ask(
            handler("subscribePlayerInTournament"), {pf::Value(game()), pf::Value(index), pf::Value(hour)},
            buildOwner_.ref(), [this](const pf::Value& answer) {
                // A successful answer is a pair of tournament index and new player count. Anything
                // shorter, or no list, is reported as already subscribed.
                if (!answer.isList() || answer.list()->size() < 2) {
                    showOverlay(ResourceBundle::get("alreadySubscribed"));
                    return;
                }
                const int idx = WireNumber::toIntOr((*answer.list())[0], -1, "subscribePlayerInTournament");
                // The box is found by tournament index, because the boxes may have been filled
                // again between the request and its answer.
                for (size_t k = 0; k < BOXES; ++k)
                    if (boxes_[k] && indexes_[k] == idx)
                        setText(boxes_[k], "players", (*answer.list())[1].toText());
                showOverlay(ResourceBundle::get("youAreSubscribed"));
            });
    });
    dialog_ = d;
    keepPlaceShown_ = true;
    background->addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    addButtonFeedback(d.get());
}

// ------------------------------------------------------------------ private tournaments

void TournamentChoiceScreen::openPrivateCode() {
    closePrivateCode();
    privateDialog_ = pf::ClipLibrary::createAs<pf::MovieClip>("PrivateTournamentDialog");
    if (!privateDialog_) return;
    privateDialog_->gotoAndStop(isLandscape() ? 2 : 1);
    setText(privateDialog_, "okLabel", "OK");
    setText(privateDialog_, "message", ResourceBundle::get("privateTournamentDescCode"));
    auto submit = [this] {
        // The code must be read before closing, since closePrivateCode drops the dialog that holds
        // the input field.
        std::string code = textOf(privateDialog_, "input");
        closePrivateCode();
        enterPrivateTournament(code);
    };
    ShellLayout::onTap(part(privateDialog_, "okBtn"), privateDialog_->owner(), submit);
    ShellLayout::onTap(part(privateDialog_, "closeBtn"), privateDialog_->owner(),
                       [this] { closePrivateCode(); });
    if (auto input = part<pf::TextField>(privateDialog_, "input"))
        input->addEventListener(
            pf::KeyboardEvent::KEY_DOWN,
            [submit](pf::Event& e) {
                // Key code 13 is Enter, which does the same as the OK button.
                if (auto* k = dynamic_cast<pf::KeyboardEvent*>(&e); k && k->keyCode == 13) submit();
            },
            privateDialog_->owner());
    addChild(privateDialog_);
    scaleObj(privateDialog_);
}

void TournamentChoiceScreen::closePrivateCode() {
    if (privateDialog_ && privateDialog_->parent())
        privateDialog_->parent()->removeChild(privateDialog_.get());
    privateDialog_.reset();
}

void TournamentChoiceScreen::onKeyboardActivate(pf::Event* e) {
    Screen::onKeyboardActivate(e);
    // Lifts the dialog by 150 of its own units while the on-screen keyboard is open. The factor
    // turns them into the parent's units: at a scale of 2 it moves up by 300.
    if (privateDialog_) privateDialog_->setY(-150 * privateDialog_->scaleY());
}

void TournamentChoiceScreen::onKeyboardDeactivate(pf::Event* e) {
    Screen::onKeyboardDeactivate(e);
    if (privateDialog_) privateDialog_->setY(0);
}

void TournamentChoiceScreen::enterPrivateTournament(const std::string& code) {
    TournamentCalls::ask(handler("enterPrivateTournament"), {pf::Value(ZTStringUtils::trim(code))},
                         buildOwner_.ref(), [this](const pf::Value& answer) {
                             // An answer that is no tournament record means that the code was not
                             // accepted.
                             auto t = answer.recordAs<DIVUTournamentData>();
                             if (!t) {
                                 showOverlay(ResourceBundle::get("privateTournamentInvalidCode"));
                                 return;
                             }
                             // The code may belong to a tournament of another game, so the
                             // selected game is switched before the waiting screen opens.
                             LobbySelection::selectedGameType = TournamentText::lower(t->gameType);
                             // The start comes from the tournament's own date, not from the slots,
                             // which list the times of the game chosen before.
                             TournamentPreScreen::open(t->index, TournamentText::shortDateTime(t->date),
                                                       t->trophyName);
                         });
}

// ------------------------------------------------------------------ back and language

void TournamentChoiceScreen::goBack() {
    if (auto report = BugReportScreen::currentInstance) {
        // An open combo box in the report is closed on its own; the report goes with the next
        // press.
        if (report->comboBox)
            report->closeCombos();
        else
            report->closeOverlay();
        return;
    }
    // Only the keep-your-place dialog stands in the way: the others leave with the screen.
    if (dialog_ && dialog_->parent() && keepPlaceShown_) {
        removeDialog();
        return;
    }
    if (subscriptionDialog && subscriptionDialog->dialog && subscriptionDialog->dialog->parent()) {
        subscriptionDialog->close();
        return;
    }
    close();
    // Asked after close, so this is the screen that lay beneath. If it is the trophies, play-now
    // or room choice screen the player stays there; otherwise the root goes back to the room
    // choice.
    Screen* a = activeScreen();
    if (a && (a->typeName() == "TrophyScreen" || a->is(ScreenKind::PlayNow) || a->is(ScreenKind::RoomChoice)))
        return;
    if (Screen* root = rootScreen()) root->goBackToScreen(ScreenKind::RoomChoice);
}

void TournamentChoiceScreen::languageChanged() {
    Screen::languageChanged();
    if (!background) return;
    // The box texts are written from the resource strings at fill time, so they have to be filled
    // again to change language. The tournaments in memory are used, without a new request.
    fillBoxes();
    setHeaderTexts();
    TopMenu::placeOn(*this, topBar_);
    if (auto header = part<pf::MovieClip>(background, "header")) {
        if (auto old = header->getChildByName("logo")) header->removeChild(old.get());
        setGameLogo(part(header, "gameLogo"), 0, 95, 115, 0, isLandscape());
    }
}

}  // namespace zt
