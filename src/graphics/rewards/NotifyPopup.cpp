/*
 * Builds a notification clip, puts it on the stage and plays it in labelled stretches until it
 * takes itself down. makeClip fills the clip, place adds and positions it, and the start methods
 * chain playStretch and delayed calls through to takeDown. An achievement is built when asked for
 * but placed when its tween starts; a mission popup is placed at once. The field notifyPopupAnim
 * is the shared sign of life: once takeDown has cleared it, the remaining steps stop. The
 * callbacks hold the popup through shared_from_this, so it must be owned by a shared_ptr before
 * either show method is called.
 */
#include "graphics/rewards/NotifyPopup.h"

#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

pf::TextFieldPtr notifyText(const pf::MovieClipPtr& holder, const std::string& name) {
    return holder ? holder->getChild<pf::TextField>(name) : nullptr;
}

/// Characters, not bytes: the length rule counts what the user reads.
size_t characters(const std::string& s) {
    size_t n = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are skipped.
    // "ação" takes six bytes and counts as four.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// The amount and the flag are independent: the flag picks the clip, the stretches and the slot
// length, while an amount above zero fills in the value text.
NotifyPopup::NotifyPopup(std::string title, std::string desc, std::string type, std::string image, int coins,
                         bool coinsShown)
    : notifyTitle(std::move(title)),
      notifyDesc(std::move(desc)),
      notifyType(std::move(type)),
      urlImage(std::move(image)),
      achievValueAmount(coins),
      withCoins(coinsShown) {}

std::string NotifyPopup::clipName(bool coins, bool atTable) {
    if (coins) return atTable ? "AchievNotifyWithCoin" : "AchievNotifyWithCoinDefault";
    return atTable ? "AchievNotifyNoCoin" : "AchievNotifyNoCoinDefault";
}

// The limits belong to the longer frame: 24 characters give frame 1, 25 give frame 2, 49 still 2,
// and 50 give 3.
int NotifyPopup::textFrame(const std::string& desc) {
    const size_t n = characters(desc);
    return n < 25 ? 1 : n < 50 ? 2 : 3;
}

std::string NotifyPopup::iconFrame(const std::string& type) {
    if (type == "achiev" || type == "achiev_coin") return type;
    if (type == "daily") return "desafio";
    if (type == "trophy") return "trofeu";
    if (type == "watch") return "video";
    return "";
}

void NotifyPopup::makeClip(bool mission, const std::string& descText) {
    Screen* active = Screen::activeScreen();
    // Noted when the clip is made, not when it shows: a queued achievement keeps this value for
    // its position and for what a tap does. With no active screen it counts as away from a table.
    atTable_ = active && active->isGameTable();
    // Every mission popup uses the table's plain clip.
    notifyPopupAnim = pf::ClipLibrary::createAs<pf::MovieClip>(clipName(withCoins, mission || atTable_));
    if (!notifyPopupAnim) return;
    notifyPopupAnim->setName("NotifyPopup");
    notifyPopupAnim->gotoAndStop("firstAnim");
    auto txt = notifyPopupAnim->getChild<pf::MovieClip>("notifyTxt");
    if (txt) {
        // The frame follows the bare description, without the step count that a mission adds to
        // descText. The frame is set before the texts are looked up, so that they are found on the
        // frame that will show.
        txt->gotoAndStop(textFrame(notifyDesc));
        if (auto t = notifyText(txt, "title")) t->setText(notifyTitle);
        if (auto t = notifyText(txt, "desc")) t->setText(descText);
    }
    if (auto icon = notifyPopupAnim->getChild<pf::MovieClip>("notifyIcon"))
        if (const std::string frame = iconFrame(notifyType); !frame.empty()) icon->gotoAndStop(frame);
    if (achievValueAmount > 0) {
        if (auto amount = notifyPopupAnim->getChild<pf::MovieClip>("notifyValueAmount"))
            if (auto t = notifyText(amount, "desc"))
                t->setText(ResourceBundle::get("bingoFinalReward", std::to_string(achievValueAmount)));
        // Runs while the popup is being made, so for a queued achievement the screen's coins are
        // refreshed before its slot begins.
        if (active) active->forceUpdateCoins();
    }
}

void NotifyPopup::place() {
    auto* stage = Screen::getStage();
    if (!notifyPopupAnim || !stage) return;
    stage->addChild(notifyPopupAnim);
    Screen::scaleObj(notifyPopupAnim);
    // Enlarges what scaleObj has set, so it must come after it; the width used for centring is
    // read after both. On a stage 800 wide, a plain clip 300 wide at a table lands at 400 - 150 -
    // 13 = 237.
    notifyPopupAnim->setScaleX(notifyPopupAnim->scaleX() * 1.37);
    notifyPopupAnim->setScaleY(notifyPopupAnim->scaleY() * 1.37);
    const double shift = atTable_ ? (withCoins ? 25 : -13) : (withCoins ? 10 : 5);
    notifyPopupAnim->setX(stage->stageWidth() / 2 - notifyPopupAnim->width() / 2 + shift);
    notifyPopupAnim->setY(50 + Screen::getPortraitBlackbarH());
}

void NotifyPopup::takeDown() {
    if (!notifyPopupAnim) return;
    // The field is emptied before anything is cancelled or removed, so code that runs meanwhile
    // already finds no clip, and a second call returns at once. The local pointer keeps the clip
    // alive until it is off the stage.
    auto clip = std::move(notifyPopupAnim);
    notifyPopupAnim.reset();
    clip->owner().cancelAll();
    if (clip->parent()) clip->parent()->removeChild(clip.get());
}

void NotifyPopup::playStretch(const std::string& from, const std::string& to, std::function<void()> then) {
    auto clip = notifyPopupAnim;
    // Without a clip on the stage, `then` is not called either, and the chain of steps ends here.
    if (!clip || !clip->parent()) return;
    AnimationPlayer::play(clip, {.initialFrame = FrameRef(from),
                                 .lastFrame = FrameRef(to),
                                 .callbackOnEnd = std::move(then),
                                 .gotoFrameOnEnd = FrameRef(to)});
}

pf::AnimationPtr NotifyPopup::showAchievmentNotify() {
    makeClip(false, notifyDesc);
    auto self = shared_from_this();
    pf::TweenVars vars;
    vars.onStart = [self] { self->startAchievement(); };
    // An empty tween that holds the queue's slot for its length.
    return pf::Tween::to(static_cast<pf::Tweenable&>(*this),
                         withCoins ? SLOT_WITH_COINS_SECONDS : SLOT_SECONDS, {}, vars);
}

void NotifyPopup::startAchievement() {
    place();
    if (!notifyPopupAnim) return;
    // The popup holds the clip, and the clip's listener holds the popup. This keeps both alive
    // while showing, and takeDown, by letting go of the clip, opens the ring.
    auto self = shared_from_this();
    // At a table the achievement opens its dialog; elsewhere a tap only takes the popup down.
    notifyPopupAnim->addEventListener(
        pf::MouseEvent::CLICK,
        [self](pf::Event&) {
            if (self->atTable_)
                self->openAchievementDialog();
            else
                self->takeDown();
        },
        notifyPopupAnim->owner());
    TableSound::play("notify_grow_shrink.mp3");
    playStretch("firstAnim", "secondAnim", [self] {
        TableSound::play("notify_chime.mp3");
        // A tap may have taken the popup down while the stretch was playing.
        if (!self->notifyPopupAnim) return;
        self->notifyPopupAnim->owner().delayedCall(7, [self] {
            // Without coins there is one wait of 7 against a slot of 8. With coins a further
            // stretch shows the third part and a second wait follows, 14 in all against a slot of
            // 15.
            if (!self->withCoins) {
                self->playStretch("secondAnim", "endAnim", [self] { self->takeDown(); });
                return;
            }
            self->playStretch("secondAnim", "thirdAnim", [self] {
                if (!self->notifyPopupAnim) return;
                self->notifyPopupAnim->owner().delayedCall(7, [self] {
                    // The sound hangs on the clip's owner, as the waits do, so that taking the
                    // popup down also calls it off.
                    if (self->notifyPopupAnim)
                        self->notifyPopupAnim->owner().delayedCall(
                            1, [] { TableSound::play("parchis_andar_mais.mp3"); });
                    self->playStretch("thirdAnim", "endAnim", [self] { self->takeDown(); });
                });
            });
        });
    });
}

pf::AnimationPtr NotifyPopup::showDailyMissionNotify(int step, int totalSteps) {
    // The count is joined to the description: "Win games" at step 2 of 5 reads "Win games 2/5".
    makeClip(true, notifyDesc + " " + std::to_string(step) + "/" + std::to_string(totalSteps));
    // Mission popups do not queue: this one shows now, and its tween only marks its seven seconds.
    startMission();
    return pf::Tween::to(static_cast<pf::Tweenable&>(*this), MISSION_SECONDS, {});
}

void NotifyPopup::startMission() {
    place();
    if (!notifyPopupAnim) return;
    auto self = shared_from_this();
    notifyPopupAnim->addEventListener(
        pf::MouseEvent::CLICK,
        [self](pf::Event&) {
            // The popup goes first, so that it does not stay on the stage over the missions screen
            // it opens.
            self->takeDown();
            DailyMissionScreen::openOnActiveScreen();
        },
        notifyPopupAnim->owner());
    TableSound::play("notify_grow_shrink.mp3");
    // The mission chain goes from the second part straight to the end and skips "thirdAnim",
    // whatever withCoins says.
    playStretch("firstAnim", "secondAnim", [self] {
        TableSound::play("notify_chime.mp3");
        if (!self->notifyPopupAnim) return;
        self->notifyPopupAnim->owner().delayedCall(7, [self] {
            if (self->notifyPopupAnim)
                self->notifyPopupAnim->owner().delayedCall(
                    1, [] { TableSound::play("parchis_andar_mais.mp3"); });
            self->playStretch("secondAnim", "endAnim", [self] { self->takeDown(); });
        });
    });
}

}  // namespace zt
