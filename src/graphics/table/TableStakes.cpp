// Stakes at ranked-pro tables: the ante, the stake options and bet slider,
// raises put to a vote, and the coins flying to the bets and the winners;
// the table's published stake calls forward here.
#include "graphics/table/TableStakes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BetProposeView.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/value/Convert.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using detail::tableEnd::lower;
using detail::tableEnd::removeFromParent;
using detail::tableEnd::setText;

namespace {

// Seconds each slide or fade of the stake options lasts. Panels, slider and dimming layer share
// it, so on opening they arrive together.
constexpr double SLIDE_S = 0.5;
// Gap between a panel or the slider and the stage edge at rest, and also how far past the edge
// they are parked when off stage.
constexpr double STAKE_EDGE = 16;

/// Lettered seats stand where the compass seats do: A south, B west, C north, D east.
std::string compass(const std::string& seat) {
    if (seat == "A") return "SOUTH";
    if (seat == "B") return "WEST";
    if (seat == "C") return "NORTH";
    if (seat == "D") return "EAST";
    // Compass names come back unchanged, so callers may pass either kind of seat.
    return seat;
}

// False while there is no user. The layout uses it to place the stake parts 40 lower in portrait.
bool vipUser() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser();
}

}  // namespace

void GameScreen::addStakeMethods(pf::MethodTable& t) {
    t.add("updateBetConfig", &GameScreen::updateBetConfig)
        .add("showInitialBetDialog", &GameScreen::showInitialBetDialog)
        .add("onBetPropose", &GameScreen::onBetPropose)
        .add("onBetProposeFinished", &GameScreen::onBetProposeFinished)
        .add("setPlayerCash", &GameScreen::setPlayerCash, {0})
        .add("onBet", &GameScreen::onBet)
        .add("rankeadaProWon", &GameScreen::rankeadaProWon)
        .add("rankeadaProLost", &GameScreen::rankeadaProLost)
        .add("dontHaveMoney", &GameScreen::dontHaveMoney);
}

void GameScreen::updateBetConfig(double pingo, double max) {
    stakes_.updateBetConfig(pingo, max);
}

void GameScreen::showInitialBetDialog(double pingo, double max) {
    stakes_.showInitialBetDialog(pingo, max);
}

void GameScreen::onBetPropose(const std::string& pid, const pf::MapPtr& playersIdsAlias,
                              const std::string& myPlayerId, int betValue) {
    stakes_.onBetPropose(pid, playersIdsAlias, myPlayerId, betValue);
}

void GameScreen::onBetProposeFinished(bool sucess) {
    stakes_.onBetProposeFinished(sucess);
}

void GameScreen::setPlayerCash(const std::string& position, double cashInGame, double cashOutGame,
                               double currentBet) {
    stakes_.setPlayerCash(position, cashInGame, cashOutGame, currentBet);
}

void GameScreen::onBet(const std::string& position, double newBet, double cashInGame) {
    stakes_.onBet(position, newBet, cashInGame);
}

// The two results go to the table's own end of match, not to stakes_ like the calls above.
void GameScreen::rankeadaProWon() {
    iWon(false);
}

void GameScreen::rankeadaProLost() {
    iLost();
}

void GameScreen::dontHaveMoney() {
    stakes_.dontHaveMoney();
}

// ================================================================ the ante and the balances

void TableStakes::updateBetConfig(double pingo, double max) {
    // Stores the limits only: panels and slider already on screen keep their old texts and coin
    // places until they are next updated. The minimum is also the step of the slider's plus and
    // minus buttons.
    minBet = pingo;
    maxBet = max;
}

// No dialog is opened here: the limits are stored, the message overlay is taken down and the ante
// is paid straight away.
void TableStakes::showInitialBetDialog(double pingo, double max) {
    minBet = pingo;
    maxBet = max;
    // The overlay is detached before the pointer is dropped, because the parent is reached through
    // that pointer.
    if (auto overlay = DialogKit::msgOverlay; overlay && overlay->parent())
        overlay->parent()->removeChild(overlay.get());
    DialogKit::msgOverlay.reset();
    payAnte();
}

// Ends in one of three ways: a closed table refuses and closes its connection, a final screen
// still on stage postpones the payment, and otherwise the ante is accepted.
void TableStakes::payAnte() {
    // A table that is open pays: the player is never asked.
    if (table_.closed) {
        DIVUSharedController::log("Game closed! Skip pay pingo!");
        // The refusal is propagated while the connection object is still set; closing and dropping
        // it come after.
        table_.propagateMethod("onNotAcceptPingo", pf::List::make({pf::Value(false)}));
        if (table_.shared) table_.shared->close();
        table_.shared.reset();
        return;
    }
    if (table_.matchEnd().finalScreen && table_.matchEnd().finalScreen->stage()) {
        DIVUSharedController::log("initial bet requested but final screen is still being shown");
        // The retry closes the final screen itself and then runs every check again, so a table
        // that closed during the wait refuses instead of paying.
        table_.owner().delayedCall(5, [this] {
            table_.closeFinalScreen();
            payAnte();
        });
        return;
    }
    table_.propagateMethod("onAcceptPingo");
    removeFromParent(initialBetDialog);
    initialBetDialog.reset();
}

// Replaces all three figures of the seat. Unlike onBet, which adds to the bet, currentBet here is
// the whole bet so far.
void TableStakes::setPlayerCash(const std::string& position, double cashInGame, double cashOutGame,
                                double currentBet) {
    proCashInGame->put(position, cashInGame);
    proCashOutGame->put(position, cashOutGame);
    proCashBets->put(position, currentBet);
    updateRankeadaProInfo(position);
}

// newBet is an increase while cashInGame is the new balance. A seat at 50 that bets 20 is stored
// at 70, and onPay receives 70 with the old 50. A seat with no bet yet counts from 0.
void TableStakes::onBet(const std::string& position, double newBet, double cashInGame) {
    const double old = proCashBets->get(position, 0).toNumber();
    proCashBets->put(position, old + newBet);
    proCashInGame->put(position, cashInGame);
    updateRankeadaProInfo(position);
    table_.onPay(table_.getNick(position), static_cast<int>(old + newBet), old);
}

void TableStakes::dontHaveMoney() {
    removeFromParent(table_.invites().shareDialog);
    table_.invites().shareDialog.reset();
    table_.showMessage(GameScreen::getString("youDontHaveMoney"));
    TableSound::play(GameSoundsFiles::ERROR_SFX);
}

// ================================================================ the raise and its vote

void TableStakes::onBetPropose(const std::string& pid, const pf::MapPtr& playersIdsAlias,
                               const std::string& myPlayerId, int betValue) {
    auto dialog = ScreenHooks::hooks().newBetProposeScreen(table_, pid, playersIdsAlias, myPlayerId,
                                                           proCashBets, betValue);
    // If the hook answers with nothing, or with a dialog of another type, the proposal held before
    // stays as it was.
    auto view = std::dynamic_pointer_cast<BetProposeView>(dialog);
    if (!view) return;
    betProposeScreen = view;
    // An under-age user never sees a raise: the dialog refuses by itself.
    auto user = DIVUUser::getInstance();
    // Only the clip is hidden. The view is kept, so onBetProposeFinished still reaches it, while
    // isBetProposeScreenVisible answers false.
    if (auto clip = view->rankeadaBetDialog(); clip && user && user->isUnderage) clip->setVisible(false);
}

void TableStakes::onBetProposeFinished(bool sucess) {
    if (betProposeScreen) betProposeScreen->onBetProposeFinished(sucess);
}

bool TableStakes::isBetProposeScreenVisible() const {
    if (!betProposeScreen) return false;
    auto clip = betProposeScreen->rankeadaBetDialog();
    return clip && clip->visible();
}

// Closes the proposal and then plays the raises queued in the table's start part, which holds
// nicks and amounts in two parallel lists.
void TableStakes::removeBetDialog() {
    if (betProposeScreen)
        if (auto clip = betProposeScreen->rankeadaBetDialog()) clip->setVisible(false);
    betProposeScreen.reset();
    // The raises taken meanwhile show now, each for its own seat.
    const auto nicks = std::move(table_.start().betAnimationPosition);
    const auto bets = std::move(table_.start().betAnimationValues);
    // A moved-from container has no guaranteed content, so both queues are emptied explicitly
    // before the loop; otherwise an old raise could be played again at the next closing.
    table_.start().betAnimationPosition.clear();
    table_.start().betAnimationValues.clear();
    // Nick and amount pair up by index, and entries without a partner in the other list are
    // dropped.
    for (size_t i = 0; i < nicks.size() && i < bets.size(); ++i)
        playBetAnimation(nicks[i], static_cast<int>(bets[i]), false);
}

// ================================================================ a seat's stake panel

double TableStakes::betFraction(double bet, double min, double max) {
    // The result is the share of the way from min to max. With limits 50 and 250 a bet of 100
    // gives 50 / 200 = 0.25, and a bet of 300 is held at 1. A max below min gives 0.
    const double range = max - min;
    // An empty range (equal minimum and maximum) has no travel: a bet there stands at its end.
    if (!(range > 0)) return range == 0 && bet >= max ? 1 : 0;
    // Reached only with a range above zero, so the division always has a divisor.
    return std::clamp((bet - min) / range, 0.0, 1.0);
}

// Redraws a panel that already exists and never creates one. Figures that arrive earlier wait in
// the maps until openStakeOptions makes the panel and calls this.
void TableStakes::updateRankeadaProInfo(const std::string& seat) {
    auto it = proInfos.find(seat);
    if (it == proInfos.end() || !it->second || table_.getNick(seat).empty()) return;
    const auto& panel = it->second;
    // A seat whose outside balance was never set has nothing to show yet, so its texts are left
    // alone.
    if (!proCashOutGame->hasValue(seat)) {
        panel->setVisible(false);
        return;
    }
    // The missing bet is written into the map as 0, not just shown as 0. Below a positive minimum
    // it puts the coin at the start of the bar.
    if (!proCashBets->hasValue(seat)) proCashBets->put(seat, 0);
    const double bet = proCashBets->get(seat, 0).toNumber();
    setText(panel.get(), "nome", table_.getNick(seat));
    setText(panel.get(), "aposta", ZTStringUtils::formatInt(bet));
    setText(panel.get(), "saldo", "V$ " + ZTStringUtils::formatInt(proCashOutGame->get(seat, 0).toNumber()));
    setText(panel.get(), "min", ZTStringUtils::formatIntWithKs(minBet, 10000));
    setText(panel.get(), "max", ZTStringUtils::formatIntWithKs(maxBet, 10000));
    const double f = betFraction(bet, minBet, maxBet);
    auto track = panel->getChildByName("track");
    // Start and travel come from the clip's own track, so the coin follows the artwork. The track
    // drawn at 62 with a length of 146 puts a fraction of 0.5 at 62 + 73 = 135.
    const double start = track ? track->x() : 0, travel = track ? track->width() : 0;
    if (auto fill = panel->getChildByName("maskbar")) fill->setScaleX(f);
    if (auto coin = panel->getChild<pf::MovieClip>("moeda")) {
        // Frame 2 is the coin with the light ring.
        coin->gotoAndStop(2);
        coin->setX(start + f * travel);
    }
    // Half the text's width is taken off to centre it under the coin: with the coin at 135 and a
    // field 100 wide, x is 85.
    if (auto text = panel->getChildByName("aposta")) text->setX(start + f * travel - text->width() / 2);
}

// Makes the seat's panel on first use and returns the same one afterwards, so its click listener
// is added once. Clicking a panel toggles the options.
pf::MovieClipPtr TableStakes::stakePanel(const std::string& seat) {
    // The lookup inserts an empty entry for a new seat, which stays empty if the clip cannot be
    // made. Code that walks proInfos must therefore check the pointer; the next call here tries
    // again.
    auto& panel = proInfos[seat];
    if (!panel) {
        panel = pf::ClipLibrary::createAs<pf::MovieClip>("RankeadaProPlayerInfo");
        if (!panel) return nullptr;
        panel->setName("proInfo_" + lower(seat));
        panel->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onShowRankeadaProOptions(); }, table_.owner());
    }
    return panel;
}

// Where the panel stands while the options are open, in stage units of 1137 by 640 or the reverse.
// It depends on orientation, user and match state, so it is worked out anew on each call.
pf::Point TableStakes::stakePanelRest(const std::string& seat, const pf::DisplayObject& panel) const {
    const double w = Screen::isLandscape() ? 1137 : 640, h = Screen::isLandscape() ? 640 : 1137;
    const double pw = panel.width(), ph = panel.height();
    const double vipDrop = !Screen::isLandscape() && vipUser() ? 40 : 0;
    const std::string s = compass(seat);
    if (s == "NORTH") return {(w - pw) / 2, STAKE_EDGE + vipDrop};
    if (s == "EAST") return {w - pw - STAKE_EDGE, (h - ph) / 2 + vipDrop};
    if (s == "WEST") return {STAKE_EDGE, (h - ph) / 2 + vipDrop};
    // Above the slider once the match has begun.
    const double lift = table_.gameBegan ? (Screen::isLandscape() ? 150 : 200) : 0;
    // South, and any seat name not matched above. The lift clears the slider: 130 high plus the
    // edge of 16 is 146, under 150 in landscape, and 180 plus 16 is 196, under 200 in portrait. A
    // taller slider needs a larger lift.
    return {(w - pw) / 2, h - ph - STAKE_EDGE - lift + vipDrop};
}

// The parked place shares one coordinate with the rest place, so the panel slides in a straight
// line. In landscape an east panel 270 wide moves from x 1153 to 851 at the same y.
pf::Point TableStakes::stakePanelOff(const std::string& seat, const pf::DisplayObject& panel) const {
    const double w = Screen::isLandscape() ? 1137 : 640, h = Screen::isLandscape() ? 640 : 1137;
    const pf::Point rest = stakePanelRest(seat, panel);
    const std::string s = compass(seat);
    if (s == "NORTH") return {rest.x, -panel.height() - STAKE_EDGE};
    if (s == "EAST") return {w + STAKE_EDGE, rest.y};
    if (s == "WEST") return {-panel.width() - STAKE_EDGE, rest.y};
    return {rest.x, h + STAKE_EDGE};
}

// ================================================================ the stake options

void TableStakes::onShowRankeadaProOptions(bool forceEnable) {
    // One toggle for the panels, the dimming layer and the bet button. forceEnable counts only
    // when this call opens the options.
    if (showingProInfo)
        closeStakeOptions();
    else
        openStakeOptions(forceEnable);
}

void TableStakes::openStakeOptions(bool forceEnable) {
    const bool land = Screen::isLandscape();
    // The dimming layer is made once and reused; clicking it closes the options.
    if (!blackOverlay) {
        blackOverlay = pf::ClipLibrary::createAs<pf::MovieClip>("LightBox");
        if (blackOverlay) {
            blackOverlay->setName("stakeOverlay");
            blackOverlay->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { onShowRankeadaProOptions(); }, table_.owner());
        }
    }
    if (blackOverlay) {
        // Chosen at every opening, because the orientation may differ from the last time.
        blackOverlay->gotoAndStop(land ? 2 : 1);
        table_.gameLayer->addChild(blackOverlay);
        if (table_.gameScreen) {
            // The layer copies the game screen's scale and place so that it lines up with it.
            blackOverlay->setScaleX(table_.gameScreen->scaleX());
            blackOverlay->setScaleY(table_.gameScreen->scaleY());
            blackOverlay->setX(table_.gameScreen->x());
            blackOverlay->setY(table_.gameScreen->y());
        }
        // Closing removes the layer without resetting its alpha, so a reused one would otherwise
        // start at 0.7 and not fade in.
        blackOverlay->setAlpha(0);
        pf::Tween::to(*blackOverlay, SLIDE_S, {{"alpha", 0.7}}, {.owner = table_.owner()});
    }
    for (const auto& seat : table_.getDirections()) {
        auto panel = stakePanel(seat);
        if (!panel) continue;
        // A panel made for a player who has since left is hidden, not destroyed, and serves the
        // next player of that seat.
        if (table_.getNick(seat).empty()) {
            panel->setVisible(false);
            continue;
        }
        // The texts are filled in before the positions are computed, since those use the panel's
        // width and height, which its children can affect.
        updateRankeadaProInfo(seat);
        table_.guiLayer->addChild(panel);
        const pf::Point off = stakePanelOff(seat, *panel), rest = stakePanelRest(seat, *panel);
        panel->setX(off.x);
        panel->setY(off.y);
        panel->setVisible(true);
        pf::Tween::to(*panel, SLIDE_S, {{"x", rest.x}, {"y", rest.y}}, {.owner = table_.owner()});
        Screen::translateTexts(panel.get());
    }
    // Before the match begins the options show the panels alone. The slider is made at the first
    // opening after that and then kept.
    if (!betSlider && table_.gameBegan) makeBetSlider();
    if (betSlider) {
        const bool enabled = table_.turns().myTurn || forceEnable;
        betSlider->setVisible(true);
        // Landscape uses frames 1 and 2, portrait 3 and 4, the second of each pair for waiting. In
        // portrait off turn this gives 3 + 1 = 4.
        betSlider->gotoAndStop((land ? 1 : 3) + (enabled ? 0 : 1));
        auto bet = betSlider->getChild<pf::MovieClip>("betButton");
        if (bet) {
            bet->gotoAndStop(enabled ? 1 : 2);
            bet->setMouseEnabled(enabled);
        }
        // The parts are looked up after the frame change, because each orientation has its own
        // buttons and coin under the same names.
        for (const char* part : {"plusButton", "minusButton", "moeda"})
            if (auto o = betSlider->getChild<pf::InteractiveObject>(part)) o->setMouseEnabled(enabled);
        // The waiting text is placed on the even frames only, so it can be written only once such
        // a frame is showing.
        if (!enabled) {
            setText(betSlider.get(), "waitYourTurn", GameScreen::getString("waitYourTurnToBet"));
            if (bet) setText(bet.get(), "betTxt", GameScreen::getString("bet"));
        }
        // Every opening starts again from the minimum, whatever was chosen before. This has to
        // follow the frame change too, as it moves the bar and coin of the current frame.
        setBetSliderAmount(minBet);
        const double w = land ? 1137 : 640, h = land ? 640 : 1137;
        const double vipDrop = !land && vipUser() ? 40 : 0;
        table_.guiLayer->addChild(betSlider);
        betSlider->setX((w - betSlider->width()) / 2);
        betSlider->setY(h + STAKE_EDGE);
        // Only y moves: x was centred above. In landscape a slider 130 high rises from 656 to 640
        // - 130 - 16 = 494.
        pf::Tween::to(*betSlider, SLIDE_S, {{"y", h - betSlider->height() - STAKE_EDGE + vipDrop}},
                      {.owner = table_.owner()});
        Screen::addButtonFeedback(betSlider.get());
    }
    showingProInfo = true;
}

// The panels slide out but stay attached and visible past the edge; openStakeOptions parks them
// again before their next slide.
void TableStakes::closeStakeOptions() {
    for (const auto& [seat, panel] : proInfos) {
        if (!panel || !panel->visible() || !panel->parent()) continue;
        const pf::Point off = stakePanelOff(seat, *panel);
        pf::Tween::to(*panel, SLIDE_S, {{"x", off.x}, {"y", off.y}}, {.owner = table_.owner()});
    }
    if (betSlider && betSlider->visible()) {
        const double h = Screen::isLandscape() ? 640 : 1137;
        // The callback holds the slider weakly, so a pending tween does not keep it alive and
        // finds nothing if it has gone.
        std::weak_ptr<pf::MovieClip> weak = betSlider;
        pf::Tween::to(*betSlider, SLIDE_S, {{"y", h + STAKE_EDGE}},
                      {.onComplete =
                           [weak] {
                               if (auto s = weak.lock()) s->setVisible(false);
                           },
                       .owner = table_.owner()});
    }
    // The layer goes at once, without a fade, so clicks reach the game again while the panels are
    // still sliding. The pointer is kept for reuse.
    removeFromParent(blackOverlay);
    // Ends a drag still under way, so that later mouse moves do not go on changing the amount.
    draggingBetCoin_ = false;
    showingProInfo = false;
}

// ================================================================ the bet slider

double TableStakes::betTrackLength() const {
    // These must equal the track lengths the slider clip is drawn with; a change on one side alone
    // would part the coin from the end of the bar.
    return Screen::isLandscape() ? 425 : 303;
}

double TableStakes::betTop() const {
    // The slider ends at the smaller of the table's maximum and the player's money in the match: a
    // maximum of 500 with 320 left gives 320. A balance not yet known counts as 0.
    return std::min(maxBet, proCashInGame->get(table_.getMyPosition(), 0).toNumber());
}

void TableStakes::makeBetSlider() {
    betSlider = pf::ClipLibrary::createAs<pf::MovieClip>("RankeadaProBetSlider");
    if (!betSlider) return;
    betSlider->setName("betSlider");
    // Each orientation has its own parts: both are wired once.
    for (int frame : {1, 3}) {
        // A part is found only on the current frame, so the frame is set before wiring. Frames 2
        // and 4 need no pass of their own: they show the same buttons and coin as 1 and 3.
        betSlider->gotoAndStop(frame);
        auto wire = [this](const std::string& part, std::function<void(pf::Event&)> fn) {
            if (auto o = betSlider->getChildByName(part))
                o->addEventListener(pf::MouseEvent::CLICK, fn, table_.owner());
        };
        // Steps up by the minimum, then applies the limits, with the minimum applied last. With a
        // minimum of 50, a maximum of 500 and 320 in the match, 300 becomes 350 and then 320. A
        // maximum of -1 is passed over, leaving the money as the limit.
        wire("plusButton", [this](pf::Event& e) {
            e.stopPropagation();
            double amount = getBetSliderAmount() + minBet;
            if (maxBet > -1) amount = std::min(amount, maxBet);
            amount = std::min(amount, proCashInGame->get(table_.getMyPosition(), 0).toNumber());
            setBetSliderAmount(std::max(amount, minBet));
        });
        wire("minusButton", [this](pf::Event& e) {
            e.stopPropagation();
            // The step down stops at the minimum: with a minimum of 50, 80 goes to 50 and not to
            // 30.
            setBetSliderAmount(std::max(getBetSliderAmount() - minBet, minBet));
        });
        wire("betButton", [this](pf::Event& e) { onBetButton(e); });
        if (auto coin = betSlider->getChildByName("moeda"))
            coin->addEventListener(
                pf::MouseEvent::MOUSE_DOWN,
                [this](pf::Event& e) {
                    e.stopPropagation();
                    // Pressing the coin only arms the drag. Moves and the release are heard on the
                    // stage, so the drag goes on when the pointer leaves the coin.
                    draggingBetCoin_ = true;
                },
                table_.owner());
    }
    if (auto* stage = Screen::getStage()) {
        stage->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_MOVE,
            [this](pf::MouseEvent& e) {
                if (draggingBetCoin_) dragBetCoin(e.stageX);
            },
            table_.owner());
        stage->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent&) { draggingBetCoin_ = false; }, table_.owner());
    }
    // Wiring ended on the portrait frame; openStakeOptions picks the real frame when it shows the
    // slider.
    betSlider->gotoAndStop(1);
}

// The shown text is the first source, so the bet is what the player sees. The stored amount stands
// in when there is no slider, field or digit, or when the number does not fit an int and stoi
// throws.
int TableStakes::getBetSliderAmount() const {
    if (betSlider)
        if (auto t = betSlider->getChild<pf::TextField>("betValue")) {
            // The amount is read back from its digits alone, whatever the locale's grouping.
            const std::string digits = ZTStringUtils::removeNotNumber(t->text());
            if (!digits.empty()) try {
                    return std::stoi(digits);
                } catch (...) {
                }
        }
    return static_cast<int>(betAmount_);
}

// Stores and shows the amount without limiting it; callers keep it in range, and only the fraction
// for the bar and coin is clamped. From 50 to a top of 250, an amount of 150 gives 0.5 and puts
// the landscape coin at 104 + 212.5 = 316.5.
void TableStakes::setBetSliderAmount(double amount) {
    betAmount_ = std::round(amount);
    if (!betSlider) return;
    setText(betSlider.get(), "betValue", ZTStringUtils::formatInt(betAmount_));
    const double f = betFraction(betAmount_, minBet, betTop());
    auto bar = betSlider->getChildByName("bar");
    if (bar) bar->setScaleX(f);
    if (auto coin = betSlider->getChildByName("moeda"))
        coin->setX((bar ? bar->x() : 0) + f * betTrackLength());
}

void TableStakes::dragBetCoin(double stageX) {
    if (!betSlider) return;
    const double top = betTop();
    // Without room above the minimum the amount stays there.
    if (top < minBet) return;
    auto bar = betSlider->getChildByName("bar");
    const double start = bar ? bar->x() : 0, length = betTrackLength();
    // The pointer is converted to the slider's own coordinates, as the slider may be moved or
    // scaled, and held within the track.
    const double x = std::clamp(betSlider->globalToLocal({stageX, 0}).x, start, start + length);
    // The reverse of betFraction: a quarter of the way along, between 50 and a top of 250, gives
    // 50 + 0.25 * 200 = 100.
    const double amount = minBet + (x - start) / length * (top - minBet);
    setBetSliderAmount(amount);
    // setBetSliderAmount has just placed the coin by the rounded amount. Putting it back under the
    // pointer keeps the drag smooth where few amounts share the track.
    if (auto coin = betSlider->getChildByName("moeda")) coin->setX(x);
}

void TableStakes::onBetButton(pf::Event& e) {
    e.stopPropagation();
    // Only on the local player's turn (the enabled frames 1 and 3).
    if (!betSlider || betSlider->currentFrame() % 2 == 0) return;
    // Read before the toggle below closes the options. They close on every accepted press, even
    // when the bet is then refused as a second one.
    const int amount = getBetSliderAmount();
    onShowRankeadaProOptions();
    if (alreadyBet) {
        table_.errorMessage("youAlreadyBet");
        return;
    }
    // Set before the request goes out, so another press while the answer is pending is refused.
    alreadyBet = true;
    table_.showLoadingIcon(&e);
    // canRaiseBet sends this stored amount when the answer arrives, by which time the slider is
    // closed.
    betAmount_ = amount;
    table_.propagateMethod(
        "canRaiseBet", pf::List::make({pf::Value(amount)}),
        table_.whileOpen([this](const pf::Value& answer) { canRaiseBet(answer.toBoolean()); }));
    auto& st = Register::getInstance();
    // A bet sets the count kept for this nick straight to 3, whatever it was; save then writes it
    // out.
    st.setValue("showTutorialCount" + table_.getNick(table_.getMyPosition()), 3);
    st.save();
}

// The loading icon goes for either answer, but the raise is sent only on a yes.
void TableStakes::canRaiseBet(bool canRaise) {
    table_.hideLoadingIcon();
    if (canRaise)
        table_.propagateMethod("endFriendlyPropose",
                               pf::List::make({pf::Value(static_cast<int>(betAmount_))}));
}

// ================================================================ the coins of bets

std::string TableStakes::betCoinText(int bet) {
    // Amounts from 10000 up are shortened to fit the coin: 12500 becomes 12.5K, while 9999 is
    // written in full.
    if (bet >= 10000) return pf::numberToText(bet / 1000.0) + "K";
    return std::to_string(bet);
}

// Shows either everybody's coins, for an ante, or only the coin of the given nick, for a raise.
// The clip goes on the table first and its flight starts after a delay.
void TableStakes::playBetAnimation(const std::string& nick, int bet, bool needAnimateAllCoins) {
    const bool land = Screen::isLandscape();
    auto clip = pf::ClipLibrary::createAs<pf::MovieClip>(land ? "InitialBetAnimationLandscape"
                                                              : "InitialBetAnimationPortrait");
    if (!clip) return;
    const bool lettered = table_.gameTraits().letteredSeats;
    const std::string seat = table_.getPosition(nick);
    if (needAnimateAllCoins) {
        const int seated = static_cast<int>(table_.playerByPosition->length());
        // Lettered tables use frame 8 however many players are seated. Otherwise three players
        // take frame 2, two take frame 3, and any other number frame 1.
        clip->gotoAndStop(lettered ? 8 : seated == 3 ? 2 : seated == 2 ? 3 : 1);
    } else {
        // A nick without a seat, or a seat the clip has no label for, shows nothing; the label is
        // checked before the jump to it.
        if (seat.empty() || clip->frameOfLabel(seat) == 0) return;
        clip->gotoAndStop(seat);
    }
    table_.guiLayer->addChild(clip);
    const std::string text = betCoinText(bet);
    auto writeCoin = [&text](const pf::MovieClipPtr& holder, const std::string& coinName) {
        auto coin = holder ? holder->getChild<pf::DisplayObjectContainer>(coinName) : nullptr;
        auto value = coin ? coin->getChild<pf::DisplayObjectContainer>("betValueText") : nullptr;
        // The amount is drawn twice, as yellow text over a black shadow, so both fields must carry
        // the same words.
        setText(value.get(), "yellowText", text);
        setText(value.get(), "blackText", text);
    };
    const bool southOnly = !needAnimateAllCoins && seat == "SOUTH";
    // The frame for south alone holds its flight under another name than the rest. The frame must
    // already be chosen, as the lookup sees the current one.
    auto animation = clip->getChild<pf::MovieClip>(southOnly ? "animationSouth" : "animation");
    if (southOnly) {
        writeCoin(animation, "southCoin");
    } else if (lettered) {
        for (const char* c : {"ACoin", "BCoin", "CCoin", "DCoin"}) writeCoin(animation, c);
    } else {
        for (const char* c : {"southCoin", "northCoin", "eastCoin", "westCoin"}) writeCoin(animation, c);
    }
    // Each delay outlasts the flight: its 18 frames take 0.75 seconds at 24 a second and 0.9 at
    // 20.
    const double removeAfter = southOnly ? 1.2 : needAnimateAllCoins ? 2.2 : 1.35;
    const int fps = land ? 24 : 20;
    std::weak_ptr<pf::MovieClip> weakClip = clip;
    table_.owner().delayedCall(4, [this, animation, weakClip, fps, removeAfter] {
        // The clip may have been taken off while the call waited, so the flight plays only if it
        // still has a parent.
        if (animation && animation->parent()) AnimationPlayer::play(animation, 1, -1, fps, false, -1);
        table_.animTimeline->append(pf::Tween::delayedCall(removeAfter,
                                                           [weakClip] {
                                                               if (auto c = weakClip.lock())
                                                                   removeFromParent(c);
                                                           },
                                                           {.owner = table_.owner()}));
    });
}

// ================================================================ the coins of the winners

void TableStakes::rankeadaProCoinsAnimation(const pf::MapPtr& playersPoints, bool isSoloGame,
                                            bool winWithLessPoints) {
    // The setting counts as on when the remote configuration has no value for it.
    if (!RemoteConfigFirebase::isConfEnabled("DISTRIBUTE_COINS_RANKEADA_ENABLED", true) || !playersPoints)
        return;
    std::vector<std::string> winners;
    if (isSoloGame) {
        std::vector<std::string> seats = {"SOUTH", "NORTH"};
        // East and west join only at a table of more than two seats: a third score adds east and a
        // fourth adds west.
        if (table_.getDirections().size() > 2) {
            if (playersPoints->length() > 2) seats.push_back("EAST");
            if (playersPoints->length() > 3) seats.push_back("WEST");
        }
        std::vector<std::pair<std::string, int>> scores;
        for (const auto& s : seats) {
            const pf::Value v = playersPoints->get(s, pf::Value::null());
            // A score that does not yield an int is left out. Counting it as 0 would make it the
            // best wherever the fewest points win.
            if (const auto points = v.isNumeric() ? pf::exactValue<int>(v) : std::nullopt)
                scores.emplace_back(s, *points);
        }
        if (scores.empty()) return;
        int best = scores.front().second;
        for (const auto& [s, p] : scores) best = winWithLessPoints ? std::min(best, p) : std::max(best, p);
        // Everyone level with the best score wins: 30, 30 and 10 give two winners when more points
        // win.
        for (const auto& [s, p] : scores)
            if (p == best) winners.push_back(s);
    } else {
        double team1 = playersPoints->get("TEAM1", 0).toNumber(),
               team2 = playersPoints->get("TEAM2", 0).toNumber();
        // The swap lets one comparison serve both rules. When fewer points win, 40 against 70
        // becomes 70 against 40 and the first team takes the coins.
        if (winWithLessPoints) std::swap(team1, team2);
        // Ties go to the second team.
        winners = team1 > team2 ? std::vector<std::string>{"SOUTH", "NORTH"}
                                : std::vector<std::string>{"EAST", "WEST"};
    }
    const GameTraits& traits = table_.gameTraits();
    auto avatarName = [&](const std::string& seat) {
        std::string s = lower(seat);
        // The compass helper in reverse: at lettered tables the south winner's avatar name ends in
        // a, west in b, north in c and east in d.
        if (traits.letteredSeats) {
            static const std::map<std::string, std::string> lettered = {
                {"SOUTH", "a"}, {"NORTH", "c"}, {"EAST", "d"}, {"WEST", "b"}};
            if (auto it = lettered.find(seat); it != lettered.end()) s = it->second;
        }
        return (isSoloGame ? traits.soloWinnerAvatar : traits.teamWinnerAvatar) + s;
    };
    destinyCoinsToAnimate.clear();
    // Winners whose avatar is not on the table are dropped, and the coins are then shared among
    // those found. With none found, nothing is shown.
    for (const auto& w : winners)
        if (auto avatar = table_.getObj(avatarName(w))) destinyCoinsToAnimate.push_back(avatar);
    if (destinyCoinsToAnimate.empty()) return;
    const bool land = Screen::isLandscape();
    auto clip = pf::ClipLibrary::createAs<pf::MovieClip>(land ? "EarnedCoinsAnimationLandscape"
                                                              : "EarnedCoinsAnimationPortrait");
    if (!clip) return;
    const int seated = static_cast<int>(table_.playerByPosition->length());
    clip->gotoAndStop(seated == 3 ? 2 : seated == 2 ? 3 : 1);
    table_.guiLayer->addChild(clip);
    earnedCoinsAnimation = clip;
    auto animation = clip->getChild<pf::MovieClip>("animation");
    if (!animation) return;
    std::weak_ptr<pf::MovieClip> weak = clip;
    // The coins fly once the burst has played, from where its last frame left them. The clip is
    // held weakly in case it goes before that.
    AnimationPlayer::play(animation, 1, -1, 30, false, -1, [this, weak] {
        if (auto c = weak.lock()) flyEarnedCoins(c);
    });
}

void TableStakes::flyEarnedCoins(const pf::MovieClipPtr& clip) {
    auto animation = clip->getChild<pf::MovieClip>("animation");
    if (!animation || destinyCoinsToAnimate.empty()) return;
    // The burst of the clip's frame holds the coins of the table's players (10 for two, 15 for
    // three, 20 for four), and every coin it shows flies: coin1 to coin10, then coin16 to coin20,
    // then coin11 to coin15.
    std::vector<pf::DisplayObjectPtr> coins;
    for (const auto& [from, to] : {std::pair{1, 10}, std::pair{16, 20}, std::pair{11, 15}})
        for (int i = from; i <= to; ++i)
            if (auto coin = animation->getChildByName("coin" + std::to_string(i))) coins.push_back(coin);
    const int n = static_cast<int>(coins.size()), w = static_cast<int>(destinyCoinsToAnimate.size());
    // Coins per winner, rounded to the nearest: 20 coins for three winners give 7, 7 and 6. At
    // least 1 is kept because it divides the index below.
    const int per = std::max(1, static_cast<int>(std::floor(static_cast<double>(n) / w + 0.5)));
    for (int k = 0; k < n; ++k) {
        const auto& coin = coins[static_cast<size_t>(k)];
        // Coins left over by the rounding go to the last winner: 10 coins for three give 3, 3 and
        // 4.
        const auto& target = destinyCoinsToAnimate[std::min(k / per, w - 1)];
        // Avatar and coins have different parents, so the avatar's origin goes through global
        // coordinates into those of the burst.
        const pf::Point global = target->localToGlobal({0, 0});
        const pf::Point to = animation->globalToLocal(global);
        // All coins leave together, but each takes a tenth of a second longer than the one before,
        // 0.8, 0.9 and so on, so they land one by one while shrinking to nothing.
        pf::Tween::to(*coin, 0.8 + k / 10.0, {{"x", to.x}, {"y", to.y}, {"scale", 0}},
                      {.ease = pf::Ease::quartOut, .owner = table_.owner()});
    }
    std::weak_ptr<pf::MovieClip> weak = clip;
    table_.animTimeline->append(pf::Tween::delayedCall(2.2,
                                                       [this, weak] {
                                                           if (auto c = weak.lock()) removeFromParent(c);
                                                           // The pointer is cleared only if it still names this
                                                           // clip, so a newer animation started meanwhile keeps
                                                           // its own.
                                                           if (earnedCoinsAnimation == weak.lock())
                                                               earnedCoinsAnimation.reset();
                                                       },
                                                       {.owner = table_.owner()}));
}

}  // namespace zt
