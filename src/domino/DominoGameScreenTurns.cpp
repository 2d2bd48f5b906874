// The domino table's turns: the seat to move named by the controller, the local
// turn opened 0.5 s later (dragging, shading, the boneyard box, the automatic
// pass), the pass-or-buy button with its guards, the display of a pass, the
// action balloons and the play-time bars.
#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "domino/DominoAchievements.h"
#include "domino/DominoGameScreen.h"
#include "domino/system/DominoSystem.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "sound/GameSoundsFiles.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

constexpr const char* CLICK_SFX = "scopa_sfx_select.mp3";
constexpr const char* PASS_OR_CHECK_SFX = "poker_mesa.mp3";

}  // namespace

// Hands the turn over in two steps. The seat is stored and all lights go out at once; dragging,
// shading and the pass check follow in setCurrentPlayerTimeline. Any other text than the four seat
// names leaves the turn unchanged.
void DominoGameScreen::setCurrentPlayer(const std::string& position) {
    if (position != "SOUTH" && position != "NORTH" && position != "EAST" && position != "WEST") {
        // A seat the table does not have: the turn stays where it was.
        Logger::getLogger("domino::DominoGameScreen")
            .warn("setCurrentPlayer to an unknown seat {} ignored", position);
        return;
    }
    if (hasBoneyard() && position != "SOUTH") buyBox.buyPieceFromClick = false;
    // Set ahead of the delayed part, so code that runs in the half second between already sees the
    // new seat while the tiles still stand as in the old turn.
    currentPlayerPosition = position;
    // The glow of every seat is put out, so that the one lit later is the only one, whoever moved
    // before.
    for (const auto& seat : directions) {
        if (auto light = getObj("current_player_" + TableText::lowerKey(seat))) light->setVisible(false);
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
    // Drops the handles that have already run, or the list would grow by one with each turn. Those
    // still pending stay in it.
    std::erase_if(turnSetUps_, [](const pf::TaskHandle& h) { return !h.pending(); });
    turnSetUps_.push_back(owner().delayedCall(0.5, [this, position] { setCurrentPlayerTimeline(position); }));
}

// Opens or closes the turn for the local player. It works with the seat it was scheduled for, not
// with currentPlayerPosition, which another call may have changed since.
void DominoGameScreen::setCurrentPlayerTimeline(const std::string& position) {
    const bool mine = position == myPlayerPos;
    if (hasBoneyard() && !mine) buyBox.canClickInDominoDrawBuyButton = false;
    hideLoadingIcon();
    // While the automatic play is on, neither the glow nor the turn animation is shown.
    if (!turns().isAutomaticPlayEnabled()) {
        if (auto a = getSeatAvatar(position))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
        if (mine) newCurrentPlayerAnim(getSeatAvatar(position), -1, position);
    }
    GameScreen::setCurrentPlayer(position);
    // onPassAction measures the length of a turn from this moment when there is no engine to ask.
    if (mine) turnStartMs = pf::EventLoop::current().now();
    // Lifts the block that onPassButtonClicked sets while a pass is under way, so that an answer
    // that never came does not lock the new turn.
    onPassPropagating = false;
    appendDelayed(0.1, [this, mine] { appendDelayed(0.1, [this, mine] { setDragEnabled(mine); }); });
    if (mine) scheduleTip();
    // With no tile on the table there are no ends to match, so the automatic pass is considered
    // only once the line has begun.
    if (mine && !line.chain().isEmpty()) {
        canCheckAutoPassDistribute = true;
        appendDelayed(0.1, [this] { autoPassSetCurrentPlayerCheck(); });
    } else {
        canCheckAutoPassDistribute = false;
    }
    if (scoreboard) moveToTop(scoreboard);
    if (mine && !line.chain().isEmpty()) tutorial_.checkOutOfFlowTutorial();
    tutorial_.onTurnStart(mine);
    if (!line.chain().isEmpty())
        disableImpossiblePiecesToPlay();
    else
        appendDelayed(0.1, [this] { disableImpossiblePiecesToPlay(); });
    if (hasBoneyard() && mine) buyBox.handleBuyBoxBehaviour();
    // The whole south hand is set again in each turn, so no tile keeps the state of the previous
    // one.
    for (const auto& tile : hands["SOUTH"]) {
        if (mine)
            enablePieceDrag(tile);
        else
            disablePieceToPlay(tile);
    }
    // Released only when the tiles and the box are set for the new turn.
    isPlayProcessing = false;
}

// ---------------------------------------------------------------------- hints and tips

void DominoGameScreen::toggleHints(bool on) {
    // The shading is redone at once, so the switch already counts for the present turn.
    helpEnabled = on;
    disableImpossiblePiecesToPlay();
}

void DominoGameScreen::onHandleActivate(pf::Event*) {
    verifyPiecesToPlay();
}

// Starts the wait for a new tip and drops the old one, so that no more than one is pending. The
// old tip is cancelled even when the tutorial is held and no new one follows.
void DominoGameScreen::scheduleTip() {
    alreadyPlayed = false;
    tip_.cancel();
    if (tutorial_.held()) return;
    const int seconds = RemoteConfigFirebase::getInt("SECONDS_TO_SHOW_TIPS", 15);
    // A negative setting counts as 0: -5 lets the tip come without delay instead of passing on a
    // negative time.
    tip_ = owner().delayedCall(std::max(0, seconds), [this] { callTip(); });
}

void DominoGameScreen::callTip() {
    tip_.cancel();
    // The tip of a turn is lost while something else holds the user's eye.
    if (alreadyPlayed || currentPlayerPosition != "SOUTH" || tutorial_.held()) return;
    if ((menuModern && menuModern->isOpen()) || Screen::isChoiceOverlayVisible()) return;
    // True here means that no tile of the hand fits. With tiles in the boneyard the tip is to buy;
    // with an empty one there is no tip, as the automatic pass deals with that. In a game without
    // a boneyard canBuy is normally false, so the tip is to play a tile.
    const bool mayBuy = canBuy(false);
    if (hasBoneyard() && !hands[TRASH].empty() && mayBuy)
        toast().showMessage(getString("dominoTipBuy"), nullptr);
    else if (!mayBuy)
        toast().showMessage(getString("dominoTipPlayPiece"), nullptr);
}

// Passes for the local player when nothing else is possible: no tile fits and the boneyard is
// empty. It runs with a delay, so it first makes sure that the turn is still the local player's.
void DominoGameScreen::autoPassSetCurrentPlayerCheck() {
    if (currentPlayerPosition != myPlayerPos) return;
    if (canBuy(false) && !hands["SOUTH"].empty() && hands[TRASH].empty()) {
        // After a completed tutorial, the first automatic pass is explained before it is made.
        if (tutorial_.showAutoPassTutorial()) return;
        // There is no tap behind this call, hence the null event. The force flag gets it past the
        // pause between two taps.
        onPassButtonClicked(nullptr, true);
    }
}

// Buying is allowed only when no tile of the south hand fits at either end; one fitting tile is
// enough to refuse. A training engine with openBuying lifts the rule altogether. The message is
// shown only for a fitting tile, not for a game without a boneyard.
bool DominoGameScreen::canBuy(bool showErrorMsg) {
    if (isTreino() && engine && engine->openBuying) return true;
    if (!hasBoneyard()) return false;
    for (const auto& tile : hands["SOUTH"])
        if (checkValidPlay(tile, LEFT_SIDE, false) || checkValidPlay(tile, RIGHT_SIDE, false)) {
            if (showErrorMsg) showErrorMessage(getString("youCantBuy"), {}, false, true);
            return false;
        }
    return true;
}

void DominoGameScreen::setPassButtonEventListener() {
    if (!passButton) return;
    // The old listeners go first, because this method is called again after many taps and a second
    // listener would turn one tap into two passes.
    passButton->removeEventListeners(pf::MouseEvent::CLICK);
    passButton->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event& e) { onPassButtonClicked(&e); }, owner());
}

// Hides the button in games without a boneyard and during tutorials. Otherwise it starts
// transparent and becomes visible only when its fade begins, so it does not show while earlier
// animations play.
void DominoGameScreen::showPassButton() {
    if (!passButton) return;
    if (!hasBoneyard() || enableTutorial || tutorial_.held()) {
        passButton->setVisible(false);
        return;
    }
    std::weak_ptr<pf::MovieClip> weak = passButton;
    passButton->setAlpha(0);
    animTimeline->append(pf::Tween::to(*passButton, 0.3, {{"alpha", 1}},
                                       {.onStart =
                                            [weak] {
                                                if (auto b = weak.lock()) b->setVisible(true);
                                            },
                                        .owner = owner()}));
}

// The one way to buy or pass, used by the button, by a tile tapped in the box and by the automatic
// pass. The guards come first, then the test of the turn, then canBuy, and only then is "onPass"
// sent to the controller.
void DominoGameScreen::onPassButtonClicked(pf::Event* e, bool force) {
    const bool staffBuying = isTreino() && engine && engine->openBuying;
    pf::DisplayObjectPtr tapped;
    if (e) {
        if (auto* target = dynamic_cast<pf::DisplayObject*>(e->currentTarget()))
            tapped = target->shared_from_this();
    }
    if (staffBuying) {
        // Open buying skips the guards and drops the wait for the last answer, so several tiles
        // can be bought in quick succession.
        onPassPropagating = false;
    } else {
        // While the box is closed, only a tap on the pass button counts. With the box open its
        // tiles may be tapped too, and a call without an event is not held up here.
        if (e && !buyBox.isOpen() &&
            (!tapped || tapped->name().find("dominoPassButton") == std::string::npos))
            return;
        // One request at a time: until the controller has answered or a new turn begins, further
        // calls end here, forced ones included.
        if (onPassPropagating) return;
        if (isTreino() && currentPlayerPosition == myPlayerPos) force = true;
        if (buttonCd && !force) return;
        // Starts a pause of one second in which the button takes no taps. A forced call is let
        // through the pause but starts a new one as well.
        buttonCd = true;
        if (passButton) passButton->setMouseEnabled(false);
        owner().delayedCall(1, [this] {
            buttonCd = false;
            if (passButton) passButton->setMouseEnabled(true);
        });
    }
    TableSound::play(CLICK_SFX);
    if (currentPlayerPosition != myPlayerPos) {
        showErrorMessage(getString("youCantBuy"), {}, false, true);
        setPassButtonEventListener();
        return;
    }
    // If a tile fits, canBuy itself tells the player so, and the method goes on to set the
    // button's listener again.
    if (canBuy(true) && !onPassPropagating) {
        for (const auto& tile : hands["SOUTH"])
            if (tile->isSelected()) deselectPiece(tile);
        tutorial_.onUserBuyOrPass();
        // The answer may arrive after the screen has been destroyed, so the owner is asked before
        // any member is touched.
        pf::OwnerRef alive = owner();
        propagateMethod("onPass", nullptr, [this, alive](const pf::Value& bought) {
            if (!alive.alive()) return;
            onPassPropagating = false;
            if (!bought.toBoolean()) setPassButtonEventListener();
        });
        // When the tap was on a tile in the box, that slot is handed to the box; a purchase
        // through the button has no slot of its own.
        if (hasBoneyard() && tapped && tapped->name().find("piece") != std::string::npos)
            buyBox.onSlotBought(tapped);
        onPassPropagating = true;
        return;
    }
    setPassButtonEventListener();
}

void DominoGameScreen::onPass() {
    // The pass animation is drawn for 30 frames a second.
    if (auto* stage = getStage()) stage->setFrameRate(30);
    // The seat is copied now, because the turn may already have moved on when the queued display
    // runs.
    const std::string seat = currentPlayerPosition;
    appendDelayed(0.1, [this, seat] { onPassAction(seat); });
}

void DominoGameScreen::adjustFrameRate() {
    if (auto* stage = getStage()) stage->setFrameRate(Entry::getFps());
}

// Shows a pass to the players: clip, sound, lights out and a red balloon. The frame rate that
// onPass lowered is restored after 0.3 s. At a training table the pass is also reported for the
// achievements with the time the turn took.
void DominoGameScreen::onPassAction(const std::string& playerPosition) {
    const std::string s = TableText::lowerKey(playerPosition);
    const bool newAnimations = RemoteConfigFirebase::isConfEnabled("ENABLE_NEW_ANIMATIONS_DOMINO",
                                                                   AppShell::getEnviroment() != "prod");
    if (auto anim =
            getObjAs<pf::MovieClip>((newAnimations ? "new_pass_turn_anim_" : "pass_turn_anim_") + s)) {
        if (newAnimations) TableSound::play(GameSoundsFiles::DOMINO_PASS_SFX);
        anim->setVisible(true);
        AnimationPlayer::play(anim, 2, 35, 30, false, 1);
    }
    TableSound::play(PASS_OR_CHECK_SFX);
    turns().hideCurrentPlayerLight();
    owner().delayedCall(0.3, [this] { adjustFrameRate(); });
    showActionAndClose(false, playerPosition);
    if (!isTreino()) return;
    if (playerPosition == "SOUTH") {
        // The screen is held weakly during this second, so the reaction is dropped if the table
        // has been closed.
        std::weak_ptr<Screen> weak = self();
        owner().delayedCall(1, [weak] {
            if (auto t = std::static_pointer_cast<DominoGameScreen>(weak.lock())) t->attemptDominoReaction();
        });
    }
    // The engine's own start of the turn comes first; turnStartMs is set only for turns of the
    // local player.
    const int seconds = DominoAchievements::turnSeconds(engine ? engine->startTurnTime : turnStartMs,
                                                        pf::EventLoop::current().now());
    const auto report =
        DominoAchievements::onPass(playerPosition, static_cast<int>(hands[playerPosition].size()), seconds);
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(report.method, nullptr, nullptr,
                                            std::make_shared<pf::List>(report.args), true);
}

// Plays the balloon in two halves: it opens up to "first_stop", rests there, then runs on to "end"
// and is hidden. A play shows green and begins to close after 1 s, a pass shows red and closes
// after 2 s.
void DominoGameScreen::showActionAndClose(bool playerPlayed, const std::string& position) {
    if (position.empty()) return;
    auto balloon = getObjAs<pf::MovieClip>("action_balloon_" + TableText::lowerKey(position), guiLayer.get());
    if (!balloon) return;
    balloon->gotoAndStop("first");
    balloon->setVisible(true);
    moveToTop(balloon);
    if (auto colour = balloon->getChild<pf::MovieClip>("balloonColor"))
        colour->gotoAndStop(playerPlayed ? "green" : "red");
    std::weak_ptr<pf::MovieClip> weak = balloon;
    const std::string message = getString(playerPlayed ? "played" : "passed");
    // The text is set when the opening has finished, and is then fitted to its field.
    AnimationPlayer::play(balloon, "first", "first_stop", 30, false, 1, [weak, message] {
        auto b = weak.lock();
        if (!b) return;
        if (auto text = b->getChild<pf::TextField>("balloonTxt")) {
            text->setText(message);
            ClipArt::fitToWidth(*text);
        }
    });
    // The time counts from this call, not from the end of the opening. The balloon is raised once
    // more, as other objects may have been put above it since.
    owner().delayedCall(playerPlayed ? 1 : 2, [this, weak] {
        auto b = weak.lock();
        if (!b) return;
        moveToTop(b);
        AnimationPlayer::play(b, "first_stop", "end", 30, false, 1, [weak] {
            if (auto done = weak.lock()) done->setVisible(false);
        });
    });
}

// ---------------------------------------------------------------------- play times

void DominoGameScreen::showPlayTime(int playTime) {
    GameScreen::showPlayTime(playTime);
}

void DominoGameScreen::displayTimer(int playTimeMillis, Handler) {
    if (playTimeMillis < 0) return;
    auto light = getObjAs<pf::DisplayObjectContainer>("current_player_south");
    if (!light) return;
    auto bar = light->getChildByName("bar");
    if (!bar) return;
    // A bar still running from an earlier turn would pull against the new tween, so it is stopped
    // before the bar is set back.
    pf::Tween::killTweensOf(*bar);
    bar->setX(-836);
    // The bar moves evenly from -836 to 0 over the play time: with 15000 ms it takes 15 s and
    // stands at -418 after half of it.
    pf::Tween::to(*bar, playTimeMillis / 1000.0, {{"x", 0}}, {.ease = pf::Ease::linear, .owner = owner()});
}

void DominoGameScreen::showNewPlayTimeDomino(int playTime, const std::string& pos) {
    if (pos == myPlayerPos)
        turns().newCurrentPlayerAnim(getSeatAvatar(pos), playTime, pos);
    else
        showNewPlayTime(playTime, pos, getSeatAvatar(pos));
}

// Works on the south light whichever seat is named, and does nothing when that light is already
// hidden.
void DominoGameScreen::hidePlayTime(const std::string&) {
    auto light = getObj("current_player_south");
    if (!light || !light->visible()) return;
    pf::Tween::killTweensOf(*light);
    turns().removePlayerLight("SOUTH");
}

// Reports readiness only after two queued steps and one more frame, so that the controller is not
// told within the call that asked for it.
void DominoGameScreen::confirmSchedulePlay() {
    appendDelayed(0.01, [this] {
        appendDelayed(0.01, [this] { owner().delayedFrames(1, [this] { propagateMethod("mobileReady"); }); });
    });
}

}  // namespace zt
