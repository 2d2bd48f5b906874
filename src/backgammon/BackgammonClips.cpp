#include "backgammon/BackgammonClips.h"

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

/// The board's drawing in one orientation: the point columns' centres (x of points 12, 7, 6 and 1,
/// as the references give them), the rows' first and fifth checker, the checker radius, the
/// frame, the bar and the trays.
struct BoardArt {
    double x12, x7, x6, x1;
    double bottomFirst, bottomFifth, topFirst, topFifth;
    double radius, pointWidth;
    double left, top, right, bottom;
    double barLeft, barRight;
    double trayX;
    Point refs[10];
    Point dice, diceSouth, diceNorth;
    Point avatarSouth, avatarNorth;
    Point buttons[3];
    Point doubles;
};

BoardArt artOf(bool landscape) {
    BoardArt a{};
    if (landscape) {
        // The board keeps left of the top corner's chat and emoji buttons, which would cover the top of
        // the trays' column, and right of the seats.
        a.x12 = 194, a.x7 = 434, a.x6 = 542, a.x1 = 782;
        a.bottomFirst = 566, a.bottomFifth = 382, a.topFirst = 74, a.topFifth = 258;
        a.radius = 23, a.pointWidth = 48;
        a.left = 150, a.top = 34, a.right = 888, a.bottom = 606;
        a.barLeft = 460, a.barRight = 516, a.trayX = 850;
        // The trays: north from its first slot down, south from its first slot up.
        a.refs[0] = {850, 120}, a.refs[1] = {850, 296}, a.refs[2] = {850, 388}, a.refs[3] = {850, 566};
        a.refs[8] = {850, 320}, a.refs[9] = {850, 320};
        // Spent dice rest beside the board, right of the trays' column: the opponent's first die lands
        // and leaves its use counter at that column's edge, and a roll-off's counters reach it too,
        // so a spent die there would lie over a counter still counting. Each side throws far enough
        // from the bar that the roll-off's second die, set 80 beside the winner's, never lands on it.
        a.dice = {960, 342}, a.diceSouth = {324, 340}, a.diceNorth = {674, 300};
        a.avatarSouth = {92, 520}, a.avatarNorth = {92, 345};
        a.buttons[0] = {1074, 250}, a.buttons[1] = {1074, 320}, a.buttons[2] = {1074, 390};
        a.doubles = {8, 186};
    } else {
        a.x12 = 57, a.x7 = 287, a.x6 = 353, a.x1 = 583;
        a.bottomFirst = 830, a.bottomFifth = 670, a.topFirst = 350, a.topFifth = 510;
        a.radius = 20, a.pointWidth = 46;
        a.left = 24, a.top = 310, a.right = 616, a.bottom = 870;
        a.barLeft = 310, a.barRight = 330, a.trayX = 380;
        // Upright, the bars and trays stand in a row above (north) and below (south) the board.
        a.refs[0] = {120, 270}, a.refs[1] = {120, 270}, a.refs[2] = {120, 910}, a.refs[3] = {120, 910};
        a.refs[8] = {380, 910}, a.refs[9] = {380, 270};
        // Spent dice rest in the strip between the points just right of the bar, where no die lands and
        // no use counter stands: clear of the other die and its counter at every throw and roll-off.
        a.dice = {380, 590}, a.diceSouth = {165, 620}, a.diceNorth = {440, 560};
        a.avatarSouth = {80, 985}, a.avatarNorth = {80, 200};
        a.buttons[0] = {430, 985}, a.buttons[1] = {500, 985}, a.buttons[2] = {570, 985};
        a.doubles = {234, 5};
    }
    // The point columns' references: x of points 12, 7, 6 and 1; y of the rows' first and fifth checker.
    a.refs[4] = {a.x12, a.topFirst};
    a.refs[5] = {a.x7, a.topFifth};
    a.refs[6] = {a.x6, a.bottomFifth};
    a.refs[7] = {a.x1, a.bottomFirst};
    return a;
}

double pointX(const BoardArt& a, int point) {
    if (point <= 6) return a.x6 + (a.x1 - a.x6) / 5 * (6 - point);
    if (point <= 12) return a.x12 + (a.x7 - a.x12) / 5 * (12 - point);
    if (point <= 18) return a.x12 + (a.x7 - a.x12) / 5 * (point - 13);
    return a.x6 + (a.x1 - a.x6) / 5 * (point - 19);
}

std::shared_ptr<Sprite> refMarker(const std::string& name, Point p) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(p.x);
    s->setY(p.y);
    s->setVisible(false);
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<Sprite> boardDrawing(const BoardArt& a, bool landscape) {
    // The board stands at its top edge, so that a taller screen can move it down (its drawing keeps
    // the table's coordinates).
    auto board = std::make_shared<Sprite>();
    board->setName("board");
    board->setMouseEnabled(false);
    board->setMouseChildren(false);
    board->setY(a.top);
    auto art = std::make_shared<Shape>();
    art->setY(-a.top);
    board->addChild(art);
    auto& g = art->graphics();
    g.beginFill(0x5B3A22);
    g.drawRoundRect(a.left, a.top, a.right - a.left, a.bottom - a.top, 18);
    g.endFill();
    const double inset = 14;
    const double fieldTop = a.top + inset, fieldBottom = a.bottom - inset;
    const double fieldLeft = a.left + inset;
    const double fieldRight = landscape ? a.trayX - 38 : a.right - inset;
    g.beginFill(0x2F6B4A);
    g.drawRect(fieldLeft, fieldTop, fieldRight - fieldLeft, fieldBottom - fieldTop);
    g.endFill();
    g.beginFill(0x4A2E1A);
    g.drawRect(a.barLeft, fieldTop, a.barRight - a.barLeft, fieldBottom - fieldTop);
    if (landscape) g.drawRect(a.trayX - 32, fieldTop, 64, fieldBottom - fieldTop);
    g.endFill();
    const double depth = (fieldBottom - fieldTop) * 0.42;
    for (int point = 1; point <= 24; ++point) {
        const double x = pointX(a, point);
        const bool low = point <= 12;
        const uint32_t colour = point % 2 ? 0xC9A66B : 0x8E3B2E;
        g.beginFill(colour);
        const double base = low ? fieldBottom : fieldTop;
        const double tip = low ? fieldBottom - depth : fieldTop + depth;
        g.moveTo(x - a.pointWidth / 2 + 1, base);
        g.lineTo(x + a.pointWidth / 2 - 1, base);
        g.lineTo(x, tip);
        g.lineTo(x - a.pointWidth / 2 + 1, base);
        g.endFill();
    }
    if (!landscape) {
        // Upright, the bars and the trays stand in two rows outside the board.
        for (double y : {a.refs[8].y, a.refs[9].y}) {
            g.beginFill(0x4A2E1A, 0.9);
            g.drawRoundRect(a.left + 130, y - 26, a.right - a.left - 140, 52, 14);
            g.endFill();
        }
    }
    return board;
}

/// The point numbers in both orientations: "south" counts from the south home, "north" the other way.
MovieClipPtr numbers(const BoardArt& a) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("numbers");
    mc->setTotalFrames(2);
    mc->addLabel("south", 1);
    mc->addLabel("north", 2);
    for (int frame = 1; frame <= 2; ++frame) {
        for (int point = 1; point <= 24; ++point) {
            const int shown = frame == 1 ? point : 25 - point;
            auto t = ClipArt::text("n", std::to_string(shown), 11, 0xF3E6CC, true, "center", 24, 14);
            t->setX(pointX(a, point) - 12);
            t->setY(point <= 12 ? a.bottom - 13 : a.top - 1);
            mc->placeChild(t, frame, frame);
        }
    }
    MovieClip* self = mc.get();
    mc->addFrameScript(1, [self] { self->stop(); });
    mc->addFrameScript(2, [self] { self->stop(); });
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A board mark with one frame per locale label.
MovieClipPtr localeMark(const std::string& name, const std::string& home) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const struct {
        const char* locale;
        const char* text;
    } marks[] = {
        {"_pt_BR", "Casa"}, {"_en_US", "Home"}, {"_es_ES", "Casa"}, {"_it_IT", "Casa"}, {"_fr_FR", "Maison"}};
    mc->setTotalFrames(5);
    int f = 1;
    for (const auto& m : marks) {
        mc->addLabel(m.locale, f);
        mc->placeChild(ClipArt::text("t", std::string(m.text) + home, 11, 0xF3E6CC, true, "center", 80, 14),
                       f, f);
        ++f;
    }
    MovieClip* self = mc.get();
    for (int k = 1; k <= 5; ++k) mc->addFrameScript(k, [self] { self->stop(); });
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A round button with a face per frame.
MovieClipPtr frameButton(const std::string& name, Point p,
                         const std::vector<std::pair<uint32_t, std::string>>& faces) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(static_cast<int>(faces.size()));
    int f = 1;
    for (const auto& [colour, text] : faces) {
        auto face = std::make_shared<Sprite>();
        face->addChild(ClipArt::roundRect(56, 56, 28, colour, 1, 3, 0xFFFFFF));
        face->getChildAt(0)->setX(-28);
        face->getChildAt(0)->setY(-28);
        auto t = ClipArt::text("label", text, 15, ClipArt::textColourOn(colour), true, "center", 56, 22);
        t->setX(-28);
        t->setY(-10);
        face->addChild(t);
        face->setMouseChildren(false);
        mc->placeChild(face, f, f);
        MovieClip* self = mc.get();
        mc->addFrameScript(f, [self] { self->stop(); });
        ++f;
    }
    auto hit = ClipArt::hitbox(56, 56, "hitarea");
    hit->setX(-28);
    hit->setY(-28);
    mc->addChild(hit);
    mc->setX(p.x);
    mc->setY(p.y);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr messagePanel(bool landscape) {
    // Beside the board, over no point: in landscape in the margin above the opponent, upright in
    // the felt above the opponent's tray. Its text wraps; the screen centres it when it writes it.
    const double w = landscape ? 132 : 420, h = landscape ? 116 : 84;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("sorteio_msg");
    auto bg = ClipArt::roundRect(w, h, 22, 0x1E2A3A, 0.9);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    auto msg = ClipArt::text("msg", "", landscape ? 17 : 22, 0xFFFFFF, true, "center", w - 16, h - 12, true);
    msg->setX(-(w - 16) / 2);
    msg->setY(-(h - 12) / 2);
    mc->addChild(msg);
    mc->setX(landscape ? 74 : 380);
    mc->setY(landscape ? 222 : 172);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

void BackgammonClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("BackgammonScreen",
                                    [] { return backgammonScreen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr BackgammonClips::backgammonScreen(bool landscape) {
    const BoardArt a = artOf(landscape);
    auto mc = std::make_shared<SymbolClip>("BackgammonScreen");
    mc->setName("BackgammonScreen");
    TableClipAssembly::fill(*mc, {"NORTH", "SOUTH"}, landscape, [a](const std::string& seat) {
        return seat == "SOUTH" ? a.avatarSouth : a.avatarNorth;
    });
    mc->addChild(boardDrawing(a, landscape));
    mc->addChild(numbers(a));
    auto homeMark = localeMark("marca_south", "");
    // Lying, the mark names the tray beside the home points; upright it stands under the middle of
    // the six home points.
    homeMark->setX(landscape ? a.trayX - 40 : (pointX(a, 3) + pointX(a, 4)) / 2 - 40);
    homeMark->setY(landscape ? a.bottom - 13 : a.bottom + 2);
    mc->addChild(homeMark);
    auto awayMark = localeMark("marca_north", "");
    awayMark->setX(pointX(a, 22) - 40 + a.pointWidth / 2);
    awayMark->setY(a.top - 1);
    awayMark->setVisible(false);
    mc->addChild(awayMark);
    for (int n = 1; n <= 10; ++n) mc->addChild(refMarker("piece" + std::to_string(n) + "ref", a.refs[n - 1]));
    for (const auto& [name, p] : std::vector<std::pair<std::string, Point>>{{"dado_ref", a.dice},
                                                                            {"dado_ref_south", a.diceSouth},
                                                                            {"dado_ref_south2", a.diceSouth},
                                                                            {"dado_ref_north", a.diceNorth},
                                                                            {"dado_ref_north2", a.diceNorth}})
        mc->addChild(refMarker(name, p));
    for (const std::string seat : {"south", "north"}) {
        const Point at = seat == "south" ? a.avatarSouth : a.avatarNorth;
        auto name = ClipArt::text("player_name_" + seat, "", 15, 0xFFFFFF, true, "center", 150, 22);
        name->setX(at.x - 75);
        name->setY(at.y + 52);
        name->setMouseEnabled(false);
        mc->addChild(name);
        auto icon = checker("icon_" + seat, landscape ? 14 : 12);
        // Lying, the seat's colour stands on its left: the board begins close on its right.
        icon->setX(at.x + (landscape ? -62 : 62));
        icon->setY(at.y - 40);
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        mc->addChild(icon);
    }
    for (int k = 1; k <= 25; ++k) {
        auto zone = std::make_shared<Sprite>();
        zone->setName("clique" + std::to_string(k));
        zone->graphics().beginFill(0xFFFFFF, 1);
        zone->graphics().drawRect(-a.pointWidth / 2, 0, a.pointWidth, 1);
        zone->graphics().endFill();
        zone->setMouseEnabled(false);
        mc->addChild(zone);
    }
    // The checkers and the markers wait off sight until a match lays them out.
    for (int n = 1; n <= 15; ++n)
        for (const char* side : {"peca_south", "peca_north"}) {
            auto piece = checker(side + std::to_string(n), a.radius);
            piece->setVisible(false);
            mc->addChild(piece);
        }
    mc->addChild(selectionRing(a.radius));
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : {"highlight", "captura", "invalido"}) {
            auto m = marker(kind, n, a.radius);
            m->setVisible(false);
            mc->addChild(m);
        }
    mc->addChild(stars());
    mc->addChild(die("dado1"));
    mc->addChild(die("dado2"));
    mc->addChild(useCounter("dice_uses_1"));
    mc->addChild(useCounter("dice_uses_2"));
    auto doubles = doublesMessage();
    doubles->setX(a.doubles.x);
    doubles->setY(a.doubles.y);
    mc->addChild(doubles);
    mc->addChild(messagePanel(landscape));
    mc->addChild(frameButton("botao_cor", a.buttons[0], {{0xF3EFE4, "B/W"}, {0xB07A45, "Br"}}));
    mc->addChild(frameButton("botao_speed", a.buttons[1], {{0x3D7BD9, ">"}, {0xE0862F, ">>"}}));
    mc->addChild(frameButton("hint_button", a.buttons[2], {{0x2FA86B, "?"}, {0x7A808C, "?"}}));
    return mc;
}

}  // namespace zt
