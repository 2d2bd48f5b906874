/*
 * Fills the popup from the server's values, wires its taps and, on closing, hands the user on to
 * the missions or back to the banner. init registers the popup in dailyBonusMC, picks a frame by
 * orientation and video readiness, writes today's coins and passes the run to fillDays. When a new
 * bonus is there but no video is ready, offerOtherRewards puts one profile-based offer on the
 * second button. Taps that end the popup lead to onClose, which undoes what init changed in the
 * app: the frame rate, the banner and the registration. init must run on an object already owned
 * by a shared_ptr, because it calls shared_from_this.
 */
#include "graphics/rewards/DailyBonusPopUp.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/lobby/RewardBtn.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/rewards/RewardClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "platform/value/List.h"
#include "sound/GameSoundsFiles.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/MobileAchievement.h"
#include "utils/ResourceBundle.h"

namespace zt {

// This is an owning reference, so a popup taken off the stage by something else stays alive until
// closeOpen, replaceOpen or onClose lets it go.
std::shared_ptr<DailyBonusPopUp> DailyBonusPopUp::dailyBonusMC;

namespace {

bool dialogSoundOn() {
    return CoreServices::remoteString("ENABLE_DIALOG_SFX", "true") == "true";
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Users with a passport return early and their banner state is left as it is; a missing user
// counts as one without a passport. onClose switches the banner back on unless the mission screen
// opens next.
void bannerOff() {
    auto user = DIVUUser::getInstance();
    if (user && user->passportUser()) return;
    auto& ads = ExtensionManager::getAds();
    ads.setGlobalBannerEnabled(false);
    ads.destroyAd();
}

// Gives null both when the name is absent and when the child has another type, so callers test the
// result once and skip pieces that the artwork lacks.
template <class T = pf::DisplayObject>
std::shared_ptr<T> child(const pf::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<T>(c.getChildByName(name));
}

Logger& bonusLog() {
    return Logger::getLogger("rewards::DailyBonusPopUp");
}

/// A number of coins the popup shows as it is: the field's size goes down for a long one.
void writeCoins(const pf::TextFieldPtr& field, const std::string& coins) {
    if (!field) return;
    field->setText(coins);
    ClipArt::fitToWidth(*field);
}

/// A day's coins as the server gave them: a number in its shortest form, a text as it is, nothing
/// for an absent value.
std::string dayCoins(const pf::Value& v) {
    if (v.isNullish()) return {};
    if (v.isNumeric()) return pf::numberToText(v.toNumber());
    return v.toText();
}

// Earlier CLICK listeners are dropped first, so wiring the same object twice still runs one
// handler per tap. A missing object is accepted, which lets callers pass getChildByName results
// straight in.
void onTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void(pf::Event&)> fn) {
    if (!o) return;
    o->removeEventListeners(pf::MouseEvent::CLICK);
    o->addEventListener(pf::MouseEvent::CLICK, std::move(fn), owner);
}

}  // namespace

// Only the artwork is drawn here. The registration and the listeners wait for init, since
// shared_from_this cannot work inside a constructor.
DailyBonusPopUp::DailyBonusPopUp() {
    setName("DailyBonusPopUp");
    RewardClips::drawDailyBonus(*this);
}

std::string DailyBonusPopUp::getDailyBonusValues() {
    return LoginScreen::dailyBonusValues();
}

bool DailyBonusPopUp::closeOpen() {
    // The local copy keeps the popup alive through onClose, which resets dailyBonusMC on its way.
    auto open = dailyBonusMC;
    if (!open) return false;
    // A popup no longer on the stage (its app or screen went) is only forgotten.
    if (!open->stage()) {
        dailyBonusMC.reset();
        return false;
    }
    open->onClose();
    return true;
}

// Skips the steps of onClose on purpose: no frame rate reset, no coin refresh, no mission screen
// and no banner. The popup that comes next does those when it is closed.
void DailyBonusPopUp::replaceOpen() {
    auto open = dailyBonusMC;
    dailyBonusMC.reset();
    if (!open) return;
    open->owner().cancelAll();
    if (open->parent()) open->parent()->removeChild(open.get());
}

void DailyBonusPopUp::noteOddValues(int bonus, int streak, const pf::Value& bonusValues) {
    if (bonus < 0) bonusLog().warn("showDailyBonus: a bonus of {} coins", bonus);
    if (streak < 0) bonusLog().warn("showDailyBonus: day {} of a run", streak);
    // A value that is not a list leaves the pointer null, which is reported like a list that is
    // too short.
    const pf::ListPtr& days = bonusValues.list();
    if (!days || days->size() < 5) {
        bonusLog().warn(
            "showDailyBonus: the coins of days 1 to 5 are not all given ({}); those cells stay empty",
            bonusValues.toText(64));
        return;
    }
    for (size_t i = 0; i < 5; ++i) {
        const pf::Value& coins = days->at(i);
        // A number that does not fit an int exactly gives no value here and is logged with the
        // negative ones. The index is printed plus one, so index 0 is reported as day 1.
        const auto n = coins.isNumeric() ? pf::exactValue<int>(coins) : std::nullopt;
        if (!n || *n < 0) {
            const std::string what =
                coins.isNullish() ? coins.kindName() : std::string(coins.kindName()) + " " + coins.toText(64);
            bonusLog().warn("showDailyBonus: {} for the coins of day {}", what, i + 1);
        }
    }
}

void DailyBonusPopUp::init(int bonus, int streak, const pf::Value& bonusValues, bool haveNewBonus) {
    // Registered before anything else, so that closeOpen can find the popup from here on.
    dailyBonusMC = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
    owner().delayedCall(0.1, [] { TableSound::play(GameSoundsFiles::ERROR_SFX); });
    // The popup runs at 30 frames a second; onClose puts the app's own rate back.
    if (auto* stage = Screen::getStage()) stage->setFrameRate(30);
    Screen::scaleObj(this);
    const bool land = Screen::isLandscape();
    // Read once and reused below, so the frame, the buttons and the offer agree even if a video
    // becomes ready or is lost meanwhile.
    const bool video = ScreenHooks::hooks().isRewardedVideoReady();
    auto btns = child<pf::MovieClip>(*this, "btns");
    if (video) {
        gotoAndStop(land ? RewardClips::LANDSCAPE_VIDEO : RewardClips::PORTRAIT_VIDEO);
        if (land) bannerOff();
        if (btns) btns->gotoAndStop(2);
        auto reward = child<pf::MovieClip>(*this, "rewardVideo");
        Screen* active = Screen::activeScreen();
        // With no active screen to ask, 100 coins are shown; a fractional value loses its fraction
        // in the cast.
        const int value = static_cast<int>(active ? active->rewardVideoValue() : 100);
        if (reward && RewardBtn::setRewardCoins(*reward, value, 21, 6))
            onTap(reward, owner(), [](pf::Event&) {
                TableSound::play(GameSoundsFiles::CLICK_SFX);
                if (Screen* a = Screen::activeScreen()) a->onVideoRewardClicked("daily_bonus");
            });
    } else {
        gotoAndStop(land ? RewardClips::LANDSCAPE : RewardClips::PORTRAIT);
        if (land) bannerOff();
        if (auto reward = getChildByName("rewardVideo")) reward->setVisible(false);
    }
    if (dialogSoundOn()) TableSound::play(GameSoundsFiles::ERROR_SFX);
    TableSound::play(GameSoundsFiles::COINS_UP_SFX);
    writeCoins(child<pf::TextField>(*this, "bonus"), std::to_string(bonus));
    // The first place in the run that unlocks it is day 5. Later days ask for the unlock again.
    if (streak > 4)
        ExtensionManager::getInstance().getAchievementsExtension().unlockAchievement(
            MobileAchievement::LOGIN_STREAK);
    if (btns) {
        // Without a new bonus the buttons stand on frame 2. With one and no video they stand on
        // frame 1 and get the further offer. With one and a video they keep the frame 2 set above,
        // as the video is then the offer.
        if (!haveNewBonus)
            btns->gotoAndStop(2);
        else if (!video) {
            btns->gotoAndStop(1);
            offerOtherRewards();
        }
        auto self = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
        std::weak_ptr<DailyBonusPopUp> weak = self;
        onTap(btns->getChildByName("ok"), owner(), [weak](pf::Event& e) {
            if (auto me = weak.lock()) me->onClose(&e);
        });
    }
    // The listeners hold the popup weakly: a shared pointer kept by the popup's own children would
    // keep it alive for good.
    std::weak_ptr<DailyBonusPopUp> weak = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
    for (const char* name : {"close", "bg"})
        onTap(getChildByName(name), owner(), [weak](pf::Event& e) {
            if (auto me = weak.lock()) me->onClose(&e);
        });
    // Anything but a list leaves this empty, and fillDays then writes empty coin fields while the
    // day numbers still appear.
    std::vector<pf::Value> values;
    if (bonusValues.isList() && bonusValues.list())
        for (const auto& v : *bonusValues.list()) values.push_back(v);
    fillDays(streak, values);
    if (auto coins = child<pf::MovieClip>(*this, "animatedcoins")) {
        std::weak_ptr<pf::MovieClip> weakCoins = coins;
        AnimationPlayer::play(coins, {.initialFrame = 1, .lastFrame = -1, .callbackOnEnd = [this, weakCoins] {
                                          auto c = weakCoins.lock();
                                          if (!c) return;
                                          for (const char* n : {"shine", "star1", "star2"})
                                              loopShines(child<pf::MovieClip>(*c, n));
                                      }});
    }
    Screen::addButtonFeedback(btns.get());
}

// Walks the cells in display order. On day 4 of the run five cells show days 2 to 6; on day 7 they
// show days 5 to 9. The day advances in the loop header, so a child that is not a clip still uses
// up its day.
void DailyBonusPopUp::fillDays(int64_t streak, const std::vector<pf::Value>& values) {
    auto days = child<pf::DisplayObjectContainer>(*this, "days");
    if (!days) return;
    // The day numbers are counted wide, so that the last place an int holds still has its tomorrow.
    int64_t d = firstDay(streak);
    for (int i = 0; i < days->numChildren(); ++i, ++d) {
        auto cell = std::dynamic_pointer_cast<pf::MovieClip>(days->getChildAt(i));
        if (!cell) continue;
        // Days past the fifth share the fifth picture and amount, so day 7 reads values[4]. The
        // strip starts at day 1 or later, so place - 1 cannot fall below 0.
        const int place = static_cast<int>(std::min<int64_t>(d, 5));
        if (auto t = child<pf::TextField>(*cell, "day")) t->setText(upper(ResourceBundle::get("day")));
        if (auto t = child<pf::TextField>(*cell, "lastDay")) t->setText(std::to_string(d));
        auto today = child<pf::MovieClip>(*cell, "today");
        if (today) today->setVisible(false);
        auto coin = child<pf::MovieClip>(*cell, "coin");
        if (coin) coin->gotoAndStop(place);
        writeCoins(child<pf::TextField>(*cell, "value"),
                   static_cast<size_t>(place - 1) < values.size()
                       ? dayCoins(values[static_cast<size_t>(place - 1)])
                       : std::string());
        auto ok = cell->getChildByName("ok");
        // Past days show the tick in place of the coin; today and later days show the coin. A run
        // of 0 ticks nothing, and day 1 then gets the tomorrow marker.
        if (ok) ok->setVisible(d < streak);
        if (coin) coin->setVisible(d >= streak);
        auto bg = child<pf::MovieClip>(*cell, "bg");
        // Both markers use the clip named "today": frame 2 with its shine for the current day,
        // frame 1 for the day after.
        if (d == streak) {
            if (today) {
                today->setVisible(true);
                today->gotoAndStop(2);
                loopShines(child<pf::MovieClip>(*today, "shine"));
            }
            if (bg) {
                bg->gotoAndStop(2);
                loopShines(child<pf::MovieClip>(*bg, "shine"));
            }
        } else if (d == streak + 1 && today) {
            today->setVisible(true);
            today->gotoAndStop(1);
        }
    }
}

void DailyBonusPopUp::loopShines(const pf::MovieClipPtr& clip) {
    if (clip && clip->parent()) AnimationPlayer::play(clip, {.playInLoop = true});
}

// The order decides: the photo comes first, so a user who still has "av01" and also lacks a name
// is asked for the photo. With no user there is no profile to complete, and the invitation is
// offered.
std::string DailyBonusPopUp::otherRewardLabel() {
    auto user = DIVUUser::getInstance();
    if (!user) return "invite";
    if (user->avatar == "av01") return "addPhoto";
    if (user->name.empty() || user->sex.empty() || user->birthDate == 0 ||
        user->email.find("@guest") != std::string::npos)
        return "completeProfile";
    return "invite";
}

void DailyBonusPopUp::offerOtherRewards() {
    auto btns = child<pf::MovieClip>(*this, "btns");
    auto more = btns ? child<pf::MovieClip>(*btns, "more") : nullptr;
    if (!more) return;
    const std::string label = otherRewardLabel();
    auto text = child<pf::TextField>(*more, "moreTxt");
    if (text) {
        text->setText(ResourceBundle::get(label));
        // This label gets a fixed size and position of its own. The format is set both as the
        // default and on the text already written, so the present label changes too.
        if (label == "completeProfile") {
            auto f = text->getTextFormat();
            f.size = 20;
            text->setDefaultTextFormat(f);
            text->setTextFormat(f);
            text->setY(23.45);
        }
    }
    std::weak_ptr<DailyBonusPopUp> weak = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
    if (label == "addPhoto") {
        GameMenu::giveAvatarBonus = true;
        onTap(more, owner(), [weak](pf::Event& e) {
            GameMenu::sendPhoto();
            if (auto me = weak.lock()) me->onClose(&e);
        });
    } else if (label == "completeProfile") {
        onTap(more, owner(), [weak](pf::Event& e) {
            // The profile screen is added before the popup closes; if the hook gives no screen,
            // the tap simply closes the popup.
            if (auto screen = ScreenHooks::hooks().newProfileDataScreen())
                if (Screen* a = Screen::activeScreen()) a->addScreen(screen);
            if (auto me = weak.lock()) me->onClose(&e);
        });
    } else {
        onTap(more, owner(), [weak](pf::Event&) {
            if (auto me = weak.lock()) me->invite();
        });
    }
}

void DailyBonusPopUp::invite() {
    std::weak_ptr<DailyBonusPopUp> weak = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
    // The popup is held weakly because it may be gone when the sign-in answers. The request's own
    // callback captures nothing of it, since onClose runs without waiting for the request's
    // result.
    ExtensionManager::getFB().login([weak](bool success, bool, const std::string&) {
        if (success) {
            const std::string message =
                ResourceBundle::get("comePlayWithMe", ResourceBundle::getConf("brand", "Zentaro"));
            ExtensionManager::getFB().sendGameRequest(
                [](const FacebookExtension::RequestResult* result) {
                    // A request without a result (cancelled, failed) credits nothing.
                    if (!result) return;
                    // Counts the non-empty parts of the comma-separated list. "a,,b" gives 2: the
                    // gap between the commas adds nothing. An empty text gives 0, and a trailing
                    // comma adds nobody.
                    int count = 0;
                    size_t from = 0;
                    while (from <= result->to.size()) {
                        const size_t comma = result->to.find(',', from);
                        if (comma == std::string::npos) {
                            if (from < result->to.size()) ++count;
                            break;
                        }
                        if (comma > from) ++count;
                        from = comma + 1;
                    }
                    if (Screen* a = Screen::activeScreen())
                        a->showOverlay(
                            ResourceBundle::get("gameRequestSent", ResourceBundle::get("facebookFriends")));
                    if (auto* c = DIVUSharedController::getInstance())
                        c->propagateMethodCallback("MobileLoginHandler.onFriendsInvited",
                                                   [](const pf::Value& coins) {
                                                       if (Screen* a = Screen::activeScreen();
                                                           a && !coins.isNullish())
                                                           a->onGotCoins(coins.toNumber());
                                                   },
                                                   {pf::Value(count)});
                },
                "", "", false, message);
        }
        // The popup closes once the sign-in has answered, whatever its outcome.
        if (auto me = weak.lock()) me->onClose();
    });
}

void DailyBonusPopUp::onClose(pf::Event* e) {
    // Closing by the app passes no event and stays silent.
    if (e) TableSound::play(GameSoundsFiles::CLICK_SFX);
    if (auto* stage = Screen::getStage()) stage->setFrameRate(Entry::getFps());
    Screen::closeChoiceOverlay();
    // Removing the popup from its parent and clearing dailyBonusMC may drop the last references to
    // it; this one keeps the object valid to the end of the method.
    auto keep = std::static_pointer_cast<DailyBonusPopUp>(shared_from_this());
    owner().cancelAll();
    if (parent()) parent()->removeChild(this);
    // The flag must be up before updateCoins runs, so that the refresh finds it set.
    CoinsManager::forceUpdate = true;
    if (Screen* a = Screen::activeScreen()) a->updateCoins();
    // If another popup has registered itself meanwhile, its registration is left alone.
    if (dailyBonusMC.get() == this) dailyBonusMC.reset();
    // The banner stays off while the missions follow; closing that screen turns it on again.
    if (DailyMissionScreen::opensAfterDailyBonus()) {
        DailyMissionScreen::openOnStage();
    } else {
        auto& ads = ExtensionManager::getAds();
        ads.setGlobalBannerEnabled(true);
        ads.showAd();
    }
}

}  // namespace zt
