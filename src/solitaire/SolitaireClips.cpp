/*
 * Builds the display trees of the solitaire game in code: the table, the lobby, the end screen,
 * the credits dialog and the hand tip. Small helpers in the unnamed namespace draw the parts; the
 * public builders place them for an upright or a lying screen. Parts carry names by which they can
 * be looked up, and frames stand for states such as normal and lit. registerAll hands factories to
 * the ClipLibrary, and those for the screens read the orientation when a clip is created. The
 * order of addChild calls matters, as later children are drawn over earlier ones.
 */
#include "solitaire/SolitaireClips.h"

#include <cmath>
#include <iterator>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClipAssembly.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireDuelClips.h"
#include "solitaire/SolitaireFlashClips.h"
#include "solitaire/SolitaireModeArt.h"
#include "solitaire/SolitaireTutorialClips.h"

namespace zt {

using namespace pf;

namespace {

// The card clip is drawn 160 × 228 around its centre.
constexpr double CARD_W = 160;
// With the centre as origin, a card's x and y are its middle. Slots, marks and glows are drawn
// from half the size to the left and above, so they line up with a card at the same point and
// scale.
constexpr double CARD_H = 228;
// The suit keys in foundation order; house() gives them the glyphs spade, club, heart and diamond.
// The index sets the place in foundationPoint, so a new order moves the piles. The key also ends
// the names of a foundation's parts, as in "housee" and "starp".
const char* const SUITS[] = {"e", "p", "c", "o"};

/// Puts a part on its place at its scale; the parts of the felt take no touches.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> o, Point p, double scale) {
    o->setX(p.x);
    o->setY(p.y);
    o->setScale(scale);
    o->setMouseEnabled(false);
    return o;
}

/// A hidden position mark: its place, scale and turn are where the pile's cards lie.
std::shared_ptr<Sprite> mark(const std::string& name, Point p, double scale) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0xFFFFFF, 0.15);
    s->graphics().drawRoundRect(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H, 14);
    s->graphics().endFill();
    return placed(s, p, scale);
}

/// An empty pile's slot on the felt: a light outline where the cards go.
std::shared_ptr<Sprite> slot(const std::string& name, Point p, double scale, uint32_t color = 0xFFFFFF) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().lineStyle(4, color, 0.55);
    s->graphics().beginFill(0x000000, 0.12);
    s->graphics().drawRoundRect(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H, 14);
    s->graphics().endFill();
    return placed(s, p, scale);
}

/// A drop zone: transparent, compared by its bounds at a release.
std::shared_ptr<Sprite> zone(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    // Alpha 0 leaves nothing to see but still gives the sprite its bounds. Unlike a slot, the
    // rectangle starts at the origin, so x and y are its top left corner and not its middle.
    s->graphics().beginFill(0xFFFFFF, 0);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    s->setMouseEnabled(false);
    return s;
}

// The text box is w wide and one and a half times the font size high, so size 20 gives 30.
// Alignment works inside w: to centre a text on a clip's origin, callers pass -w / 2 as x. The
// label takes no touches, which leaves them to the clip around it.
std::shared_ptr<TextField> label(const std::string& name, const std::string& content, double size, double x,
                                 double y, double w, uint32_t color = 0xFFFFFF,
                                 const std::string& align = "center") {
    auto t = ClipArt::text(name, content, size, color, true, align, w, size * 1.5);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

/// The lobby's game logo: one frame per mode and locale, labelled with the mode key and the locale
/// frame ("1_pt_BR", "3_en_US", "duel_fr_FR", ...), each written in its own language.
MovieClipPtr lobbyLogo(double y, double w) {
    struct Words {
        const char* locale;
        const char* game;
        const char* draw;
        const char* duel;
    };
    static const Words words[] = {{"_pt_BR", "Paci\u00eancia", "Vira", "Duelo"},
                                  {"_en_US", "Solitaire", "Draw", "Duel"},
                                  {"_es_ES", "Solitario", "Robar", "Duelo"},
                                  {"_it_IT", "Solitario", "Pesca", "Duello"},
                                  {"_fr_FR", "Solitaire", "Pioche", "Duel"}};
    auto mc = std::make_shared<MovieClip>();
    mc->setName("lobbylogo");
    mc->setY(y);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    const char* modes[] = {"1", "3", "duel"};
    // Five locales by three modes make 15 frames, numbered in the order of the loops below:
    // "1_pt_BR" is frame 1, "3_en_US" frame 5 and "duel_fr_FR" frame 15.
    mc->setTotalFrames(static_cast<int>(std::size(words) * std::size(modes)));
    int frame = 0;
    for (const auto& word : words)
        for (const std::string mode : modes) {
            ++frame;
            mc->addLabel(mode + word.locale, frame);
            // The loop variable is a std::string, so == compares the text and not two pointers. A
            // duel reads "Solitaire - Duel"; the other modes end in their key, as in "Solitaire
            // Draw 3".
            const std::string title = mode == "duel" ? std::string(word.game) + " - " + word.duel
                                                     : std::string(word.game) + " " + word.draw + " " + mode;
            auto text = label("title", title, 44, 0, 0, w);
            // The logo takes the presses on its words (once the lobby lets it).
            text->setMouseEnabled(true);
            mc->placeChild(text, frame, frame);
        }
    mc->gotoAndStop(1);
    return mc;
}

/// A foundation's slot art: frame 1 normal, frame 2 lit (a card may go there).
MovieClipPtr house(const std::string& suit, Point p, double scale) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("house" + suit);
    mc->setTotalFrames(2);
    // Both slots sit at the clip's origin at scale 1, because placed() scales the whole clip at
    // the end; a scale given here would count twice.
    auto normal = slot("normal", {0, 0}, 1);
    auto lit = slot("lit", {0, 0}, 1, 0xFFE082);
    mc->placeChild(normal, 1, 1);
    mc->placeChild(lit, 2, 2);
    static const std::map<std::string, std::string> glyphs = {
        {"e", "\u2660"}, {"p", "\u2663"}, {"c", "\u2665"}, {"o", "\u2666"}};
    // Added without a frame range, the glyph shows on both frames. at() throws for a key outside
    // the four suits.
    auto g = ClipArt::text("suit", glyphs.at(suit), 90, 0xFFFFFF, true, "center", CARD_W, 120);
    g->setX(-CARD_W / 2);
    g->setY(-60);
    g->setAlpha(0.35);
    mc->addChild(g);
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return placed(mc, p, scale);
}

/// A highlight frame around a card place (tips and the tutorial), hidden.
std::shared_ptr<Sprite> glow(const std::string& name, Point p, double scale, uint32_t color) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().lineStyle(10, color, 0.9);
    // The path runs 6 units outside the card, 172 by 240 before scaling. Half of the 10-unit line
    // falls inward, which still leaves 1 unit clear of the card's edge.
    s->graphics().drawRoundRect(-CARD_W / 2 - 6, -CARD_H / 2 - 6, CARD_W + 12, CARD_H + 12, 18);
    s->setVisible(false);
    return placed(s, p, scale);
}

/// The stock's tip mark: the glow, which pulses on its later frames.
MovieClipPtr pulsingGlow(const std::string& name, Point p, double scale, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const int frames = 16;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto ring = std::make_shared<Shape>();
        // One pulse over the clip: the alpha falls from 0.9 to about 0.41 on frames 8 and 9 and is
        // back at 0.9 on frame 16, which matches frame 1, so a repeat shows no jump.
        const double alpha =
            f == 1 ? 0.9 : 0.35 + 0.55 * std::abs(std::cos((f - 1) * 3.14159 / (frames - 1)));
        ring->graphics().lineStyle(10, color, alpha);
        ring->graphics().drawRoundRect(-CARD_W / 2 - 6, -CARD_H / 2 - 6, CARD_W + 12, CARD_H + 12, 18);
        mc->placeChild(ring, f, f);
    }
    mc->gotoAndStop(1);
    mc->setVisible(false);
    mc->setMouseChildren(false);
    return placed(mc, p, scale);
}

/// The burst a completed move to a foundation plays: a few frames of a growing ring.
MovieClipPtr star(const std::string& suit, Point p, double scale) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("star" + suit);
    const int frames = 12;
    mc->setTotalFrames(frames);
    // Frame 1 stays empty, so the resting clip shows nothing. The ring grows from radius 56 on
    // frame 2 to 136 on frame 12, while its alpha drops from 0.83 to 0.
    for (int f = 2; f <= frames; ++f) {
        auto ring = std::make_shared<Shape>();
        const double r = 40 + 8 * f;
        ring->graphics().lineStyle(6, 0xFFE082, 1.0 - static_cast<double>(f) / frames);
        ring->graphics().drawCircle(0, 0, r);
        mc->placeChild(ring, f, f);
    }
    // Puts the clip back on its empty frame when the burst ends, ready to be played again. The
    // plain pointer is deliberate in effect: a shared one held by the clip's own script would keep
    // the clip alive through itself.
    mc->addFrameScript(frames, [raw = mc.get()] { raw->gotoAndStop(1); });
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return placed(mc, p, scale);
}

/// A button face's attention run: a light band sweeps across the face from frame 2 (frame 1 is the
/// plain face).
void addSweep(MovieClip& content, double w, double h) {
    constexpr int frames = 20;
    content.setTotalFrames(frames);
    const double band = 24;
    for (int f = 2; f <= frames; ++f) {
        auto light = ClipArt::roundRect(band, h - 8, 12, 0xFFFFFF, 0.35);
        // The band moves from the left edge on frame 2 until its right side meets the right edge
        // on the last frame. For a width of 110, x goes from -55 to 31, and 31 + 24 = 55. The 2.0
        // keeps the division in floating point.
        light->setX(-w / 2 + (w - band) * (f - 2) / (frames - 2.0));
        light->setY(-(h - 8) / 2);
        content.placeChild(light, f, f);
    }
    content.gotoAndStop(1);
}

/// A power-up button with its label, video, coin, pass and counter marks.
MovieClipPtr powerup(const std::string& name, const std::string& caption, uint32_t color, Point p) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const double w = 110, h = 72;
    auto bg = ClipArt::roundRect(w, h, 18, color, 1, 3, 0xFFFFFF);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    auto content = std::make_shared<MovieClip>();
    content->setName("content");
    content->addChild(label("text", caption, 18, -w / 2, -14, w));
    if (name == "unlock") addSweep(*content, w, h);
    mc->addChild(content);
    auto ad = std::make_shared<MovieClip>();
    ad->setName("ad_mark");
    ad->addChild(ClipArt::playTriangle(16, 18));
    ad->setX(w / 2 - 22);
    ad->setY(-h / 2 - 4);
    mc->addChild(ad);
    auto cash = std::make_shared<MovieClip>();
    cash->setName("cash_bg");
    auto pill = ClipArt::roundRect(60, 24, 12, ClipArt::GOLD);
    pill->setX(-30);
    cash->addChild(pill);
    cash->addChild(label("coins", "", 15, -30, 1, 60, 0x24344D));
    cash->setY(h / 2 - 6);
    mc->addChild(cash);
    auto vip = std::make_shared<MovieClip>();
    vip->setName("vip");
    vip->addChild(label("text", "VIP", 14, -24, 0, 48, ClipArt::GOLD));
    vip->setX(-w / 2 + 20);
    vip->setY(-h / 2 - 8);
    mc->addChild(vip);
    auto counter = std::make_shared<MovieClip>();
    counter->setName("counter");
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xE53935);
    disc->graphics().drawCircle(0, 0, 15);
    disc->graphics().endFill();
    counter->addChild(disc);
    counter->addChild(label("num", "", 16, -15, -12, 30));
    counter->setX(w / 2 - 6);
    counter->setY(-h / 2 + 4);
    mc->addChild(counter);
    // The frame round the unlock button lies 6 units outside its face and starts hidden. It
    // belongs to the button, so it moves with it and needs no place of its own.
    if (name == "unlock") {
        auto help = std::make_shared<Sprite>();
        help->setName("help_unlock");
        help->graphics().lineStyle(6, 0xFFE082, 1);
        help->graphics().drawRoundRect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, 22);
        help->setVisible(false);
        help->setMouseEnabled(false);
        mc->addChild(help);
    }
    // The restart is free and no pass changes it; a tip never costs coins and no pass marks it: those
    // buttons are drawn without their marks.
    if (name == "restart")
        for (const auto& mark : {ad, cash, vip, counter}) mark->setVisible(false);
    // Marks are hidden and not left out, so a lookup by name finds the same children on each
    // button. The tip button keeps ad_mark and counter visible.
    if (name == "dica")
        for (const auto& mark : {cash, vip}) mark->setVisible(false);
    mc->setX(p.x);
    mc->setY(p.y);
    // With the children switched off, a press on a mark or a caption counts as a press on the
    // button itself.
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

/// The coin count: a gold coin and the text `txt` on a dark plate. `frames` plates of growing width
/// (one per digit count) when the count picks its frame by the number's size.
MovieClipPtr coinCount(int frames, double baseWidth) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("credits");
    mc->setTotalFrames(frames);
    // Each frame's plate is 10 units wider than the one before: from a base of 60, frame 1 is 60
    // wide and frame 11 is 160.
    for (int f = 1; f <= frames; ++f) {
        // The plate is the count's touch area; the pill behind it gives the look.
        auto plate = ClipArt::roundRect(baseWidth + 10 * (f - 1), 30, 15, 0x000000, 0.01);
        mc->placeChild(plate, f, f);
    }
    auto coin = ClipArt::coin(13);
    coin->setX(15);
    coin->setY(15);
    mc->addChild(coin);
    // One text serves all frames, so its box is sized for the widest plate. Base 60 with 11 frames
    // gives 60 + 100 - 36 = 124, which from x 32 ends at 156, inside the 160 of the last plate.
    mc->addChild(label("txt", "...", 17, 32, 4, baseWidth + 10 * (frames - 1) - 36, ClipArt::GOLD, "left"));
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

/// The plate behind the coin count: three widths for ever longer counts.
MovieClipPtr coinPill(int frames) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("pill");
    mc->setTotalFrames(frames);
    // Three frames give widths of 120, 140 and 160. The pill has its own frames, apart from those
    // of the count, so the two have to be set separately.
    for (int f = 1; f <= frames; ++f)
        mc->placeChild(ClipArt::roundRect(120 + 20 * (f - 1), 34, 17, 0x000000, 0.4, 2, ClipArt::GOLD), f, f);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// The sign-in button: its caption and the hit area `hb` that takes the tap.
MovieClipPtr loginButton(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->addChild(ClipArt::roundRect(120, 34, 17, ClipArt::POSITIVE, 1, 2, 0xFFFFFF));
    mc->addChild(label("label", ClipArt::artText("enter"), 16, 0, 6, 120));
    auto hb = ClipArt::hitbox(120, 34, "hb");
    hb->setButtonMode(true);
    mc->addChild(hb);
    return mc;
}

/// The coin count and the sign-in prompt of a table, placed from `origin` (the plate's corner):
/// the count on its plate for a signed-in player, the prompt's text and button for a guest.
void addCoinsAndSignIn(DisplayObjectContainer& into, Point origin, int countFrames,
                       const std::string& loginName, Point joinAt, const std::string& joinAlign) {
    auto pill = coinPill(3);
    pill->setX(origin.x);
    pill->setY(origin.y);
    into.addChild(pill);
    // Several frames mean a plate that grows from 60. A single frame gets a fixed 112, which with
    // the inset of 4 leaves 4 units free at the right end of the 120-wide pill.
    auto count = coinCount(countFrames, countFrames > 1 ? 60 : 112);
    count->setX(origin.x + 4);
    count->setY(origin.y + 2);
    into.addChild(count);
    into.addChild(label("join_text", ClipArt::artText("joinRankingSmall"), 15, joinAt.x, joinAt.y, 170, 0xFFFFFF,
                        joinAlign));
    // The sign-in button has the same corner as the pill and covers the pill and most of the
    // count. Nothing is hidden here, so the choice between the guest's parts and the player's is
    // left to the user of the clip.
    auto login = loginButton(loginName);
    login->setX(origin.x);
    login->setY(origin.y);
    into.addChild(login);
}

// Shared by the bar and by besideFigure, so that a new width moves the cells and the floating
// points figure together.
double infoBarWidth(bool landscape) {
    return landscape ? 640 : 600;
}

/// A five-pointed star of outer radius `r` centred on (cx, cy).
std::shared_ptr<Shape> pointsStar(double cx, double cy, double r) {
    auto star = std::make_shared<Shape>();
    star->setName("pts_star");
    auto& g = star->graphics();
    g.beginFill(ClipArt::GOLD);
    // Ten corners, 36 degrees apart, starting at the top: even ones lie on the outer radius, odd
    // ones at 0.45 of it. For a radius of 7 the inner corners are 3.15 from the centre.
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, d = k % 2 ? r * 0.45 : r;
        const double px = cx + d * std::cos(a), py = cy + d * std::sin(a);
        if (k == 0) {
            g.moveTo(px, py);
        } else {
            g.lineTo(px, py);
        }
    }
    g.endFill();
    return star;
}

/// The info bar: errors, time, moves and points, three with their captions.
MovieClipPtr infoBar(bool landscape) {
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bar");
    const double w = infoBarWidth(landscape), h = 54;
    // One plate per felt colour: 1 any other (green), 2 blue, 3 red, 4 black.
    bar->setTotalFrames(4);
    const std::pair<uint32_t, double> plates[] = {
        {0x000000, 0.35}, {0x0D2B5C, 0.55}, {0x5C0D12, 0.55}, {0x000000, 0.6}};
    for (int f = 1; f <= 4; ++f) {
        const auto& [colour, alpha] = plates[f - 1];
        bar->placeChild(ClipArt::roundRect(w, h, 16, colour, alpha), f, f);
    }
    bar->gotoAndStop(1);
    const double cell = w / 4;
    const char* values[] = {"mistakes", "timer", "moves", "pts"};
    // Three captions for four values: index 3 is the points cell, which takes the star branch
    // below and so does not read this array.
    const char* captions[] = {"mistakes_txt", "time_txt", "play_txt"};
    for (int i = 0; i < 4; ++i) {
        const double x = cell * i;
        if (i == 3) {
            // The points carry a star over their figure; the table writes the other three captions.
            bar->addChild(pointsStar(x + cell / 2, 11, 7));
        } else {
            bar->addChild(label(captions[i], "", 13, x, 3, cell, 0xDDE6D5));
            // A dark twin of the caption at the same spot, hidden at first. Showing one and hiding
            // the other changes the colour, but a text has to be written to both to stay equal.
            auto dark = label(std::string(captions[i]) + "_dark", "", 13, x, 3, cell, 0x24344D);
            dark->setVisible(false);
            bar->addChild(dark);
        }
        bar->addChild(label(values[i], i == 1 ? "00:00" : "0", 20, x, 22, cell));
    }
    // The floating figures: a points deduction and the extra undo.
    const Point spot = SolitaireClips::pointsLabelSpot(landscape);
    const Point undo = SolitaireClips::undoLabelSpot(landscape);
    // The box reaches 12 units past the bar's end: lying, 640 - 592 + 12 = 60 wide. Two equal
    // labels on one spot leave room for a second deduction while the first is still on screen.
    auto a1 = label("pts_anim1", "", 18, spot.x, spot.y, w - spot.x + 12, 0xFF8A80, "left");
    auto a2 = label("pts_anim2", "", 18, spot.x, spot.y, w - spot.x + 12, 0xFF8A80, "left");
    auto m = label("moves_anim", "+1", 18, undo.x, undo.y, infoBarWidth(landscape) / 8, 0xB9F6CA, "left");
    bar->addChild(a1);
    bar->addChild(a2);
    bar->addChild(m);
    // The position shifts whatever the bar holds. Upright, the coin plate's corner at {360, -78}
    // in the bar lands at (380, 18) on the screen, so moving the bar moves the coin count and the
    // sign-in button too.
    bar->setX(landscape ? 250 : 20);
    bar->setY(landscape ? 6 : 96);
    if (landscape) {
        // Lying, the bar's children take no touches. Upright they must keep them, because the
        // sign-in button and the coin count are among them.
        bar->setMouseChildren(false);
    } else {
        // Upright, the bar holds the coin count and the sign-in prompt, in the strip above it.
        addCoinsAndSignIn(*bar, {360, -78}, 11, "loginBt", {185, -70}, "right");
    }
    return bar;
}

/// The result panel's headline `anim`: a burst of sparks that opens out (frames 2 to 51) and then
/// turns for as long as the panel stays (52 on); its `text` clip has a frame per locale, each with the
/// locale's own caption clip, whose underline draws itself once (from frame 2).
MovieClipPtr headline(double w) {
    constexpr int FRAMES = 80, OPENED = 51, SPARKS = 10, UNDERLINE = 12;
    auto anim = std::make_shared<MovieClip>();
    anim->setName("anim");
    anim->setTotalFrames(FRAMES);
    for (int f = 2; f <= FRAMES; ++f) {
        auto burst = std::make_shared<Shape>();
        // Goes from 0.02 on frame 2 through 0.5 on frame 26 to 1 on frame 51, where min() holds it
        // for the rest of the clip. Radius, height and alpha of the burst all follow it.
        const double open = std::min(1.0, (f - 1) / static_cast<double>(OPENED - 1));
        const double turn = f > OPENED ? (f - OPENED) * 0.06 : 0;
        for (int k = 0; k < SPARKS; ++k) {
            // Ten sparks stand 36 degrees apart. Fully open, the ring is 160 units wide to each
            // side but 18 high, a flat ellipse round the headline. After frame 51 each frame adds
            // 0.06 radians.
            const double a = k * 2 * 3.14159265 / SPARKS + turn;
            burst->graphics().beginFill(k % 2 ? ClipArt::GOLD : ClipArt::POSITIVE, 0.35 + 0.55 * open);
            burst->graphics().drawCircle(std::cos(a) * (40 + 120 * open), 22 + std::sin(a) * 18 * open, 5);
            burst->graphics().endFill();
        }
        anim->placeChild(burst, f, f);
    }
    auto text = std::make_shared<MovieClip>();
    text->setName("text");
    // French comes before Italian here, while the lobby logo has Italian first. A frame is
    // therefore best chosen by its locale label, not by a number carried over from another clip.
    const char* locales[] = {"_pt_BR", "_en_US", "_es_ES", "_fr_FR", "_it_IT"};
    text->setTotalFrames(5);
    for (int i = 0; i < 5; ++i) {
        auto caption = std::make_shared<MovieClip>();
        caption->setName(locales[i]);
        caption->setTotalFrames(UNDERLINE);
        // The text starts empty and is reached by name: "text", then the locale, then "caption".
        // Since each locale has a caption of its own, writing to one leaves the other four empty.
        caption->addChild(label("caption", "", 30, -w / 2, 0, w, ClipArt::POSITIVE));
        for (int f = 2; f <= UNDERLINE; ++f) {
            // The line is about 18 units long on frame 2 and reaches 200 on frame 12. Moving it
            // left by half its length keeps it centred while it grows.
            const double lw = 200.0 * (f - 1) / (UNDERLINE - 1);
            auto line = ClipArt::roundRect(lw, 4, 2, ClipArt::GOLD);
            line->setX(-lw / 2);
            line->setY(46);
            caption->placeChild(line, f, f);
        }
        caption->gotoAndStop(1);
        text->placeChild(caption, i + 1, i + 1);
        text->addLabel(locales[i], i + 1);
    }
    text->gotoAndStop(1);
    anim->addChild(text);
    anim->gotoAndStop(1);
    // The headline lets touches through, so its wide burst does not block what lies under it.
    anim->setMouseChildren(false);
    anim->setMouseEnabled(false);
    return anim;
}

/// The own picture, as every table's avatar widget.
std::shared_ptr<Avatar> ownAvatar(Point p, double scale) {
    auto a = std::make_shared<Avatar>();
    a->setName("avatar_img");
    a->setX(p.x);
    a->setY(p.y);
    a->setScale(scale);
    return a;
}

}  // namespace

// Columns count from 1. Upright they stand 90 apart, so columns 1 to 4 share their x with the
// foundations (50 to 320), column 5 with the waste (410) and column 7 with the stock (590). Change
// one of these and the others must follow to stay in line.
Point SolitaireClips::columnPoint(int column, bool landscape) {
    const int i = column - 1;
    return landscape ? Point{318.0 + 100 * i, 122} : Point{50.0 + 90 * i, 380};
}

namespace {

/// Right of the figure of the bar's cell (0 to 3), on its line.
Point besideFigure(int cell, bool landscape) {
    // The result is in the bar's own coordinates: half a cell reaches the middle of the figure,
    // and 32 more clear it. For cell 3 lying that is 160 * 3.5 + 32 = 592. The y of 22 is the one
    // infoBar gives the figures.
    const double w = infoBarWidth(landscape) / 4;
    return {w * (cell + 0.5) + 32, 22};
}

}  // namespace

Point SolitaireClips::pointsLabelSpot(bool landscape) {
    return besideFigure(3, landscape);
}

Point SolitaireClips::undoLabelSpot(bool landscape) {
    return landscape ? Point{99.7, 238} : Point{277, 62.3};
}

Point SolitaireClips::foundationPoint(const std::string& suit, bool landscape) {
    // A suit that matches no key leaves the index at 0 and gets the place of "e". Lying, the slots
    // go down from y 160 in steps of 130; upright, they go right from x 50 in steps of 90.
    int i = 0;
    for (int k = 0; k < 4; ++k)
        if (suit == SUITS[k]) i = k;
    return landscape ? Point{1050, 160.0 + 130 * i} : Point{50.0 + 90 * i, 230};
}

void SolitaireClips::registerAll() {
    // A static local is initialised once, so later calls register nothing again and callers need
    // not keep track.
    static const bool done = [] {
        // The orientation is read inside the factory, so a clip created after the screen has
        // turned gets the new layout. A clip that already exists keeps the one it was built with.
        ClipLibrary::registerSymbol("SolitaireScreen", [] { return solitaireScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("SolitaireLobby", [] { return lobby(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("SolitaireEndScreen", [] { return endScreen(Screen::isLandscape()); });
        ClipLibrary::registerSymbol("HandTip", [] { return handTip(); });
        ClipLibrary::registerSymbol("SolitairePause", [] { return pauseOverlay(Screen::isLandscape()); });
        SolitaireTutorialClips::registerAll();
        SolitaireDuelClips::registerAll();
        SolitaireFlashClips::registerAll();
        return true;
    }();
    (void)done;
}

MovieClipPtr SolitaireClips::solitaireScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitaireScreen");
    mc->setName("SolitaireScreen");
    // The shared table parts go in first, so the felt's slots, the cards' layer and the buttons
    // added below are drawn over them.
    TableClipAssembly::fill(*mc, {}, landscape);
    // One player and no match score: the figures are in the info bar.
    if (auto board = mc->getChildByName("scoreboard")) mc->removeChild(board.get());
    // One scale serves slots, marks, glows and bursts, so a card laid on a mark with the mark's
    // scale fits the slot beneath it.
    const double scale = cardScale(landscape);
    mc->addChild(infoBar(landscape));
    mc->addChild(SolitaireDuelClips::duelHeader(landscape));

    const Point deck = landscape ? Point{96, 122} : Point{590, 230};
    // Lying down, the waste fans out under the stock, its first card clear of the felt's rim.
    const Point waste = landscape ? Point{96, 286} : Point{410, 230};
    mc->addChild(slot("deck_slot", deck, scale));
    mc->addChild(mark("posdeck", deck, scale));
    mc->addChild(mark("posdiscard", waste, scale));
    // The stock's touch area has 8 units to spare on each side. A hitbox starts at its corner
    // while `deck` is a card's centre, hence the half size and the 8 taken off below.
    auto area = ClipArt::hitbox(CARD_W * scale + 16, CARD_H * scale + 16, "deck_area");
    area->setX(deck.x - CARD_W * scale / 2 - 8);
    area->setY(deck.y - CARD_H * scale / 2 - 8);
    mc->addChild(area);
    // The count's chip is centred on x and starts 4 units below the stock's lower edge. Touches
    // are off for it, so it does not take presses meant for the table.
    auto count = std::make_shared<MovieClip>();
    count->setName("deckmark");
    auto chip = ClipArt::roundRect(44, 26, 13, 0x000000, 0.55);
    chip->setX(-22);
    count->addChild(chip);
    count->addChild(label("text", "", 15, -22, 2, 44));
    count->setX(deck.x + (landscape ? 0 : -10));
    count->setY(deck.y + CARD_H * scale / 2 + 4);
    count->setMouseEnabled(false);
    count->setMouseChildren(false);
    mc->addChild(count);
    mc->addChild(pulsingGlow("help_deck", deck, scale, 0xFFE082));

    // Upright, the column zones start at 314, just under the foundations' zone, which ends at 165
    // + 140 = 305, so the two do not overlap.
    const double top = landscape ? 60 : 314;
    const double bottom = landscape ? 640 : 1040;
    for (int c = 1; c <= 7; ++c) {
        const Point p = columnPoint(c, landscape);
        mc->addChild(slot("column" + std::to_string(c), p, scale));
        mc->addChild(mark("pos" + std::to_string(c), p, scale));
        // Half the distance between two columns, so neighbouring zones meet without gap or
        // overlap. Lying, column 1 covers 268 to 368 and column 2 begins at 368; the last ends at
        // 968, short of the foundations' zone at 980.
        const double half = landscape ? 50 : 45;
        mc->addChild(zone("hitbox" + std::to_string(c), p.x - half, top, 2 * half, bottom - top));
    }
    for (const char* suit : SUITS) {
        const Point p = foundationPoint(suit, landscape);
        // Five clips share one point, stacked from the slot up to the burst. The tip's glow and
        // the tutorial's glow have separate names and colours, so either can be shown without
        // touching the other.
        mc->addChild(house(suit, p, scale));
        mc->addChild(mark(std::string("pos") + suit, p, scale));
        mc->addChild(glow(std::string("help") + suit, p, scale, 0xFFE082));
        mc->addChild(glow(std::string("tutorial") + suit, p, scale, 0x80D8FF));
        mc->addChild(star(suit, p, scale));
    }
    // The foundations' drop zone covers the four slots.
    if (landscape)
        mc->addChild(zone("hitbox8", 980, 90, 140, 540));
    else
        mc->addChild(zone("hitbox8", 5, 165, 360, 140));
    // A single glow serves all seven columns. It starts hidden at (0, 0) and has to be moved to a
    // card's place before it is shown.
    auto columnHelp = glow("column_help", {0, 0}, scale, 0xFFE082);
    mc->addChild(columnHelp);

    // In the order undo, restart or surrender, tip, unlock. Lying, they form a block of two by
    // two; upright, a row at y 1075.
    const Point buttons[] = {
        landscape ? Point{60, 440} : Point{110, 1075}, landscape ? Point{176, 440} : Point{250, 1075},
        landscape ? Point{60, 540} : Point{390, 1075}, landscape ? Point{176, 540} : Point{530, 1075}};
    mc->addChild(powerup("undo", "undo", 0x3C7DD9, buttons[0]));
    mc->addChild(powerup("restart", "restart", 0x8E5BD0, buttons[1]));
    // Duels give up where a solo deal restarts.
    auto giveUp = powerup("surrender", "surrender", 0xC0392B, buttons[1]);
    // Its press runs frames 2 to 24 and rests there.
    giveUp->setTotalFrames(24);
    {
        // A plain pointer, since the scripts are held by the clip they stop and a shared one would
        // keep it alive through itself. The stop on frame 1 holds the button at rest until it is
        // played from frame 2.
        MovieClip* self = giveUp.get();
        giveUp->addFrameScript(1, [self] { self->stop(); });
        giveUp->addFrameScript(24, [self] { self->stop(); });
    }
    // It has the same place as the restart button, so one of the two has to be hidden whenever the
    // other is shown.
    giveUp->setVisible(false);
    mc->addChild(giveUp);
    mc->addChild(powerup("dica", "tip", 0x2E9E6A, buttons[2]));
    mc->addChild(powerup("unlock", "unlock", 0xE08A1E, buttons[3]));

    auto complete = std::make_shared<MovieClip>();
    complete->setName("complete");
    complete->setTotalFrames(2);
    auto body = ClipArt::roundRect(170, 56, 28, ClipArt::POSITIVE, 1, 3, 0xFFFFFF);
    body->setX(-85);
    body->setY(-28);
    complete->addChild(body);
    auto content = std::make_shared<MovieClip>();
    content->setName("content");
    content->addChild(label("text", "complete", 20, -85, -15, 170));
    // The sweep belongs to the content clip, whose frames run apart from the button's own two: the
    // face can shine while the button stays on frame 1.
    addSweep(*content, 170, 56);
    complete->addChild(content);
    {
        // The press plays from frame 2 and rests on the last frame.
        MovieClip* self = complete.get();
        // Asking for totalFrames() ties the stop to the last frame even if the count above
        // changes. With two frames it is frame 2, the one where a press starts.
        complete->addFrameScript(complete->totalFrames(), [self] { self->stop(); });
    }
    complete->gotoAndStop(1);
    complete->setX(landscape ? 568 : 320);
    complete->setY(landscape ? 604 : 990);
    complete->setMouseChildren(false);
    complete->setButtonMode(true);
    mc->addChild(complete);

    // An empty layer added after the piles' marks and the buttons. What is put into it is drawn
    // over those, but under the avatar and the nick that follow.
    auto cards = std::make_shared<MovieClip>();
    cards->setName("btncards");
    mc->addChild(cards);
    mc->addChild(ownAvatar(landscape ? Point{36, 32} : Point{40, 58}, 0.5));
    // Lying, the guest's join text starts at the same (66, 20), so the nick and that text are
    // meant to take turns there.
    auto nick = label("nick", "", 16, 66, landscape ? 20 : 46, 180, 0xFFFFFF, "left");
    mc->addChild(nick);
    // Lying, the coin count and the sign-in prompt stand between the info bar and the menu.
    if (landscape) addCoinsAndSignIn(*mc, {895, 16}, 1, "login_bt", {66, 20}, "left");
    return mc;
}

MovieClipPtr SolitaireClips::lobby(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitaireLobby");
    mc->setName("SolitaireLobby");
    mc->setTotalFrames(2);
    // The frame records the orientation, 2 for lying and 1 for upright. The parts below are added
    // without a frame range, so a change of frame does not lay them out anew.
    mc->gotoAndStop(landscape ? 2 : 1);
    const double w = landscape ? 1137 : 640;
    auto felt = SolitaireClips::felt(landscape);
    // The felt takes the taps that miss the lobby's parts: nothing reaches the table beneath, and
    // a tap on the lobby closes an open ranking panel.
    felt->setMouseChildren(false);
    mc->addChild(felt);
    mc->addChild(lobbyLogo(landscape ? 24 : 120, w));

    // The mode cards: duel left, draw one centre, draw three right (the carousel's start).
    const double step = landscape ? 315.55 : 389.55;
    const double cx = w / 2, cy = landscape ? 330 : 560;
    struct Mode {
        const char* name;
        const char* img;
        uint32_t color;
    };
    const Mode modes[] = {{"containerduel", "imgduel", SolitaireModeArt::colour("imgduel")},
                          {"container1", "img1", SolitaireModeArt::colour("img1")},
                          {"container3", "img3", SolitaireModeArt::colour("img3")}};
    for (int i = 0; i < 3; ++i) {
        auto card = std::make_shared<MovieClip>();
        card->setName(modes[i].name);
        const double cw = 260, ch = 300;
        auto bg = ClipArt::roundRect(cw, ch, 24, 0xFFFFFF, 1, 4, modes[i].color);
        bg->setX(-cw / 2);
        bg->setY(-ch / 2);
        card->addChild(bg);
        // Each card holds all three pictures and shows its own, so another picture can be chosen
        // by visibility alone, with nothing to build.
        for (const char* img : {"img1", "img3", "imgduel"}) {
            auto pic = SolitaireModeArt::picture(img);
            pic->setVisible(std::string(img) == modes[i].img);
            card->addChild(pic);
        }
        card->addChild(label("classic", "", 26, -cw / 2, 40, cw, 0x24344D));
        card->addChild(label("modelabel", "", 18, -cw / 2, 80, cw, 0x5A6478));
        card->addChild(label("online", "", 15, -cw / 2, 112, cw, 0x2E9E6A));
        // The ribbon says its word in each language, one labelled frame per locale.
        auto ribbon = std::make_shared<MovieClip>();
        ribbon->setName("ribbon");
        const std::pair<const char*, const char*> words[] = {{"_pt_BR", "NOVO"},  {"_en_US", "NEW"},
                                                             {"_es_ES", "NUEVO"}, {"_fr_FR", "NOUVEAU"},
                                                             {"_it_IT", "NUOVO"}, {"_de_DE", "NEU"}};
        // Must match the number of entries in `words`: six, one more than the lobby logo's
        // locales, as German is included here.
        ribbon->setTotalFrames(6);
        int frame = 1;
        for (const auto& [locale, word] : words) {
            ribbon->addLabel(locale, frame);
            ribbon->placeChild(label("text", word, 16, -cw / 2 + 10, -ch / 2 + 8, 90, 0xC0392B), frame,
                               frame);
            ++frame;
        }
        ribbon->gotoAndStop(1);
        card->addChild(ribbon);
        // The card's origin lies left of its middle, where the carousel's fixed stops are; its drawing
        // is moved so that the middle card stays in the screen's middle.
        const double left = SolitaireClips::modeCardLeftX(landscape), toMiddle = cx - step - left;
        // Comes after the last part is added, since a later one would miss the shift. On the
        // middle card the sum is left + step + (cx - step - left) = cx, so its drawing is centred
        // whatever modeCardLeftX returns.
        for (const auto& part : card->children()) part->setX(part->x() + toMiddle);
        card->setX(left + step * i);
        card->setY(cy);
        // The lobby opens on the middle card. The side cards are nearly transparent but still
        // visible, so a fade needs no switch of visibility.
        card->setAlpha(i == 1 ? 1 : 0.05);
        card->setMouseChildren(false);
        mc->addChild(card);
    }
    // Capturing by reference holds because the lambda is called just below, while mc and cy exist;
    // it must not be stored for later.
    auto arrow = [&](const std::string& name, double x, bool left) {
        auto a = std::make_shared<MovieClip>();
        a->setName(name);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0x000000, 0.35);
        disc->graphics().drawCircle(0, 0, 34);
        disc->graphics().endFill();
        a->addChild(disc);
        a->addChild(left ? ClipArt::chevron(6, 0xFFFFFF, 8, -16, -8, 0, 8, 16)
                         : ClipArt::chevron(6, 0xFFFFFF, -8, -16, 8, 0, -8, 16));
        a->setX(x);
        a->setY(cy);
        a->setMouseChildren(false);
        a->setButtonMode(true);
        mc->addChild(a);
    };
    arrow("leftarrow", cx - 190, true);
    arrow("rightarrow", cx + 190, false);
    const char* balls[] = {"ballduel", "ball1", "ball3"};
    // The dots follow the order of the cards, duel, draw one, draw three, 30 units apart round the
    // centre. All three start on frame 1, the small dim dot, so the lit frame 2 still has to be
    // chosen for the current mode.
    for (int i = 0; i < 3; ++i) {
        auto ball = std::make_shared<MovieClip>();
        ball->setName(balls[i]);
        ball->setTotalFrames(2);
        auto off = std::make_shared<Shape>();
        off->graphics().beginFill(0xFFFFFF, 0.4);
        off->graphics().drawCircle(0, 0, 8);
        off->graphics().endFill();
        auto on = std::make_shared<Shape>();
        on->graphics().beginFill(0xFFFFFF, 1);
        on->graphics().drawCircle(0, 0, 10);
        on->graphics().endFill();
        ball->placeChild(off, 1, 1);
        ball->placeChild(on, 2, 2);
        ball->gotoAndStop(1);
        ball->setX(cx + 30 * (i - 1));
        ball->setY(cy + 180);
        ball->setMouseEnabled(false);
        mc->addChild(ball);
    }
    auto banner = std::make_shared<MovieClip>();
    banner->setName("highscoreBanner");
    banner->setTotalFrames(2);
    // The labels are mode keys and not frame numbers: "3" lies on frame 2, so the key has to be
    // passed as a label. There is none for the duel.
    banner->addLabel("1", 1);
    banner->addLabel("3", 2);
    auto bannerBg = ClipArt::roundRect(300, 64, 18, 0x000000, 0.35);
    bannerBg->setX(-150);
    banner->addChild(bannerBg);
    banner->addChild(label("title", "", 15, -150, 4, 300));
    banner->addChild(label("points", "", 24, -150, 26, 300, ClipArt::GOLD));
    auto topRanking = std::make_shared<MovieClip>();
    topRanking->setName("topRanking");
    banner->addChild(topRanking);
    banner->setX(cx);
    banner->setY(landscape ? 96 : 250);
    banner->setMouseChildren(false);
    banner->setVisible(false);
    mc->addChild(banner);

    auto play = ClipArt::button("playButton", 260, 76, ClipArt::POSITIVE, "PLAY", 30);
    play->setX(cx - 130);
    play->setY(landscape ? 545 : 850);
    mc->addChild(play);

    auto header = std::make_shared<MovieClip>();
    header->setName("header");
    header->setTotalFrames(2);
    auto enter = label("text", "", 18, 0, 10, 160, 0xFFFFFF, "left");
    // The text exists on frame 1 and the avatar on frame 2, so changing the frame swaps the
    // guest's greeting for the player's picture with no visibility to set.
    header->placeChild(enter, 1, 1);
    auto avatar = std::make_shared<Avatar>();
    avatar->setName("avatar");
    avatar->setScale(0.5);
    avatar->setX(30);
    avatar->setY(28);
    header->placeChild(avatar, 2, 2);
    header->gotoAndStop(1);
    header->setX(landscape ? 20 : 20);
    header->setY(landscape ? 14 : 30);
    header->setMouseChildren(false);
    mc->addChild(header);
    auto coins = std::make_shared<MovieClip>();
    coins->setName("coinsHeader");
    coins->addChild(label("coinText", "...", 18, 0, 0, 120, ClipArt::GOLD, "left"));
    coins->setX(landscape ? 110 : 110);
    coins->setY(landscape ? 26 : 42);
    mc->addChild(coins);
    auto ranking = std::make_shared<MovieClip>();
    ranking->setName("rankingHitbox");
    auto rbg = ClipArt::roundRect(140, 44, 22, 0x000000, 0.35);
    ranking->addChild(rbg);
    ranking->addChild(label("label", "", 17, 0, 10, 140));
    ranking->setX(w - 230);
    ranking->setY(landscape ? 16 : 32);
    ranking->setMouseChildren(false);
    mc->addChild(ranking);
    // The in-game menu's button, where the table shows its own.
    auto menu = ClipLibrary::createAs<MovieClip>("MenuIcon");
    // Without a registered icon an empty clip takes its place, so the position calls below and a
    // lookup of "menu" still have an object to work on.
    if (!menu) menu = std::make_shared<MovieClip>();
    menu->setName("menu");
    menu->setX(w - 48);
    menu->setY(44);
    mc->addChild(menu);
    auto leave = ClipArt::closeCross("leave", 22);
    leave->setX(w - 260);
    leave->setY(landscape ? 38 : 54);
    mc->addChild(leave);
    auto rankingBanner = std::make_shared<MovieClip>();
    rankingBanner->setName("rankingBanner");
    // Starts hidden and empty. As the last child it lies on top, so what is put into it covers the
    // rest of the lobby.
    rankingBanner->setVisible(false);
    mc->addChild(rankingBanner);
    return mc;
}

MovieClipPtr SolitaireClips::endScreen(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitaireEndScreen");
    mc->setName("SolitaireEndScreen");
    mc->setTotalFrames(2);
    mc->gotoAndStop(landscape ? 2 : 1);
    const double w = landscape ? 620 : 560, h = landscape ? 600 : 740;
    // The panel is drawn round the clip's origin, so x runs from -w / 2 to w / 2 and y from -h / 2
    // to h / 2; the places below are measured from those edges.
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    mc->addChild(headline(w));
    // headline() names its clip "anim", which is how it is found again here to be set 20 units
    // below the panel's top edge.
    if (auto anim = mc->getChildByName("anim")) anim->setY(-h / 2 + 20);
    mc->addChild(label("score", "", 20, -w / 2, -h / 2 + 70, w, ClipArt::HEADER));
    mc->addChild(label("points", "", 40, -w / 2, -h / 2 + 100, w, ClipArt::HEADER));
    // Caption and value names are listed in pairs because they follow no single pattern: "tip"
    // goes with "tips_qtd".
    const char* rows[][2] = {{"moves", "moves_qtd"},       {"time", "time_qtd"},
                             {"mistakes", "mistakes_qtd"}, {"undo", "undo_qtd"},
                             {"unlock", "unlock_qtd"},     {"tip", "tips_qtd"},
                             {"restart", "restart_qtd"},   {"ranking", "ranking_qtd"}};
    // A running position for rows, ribbon and description. Lying, it starts at -130, and eight
    // rows of 34 bring it to 142; the ribbon then stands at 148 and the description at 190.
    // Another row pushes both down by 34.
    double y = -h / 2 + 170;
    for (const auto& row : rows) {
        mc->addChild(label(row[0], "", 18, -w / 2 + 40, y, w / 2 - 40, 0x5A6478, "left"));
        mc->addChild(label(row[1], "", 18, 0, y, w / 2 - 40, ClipArt::HEADER, "right"));
        y += 34;
    }
    // The ranking message: a ribbon whose colour tells the kind (frames 6 to 12), its text on top.
    auto rankingLabel = std::make_shared<MovieClip>();
    rankingLabel->setName("ranking_label");
    rankingLabel->setTotalFrames(12);
    const uint32_t ribbons[] = {ClipArt::HEADER, ClipArt::SPECIAL,  ClipArt::INFO,    ClipArt::GOLD,
                                ClipArt::GOLD,   ClipArt::POSITIVE, ClipArt::POSITIVE};
    // Frames 1 to 5 have no ribbon, and the colours are read at f - 6, so seven entries serve
    // frames 6 to 12. Adding a kind means raising the frame total, this limit and the text's range
    // together with the colours.
    for (int f = 6; f <= 12; ++f) {
        auto ribbon = ClipArt::roundRect(w - 60, 36, 18, ribbons[f - 6], 0.9);
        ribbon->setX(-w / 2 + 30);
        rankingLabel->placeChild(ribbon, f, f);
    }
    rankingLabel->placeChild(label("text", "", 18, -w / 2 + 30, 6, w - 60, 0xFFFFFF), 1, 12);
    rankingLabel->gotoAndStop(6);
    rankingLabel->setY(y + 6);
    rankingLabel->setMouseChildren(false);
    mc->addChild(rankingLabel);
    y += 44;
    auto desc = label("desc", "", 15, -w / 2 + 20, y + 4, w - 40, 0x5A6478);
    mc->addChild(desc);
    // Measured from the panel's bottom and not from the running y, so the buttons stay put when
    // rows are added. Lying, they start at 230, 40 units below the top of the description.
    const double by = h / 2 - 70;
    auto join = ClipArt::button("join_bt", 160, 54, ClipArt::INFO, "", 0);
    // The button is made with an empty caption and given a child named "label", so its text can be
    // set through that name.
    auto joinLabel = label("label", "", 18, 0, 14, 160);
    join->addChild(joinLabel);
    join->setX(-w / 2 + 30);
    join->setY(by);
    mc->addChild(join);
    auto share = ClipArt::button("share", 150, 54, ClipArt::SPECIAL, " ", 20);
    // Share is centred, with join on its left and ok on its right. On the 560-wide upright panel
    // they cover -250 to -90, -75 to 75 and 100 to 250, with 15 units or more between them.
    share->setX(-75);
    share->setY(by);
    mc->addChild(share);
    auto ok = ClipArt::button("ok", 150, 54, ClipArt::POSITIVE, " ", 22);
    ok->setX(w / 2 - 180);
    ok->setY(by);
    mc->addChild(ok);
    return mc;
}

MovieClipPtr SolitaireClips::creditsDialog(bool landscape) {
    auto mc = std::make_shared<SymbolClip>("SolitaireDialogs");
    // The clip is named "SolitaireDialogs", not after the method, so a lookup by name has to use
    // that.
    mc->setName("SolitaireDialogs");
    const double w = landscape ? 560 : 520, h = 320;
    auto bg = ClipArt::panel(w, h);
    bg->setX(-w / 2);
    bg->setY(-h / 2);
    mc->addChild(bg);
    mc->addChild(label("saldoTitle", "", 24, -w / 2, -h / 2 + 40, w, ClipArt::HEADER));
    mc->addChild(label("matchValueTitle", "", 18, -w / 2, -h / 2 + 84, w, 0x5A6478));
    auto coins = ClipArt::coin(30);
    coins->setName("coins1");
    coins->setY(-10);
    mc->addChild(coins);
    auto newgame = ClipArt::button("newgame", 200, 60, ClipArt::POSITIVE, "", 0);
    newgame->setX(20);
    newgame->setY(h / 2 - 90);
    newgame->addChild(label("newgametxt", "", 20, 0, 16, 200));
    mc->addChild(newgame);
    auto leave = ClipArt::button("leave", 200, 60, ClipArt::NEGATIVE, "", 0);
    // Mirrors the new game button: leave covers -220 to -20 and newgame 20 to 220, which keeps 40
    // units between the two choices.
    leave->setX(-220);
    leave->setY(h / 2 - 90);
    leave->addChild(label("leavetxt", "", 20, 0, 16, 200));
    mc->addChild(leave);
    auto close = ClipArt::closeCross("close", 22);
    close->setX(w / 2 - 30);
    close->setY(-h / 2 + 30);
    mc->addChild(close);
    return mc;
}

MovieClipPtr SolitaireClips::handTip() {
    auto mc = std::make_shared<SymbolClip>("HandTip");
    mc->setName("HandTip");
    const int frames = 16;
    mc->setTotalFrames(frames);
    for (int f = 1; f <= frames; ++f) {
        auto hand = std::make_shared<Shape>();
        // The hand bobs twice in a run: it is 10 units down on frames 4 and 12 and back up on 8
        // and 16. Frame 1 is set to 0 because the formula would give 3.8 there, and the hand rests
        // on that frame.
        const double dy = f == 1 ? 0 : 10 * std::abs(std::sin(f * 3.14159 / 8));
        // Outlined, so that it reads on a card's white face as on the felt.
        hand->graphics().lineStyle(5, 0x1B2233, 0.9);
        hand->graphics().beginFill(0xFFFFFF, 0.95);
        hand->graphics().drawCircle(0, dy, 26);
        hand->graphics().endFill();
        hand->graphics().beginFill(0xFFFFFF, 0.95);
        // The finger reaches upward from the round palm, and both use dy, so the hand moves as one
        // piece.
        hand->graphics().drawRoundRect(-10, dy - 70, 20, 60, 10);
        hand->graphics().endFill();
        mc->placeChild(hand, f, f);
    }
    // Holds the hand still on frame 1 until it is played, and stops it there again when play comes
    // back to that frame.
    mc->addFrameScript(1, [raw = mc.get()] { raw->stop(); });
    mc->gotoAndStop(1);
    // The hand is drawn over the thing it points at, so it must let the touches through to the
    // card or button beneath.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace zt
