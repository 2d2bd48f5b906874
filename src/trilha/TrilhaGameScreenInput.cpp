// The Trilha table's input: taps on the points, presses on the own pieces (a drag from the drawer or
// of a board piece, a selection in the move phase), the drop on the nearest free point, and the
// points lit for what the user may do.
#include <climits>
#include <cmath>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"

namespace zt {

namespace {

// The event hands over a raw pointer to the object the listener sits on, which need not be the
// child under the finger. It is turned back into a shared pointer because the screen keeps the
// piece beyond the event, in dragged_ and selectedPiece. A target that is no MovieClip gives null.
pf::MovieClipPtr trilhaPressed(pf::MouseEvent& e) {
    auto* piece = dynamic_cast<pf::MovieClip*>(e.currentTarget());
    return piece ? std::static_pointer_cast<pf::MovieClip>(piece->shared_from_this()) : nullptr;
}

// Both boxes are measured in the one space given, since bounds taken in two different parents
// could not be compared.
bool trilhaOverlap(const pf::DisplayObject& a, const pf::DisplayObject& b, const pf::DisplayObject* space) {
    return a.getBounds(space).intersects(b.getBounds(space));
}

}  // namespace

pf::Point TrilhaGameScreen::pointPlace(int point) const {
    // The board stands lower on a tall phone, and its points with it.
    const pf::Point at = TrilhaClips::pointCentre(point, isLandscape());
    return {at.x, at.y + adjustPortraitY};
}

// Searches the board map by piece, so a piece in the drawer or in a captured row gives -1, and so
// does a null piece. Callers use this to tell a board piece from the others.
int TrilhaGameScreen::pointOf(const pf::MovieClipPtr& piece) const {
    for (const auto& [point, on] : piecesOnBoard)
        if (on == piece) return point;
    return -1;
}

// ---------------------------------------------------------------------- the lit points

void TrilhaGameScreen::lightFreePoints(bool on) {
    for (int p = 1; p <= 24; ++p) {
        auto light = clip("highlight" + std::to_string(p));
        if (!light) continue;
        // Turning off takes in all 24 points, including those lit for a selected piece. Turning on
        // only adds lights: it never puts out one that is already lit.
        if (!on) {
            light->setVisible(false);
            light->stop();
        } else if (!isMovingTime() && !selectedPiece && !pieceOn(p)) {
            light->setVisible(true);
            light->play();
        }
    }
}

// Does nothing for a piece that is not on the board or while pieces are still being placed.
// Occupied points are skipped and keep the light they had, so selectPiece puts all lights out
// before calling this.
void TrilhaGameScreen::highlightValidMovements(const pf::MovieClipPtr& piece) {
    const int from = pointOf(piece);
    if (!isMovingTime() || from < 0) return;
    for (int p = 1; p <= 24; ++p)
        if (auto light = clip("highlight" + std::to_string(p))) {
            if (pieceOn(p)) continue;
            const bool lit = mayFly() || TrilhaBoard::areNeighbours(from, p);
            light->setVisible(lit);
            lit ? light->play() : light->stop();
        }
}

// ---------------------------------------------------------------------- taps on the points

void TrilhaGameScreen::tapPoint(int point) {
    // Outside the user's turn or a running match a tap is dropped without a message.
    if (!myTurn || !gameBegan) return;
    const std::string text = std::to_string(point);
    if (!isMovingTime()) {
        // The controller judges the point (during a removal it takes it as the piece to remove).
        send("onPlayMobile", {pf::Value(text)});
        return;
    }
    // With nothing selected this is -1, and the tap sends nothing.
    const int from = pointOf(selectedPiece);
    // A tap on an occupied point is no move: on an own piece it picks that piece instead.
    if (from > 0 && !pieceOn(point) && (mayFly() || TrilhaBoard::areNeighbours(from, point)))
        send("onMoveMobile", {pf::Value(std::to_string(from)), pf::Value(text)});
}

// ---------------------------------------------------------------------- presses, drags and drops

void TrilhaGameScreen::makePressable(const pf::MovieClipPtr& piece, bool pressable) {
    // The old dragger comes off before a new one goes on, so a repeated call with true renews it
    // instead of adding a second.
    if (!piece) return;
    deinitDragger(*piece);
    if (pressable) initDragger(*piece);
}

// Marks a board piece as the one the next tap will move. The mark takes its place from the light
// of the same point, and stays where it was if that light is missing.
void TrilhaGameScreen::selectPiece(const pf::MovieClipPtr& piece) {
    const int at = pointOf(piece);
    if (at < 0) return;
    if (auto mark = clip("selected")) {
        if (auto light = getObj("highlight" + std::to_string(at))) {
            mark->setX(light->x());
            mark->setY(light->y());
        }
        mark->setVisible(true);
        mark->play();
    }
    // The order counts: all lights go out first, then the reachable points are lit. The other way
    // round, the second step would wipe out the first.
    selectedPiece = piece;
    lightFreePoints(false);
    highlightValidMovements(piece);
}

// Starts a press on an own piece. During placement only drawer pieces may be picked up, and during
// a capture none. A placement press leaves selectedPiece alone until checkDrag sees the piece
// move, while a press on a board piece in the move phase selects it at once.
void TrilhaGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto piece = trilhaPressed(e);
    if (!piece || !myTurn || captureTime) return;
    const int at = pointOf(piece);
    const bool moving = isMovingTime();
    if (!moving && at > 0) return;
    updatePieceFrame(piece, "SOUTH", true);
    if (auto parent = piece->parent()) parent->setChildIndex(piece.get(), parent->numChildren() - 1);
    // checkDrag compares against this position to tell a real drag from a plain press.
    initialDragX = piece->x();
    initialDragY = piece->y();
    movedDragToTop = false;
    dragged_ = piece;
    if (pf::Stage* s = stage()) {
        // A listener left from an earlier press is removed first, so that one press does not leave
        // two frame checks running.
        if (dragFrame_) s->removeEventListener(dragFrame_);
        dragFrame_ = s->addEventListener(
            pf::Event::ENTER_FRAME, [this](pf::Event&) { checkDrag(); }, owner());
    }
    Screen::mouseDownHandler(e);
    if (moving && at > 0) selectPiece(piece);
}

void TrilhaGameScreen::checkDrag() {
    if (!dragged_) return;
    // Any change of position counts as a drag. An earlier selection is not replaced here.
    if (!selectedPiece && (dragged_->x() != initialDragX || dragged_->y() != initialDragY)) {
        movedDragToTop = true;
        selectedPiece = dragged_;
    }
    // The piece is lit over a point it may be dropped on (the first such point decides).
    const auto hit = dragged_->getChildByName("hitbox");
    const int from = pointOf(dragged_);
    bool lit = false;
    for (int p = 1; p <= 24 && hit && !lit; ++p) {
        auto target = getObj("clique" + std::to_string(p));
        if (!target || pieceOn(p) || !trilhaOverlap(*hit, *target, gameScreen.get())) continue;
        // A touched point out of reach leaves lit false, so the search goes on to the next point.
        // For a drawer piece from is -1, but the first test already holds during placement.
        lit = !isMovingTime() || mayFly() || TrilhaBoard::areNeighbours(from, p);
    }
    highlightPiece(dragged_, lit);
}

// May be called when no drag is running: each step checks for itself, and the handle is cleared
// whether or not there is a stage.
void TrilhaGameScreen::endDrag() {
    if (dragFrame_)
        if (pf::Stage* s = stage()) s->removeEventListener(dragFrame_);
    dragFrame_ = 0;
    if (dragged_) dragged_->stopDrag();
    dragged_.reset();
}

// Finds the free point whose target overlaps the piece's hitbox and lies nearest, or -1 if none
// does. It does not ask whether the piece may go there; mouseUpHandler checks that.
int TrilhaGameScreen::getCloserEvent(const pf::MovieClipPtr& piece) const {
    const auto hit = piece ? piece->getChildByName("hitbox") : nullptr;
    if (!hit) return -1;
    const pf::DisplayObject* space = gameScreen.get();
    const pf::Rectangle box = hit->getBounds(space);
    int best = -1;
    double bestDistance = INT_MAX;
    for (int p = 1; p <= 24; ++p) {
        auto target = getObj("clique" + std::to_string(p));
        if (!target || pieceOn(p)) continue;
        const pf::Rectangle r = target->getBounds(space);
        if (!r.intersects(box)) continue;
        // From the target's centre to the piece's.
        const double dx = std::trunc(std::abs(r.x + r.width / 2 - (box.x + box.width / 2)));
        const double dy = std::trunc(std::abs(r.y + r.height / 2 - (box.y + box.height / 2)));
        // Centres 30.7 and 40.2 apart count as 30 and 40, which gives 50. On equal distances the
        // lower point number stays, as only a smaller distance replaces it.
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void TrilhaGameScreen::backToDrawer(const pf::MovieClipPtr& piece, double seconds) {
    updatePieceFrame(piece, "SOUTH", false);
    auto slot = getObj(slotOf(piece));
    if (!slot) return;
    // The piece takes no press while it slides, and is pressable again once it has arrived.
    makePressable(piece, false);
    pf::TweenVars vars{.onComplete = [this, piece] { makePressable(piece, true); }, .owner = owner()};
    auto slide = pf::Tween::to(*piece, seconds, {{"x", slot->x()}, {"y", slot->y()}}, vars);
    // The quick return of a turn change runs by itself; a dropped piece's return waits its turn.
    if (seconds > 0.1) animTimeline->append(slide);
}

void TrilhaGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    if (!myTurn) return;
    auto piece = trilhaPressed(e);
    // Only the piece recorded by the press may be dropped; a release over some other piece is
    // ignored.
    if (!piece || piece->name().rfind("peca_", 0) != 0 || piece != dragged_) return;
    endDrag();
    deinitDragger(*piece);
    highlightPiece(piece, false);
    const int chosen = getCloserEvent(piece);
    const int from = pointOf(piece);
    const bool moving = isMovingTime();
    if (chosen > 0 && !moving) {
        // Kept so that onPutPieceOnPanel places this very piece when the controller answers, and
        // not the first one left in the drawer.
        selectedPiece = piece;
        send("onPlayMobile", {pf::Value(std::to_string(chosen))});
        return;
    }
    if (chosen > 0 && from > 0 && (mayFly() || TrilhaBoard::areNeighbours(from, chosen))) {
        send("onMoveMobile", {pf::Value(std::to_string(from)), pf::Value(std::to_string(chosen))});
        return;
    }
    // No legal target in the move phase. A piece's own point counts as occupied, so a short tug
    // that stays over it ends here too, and the piece slides home.
    if (moving && from > 0) {
        const pf::Point at = pointPlace(from);
        animTimeline->append(pf::Tween::to(*piece, 0.5, {{"x", at.x}, {"y", at.y}},
                                           {.onComplete =
                                                [this, piece] {
                                                    // The slide may wait in the queue, and the piece can
                                                    // be taken meanwhile; it must then not become
                                                    // pressable again.
                                                    if (pointOf(piece) < 0) return;
                                                    makePressable(piece, true);
                                                    if (auto mark = clip("selected")) {
                                                        mark->setVisible(true);
                                                        mark->play();
                                                    }
                                                },
                                            .owner = owner()}));
        return;
    }
    if (!moving && from < 0) backToDrawer(piece, 0.2);
}

}  // namespace zt
