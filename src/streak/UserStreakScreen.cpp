/*
 * Shows the weekly streak as a timeline of the background clip's panel and reacts to the frames it
 * passes. init() runs build(), which derives the week's suit, card back and card style from the
 * streak and starts the main player. frameStep() then fills the past slots, starts the reveal and
 * schedules today's card, and endStep() picks the closing dialog. skip() jumps ahead by doing
 * whatever frameStep() has not done yet, so the two must agree on the frame numbers. Delayed and
 * animated steps share removed(), disableAnimes and shownStep(), and clips are looked up by name
 * at each use.
 */
#include "streak/UserStreakScreen.h"

#include <cmath>
#include <ctime>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "streak/StreakClips.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& streakLog() {
    return Logger::getLogger("streak::UserStreakScreen");
}

// Maps any int into 0..n-1 for a positive n, where plain % would keep the sign: -1 % 5 is -1, but
// this gives 4. The week index can be 0 or below once build() subtracts from it, and the result
// indexes arrays.
int positiveMod(int a, int n) {
    return ((a % n) + n) % n;
}

// Finds a named child and casts it to T. A null holder, a holder without children, a missing name
// or another type all give nullptr, so calls can be nested and checked once at the end.
template <class T = pf::MovieClip>
std::shared_ptr<T> kid(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

bool hasStep(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Start of the current local day in milliseconds, to compare with the last check-in. The loop's
// clock is divided by 1000 for the C time functions and the result multiplied back.
int64_t todayMidnight() {
    auto* loop = pf::EventLoop::currentOrNull();
    const std::time_t t = static_cast<std::time_t>((loop ? loop->wallNow() : 0) / 1000);
    std::tm d{};
    localtime_r(&t, &d);
    d.tm_hour = d.tm_min = d.tm_sec = 0;
    // A value of -1 lets mktime decide whether daylight saving applies at midnight, which can
    // differ from the current hour on the day the clocks change.
    d.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&d)) * 1000;
}

}  // namespace

bool UserStreakScreen::isEnabled() {
    if (!ENABLED) {
        // Before the configuration is ready the answer is false but is not stored, so a later call
        // can still read the real setting. Once stored, it holds for the rest of the run.
        if (!RemoteConfigFirebase::isReady()) return false;
        ENABLED = ShellLayout::streakEnabled();
    }
    return *ENABLED;
}

UserStreakScreen::UserStreakScreen(std::shared_ptr<UserStreak> streak, bool animated)
    : userStreak(streak ? std::move(streak) : std::make_shared<UserStreak>()), showAnimation(animated) {
    setName("UserStreakScreen");
}

UserStreakScreen::~UserStreakScreen() = default;

// Suit "o" and step 3 give "o03ao03". The callers in this code use the first four characters,
// "o03a", both to set a card and to recognise one that is already set.
std::string UserStreakScreen::cardCode(const std::string& suit, int step) {
    const std::string d = std::to_string(step == 0 ? 7 : step);
    return suit + "0" + d + "a" + suit + "0" + d;
}

pf::MovieClipPtr UserStreakScreen::panel() const {
    return background ? background->getChild<pf::MovieClip>("panel") : nullptr;
}

pf::MovieClipPtr UserStreakScreen::dialog() const {
    return kid(panel(), "dialog");
}

std::string UserStreakScreen::dialogFrame() const {
    auto d = dialog();
    return d ? d->currentFrameLabel() : std::string();
}

void UserStreakScreen::init() {
    Screen::init();
    auto& ads = ExtensionManager::getAds();
    ads.setGlobalBannerEnabled(false);
    // The banner is switched off and the current ad destroyed before the clips are built. The
    // frame rate set next stays until close() puts back the one from Entry.
    ads.destroyAd();
    if (auto* s = getStage()) s->setFrameRate(30);
    build();
}

void UserStreakScreen::scale() {
    scaleObj(this);
}

void UserStreakScreen::build() {
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("UserStreakScreen");
        if (!background) {
            streakLog().error("The streak screen has no clip");
            return;
        }
        addChild(background);
    }
    // The orientation frame is chosen before panel() is first used, so the lookups below find the
    // children of the layout that is shown.
    background->gotoAndStop(isLandscape() ? 2 : 1);
    scale();
    if (auto close = kid(panel(), "streak_close"))
        close->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { closeAction(); }, owner());
    // The week and its look.
    const auto& s = *userStreak;
    // With nextRewardAt 14 and step 3 the index is 2, which gives suit "c", card back 3 and style
    // Card::VEXA. At step 7 the same 14 gives index 1, so the week just completed keeps its own
    // look.
    weekIndex = s.nextRewardAt / 7;
    if (s.currentStep == 7) {
        --weekIndex;
    } else if (s.rewardReady && s.currentStep >= 1 && s.currentStep <= 6) {
        // A reward is waiting although a new week has begun, so the finished week is shown first.
        // With nextRewardAt 14 and step 2 the index becomes 1 and shownStep() answers 7 instead of
        // 2.
        showPreviousWeek = true;
        --weekIndex;
    }
    static const char* suits[] = {"o", "e", "c", "p"};
    static const char* styles[] = {Card::TRADICIONAL, Card::VEXA, Card::ESPANHOL, Card::TARVO_139,
                                   Card::TARVO_ESPANHOL};
    currentSuit = suits[positiveMod(weekIndex, 4)];
    currentCardBack = positiveMod(weekIndex, 24) + 1;
    // The style runs one week behind the suit and the back. Week 1 takes the first style, and week
    // 0 wraps round to the last.
    cardFrontType = styles[positiveMod(weekIndex - 1, 5)];
    refreshCounters();
    auto p = panel();
    if (!p) return;
    // The player is kept in main_ before skip() can run below, because skip() clears it. The label
    // "last" reached at the end is also what reinit() tests to learn whether the entrance was
    // over.
    main_ = AnimationPlayer::play(p, {.initialFrame = 2,
                                      .lastFrame = -1,
                                      .callbackOnEnd =
                                          [this] {
                                              if (removed()) return;
                                              mainEnded_ = true;
                                              endStep();
                                          },
                                      .gotoFrameOnEnd = FrameRef("last")});
    main_->onFrameCallback = [this] { frameStep(); };
    if (showAnimation)
        play("streak-sfx-days-change.mp3");
    else
        skip();
}

void UserStreakScreen::play(const std::string& sound) const {
    if (!removed()) TableSound::play(sound);
}

void UserStreakScreen::refreshCounters() {
    auto p = panel();
    if (!p) return;
    if (auto j = kid<pf::TextField>(p, "jokers")) j->setText(std::to_string(userStreak->jokerCount));
    if (auto icon = kid(p, "jokerIcon")) icon->gotoAndStop(userStreak->jokerCount > 0 ? 2 : 1);
    showCounter(userStreak->streakCount);
}

// Frame 1 of a digit clip is 0, so a digit d is shown on frame d + 1, and the number clip's own
// frame says how many digits it has. 42 uses frame 2 with digits on frames 5 and 3; 365 uses frame
// 3 with digits on 4, 7 and 6.
void UserStreakScreen::showCounter(int n) {
    auto holder = kid(panel(), "streakCounter");
    auto number = kid(holder, "streakCounter");
    if (!number) return;
    if (auto days = kid<pf::TextField>(holder, "days_playing"))
        days->setText(ResourceBundle::get("streak_days"));
    auto digit = [&](int d, int frame) {
        if (auto c = kid(number, "digit" + std::to_string(d))) c->gotoAndStop(frame);
    };
    constexpr int MINUS = 11;
    const int a = std::abs(n);
    if (n >= 0 && n <= 9) {
        number->gotoAndStop(1);
        digit(1, n + 1);
    } else if (n >= 10 && n <= 99) {
        number->gotoAndStop(2);
        digit(1, n / 10 + 1);
        digit(2, n % 10 + 1);
    } else if (n >= 100) {
        number->gotoAndStop(3);
        digit(1, (n / 100) % 10 + 1);
        digit(2, (n / 10) % 10 + 1);
        digit(3, n % 10 + 1);
    } else if (n >= -9) {
        number->gotoAndStop(2);
        digit(1, MINUS);
        digit(2, a + 1);
    } else {
        number->gotoAndStop(3);
        digit(1, MINUS);
        digit(2, (a / 10) % 10 + 1);
        digit(3, a % 10 + 1);
    }
}

// Runs for the frames of the main player. The steps are tied to exact frame numbers, so each runs
// when the panel stands on that frame, and a jump over it leaves the work to skip().
void UserStreakScreen::frameStep() {
    if (removed()) {
        if (main_) main_->clear(true, false);
        return;
    }
    auto p = panel();
    const int frame = p ? p->currentFrame() : 0;
    if (frame == 69) play("streak-sfx-card-reveal.mp3");
    if (frame == 152) play("streak-sfx-streak-progress.mp3");
    refreshCounters();
    // The button is searched for until the timeline has it. The flag then keeps a second listener
    // from being added on later frames.
    if (!skipWired_)
        if (auto s = kid(p, "skip")) {
            skipWired_ = true;
            s->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { skip(); }, owner());
            translateTexts(s.get());
        }
    if (frame == 16) fillPastSlots();
    if (frame == 65) {
        if (auto reveal = kid(p, "streakCardsReveal")) {
            auto player = AnimationPlayer::play(reveal, {.initialFrame = 2});
            player->onFrameCallback = [this] { revealStep(); };
        }
        // Today's card reaches its slot after the reveal has had time to play: 4.2 seconds is 126
        // frames at the 30 set in init(). While the handle is pending, skip() knows that the card
        // has not been placed. A shown step of 0 has no card to move.
        if (shownStep() > 0) moveToday_ = owner().delayedCall(4.2, [this] { moveTodayCard(); });
    }
}

// Dresses the Card inside the holder for a step of the shown week. The game type is set from the
// style before the value, and a holder without a Card is left as it is.
void UserStreakScreen::setUpCard(const pf::MovieClipPtr& holder, int step) {
    auto card = kid<Card>(holder, "card");
    if (!card) return;
    const bool spanish = cardFrontType == Card::ESPANHOL || cardFrontType == Card::TARVO_ESPANHOL;
    card->setGameType(spanish ? "truco" : "buraco");
    // The card clip reads the suit, the value and the deck letter at the head of the code.
    card->setValue(cardCode(currentSuit, step).substr(0, 4), cardFrontType);
    card->showCard(false);
}

void UserStreakScreen::fillPastSlots() {
    const int step = shownStep();
    if (step == 0) return;
    auto slots = kid(panel(), "streak_slots");
    const auto jokers = userStreak->getJokersUsedThisWeek();
    // Today's step is left out because moveTodayCard() fills it: step 4 fills card01 to card03,
    // and step 1 fills none.
    for (int i = 1; i < step; ++i) {
        auto slot = kid(slots, "card0" + std::to_string(i));
        if (!slot) continue;
        // Without animation the slot goes straight to its last frame, where the played version
        // would end. The slot is put on a frame before its face is looked up in it.
        slot->gotoAndStop(disableAnimes ? slot->totalFrames() : 2);
        if (!disableAnimes) AnimationPlayer::play(slot, {.initialFrame = 2});
        auto face = kid(slot, "card");
        if (!face) continue;
        if (hasStep(jokers, i)) {
            face->gotoAndStop(2);
        } else {
            face->gotoAndStop(1);
            setUpCard(face, i);
        }
    }
}

// Runs on the frames of the reveal player, so it has to be repeatable: it sets the same state
// again and leaves a card that already has its value alone.
void UserStreakScreen::revealStep() {
    auto reveal = kid(panel(), "streakCardsReveal");
    if (!reveal) return;
    const int step = shownStep();
    for (int j = 1; j <= 7; ++j) {
        auto back = kid(reveal, "card" + std::to_string(j));
        if (!back) continue;
        // Days already played have no face-down card left: at step 3 card1 and card2 are hidden
        // and card3 to card7 stay.
        back->setVisible(j >= step);
        back->gotoAndStop(weekIndex % 2 == 0 ? 2 : 1);
        if (auto design = kid(back, "card")) design->gotoAndStop(currentCardBack);
    }
    auto today = kid(reveal, "todayCard");
    if (!today) return;
    auto card = kid<Card>(today, "card");
    // The card already shows today's code, so the set-up is not repeated for the rest of the
    // animation.
    if (card && card->value() == cardCode(currentSuit, step).substr(0, 4)) return;
    if (hasStep(userStreak->getJokersUsedThisWeek(), step)) {
        today->gotoAndStop(2);
    } else {
        today->gotoAndStop(1);
        setUpCard(today, step);
        if (auto shadow = today->getChildByName("shadow")) shadow->setVisible(false);
    }
}

void UserStreakScreen::moveTodayCard() {
    const int step = shownStep();
    if (step == 0) return;
    auto slot = kid(kid(panel(), "streak_slots"), "card0" + std::to_string(step == 0 ? 7 : step));
    if (!slot) return;
    slot->gotoAndStop(disableAnimes ? slot->totalFrames() : 2);
    if (auto face = kid(slot, "card")) {
        if (hasStep(userStreak->getJokersUsedThisWeek(), step)) {
            face->gotoAndStop(2);
        } else {
            face->gotoAndStop(1);
            setUpCard(face, step);
        }
    }
    if (!disableAnimes) AnimationPlayer::play(slot, {.initialFrame = 2});
}

// Before the end this completes the entrance at once; after it, the same button closes the screen.
void UserStreakScreen::skip() {
    if (mainEnded_) {
        close();
        return;
    }
    // Set before the slots are filled, so that fillPastSlots() and moveTodayCard() show finished
    // slots instead of starting animations.
    disableAnimes = true;
    auto p = panel();
    // What is missing depends on the frame. With the move pending, today's card is placed now and
    // the timer cancelled, or it would be placed twice. Before frame 16 no slot is filled yet, so
    // both methods run. From 16 to 64, say at 40, the past slots are done and today's is missing.
    // Later, with nothing pending, the slots need no more work.
    if (moveToday_.pending()) {
        moveToday_.cancel();
        moveTodayCard();
    } else if (p && p->currentFrame() < 16) {
        if (p->currentFrame() < 12) p->gotoAndStop(12);
        fillPastSlots();
        moveTodayCard();
    } else if (p && p->currentFrame() < 65) {
        moveTodayCard();
    }
    if (main_) main_->clear(true, true);
}

// Chooses the dialog once the entrance is over. The order of the tests matters: a lost streak
// comes before jokers used, and that before a waiting reward, whose scratch card closeAction()
// then opens from the joker dialog.
void UserStreakScreen::endStep() {
    refreshCounters();
    auto d = dialog();
    if (!d) return;
    const auto& s = *userStreak;
    const int step = shownStep();
    auto text = [&](const std::string& key) {
        if (auto t = kid<pf::TextField>(d, "dialogTxt")) t->setText(ResourceBundle::get(key));
    };
    // Going from 9 days to 1 is a reset. An unchanged count of 0 or 1 is treated as one too, but
    // just in the animated entrance, so opening the screen again without it does not announce the
    // loss.
    if (s.streakCount < s.previousStreakCount ||
        (showAnimation && s.streakCount == s.previousStreakCount && s.streakCount <= 1)) {
        d->gotoAndStop("streakReset");
        if (auto reaction = kid(d, "reaction"))
            AnimationPlayer::play(reaction, {.initialFrame = 2, .lastFrame = 68});
        play("sfx_error.mp3");
    } else if (step > 1 && s.previousStreakCount > 0 && s.streakCount - s.previousStreakCount > 1 &&
               !(showPreviousWeek && s.previousStreakCount % 7 == 0 && s.rewardReady)) {
        d->gotoAndStop("jokerUsed");
        if (s.streakCount - s.previousStreakCount > 2) text("streak_jokers_used");
        play("sfx_error.mp3");
    } else if (s.rewardReady) {
        showScratchCard();
        jokersTappable();
        if (disableAnimes) return;
    } else {
        d->gotoAndStop("firstPlay");
        if (!showAnimation && (!s.lastCheckin || *s.lastCheckin < todayMidnight() || s.streakCount == 0)) {
            if (s.streakCount == 0 && s.previousStreakCount == 0)
                text("streak_increment3");
            else if (s.streakCount == 0)
                d->gotoAndStop("streakReset");
            else
                text("streak_increment2");
        }
        if (showAnimation) {
            auto sk = d->getChildByName("skip");
            if (sk) sk->setVisible(false);
            // The callback holds the button weakly, so a dialog that has moved to another frame
            // does not have its old button kept alive by the animation.
            std::weak_ptr<pf::DisplayObject> weakSkip = sk;
            AnimationPlayer::dialogAnimation(*d, [weakSkip] {
                if (auto k = weakSkip.lock()) k->setVisible(true);
            });
            play("sfx_error.mp3");
        }
    }
    wireDialogSkip();
    jokersTappable();
}

void UserStreakScreen::wireDialogSkip() {
    auto d = dialog();
    if (!d) return;
    if (auto sk = d->getChildByName("skip")) {
        // This runs again whenever a purchase closes, so the old listener is dropped first and one
        // press leads to one closeAction().
        sk->removeEventListeners(pf::MouseEvent::CLICK);
        sk->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { closeAction(); }, owner());
        addButtonFeedback(sk.get());
    }
    if (auto s = kid(panel(), "skip")) translateTexts(s.get());
    translateTexts(d.get());
}

void UserStreakScreen::closeAction() {
    // Leaving the joker dialog with a reward waiting opens the scratch card instead of closing.
    // That moves the dialog to another frame, so the next press does close the screen.
    if (dialogFrame() == "jokerUsed" && userStreak->rewardReady) {
        showScratchCard();
        return;
    }
    close();
}

// Called from endStep(), so jokers cannot be bought while the entrance is still running. The flag
// keeps the listeners single.
void UserStreakScreen::jokersTappable() {
    if (jokersWired_) return;
    jokersWired_ = true;
    auto p = panel();
    for (const char* name : {"jokers", "jokerIcon"})
        if (auto o = p ? p->getChildByName(name) : nullptr)
            o->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { openPurchase(); }, owner());
}

void UserStreakScreen::close(bool showParent) {
    // Set first, so that removed() already answers true for callbacks that arrive during or after
    // the closing.
    closed_ = true;
    moveToday_.cancel();
    if (auto* s = getStage()) s->setFrameRate(Entry::getFps());
    Screen::close(showParent);
}

void UserStreakScreen::reinit() {
    // The parent is read before close(), and the new screen is held in a local, so nothing of this
    // object is needed afterwards. The new screen shares the same streak and repeats the entrance
    // unless this one had reached "last".
    Screen* parentOf = parentScreen();
    auto p = panel();
    const bool atEnd = p && p->currentFrameLabel() == "last";
    auto again = std::make_shared<UserStreakScreen>(userStreak, !atEnd);
    close();
    if (parentOf) parentOf->addScreen(again);
}

void UserStreakScreen::goBack() {
    // Back undoes one layer at a time: the error overlay, then the purchase dialog, then the
    // screen itself.
    if (dialogFrame() == "buy2Jokers") {
        if (errorOverlay_ && errorOverlay_->parent()) {
            errorOverlay_->parent()->removeChild(errorOverlay_.get());
            errorOverlay_.reset();
        } else {
            closePurchase();
        }
        return;
    }
    Screen::goBack();
}

}  // namespace zt
