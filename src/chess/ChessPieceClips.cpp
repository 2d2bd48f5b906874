// The chess table's board, piece and square-mark clips.
#include <array>
#include <vector>

#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

// Colours of one piece set. `name` forms the first half of the frame label, and `line` also fills
// small details that must stand out from the body.
struct PieceInk {
    const char* name;
    uint32_t fill, line;
};

// Black and white, then the brown and beige scheme, each dark set first.
constexpr std::array<PieceInk, 4> PIECE_INKS = {{{"black", 0x262626, 0xE6E6E6},
                                                 {"white", 0xF7F4EC, 0x2B2B2B},
                                                 {"brown", 0x6B3A1C, 0xF1DEC0},
                                                 {"beige", 0xEAD3A2, 0x4A2E14}}};
// This order fixes the frame numbers. It differs from the piece numbers in Board, where the pawn
// is 0, so the two must not be used as indexes for each other.
constexpr std::array<const char*, 6> PIECE_KINDS = {"bishop", "king", "knight", "queen", "rook", "pawn"};

// Adds a closed outline to the path and leaves line style and fill to the caller. The list must
// hold at least one point, because front() is read without a test.
void polygon(Graphics& g, const std::vector<Point>& points) {
    g.moveTo(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
    g.lineTo(points.front().x, points.front().y);
}

/// One piece drawn around its base's middle, about 44 wide and 54 high above it.
void drawPiece(Graphics& g, const std::string& kind, const PieceInk& ink) {
    // The line style set here serves the whole piece, and the base plate is common to all six
    // kinds. Negative y is up, so the figure rises from the origin.
    g.lineStyle(2.2, ink.line);
    g.beginFill(ink.fill);
    g.drawRoundRect(-18, -8, 36, 10, 6);
    g.endFill();
    g.beginFill(ink.fill);
    if (kind == "pawn") {
        polygon(g, {{-12, -8}, {-5, -27}, {5, -27}, {12, -8}});
        g.endFill();
        g.beginFill(ink.fill);
        g.drawCircle(0, -34, 9);
    } else if (kind == "rook") {
        g.drawRect(-11, -34, 22, 26);
        g.endFill();
        g.beginFill(ink.fill);
        // Three battlements, each 6 wide, with notches 6 wide and 6 deep between them (from -47
        // down to -41).
        polygon(g, {{-15, -34},
                    {-15, -47},
                    {-9, -47},
                    {-9, -41},
                    {-3, -41},
                    {-3, -47},
                    {3, -47},
                    {3, -41},
                    {9, -41},
                    {9, -47},
                    {15, -47},
                    {15, -34}});
    } else if (kind == "bishop") {
        polygon(g, {{-11, -8}, {-6, -28}, {6, -28}, {11, -8}});
        g.endFill();
        g.beginFill(ink.fill);
        // The head reaches from -48 to -24 and so overlaps the body, whose top is at -28, by 4.
        // Each part has its own beginFill and endFill, which keeps overlapping parts as separate
        // fills.
        g.drawEllipse(-10, -48, 20, 24);
        g.endFill();
        // The slit is filled with the line colour, since the body colour would hide it.
        g.beginFill(ink.line);
        g.drawRect(-1.5, -44, 3, 12);
        g.endFill();
        g.beginFill(ink.fill);
        g.drawCircle(0, -50, 3.5);
    } else if (kind == "knight") {
        polygon(g, {{-13, -8},
                    {-9, -24},
                    {-17, -30},
                    {-14, -39},
                    {-3, -49},
                    {4, -52},
                    {7, -46},
                    {14, -34},
                    {13, -8}});
        g.endFill();
        g.beginFill(ink.line);
        g.drawCircle(-4, -40, 2.2);
    } else if (kind == "queen") {
        polygon(g, {{-12, -8}, {-7, -28}, {7, -28}, {12, -8}});
        g.endFill();
        g.beginFill(ink.fill);
        polygon(g, {{-13, -28}, {-17, -44}, {-8, -35}, {0, -48}, {8, -35}, {17, -44}, {13, -28}});
        g.endFill();
        g.beginFill(ink.fill);
        // The balls sit 2 above the three tall points of the crown: the middle point is at -48 and
        // its ball at -50.
        for (const Point& p : {Point{-17, -46}, Point{0, -50}, Point{17, -46}}) g.drawCircle(p.x, p.y, 3);
    } else {  // king
        // This branch takes every name not matched above, so a new kind without its own branch
        // would be drawn as a king.
        polygon(g, {{-12, -8}, {-7, -28}, {7, -28}, {12, -8}});
        g.endFill();
        g.beginFill(ink.fill);
        g.drawRoundRect(-13, -38, 26, 10, 4);
        g.endFill();
        g.beginFill(ink.fill);
        g.drawRect(-2.5, -54, 5, 16);
        g.endFill();
        g.beginFill(ink.fill);
        g.drawRect(-8, -49, 16, 5);
    }
    // Closes the last fill of whichever branch ran.
    g.endFill();
}

/// The drawings of every frame, made once; each piece copies them.
const std::vector<std::shared_ptr<Shape>>& pieceDrawings() {
    // Built on the first call and kept until the program ends. The position in the list is pair *
    // 12 + kind * 2 + k: the white knight is 0 + 4 + 1 = 5, the brown pawn 12 + 10 + 0 = 22.
    static const std::vector<std::shared_ptr<Shape>> drawings = [] {
        std::vector<std::shared_ptr<Shape>> out;
        for (size_t pair = 0; pair < 2; ++pair)
            for (const char* kind : PIECE_KINDS)
                for (size_t k = 0; k < 2; ++k) {
                    auto s = std::make_shared<Shape>();
                    drawPiece(s->graphics(), kind, PIECE_INKS[pair * 2 + k]);
                    out.push_back(s);
                }
        return out;
    }();
    return drawings;
}

// A display object has one parent at a time, so a cached shape cannot be placed in several pieces;
// each piece gets a new shape with the same drawing.
std::shared_ptr<Shape> copyOf(const Shape& s) {
    auto c = std::make_shared<Shape>();
    c->graphics().copyFrom(s.graphics());
    return c;
}

}  // namespace

ChessPiecePtr ChessClips::chessPiece() {
    auto mc = std::make_shared<ChessPieceClip>();
    // 2 schemes x 6 kinds x 2 shades give 24 frames.
    mc->setTotalFrames(24);
    const auto& drawings = pieceDrawings();
    int frame = 1;
    for (size_t pair = 0; pair < 2; ++pair)
        for (const char* kind : PIECE_KINDS)
            for (size_t k = 0; k < 2; ++k) {
                // The loops must nest exactly as in pieceDrawings, because the drawing is fetched
                // by frame - 1. The label joins set and kind: frame 6 is "white_knight", frame 23
                // "brown_pawn".
                mc->addLabel(std::string(PIECE_INKS[pair * 2 + k].name) + "_" + kind, frame);
                mc->placeChild(copyOf(*drawings[static_cast<size_t>(frame - 1)]), frame, frame);
                ++frame;
            }
    auto selected = std::make_shared<Shape>();
    // The name lets other code find the outline among the children; it starts hidden.
    selected->setName("selected");
    selected->graphics().lineStyle(4, 0xFFD54F);
    selected->graphics().drawRoundRect(-31, -54, 62, 64, 10);
    selected->setVisible(false);
    mc->addChild(selected);
    // The hit area spans -32 to 32 and -55 to 11, one unit beyond the selection outline on every
    // side, so a piece is as easy to hit whatever its shape.
    auto hit = ClipArt::hitbox(64, 66);
    hit->setX(-32);
    hit->setY(-55);
    mc->addChild(hit);
    mc->gotoAndStop(1);
    return mc;
}

SelectSquarePtr ChessClips::selectSquare() {
    const double s = ChessBoardGeometry::MARK_SIZE;
    auto mc = std::make_shared<SelectSquareClip>();
    // The checkers board shares the mark: its capturing pieces ("yellow2") and pieces to take ("red").
    mc->setTotalFrames(6);
    // The position in this list plus one is the frame, so the order must agree with the frame
    // numbers given to placeChild below.
    const std::array<const char*, 6> labels = {"blue", "blue2", "triangle", "green", "yellow2", "red"};
    for (int i = 0; i < 6; ++i) mc->addLabel(labels[static_cast<size_t>(i)], i + 1);
    auto blue = std::make_shared<Shape>();
    blue->graphics().beginFill(0x3FA9F5, 0.42);
    blue->graphics().drawRect(0, 0, s, s);
    blue->graphics().endFill();
    mc->placeChild(blue, 1, 1);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(5, 0x1E88E5, 0.9);
    ring->graphics().drawRoundRect(3, 3, s - 6, s - 6, 12);
    mc->placeChild(ring, 2, 2);
    auto triangle = std::make_shared<Shape>();
    triangle->graphics().beginFill(0x1E88E5, 0.85);
    // Points upwards, with its tip 15 above the middle of the square and a base 18 wide lying 12
    // below it.
    polygon(triangle->graphics(), {{s / 2, s / 2 - 15}, {s / 2 + 9, s / 2 + 12}, {s / 2 - 9, s / 2 + 12}});
    triangle->graphics().endFill();
    mc->placeChild(triangle, 3, 3);
    auto green = std::make_shared<Shape>();
    green->graphics().beginFill(0x43A047, 0.5);
    green->graphics().drawRect(0, 0, s, s);
    green->graphics().endFill();
    mc->placeChild(green, 4, 4);
    for (const auto& [frame, colour] : {std::pair{5, 0xF9A825u}, std::pair{6, 0xE53935u}}) {
        auto mark = std::make_shared<Shape>();
        mark->graphics().lineStyle(6, colour, 0.95);
        // At a width of 6 the stroke reaches 3 outwards, just to the edge of the square.
        mark->graphics().drawRoundRect(3, 3, s - 6, s - 6, 12);
        mc->placeChild(mark, frame, frame);
    }
    // The ring and triangle cover only part of the square, so a hit area of full size makes the
    // marks equally large to the pointer.
    mc->addChild(ClipArt::hitbox(s, s));
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ChessClips::board(bool shifted) {
    constexpr double M = ChessBoardGeometry::BOARD_MARGIN, T = ChessBoardGeometry::TILE_SIZE;
    // A margin on both sides and eight tiles between them.
    constexpr double SIDE = 2 * M + 8 * T;
    auto mc = std::make_shared<SymbolClip>("ChessBoard");
    mc->setName("board");
    // Frames 3 and 4 are the checkers table's older board looks, without the files and ranks.
    mc->setTotalFrames(4);
    mc->addLabel("white", 1);
    mc->addLabel("black", 2);
    mc->addLabel("old_white", 3);
    mc->addLabel("old_black", 4);
    auto wood = std::make_shared<Shape>();
    auto& g = wood->graphics();
    g.beginFill(0x5D3A1A);
    g.drawRoundRect(0, 0, SIDE, SIDE, 16);
    g.endFill();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            // Without the shift the top left tile (0 + 0) is light; with it the sum is 1 and the
            // tile is dark, which swaps the whole pattern.
            g.beginFill((row + col + (shifted ? 1 : 0)) % 2 == 0 ? 0xF0D9B5 : 0xB58863);
            g.drawRect(M + col * T, M + row * T, T, T);
            g.endFill();
        }
    mc->addChild(wood);
    // The files and ranks as the player at the bottom reads them.
    for (int frame = 1; frame <= 2; ++frame) {
        const bool white = frame == 1;
        for (int i = 0; i < 8; ++i) {
            // At i = 0 the white frame gets file "a" and rank "8", the black frame "h" and "1"; at
            // i = 7 they are "h" and "1" against "a" and "8".
            const std::string file(1, static_cast<char>(white ? 'a' + i : 'h' - i));
            const std::string rank(1, static_cast<char>(white ? '8' - i : '1' + i));
            auto f = ClipArt::text("", file, 15, 0xF0D9B5, true, "center", T, 22);
            f->setX(M + i * T);
            // SIDE - M is the lower edge of the tiles, so the file letters stand in the bottom
            // margin, 2 below it.
            f->setY(SIDE - M + 2);
            // The labels take no mouse events, so they cannot catch a press meant for the board.
            f->setMouseEnabled(false);
            mc->placeChild(f, frame, frame);
            auto r = ClipArt::text("", rank, 15, 0xF0D9B5, true, "center", M, 22);
            r->setX(0);
            // Centres the label, 22 high, on its row of tiles.
            r->setY(M + i * T + (T - 22) / 2);
            r->setMouseEnabled(false);
            mc->placeChild(r, frame, frame);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
