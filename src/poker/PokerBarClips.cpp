/*
 * Draws the player's bar of the poker table and the chips and piles used with it, all from code.
 * Small builders make buttons, checkboxes and two-state clips whose looks sit on labelled frames,
 * so a state is changed by going to a label. addBar() places them in table coordinates for either
 * orientation and adds them from back to front. Children carry fixed names and most texts start
 * empty, to be found and filled later.
 */
#include "poker/PokerBarClips.h"

#include "graphics/table/TableClipParts.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "poker/PokerClips.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t kBarGold = 0xFCF064;

// A value without a case of its own gets the near-black default, so a new chip value needs a
// colour here to stand out.
uint32_t chipColour(int value) {
    switch (value) {
        case 1:
            return 0xE8E8E8;
        case 5:
            return 0xD93B3B;
        case 25:
            return 0x27AE60;
        case 100:
            return 0x1D2433;
        case 500:
            return 0x8B5CF6;
        case 2000:
            return 0xE07B1F;
        case 10000:
            return 0x2F80ED;
        case 50000:
            return 0xEC4899;
        case 250000:
            return 0x0F766E;
        case 1000000:
            return 0xF2C94C;
        case 5000000:
            return 0x7C2D12;
        default:
            return 0x111111;
    }
}

std::shared_ptr<Shape> chipFace(int value) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    const uint32_t c = chipColour(value);
    g.lineStyle(2, ClipArt::shade(c, 0.6));
    g.beginFill(c);
    g.drawCircle(0, 0, 12);
    g.endFill();
    // The fill has ended, so this circle is only a ring inside the face.
    g.lineStyle(2, 0xFFFFFF, 0.8);
    g.drawCircle(0, 0, 7);
    return s;
}

/// A bet button: frames "<colour>_on", "<colour>_pressed" and "off"; `texto1` a one-line caption,
/// `texto2` and `value1` a caption over an amount.
MovieClipPtr betButton(const std::string& name, const std::string& colour, uint32_t fill, double w,
                       double h) {
    auto b = std::make_shared<SymbolClip>("PokerBetButton");
    b->setName(name);
    b->setTotalFrames(3);
    // The colour is part of the label, as in "red_on", while "off" is the same for every button.
    // Code that switches frames has to know the button's colour.
    b->addLabel(colour + "_on", 1);
    b->addLabel(colour + "_pressed", 2);
    b->addLabel("off", 3);
    b->placeChild(ClipArt::roundRect(w, h, 14, fill, 1, 2, ClipArt::shade(fill, 0.7)), 1, 1);
    b->placeChild(ClipArt::roundRect(w, h, 14, ClipArt::shade(fill, 0.72), 1, 3, 0xFFFFFF), 2, 2);
    b->placeChild(ClipArt::roundRect(w, h, 14, 0x4A5263, 0.85, 2, 0x2D3340), 3, 3);
    // The ink depends on the colour's name, not on the fill: the light yellow button needs dark
    // text.
    const uint32_t ink = colour == "yellow" ? 0x1D2433 : 0xFFFFFF;
    // The three texts belong to no single frame, so captions stay when the state changes. This one
    // is centred by half its height of 28: in a button 64 high it runs from 18 to 46.
    auto one = ClipArt::text("texto1", "", 20, ink, true, "center", w - 8, 28);
    one->setX(4);
    one->setY(h / 2 - 14);
    b->addChild(one);
    auto two = ClipArt::text("texto2", "", 17, ink, true, "center", w - 8, 24);
    two->setX(4);
    two->setY(4);
    b->addChild(two);
    auto value = ClipArt::text("value1", "", 16, ink, false, "center", w - 8, 22);
    value->setX(4);
    // The amount sits below the caption: at a height of 64, the caption covers 4 to 28 and the
    // amount 38 to 60.
    value->setY(h - 26);
    b->addChild(value);
    // With the children out of the way, mouse events come from the button itself and not from its
    // texts.
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->gotoAndStop(1);
    return b;
}

/// An auto-action checkbox: eight frames, a tick `check`, the caption `texto` and the amount `value1`.
MovieClipPtr checkBox(const std::string& name, double w, double h) {
    auto b = std::make_shared<SymbolClip>("PokerCheckBox");
    b->setName(name);
    // The order matters: normal and pressed looks alternate, and the loop below takes each odd
    // index as pressed.
    const char* labels[] = {"run_on",  "run_pressed",  "check_run_on", "check_run_pressed",
                            "call_on", "call_pressed", "check_on",     "check_pressed"};
    b->setTotalFrames(8);
    for (int i = 0; i < 8; ++i) {
        b->addLabel(labels[i], i + 1);
        const bool pressed = i % 2 == 1;
        b->placeChild(ClipArt::roundRect(w, h, 14, pressed ? 0x2A3448 : 0x161D2B, 0.95, 2,
                                         pressed ? kBarGold : 0x55607A),
                      i + 1, i + 1);
    }
    auto tick = std::make_shared<SymbolClip>("PokerTick");
    tick->setName("check");
    tick->setTotalFrames(4);
    tick->addLabel("red_on", 1);
    tick->addLabel("red_off", 2);
    tick->addLabel("blue_on", 3);
    tick->addLabel("blue_off", 4);
    for (int i = 0; i < 4; ++i) {
        // Even indexes are the ticked looks and the first two are red. A ticked box is filled and
        // gets the white mark; an unticked one is white with a coloured edge.
        const bool on = i % 2 == 0;
        const uint32_t colour = i < 2 ? 0xD93B3B : 0x2F80ED;
        auto box = ClipArt::roundRect(26, 26, 6, on ? colour : 0xFFFFFF, 1, 2, colour);
        tick->placeChild(box, i + 1, i + 1);
        if (on) tick->placeChild(ClipArt::chevron(4, 0xFFFFFF, 6, 13, 11, 19, 20, 7), i + 1, i + 1);
    }
    // Frame 2 is "red_off", so a new checkbox starts unticked.
    tick->gotoAndStop(2);
    tick->setX(10);
    tick->setY(h / 2 - 13);
    b->addChild(tick);
    // The tick covers 10 to 36 across, so the caption starts at 42 and ends 4 short of the right
    // edge.
    auto caption = ClipArt::text("texto", "", 15, 0xFFFFFF, true, "left", w - 46, h - 8, true);
    caption->setX(42);
    caption->setY(4);
    caption->setMouseEnabled(false);
    b->addChild(caption);
    auto value = ClipArt::text("value1", "", 14, kBarGold, true, "right", 70, 22);
    value->setX(w - 76);
    value->setY(h - 24);
    value->setMouseEnabled(false);
    b->addChild(value);
    // An area of the full size takes the touches, so the gaps between tick, caption and amount
    // respond too.
    auto hit = ClipArt::hitbox(w, h);
    b->addChild(hit);
    b->setHitArea(hit);
    b->setMouseChildren(false);
    b->gotoAndStop(1);
    return b;
}

/// A two-frame "on"/"off" round button with its mark and touch area.
MovieClipPtr roundButton(const std::string& name, const std::string& mark, double x, double y) {
    auto b = std::make_shared<SymbolClip>("PokerStepButton");
    b->setName(name);
    b->setTotalFrames(2);
    b->addLabel("on", 1);
    b->addLabel("off", 2);
    // Each frame has its own disc with its own copy of the mark; the "off" one is grey with a
    // fainter edge.
    for (int frame = 1; frame <= 2; ++frame) {
        auto disc = std::make_shared<Sprite>();
        disc->graphics().lineStyle(2, 0xFFFFFF, frame == 1 ? 1 : 0.4);
        disc->graphics().beginFill(frame == 1 ? 0x2F80ED : 0x4A5263);
        disc->graphics().drawCircle(0, 0, 17);
        disc->graphics().endFill();
        auto t = ClipArt::text("t", mark, 24, 0xFFFFFF, true, "center", 34, 34);
        t->setX(-17);
        t->setY(-18);
        disc->addChild(t);
        b->placeChild(disc, frame, frame);
    }
    // The touch area is 44 wide against a disc of 34, which adds 5 on each side for a finger.
    auto hit = ClipArt::hitbox(44, 44);
    hit->setX(-22);
    hit->setY(-22);
    b->addChild(hit);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->setX(x);
    b->setY(y);
    b->gotoAndStop(1);
    return b;
}

// Makes only the two labelled frames; the caller adds the art for each.
MovieClipPtr onOff(const std::string& symbol, const std::string& name) {
    auto mc = std::make_shared<SymbolClip>(symbol);
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("on", 1);
    mc->addLabel("off", 2);
    mc->gotoAndStop(1);
    return mc;
}

// The helper takes the size before the position, unlike this function.
std::shared_ptr<TextField> amountText(const std::string& name, double x, double y, double w, double size) {
    return TableClipParts::text(name, "+0", size, x, y, w, kBarGold);
}

}  // namespace

// Each chip holds the faces of all chip values, one per frame, so its value can be changed later
// by going to another label, such as "v25". The value asked for should be one of
// PokerClips::chipValues(), since only those have labels.
MovieClipPtr PokerBarClips::chip(int value) {
    auto c = std::make_shared<SymbolClip>("PokerChip");
    const auto& values = PokerClips::chipValues();
    c->setTotalFrames(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        c->addLabel("v" + std::to_string(values[i]), frame);
        c->placeChild(chipFace(values[i]), frame, frame);
    }
    c->gotoAndStop("v" + std::to_string(value));
    // Chips are decoration and let the mouse through to what lies beneath.
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    return c;
}

MovieClipPtr PokerBarClips::pile(const std::string& name) {
    auto mc = std::make_shared<SymbolClip>("PokerPilha");
    mc->setName(name);
    mc->setTotalFrames(3);
    for (int p = 1; p <= 3; ++p) {
        auto pile = std::make_shared<MovieClip>();
        pile->setName("pilha" + std::to_string(p));
        for (int f = 1; f <= 4; ++f) {
            // Value 1 is only a starting face. The names ficha1 to ficha4 run from the bottom up,
            // each chip 5 higher than the one before and drawn over it.
            auto c = chip(1);
            c->setName("ficha" + std::to_string(f));
            c->setY(-(f - 1) * 5.0);
            pile->addChild(c);
        }
        // Pile p shows from frame p: frame n shows n piles side by side.
        mc->placeChild(pile, p, 3);
        // The piles stay centred on x = 0 as their number grows: one at 0, two at -14 and 14,
        // three at -28, 0 and 28. The step of 28 leaves a small gap between chips 24 wide.
        for (int frame = p; frame <= 3; ++frame)
            mc->setKeyframe(pile.get(), frame, {.x = (p - 1) * 28.0 - (frame - 1) * 14.0, .y = 0.0});
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

void PokerBarClips::addBar(MovieClip& table, bool landscape) {
    // The bar reaches the bottom edge in both layouts: 560 + 80 = 640 in landscape and 966 + 171 =
    // 1137 in portrait.
    const double top = landscape ? 560 : 966, w = landscape ? 1137 : 640, h = landscape ? 80 : 171;
    // Added first so that it lies behind everything else in the bar.
    auto area = std::make_shared<Sprite>();
    area->setName("player_area");
    area->graphics().beginFill(0x0B111C, 0.9);
    area->graphics().drawRect(0, 0, w, h);
    area->graphics().endFill();
    area->setY(top);
    table.addChild(area);

    // The action buttons side by side; the checkboxes stand where fold and call do.
    const double bw = landscape ? 170 : 150, bh = landscape ? 60 : 64;
    const double by = landscape ? top + 10 : top + 88;
    // The step is 8 more than the button width, which is the gap between neighbours. In portrait
    // the last slot starts at 8 + 3 * 158 = 482 and ends at 632, inside the width of 640.
    const double step = landscape ? 178 : 158, x0 = landscape ? 12 : 8;
    struct Slot {
        const char* name;
        const char* colour;
        uint32_t fill;
        int slot;
    };
    // Check, call and change share slot 1 and lie on top of each other, so only one of them should
    // be visible at a time.
    const Slot slots[] = {{"button_run", "red", 0xD93B3B, 0},     {"button_check", "blue", 0x2F80ED, 1},
                          {"button_call", "blue", 0x2F80ED, 1},   {"button_raise", "yellow", 0xF2C94C, 2},
                          {"button_change", "blue", 0x2F80ED, 1}, {"button_see_cards", "blue", 0x2F80ED, 3}};
    for (const auto& s : slots) {
        auto b = betButton(s.name, s.colour, s.fill, bw, bh);
        b->setX(x0 + s.slot * step);
        b->setY(by);
        table.addChild(b);
    }
    // The checkboxes have the size and place of slots 0 and 1 and are added later, so they cover
    // the buttons there when both are visible.
    for (int i = 0; i < 2; ++i) {
        auto c = checkBox(i == 0 ? "checkbox_run" : "checkbox_call", bw, bh);
        c->setX(x0 + i * step);
        c->setY(by);
        table.addChild(c);
    }

    // The amount chooser: minus, the track with its coin, plus, and the amount box above.
    const double x1 = coinStart(landscape), x2 = coinEnd(landscape);
    const double sy = landscape ? top + 56 : top + 46;
    auto slider = onOff("PokerSlider", "bet_slider");
    for (int frame = 1; frame <= 2; ++frame) {
        // The track runs 8 past both ends of the coin's travel, so the coin's centre stays over it
        // at either limit.
        auto track = ClipArt::roundRect(x2 - x1 + 16, 10, 5, frame == 1 ? 0x55607A : 0x30374A);
        track->setX(-8);
        track->setY(-5);
        slider->placeChild(track, frame, frame);
    }
    auto bar = std::make_shared<Shape>();
    bar->setName("bar");
    bar->graphics().beginFill(kBarGold);
    // One unit wide and starting at the slider's left end, so stretching it to n units fills the
    // track up to n.
    bar->graphics().drawRect(0, -4, 1, 8);
    bar->graphics().endFill();
    slider->addChild(bar);
    // Much taller than the track and 12 longer at each end, so that it is easy to touch.
    auto hit = ClipArt::hitbox(x2 - x1 + 24, 36);
    hit->setX(-12);
    hit->setY(-18);
    slider->addChild(hit);
    slider->setX(x1);
    slider->setY(sy);
    table.addChild(slider);
    // The buttons stand 30 outside the travel. Their touch areas overlap the slider's by 4, and
    // being added later they win there.
    table.addChild(roundButton("button_minus", "-", x1 - 30, sy));
    table.addChild(roundButton("button_plus", "+", x2 + 30, sy));
    // The coin is a child of the table and not of the slider, so its x is in table coordinates,
    // from x1 to x2. It is added after the slider to lie on top.
    auto coin = onOff("PokerSliderCoin", "coin");
    for (int frame = 1; frame <= 2; ++frame) {
        auto disc = std::make_shared<Sprite>();
        disc->graphics().lineStyle(2, frame == 1 ? 0x7A5A00 : 0x30374A);
        disc->graphics().beginFill(frame == 1 ? kBarGold : 0x6B7280);
        disc->graphics().drawCircle(0, 0, 14);
        disc->graphics().endFill();
        coin->placeChild(disc, frame, frame);
    }
    coin->setX(x1);
    coin->setY(sy);
    coin->setButtonMode(true);
    coin->setMouseChildren(false);
    table.addChild(coin);

    // In landscape the box follows the slider's start; in portrait it has a fixed place and ends
    // at 392 + 230 = 622.
    const double boxX = landscape ? x1 + 8 : 392, boxY = landscape ? top + 6 : top + 26,
                 boxW = landscape ? 160 : 230;
    auto box = onOff("PokerAmountBox", "bet_value");
    box->placeChild(ClipArt::roundRect(boxW, 30, 10, 0x000000, 0.6, 2, kBarGold), 1, 1);
    box->placeChild(ClipArt::roundRect(boxW, 30, 10, 0x000000, 0.4, 1, 0x55607A), 2, 2);
    TableClipParts::placeStill(*box, {boxX, boxY});
    table.addChild(box);
    auto sign = ClipArt::text("bet_cifrao", "$", 18, kBarGold, true, "left", 20, 26);
    sign->setX(boxX + 8);
    sign->setY(boxY + 2);
    sign->setMouseEnabled(false);
    table.addChild(sign);
    // The number starts 24 in, after the currency sign, and ends 8 before the box's right edge,
    // the same margin the sign has on the left.
    table.addChild(amountText("bet_field", boxX + 24, boxY + 2, boxW - 32, 17));
    // Without the slider the amount reads in the same box, in white.
    auto sign2 = ClipArt::text("bet_cifrao2", "$", 18, 0xFFFFFF, true, "left", 20, 26);
    sign2->setX(boxX + 8);
    sign2->setY(boxY + 2);
    sign2->setMouseEnabled(false);
    table.addChild(sign2);
    // It lies exactly over bet_field, so only one of the two pairs of sign and amount should be
    // visible at a time.
    auto solo = amountText("bet_field2", boxX + 24, boxY + 2, boxW - 32, 17);
    // amountText() makes gold text, so the white has to be set afterwards.
    solo->setTextColor(0xFFFFFF);
    table.addChild(solo);
}

}  // namespace zt
