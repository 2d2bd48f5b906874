// Tile updates from the server or the referee: the screen's tile map, the captures they show and
// the walk of a piece tile by tile with its capture, goal and bonus effects.
#include <algorithm>
#include <cmath>

#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "parchis/ParchisGameScreen.h"
#include "parchis/system/ParchisBoard.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Quarter-circle ease that starts slowly and ends fast: t = 0.6 gives 1 - 0.8 = 0.2, and t = 1
// gives 1. The max keeps a t a hair above 1 from taking the root of a negative number.
double circIn(double t) {
    return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}

// Joins directions onto animation labels, so "up" becomes the end of "finalTileUp". The cast to
// unsigned char is needed because toupper is undefined for negative char values.
std::string capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

// The limit of four digits keeps std::stoi from overflowing on text that passes. A minus sign
// fails the test, so "-1" does not count as a number.
bool isNumber(const std::string& s) {
    return !s.empty() && s.size() <= 4 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c); });
}

}  // namespace

// ---------------------------------------------------------------------- board geometry

void ParchisGameScreen::initializePositionArrays() {
    // Reads the marks placed on the stage, builds the geometry from them and then fills the
    // position tables. The geometry has to be assigned before the tables, because the
    // calculateTileIdPiece methods read it.
    ParchisBoardGeometry::Refs refs;
    referencePieces.clear();
    for (int k = 0; k < 8; ++k) {
        auto r = getObj("peca_ref_x" + std::to_string(k + 1));
        // A missing mark is pushed as null too, so index k keeps standing for mark k + 1. Its
        // coordinates in refs stay at their default.
        referencePieces.push_back(r);
        if (r) refs.lanes[static_cast<size_t>(k)] = {r->x(), r->y()};
    }
    for (int p = 0; p < 4; ++p)
        for (int k = 0; k < 4; ++k)
            if (auto r = getObj("peca_ref_f" + std::to_string(p + 1) + std::to_string(k + 1)))
                refs.goals[static_cast<size_t>(p)][static_cast<size_t>(k)] = {r->x(), r->y()};
    geometry = ParchisBoardGeometry(isParchis(), refs);
    const int tiles = geometry.lastTile();
    // Tiles count from 1 and rows from 0, so tile t lives in row t - 1. Each row holds the three
    // slots a piece can take on the tile.
    tilesPositionsX.assign(static_cast<size_t>(tiles), {0, 0, 0});
    tilesPositionsY.assign(static_cast<size_t>(tiles), {0, 0, 0});
    for (int t = 1; t <= tiles; ++t)
        for (int slot = 0; slot < 3; ++slot) {
            const auto row = static_cast<size_t>(t - 1);
            const auto col = static_cast<size_t>(slot);
            tilesPositionsX[row][col] =
                isParchis() ? calculateTileIdPieceX(t, slot) : calculateTileIdPieceXLudo(t, slot);
            tilesPositionsY[row][col] =
                isParchis() ? calculateTileIdPieceY(t, slot) : calculateTileIdPieceYLudo(t, slot);
        }
}

namespace {

/// The board's geometry drawn from the marks the screen's own geometry holds, for either board.
ParchisBoardGeometry boardOf(const ParchisBoardGeometry& current, bool parchis) {
    // Returns a board by value: a copy when the kind already matches, otherwise a new one built
    // from the same marks. That is more work than a table lookup, which is why getPieceX and
    // getPieceY read the stored positions.
    return current.isParchis() == parchis ? current : ParchisBoardGeometry(parchis, current.refs());
}

}  // namespace

int ParchisGameScreen::calculateTileIdPieceX(int tileId, int positionOnTile) const {
    return boardOf(geometry, true).calculateTileIdPieceX(tileId, positionOnTile);
}

int ParchisGameScreen::calculateTileIdPieceY(int tileId, int positionOnTile) const {
    return boardOf(geometry, true).calculateTileIdPieceY(tileId, positionOnTile);
}

int ParchisGameScreen::calculateTileIdPieceXLudo(int tileId, int positionOnTile) const {
    return boardOf(geometry, false).calculateTileIdPieceX(tileId, positionOnTile);
}

int ParchisGameScreen::calculateTileIdPieceYLudo(int tileId, int positionOnTile) const {
    return boardOf(geometry, false).calculateTileIdPieceY(tileId, positionOnTile);
}

// Gives the x of a slot on an ordinary tile. Goals answer 0 here, because their places depend on
// how many pieces share them and come from getPieceXOnFinalTile. The bounds are checked before the
// table is indexed.
int ParchisGameScreen::getPieceX(int tile, int slot, int forcedLength) const {
    if (tile < 1 || tile > static_cast<int>(tilesPositionsX.size()) || slot < 0 || slot > 2 ||
        isFinalTile(tile))
        return 0;
    // A negative forcedLength means the count in the tile map. A caller moving a piece in passes
    // its own count, since the map does not hold the newcomer yet.
    const int count = forcedLength < 0 ? piecesOnTiles.count(tile) : forcedLength;
    // Three Ludo pieces and more on one tile stand in the crowd's rows.
    if (!isParchis() && count >= 3) return geometry.getPieceX(tile, slot, count);
    return tilesPositionsX[static_cast<size_t>(tile - 1)][static_cast<size_t>(slot)];
}

int ParchisGameScreen::getPieceY(int tile, int slot, int forcedLength) const {
    if (tile < 1 || tile > static_cast<int>(tilesPositionsY.size()) || slot < 0 || slot > 2 ||
        isFinalTile(tile))
        return 0;
    const int count = forcedLength < 0 ? piecesOnTiles.count(tile) : forcedLength;
    if (!isParchis() && count >= 3) return geometry.getPieceY(tile, slot, count);
    return tilesPositionsY[static_cast<size_t>(tile - 1)][static_cast<size_t>(slot)];
}

// Besides returning the tiles, this overwrites showHighlight and barrierOnTile, so both describe
// the last path asked for, even when the question was just checkIfCanMovePiece testing a move.
std::vector<int> ParchisGameScreen::getPieceMovementPath(const std::string& pieceId,
                                                         const std::string& tileId) {
    // Text that is not a plain number, such as the "-1" getMoveDestinyTile returns without a
    // piece, becomes destination -1.
    const int dest = isNumber(tileId) ? std::stoi(tileId) : -1;
    const auto path = geometry.getPieceMovementPath(getTileOfPiece(pieceId), dest, piecesOnTiles);
    showHighlight = path.showHighlight;
    barrierOnTile = path.barrierOnTile;
    return path.tiles;
}

// Works out which place a piece takes in a goal and how many places to lay out. With P11 and P12
// there, adding P13 gives index 2 of 3, while asking for P11 with adding set gives index 0 of 3.
std::pair<int, int> ParchisGameScreen::goalPlace(int tile, const std::string& id, bool adding) const {
    // Without an id the piece is the only one; an absent piece being added takes the last place, one
    // not being added has index -1.
    const auto& list = piecesOnTiles.at(tile);
    if (id.empty()) return {0, 1};
    const auto it = std::find(list.begin(), list.end(), id);
    int index = it == list.end() ? -1 : static_cast<int>(it - list.begin());
    int count = static_cast<int>(list.size());
    if (list.empty()) index = 0;
    if (adding) {
        // The count grows even if the piece is already in the list. moveOtherFinalPieces relies on
        // this to spread the standing pieces and leave room for the one arriving.
        ++count;
        if (it == list.end()) index = count - 1;
    }
    return {index, count};
}

int ParchisGameScreen::getPieceXOnFinalTile(int tile, const std::string& id, bool adding) const {
    const auto [index, count] = goalPlace(tile, id, adding);
    return geometry.goalX(tile, index, count);
}

int ParchisGameScreen::getPieceYOnFinalTile(int tile, const std::string& id, bool adding) const {
    const auto [index, count] = goalPlace(tile, id, adding);
    return geometry.goalY(tile, index, count);
}

// Puts a piece on its own home mark at full scale, without a tween. The mark's name comes from the
// id less its first letter: P12 stands on "peca_ref_p12".
void ParchisGameScreen::placeOnHome(const pf::MovieClipPtr& piece) {
    if (!piece) return;
    if (auto home = getObj("peca_ref_p" + getPieceId(*piece).substr(1))) {
        piece->setX(home->x());
        piece->setY(home->y());
    }
    piece->setScale(1);
}

// The clip and its tile are queued together but leave at different times: movePieceToDestination
// takes the clip while it builds the timeline, and the tile is taken later, when the capturing
// step starts.
void ParchisGameScreen::saveCaptureForLater(const std::string& clipName, const std::string& tile) {
    nextPiecesCaptured.push_back(clipName);
    nextPiecesCapturedTile.push_back(tile);
}

// Chooses a slot from the piece ids rather than from the order the server listed them in, so the
// same pieces on a tile get the same slots whichever way they arrive.
int ParchisGameScreen::getPositionOnTile(int index, const std::vector<std::string>& list,
                                         const std::string& tile) const {
    const int n = static_cast<int>(list.size());
    const int t = isNumber(tile) ? std::stoi(tile) : -1;
    if (isParchis() || n <= 2) {
        if (n == 2) {
            // In a pair the lower id takes slot 1 and the higher slot 2: with P11 and P23, 11 < 23
            // puts P11 in slot 1.
            const int mine = std::stoi(list[static_cast<size_t>(index)].substr(1));
            const int other = std::stoi(list[static_cast<size_t>(1 - index)].substr(1));
            return mine < other ? 1 : 2;
        }
        // A lone piece on a double tile already stands in slot 1 of the pair; on other tiles it
        // takes slot 0.
        if (n == 1 && geometry.isDoublePieceTile(t)) return 1;
        return 0;
    }
    // For larger Ludo groups the slot is the rank among the sorted ids: P31, P11, P21 give P11
    // slot 0, P21 slot 1 and P31 slot 2.
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<int>(std::find(sorted.begin(), sorted.end(), list[static_cast<size_t>(index)]) -
                            sorted.begin());
}

// Handles the new full content of one tile: translates ids to the screen's numbering, checks them,
// spots a capture, starts the walks and stores the content last. An update for a house, whose tile
// starts with 'P', just clears the loading icon and the selection marks.
void ParchisGameScreen::updatePiecesInHouse(const std::vector<std::string>& serverPieces,
                                            const std::string& serverTile) {
    if (serverTile == "0") return;
    const bool house = !serverTile.empty() && serverTile[0] == 'P';
    const std::vector<std::string> list = house ? serverPieces : ids.piecesToScreen(serverPieces);
    std::string tile = ids.toScreen(serverTile);
    hideLoadingIcon();
    for (const char* name : {"selection_seta", "selection_bola"})
        if (auto o = clip(name)) {
            o->stop();
            o->setVisible(false);
        }
    // A three-character tile ending in something other than a digit is a lettered final tile and
    // must be turned into its number, or the number test below would reject it.
    if (tile.size() == 3 && tile[0] != 'P' && !std::isdigit(static_cast<unsigned char>(tile[2])))
        tile = ids.convertFinalTileId(tile);
    if (house) return;
    if (!isNumber(tile) || std::stoi(tile) < 1 || std::stoi(tile) > geometry.lastTile()) {
        Logger::getLogger("parchis::ParchisGameScreen")
            .warn("A tile update for a tile off the board: " + serverTile);
        return;
    }
    // The whole list is checked before a single piece moves, so an unknown id drops the update
    // instead of leaving half of it applied.
    for (const auto& id : list)
        if (!ParchisBoard::parsePiece(id)) {
            Logger::getLogger("parchis::ParchisGameScreen")
                .warn("A tile update with an unknown piece: " + id);
            return;
        }
    const int T = std::stoi(tile);
    // The content before this update decides who is captured. The map itself is left alone until
    // the end of the method.
    const std::vector<std::string> before = piecesOnTiles.at(T);
    bool captured = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& id = list[i];
        // At most one capture is taken per update. On a double tile it needs Parchis and two
        // pieces already there; elsewhere it needs a lone piece of another player. With P11 alone
        // before and P21 alone now, P11 is the victim.
        if (!captured && !before.empty()) {
            std::string victim;
            if (geometry.isDoublePieceTile(T)) {
                if (isParchis() && before.size() == 2)
                    for (const auto& b : before)
                        if (b[1] != id[1]) {
                            victim = b;
                            break;
                        }
            } else if (before.size() == 1 && before[0][1] != id[1]) {
                victim = before[0];
            }
            // The captured piece is gone from the tile's new content.
            if (!victim.empty() && std::find(list.begin(), list.end(), victim) == list.end()) {
                // Must come before the move below, which reads the queue to lengthen its last step
                // and to send the victim home.
                saveCaptureForLater("peca_" + victim, tile);
                captured = true;
            }
        }
        // Pieces that were already on the tile pass through here too; when their path is just the
        // tile they stand on, they do not walk.
        movePieceToDestination("peca_" + id, tile, getPositionOnTile(static_cast<int>(i), list, tile));
    }
    // Stored after the moves have been built, because movePieceToDestination asks the map for the
    // piece's old tile and for the counts without the newcomer.
    piecesOnTiles.setContent(T, list);
}

// Shifts the pieces already in a goal to make room for one arriving. The tweens are returned for
// the caller's batch, staggered by 0.2 seconds: with a delay of 1, the first starts at 1.3 and the
// second at 1.5.
std::vector<pf::TweenPtr> ParchisGameScreen::moveOtherFinalPieces(int goal, double delay) {
    std::vector<pf::TweenPtr> tweens;
    const auto list = piecesOnTiles.at(goal);
    for (size_t i = 0; i < list.size(); ++i) {
        auto piece = pieceClip(list[i]);
        if (!piece) continue;
        tweens.push_back(pf::Tween::to(*piece, list.size() == 1 ? 0.5 : 0.3,
                                       {{"x", getPieceXOnFinalTile(goal, list[i], true)},
                                        {"y", getPieceYOnFinalTile(goal, list[i], true)}},
                                       {.delay = delay + 0.3 + 0.2 * static_cast<double>(i),
                                        .ease = pf::Ease::strongOut,
                                        .owner = owner(),
                                        .overwrite = pf::Overwrite::None}));
    }
    return tweens;
}

// Builds the timeline of one move: a tween per tile, then the captured piece's trip home, the
// Parchis bonus of 20 and the end of the plus animation. Positions are computed now from the map
// before the update, while labels, sounds and layers run in callbacks. The variable delay is the
// running time in seconds that each part starts from.
void ParchisGameScreen::movePieceToDestination(const std::string& clipName, const std::string& tileText,
                                               int slot) {
    auto piece = clip(clipName);
    if (!piece || !isNumber(tileText)) return;
    beginBatch();
    // Drops the five characters of "peca_" and raises the rest to capitals, so that the id matches
    // those in the tile map.
    std::string id = clipName.substr(5);
    for (auto& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const int current = getTileOfPiece(id);
    const int dest = std::stoi(tileText);
    const bool wasOnGoal = isFinalTile(current);
    const auto path = getPieceMovementPath(id, tileText);
    double stepLength = 0.15;
    if (path.size() > 1 && current >= 1) {
        // consecutiveSixes sends this piece home after a third six. A piece leaving home does not
        // set it, as the enclosing test requires a current tile of at least 1.
        if (path.back() != current) lastMovedPiece = id;
        // Long walks get shorter steps: a path of 7 keeps 0.15 seconds a tile, one of 8 to 10
        // takes 0.12, and one of 11 or more takes 0.1.
        if (path.size() > 10)
            stepLength = 0.1;
        else if (path.size() > 7)
            stepLength = 0.12;
    }
    // Copied now because the turn may have passed to another seat by the time the walk ends.
    const std::string colour = getCurrentPlayerColor();
    double delay = 0;
    const bool still = path.size() == 1 && path[0] == current;
    for (size_t k = 0; k < path.size() && !still; ++k) {
        const int tile = path[k];
        const bool last = k + 1 == path.size();
        const int count = piecesOnTiles.count(tile);
        const bool goal = isFinalTile(tile);
        // The last tile counts one more piece than the map holds, the one arriving. In Ludo, a
        // third piece joining two is therefore placed by the crowd's rows. Tiles passed on the way
        // use slot 0.
        double x = getPieceX(tile, last ? slot : 0, last ? count + 1 : count);
        double y = getPieceY(tile, last ? slot : 0, last ? count + 1 : count);
        if (goal) {
            x = getPieceXOnFinalTile(tile, id, true);
            y = getPieceYOnFinalTile(tile, id, true);
            for (auto& tween : moveOtherFinalPieces(tile, delay)) batch_.push_back(tween);
        }
        // The flag uses the count before arrival, so it is set when two or more pieces already
        // stand on the last tile, and never in a goal.
        const double scale = getPieceScale(last && count > 1 && !goal);
        double duration = stepLength;
        pf::EaseFunction ease = pf::Ease::linear;
        // A queued capture makes the last step last 1.1 seconds, leaving time for its animation,
        // and takes precedence over the goal's timing.
        const bool captureHere = last && !nextPiecesCapturedTile.empty();
        if (captureHere) {
            duration = 1.1;
        } else if (goal) {
            const std::string dir = getFinalTileDirection(tile);
            duration = dir == "up" || dir == "down" ? 1 : 1.2;
            ease = circIn;
        }
        // The hop: the piece's art rises and falls once per tile.
        auto hop = std::make_shared<pf::Point>();
        // Follows progress along the longer axis of the step and lifts the art by half a sine
        // wave. From x = 100 to 130, a piece at 115 is half way and its art is at y = -20. A step
        // of no length counts as done, which leaves the art down.
        auto onUpdate = [piece, hop, x, y] {
            auto peao = piece->getChildByName("peao");
            if (!peao) return;
            const double span = std::abs(x - hop->x) > std::abs(y - hop->y) ? x - hop->x : y - hop->y;
            const double done = span == 0
                                    ? 1
                                    : ((std::abs(x - hop->x) > std::abs(y - hop->y) ? piece->x() - hop->x
                                                                                    : piece->y() - hop->y) /
                                       span);
            peao->setY(-20 * std::sin(std::clamp(done, 0.0, 1.0) * 3.14159265));
        };
        // The starting point is known only when the step begins, since earlier steps move the
        // piece first. It is written to the shared hop point here for onUpdate to read.
        auto started = [this, piece, hop, tile, last, goal] {
            *hop = {piece->x(), piece->y()};
            if (goal) {
                playPieceLabel(piece, "finalTile" + capitalised(getFinalTileDirection(tile)));
            } else if (last && !nextPiecesCapturedTile.empty() &&
                       nextPiecesCapturedTile.front() == std::to_string(tile)) {
                playPieceLabel(piece, "capture_" + getCaptureDirection(tile));
                // Taking the tile off the queue here marks this capture as shown, so a later step
                // does not play it again.
                nextPiecesCapturedTile.pop_front();
            }
            stopTimers();
            moveToTop(piece);
            if (scoreboard) moveToTop(scoreboard);
            hideTileSelections();
            showAirportBalls(false);
        };
        auto ended = [this, piece, tile, last, goal, wasOnGoal, colour] {
            if (auto peao = piece->getChildByName("peao")) peao->setY(0);
            playPieceSound();
            if (goal) {
                // Runs after updatePiecesInHouse has stored the new content, so the count includes
                // this piece and 4 means the player's set is complete. The closing sound then
                // plays twice, 1.3 seconds apart.
                if (piecesOnTiles.count(tile) == 4) {
                    playFireworks(colour, tile);
                    TableSound::play(GameSoundsFiles::PARCHIS_END_GAME_SFX);
                    owner().delayedCall(1.3, [] { TableSound::play(GameSoundsFiles::PARCHIS_END_GAME_SFX); });
                } else {
                    if (isParchis())
                        playBonusPopUp("parchis10", piece->x() + 14.65, piece->y() + 4.1);
                    else
                        playBonusPopUp("ludoExtra", piece->x() + 10.4, piece->y() + 7.25);
                    if (isParchis() && colour == getMyColor()) {
                        // Both values become 10 before the check: checkIfCanMovePiece reads
                        // lastDiceResultSouth for seat A, and other code reads currentRoll. The
                        // hint appears only if some piece can use the bonus.
                        currentRoll = lastDiceResultSouth = 10;
                        bool any = false;
                        for (int n = 1; n <= 4; ++n) any = checkIfCanMovePiece(n, "A") || any;
                        if (any) showHintMsg(getString("parchisTipPlus10"), 1.5);
                    }
                }
            }
            if (last) updateLayersOnTile(std::to_string(tile));
            // A piece already in the goal when the move was built is not announced again. One that
            // arrives stops taking the mouse, as it has no further moves.
            if (goal && !wasOnGoal) {
                TableSound::play(GameSoundsFiles::PARCHIS_FINAL_TILE_SFX);
                piece->setMouseEnabled(false);
            }
        };
        const pf::TweenProps props = {{"x", x}, {"y", y}, {"scale", scale}};
        // True when the piece comes out of home onto the tile of the queued capture. The queue's
        // first tile is compared as text, hence the conversion of dest.
        const bool exitCapture = current < 1 && !nextPiecesCapturedTile.empty() &&
                                 nextPiecesCapturedTile.front() == std::to_string(dest);
        if (exitCapture) {
            // Out of home with a capture: the piece walks at once, beside the queue.
            pf::Tween::to(*piece, duration, props,
                          {.delay = delay,
                           .ease = ease,
                           .onStart =
                               [this, started, piece, dest] {
                                   playPieceLabel(piece, "capture_" + getCaptureDirection(dest));
                                   // The tile is removed before started() runs, or started() would
                                   // find it at the front and play the capture label a second
                                   // time.
                                   if (!nextPiecesCapturedTile.empty()) nextPiecesCapturedTile.pop_front();
                                   started();
                               },
                           .onUpdate = onUpdate,
                           .onComplete = ended,
                           .owner = owner(),
                           .overwrite = pf::Overwrite::None});
        } else {
            tweenAt(delay, piece, duration, props, ease, started, ended, onUpdate);
        }
        // Leaves a hundredth of a second between steps, so one tween has ended before the next
        // takes the same properties. Steps of 0.15 start at 0, 0.16, 0.32 and so on.
        delay += duration + 0.01;
    }
    if (!nextPiecesCaptured.empty()) {
        const std::string capturedName = nextPiecesCaptured.front();
        // The callbacks that empty the tile queue have not run yet while the timeline is being
        // built, so the capture's tile is normally still at the front. The destination stands in
        // when it is not.
        const std::string tile = nextPiecesCapturedTile.empty() ? tileText : nextPiecesCapturedTile.front();
        nextPiecesCaptured.pop_front();
        auto captured = clip(capturedName);
        if (captured) {
            const int t = isNumber(tile) ? std::stoi(tile) : dest;
            const std::string dir = getCaptureDirection(t);
            // The captured piece is first knocked 30 units in the capture's direction. The y axis
            // grows downwards, so "up" subtracts.
            double kx = captured->x(), ky = captured->y();
            if (dir == "right") kx += 30;
            if (dir == "left") kx -= 30;
            if (dir == "up") ky -= 30;
            if (dir == "down") ky += 30;
            // On these four tiles the knock waits one more second. The delay is shared, so the
            // bonus and the plus animation move back with it.
            if (isParchis() && (tile == "5" || tile == "22" || tile == "39" || tile == "56")) delay += 1;
            // In a name such as "peca_P12" the character at index 6 is the player's digit, and '1'
            // is the user. It selects the pop-up and the sound for a loss or a gain.
            const bool mine = capturedName.size() > 6 && capturedName[6] == '1';
            tweenAt(delay + 0.05, captured, 0.5, {{"x", kx}, {"y", ky}}, pf::Ease::quintOut,
                    [this, captured, mine, dir] {
                        playPieceLabel(captured, "captured" + capitalised(dir));
                        if (mine)
                            playBonusPopUp("capturaInimiga",
                                           captured->x() + (dir == "left"    ? 0
                                                            : dir == "right" ? 22
                                                                             : 11),
                                           captured->y() + 20);
                        else if (isParchis())
                            playBonusPopUp("parchis20", captured->x() + 10.4, captured->y() + 7.25);
                        else
                            playBonusPopUp("ludoCaptura", captured->x() + 14.65, captured->y() + 4.1);
                        TableSound::play(mine ? GameSoundsFiles::PARCHIS_CAPTURED_SFX
                                              : GameSoundsFiles::PARCHIS_CAPTURE_SFX);
                        if (!mine && isParchis() && myTurn()) showHintMsg(getString("parchisTipPlus20"), 2);
                    });
            // The knock ends at delay + 0.55, so going home at 0.7 is not overwritten by it. The
            // tween has no properties and serves as a timer: home at its start, the respawn label
            // at its end.
            tweenAt(
                delay + 0.7, captured, 0.1, {}, pf::Ease::linear, [this, captured] { placeOnHome(captured); },
                [this, captured] { playPieceLabel(captured, "respawn"); });
        }
        if (isParchis()) {
            delay += 0.7;
            const std::string seat = currentPlayerPosition;
            bool canMove = true;
            if (seat == "A") {
                // Set at once rather than in the callback, because the check on the next line
                // reads the roll of 20 for seat A.
                currentRoll = lastDiceResultSouth = 20;
                canMove = checkIfCanMovePieces("A");
            }
            // The face is copied now, as another roll could change currentDice before this runs;
            // hideDiceOnThrow then shows the number of this throw.
            at(delay, [this, seat, face = currentDice] {
                if (auto dado = getObj("dado")) dado->setVisible(false);
                hideDiceOnThrow(seat, face);
            });
            at(delay + 0.1, [this, seat, canMove] {
                if (auto d = seatClip("animacao_dado_", seat)) {
                    d->setVisible(true);
                    d->gotoAndPlay("anim20show");
                }
                if (seat == "A" && canMove) selectPiece(getSuggestedPieceForSelection(20));
                TableSound::play(GameSoundsFiles::PARCHIS_MOVE_MORE_SFX);
            });
            if (seat == "A" && !canMove) at(delay + 1, [] { TableSound::play(GameSoundsFiles::DUCK_SFX); });
            delay += 0.2;
        }
    }
    const std::string seat = currentPlayerPosition;
    at(delay, [this, seat] { hidePlusAnimation(seat); });
    appendBatch();
}

// Does nothing unless this seat's plus was shown by a roll of 7. The seat's own clip plays its way
// out, while those of the other seats are hidden at once.
void ParchisGameScreen::hidePlusAnimation(const std::string& seat) {
    if (!showingPlus[seat]) return;
    if (auto plus = seatClip("animacao_mais1_", seat)) plus->gotoAndPlay("animHide");
    showingPlus[seat] = false;
    for (const char* other : {"A", "B", "C", "D"})
        if (other != seat)
            if (auto p = seatClip("animacao_mais1_", other)) p->setVisible(false);
}

void ParchisGameScreen::updateLayersOnTile(const std::string& tile) {
    if (tile.empty() || tile[0] == 'P' || !isNumber(tile)) return;
    const auto& list = piecesOnTiles.at(std::stoi(tile));
    if (list.size() >= 2) {
        auto a = pieceClip(list[0]), b = pieceClip(list[1]);
        // The piece lower on the screen goes on top, so it overlaps the one behind it. With equal
        // y the first in the list wins.
        if (a && b) moveToTop(b->y() > a->y() ? b : a);
    }
    if (scoreboard) moveToTop(scoreboard);
}

// Orders by y, then by x, and returns 0 for the same spot, so that adjustPiecesLayers can draw
// pieces from back to front.
int ParchisGameScreen::orderPiece(const pf::DisplayObject& a, const pf::DisplayObject& b) {
    if (a.y() != b.y()) return a.y() < b.y() ? -1 : 1;
    if (a.x() != b.x()) return a.x() < b.x() ? -1 : 1;
    return 0;
}

void ParchisGameScreen::adjustPiecesLayers() {
    // Sorts a copy, which leaves the order of pieces itself untouched. The comparison dereferences
    // its entries, so none may be null.
    auto order = pieces;
    std::stable_sort(order.begin(), order.end(), [](const pf::MovieClipPtr& a, const pf::MovieClipPtr& b) {
        return orderPiece(*a, *b) < 0;
    });
    // Each call puts a piece above the previous ones, so rising order ends with the lowest piece
    // on the screen in front.
    for (const auto& p : order) moveToTop(p);
    // The board is laid again at each start of a turn, also while the bonus move after a capture is
    // chosen: the selection's arrow and destination mark stay over the pieces, or a mark on a tile
    // another piece stands on could not be tapped
    // (ParchisMarksTest.TheBonusMovesMarkOverAnotherPieceTakesTheTap).
    for (const char* name : {"selection_seta", "selecao_casa_v", "selecao_casa_h"})
        if (auto o = getObj(name)) moveToTop(o);
}

void ParchisGameScreen::playBonusPopUp(const std::string& label, double x, double y) {
    auto pop = getObjAs<pf::MovieClip>("microparadinha", guiLayer.get());
    if (!pop || !pop->parent()) return;
    pop->setX(x);
    pop->setY(y);
    pop->setVisible(true);
    moveToTop(pop);
    // The callback holds a weak pointer, so a pending animation does not keep the clip alive, and
    // it does nothing if the clip is gone by then.
    std::weak_ptr<pf::MovieClip> weak = pop;
    AnimationPlayer::play(pop, label, label + "_end", 30, false, 1, [weak] {
        if (auto p = weak.lock()) p->setVisible(false);
    });
}

void ParchisGameScreen::playFireworks(const std::string& colour, int tile) {
    auto fireworks = getObjAs<pf::MovieClip>("fogos");
    if (!fireworks) fireworks = getObjAs<pf::MovieClip>("fogos", guiLayer.get());
    if (!fireworks) return;
    const std::string direction = getFinalTileDirection(tile);
    const std::string label = colour + (direction == "up" || direction == "down" ? "H" : "V");
    // Frame 0 means the art lacks this label. Leaving here, before the clip is shown, avoids
    // fireworks that would stand still on the board.
    if (AnimationPlayer::getFrame(*fireworks, label) == 0) return;
    // Index 0 of 1 asks for the place of a lone piece, so the position does not depend on the four
    // pieces gathered there.
    fireworks->setX(geometry.goalX(tile, 0, 1));
    fireworks->setY(geometry.goalY(tile, 0, 1) - 20);
    fireworks->setVisible(true);
    guiLayer->addChild(fireworks);
    std::weak_ptr<pf::MovieClip> weak = fireworks;
    AnimationPlayer::play(fireworks, label, label + "_end", 30, true, 2, [weak] {
        if (auto f = weak.lock()) {
            f->gotoAndStop(1);
            f->setVisible(false);
        }
    });
}

void ParchisGameScreen::playPieceLabel(const pf::MovieClipPtr& piece, const std::string& label) {
    // A label the piece's art lacks leaves the piece as it is.
    if (!piece || !piece->parent() || AnimationPlayer::getFrame(*piece, label) == 0) return;
    AnimationPlayer::Options options;
    options.initialFrame = label;
    options.lastFrame = label + "_end";
    options.loops = 1;
    // Returns the piece to its first frame after one pass, instead of leaving it in the last pose
    // of the label.
    options.gotoFrameOnEnd = FrameRef(1);
    AnimationPlayer::play(piece, options);
}

}  // namespace zt
