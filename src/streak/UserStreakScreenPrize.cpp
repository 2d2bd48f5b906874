// The streak screen: the scratch card with the week's prize, its collection and the jokers' purchase.
#include <algorithm>
#include <exception>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"
#include "streak/ScratchCard.h"
#include "streak/StreakClips.h"
#include "streak/StreakFacts.h"
#include "streak/StreakPrizeManager.h"
#include "streak/StreakPrizeView.h"
#include "streak/UserStreakScreen.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Null passes through: an empty holder, a missing child or a child of another type all give
// nullptr, which lets lookups be nested as in scratchCardClip().
template <class T = pf::MovieClip>
std::shared_ptr<T> part(const pf::DisplayObjectPtr& holder, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

std::string prizeUpper(std::string s) {
    // The conversion works byte by byte. The unsigned char matters because std::toupper is
    // undefined for negative values, which the bytes of accented UTF-8 letters can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Replaces the click listeners of the object instead of adding to them, so methods that run again
// on the same clip, such as showPrize(), leave a single action. The owner decides the group the
// listener is cancelled with.
void onTapOnly(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    if (!o) return;
    o->removeEventListeners(pf::MouseEvent::CLICK);
    o->addEventListener(
        pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, owner);
}

int64_t wallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : 0;
}

}  // namespace

pf::MovieClipPtr UserStreakScreen::scratchCardClip() const {
    return part(part(dialog(), "awardCard"), "scratch_card");
}

// Looked up afresh at each call, because showScratchCard() can put a new scratch card in place of
// the old one and a stored pointer would then refer to the removed one.
std::shared_ptr<ScratchCard> UserStreakScreen::scratch() const {
    return part<ScratchCard>(scratchCardClip(), "scratch");
}

// Reached from endStep(), from closeAction() after the joker dialog and from closePurchase(). The
// row of slots is hidden because the card takes over the view. disableAnimes chooses between the
// finished card at once and the played entrance.
void UserStreakScreen::showScratchCard() {
    if (auto slots = panel() ? panel()->getChildByName("streak_slots") : nullptr) slots->setVisible(false);
    auto d = dialog();
    if (!d) return;
    d->gotoAndStop("streakComplete");
    auto award = part(d, "awardCard");
    if (!award) return;
    if (disableAnimes) {
        award->gotoAndStop("scratchCard");
        // A card taken off the stage is done with: a fresh one takes the saved strokes.
        auto card = scratchCardClip();
        if (auto old = scratch(); card && old) {
            // The new card goes in at the old one's index, so it still covers the prize and keeps
            // its order among the other children.
            const int at = card->getChildIndex(old.get());
            card->removeChild(old.get());
            card->addChildAt(StreakClips::newScratch(), at);
        }
        // showPrize() comes before the strokes are replayed, so the new card has its
        // revealCallback by the time the saved strokes are applied. The strokes are cleared
        // afterwards, or a later call would apply them again.
        showPrize();
        if (auto s = scratch(); s && !currentEraseHistory.empty()) s->updateInBatch(currentEraseHistory);
        currentEraseHistory.clear();
    } else {
        play("streak-sfx-scratch-card.mp3");
        // The prize is drawn and its button wired when the animation has ended, unless the screen
        // was removed meanwhile.
        AnimationPlayer::play(award, {.initialFrame = 2,
                                      .lastFrame = -1,
                                      .callbackOnEnd =
                                          [this] {
                                              if (!removed()) showPrize();
                                          },
                                      .gotoFrameOnEnd = FrameRef(StreakClips::AWARD_FRAMES)});
    }
}

// Fills the award card and arms its collect button. It can run more than once for one screen, for
// instance after a purchase closes, so its steps replace what was there.
void UserStreakScreen::showPrize() {
    auto card = scratchCardClip();
    if (!card) return;
    if (auto logo = part(card, "logo")) logo->gotoAndStop(StreakClips::logoFrame());
    if (auto here = part<pf::TextField>(card, "scratch_here")) {
        here->setText(ResourceBundle::get("streak_scratch_here"));
        here->setVisible(true);
    }
    try {
        // The prize is drawn by lot once and then kept, so closing the purchase dialog brings back
        // the same prize and not another try.
        if (!prize) prize = StreakPrizeManager::randomPrize(*userStreak, StreakFacts::fromApp(), wallNow());
        StreakPrizeView::renderPrize(*prize, part(card, "prize").get());
    } catch (const std::exception& e) {
        // A prize that cannot be drawn or shown leaves the card without its collect button.
        DIVUSharedController::logError(e);
        return;
    }
    auto button = part(card, "btn_collect");
    if (auto label = part<pf::TextField>(button, "label"))
        label->setText(prizeUpper(ResourceBundle::get("collect_prize")));
    onTapOnly(button, owner(), [this] { collect(); });
    addButtonFeedback(button.get());
    if (auto s = scratch()) {
        // The scratch card is a child of this clip, so a strong reference in its callback would
        // form a cycle and neither would be freed.
        std::weak_ptr<pf::MovieClip> weakCard = card;
        s->revealCallback = [weakCard] {
            auto c = weakCard.lock();
            if (!c) return;
            if (auto b = c->getChildByName("btn_collect")) b->setVisible(true);
            if (auto h = c->getChildByName("scratch_here")) h->setVisible(false);
        };
    }
}

// Asks the server to grant the prize; the local state changes in onCollected(), after a positive
// answer. The guards come before the loading sign, so it is not left up when no request is sent.
void UserStreakScreen::collect() {
    if (!prize) return;
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    showSimpleLoading();
    // Hidden at once, so a second tap cannot send the request again while the answer is on its
    // way.
    if (auto b = part(scratchCardClip(), "btn_collect")) b->setVisible(false);
    pf::Value roomType = pf::Value::null();
    // The room type stays null unless the current game is a GameScreen.
    if (auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get()))
        roomType = pf::Value(table->roomType);
    std::weak_ptr<Screen> weak = self();
    // Avatar items are sent under their category: a prize of type "avatarItem" with category "hat"
    // goes out as "hat", while a "coins" prize goes out as "coins".
    const std::string type = prize->type == "avatarItem" ? prize->category : prize->type;
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.collectStreakReward",
        [weak](const pf::Value& granted) {
            removeSimpleLoading();
            // A refusal is told even when the user has closed the screen meanwhile: the overlay
            // goes on whatever screen is up.
            if (!granted.toBoolean()) {
                showOverlay("Não foi possível coletar o prêmio. Tente novamente mais tarde.");
                return;
            }
            auto me = std::static_pointer_cast<UserStreakScreen>(weak.lock());
            // The screen may still be held by someone after it was closed, so the weak pointer
            // alone is not enough and closed_ is checked as well.
            if (me && !me->closed_) me->onCollected();
        },
        [](const pf::Value& error) {
            removeSimpleLoading();
            showOverlay("Collection error " + error.toText());
        },
        pf::List::make({pf::Value(type), pf::Value(prize->val), pf::Value(Entry::getAppId()),
                        pf::Value(Entry::getAppVersion()), pf::Value(Entry::getOS()),
                        pf::Value(GameType::getCurrentGame().value_or("")), roomType}));
}

// Shows the prize as collected and brings the local state in line with the server's. It reads
// prize without a check, which holds because collect() returns early when there is none and
// nothing here resets it.
void UserStreakScreen::onCollected() {
    auto card = scratchCardClip();
    if (auto s = scratch()) s->setVisible(false);
    play("streak-sfx-prize-reveal.mp3");
    if (auto check = card ? card->getChildByName("prize_check") : nullptr) {
        check->setVisible(true);
        // The mark starts at scale zero and the tween brings it to full size, which gives the pop.
        check->setScaleX(0);
        check->setScaleY(0);
        pf::TweenVars vars;
        vars.ease = pf::Ease::elasticOut;
        vars.owner = owner();
        pf::Tween::to(*check, 0.5, {{"scale", 1}}, vars);
    }
    for (const char* name : {"confete1", "confete2"})
        if (auto confetti = part(card, name)) {
            confetti->setVisible(true);
            AnimationPlayer::play(confetti, {.initialFrame = 1});
        }
    if (prize->type == "joker") {
        // The joker is added to the local count, so the counter is right without asking the server
        // again. Coins and items instead mark or refresh the data kept elsewhere.
        userStreak->jokerCount += prize->val;
        refreshCounters();
    } else if (prize->type == "coins") {
        CoinsManager::forceUpdate = true;
    } else {
        DIVUUser::refreshBoughtItems();
        if (prize->type == "avatarItem") StoreScreen::updateAvatarItemBought(prize->category, prize->val);
        // The new item is marked as new in the store and the chat.
        if (auto user = DIVUUser::getInstance()) {
            auto& store = Register::getInstance();
            // The key joins the user's alias, "new_" and the category or type: alias "x1" and
            // category "hat" give "x1new_hat", so users of one device keep separate lists.
            const std::string key =
                user->alias + "new_" + (prize->type == "avatarItem" ? prize->category : prize->type);
            auto list = store.get(key);
            // A missing entry, or one that is not a list, starts as an empty list, and the new
            // item is added to what is already stored.
            auto items = list.isList() ? list.list() : pf::List::make();
            items->push(pf::Value(prize->val));
            store.setValue(key, pf::Value(items));
            store.save();
        }
    }
    // The three seconds leave the reveal on view. After that a current week leads to the new deck,
    // and a previous week to a second screen.
    owner().delayedCall(3, [this] {
        if (removed()) return;
        if (!showPreviousWeek) {
            newDeckDialog();
            return;
        }
        // The previous week's prize is in: the current week shows on a new screen.
        auto streak = userStreak;
        // Cleared before the new screen is made, or its build() would see a waiting reward and
        // show the previous week again. With nextRewardAt 14 and step 2, this screen showed week 1
        // and the next one shows week 2.
        streak->rewardReady = false;
        close();
        // The active screen is asked for after close(), so the new screen is not added to the one
        // that is going away.
        if (Screen* a = activeScreen()) a->addScreen(std::make_shared<UserStreakScreen>(streak, true));
    });
}

void UserStreakScreen::newDeckDialog() {
    auto d = dialog();
    if (!d) return;
    d->gotoAndStop("newDeck");
    // Moves to the next of 24 backs and wraps: 5 becomes 6 and 24 becomes 1. This matches what
    // build() will compute for the following week, as does the weekIndex + 1 used below for the
    // frame of the backs.
    currentCardBack = currentCardBack % 24 + 1;
    for (int i = 1; i <= 7; ++i)
        if (auto back = part(d, "card" + std::to_string(i))) {
            back->gotoAndStop((weekIndex + 1) % 2 == 0 ? 2 : 1);
            if (auto design = part(back, "card")) design->gotoAndStop(currentCardBack);
        }
    // The slots go back to rest where they stand: the scratch card hid their row, and it stays hidden.
    if (auto slots = part(panel(), "streak_slots")) {
        for (int i = 1; i <= 7; ++i)
            if (auto s = part(slots, "card0" + std::to_string(i))) s->gotoAndStop(1);
    }
    // The button closes the screen directly, since the reward is already collected and
    // closeAction() has nothing left to decide.
    onTapOnly(d->getChildByName("skip"), owner(), [this] { close(); });
    translateTexts(d.get());
    play("sfx_error.mp3");
}

// Tapping the jokers again while the purchase is open closes it, so the same listener works both
// ways.
void UserStreakScreen::openPurchase() {
    if (dialogFrame() == "buy2Jokers") {
        closePurchase();
        return;
    }
    auto d = dialog();
    if (!d) return;
    // The frame and the strokes have to be saved before the dialog moves to "buy2Jokers", because
    // that frame takes the place of the scratch card. closePurchase() returns to the saved frame
    // and showScratchCard() restores the strokes.
    currentDialogFrame = dialogFrame();
    if (currentDialogFrame == "streakComplete")
        if (auto s = scratch()) currentEraseHistory = s->eraseHistory;
    // Drops listeners and timers of an earlier purchase before new ones are registered with the
    // same owner.
    purchaseOwner_.cancelAll();
    d->gotoAndStop("buy2Jokers");
    onTapOnly(d->getChildByName("playButton"), purchaseOwner_, [this] { closePurchase(); });
    auto buyBtn = part(d, "buyBtn");
    if (auto price = part<pf::TextField>(buyBtn, "price"))
        price->setText(ZTStringUtils::formatInt(JOKER_PACKAGE_PRICE));
    onTapOnly(buyBtn, purchaseOwner_, [this] { buy(); });
    if (auto feedback = part(d, "buyFeedBack")) {
        // The feedback clip takes no taps until its animation after a purchase has ended; buy()
        // then turns them on so that a tap can dismiss it.
        feedback->setMouseEnabled(false);
        feedback->setMouseChildren(false);
        feedback->gotoAndStop(1);
    }
    AnimationPlayer::dialogAnimation(*d);
    play("sfx_error.mp3");
    translateTexts(d.get());
    addButtonFeedback(buyBtn.get());
    addButtonFeedback(d->getChildByName("playButton").get());
    // Out of sight while the purchase is open, as playButton does the leaving. closePurchase()
    // shows it again.
    if (auto sk = d->getChildByName("skip")) sk->setVisible(false);
}

void UserStreakScreen::closePurchase() {
    // Cancelled first, so the four-second timer set after a purchase cannot fire later and close a
    // dialog that is already gone.
    purchaseOwner_.cancelAll();
    auto d = dialog();
    if (!d) return;
    if (currentDialogFrame == "streakComplete") {
        // The user has already seen the card come in, so the unanimated path is taken: it builds a
        // new scratch card and applies the saved strokes. The other frames need just a return to
        // their label and a rewired button.
        disableAnimes = true;
        showScratchCard();
        return;
    }
    if (auto sk = d->getChildByName("skip")) sk->setVisible(true);
    if (!currentDialogFrame.empty()) d->gotoAndStop(currentDialogFrame);
    wireDialogSkip();
}

// Sends the amount and the price and leaves the dialog open. Success shows a feedback animation
// that leads to closePurchase(), and failure shows an overlay above the dialog.
void UserStreakScreen::buy() {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<Screen> weak = self();
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.buyJokers",
        [weak](const pf::Value& answer) {
            auto me = std::static_pointer_cast<UserStreakScreen>(weak.lock());
            if (!me || me->closed_) return;
            // The server's streak replaces the whole object. An answer of another kind leaves the
            // old one in place, so userStreak stays non-null.
            if (auto updated = answer.recordAs<UserStreak>()) me->userStreak = updated;
            me->refreshCounters();
            me->play("sfx-table-item-buy.mp3");
            auto feedback = part(me->dialog(), "buyFeedBack");
            if (!feedback) return;
            std::weak_ptr<pf::MovieClip> weakFeedback = feedback;
            AnimationPlayer::play(
                feedback, {.initialFrame = 1, .lastFrame = -1, .callbackOnEnd = [weak, weakFeedback] {
                               auto screen = std::static_pointer_cast<UserStreakScreen>(weak.lock());
                               auto f = weakFeedback.lock();
                               if (!screen || !f) return;
                               f->setMouseEnabled(true);
                               onTapOnly(f, screen->purchaseOwner_, [weak] {
                                   if (auto s = std::static_pointer_cast<UserStreakScreen>(weak.lock()))
                                       s->closePurchase();
                               });
                               // The dialog closes on a tap or after four seconds, whichever comes
                               // first. closePurchase() cancels the shared owner, so the other one
                               // does not follow.
                               screen->purchaseOwner_.delayedCall(4, [weak] {
                                   if (auto s = std::static_pointer_cast<UserStreakScreen>(weak.lock()))
                                       s->closePurchase();
                               });
                           }});
        },
        [weak](const pf::Value& error) {
            auto me = std::static_pointer_cast<UserStreakScreen>(weak.lock());
            if (!me) return;
            const std::string key = error.toText();
            // The error text is used as a resource key and also as the fallback, so an unknown key
            // is shown as it came. The overlay is kept because goBack() removes it before it
            // closes the purchase.
            me->errorOverlay_ = showOverlay(ResourceBundle::get(key, key));
        },
        pf::List::make({pf::Value(JOKER_PACKAGE_AMOUNT), pf::Value(JOKER_PACKAGE_PRICE)}));
}

}  // namespace zt
