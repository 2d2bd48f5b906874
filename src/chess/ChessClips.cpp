#include "chess/ChessClips.h"

#include "chess/ChessBoardGeometry.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr double BOARD_SIDE = 2 * ChessBoardGeometry::BOARD_MARGIN + ChessBoardGeometry::PLAY_AREA;
// In its place the board's squares are as wide as the piece layer's, so that layer needs no scale.
constexpr double BOARD_SCALE = ChessBoardGeometry::ANCHOR_STEP / ChessBoardGeometry::TILE_SIZE;

std::shared_ptr<Sprite> chessMarker(const std::string& name, double x, double y, double scale = 1) {
    auto m = std::make_shared<Sprite>();
    m->setName(name);
    m->setX(x);
    m->setY(y);
    m->setScale(scale);
    return m;
}

std::shared_ptr<TextField> chessText(const std::string& name, const std::string& content, double size,
                                     double x, double y, double w, const std::string& align = "left",
                                     uint32_t colour = 0xFFFFFF) {
    auto t = ClipArt::text(name, content, size, colour, true, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

MovieClipPtr chessButton(const std::string& name, double w, double h, uint32_t colour,
                         const std::string& caption, double x, double y) {
    auto b = ClipArt::button(name, w, h, colour, caption, 20);
    b->setX(x);
    b->setY(y);
    return b;
}

struct ChessLayout {
    Point north, south;          // the avatars' in-game places
    Point northName, southName;  // the names' and clocks' boxes
    Point northTime, southTime;
    Point movesBox, actions, minimize, colourButton;
};

ChessLayout chessLayout(bool landscape) {
    if (landscape)
        return {{136, 120}, {1000, 520}, {36, 178}, {900, 578}, {36, 206},
                {900, 436}, {884, 118},  {0, 360},  {15, 455},  {884, 430}};
    // Upright, the foot of the table holds (left to right) the actions panel's tab at the left edge,
    // the user with name and clock, the captured pieces, the colour button and the moves, each clear
    // of the others and all of it above the advert strip at the bottom.
    return {{545, 150}, {130, 922}, {445, 202}, {30, 982}, {445, 230},
            {30, 1010}, {440, 862}, {0, 870},   {120, 40}, {387, 882}};
}

/// The capture rows' backdrop: three rows of five small pieces.
std::shared_ptr<Sprite> captureArea(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->addChild(ClipArt::roundRect(146, 104, 14, 0x000000, 0.28));
    s->setMouseEnabled(false);
    s->setVisible(false);
    return s;
}

MovieClipPtr movesBox(double x, double y, double w, double h) {
    auto box = std::make_shared<MovieClip>();
    box->setName("moves_box");
    box->addChild(ClipArt::roundRect(w, h, 16, 0x000000, 0.42));
    box->setX(x);
    box->setY(y);
    return box;
}

constexpr uint32_t ABANDON_COLOUR = 0xC0392B;
constexpr uint32_t DRAW_COLOUR = 0x2F80ED;

/// A small disc of a panel button's colour, standing for that button on the closed tab.
std::shared_ptr<Sprite> actionBadge(uint32_t colour, double cy) {
    auto badge = std::make_shared<Sprite>();
    badge->graphics().beginFill(colour);
    badge->graphics().drawCircle(20, cy, 13);
    badge->graphics().endFill();
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    return badge;
}

/// The give-up badge: a white flag on the red of its button.
std::shared_ptr<Sprite> abandonBadge(double cy) {
    auto badge = actionBadge(ABANDON_COLOUR, cy);
    auto& g = badge->graphics();
    g.lineStyle(2, 0xFFFFFF);
    g.moveTo(15, cy - 8);
    g.lineTo(15, cy + 8);
    g.lineStyle();
    g.beginFill(0xFFFFFF);
    g.moveTo(16, cy - 8);
    g.lineTo(27, cy - 4);
    g.lineTo(16, cy);
    g.lineTo(16, cy - 8);
    g.endFill();
    return badge;
}

/// The draw badge: a half on the blue of its button.
std::shared_ptr<Sprite> drawBadge(double cy) {
    auto badge = actionBadge(DRAW_COLOUR, cy);
    auto half = ClipArt::text("half", "\u00BD", 17, 0xFFFFFF, true, "center", 26, 22);
    half->setX(7);
    half->setY(cy - 12);
    half->setMouseEnabled(false);
    badge->addChild(half);
    return badge;
}

/// The tab that slides an actions panel, as tall as the panel: open, its arrow points back in
/// (frame 1); closed, it points out (frame 2) between badges of the buttons it hides, so that it
/// tells what it opens and is not taken for the side menu's tab.
MovieClipPtr panelHandle(double h, bool withAbandon) {
    auto close = std::make_shared<MovieClip>();
    close->setName("close");
    close->setTotalFrames(2);
    const double mid = h / 2;
    close->placeChild(ClipArt::roundRect(40, h, 14, 0x2C3E50), 1, 2);
    close->placeChild(ClipArt::chevron(5, 0xFFFFFF, 26, mid - 15, 14, mid, 26, mid + 15), 1, 1);
    // Closed: the give-up badge above the arrow and the draw badge below it; a tab of the draw
    // button alone has its badge above the arrow.
    const double arrow = withAbandon ? mid : h - 24;
    close->placeChild(ClipArt::chevron(4, 0xFFFFFF, 15, arrow - 10, 25, arrow, 15, arrow + 10), 2, 2);
    if (withAbandon) {
        close->placeChild(abandonBadge(22), 2, 2);
        close->placeChild(drawBadge(h - 22), 2, 2);
    } else {
        close->placeChild(drawBadge(20), 2, 2);
    }
    close->setX(200);
    close->gotoAndStop(1);
    close->setMouseChildren(false);
    close->setButtonMode(true);
    return close;
}

MovieClipPtr gameActions(double x, double y) {
    auto panel = std::make_shared<MovieClip>();
    panel->setName("gameActions");
    panel->addChild(ClipArt::roundRect(230, 150, 18, 0x1B2A3A, 0.88));
    panel->addChild(chessButton("abandon", 180, 52, ABANDON_COLOUR, "Desistir", 12, 14));
    panel->addChild(chessButton("draw", 180, 52, DRAW_COLOUR, "Empate", 12, 82));
    panel->addChild(panelHandle(150, true));
    panel->setX(x);
    panel->setY(y);
    return panel;
}

/// The small actions panel of the checkers table: the draw offer and the handle that slides it.
MovieClipPtr gameActionsSmall(double x, double y) {
    auto panel = std::make_shared<MovieClip>();
    panel->setName("gameActionsSmall");
    panel->addChild(ClipArt::roundRect(230, 82, 18, 0x1B2A3A, 0.88));
    panel->addChild(chessButton("draw", 180, 52, DRAW_COLOUR, "Empate", 12, 14));
    panel->addChild(panelHandle(82, false));
    panel->setX(x);
    panel->setY(y);
    panel->setVisible(false);
    return panel;
}

MovieClipPtr colourButton(double x, double y) {
    auto b = std::make_shared<MovieClip>();
    b->setName("botao_cor");
    b->setTotalFrames(2);
    auto face = [](uint32_t dark, uint32_t light) {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(3, 0xFFFFFF);
        s->graphics().beginFill(light);
        s->graphics().drawCircle(24, 24, 22);
        s->graphics().endFill();
        s->graphics().lineStyle();
        s->graphics().beginFill(dark);
        s->graphics().moveTo(24, 2);
        s->graphics().curveTo(2, 2, 2, 24);
        s->graphics().curveTo(2, 46, 24, 46);
        s->graphics().lineTo(24, 2);
        s->graphics().endFill();
        return s;
    };
    b->placeChild(face(0x262626, 0xF7F4EC), 1, 1);
    b->placeChild(face(0x6B3A1C, 0xEAD3A2), 2, 2);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->setX(x);
    b->setY(y);
    b->gotoAndStop(1);
    return b;
}

}  // namespace

ChessClips::BoardPlace ChessClips::boardPlace(bool landscape) {
    const double side = BOARD_SIDE * BOARD_SCALE;
    if (landscape) return {(1137 - side) / 2, (640 - side) / 2, BOARD_SCALE};
    return {(640 - side) / 2, 262, BOARD_SCALE};
}

void ChessClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("ChessScreen", [] { return chessScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("ChessPiece", [] { return chessPiece(); });
        ClipLibrary::registerSymbol("SelectSquare", [] { return selectSquare(); });
        ClipLibrary::registerSymbol("ChessEndMatch", [] { return endMatch(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("PromovePiece", [] { return promovePiece(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr ChessClips::chessScreen(bool landscape) {
    const ChessLayout l = chessLayout(landscape);
    auto mc = std::make_shared<SymbolClip>("ChessScreen");
    mc->setName("ChessScreen");
    TableClipAssembly::fill(*mc, {"NORTH", "SOUTH"}, landscape,
                            [&](const std::string& seat) { return seat == "NORTH" ? l.north : l.south; });
    const BoardPlace place = boardPlace(landscape);
    const double side = BOARD_SIDE * place.scale;
    auto bg = std::make_shared<Sprite>();
    bg->setName("gameBg");
    bg->addChild(ClipArt::roundRect(side + 24, side + 24, 24, 0x000000, 0.25));
    bg->setX(place.x - 12);
    bg->setY(place.y - 12);
    bg->setMouseEnabled(false);
    bg->setVisible(false);
    mc->addChild(bg);
    // Before a match the board waits small in the middle; it grows to its guide when the match begins.
    auto board = ChessClips::board();
    board->setScale(0.5);
    board->setX((landscape ? 1137 : 640) / 2.0 - BOARD_SIDE / 4);
    board->setY((landscape ? 640 : 1137) / 2.0 - BOARD_SIDE / 4);
    board->setVisible(false);
    mc->addChild(board);
    auto big = ChessClips::board();
    big->setName("boardBig");
    big->setX(place.x);
    big->setY(place.y);
    big->setScale(place.scale);
    big->setVisible(false);
    mc->addChild(big);
    auto pieces = std::make_shared<Sprite>();
    pieces->setName("boardPieces");
    // The layer's top-left mark stands on the board's top-left square.
    const Point corner = ChessBoardGeometry::markPoint(56);
    pieces->setX(place.x + ChessBoardGeometry::BOARD_MARGIN * place.scale - corner.x);
    pieces->setY(place.y + ChessBoardGeometry::BOARD_MARGIN * place.scale - corner.y);
    mc->addChild(pieces);

    mc->addChild(chessText("north_name", "", 20, l.northName.x, l.northName.y, 200, "center"));
    mc->addChild(chessText("south_name", "", 20, l.southName.x, l.southName.y, 200, "center"));
    mc->addChild(chessText("time_north", "", 24, l.northTime.x, l.northTime.y, 200, "center", 0xFFE082));
    mc->addChild(chessText("time_south", "", 24, l.southTime.x, l.southTime.y, 200, "center", 0xFFE082));
    mc->addChild(captureArea("captureAreaNorth"));
    mc->addChild(captureArea("captureAreaSouth"));
    mc->addChild(colourButton(l.colourButton.x, l.colourButton.y));
    for (const char* seat : {"north", "south"}) {
        const Point p = std::string(seat) == "north" ? l.north : l.south;
        mc->addChild(chessMarker(std::string("avatar_") + seat + "_in", p.x, p.y));
    }
    // Upright the moves' box is narrower, to leave the colour button its room.
    const double boxWidth = landscape ? 240 : 186;
    // Upright the box is as tall as its title and the list's scrolling window, down to the advert.
    auto box = movesBox(l.movesBox.x, l.movesBox.y, boxWidth, landscape ? 168 : 185);
    mc->addChild(box);
    mc->addChild(chessText("jogadas_title", "Jogadas", 18, l.movesBox.x + 10, l.movesBox.y + 6, 160));
    auto list = ClipArt::text("jogadas_txt", "", 17, 0xFFFFFF, false, "left", boxWidth - 12, 150, true);
    box->addChild(list);
    auto copy = std::make_shared<MovieClip>();
    copy->setName("chess_copy_btn");
    copy->setTotalFrames(2);
    copy->addLabel("white", 1);
    copy->addLabel("black", 2);
    for (int frame = 1; frame <= 2; ++frame) {
        auto s = std::make_shared<Shape>();
        const uint32_t ink = frame == 1 ? 0xFFFFFF : 0x222222;
        s->graphics().lineStyle(2.5, ink);
        s->graphics().drawRoundRect(0, 6, 18, 22, 4);
        s->graphics().drawRoundRect(7, 0, 18, 22, 4);
        copy->placeChild(s, frame, frame);
    }
    copy->addChild(ClipArt::hitbox(30, 30));
    copy->setMouseChildren(false);
    copy->setButtonMode(true);
    copy->setX(l.movesBox.x + boxWidth - 40);
    copy->setY(l.movesBox.y + 6);
    mc->addChild(copy);
    mc->addChild(gameActions(l.actions.x, l.actions.y));
    mc->addChild(gameActionsSmall(l.actions.x, l.actions.y));
    mc->addChild(chessMarker("minimize_area", l.minimize.x, l.minimize.y));
    return mc;
}

MovieClipPtr ChessClips::endMatch(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("ChessEndMatch");
    mc->setTotalFrames(3);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    mc->addLabel("mini", 3);
    // The full panel (frames 1 and 2) and its minimised form (frame 3) each have their own parts.
    auto full = [&](auto&& put) {
        put(ClipArt::roundRect(550, 340, 26, 0x14202E, 0.94));
        put(chessText("player1", "", 24, 30, 96, 240, "center"));
        put(chessText("player2", "", 24, 280, 96, 240, "center"));
        put(chessText("time1", "", 28, 30, 134, 240, "center", 0xFFE082));
        put(chessText("time2", "", 28, 280, 134, 240, "center", 0xFFE082));
        auto cause = ClipArt::text("cause", "", 24, 0xFFFFFF, true, "center", 500, 70, true);
        cause->setX(25);
        cause->setY(18);
        cause->setMouseEnabled(false);
        put(cause);
        put(chessText("willClose", "", 16, 25, 194, 500, "center", 0xB0BEC5));
        put(chessButton("nextBtn", 220, 60, ClipArt::POSITIVE, "", 165, 246));
        put(chessText("nextLabel", "Próximo", 24, 165, 260, 220, "center"));
        auto min = ClipArt::closeCross("minimize", 20);
        min->setX(520);
        min->setY(30);
        put(min);
    };
    full([&](const DisplayObjectPtr& o) { mc->placeChild(o, 1, 2); });
    auto mini = [&](const DisplayObjectPtr& o) { mc->placeChild(o, 3, 3); };
    mini(ClipArt::roundRect(250, 176, 18, 0x14202E, 0.94));
    auto cause = ClipArt::text("cause", "", 16, 0xFFFFFF, true, "center", 230, 44, true);
    cause->setX(10);
    cause->setY(6);
    cause->setMouseEnabled(false);
    mini(cause);
    mini(chessText("player1", "", 15, 10, 52, 115, "center"));
    mini(chessText("player2", "", 15, 125, 52, 115, "center"));
    mini(chessText("time1", "", 16, 10, 74, 115, "center", 0xFFE082));
    mini(chessText("time2", "", 16, 125, 74, 115, "center", 0xFFE082));
    mini(chessText("willClose", "", 12, 10, 98, 230, "center", 0xB0BEC5));
    mini(chessButton("nextBtn", 150, 40, ClipArt::POSITIVE, "", 50, 124));
    mini(chessText("nextLabel", "Próximo", 18, 50, 132, 150, "center"));
    mc->gotoAndStop(landscape ? "land" : "port");
    return mc;
}

MovieClipPtr ChessClips::promovePiece(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("PromovePiece");
    mc->setTotalFrames(2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    const BoardPlace place = boardPlace(landscape);
    const double side = BOARD_SIDE * place.scale;
    const double w = 330, h = 120;
    auto panel = std::make_shared<Sprite>();
    panel->addChild(ClipArt::roundRect(w, h, 20, 0x14202E, 0.94));
    panel->setX(place.x + (side - w) / 2);
    panel->setY(place.y + (side - h) / 2);
    mc->addChild(panel);
    const char* previews[] = {"rainha", "torre", "bispo", "cavalo"};
    const char* selectors[] = {"queenSelect", "rookSelect", "bishopSelect", "knigthSelect"};
    for (int i = 0; i < 4; ++i) {
        auto piece = chessPiece();
        piece->setName(previews[i]);
        piece->setX(45 + i * 80);
        piece->setY(88);
        piece->setMouseEnabled(false);
        panel->addChild(piece);
        auto hit = ClipArt::hitbox(74, 100, selectors[i]);
        hit->setX(8 + i * 80);
        hit->setY(10);
        hit->setButtonMode(true);
        panel->addChild(hit);
    }
    mc->gotoAndStop(landscape ? "land" : "port");
    return mc;
}

void ChessClips::colourKings(pf::DisplayObjectContainer& dialog) {
    for (const auto& [name, frame] :
         {std::pair<const char*, const char*>{"option1", "black_king"}, {"option2", "white_king"}}) {
        auto b = dialog.getChild<pf::DisplayObjectContainer>(name);
        if (!b) continue;
        auto piece = chessPiece();
        piece->gotoAndStop(frame);
        piece->setX(100);
        piece->setY(98);
        piece->setScale(1.4);
        piece->setMouseEnabled(false);
        b->addChildAt(piece, 2);
    }
}

}  // namespace zt
