// The Buraco family table clip: the standard table with the parts the Buraco
// table moves, laid out for its orientation.
#include "buraco/BuracoClips.h"
#include "buraco/BuracoTutorialClips.h"

#include <cctype>

#include "graphics/screen/Screen.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPanel = 0x0E3B1C;

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::shared_ptr<Sprite> marker(const std::string& name, double x, double y) {
    auto m = std::make_shared<Sprite>();
    m->setName(name);
    m->setX(x);
    m->setY(y);
    m->setMouseEnabled(false);
    return m;
}

/// A transparent touch strip over a hand, its origin at the top left.
std::shared_ptr<Sprite> touchStrip(const std::string& name, double x, double y, double w, double h) {
    auto s = marker(name, x, y);
    s->graphics().beginFill(kWhite, 0);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setMouseEnabled(true);
    return s;
}

/// The score panel: the two sides' captions over their points.
MovieClipPtr scorePanel(double x, double y) {
    auto p = std::make_shared<MovieClip>();
    p->setName("placar");
    p->setX(x);
    p->setY(y);
    auto& g = p->graphics();
    g.beginFill(kPanel, 0.85);
    g.drawRoundRect(0, 0, 180, 64, 18);
    g.endFill();
    p->addChild(ClipArt::text("nos_txt", "", 18, kWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("eles_txt", "", 18, kWhite, true, "center", 90, 26));
    p->addChild(ClipArt::text("nos_pts", "0", 22, kWhite, true, "center", 90, 30));
    p->addChild(ClipArt::text("eles_pts", "0", 22, kWhite, true, "center", 90, 30));
    p->getChildByName("eles_txt")->setX(90);
    p->getChildByName("eles_pts")->setX(90);
    p->getChildByName("nos_txt")->setY(4);
    p->getChildByName("eles_txt")->setY(4);
    p->getChildByName("nos_pts")->setY(30);
    p->getChildByName("eles_pts")->setY(30);
    return p;
}

/// A counter chip (the stock's, the pile's) with its text `size`.
MovieClipPtr counterChip(const std::string& name, double x, double y) {
    auto c = std::make_shared<MovieClip>();
    c->setName(name);
    c->setX(x);
    c->setY(y);
    auto& g = c->graphics();
    g.beginFill(kPanel, 0.9);
    g.drawRoundRect(-28, -16, 56, 32, 16);
    g.endFill();
    c->addChild(ClipArt::text("size", "", 18, kWhite, true, "center", 56, 28));
    c->getChildByName("size")->setX(-28);
    c->getChildByName("size")->setY(-14);
    c->setMouseEnabled(false);
    return c;
}

}  // namespace

const std::vector<std::string>& BuracoClips::seatNames() {
    static const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

void BuracoClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("BuracoScreen", [] { return buracoScreen(Screen::isLandscape()); });
        BuracoTutorialClips::registerAll();
        return true;
    }();
    (void)done;
}

MovieClipPtr BuracoClips::buracoScreen(bool landscape) {
    // The standard table's parts move over into a clip of the class the menu and the tests know.
    auto standard = TableClips::standardTable(seatNames(), landscape);
    auto mc = std::make_shared<MovieClip>();
    mc->setName("BuracoScreen");
    mc->setTotalFrames(3);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("portrait_ads", 3);
    mc->gotoAndStop(landscape ? 1 : 2);
    while (standard->numChildren() > 0) {
        auto child = standard->getChildAt(0);
        standard->removeChildAt(0);
        mc->addChild(child);
    }
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    // The cards' resting markers: the local hand along the bottom, the others by their avatars.
    for (const auto& seat : seatNames()) {
        const Point p = TableClips::seatPoint(seat, landscape, 4);
        const std::string s = lower(seat);
        const double y = seat == "SOUTH" ? h - (landscape ? 70 : 90) : p.y;
        mc->addChild(marker("card_" + s + "_base", seat == "SOUTH" ? w / 2 : p.x, y));
    }
    const double strip = landscape ? 180 : 230;
    mc->addChild(touchStrip("hand_south_event", 0, h - (landscape ? 150 : 190), w, landscape ? 150 : 190));
    mc->addChild(touchStrip("hand_north_event", (w - strip) / 2, 0, strip, 110));
    mc->addChild(touchStrip("hand_west_event", 0, (h - strip) / 2, 110, strip));
    mc->addChild(touchStrip("hand_east_event", w - 110, (h - strip) / 2, 110, strip));
    auto lock = std::make_shared<MovieClip>();
    lock->setName("tranca_lock");
    lock->setVisible(false);
    lock->setX(w / 2 + 90);
    lock->setY(h / 2 - 40);
    mc->addChild(lock);
    mc->addChild(scorePanel(w - 196, landscape ? 12 : 110));
    // The stock left of the centre, the pile right of it, each with its touch area and counter.
    const double cx = w / 2, cy = landscape ? h / 2 - 20 : h / 2 - 60;
    mc->addChild(touchStrip("deck_area", cx - 150, cy - 60, 100, 120));
    mc->addChild(marker("discard", cx + 20, cy - 50));
    mc->addChild(touchStrip("discard_area", cx + 10, cy - 60, 140, 120));
    mc->addChild(counterChip("count_back", cx - 100, cy + 78));
    mc->addChild(counterChip("count_discard_back", cx + 60, cy + 78));
    return mc;
}

}  // namespace zt
