#include "domino/DominoClips.h"

#include <cmath>

#include "avatar/Avatar.h"
#include "domino/DominoPiece.h"
#include "domino/DominoTutorialArt.h"
#include "graphics/cards/CardArtClip.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/screen/GameLogoArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

/// The height the end-of-hand panels take upright: below a full side hand, above the user's pip totals.
constexpr double UPRIGHT_PANEL_ROOM = 310;

/// Where the parts of a seat stand: its picture, its hand's reference tile (place and rotation) and
/// the balloon that says it played or passed. The balloons keep off the line of play, which may grow
/// to the table's rim between the seats: each stands by its seat's picture or over its own hand.
struct DominoSeat {
    Point avatar, hand;
    double handRotation;
    Point balloon;
};

DominoSeat dominoSeat(const std::string& seat, bool landscape) {
    if (landscape) {
        // The user's balloon stands at the picture's outer side, below the west column.
        if (seat == "SOUTH") return {{150, 566}, {300, 558}, 0, {56, 572}};
        if (seat == "NORTH") return {{330, 58}, {458, 52}, 180, {567, 52}};
        // The side seats' pictures head their columns, clear of the user's picture at the bottom left;
        // their balloons stand on the columns' tops.
        if (seat == "WEST") return {{66, 172}, {150, 236}, 90, {62, 236}};
        return {{1071, 172}, {987, 236}, -90, {1075, 236}};
    }
    // Upright, the user's picture and tiles stand on the felt above the advert strip at the foot,
    // and the side hands' columns stand inside the table's rim.
    if (seat == "SOUTH") return {{62, 990}, {165, 975}, 0, {62, 926}};
    if (seat == "NORTH") return {{110, 160}, {211, 150}, 180, {327, 150}};
    if (seat == "WEST") return {{56, 262}, {150, 330}, 90, {60, 326}};
    // Drawn turned the other way round: the table negates its rotation in this layout.
    return {{584, 262}, {490, 330}, 90, {580, 326}};
}

std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t fill, double alpha,
                            double r = 12) {
    auto s = ClipArt::roundRect(w, h, r, fill, alpha);
    s->setX(x);
    s->setY(y);
    return s;
}

DisplayObjectPtr marker(const std::string& name, double x, double y) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->setMouseEnabled(false);
    s->setVisible(false);
    return s;
}

/// A hidden tile that only gives a place, a size and a rotation.
std::shared_ptr<DominoPiece> referenceTile(const std::string& name, Point p, double rotation,
                                           double scale = 1) {
    auto t = std::make_shared<DominoPiece>();
    t->setName(name);
    t->setX(p.x);
    t->setY(p.y);
    t->setRotation(rotation);
    t->setScale(scale);
    t->setFlipped(true);
    t->setVisible(false);
    t->setMouseEnabled(false);
    t->setMouseChildren(false);
    return t;
}

/// A tile outline at the end of the line: dimmed, or lit while a dragged tile would go there.
MovieClipPtr preview(const std::string& name) {
    constexpr double W = PieceDominoArt::WIDTH, H = PieceDominoArt::HEIGHT;
    auto p = std::make_shared<CardArtClip>(
        2, std::vector<FrameLabel>{{"dimmed", 1}, {"lit", 2}}, [](CardArtClip& c, int f) {
            auto& g = c.graphics();
            g.clear();
            g.lineStyle(3, f == 2 ? 0xFFE066 : 0xFFFFFF, f == 2 ? 1 : 0.55);
            g.beginFill(0xFFFFFF, f == 2 ? 0.35 : 0.15);
            g.drawRoundRect(-W / 2, -H / 2, W, H, 8);
            g.endFill();
        });
    p->setName(name);
    p->setMouseEnabled(false);
    p->setMouseChildren(false);
    return p;
}

/// A gold disc with a count in the middle.
MovieClipPtr countDisc(const std::string& name, const std::string& textName, double radius) {
    auto ball = std::make_shared<MovieClip>();
    ball->setName(name);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xF2C94C);
    disc->graphics().drawCircle(0, 0, radius);
    disc->graphics().endFill();
    ball->addChild(disc);
    auto count = ClipArt::text(textName, "0", radius + 1, 0x24344D, true, "center", 2 * radius, radius * 1.5);
    count->setX(-radius);
    count->setY(-radius * 0.75);
    ball->addChild(count);
    return ball;
}

MovieClipPtr handArea(const std::string& name, double x, double y, double w, double h, Point counter) {
    auto a = std::make_shared<MovieClip>();
    a->setName(name);
    a->addChild(rect(0, 0, w, h, 0x000000, 0.18, 16));
    auto ball = countDisc("counterBall", "counter", 15);
    ball->setX(counter.x);
    ball->setY(counter.y);
    a->addChild(ball);
    a->setX(x);
    a->setY(y);
    a->setMouseEnabled(false);
    a->setMouseChildren(false);
    a->setVisible(false);
    return a;
}

MovieClipPtr passButton(bool landscape) {
    constexpr double W = 200, H = 56;
    auto b = std::make_shared<CardArtClip>(3, std::vector<FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        g.beginFill(f == 1 ? 0x1E8E5A : f == 2 ? 0x17724A : 0x24A06B);
        g.drawRoundRect(-W / 2, -H / 2, W, H, H);
        g.endFill();
    });
    b->setName("dominoPassButton");
    auto caption = ClipArt::text("label", "", 19, 0xFFFFFF, true, "center", W - 16, 28);
    caption->setX(-W / 2 + 8);
    caption->setY(-14);
    caption->setMouseEnabled(false);
    b->addChild(caption);
    b->setMouseChildren(false);
    // Upright it stands above the right end of the user's tiles, below the line's band.
    b->setX(landscape ? 1026 : 518);
    b->setY(landscape ? 606 : 878);
    return b;
}

/// How a box lays its slots out: so many to a line, the lines side by side (columns of tiles lying
/// across) or one above the other (rows of standing tiles).
struct BoxShape {
    int perLine;
    bool columns;
};

/// The box's shape and its place on the table (before the two-seat box is raised, see `buyBox`), clear
/// of the seats, the line of play and the corner buttons: lying, the four-seat box stands in two rows
/// between the score and the top seat's picture, the two-seat box in the empty east column; upright,
/// both stand in the top row left of the corner buttons.
BoxShape boxShape(int slots, bool landscape) {
    if (landscape) return slots > 8 ? BoxShape{7, true} : BoxShape{4, false};
    return slots > 8 ? BoxShape{7, false} : BoxShape{8, false};
}

Point boxPlace(int slots, bool landscape) {
    if (landscape) return slots > 8 ? Point{1019, 132} : Point{118, 4};
    return {130, 2};
}

/// One box of slots: face-down tiles in lines (see `boxShape`) and the counter after them.
MovieClipPtr boneyardBox(const std::string& name, int slots, bool landscape) {
    const BoxShape shape = boxShape(slots, landscape);
    const int lines = (slots + shape.perLine - 1) / shape.perLine;
    const double step = 24, lineStep = 44, scale = 0.42;
    const double along = shape.perLine * step + 60, across = lines * lineStep + 14;
    const double w = shape.columns ? across : along, h = shape.columns ? along : across;
    auto box = std::make_shared<CardArtClip>(25, std::vector<FrameLabel>{{"open", 2}, {"close", 18}},
                                             [w, h](CardArtClip& c, int f) {
                                                 auto& g = c.graphics();
                                                 g.clear();
                                                 const bool open = f >= 2 && f <= 17;
                                                 g.lineStyle(open ? 3 : 0, 0xF2C94C, open ? 1 : 0);
                                                 g.beginFill(0x10281E, open ? 0.85 : 0.55);
                                                 g.drawRoundRect(0, 0, w, h, 18);
                                                 g.endFill();
                                             });
    box->setName(name);
    for (int i = 1; i <= slots; ++i) {
        auto tile = std::make_shared<DominoPiece>();
        tile->setName("piece_" + std::to_string(i));
        tile->setFlipped(true);
        tile->setScale(scale);
        const double a = 24 + ((i - 1) % shape.perLine) * step;
        const double b =
            across / 2 + (lines > 1 ? ((i - 1) / shape.perLine - (lines - 1) / 2.0) * lineStep : 0);
        tile->setX(shape.columns ? b : a);
        tile->setY(shape.columns ? a : b);
        if (shape.columns) tile->setRotation(90);
        tile->setMouseChildren(false);
        tile->setMouseEnabled(false);
        box->addChild(tile);
    }
    auto total = countDisc("total_pieces", "buy_text", 17);
    total->setX(shape.columns ? w / 2 : w - 22);
    total->setY(shape.columns ? h - 22 : h / 2);
    total->setMouseEnabled(false);
    total->setMouseChildren(false);
    box->addChild(total);
    const Point at = boxPlace(slots, landscape);
    box->setX(at.x);
    box->setY(at.y);
    return box;
}

MovieClipPtr buyBox(bool landscape) {
    auto holder = std::make_shared<MovieClip>();
    holder->setName("buy_box");
    holder->setTotalFrames(2);
    holder->addLabel("buyBoxDraw", 1);
    holder->addLabel("buyBoxMano", 2);
    // Each frame holds its variant's box only.
    holder->placeChild(boneyardBox("draw", 8, landscape), 1, 1);
    // The two-seat table raises the holder (DominoClips::manoBoxRaise): its box is drawn that much
    // lower, so that it stands where boxPlace puts it.
    auto mano = boneyardBox("mano", 14, landscape);
    mano->setY(mano->y() + DominoClips::manoBoxRaise(landscape));
    holder->placeChild(mano, 2, 2);
    holder->setVisible(false);
    return holder;
}

MovieClipPtr actionBalloon(const std::string& seat, Point p) {
    // Narrow enough to stand over a side column without reaching the line's area.
    constexpr double W = 96, H = 38;
    auto b = std::make_shared<MovieClip>();
    b->setName("action_balloon_" + seat);
    b->setTotalFrames(12);
    b->addLabel("first", 1);
    b->addLabel("first_stop", 6);
    b->addLabel("end", 12);
    auto colour = std::make_shared<CardArtClip>(2, std::vector<FrameLabel>{{"green", 1}, {"red", 2}},
                                                [](CardArtClip& c, int f) {
                                                    auto& g = c.graphics();
                                                    g.clear();
                                                    g.beginFill(f == 1 ? 0x2E9E5B : 0xC0392B, 0.92);
                                                    g.drawRoundRect(-W / 2, -H / 2, W, H, H);
                                                    g.endFill();
                                                });
    colour->setName("balloonColor");
    b->addChild(colour);
    auto text = ClipArt::text("balloonTxt", "", 15, 0xFFFFFF, true, "center", W - 6, 24);
    text->setX(-(W - 6) / 2);
    text->setY(-12);
    b->addChild(text);
    b->setX(p.x);
    b->setY(p.y);
    b->setMouseEnabled(false);
    b->setMouseChildren(false);
    b->setVisible(false);
    return b;
}

/// The "passed" mark over a seat: a ring that grows and fades over 35 frames.
MovieClipPtr passAnimation(const std::string& name, Point p) {
    auto a = std::make_shared<CardArtClip>(35, std::vector<FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        if (f < 2) return;
        const double k = (f - 2) / 33.0;
        g.lineStyle(6, 0xE74C3C, 1 - k);
        g.drawCircle(0, 0, 40 + 30 * k);
        g.moveTo(-28, -28);
        g.lineTo(28, 28);
    });
    a->setName(name);
    a->setX(p.x);
    a->setY(p.y);
    a->setMouseEnabled(false);
    a->setVisible(false);
    return a;
}

}  // namespace

void DominoClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("DominoScreen",
                                    [] { return dominoScreen(Screen::isLandscape(), false); });
        ClipLibrary::registerSymbol("DominoMatchScreen",
                                    [] { return matchScreen(Screen::isLandscape(), false); });
        ClipLibrary::registerSymbol("DominoTrancado", [] { return trancado(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("DominoShine", [] { return shine(); });
        ClipLibrary::registerSymbol("DominoHeavy", [] { return heavy(); });
        DominoTutorialArt::registerAll();
        return true;
    }();
    (void)done;
}

MovieClipPtr DominoClips::dominoScreen(bool landscape, bool twoSeats) {
    const std::vector<std::string> seats = twoSeats
                                               ? std::vector<std::string>{"NORTH", "SOUTH"}
                                               : std::vector<std::string>{"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("DominoScreen");
    mc->setName("DominoScreen");
    TableClipAssembly::fill(*mc, seats, landscape, [landscape](const std::string& seat) {
        return dominoSeat(seat, landscape).avatar;
    });
    // The line's area: its centre, and the marks of its corners (also the band where a drop counts).
    const Point centre = landscape ? Point{568, 300} : Point{320, 537};
    const Point bottomLeft = landscape ? Point{150, 492} : Point{96, 845};
    const Point topRight = landscape ? Point{986, 110} : Point{544, 230};
    mc->addChild(marker("bottomLeftMark", bottomLeft.x, bottomLeft.y));
    mc->addChild(marker("topRightMark", topRight.x, topRight.y));
    mc->addChild(referenceTile("centerPieceReference", centre, 0));
    for (const char* name : {"leftPiecePreview", "rightPiecePreview"}) {
        auto p = preview(name);
        p->setX(centre.x);
        p->setY(centre.y);
        mc->addChild(p);
    }
    // The other seats' hands: behind the tiles, with their counters.
    const double step = 0.8 * PieceDominoArt::WIDTH * (landscape ? 1.1 : 1);
    const DominoSeat north = dominoSeat("NORTH", landscape);
    mc->addChild(handArea("handAreaNorth", north.hand.x - 30, north.hand.y - 44, 7 * step + 60, 88, {0, 44}));
    mc->addChild(marker("beginNorthHandAreaLimit", north.hand.x - 10, north.hand.y));
    mc->addChild(marker("endNorthHandAreaLimit", north.hand.x + 7 * step + 10, north.hand.y));
    for (const char* seat : {"WEST", "EAST"}) {
        const DominoSeat s = dominoSeat(seat, landscape);
        const bool east = std::string(seat) == "EAST";
        const double x = s.hand.x + (east ? 90 : -90);
        // Lying down, the count stands beside the column's top on the felt's side: over the column's
        // top it would lie under the score (west) and the corner's buttons (east).
        const Point counter = landscape ? Point{east ? -20.0 : 112.0, 16} : Point{46, 7 * step + 64};
        mc->addChild(handArea(std::string("handArea") + (east ? "East" : "West"), x - 46, s.hand.y - 30, 92,
                              7 * step + 60, counter));
    }
    const DominoSeat west = dominoSeat("WEST", landscape);
    mc->addChild(marker("beginSideHandAreaLimit", west.hand.x, west.hand.y - 10));
    mc->addChild(marker("endSideHandAreaLimit", west.hand.x, west.hand.y + 7 * step + 10));
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const DominoSeat s = dominoSeat(seat, landscape);
        std::string title = seat;
        for (size_t i = 1; i < title.size(); ++i) title[i] = static_cast<char>(std::tolower(title[i]));
        mc->addChild(referenceTile("centralPiece" + title, s.hand, s.handRotation));
    }
    // The boneyard's tiles fly to its reference tile: the middle of the variant's box as drawn in
    // its holder (the two-seat table raises the tile with the holder).
    {
        auto box = twoSeats ? boneyardBox("mano", 14, landscape) : boneyardBox("draw", 8, landscape);
        const double raise = twoSeats ? DominoClips::manoBoxRaise(landscape) : 0;
        mc->addChild(referenceTile("centralPieceTrash",
                                   Point{box->x() + box->width() / 2, box->y() + raise + box->height() / 2}, 90));
    }
    mc->addChild(passButton(landscape));
    mc->addChild(buyBox(landscape));
    for (const auto& seat : seats) {
        const std::string s = TableText::lowerKey(seat);
        const DominoSeat d = dominoSeat(seat, landscape);
        mc->addChild(passAnimation("pass_turn_anim_" + s, d.avatar));
        mc->addChild(passAnimation("new_pass_turn_anim_" + s, d.avatar));
        mc->addChild(actionBalloon(s, d.balloon));
    }
    return mc;
}

Point DominoClips::matchScreenCentre(bool landscape) {
    // Between the top hand's pip totals and the user's, and (upright) below the side hands: the tiles
    // the panel reveals stay in sight while it shows.
    return landscape ? Point{568, 295} : Point{320, 700};
}

Point DominoClips::oldMatchScreenCentre(bool landscape, bool twoSeats) {
    // Upright, with its logo row, it fills the room between a full side hand and the user's pip totals
    // (the two-seat table has no side hands).
    if (landscape) return matchScreenCentre(true);
    return twoSeats ? Point{320, 630} : matchScreenCentre(false);
}

Point DominoClips::matchScreenOrigin(bool landscape) {
    return landscape ? Point{470, 310} : Point{230, 200};
}

MovieClipPtr DominoClips::matchScreen(bool landscape, bool twoSeats) {
    auto mc = std::make_shared<SymbolClip>("DominoMatchScreen");
    mc->setName("DominoMatchScreen");
    mc->setTotalFrames(2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    // The art is drawn round the panel's place on the table; the table puts the clip's origin at
    // matchScreenOrigin.
    const bool tall = twoSeats && !landscape;
    // The game's logo: lying, a column at the panel's left; upright, a row at its top.
    const double logoW = 200.1, logoH = twoSeats ? 145.6 : 130.65;
    const double logoColumn = landscape ? logoW + 28 : 0, logoRow = landscape ? 0 : logoH;
    const double w = landscape ? 720 : 520;
    const double contentX = -w / 2 + logoColumn + (w - logoColumn) / 2, contentW = w - logoColumn;
    const double colX[2] = {contentX - contentW / 4, contentX + contentW / 4};
    // The two-seat table moves the upright slots' pictures and names apart (see the panel's class).
    const double holderY = logoRow + (tall ? 115 : 100), nameBottom = logoRow + (tall ? 167 : 122);
    const double handY = nameBottom + 8, h = handY + 134;
    const double top = -h / 2;
    // Upright at four seats the panel, logo row and all, is drawn smaller: the room between a full
    // side hand and the user's risen pip totals is no taller than the newer panel.
    const double scale = landscape || twoSeats ? 1.0 : std::min(1.0, UPRIGHT_PANEL_ROOM / h);
    mc->setScale(scale);
    const Point centre = oldMatchScreenCentre(landscape, twoSeats), origin = matchScreenOrigin(landscape);
    const double cx0 = (centre.x - origin.x) / scale, cy0 = (centre.y - origin.y) / scale;
    auto bg = ClipArt::panel(w, h);
    bg->setX(cx0 - w / 2);
    bg->setY(cy0 + top);
    mc->addChild(bg);
    auto logoPlace = std::make_shared<Shape>();
    logoPlace->setName("gameLogoPlace");
    logoPlace->graphics().beginFill(0xFFFFFF, 0);
    logoPlace->graphics().drawRect(0, 0, logoW, logoH);
    logoPlace->graphics().endFill();
    logoPlace->setX(cx0 + (landscape ? -w / 2 + 14 : -logoW / 2));
    logoPlace->setY(cy0 + (landscape ? -logoH / 2 : top + 6));
    mc->addChild(logoPlace);
    auto put = [&](const std::string& name, double x, double y, double size, double width,
                   uint32_t colour = 0x24344D) {
        auto t = ClipArt::text(name, "", size, colour, true, "center", width, size * 1.6);
        t->setX(cx0 + x - width / 2);
        t->setY(cy0 + top + y);
        t->setMouseEnabled(false);
        mc->addChild(t);
    };
    put("winText", contentX, logoRow + 8, 22, contentW - 40, 0x1E8E5A);
    put("matchPtsText", contentX, handY + 10, 16, 150);
    put("totalText", contentX, handY + 58, 16, 150);
    put("t1Current", colX[0], handY, 34, 110);
    put("t2Current", colX[1], handY, 34, 110);
    put("t1Total", colX[0], handY + 50, 28, 110);
    put("t2Total", colX[1], handY + 50, 28, 110);
    put("missingPoints", contentX, handY + 100, 18, contentW - 40);
    // The seats above the two columns (team 1 left, team 2 right): a picture over each name. The two-seat
    // table shows its user in the north slot and its opponent in the east one, each in its column's middle.
    const double apart = 56;
    const std::vector<std::pair<std::string, double>> slots =
        twoSeats ? std::vector<std::pair<std::string, double>>{{"north", colX[0]},
                                                               {"south", colX[0] + apart},
                                                               {"east", colX[1]},
                                                               {"west", colX[1] + apart}}
                 : std::vector<std::pair<std::string, double>>{{"south", colX[0] - apart},
                                                               {"north", colX[0] + apart},
                                                               {"east", colX[1] - apart},
                                                               {"west", colX[1] + apart}};
    for (const auto& [slot, x] : slots) {
        auto holder = std::make_shared<Sprite>();
        holder->setName(slot + "Player");
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        avatar->setScale(0.5);
        avatar->setY(-30);
        holder->addChild(avatar);
        auto name = ClipArt::text("playerName", "", 15, 0x5A6478, true, "center", 2 * apart - 8, 22);
        name->setX(-(apart - 4));
        holder->addChild(name);
        holder->setX(cx0 + x);
        holder->setY(cy0 + top + holderY);
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        mc->addChild(holder);
    }
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

DisplayObjectPtr DominoClips::gameLogo(const std::string& game) {
    auto mc = std::make_shared<SymbolClip>("DominoGameLogo");
    mc->setName("DominoGameLogo");
    GameLogoArt::draw(*mc, game);
    return mc;
}

MovieClipPtr DominoClips::trancado(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("DominoTrancado");
    mc->setName("DominoTrancado");
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    auto anim = std::make_shared<CardArtClip>(45, std::vector<FrameLabel>{}, [w, h](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        const double k = f < 10 ? f / 10.0 : f > 35 ? (45 - f) / 10.0 : 1;
        g.beginFill(0x000000, 0.45 * k);
        g.drawRect(0, h / 2 - 70, w, 140);
        g.endFill();
    });
    anim->setName("anim");
    auto text = ClipArt::text("title", "", 44, 0xFFFFFF, true, "center", w, 60);
    text->setY(h / 2 - 30);
    anim->addChild(text);
    mc->addChild(anim);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr DominoClips::shine() {
    auto mc = std::make_shared<SymbolClip>("DominoShine");
    mc->setName("DominoShine");
    // A soft glow whose sparks turn around the tile.
    auto stars = std::make_shared<CardArtClip>(24, std::vector<FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        g.beginFill(0xFFE066, 0.18);
        g.drawCircle(0, 0, 40);
        g.endFill();
        for (int k = 0; k < 6; ++k) {
            const double a = (k * 60 + f * 15) * 3.14159265358979 / 180;
            g.beginFill(0xFFF3B0, 0.9);
            g.drawCircle(34 * std::cos(a), 34 * std::sin(a), k % 2 ? 3 : 4.5);
            g.endFill();
        }
    });
    stars->setName("stars");
    mc->addChild(stars);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr DominoClips::matchScreenNew(bool landscape, bool twoSeats) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("DominoMatchScreen");
    mc->setTotalFrames(4);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("landscape_mano", 3);
    mc->addLabel("portrait_mano", 4);
    const int frame = (landscape ? 1 : 2) + (twoSeats ? 2 : 0);
    // Three columns: the teams at the sides, the title and the rows' labels in the middle.
    const double w = landscape ? 660 : 580, h = landscape ? 272 : 330;
    const double top = -h / 2;
    // Rows, from the top: the team's name, the pictures, the names, the winner mark, the hand's points
    // and the game's. Upright the logo and the title take a row of their own above them.
    const double headY = top + (landscape ? 12 : 80), avatarY = headY + 66, nameY = headY + 94;
    const double markY = headY + 120, handY = headY + 160, totalY = headY + 206;
    auto place = [&](const DisplayObjectPtr& o, double x, double y) {
        o->setX(x);
        o->setY(y);
        mc->placeChild(o, frame, frame);
    };
    auto put = [&](const std::string& name, double x, double y, double size, double width, uint32_t colour,
                   bool bold = true) {
        auto t = ClipArt::text(name, "", size, colour, bold, "center", width, size * 1.6);
        t->setMouseEnabled(false);
        place(t, x - width / 2, y);
        return t;
    };
    place(ClipArt::panel(w, h), -w / 2, top);
    // The title: the game's name in the language's own words, one frame per locale.
    auto title = std::make_shared<MovieClip>();
    title->setName("title");
    const std::pair<const char*, const char*> names[] = {{"_pt_BR", "DOMINÓ"},
                                                         {"_en_US", "DOMINOES"},
                                                         {"_es_ES", "DOMINÓ"},
                                                         {"_it_IT", "DOMINO"},
                                                         {"_fr_FR", "DOMINOS"}};
    title->setTotalFrames(5);
    const double titleW = landscape ? 240 : w - 280;
    int f = 0;
    for (const auto& [label, text] : names) {
        title->addLabel(label, ++f);
        auto t = ClipArt::text("name", text, 30, 0x1F5FA8, true, "center", titleW, 44);
        t->setX(-titleW / 2);
        title->placeChild(t, f, f);
    }
    title->gotoAndStop(1);
    title->setMouseEnabled(false);
    title->setMouseChildren(false);
    place(title, 0, top + (landscape ? 12 : 8));
    auto logo = std::make_shared<Sprite>();
    logo->setName("logo");
    logo->addChild(rect(0, 0, 120, 70, 0xFFFFFF, 0));
    logo->setMouseEnabled(false);
    logo->setMouseChildren(false);
    place(logo, -w / 2 + 16, top + 8);
    put("round", 0, top + (landscape ? 56 : 48), 18, landscape ? 240 : 300, 0x7A7F91);
    const double colX[2] = {landscape ? -w / 2 + 130 : -w / 4, landscape ? w / 2 - 130 : w / 4};
    const double colW = landscape ? 240 : w / 2 - 40;
    const std::vector<std::vector<std::string>> seats =
        twoSeats ? std::vector<std::vector<std::string>>{{"south"}, {"north"}}
                 : std::vector<std::vector<std::string>>{{"south", "north"}, {"east", "west"}};
    for (int team = 0; team < 2; ++team) {
        const double cx = colX[team];
        put(team == 0 ? "us" : "them", cx, headY, 22, colW, 0x24344D);
        const auto& list = seats[static_cast<size_t>(team)];
        const double slotW = colW / static_cast<double>(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const double sx = cx - colW / 2 + slotW * (static_cast<double>(i) + 0.5);
            auto avatar = std::make_shared<Avatar>();
            avatar->setName(list[i] + "PlayerNew");
            avatar->setScale(0.6);
            place(avatar, sx, avatarY);
            put(list[i] + "Name", sx, nameY, 15, slotW - 8, 0x5A6478);
        }
        auto mark = std::make_shared<MovieClip>();
        mark->setName(team == 0 ? "winners1" : "winners2");
        mark->setTotalFrames(2);
        for (int k = 1; k <= 2; ++k)
            mark->placeChild(ClipArt::roundRect(150, 30, 15, k == 1 ? 0x27AE60 : 0xE0A800), k, k);
        auto winners = ClipArt::text("winners", "", 15, 0xFFFFFF, true, "center", 150, 24);
        winners->setY(4);
        mark->addChild(winners);
        mark->gotoAndStop(1);
        mark->setMouseEnabled(false);
        mark->setMouseChildren(false);
        place(mark, cx - 75, markY);
        auto trophy = std::make_shared<Sprite>();
        trophy->setName(team == 0 ? "trofeu1" : "trofeu2");
        auto& g = trophy->graphics();
        g.beginFill(0xF2C94C);
        g.moveTo(-14, -19);
        g.lineTo(14, -19);
        g.lineTo(9, 2);
        g.lineTo(-9, 2);
        g.endFill();
        g.beginFill(0xD4A017);
        g.drawRect(-3.5, 2, 7, 8);
        g.drawRect(-10, 10, 20, 4);
        g.endFill();
        trophy->setMouseEnabled(false);
        place(trophy, cx + 96, markY + 16);
        put(team == 0 ? "t1Current" : "t2Current", cx, handY - 4, 34, 150, 0x24344D);
        put(team == 0 ? "t1Total" : "t2Total", cx, totalY - 2, 28, 150, 0x1F5FA8);
    }
    put("matchPtsText", 0, handY + 6, 16, landscape ? 220 : 150, 0x7A7F91);
    put("totalText", 0, totalY + 6, 16, landscape ? 220 : 150, 0x7A7F91);
    auto win = put("winText", 0, top + h - 26, 14, w - 40, 0x1E8E5A);
    win->setVisible(false);
    auto footer = std::make_shared<Sprite>();
    footer->setName("footer");
    place(footer, 0, top + h - 20);
    mc->gotoAndStop(frame);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    // The newer panel keeps its own place on the table.
    const Point centre = matchScreenCentre(landscape);
    mc->setX(centre.x);
    mc->setY(centre.y);
    return mc;
}

MovieClipPtr DominoClips::heavy() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("DominoHeavy");
    constexpr int frames = 18;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto ring = std::make_shared<Shape>();
        const double t = (f - 1) / static_cast<double>(frames - 1);
        auto& g = ring->graphics();
        g.lineStyle(6 * (1 - t) + 1, 0xE8DCC0, 0.8 * (1 - t));
        g.drawEllipse(-(40 + 50 * t), -(30 + 36 * t), 2 * (40 + 50 * t), 2 * (30 + 36 * t));
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265358979 / 4;
            g.lineStyle();
            g.beginFill(0xD9CBA6, 0.7 * (1 - t));
            g.drawCircle((50 + 60 * t) * std::cos(a), (38 + 44 * t) * std::sin(a), 4 * (1 - t) + 1);
            g.endFill();
        }
        mc->placeChild(ring, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
