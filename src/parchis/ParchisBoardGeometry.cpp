/*
 * Works out where pieces stand on a parchis or ludo board and which tiles a move passes. Both
 * boards share the same eight reference marks; a table of tile runs per board says how a tile's x
 * and y derive from them, and value() turns a tile and slot into whole coordinates through it.
 * getPieceX() and getPieceY() add the crowding of ludo tiles, while goals have a layout of their
 * own in goalCoord(). Results depend only on the board kind, the marks and the arguments, so
 * nothing has to be called in order.
 */
#include "parchis/ParchisBoardGeometry.h"

#include <cmath>

namespace zt {

namespace {

double mid(double a, double b) {
    return (b - a) / 2 + a;
}

// Cuts toward zero instead of rounding: 12.9 becomes 12. Halves from mid() therefore lose their
// fraction here, once, at the end of a calculation.
int whole(double v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace

ParchisBoardGeometry::ParchisBoardGeometry(bool parchis, const Refs& refs) : parchis_(parchis), refs_(refs) {}

// Gives the coordinate across an arm. Marks are numbered from 1 and stored from 0, hence the k -
// 1. Each side lane takes its two slots from a pair of marks, and the middle lanes take the
// midpoint between the side lanes.
double ParchisBoardGeometry::lane(char which, int slot) const {
    auto rx = [this](int k) { return refs_.lanes[static_cast<size_t>(k - 1)].x; };
    auto ry = [this](int k) { return refs_.lanes[static_cast<size_t>(k - 1)].y; };
    double s1 = 0, s2 = 0;
    switch (which) {
        case 'L':
            s1 = rx(3), s2 = rx(4);
            break;
        case 'R':
            s1 = rx(5), s2 = rx(6);
            break;
        case 'M':
            s1 = mid(rx(3), rx(5)), s2 = mid(rx(4), rx(6));
            break;
        case 'U':
            s1 = ry(8), s2 = ry(7);
            break;
        case 'D':
            s1 = ry(2), s2 = ry(1);
            break;
        default:
            s1 = mid(ry(8), ry(2)), s2 = mid(ry(7), ry(1));
            break;  // 'C', the middle of W and E
    }
    // Slots 1 and 2 are the two places on a tile; any other number, such as 0, gives the point
    // halfway between them.
    return slot == 1 ? s1 : slot == 2 ? s2 : mid(s1, s2);
}

namespace {

/// One coordinate of a run of tiles: a lane's slot ('L', 'R', 'M' across the north and south arms,
/// 'U', 'D', 'C' across the west and east arms), one reference mark, or a step between two marks
/// numbered base + sign × tile.
struct Coord {
    char kind;  // 'l' lane, 'r' reference, 's' step
    char lane = 0;
    int a = 0, b = 0, base = 0, sign = 0;
};
// Tiles `from` to `to`, both included, that share one rule for x and one for y. Runs do not
// overlap, so the first match in runValue() is the only one.
struct Run {
    int from, to;
    Coord x, y;
};

Coord laneOf(char c) {
    return {'l', c};
}
Coord ref(int k) {
    return {'r', 0, k};
}
// The step number is base + sign × tile: with base 8 and sign -1, tile 2 is step 6 and tile 7 is
// step 1. The sign follows whether tile numbers run toward mark b or away from it.
Coord stepOf(int a, int b, int base, int sign) {
    return {'s', 0, a, b, base, sign};
}

// The board's tiles, run by run; the goals have none (their pieces follow the goal layout).
const std::vector<Run>& parchisRuns() {
    // The ring is 1 to 68, then come the four final rows from 69, 77, 85 and 93. The numbers 76,
    // 84, 92 and 100 are left out as goals. Base and sign are chosen so that each stepped run
    // covers steps 1 to 6; a changed tile range needs a new base as well.
    static const std::vector<Run> runs = {
        {1, 1, laneOf('R'), ref(4)},
        {2, 7, laneOf('R'), stepOf(3, 4, 8, -1)},
        {8, 8, laneOf('R'), ref(3)},
        {9, 9, ref(7), laneOf('D')},
        {10, 15, stepOf(7, 8, -9, 1), laneOf('D')},
        {16, 16, ref(8), laneOf('D')},
        {17, 17, ref(8), laneOf('C')},
        {18, 18, ref(8), laneOf('U')},
        {19, 24, stepOf(7, 8, 25, -1), laneOf('U')},
        {25, 25, ref(7), laneOf('U')},
        {26, 26, laneOf('R'), ref(6)},
        {27, 32, laneOf('R'), stepOf(5, 6, 33, -1)},
        {33, 33, laneOf('R'), ref(5)},
        {34, 34, laneOf('M'), ref(5)},
        {35, 35, laneOf('L'), ref(5)},
        {36, 41, laneOf('L'), stepOf(5, 6, -35, 1)},
        {42, 42, laneOf('L'), ref(6)},
        {43, 43, ref(2), laneOf('U')},
        {44, 49, stepOf(1, 2, 50, -1), laneOf('U')},
        {50, 50, ref(1), laneOf('U')},
        {51, 51, ref(1), laneOf('C')},
        {52, 52, ref(1), laneOf('D')},
        {53, 58, stepOf(1, 2, -52, 1), laneOf('D')},
        {59, 59, ref(2), laneOf('D')},
        {60, 60, laneOf('L'), ref(3)},
        {61, 66, laneOf('L'), stepOf(3, 4, -60, 1)},
        {67, 67, laneOf('L'), ref(4)},
        {68, 68, laneOf('M'), ref(4)},
        {69, 74, stepOf(7, 8, 75, -1), laneOf('C')},
        {75, 75, ref(7), laneOf('C')},
        {77, 82, laneOf('M'), stepOf(5, 6, -76, 1)},
        {83, 83, laneOf('M'), ref(6)},
        {85, 90, stepOf(1, 2, -84, 1), laneOf('C')},
        {91, 91, ref(2), laneOf('C')},
        {93, 98, laneOf('M'), stepOf(3, 4, 99, -1)},
        {99, 99, laneOf('M'), ref(3)},
    };
    return runs;
}

// The ring is 1 to 52 and the final rows start at 53, 59, 65 and 71, with goals at 58, 64, 70 and
// 76. Tile 1 lies in lane 'L' where parchis has 'R', and the numbers run round the board the other
// way. Stepped runs cover steps 1 to 4.
const std::vector<Run>& ludoRuns() {
    static const std::vector<Run> runs = {
        {1, 1, laneOf('L'), ref(4)},
        {2, 5, laneOf('L'), stepOf(3, 4, 6, -1)},
        {6, 6, laneOf('L'), ref(3)},
        {7, 7, ref(2), laneOf('D')},
        {8, 11, stepOf(1, 2, 12, -1), laneOf('D')},
        {12, 12, ref(1), laneOf('D')},
        {13, 13, ref(1), laneOf('C')},
        {14, 14, ref(1), laneOf('U')},
        {15, 18, stepOf(1, 2, -14, 1), laneOf('U')},
        {19, 19, ref(2), laneOf('U')},
        {20, 20, laneOf('L'), ref(6)},
        {21, 24, laneOf('L'), stepOf(5, 6, 25, -1)},
        {25, 25, laneOf('L'), ref(5)},
        {26, 26, laneOf('M'), ref(5)},
        {27, 27, laneOf('R'), ref(5)},
        {28, 31, laneOf('R'), stepOf(5, 6, -27, 1)},
        {32, 32, laneOf('R'), ref(6)},
        {33, 33, ref(7), laneOf('U')},
        {34, 37, stepOf(7, 8, -33, 1), laneOf('U')},
        {38, 38, ref(8), laneOf('U')},
        {39, 39, ref(8), laneOf('C')},
        {40, 40, ref(8), laneOf('D')},
        {41, 44, stepOf(7, 8, 45, -1), laneOf('D')},
        {45, 45, ref(7), laneOf('D')},
        {46, 46, laneOf('R'), ref(3)},
        {47, 50, laneOf('R'), stepOf(3, 4, -46, 1)},
        {51, 51, laneOf('R'), ref(4)},
        {52, 52, laneOf('M'), ref(4)},
        {53, 56, stepOf(1, 2, -52, 1), laneOf('C')},
        {57, 57, ref(2), laneOf('C')},
        {59, 62, laneOf('M'), stepOf(5, 6, -58, 1)},
        {63, 63, laneOf('M'), ref(6)},
        {65, 68, stepOf(7, 8, 69, -1), laneOf('C')},
        {69, 69, ref(7), laneOf('C')},
        {71, 74, laneOf('M'), stepOf(3, 4, 75, -1)},
        {75, 75, laneOf('M'), ref(3)},
    };
    return runs;
}

}  // namespace

int ParchisBoardGeometry::runValue(int t, int slot, Axis axis) const {
    for (const Run& run : parchis_ ? parchisRuns() : ludoRuns()) {
        if (t < run.from || t > run.to) continue;
        const Coord& c = axis == ACROSS_X ? run.x : run.y;
        auto mark = [&](int k) {
            const auto& r = refs_.lanes[static_cast<size_t>(k - 1)];
            return axis == ACROSS_X ? r.x : r.y;
        };
        double v = 0;
        if (c.kind == 'l')
            v = lane(c.lane, slot);
        else if (c.kind == 'r')
            v = mark(c.a);
        else
            v = step(mark(c.a), mark(c.b), c.base + c.sign * t);
        return whole(v);
    }
    // Reached by tiles that belong to no run, which within the board are the goals.
    return 0;
}

int ParchisBoardGeometry::value(int tile, int slot, Axis axis) const {
    if (tile < 1 || tile > lastTile()) return 0;
    return runValue(tile, slot, axis);
}

int ParchisBoardGeometry::calculateTileIdPieceX(int tile, int slot) const {
    return value(tile, slot, ACROSS_X);
}

int ParchisBoardGeometry::calculateTileIdPieceY(int tile, int slot) const {
    return value(tile, slot, ACROSS_Y);
}

// Places piece `s`, counted from 0, of `n` pieces on one tile, for three or more. The first line
// takes the larger half, so 7 pieces split into 4 and 3. One axis tells the two lines apart and
// the other spreads the pieces along their line.
int ParchisBoardGeometry::crowd(int tile, int s, int n, Axis axis) const {
    // Two lines: rows on the north and south arms, columns on the others.
    const bool horizontal = isTileHorizontal(tile);
    const bool across = horizontal ? axis == ACROSS_Y : axis == ACROSS_X;
    const double v1 = value(tile, 1, axis), v2 = value(tile, 2, axis);
    const int l1 = (n + 1) / 2;
    const int l2 = n - l1;
    if (across) {
        const double d = axis == ACROSS_Y ? 4 : 2;
        const double lo = v1 - d, hi = v2 + 10 + d;
        // With five pieces the middle one of the first line moves halfway between the lines,
        // giving the pattern of a five on a die.
        if (n == 5 && s == 1) return whole(mid(lo, hi));
        return whole(s < l1 ? lo : hi);
    }
    // The line grows longer as the tile fills. With v1 at 100 and v2 at 120 it runs from 108 to
    // 122 for four pieces, 104 to 126 for six and 98 to 132 for eight.
    const double a = n <= 4 ? 8 : n <= 6 ? 4 : -2;
    const double b = n <= 4 ? 2 : n <= 6 ? 6 : 12;
    const double lo = v1 + a, hi = v2 + b;
    if (s < l1) return whole(l1 > 1 ? lo + (hi - lo) / (l1 - 1) * s : mid(lo, hi));
    const int j = s - l1;
    if (l2 == 1) return whole(mid(lo, hi));
    // The line of three is drawn in by 4 at both ends, so its pieces stand between those of the
    // line of four.
    if (n == 7) return whole(j == 0 ? lo + 4 : j == 1 ? mid(lo, hi) : hi - 4);
    return whole(lo + (hi - lo) / (l2 - 1) * j);
}

int ParchisBoardGeometry::getPieceX(int tile, int slot, int count) const {
    if (isFinalTile(tile)) return 0;
    // `slot` changes meaning here: with fewer than three pieces, or on parchis, it is the place 1
    // or 2 on the tile, but in a ludo crowd it is the piece's index from 0.
    if (parchis_ || count < 3) return calculateTileIdPieceX(tile, slot);
    return crowd(tile, slot, count, ACROSS_X);
}

int ParchisBoardGeometry::getPieceY(int tile, int slot, int count) const {
    if (isFinalTile(tile)) return 0;
    if (parchis_ || count < 3) return calculateTileIdPieceY(tile, slot);
    return crowd(tile, slot, count, ACROSS_Y);
}

namespace {

// r[0] and r[1] are the ends, r[2] and r[3] the marks between. With ends 0 and 30 and marks 10 and
// 20, one piece stands at 15, two at 10 and 20, three at 5, 15 and 25, and four at 0, 10, 20 and
// 30.
double spread(const std::array<double, 4>& r, int index, int count) {
    if (count <= 1) return mid(r[0], r[1]);
    if (count == 2) return index == 0 ? r[2] : r[3];
    if (count == 3) return index == 0 ? mid(r[0], r[2]) : index == 1 ? mid(r[2], r[3]) : mid(r[3], r[1]);
    return (r[1] - r[0]) / 3 * index + r[0];
}

}  // namespace

int ParchisBoardGeometry::goalCoord(int tile, int index, int count, Axis axis) const {
    if (!isFinalTile(tile)) return 0;
    const auto& g = refs_.goals;
    // Row 0 is parchis, row 1 ludo. The column is the index into refs_.goals, in the order "up",
    // "right", "down", "left" of getFinalTileDirection().
    const int goals[2][4] = {{100, 92, 84, 76}, {76, 58, 64, 70}};
    int p = 0;
    while (p < 3 && goals[parchis_ ? 0 : 1][p] != tile) ++p;
    // Goals toward north and south spread along x on one y; toward west and east along y on one x.
    const bool spreadsHere = (p == 0 || p == 2) == (axis == ACROSS_X);
    auto of = [axis](const pf::Point& pt) { return axis == ACROSS_X ? pt.x : pt.y; };
    if (!spreadsHere) return whole(of(g[static_cast<size_t>(p)][0]));
    // Ludo's west and east goals spread over each other's marks, as the board's layout has them.
    const int from = parchis_ || p == 0 || p == 2 ? p : (p == 1 ? 3 : 1);
    const auto& r = g[static_cast<size_t>(from)];
    return whole(spread({of(r[0]), of(r[1]), of(r[2]), of(r[3])}, index, count));
}

int ParchisBoardGeometry::goalX(int tile, int index, int count) const {
    return goalCoord(tile, index, count, ACROSS_X);
}

int ParchisBoardGeometry::goalY(int tile, int index, int count) const {
    return goalCoord(tile, index, count, ACROSS_Y);
}

bool ParchisBoardGeometry::isFinalTile(int t) const {
    return parchis_ ? (t == 76 || t == 84 || t == 92 || t == 100)
                    : (t == 58 || t == 64 || t == 70 || t == 76);
}

bool ParchisBoardGeometry::isTileHorizontal(int t) const {
    if (parchis_) return (t >= 60 && t <= 68) || t < 9 || (t >= 26 && t <= 42) || (t >= 93 && t <= 99);
    return t <= 6 || (t >= 46 && t <= 52) || (t >= 20 && t <= 32) || (t >= 59 && t <= 64) || t > 70;
}

bool ParchisBoardGeometry::isDoublePieceTile(int t) const {
    // Both lists repeat around the ring, every 17 tiles on parchis and every 13 on ludo, and
    // include the starting tiles that exitTile() returns.
    static const std::vector<int> parchisSafe = {5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68};
    static const std::vector<int> ludoSafe = {2, 10, 15, 23, 28, 36, 41, 49};
    const auto& safe = parchis_ ? parchisSafe : ludoSafe;
    for (int s : safe)
        if (s == t) return true;
    return false;
}

std::string ParchisBoardGeometry::getFinalTileDirection(int t) const {
    if (parchis_) return t == 100 ? "up" : t == 92 ? "right" : t == 84 ? "down" : t == 76 ? "left" : "";
    return t == 76 ? "up" : t == 58 ? "right" : t == 64 ? "down" : t == 70 ? "left" : "";
}

std::string ParchisBoardGeometry::getCaptureDirection(int t, const ParchisTileMap& map) const {
    if (parchis_) {
        if (t == 9) return "right";
        if (t == 26) return "up";
        if (t == 43) return "left";
        if (t == 60) return "down";
    } else {
        if (t == 7) return "left";
        if (t == 20) return "up";
        if (t == 33) return "right";
        if (t == 46) return "down";
    }
    // The ring closes on itself: the tile before 1 is its last. Positions are then compared by x
    // first, so y decides only where both tiles share the same x.
    const int prev = t - 1 == 0 ? ringSize() : t - 1;
    const int px = getPieceX(prev, 0, map.count(prev)), py = getPieceY(prev, 0, map.count(prev));
    const int x = getPieceX(t, 0, map.count(t)), y = getPieceY(t, 0, map.count(t));
    if (px > x) return "right";
    if (px < x) return "left";
    if (py < y) return "up";
    if (py > y) return "down";
    return "";
}

double ParchisBoardGeometry::getSelectionOffsetX(bool horizontal) const {
    return parchis_ ? (horizontal ? 11.9 : 12.25) : (horizontal ? 14.9 : 14.25);
}

double ParchisBoardGeometry::getSelectionOffsetY(bool horizontal) const {
    return parchis_ ? (horizontal ? 13.25 : 14.25) : (horizontal ? 18.25 : 15.25);
}

int ParchisBoardGeometry::exitTile(int player) const {
    // Indexed by player 1 to 4; the exits lie a quarter of the ring apart, 17 tiles on parchis and
    // 13 on ludo. Any other player number gives -1.
    static constexpr int PARCHIS_EXITS[4] = {5, 56, 39, 22};
    static constexpr int LUDO_EXITS[4] = {2, 15, 28, 41};
    if (player < 1 || player > 4) return -1;
    return parchis_ ? PARCHIS_EXITS[player - 1] : LUDO_EXITS[player - 1];
}

ParchisBoardGeometry::Path ParchisBoardGeometry::getPieceMovementPath(int current, int dest,
                                                                      const ParchisTileMap& map) const {
    Path path;
    const int ring = ringSize();
    int entryFirst = 0, rowCount = 0;
    // Entering a final row: the ring part ends on the row's door.
    if (current <= ring && dest > ring) {
        int door = 0;
        if (parchis_) {
            if (dest < 77)
                door = 17, entryFirst = 69;
            else if (dest < 85)
                door = 34, entryFirst = 77;
            else if (dest < 93)
                door = 51, entryFirst = 85;
            else
                door = 68, entryFirst = 93;
        } else {
            if (dest < 59)
                door = 13, entryFirst = 53;
            else if (dest < 65)
                door = 26, entryFirst = 59;
            else if (dest < 71)
                door = 39, entryFirst = 65;
            else
                door = 52, entryFirst = 71;
        }
        // The move splits in two: up to the door on the ring, then `rowCount` tiles of the row. On
        // parchis, 15 to 71 has door 17 and three row tiles, giving 16, 17, 69, 70, 71.
        rowCount = dest - entryFirst + 1;
        dest = door;
    }
    // Only a piece already in its final row aims at the goal here: a wrapped ring number never does.
    const bool toGoal = dest == lastTile();
    // A piece not yet on the board has no tiles to pass: the ring loop then runs zero times.
    if (current < 1) current = dest;
    // A destination behind the piece lies past the ring's end, so it is raised by one lap and each
    // tile is brought back below. From 66 to 3 on parchis, dest becomes 71 and the tiles are 67,
    // 68, 1, 2, 3.
    if (current <= ring && dest < current) dest += ring;
    for (int k = 1; k <= dest - current; ++k) {
        int tile = current + k;
        if (current <= ring && tile > ring) tile -= ring;
        path.tiles.push_back(tile);
        if (parchis_ && tile < 69 && map.pairOfOnePlayer(tile)) {
            // A pair does not cut the path short: the remaining tiles are still listed, and with
            // two pairs on the way the later one is kept in barrierOnTile.
            path.showHighlight = false;
            path.barrierOnTile = tile;
        }
    }
    for (int i = 0; i < rowCount; ++i) {
        const int tile = entryFirst + i;
        path.tiles.push_back(tile);
        if (parchis_ && tile < 100 && map.count(tile) == 2) path.showHighlight = false;
    }
    // Has to come after both loops, since it overrides whatever they decided about the highlight.
    if (toGoal) path.showHighlight = true;
    // The path holds at least one tile, so a piece entering the board, or one already at its
    // destination, gets that tile alone.
    if (path.tiles.empty()) path.tiles.push_back(dest);
    return path;
}

}  // namespace zt
