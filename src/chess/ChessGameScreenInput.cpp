// The chess table's input: taps and drags on the own turn, pre-moves out of turn, selection,
// hints, square marks and the applying of the controller's moves.
#include <cmath>

#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

using Geo = ChessBoardGeometry;

// Asks the board clip for the pointer in its own coordinates, so scaling and placing of the board
// are already accounted for. Callers take -1 as "off the board"; a missing board clip gives the
// same answer.
int ChessGameScreen::getClickedBoardPositionInt() const {
    auto board = getObj("board");
    if (!board) return -1;
    return Geo::squareAt(board->mouseX(), board->mouseY());
}

// Off-board squares give null, so callers may pass -1 unchecked. Square numbers and table indexes
// differ: Geo::slot turns one into the other, and the table must not be indexed by square
// directly.
ChessPiecePtr ChessGameScreen::getPieceAt(int square) const {
    if (!Geo::onBoard(square)) return nullptr;
    return pieces[static_cast<size_t>(Geo::slot(square))];
}

void ChessGameScreen::wirePiece(const ChessPiecePtr& piece) {
    // The piece holds this listener, so a strong pointer inside it would be a cycle that keeps the
    // piece alive for ever.
    std::weak_ptr<ChessPieceClip> weak = piece;
    piece->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this, weak](pf::Event& e) {
            if (auto p = weak.lock()) {
                // The board below must not take the same press as a board press.
                e.stopPropagation();
                pieceClicked(p);
            }
        },
        owner());
}

// ---------------------------------------------------------------------- presses

void ChessGameScreen::pieceClicked(const ChessPiecePtr& piece) {
    if (!isOwnTurn()) {
        // clickPiece means an earlier tap already chose the pre-move piece. This press, even on
        // another piece, is therefore its target: the squares are marked and the chosen piece
        // loses its frame.
        if (clickPiece) {
            clickPiece = false;
            boardPreClicked();
            selectPiece(lastPreDragedPieceInitPos, false);
            return;
        }
        clickOutOfTurn(piece);
        return;
    }
    // A press on the opponent's piece, or on a piece still sliding, falls through to boardClicked
    // and counts as a press on that square.
    if (piece->myPiece && !piece->locked) {
        makeTranspPiece(piece);
        const int s = getClickedBoardPositionInt();
        if (s == -1) return;
        lastDragedPieceInitPos = s;
        // The piece lifted is the one the table has under the pointer, which need not be the clip
        // that took the press.
        if (auto standing = getPieceAt(s)) liftPiece(standing, s);
        return;
    }
    boardClicked();
}

// Serves both a press and the end of a drag. With nothing in hand, an own piece is lifted;
// otherwise the square is sent as the target. A tap-tap move comes through here twice at most:
// once for the piece if the board took the press, once for the target.
void ChessGameScreen::boardClicked() {
    if (!isOwnTurn()) {
        boardPreClickedOutOfTurn();
        return;
    }
    const int s = getClickedBoardPositionInt();
    if (s == -1) {
        onInvalidMove(true);
        return;
    }
    auto standing = getPieceAt(s);
    // During a drop lastDragedPiece is still set, so letting go over another own piece sends that
    // square as a target instead of lifting the second piece.
    if (standing && !lastDragedPiece && standing->myPiece && !standing->locked) {
        lastDragedPieceInitPos = s;
        liftPiece(standing, s);
        return;
    }
    sendTarget(s);
}

// Selects the piece if it has no frame yet, then starts the drag. In training the controller is
// asked to do the selecting; elsewhere the screen does it itself through selectPiece.
void ChessGameScreen::liftPiece(const ChessPiecePtr& piece, int square) {
    // A framed piece is taken as selected: the frames are the controller's to change.
    auto selected = piece->getChildByName("selected");
    if (!(selected && selected->visible())) {
        if (isTreino())
            propagateMethod("selectPiece", pf::List::make({pf::Value(square)}));
        else
            selectPiece(square, square != selectedPiecePosition);
    }
    lastDragedPiece = piece;
    piece->startDrag(false);
    // The last child is drawn on top, so the dragged piece passes over the others and over its own
    // faint copy.
    if (auto layer = piecesLayer()) layer->setChildIndex(piece.get(), layer->numChildren() - 1);
    listenForRelease(piece, false);
}

// One drag is listened to at a time, hence the stopListening first. The handlers read
// listeningPreMove_ when the release comes, so the flag decides whether it ends as a play or as a
// pre-move.
void ChessGameScreen::listenForRelease(const ChessPiecePtr& piece, bool preMove) {
    stopListening();
    listeningPreMove_ = preMove;
    // Held without ownership: stopListening has to run while the piece still exists, as it calls
    // removeEventListener through this pointer.
    listenedPiece_ = piece.get();
    pieceOutside_ = piece->addEventListener(
        pf::MouseEvent::RELEASE_OUTSIDE,
        [this](pf::Event&) {
            if (listeningPreMove_)
                removeTranspPiece();
            else
                pieceMouseUp(true);
        },
        owner());
    // The piece's own release bubbles to the stage: one listener there takes both.
    if (pf::Stage* stage = this->stage())
        stageUp_ = stage->addEventListener(
            pf::MouseEvent::MOUSE_UP,
            [this](pf::Event&) {
                if (listeningPreMove_)
                    piecePreMouseUp();
                else
                    pieceMouseUp(false);
            },
            owner());
}

// Can be called twice in a row: the ids are zero and the pointer null after the first call.
// listeningPreMove_ keeps its value, and callers test it to learn whose listeners these were.
void ChessGameScreen::stopListening() {
    if (listenedPiece_ && pieceOutside_) listenedPiece_->removeEventListener(pieceOutside_);
    if (stageUp_)
        if (pf::Stage* stage = this->stage()) stage->removeEventListener(stageUp_);
    pieceOutside_ = stageUp_ = 0;
    listenedPiece_ = nullptr;
}

// Ends an own-turn drag. Pressed on 12 and released on 28, boardClicked sends 28 as the target.
// Pressed and released on 12, the piece goes back without a message but stays selected, so the
// next press can name the target.
void ChessGameScreen::pieceMouseUp(bool outside) {
    removeTranspPiece();
    if (!lastDragedPiece) return;
    lastDragedPiece->stopDrag();
    stopListening();
    const int s = getClickedBoardPositionInt();
    if (s != lastDragedPieceInitPos && !outside) {
        // lastDragedPiece is left set on purpose for this call, since boardClicked needs it to
        // tell a drop from a fresh press. The piece stays where it was dropped until movePiece or
        // onInvalidMove deals with it.
        boardClicked();
        return;
    }
    onInvalidMove(false);
}

// Only reports the wish; the table changes later in movePiece. Squares travel as text inside a
// nested list: from 12 to an empty 28, training gets [["28", false]] and the other modes get
// [["28", "12", false]]. The origin is the selected square, so selection must come first.
void ChessGameScreen::sendTarget(int s) {
    const bool occupied = getPieceAt(s) != nullptr;
    if (isTreino())
        propagateMethod(
            "onPlay",
            pf::List::make({pf::Value(pf::List::make({pf::Value(std::to_string(s)), pf::Value(occupied)}))}));
    else
        propagateMethod("makePlay",
                        pf::List::make({pf::Value(pf::List::make(
                            {pf::Value(std::to_string(s)), pf::Value(std::to_string(selectedPiecePosition)),
                             pf::Value(occupied)}))}));
}

// ---------------------------------------------------------------------- out of turn: pre-moves

void ChessGameScreen::boardPreClickedOutOfTurn() {
    const int s = getClickedBoardPositionInt();
    if (s == -1) return;
    auto standing = getPieceAt(s);
    // Without a chosen pre-move piece, a press on a piece begins a pre-move and a press on an
    // empty square does nothing.
    if (standing && !lastPreDragedPiece) {
        clickOutOfTurn(standing);
        return;
    }
    if (lastPreDragedPiece) {
        // A piece chosen by a tap takes this square as its target. If the pre-move was already
        // complete, the press cancels it.
        if (clickPiece) {
            clickPiece = false;
            boardPreClicked();
        } else {
            clearPreMove();
        }
    }
}

void ChessGameScreen::clickOutOfTurn(const ChessPiecePtr& piece) {
    // While clickPiece is set a piece is waiting for its target, so another one must not be picked
    // up.
    if (!piece->myPiece || piece->locked || clickPiece) return;
    makeTranspPiece(piece);
    const int s = getClickedBoardPositionInt();
    if (s == -1) return;
    // Drops the earlier pre-move before the new origin is stored; the other way round,
    // clearPreMove would reset that origin to -1.
    clearPreMove();
    lastPreDragedPieceInitPos = s;
    auto standing = getPieceAt(s);
    if (!standing) return;
    lastPreDragedPiece = standing;
    standing->startDrag(false);
    if (auto layer = piecesLayer()) layer->setChildIndex(standing.get(), layer->numChildren() - 1);
    listenForRelease(standing, true);
}

// Ends an out-of-turn drag. Pressed on 12 and released on 28, it marks 28 and 12. Pressed and
// released on 12, it sets clickPiece and frames the piece, and the next press gives the target.
// lastPreDragedPiece stays set afterwards, which is how later presses know that a pre-move exists.
void ChessGameScreen::piecePreMouseUp() {
    removeTranspPiece();
    if (!lastPreDragedPiece) return;
    lastPreDragedPiece->stopDrag();
    stopListening();
    // A pre-move never moves a piece: it goes back to its square.
    returnToSquare(lastPreDragedPiece, lastPreDragedPieceInitPos);
    const int s = getClickedBoardPositionInt();
    if (s == -1 && !clickPiece) {
        // Let go off the board: the pre-move is dropped.
        clearPreMove();
        return;
    }
    if (s != lastPreDragedPieceInitPos || clickPiece) {
        clickPiece = false;
        boardPreClicked();
    } else {
        clickPiece = true;
        selectPiece(lastPreDragedPieceInitPos, true);
    }
}

void ChessGameScreen::boardPreClicked() {
    const int target = getClickedBoardPositionInt();
    if (target == -1) {
        clearPreMove();
        return;
    }
    // The target is kept in prePos while the origin stays in lastPreDragedPieceInitPos;
    // clearPreMove resets both to -1.
    prePos = target;
    showPreMoveSquares(target, lastPreDragedPieceInitPos);
}

void ChessGameScreen::showPreMoveSquares(int target, int origin) {
    if (endedMatch) return;
    for (int square : {target, origin}) {
        auto mark = drawSquareBorder(square, "green");
        if (!mark) continue;
        // Index 0 puts the mark beneath the pieces, so the piece on that square stays visible.
        if (auto layer = piecesLayer()) layer->setChildIndex(mark.get(), 0);
        // The blue mark of the last move would show together with the green one on the same
        // square, so it gives way.
        if (move1 && move1->boardPos == square)
            move1->setVisible(false);
        else if (move2 && move2->boardPos == square)
            move2->setVisible(false);
        // This is a second click handler on the mark, next to the one that drawSquareBorder adds.
        mark->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { clearPreMove(); }, owner());
        preSquares.push_back(mark);
    }
}

void ChessGameScreen::clearPreMove() {
    // The frame is taken off first, while the origin is still known. With no pre-move the origin
    // is -1 and the selection is left alone.
    if (lastPreDragedPieceInitPos >= 0) selectPiece(lastPreDragedPieceInitPos, false);
    // Listeners of an own-turn drag are kept, so clearing a pre-move does not cut that drag short.
    if (listeningPreMove_) stopListening();
    lastPreDragedPiece.reset();
    prePiece.reset();
    lastPreDragedPieceInitPos = -1;
    prePos = -1;
    for (auto& mark : preSquares) removeMark(mark);
    preSquares.clear();
    if (move1) move1->setVisible(false);
    if (move2) move2->setVisible(false);
}

// ---------------------------------------------------------------------- the faint copy

void ChessGameScreen::makeTranspPiece(const ChessPiecePtr& piece) {
    // At most one faint copy exists; a new one replaces the old.
    removeTranspPiece();
    auto copy = getPieceMC("");
    // Taking the frame by its label gives the copy the same kind and colour scheme as the piece.
    copy->gotoAndStop(piece->currentLabel());
    if (auto sel = copy->getChildByName("selected")) sel->setVisible(false);
    copy->setX(piece->x());
    copy->setY(piece->y());
    copy->setAlpha(0.2);
    // The copy lies over the square, so it must let presses through to what is below.
    copy->setMouseEnabled(false);
    copy->setMouseChildren(false);
    if (auto layer = piecesLayer()) {
        const int at = layer->getChildIndex(piece.get());
        // Goes just above the piece: with the piece at index 4 the copy gets 5. A piece that is
        // not in this layer gives a negative index, and the copy goes on top.
        layer->addChildAt(copy, at < 0 ? layer->numChildren() : at + 1);
    }
    transpPiece = copy;
}

void ChessGameScreen::removeTranspPiece() {
    if (transpPiece && transpPiece->parent()) transpPiece->parent()->removeChild(transpPiece.get());
    transpPiece.reset();
}

// ---------------------------------------------------------------------- selection and hints

void ChessGameScreen::selectPiece(int square, bool selected) {
    // An empty square changes nothing, not even the remembered selection.
    auto piece = getPieceAt(square);
    if (!piece) return;
    if (auto sel = piece->getChildByName("selected")) sel->setVisible(selected);
    if (selectedPiecePosition > -1 && selectedPiecePosition != square)
        if (auto before = getPieceAt(selectedPiecePosition))
            if (auto sel = before->getChildByName("selected")) sel->setVisible(false);
    // Remembered even when the frame is being removed, and set before the hints are asked for,
    // because showValidMovesOnline sends this value.
    selectedPiecePosition = square;
    if (currentPlayerPosition == "SOUTH") lastSelectedPieceSouth = square;
    if (selected) showValidMovesOnline();
}

void ChessGameScreen::showValidMoves(const std::vector<int>& validMoves) {
    // The list may arrive after the turn has passed, the hints were switched off or the promotion
    // chooser opened; it is then dropped.
    if (!isOwnTurn() || !hintsOn || showingPiecePromotion) return;
    hideSquareBorders();
    for (int t : validMoves) {
        if (!Geo::onBoard(t)) continue;
        if (getPieceAt(t)) {
            if (auto mark = drawSquareBorder(t, "blue2")) squareBorders.push_back(mark);
            continue;
        }
        auto mark = drawSquareBorder(t, "triangle");
        if (!mark) continue;
        // An empty target gets a triangle turned away from the piece's square. The shift is added
        // to the place drawSquareBorder chose, so it must come after that call.
        const Geo::Arrow a = Geo::arrow(lastSelectedPieceSouth, t);
        mark->setRotation(a.rotation);
        mark->setX(mark->x() + a.shift.x);
        mark->setY(mark->y() + a.shift.y);
        squareBorders.push_back(mark);
    }
    // Drawn at once at full opacity; each mark's own fade eases it to 0.8.
    for (auto& mark : squareBorders) {
        // drawSquareBorder has just started a fade from 0; left running, it would write alpha
        // together with the new tween.
        pf::Tween::killTweensOf(*mark);
        mark->setAlpha(1);
        pf::Tween::to(*mark, 0.6, {{"alpha", 0.8}}, {.owner = owner()});
    }
}

void ChessGameScreen::hideSquareBorders() {
    for (auto& mark : squareBorders) removeMark(mark);
    squareBorders.clear();
}

// Returns null without a layer or for an off-board square, so callers test the result. The caller
// keeps the pointer in its own group (hints, pre-move or last move) and later hands it to
// removeMark.
SelectSquarePtr ChessGameScreen::drawSquareBorder(int square, const std::string& frame) {
    auto layer = piecesLayer();
    if (!layer || !Geo::onBoard(square)) return nullptr;
    auto mark = ChessClips::selectSquare();
    mark->boardPos = square;
    const pf::Point p = Geo::markPoint(square);
    mark->setX(p.x);
    mark->setY(p.y);
    mark->gotoAndStop(frame);
    if (auto hit = mark->getChildByName("hitbox")) hit->setVisible(false);
    mark->addEventListener(
        pf::MouseEvent::CLICK,
        [this](pf::Event& e) {
            e.stopPropagation();
            // The mark covers its square, so a click on it is handled as a click on the board; the
            // square is again read from the pointer.
            boardClicked();
        },
        owner());
    layer->addChild(mark);
    mark->setAlpha(0);
    pf::Tween::to(*mark, 0.6, {{"alpha", 0.8}}, {.owner = owner()});
    return mark;
}

// Takes the caller's pointer by reference and empties it. The tween is stopped first so that it no
// longer writes to a mark that has left the screen.
void ChessGameScreen::removeMark(SelectSquarePtr& mark) {
    if (!mark) return;
    pf::Tween::killTweensOf(*mark);
    if (mark->parent()) mark->parent()->removeChild(mark.get());
    mark.reset();
}

// ---------------------------------------------------------------------- the controller's moves

void ChessGameScreen::movePiece(int from, int to, bool capture) {
    // Equal squares must be refused: the piece would be written to its slot and the same slot
    // emptied right after, losing it from the table.
    if (!Geo::onBoard(from) || !Geo::onBoard(to) || from == to) {
        Logger::getLogger("ChessGameScreen").warn("movePiece refused: from {} to {}", from, to);
        return;
    }
    // A drag still in hand ends here, so the slide starts from where the piece was dropped and not
    // from under the pointer. Pre-move listeners are left running.
    if (lastDragedPiece) {
        lastDragedPiece->stopDrag();
        if (!listeningPreMove_) stopListening();
        lastDragedPiece.reset();
    }
    auto piece = getPieceAt(from);
    if (!piece) return;
    std::vector<pf::AnimationPtr> tweens;
    // Must run before the target slot is overwritten, since makeCaptureAnim finds the taken piece
    // there. Its tweens join the slide in one group on the timeline.
    if (capture) tweens = makeCaptureAnim(to, piece);
    // The table changes at once, ahead of the animation, so lookups see the new position while the
    // piece is still sliding.
    pieces[static_cast<size_t>(Geo::slot(to))] = piece;
    pieces[static_cast<size_t>(Geo::slot(from))].reset();
    movePieceToPosition(piece, to, std::move(tweens));
    removeMark(move1);
    removeMark(move2);
    hideSquareBorders();
    move1 = drawSquareBorder(from, "blue");
    move2 = drawSquareBorder(to, "blue");
}

void ChessGameScreen::capturePiece(int square) {
    // A capture told without a move (the training controller's en passant): it runs at once.
    makeCaptureAnim(square, nullptr, true);
}

// Also ends a plain tap, called with false: the piece settles on its square and no message shows.
// With nothing in hand, the message is all that happens.
void ChessGameScreen::onInvalidMove(bool showErrorMsg) {
    if (showErrorMsg) errorMessage("invalidPlay");
    if (!lastDragedPiece) return;
    const bool captured =
        std::find(capturedPieces.begin(), capturedPieces.end(), lastDragedPiece) != capturedPieces.end();
    // A piece captured while held belongs to the captured row and must not be sent back to the
    // board.
    if (captured) return;
    lastDragedPiece->stopDrag();
    if (!listeningPreMove_) stopListening();
    returnToSquare(lastDragedPiece, lastDragedPieceInitPos);
    lastDragedPiece.reset();
}

void ChessGameScreen::returnToSquare(const ChessPiecePtr& piece, int square) {
    if (!piece || !Geo::onBoard(square)) return;
    const pf::Point at = Geo::piecePoint(square);
    // Half a unit on both axes counts as not moved: 0.3 off is snapped into place, 5 off slides
    // back through the timeline.
    if (std::abs(piece->x() - at.x) < 0.5 && std::abs(piece->y() - at.y) < 0.5) {
        // A tap never moved it: it stays, free to be pressed again at once (a return slide would
        // lock it, and a press meanwhile would be taken as a play onto its own square).
        piece->setX(at.x);
        piece->setY(at.y);
        return;
    }
    movePieceToPosition(piece, square);
}

}  // namespace zt
