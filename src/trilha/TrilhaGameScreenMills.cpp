// The Trilha table after a line: the pieces of the line hop, the pieces that may be taken blink, the
// user's removal click, and the taken piece's slide into its captured row.
#include <algorithm>
#include <charconv>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& trilhaMillLog() {
    static Logger& l = Logger::getLogger("TrilhaGameScreen");
    return l;
}

// The 16 lines in the table's order: the eight rows, then the eight columns.
std::vector<TrilhaBoard::Line> trilhaMoinhos() {
    // Rows stand before columns, and getMoinhoTiles depends on that order when a point lies in two
    // full lines.
    std::vector<TrilhaBoard::Line> all(TrilhaBoard::horizontalNodes().begin(),
                                       TrilhaBoard::horizontalNodes().end());
    all.insert(all.end(), TrilhaBoard::verticalNodes().begin(), TrilhaBoard::verticalNodes().end());
    return all;
}

// Null when the piece has no such child or the child is no MovieClip, so callers test the result.
// The piece itself must not be null.
pf::MovieClipPtr trilhaMarkerOf(const pf::MovieClipPtr& piece) {
    return std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("capturable"));
}

}  // namespace

// Returns the three pieces of the first full line of one side through the point, or an empty list.
// If a point completes a row and a column together, only the row comes back, and only its pieces
// hop.
std::vector<pf::MovieClipPtr> TrilhaGameScreen::getMoinhoTiles(int point) const {
    for (const auto& line : trilhaMoinhos()) {
        if (std::find(line.begin(), line.end(), point) == line.end()) continue;
        std::vector<pf::MovieClipPtr> pieces;
        for (int p : line)
            if (auto piece = pieceOn(p)) pieces.push_back(piece);
        // The count is tested first, because a line with a gap yields fewer than three pieces and
        // the indexes after it would run past the end.
        if (pieces.size() == 3 && sideOf(pieces[0]) == sideOf(pieces[1]) &&
            sideOf(pieces[1]) == sideOf(pieces[2]))
            return pieces;
    }
    return {};
}

// Unlike getMoinhoTiles this only answers yes or no. An empty point gives false, since every line
// through it has a gap.
bool TrilhaGameScreen::inMillOfItsSide(int point) const {
    for (const auto& line : trilhaMoinhos()) {
        if (std::find(line.begin(), line.end(), point) == line.end()) continue;
        const auto a = pieceOn(line[0]), b = pieceOn(line[1]), c = pieceOn(line[2]);
        if (a && b && c && sideOf(a) == sideOf(b) && sideOf(b) == sideOf(c)) return true;
    }
    return false;
}

void TrilhaGameScreen::playerCanRemovePiece(bool) {
    // Blocks presses on the own pieces in mouseDownHandler until removePieceFromBoard has finished
    // its slide or clearBoard resets the table.
    captureTime = true;
    lightFreePoints(false);
    if (!removalHandlers_) {
        // Once added, the opponent's pieces answer a click for the rest of the table's life.
        removalHandlers_ = true;
        for (const auto& piece : northPieces) {
            // The piece holds the listener, so a shared pointer captured in it would make the
            // piece keep itself alive.
            std::weak_ptr<pf::MovieClip> weak = piece;
            piece->addEventListener(
                pf::MouseEvent::CLICK,
                [this, weak](pf::Event&) {
                    if (auto p = weak.lock()) onClickedOppPiece(p);
                },
                owner());
        }
    }
    millShown("NORTH", true);
}

// The opponent's line only gets the show: captureTime is left alone, and the user's own pieces are
// the ones that blink.
void TrilhaGameScreen::opponentMill() {
    millShown("SOUTH", false);
}

// Queues the hop and then the blinking of the given side's pieces. Both wait behind the slide
// putOn has queued, so the piece that closed the line has arrived before it hops.
void TrilhaGameScreen::millShown(const std::string& seat, bool) {
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this] {
            const auto line = getMoinhoTiles(lastPlaceMoved);
            for (size_t j = 0; j < line.size(); ++j) {
                const auto& piece = line[j];
                if (gameScreen) gameScreen->setChildIndex(piece.get(), gameScreen->numChildren() - 1);
                // Read once, before either tween starts, so that the way down ends exactly where
                // the piece stood.
                const double y = piece->y();
                pf::Tween::to(*piece, 0.25, {{"y", y - 20}},
                              {.delay = double(j) * 0.1, .ease = pf::Ease::quadOut, .owner = owner()});
                // For the second piece (j = 1) standing at y 300, the rise to 280 runs from 0.1 to
                // 0.35 s and the fall starts at 0.351 s. Overwrite::None lets this tween live
                // beside the rise, which works on the same property.
                pf::Tween::to(*piece, 0.25, {{"y", y}},
                              {.delay = double(j) * 0.1 + 0.251,
                               .ease = pf::Ease::quadIn,
                               .owner = owner(),
                               .overwrite = pf::Overwrite::None});
            }
            AudiosDownloader::getIntance().playSound("trilha_moinho.mp3");
        },
        {.owner = owner()}));
    animTimeline->append(
        pf::Tween::delayedCall(0.7, [this, seat] { highlightCapturablePieces(seat); }, {.owner = owner()}));
}

// The seat names the side that may lose a piece, and its lost pieces lie in the other side's
// captured row. showAll also marks pieces still in the drawer, but only board pieces enter the
// count below.
void TrilhaGameScreen::highlightCapturablePieces(const std::string& seat) {
    const bool south = seat == "SOUTH";
    const auto& pieces = south ? southPieces : northPieces;
    const auto& taken = south ? capturedNorth : capturedSouth;
    auto showAll = [&] {
        for (const auto& piece : pieces) {
            if (std::find(taken.begin(), taken.end(), piece) != taken.end()) continue;
            if (auto marker = trilhaMarkerOf(piece)) {
                marker->setVisible(true);
                marker->play();
            }
        }
    };
    showAll();
    // A piece in a line of its side is protected, unless every board piece of the side is.
    int protectedPieces = 0, onBoard = 0;
    for (const auto& piece : pieces) {
        const int at = pointOf(piece);
        if (at < 0) continue;
        ++onBoard;
        if (!inMillOfItsSide(at)) continue;
        ++protectedPieces;
        if (auto marker = trilhaMarkerOf(piece)) {
            marker->setVisible(false);
            marker->stop();
        }
    }
    // With four pieces on the board and three of them in a line, the three stop blinking and the
    // fourth goes on. With only those three left, 3 equals 3 and all are marked again.
    if (protectedPieces == onBoard) showAll();
}

// Goes through taken pieces as well, so that the piece just captured stops blinking too. Any seat
// other than "SOUTH" means north.
void TrilhaGameScreen::hideMarkers(const std::string& seat) {
    for (const auto& piece : seat == "SOUTH" ? southPieces : northPieces)
        if (auto marker = trilhaMarkerOf(piece)) {
            marker->setVisible(false);
            marker->stop();
        }
}

void TrilhaGameScreen::onClickedOppPiece(const pf::MovieClipPtr& piece) {
    // Any of the opponent's board pieces is sent: which may be taken is the controller's to say.
    const int at = pointOf(piece);
    // Pieces in the drawer or already captured send nothing.
    if (at < 0) return;
    send("onRemoveMobile", {pf::Value(std::to_string(at)), pf::Value("NORTH")});
}

void TrilhaGameScreen::removePieceFromBoard(const std::string& pointText) {
    hideLoadingIcon();
    int point = 0;
    const auto [end, ec] = std::from_chars(pointText.data(), pointText.data() + pointText.size(), point);
    // The whole text must be a number: "12" is looked up, while "12a" and an empty text find no
    // piece and are refused.
    auto piece = ec == std::errc() && end == pointText.data() + pointText.size() ? pieceOn(point) : nullptr;
    if (!piece) {
        trilhaMillLog().warn("removePieceFromBoard: no piece on {}", pointText);
        return;
    }
    const bool south = sideOf(piece) == "SOUTH";
    auto& row = south ? capturedNorth : capturedSouth;  // a south piece is taken by north
    // The board and the rows change at once, so that the next calls see them; the slide follows.
    piecesOnBoard.erase(point);
    // The piece goes from the board to the row in the same call, so the total that isMovingTime
    // adds up stays the same.
    row.push_back(piece);
    makePressable(piece, false);
    // The size already counts the new piece, so the first one taken goes to slot 1. From the
    // seventh on they share slot 7.
    auto slot = getObj(std::string("captured_") + (south ? "north" : "south") +
                       std::to_string(std::min<size_t>(row.size(), 7)));
    const std::string side = sideOf(piece);
    // The blinking ends when the slide begins, not when the call arrives, since earlier animations
    // may still be queued. The user's pieces stay locked until the slide is over.
    pf::TweenVars vars{.onStart =
                           [this, side, south] {
                               hideMarkers(side);
                               AudiosDownloader::getIntance().playSound(south ? "trilha_captura_2.mp3"
                                                                              : "trilha_captura_1.mp3");
                           },
                       .onComplete = [this] { captureTime = false; },
                       .owner = owner()};
    if (slot)
        animTimeline->append(pf::Tween::to(*piece, 0.5, {{"x", slot->x()}, {"y", slot->y()}}, vars));
    else
        captureTime = false;
}

}  // namespace zt
