// The user's side of a move: which checkers react to touch, selection by tap or drag, the
// destination markers and drop zones, and the move calls a chosen destination sends.
#include <algorithm>

#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/system/BackgammonSystem.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {
// The prefixes of the marker clips; an entry number from 1 to 4 completes the name, as in
// "captura2". The order counts where the first match wins, as in markerTile and dropChecker.
constexpr const char* KINDS[3] = {"highlight", "captura", "invalido"};

// Both boxes are measured in the same space, so clips with different parents can be compared.
// Bounds are compared, not drawn shapes.
bool overlaps(const pf::DisplayObject& a, const pf::DisplayObject& b, const pf::DisplayObject* space) {
    return a.getBounds(space).intersects(b.getBounds(space));
}

// Turns the raw event target into a shared pointer, so the clip stays alive while the handler uses
// it. The result is null for a target that is not a movie clip.
pf::MovieClipPtr clipOf(pf::EventDispatcher* target) {
    auto* object = dynamic_cast<pf::DisplayObject*>(target);
    return object ? std::dynamic_pointer_cast<pf::MovieClip>(object->shared_from_this()) : nullptr;
}
}  // namespace

// Takes a snapshot of the board and dice for the move rules: for each occupied column its count
// and whether it is the user's, judged by the first checker. It is built anew at each call, so the
// answer fits the present state; do not keep it across a move.
BackgammonMoveTargets BackgammonGameScreen::movesFor() const {
    BackgammonMoveTargets::Board board{};
    for (size_t c = 0; c < board.size(); ++c)
        if (!piecesOnBoard[c].empty())
            board[c] = {static_cast<int>(piecesOnBoard[c].size()), isSouth(piecesOnBoard[c].front())};
    BackgammonMoveTargets::Dice d{rolledDice1, rolledDice2,   usedDice1,
                                  usedDice2,   halfUsedDice1, halfUsedDice2};
    return BackgammonMoveTargets(board, d, userMovesDown(), static_cast<int>(bearOffSouth.size()));
}

BackgammonGameScreen::Clip BackgammonGameScreen::markerOf(const std::string& kind, int entry) const {
    return getObjAs<pf::MovieClip>(kind + std::to_string(entry));
}

// ---------------------------------------------------------------------- which checkers react

void BackgammonGameScreen::enablePiece(const Clip& piece) {
    if (!piece) return;
    // A checker may be enabled while it already is, so the earlier dragging is taken off before it
    // is set up again.
    deinitDragger(*piece);
    initDragger(*piece);
    piece->setMouseEnabled(true);
    // A press on the shadow or the hitbox must count as a press on the checker itself.
    piece->setMouseChildren(false);
    pf::OwnerRef alive = owner();
    piece->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, alive](pf::MouseEvent& e) {
            if (alive.alive()) onSelectPiece(e);
        },
        alive);
}

void BackgammonGameScreen::disablePiece(const Clip& piece) {
    if (!piece) return;
    deinitDragger(*piece);
    piece->setMouseEnabled(false);
}

// While moves already sent are still being reported, the checkers stay locked. A caller that wants
// them back at once must set waitingMovements to 0 first, as propagatePlay does.
void BackgammonGameScreen::enableSouthPieces() {
    if (waitingMovements > 0) return;
    for (const auto& piece : piecesSouth) enablePiece(piece);
}

void BackgammonGameScreen::disableSouthPieces() {
    for (const auto& piece : piecesSouth) disablePiece(piece);
}

// Looks only at the user's own bar, column 25 or 0 depending on the direction.
bool BackgammonGameScreen::haveCapturedPieces() const {
    const auto& bar = piecesOnBoard[static_cast<size_t>(getCaptureTileByPosition("SOUTH"))];
    return std::any_of(bar.begin(), bar.end(), [this](const Clip& p) { return isSouth(p); });
}

// ---------------------------------------------------------------------- selecting

void BackgammonGameScreen::onSelectPiece(pf::MouseEvent& e) {
    // With a checker on the bar this path selects nothing; mouseDownHandler and the suggestion
    // take care of the bar.
    if (!userMayMove() || playersOnSweepstake != 0 || haveCapturedPieces()) return;
    if (auto piece = clipOf(e.currentTarget())) selectPiece(piece);
}

// Whichever checker of a column is given, the top one becomes the selected piece, and the ring is
// laid on it. A checker that stands on no column, such as one in a tray, leaves the selection as
// it was.
void BackgammonGameScreen::selectPiece(const Clip& piece) {
    const auto at = getTileAndIndexOfPiece(piece);
    if (at.empty()) return;
    const auto& column = piecesOnBoard[static_cast<size_t>(at[0])];
    const Clip top = column.back();
    if (auto ring = getObj("selected")) {
        ring->setX(getHighlightX(at[0]));
        ring->setY(getHighlightY(at[0], static_cast<double>(column.size() - 1)));
        ring->setVisible(true);
        moveToTop(ring);
    }
    highlightPossibleMovements(at[0]);
    selectedPiece = top;
}

std::vector<int> BackgammonGameScreen::getUnusedDices() const {
    return movesFor().unusedDice();
}

bool BackgammonGameScreen::canSouthBearOff() const {
    return movesFor().canBearOff();
}

// Works out the destinations from one column and lays the markers and drop zones on them. The
// targets are kept in targets_, which propagatePlay later turns into moves. When the user may not
// move, the markers already shown stay.
std::vector<std::string> BackgammonGameScreen::highlightPossibleMovements(int point) {
    if (!userMayMove()) return {};
    // The same twelve marker clips serve every column, so old places and tap listeners must go
    // before new ones are set.
    clearHighlights();
    targets_ = movesFor().targets(point);
    targetsPoint_ = point;
    pf::OwnerRef alive = owner();
    for (const auto& t : targets_) {
        const char* kind = t.kind == BackgammonMoveTargets::Kind::Move      ? "highlight"
                           : t.kind == BackgammonMoveTargets::Kind::Capture ? "captura"
                                                                            : "invalido";
        auto marker = markerOf(kind, t.entry);
        if (!marker) continue;
        // Every marker shown answers a tap: a move, or the message of a refused one.
        if (t.shown)
            marker->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK,
                [this, alive](pf::MouseEvent& e) {
                    if (alive.alive()) highlightClicked(e);
                },
                alive);
        if (t.hasTile) {
            // The destination is remembered under the clip's name, for hidden markers too;
            // markerTile and tileOf read it back.
            tiles_[marker->name()] = t.destination;
            enableDragEvent(t.destination);
        }
        if (auto label = std::dynamic_pointer_cast<pf::TextField>(marker->getChildByName("numero"))) {
            label->setText(t.label);
            label->setVisible(t.labelShown);
        }
        const bool bearOff = t.isBearOff();
        marker->setX(getHighlightX(t.destination, bearOff));
        marker->setY(
            getHighlightY(t.destination, t.slot, bearOff, t.kind == BackgammonMoveTargets::Kind::Capture) +
            3);
        marker->setVisible(t.shown);
        moveToTop(marker);
    }
    return BackgammonMoveTargets::resultList(targets_);
}

// Shows the zone over a destination so that a drop there counts. Destinations beyond 0 to 25 have
// no zone.
void BackgammonGameScreen::enableDragEvent(int destination) {
    if (destination < 0 || destination > 25) return;
    if (auto z = getObj("clique" + std::to_string(checkIfInvertTile(destination)))) z->setVisible(true);
}

// Besides hiding the clips this empties targets_ and tiles_, so whatever is needed from them must
// be read first. A targetsPoint_ of -1 means that no column is marked.
void BackgammonGameScreen::clearHighlights() {
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : KINDS)
            if (auto m = markerOf(kind, n)) {
                m->setVisible(false);
                m->removeEventListeners(pf::MouseEvent::CLICK);
            }
    for (int k = 1; k <= 25; ++k)
        if (auto z = getObj("clique" + std::to_string(k))) z->setVisible(false);
    targets_.clear();
    tiles_.clear();
    targetsPoint_ = -1;
}

// ---------------------------------------------------------------------- choosing a destination

void BackgammonGameScreen::highlightClicked(pf::MouseEvent& e) {
    auto marker = clipOf(e.currentTarget());
    if (!marker) return;
    const std::string& name = marker->name();
    // A refused destination plays its marker and shows the message; nothing is sent, and the
    // selection and markers remain.
    if (name.rfind("invalido", 0) == 0) {
        marker->gotoAndPlay(2);
        errorMessage(BackgammonSystem::INVALID_PLAY);
        return;
    }
    // The last character of the name is the entry, "captura3" giving 3; this holds as long as
    // entries have one digit.
    chooseEntry(name.back() - '0', &e);
}

void BackgammonGameScreen::chooseEntry(int entry, pf::Event* e) {
    // The number of reports to expect is set before the moves are sent, because movePiece counts
    // it down as they arrive.
    if (const int waiting = movesFor().waitingMovements(entry); waiting > 0) waitingMovements = waiting;
    showLoadingIcon(e);
    disableSouthPieces();
    auto marker = markerOf("highlight", entry);
    // An entry may be shown as a move or as a capture; the capture marker is taken when the move
    // marker is missing or hidden. If neither exists, propagatePlay gets null and sends nothing.
    if (!marker || !marker->visible()) marker = markerOf("captura", entry);
    propagatePlay(marker);
}

// The value -100 means that no destination is stored under this name; it lies well outside the
// columns 0 to 25.
int BackgammonGameScreen::tileOf(const pf::DisplayObject& markerOrZone) const {
    const auto it = tiles_.find(markerOrZone.name());
    return it == tiles_.end() ? -100 : it->second;
}

// Turns the chosen marker or zone into moves and sends them. Without steps it unlocks the checkers
// again, so a choice that leads nowhere does not leave the user waiting.
void BackgammonGameScreen::propagatePlay(const pf::DisplayObjectPtr& target) {
    // The selected checker must still be on top of its column; otherwise this is -1 and no steps
    // are made.
    const int from = getTileIndex(selectedPiece);
    const auto moves = movesFor();
    std::vector<std::pair<int, int>> steps;
    if (from >= 0 && target) {
        const std::string& name = target->name();
        // A marker is resolved by its entry number, a drop zone by the column stored for it in
        // tiles_.
        const bool marker = name.rfind("highlight", 0) == 0 || name.rfind("captura", 0) == 0;
        steps = marker ? moves.stepsForEntry(targets_, from, name.back() - '0')
                       : moves.stepsForPoint(targets_, from, tileOf(*target));
    }
    // Only now, since the steps above were made from targets_ and tiles_, which this empties.
    clearHighlights();
    if (auto ring = getObj("selected")) ring->setVisible(false);
    if (steps.empty()) {
        // Nothing was sent: the user may choose again.
        waitingMovements = 0;
        hideLoadingIcon();
        enableSouthPieces();
        return;
    }
    for (const auto& [a, b] : steps) propagateMove(a, b);
}

void BackgammonGameScreen::propagateMove(int from, int to) {
    // Columns 1 to 24 are ordinary moves; 0, 25 and beyond mean bearing off. From 3 to -2, a local
    // game sends both numbers, otherwise just the 3.
    if (to <= 0 || to >= 25) {
        // Offline the referee also hears where beyond the edge the die reaches.
        if (localSystem)
            propagateMethod("onBearOffPieceMobile", pf::List::make({pf::Value(from), pf::Value(to)}));
        else
            propagateMethod("onBearOffPieceMobile", pf::List::make({pf::Value(from)}));
        return;
    }
    propagateMethod("onMoveMobile", pf::List::make({pf::Value(from), pf::Value(to)}));
}

// ---------------------------------------------------------------------- dragging

void BackgammonGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    if (!userMayMove() || playersOnSweepstake != 0) return;
    auto piece = clipOf(e.currentTarget());
    if (!piece) return;
    // While the user has checkers on the bar, only those can be picked up; a press on another
    // checker is ignored.
    if (haveCapturedPieces()) {
        const auto at = getTileAndIndexOfPiece(piece);
        if (at.empty() || at[0] != getCaptureTileByPosition("SOUTH")) return;
    }
    selectPiece(piece);
    // selectPiece always takes the top checker, so pressing one lower in the column selects the
    // top one but starts no drag.
    if (piece != selectedPiece) return;
    updatePieceFrame(piece, "SOUTH", true);
    // The others are locked for the length of the drag; returnPieceToPlace unlocks them when the
    // checker goes home.
    for (const auto& other : piecesSouth)
        if (other != piece) disablePiece(other);
    // checkDrag compares with this place to tell a real drag from a mere press.
    initialDragX = piece->x();
    initialDragY = piece->y();
    moveToTop(piece);
    movedDragToTop = false;
    dragged_ = piece;
    if (auto* stage = getStage()) {
        // A frame listener left from an earlier press is removed, so checkDrag runs once per
        // frame.
        if (dragFrame_) stage->removeEventListener(dragFrame_);
        pf::OwnerRef alive = owner();
        dragFrame_ = stage->addEventListener(
            pf::Event::ENTER_FRAME,
            [this, alive](pf::Event&) {
                if (alive.alive()) checkDrag();
            },
            alive);
    }
    // Reached only by a press that passed all the checks above.
    Screen::mouseDownHandler(e);
}

void BackgammonGameScreen::checkDrag() {
    if (!dragged_) return;
    moveToTop(dragged_);
    // Done once per drag, on the first frame in which the checker has left its place: the ring
    // would otherwise stay behind on the column.
    if (!movedDragToTop && (dragged_->x() != initialDragX || dragged_->y() != initialDragY)) {
        movedDragToTop = true;
        if (auto ring = getObj("selected")) ring->setVisible(false);
        selectedPiece = dragged_;
    }
    checkHighlightMovement(dragged_);
}

// Lights the checker up while its hitbox lies over a visible zone whose column has a shown move or
// capture marker. A zone with just a refused marker does not count, and without a hitbox the light
// goes off.
void BackgammonGameScreen::checkHighlightMovement(const Clip& piece) {
    auto hit = piece->getChildByName("hitbox");
    bool over = false;
    for (int k = 1; k <= 25 && hit && !over; ++k) {
        auto zone = getObj("clique" + std::to_string(k));
        if (!zone || !zone->visible() || !overlaps(*hit, *zone, gameScreen.get())) continue;
        const int point = checkIfInvertTile(k);
        for (int n = 1; n <= 4 && !over; ++n)
            for (const char* kind : {"highlight", "captura"})
                if (auto m = markerOf(kind, n); m && m->visible() && markerTile(n) == point) over = true;
    }
    highlightPiece(piece, over);
}

void BackgammonGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    if (!isMyTurn()) return;
    auto piece = clipOf(e.currentTarget());
    // Other clips may also report a release here; only names beginning with "peca" are checkers.
    if (!piece || piece->name().rfind("peca", 0) != 0) return;
    dropChecker(piece, e);
}

// The first marker of the entry with a stored destination answers, whether it is visible or not;
// -100 means that there is none.
int BackgammonGameScreen::markerTile(int entry) const {
    for (const char* kind : KINDS)
        if (auto m = markerOf(kind, entry); m && tileOf(*m) != -100) return tileOf(*m);
    return -100;
}

void BackgammonGameScreen::dropChecker(const Clip& piece, pf::MouseEvent& e) {
    if (auto* stage = getStage(); stage && dragFrame_) stage->removeEventListener(dragFrame_);
    // Zero stands for no listener, which is what mouseDownHandler and the line above test for.
    dragFrame_ = 0;
    dragged_.reset();
    deinitDragger(*piece);
    auto hit = piece->getChildByName("hitbox");
    const pf::DisplayObject* space = gameScreen.get();
    // The markers by entry number: the lower entry decides, valid or not.
    for (int n = 1; n <= 4 && hit; ++n) {
        for (const char* kind : KINDS) {
            auto m = markerOf(kind, n);
            auto box = m ? m->getChildByName("hitbox") : nullptr;
            // Markers are hit by their own hitbox child, so one that is hidden or has no hitbox
            // cannot be dropped on.
            if (!m || !m->visible() || !box || !overlaps(*hit, *box, space)) continue;
            piece->stopDrag();
            if (std::string(kind) == "invalido") {
                m->gotoAndPlay(2);
                errorMessage(BackgammonSystem::INVALID_PLAY);
                // Not queued: the checker flies home without waiting for the steps on
                // animTimeline.
                returnPieceToPlace(piece);
                return;
            }
            chooseEntry(n, &e);
            return;
        }
    }
    // Then the zones, each by its whole bounds, matched with a shown move or capture marker.
    for (int k = 1; k <= 25 && hit; ++k) {
        auto zone = getObj("clique" + std::to_string(k));
        if (!zone || !zone->visible() || !overlaps(*hit, *zone, space)) continue;
        const int point = checkIfInvertTile(k);
        for (int n = 1; n <= 4; ++n) {
            // The same preference as in chooseEntry: the move marker if it is shown, otherwise the
            // capture marker.
            auto m = markerOf("highlight", n);
            if (!m || !m->visible()) m = markerOf("captura", n);
            if (!m || !m->visible() || markerTile(n) != point) continue;
            piece->stopDrag();
            if (const int waiting = movesFor().waitingMovements(n); waiting > 0) waitingMovements = waiting;
            showLoadingIcon(&e);
            disableSouthPieces();
            // propagatePlay looks up a zone's column by its name, and the markers fill tiles_ only
            // under their own names, so the zone has to be entered first.
            tiles_[zone->name()] = point;
            propagatePlay(zone);
            return;
        }
    }
    // The checker met neither a marker nor a matching zone, so it goes home, this time as a step
    // on animTimeline.
    returnPieceToPlace(piece, true);
    piece->stopDrag();
}

void BackgammonGameScreen::onStageMouseUp(pf::MouseEvent& e) {
    if (!isMyTurn()) return;
    if (dragged_) {
        // Released away from the checker (it lagged behind the finger): the checker's drop still counts.
        dropChecker(dragged_, e);
        return;
    }
    if (startedDraggingDice) diceClickedNoEvent();
}

// Home is read from the board map, which a drag does not alter, so the checker returns to the
// place it was lifted from. The tween is returned whether queued or not; a checker on no column
// gives null.
pf::TweenPtr BackgammonGameScreen::returnPieceToPlace(const Clip& piece, bool queued) {
    const auto at = getTileAndIndexOfPiece(piece);
    if (at.empty() || at[0] < 0 || at[0] > 25) return nullptr;
    pf::OwnerRef alive = owner();
    auto tween = pf::Tween::to(
        *piece, 0.25,
        {{"x", getPieceX(at[0], false, at[1], sideOf(piece))}, {"y", getPieceY(at[0], at[1], sideOf(piece))}},
        {.onComplete =
             [this, alive] {
                 if (!alive.alive() || !isMyTurn()) return;
                 // The drag had locked the other checkers, and the drop took the dragging off this
                 // one, so all are enabled again on landing.
                 enableSouthPieces();
                 if (auto ring = getObj("selected"); ring && selectedPiece) ring->setVisible(true);
             },
         .owner = alive});
    if (queued) animTimeline->append(tween);
    return tween;
}

// ---------------------------------------------------------------------- faces

std::string BackgammonGameScreen::colourOf(const std::string& seat, int palette) const {
    // Finds the seat that plays black first. With myColor "WHITE" that is NORTH, so NORTH gets
    // "marrom" in palette 1 and "preta" in the others, while SOUTH gets "bege" or "branca".
    const std::string blackSide = myColor == "BLACK" ? "SOUTH" : "NORTH";
    const bool black = seat == blackSide;
    if (palette == 1) return black ? "marrom" : "bege";
    return black ? "preta" : "branca";
}

std::string BackgammonGameScreen::getPieceColor(const std::string& seat) const {
    return colourOf(seat, pieceColors);
}

// Sets the frame for a seat's colour, "_cima" for the top face and "_lado" for the side. With
// keepOrientation the frame is set directly; without it, going from top to side plays the turn.
void BackgammonGameScreen::updatePieceFrame(const Clip& piece, const std::string& seat, bool top,
                                            bool keepOrientation, bool withSound) {
    if (!piece || seat.empty()) return;
    const std::string colour = getPieceColor(seat);
    auto shadow = piece->getChildByName("sombra");
    if (keepOrientation) {
        piece->gotoAndStop(colour + (top ? "_cima" : "_lado"));
        if (shadow) shadow->setVisible(top);
        return;
    }
    const std::string label = piece->currentFrameLabel();
    // Searched for rather than compared, so that the lit face, "_cima2", counts as top too.
    const bool showsTop = label.find("_cima") != std::string::npos;
    if (showsTop && !top) {
        if (seat == "SOUTH" && withSound) playSound("peaoFinal");
        // The turn is an animation inside the top-face frame, so that frame is shown first and its
        // child clip then played.
        piece->gotoAndStop(colour + "_cima");
        if (shadow) shadow->setVisible(false);
        if (auto flip = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("peca_" + colour)))
            flip->gotoAndPlay(2);
        return;
    }
    // Here the checker either shows its top or was already not on a top frame, so no turn is
    // played. For the top, the inner clip goes back to frame 1, undoing a turn played earlier.
    piece->gotoAndStop(colour + (top ? "_cima" : "_lado"));
    if (top) {
        if (shadow) shadow->setVisible(true);
        if (auto flip = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("peca_" + colour)))
            flip->gotoAndStop(1);
    }
}

// Switches between the plain and the lit top face, "preta_cima" and "preta_cima2". Other labels,
// such as a side face or one already in the wanted state, are left alone, so it can be called on
// every frame of a drag.
void BackgammonGameScreen::highlightPiece(const Clip& piece, bool on) {
    if (!piece) return;
    const std::string label = piece->currentFrameLabel();
    for (const char* colour : BackgammonClips::COLOURS) {
        const std::string plain = std::string(colour) + "_cima";
        if (on && label == plain) piece->gotoAndStop(plain + "2");
        if (!on && label == plain + "2") piece->gotoAndStop(plain);
    }
}

// Matches only the last checker of a column: of five on one column, the fifth gives its number and
// the other four give -1, as do null and a checker in a tray. Use getTileAndIndexOfPiece to find
// one lower down.
int BackgammonGameScreen::getTileIndex(const Clip& piece) const {
    if (!piece) return -1;
    for (int column = 0; column <= 25; ++column) {
        const auto& list = piecesOnBoard[static_cast<size_t>(column)];
        if (!list.empty() && list.back() == piece) return column;
    }
    return -1;
}

}  // namespace zt
