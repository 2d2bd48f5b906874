// The balls of the game view, the history of the 75 numbers and the end-of-round panel with its
// winner entries.
#include "bingo/BingoClips.h"

#include "avatar/Avatar.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

// Builds a ball with one face per range of 15 numbers, each on its own frame, so showBall changes
// the colour just by choosing the frame. The white disc at 0.68 of the radius leaves a coloured
// ring around the number. The ball starts hidden, and numberCalledAnim makes it visible when its
// move begins.
pf::MovieClipPtr BingoClips::ball(const std::string& name, double radius) {
    auto b = clip(name, 5);
    for (int f = 1; f <= 5; ++f) {
        auto face = std::make_shared<pf::Shape>();
        face->graphics().beginFill(BingoClips::rangeColour(f));
        face->graphics().drawCircle(0, 0, radius);
        face->graphics().endFill();
        face->graphics().beginFill(0xFFFFFF);
        face->graphics().drawCircle(0, 0, radius * 0.68);
        face->graphics().endFill();
        b->placeChild(face, f, f);
    }
    auto t = label("ballNumber", "", radius * 0.75, kInk, radius * 2, radius * 1.1);
    // Centres the text box on the ball's origin: with radius 50 the box is 100 by 55 and sits at
    // (-50, -27.5).
    place(*t, -radius, -radius * 0.55);
    b->addChild(t);
    b->setMouseChildren(false);
    return hidden(b);
}

// The name "n" plus the number is the key by which changeHistNumColor finds the text again, so
// both must keep the same form.
std::shared_ptr<pf::TextField> BingoClips::historyNumber(int n, double w, double h) {
    auto t = label("n" + std::to_string(n), std::to_string(n), h * 0.55, BingoClips::NOT_CALLED, w, h * 0.8);
    return t;
}

pf::MovieClipPtr BingoClips::finalScreen(double x, double y, double w, double dragW) {
    auto f = clip("bingoFinalScreen", 2);
    auto dim = ClipArt::backdrop(2000, 2000, 0.55);
    // The panel itself is moved to (x, y) at the end, so the offset is taken back here. With x =
    // 300 the backdrop sits at -700 inside the panel, which is -400 for the panel's parent,
    // whatever x is.
    place(*dim, -x - 400, -y - 400);
    f->placeChild(dim);
    f->placeChild(ClipArt::panel(w, 470, 0x5E1758));
    auto anim = playOnce("bingoFinalAnim", 30);
    anim->addChild(ClipArt::coin(40));
    place(*anim, w / 2, 70);
    f->placeChild(anim, 1, 1);
    // Frame 1 carries the prize and the coin animation, frame 2 the plain end-of-round text;
    // showFinalScreen picks between them by what the player won.
    auto reward = label("bingoFinalReward", "", 28, kGold, w - 40, 40);
    place(*reward, 20, 118);
    f->placeChild(reward, 1, 1);
    auto fim = clip("fimRodada");
    // Drawn in the base language, translated when the panel shows.
    auto fimText = label("fimText", ResourceBundle::getMessages(true)->getString("bingoRoundOver"), 34,
                         0xFFFFFF, w - 40, 48);
    fim->addChild(fimText);
    place(*fim, 20, 60);
    f->placeChild(fim, 2, 2);
    auto prizes = label("bingoFinalPrizes", "", 20, 0xFFFFFF, w - 40, 30);
    place(*prizes, 20, 166);
    f->placeChild(prizes);
    auto drag = std::make_shared<pf::Sprite>();
    drag->setName("bingoFinalDrag");
    // This faint fill gives the otherwise empty sprite its width and height, which winnersList
    // reads as the visible area of the scrolling list.
    drag->graphics().beginFill(0x000000, 0.18);
    drag->graphics().drawRoundRect(0, 0, dragW, 229, 16);
    drag->graphics().endFill();
    place(*drag, (w - dragW) / 2, 204);
    f->placeChild(drag);
    auto close = ClipArt::closeCross("bingoFinalClose", 22);
    place(*close, w - 28, 28);
    f->placeChild(close);
    auto time = label("bingoFinalTime", "", 16, 0xE9D2E6, w - 40, 24);
    place(*time, 20, 440);
    f->placeChild(time);
    place(*f, x, y);
    return hidden(f);
}

void BingoClips::showBall(pf::MovieClip& b, int number) {
    // Integer division maps 1–15 to frame 1, 16–30 to frame 2 and so on: 16 gives 15 / 15 + 1 = 2,
    // and 75 gives 74 / 15 + 1 = 5. The number must lie in 1 to 75, which numberCalled checks
    // before a ball is shown.
    b.gotoAndStop((number - 1) / 15 + 1);
    if (auto t = b.getChild<pf::TextField>("ballNumber")) t->setText(std::to_string(number));
}

pf::MovieClipPtr BingoClips::historicPanel(bool portrait) {
    if (portrait) {
        auto p = clip("historicBallsPortrait", 3);
        p->addLabel("ultraWide", 1);
        p->addLabel("wideClosed", 2);
        p->addLabel("wideOpen", 3);
        p->placeChild(ClipArt::roundRect(600, 236, 18, kHallDeep, 0.95), 1, 1);
        p->placeChild(ClipArt::roundRect(600, 40, 14, kHallDeep, 0.95), 2, 2);
        p->placeChild(ClipArt::roundRect(600, 236, 18, kHallDeep, 0.98), 3, 3);
        auto numbers = std::make_shared<pf::Sprite>();
        numbers->setName("numbers");
        for (int n = 1; n <= 75; ++n) {
            auto t = historyNumber(n, 40, 44);
            // Rows of fifteen: 31 is first in the third row, at x = 0 and y = 48 + 2 × 37 = 122.
            // The text goes to frames 1 and 3 but not to "wideClosed", so the history methods of
            // BingoBalls do no colouring on that frame.
            place(*t, ((n - 1) % 15) * 40, 48 + ((n - 1) / 15) * 37);
            p->placeChild(t, 1, 1);
            p->placeChild(t, 3, 3);
        }
        auto hit = ClipArt::hitbox(600, 40, "hitBox");
        hit->setButtonMode(true);
        p->placeChild(hit);
        auto handle = ClipArt::chevron(4, 0xE9D2E6, 290, 14, 300, 24, 310, 14);
        p->placeChild(handle);
        return p;
    }
    auto p = clip("bingoHistoricPanel");
    p->addChild(ClipArt::roundRect(290, 480, 20, kHallDeep, 0.95));
    auto title = label("hist", "", 18, kGold, 270, 28);
    place(*title, 10, 8);
    p->addChild(title);
    for (int n = 1; n <= 75; ++n) {
        auto t = historyNumber(n, 54, 36);
        // The landscape layout turns the grid round, with fifteen numbers down each of five
        // columns: 31 heads the third column at (118, 44), and 75 ends the last at (226, 443).
        place(*t, 10 + ((n - 1) / 15) * 54, 44 + ((n - 1) % 15) * 28.5);
        p->addChild(t);
    }
    return p;
}

pf::MovieClipPtr BingoClips::winnerEntry() {
    auto e = std::make_shared<SymbolClip>("bingo_final_screen_winner");
    e->setTotalFrames(2);
    // The box is 8 shorter than WINNER_H, the step between lines in showFinalScreen, and so leaves
    // a gap between them. Frame 1 is the ordinary look; showFinalScreen chooses frame 2 for the
    // player's own entries.
    e->placeChild(ClipArt::roundRect(WINNER_W, WINNER_H - 8, 14, 0xFFFFFF, 0.16), 1, 1);
    e->placeChild(ClipArt::roundRect(WINNER_W, WINNER_H - 8, 14, 0xC02C9B, 1, 3, kGold), 2, 2);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("bingoAvatarFinal");
    avatar->setScaleX(0.45);
    avatar->setScaleY(0.45);
    place(*avatar, 32, (WINNER_H - 8) / 2);
    e->addChild(avatar);
    auto name = label("bingoFinalName", "", 16, 0xFFFFFF, WINNER_W - 66, 22, "left");
    place(*name, 64, 6);
    e->addChild(name);
    auto coins = label("bingoFinalWinnerCoins", "", 16, kGold, WINNER_W - 66, 22, "left");
    place(*coins, 64, 32);
    e->addChild(coins);
    // Hidden until showFinalScreen finds the winner's alias among the VIPs.
    auto vip = hidden(clip("vip"));
    vip->addChild(ClipArt::roundRect(30, 16, 8, kGold));
    place(*vip, WINNER_W - 36, 4);
    e->addChild(vip);
    e->setMouseChildren(false);
    e->gotoAndStop(1);
    return e;
}

}  // namespace zt
