// The solitaire table's restart dialog: the same deal again, a new deal, or close.
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireClips.h"

namespace zt {

namespace {

std::shared_ptr<pf::TextField> caption(const std::string& name, double size, double x, double y, double w,
                                       uint32_t color) {
    auto t = ClipArt::text(name, "", size, color, true, "center", w, size + 12);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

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

}  // namespace zt
