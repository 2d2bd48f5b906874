/*
 * Draws the reward popups' art in code, using clip frames as layouts, states or animation steps.
 * Small local builders make the shines, stars, coin stacks and cell parts, and the public methods
 * assemble them into whole clips. A child placed with the range f, f belongs to that frame alone,
 * while 1, -1 keeps it on every frame. Many texts start empty and carry a name, by which the code
 * that uses a clip finds and fills them. registerAll() makes some of the clips available by symbol
 * name, so it has to run before those symbols are requested.
 */
#include "graphics/rewards/RewardClips.h"

#include <cmath>
#include <numbers>
#include <string>

#include "graphics/lobby/RewardBtn.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Palette.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

constexpr uint32_t REWARD_PANEL = 0xFFFDF6;
constexpr uint32_t REWARD_INK = 0x2D3142;
constexpr uint32_t REWARD_VIOLET = 0x7B4BD8;
// The size of a day cell in design units; the cell's background, its marker and the step between
// cells in the row are all derived from it.
constexpr double CELL_W = 112, CELL_H = 156;

struct Spot {
    double x, y;
};

/// Puts the child on every frame of the popup, at the portrait spot on the portrait frames and
/// at the landscape spot on the others.
void placeOriented(MovieClip& clip, const DisplayObjectPtr& child, Spot portrait, Spot landscape) {
    clip.placeChild(child, 1, -1);
    for (int f = 1; f <= RewardClips::LANDSCAPE_VIDEO; ++f) {
        // Odd frames are portrait and even ones landscape, so 1, 3 and 5 share one spot and 2, 4
        // and 6 the other. The frame constants of RewardClips must keep this parity.
        const Spot s = f % 2 ? portrait : landscape;
        clip.setKeyframe(child.get(), f, {.x = s.x, .y = s.y});
    }
}

/// A soft sunburst that turns over its frames, centred on its origin.
MovieClipPtr shine(const std::string& name, double radius, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const int frames = 24, rays = 12;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        // The whole timeline turns the burst by one gap between rays, not by a full circle. With
        // 12 rays that is 30 degrees in steps of 1.25, so frame 24 stands at 28.75 and the next
        // step looks just like frame 1: the loop has no jump.
        const double turn = 2 * std::numbers::pi * (f - 1) / frames / rays;
        for (int r = 0; r < rays; ++r) {
            // The half-width w is 7.5 degrees, so each ray covers 15 of its 30 degrees and the gap
            // beside it is as wide.
            const double a = turn + 2 * std::numbers::pi * r / rays, w = std::numbers::pi / rays / 2;
            g.beginFill(color, 0.35);
            g.moveTo(0, 0);
            g.lineTo(std::cos(a - w) * radius, std::sin(a - w) * radius);
            g.lineTo(std::cos(a + w) * radius, std::sin(a + w) * radius);
            g.endFill();
        }
        mc->placeChild(s, f, f);
    }
    // The burst is decoration and may lie over other parts, so it must not catch their taps.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    // The clip is handed over stopped; the turning begins only when something plays it.
    mc->gotoAndStop(1);
    return mc;
}

/// A four-pointed star that twinkles over its frames, centred on its origin.
MovieClipPtr star(const std::string& name, double size, int phase) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const int frames = 20;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        // The factor swings between 0.35 and 1 and drives both size and opacity. abs() gives it a
        // period of 20 frames, so the loop closes smoothly. A phase of 10 is half a period: at
        // frame 1 a star with phase 0 is at 0.35 while one with phase 10 is at 1.
        const double t = 0.35 + 0.65 * std::abs(std::sin(std::numbers::pi * (f - 1 + phase) / frames));
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        // The inner corners lie at a quarter of the reach on both axes, which gives the star its
        // thin points.
        const double r = size * t, k = r * 0.25;
        g.beginFill(0xFFFFFF, t);
        g.moveTo(0, -r);
        g.lineTo(k, -k);
        g.lineTo(r, 0);
        g.lineTo(k, k);
        g.lineTo(0, r);
        g.lineTo(-k, k);
        g.lineTo(-r, 0);
        g.lineTo(-k, -k);
        g.endFill();
        mc->placeChild(s, f, f);
    }
    mc->setMouseEnabled(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A stack of n coins, centred on its origin's column, standing on y = 0.
SpritePtr coinStack(int n, double radius) {
    auto s = std::make_shared<Sprite>();
    for (int i = 0; i < n; ++i) {
        auto c = ClipArt::coin(radius);
        // Two columns once the stack is high, so that five coins still fit the cell.
        const int col = n > 3 ? i % 2 : 0, row = n > 3 ? i / 2 : i;
        c->setX(n > 3 ? (col ? radius * 0.55 : -radius * 0.55) : 0);
        // The lowest coin's centre is one radius above y = 0, so its edge rests on the line. Each
        // row rises by 0.45 of the radius: with a radius of 17 the centres are at -17, -24.65 and
        // -32.3, later coins covering part of those below.
        c->setY(-radius - row * radius * 0.45);
        s->addChild(c);
    }
    return s;
}

/// The turning coin of the popup: it grows into place over its frames, then its shine and stars
/// loop.
MovieClipPtr animatedCoins() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("animatedcoins");
    auto glow = shine("shine", 54, K::GOLD);
    mc->placeChild(glow, 1, -1);
    const int frames = 14;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto c = ClipArt::coin(40);
        // The scale runs from about 0.44 on frame 1 to exactly 1 on frame 14.
        const double t = static_cast<double>(f) / frames;
        c->setScaleX(0.4 + 0.6 * t);
        c->setScaleY(0.4 + 0.6 * t);
        mc->placeChild(c, f, f);
    }
    auto s1 = star("star1", 12, 0);
    s1->setX(-34);
    s1->setY(-30);
    auto s2 = star("star2", 9, 10);
    // The second star is half a period away from the first, so one is bright while the other is
    // dim.
    s2->setX(36);
    s2->setY(24);
    mc->placeChild(s1, 1, -1);
    mc->placeChild(s2, 1, -1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    // The clip rests on its last frame, with the coin at full size. To show the growth it has to
    // be played from frame 1.
    mc->gotoAndStop(frames);
    return mc;
}

/// A tick in a green disc, centred on its origin.
SpritePtr tick(double radius) {
    auto s = std::make_shared<Sprite>();
    auto& g = s->graphics();
    g.beginFill(K::GREEN);
    g.drawCircle(0, 0, radius);
    g.endFill();
    g.lineStyle(radius * 0.22, 0xFFFFFF, 1, false, "normal", "round");
    g.moveTo(-radius * 0.45, 0);
    g.lineTo(-radius * 0.1, radius * 0.35);
    g.lineTo(radius * 0.5, -radius * 0.35);
    g.lineStyle();
    return s;
}

// The ribbon on a day cell: frame 1 announces tomorrow in a muted colour, frame 2 marks today in
// red with a shine. Each frame has its own `label` object, so a change to one does not reach the
// other.
MovieClipPtr marker() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("today");
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const bool today = f == 2;
        // At 104 wide and placed at x = 4 by dayCell(), the ribbon leaves 4 units free on either
        // side of the 112-wide cell.
        const double w = CELL_W - 8;
        if (today) {
            auto glow = shine("shine", 46, K::GOLD);
            glow->setX(w / 2);
            glow->setY(12);
            // Placed before the ribbon, the shine lies behind it.
            mc->placeChild(glow, f, f);
        }
        mc->placeChild(K::roundRect(w, 26, 13, today ? K::RED : K::MUTED), f, f);
        auto label = K::text("label", ResourceBundle::get(today ? "dailyBonusToday" : "dailyBonusTomorrow"),
                             14, K::WHITE, true, "center", w);
        label->setY(3);
        label->setMouseEnabled(false);
        mc->placeChild(label, f, f);
    }
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// The plate of a day cell: frame 1 is the plain look and frame 2 the golden one for today.
MovieClipPtr cellBackground() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("bg");
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(CELL_W, CELL_H, 16, 0xEEF1F6, 1, 2, K::LINE), 1, 1);
    auto glow = shine("shine", 72, K::GOLD);
    glow->setX(CELL_W / 2);
    glow->setY(CELL_H / 2);
    mc->placeChild(K::roundRect(CELL_W, CELL_H, 16, 0xFFF3CF, 1, 3, K::GOLD), 2, 2);
    // The shine is placed after the plate, since the filled plate would otherwise cover it.
    mc->placeChild(glow, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// Builds a cell in a neutral state: empty texts, one coin, and both the tick and the marker
// hidden. Whoever shows the cell sets its day, amount and state.
MovieClipPtr RewardClips::dayCell() {
    auto cell = std::make_shared<MovieClip>();
    cell->addChild(cellBackground());
    auto day = K::text("day", "", 15, K::MUTED, true, "center", CELL_W);
    day->setY(12);
    auto number = K::text("lastDay", "", 26, REWARD_INK, true, "center", CELL_W);
    number->setY(28);
    auto coin = std::make_shared<MovieClip>();
    coin->setName("coin");
    coin->setTotalFrames(5);
    // The frame number is also the number of coins, so choosing frame 3 shows a stack of three.
    for (int f = 1; f <= 5; ++f) coin->placeChild(coinStack(f, 17), f, f);
    coin->gotoAndStop(1);
    coin->setX(CELL_W / 2);
    // A stack stands on its own y = 0, so this is the line the coins rest on, 8 units above the
    // amount's text.
    coin->setY(112);
    auto ok = tick(24);
    ok->setName("ok");
    ok->setX(CELL_W / 2);
    ok->setY(92);
    ok->setVisible(false);
    auto value = K::text("value", "", 20, REWARD_INK, true, "center", CELL_W);
    value->setY(120);
    auto today = marker();
    today->setX(4);
    // The 26-high marker reaches from -14 to 12, sticking out over the cell's top edge and ending
    // where the day text starts.
    today->setY(-14);
    today->setVisible(false);
    // The order is the depth: the tick comes after the coins to lie over them, and the marker
    // comes last.
    for (const DisplayObjectPtr& c :
         std::initializer_list<DisplayObjectPtr>{day, number, coin, ok, value, today})
        cell->addChild(c);
    // With its children out of the mouse's reach, the cell itself is the target of a tap.
    cell->setMouseChildren(false);
    cell->gotoAndStop(1);
    return cell;
}

MovieClipPtr RewardClips::bonusButtons() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("btns");
    mc->setTotalFrames(2);
    auto ok = ClipArt::button("ok", 240, 64, K::GREEN, ResourceBundle::get("ok"), 26);
    // The first button is 300 wide, so this leaves a gap of 20 and makes the row 560 wide, the
    // same as the popup's title.
    ok->setX(320);
    // One `ok` button spans both frames, so listeners put on it hold whichever frame is shown,
    // while `more` and `thanks` replace each other beside it.
    mc->placeChild(ok, 1, 2);
    auto more = std::make_shared<MovieClip>();
    more->setName("more");
    more->addChild(K::roundRect(300, 64, 22, REWARD_VIOLET));
    auto moreTxt = K::text("moreTxt", "", 22, K::WHITE, true, "center", 300);
    moreTxt->setY(15);
    moreTxt->setMouseEnabled(false);
    more->addChild(moreTxt);
    more->setButtonMode(true);
    more->setMouseChildren(false);
    mc->placeChild(more, 1, 1);
    auto thanks =
        K::text("thanks", ResourceBundle::get("dailyBonusThanks"), 22, REWARD_INK, true, "center", 300);
    thanks->setY(15);
    thanks->setMouseEnabled(false);
    mc->placeChild(thanks, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

void RewardClips::drawDailyBonus(MovieClip& popup) {
    popup.setTotalFrames(LANDSCAPE_VIDEO);
    auto bg = std::make_shared<Sprite>();
    bg->setName("bg");
    bg->addChild(K::rect(K::LAND_W, K::LAND_W * 2, 0x000000, 0.62));
    popup.placeChild(bg, 1, -1);
    // The panel of each orientation shows on its own frames only.
    auto panelP = K::panel(620, 720);
    auto panelL = K::panel(800, 566);
    // Each panel gets the same spot twice because the keyframes below hide it on the frames of the
    // other orientation.
    placeOriented(popup, panelP, {10, 150}, {10, 150});
    placeOriented(popup, panelL, {168, 36}, {168, 36});
    for (int f = 1; f <= LANDSCAPE_VIDEO; ++f) {
        popup.setKeyframe(panelP.get(), f, {.visible = f % 2 == 1});
        popup.setKeyframe(panelL.get(), f, {.visible = f % 2 == 0});
    }
    auto title = K::text("matchValueTitle", ResourceBundle::get("dailyBonusTitle"), 34, REWARD_INK, true,
                         "center", 560);
    placeOriented(popup, title, {40, 182}, {288, 62});
    auto coins = animatedCoins();
    placeOriented(popup, coins, {220, 296}, {446, 168});
    auto bonus = K::text("bonus", "", 60, 0xD08A00, true, "left", 260);
    placeOriented(popup, bonus, {276, 252}, {502, 120});
    auto days = std::make_shared<Sprite>();
    days->setName("days");
    for (int i = 0; i < 5; ++i) {
        auto cell = dayCell();
        cell->setName("day" + std::to_string(i + 1));
        days->addChild(cell);
    }
    // The row moves as a whole between the orientations; the cells keep their places inside it.
    placeOriented(popup, days, {24, 390}, {240, 240});
    for (int i = 0; i < 5; ++i) {
        auto cell = days->getChildAt(i);
        // Cells start 120 units apart, at 0, 120 and so on to 480, which makes the row 592 wide.
        // From x = 24 it ends at 616, within the portrait panel's 10 to 630; from 240 it ends at
        // 832, within the landscape panel's 168 to 968.
        cell->setX(i * (CELL_W + 8));
    }
    auto video = RewardBtn::clip();
    // The video button is placed on all six frames, not only on the two with a video offer, and
    // nothing here hides it on the others.
    placeOriented(popup, video, {16, 600}, {185, 414});
    auto btns = bonusButtons();
    placeOriented(popup, btns, {40, 760}, {288, 512});
    auto close = ClipArt::closeCross("close", 26);
    placeOriented(popup, close, {606, 164}, {944, 50});
    // The popup is left on the plain portrait frame; showing another orientation or the offer
    // means moving it to that frame.
    popup.gotoAndStop(PORTRAIT);
}

void RewardClips::drawAncorageBonus(MovieClip& mc) {
    mc.addChild(K::rect(K::LAND_W, K::LAND_W * 2, 0x000000, 0.55));
    auto box = std::make_shared<MovieClip>();
    box->setName("box");
    box->setTotalFrames(2);
    // Everything in the box is built once for each orientation under the same names. Texts and
    // listeners set on the children of one frame are therefore not on those of the other, and need
    // setting again after a change of frame.
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double w = land ? 720 : 580, h = land ? 380 : 460;
        // The panel is centred in the design area. In portrait, 580 by 460 within 640 by 1137 puts
        // it at 30 and 338.5; in landscape, a height of 380 within 640 puts its top at 130. All
        // other parts are offset from this corner.
        const double x = land ? (K::LAND_W - w) / 2 : (640 - w) / 2,
                     y = land ? (640 - h) / 2 : (1137 - h) / 2;
        auto panel = K::panel(w, h);
        panel->setX(x);
        panel->setY(y);
        box->placeChild(panel, f, f);
        auto trophy = animatedCoins();
        trophy->gotoAndStop(trophy->totalFrames());
        trophy->setX(x + w / 2);
        trophy->setY(y + 80);
        box->placeChild(trophy, f, f);
        auto desc = ClipArt::text("descTxt", "", 24, REWARD_INK, true, "center", w - 80, 120, true);
        desc->setX(x + 40);
        desc->setY(y + 140);
        box->placeChild(desc, f, f);
        // The button is made without a caption; `playTxt`, laid over it with the same x and width,
        // serves as one and lets taps through to it.
        auto ok = ClipArt::button("ok", 300, 64, K::GREEN);
        ok->setX(x + (w - 300) / 2);
        ok->setY(y + h - 100);
        box->placeChild(ok, f, f);
        auto play =
            K::text("playTxt", ResourceBundle::get("ancorageBonusPlay"), 26, K::WHITE, true, "center", 300);
        play->setX(x + (w - 300) / 2);
        play->setY(y + h - 84);
        play->setMouseEnabled(false);
        box->placeChild(play, f, f);
        auto close = ClipArt::closeCross("close", 24);
        close->setX(x + w - 16);
        close->setY(y + 16);
        box->placeChild(close, f, f);
    }
    box->gotoAndStop(1);
    mc.addChild(box);
}

MovieClipPtr RewardClips::notifyPopup(bool withCoins, bool atTable) {
    auto mc = std::make_shared<MovieClip>();
    // Ten frames grow the popup and the last ten shrink it. The coin version has ten more in
    // between, in which the amount appears.
    const int frames = withCoins ? 40 : 30;
    mc->setTotalFrames(frames);
    mc->addLabel("firstAnim", 1);
    mc->addLabel("secondAnim", 11);
    if (withCoins) mc->addLabel("thirdAnim", 21);
    mc->addLabel("endAnim", frames);
    const double w = 420, h = 92;
    // The parts stand on the popup itself; each grows from and shrinks to the popup's centre.
    std::vector<std::pair<DisplayObjectPtr, Spot>> parts;
    parts.push_back({K::roundRect(w, h, 22, atTable ? 0x24344D : 0xFFFFFF, 0.96, 3, K::GOLD), {0, 0}});
    auto icon = std::make_shared<MovieClip>();
    icon->setName("notifyIcon");
    const std::vector<std::pair<std::string, uint32_t>> icons = {{"achiev", K::GOLD},
                                                                 {"achiev_coin", K::GOLD},
                                                                 {"desafio", K::GREEN},
                                                                 {"trofeu", 0xD08A00},
                                                                 {"video", REWARD_VIOLET}};
    icon->setTotalFrames(static_cast<int>(icons.size()));
    // Frames are found by label, but the marks below go by index: 2 is "desafio" with "!" and 4 is
    // "video" with ">". A new or moved entry has to keep the two in step.
    for (size_t i = 0; i < icons.size(); ++i) {
        const int f = static_cast<int>(i + 1);
        icon->addLabel(icons[i].first, f);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(icons[i].second);
        disc->graphics().drawCircle(0, 0, 30);
        disc->graphics().endFill();
        icon->placeChild(disc, f, f);
        auto mark = K::text("mark", i == 2 ? "!" : i == 4 ? ">" : "*", 34, K::WHITE, true, "center", 60);
        mark->setX(-30);
        mark->setY(-24);
        icon->placeChild(mark, f, f);
    }
    icon->gotoAndStop(1);
    parts.push_back({icon, {52, h / 2}});
    auto txt = std::make_shared<MovieClip>();
    txt->setName("notifyTxt");
    txt->setTotalFrames(3);
    const uint32_t ink = atTable ? K::WHITE : REWARD_INK;
    // The three frames differ in the size of the description, 18, 15 and 13, so a longer text can
    // be put on a frame with smaller type. Each frame has its own `title` and `desc`, to be filled
    // on the frame in use.
    for (int f = 1; f <= 3; ++f) {
        auto title = K::text("title", "", 20, ink, true, "left", w - 110);
        title->setY(10);
        txt->placeChild(title, f, f);
        auto desc = ClipArt::text("desc", "",
                                  f == 1   ? 18
                                  : f == 2 ? 15
                                           : 13,
                                  ink, false, "left", w - 110, 50, true);
        desc->setY(38);
        txt->placeChild(desc, f, f);
    }
    txt->gotoAndStop(1);
    parts.push_back({txt, {96, 0}});
    std::shared_ptr<MovieClip> amount;
    if (withCoins) {
        amount = std::make_shared<MovieClip>();
        amount->setName("notifyValueAmount");
        amount->addChild(K::roundRect(170, 40, 20, K::GOLD));
        auto desc = K::text("desc", "", 18, REWARD_INK, true, "center", 170);
        desc->setY(8);
        amount->addChild(desc);
        // The amount hangs 6 units below the panel and ends 20 units before its right edge.
        parts.push_back({amount, {w - 190, h + 6}});
    }
    for (const auto& [part, at] : parts) {
        mc->placeChild(part, 1, -1);
        for (int f = 1; f <= frames; ++f) {
            // With 30 frames, `in` climbs from 0.1 to 1 at frame 10, and `out` stays at 1 up to
            // frame 20, then falls by 0.1 a frame to 0 at frame 30.
            const double in = std::min(1.0, f / 10.0), out = f > frames - 10 ? (frames - f) / 10.0 : 1.0;
            // The floor of 0.05 keeps a part from shrinking to a scale of zero on the last frame.
            const double k = std::max(0.05, std::min(in, out));
            // The amount stays transparent until "thirdAnim" at frame 21, where k is already 1, so
            // it appears at full size. Without coins `amount` is null and equals no part.
            const bool hidden = part == amount && f < 21;
            // Position and scale use the same factor, so the parts move as one piece around the
            // centre at 210, 46. The icon at x = 52 stands at 131 when k is 0.5.
            mc->setKeyframe(part.get(), f,
                            {.x = w / 2 + (at.x - w / 2) * k,
                             .y = h / 2 + (at.y - h / 2) * k,
                             .scaleX = k,
                             .scaleY = k,
                             .alpha = hidden ? 0.0 : k});
        }
    }
    // The popup's footprint, unscaled on every frame: the popup measures its full size while it grows.
    auto footprint = std::make_shared<Shape>();
    footprint->setName("footprint");
    footprint->graphics().beginFill(0xFFFFFF, 0);
    // The margin of 1.5 is half of the panel's border of 3, so the rectangle takes in the outer
    // half of the line.
    footprint->graphics().drawRect(-1.5, -1.5, w + 3, h + 3);
    footprint->graphics().endFill();
    // The footprint goes to the bottom and gets no keyframes, so the growing and shrinking leave
    // it alone.
    mc->addChildAt(footprint, 0);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// The loops register four popup names: "AchievNotifyWithCoin", "AchievNotifyNoCoin" and each of
// them with "Default" for the look away from tables. The flags are captured by value because the
// builders run later, when a symbol is requested.
void RewardClips::registerAll() {
    for (bool coins : {true, false})
        for (bool table : {true, false})
            ClipLibrary::registerSymbol(
                std::string("AchievNotify") + (coins ? "WithCoin" : "NoCoin") + (table ? "" : "Default"),
                [coins, table] { return notifyPopup(coins, table); });
    ClipLibrary::registerSymbol("DailyBonusBtns", [] { return bonusButtons(); });
}

}  // namespace zt
