// The checkers table's board and input: the squares and the pieces of a match, presses, drags and
// drops, selection, the controller's moves, captures and crownings, a resumed game's pieces and
// the piece colours.
#include <cmath>
#include <limits>
#include <tuple>

#include "chess/ChessClips.h"
#include "chess/GuideTween.h"
#include "damas/DamasBoardGeometry.h"
#include "damas/DamasClips.h"
#include "damas/DamasGameScreen.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

using Geo = DamasBoardGeometry;

namespace {

Logger& damasInputLog() {
    static Logger& l = Logger::getLogger("DamasGameScreen");
    return l;
}

void damasPlay(const char* sound) {
    AudiosDownloader::getIntance().playSound(sound);
}

}  // namespace

// ---------------------------------------------------------------------- the board

void DamasGameScreen::buildSquares() {
    // The layer is built here but joins the display list in setColor, so this must run before a
    // match is set up.
    selectLayer = std::make_shared<pf::Sprite>();
    selectLayer->setName("selectLayer");
    boardPos.clear();
    squares.clear();
    // The k-th square made has square index k: rows from the top, right to left in a row.
    for (int k = 0; k < 32; ++k) {
        // Two numberings meet here: index k orders the lists, number n is what the controller
        // uses, and each is 31 minus the other. So k = 0 is number 31 and k = 31 is number 0.
        // Pushing in order of k keeps boardPos and squares in step.
        const int n = 31 - k;
        boardPos.push_back(Geo::piecePoint(n, italian));
        auto square = ChessClips::selectSquare();
        // Pieces and marks have separate points for the same square, so boardPos must not be used
        // to place a mark.
        const pf::Point mark = Geo::markPoint(n, italian);
        square->setX(mark.x);
        square->setY(mark.y);
        square->index = k;
        square->setAlpha(0);
        if (auto hit = square->getChildByName("hitbox")) hit->setAlpha(0);
        // The press handler takes the index k, while the pointer handler below stores the number
        // n. Mixing them up would pick the square at the opposite end of the board.
        square->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this, k](pf::Event&) { onSelectSpotPressed(k); }, owner());
        square->addEventListener(
            pf::MouseEvent::MOUSE_OVER,
            [this, n](pf::Event& e) {
                selectedSquarePos = n;
                e.stopPropagation();
            },
            owner());
        selectLayer->addChild(square);
        squares.push_back(square);
    }
}

// The pointer is read in the pieces layer's own coordinates, so the board's place and scale on the
// stage do not matter. A negative result means no square.
int DamasGameScreen::numberUnderPointer() const {
    auto layer = getObj("boardPieces");
    if (!layer) return -1;
    return Geo::numberAt(layer->mouseX(), layer->mouseY(), italian);
}

DamasPiecePtr DamasGameScreen::pieceAt(int n) const {
    if (!Geo::onBoard(n)) return nullptr;
    return pieces[static_cast<size_t>(Geo::index(n))];
}

// Ownership comes from the piece clip's own frame, 2 for white and 1 for black, set against the
// user's colour. The brown setting changes the frames of child clips and so does not affect it.
bool DamasGameScreen::isMyPiece(const DamasPiecePtr& piece) const {
    if (!piece) return false;
    return (piece->currentFrame() == 2 && myColorIsWhite) || (piece->currentFrame() == 1 && !myColorIsWhite);
}

void DamasGameScreen::setPieceSet(const DamasPiecePtr& piece) {
    // These frames choose the look of the disc and crown; the piece's own frame, which isMyPiece
    // reads, is left alone. The selection mark is hidden on the way and takes no mouse input, so a
    // press goes to the piece.
    const int frame = isBrownPieceColorSelected ? 2 : 1;
    if (auto disc = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("piece")))
        disc->gotoAndStop(frame);
    if (auto crown = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("crown")))
        crown->gotoAndStop(frame);
    if (auto selected = piece->getChildByName("selected")) {
        selected->setVisible(false);
        if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(selected)) io->setMouseEnabled(false);
    }
}

void DamasGameScreen::setColor(bool whiteAtBottom) {
    myColorIsWhite = whiteAtBottom;
    // The names stay hidden until the callback shows them. The seat movements and the board's are
    // gathered in one list and appended to the timeline together.
    std::vector<pf::AnimationPtr> arrivals = GuideTween::seatsIn(*this, [this] {
        for (const char* name : {"north_name", "south_name"})
            if (auto o = getObj(name)) o->setVisible(true);
    });
    for (const char* name : {"gameBg", "board"})
        if (auto o = getObj(name)) o->setVisible(true);
    const std::string colour = whiteAtBottom ? "white" : "black";
    const bool newBoard = RemoteConfigFirebase::isConfEnabled("NEW_BOARD_DAMAS", true);
    if (auto board = clip("board")) board->gotoAndStop(newBoard ? colour : "old_" + colour);
    if (auto big = clip("boardBig")) big->gotoAndStop(colour);
    auto board = getObj("board");
    auto guide = getObj("boardBig");
    if (board && guide) arrivals.push_back(GuideTween::to(*this, *board, *guide));
    if (!arrivals.empty()) animTimeline->appendMultiple(arrivals);
    if (auto small = getObj("gameActionsSmall")) {
        small->setVisible(true);
        toggleGameAction();
    }
    auto layerObj = getObj("boardPieces");
    auto layer = piecesLayer();
    if (layerObj && layer) {
        layerObj->setVisible(true);
        // The resting x must be read before the layer is moved to 1800, because it is the target
        // of the slide back in. It is cut to a whole number.
        const double x = std::trunc(layerObj->x());
        layerObj->setX(1800);
        animTimeline->append(pf::Tween::to(*layerObj, 0.8, {{"x", x}}, {.owner = owner()}));
    }
    blackPieces.clear();
    whitePieces.clear();
    capturingPiece.reset();
    gameBegan = true;
    // Pieces of the previous match leave the display list while the list still knows them; after
    // the assign below they could not be found through it.
    for (auto& p : pieces)
        if (p && p->parent()) p->parent()->removeChild(p.get());
    pieces.assign(32, nullptr);
    capturedPieces.clear();
    // The marks go in at the bottom of the layer, and the pieces are added after them, so the
    // pieces lie on top and get the presses first.
    if (layer) layer->addChildAt(selectLayer, 0);
    const bool newPieces = RemoteConfigFirebase::isConfEnabled("NEW_PIECES_DAMAS", true);
    // The first 12 pieces are the opponent's, on indices 0 to 11, and the user's take 20 to 31.
    // Indices 12 to 19 stay empty as the two middle rows. In square numbers the user starts on 0
    // to 11.
    for (int i = 0; i < 24; ++i) {
        const bool mine = i >= 12;
        const int index = mine ? i + 8 : i;
        auto piece = DamasClips::piece(newPieces);
        // A piece is white when it is the user's and he plays white, or when it is the opponent's
        // and he plays black. If he plays black, his 12 get frame 1 and the others frame 2.
        const bool white = mine == myColorIsWhite;
        piece->gotoAndStop(white ? 2 : 1);
        piece->myPiece = mine;
        piece->slot = index;
        setPieceSet(piece);
        const pf::Point p = boardPos[static_cast<size_t>(index)];
        piece->setX(p.x);
        piece->setY(p.y);
        pieces[static_cast<size_t>(index)] = piece;
        (white ? whitePieces : blackPieces).push_back(piece);
        wirePiece(piece);
        if (layer) layer->addChild(piece);
    }
    beginDistribution();
}

// The flag tells the state before the call. If open, the panel moves left by its width less the
// handle's: with widths 200 and 30 it shifts 170 and the handle's width remains. Otherwise it
// returns to its stored place. The flag flips at once, not when the tween ends.
void DamasGameScreen::toggleGameAction(double speed) {
    auto small = getObjAs<pf::DisplayObjectContainer>("gameActionsSmall");
    if (!small) return;
    auto handle = std::dynamic_pointer_cast<pf::MovieClip>(small->getChildByName("close"));
    const double handleW = handle ? handle->width() : 0;
    double x = gameActionsSmallInitPos_.x;
    if (gameActionsOpen) {
        if (handle) handle->gotoAndStop(2);
        x = gameActionsSmallInitPos_.x - small->width() + handleW;
    } else if (handle) {
        handle->gotoAndStop(1);
    }
    animTimeline->append(pf::Tween::to(*small, speed, {{"x", x}}, {.owner = owner()}));
    gameActionsOpen = !gameActionsOpen;
}

// ---------------------------------------------------------------------- presses, drags and drops

void DamasGameScreen::wirePiece(const DamasPiecePtr& piece) {
    // The listeners hold the piece weakly; a strong reference kept inside the piece's own listener
    // would keep it alive forever.
    std::weak_ptr<DamasPieceClip> weak = piece;
    piece->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this, weak](pf::Event& e) {
            if (auto p = weak.lock()) {
                e.stopPropagation();
                pieceMouseDown(p);
            }
        },
        owner());
    piece->addEventListener(
        pf::MouseEvent::MOUSE_OVER,
        [this, weak](pf::Event&) {
            if (auto p = weak.lock())
                for (int k = 0; k < 32; ++k)
                    if (pieces[static_cast<size_t>(k)] == p) selectedSquarePos = 31 - k;
        },
        owner());
}

void DamasGameScreen::pieceMouseDown(const DamasPiecePtr& piece) {
    // Presses on pieces are ignored until the last play has been answered, so a second play cannot
    // start from here meanwhile.
    if (!isOwnTurn() || waitingPlayResponse) return;
    // The press itself tells the square under the pointer, whatever came over it before.
    const int under = numberUnderPointer();
    if (under >= 0) selectedSquarePos = under;
    const int p = selectedSquarePos;
    if (isMyPiece(piece)) {
        // The pressed piece must be the one the table has on that square. A piece still sliding
        // between squares can fail this test, and the press is then dropped.
        if (p == -1 || pieceAt(p) != piece) return;
        auto selected = piece->getChildByName("selected");
        // Selecting has to come before lastDragedPiece is set: markPiece ends any drag it finds
        // there, and would cancel the one about to begin.
        if (!(selected && selected->visible())) selectPiece(31 - p, true, false);
        lastDragedPieceInitPos = p;
        lastDragedPiece = piece;
        auto layer = getObj("boardPieces");
        const double w = layer ? layer->width() - 36 : 0, h = layer ? layer->height() : 0;
        piece->startDrag(false, pf::Rectangle(0, 0, w, h));
        // The held piece becomes the top child, so it passes over the others while dragged.
        if (auto c = piecesLayer()) c->setChildIndex(piece.get(), c->numChildren() - 1);
        // Two listeners wait for the release, one for a release outside the piece and one on the
        // stage. Whichever fires first leads to stopDragOf, which removes both, so one drop is not
        // played twice.
        listenedPiece_ = piece.get();
        pieceOutside_ = piece->addEventListener(
            pf::MouseEvent::RELEASE_OUTSIDE, [this](pf::Event&) { pieceMouseUp(); }, owner());
        if (pf::Stage* stage = this->stage())
            stageUp_ = stage->addEventListener(
                pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { pieceMouseUp(); }, owner());
        return;
    }
    // Another's piece on the own turn: a play to its square (the controller refuses it).
    if (p >= 0 && p != lastDragedPieceInitPos) playPiece(p);
}

// The listeners are taken off listenedPiece_, not off the argument, so a null call still clears
// leftovers. That member is a plain pointer that owns nothing: call this before the piece's last
// reference goes. With the ids at zero, a repeated call removes nothing.
void DamasGameScreen::stopDragOf(const DamasPiecePtr& piece) {
    if (piece) piece->stopDrag();
    if (listenedPiece_ && pieceOutside_) listenedPiece_->removeEventListener(pieceOutside_);
    if (stageUp_)
        if (pf::Stage* stage = this->stage()) stage->removeEventListener(stageUp_);
    pieceOutside_ = stageUp_ = 0;
    listenedPiece_ = nullptr;
}

void DamasGameScreen::pieceMouseUp() {
    auto piece = lastDragedPiece;
    // Without a held piece there is no move to make, but listeners that are still registered have
    // to go.
    if (!piece) {
        stopDragOf(nullptr);
        return;
    }
    pf::Stage* stage = this->stage();
    const pf::Point at = stage ? pf::Point{stage->mouseX(), stage->mouseY()} : pf::Point{};
    // The icon stays at the drop point until a move, a refusal or a change of turn hides it.
    showLoadingIcon(nullptr, at.x, at.y);
    releasePiece(piece, at);
}

// Squares that the piece's bounds touch are candidates, and the one whose centre is nearest the
// pointer wins, measured as horizontal plus vertical distance. With the pointer at (100, 100), a
// centre at (110, 95) scores 15 and beats one at (80, 130) with 50.
void DamasGameScreen::releasePiece(const DamasPiecePtr& piece, pf::Point at) {
    stopDragOf(piece);
    const pf::Rectangle bounds = piece->getBounds(stage());
    int chosen = -1;
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < 32; ++k) {
        const auto& square = squares[static_cast<size_t>(k)];
        const pf::Rectangle r = square->getBounds(stage());
        if (!r.intersects(bounds)) continue;
        const double d = std::trunc(std::abs(r.x + r.width / 2 - at.x) + std::abs(r.y + r.height / 2 - at.y));
        // Distances are cut to whole numbers, so 15.2 and 15.9 tie; the strict comparison then
        // keeps the lower index.
        if (d < best) {
            best = d;
            chosen = k;
        }
    }
    if (chosen < 0) {
        onInvalidMove(true);
        return;
    }
    selectedSquarePos = 31 - chosen;
    // A drop on the starting square is no play: the piece slides back without a message. For a
    // real play lastDragedPiece stays set, so that movePieceTo can release it or onInvalidMove can
    // send it back.
    if (selectedSquarePos == lastDragedPieceInitPos) {
        onInvalidMove(false);
        return;
    }
    playPiece(selectedSquarePos);
}

// Two presses make a move: the first selects, the second plays to the pressed square. A first
// press on an empty square selects nothing, since markPiece returns early and lastSelectSpot stays
// -1.
void DamasGameScreen::onSelectSpotPressed(int index) {
    if (!gameBegan) return;
    if (!isOwnTurn()) {
        errorMessage("notyourturn");
        return;
    }
    const int n = 31 - index;
    selectedSquarePos = n;
    if (lastSelectSpot == -1) {
        selectPiece(index, true, false);
        return;
    }
    selectPiece(index, false, false);
    if (pf::Stage* stage = this->stage()) showLoadingIcon(nullptr, stage->mouseX(), stage->mouseY());
    playPiece(n);
    // The selection is dropped after playPiece, which still has to send it to the controller.
    lastSelectSpot = -1;
}

void DamasGameScreen::playPiece(int n) {
    waitingPlayResponse = true;
    // The selected piece is reported before the first play of a turn. After a capture firstPlay is
    // false, so the next steps of the series send the target alone. Square 12 goes out as "s12".
    if (firstPlay)
        propagateMethod("onPieceSelection", pf::List::make({pf::Value(std::to_string(lastSelectSpot)),
                                                            pf::Value(1), pf::Value(false)}));
    propagateMethod("onPlay", pf::List::make({pf::Value("s" + std::to_string(n))}));
}

// ---------------------------------------------------------------------- selection

void DamasGameScreen::hideSelectionMarks() {
    for (const auto& p : pieces)
        if (p)
            if (auto s = p->getChildByName("selected")) s->setVisible(false);
}

// It takes a square index, not a number; callers convert with 31 minus the number. The range check
// guards the list access below. The old marks go first, so one piece at most ends up marked.
void DamasGameScreen::selectPiece(int index, bool selected, bool fromServer) {
    if (index < 0 || index > 31) {
        damasInputLog().warn("selectPiece refused: square index {}", index);
        return;
    }
    hideSelectionMarks();
    // Off the user's turn, a choice sent by the controller changes the mark and nothing else:
    // lastSelectSpot and the move display stay as they are.
    if (fromServer && !isOwnTurn()) {
        // The opponent's choice.
        if (auto p = pieces[static_cast<size_t>(index)])
            if (auto s = p->getChildByName("selected")) s->setVisible(selected);
        return;
    }
    markPiece(index, selected);
}

void DamasGameScreen::markPiece(int index, bool selected) {
    auto piece = pieces[static_cast<size_t>(index)];
    // An empty square or the opponent's piece leaves the earlier selection in force.
    if (!piece || !piece->myPiece) return;
    if (auto s = piece->getChildByName("selected")) s->setVisible(selected);
    // A selection from the controller ends any drag, the held piece's own as well.
    if (lastDragedPiece) onInvalidMove(false);
    // The index becomes a number here, and it must be stored before showPossibleMoves, which reads
    // it.
    lastSelectSpot = 31 - index;
    if (isOwnTurn()) showPossibleMoves();
}

// ---------------------------------------------------------------------- the controller's moves

void DamasGameScreen::movePieceToPosition(const DamasPiecePtr& piece, int n) {
    // The table changes at once and the tween moves just the picture, so rules and marks see the
    // new position straight away. The caller must already have emptied the old square. Presses on
    // pieces open again when the slide ends.
    pieces[static_cast<size_t>(Geo::index(n))] = piece;
    pf::Tween::killTweensOf(*piece);
    const pf::Point p = boardPos[static_cast<size_t>(Geo::index(n))];
    pf::Tween::to(*piece, MOVE_TWEEN_S, {{"x", p.x}, {"y", p.y}},
                  {.onComplete = [this] { waitingPlayResponse = false; }, .owner = owner()});
    hideLoadingIcon();
    damasPlay(GameSoundsFiles::DOMINO_PIECE_SFX);
}

void DamasGameScreen::movePieceTo(int to, int from) {
    if (!Geo::onBoard(to) || !Geo::onBoard(from)) {
        damasInputLog().warn("movePieceTo refused: {} from {}", to, from);
        return;
    }
    auto piece = pieceAt(from);
    if (!piece) {
        damasInputLog().warn("movePieceTo: no piece on {}", from);
        return;
    }
    if (isOwnTurn()) hideSquares();
    capturingPiece.reset();
    // The old entry is emptied before the new one is filled. A move from 9 to 13 clears index 22
    // and fills index 18.
    pieces[static_cast<size_t>(Geo::index(from))] = nullptr;
    hideSelectionMarks();
    // A piece still held must be let go before its tween starts, or the pointer and the tween
    // would both set its place.
    if (lastDragedPiece == piece) {
        stopDragOf(piece);
        lastDragedPiece.reset();
    }
    movePieceToPosition(piece, to);
}

void DamasGameScreen::capturePiece(int to, int from, int taken) {
    // Everything is checked before anything changes, so a refused capture leaves the table whole.
    if (!Geo::onBoard(to) || !Geo::onBoard(from) || !Geo::onBoard(taken) || !pieceAt(from) || !pieceAt(taken)) {
        damasInputLog().warn("capturePiece refused: {} from {} taking {}", to, from, taken);
        return;
    }
    hideSquares();
    // The next play of this series then goes out without a new selection report.
    firstPlay = false;
    if (lastDragedPiece) {
        stopDragOf(lastDragedPiece);
        lastDragedPiece.reset();
    }
    hideSelectionMarks();
    // The taken piece leaves the table first, which frees its entry, and then the capturing piece
    // changes squares.
    captureAnim(Geo::index(taken));
    damasPlay(GameSoundsFiles::DOMINO_PIECE_SFX);
    auto piece = pieceAt(from);
    pieces[static_cast<size_t>(Geo::index(from))] = nullptr;
    pieces[static_cast<size_t>(Geo::index(to))] = piece;
    // The user's capture may go on, from where it landed, while his turn lasts.
    capturingPiece = isOwnTurn() && isMyPiece(piece) ? std::optional<int>(to) : std::nullopt;
    pf::Tween::killTweensOf(*piece);
    const pf::Point p = boardPos[static_cast<size_t>(Geo::index(to))];
    pf::Tween::to(*piece, MOVE_TWEEN_S, {{"x", p.x}, {"y", p.y}},
                  {.onComplete = [this] { waitingPlayResponse = false; }, .owner = owner()});
    hideLoadingIcon();
    // This capture is done; a further one counts as due when the controller announces it through
    // showCaptureMoves2.
    hasCapturesToDo = false;
}

void DamasGameScreen::captureAnim(int index) {
    auto piece = pieces[static_cast<size_t>(index)];
    if (!piece) return;
    if (auto s = piece->getChildByName("selected")) s->setVisible(false);
    pf::Tween::killTweensOf(*piece);
    struct Base {
        double ownX, ownY, otherX, otherY;
    };
    // The starting points for the taken pieces depend on the layout: landscape, portrait with ads,
    // or portrait without. Each holds one point for the user's lost pieces and one for the
    // opponent's.
    const Base base = isLandscape() ? Base{-226.95, 207.95, 644, 238}
                      : hasAds()    ? Base{197, -136.6, 178.15, 657.75}
                                    : Base{194, -166.35, 201.2, 723.7};
    const bool own = piece->myPiece;
    // The White counters serve the user's own lost pieces and the Black ones the opponent's,
    // whatever colours they play.
    unsigned& count = own ? deadPiecesWhite : deadPiecesBlack;
    unsigned& offsetX = own ? deadOffsetXWhite : deadOffsetXBlack;
    unsigned& line = own ? deadOffsetYWhite : deadOffsetYBlack;
    auto disc = piece->getChildByName("piece");
    // The disc's offset inside the clip is subtracted so that the disc itself, not the clip's
    // origin, lands on the point.
    const double x = (own ? base.ownX : base.otherX) + offsetX - (disc ? disc->x() : 0);
    const double y = (own ? base.ownY : base.otherY) + 30.0 * line;
    pf::Tween::to(*piece, CAPTURE_TWEEN_S, {{"x", x}, {"y", y}}, {.owner = owner()});
    for (const char* part : {"piece", "crown"})
        if (auto c = piece->getChildByName(part))
            pf::Tween::to(*c, CAPTURE_TWEEN_S, {{"width", 22}, {"height", 22}}, {.owner = owner()});
    ++count;
    offsetX += 28;
    if (count == 5 || count == 10) {
        offsetX = 0;
        ++line;
    }
    // The piece leaves the table but is kept here, so changePieceColors can still recolour it.
    capturedPieces.push_back(piece);
    pieces[static_cast<size_t>(index)] = nullptr;
}

void DamasGameScreen::crownPiece(int n) {
    auto piece = pieceAt(n);
    if (!piece) return;
    auto crown = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("crown"));
    // A piece that is already crowned is left alone, so the sound does not play twice. Showing the
    // crown is also what makes movesFor treat the piece as crowned.
    if (!crown || crown->visible()) return;
    damasPlay(GameSoundsFiles::PROMOTION_SFX);
    crown->gotoAndStop(isBrownPieceColorSelected ? 2 : 1);
    crown->setVisible(true);
}

void DamasGameScreen::onInvalidMove(bool showMsg) {
    if (showMsg) showMessage(getString("invalidPlay"));
    // The next play counts as a first one again and reports its selection anew.
    firstPlay = true;
    if (lastDragedPiece) {
        auto piece = lastDragedPiece;
        // The drag must end before the slide back, which returns the piece to the square where it
        // was picked up. The table was not changed by the drag, so no entry needs restoring.
        stopDragOf(piece);
        if (Geo::onBoard(lastDragedPieceInitPos)) {
            pf::Tween::killTweensOf(*piece);
            const pf::Point p = boardPos[static_cast<size_t>(Geo::index(lastDragedPieceInitPos))];
            pf::Tween::to(*piece, MOVE_TWEEN_S, {{"x", p.x}, {"y", p.y}}, {.owner = owner()});
            damasPlay(GameSoundsFiles::DOMINO_PIECE_SFX);
        }
        lastDragedPiece.reset();
        lastDragedPieceInitPos = 0;
    }
    // The lock and the icon last as long as the slide, so the piece is back in place before it can
    // be pressed again. This runs even when no piece was held.
    owner().delayedCall(MOVE_TWEEN_S, [this] {
        waitingPlayResponse = false;
        hideLoadingIcon();
    });
}

// ---------------------------------------------------------------------- a resumed game, colours

void DamasGameScreen::setBoardPiecesPositions(const std::vector<int>& whitePos,
                                              const std::vector<int>& blackPos,
                                              const pf::ListPtr& whiteRemoved,
                                              const pf::ListPtr& blackRemoved) {
    // The pieces come from the lists that setColor filled, so a match must be set up first. In
    // each list the first entries stand for the taken pieces and the next ones for those on the
    // board: with 2 taken and 3 positions, entries 0 and 1 leave and entries 2 to 4 are placed.
    const size_t whiteGone = whiteRemoved ? whiteRemoved->size() : 0;
    const size_t blackGone = blackRemoved ? blackRemoved->size() : 0;
    // This check keeps the list accesses below within the twelve pieces of each colour.
    if (whiteGone + whitePos.size() > whitePieces.size() ||
        blackGone + blackPos.size() > blackPieces.size()) {
        damasInputLog().warn("setBoardPiecesPositions refused: more than twelve pieces of a colour");
        return;
    }
    // First the taken pieces of both colours leave, then the others stand on their squares at once.
    for (auto [list, gone] : {std::pair{&whitePieces, whiteGone}, std::pair{&blackPieces, blackGone}})
        for (size_t i = 0; i < gone; ++i)
            if ((*list)[i]->slot >= 0 && pieces[static_cast<size_t>((*list)[i]->slot)] == (*list)[i])
                captureAnim((*list)[i]->slot);
    // The table is cleared before placing, or the starting pieces would make their squares look
    // occupied.
    pieces.assign(32, nullptr);
    capturingPiece.reset();
    for (auto [list, gone, at] :
         {std::tuple{&whitePieces, whiteGone, &whitePos}, std::tuple{&blackPieces, blackGone, &blackPos}}) {
        for (size_t i = 0; i < at->size(); ++i) {
            const int n = (*at)[i];
            auto piece = (*list)[gone + i];
            // A square off the board, or one already filled by this loop, is refused and its piece
            // is hidden; the others are still placed.
            if (!Geo::onBoard(n) || pieceAt(n)) {
                damasInputLog().warn("setBoardPiecesPositions: square {} refused", n);
                piece->setVisible(false);
                continue;
            }
            const pf::Point p = boardPos[static_cast<size_t>(Geo::index(n))];
            piece->setX(p.x);
            piece->setY(p.y);
            pieces[static_cast<size_t>(Geo::index(n))] = piece;
        }
    }
}

// Pieces on the board and captured ones are both repainted, so the two sets match. The choice is
// stored as the text "true" or "false".
void DamasGameScreen::changePieceColors() {
    isBrownPieceColorSelected = !isBrownPieceColorSelected;
    if (auto button = clip("botao_cor")) button->gotoAndStop(isBrownPieceColorSelected ? 2 : 1);
    for (const auto& p : pieces)
        if (p) setPieceSet(p);
    for (const auto& p : capturedPieces) setPieceSet(p);
    Register::getInstance().setValue("damas_color", isBrownPieceColorSelected ? "true" : "false");
}

}  // namespace zt
