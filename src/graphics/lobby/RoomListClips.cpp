// The table list movie's smaller clips that carry only their own frame
// scripts: the start-match button, the table-charge dialog, the ten-tables
// tile and the panel background with its opening and closing animation.
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

/// A gold coin with a darker rim, centred on its origin.
SpritePtr coin(const std::string& name, double r) {
    auto c = std::make_shared<Sprite>();
    c->setName(name);
    c->graphics().beginFill(K::shade(K::GOLD, 0.75));
    c->graphics().drawCircle(0, 0, r);
    c->graphics().endFill();
    c->graphics().beginFill(K::GOLD);
    c->graphics().drawCircle(0, 0, r * 0.8);
    c->graphics().endFill();
    return c;
}

/// The clip's named texts stop taking the pointer.
void passThrough(MovieClip& clip, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto t = std::dynamic_pointer_cast<InteractiveObject>(clip.getChildByName(n)))
            t->setMouseEnabled(false);
}

}  // namespace

MovieClipPtr LobbyTableClips::startMatchButton() {
    // Frame 1 at rest, frame 2 pressed; the coin slot shows the entry price.
    auto mc = std::make_shared<MovieClip>();
    mc->setName("StartMatchButton");
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(300, 76, 38, K::GREEN, 1, 3, K::shade(K::GREEN, 0.7)), 1, 1);
    mc->placeChild(K::roundRect(300, 76, 38, K::shade(K::GREEN, 0.8), 1, 3, K::shade(K::GREEN, 0.6)), 2, 2);
    auto slot = std::make_shared<Sprite>();
    slot->setName("coinSlot");
    slot->addChild(K::roundRect(92, 44, 22, 0x000000, 0.25));
    auto c = coin("coin", 14);
    c->setX(22);
    c->setY(22);
    slot->addChild(c);
    K::place(*mc, slot, 196, 16, 1, 2);
    auto txt = K::text("txt", ResourceBundle::get("play"), 26, K::WHITE, true, "center", 180);
    K::place(*mc, txt, 12, 10, 1, 2);
    auto txt2 = K::text("txt2", "", 18, K::WHITE, true, "left", 50);
    K::place(*mc, txt2, 236, 25, 1, 2);
    mc->addFrameScript(1, [raw = mc.get()] {
        raw->stop();
        passThrough(*raw, {"txt", "txt2"});
    });
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr LobbyTableClips::tableChargeDialog() {
    // Six frames: the charge, its confirmation, a failure, two steps of the coin animation and the
    // receipt; the labelled frames keep their labels out of the pointer's way.
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TableChargeDialog");
    mc->setTotalFrames(6);
    K::place(*mc, K::panel(520, 300), 0, 0, 1, 6);
    K::place(*mc, K::text("title", "", 28, K::INK, true, "center", 480), 20, 26, 1, 3);
    K::place(*mc, K::text("desc", "", 20, K::MUTED, false, "center", 460), 30, 90, 1, 3);
    K::place(*mc, K::text("value", "", 40, K::GOLD, true, "center", 300), 110, 150, 1, 3);
    auto c = coin("coin", 30);
    K::place(*mc, c, 260, 150, 4, 5);
    K::place(*mc, K::text("title", "", 28, K::INK, true, "center", 480), 20, 26, 6, 6);
    K::place(*mc, K::text("desc", "", 20, K::MUTED, false, "center", 460), 30, 90, 6, 6);
    K::place(*mc, K::button("ok", ResourceBundle::get("ok"), 200, 58, K::BRAND), 160, 220, 1, 6);
    for (int f : {1, 2, 3, 6})
        mc->addFrameScript(f, [raw = mc.get()] { passThrough(*raw, {"title", "desc", "value"}); });
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr LobbyTableClips::tenTablesTile() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TenTablesTile");
    auto bg = std::make_shared<Sprite>();
    bg->setName("bg");
    bg->addChild(K::roundRect(180, 120, 18, K::BRAND, 1, 2, K::BRAND_LIGHT));
    mc->addChild(bg);
    auto c = coin("coin", 18);
    c->setX(36);
    c->setY(40);
    mc->addChild(c);
    auto num = K::text("num", "10", 34, K::WHITE, true, "left", 110);
    num->setX(62);
    num->setY(18);
    num->setMouseEnabled(false);
    mc->addChild(num);
    auto tables = K::text("tablesTxt", ResourceBundle::get("tables"), 18, K::WHITE, false, "center", 170);
    tables->setX(5);
    tables->setY(78);
    tables->setMouseEnabled(false);
    mc->addChild(tables);
    mc->setButtonMode(true);
    return mc;
}

MovieClipPtr LobbyTableClips::panelBackground() {
    // Frames 1 to 22 open the panel (it grows from the centre), 23 to 42 close it. At frame 22 the
    // close button takes the hit box as its hit area; at frame 42 the clip tells it is done.
    constexpr int OPEN_END = 22, CLOSE_END = 42;
    constexpr double W = 600, H = 420;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("PanelBackground");
    mc->setTotalFrames(CLOSE_END);
    mc->addLabel("open", 1);
    mc->addLabel("close", OPEN_END + 1);
    auto body = std::make_shared<Sprite>();
    body->setName("body");
    auto panel = K::panel(W, H);
    panel->setX(-W / 2);
    panel->setY(-H / 2);
    body->addChild(panel);
    mc->placeChild(body, 1, CLOSE_END);
    auto closeButton = K::iconButton("closeButton", "close", 44, K::MUTED);
    auto hitbox = std::make_shared<Sprite>();
    hitbox->setName("hitbox");
    hitbox->graphics().beginFill(0xFFFFFF, 0);
    hitbox->graphics().drawRect(-16, -16, 76, 76);
    hitbox->graphics().endFill();
    hitbox->setMouseEnabled(false);
    K::place(*mc, hitbox, W / 2 - 64, -H / 2 + 8, 1, CLOSE_END);
    K::place(*mc, closeButton, W / 2 - 64, -H / 2 + 8, 1, CLOSE_END);
    for (int f = 1; f <= CLOSE_END; ++f) {
        // A quick ease out to full size, and back down while closing.
        const double t = f <= OPEN_END ? (f - 1) / double(OPEN_END - 1)
                                       : 1 - (f - OPEN_END) / double(CLOSE_END - OPEN_END);
        const double s = 1 - (1 - t) * (1 - t);
        mc->setKeyframe(body.get(), f, {.scaleX = s, .scaleY = s, .alpha = t});
        mc->setKeyframe(closeButton.get(), f, {.alpha = t});
    }
    mc->addFrameScript(OPEN_END, [raw = mc.get()] {
        raw->stop();
        auto button = std::dynamic_pointer_cast<Sprite>(raw->getChildByName("closeButton"));
        auto box = std::dynamic_pointer_cast<Sprite>(raw->getChildByName("hitbox"));
        if (button && box) button->setHitArea(box);
    });
    mc->addFrameScript(CLOSE_END, [raw = mc.get()] {
        raw->stop();
        Event done(Event::COMPLETE);
        raw->dispatchEvent(done);
    });
    mc->gotoAndPlay(1);
    return mc;
}

}  // namespace zt
