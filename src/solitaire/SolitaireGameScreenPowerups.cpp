// The solitaire table's power-up buttons (undo, tip, unlock, restart) and the tip marks.
#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/TableSound.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireFlashClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

// A name goes into wiredButtons_ once its listener is on, so a second call cannot add a second
// listener and run the action twice per tap. A button that is not found is left off the list,
// which lets a later call wire it.
void SolitaireGameScreen::wireButton(const std::string& name, void (SolitaireGameScreen::*action)()) {
    if (std::find(wiredButtons_.begin(), wiredButtons_.end(), name) != wiredButtons_.end()) return;
    auto button = getObjAs<pf::InteractiveObject>(name);
    if (!button) return;
    wiredButtons_.push_back(name);
    button->setMouseEnabled(true);
    button->on<pf::MouseEvent>(
        pf::MouseEvent::CLICK, [this, action](pf::MouseEvent&) { (this->*action)(); }, owner());
}

// Removes every click listener the button has, not just the one wireButton added. The name leaves
// the list even if the button itself is gone, so a button rebuilt under that name can be wired
// again.
void SolitaireGameScreen::unwireButton(const std::string& name) {
    auto it = std::find(wiredButtons_.begin(), wiredButtons_.end(), name);
    if (it == wiredButtons_.end()) return;
    wiredButtons_.erase(it);
    if (auto button = getObj(name)) button->removeEventListeners(pf::MouseEvent::CLICK);
}

// Can be called again after the buttons change: names already wired are skipped. A duel has
// "surrender" in place of "restart", and both lead to restart(), which tells the two cases apart
// itself.
void SolitaireGameScreen::addPowerupListeners() {
    wireButton("undo", &SolitaireGameScreen::undoPlay);
    wireButton(isDuel ? "surrender" : "restart", &SolitaireGameScreen::restart);
    wireButton("dica", &SolitaireGameScreen::getTip);
    wireButton("unlock", &SolitaireGameScreen::getUnlock);
}

void SolitaireGameScreen::pressButton(const std::string& name) {
    // A button with a single frame has no pressed animation to play, so it is left as it stands.
    if (auto button = getObjAs<pf::MovieClip>(name); button && button->totalFrames() > 1)
        button->gotoAndPlay(2);
}

void SolitaireGameScreen::undoPlay() {
    // cooldown reads as "ready": while it is false the tap is dropped, with no sound and no press
    // animation.
    if (!cooldown || gameFinished || enableTutorial) return;
    pressButton("undo");
    TableSound::play(GameSoundsFiles::SOLITAIRE_POWERUP);
    draggedCards.clear();
    // The undo changes the cards the standing tip was found for: it would point at a move the engine
    // no longer takes (PowerupTapsTest AnUndoClearsTheStandingTipSoTheNextTipIsAskedAgain).
    clearTipHighlight();
    propagateMethod("undoMove", std::make_shared<pf::List>());
}

void SolitaireGameScreen::getTip() {
    if (!enableTips || gameFinished) return;
    // While the button stands on frame 4 the tap is dropped before the sound, the press animation
    // and the request.
    if (auto button = getObjAs<pf::MovieClip>("dica"); button && button->currentFrame() == 4) return;
    pressButton("dica");
    TableSound::play(isDuel ? GameSoundsFiles::SOLITAIRE_DUEL_TIP : GameSoundsFiles::SOLITAIRE_POWERUP);
    // A tip already shown stays until the player acts on the table.
    if (helpHighlight) return;
    // A negative lastTipTime_ means no tip has been asked for yet, so the first one in a duel
    // passes. The time is stored just when a request goes out, so taps dropped by the gap do not
    // lengthen the wait. Outside a duel the gap does not apply.
    const int64_t now = pf::EventLoop::current().now();
    if (isDuel && lastTipTime_ >= 0 && now - lastTipTime_ < DUEL_TIP_GAP_MS) return;
    lastTipTime_ = now;
    propagateMethod("getTip", std::make_shared<pf::List>());
}

void SolitaireGameScreen::getUnlock() {
    // The sound comes before the checks, so a refused tap is heard too.
    TableSound::play(isDuel ? GameSoundsFiles::SOLITAIRE_DUEL_UNLOCK : GameSoundsFiles::SOLITAIRE_POWERUP);
    if (!unlockEnabled) {
        errorMessage("gameNotLocked");
        return;
    }
    if (!cooldown || gameFinished) return;
    pressButton("unlock");
    draggedCards.clear();
    clearTipHighlight();
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    // The order decides who pays how: coins first, then free for a duel or a pass holder, then the
    // advert. shouldBuyPowerup is false in a duel and for a pass holder, so neither is charged
    // here. A player without enough coins falls through to the advert branches.
    if (shouldBuyPowerup(unlockCost)) {
        buyUnlock();
    } else if (isDuel || vip) {
        unlockCallback();
    } else if (RemoteConfigFirebase::getString("SHOW_REWARDED_VIDEO", "true") == "false") {
        errorMessage("noAdsAvaibleSmall");
        unlockCallback();
    } else {
        // The video pays for the unlock: the undo and unlock buttons stay held from the request until
        // the unlock it pays for ends. A video closed without its reward (or never shown) drops its
        // callback unpaid, and that frees them, so the deal never stays without its buttons.
        blockUnlockButton();
        // The delay may outlast the screen, so the callback holds a weak pointer and does nothing
        // once the table is gone.
        std::weak_ptr<Screen> weak = self();
        owner().delayedCall(VIDEO_AFTER_S, [weak] {
            auto t = std::static_pointer_cast<SolitaireGameScreen>(weak.lock());
            if (!t) return;
            const auto& h = ScreenHooks::hooks();
            // Each hook may be unset, and calling an empty std::function throws, so both are
            // tested before use. If the video cannot be shown, the unlock is given without it.
            if (h.isRewardedVideoReady && h.isRewardedVideoReady() && h.showRewardedVideoThen) {
                h.showRewardedVideoThen("solitaire_unlock", t->videoPaysForUnlock());
                return;
            }
            t->errorMessage("noAdsAvaibleSmall");
            t->unlockCallback();
        });
    }
}

// Copies of the returned function share one Payment through its shared pointer. Its destructor
// therefore runs when the last copy is dropped, and that moment is the sign that no reward will
// come.
std::function<void()> SolitaireGameScreen::videoPaysForUnlock() {
    // Held by the advert service for as long as the video may still pay; when it lets go of it
    // unpaid, the buttons are given back.
    struct Payment {
        // Weak, so an advert still pending does not keep a closed table alive.
        std::weak_ptr<Screen> table;
        bool paid = false;
        ~Payment() {
            if (paid) return;
            if (auto t = std::static_pointer_cast<SolitaireGameScreen>(table.lock())) t->unblockUnlockButton();
        }
    };
    auto payment = std::make_shared<Payment>();
    payment->table = self();
    return [payment] {
        // A reward reported twice unlocks once. paid is set before the unlock starts, so the
        // destructor will not also release the buttons for a video that was paid.
        if (payment->paid) return;
        payment->paid = true;
        if (auto t = std::static_pointer_cast<SolitaireGameScreen>(payment->table.lock())) t->unlockCallback();
    };
}

// The common last step for the free, bought and advert-paid routes; it does no checks of its own,
// so callers must have settled the payment.
void SolitaireGameScreen::unlockCallback() {
    propagateMethod("unlockGame", std::make_shared<pf::List>());
}

// The exit button is tested before gameFinished because it has to work after the duel is over;
// with the tests swapped, a finished game would swallow that tap. A running duel is surrendered,
// and just the plain game goes on to the dialog.
void SolitaireGameScreen::restart() {
    // After a lost duel the give-up button is the way out to the result.
    if (isDuel && duelEnd_.exitButton()) {
        callInitEndScreen(true);
        return;
    }
    if (gameFinished) return;
    if (isDuel) {
        surrender();
        return;
    }
    if (auto button = getObjAs<pf::MovieClip>("restart")) button->gotoAndPlay(2);
    TableSound::play(GameSoundsFiles::EMOJI_SFX);
    draggedCards.clear();
    // A restart dialog still open is taken down first, so repeated taps leave one dialog and not a
    // pile of them.
    closeRestartDialog(false);
    auto d = SolitaireClips::restartDialog(isLandscape());
    dialog = d;
    // Does nothing when the parent, the child or its text type is missing, so a dialog layout
    // without one of these fields still opens.
    auto write = [](const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        if (auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr)
            t->setText(text);
    };
    write(d->getChildByName("newseed"), "newseedtxt", getString("newGame"));
    write(d->getChildByName("restart"), "restarttxt", getString("restart"));
    write(d, "saldoTitle", getString("restartSolitaire"));
    // d is captured by reference, which holds while restart() runs. The click handler outlives
    // this call, so it captures the action and the table instead and must not use d.
    auto tapOn = [this, &d](const std::string& name, void (SolitaireGameScreen::*action)()) {
        if (auto b = d->getChildByName(name))
            b->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK,
                [this, action](pf::MouseEvent& e) {
                    // Keeps the tap from going on to the dialog's parents, where other click
                    // listeners may stand.
                    e.stopPropagation();
                    (this->*action)();
                },
                owner());
    };
    tapOn("restart", &SolitaireGameScreen::restartSameSeed);
    tapOn("newseed", &SolitaireGameScreen::restartNewSeed);
    tapOn("close", &SolitaireGameScreen::closeRestartDialogTap);
    // Centres the dialog on a 1137 by 640 layout, turned for portrait: landscape gives 568.5 and
    // 320, portrait 320 and 568.5. Dividing by 2.0 keeps the half that integer division would
    // drop.
    d->setX((isLandscape() ? 1137 : 640) / 2.0);
    d->setY((isLandscape() ? 640 : 1137) / 2.0);
    showOnStage(d);
}

// Without a stage the dialog goes on guiLayer and is not passed to scaleObj.
void SolitaireGameScreen::showOnStage(const pf::DisplayObjectPtr& d) {
    // The table's dialogs stand over everything on the stage, fitted to the screen like the table.
    if (pf::Stage* st = Screen::getStage()) {
        st->addChild(d);
        scaleObj(d);
    } else if (guiLayer) {
        guiLayer->addChild(d);
    }
}

// The tutorial is ended before any new deal. If the lobby is showing, the whole match is
// restarted; otherwise the true argument sets this newGame call apart from restartNewSeed, which
// sends an empty list.
void SolitaireGameScreen::restartSameSeed() {
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    if (enableTutorial) tutorial_.completeTutorial(false);
    if (lobby_.shown()) {
        restartMatch();
        return;
    }
    closeRestartDialog(false);
    propagateMethod("newGame", std::make_shared<pf::List>(pf::List{pf::Value(true)}));
}

void SolitaireGameScreen::restartNewSeed() {
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    if (enableTutorial) tutorial_.completeTutorial(false);
    auto& store = Register::getInstance();
    if (store.getValue("changeOri").toBoolean()) {
        // The orientation changed in the meantime: a new table opens in the new one.
        store.setValue("changeOri", pf::Value::null());
        restartGame();
        return;
    }
    closeRestartDialog(false);
    // A new deal of the same mode; the left deal counts toward the easy deals.
    propagateMethod("newGame", std::make_shared<pf::List>());
}

// Button actions are members without parameters, so the close button needs this wrapper to ask for
// the sound.
void SolitaireGameScreen::closeRestartDialogTap() {
    closeRestartDialog(true);
}

// dialog may hold some other dialog, so the name and the "newseed" child are both checked and
// anything else is left open. The sound plays even when there is nothing to close.
void SolitaireGameScreen::closeRestartDialog(bool withSound) {
    if (withSound) TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    if (!dialog || dialog->name() != "SolitaireDialogs" || dialog->getChildByName("newseed") == nullptr)
        return;
    // The raw pointer given to removeChild comes from dialog, so the field is emptied after the
    // removal.
    if (dialog->parent()) dialog->parent()->removeChild(dialog.get());
    dialog.reset();
}

void SolitaireGameScreen::enableUnlock(bool enable) {
    // Worked out before unlockEnabled is overwritten; read afterwards it would be false every
    // time. Two calls with true give offered as true, then false, so the attention animation is
    // started by the change and not restarted by each refresh.
    const bool offered = enable && !unlockEnabled;
    unlockEnabled = enable;
    if (!isDuel) forceUpdateCoins();
    auto unlock = getObjAs<pf::DisplayObjectContainer>("unlock");
    if (!unlock) return;
    const bool pass = [] {
        auto u = DIVUUser::getInstance();
        return u && u->passportUser();
    }();
    const bool coins = shouldBuyPowerup(unlockCost);
    // At most one mark shows, and none in a duel. With a cost of 100, a player with 250 coins and
    // no pass sees "cash_bg". The same player with exactly 100 coins sees "ad_mark", as the
    // balance must exceed the cost. A pass holder sees "vip", since coins is then false.
    if (auto cash = unlock->getChildByName("cash_bg")) cash->setVisible(enable && coins && !isDuel);
    if (auto vip = unlock->getChildByName("vip")) vip->setVisible(enable && pass && !isDuel);
    if (auto ad = unlock->getChildByName("ad_mark")) ad->setVisible(enable && !coins && !pass && !isDuel);
    // Switching off also hides the tip mark on the button, cancels a start still waiting and puts
    // the face back on frame 1.
    if (!enable) {
        if (auto help = unlock->getChildByName("help_unlock")) help->setVisible(false);
        stopUnlockAnimation();
        if (auto face = std::dynamic_pointer_cast<pf::MovieClip>(unlock)) face->gotoAndStop(1);
        return;
    }
    if (offered && !gameFinished) {
        // A start still pending is cancelled first, so two offers close together do not start two
        // animations.
        unlockAnimStart_.cancel();
        unlockAnimStart_ = owner().delayedCall(0.4, [this] { animateUnlockButton(); });
    }
}

// The game may have ended during the delay before this runs, so it is checked again. Stopping
// first leaves one player at work on the button.
void SolitaireGameScreen::animateUnlockButton() {
    if (gameFinished) return;
    stopUnlockAnimation();
    unlockAnim_ = runAttention("unlock", UNLOCK_PAUSE_MS);
}

// Cancels the delayed start as well as the running player; otherwise a locked button could begin
// to move a moment after it was stopped.
void SolitaireGameScreen::stopUnlockAnimation() {
    unlockAnimStart_.cancel();
    stopAttention(unlockAnim_, "unlock");
}

// Returns null when the button or its "content" clip is missing; stopAttention accepts that.
std::shared_ptr<AnimationPlayer> SolitaireGameScreen::runAttention(const std::string& button, int pauseMs) {
    auto b = getObjAs<pf::DisplayObjectContainer>(button);
    auto content = b ? std::dynamic_pointer_cast<pf::MovieClip>(b->getChildByName("content")) : nullptr;
    if (!content) return nullptr;
    // Over and over, the pause apart, back on the plain face after each run.
    return AnimationPlayer::play(content, {.initialFrame = 1,
                                           .lastFrame = -1,
                                           .animationFPS = 30,
                                           .playInLoop = true,
                                           .gotoFrameOnEnd = FrameRef(1),
                                           .timeBetweenLoops = pauseMs});
}

void SolitaireGameScreen::stopAttention(std::shared_ptr<AnimationPlayer>& anim, const std::string& button) {
    // The local copy keeps the player alive through clear() after the field has been emptied. The
    // face is reset even when no player was running.
    if (auto running = anim) {
        anim.reset();
        running->clear(true, false);
    }
    if (auto b = getObjAs<pf::DisplayObjectContainer>(button))
        if (auto content = std::dynamic_pointer_cast<pf::MovieClip>(b->getChildByName("content")))
            content->gotoAndStop(1);
}

void SolitaireGameScreen::highlightTipToFoundation(const std::string& code, int column) {
    CardPtr card =
        column == WASTE ? (discardList.empty() ? nullptr : discardList.back()) : getLastCardOnColumn(column);
    // The tip may answer a layout that has since changed. If the card now on top is not the named
    // one, the tip is dropped and the marks already standing are left alone.
    if (!card || card->value() != code) return;
    clearTipHighlight();
    card->setHighlight(true);
    card->showCard();
    highlightedCard = card;
    // The mark's name is "help" plus the first character of the card code: a code beginning with
    // "c" looks up "helpc". Without such a mark the card and the hand still show the tip.
    highlighted = getObj("help" + code.substr(0, 1));
    if (highlighted) {
        highlighted->setVisible(true);
        moveToTop(highlighted);
    }
    // Must be set before initHandTip, because replayTipClip returns at once while it is false and
    // the hand would stand still.
    helpHighlight = true;
    initHandTip(card->x(), card->y(), gameScreen);
}

void SolitaireGameScreen::highlightTipToColumn(const std::string& code, int from, int to) {
    // A copy of the column, so the iterator stays good whatever the calls below do to the table's
    // own lists. Unless it is WASTE, from has to be a valid column index.
    std::vector<CardPtr> source = from == WASTE ? discardList : cardsOnColumns[from];
    auto it =
        std::find_if(source.begin(), source.end(), [&](const CardPtr& c) { return c->value() == code; });
    if (it == source.end()) return;
    clearTipHighlight();
    const CardPtr card = *it;
    card->setHighlight(true);
    card->showCard();
    highlightedCard = card;
    highlighted = getObj("column_help");
    if (highlighted) {
        auto last = getLastCardOnColumn(to);
        const pf::Point anchor = markPoint("pos" + std::to_string(to));
        highlighted->setX(anchor.x);
        // The mark lies where the card would land: one offsetY below the last card, or on the
        // column's anchor if it is empty. With the last card at 300 and an offsetY of 30, it
        // stands at 330.
        highlighted->setY(last ? last->y() + offsetY : anchor.y);
        highlighted->setVisible(true);
        moveToTop(highlighted);
    }
    helpHighlight = true;
    // A card with others lying on it shows only its top: the hand points there.
    highlightMiddleCard = from != WASTE && it + 1 != source.end();
    // A covered card has its hand raised by a quarter of its height, 40 for a card 160 high,
    // towards the strip left uncovered. The last card of a column and a waste card get no raise.
    const double raise = highlightMiddleCard ? card->height() / 4 : 0;
    initHandTip(card->x(), card->y() - raise, gameScreen);
}

void SolitaireGameScreen::highlightTipDeck() {
    clearTipHighlight();
    highlighted = getObj("help_deck");
    // Set even when the mark is missing, so getTip treats the tip as shown and does not ask again
    // until it is cleared. No hand is used here: the mark itself is the clip that plays.
    helpHighlight = true;
    if (!highlighted) return;
    moveToTop(highlighted);
    replayTipClip(std::dynamic_pointer_cast<pf::MovieClip>(highlighted));
}

void SolitaireGameScreen::highlightTipUnlock() {
    clearTipHighlight();
    auto unlock = getObjAs<pf::DisplayObjectContainer>("unlock");
    if (unlock) highlighted = unlock->getChildByName("help_unlock");
    if (highlighted) {
        highlighted->setVisible(true);
        // Brings the mark to the front within its own parent; with five children it moves to index
        // 4.
        if (auto* parent = highlighted->parent())
            parent->setChildIndex(highlighted.get(), parent->numChildren() - 1);
    }
    helpHighlight = true;
    if (unlock && guiLayer) {
        // The hand is a child of guiLayer and not of the button, so the button's origin is
        // converted through stage coordinates into that layer's.
        const pf::Point at = guiLayer->globalToLocal(unlock->localToGlobal({0, 0}));
        initHandTip(at.x, at.y, guiLayer);
    }
}

// Used for tips on cards and on the unlock button, with x and y in the given layer's own
// coordinates.
void SolitaireGameScreen::initHandTip(double x, double y, const pf::DisplayObjectContainerPtr& layer) {
    if (!layer) return;
    auto hand = SolitaireClips::handTip();
    hand->setScale(0.5);
    hand->setX(x);
    hand->setY(y);
    // The hand lies over the very thing the player should tap, so it must not take the tap itself.
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
    layer->addChild(hand);
    // The replay check compares against this field; a hand not stored here would play once and
    // stay hidden.
    highlightedHandTip = hand;
    replayTipClip(hand);
}

// Plays the clip, hides it, waits a second and calls itself again for as long as the tip stands.
void SolitaireGameScreen::replayTipClip(const pf::MovieClipPtr& clip) {
    if (!clip || !helpHighlight) return;
    clip->setVisible(true);
    std::weak_ptr<pf::MovieClip> weak = clip;
    tipPlayer_ = AnimationPlayer::play(
        clip, {.initialFrame = 2, .lastFrame = -1, .animationFPS = 30, .callbackOnEnd = [this, weak] {
                   auto c = weak.lock();
                   if (!c) return;
                   c->setVisible(false);
                   tipReplay_.cancel();
                   tipReplay_ = owner().delayedCall(1, [this, weak] {
                       auto again = weak.lock();
                       // helpHighlight alone is not enough: a new tip raised during the pause sets
                       // it again. The clip must also still be one of the current marks, or an old
                       // one would come back beside the new.
                       const bool current = again && (again == highlightedHandTip || again == highlighted);
                       if (helpHighlight && current) replayTipClip(again);
                   });
               }});
}

// True means the player is to be charged coins. The balance must be above the cost, so 100 coins
// do not buy a power-up costing 100. With no user, one is created and the answer is false.
bool SolitaireGameScreen::shouldBuyPowerup(int cost) {
    auto user = DIVUUser::getInstance();
    if (!user) {
        createFakeUser();
        return false;
    }
    return user->id != "-1" && !user->passportUser() && UserCredit::userCoinsCache > cost && !isDuel;
}

// The paid action runs after the server answers true, not at the tap. A refusal by the server
// changes nothing on the table.
void SolitaireGameScreen::buyPowerup(int cost, void (SolitaireGameScreen::*paid)()) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) {
        buyPowerOffline();
        return;
    }
    std::weak_ptr<Screen> weak = self();
    // Without a connection the controller queues the purchase in idle mode, else it is refused here.
    c->propagateMethodWithErrorCallback(
        "MobileLoginHandler.buyPowerup",
        [weak, cost, paid](const pf::Value& ok) {
            auto table = std::dynamic_pointer_cast<SolitaireGameScreen>(weak.lock());
            // Applied only while the deal it was bought for runs.
            if (!table || !ok.toBoolean() || !table->engine()) return;
            // An answer that arrives after the deal has ended is ignored, so the purchase does not
            // act on a finished game.
            if (!table->engine()->gameRunning) return;
            ((*table).*paid)();
        },
        [](const pf::Value&) {}, std::make_shared<pf::List>(pf::List{pf::Value(cost)}), false, nullptr,
        [weak] {
            // Gives the same message as the route with no controller at all.
            if (auto table = std::dynamic_pointer_cast<SolitaireGameScreen>(weak.lock()))
                table->buyPowerOffline();
        });
}

void SolitaireGameScreen::buyUndo() {
    buyPowerup(undoCost, &SolitaireGameScreen::buyUndoResult);
}

// Runs once the purchase is confirmed: the marks go and the coin flies before the engine is told
// to refill the undos.
void SolitaireGameScreen::buyUndoResult() {
    forceUpdateCoins();
    hideMarks("undo", {"ad_mark", "cash_bg", "counter"});
    animateBuyFeedback("undo", undoCost);
    propagateMethod("refillUndos", std::make_shared<pf::List>());
}

void SolitaireGameScreen::buyUnlock() {
    buyPowerup(unlockCost, &SolitaireGameScreen::buyUnlockResult);
}

void SolitaireGameScreen::buyUnlockResult() {
    forceUpdateCoins();
    animateBuyFeedback("unlock", unlockCost);
    unlockCallback();
}

// Three players run in a chain: the clip's frames 2 to 15, about 0.3 seconds at 45 a second, then
// the coin's own frames, then the clip from 56 on. The clip is then removed. A new purchase takes
// down the clip of the one before.
void SolitaireGameScreen::animateBuyFeedback(const std::string& name, int cost) {
    if (auto running = coinAnimationFeedback) {
        coinAnimationFeedback.reset();
        if (running->parent()) running->parent()->removeChild(running.get());
    }
    auto button = getObj(name);
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("InitialBetSouthAnimation"));
    auto coin = clip ? std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("southCoin")) : nullptr;
    if (!button || !coin || !gameScreen) return;
    costValue = cost;
    if (isLandscape()) {
        // Subtracting the coin's place inside the clip puts the coin, not the clip's origin, near
        // the button. With the button at 500 and the coin at 80, the clip goes to 395 and the coin
        // appears at 475, 25 left of the button.
        clip->setX(button->x() - coin->x() - 25);
        clip->setY(button->y() - coin->y() + 40);
    } else {
        clip->setX(button->x() - coin->x());
        clip->setY(button->y() - coin->y() - 125);
    }
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    gameScreen->addChild(clip);
    coinAnimationFeedback = clip;
    coin->gotoAndStop(1);
    std::weak_ptr<pf::MovieClip> weakClip = clip;
    const auto leave = [this, weakClip] {
        auto c = weakClip.lock();
        if (!c) return;
        if (c->parent()) c->parent()->removeChild(c.get());
        // The field is emptied only if it still holds this clip, as a later purchase may have put
        // its own there.
        if (coinAnimationFeedback == c) coinAnimationFeedback.reset();
    };
    const auto spin = [this, weakClip, coin, leave] {
        auto c = weakClip.lock();
        // A clip that was replaced stops its chain here; costValue is shared and by now holds the
        // newer price.
        if (!c || c != coinAnimationFeedback) return;
        if (auto value =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(coin->getChildByName("betValueText")))
            for (const char* t : {"yellowText", "blackText"})
                if (auto text = std::dynamic_pointer_cast<pf::TextField>(value->getChildByName(t)))
                    text->setText("-" + std::to_string(costValue));
        AnimationPlayer::play(
            coin,
            {.initialFrame = 1, .lastFrame = -1, .animationFPS = 45, .callbackOnEnd = [weakClip, leave] {
                 if (auto c = weakClip.lock())
                     AnimationPlayer::play(
                         c,
                         {.initialFrame = 56, .lastFrame = -1, .animationFPS = 45, .callbackOnEnd = leave});
             }});
    };
    AnimationPlayer::play(clip,
                          {.initialFrame = 2, .lastFrame = 15, .animationFPS = 45, .callbackOnEnd = spin});
}

void SolitaireGameScreen::buyPowerOffline() {
    errorMessage("getOnlineToUsePowerups");
}

// ---------------------------------------------------------------------- a duel's flashes

void SolitaireGameScreen::powerupCdAnimation() {
    playPowerupClip("unlock", DUEL_CLIP_FPS);
}

void SolitaireGameScreen::undoCdAnimation() {
    playPowerupClip("undo", DUEL_CLIP_FPS);
}

// Runs at twice the frame rate of the other two flashes.
void SolitaireGameScreen::tipCdAnimation() {
    playPowerupClip("tip", 2 * DUEL_CLIP_FPS);
}

void SolitaireGameScreen::playPowerupClip(const std::string& kind, int fps) {
    if (!isDuel || !guiLayer) return;
    // powerupMc holds one flash at a time, so a flash still running is ended before the field is
    // overwritten.
    endPowerupAnim();
    powerupMc = SolitaireFlashClips::powerup(kind, isLandscape());
    guiLayer->addChild(powerupMc);
    playOnce(powerupMc, fps, &SolitaireGameScreen::endPowerupAnim, &SolitaireGameScreen::powerupMc);
}

}  // namespace zt
