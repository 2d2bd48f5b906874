/*
 * Runs the floating free-coins button, from deciding whether it may show to handing out what a
 * watched video pays for. checkIfCanShow() is the gate, and on the new design it starts a
 * countdown that fades the button away. A press starts a drag, and a click counts as a tap only if
 * the pointer hardly moved; it then leads through a choice overlay to the video. Once a video is
 * watched, onVideoWatched() goes through the purpose marks in a fixed order and the first one set
 * decides. A snooze is kept in the Register as DONT_SHOW together with DONT_SHOW_UNTIL.
 */
#include "graphics/rewards/WatchVideo.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/RewardDailyLimit.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/BotDificultyDialogArt.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/rewards/RewardClips.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& videoLog() {
    static Logger& l = Logger::getLogger("graphics::rewards::WatchVideo");
    return l;
}

/// The coins of one video on the active screen.
double videoValue() {
    Screen* a = Screen::activeScreen();
    // With no active screen to ask, the remote setting decides, 100 coins by default.
    return a ? a->rewardVideoValue() : RemoteConfigFirebase::getInt("REWARD_BONUS", 100);
}

/// Two design-space numbers "x,y" of a remote setting.
std::pair<double, double> designPoint(const std::string& key, const std::string& fallback) {
    std::string text = RemoteConfigFirebase::getString(key, fallback);
    auto comma = text.find(',');
    // A setting without a comma is replaced as a whole by the fallback, which must therefore
    // contain one. "920,101" gives 920 and 101; a part that is no number reads as 0.
    if (comma == std::string::npos) text = fallback, comma = text.find(',');
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    const double y = std::strtod(text.c_str() + comma + 1, &end);
    return {x, y};
}

/// The training set-up dialog of the open table, when one is up.
std::shared_ptr<BotDificultyDialog> openTrainingSetup() {
    // Null covers three cases alike: no open game, a game screen of another kind, and a table
    // whose set-up dialog is not up.
    auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
    return table ? std::dynamic_pointer_cast<BotDificultyDialog>(table->bots().botDificultyDialog) : nullptr;
}

}  // namespace

// Creates the button and hands it to the screens and the adverts code. It has to be owned by a
// shared pointer, since its callbacks rely on weak_from_this().
std::shared_ptr<WatchVideo> WatchVideo::install() {
    // A failure goes to the app's start, which logs it with its stack and reports it.
    auto button = std::make_shared<WatchVideo>();
    Screen::watchVideo = button;
    AdvertsExtension::watchVideo = button;
    return button;
}

WatchVideo::WatchVideo() {
    build();
}

// The tweens and timers it started end with its owner.
WatchVideo::~WatchVideo() = default;

void WatchVideo::applyDesign() {
    const bool fresh = RemoteConfigFirebase::isConfEnabled("enable_new_reward_button2", true);
    // A new clip stands on frame 1 and so already reads as the new design; the flag makes the
    // first call go through all the same. Later calls do nothing until the remote setting changes.
    if (fresh == newDesign() && designApplied_) return;
    designApplied_ = true;
    wbtn->gotoAndStop(fresh ? 1 : 2);
    if (!fresh) {
        if (auto play = wbtn->getChild<pf::DisplayObjectContainer>("playBtn"))
            if (auto art = play->getChildByName("newBtn")) art->setVisible(true);
        if (auto old = wbtn->getChildByName("old")) old->setVisible(false);
    }
}

void WatchVideo::build() {
    wbtn = RewardClips::watchVideoButton();
    applyDesign();
    wbtn->setVisible(false);
    // weak_from_this() is still empty while the constructor runs, so the listeners capture `this`
    // and are bound to owner_, which ends them with the button.
    wbtn->addEventListener(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::Event& e) { onPress(static_cast<pf::MouseEvent&>(e)); },
        owner_);
    wbtn->addEventListener(
        pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { onRelease(); }, owner_);
    wbtn->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event& e) { onClick(static_cast<pf::MouseEvent&>(e)); }, owner_);
    if (auto close = wbtn->getChildByName("close"))
        close->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event& e) {
                // The close is the whole answer to this tap: the button's own tap stays out.
                e.stopPropagation();
                const auto& m = static_cast<pf::MouseEvent&>(e);
                // The press was recorded by the button's own listener, to which the event rises
                // from the cross. A drag that began on the cross is therefore not taken as a
                // close.
                if (std::abs(m.stageX - pressX_) > TAP_SLOP || std::abs(m.stageY - pressY_) > TAP_SLOP)
                    return;
                onRelease();
                onCloseControl();
            },
            owner_);
}

bool WatchVideo::newDesign() const {
    // Frame 2 is the old design. Without a clip the answer is false, the same as for the old one.
    return wbtn && wbtn->currentFrame() != 2;
}

double WatchVideo::wallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    // Without a running event loop the time reads as 0.
    return loop ? static_cast<double>(loop->wallNow()) : 0;
}

double WatchVideo::snoozeEnd() {
    const pf::Value until = Register::getInstance().getValue(DONT_SHOW_UNTIL);
    // Anything but a number, including the null that onPlayVideo() stores, means no snooze and
    // reads as 0.
    return until.isNumber() || until.isInt() ? until.toNumber() : 0;
}

// ------------------------------------------------------------------ showing and hiding

bool WatchVideo::visible() const {
    return wbtn && wbtn->visible();
}

// Showing starts the endless pulse, while hiding also ends the countdown. Hide the button through
// this method rather than on the clip, or a pending fade would go on running.
void WatchVideo::setVisible(bool v) {
    if (!wbtn) return;
    wbtn->setVisible(v);
    auto play = wbtn->getChildByName("playBtn");
    if (!play) return;
    if (v) {
        // The checks call this repeatedly on a button already shown; without the test each call
        // would start another pulse.
        if (!pf::Tween::isTweening(*play))
            pf::Tween::to(*play, 0.6, {{"scale", 1.06}}, {.owner = owner_.ref(), .repeat = -1, .yoyo = true});
    } else {
        pf::Tween::killTweensOf(*play);
        // The pulse may be stopped halfway, say at 1.03, so the scale is put back to 1.
        play->setScaleX(1);
        play->setScaleY(1);
        stopCountdown();
    }
}

void WatchVideo::moveToTop() {
    auto* stage = Screen::getStage();
    if (!stage || !wbtn) return;
    // Adding the clip again only lifts it above the others. It is positioned just on arrival, so a
    // button the player has dragged keeps its place.
    const bool arriving = wbtn->parent() != stage;
    stage->addChild(wbtn);
    if (arriving) place();
}

void WatchVideo::place() {
    auto* stage = Screen::getStage();
    if (!stage || !wbtn) return;
    // Scaling comes first, because the position and the width below depend on it.
    Screen::scaleObj(wbtn);
    const bool land = Screen::isLandscape();
    const auto [x, y] = land ? designPoint("REWARD_BTN_POSITION_LAND", "920,101")
                             : designPoint("REWARD_BTN_POSITION_PORT", "600,160");
    // The setting is in design units: at a scale of 0.5, x = 920 becomes 460. If the button would
    // pass the right edge it is moved back to touch it; on a stage 1000 wide, a button 130 wide
    // goes no further than 870.
    double px = x * wbtn->scaleX();
    if (px + wbtn->width() > stage->stageWidth()) px = stage->stageWidth() - wbtn->width();
    wbtn->setX(px);
    wbtn->setY(y * wbtn->scaleY());
}

bool WatchVideo::mayShow() const {
    return DIVUUser::isLogged() && AdvertsExtension::canShowAdOnCurrentScreen() &&
           ScreenHooks::hooks().isRewardedVideoReady();
}

// Decides anew whether the button shows, and may be called at any time. The old design is settled
// entirely in the first branch; the new one passes the snooze, then the place and user, then the
// day's limit.
void WatchVideo::checkIfCanShow() {
    if (!wbtn) return;
    // The remote settings may have arrived since the button was built.
    applyDesign();
    auto& store = Register::getInstance();
    Screen* active = Screen::activeScreen();
    const bool table = GameFactory::currentGame != nullptr;
    const bool signIn = active && active->is(ScreenKind::Login);
    auto user = DIVUUser::getInstance();
    if (!newDesign()) {
        // The old design: a switch rather than a snooze, and a minute's rest after each close.
        if (auto old = wbtn->getChildByName("old")) old->setVisible(true);
        if (auto play = wbtn->getChild<pf::DisplayObjectContainer>("playBtn"))
            if (auto art = play->getChildByName("newBtn")) art->setVisible(false);
        bool show = !store.getBoolean(DONT_SHOW) && !table && !signIn && mayShow();
        // closeTime is set by closeWatch(), so this rest follows every way of closing.
        if (show && wallNow() - closeTime < OLD_CLOSE_PAUSE_MS) show = false;
        setVisible(show);
        moveToTop();
        if (show) {
            std::weak_ptr<WatchVideo> weak = weak_from_this();
            // The old design shows first and is hidden again if the answer says the limit is
            // reached. The weak pointer allows for an answer that outlives the button.
            RewardDailyLimit::check(videoValue(), [weak](bool atLimit) {
                if (auto me = weak.lock(); me && atLimit) me->setVisible(false);
            });
        }
        return;
    }
    const double until = snoozeEnd();
    // Both the mark and a time still ahead are needed: once the time has passed, a mark left set
    // no longer holds the new design back.
    if (until > 0 && store.getBoolean(DONT_SHOW) && wallNow() < until) {
        setVisible(false);
        return;
    }
    if (table || signIn || !DIVUUser::isLogged() || !user || user->id == "-1") {
        setVisible(false);
        return;
    }
    bool may = mayShow();
    // A shown button stays up with its countdown; a hidden one first passes the day's limit.
    if (may && !visible()) {
        // Each attempt to show gets its own number, so a late answer about an earlier one cannot
        // hide a button shown since.
        const int showing = ++showing_;
        // -1 while the answer is awaited; 1 or 2 when it came at once (2: the limit is reached).
        auto answer = std::make_shared<int>(0);
        std::weak_ptr<WatchVideo> weak = weak_from_this();
        RewardDailyLimit::check(videoValue(), [weak, showing, answer](bool atLimit) {
            // The callback can run inside check() or later. Inside, `answer` is still 0 and it
            // stores 1 or 2 for the lines below. Later it finds -1 and has to act on the button
            // itself.
            if (*answer == -1) {
                auto me = weak.lock();
                if (me && atLimit && me->showing_ == showing) me->setVisible(false);
                return;
            }
            *answer = atLimit ? 2 : 1;
        });
        // A 0 here means check() returned without an answer. The button is then shown for the time
        // being, and a later refusal takes it down.
        if (*answer == 0) *answer = -1;
        if (*answer == 2) may = false;
        if (may) showWithCountdown();
    }
    setVisible(may);
}

void WatchVideo::showWithCountdown() {
    // A countdown left from before is ended first, or its fade would cut the new one short.
    stopCountdown();
    setVisible(true);
    // A showing button stands on top of the stage, where a tapped close took it off.
    moveToTop();
    // At least one second, which also keeps the division below from dividing by zero.
    const int seconds = std::max(1, RemoteConfigFirebase::getInt("REWARD_BTN_TIMER_AUTOCLOSE", 12));
    auto play = wbtn->getChild<pf::DisplayObjectContainer>("playBtn");
    auto timer = play ? std::dynamic_pointer_cast<pf::MovieClip>(play->getChildByName("timer")) : nullptr;
    if (timer) {
        // Whole frames a second: 60 frames in 12 seconds give 5, but 25 seconds give 2, at which
        // the ring would need 30. The end is set by the task below and not by the ring, so the
        // button still leaves on time.
        const int fps = std::max(1, timer->totalFrames() / seconds);
        countdown_ = AnimationPlayer::play(timer, 1, -1, fps, false);
    }
    fadeTask_ = pf::EventLoop::current().schedule(
        static_cast<int64_t>(seconds) * 1000,
        [this] {
            if (!wbtn) return;
            pf::Tween::to(*wbtn, 0.4, {{"alpha", 0}},
                          {.onComplete =
                               [this] {
                                   // Hiding ends the countdown as well, and the alpha returns to 1
                                   // so that the next showing is not transparent.
                                   setVisible(false);
                                   wbtn->setAlpha(1);
                               },
                           .owner = owner_.ref()});
        },
        owner_.ref());
}

void WatchVideo::stopCountdown() {
    fadeTask_.cancel();
    if (countdown_) {
        // The member is emptied before clear() runs, so code reached from there finds no countdown
        // to stop a second time; the copy keeps the object alive meanwhile.
        auto c = countdown_;
        countdown_.reset();
        c->clear(true, false);
    }
    if (wbtn) {
        // This also stops a fade already under way, and the alpha is restored from wherever it
        // stood.
        pf::Tween::killTweensOf(*wbtn);
        wbtn->setAlpha(1);
    }
}

void WatchVideo::onAdPlayable() {
    DIVUSharedController::log("CAN PLAY REWARDED AD!");
    if (Register::getInstance().getBoolean(DONT_SHOW)) return;
    if (DIVUUser::isLogged())
        checkIfCanShow();
    else
        DIVUSharedController::log("USER NOT LOGGED CANT SEE REWARDED VIDEO!");
}

// ------------------------------------------------------------------ taps, drags and closing

void WatchVideo::onPress(pf::MouseEvent& e) {
    // The position is noted before the stage is looked up, since the tap tests compare against it
    // in any case.
    pressX_ = e.stageX;
    pressY_ = e.stageY;
    auto* stage = Screen::getStage();
    if (!stage) return;
    const double w = stage->stageWidth(), h = stage->stageHeight();
    // The drag area reaches half a stage beyond every edge: on a stage of 1000 by 600 it spans
    // -500 to 1500 and -300 to 900.
    wbtn->startDrag(false, pf::Rectangle{-w / 2, -h / 2, 2 * w, 2 * h});
}

void WatchVideo::onRelease() {
    if (wbtn) wbtn->stopDrag();
}

void WatchVideo::onClick(pf::MouseEvent& e) {
    onRelease();
    // A drag also ends in a click, so movement beyond the slop on either axis means the player was
    // moving the button, not tapping it.
    if (std::abs(e.stageX - pressX_) > TAP_SLOP || std::abs(e.stageY - pressY_) > TAP_SLOP) return;
    setVisible(false);
    std::weak_ptr<WatchVideo> weak = weak_from_this();
    // The overlay can outlast the button, so both answers hold it weakly. Declining closes it
    // without taking the clip off the stage.
    Screen::showChoiceOverlay(
        ResourceBundle::get("earnMoreCredits", pf::numberToText(videoValue())), std::string("no"), "yes",
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->closeWatch(false);
        },
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->onPlayVideo();
        });
}

void WatchVideo::onPlayVideo() {
    setVisible(false);
    Screen::closeChoiceOverlay();
    // The floating button pays coins: no purpose of an earlier request rides on its video.
    clearPurposes();
    auto& h = ScreenHooks::hooks();
    if (h.isRewardedVideoReady())
        h.showRewardedVideo("floating_button");
    else
        Screen::showOverlay(ResourceBundle::get("yourAdFailed"), false, true);
    auto& store = Register::getInstance();
    // Choosing a video lifts any snooze, even when no video was ready. The mark and the time are
    // cleared together because checkIfCanShow() reads them as a pair.
    store.setValue(DONT_SHOW, false);
    store.setValue(DONT_SHOW_UNTIL, pf::Value::null());
    store.save();
}

// On the new design a tap on the cross snoozes at once. The old design asks first: one answer only
// closes, leaving the short rest, while the other snoozes as well.
void WatchVideo::onCloseControl() {
    if (newDesign()) {
        snooze();
        closeWatch(true);
        return;
    }
    setVisible(false);
    Screen::closeChoiceOverlay();
    std::weak_ptr<WatchVideo> weak = weak_from_this();
    Screen::showChoiceOverlay(
        ResourceBundle::get("whatWouldYouLikeToDo"), std::string("no"), "yes",
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->closeWatch(true);
        },
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->snooze(), me->closeWatch(true);
        });
}

void WatchVideo::snooze() {
    const int seconds = AdvertsExtension::isSubscriber()
                            ? RemoteConfigFirebase::getInt("REWARD_BTN_TIMER_SHOW_AGAIN_VIP", 86400)
                            : RemoteConfigFirebase::getInt("REWARD_BTN_TIMER_SHOW_AGAIN", 3600);
    // The wall clock: a snooze outlasts a restart of the app, whose running clock starts again.
    auto& store = Register::getInstance();
    // The setting is in seconds and the clock in milliseconds, so 3600 adds 3,600,000. The factor
    // is a double, which keeps a very long setting from overflowing an int.
    store.setValue(DONT_SHOW_UNTIL, wallNow() + seconds * 1000.0);
    store.setValue(DONT_SHOW, true);
    store.save();
}

void WatchVideo::closeWatch(bool fromTap) {
    closeTime = wallNow();
    setVisible(false);
    // After a tap on the cross the clip leaves the stage. When moveToTop() adds it again it counts
    // as arriving, so it returns to its configured spot and not to where it was dragged.
    if (fromTap && wbtn && wbtn->parent()) wbtn->parent()->removeChild(wbtn.get());
    Screen::closeChoiceOverlay();
}

// ------------------------------------------------------------------ the reward dispatch

void WatchVideo::onVideoWatched(double reward, bool fromRewardedInterstitial) {
    // The video counts towards the day's limit before its purpose is looked at, so those that pay
    // no coins count too.
    RewardDailyLimit::addWatched(reward);
    auto& h = ScreenHooks::hooks();
    // A rewarded interstitial pays coins whatever purpose marks are set, and leaves the marks as
    // they are.
    if (fromRewardedInterstitial) {
        creditCoins(reward);
        h.forceCoinsUpdate();
        return;
    }
    if (isMissionReplace) {
        // The swap pays no coins; the missions screen clears the mark.
        auto missions = DailyMissionScreen::instance.lock();
        if (!missions) {
            // With no missions screen to clear the mark, it is cleared here; otherwise the next
            // video would be taken for a mission swap too.
            isMissionReplace = false;
            videoLog().warn("a mission swap was paid, but no missions screen is open");
            return;
        }
        DailyMissionScreen::replaceMission(missions->typeClicked);
        return;
    }
    if (isTreinoPremiado) {
        // The prized training match is the table's to credit when it ends.
        auto& store = Register::getInstance();
        std::string game = LobbySelection::selectedGameType.value_or("");
        // The key uses the lower-case game type, so "ABC" is stored under "treinoPremiado_abc".
        // The cast matters because tolower() is undefined for negative char values.
        for (auto& c : game) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        store.setValue("treinoPremiado_" + game, true);
        store.save();
        // The stored mark is what counts; the open dialog is only brought up to date, and the mark
        // is kept even when none is up.
        if (auto setup = openTrainingSetup(); setup && setup->treinoPremiado) {
            setup->treinoPremiado->gotoAndStop(2);
            BotDificultyDialogArt::setOfferText(*setup->treinoPremiado,
                                                ResourceBundle::get("videoBotDificultWatched"));
            setup->removeListeners();
        }
        isTreinoPremiado = false;
        return;
    }
    // A video for choosing a photo is neither paid nor unmarked here.
    if (isChoosePhotoVideo) return;
    if (isNeedLoginToPlay) {
        auto& store = Register::getInstance();
        // The count is set to the configured number, 5 by default, whatever it was before.
        store.setValue("notLoggedBotPlayCount", RemoteConfigFirebase::getInt("NEED_LOGIN_TO_PLAY", 5));
        store.save();
        if (auto setup = openTrainingSetup()) setup->closeOverlay();
        // The table's own call for a video is answered too: its next set-up asks no more.
        if (auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get()))
            table->matchEnd().needWatchVideoToPlayWithBot = false;
        isNeedLoginToPlay = false;
        return;
    }
    if (WatchVideoButton::isLoadGameReward) return;
    // The coins are credited, but unlike an ordinary video this one forces no coin update and
    // leaves an open overlay alone.
    if (isSubscriptionReward) {
        creditCoins(reward);
        return;
    }
    creditCoins(reward);
    h.forceCoinsUpdate();
    Screen::closeChoiceOverlay();
}

// Reports the video's worth to the server. The coins shown to the player come from its answer,
// through onCoinsCredited(). Without a connection nothing is sent and only a warning remains.
void WatchVideo::creditCoins(double reward) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        videoLog().warn("a watched video is not credited: no connection");
        return;
    }
    std::weak_ptr<WatchVideo> weak = weak_from_this();
    c->propagateMethodCallback(
        AD_VIEWED,
        [weak](const pf::Value& answer) {
            // An empty answer counts as 0 coins and still runs the follow-up, so the button is
            // checked again in that case too.
            if (auto me = weak.lock()) me->onCoinsCredited(answer.isNullish() ? 0 : answer.toNumber());
        },
        pf::List{pf::Value(reward)});
}

void WatchVideo::onCoinsCredited(double coins) {
    auto& h = ScreenHooks::hooks();
    h.showAd();
    // The watched video may have used up the day's limit, and the button was hidden when it
    // started, so it has to pass the whole check again before it returns.
    checkIfCanShow();
    // The coins are the server's answer, whatever the video was worth.
    if (Screen* a = Screen::activeScreen()) a->onGotCoins(coins);
}

}  // namespace zt
