/*
 * Draws the rules clips in code and registers two of them by name, so that screens can ask the
 * clip library for them. The compact rules clip has a frame per orientation, each holding a panel
 * with a frame per number of rules. The overlay clip compares games instead, with one card per
 * game on each of its frames. Child names and frame labels are the contract with the code that
 * fills the clips: changing one here means changing its lookups too. Texts are left empty for that
 * code to set.
 */
#include "graphics/rules/RulesClips.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t PANEL_BG = 0xF2F5FA;

/// The rules icon of the bar: a sheet with lines.
MovieClipPtr rulesIcon() {
    // The label is the frame GameRulesScreen selects on the header's icon.
    auto icon = K::labelled({"rules"});
    icon->setName("icon");
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(K::GOLD);
    // Radius 26 around (26, 26) fills a square of 52, the size the header uses to centre the icon.
    g.drawCircle(26, 26, 26);
    g.endFill();
    g.lineStyle(3.5, K::WHITE, 1, false, "normal", "round", "round");
    g.drawRoundRect(15, 11, 22, 30, 5, 5);
    for (double y : {19.0, 26.0, 33.0}) {
        g.moveTo(20, y);
        g.lineTo(32, y);
    }
    icon->placeChild(s, 1, 1);
    return icon;
}

/// A feature mark: frame 1 a grey dash (the game lacks it), frame 2 a green tick.
MovieClipPtr checkMark(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(f == 2 ? K::GREEN : 0xD5DAE3);
        g.drawCircle(18, 18, 18);
        g.endFill();
        g.lineStyle(4.5, K::WHITE, 1, false, "normal", "round", "round");
        if (f == 2) {
            g.moveTo(10, 19);
            g.lineTo(16, 25);
            g.lineTo(27, 12);
        } else {
            g.moveTo(11, 18);
            g.lineTo(25, 18);
        }
        // Each drawing lives on its own frame only, so dash and tick never show together.
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

/// The side switch's button: "saindo" (chosen), a fade to "clicou" (not chosen), and back to "end".
MovieClipPtr sideButton(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const int frames = 11;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        // How chosen the frame looks: 1 at both ends, 0 in the middle.
        const double chosen = f <= 6 ? 1.0 - (f - 1) / 5.0 : (f - 6) / 5.0;
        // The colour changes where chosen crosses one half, and the face is faintest there. Frame
        // 3 has 0.6 and is light, frame 4 has 0.4 and is dark, both at alpha 0.64; frames 1, 6 and
        // 11 are at full alpha.
        auto face = K::roundRect(w, h, h / 2, chosen > 0.5 ? K::BRAND_LIGHT : 0x2B3A55,
                                 0.55 + 0.45 * std::abs(chosen - 0.5) * 2);
        mc->placeChild(face, f, f);
    }
    // The labels mark the ends of the two fades, so they must move if the number of frames
    // changes.
    mc->addLabel("saindo", 1);
    mc->addLabel("clicou", 6);
    mc->addLabel("end", 11);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    return mc;
}

// Fills frame f alone. Each frame gets its own copies under the same names, so children have to be
// looked up again after a frame change.
void placeOverlayFrame(MovieClip& mc, int f, bool land, bool seven) {
    // The portrait width is the landscape height.
    const double sw = land ? K::LAND_W : K::LAND_H, sh = land ? K::LAND_H : 1137;
    K::place(mc, K::rect(sw, sh, 0x0B1E3A, 0.92), 0, 0, f, f);
    K::place(mc, K::iconButton("back", "back", 56, K::BRAND_DARK), 16, 16, f, f);
    // The side switch.
    auto option = std::make_shared<MovieClip>();
    option->setName("gameModeOption");
    option->setTotalFrames(3);
    const double bw = 220, bh = 52;
    auto solo = sideButton("solo", bw, bh);
    auto couples = sideButton("couples", bw, bh);
    couples->setX(bw + 12);
    option->addChild(solo);
    option->addChild(couples);
    // The titles are separate fields laid over the buttons, and ignore the mouse so that a tap
    // reaches the button beneath.
    auto single = K::text("singleTitle", "", 22, K::WHITE, true, "center", bw);
    single->setY(12);
    single->setMouseEnabled(false);
    auto dbl = K::text("doubleTitle", "", 22, K::WHITE, true, "center", bw);
    dbl->setX(bw + 12);
    dbl->setY(12);
    dbl->setMouseEnabled(false);
    option->addChild(single);
    option->addChild(dbl);
    option->gotoAndStop(land ? 2 : 3);
    // Two buttons of 220 and the gap of 12 make 452, which is centred across the screen.
    K::place(mc, option, (sw - 2 * bw - 12) / 2, 20, f, f);
    const int cards = seven ? 7 : 4;
    if (land) {
        // Feature headings down the left, a card per game to their right.
        for (int i = 1; i <= 6; ++i) {
            // The step of 68 is the one rulesCard uses for its landscape marks; both must change
            // together or the marks leave their headings.
            auto r = LobbyClips::ruleIcon("regra" + std::to_string(i));
            r->setScaleX(0.55);
            r->setScaleY(0.55);
            K::place(mc, r, 50, 150 + (i - 1) * 68, f, f);
        }
        // The width right of the headings, less a margin of 20, is shared equally, and each card
        // of 128 is centred in its share.
        const double left = 190, cw = (sw - left - 20) / cards;
        for (int i = 1; i <= cards; ++i) {
            auto card = RulesClips::rulesCard(true);
            card->setName("gameRules" + std::to_string(i));
            K::place(mc, card, left + (i - 1) * cw + (cw - 128) / 2, 90, f, f);
        }
    } else {
        auto box = std::make_shared<MovieClip>();
        box->setName("rulesBox");
        for (int i = 1; i <= 3; ++i) {
            // Three headings stand 120 apart, the same step as the mark columns of the portrait
            // card.
            auto r = LobbyClips::ruleIcon("regra" + std::to_string(i));
            r->setScaleX(0.6);
            r->setScaleY(0.6);
            r->setX(250 + (i - 1) * 120);
            box->addChild(r);
        }
        for (const char* name : {"previous", "next"}) {
            auto arrow = K::iconButton(name, "back", 48, K::BRAND);
            arrow->setTotalFrames(2);
            arrow->setX(std::string(name) == "next" ? 600 : 196);
            if (std::string(name) == "next") {
                // The mirrored arrow draws to the left of its origin, so this x is its right edge:
                // a button of 48 covers 580 to 628.
                arrow->setScaleX(-1);
                arrow->setX(628);
            }
            arrow->setY(12);
            box->addChild(arrow);
        }
        K::place(mc, box, 0, 96, f, f);
        // Seven cards get (1137 - 220 - 30) / 7, about 127 each, while four would get about 222
        // and are held to 150.
        const double top = 220, ch = std::min(150.0, (sh - top - 30) / cards);
        for (int i = 1; i <= cards; ++i) {
            auto card = RulesClips::rulesCard(false);
            card->setName("gameRules" + std::to_string(i));
            K::place(mc, card, 20, top + (i - 1) * ch, f, f);
        }
    }
}

}  // namespace

// The two frames differ only in the height of the white face; logo, marks and button are shared by
// both.
MovieClipPtr RulesClips::rulesCard(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("RulesOverlayCard");
    mc->setTotalFrames(2);
    const double w = land ? 128 : 600;
    for (int f = 1; f <= 2; ++f)
        mc->placeChild(K::roundRect(w, cardHeight(land, f == 2), 18, K::WHITE, 0.97), f, f);
    auto logo = std::make_shared<MovieClip>();
    logo->setName("gameLogo");
    // A rectangle of alpha 0 gives the still empty logo clip its size without showing anything.
    logo->addChild(K::rect(land ? 112 : 150, land ? 60 : 80, K::WHITE, 0));
    logo->setX(8);
    logo->setY(land ? 8 : 20);
    logo->setMouseChildren(false);
    mc->addChild(logo);
    for (int i = 1; i <= 6; ++i) {
        auto check = checkMark("check" + std::to_string(i));
        if (land) {
            check->setX((w - 36) / 2);
            check->setY(76 + (i - 1) * 68);
        } else {
            // Six marks share three columns: the fifth has x 240 + (4 % 3) * 120 = 360, the same
            // place as the second.
            check->setX(240 + ((i - 1) % 3) * 120);
            check->setY(42);
        }
        mc->addChild(check);
    }
    auto go = K::button("goToGameButton", "", land ? 112 : 130, 46, K::GREEN);
    auto label = K::text("text", "", 20, K::WHITE, true, "center", land ? 112 : 130);
    label->setY(11);
    label->setMouseEnabled(false);
    go->addChild(label);
    go->setX(land ? 8 : w - 140);
    // Measured from the height of the first frame, so the button stays put when the card changes
    // frame.
    go->setY(cardHeight(land, false) - (land ? 58 : 83));
    mc->addChild(go);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr RulesClips::rulesOverlay() {
    std::vector<std::string> labels(std::begin(OVERLAY_FRAMES), std::end(OVERLAY_FRAMES));
    auto mc = K::labelled(labels);
    mc->setName("RulesOverlay");
    // Position in OVERLAY_FRAMES decides the content: the first two are landscape, the later ones
    // portrait, and in each pair the first has seven cards and the second four. Reordering the
    // labels would give them the wrong layouts.
    for (size_t i = 0; i < labels.size(); ++i)
        placeOverlayFrame(*mc, static_cast<int>(i) + 1, i < 2, i % 2 == 0);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr RulesClips::gameRulesScreen() {
    auto mc = K::labelled({"rulesIngameLand", "rulesIngamePort"});
    mc->setName("GameRulesScreen");
    std::vector<std::string> counts;
    // Counting starts at zero, so a game without rules still has a panel frame. The label "rules4"
    // is therefore frame 5.
    for (int n = 0; n <= MAX_RULE_FRAMES; ++n) counts.push_back("rules" + std::to_string(n));
    const int last = static_cast<int>(counts.size());
    // The panel of each orientation, with a frame per number of rules shown.
    for (int land = 1; land >= 0; --land) {
        const int f = land ? 1 : 2;
        auto config = K::labelled(counts);
        config->setName("configScreen");
        const double sw = land ? K::LAND_W : K::LAND_H, sh = land ? K::LAND_H : 1386;
        const double pw = panelWidth(land), ph = land ? 600 : 1040, bar = barHeight(land);
        // Centred across the screen in both orientations, but in portrait the panel hangs 60 from
        // the top instead of being centred in height.
        const double px = (sw - pw) / 2, py = land ? (sh - ph) / 2 : 60;
        auto overlay = std::make_shared<MovieClip>();
        overlay->setName("overlay");
        overlay->addChild(ClipArt::backdrop(sw, sh, 0.55));
        // Placed first so that it lies behind the panel, and on every frame, since GameRulesScreen
        // closes on a tap on it whatever the number of rules.
        K::place(*config, overlay, 0, 0, 1, last);
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        sc->addChild(K::roundRect(pw, ph, 24, PANEL_BG));
        K::place(*config, sc, px, py, 1, last);
        // The rule clips of each count, in rows of three centred in the panel.
        const double cell = land ? 240 : 190;
        for (int n = 1; n <= MAX_RULE_FRAMES; ++n)
            for (int j = 0; j < n; ++j) {
                auto rule = LobbyClips::ruleIcon("regra" + std::to_string(j));
                if (!rule) continue;
                // The last row may be short and is centred by its own length. With five rules, the
                // first three count 3 in their row and the other two count 5 - 3 = 2.
                const int inRow = std::min(3, n - (j / 3) * 3);
                const double rowX = px + (pw - cell * inRow) / 2;
                // Each rule sits in the middle of its cell, taken as 88 wide, with 165 between
                // rows. Frame n + 1 is the one labelled for n rules.
                K::place(*config, rule, rowX + cell * (j % 3) + (cell - 88) / 2,
                         py + bar + 24 + (j / 3) * 165, n + 1, n + 1);
            }
        auto topo = std::make_shared<MovieClip>();
        topo->setName("topo");
        topo->addChild(K::roundRect(pw, bar, 24, K::BRAND));
        // A square strip over the lower half hides the bottom rounding, so only the top corners of
        // the bar look round. The next line moves it by index, which holds only while it is the
        // second child.
        topo->addChild(K::rect(pw, bar / 2, K::BRAND));
        topo->getChildAt(1)->setY(bar / 2);
        auto icon = rulesIcon();
        icon->setX(96);
        icon->setY((bar - 52) / 2);
        topo->addChild(icon);
        auto title = K::text("title", "", 32, K::WHITE, true, "center", pw - 300);
        title->setX(150);
        title->setY((bar - 44) / 2);
        topo->addChild(title);
        topo->setMouseChildren(false);
        K::place(*config, topo, px, py, 1, last);
        const double b = land ? 56 : 64;
        // Both buttons come after the header so that they lie above it and can be tapped.
        K::place(*config, K::iconButton("back", "back", b, K::BRAND_DARK), px + 14, py + (bar - b) / 2, 1,
                 last);
        K::place(*config, K::iconButton("closeConfig", "close", b, K::RED), px + pw - b - 14,
                 py + (bar - b) / 2, 1, last);
        config->gotoAndStop(1);
        K::place(*mc, config, 0, 0, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// Has to run before GameRulesScreen::init, which asks for its clip by this name. The factories
// draw a new clip at each call, so no two users share one.
void RulesClips::registerAll() {
    ClipLibrary::registerSymbol("GameRulesScreen", [] { return gameRulesScreen(); });
    ClipLibrary::registerSymbol("RulesOverlay", [] { return rulesOverlay(); });
}

}  // namespace zt
