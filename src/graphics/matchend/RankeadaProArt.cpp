/*
 * Draws the stake lobby from shapes and mostly empty text fields, and handles no taps itself.
 * background() lays out the backdrop and the `choices` clip, calls levelClip() once per level, and
 * puts the play button after the tiles. Names, colours and badges of the levels come from
 * StakeArt. The child names and frame labels tie this code to RankeadaProScreen.cpp, which finds
 * the clips by name, writes their texts and selects their frames; a renamed child is silently
 * passed over there, because its lookups accept a null result.
 */
#include "graphics/matchend/RankeadaProArt.h"

#include "graphics/matchend/StakeArt.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

// These sizes carry the layout in background(): three landscape tiles with two gaps of 22 take 944
// of 1137 units in width, and seven portrait tiles with gaps of 12 take 800 of 1137 in height.
constexpr double TILE_W_LAND = 300, TILE_H_LAND = 140;
constexpr double TILE_W_PORT = 560, TILE_H_PORT = 104;

const char* ROWS[] = {"RANKEADAPRO_1", "RANKEADAPRO_2", "RANKEADAPRO_3", "RANKEADAPRO_4",
                      "RANKEADAPRO_5", "RANKEADAPRO_6", "RANKEADAPRO_7", "ABONADOS_1",
                      "ABONADOS_1SL",  "ABONADOS_2",    "ABONADOS_2SL",  "ABONADOS_3"};

// The field is half again as high as its font size (20 gives 30), and it ignores the mouse so that
// a tap on the text goes to the clip around it.
std::shared_ptr<TextField> rankeadaLabel(const std::string& name, double size, uint32_t color, bool bold,
                                         double x, double y, double w, const std::string& align = "left") {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

}  // namespace

// `index` must be 0 to 6, because it reads the seven entries of `mins` unchecked; frames count
// from 1. Each child is placed on a range of frames, and -1 as the end keeps it on both.
MovieClipPtr RankeadaProArt::levelClip(int index, bool land) {
    const double w = land ? TILE_W_LAND : TILE_W_PORT, h = land ? TILE_H_LAND : TILE_H_PORT;
    auto mc = std::make_shared<MovieClip>();
    mc->setName(StakeArt::levelName(index));
    mc->setTotalFrames(2);
    // Frame 1 is an open level, frame 2 a blocked one, whatever the row's name.
    for (const char* row : ROWS) {
        mc->addLabel(row, 1);
        mc->addLabel(std::string(row) + "_blocked", 2);
    }
    const uint32_t c = StakeArt::levelColor(index);
    mc->placeChild(ClipArt::roundRect(w, h, 22, c, 1, 3, ClipArt::shade(c, 0.75)), 1, 1);
    mc->placeChild(ClipArt::roundRect(w, h, 22, 0x9AA1AE, 1, 3, 0x7D8593), 2, 2);
    auto badge = StakeArt::levelBadge("badge", land ? 28 : 36);
    badge->gotoAndStop(index + 1);
    badge->setX(land ? 40 : 54);
    badge->setY(land ? 42 : h / 2);
    mc->placeChild(badge, 1, -1);
    const double tx = land ? 80 : 108, tw = w - tx - 12;
    // Rows of texts: the name, the amounts, the second amount.
    const double y1 = land ? 20 : 12, y2 = land ? 56 : 44, y3 = land ? 84 : 68;
    // level_name and unblocked_name share one spot on frame 1 and both start empty. The screen
    // fills the first for RANKEADAPRO levels and the second for open ABONADOS levels, so the names
    // don't overprint each other.
    mc->placeChild(rankeadaLabel("level_name", land ? 21 : 24, Palette::TEXT_ON_COLOR, true, tx, y1, tw), 1,
                   -1);
    mc->placeChild(rankeadaLabel("unblocked_name", land ? 21 : 24, Palette::TEXT_ON_COLOR, true, tx, y1, tw),
                   1, 1);
    mc->placeChild(rankeadaLabel("blocked_name", land ? 21 : 24, Palette::TEXT_ON_COLOR, true, tx, y1, tw), 2,
                   2);
    // The drawn minimum bet of the level; the screen re-writes it with the locale's separators.
    static const char* mins[] = {"100", "500", "1.000", "5.000", "10.000", "50.000", "100.000"};
    auto min = rankeadaLabel("unblocked_min", 20, Palette::TEXT_ON_COLOR, false, tx, y2, tw);
    min->setText(mins[index]);
    mc->placeChild(min, 1, 1);
    // Lies on the same spot as unblocked_min. For an open RANKEADAPRO level the screen copies the
    // minimum into this field and then hides unblocked_min.
    mc->placeChild(rankeadaLabel("unblocked_max", 22, Palette::TEXT_ON_COLOR, true, tx, y2, tw), 1, 1);
    mc->placeChild(rankeadaLabel("unblocked_nolimit", 18, Palette::TEXT_ON_COLOR, false, tx, y3, tw), 1, 1);
    mc->placeChild(rankeadaLabel("blocked_saldo", 18, Palette::TEXT_ON_COLOR, false, tx, y2, tw), 2, 2);
    auto needed = rankeadaLabel("blocked_value", 22, Palette::TEXT_ON_COLOR, true, tx, y3, tw);
    needed->setText(mins[index]);
    mc->placeChild(needed, 2, 2);
    // Each strip sits on a frame of its own, so going to the label of level i shows strip i alone,
    // in a lighter shade of the level's colour.
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    bar->setTotalFrames(StakeArt::LEVELS);
    for (int i = 0; i < StakeArt::LEVELS; ++i) {
        bar->addLabel(StakeArt::levelName(i), i + 1);
        bar->placeChild(ClipArt::roundRect(w - 32, 8, 4, ClipArt::shade(StakeArt::levelColor(i), 1.3)), i + 1,
                        i + 1);
    }
    bar->setX(16);
    bar->setY(h - 20);
    mc->placeChild(bar, 1, 1);
    auto icon = std::make_shared<Sprite>();
    icon->setName("playerIcon");
    icon->graphics().beginFill(0xFFFFFF, 0.9);
    icon->graphics().drawCircle(8, 6, 6);
    icon->graphics().drawRoundRect(0, 13, 16, 10, 6);
    icon->graphics().endFill();
    icon->setX(w - 70);
    icon->setY(land ? h - 50 : 16);
    mc->placeChild(icon, 1, -1);
    mc->placeChild(rankeadaLabel("players", 20, Palette::TEXT_ON_COLOR, true, w - 48, land ? h - 54 : 10, 44),
                   1, -1);
    mc->setButtonMode(true);
    // With the children out of play, a tap anywhere on the tile arrives at the clip itself, where
    // the screen puts its CLICK listener.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr RankeadaProArt::background(bool land) {
    const double W = land ? 1137 : 640, H = land ? 640 : 1137;
    auto bg = std::make_shared<MovieClip>();
    bg->setName("RankeadaProBackground");
    bg->setTotalFrames(2);
    bg->addLabel("landscape", 1);
    bg->addLabel("portrait", 2);
    auto fill = ClipArt::roundRect(W, H, 0, 0x17324D);
    fill->setName("bg");
    bg->addChild(fill);
    auto glow = ClipArt::roundRect(W, land ? 220 : 300, 0, 0x21507A, 0.6);
    bg->addChild(glow);

    auto choices = std::make_shared<MovieClip>();
    choices->setName("choices");
    choices->setTotalFrames(3);
    choices->addLabel("landscape", 1);
    choices->addLabel("landscape_abonados", 2);
    choices->addLabel("portrait", 3);
    // Everything stands under the app's top menu, which covers the screen's first units.
    const double under = land ? 46 : 62;
    // The first tile starts at 132 + 46 = 178 in landscape and at 150 + 62 = 212 in portrait.
    const double top = (land ? 132 : 150) + under;
    auto badge = std::make_shared<MovieClip>();
    badge->setName("fundoLogo");
    auto container = std::make_shared<MovieClip>();
    container->setName("gameContainer");
    container->setTotalFrames(2);
    container->addLabel("CARD", 1);
    container->addLabel("BOARD", 2);
    auto grid = ClipArt::roundRect(120, 96, 20, 0xFFFFFF, 0);
    grid->setName("bgGrid");
    container->addChild(grid);
    // The screen tints this plate with the game's colour, finding it by the name "bg". Its size of
    // 120 by 96 is also what the logo is centred on in setUpBackground().
    auto tint = ClipArt::roundRect(120, 96, 20, 0xFFFFFF);
    tint->setName("bg");
    container->addChild(tint);
    container->gotoAndStop(1);
    badge->addChild(container);
    badge->setX(land ? 40 : 40);
    badge->setY((land ? 20 : 30) + under);
    choices->addChild(badge);
    auto title = rankeadaLabel("title", 34, Palette::TEXT_ON_COLOR, true, land ? 180 : 180,
                               (land ? 26 : 40) + under, land ? 700 : 420);
    choices->addChild(title);
    auto desc = ClipArt::text("desc", "", land ? 20 : 18, 0xC9D6E6, false, "left", land ? 700 : 420,
                              land ? 30 : 52, !land);
    desc->setX(180);
    desc->setY((land ? 72 : 88) + under);
    desc->setMouseEnabled(false);
    choices->addChild(desc);
    // Level tiles: a grid of four columns in landscape, one column in portrait.
    for (int i = 0; i < StakeArt::LEVELS; ++i) {
        auto tile = levelClip(i, land);
        if (land) {
            // Index 4 gives column 1 and row 1, so in landscape its tile stands at x = 96.5 + 322
            // = 418.5 and y = 178 + 156 = 334.
            const int col = i % 3, row = i / 3;
            tile->setX((W - 3 * TILE_W_LAND - 2 * 22) / 2 + col * (TILE_W_LAND + 22));
            tile->setY(top + row * (TILE_H_LAND + 16));
        } else {
            tile->setX(40);
            tile->setY(top + i * (TILE_H_PORT + 12));
        }
        choices->addChild(tile);
    }
    auto play = ClipArt::button("playnowButton", land ? 300 : 560, land ? TILE_H_LAND : 80, ClipArt::GOLD);
    auto playLabel = rankeadaLabel("playNow", 28, ClipArt::HEADER, true, 0, 0, land ? 300 : 560, "center");
    // 42 is the label's height, 28 * 1.5, so the text sits in the middle: at 49 on the 140 high
    // button and at 19 on the 80 high one.
    playLabel->setY(((land ? TILE_H_LAND : 80) - 42) / 2);
    play->addChild(playLabel);
    auto event = ClipArt::hitbox(land ? 300 : 560, land ? TILE_H_LAND : 80, "playNowEvent");
    play->addChild(event);
    // Landscape uses the free second column beside the seventh tile. Portrait puts the button
    // below the last tile, at 212 + 812 + 6 = 1030, so it ends at 1110 of 1137.
    play->setX(land ? (W - 3 * TILE_W_LAND - 2 * 22) / 2 + TILE_W_LAND + 22 : 40);
    play->setY(land ? top + 2 * (TILE_H_LAND + 16) : top + 7 * (TILE_H_PORT + 12) + 6);
    choices->addChild(play);
    choices->gotoAndStop(land ? 1 : 3);
    bg->addChild(choices);
    bg->gotoAndStop(land ? 1 : 2);
    return bg;
}

}  // namespace zt
