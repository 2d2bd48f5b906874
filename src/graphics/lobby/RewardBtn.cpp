#include "graphics/lobby/RewardBtn.h"

#include <string>

#include "extension/RewardDailyLimit.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using K = ShellClipKit;

namespace {

/// One look of the button: a wide violet pill with the play sign, "watch" and the coins it pays.
pf::SpritePtr look(double w) {
    auto face = std::make_shared<pf::Sprite>();
    face->addChild(K::roundRect(w, 84, 42, ClipArt::SPECIAL, 1, 3, ClipArt::shade(ClipArt::SPECIAL, 0.7)));
    auto disc = K::roundRect(60, 60, 30, 0xFFFFFF, 0.22);
    disc->setX(14);
    disc->setY(12);
    face->addChild(disc);
    auto play = ClipArt::playTriangle(28.0 * 22 / 26, 28);
    play->setX(36);
    play->setY(28);
    face->addChild(play);
    auto coin = ClipArt::coin(17);
    coin->setX(w - 150);
    coin->setY(42);
    face->addChild(coin);
    return face;
}

}  // namespace

pf::MovieClipPtr RewardBtn::clip() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("rewardVideo");
    mc->setTotalFrames(LANDSCAPE_FRAME);
    mc->addLabel("jogar_portrait", PORTRAIT_FRAME);
    mc->addLabel("jogar_landscape", LANDSCAPE_FRAME);
    for (int f : {1, PORTRAIT_FRAME, LANDSCAPE_FRAME}) {
        const double w = f == LANDSCAPE_FRAME ? 767 : 608;
        mc->placeChild(look(w), f, f == PORTRAIT_FRAME ? LANDSCAPE_FRAME - 1 : f);
        // txt1 the call to watch, txt2 the coins, txt3 and txt4 the small print.
        auto t1 =
            K::text("txt1", ResourceBundle::get("rewardVideoWatch"), 26, 0xFFFFFF, true, "left", w - 260);
        t1->setX(90);
        t1->setY(14);
        auto t3 =
            K::text("txt3", ResourceBundle::get("rewardVideoEarn"), 16, 0xFFFFFF, false, "left", w - 260);
        t3->setX(90);
        t3->setY(48);
        auto t2 = K::text("txt2", "", 30, 0xFFFFFF, true, "left", 120);
        t2->setX(w - 124);
        t2->setY(22);
        auto t4 = K::text("txt4", "", 14, 0xFFFFFF, false, "left", 120);
        t4->setX(w - 124);
        t4->setY(58);
        for (const auto& t : {t1, t2, t3, t4}) {
            t->setMouseEnabled(false);
            mc->placeChild(t, f, f == PORTRAIT_FRAME ? LANDSCAPE_FRAME - 1 : f);
        }
    }
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->setVisible(false);
    mc->gotoAndStop(1);
    return mc;
}

bool RewardBtn::setRewardCoins(pf::MovieClip& button, int coins, int landscapeFrame, int portraitFrame) {
    const bool show = DIVUUser::isLogged() && ScreenHooks::hooks().isRewardedVideoReady();
    button.setVisible(show);
    if (!show) return false;
    // At the day's limit the button hides, late if the server has to be asked first.
    std::weak_ptr<pf::DisplayObject> weak = button.shared_from_this();
    RewardDailyLimit::check(coins, [weak](bool atLimit) {
        if (auto b = weak.lock(); b && atLimit) b->setVisible(false);
    });
    button.gotoAndStop(Screen::isLandscape() ? landscapeFrame : portraitFrame);
    const std::string value = "+" + std::to_string(coins);
    if (auto t = button.getChild<pf::TextField>("txt2")) t->setText(value);
    if (auto t = button.getChild<pf::TextField>("txt4")) t->setText(ResourceBundle::get("rewardVideoCoins"));
    return true;
}

}  // namespace zt
