/*
 * Turns a growing chain of dominoes into coordinates, rotations and column numbers. Each new tile
 * is measured from the current end of its side: its position and column are settled first, then
 * its rotation, which reads that column. The stored position and free number of one tile are the
 * input for its next neighbour, so tiles must be placed from the middle outward. Redrawing empties
 * the chain and replays the same placement path for every tile. The gap and edge offset are shared
 * members, set again whenever a tile is placed against an end.
 */
#include "domino/DominoLineLayout.h"

#include <cmath>

#include "domino/system/DominoUtils.h"
#include "graphics/cards/PieceDominoArt.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The step added to an end's column number when its side turns: the right side counts up, the left
// side counts down.
int outward(int side) {
    return side == DominoLineLayout::LEFT_SIDE ? -1 : 1;
}

// Null when the end has no neighbour on that side, as with a lone first tile, so callers test the
// result.
DominoPiecePtr innerOf(const DominoPiece& end, int side) {
    // The neighbour toward the middle of the line.
    return side == DominoLineLayout::LEFT_SIDE ? end.rightPiece.lock() : end.leftPiece.lock();
}

}  // namespace

// Some orientations share an angle: across equals turnRegular in landscape but turnInverted in
// portrait. An angle alone therefore does not identify the orientation, and the column has to be
// consulted too.
DominoLineLayout::Rotations DominoLineLayout::rotations() const {
    if (geometry_.landscape) return {-90, 90, 0, 0, 180};
    return {0, 180, 90, -90, 90};
}

// Compares angles modulo a full turn with half a degree of tolerance. Thus -90 and 270 match, as
// do 180 and -180, and a difference of 359.7 counts as equal.
bool DominoLineLayout::same(double a, double b) {
    const double diff = std::fmod(std::fabs(a - b), 360.0);
    return diff < 0.5 || diff > 359.5;
}

bool DominoLineLayout::acrossTheAxis(double rotation) const {
    return geometry_.landscape ? same(rotation, 0) || same(rotation, 180)
                               : same(rotation, 90) || same(rotation, -90);
}

// The sign of the next step along the axis from an end in this column. On the right side the run
// goes + in column 0, - from columns 1 and 2, then + from 3 and 4; the left side mirrors it. A
// turn tile already carries the direction of the run that follows it.
int DominoLineLayout::defineDirection(int column, int side) {
    switch (column) {
        case 0:
            return side == LEFT_SIDE ? -1 : 1;
        case 1:
        case 2:
        case -3:
        case -4:
            return -1;
        case 3:
        case 4:
        case -1:
        case -2:
            return 1;
        default:
            return 0;
    }
}

// Straight runs that head toward smaller along values. Turn columns are left out, because their
// tiles take the turn rotations instead.
bool DominoLineLayout::isUpwardColumn(int column, bool leftSide) {
    return (column == 0 && leftSide) || column == 2 || column == -4;
}

bool DominoLineLayout::isDownwardColumn(int column, bool leftSide) {
    return (column == 0 && !leftSide) || column == -2 || column == 4;
}

// ---------------------------------------------------------------------- placements

DominoPiecePositionData DominoLineLayout::getPiecePositionOnTable(const DominoPiecePtr& tile, int side,
                                                                  bool preview, bool reorganize) {
    DominoPiecePositionData place(*tile, geometry_.tablePieceScale);
    if (chain_.isEmpty()) {
        positionFirstPiece(tile, place, preview, reorganize);
    } else {
        // The end is fetched before the new tile is linked, since linking makes the new tile the
        // last one on that side.
        const DominoPiecePtr end = chain_.getLastPlayedPiece(side);
        positionSubsequentPiece(tile, side, place, preview);
        defineSubsequentPieceRotation(*tile, *end, side, place, preview);
    }
    // Stored for real placements only; the next tile on this side measures from it.
    if (!preview) tile->positionData = std::make_shared<DominoPiecePositionData>(place);
    return place;
}

void DominoLineLayout::positionFirstPiece(const DominoPiecePtr& piece, DominoPiecePositionData& place,
                                          bool preview, bool reorganize) {
    DominoPiece& tile = *piece;
    const Rotations r = rotations();
    place.x = geometry_.centerX;
    place.y = geometry_.centerY;
    std::optional<int> free;
    if (tile.isDoubleNumber()) {
        place.rotation = r.across;
        free = tile.getFirstNumber();
    } else if (!reorganize) {
        // No free number is chosen here: either side may still be played, so it is settled when a
        // neighbour attaches.
        place.rotation = r.regular;
    } else {
        // The new middle tile keeps the look it had where it stood before.
        const int col = newMiddlePiecePreviousColumn;
        const double rot = newMiddlePiecePreviousRotation;
        const bool regular = same(rot, r.regular), inverted = same(rot, r.inverted);
        if (isCurve(col) && same(rot, r.turnRegular)) {
            // A turn tile becomes a straight one in column 0. In column 1, turnRegular has the
            // first number toward the left neighbour, and regular keeps it there, leaving the
            // second number open to the right.
            place.rotation = r.regular;
            free = tile.getSecondNumber();
        } else if (isCurve(col) && same(rot, r.turnInverted)) {
            place.rotation = r.inverted;
            free = tile.getFirstNumber();
        } else if (((col == 2 || col == -4) && regular) || (col == 0 && inverted) || (col == -2 && regular)) {
            // Column 2 runs backward, so a regular tile there has its second number toward its
            // left neighbour. Column 0 runs forward, and the tile must be inverted to keep that
            // number facing the same neighbour.
            place.rotation = r.inverted;
            free = tile.getFirstNumber();
        } else if (((col == -2 || col == 4) && inverted) || (col == 0 && regular) || (col == 2 && inverted)) {
            place.rotation = r.regular;
            free = tile.getSecondNumber();
        }
    }
    // Set even for a preview, while the free number and the chain are touched only by a real
    // placement.
    tile.columnNumber = 0;
    if (preview) return;
    if (free) tile.freeNumber = *free;
    chain_.addLeft(piece);
}

void DominoLineLayout::positionSubsequentPiece(const DominoPiecePtr& tile, int side,
                                               DominoPiecePositionData& place, bool preview) {
    const DominoPiecePtr end = chain_.getLastPlayedPiece(side);
    // Both this gap and the edge offset below are members, because the positioning helpers read
    // them. The overflow tests use the gap as well, so it must be set before any of them runs.
    pieceSpace = preview ? 5 : 1;
    if (!preview) {
        definePieceFreeNumber(*tile, *end);
        if (side == LEFT_SIDE)
            chain_.addLeft(tile);
        else
            chain_.addRight(tile);
    }
    const int d = defineDirection(end->columnNumber, side);
    // The offset stays in the member after this call, and apply uses it to shift the edge layer.
    piece3DOffset = preview ? (d < 0 ? 0 : 5) : 5;
    if (isCurve(end->columnNumber))
        positionPieceAfterTurn(*tile, *end, side, d, place);
    else
        positionPieceNormally(*tile, *end, side, d, place, preview);
}

// The joined number is the one shared with the end, and the other stays open: 3-5 or 5-3 against
// 5-6 leaves 3 free. A tile that shares nothing gets its first number as free, so callers must
// pass a tile that fits.
void DominoLineLayout::definePieceFreeNumber(DominoPiece& tile, const DominoPiece& end) {
    const int first = tile.getFirstNumber();
    tile.freeNumber =
        first == end.getFirstNumber() || first == end.getSecondNumber() ? tile.getSecondNumber() : first;
}

// Projects the far edge of a tile whose centre would lie extent plus the gap from base, then
// compares it with the limit in direction d. With base 300, extent 60, gap 1 and half 30, the edge
// is at 391 and overflows a limit of 390. Landing exactly on the limit still fits.
bool DominoLineLayout::pieceOverflows(double base, double extent, double half, int d) const {
    const double v = base + d * (extent + pieceSpace + half);
    const double limit = geometry_.landscape ? (d < 0 ? geometry_.bottomLeftX : geometry_.topRightX)
                                             : (d < 0 ? geometry_.topRightY : geometry_.bottomLeftY);
    return (d < 0 && v < limit) || (d >= 0 && v > limit);
}

void DominoLineLayout::positionPieceNormally(DominoPiece& tile, const DominoPiece& end, int side, int d,
                                             DominoPiecePositionData& place, bool preview) {
    const double L = geometry_.pieceHeight, W = geometry_.pieceWidth, across = acrossGap();
    const double S = pieceSpace, D = piece3DOffset, C = PIXEL_CORRECTION_OFFSET;
    const DominoPiecePositionData& p = *end.positionData;
    const bool endDouble = end.isDoubleNumber(), tileDouble = tile.isDoubleNumber();
    const auto inner = innerOf(end, side);
    // Centre distance to the end: a full tile length for two tiles lying along the line, one and a
    // half widths when one of them stands across it.
    double g = endDouble || tileDouble ? across : L;
    // A double placed straight after a turn lies along the line rather than across it, so its next
    // neighbour needs the full length again.
    if (!tileDouble && endDouble && inner && isCurve(inner->columnNumber)) g = L;
    double a = along(p) + d * (g + S + (geometry_.landscape ? 0 : D));
    double c = cross(p);
    if (acrossTheAxis(end.rotation()) || tileDouble) a += d * C;
    // A provisional column, inherited from the end; the turning branches below replace it.
    tile.columnNumber = end.columnNumber;
    // For a preview heading toward +, subtracting the offset of 5 cancels the wider preview gap of
    // 5, so the test measures the bare tile lengths.
    if (pieceOverflows(along(p) - (preview ? D : 0), g, tileDouble ? W / 2 : L / 2, d)) {
        handlePieceOverflow(tile, end, side, d, place);
        return;
    }
    // The double itself fits, so this test starts from its own centre and asks whether an ordinary
    // tile would still fit after it.
    if (tileDouble && pieceOverflows(a, across, L / 2, d)) {
        // A double that closes the run becomes the turn tile.
        const int s = isSecondColumn(end.columnNumber) ? -d : d;
        c += s * (W / 2 + C);
        tile.columnNumber = end.columnNumber + outward(side);
    }
    setAlong(place, a);
    setCross(place, c);
}

void DominoLineLayout::handlePieceOverflow(DominoPiece& tile, const DominoPiece& end, int side, int d,
                                           DominoPiecePositionData& place) {
    const double W = geometry_.pieceWidth, across = acrossGap();
    const double S = pieceSpace, D = piece3DOffset, C = PIXEL_CORRECTION_OFFSET;
    const bool landscape = geometry_.landscape;
    const DominoPiecePositionData& p = *end.positionData;
    const bool endDouble = end.isDoubleNumber(), tileDouble = tile.isDoubleNumber();
    if (endDouble && !tileDouble) {
        // The double stands in for the turn tile.
        positionPieceAfterTurn(tile, end, side, d, place);
        return;
    }
    // The sign flips in columns 2 and -2 because d has reversed there. As a result the right side
    // keeps moving toward +cross at both turns and the left side toward -cross, and the columns do
    // not fold back over each other.
    const int s = isSecondColumn(end.columnNumber) ? -d : d;
    // Lying across the line, a tile needs only half a width beyond its centre, so it may fit where
    // a lengthwise one does not.
    const bool roomAcross = !pieceOverflows(along(p), across, W / 2, d);
    double a = along(p), c = cross(p);
    if (!tileDouble && roomAcross) {
        // The turn tile goes beyond the end and moves half a width sideways, which lines up its
        // edge with the end's edge to form a corner.
        a += d * (across + S + C + (landscape ? 0 : D));
        c += s * W / 2;
    } else if (!tileDouble) {
        // Without room beyond the end, the turn tile hangs from the end's side, under its outer
        // half.
        a += d * (W / 2 + S + (landscape ? D : 0));
        c += s * (across + S + C);
    } else {
        a += d * (W / 2 + S);
        c += s * (across + S + C + (landscape ? D : 0));
    }
    setAlong(place, a);
    setCross(place, c);
    tile.columnNumber = end.columnNumber + outward(side);
}

void DominoLineLayout::positionPieceAfterTurn(DominoPiece& tile, const DominoPiece& end, int side, int d,
                                              DominoPiecePositionData& place) {
    const double W = geometry_.pieceWidth, across = acrossGap();
    const double S = pieceSpace, D = piece3DOffset, C = PIXEL_CORRECTION_OFFSET;
    const bool landscape = geometry_.landscape;
    const DominoPiecePositionData& p = *end.positionData;
    const auto inner = innerOf(end, side);
    // This sideways distance tells which way the turn was made, since that is not stored. With a
    // width of 40, a turn tile beyond the end is about 20 away and one hung from its side about
    // 63; the threshold is 30. With no placed neighbour it is 0 and the first branch applies.
    const double k = inner && inner->positionData ? std::fabs(cross(p) - cross(*inner->positionData)) : 0;
    const int s = isSecondCurve(end.columnNumber) ? -d : d;
    double a = along(p), c = cross(p);
    if (k <= W / 2 + 10) {
        // The new tile joins the far tip of the turn tile and is pulled back half a width, so the
        // corner stays flush.
        a += d * W / 2;
        c -= s * (across + S + C + (landscape ? D : 0));
    } else {
        // The turn tile hangs from the side here, so the new tile joins its long side near the far
        // tip, a full across gap along the new run.
        a += d * (across + S + C + (landscape ? 0 : D));
        c -= s * (W / 2 + (landscape ? D : 0));
    }
    setAlong(place, a);
    setCross(place, c);
    tile.columnNumber = end.columnNumber + outward(side);
}

void DominoLineLayout::defineSubsequentPieceRotation(DominoPiece& tile, DominoPiece& end, int side,
                                                     DominoPiecePositionData& place, bool preview) {
    const Rotations r = rotations();
    if (preview) {
        // A preview shows only how the tile lies, not which number faces where, so the two basic
        // angles are enough and no free number is read.
        const bool across =
            (tile.isDoubleNumber() && !isCurve(end.columnNumber)) || isCurve(tile.columnNumber);
        place.rotation = across ? r.across : r.regular;
        return;
    }
    if (tile.isDoubleNumber()) {
        // A double normally stands across the run, but right after a turn it lies along it.
        place.rotation = isCurve(end.columnNumber) ? r.regular : r.across;
        return;
    }
    // The first tile has two open ends, so its free number depends on the side being extended. It
    // must be set before the match tests below, and is rewritten for each side: a regular 2-6
    // offers 2 on the left and 6 on the right.
    if (chain_.getFirstPiece().get() == &end && end.positionData) {
        // The first tile's open number is the one that faces the new neighbour.
        const bool regular = same(end.positionData->rotation, r.regular);
        if (side == LEFT_SIDE)
            end.freeNumber = regular ? end.getFirstNumber() : end.getSecondNumber();
        else
            end.freeNumber = regular ? end.getSecondNumber() : end.getFirstNumber();
    }
    const int col = tile.columnNumber;
    const bool left = side == LEFT_SIDE;
    const bool matchesFirst = end.freeNumber == tile.getFirstNumber();
    const bool matchesSecond = end.freeNumber == tile.getSecondNumber();
    // With no matching number the rotation stays as the placement was constructed.
    if (!matchesFirst && !matchesSecond) return;
    // The matching number has to face back toward the end. If the end offers 5, a 5-3 in column 2
    // is inverted and a 3-5 is regular; in column 0 on the right side it is the other way round.
    if (isUpwardColumn(col, left))
        place.rotation = matchesFirst ? r.inverted : r.regular;
    else if (isDownwardColumn(col, left))
        place.rotation = matchesFirst ? r.regular : r.inverted;
    else if (col == 1 || col == 3)
        place.rotation = matchesFirst ? r.turnRegular : r.turnInverted;
    else if (col == -1 || col == -3)
        place.rotation = matchesFirst ? r.turnInverted : r.turnRegular;
}

// ---------------------------------------------------------------------- re-centring

bool DominoLineLayout::needsReorganize() const {
    const auto& leftmost = chain_.getLeftmost();
    const auto& rightmost = chain_.getRightmost();
    // An empty chain counts as column 0 on both sides and so needs no redraw.
    const int cl = leftmost ? leftmost->columnNumber : 0;
    const int cr = rightmost ? rightmost->columnNumber : 0;
    const double L = geometry_.pieceHeight;
    // Both sides have turned twice, so re-centring is wanted only when an ordinary tile no longer
    // fits. The fixed directions are those of the last columns: -1 on the left, 1 on the right.
    if (cl <= -3 && cr >= 3) {
        return (leftmost->positionData && pieceOverflows(along(*leftmost->positionData), L, L / 2, -1)) ||
               (rightmost->positionData && pieceOverflows(along(*rightmost->positionData), L, L / 2, 1));
    }
    // One side has reached its second turn while the other has not: columns -1 and 3 trigger this,
    // -2 and 2 do not.
    return (cl <= -3 && cr < 3) || (cr >= 3 && cl > -3);
}

std::vector<DominoLineLayout::Placement> DominoLineLayout::redrawTable(
    const std::vector<DominoPiecePtr>& tiles, const std::optional<std::string>& firstCode, bool refresh) {
    std::vector<Placement> out;
    const size_t n = tiles.size();
    if (n == 0) {
        chain_.clear();
        return out;
    }
    // Seven tiles centre on index 3, eight on index 4. This also remains the choice when a refresh
    // code matches no tile.
    size_t m = n / 2;
    if (refresh && firstCode) {
        const std::string code = DominoUtils::normalized(*firstCode);
        for (size_t i = 0; i < n; ++i)
            if (tiles[i]->getID() == code) m = i;
    } else {
        // Must be read before the tiles are placed again, because placement overwrites the column.
        // The first placement uses both values to carry over the tile's orientation.
        newMiddlePiecePreviousRotation = tiles[m]->rotation();
        newMiddlePiecePreviousColumn = tiles[m]->columnNumber;
    }
    for (const auto& t : tiles) t->clearPositionData();
    chain_.clear();
    const bool reorganize = !refresh;
    // The middle tile goes first and, finding the chain empty, becomes the centre whatever side is
    // passed. The right half then grows outward from it, each tile measuring from the one just
    // placed.
    for (size_t i = m; i < n; ++i)
        out.emplace_back(tiles[i], getPiecePositionOnTable(tiles[i], RIGHT_SIDE, false, reorganize));
    // Goes from the middle toward index 0, so the answer is in placement order, not left to right.
    // The decrement inside the condition keeps the unsigned index from wrapping when m is 0.
    for (size_t i = m; i-- > 0;)
        out.emplace_back(tiles[i], getPiecePositionOnTable(tiles[i], LEFT_SIDE, false, reorganize));
    return out;
}

void DominoLineLayout::apply(DominoPiece& tile, const DominoPiecePositionData& place) const {
    tile.setX(place.x);
    tile.setY(place.y);
    tile.setRotation(place.rotation);
    tile.setScaleX(place.scale);
    tile.setScaleY(place.scale);
    // Uses the offset left by the latest placement, which is 5 after a real one against an end.
    handlePiece3D(tile, place.rotation, piece3DOffset);
}

// The edge layer is a part of the tile and turns with it, so a shift down the screen needs a
// different local axis for each rotation: +y at 0, -y at 180, +x at 90 and -x at -90. A tile
// without that part is left alone and answers false.
bool DominoLineLayout::handlePiece3D(DominoPiece& tile, double targetRotation, double offset) {
    const auto volume = tile.part("pedra_volume");
    if (!volume) return false;
    double x = PieceDominoArt::DEFAULT_VOLUME_X, y = PieceDominoArt::DEFAULT_VOLUME_Y;
    bool known = true;
    // The second test rejects full turns such as 360, which the first alone would accept. Likewise
    // 270 is not taken as -90, so callers should pass angles in the form rotations() gives.
    if (same(targetRotation, 0) && std::fabs(targetRotation) < 1)
        y += offset;
    else if (std::fabs(std::fabs(targetRotation) - 180) < 0.5)
        y -= offset;
    else if (std::fabs(targetRotation - 90) < 0.5)
        x += offset;
    else if (std::fabs(targetRotation + 90) < 0.5)
        x -= offset;
    else
        known = false;
    if (!known)
        Logger::getLogger("domino::DominoLineLayout")
            .debug("something bad happened to the piece rotation! targetRotation:{}", targetRotation);
    // Written for an unknown rotation too, which puts the layer back at its default place instead
    // of leaving an old shift.
    volume->setX(x);
    volume->setY(y);
    return known;
}

}  // namespace zt
