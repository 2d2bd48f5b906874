/*
 * Draws the clips of the board game in code: the piece with its views, the table screen lying down
 * or upright, and the score panel of a match. registerAll ties them to symbol names, and the table
 * screen builds its many pieces through piece(). Lines, dots, highlights and click targets all
 * start from one grid origin, so they move together when the step or the origin changes. Children
 * are added from back to front, and their names are made of a role, a side and a number. Parts
 * that depend on the state of play start hidden.
 */
#include "trilha/TrilhaClips.h"

#include <array>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;

namespace {

// The grid column and row (1 to 7) of each point.
struct TrilhaCell {
    int col, row;
};
// The order is the numbering of the points: point p is entry p - 1, and the highlight and click
// target names carry the same p. Each ring lists its four corners first, then its four side
// middles, so point 9 is the middle ring's top left corner. Reordering entries would move those
// clips to other places under unchanged names.
const std::array<TrilhaCell, 24>& trilhaCells() {
    static const std::array<TrilhaCell, 24> cells = {{
        {1, 1}, {7, 7}, {1, 7}, {7, 1}, {4, 1}, {4, 7}, {1, 4}, {7, 4},  // outer
        {2, 2}, {6, 6}, {2, 6}, {6, 2}, {4, 2}, {4, 6}, {2, 4}, {6, 4},  // middle
        {3, 3}, {5, 5}, {3, 5}, {5, 3}, {4, 3}, {4, 5}, {3, 4}, {5, 4},  // inner
    }};
    return cells;
}

Point trilhaOrigin(bool landscape) {
    // The grid is six steps wide, so going back three from the middle of the stage gives column 1,
    // row 1. Lying down, the middle is (568.5, 320); upright the two sides of the stage swap.
    const double half = 3 * TrilhaClips::STEP;
    return landscape ? Point{1137 / 2.0 - half, 640 / 2.0 - half}
                     : Point{640 / 2.0 - half, 1137 / 2.0 - half};
}

uint32_t trilhaInk(const std::string& colour) {
    if (colour == "preta") return 0x263238;
    if (colour == "branca") return 0xF5F5F0;
    if (colour == "marrom") return 0x6D3B1E;
    // "bege" has no test of its own: it gets this colour as the fallback, as does an unknown name.
    return 0xE6CFA1;
}

std::shared_ptr<Sprite> trilhaSlot(const std::string& name, Point at) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(at.x);
    s->setY(at.y);
    // A slot is an invisible sprite that only holds a name and a position on the screen.
    s->setVisible(false);
    return s;
}

}  // namespace

void TrilhaClips::registerAll() {
    // The initialiser of a static local runs once, so repeated calls register nothing again.
    static const bool done = [] {
        // The symbol name gives the landscape layout; the upright one comes from calling
        // trilhaScreen(false).
        ClipLibrary::registerSymbol("TrilhaScreen", [] { return trilhaScreen(true); });
        ClipLibrary::registerSymbol("trilha_peca_lado", [] { return piece(); });
        ClipLibrary::registerSymbol("TrilhaMatchScreen", [] { return matchScreen(); });
        return true;
    }();
    (void)done;
}

Point TrilhaClips::pointCentre(int point, bool landscape) {
    // A number outside 1 to 24 gives the default point instead of reading past the table.
    if (point < 1 || point > 24) return {};
    const TrilhaCell c = trilhaCells()[static_cast<size_t>(point - 1)];
    const Point o = trilhaOrigin(landscape);
    // Column and row count from 1, hence the - 1. Point 6 is column 4, row 7: three steps right
    // and six down from the origin, the middle of the bottom side.
    return {o.x + (c.col - 1) * STEP, o.y + (c.row - 1) * STEP};
}

Point TrilhaClips::drawerSlot(bool south, int i, bool landscape) {
    // Each drawer shows its pieces in the strip that leaves the board's edge when it opens.
    if (landscape) return {south ? 34.0 : 50.0, 60 + (i - 1) * 58.0};
    // The position is relative to the drawer, and i starts at 1. Upright, piece 1 lies at x -255
    // and piece 9 at x 1, both inside the drawer's body, which runs from -280 to 20. Lying down, y
    // goes from 60 to 524.
    return {-255 + (i - 1) * 32.0, south ? 55.0 : 34.0};
}

MovieClipPtr TrilhaClips::piece() {
    auto mc = std::make_shared<SymbolClip>("trilha_peca_lado");
    // Frames 1 to 4 are the side views in the order of the colours. Frames 5 to 12 alternate the
    // plain and lit top views of each colour, so "preta_cima" is 5, "preta_cima2" is 6 and
    // "bege_cima2" is 12. The total and the marker's range below depend on this order.
    mc->setTotalFrames(12);
    const std::array<const char*, 4> colours = {"preta", "branca", "marrom", "bege"};
    int frame = 1;
    auto draw = [&](const std::string& colour, const std::string& view) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        const bool lit = view == "_cima2";
        // The shadow comes first and slightly offset, so the body drawn next covers all but its
        // edge.
        g.beginFill(0x000000, 0.3);
        g.drawCircle(2, 3, 26);
        g.endFill();
        g.lineStyle(lit ? 4 : 2, lit ? 0xFFD54F : 0x000000, lit ? 1 : 0.5);
        g.beginFill(trilhaInk(colour));
        if (view == "_lado")
            g.drawEllipse(-26, -14, 52, 28);
        else
            g.drawCircle(0, 0, 26);
        g.endFill();
        g.lineStyle(2, 0x000000, 0.25);
        if (view != "_lado") g.drawCircle(0, 0, 16);
        mc->addLabel(colour + view, frame);
        mc->placeChild(s, frame, frame);
        ++frame;
    };
    for (const char* c : colours) draw(c, "_lado");
    for (const char* c : colours) {
        draw(c, "_cima");
        draw(c, "_cima2");
    }
    // The blinking marker of a piece that may be taken: on the top views only (a piece in a
    // drawer cannot be taken).
    auto marker = std::make_shared<MovieClip>();
    marker->setName("capturable");
    marker->setTotalFrames(16);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(4, 0xE53935);
    ring->graphics().drawCircle(0, 0, 30);
    // The ring fills the first half of the 16 frames and the second half is empty, which makes it
    // blink while the marker plays. Until then the marker is stopped and hidden.
    marker->placeChild(ring, 1, 8);
    marker->setVisible(false);
    marker->setMouseEnabled(false);
    marker->stop();
    mc->placeChild(marker, 5, 12);
    auto hit = ClipArt::hitbox(52, 52);
    // The hit area is 52 wide with its origin at the top left; moving it back by 26 centres it on
    // the piece, like the circle of radius 26.
    hit->setX(-26);
    hit->setY(-26);
    mc->addChild(hit);
    // Mouse events then name the piece as their target and not one of its inner shapes.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TrilhaClips::trilhaScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("TrilhaScreen");
    mc->setName("TrilhaScreen");
    const Point o = trilhaOrigin(landscape);
    // Lying down, the opponent sits right of the top buttons' row and below it, clear of the emoji
    // button left of the chat button.
    // Upright the user sits at the foot's right, across from the opponent's place at the head, clear
    // of the open drawer and above the advert strip.
    const Point north = landscape ? Point{1050, 150} : Point{545, 150};
    const Point south = landscape ? Point{136, 520} : Point{555, 980};
    // Both seat points are kept in variables because the avatar places at the end of this method
    // must land on the same spots.
    TableClipAssembly::fill(*mc, {"NORTH", "SOUTH"}, landscape,
                            [&](const std::string& seat) { return seat == "NORTH" ? north : south; });
    // The board: a wooden square, the three rings and the four cross lines.
    // The drawers lie behind the board: closed, they are hidden under it.
    for (const bool south : {true, false}) {
        auto drawer = std::make_shared<Sprite>();
        drawer->setName(south ? "gaveta_south" : "gaveta_north");
        auto& dg = drawer->graphics();
        dg.beginFill(0x5D4037);
        // The body has to hold nine slots: lying down it is 9 * 58 + 20 = 542 high, upright it is
        // 300 wide for slots 32 apart.
        if (landscape)
            dg.drawRoundRect(0, 20, 84, 9 * 58 + 20, 14);
        else
            dg.drawRoundRect(-280, 0, 300, 90, 14);
        dg.endFill();
        for (int i = 1; i <= 9; ++i) {
            auto pc = piece();
            pc->setName("peca" + std::to_string(i));
            const Point at = drawerSlot(south, i, landscape);
            pc->setX(at.x);
            pc->setY(at.y);
            // The side view is 52 by 28. Turned upright it takes 28 of the 32 units between slots,
            // so neighbours do not overlap.
            if (!landscape) pc->setRotation(90);
            pc->setVisible(false);
            drawer->addChild(pc);
        }
        if (landscape) {
            // The drawers are built closed. Lying down the two differ in x and share y; upright
            // they share x and differ in y.
            drawer->setX(south ? CLOSED_GAVETA_SOUTH : CLOSED_GAVETA_NORTH);
            drawer->setY(GAVETA_Y);
        } else {
            drawer->setX(PORTRAIT_GAVETA_X);
            drawer->setY(south ? CLOSED_GAVETA_SOUTH_Y : CLOSED_GAVETA_NORTH_Y);
        }
        mc->addChild(drawer);
    }
    auto board = std::make_shared<Shape>();
    board->setName("board");
    auto& g = board->graphics();
    g.beginFill(0xC8A46B);
    // The wood reaches 50 beyond the outer ring on each side, room for the pieces of radius 26 on
    // the edge points.
    g.drawRoundRect(o.x - 50, o.y - 50, 6 * STEP + 100, 6 * STEP + 100, 24);
    g.endFill();
    g.lineStyle(6, 0x4E342E);
    for (int r = 0; r < 3; ++r)
        g.drawRect(o.x + r * STEP, o.y + r * STEP, (6 - 2 * r) * STEP, (6 - 2 * r) * STEP);
    // Each cross line joins the side middles of the three rings and stops at the inner one, two
    // steps in. The centre stays empty, as no point lies there.
    g.moveTo(o.x + 3 * STEP, o.y);
    g.lineTo(o.x + 3 * STEP, o.y + 2 * STEP);
    g.moveTo(o.x + 3 * STEP, o.y + 4 * STEP);
    g.lineTo(o.x + 3 * STEP, o.y + 6 * STEP);
    g.moveTo(o.x, o.y + 3 * STEP);
    g.lineTo(o.x + 2 * STEP, o.y + 3 * STEP);
    g.moveTo(o.x + 4 * STEP, o.y + 3 * STEP);
    g.lineTo(o.x + 6 * STEP, o.y + 3 * STEP);
    // Clears the stroke, or the dots would be outlined with the thick board line.
    g.lineStyle();
    for (int p = 1; p <= 24; ++p) {
        const Point c = pointCentre(p, landscape);
        g.beginFill(0x4E342E);
        g.drawCircle(c.x, c.y, 9);
        g.endFill();
    }
    mc->addChild(board);
    for (int p = 1; p <= 24; ++p) {
        const Point c = pointCentre(p, landscape);
        auto light = std::make_shared<MovieClip>();
        light->setName("highlight" + std::to_string(p));
        auto ring = std::make_shared<Shape>();
        ring->graphics().lineStyle(5, 0x42A5F5, 0.9);
        ring->graphics().drawCircle(0, 0, 30);
        light->addChild(ring);
        light->setX(c.x);
        light->setY(c.y);
        light->setVisible(false);
        // The highlight must not take the tap meant for the click target of its point.
        light->setMouseEnabled(false);
        mc->addChild(light);
    }
    for (int p = 1; p <= 24; ++p) {
        const Point c = pointCentre(p, landscape);
        auto target = ClipArt::hitbox(TARGET, TARGET, "clique" + std::to_string(p));
        // The hit area grows from its top left corner, so half its size is taken off to centre it
        // on the point.
        target->setX(c.x - TARGET / 2);
        target->setY(c.y - TARGET / 2);
        target->setButtonMode(true);
        mc->addChild(target);
    }
    // One ring serves the whole board and has no position yet. Its radius of 33 keeps it visible
    // around a piece of 26 and apart from a highlight of 30.
    auto selected = std::make_shared<MovieClip>();
    selected->setName("selected");
    auto mark = std::make_shared<Shape>();
    mark->graphics().lineStyle(5, 0xFFD54F);
    mark->graphics().drawCircle(0, 0, 33);
    selected->addChild(mark);
    selected->setVisible(false);
    selected->setMouseEnabled(false);
    mc->addChild(selected);
    // The pieces' places in the open drawers; the captured rows beside each side's drawer.
    for (int i = 1; i <= 9; ++i)
        for (const bool south : {true, false}) {
            const Point in = drawerSlot(south, i, landscape);
            // The slot is worked out for the open drawer even though the drawers start closed.
            // Adding the drawer's open position to the inner one gives screen coordinates: lying
            // down, south slot 1 is at OPEN_GAVETA_SOUTH + 34, GAVETA_Y + 60.
            const Point open =
                landscape ? Point{double(south ? OPEN_GAVETA_SOUTH : OPEN_GAVETA_NORTH), double(GAVETA_Y)}
                          : Point{double(PORTRAIT_GAVETA_X),
                                  std::trunc(south ? OPEN_GAVETA_SOUTH_Y : OPEN_GAVETA_NORTH_Y)};
            mc->addChild(
                trilhaSlot(std::string("peca_") + (south ? "south" : "north") + std::to_string(i) + "_ref",
                           {open.x + in.x, open.y + in.y}));
        }
    // Lying down, the rows start under the info panel's tab and the opponent's picture and end
    // above the user's.
    // Upright, both rows start right of the side tab and the colour button and end before the seats.
    for (int i = 1; i <= 7; ++i) {
        // Lying down, a row runs downwards from y 230 to 434 at its side of the stage; upright, it
        // runs right from x 110 to 374.
        const Point s = landscape ? Point{110, 230 + (i - 1) * 34.0} : Point{110 + (i - 1) * 44.0, 1000};
        const Point n =
            landscape ? Point{1137 - 110.0, 230 + (i - 1) * 34.0} : Point{110 + (i - 1) * 44.0, 150};
        mc->addChild(trilhaSlot("captured_south" + std::to_string(i), s));
        mc->addChild(trilhaSlot("captured_north" + std::to_string(i), n));
    }
    // The colour button (frame 1 the black and white set, 2 the brown and beige one) and the icons.
    auto colourButton = std::make_shared<MovieClip>();
    colourButton->setName("botao_cor");
    colourButton->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto face = std::make_shared<Shape>();
        auto& fg = face->graphics();
        fg.beginFill(0x3E2723);
        fg.drawRoundRect(-32, -32, 64, 64, 16);
        fg.endFill();
        fg.beginFill(trilhaInk(f == 1 ? "preta" : "marrom"));
        fg.drawCircle(-10, 0, 14);
        fg.endFill();
        fg.beginFill(trilhaInk(f == 1 ? "branca" : "bege"));
        fg.drawCircle(10, 0, 14);
        fg.endFill();
        colourButton->placeChild(face, f, f);
    }
    colourButton->setButtonMode(true);
    // The faces are plain drawings, so the button itself must be the target of a tap.
    colourButton->setMouseChildren(false);
    colourButton->setX(landscape ? 1137 - 60.0 : 44);
    colourButton->setY(landscape ? 640 - 60.0 : 1000);
    colourButton->gotoAndStop(1);
    mc->addChild(colourButton);
    for (const bool south : {true, false}) {
        // The icon is a full piece clip, so it has the same colour and view labels as the pieces
        // in play; at 0.6 its circle is about 31 wide.
        auto icon = piece();
        icon->setName(south ? "icon_south" : "icon_north");
        icon->setScaleX(0.6);
        icon->setScaleY(0.6);
        const Point at = landscape ? Point{south ? 60.0 : 1137 - 60.0, south ? 600.0 : 40.0}
                                   : Point{south ? 478.0 : 600.0, south ? 1008.0 : 100.0};
        icon->setX(at.x);
        icon->setY(at.y);
        icon->setVisible(false);
        mc->addChild(icon);
    }
    for (const char* seat : {"south", "north"})
        for (int i = 1; i <= 9; ++i) {
            auto pc = piece();
            // These are the pieces in play, separate from the "peca1" to "peca9" inside the
            // drawers. A name with "_ref" added is the name of the piece's slot, so both loops
            // must count to the same number. They come after the board and the click targets and
            // so lie above them.
            pc->setName(std::string("peca_") + seat + std::to_string(i));
            pc->setVisible(false);
            mc->addChild(pc);
        }
    for (const char* seat : {"north", "south"}) {
        auto in = std::make_shared<Sprite>();
        in->setName(std::string("avatar_game_") + seat);
        const Point p = std::string(seat) == "north" ? north : south;
        in->setX(p.x);
        in->setY(p.y);
        // The avatar places are added last, above the pieces, and stay hidden at first.
        in->setVisible(false);
        mc->addChild(in);
    }
    return mc;
}

MovieClipPtr TrilhaClips::matchScreen() {
    auto mc = std::make_shared<SymbolClip>("TrilhaMatchScreen");
    mc->setName("TrilhaMatchScreen");
    const double w = 620, h = 300;
    auto bg = ClipArt::panel(w, h);
    // The clip's origin is the middle of the panel, so x runs from -310 to 310 and y from -150 to
    // 150.
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    auto put = [&](DisplayObjectContainer& into, const std::string& name, double x, double y, double size,
                   double width) {
        auto t = ClipArt::text(name, "", size, 0x24344D, true, "center", width, size * 1.6);
        // The given x is the middle of the text and y its top edge; the box is 1.6 times the
        // letter size high, 25.6 for size 16.
        t->setX(x - width / 2);
        t->setY(y);
        t->setMouseEnabled(false);
        into.addChild(t);
    };
    put(*mc, "matchPtsText", -w / 2 + 70, 30, 16, 110);
    put(*mc, "totalText", -w / 2 + 70, 90, 16, 110);
    // Four columns, one a seat: the picture and name above its two numbers.
    const char* seats[] = {"south", "west", "north", "east"};
    for (int i = 0; i < 4; ++i) {
        // The columns stand at x -110, 10, 130 and 250. Names are 116 wide in a pitch of 120, so
        // they do not touch, and the last one ends at 308, just inside the panel.
        const double x = -w / 2 + 200 + i * 120;
        auto group = std::make_shared<Sprite>();
        group->setName(std::string(seats[i]) + "Player");
        group->setX(x);
        group->setY(-h / 2 + 70);
        group->setMouseEnabled(false);
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        avatar->setScaleX(0.8);
        avatar->setScaleY(0.8);
        group->addChild(avatar);
        put(*group, "playerName", 0, 44, 14, 116);
        mc->addChild(group);
        // The numbers belong to the panel and not to the seat's group, so hiding or moving the
        // group leaves them in place. Their tops are 6 above the row labels, which brings the
        // larger digits level with the smaller label text.
        put(*mc, std::string(seats[i]) + "Current", x, 24, 26, 110);
        put(*mc, std::string(seats[i]) + "Total", x, 84, 26, 110);
    }
    return mc;
}

}  // namespace zt
