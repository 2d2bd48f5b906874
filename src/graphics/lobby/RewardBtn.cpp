#include "graphics/lobby/RewardBtn.h"

#include <cmath>
#include <numbers>

#include <string>
#include <utility>

#include "extension/RewardDailyLimit.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/PassCountedLoop.h"
#include "platform/display/TextField.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using K = ShellClipKit;

namespace {

/// The coin of the art turns about its upright axis, a turn in 24 frames; it rests on frame 17 once
/// hidden or after 30 turns.
pf::MovieClipPtr turningCoin(double x, double radius) {
    constexpr int FRAMES = 24;
    auto coin = std::make_shared<PassCountedLoop>(17, 31, true);
    coin->setName("turningCoin");
    for (int f = 1; f <= FRAMES; ++f) {
        auto face = ClipArt::coin(radius);
        face->setScaleX(std::max(0.08, std::abs(std::cos(2 * std::numbers::pi * (f - 1) / FRAMES))));
        coin->placeChild(face, f, f);
    }
    coin->setX(x);
    coin->setY(42);
    coin->setMouseEnabled(false);
    coin->start();
    return coin;
}

/// A look of the button: a wide pill in the colour with the play sign and a coin at coinX.
pf::SpritePtr rewardFace(double w, uint32_t colour, double coinX, double coinRadius) {
    auto face = std::make_shared<pf::Sprite>();
    face->addChild(K::roundRect(w, 84, 42, colour, 1, 3, ClipArt::shade(colour, 0.7)));
    auto disc = K::roundRect(60, 60, 30, 0xFFFFFF, 0.22);
    disc->setX(14);
    disc->setY(12);
    face->addChild(disc);
    auto play = ClipArt::playTriangle(28.0 * 22 / 26, 28);
    play->setX(36);
    play->setY(28);
    face->addChild(play);
    face->addChild(turningCoin(coinX, coinRadius));
    return face;
}

/// The older art: violet, "watch" and the coins it pays in its own texts.
pf::SpritePtr look(double w) {
    return rewardFace(w, ClipArt::SPECIAL, w - 172, 17);
}

/// The newer art: the frame's colour with the call to watch drawn in.
pf::SpritePtr rewardNewLook(double w, uint32_t colour) {
    auto face = rewardFace(w, colour, w - 196, 20);
    auto call =
        K::text("watchTxt", ResourceBundle::get("rewardVideoWatch"), 26, 0xFFFFFF, true, "left", w - 300);
    call->setX(90);
    call->setY(24);
    call->setMouseEnabled(false);
    face->addChild(call);
    return face;
}

/// The newer art's coins: four stacked texts, three dark for the outline and shadow, the white one on
/// top.
pf::MovieClipPtr rewardNewCoins(double w, uint32_t colour) {
    auto coins = std::make_shared<pf::MovieClip>();
    coins->setName("viewCoinsMc");
    const double offsets[4][2] = {{-2, 0}, {2, 0}, {0, 3}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        auto t = K::text("value" + std::to_string(i), "", 34,
                         i == 3 ? 0xFFFFFF : ClipArt::shade(colour, 0.45), true, "left", 160);
        t->setX(offsets[i][0]);
        t->setY(offsets[i][1]);
        t->setMouseEnabled(false);
        coins->addChild(t);
    }
    coins->setMouseChildren(false);
    coins->setX(w - 168);
    coins->setY(18);
    return coins;
}

}  // namespace

int RewardBtn::newArtFrame(int frame) {
    switch (frame) {
        case 2:
        case 5:
            return 11;
        case 3:
        case 6:
            return 12;
        case 4:
            return 10;
        case 21:
            return 25;
        case 22:
            return 24;
        default:
            return frame;
    }
}

pf::MovieClipPtr RewardBtn::clip() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName("rewardVideo");
    mc->setTotalFrames(LAST_FRAME);
    mc->addLabel("jogar_portrait", PORTRAIT_FRAME);
    mc->addLabel("jogar_landscape", LANDSCAPE_FRAME);
    // The older art on 1, 2 to 9 and 13 to 20 (portrait) and 21 to 23 (landscape); the newer on
    // 10 to 12 and 24 and 25.
    const std::pair<int, int> older[] = {{1, 1}, {2, 9}, {13, 20}, {21, 23}};
    for (const auto& [from, to] : older) {
        const double w = from == LANDSCAPE_FRAME ? 767 : 608;
        mc->placeChild(look(w), from, to);
        // viewText1 the call to watch, viewText2 the small print, viewCoins the reward.
        auto t1 = K::text("viewText1", "", 26, 0xFFFFFF, true, "left", w - 260);
        t1->setX(90);
        t1->setY(14);
        auto t2 = K::text("viewText2", "", 16, 0xFFFFFF, false, "left", w - 260);
        t2->setX(90);
        t2->setY(48);
        auto coins = K::text("viewCoins", "", 20, 0xFFFFFF, true, "left", 146);
        coins->setX(w - 150);
        coins->setY(28);
        for (const auto& t : {t1, t2, coins}) mc->placeChild(t, from, to);
    }
    const std::pair<int, uint32_t> newer[] = {
        {10, K::GREEN}, {11, ClipArt::SPECIAL}, {12, 0xE8911A}, {24, K::GREEN}, {25, 0xE8911A}};
    for (const auto& [frame, colour] : newer) {
        const double w = frame > LANDSCAPE_FRAME ? 767 : 608;
        mc->placeChild(rewardNewLook(w, colour), frame, frame);
        mc->placeChild(rewardNewCoins(w, colour), frame, frame);
    }
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->setVisible(false);
    mc->gotoAndStop(1);
    return mc;
}

bool RewardBtn::setRewardCoins(pf::MovieClip& button, int coinsReward, int landScapeFrame,
                               int portraitFrame) {
    const bool show = DIVUUser::isLogged() && ScreenHooks::hooks().isRewardedVideoReady();
    button.setVisible(show);
    if (!show) return false;
    // At the day's limit the button hides, late if the server has to be asked first.
    std::weak_ptr<pf::DisplayObject> weak = button.shared_from_this();
    // The limit counts in videos of the screen's value, whatever this button offers.
    Screen* active = Screen::activeScreen();
    const double videoValue =
        active ? active->rewardVideoValue() : RemoteConfigFirebase::getInt("REWARD_BONUS", 100);
    RewardDailyLimit::check(videoValue, [weak](bool atLimit) {
        if (auto b = weak.lock(); b && atLimit) b->setVisible(false);
    });
    const int frame = Screen::isLandscape() ? landScapeFrame : portraitFrame;
    if (RemoteConfigFirebase::isConfEnabled("NEW_REWARD_BUTTON", false)) {
        button.gotoAndStop(newArtFrame(frame));
        const std::string value = "+" + ZTStringUtils::formatInt(coinsReward);
        if (auto mc = button.getChild<pf::MovieClip>("viewCoinsMc"))
            for (int i = 0; i < 4; ++i)
                if (auto t = mc->getChild<pf::TextField>("value" + std::to_string(i))) t->setText(value);
        return true;
    }
    button.gotoAndStop(frame);
    const std::pair<const char*, std::string> texts[] = {
        {"viewText1", ResourceBundle::get("freeCoinsVideoRewardButton1")},
        {"viewText2", ResourceBundle::get("freeCoinsVideoRewardButton2")},
        {"viewCoins", ResourceBundle::get("freeCoinsVideoRewardButtonValue", coinsReward)}};
    for (const auto& [name, text] : texts)
        if (auto t = button.getChild<pf::TextField>(name)) {
            t->setText(text);
            t->setMouseEnabled(false);
        }
    return true;
}

}  // namespace zt
