/*
 * Builds the table and the match result panel out of shapes, texts and named children, and
 * registers both as symbols that ClipLibrary can create. registerAll() has to run before either
 * symbol is asked for. The table depends on the orientation and takes its coordinates from
 * seatLayout(), while the result panel is laid out around its own centre. The names given to the
 * children serve as the interface, since texts are mostly left empty here and are found by name,
 * so renaming one breaks its lookup.
 */
#include "sueca/SuecaClips.h"

#include "sueca/SuecaTutorialClips.h"
#include "sueca/tricktable/TrickTableMarks.h"

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/table/TableMarks.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

// Filled by position in seatLayout(), so the order of the fields must not change. Points are in
// the table's coordinates, the scale is relative to a full-size card and the rotation is in
// degrees.
struct SeatLayout {
    Point hand, discard, captured, avatar;
    double handScale, handRotation;
};

/// Where each seat's parts stand: the user's hand along the bottom, the others' hands beside their
/// pictures, the trick around the middle and the won piles in the corners.
SeatLayout seatLayout(const std::string& seat, bool landscape) {
    if (landscape) {
        if (seat == "SOUTH") return {{298, 566}, {568, 392}, {890, 570}, {180, 566}, 0.55, 0};
        if (seat == "NORTH") return {{712, 74}, {568, 232}, {790, 74}, {370, 74}, 0.34, 180};
        // West's picture stands below the score's tab, its hand below it and above the points chart.
        if (seat == "WEST") return {{96, 238}, {470, 312}, {220, 312}, {96, 170}, 0.32, 90};
        // Reached for any name other than the three above, so EAST needs no test. Its discard
        // mirrors West's around the middle at x 568: 470 and 666 are both 98 away.
        return {{1041, 410}, {666, 312}, {916, 312}, {1041, 504}, 0.32, -90};
    }
    if (seat == "SOUTH") return {{63, 960}, {320, 640}, {548, 1000}, {70, 850}, 0.55, 0};
    if (seat == "NORTH") return {{208, 290}, {320, 470}, {520, 290}, {110, 290}, 0.32, 180};
    if (seat == "WEST") return {{56, 470}, {230, 556}, {80, 780}, {56, 390}, 0.32, 90};
    return {{584, 470}, {410, 556}, {560, 780}, {584, 390}, 0.32, -90};
}

/// A card-shaped mark: the place, scale and rotation a card takes there.
std::shared_ptr<Sprite> place(const std::string& name, Point p, double scale, double rotation = 0) {
    return TableMarks::card(name, p, scale, rotation, {120, 180, 10, 0.2});
}

void addText(MovieClip& mc, const std::string& name, const std::string& content, double size, double x,
             double y, double w, const std::string& align = "left") {
    auto t = ClipArt::text(name, content, size, 0xFFFFFF, true, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    // Texts take no taps, so they do not block what lies beneath them.
    t->setMouseEnabled(false);
    mc.addChild(t);
}

}  // namespace

void SuecaClips::registerAll() {
    SuecaTutorialClips::registerAll();
    // The static is initialised once, so repeated calls do not register the two symbols again. The
    // orientation is read inside the factory, when a screen is created, and not at registration.
    static const bool done = [] {
        ClipLibrary::registerSymbol("SuecaScreen", [] { return suecaScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("SuecaMatchScreen", [] { return matchScreen(); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SuecaClips::suecaScreen(bool landscape) {
    const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("SuecaScreen");
    mc->setName("SuecaScreen");
    mc->setTotalFrames(TableClipAssembly::FRAMES);
    // Filled first, so the marks added below lie above the shared table parts, and the loop can
    // find the small avatars by name.
    TableClipAssembly::fill(*mc, seats, landscape);
    const double w = landscape ? 1137 : 640;
    // Under the cards: the zones the code reads.
    const Point centre = landscape ? Point{568, 312} : Point{320, 556};
    // The offsets are half the size, which centres the zone: in landscape it covers x 338 to 798
    // and y 142 to 482. The playArea below is centred in the same way.
    mc->addChild(TableMarks::zone("clickArea", centre.x - 230, centre.y - 170, 460, 340, 0.04, 40));
    auto play = TableMarks::zone("playArea", centre.x - 170, centre.y - 140, 340, 280, 0, 40);
    // The playArea lies above clickArea and inside it, so it has to ignore the mouse for taps to
    // reach the zone underneath.
    play->setMouseEnabled(false);
    mc->addChild(play);
    mc->addChild(place("deck", centre, 0.45));
    for (const auto& seat : seats) {
        const std::string lower = TableText::lowerKey(seat);
        const SeatLayout l = seatLayout(seat, landscape);
        mc->addChild(place("hand_" + lower, l.hand, l.handScale, seat == "SOUTH" ? 0 : l.handRotation));
        mc->addChild(place("discard_" + lower, l.discard, 0.5));
        mc->addChild(place("captured_" + lower, l.captured, 0.3));
        auto spot = place("avatar_game_" + lower, l.avatar, 1);
        // The marker takes the scale of the seat's small avatar, so whatever is placed by it
        // matches that size; without one it stays at 1.
        if (auto mini = mc->getChildByName("avatar_mini_" + lower)) spot->setScale(mini->scaleX());
        mc->addChild(spot);
    }
    // The score block starts at x 887 in landscape and 410 in portrait. Values stand 110 to the
    // right of their labels, and lines are 28 apart.
    const double px = landscape ? w - 250 : w - 230, py = landscape ? 100 : 170;
    addText(*mc, "nos_txt", "", 18, px, py, 110);
    addText(*mc, "nos_pts", "0", 18, px + 110, py, 100);
    addText(*mc, "eles_txt", "", 18, px, py + 28, 110);
    addText(*mc, "eles_pts", "0", 18, px + 110, py + 28, 100);
    addText(*mc, "valendo_txt", "", 16, px, py + 56, 220);
    addTrumpArt(*mc, landscape);
    if (!landscape) TrickTableMarks::addDefaultAd(*mc, w, 80, 1137);
    return mc;
}

// The origin is the middle of the panel, so x runs from -280 to 280 and y from -220 to 220. Both
// orientation frames share the same children.
MovieClipPtr SuecaClips::matchScreen() {
    auto mc = std::make_shared<SymbolClip>("SuecaMatchScreen");
    mc->setName("SuecaMatchScreen");
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    const double w = 560, h = 440;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    const uint32_t ink = 0x24344D;
    // Takes x as the centre of the text, unlike addText(), where it is the left edge: x -170 with
    // width 120 starts at -230.
    auto put = [&](const std::string& name, const std::string& content, double x, double y, double size,
                   double width) {
        auto t = ClipArt::text(name, content, size, ink, true, "center", width, size * 1.5);
        t->setX(x - width / 2);
        t->setY(y);
        t->setMouseEnabled(false);
        mc->addChild(t);
    };
    // The two sides' pictures over their columns, their names as wide as the panel leaves them.
    const double col1 = -170, col2 = 170, apart = PANEL_NAME_W / 2 + 2;
    // South and north share the left column, west and east the right one. Partners stand
    // PANEL_NAME_W + 4 apart, so names of full width still have a gap of 4 between them.
    const std::vector<std::pair<std::string, double>> seats = {
        {"south", col1 - apart}, {"north", col1 + apart}, {"west", col2 - apart}, {"east", col2 + apart}};
    for (const auto& [seat, x] : seats) {
        auto clip = std::make_shared<MovieClip>();
        clip->setName(seat + "Player");
        auto avatar = std::make_shared<Avatar>();
        avatar->setName("avatar");
        avatar->setScale(0.45);
        clip->addChild(avatar);
        auto name = ClipArt::text("playerName", "", PANEL_NAME_SIZE, ink, true, "center", PANEL_NAME_W, 20);
        name->setX(-PANEL_NAME_W / 2);
        name->setY(30);
        clip->addChild(name);
        clip->setX(x);
        clip->setY(-h / 2 + 106);
        mc->addChild(clip);
    }
    // The result over two lines: who won, then "this hand".
    auto result = ClipArt::text("winText", "", 20, ink, true, "center", w - 40, 60, true);
    result->setX(-(w - 40) / 2);
    result->setY(-h / 2 + 10);
    result->setMouseEnabled(false);
    mc->addChild(result);
    put("matchPtsText", "", 0, -52, 15, 180);
    put("t1Current", "", col1, -54, 18, 120);
    put("t2Current", "", col2, -54, 18, 120);
    put("victoryText", "", 0, -20, 15, 180);
    put("t1Victory", "", col1, -22, 18, 120);
    put("t2Victory", "", col2, -22, 18, 120);
    // A row holds the names of its label and of the two sides' values, then the resource key of
    // the label. An empty key leaves the label blank.
    const std::vector<std::vector<std::string>> rows = {
        {"p90Text", "t1p90", "t2p90", "suecaMore90"},
        {"acumuladosText", "t1Acumulados", "t2Acumulados", "suecaCarried"},
        {"rodadaText", "t1Rodada", "t2Rodada", "suecaHandGamePoints"},
        {"totalText", "t1Total", "t2Total", ""}};
    double y = PANEL_ROWS_Y;
    for (const auto& row : rows) {
        // Labels are 180 wide around 0 and so end at 90 on either side, while the value columns
        // begin at 110 and do not overlap them.
        put(row[0], row[3].empty() ? "" : ResourceBundle::get(row[3]), 0, y, 15, 180);
        put(row[1], "", col1, y - 2, 18, 120);
        put(row[2], "", col2, y - 2, 18, 120);
        y += PANEL_ROW_STEP;
    }
    auto divider = ClipArt::roundRect(w - 80, 2, 1, ink, 0.5);
    divider->setName("divider");
    divider->setX(-(w - 80) / 2);
    mc->addChild(divider);
    mc->gotoAndStop(1);
    // The panel and its children ignore the mouse, so it can lie over the table without catching
    // taps.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
