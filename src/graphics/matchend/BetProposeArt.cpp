/*
 * Draws the dialog in which a raise of the bet is proposed and answered, as a tree of named
 * sprites and text fields laid out for one orientation. Positions derive from the panel's corner
 * and size, so both orientations share the same code. The answer buttons, the waiting text and the
 * result are all built at once in the same band near the bottom; choosing which of them shows is
 * left to the user of the clip, as is filling in the texts.
 */
#include "graphics/matchend/BetProposeArt.h"

#include "graphics/matchend/MatchEndArt.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

/// A decision mark: frames "hold", "yes" and "no", with a child `box` that plays when a vote comes.
MovieClipPtr checkbox(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(3);
    mc->addLabel("hold", 1);
    mc->addLabel("yes", 2);
    mc->addLabel("no", 3);
    // A 34-unit square with corners of 17 is a full disc; the three frames differ in its colour
    // and in the sign on it.
    mc->placeChild(ClipArt::roundRect(34, 34, 17, 0xDCE1EA), 1, 1);
    mc->placeChild(ClipArt::roundRect(34, 34, 17, Palette::SUCCESS), 2, 2);
    mc->placeChild(ClipArt::chevron(4, 0xFFFFFF, 9, 17, 15, 23, 26, 11), 2, 2);
    mc->placeChild(ClipArt::roundRect(34, 34, 17, Palette::DANGER), 3, 3);
    // Two chevrons, one opening upwards and one downwards, meet at 17, 17, the middle of the disc,
    // and together form the cross.
    mc->placeChild(ClipArt::chevron(4, 0xFFFFFF, 11, 11, 17, 17, 23, 11), 3, 3);
    mc->placeChild(ClipArt::chevron(4, 0xFFFFFF, 11, 23, 17, 17, 23, 23), 3, 3);
    // `box` has six frames but no drawing of its own, and it rests on the first.
    auto box = std::make_shared<MovieClip>();
    box->setName("box");
    box->setTotalFrames(6);
    box->gotoAndStop(1);
    mc->placeChild(box, 1, -1);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr BetProposeArt::dialog(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto mc = std::make_shared<MovieClip>();
    mc->setName("rankeadaBetDialog");
    // The children are added without a frame range, and the layout is already fixed by `land`. The
    // frame set at the end only tells which orientation was built.
    mc->setTotalFrames(2);
    mc->addLabel("land", 1);
    mc->addLabel("port", 2);
    auto dim = ClipArt::backdrop(W, H, 0.55);
    mc->addChild(dim);
    auto screen = std::make_shared<Sprite>();
    screen->setName("apostaScreen");
    // In landscape the panel's corner comes to 208.5, 70; in portrait to 30, 248.5.
    const double pw = land ? 720 : 580, ph = land ? 500 : 640;
    const double px = (W - pw) / 2, py = (H - ph) / 2;
    auto panel = ClipArt::panel(pw, ph);
    panel->setX(px);
    panel->setY(py);
    screen->addChild(panel);
    screen->addChild(MatchEndArt::text("betNameTxt", 30, ClipArt::HEADER, true, px + 40, py + 24, pw - 80));
    screen->addChild(
        MatchEndArt::text("betDescTxt", 22, Palette::TEXT_MUTED, false, px + 40, py + 64, pw - 80));
    // The proposer's panel: the avatar and the three values of the raise.
    auto avatarBet = std::make_shared<Sprite>();
    avatarBet->setName("avatarBet");
    auto avatar = std::make_shared<Sprite>();
    avatar->setName("avatar");
    auto image = std::make_shared<Sprite>();
    image->setName("avatarImage");
    MatchEndArt::silhouette(image->graphics(), 40);
    avatar->addChild(image);
    avatar->setX(60);
    avatar->setY(50);
    avatarBet->addChild(avatar);
    auto values = std::make_shared<Sprite>();
    values->setName("playerBetValues");
    values->addChild(ClipArt::roundRect(300, 90, 20, 0xEEF1F5));
    auto coin = ClipArt::coin(14);
    coin->setX(30);
    coin->setY(24);
    values->addChild(coin);
    values->addChild(MatchEndArt::text("betValue", 24, ClipArt::GOLD, true, 50, 8, 110, "left"));
    // The row reads from left to right: this value covers 20 to 120, the arrow 135 to 150 and
    // updateValue 170 to 290, inside a plate 300 wide.
    values->addChild(MatchEndArt::text("atualValue", 26, ClipArt::HEADER, true, 20, 44, 100));
    auto arrow = ClipArt::chevron(5, Palette::SUCCESS, 135, 52, 150, 62, 135, 72);
    arrow->setName("betArrow");
    values->addChild(arrow);
    values->addChild(MatchEndArt::text("updateValue", 30, Palette::SUCCESS, true, 170, 40, 120));
    values->setX(120);
    values->setY(5);
    avatarBet->addChild(values);
    // 420 is the width of the whole group: the values start at 120 and are 300 wide. Changing
    // either means changing this number, or the group leaves the centre.
    avatarBet->setX(px + (pw - 420) / 2);
    avatarBet->setY(py + 108);
    screen->addChild(avatarBet);
    // The other players and their marks.
    const double slotW = (pw - 80) / 3;
    for (int i = 1; i <= 3; ++i) {
        const double sx = px + 40 + (i - 1) * slotW;
        screen->addChild(
            MatchEndArt::text("player" + std::to_string(i), 20, Palette::TEXT, true, sx, py + 228, slotW));
        auto box = checkbox("checkbox" + std::to_string(i));
        // 17 is half the mark's width, which centres it under the player's name.
        box->setX(sx + slotW / 2 - 17);
        box->setY(py + 262);
        screen->addChild(box);
    }
    // The player's answer.
    auto buttons = std::make_shared<Sprite>();
    buttons->setName("betButtons");
    // With a gap of 28, two buttons of 290 take 608, which fits the 720 panel but not the 580 one;
    // at 240 they take 508.
    const double bw = land ? 290 : 240;
    auto refuse = ClipArt::button("refuseButton", bw, 64, ClipArt::NEGATIVE);
    auto accept = ClipArt::button("acceptButton", bw, 64, Palette::SUCCESS);
    refuse->setX(px + pw / 2 - bw - 14);
    accept->setX(px + pw / 2 + 14);
    refuse->setY(py + ph - 170);
    accept->setY(py + ph - 170);
    buttons->addChild(refuse);
    buttons->addChild(accept);
    // The captions are siblings of the buttons and read their positions, so they must be created
    // after the buttons have been placed.
    buttons->addChild(
        MatchEndArt::text("keep", 22, Palette::TEXT_ON_COLOR, true, refuse->x(), refuse->y() + 17, bw));
    buttons->addChild(
        MatchEndArt::text("addBet", 22, Palette::TEXT_ON_COLOR, true, accept->x(), accept->y() + 17, bw));
    screen->addChild(buttons);
    screen->addChild(
        MatchEndArt::text("waitingPlayers", 22, Palette::TEXT_MUTED, false, px + 40, py + ph - 154, pw - 80));
    // Frame 1 holds an outcome in two lines, frame 2 one in a single line. The text on frame 2 has
    // the same name as this clip, so look it up within the clip.
    auto result = std::make_shared<MovieClip>();
    result->setName("result");
    result->setTotalFrames(2);
    result->placeChild(MatchEndArt::text("result1", 26, Palette::SUCCESS, true, 0, 0, pw - 80), 1, 1);
    result->placeChild(MatchEndArt::text("result2", 22, ClipArt::HEADER, false, 0, 36, pw - 80), 1, 1);
    result->placeChild(MatchEndArt::text("result", 24, Palette::DANGER, true, 0, 16, pw - 80), 2, 2);
    result->setX(px + 40);
    result->setY(py + ph - 176);
    result->gotoAndStop(1);
    screen->addChild(result);
    auto check = ClipArt::checkBox("refuseNextCheck", 30);
    check->setX(px + 40);
    check->setY(py + ph - 76);
    screen->addChild(check);
    // Starts 12 to the right of the 30-unit check box and ends 28 before closeWindow, so the three
    // fit in one row at either panel width.
    auto refuseNext = ClipArt::text("refuseNext", "", 20, Palette::TEXT, false, "left", pw - 200, 30);
    refuseNext->setX(px + 82);
    refuseNext->setY(py + ph - 74);
    screen->addChild(refuseNext);
    screen->addChild(
        MatchEndArt::text("closeWindow", 22, Palette::TEXT_MUTED, true, px + pw - 90, py + ph - 76, 50));
    mc->addChild(screen);
    mc->gotoAndStop(land ? 1 : 2);
    return mc;
}

}  // namespace zt
