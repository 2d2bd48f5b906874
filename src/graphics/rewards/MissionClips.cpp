/*
 * Draws the daily missions overlay and its cards in code, as movie clips whose frames stand for
 * states. drawOverlay fills the clip it is given from back to front and calls card three times; a
 * card holds one wrapper per state, and a wrapper takes its stars, prize icon and texts from the
 * small builders above it. Texts are created empty, and the overlay, its cards and its icons are
 * left parked on frame 1, so whoever shows them picks the frame and fills in the children by name.
 */
#include "graphics/rewards/MissionClips.h"

#include <cmath>
#include <string>
#include <vector>

#include "graphics/lobby/RewardBtn.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t MISSION_INK = 0x2D3142;
constexpr double OVERLAY_W = MissionClips::OVERLAY_W, OVERLAY_H = MissionClips::OVERLAY_H;

// In the placeChild calls below, the two numbers are the first and last frame on which a child
// stands; -1 as the last keeps it there to the end of the clip.
MovieClipPtr named(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

// A height above zero also sets the last flag of ClipArt::text; the card's description is the one
// text here that passes a height. The mouse is off so that a text lying on a button does not take
// the tap meant for the button.
TextFieldPtr line(const std::string& name, double size, uint32_t color, double w,
                  const std::string& align = "left", double h = 0) {
    auto t = ClipArt::text(name, "", size, color, true, align, w, h, h > 0);
    t->setMouseEnabled(false);
    return t;
}

MovieClipPtr starClip(const std::string& name) {
    auto mc = named(name, 2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(f == 1 ? K::GOLD : 0xD5DAE3);
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees (0.6283) apart, starting straight up at -90 degrees. Even
            // corners lie on radius 14 and odd ones on radius 6, which gives five points: corner 0
            // is at (0, -14), corner 1 at about (3.5, -4.9).
            const double a = -1.5708 + i * 0.6283, r = i % 2 ? 6 : 14;
            if (i == 0)
                g.moveTo(r * std::cos(a), r * std::sin(a));
            else
                g.lineTo(r * std::cos(a), r * std::sin(a));
        }
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// One frame after the last coin of the largest pile: tier 3 has four coins, on frames 1, 3, 5 and
// 7. A fifth coin would come on frame 9, so the number has to grow with the pile.
constexpr int SHINE_FROM = 8;

// One frame per prize tier, each with its own stack. The glow grows with the tier and pulses over
// twelve frames: on tier 1 its radius runs between 36 and 39 while its alpha climbs from 0.17 to
// 0.39.
MovieClipPtr prizeIcon() {
    auto icon = named("icon", 3);
    for (int f = 1; f <= 3; ++f) {
        auto stack = named("stack", 12);
        auto shine = named("shine", 12);
        for (int s = 1; s <= 12; ++s) {
            auto glow = std::make_shared<Shape>();
            glow->graphics().beginFill(K::GOLD, 0.15 + 0.02 * s);
            glow->graphics().drawCircle(0, 0, 30 + f * 6 + (s % 4));
            glow->graphics().endFill();
            shine->placeChild(glow, s, s);
        }
        shine->gotoAndStop(1);
        // The glow (and the top tier's flare) comes once the pile stands; the coins pile up one every
        // two frames in front of it.
        stack->placeChild(shine, SHINE_FROM, -1);
        if (f == 3) {
            auto flare = named("flare", 8);
            // A burst of rays behind the coins, turning an eighth of a turn each pass.
            for (int s = 1; s <= 8; ++s) {
                auto burst = std::make_shared<Sprite>();
                // Four bars crossing at the centre make eight arms, so the burst looks the same
                // after every 45 degrees. Eight steps of 5.625 degrees add up to exactly 45, and
                // the loop from frame 8 back to frame 1 shows no jump.
                for (int k = 0; k < 4; ++k) {
                    auto ray = std::make_shared<Shape>();
                    ray->graphics().beginFill(0xFFFFFF, 0.35);
                    ray->graphics().drawRect(-3, -40, 6, 80);
                    ray->graphics().endFill();
                    ray->setRotation(k * 45);
                    burst->addChild(ray);
                }
                burst->setRotation(s * 5.625);
                flare->placeChild(burst, s, s);
            }
            flare->gotoAndStop(1);
            stack->placeChild(flare, SHINE_FROM, -1);
        }
        for (int c = 0; c < f + 1; ++c) {
            auto coin = ClipArt::coin(18);
            // The pile is centred on the icon and climbs 8 per coin: tier 2 has three coins at x
            // -10, 0 and 10 and y 10, 2 and -6. The division must stay in doubles, or tier 1 would
            // lose its half step and stand off centre.
            coin->setX((c - f / 2.0) * 10);
            coin->setY(10 - c * 8);
            stack->placeChild(coin, 1 + 2 * c, -1);
        }
        stack->gotoAndStop(1);
        icon->placeChild(stack, f, f);
    }
    icon->gotoAndStop(1);
    return icon;
}

constexpr double FORMER_CLOSE_W = 130, FORMER_CLOSE_H = 40;

/// The former layout's close button: a pill with a word, on frames "small", "medium" and "large" for
/// the length that word takes in the user's language; its "hitarea" takes the taps.
MovieClipPtr formerCloseButton() {
    auto button = named("closeBtn", 3);
    // The labels name the length of the word, not the size of its type: the longer the word, the
    // smaller the font, so that it fits the same 130 wide pill.
    const std::vector<std::pair<std::string, double>> sizes = {{"small", 22}, {"medium", 19}, {"large", 16}};
    button->placeChild(K::roundRect(FORMER_CLOSE_W, FORMER_CLOSE_H, FORMER_CLOSE_H / 2, 0xE4572E), 1, -1);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        button->addLabel(sizes[i].first, f);
        auto word = line("close_text_" + sizes[i].first, sizes[i].second, 0xFFFFFF, FORMER_CLOSE_W, "center");
        // Centres the word by taking a line as 1.3 times its font size: size 22 gives y 5.7, size
        // 16 gives 9.6.
        word->setY((FORMER_CLOSE_H - sizes[i].second * 1.3) / 2);
        button->placeChild(word, f, f);
    }
    auto area = ClipArt::hitbox(FORMER_CLOSE_W, FORMER_CLOSE_H, "hitarea");
    button->placeChild(area, 1, -1);
    button->setHitArea(area);
    button->setButtonMode(true);
    button->gotoAndStop(1);
    return button;
}

/// The content of a card on one of its frames.
SpritePtr wrapper(int frame) {
    auto w = std::make_shared<Sprite>();
    w->setName("wrapper");
    const double cw = MissionClips::CARD_W, ch = MissionClips::CARD_H;
    // The state shows in the card's ground as well: a green border when the goal is reached, a
    // grey fill once collected.
    w->addChild(
        K::roundRect(cw, ch, 20, frame == 3 ? 0xE7EAF0 : 0xFFFFFF, 1, 3, frame == 2 ? K::GREEN : K::LINE));
    for (int i = 1; i <= 3; ++i) {
        auto star = starClip("star" + std::to_string(i));
        star->setX(20 + (i - 1) * 30);
        star->setY(24);
        w->addChild(star);
    }
    auto desc = line("description", 18, MISSION_INK, cw - 170, "left", 90);
    desc->setX(20);
    desc->setY(46);
    w->addChild(desc);
    auto icon = prizeIcon();
    icon->setX(cw - 70);
    icon->setY(60);
    w->addChild(icon);
    auto value = line("value", 22, 0xD08A00, 120, "center");
    value->setX(cw - 130);
    value->setY(88);
    w->addChild(value);
    auto bar = named("bar");
    bar->addChild(K::roundRect(cw - 150, 16, 8, 0xE2E6EE));
    auto filler = named("filler");
    // The filler is drawn as wide as its track, 390, so at its own scale it shows a full bar;
    // progress has to be shown by narrowing it.
    filler->addChild(K::roundRect(cw - 150, 16, 8, K::GREEN));
    bar->addChild(filler);
    bar->setX(20);
    bar->setY(124);
    w->addChild(bar);
    auto steps = line("steps", 16, MISSION_INK, 100, "right");
    steps->setX(cw - 130);
    steps->setY(122);
    w->addChild(steps);
    // The cross that replaces a mission exists on the in-progress frame alone, and the collect
    // button on frame 2 alone. Code that looks them up must expect to find neither on frame 3.
    if (frame == 1) {
        auto replace = ClipArt::closeCross("btn_close", 16);
        replace->setX(cw - 14);
        replace->setY(14);
        w->addChild(replace);
    }
    if (frame == 2) {
        auto collect = ClipArt::button("btn_collect", 200, 46, K::GREEN);
        auto label = line("label", 20, 0xFFFFFF, 200, "center");
        label->setY(10);
        collect->addChild(label);
        collect->setX(cw - 220);
        collect->setY(ch - 56);
        w->addChild(collect);
        auto won = named("collectAnimation", 20);
        auto youWon = named("you_won");
        auto wonLabel = line("label", 26, K::GREEN, cw, "center");
        youWon->addChild(wonLabel);
        won->placeChild(youWon, 1, -1);
        // The label rises from y 196 to 120 while its alpha falls from 0.96 to 0.2. It is still
        // faintly visible on the last frame, so running to the end does not by itself hide it.
        for (int f = 1; f <= 20; ++f)
            won->setKeyframe(youWon.get(), f, {.y = 200.0 - f * 4, .alpha = 1.0 - f / 25.0});
        won->gotoAndStop(1);
        won->setVisible(false);
        w->addChild(won);
    }
    return w;
}

}  // namespace

// Each frame gets a separate wrapper whose children bear the same names. What is written into one
// state does not carry over to another, so the frame has to be chosen before the card is filled.
MovieClipPtr MissionClips::card(const std::string& name) {
    auto mc = named(name, 3);
    for (int f = 1; f <= 3; ++f) mc->placeChild(wrapper(f), f, f);
    mc->gotoAndStop(1);
    return mc;
}

void MissionClips::drawOverlay(MovieClip& overlay) {
    overlay.setTotalFrames(4);
    auto lightbox = std::make_shared<Sprite>();
    lightbox->setName("lightbox");
    lightbox->addChild(K::rect(4000, 4000, 0x000000, 0.6));
    // Half its size up and left, so the dark sheet reaches 2000 from the overlay's origin in each
    // direction.
    lightbox->setX(-2000);
    lightbox->setY(-2000);
    overlay.placeChild(lightbox, 1, -1);
    auto panel = K::panel(OVERLAY_W, OVERLAY_H);
    panel->setX(-OVERLAY_W / 2);
    panel->setY(-OVERLAY_H / 2);
    overlay.placeChild(panel, 1, -1);
    auto title = named("title", 12);
    const std::vector<std::string> locales = {"pt_BR", "en_US", "es_ES", "it_IT", "fr_FR", "de_DE"};
    // Six locales on twelve frames: "new-pt_BR" is frame 1 and "pt_BR" frame 7, "new-en_US" 2 and
    // "en_US" 8. Another locale needs a larger frame count and a larger offset than 7, or the two
    // groups would run into each other.
    for (size_t i = 0; i < locales.size(); ++i) {
        title->addLabel("new-" + locales[i], static_cast<int>(i + 1));
        title->addLabel(locales[i], static_cast<int>(i + 7));
    }
    title->placeChild(K::roundRect(300, 8, 4, K::GOLD), 1, -1);
    title->setX(-150);
    title->setY(-OVERLAY_H / 2 + 86);
    title->gotoAndStop(1);
    overlay.placeChild(title, 1, -1);
    auto shine = named("titleshine", 20);
    for (int f = 1; f <= 20; ++f) {
        auto s = K::roundRect(40, 8, 4, 0xFFFFFF, 0.6);
        // The glint moves 13 per frame, from x 13 to 260; being 40 wide, it ends flush with the
        // 300 wide title bar.
        s->setX(f * 13);
        shine->placeChild(s, f, f);
    }
    shine->setX(-150);
    shine->setY(-OVERLAY_H / 2 + 86);
    shine->gotoAndStop(1);
    overlay.placeChild(shine, 1, -1);
    auto heading = line("daily_challenge_title", 30, MISSION_INK, OVERLAY_W - 120, "center");
    heading->setX(-(OVERLAY_W - 120) / 2);
    heading->setY(-OVERLAY_H / 2 + 30);
    overlay.placeChild(heading, 1, -1);
    auto close = ClipArt::closeCross("closeBtn", 24);
    close->setX(OVERLAY_W / 2 - 30);
    close->setY(-OVERLAY_H / 2 + 30);
    overlay.placeChild(close, 1, 2);
    // It bears the same name, "closeBtn", as the cross. Their frame spans, 1 to 2 and 3 to 4, must
    // not overlap, so that the name means one button in each layout.
    auto labelled = formerCloseButton();
    labelled->setX(OVERLAY_W / 2 - 20 - FORMER_CLOSE_W);
    labelled->setY(-OVERLAY_H / 2 + 12);
    overlay.placeChild(labelled, 3, 4);
    for (int i = 0; i < 3; ++i) {
        auto c = card("card" + std::to_string(i + 1));
        c->setX(-OVERLAY_W / 2 + 30);
        // The cards start at y -310, -80 and 150; being 210 high, they leave gaps of 20. The last
        // ends at 360, just above the "dontShow" line at 374.
        c->setY(-OVERLAY_H / 2 + 110 + i * 230);
        overlay.placeChild(c, 1, -1);
    }
    auto dont = named("dontShow", 2);
    dont->placeChild(ClipArt::hitbox(440, 34), 1, 2);
    dont->addLabel("on", 1);
    dont->addLabel("off", 2);
    for (int f = 1; f <= 2; ++f) {
        auto box = ClipArt::checkBox("box", 30);
        box->gotoAndStop(f == 2 ? 2 : 1);
        dont->placeChild(box, f, f);
    }
    auto dontText = line("dontShowText", 18, MISSION_INK, 400);
    dontText->setX(40);
    dontText->setY(2);
    dont->placeChild(dontText, 1, 2);
    dont->setButtonMode(true);
    // With the children out of play, a tap on the box or the text counts as a tap on the whole
    // clip.
    dont->setMouseChildren(false);
    dont->gotoAndStop(1);
    dont->setX(-OVERLAY_W / 2 + 30);
    dont->setY(OVERLAY_H / 2 - 46);
    overlay.placeChild(dont, 1, -1);
    auto video = named("rewardVideo");
    video->addChild(K::roundRect(OVERLAY_W - 60, 60, 30, 0x7B4BD8));
    auto videoText = line("rewardVideoText", 20, 0xFFFFFF, OVERLAY_W - 200);
    videoText->setX(20);
    videoText->setY(16);
    video->addChild(videoText);
    auto coins = line("rewardCoins", 24, K::GOLD, 120, "right");
    coins->setX(OVERLAY_W - 200);
    coins->setY(14);
    video->addChild(coins);
    video->setButtonMode(true);
    video->setMouseChildren(false);
    video->setX(-OVERLAY_W / 2 + 30);
    // Close under the panel, so that the screen, made room for it, keeps it inside the stage.
    video->setY(OVERLAY_H / 2 - 6);
    // One span covers frames 2 to 4, and the keyframes hide the button on frame 3, the former
    // layout without video. It is still placed there, so its visibility, not its presence, tells
    // whether it shows.
    overlay.placeChild(video, 2, 4);
    overlay.setKeyframe(video.get(), 2, {.visible = true});
    overlay.setKeyframe(video.get(), 3, {.visible = false});
    overlay.setKeyframe(video.get(), 4, {.visible = true});
    overlay.gotoAndStop(1);
}

}  // namespace zt
