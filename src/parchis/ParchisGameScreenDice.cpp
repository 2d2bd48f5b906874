// The user's side of a turn: the go button, the arrows, the dice, taps on pieces and on the
// destination, the requests sent, the display of any seat's roll and the three sixes.
#include <cmath>

#include "graphics/table/TableSound.h"
#include "parchis/ParchisGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

void ParchisGameScreen::wireControls() {
    botaoGo = clip("botao_go");
    botaoSetaEsq = clip("botao_seta_left");
    botaoSetaDir = clip("botao_seta_right");
    for (const auto& b : {botaoGo, botaoSetaEsq, botaoSetaDir}) {
        if (!b) continue;
        if (!isLandscape() && hasAds()) b->setY(936);
        b->setVisible(false);
    }
    if (botaoGo) {
        botaoGo->gotoAndStop("dice_disabled");
        botaoGo->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { goPress(); }, owner());
        botaoGo->addEventListener(
            pf::MouseEvent::ROLL_OUT, [this](pf::Event&) { goLeave(); }, owner());
        botaoGo->addEventListener(
            pf::MouseEvent::MOUSE_UP, [this](pf::Event& e) { goRelease(e); }, owner());
    }
    for (bool right : {false, true}) {
        const auto& arrow = right ? botaoSetaDir : botaoSetaEsq;
        if (!arrow) continue;
        arrow->gotoAndStop("disabled");
        arrow->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this, right](pf::Event&) { arrowPress(right); }, owner());
        arrow->addEventListener(
            pf::MouseEvent::ROLL_OUT, [this, right](pf::Event&) { arrowUp(right); }, owner());
        arrow->addEventListener(
            pf::MouseEvent::MOUSE_UP, [this, right](pf::Event&) { arrowUp(right); }, owner());
    }
}

void ParchisGameScreen::goPress() {
    if (!botaoGo) return;
    const std::string face = botaoGo->currentLabel();
    if (face == "dice_disabled" || face == "go_disabled") return;
    goPressed = true;
    TableSound::play(GameSoundsFiles::PARCHIS_BUTTON_SFX);
    botaoGo->gotoAndStop(face[0] == 'd' ? "dice_down" : "go_down");
}

void ParchisGameScreen::goLeave() {
    if (!botaoGo || !myTurn() || !goPressed) return;
    goPressed = false;
    const std::string face = botaoGo->currentLabel();
    if (face == "dice_down") botaoGo->gotoAndStop("dice_up");
    if (face == "go_down") botaoGo->gotoAndStop("go_up");
}

void ParchisGameScreen::goRelease(pf::Event& e) {
    if (!botaoGo || !goPressed) return;
    const std::string face = botaoGo->currentLabel();
    if (face == "dice_disabled" || face == "go_disabled") return;
    goPressed = false;
    if (face[0] == 'd') {
        botaoGo->gotoAndStop("dice_disabled");
    } else {
        botaoGo->gotoAndStop("go_disabled");
        for (const auto& a : {botaoSetaEsq, botaoSetaDir})
            if (a) a->gotoAndStop("disabled");
    }
    if (canRoll) {
        throwDice();
    } else {
        showLoadingIcon(&e);
        goButtonActivate();
    }
    hideHintMsg();
}

void ParchisGameScreen::arrowPress(bool right) {
    const auto& arrow = right ? botaoSetaDir : botaoSetaEsq;
    if (!arrow || !myTurn() || arrow->currentLabel() == "disabled") return;
    TableSound::play(GameSoundsFiles::PARCHIS_BUTTON_SFX);
    arrow->gotoAndStop("down");
    selectNextPiece(right);
}

void ParchisGameScreen::arrowUp(bool right) {
    const auto& arrow = right ? botaoSetaDir : botaoSetaEsq;
    if (!arrow || !myTurn() || arrow->currentLabel() == "disabled") return;
    arrow->gotoAndStop("up");
}

void ParchisGameScreen::throwDice() {
    // The dice area stays live until the roll arrives; a second tap meanwhile throws nothing. The
    // turn is the dice area's test: the go button throws on its face alone.
    if (!canRoll || throwSent_) return;
    if (auto dado = clip("dado")) {
        dado->setVisible(true);
        dado->gotoAndPlay("animation");
    }
    throwSent_ = true;
    propagateMethod("diceClicked");
}

void ParchisGameScreen::pieceTapped(pf::Event& e) {
    if (!myTurn() || canRoll || !gameScreen) return;
    auto* mouse = dynamic_cast<pf::MouseEvent*>(&e);
    if (!mouse) return;
    const pf::Point local = gameScreen->globalToLocal({mouse->stageX, mouse->stageY});
    const double x = local.x - 12, y = local.y - 12;
    pf::MovieClipPtr nearest;
    double best = 0;
    for (int n = 1; n <= 4; ++n) {
        auto piece = pieceClip("P1" + std::to_string(n));
        if (!piece) continue;
        const double dx = std::trunc(std::abs(x - piece->x())), dy = std::trunc(std::abs(y - piece->y()));
        const double d = std::sqrt(dx * dx + dy * dy);
        if (!nearest || d < best) nearest = piece, best = d;
    }
    selectPiece(nearest);
}

void ParchisGameScreen::goButtonActivate(bool selectionMark) {
    if (!selectedPiece) return;
    const std::string id = getPieceId(*selectedPiece);
    const std::string dest = getMoveDestinyTile(selectedPiece);
    if (isParchis() && selectionMark) {
        // A tap on the barrier's tile moves the barrier's other piece.
        if (auto barrier = getMyPieceOnBarrier();
            barrier && getTileOfPiece(getPieceId(*barrier)) == std::stoi(dest)) {
            selectPiece(barrier);
            return;
        }
    }
    const std::string wire = ids.ownFinalRowLettered(std::stoi(dest));
    // A move sent from the destination's highlight ends the hint as the go button does: a hint of
    // the bonus still on its way would ask for a move already made
    // (ParchisBonusHintTest.TheHintOfTheBonusOf20ShowsOnlyWhileTheBonusWaits/MovedAtOnceByTheHighlight).
    if (selectionMark) hideHintMsg();
    propagateMethod("onPlayMobile",
                    pf::List::make({pf::Value(ids.pieceToServer(id)), pf::Value(ids.tileToServer(wire))}));
}

std::string ParchisGameScreen::getMoveDestinyTile(const pf::MovieClipPtr& pieceArg, int roll) const {
    const auto& piece = pieceArg ? pieceArg : selectedPiece;
    if (!piece) return "-1";
    const std::string id = getPieceId(*piece);
    const int tile = getTileOfPiece(id);
    const int player = id.size() == 3 ? id[1] - '0' : 1;
    if (tile < 0) return std::to_string(geometry.exitTile(player));
    const int move = roll >= 0 ? roll : currentRoll;
    int next = tile + move;
    if (isParchis()) {
        if (tile < 69 && next > 68) next += 24;
        if (next > 100) return std::to_string(tile);
    } else {
        if (tile < 53 && next > 52) next += 18;
        if (next > 76) return std::to_string(tile);
    }
    return std::to_string(next);
}

bool ParchisGameScreen::checkIfCanMovePiece(int n, const std::string& seat) {
    const int roll = seat == "A" ? lastDiceResultSouth : currentRoll;
    const std::string id = "P" + std::to_string(playerOf(seat)) + std::to_string(n);
    auto piece = pieceClip(id);
    if (!piece) return false;
    const int tile = getTileOfPiece(id);
    const auto path = getPieceMovementPath(id, getMoveDestinyTile(piece, roll));
    // A cue only (the dice, the duck): the referee or the server judges the move itself.
    if (path.size() == 1 && path.front() == tile) return false;
    if (tile < 0 && roll != (isParchis() ? 5 : 6)) return false;
    if (isParchis())
        for (int t : path)
            if (t < 69 && piecesOnTiles.pairOfOnePlayer(t)) return false;
    // A full start tile keeps its house's pieces in whoever's two pieces fill it: the referee counts
    // that exit out and passes the turn when it is the only one, so the screen must not promise it
    // (ParchisMarksTest.AFiveOntoAFullStartTileWithNothingElseToMoveSoundsTheDuck).
    if (isParchis() && tile < 0 && piecesOnTiles.count(path.front()) >= 2) return false;
    return true;
}

bool ParchisGameScreen::checkIfCanMovePieces(const std::string& seat) {
    for (int n = 1; n <= 4; ++n)
        if (checkIfCanMovePiece(n, seat)) return true;
    return false;
}

void ParchisGameScreen::onDiceRoll(int roll, const std::string& seatArg) {
    if (roll == 0) return;
    const std::string seat = seatArg.empty() ? currentPlayerPosition : seatArg;
    hideLoadingIcon();
    canRoll = false;
    throwSent_ = false;
    if (seat == "A") {
        hideHintMsg();
        lastDiceResultSouth = roll;
    }
    if (roll == 7) {
        currentDice = 6;
        currentRoll = 7;
    } else if (roll < 7) {
        currentDice = currentRoll = roll;
    } else {
        currentRoll = roll;
    }
    if (roll == 6 || roll == 7)
        ++rolled6Count;
    else if (roll < 10)
        rolled6Count = 0;
    const bool canMove = checkIfCanMovePieces(currentPlayerPosition);
    beginBatch();
    if (roll < 10) {
        at(0.2, [this, seat] {
            stopTimers();
            if (isParchis())
                if (auto corner = diceCorner(seat)) corner->hideFace();
            if (auto dado = clip("dado")) {
                dado->setVisible(true);
                if (dado->currentFrame() != 7) dado->gotoAndPlay("animation");
            }
        });
        at(-0.7, [this] { playDadoSound(); });
        const bool threeSixes = rolled6Count == 3;
        if (threeSixes) rolled6Count = 0;
        if (isParchis() && seat == "A" && rolled6Count > 0) onExtraPlay("DICE_6", seat);
        const int face = currentDice;
        const bool sixAgain = (roll == 6 || roll == 7) && !threeSixes;
        at(0.6, [this, seat, roll, face, sixAgain, threeSixes, canMove] {
            // The house is looked at as the dice stop: a piece may have left it meanwhile.
            const bool exitFive = isParchis() && roll == 5 && hasPieceOnStartingTile(seat);
            if (auto dado = clip("dado")) {
                if (sixAgain || exitFive) {
                    moveToTop(dado);
                    dado->gotoAndPlay(sixAgain ? "animation6" : "animation5");
                } else {
                    dado->gotoAndStop("d" + std::to_string(roll == 7 ? 6 : face));
                }
            }
            if (threeSixes) {
                consecutiveSixes(seat);
            } else if (seat == "A" && canMove) {
                selectPiece(getSuggestedPieceForSelection(currentRoll));
            }
        });
        if (seat != "A" && hasPieceOnStartingTile(seat) && roll == (isParchis() ? 5 : 6))
            at(1.0, [] { TableSound::play(GameSoundsFiles::PARCHIS_START_TILE_DICE_SFX); });
        if (roll == 7 && !threeSixes) {
            at(0.6, [this, seat] {
                if (auto plus = seatClip("animacao_mais1_", seat)) {
                    if (auto dado = getObj("dado"); dado && dado->parent()) moveToTop(plus);
                    plus->setVisible(true);
                    plus->gotoAndPlay("animShow");
                    showingPlus[seat] = true;
                }
                TableSound::play(GameSoundsFiles::PARCHIS_ONE_MORE_MOVE_SFX);
            });
        } else {
            at(1.0, [] {});
        }
    } else if (roll == 10) {
        at(0.4, [this, seat] {
            stopTimers();
            if (auto dado = getObj("dado")) dado->setVisible(false);
            if (auto d = seatClip("animacao_dado_", seat)) d->gotoAndPlay("animDadoHide");
        });
        at(0.6, [this, seat] {
            if (auto d = seatClip("animacao_dado_", seat)) {
                d->setVisible(true);
                d->gotoAndPlay("anim10show");
            }
            if (seat == "A") selectPiece(getSuggestedPieceForSelection(10));
            TableSound::play(GameSoundsFiles::PARCHIS_MOVE_MORE_SFX);
        });
    }
    if (!canMove) {
        at(roll < 10    ? 0.6
           : roll == 10 ? 1.0
                        : 0.2,
           [this, seat] {
               if (auto d = seatClip("animacao_dado_", seat)) d->setVisible(false);
               if (seat == "A") TableSound::play(GameSoundsFiles::DUCK_SFX);
           });
    }
    appendBatch();
}

void ParchisGameScreen::hideDiceOnThrow(const std::string& seat, int face) {
    auto d = diceCorner(seat);
    if (!d) return;
    // The die's way out shows its face: the throw just made, which the board's dice showed while
    // the seat's die hid, not an earlier one of the seat's
    // (ParchisRoadTest.OnTheParchisBoardTheSmallDiceBesideASeatShowsNoOtherNumberThanTheBoardsDice).
    d->setFace(face);
    d->gotoAndPlay("animDadoHide");
}

void ParchisGameScreen::animateHideDice(const std::string& seat) {
    auto d = seatClip("animacao_dado_", seat);
    if (!d) return;
    const int f = d->currentFrame();
    d->gotoAndPlay(f >= 2 && f <= 11 ? "anim10hide" : f >= 22 && f <= 31 ? "anim20hide" : "animDadoHide");
}

void ParchisGameScreen::consecutiveSixes(const std::string& seat) {
    if (!isParchis()) {
        TableSound::play(GameSoundsFiles::PARCHIS_CAPTURED_SFX);
        return;
    }
    // A piece within 7 tiles of its goal (in its final row) stays; one already sent home by a capture
    // counts as far from it and goes home again, with its sound.
    if (lastMovedPiece.empty() || !playerHasPiece(seat, lastMovedPiece) ||
        getPieceDistanceToGoal(lastMovedPiece) <= 7)
        return;
    auto piece = pieceClip(lastMovedPiece);
    auto home = getObj("peca_ref_p" + lastMovedPiece.substr(1));
    if (!piece || !home) return;
    TableSound::play(lastMovedPiece[1] == '1' ? GameSoundsFiles::PARCHIS_CAPTURED_SFX
                                              : GameSoundsFiles::PARCHIS_CAPTURE_SFX);
    pf::Tween::to(*piece, 0.5, {{"x", home->x()}, {"y", home->y()}, {"scale", getPieceScale(false)}},
                  {.owner = owner()});
}

void ParchisGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    GameScreen::errorMessage(msg, std::move(timeline));
    // A refused throw can be thrown again from the dice.
    throwSent_ = false;
    if (auto arrow = getObj("selection_seta"); arrow && arrow->visible()) enableAllButtons();
}

}  // namespace zt
