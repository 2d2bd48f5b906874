/*
 * Draws the clips of the tournament list, a tournament's box and the private code entry from
 * shapes and labels. Small builders are composed into the larger clips, and registerAll hands
 * factories for those to the clip library under their symbol names. Texts mostly start empty:
 * whoever shows a clip finds its children by name and sends it to a frame. Child names and frame
 * numbers are therefore a contract, and a change here breaks such lookups without a compile error.
 */
#include "tournament/TournamentClips.h"

#include <string>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "tournament/TournamentRoomClips.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The looks of the five boxes: ordinary, pro, beginner, private, anniversary, cup.
constexpr uint32_t kBoxColors[] = {0x1F5FA8, 0x7B3FB5, 0x27AE60, 0x4A5568, 0xC0392B, 0xD4A017};

}  // namespace

// The field is found by its name and filled later. Its touches are off so that a label lying over
// a button or hitbox does not swallow the tap.
TextFieldPtr TournamentClips::label(const std::string& name, double size, uint32_t color, bool bold,
                                    const std::string& align, double w, double x, double y, double h) {
    auto t = K::text(name, "", size, color, bold, align, w);
    // A height of 0, the default, leaves the field as K::text made it.
    if (h > 0) t->setHeight(h);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

SpritePtr TournamentClips::hitbox(const std::string& name, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    // An alpha of 0.001 cannot be seen, yet the rectangle gives the sprite an area of w by h;
    // without a fill there would be nothing to touch.
    s->graphics().beginFill(0xFFFFFF, 0.001);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setButtonMode(true);
    return s;
}

// Each face sits in one frame, while the text is added without a frame range and stays over
// whichever face is shown. Sizes follow h: at 48 the corner radius is 24, which makes a pill, and
// the text starts 9.6 down.
MovieClipPtr TournamentClips::timeSlot(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    mc->placeChild(K::roundRect(w, h, h / 2, K::WHITE, 1, 2, K::LINE), 1, 1);
    mc->placeChild(K::roundRect(w, h, h / 2, K::GOLD, 1, 2, K::shade(K::GOLD, 0.8)), 2, 2);
    mc->placeChild(K::roundRect(w, h, h / 2, 0xE5E7EB, 1, 2, K::RED), 3, 3);
    auto t = label("time", h * 0.42, K::INK, true, "center", w, 0, h * 0.2);
    mc->addChild(t);
    mc->setButtonMode(true);
    // With its children closed to the mouse, a tap is reported on the slot itself and not on a
    // face or the text.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// Each frame holds the full grey track and a coloured bar of f sevenths of the width. For w = 300,
// frame 4 draws about 171 and frame 7 the whole 300.
MovieClipPtr TournamentClips::thermometer(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("termometer");
    mc->setTotalFrames(7);
    for (int f = 1; f <= 7; ++f) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xE4E8EE);
        s->graphics().drawRoundRect(0, 0, w, h, h);
        s->graphics().endFill();
        // Frames 1 to 3 are green, 4 and 5 gold, 6 and 7 red. The higher bound is tested first, or
        // 6 and 7 would come out gold.
        s->graphics().beginFill(f >= 6 ? K::RED : f >= 4 ? K::GOLD : K::GREEN);
        s->graphics().drawRoundRect(0, 0, w * f / 7.0, h, h);
        s->graphics().endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentClips::trophy(double size) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("trophy");
    // Frame 0 of a kind without a trophy stays on the plain cup.
    const uint32_t colors[] = {K::GOLD, 0xC0C0C0, 0xCD7F32, 0x3C8CE0, 0x7B3FB5, 0xC0392B, 0x27AE60};
    mc->setTotalFrames(7);
    // Frame f reads colors[f - 1], so the loop must not run beyond the number of colours.
    for (int f = 1; f <= 7; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        const uint32_t c = colors[f - 1];
        g.beginFill(c);
        g.moveTo(size * 0.15, size * 0.08);
        g.lineTo(size * 0.85, size * 0.08);
        g.lineTo(size * 0.72, size * 0.55);
        g.lineTo(size * 0.28, size * 0.55);
        g.endFill();
        g.beginFill(c);
        g.drawRect(size * 0.44, size * 0.55, size * 0.12, size * 0.22);
        g.drawRoundRect(size * 0.25, size * 0.77, size * 0.5, size * 0.13, size * 0.06);
        g.endFill();
        g.beginFill(K::WHITE, 0.5);
        g.drawCircle(size * 0.5, size * 0.3, size * 0.09);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// The colour plate has a clip of its own, so tinting it leaves the picture layer above unchanged.
MovieClipPtr TournamentClips::logoSpot(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg_color");
    bg->addChild(K::roundRect(w, h, 22, K::WHITE));
    mc->addChild(bg);
    auto picture = std::make_shared<MovieClip>();
    picture->setName("picture");
    picture->setTotalFrames(1);
    picture->addLabel("pattern", 1);
    picture->addChild(K::roundRect(w, h, 22, K::WHITE, 0.12));
    mc->addChild(picture);
    return mc;
}

// The land flag fixes size and positions for the life of the clip; a change of frame swaps the
// face and moves no text. A box built for portrait and sent to frame 7 still has the portrait
// layout.
MovieClipPtr TournamentClips::tournamentBox(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TournamentBox");
    mc->setTotalFrames(10);
    const double w = land ? 1040 : 600, h = land ? 170 : 250;
    // Frames 1..5 portrait and 6..10 landscape share their children; only the face changes.
    for (int f = 1; f <= 10; ++f) {
        const int look = (f - 1) % 5;
        const uint32_t c = kBoxColors[look + 1 > 5 ? 0 : look + 1];
        mc->placeChild(K::roundRect(w, h, 26, f == 1 || f == 6 ? kBoxColors[0] : c, 1, 0, 0), f, f);
    }
    const double textW = land ? 560 : w - 180;
    mc->addChild(label("title", land ? 30 : 30, K::WHITE, true, "left", textW, 28, 16));
    mc->addChild(label("desc", 17, K::WHITE, false, "left", textW, 28, land ? 60 : 64, land ? 90 : 56));
    mc->addChild(label("firstPrize", 18, K::GOLD, true, "left", 300, land ? 620 : 28, land ? 18 : 122));
    // Coins and pts share one place and size, so showing both at once would print one over the
    // other.
    mc->addChild(label("coins", 30, K::GOLD, true, "left", 300, land ? 620 : 28, land ? 44 : 146));
    mc->addChild(label("pts", 30, K::GOLD, true, "left", 300, land ? 620 : 28, land ? 44 : 146));
    mc->addChild(label("players", 20, K::WHITE, true, "right", 140, w - 160, 18));
    // Covers the whole box. The meter is added later and lies above it, so a tap there reaches
    // bonusHitbox first.
    auto enterHitbox = hitbox("enterHitbox", w, h);
    mc->addChild(enterHitbox);
    // The audience meter.
    auto meter = std::make_shared<MovieClip>();
    meter->setName("termometerAudience");
    meter->addChild(label("termometerTitle", 16, K::WHITE, true, "left", 220, 0, 0));
    meter->addChild(label("bonusPercent", 16, K::GOLD, true, "right", 80, 220, 0));
    auto bar = thermometer(300, 16);
    bar->setY(28);
    meter->addChild(bar);
    // A height of 48 takes in the title row and the bar, which ends at 28 + 16 = 44, so the whole
    // meter reacts and not just the thin bar.
    meter->addChild(hitbox("bonusHitbox", 300, 48));
    meter->setX(land ? 620 : 28);
    meter->setY(land ? 100 : 192);
    mc->addChild(meter);
    // The locked look: a trophy and an "enter" label.
    auto cup = trophy(land ? 90 : 80);
    cup->setTotalFrames(2);
    cup->setX(w - (land ? 120 : 110));
    cup->setY(land ? 40 : 60);
    mc->addChild(cup);
    auto enterBg = std::make_shared<MovieClip>();
    enterBg->setName("enterBg");
    enterBg->setTotalFrames(2);
    enterBg->placeChild(K::roundRect(120, 40, 20, K::GREEN), 1, 1);
    enterBg->placeChild(K::roundRect(120, 40, 20, K::shade(K::GREEN, 0.8)), 2, 2);
    enterBg->gotoAndStop(1);
    enterBg->setX(w - 140);
    enterBg->setY(h - 56);
    enterBg->setMouseEnabled(false);
    mc->addChild(enterBg);
    mc->addChild(label("enter", 20, K::WHITE, true, "center", 120, w - 140, h - 50));
    mc->gotoAndStop(1);
    return mc;
}

// Each orientation is built in full as its own children in its own frame, so the two frames hold
// different objects under the same names. After a change of frame a child has to be looked up
// again.
MovieClipPtr TournamentClips::choiceBackground() {
    auto mc = K::labelled({"portrait", "landscape"});
    mc->setName("TournamentChoiceBg");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        // The constants describe the landscape page; upright, its height serves as the width and
        // its width as the height.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        K::place(*mc, K::rect(w, h, 0xF2F5FA), 0, 0, f, f);
        auto header = std::make_shared<MovieClip>();
        header->setName("header");
        const double hh = land ? 200 : 330;
        header->addChild(K::rect(w, hh, K::BRAND));
        auto spot = logoSpot(land ? 150 : 170, land ? 110 : 120);
        spot->setName("gameLogo");
        spot->setX(20);
        spot->setY(land ? 74 : 84);
        header->addChild(spot);
        const double tx = land ? 190 : 210;
        header->addChild(
            label("torneioRoom", land ? 30 : 32, K::WHITE, true, "left", 420, tx, land ? 74 : 86));
        header->addChild(label("competeForPoints", 20, K::WHITE, false, "left", 420, tx, land ? 116 : 130));
        auto trophyBtn = std::make_shared<MovieClip>();
        trophyBtn->setName("trophyBtn");
        trophyBtn->addChild(K::roundRect(150, 44, 22, K::BRAND_DARK));
        trophyBtn->setButtonMode(true);
        trophyBtn->setMouseChildren(false);
        trophyBtn->setX(tx);
        trophyBtn->setY(land ? 146 : 164);
        header->addChild(trophyBtn);
        header->addChild(label("trophyTxt", 16, K::WHITE, true, "center", 150, tx, land ? 158 : 176));
        const double slotsY = land ? 104 : 252;
        const double slotsX = land ? 640 : 20;
        header->addChild(label("nextTimes", 18, K::WHITE, true, "left", 300, slotsX, slotsY - 30));
        const double sw = land ? 100 : 120, sh = 48;
        // Slots stand 8 apart: in portrait x is 20, 148, 276 and 404, and the plus button follows
        // at 532. The names count from 1, the loop from 0.
        for (int i = 0; i < 4; ++i) {
            auto slot = timeSlot(sw, sh);
            slot->setName("time" + std::to_string(i + 1));
            slot->setX(slotsX + i * (sw + 8));
            slot->setY(slotsY);
            header->addChild(slot);
        }
        auto plus = K::button("plusBtn", "+", 48, 48, K::BRAND_DARK);
        plus->setX(slotsX + 4 * (sw + 8));
        plus->setY(slotsY);
        header->addChild(plus);
        K::place(*mc, header, 0, 0, f, f);
        K::place(*mc, label("selectTournament", 24, K::INK, true, "left", w - 60, 0, 0), 30, hh + 16, f, f);
        for (int i = 1; i <= 2; ++i) {
            auto alert = std::make_shared<MovieClip>();
            alert->setName("choice" + std::to_string(i) + "Alert");
            auto title = K::labelled({"pt_BR", "it_IT", "es_ES", "fr_FR", "en_US"});
            title->setName("title");
            title->addChild(K::roundRect(220, 32, 16, K::RED));
            auto t = label("text", 16, K::WHITE, true, "center", 220, 0, 6);
            t->setText("Especial");
            title->addChild(t);
            title->gotoAndStop(1);
            alert->addChild(title);
            K::place(*mc, alert, w - 260, hh + 12 + (i - 1) * 40, f, f);
        }
        // The height has to agree with the one inside tournamentBox, or the boxes overlap or drift
        // apart. Their tops fall at 390, 660, 930 and 1200 in portrait, and at 260, 450, 640 and
        // 830 in landscape.
        const double bh = land ? 170 : 250, gap = 20;
        for (int i = 0; i < 4; ++i) {
            auto box = tournamentBox(land);
            box->setName("choice" + std::to_string(i + 1));
            K::place(*mc, box, land ? 48 : 20, hh + 60 + i * (bh + gap), f, f);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentClips::privateCodeDialog() {
    auto mc = K::labelled({"portrait", "landscape"});
    mc->setName("PrivateTournamentDialog");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        // The veil spans the page and goes in first, so that it dims what lies behind the dialog
        // and stays below the panel.
        K::place(*mc, K::rect(w, h, 0x000000, 0.55), 0, 0, f, f);
        const double pw = land ? 620 : 560, ph = 360, px = (w - pw) / 2, py = (h - ph) / 2;
        K::place(*mc, K::panel(pw, ph), px, py, f, f);
        K::place(*mc, label("message", 22, K::INK, true, "center", pw - 80, 0, 0), px + 40, py + 40, f, f);
        auto input = K::input("input", 26, pw - 120, 56);
        K::place(*mc, input, px + 60, py + 150, f, f);
        auto ok = K::button("okBtn", "", 200, 60, K::GREEN);
        K::place(*mc, ok, px + (pw - 200) / 2, py + ph - 90, f, f);
        K::place(*mc, label("okLabel", 24, K::WHITE, true, "center", 200, 0, 0), px + (pw - 200) / 2,
                 py + ph - 76, f, f);
        K::place(*mc, K::iconButton("closeBtn", "close", 48, K::BRAND_DARK), px + pw - 60, py + 12, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// Has to run before one of these symbols is asked for by name. It registers the room clips too.
// The box symbol has the portrait layout; choiceBackground builds its landscape boxes directly.
void TournamentClips::registerAll() {
    ClipLibrary::registerSymbol("TournamentChoiceBg", [] { return choiceBackground(); });
    ClipLibrary::registerSymbol("TournamentBox", [] { return tournamentBox(false); });
    ClipLibrary::registerSymbol("PrivateTournamentDialog", [] { return privateCodeDialog(); });
    TournamentRoomClips::registerAll();
}

}  // namespace zt
