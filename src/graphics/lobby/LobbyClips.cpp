#include "graphics/lobby/LobbyClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

MovieClipPtr LobbyClips::gameChoiceScreenHoriz() {
    auto mc = K::labelled({"landscape", "portrait"});
    for (int land = 1; land >= 0; --land) {
        const int frame = land ? 1 : 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        auto bg = K::backdrop(w, h);
        bg->setName("bg");
        K::place(*mc, bg, 0, 0, frame, frame);
        auto header = K::rect(w, 96, 0x000000, 0.18);
        K::place(*mc, header, 0, 0, frame, frame);
        K::place(*mc, K::emblem("logo", 60), 24, 18, frame, frame);
        K::place(*mc, K::brandClip("brand", 34, K::WHITE), 100, 26, frame, frame);
        auto title = K::text("title", RB::getMessages(true)->getString("gameChoiceTitle"), 24, 0xDCE8F8, true,
                             "left", land ? 360 : 300);
        K::place(*mc, title, land ? 40 : 30, 116, frame, frame);
        auto user = K::text("userName", "", 20, K::WHITE, true, "right", land ? 380 : 300);
        K::place(*mc, user, w - (land ? 380 : 300) - 24, 18, frame, frame);
        auto coins = K::text("coins", "", 18, K::GOLD, true, "right", 240);
        K::place(*mc, coins, w - 264, 50, frame, frame);
        auto login = K::button("loginButton", RB::getMessages(true)->getString("connect"), 170, 54, K::GREEN);
        K::place(*mc, login, w - 194, 21, frame, frame);
        auto list = std::make_shared<Sprite>();
        list->setName("games");
        K::place(*mc, list, land ? 40 : 30, 160, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr LobbyClips::gameTile(const std::string& title, uint32_t color, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    auto bg = K::roundRect(w, h, 18, K::shade(color, 0.72));
    bg->setName("bg");
    mc->addChild(bg);
    mc->addChild(K::roundRect(w, h / 2, 18, K::WHITE, 0.08));
    auto t = K::text("title", title, 20, K::WHITE, true, "center", w - 16);
    t->setX(8);
    t->setY((h - t->height()) / 2);
    mc->addChild(t);
    auto offline = K::roundRect(14, 14, 7, 0x7CFC9A);
    offline->setName("offline");
    offline->setX(w - 24);
    offline->setY(10);
    offline->setVisible(false);
    mc->addChild(offline);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

void LobbyClips::registerAll() {
    ClipLibrary::registerSymbol("GameChoiceScreenHoriz", [] { return gameChoiceScreenHoriz(); });
}

}  // namespace zt
