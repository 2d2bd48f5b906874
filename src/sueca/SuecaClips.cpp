#include "sueca/SuecaClips.h"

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

namespace zt {

using namespace pf;

namespace {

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
        if (seat == "WEST") return {{96, 214}, {470, 312}, {220, 312}, {96, 120}, 0.34, 90};
        return {{1041, 410}, {666, 312}, {916, 312}, {1041, 504}, 0.34, -90};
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
    t->setMouseEnabled(false);
    mc.addChild(t);
}

}  // namespace

void SuecaClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("SuecaScreen", [] { return suecaScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("SuecaGameMatchScreen",
                                    [] { return matchScreen(Screen::isLandscape()); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SuecaClips::suecaScreen(bool landscape) {
    const std::vector<std::string> seats = {"NORTH", "SOUTH", "WEST", "EAST"};
    auto mc = std::make_shared<SymbolClip>("SuecaScreen");
    mc->setName("SuecaScreen");
    mc->setTotalFrames(TableClipAssembly::FRAMES);
    TableClipAssembly::fill(*mc, seats, landscape);
    const double w = landscape ? 1137 : 640;
    // Under the cards: the zones the code reads.
    const Point centre = landscape ? Point{568, 312} : Point{320, 556};
    mc->addChild(TableMarks::zone("clickArea", centre.x - 230, centre.y - 170, 460, 340, 0.04, 40));
    auto play = TableMarks::zone("playArea", centre.x - 170, centre.y - 140, 340, 280, 0, 40);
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
        if (auto mini = mc->getChildByName("avatar_mini_" + lower)) spot->setScale(mini->scaleX());
        mc->addChild(spot);
    }
    // The trump box, the led-suit mark and the hand's points.
    auto trunfo = std::make_shared<MovieClip>();
    trunfo->setName("trunfo");
    trunfo->addChild(ClipArt::roundRect(150, 60, 16, 0x000000, 0.45));
    auto trumpLabel = ClipArt::text("trunfo_txt", "Trunfo", 18, 0xFFFFFF, true, "center", 150, 26);
    trumpLabel->setY(4);
    trunfo->addChild(trumpLabel);
    auto suit = ClipArt::text("suit", "", 22, 0xFFD54F, true, "center", 150, 30);
    suit->setY(28);
    trunfo->addChild(suit);
    trunfo->setX(14);
    trunfo->setY(landscape ? 452 : 170);
    trunfo->setMouseEnabled(false);
    mc->addChild(trunfo);
    auto first = ClipArt::text("first_suit", "", 18, 0xFFFFFF, true, "center", 120, 26);
    first->setX(centre.x - 60);
    first->setY(centre.y - 170);
    first->setMouseEnabled(false);
    mc->addChild(first);
    const double px = landscape ? w - 250 : w - 230, py = landscape ? 100 : 170;
    addText(*mc, "nos_txt", "", 18, px, py, 110);
    addText(*mc, "nos_pts", "0", 18, px + 110, py, 100);
    addText(*mc, "eles_txt", "", 18, px, py + 28, 110);
    addText(*mc, "eles_pts", "0", 18, px + 110, py + 28, 100);
    addText(*mc, "valendo_txt", "", 16, px, py + 56, 220);
    return mc;
}

MovieClipPtr SuecaClips::matchScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SuecaGameMatchScreen");
    mc->setName("SuecaGameMatchScreen");
    const double w = landscape ? 560 : 520, h = 300;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    auto put = [&](const std::string& name, double x, double y, double size, double width) {
        auto t = ClipArt::text(name, "", size, 0x24344D, true, "center", width, size * 1.6);
        t->setX(x - width / 2);
        t->setY(y);
        mc->addChild(t);
    };
    put("title", 0, -h / 2 + 18, 26, w - 40);
    put("t1Name", -w / 4, -50, 18, w / 2 - 20);
    put("t2Name", w / 4, -50, 18, w / 2 - 20);
    put("t1Pts", -w / 4, -10, 34, w / 2 - 20);
    put("t2Pts", w / 4, -10, 34, w / 2 - 20);
    put("t1Total", -w / 4, 50, 20, w / 2 - 20);
    put("t2Total", w / 4, 50, 20, w / 2 - 20);
    put("acumulados", 0, h / 2 - 50, 16, w - 40);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
