// The Trilha table's play: placements and moves as the controller reports them, a resumed match
// rebuilt and the end of a match.
#include <algorithm>
#include <charconv>
#include <tuple>

#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/value/Map.h"
#include "sound/AudiosDownloader.h"
#include "sound/SoundMananger.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& trilhaTableLog() {
    static Logger& l = Logger::getLogger("TrilhaGameScreen");
    return l;
}

// Accepts a text only if all of it is the number of a board point. An empty text, "7b", " 7" and
// "+7" all give -1, which callers treat as a refusal.
int trilhaPointOf(const std::string& text) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || ptr != text.data() + text.size() || !TrilhaBoard::isPoint(n)) return -1;
    return n;
}

}  // namespace

// True once all 18 pieces have left the drawers, for instance 13 on the board, 3 taken by south
// and 2 by north. A capture during placement does not change the sum. As putOn changes the map at
// once, the move phase begins with the last placement's call, before its slide is seen.
bool TrilhaGameScreen::isMovingTime() const {
    return piecesOnBoard.size() + capturedSouth.size() + capturedNorth.size() == 18;
}

// Null means the point is free, or that the number is no point at all, such as -1.
pf::MovieClipPtr TrilhaGameScreen::pieceOn(int point) const {
    const auto it = piecesOnBoard.find(point);
    return it == piecesOnBoard.end() ? nullptr : it->second;
}

// Read from the clip's name: whatever does not begin with "peca_south" counts as north, and so
// does null. Check for null before relying on the answer.
std::string TrilhaGameScreen::sideOf(const pf::MovieClipPtr& piece) const {
    return piece && piece->name().rfind("peca_south", 0) == 0 ? "SOUTH" : "NORTH";
}

// Puts the piece there at once, without a tween. If the slot is missing, the piece keeps its place
// and visibility.
void TrilhaGameScreen::toSlot(const pf::MovieClipPtr& piece, const std::string& slot) {
    auto place = getObj(slot);
    if (!place) return;
    piece->setX(place->x());
    piece->setY(place->y());
    piece->setVisible(true);
}

// Each request shows the loading icon at the pointer. The calls that answer it (onPutPieceOnPanel,
// movePiece, removePieceFromBoard and errorMessage) hide it as their first step, so even a refused
// answer does not leave it standing.
void TrilhaGameScreen::send(const std::string& method, pf::List args) {
    if (pf::Stage* s = stage()) showLoadingIcon(nullptr, s->mouseX(), s->mouseY());
    propagateMethod(method, std::make_shared<pf::List>(std::move(args)));
}

// ---------------------------------------------------------------------- a match

void TrilhaGameScreen::clearBoard() {
    // Resets what the table knows and puts out its lights and marks. The pieces' clips stay where
    // they are and a running drag goes on, so callers lay out or hide the pieces, and
    // restartScreen calls endDrag, themselves.
    piecesOnBoard.clear();
    capturedSouth.clear();
    capturedNorth.clear();
    selectedPiece.reset();
    captureTime = false;
    lastPlaceMoved = -1;
    lightFreePoints(false);
    hideMarkers("SOUTH");
    hideMarkers("NORTH");
    if (auto s = clip("selected")) {
        s->setVisible(false);
        s->stop();
    }
}

// ---------------------------------------------------------------------- the controller's plays

void TrilhaGameScreen::putOn(const pf::MovieClipPtr& piece, int point, bool animate) {
    // The board changes at once, so that the next calls see it; the slide waits its turn.
    const int from = pointOf(piece);
    // A moved piece must leave its old point, or it would stand on two and isMovingTime would
    // count it twice. Callers make sure the new point is free, because the next line replaces
    // whatever is there. Putting a piece back on its own point leaves the map unchanged and only
    // queues a slide home.
    if (from > 0) piecesOnBoard.erase(from);
    piecesOnBoard[point] = piece;
    makePressable(piece, false);
    piece->setRotation(0);
    // Worked out now and not when the slide starts, so a later change of adjustPortraitY does not
    // reach a slide already queued.
    const pf::Point at = pointPlace(point);
    const std::string seat = sideOf(piece);
    if (!animate) {
        updatePieceFrame(piece, seat, true);
        piece->setVisible(true);
        piece->setX(at.x);
        piece->setY(at.y);
        return;
    }
    animTimeline->append(pf::Tween::to(
        *piece, PIECE_TWEEN_S, {{"x", at.x}, {"y", at.y}},
        {.onStart =
             [this, piece, seat] {
                 updatePieceFrame(piece, seat, true);
                 piece->setVisible(true);
                 // Brings the sliding piece above the others. The scoreboard is raised after it,
                 // so that it still covers the piece.
                 if (gameScreen) gameScreen->setChildIndex(piece.get(), gameScreen->numChildren() - 1);
                 if (auto s = clip("selected")) {
                     s->setVisible(false);
                     s->stop();
                 }
                 if (scoreboard && gameScreen && scoreboard->parent() == gameScreen.get())
                     gameScreen->setChildIndex(scoreboard.get(), gameScreen->numChildren() - 1);
             },
         .onComplete =
             [this] {
                 // The check keeps an empty list from being indexed.
                 if (!pieceSounds_.empty())
                     SoundMananger::playSound(pieceSounds_[size_t(pieceSound_.nextIndex(int(pieceSounds_.size())))]);
                 lightFreePoints(false);
             },
         .owner = owner()}));
}

// Places a piece for either side. South gets the piece the user dragged, if there is one; after a
// tap, and for north, the first unused piece is taken. Nothing on the board changes if the point,
// the seat or the supply of pieces fails its check.
void TrilhaGameScreen::onPutPieceOnPanel(const std::string& seat, const std::string& pointText) {
    hideLoadingIcon();
    const int point = trilhaPointOf(pointText);
    if (point < 0 || pieceOn(point) || (seat != "SOUTH" && seat != "NORTH")) {
        trilhaTableLog().warn("onPutPieceOnPanel refused: {} on point {}", seat, pointText);
        return;
    }
    // A selection that already stands on the board must not be used here: putOn would move it off
    // its point instead of bringing a new piece in.
    if (!isMovingTime() && pointOf(selectedPiece) > 0) selectedPiece.reset();
    pf::MovieClipPtr piece = seat == "SOUTH" ? selectedPiece : nullptr;
    if (!piece) {
        // The side's first piece, by number, neither on the board nor taken.
        const auto& taken = seat == "SOUTH" ? capturedNorth : capturedSouth;
        for (const auto& p : seat == "SOUTH" ? southPieces : northPieces)
            if (pointOf(p) < 0 && std::find(taken.begin(), taken.end(), p) == taken.end()) {
                piece = p;
                break;
            }
    }
    if (!piece) {
        trilhaTableLog().warn("onPutPieceOnPanel: {} has no piece left to place", seat);
        return;
    }
    // millShown looks for the finished line through this point.
    lastPlaceMoved = point;
    // The drag has to end before the slide, or both would set the piece's position.
    if (piece == dragged_) endDrag();
    // lightFreePoints lights nothing while a piece is selected, so the selection goes as soon as
    // it is used.
    selectedPiece.reset();
    putOn(piece, point, true);
}

void TrilhaGameScreen::movePiece(const std::string& origin, const std::string& destination,
                                 const std::string&) {
    hideLoadingIcon();
    const int from = trilhaPointOf(origin), to = trilhaPointOf(destination);
    auto piece = from > 0 ? pieceOn(from) : nullptr;
    // This comes before the move is checked, so the other piece is put back even if the move is
    // then refused. If it is not on the board, it is only deselected.
    if (selectedPiece && selectedPiece != piece) {
        // Another piece was picked up meanwhile: it goes back to its point first.
        const int back = pointOf(selectedPiece);
        if (back > 0) putOn(selectedPiece, back, true);
        selectedPiece.reset();
    }
    // A move to the point the piece already stands on is refused too, as that point is occupied by
    // the piece itself.
    if (!piece || to < 0 || pieceOn(to)) {
        trilhaTableLog().warn("movePiece refused: {} to {}", origin, destination);
        return;
    }
    lastPlaceMoved = to;
    if (piece == dragged_) endDrag();
    selectedPiece.reset();
    putOn(piece, to, true);
}

void TrilhaGameScreen::refreshPiecesOnBoard(const std::vector<int>& south, const std::vector<int>& north,
                                            const std::vector<int>& southRemoved,
                                            const std::vector<int>& northRemoved) {
    // Checked for both sides before anything is changed, so a refusal leaves the table as it was.
    // It also keeps the indexes in lay within the list: with 6 on the board and 3 removed, pieces
    // 0 to 5 go to points and 6 to 8 to the row.
    for (const auto& [list, on, gone] :
         {std::tuple{&southPieces, &south, &southRemoved}, std::tuple{&northPieces, &north, &northRemoved}})
        if (on->size() + gone->size() > list->size()) {
            trilhaTableLog().warn("refreshPiecesOnBoard refused: more than nine pieces of a side");
            return;
        }
    clearBoard();
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& p : *list) p->setAlpha(0);
    // The pieces are laid out at once, unseen (the board is what the next calls see), and fade in once
    // the drawers have long stood open.
    auto lay = [this](const std::vector<pf::MovieClipPtr>& list, const std::vector<int>& on, size_t gone,
                      std::vector<pf::MovieClipPtr>& taken, const std::string& row) {
        // An invalid point, or one already filled, is skipped, and the piece with that index is
        // not put on the board.
        for (size_t i = 0; i < on.size(); ++i)
            if (TrilhaBoard::isPoint(on[i]) && !pieceOn(on[i])) putOn(list[i], on[i], false);
        // Only the number of removed pieces matters here; the values in the removed lists are not
        // read.
        for (size_t i = 0; i < gone; ++i) {
            const auto& piece = list[on.size() + i];
            updatePieceFrame(piece, sideOf(piece), true);
            taken.push_back(piece);
            toSlot(piece, row + std::to_string(std::min<size_t>(taken.size(), 7)));
        }
        // Visible but still at alpha 0, so they remain unseen until the fade below.
        for (const auto& p : list) p->setVisible(true);
    };
    // The rows are crossed: south's lost pieces lie in north's captured row, and north's in
    // south's.
    lay(southPieces, south, southRemoved.size(), capturedNorth, "captured_north");
    lay(northPieces, north, northRemoved.size(), capturedSouth, "captured_south");
    updatePieceFrame(clip("icon_south"), "SOUTH", true);
    updatePieceFrame(clip("icon_north"), "NORTH", true);
    // The fade stands at the start of the queue, 5.1 s on: what the queue holds after it waits for it.
    std::vector<pf::AnimationPtr> fades;
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& p : *list) fades.push_back(pf::Tween::to(*p, 1, {{"alpha", 1}}, {.delay = 5.1}));
    animTimeline->insertMultiple(fades, animTimeline->currentTime());
    // The own pieces not taken answer presses again (a board piece only once the pieces move).
    for (const auto& p : southPieces)
        if (std::find(capturedNorth.begin(), capturedNorth.end(), p) == capturedNorth.end())
            makePressable(p, true);
}

// The message is a key that getString turns into the text to show.
void TrilhaGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    hideLoadingIcon();
    GameScreen::errorMessage(getString(msg), timeline);
}

// ---------------------------------------------------------------------- the end

void TrilhaGameScreen::endGameTrilha(int pointsSouth, int pointsNorth, const std::string& winner) {
    // The end runs in steps on the queue: coins in a stake room if extra animations are on, then
    // the result message, then a pause, and last the end screen and the reset. The short delay
    // grows to 1.5 s when the coins are shown.
    double delay = 0.1;
    const bool stakeRoom = roomType == "RANKEADAPRO";
    if (stakeRoom && TableLooks::getExtraAnimation()) {
        auto points = pf::Map::make();
        points->put("SOUTH", pf::Value(pointsSouth));
        points->put("NORTH", pf::Value(pointsNorth));
        stakes().rankeadaProCoinsAnimation(points);
        delay = 1.5;
    }
    animTimeline->append(pf::Tween::delayedCall(
        delay,
        [this, pointsSouth, pointsNorth, stakeRoom, winner] {
            canSave = false;
            // The text follows the points alone, seen from south; the winner passed in is only
            // used for the end screen.
            const char* key = pointsSouth > pointsNorth   ? "youWon"
                              : pointsSouth < pointsNorth ? "youLose"
                                                          : "drawed";
            GameScreen::errorMessage(getString(key), animTimeline);
            // In a stake room a match whose clock shows less than a minute within the hour waits longer.
            const bool early = stakeRoom && scoreboard && (scoreboard->getGameTime() % 3600000) / 60000 < 1;
            // The hours are cut off before the minutes are counted: a clock at 3630000 ms leaves
            // 30000, which is 0 whole minutes, so the pause is 6 s although the match ran past an
            // hour.
            animTimeline->append(pf::Tween::delayedCall(early ? 6 : 3,
                                                        [this, pointsSouth, pointsNorth, winner] {
                                                            auto finalInfo = matchEnd().teamsFinalInfo(
                                                                {"SOUTH"}, {"NORTH"},
                                                                {pointsSouth, pointsNorth});
                                                            // Runs while the names are as matchEnd filled them,
                                                            // so that the end screen opened below already shows
                                                            // the opponent.
                                                            nameOpponentFromPlayers(*finalInfo);
                                                            // The end screen names the winner the server
                                                            // gave.
                                                            if (!winner.empty())
                                                                finalInfo->put("WINNER", pf::Value(winner));
                                                            // An end screen that is already there is not opened
                                                            // a second time.
                                                            if (!matchEnd().finalScreen)
                                                                openFinalScreen(finalInfo);
                                                            GameScreen::endGame(finalInfo);
                                                            // From here tapPoint ignores taps. The table is
                                                            // cleared last, after the end of the match has been
                                                            // handed on.
                                                            gameBegan = false;
                                                            restartScreen();
                                                        },
                                                        {.owner = owner()}));
        },
        {.owner = owner()}));
}

void TrilhaGameScreen::nameOpponentFromPlayers(pf::Map& finalInfo) const {
    // Only an empty first name is filled in; a recorded one stays.
    auto names = finalInfo.get("T2_NAMES").list();
    if (!names || names->empty() || !names->at(0).toText().empty()) return;
    // No nick recorded for "NORTH": the last player at the table who is not the user.
    const std::string south = seats().finalScreenNames->get("SOUTH").toText();
    std::string other;
    // The loop does not stop at the first match, so with several other players the last entry
    // wins. With none, the name stays empty.
    for (const auto& [nick, seat] : players->entries())
        if (nick != south) other = nick;
    names->at(0) = pf::Value(other);
}

void TrilhaGameScreen::restartScreen() {
    for (const char* name : {"current_player_south", "current_player_north"})
        if (auto o = getObj(name)) o->setVisible(false);
    // A piece still held is let go first, so that no frame check goes on working with it while the
    // pieces are hidden.
    endDrag();
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& p : *list) {
            makePressable(p, false);
            p->setVisible(false);
        }
    // At once to the closed horizontal places; the vertical ones stay as they are.
    if (auto d = getObj("gaveta_south")) d->setX(closedGavetaSouth);
    if (auto d = getObj("gaveta_north")) d->setX(closedGavetaNorth);
    // clearBoard is wanted for the lights, the selection and the captured rows, but it empties the
    // board map as well, so a copy is kept and put back. The captured rows are not restored.
    auto board = piecesOnBoard;
    clearBoard();
    // The board map stays until the next match's drawers open.
    piecesOnBoard = board;
}

void TrilhaGameScreen::onGameEnded() {
    setVisible(true);
    GameScreen::onGameEnded();
}

}  // namespace zt
