/*
 * Talks to the mission web service and shows its answer as an overlay of three cards. A list
 * request first needs the service's address and token, which come from the game server and are
 * kept in statics together with the last list used for progress notices. Opening adds a hidden
 * screen, build registers it in instance and lays it out, and the answer reaches it through
 * listMissions and showList. Answers find the screen through that weak reference, so one that
 * arrives after closing is dropped. Collecting goes through the game server, while replacing posts
 * to the web service and opens a fresh screen.
 */
#include "graphics/rewards/DailyMissionScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "game/WebRequest.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/rewards/MissionClips.h"
#include "graphics/rewards/NotifyPopup.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/ShellConnection.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/CoreServices.h"
#include "utils/JSONUtil.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

// Empty until storeConfig has received it; requestList fetches the configuration first, and
// replaceMission gives up without it.
std::optional<std::string> DailyMissionScreen::url;
std::optional<std::string> DailyMissionScreen::token;
std::string DailyMissionScreen::gameListParam;
// The list that notifyDailyMissionProgress compares against. It starts as null, so the first
// comparison finds no earlier missions and announces nothing.
pf::Value DailyMissionScreen::myMissionsJson = pf::Value::null();
// Weak, because the display tree owns the screen. When there was no stage or active screen to add
// it to, the new screen dies at the end of the opening method and this expires with it.
std::weak_ptr<DailyMissionScreen> DailyMissionScreen::instance;

namespace {

Logger& missionLog() {
    return Logger::getLogger("rewards::DailyMissionScreen");
}

// Accepts a null holder and gives null back, so lookups can be nested without a check at each
// step.
template <class T = pf::MovieClip>
std::shared_ptr<T> piece(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void onTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    if (!o) return;
    // Clears earlier CLICK listeners, so a card filled again does not answer one tap twice.
    o->removeEventListeners(pf::MouseEvent::CLICK);
    o->addEventListener(
        pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, owner);
}

// A mission without a "meta" map, or with a level that cannot be read, counts as level 0, which
// lights no star.
int level(const pf::Value& mission) {
    auto meta = mission.isMap() ? mission.map()->get("meta") : pf::Value();
    return meta.isMap() ? WireNumber::toIntOr(meta.map()->get("level"), 0, "a mission's level") : 0;
}

// Gives null for an answer that is not a map, so callers need only test isList.
pf::Value missionsOf(const pf::Value& list) {
    return list.isMap() ? list.map()->get("missions") : pf::Value::null();
}

std::string field(const pf::Value& mission, const std::string& name) {
    return mission.isMap() ? mission.map()->get(name).toText() : std::string();
}

double number(const pf::Value& mission, const std::string& name) {
    return mission.isMap() ? mission.map()->get(name).toNumber() : 0;
}

}  // namespace

DailyMissionScreen::DailyMissionScreen() {
    setName("DailyMissionScreen");
    MissionClips::drawOverlay(*this);
    // Stays hidden until showList, so empty cards are not seen while the request runs.
    setVisible(false);
}

DailyMissionScreen::~DailyMissionScreen() = default;

// ---------------------------------------------------------------- the web service

void DailyMissionScreen::setDailyMissionConfig(std::function<void(const pf::Value&)> callback) {
    // Without a login or a controller nothing is sent and the callback does not run, so a caller
    // must not count on being answered.
    if (!DIVUUser::isLogged()) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    c->get(
        "MobileLoginHandler.getDailyMissionsData",
        callback ? std::move(callback) : [](const pf::Value& answer) { storeConfig(answer); },
        CONFIG_CACHE_MS);
}

void DailyMissionScreen::storeConfig(const pf::Value& answer) {
    if (answer.isMap()) {
        const auto& m = *answer.map();
        // Each part is replaced only when the answer carries it; an answer without a token keeps
        // the earlier one.
        if (m.hasValue("url")) url = m.get("url").toText();
        if (m.hasValue("token")) token = m.get("token").toText();
    }
    Screen::removeSimpleLoading();
}

void DailyMissionScreen::requestList(OnList onList) {
    // The list is asked for again only if the answer brought an address. Without that test a
    // configuration lacking one would send this method round in circles.
    if (!url) {
        setDailyMissionConfig([onList](const pf::Value& answer) {
            storeConfig(answer);
            if (url) requestList(onList);
        });
        return;
    }
    // Built once from the games for which isAdGame gives 0, as a text such as "&game=a&game=b". If
    // no game qualifies it stays empty and is tried again at the next request.
    if (gameListParam.empty())
        for (const auto& game : GameType::allGamesList)
            if (GameChoiceScreen::isAdGame(game) == 0) gameListParam += "&game=" + game;
    pf::URLRequest request(*url + "/list");
    request.method = pf::URLRequest::POST;
    request.headers = {{"Authorization", "Bearer " + token.value_or("")},
                       {"Content-Type", "application/x-www-form-urlencoded"}};
    request.variables.emplace_back("show_completed", "true");
    // The game part built at the first request serves the whole run.
    static const std::string GAME = "&game=";
    // Splits that text back into separate form variables. For "&game=a&game=b" the first round
    // starts at 0, takes one character from 6 and moves on to 7; the second takes the rest from
    // 13, giving "a" and "b".
    for (size_t at = gameListParam.find(GAME); at != std::string::npos;) {
        const size_t from = at + GAME.size(), next = gameListParam.find(GAME, from);
        request.variables.emplace_back("game", gameListParam.substr(from, next == std::string::npos
                                                                               ? std::string::npos
                                                                               : next - from));
        at = next;
    }
    WebRequest::send(
        request,
        [onList](const WebRequest::Answer& answer) {
            // An answer with an error status also arrives in this callback, so the status is
            // tested before the text is read.
            if (answer.status < 200 || answer.status >= 300) return onRequestFailed();
            pf::Value list;
            // Only the parsing is guarded. onList runs outside the try, so an exception of its own
            // is not mistaken for bad JSON.
            try {
                list = JSONUtil::parse(answer.text);
            } catch (const std::exception& e) {
                missionLog().error(std::string("Missions answer is not JSON: ") + e.what());
                return onRequestFailed();
            }
            onList(list);
        },
        [](const std::string&) { onRequestFailed(); });
}

// Shared by all list requests, including those of getMyMissions and notifyDailyMissionProgress.
// The banner comes back only if a screen was really on the stage, and the change log that close
// shows is not shown here.
void DailyMissionScreen::onRequestFailed() {
    Screen::removeSimpleLoading();
    if (auto s = instance.lock(); s && s->stage()) {
        s->takeOff();
        auto& ads = ExtensionManager::getAds();
        ads.setGlobalBannerEnabled(true);
        ads.showAd();
    }
    instance.reset();
}

// The order counts: the screen is added to its parent first, then build sets instance, and only
// then is the list requested, because the answer looks the screen up there.
void DailyMissionScreen::openOnStage() {
    auto screen = std::make_shared<DailyMissionScreen>();
    if (auto* stage = Screen::getStage()) stage->addChild(screen);
    screen->build();
    listMissions();
}

void DailyMissionScreen::openOnActiveScreen() {
    auto screen = std::make_shared<DailyMissionScreen>();
    if (Screen* a = Screen::activeScreen()) a->addChild(screen);
    screen->build();
    listMissions();
}

void DailyMissionScreen::listMissions() {
    Screen::showSimpleLoading();
    requestList([](const pf::Value& list) {
        Screen::removeSimpleLoading();
        // An answer that finds no screen up is not shown.
        if (auto s = instance.lock()) s->showList(list);
    });
}

void DailyMissionScreen::getMyMissions() {
    // Only records the starting point for later progress notices; no screen is touched.
    requestList([](const pf::Value& list) { myMissionsJson = list; });
}

void DailyMissionScreen::notifyDailyMissionProgress() {
    // Missions are matched by id, and one is announced when its step has grown: from 2 to 3 of 5
    // shows a notice, 3 to 3 does not, nor does a mission absent from the earlier list.
    requestList([](const pf::Value& list) {
        const auto now = missionsOf(list), before = missionsOf(myMissionsJson);
        // The solitaire edition shows no progress popups.
        if (now.isList() && before.isList() && !ShellConnection::solitaireEdition())
            for (const auto& m : *now.list())
                for (const auto& b : *before.list())
                    if (number(m, "id") == number(b, "id") && number(b, "step") < number(m, "step"))
                        std::make_shared<NotifyPopup>(ResourceBundle::get("daily_challenges"), describe(m),
                                                      "daily", "", 0, false)
                            ->showDailyMissionNotify(static_cast<int>(number(m, "step")),
                                                     static_cast<int>(number(m, "steps")));
        // Replaced after the comparison, so the same progress is not announced twice. A failed
        // request does not get here, and the next good answer is compared with the older list.
        myMissionsJson = list;
    });
}

void DailyMissionScreen::incrementMission(const std::string& type, const pf::MapPtr& vars,
                                          std::function<void()> func) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The call gets a map of its own, so the caller may go on changing the one it passed; a null
    // map is sent as an empty one.
    auto copy = pf::Map::make();
    if (vars)
        for (const auto& key : vars->getKeys()) copy->put(key, vars->get(key));
    pf::List args{pf::Value(type), pf::Value(copy)};
    // func runs when the server answers, not when the call is sent, and its answer is not looked
    // at. Without a controller func is not called.
    if (func)
        c->propagateMethodCallback(
            "MobileLoginHandler.incrementMission", [func = std::move(func)](const pf::Value&) { func(); },
            std::move(args));
    else
        c->propagateMethod("MobileLoginHandler.incrementMission", std::move(args));
}

void DailyMissionScreen::replaceMission(const std::string& type) {
    // Lowers the flag that askReplace raises for the video, so one watched video stands for one
    // replacement.
    if (auto button = AdvertsExtension::watchVideo) button->isMissionReplace = false;
    // Used on success and failure alike: the loading sign and the old screen go in both cases, and
    // only a good status opens a new one.
    const auto done = [] {
        Screen::removeSimpleLoading();
        if (auto s = instance.lock()) s->takeOff();
    };
    Screen::showSimpleLoading();
    // Without the service's address the request cannot go: it fails as a request does.
    if (!url) {
        missionLog().warn("A mission cannot be replaced before the service's address is known");
        return done();
    }
    pf::URLRequest request(*url + "/replace");
    request.method = pf::URLRequest::POST;
    request.headers = {{"Authorization", "Bearer " + token.value_or("")}};
    request.variables.emplace_back("mission_type", type);
    WebRequest::send(
        request,
        [done](const WebRequest::Answer& answer) {
            done();
            if (answer.status < 200 || answer.status >= 300) return;
            // Opening is posted to the event loop, so it happens after this answer's callback has
            // returned.
            if (auto* loop = pf::EventLoop::currentOrNull()) loop->post([] { openOnActiveScreen(); });
        },
        [done](const std::string&) { done(); });
}

// The result serves twice in build: as a frame label of the close button and as the ending of its
// text field's name. "_fr_FR" loses its underscore and gives "medium"; a locale not listed gives
// "small".
std::string DailyMissionScreen::closeLabelSize(const std::string& locale) {
    std::string l = locale;
    if (!l.empty() && l.front() == '_') l.erase(0, 1);
    if (l == "fr_FR" || l == "es_ES") return "medium";
    if (l == "it_IT" || l == "de_DE") return "large";
    return "small";
}

bool DailyMissionScreen::opensAfterDailyBonus() {
    if (!RemoteConfigFirebase::isConfEnabled("daily_mission_enabled", true)) return false;
    // The stored text is the checkbox's frame label, and its sense is easy to reverse: "on" means
    // the screen opens, "off" means the user declined it. Nothing stored counts as "on".
    const std::string stored = Register::getInstance().getString(DONT_SHOW_KEY);
    return stored.empty() || stored == "on";
}

std::string DailyMissionScreen::describe(const pf::Value& mission) {
    const std::string type = field(mission, "type");
    const std::string steps = pf::numberToText(number(mission, "steps"));
    if (type == "play_games" || type == "win_training") {
        // Of several variables the last one in key order of the map wins; its text is itself a
        // resource key, looked up again for the wording.
        std::string last;
        auto vars = mission.isMap() ? mission.map()->get("vars") : pf::Value();
        if (vars.isMap())
            for (const auto& k : vars.map()->getKeys()) last = vars.map()->get(k).toText();
        return ResourceBundle::get(type, steps, ResourceBundle::get(last));
    }
    if (type == "win_training_any") return ResourceBundle::get(type, steps);
    return ResourceBundle::get(type);
}

// ---------------------------------------------------------------- the overlay

void DailyMissionScreen::build() {
    // Must run on an object held by a shared_ptr. From here on, answers to requests reach this
    // screen and no longer an earlier one.
    instance = std::static_pointer_cast<DailyMissionScreen>(shared_from_this());
    const bool newLayout = CoreServices::remoteString("NEW_DAILYSCREEN", "true") == "true";
    const bool video = ScreenHooks::hooks().isRewardedVideoReady();
    // Frames 1 and 2 are the new layout, 3 and 4 the old one; the second of each pair has the
    // video button. The old layout with a video ready gives 3 + 1 = 4.
    gotoAndStop((newLayout ? 1 : 3) + (video ? 1 : 0));
    if (video) {
        auto button = piece(shared_from_this(), "rewardVideo");
        Screen* a = Screen::activeScreen();
        const double value = a ? a->rewardVideoValue() : 0;
        if (auto t = piece<pf::TextField>(button, "rewardVideoText"))
            t->setText(
                ResourceBundle::get("freeCoinsVideoRewardDailyMissionButton", pf::numberToText(value)));
        if (auto t = piece<pf::TextField>(button, "rewardCoins")) t->setText(pf::numberToText(value));
        onTap(button, owner(), [this] {
            // The overlay is closed before the video is started, so the screen beneath is the one
            // that handles the reward.
            close();
            if (Screen* s = Screen::activeScreen()) s->onVideoRewardClicked("daily_mission");
        });
    }
    // Drops the first character of the frame name, which therefore must not be empty: substr(1)
    // throws on an empty text.
    std::string locale = ResourceBundle::getLocaleFrame().substr(1);
    if (auto title = piece(shared_from_this(), "title"))
        title->gotoAndStop(newLayout ? "new-" + locale : locale);
    if (auto t = piece<pf::TextField>(shared_from_this(), "daily_challenge_title"))
        t->setText(ResourceBundle::get("daily_challenge_title"));
    for (const char* name : {"closeBtn", "lightbox"})
        onTap(getChildByName(name), owner(), [this] { close(); });
    Screen::addButtonFeedback(getChildByName("closeBtn").get());
    if (!newLayout)
        if (auto close = piece(shared_from_this(), "closeBtn")) {
            const std::string size = closeLabelSize(ResourceBundle::getUserPreferredLocale());
            // Jumps only to a label that exists; otherwise the button keeps the frame it has.
            if (close->frameOfLabel(size) > 0) close->gotoAndStop(size);
            if (auto t = piece<pf::TextField>(close, "close_text_" + size))
                t->setText(ZTStringUtils::toLowerCase(ResourceBundle::get("close")));
        }
    if (auto dont = piece(shared_from_this(), "dontShow")) {
        if (auto t = piece<pf::TextField>(dont, "dontShowText"))
            t->setText(ResourceBundle::get("treinoWinOverlayDontShowAgain"));
        const std::string stored = Register::getInstance().getString(DONT_SHOW_KEY);
        // The stored value is used directly as a frame label, so toggleDontShowAgain must go on
        // storing the clip's own labels. With nothing stored the clip stays on its present frame.
        if (!stored.empty()) dont->gotoAndStop(stored);
        onTap(dont, owner(), [this] { toggleDontShowAgain(); });
    }
    if (auto shine = piece(shared_from_this(), "titleshine"))
        AnimationPlayer::play(shine, {.playInLoop = true});
    if (CoreServices::remoteString("ENABLE_DIALOG_SFX", "true") == "true") TableSound::play("sfx_error.mp3");
    // Comes after the frame has been chosen, since the size depends on what that frame holds.
    updatePosition();
}

void DailyMissionScreen::toggleDontShowAgain() {
    auto dont = piece(shared_from_this(), "dontShow");
    if (!dont) return;
    // Any label other than "off" counts as on, so the first tap on an untouched box stores "off".
    const std::string next = dont->currentFrameLabel() == "off" ? "on" : "off";
    dont->gotoAndStop(next);
    // The wording is written again after the frame change, so that the text field of the new frame
    // has it too.
    if (auto t = piece<pf::TextField>(dont, "dontShowText"))
        t->setText(ResourceBundle::get("treinoWinOverlayDontShowAgain"));
    auto& store = Register::getInstance();
    store.setValue(DONT_SHOW_KEY, next);
    store.save();
}

void DailyMissionScreen::updatePosition() {
    Screen::scaleObj(this);
    const bool land = Screen::isLandscape();
    if (land) {
        setScaleX(scaleX() * 0.75);
        setScaleY(scaleY() * 0.75);
    }
    // With a video ready the panel's own video button stands under it: the screen gives up room.
    if (land && ScreenHooks::hooks().isRewardedVideoReady()) {
        // The fixed amounts come off after the reduction to three quarters: a screen 1200 wide
        // becomes 900 and then 600.
        setWidth(width() - 300);
        setHeight(height() - 340);
    }
    auto* stage = Screen::getStage();
    if (!stage) return;
    // Places the overlay's origin, not its corner, at the middle of the stage.
    setX(stage->stageWidth() / 2);
    setY(stage->stageHeight() / 2);
}

void DailyMissionScreen::showList(const pf::Value& list) {
    setVisible(true);
    const auto missions = missionsOf(list);
    // An answer that is not a map allows no replacement, and the loop below then fills no card.
    const bool canReplace = list.isMap() && list.map()->get("can_replace").toBoolean();
    // The screen has three cards: further missions of the answer are not shown.
    for (int i = 0; i < 3; ++i) {
        auto card = piece(shared_from_this(), "card" + std::to_string(i + 1));
        if (card && missions.isList() && static_cast<size_t>(i) < missions.list()->size())
            fillCard(card, (*missions.list())[static_cast<size_t>(i)], canReplace);
    }
    Screen::addButtonFeedback(this);
}

namespace {

/// The content of a card's frame: its "wrapper" when it has one, else the card itself.
pf::DisplayObjectPtr contentOf(const pf::MovieClipPtr& card) {
    if (!card) return nullptr;
    pf::DisplayObjectPtr holder = card->getChildByName("wrapper");
    return holder ? holder : card;
}

/// The prize tier's coin stack plays once; from the first frame that holds its shine, the shine and
/// the flare beside it loop.
void playStack(const pf::MovieClipPtr& stack) {
    if (!stack) return;
    auto player = AnimationPlayer::play(stack, {});
    std::weak_ptr<pf::MovieClip> weak = stack;
    // Shared between copies of the function: the copy called here and the one given to the player
    // must see the same flag, or the loops would be started twice.
    auto lit = std::make_shared<bool>(false);
    auto light = [weak, lit] {
        auto s = weak.lock();
        if (!s || *lit) return;
        auto shine = piece(s, "shine");
        if (!shine) return;
        *lit = true;
        AnimationPlayer::play(shine, {.playInLoop = true});
        if (auto flare = piece(s, "flare")) AnimationPlayer::play(flare, {.playInLoop = true});
    };
    // Tried once at once, since the present frame may already hold the shine; after that the
    // player calls it on each frame until it succeeds.
    light();
    if (player) player->onFrameCallback = light;
}

}  // namespace

void DailyMissionScreen::showItem(const pf::DisplayObjectPtr& holder, const pf::Value& mission) {
    const double prize = number(mission, "prize"), step = number(mission, "step"),
                 steps = number(mission, "steps");
    auto value = piece<pf::TextField>(holder, "value");
    // Some layouts put the amount in a wrapper, so that is searched when the holder has no field
    // of its own.
    if (!value)
        value = piece<pf::TextField>(piece<pf::DisplayObjectContainer>(holder, "value_wrapper"), "value");
    if (value) value->setText(ZTStringUtils::formatInt(prize));
    if (auto t = piece<pf::TextField>(holder, "steps"))
        t->setText(pf::numberToText(step) + "/" + pf::numberToText(steps));
    if (auto t = piece<pf::TextField>(holder, "description")) t->setText(describe(mission));
    if (auto icon = piece(holder, "icon")) {
        ResourceBundle::getConfig();  // read on first use: the thresholds live there
        const double t1 = ResourceBundle::getConfNumber("dm_tier1_threshold", 0);
        const double t2 = ResourceBundle::getConfNumber("dm_tier2_threshold", 0);
        // The limits are exclusive. With thresholds of 100 and 500, a prize of 100 shows tier 1,
        // 500 shows tier 2 and 501 shows tier 3. Without configured thresholds both are 0 and any
        // prize above 0 shows tier 3.
        icon->gotoAndStop(prize > t2 ? 3 : prize > t1 ? 2 : 1);
        playStack(piece(icon, "stack"));
    }
    // The filler is drawn as wide as the bar: its share of the bar is the progress.
    if (auto bar = piece(holder, "bar"))
        if (auto filler = bar->getChildByName("filler"))
            filler->setScaleX(steps > 0 ? std::clamp(step / steps, 0.0, 1.0) : 0);
    // Level 2 lights the first two stars and leaves the third on frame 2.
    const int stars = level(mission);
    for (int k = 1; k <= 3; ++k)
        if (auto star = piece(holder, "star" + std::to_string(k))) star->gotoAndStop(k <= stars ? 1 : 2);
}

void DailyMissionScreen::fillCard(const pf::MovieClipPtr& card, const pf::Value& mission, bool canReplace) {
    const bool collected = mission.isMap() && mission.map()->get("collected").toBoolean();
    const bool completed = mission.isMap() && mission.map()->get("completed").toBoolean();
    // Collected is tested first, as a collected mission may also be marked completed. The frame
    // must be set before contentOf looks for the wrapper, because the content belongs to the
    // frame.
    card->gotoAndStop(collected ? 3 : completed ? 2 : 1);
    const auto holder = contentOf(card);
    showItem(holder, mission);
    const std::string type = field(mission, "type");
    if (auto replace = piece(holder, "btn_close")) {
        replace->setVisible(canReplace);
        if (canReplace) onTap(replace, owner(), [this, type] { askReplace(type); });
    }
    if (auto collectBtn = piece(holder, "btn_collect")) {
        if (auto label = piece<pf::TextField>(collectBtn, "label"))
            label->setText(ResourceBundle::get("collect_prize"));
        // The listener sits inside the card, so it holds the card weakly to avoid a cycle, but
        // keeps its own copy of the mission for the later tap.
        std::weak_ptr<pf::MovieClip> weakCard = card;
        onTap(collectBtn, owner(), [this, weakCard, mission] {
            if (auto c = weakCard.lock()) collect(c, mission);
        });
    }
}

void DailyMissionScreen::collect(const pf::MovieClipPtr& card, const pf::Value& mission) {
    const auto holder = contentOf(card);
    if (auto won = piece(holder, "collectAnimation")) {
        if (auto t = piece<pf::TextField>(piece(won, "you_won"), "label"))
            t->setText(ResourceBundle::get("youWon"));
        // The animation clip has fields of its own, filled again from the same mission before it
        // becomes visible.
        showItem(contentOf(won), mission);
        won->setVisible(true);
        AnimationPlayer::play(won, {.initialFrame = 1});
    }
    // There are sounds for levels 1 to 3, so a missing level (0) plays the first and anything
    // higher the third. Sound and animation do not wait for the server.
    const int lvl = std::clamp(level(mission), 1, 3);
    TableSound::play("desafio_diario_coin_tower_" + std::to_string(lvl) + ".mp3");
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The prize is the server's: the call names the mission, never an amount.
    c->propagateMethodCallback("MobileLoginHandler.collectMission",
                               [](const pf::Value&) {
                                   // The balance is refreshed when the server has answered; asked
                                   // for earlier, it could still be without the prize.
                                   CoinsManager::forceUpdate = true;
                                   if (Screen* a = Screen::activeScreen()) a->updateCoins();
                               },
                               {pf::Value(field(mission, "type"))});
}

void DailyMissionScreen::askReplace(const std::string& type) {
    // The video path passes no mission type along, only a flag, so the type is kept here; the
    // direct path hands its type to replaceMission.
    typeClicked = type;
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    // Users with a passport are not asked to watch a video. The result is captured by the answer
    // below, so "yes" does what the question said even if the video's readiness changes meanwhile.
    const bool video = !vip && ScreenHooks::hooks().isRewardedVideoReady();
    const std::string question =
        ResourceBundle::get(video ? "freeCoinsVideoRewatdDailyMission" : "daily_challenge_replace_msg");
    Screen::showChoiceOverlay(
        question, std::string("no"), "yes", [](pf::Event&) { Screen::closeChoiceOverlay(); },
        [video, type](pf::Event&) {
            Screen::closeChoiceOverlay();
            if (!video) return replaceMission(type);
            // The video's reward swaps the mission chosen here (the button's dispatch).
            if (auto button = AdvertsExtension::watchVideo) button->isMissionReplace = true;
            ScreenHooks::hooks().showRewardedVideo("daily_mission_replace");
        });
}

void DailyMissionScreen::takeOff() {
    // The parent may hold the last reference, so callers either keep one of their own or touch no
    // member afterwards.
    if (parent()) parent()->removeChild(this);
}

void DailyMissionScreen::close() {
    Screen::removeSimpleLoading();
    // Keeps the screen alive past takeOff, for the comparison with instance below.
    auto keep = shared_from_this();
    if (stage()) {
        takeOff();
        auto& ads = ExtensionManager::getAds();
        ads.setGlobalBannerEnabled(true);
        ads.showAd();
    }
    // Leaves the registration alone when a newer screen has taken it over.
    if (instance.lock().get() == this) instance.reset();
    // Last, the change log of this version, when the user has not seen it yet.
    NewsLoader::showNewsChangelog(false);
}

void DailyMissionScreen::resetMissionScreen() {
    // Unlike close, this shows neither the banner nor the change log, as another mission screen
    // follows at once. Nothing after takeOff uses this object.
    takeOff();
    openOnActiveScreen();
}

}  // namespace zt
