// The user's piece after a roll: the suggestion, the selection marks, the destination and the
// dotted path to it, the barrier in the way, the arrows' order, and the hints with their setting.
#include <algorithm>

#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "parchis/ParchisClips.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/ParchisMoveRule.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"

namespace zt {

// Takes the user from a roll to a marked move, and runs the hint bubble beside it.
// getSuggestedPieceForSelection proposes a piece and selectNextPiece steps to another through
// selectPiece, which records it in selectedPiece and redraws its marks. The link between them is
// getPieceMovementPath: besides returning the tiles, it leaves its verdict in showHighlight and
// barrierOnTile, so it has to run for the right piece before either is read. selectPiece then
// narrows that verdict and hands the path to showAirportBalls. Hints depend on hintsOn, which is
// kept in the Register under a key made from the game type.
void ParchisGameScreen::selectPiece(const pf::MovieClipPtr& piece) {
    if (!piece) return;
    auto arrow = clip("selection_seta"), ball = clip("selection_bola");
    const double x = piece->x(), y = piece->y();
    if (arrow && ball) {
        // Outside Parchís a piece may be drawn scaled down, and both marks then sit 5 units
        // further left and 9 higher than for a full-size piece, for example x + 9.55 instead of x
        // + 14.55 for the arrow.
        const bool small = !isParchis() && piece->scaleX() < 1;
        const pf::Point a = isParchis() ? pf::Point{x + 11.55, y - 20.55}
                            : small     ? pf::Point{x + 9.55, y - 24.55}
                                        : pf::Point{x + 14.55, y - 15.55};
        const pf::Point b = isParchis() ? pf::Point{x + 11.0, y + 14.85}
                            : small     ? pf::Point{x + 9.0, y + 10.85}
                                        : pf::Point{x + 14.0, y + 19.85};
        arrow->setX(a.x);
        arrow->setY(a.y);
        ball->setX(b.x);
        ball->setY(b.y);
        arrow->play();
        ball->play();
        arrow->setVisible(true);
        ball->setVisible(true);
        // The ball under the pieces, the arrow over them.
        moveToTop(ball);
        adjustPiecesLayers();
        moveToTop(arrow);
        if (scoreboard) moveToTop(scoreboard);
    }
    selectedPiece = piece;
    const std::string id = getPieceId(*piece);
    const int tile = getTileOfPiece(id);
    // std::stoi throws on text that does not begin with a number, so getMoveDestinyTile has to
    // return a numeric tile for whichever piece gets here.
    const int dest = std::stoi(getMoveDestinyTile(piece));
    // Old dots go before the early return for a piece already at its goal; cleared any later, the
    // previous piece's path would stay on the board.
    showAirportBalls(false);
    // The path's own verdict: open or not, and the barrier (any pair, the user's own too) that stops it.
    const auto path = getPieceMovementPath(id, std::to_string(dest));
    hideTileSelections();
    const int goal = isParchis() ? 100 : 76;
    if (tile == goal) return;
    pf::MovieClipPtr mark;
    if (dest == goal) {
        // The goal's mark has a place of its own.
        mark = clip("selecao_casa_h");
        if (mark) {
            double mx = 569.45, my = isParchis() ? 364.15 : 376.5;
            if (!isLandscape()) {
                mx = 320.55;
                my = isParchis() ? (hasAds() ? 562.95 : 569.5) : 573.75;
                // In portrait without ads the height stretches with the screen: if getMaxH() is
                // 1.1 times getBaseH(), the Parchís mark moves from 569.5 to 626.45.
                if (!hasAds()) my = my * getMaxH() / getBaseH();
            }
            mark->setX(mx);
            mark->setY(my);
        }
        // Replaces the path's verdict for a move that ends on the goal. The checks below can still
        // turn it off, and from here on they only ever lower the flag.
        showHighlight = true;
    } else {
        const bool horizontal = isTileHorizontal(dest);
        mark = clip(horizontal ? "selecao_casa_h" : "selecao_casa_v");
        if (mark) {
            mark->setX(getPieceX(dest, 0) + getSelectionOffsetX(horizontal));
            mark->setY(getPieceY(dest, 0) + getSelectionOffsetY(horizontal));
        }
    }
    // A piece at home leaves only on the exit roll; a six must open the user's barrier.
    if (tile < 0 && currentRoll != (isParchis() ? 5 : 6)) showHighlight = false;
    // The comparison is by tile, not by piece, so either half of the user's barrier keeps its mark
    // while a piece standing anywhere else loses it.
    if (isParchis() && (currentRoll == 6 || currentRoll == 7))
        if (auto barrier = getMyPieceOnBarrier(); barrier && getTileOfPiece(getPieceId(*barrier)) != tile)
            showHighlight = false;
    // A mark is a promise: a move the rules refuse (the exit a five calls for, a full start tile) would
    // only lead the user's tap into an error, so it is not marked.
    if (showHighlight && !moveRule(currentRoll).allows(id)) showHighlight = false;
    if (mark) {
        mark->setVisible(showHighlight);
        if (showHighlight) mark->play();
    }
    // Dots are drawn for a refused move too when a barrier is the cause, so the user sees how far
    // the piece would get.
    showAirportBalls(showHighlight || barrierOnTile > 0, &path);
    if (isParchis()) showHighlightOnBarrier();
}

// Clears before it draws: both sets of 20 dots are stopped and hidden on each call, so a path of 3
// tiles leaves nothing over from an earlier one of 10. Without a path, or with show false,
// clearing is all it does to the dots.
void ParchisGameScreen::showAirportBalls(bool show, const std::vector<int>* path) {
    for (const char* name : {"selecao_casa_v", "selecao_casa_h"})
        if (auto o = getObj(name)) moveToTop(o);
    for (int i = 1; i <= 20; ++i)
        for (const std::string& name : {"aerobola" + std::to_string(i), "aerobola_verm" + std::to_string(i)})
            if (auto dot = clip(name)) {
                dot->stop();
                dot->setVisible(false);
            }
    if (!show || !path) return;
    const pf::Point c = geometry.centreOffset();
    const int goal = isParchis() ? 100 : 76;
    // There are 20 clips in a set, so tiles past the twentieth get no dot.
    for (size_t i = 0; i < path->size() && i < 20; ++i) {
        const int tile = (*path)[i];
        // The barrier's own tile gets no dot; showHighlightOnBarrier marks that one.
        if (tile == barrierOnTile) break;
        auto dot = clip((barrierOnTile > 0 ? "aerobola_verm" : "aerobola") + std::to_string(i + 1));
        if (!dot) continue;
        double x = getPieceX(tile, 0), y = getPieceY(tile, 0);
        // The goal's dot is not placed from the goal tile's own coordinates: x comes from the tile
        // before it (99 or 75) and y from a reference object, 3 units above it.
        if (tile == goal) {
            x = getPieceX(goal - 1, 0);
            auto ref = getObj("peca_ref_f11");
            y = ref ? ref->y() - 3 : y;
        }
        dot->setX(x + c.x);
        dot->setY(y + c.y);
        dot->setVisible(true);
        // Start frames fall by 5 from dot to dot so the animation is staggered along the path: the
        // first starts at frame 50, the tenth at 5, and the eleventh at 50 again.
        dot->gotoAndPlay(50 - 5 * static_cast<int>(i % 10));
    }
}

// Reads barrierOnTile as the last getPieceMovementPath left it. In selectPiece, hideTileSelections
// has already put away both barrier marks by the time this runs.
void ParchisGameScreen::showHighlightOnBarrier() {
    if (barrierOnTile > 0) {
        const bool horizontal = isTileHorizontal(barrierOnTile);
        if (auto mark = clip(horizontal ? "selecao_casa_verm_h" : "selecao_casa_verm_v")) {
            mark->setX(getPieceX(barrierOnTile, 0) + getSelectionOffsetX(horizontal));
            mark->setY(getPieceY(barrierOnTile, 0) + getSelectionOffsetY(horizontal));
            mark->setVisible(true);
            mark->play();
        }
    } else if (auto mark = clip("selecao_casa_verm_h")) {
        mark->setVisible(false);
    }
}

void ParchisGameScreen::hideTileSelections() {
    for (const char* name :
         {"selecao_casa_h", "selecao_casa_v", "selecao_casa_verm_h", "selecao_casa_verm_v"})
        if (auto o = clip(name)) {
            o->stop();
            o->setVisible(false);
        }
}

void ParchisGameScreen::enableAllButtons() {
    if (botaoGo) botaoGo->gotoAndStop("go_up");
    for (const auto& a : {botaoSetaEsq, botaoSetaDir})
        if (a) a->gotoAndStop("up");
}

// Tries its choices in strict order: leaving home, opening the user's barrier, a capture, then
// progress towards the goal. The result is null when none fits. It selects nothing itself, but the
// last step overwrites showHighlight through getPieceMovementPath.
pf::MovieClipPtr ParchisGameScreen::getSuggestedPieceForSelection(int roll) {
    auto mine = [this](int n) { return pieceClip("P1" + std::to_string(n)); };
    // Successful choices return through here, so the buttons light up only when there is a piece
    // to act on.
    auto suggest = [this](const pf::MovieClipPtr& piece) {
        if (piece) enableAllButtons();
        return piece;
    };
    if (roll == (isParchis() ? 5 : 6)) {
        // A suggestion is a promise: the way out onto a start tile the user's own pair fills is
        // refused, and the suggestion goes on to the pieces out
        // (ParchisMarksTest.AFiveOntoTheUsersOwnPairOnTheStartTileSuggestsAPieceOut).
        const ParchisMoveRule rules = moveRule(roll);
        for (int n = 1; n <= 4; ++n)
            if (getTileOfPiece("P1" + std::to_string(n)) < 0) {
                // Stops the search instead of trying the next piece, because the pieces at home
                // all leave by the same start tile and what refuses one refuses the rest.
                if (!rules.allows("P1" + std::to_string(n))) break;
                TableSound::play(GameSoundsFiles::PARCHIS_DICE_5_SFX);
                return suggest(mine(n));
            }
    } else if (isParchis() && (roll == 6 || roll == 7)) {
        // With a barrier standing, this branch decides alone: the answer is the barrier's piece
        // or, after a delayed sound, nothing. Captures and progress are not looked at.
        if (auto barrier = getMyPieceOnBarrier()) {
            const std::string id = getPieceId(*barrier);
            if (checkIfCanMovePiece(id[2] - '0', currentPlayerPosition)) return suggest(barrier);
            owner().delayedCall(1, [] { TableSound::play(GameSoundsFiles::DUCK_SFX); });
            return nullptr;
        }
    }
    // A capture first.
    for (int n = 1; n <= 4; ++n) {
        const std::string id = "P1" + std::to_string(n);
        if (getTileOfPiece(id) < 0) continue;
        const int dest = std::stoi(getMoveDestinyTile(mine(n), roll));
        const auto& there = piecesOnTiles.at(dest);
        // The second character of an id is the player, so "P23" belongs to player 2. A tile for
        // two counts here when it holds two pieces of different players; any other tile counts
        // when its single piece is not the user's.
        if (geometry.isDoublePieceTile(dest)) {
            if (isParchis() && there.size() == 2 && there[0][1] != there[1][1]) return suggest(mine(n));
        } else if (there.size() == 1 && there[0][1] != '1') {
            return suggest(mine(n));
        }
    }
    // Then the piece nearest its goal that the roll carries along an open path.
    pf::MovieClipPtr suggestion, finalRow;
    int best = 100, largest = 0;
    for (int n = 1; n <= 4; ++n) {
        const std::string id = "P1" + std::to_string(n);
        const int tile = getTileOfPiece(id);
        if (tile < 0) continue;
        const int d = getPieceDistanceToGoal(id);
        // Called for its effect on showHighlight, which the next line reads; the returned path is
        // not needed. The d >= roll test there drops a piece the roll would carry past its goal.
        getPieceMovementPath(id, getMoveDestinyTile(mine(n), roll));
        if (!(d < best && d >= roll && showHighlight)) continue;
        // Outside Parchís, a piece in its last few steps can be set aside in finalRow so that one
        // further back moves first. With a roll of 2 and distances of 4 and 30, the first goes to
        // finalRow and the second is suggested. A roll of 4 would bring the first home exactly, so
        // it becomes the suggestion.
        if (!isParchis() && d != roll && d < 6 && d > largest) {
            finalRow = mine(n);
            largest = d;
        } else {
            suggestion = mine(n);
            best = d;
        }
    }
    return suggest(suggestion ? suggestion : finalRow);
}

ParchisMoveRule ParchisGameScreen::moveRule(int value, int screenPlayer) const {
    return ParchisMoveRule(gameType, piecesOnTiles, ids, value, screenPlayer);
}

// Only tiles 1 to 68 count, so two pieces at home or on the tiles numbered above 68 are no
// barrier. Of a pair, the higher-numbered piece is returned: P11 and P13 together give P13.
pf::MovieClipPtr ParchisGameScreen::getMyPieceOnBarrier() const {
    if (!isParchis()) return nullptr;
    for (int n = 2; n <= 4; ++n) {
        const int tile = getTileOfPiece("P1" + std::to_string(n));
        if (tile < 1 || tile > 68) continue;
        for (int m = 1; m < n; ++m)
            if (getTileOfPiece("P1" + std::to_string(m)) == tile) return pieceClip("P1" + std::to_string(n));
    }
    return nullptr;
}

// Counts the steps left. The 0 returned for an id that is not three characters long is the same
// value a finished piece has. Outside Parchís only player 1 is measured; the others get a flat 99.
int ParchisGameScreen::getPieceDistanceToGoal(const std::string& id) const {
    if (id.size() != 3) return 0;
    const int tile = getTileOfPiece(id);
    const int player = id[1] - '0';
    if (!isParchis()) return player == 1 ? (tile > 52 ? 76 - tile : 58 - tile) : 99;
    switch (player) {
        case 1:
            return tile >= 69 ? 100 - tile : 76 - tile;
        case 2:
            // The shared lap has 68 tiles, and 127 is 59 + 68, so the count runs on across its
            // end: player 2 has 59 steps left on tile 68 and 58 on tile 1. Players 3 and 4 follow
            // the same pattern.
            return tile >= 85 && tile <= 92 ? 92 - tile : tile < 52 ? 59 - tile : 127 - tile;
        case 3:
            return tile >= 77 && tile <= 84 ? 84 - tile : tile < 35 ? 42 - tile : 110 - tile;
        default:
            return tile >= 69 && tile <= 76 ? 76 - tile : tile < 18 ? 25 - tile : 93 - tile;
    }
}

void ParchisGameScreen::selectNextPiece(bool right) {
    if (!selectedPiece || !myTurn() || canRoll) return;
    std::vector<std::pair<int, std::string>> order;
    for (int n = 1; n <= 4; ++n)
        order.emplace_back(getPieceDistanceToGoal("P1" + std::to_string(n)), "P1" + std::to_string(n));
    // Nearest to the goal comes first, and pieces at home, whose tiles are negative, come last.
    // The stable sort keeps equal distances in piece order, so repeated presses visit pieces
    // sharing a tile in a fixed cycle.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::string current = getPieceId(*selectedPiece);
    int at = 0;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].second == current) at = static_cast<int>(i);
    for (int step = 1; step <= 4; ++step) {
        // The added 4 keeps the index positive: from 0, one step right gives -1, which becomes 3.
        // The fourth step lands on the current piece again, so it is reselected when the others
        // have all finished.
        const int i = ((at + (right ? -step : step)) % 4 + 4) % 4;
        if (order[static_cast<size_t>(i)].first == 0) continue;
        selectPiece(pieceClip(order[static_cast<size_t>(i)].second));
        return;
    }
}

// ---------------------------------------------------------------------- hints

void ParchisGameScreen::checkHints() {
    std::string key = gameType + "_hintsOn";
    // toggleHints must build the key in exactly this way, lower case included, or the saved choice
    // would not be found. The cast is needed because std::tolower is undefined for negative char
    // values.
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto& store = Register::getInstance();
    // Hints are on until the user turns them off; a stored choice is left alone.
    if (!store.hasKey(key)) store.setValue(key, pf::Value(true));
    hintsOn = store.getValue(key).toBoolean();
    updateHints();
}

void ParchisGameScreen::updateHints() {
    if (!hintsOn) hideHintMsg();
}

void ParchisGameScreen::toggleHints(bool) {
    hintsOn = !hintsOn;
    std::string key = gameType + "_hintsOn";
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Register::getInstance().setValue(key, pf::Value(hintsOn));
    updateHints();
}

void ParchisGameScreen::showHintMsg(const std::string& text, double delay, int lines, bool noMove) {
    if (!hintsOn) return;
    // The two bonus tips are recognised by their text, and are dropped when no piece could use the
    // bonus.
    if ((text == getString("parchisTipPlus20") || text == getString("parchisTipPlus10")) &&
        !checkIfCanMovePieces("A"))
        return;
    auto hint = clip("hint_msg");
    if (!hint) return;
    if (noMove) showingNoMoveHintMsg = true;
    hint->gotoAndStop(std::string(isLandscape() ? "land_" : "port_") + std::to_string(lines) + "lines");
    if (auto msg = getObjAs<pf::TextField>("msg", hint.get())) msg->setText(text);
    // An entrance still running from an earlier hint would fight over y and alpha with the values
    // set next.
    pf::Tween::killTweensOf(*hint);
    hint->setY(isLandscape() ? 400 : 900);
    hint->setAlpha(0);
    hint->setVisible(true);
    // The bubble rests over the top homes: the pieces there, raised as each turn lays the board
    // out, would be drawn over its text (ParchisHintInViewTest.TheHintToLeaveHomeCoversNoneOfTheUsersPieces).
    moveToTop(hint);
    pf::Tween::to(
        *hint, 0.5,
        {{"y", isLandscape() ? ParchisClips::HINT_REST_Y_LANDSCAPE : ParchisClips::HINT_REST_Y_PORTRAIT},
         {"alpha", 1}},
        {.delay = delay, .ease = pf::Ease::strongOut, .owner = owner()});
    // In milliseconds, and set to when the entrance begins, so it lies in the future while the
    // delay runs.
    lastHintTime = static_cast<double>(pf::EventLoop::current().now()) + delay * 1000;
}

void ParchisGameScreen::hideHintMsg(bool tapped) {
    // Cleared before the early return, so the flag drops even when no bubble is visible.
    showingNoMoveHintMsg = false;
    auto hint = clip("hint_msg");
    if (!hint || !hint->visible()) return;
    const double shown = static_cast<double>(pf::EventLoop::current().now()) - lastHintTime;
    // The hide may run seconds later; a weak pointer lets the clip be destroyed meanwhile, and the
    // call then does nothing.
    std::weak_ptr<pf::MovieClip> weak = hint;
    auto hide = [weak] {
        if (auto h = weak.lock()) {
            pf::Tween::killTweensOf(*h);
            h->setVisible(false);
        }
    };
    // A hint stays long enough to be read, counted from when it arrives (it may still be on its way).
    if (shown < 3000 && !tapped)
        owner().delayedCall((3000 - shown) / 1000.0 + 0.5, hide);
    else
        hide();
}

}  // namespace zt
