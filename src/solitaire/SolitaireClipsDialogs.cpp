// The solitaire table's restart dialog (the same deal again, a new deal, or close) and its pause
// overlay.
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireClips.h"

namespace zt {

namespace {

// The field starts empty; whoever shows the clip finds it by name and sets its text. Its mouse
// input is off because some captions lie on buttons and would otherwise become the target of the
// press.
std::shared_ptr<pf::TextField> caption(const std::string& name, double size, double x, double y, double w,
                                       uint32_t color) {
    auto t = ClipArt::text(name, "", size, color, true, "center", w, size + 12);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

// The origin is the panel's centre, so x runs from -w / 2 to w / 2. The two frames carry just
// their labels: the children are added once for the whole clip, and the argument changes the
// widths and the close cross's place.
pf::MovieClipPtr SolitaireClips::restartDialog(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitaireDialogs");
    mc->setName("SolitaireDialogs");
    mc->setTotalFrames(2);
    mc->addLabel("restart_portrait", 1);
    mc->addLabel("restart_landscape", 2);
    mc->gotoAndStop(landscape ? 2 : 1);
    const double w = landscape ? 560 : 520, h = 300;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    mc->addChild(caption("saldoTitle", 24, -w / 2, -h / 2 + 40, w, ClipArt::HEADER));
    // The two buttons stand evenly about the centre, from -220 to -20 and from 20 to 220. Their
    // top is at 300 / 2 - 100 = 50, so at 60 high they end 40 above the panel's lower edge.
    auto same = ClipArt::button("restart", 200, 60, ClipArt::INFO);
    same->setX(-220);
    same->setY(h / 2 - 100);
    same->addChild(caption("restarttxt", 20, 0, 16, 200, 0xFFFFFF));
    mc->addChild(same);
    auto fresh = ClipArt::button("newseed", 200, 60, ClipArt::POSITIVE);
    fresh->setX(20);
    fresh->setY(h / 2 - 100);
    fresh->addChild(caption("newseedtxt", 20, 0, 16, 200, 0xFFFFFF));
    mc->addChild(fresh);
    auto close = ClipArt::closeCross("close", 22);
    close->setX(w / 2 - 30);
    close->setY(-h / 2 + 30);
    mc->addChild(close);
    return mc;
}

pf::MovieClipPtr SolitaireClips::felt(bool landscape) {
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    auto felt = std::make_shared<pf::MovieClip>();
    felt->setName("table_big");
    const std::pair<const char*, uint32_t> colours[] = {
        {"solitaire_green", 0x1E6B3A}, {"blue", 0x1E4F8A}, {"red", 0x8A2A2A}, {"black", 0x26282C}};
    felt->setTotalFrames(8);
    // Frames run colour by colour, lying before upright: green takes 1 and 2, blue 3 and 4. The
    // gotoAndStop below relies on this order. The size comes from the argument, not from the side
    // in the label.
    int frame = 1;
    for (const auto& [name, colour] : colours)
        for (const char* side : {"_landscape", "_portrait"}) {
            felt->addLabel(std::string(name) + side, frame);
            felt->placeChild(ClipArt::roundRect(W, H, 0, colour), frame, frame);
            ++frame;
        }
    felt->gotoAndStop(landscape ? 1 : 2);
    return felt;
}

pf::MovieClipPtr SolitaireClips::pauseOverlay(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitairePause");
    mc->setName("SolitairePause");
    mc->setTotalFrames(2);
    mc->gotoAndStop(landscape ? 2 : 1);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    // The felt hides the deal while the clock stands.
    mc->addChild(felt(landscape));
    const double cy = H / 2;
    mc->addChild(caption("title", 44, 0, cy - 150, W, 0xFFFFFF));
    mc->addChild(caption("desc", 22, 0, cy - 80, W, 0xDDE6F0));
    auto play = ClipArt::button("play", 240, 64, ClipArt::POSITIVE);
    play->setX(W / 2 - 120);
    play->setY(cy + 10);
    play->addChild(caption("playText", 24, 0, 16, 240, 0xFFFFFF));
    mc->addChild(play);
    return mc;
}

}  // namespace zt
