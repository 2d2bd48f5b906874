// The ranking panel's drawing: frames "port", "land" and "land_solitaire", the six row cards, the
// trophy marks, the three list buttons and the page bar.
#include <cmath>
#include <tuple>

#include "graphics/ranking/RankingPanel.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The landscape width serves both landscape frames, which share one drawing in build().
constexpr double PORT_W = 608, LAND_W = 767;
// A card of 50 on a step of 54 leaves 4 between neighbours. OWN_Y holds card1 alone; card2 to
// card6 start at PAGE_ROWS_Y, so card6 sits at 188 + 4 * 54 = 404.
constexpr double CARD_H = 50, CARD_STEP = 54, OWN_Y = 126, PAGE_ROWS_Y = 188, TITLES_Y = 104;
// A slot of 76 is the widest ball's 70 plus a gap of 6. The 70 is written out in ball(), pageBar's
// sums and the tap areas, so a wider ball has to change in all of them.
constexpr double BALL_H = 44, BALL_SLOT = 76;
constexpr uint32_t ROW = 0xF4F6FB, OWN_ROW = 0xFFF3D4;
constexpr uint32_t MEDALS[] = {0xF5B731, 0xB8C2CF, 0xD08A4E};

// Comes to 188 + 216 + 50 + 14 + 44 + 20 = 532. build() repeats the sum up to the first 14 to
// place the page bar at 468, so a change in the rows must be made in both.
double panelHeight() {
    return PAGE_ROWS_Y + 4 * CARD_STEP + CARD_H + 14 + BALL_H + 20;
}

void at(DisplayObjectContainer& c, const DisplayObjectPtr& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    c.addChild(child);
}

/// The gold crown of VIP players.
std::shared_ptr<Shape> crown(double w, double h) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0xFFFFFF);
    // The white disc is wider than the crown (radius 12.4 for a width of 20), so all the crown's
    // points lie inside it and stand out from the picture below.
    g.drawCircle(w / 2, h / 2 + 1, w * 0.62);
    g.endFill();
    g.beginFill(K::GOLD);
    g.moveTo(0, h * 0.25);
    g.lineTo(w * 0.27, h * 0.55);
    g.lineTo(w * 0.5, 0);
    g.lineTo(w * 0.73, h * 0.55);
    g.lineTo(w, h * 0.25);
    g.lineTo(w * 0.86, h);
    g.lineTo(w * 0.14, h);
    g.lineTo(0, h * 0.25);
    g.endFill();
    return s;
}

/// A trophy mark: a medal with its place, frames 1 to 3 for the first three places.
MovieClipPtr medal(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(3);
    for (int f = 1; f <= 3; ++f) {
        auto s = std::make_shared<Sprite>();
        auto disc = std::make_shared<Shape>();
        auto& g = disc->graphics();
        g.beginFill(K::shade(MEDALS[f - 1], 0.8));
        // The darker disc is larger and one lower than the bright one, which leaves a rim of 1 at
        // the top and 3 at the bottom.
        g.drawCircle(18, 19, 18);
        g.endFill();
        g.beginFill(MEDALS[f - 1]);
        g.drawCircle(18, 18, 16);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.28);
        g.drawEllipse(7, 5, 20, 11);
        g.endFill();
        s->addChild(disc);
        at(*s, K::text("place", std::to_string(f), 18, K::WHITE, true, "center", 36), 0, 5);
        // Each place lives on its own frame alone, so populateRanking shows the right medal by
        // jumping to the row's position.
        mc->placeChild(s, f, f);
    }
    // The medals lie over the row cards, so they let the mouse through.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// The frames are port1, port2, land1 and land2, the labels fillCard puts together. The number 2
// marks the player's own row, hence the gold look on even frames; texts, picture and crown span
// all four frames and keep what was written when the frame changes.
MovieClipPtr card(int index, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("card" + std::to_string(index));
    int frame = 1;
    for (const char* o : {"port", "land"})
        for (const char* k : {"1", "2"}) mc->addLabel(std::string(o) + k, frame++);
    mc->setTotalFrames(4);
    for (int f = 1; f <= 4; ++f) {
        const bool own = f % 2 == 0;
        auto bg =
            own ? K::roundRect(w, CARD_H, 14, OWN_ROW, 1, 2, K::GOLD) : K::roundRect(w, CARD_H, 14, ROW);
        mc->placeChild(bg, f, f);
    }
    // setAvatarImage looks for "avatar" inside "avatarCase", so both names and the nesting must
    // stay. The scale brings the box of 44 down to 42.
    auto avatarCase = std::make_shared<Sprite>();
    avatarCase->setName("avatarCase");
    avatarCase->addChild(K::avatarBox("avatar", 44));
    K::place(*mc, avatarCase, 68, 4, 1, 4);
    avatarCase->setScaleX(42.0 / 44);
    avatarCase->setScaleY(42.0 / 44);
    // Placed after the picture and over its top right corner; with the mouse off, a tap on the
    // crown still reaches the picture.
    auto vip = std::make_shared<Sprite>();
    vip->setName("vip");
    vip->addChild(crown(20, 15));
    vip->setMouseEnabled(false);
    K::place(*mc, vip, 98, 0, 1, 4);
    // One line each: a long nick or value is cut at the field's edge, never wrapped over the next row.
    for (auto [field, x, fw] :
         {std::tuple{K::text("pos", "", 20, K::INK, true, "center", 56), 6.0, 56.0},
          std::tuple{K::text("nick", "", 18, K::INK, true, "left", w - 300), 126.0, w - 300},
          std::tuple{K::text("pts", "", 18, K::BRAND, true, "right", 150), w - 166, 150.0}}) {
        field->setWordWrap(false);
        field->setMultiline(false);
        field->setWidth(fw);
        K::place(*mc, field, x, field->name() == "pos" ? 11 : 12, 1, 4);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// A list button: a light pill with its label and a chevron.
MovieClipPtr listButton(const std::string& name, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->addChild(K::roundRect(w, 42, 21, K::FIELD, 1, 1.5, K::LINE));
    // Stays empty until drawLabels finds it by this name and writes the current choice.
    at(*mc, K::text("labelText", "", 16, K::INK, true, "left", w - 46), 16, 10);
    mc->addChild(ClipArt::chevron(3, K::BRAND, w - 30, 17, w - 23, 24, w - 16, 17));
    // With the children out of play, the button itself is the target of a click on its label or
    // chevron.
    mc->setMouseChildren(false);
    return mc;
}

/// A page ball: "selected" and "unselected" by the page's digits (1, 2, 3 or more), and "empty", the gap.
MovieClipPtr ball(int index) {
    // Frames 1 to 3 are selected1 to selected3, 4 to 6 unselected1 to unselected3, and 7 is
    // "empty". updatePageNumber builds these labels from the page number, so the names and the
    // three widths belong together.
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ball" + std::to_string(index));
    int frame = 1;
    for (const char* look : {"selected", "unselected"})
        for (int d = 1; d <= 3; ++d) mc->addLabel(look + std::to_string(d), frame++);
    mc->addLabel("empty", frame);
    mc->setTotalFrames(frame);
    const double widths[] = {BALL_H, 56, 70};
    for (int f = 1; f <= 6; ++f) {
        // Both looks run through the same three widths: frame 5 gives index 1, a face 56 wide for
        // two digits.
        const double bw = widths[(f - 1) % 3];
        const bool selected = f <= 3;
        auto face = selected ? K::roundRect(bw, BALL_H, BALL_H / 2, K::BRAND)
                             : K::roundRect(bw, BALL_H, BALL_H / 2, K::WHITE, 1, 1.5, K::LINE);
        // Centres the face in the box of 70: a face of 44 starts at 13, so the number's field fits
        // every width unmoved.
        face->setX((70 - bw) / 2);
        mc->placeChild(face, f, f);
    }
    auto dots = std::make_shared<Shape>();
    for (int i = 0; i < 3; ++i) {
        dots->graphics().beginFill(K::MUTED);
        dots->graphics().drawCircle(23 + i * 12, BALL_H / 2, 3);
        dots->graphics().endFill();
    }
    mc->placeChild(dots, 7, 7);
    // Two fields share the name "page", one per look in its own colour. Which one a lookup finds
    // depends on the frame, so the number has to be written after the jump.
    auto selectedText = K::text("page", "", 20, K::WHITE, true, "center", 70);
    selectedText->setY(9);
    mc->placeChild(selectedText, 1, 3);
    auto plainText = K::text("page", "", 20, K::INK, true, "center", 70);
    plainText->setY(9);
    mc->placeChild(plainText, 4, 6);
    mc->gotoAndStop("unselected1");
    return mc;
}

/// An arrow of the page bar: frame 2 the active look, frame 3 the end look.
MovieClipPtr arrow(const std::string& name, bool right) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(3);
    for (int f = 1; f <= 3; ++f) {
        auto s = std::make_shared<Sprite>();
        const uint32_t color = f == 3 ? K::LINE : K::BRAND;
        s->addChild(K::roundRect(44, BALL_H, BALL_H / 2, f == 3 ? K::FIELD : 0xE6EEF9));
        // x0 is the open side of the chevron and x1 its tip; swapping them turns the arrow round.
        const double x0 = right ? 18 : 26, x1 = right ? 26 : 18;
        s->addChild(ClipArt::chevron(3.5, color, x0, 14, x1, 22, x0, 30));
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(2);
    return mc;
}

// The first ball starts at 52, the arrow's 44 plus 8. The fifth box ends at 426, again 8 before
// the right arrow at 434 when the bar is 478 wide.
SpritePtr pageBar(double barW) {
    auto bar = std::make_shared<Sprite>();
    bar->setName("pages");
    at(*bar, arrow("arrowLeft", false), 0, 0);
    for (int b = 1; b <= 5; ++b) at(*bar, ball(b), 52 + (b - 1) * BALL_SLOT, 0);
    at(*bar, arrow("arrowRight", true), barW - 44, 0);
    return bar;
}

}  // namespace

void RankingPanel::build() {
    addLabel("port", 1);
    addLabel("land", 2);
    addLabel("land_solitaire", 3);
    setTotalFrames(3);
    // One drawing per width: the portrait frame, and the two landscape frames.
    for (const bool land : {false, true}) {
        const int from = land ? 2 : 1, to = land ? 3 : 1;
        const double w = land ? LAND_W : PORT_W, inner = w - 40;
        auto bg = K::roundRect(w, panelHeight(), 22, K::WHITE);
        bg->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.18, 10, 10, 1, 2)});
        K::place(*this, bg, 0, 0, from, to);
        K::place(*this, K::text("title", "", 22, K::INK, true, "left", 300), 20, 14, from, to);
        auto close = K::iconButton("close", "close", 36, K::MUTED);
        K::place(*this, close, w - 56, 12, from, to);
        // Three buttons with two gaps of 10 fill the inner width: 568 gives about 182.7 each.
        const double comboW = (inner - 20) / 3;
        for (int i = 0; i < 3; ++i)
            K::place(*this, listButton("combo" + std::to_string(i + 1), comboW), 20 + i * (comboW + 10), 52,
                     from, to);
        K::place(*this, K::text("posTitle", "#", 14, K::MUTED, true, "center", 56), 26, TITLES_Y, from, to);
        K::place(*this,
                 K::text("nickTitle", ClipArt::artText("rankingNickTitle"), 14, K::MUTED, true, "left", 200),
                 146, TITLES_Y, from, to);
        K::place(*this,
                 K::text("ptsTitle", ClipArt::artText("rankingValueTitle"), 14, K::MUTED, true, "right", 150),
                 20 + inner - 166, TITLES_Y, from, to);
        for (int i = 1; i <= 6; ++i)
            K::place(*this, card(i, inner), 20, i == 1 ? OWN_Y : PAGE_ROWS_Y + (i - 2) * CARD_STEP, from, to);
        // trofeu1 lies on card2, trofeu2 on card3 and trofeu3 on card4; card1, the own row, has
        // none. populateRanking counts on this shift by one.
        for (int i = 1; i <= 3; ++i)
            K::place(*this, medal("trofeu" + std::to_string(i)), 35, PAGE_ROWS_Y + (i - 1) * CARD_STEP + 7,
                     from, to);
        const double barW = 52 + 5 * BALL_SLOT - 6 + 52;
        const double barX = (w - barW) / 2, barY = PAGE_ROWS_Y + 4 * CARD_STEP + CARD_H + 14;
        K::place(*this, pageBar(barW), barX, barY, from, to);
        // Invisible tap areas over the ball boxes, placed after the bar so that they lie on top.
        // They keep the full 70 whatever width the ball's face has.
        for (int b = 1; b <= 5; ++b) {
            auto area = std::make_shared<Sprite>();
            area->setName("pg" + std::to_string(b));
            area->graphics().beginFill(K::WHITE, 0);
            area->graphics().drawRect(0, 0, 70, BALL_H);
            area->graphics().endFill();
            area->setButtonMode(true);
            K::place(*this, area, barX + 52 + (b - 1) * BALL_SLOT, barY, from, to);
        }
    }
    // The frame is chosen first, so that the lookup below finds that frame's trophies. They stay
    // hidden until a row in place 1 to 3 needs one.
    gotoAndStop("port");
    for (int i = 1; i <= 3; ++i)
        if (auto t = getChildByName("trofeu" + std::to_string(i))) t->setVisible(false);
}

}  // namespace zt
