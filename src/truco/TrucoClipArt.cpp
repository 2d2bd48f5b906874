/*
 * Gives the fixed places of everything on the truco table for three screen layouts, and the
 * drawing and animation helpers from which the table's clips are made. The place functions are
 * plain tables of design coordinates; the portrait layout with adverts reuses the portrait
 * numbers, with some groups moved up. Drawing helpers add to the Graphics they are given, so the
 * order of calls is the order from back to front. Timed movement is worked out in advance: animate
 * samples a function into one key per frame. Nothing that changes is kept between calls.
 */
#include "truco/TrucoClipArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "graphics/cards/CardSuitArt.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"

namespace zt::detail::trucoclips {

using namespace pf;

namespace {

Point P(double x, double y) {
    return {x, y};
}

}  // namespace

std::string layoutName(Layout l) {
    // The cases name each layout without a default, so a compiler that checks enums can point out
    // a new one. A value outside the enum falls through to the landscape name.
    switch (l) {
        case Layout::Landscape:
            return "landscape";
        case Layout::Portrait:
            return "portrait";
        case Layout::PortraitAds:
            return "portrait_ads";
    }
    return "landscape";
}

uint32_t shade(uint32_t rgb, double factor) {
    return ClipArt::shade(rgb, factor);
}

// ------------------------------------------------------------------ where things stand

const std::vector<std::string>& seatNames() {
    // Built on the first call and kept, so the reference stays valid. The order also sets the
    // frame order of the call clips, which loop over this list.
    static const std::vector<std::string> s = {"NORTH", "SOUTH", "WEST", "EAST"};
    return s;
}

SeatSpots seatSpots(Layout l, const std::string& seatName, bool twoPlayers) {
    // Names match in either case, so "NORTH" and "north" are the same seat. A name that is none of
    // south, north or west is treated as east.
    const std::string seat = lower(seatName);
    SeatSpots s;
    // Common to the four seats. The portrait part below sets its own handScale over this one.
    s.discardScale = 0.55;
    s.handScale = 0.42;
    // The avatars in play keep their lights' bars off the felt's rail, as the standard seats do.
    if (isLand(l)) {
        // The user sits at the bottom right, beside the buttons; the partner at the top; the
        // opponents at the sides. Played cards make a cross right of the pile.
        if (seat == "south") {
            // No hand places are set for the user's seat here; the user's cards have their own
            // places in handSpots.
            s.avatar = P(1030, 538);
            s.discard = P(600, 364);
            s.balloon = P(1030, 444);
            s.sign = P(1074, 494);
            s.score = P(1030, 436);
            s.scoreFrame = 4;
            s.chat = P(760, 470);
            s.call = P(872, 436);
        } else if (seat == "north") {
            s.avatar = P(568.5, 72);
            // With two players the top card lies 20 nearer the middle, as no side cards need the
            // room. The crossing point is x = 600, halfway between the side cards at 492 and 708.
            s.discard = P(600, twoPlayers ? 224 : 204);
            // A small fan: x is 668, 708 and 748, with the outer cards tilted 6° each way and the
            // middle one left as it is.
            for (int i = 0; i < 3; ++i) s.hand[i] = P(668 + 40 * i, 76);
            s.handRotation[0] = -6;
            s.handRotation[2] = 6;
            s.balloon = P(455, 150);
            s.balloonTail = 3;
            s.sign = P(612, 30);
            s.score = P(568.5, 162);
            s.scoreFrame = 2;
            s.chat = P(338, 112);
            s.call = P(568.5, 196);
        } else if (seat == "west") {
            s.avatar = P(104, 300);
            s.discard = P(492, 298);
            for (int i = 0; i < 3; ++i) {
                // The cards lie on their sides at y 264, 300 and 336, centred on the avatar's 300.
                // Their turns are 84°, 90° and 96°, so the middle one is exactly sideways.
                s.hand[i] = P(208, 264 + 36 * i);
                s.handRotation[i] = 84 + 6 * i;
            }
            s.balloon = P(104, 210);
            s.sign = P(147, 257);
            s.score = P(216, 300);
            s.scoreFrame = 1;
            s.chat = P(40, 372);
            // Above the seat, clear of its cards, the vira and the scoreboard.
            s.call = P(150, 170);
            s.callScale = 0.55;
        } else {
            // The avatar, hand and score mirror the west seat about the screen's middle: 104 +
            // 1033 and 208 + 929 both make 1137. The signs and chat do not follow that rule, so
            // move them by hand.
            s.avatar = P(1033, 300);
            s.discard = P(708, 298);
            for (int i = 0; i < 3; ++i) {
                s.hand[i] = P(929, 264 + 36 * i);
                s.handRotation[i] = -84 - 6 * i;
            }
            s.balloon = P(1033, 210);
            s.sign = P(1076, 257);
            s.score = P(921, 300);
            s.scoreFrame = 3;
            s.chat = P(877, 372);
            s.call = P(1000, 170);
            s.callScale = 0.55;
        }
        return s;
    }
    // Portrait: the user at the bottom left of the hand, the partner at the top, the opponents at
    // the sides with their cards under them. The layout with the advert strip lifts the lower half.
    const bool ads = l == Layout::PortraitAds;
    // Three shifts, since the groups do not move alike. With adverts the user's avatar goes from
    // 905 to 825, a side avatar from 440 to 376, and the played cards up by 40. The top seat
    // stays, apart from its played card.
    const double low = ads ? -80 : 0;   // the user's row
    const double mid = ads ? -40 : 0;   // the middle of the table
    const double side = ads ? -64 : 0;  // the side seats, whose cards must clear the answer dialog
    s.handScale = 0.4;
    if (seat == "south") {
        s.avatar = P(104, 905 + low);
        s.discard = P(320, (twoPlayers ? 496 : 478) + mid);
        s.balloon = P(104, 818 + low);
        s.sign = P(147, 862 + low);
        s.score = P(220, 905 + low);
        s.scoreFrame = 1;
        s.chat = P(40, 742 + low);
        s.call = P(240, 745 + low);
    } else if (seat == "north") {
        s.avatar = P(320, 150);
        s.discard = P(320, (twoPlayers ? 340 : 330) + mid);
        for (int i = 0; i < 3; ++i) s.hand[i] = P(414 + 40 * i, 154);
        s.handRotation[0] = -6;
        s.handRotation[2] = 6;
        s.balloon = P(190, 150);
        s.balloonTail = 3;
        s.sign = P(364, 108);
        s.score = P(320, 240);
        s.scoreFrame = 2;
        s.chat = P(350, 206);
        s.call = P(320, 276);
    } else if (seat == "west") {
        s.avatar = P(104, 440 + side);
        s.discard = P(224, 420 + mid);
        for (int i = 0; i < 3; ++i) {
            // The rows are 27 apart here, against 36 in landscape. East uses the same heights, and
            // x mirrored about 320: 104 + 536 = 640.
            s.hand[i] = P(104, 522 + 27 * i + side);
            s.handRotation[i] = 84 + 6 * i;
        }
        s.balloon = P(206, 396 + side);
        s.balloonTail = 1;
        s.sign = P(61, 397 + side);
        s.score = P(218, 440 + side);
        s.scoreFrame = 1;
        s.chat = P(40, 630 + side);
        // Right of the seat, over its played card: its cards below and the vira above stay clear.
        s.call = P(250, 495 + side);
        s.callScale = 0.72;
    } else {
        s.avatar = P(536, 440 + side);
        s.discard = P(416, 420 + mid);
        for (int i = 0; i < 3; ++i) {
            s.hand[i] = P(536, 522 + 27 * i + side);
            s.handRotation[i] = -84 - 6 * i;
        }
        s.balloon = P(434, 396 + side);
        s.balloonTail = 3;
        s.sign = P(579, 397 + side);
        s.score = P(422, 440 + side);
        s.scoreFrame = 3;
        s.chat = P(380, 630 + side);
        s.call = P(390, 495 + side);
        s.callScale = 0.72;
    }
    return s;
}

// The middle of the played cards' area, where the banners appear. In landscape it lies right of
// the screen's middle, since the pile takes up the left side.
Point tableCentre(Layout l) {
    switch (l) {
        case Layout::Landscape:
            return P(600, 298);
        case Layout::Portrait:
            return P(320, 560);
        case Layout::PortraitAds:
            return P(320, 520);
    }
    return P(600, 298);
}

// Given as x, y, width and height, and wide enough to hold the four discard places. In landscape
// it spans 432 to 768, so it is centred on 600 like the cross of cards. The advert version moves
// up by 40, the same as those cards do; keep the two in step.
Rectangle playZone(Layout l) {
    switch (l) {
        case Layout::Landscape:
            return {432, 134, 336, 322};
        case Layout::Portrait:
            return {146, 262, 348, 340};
        case Layout::PortraitAds:
            return {146, 222, 348, 340};
    }
    return {};
}

PileSpots pileSpots(Layout l) {
    // The values fill the struct by position, so their order must follow its fields.
    if (isLand(l))
        return {{300, 246}, {372, 246}, 0.5, {226, 160, 222, 176}, {250, 14}, {300, 186}, {660, 448}};
    // The pile and what stands around it move up by 50 with adverts and the last place by 80, as
    // the user's row does, while the place at (398, 214) stays.
    const double up = l == Layout::PortraitAds ? -50 : 0;
    const double low = l == Layout::PortraitAds ? -80 : 0;
    return {{96, 300 + up}, {170, 300 + up}, 0.5, {26, 214 + up, 222, 172}, {398, 214},
            {96, 240 + up}, {236, 712 + low}};
}

HandSpots handSpots(Layout l) {
    HandSpots h;
    if (isLand(l)) {
        // The panel hangs from the left edge, 340 down: its fixed card places (y 205.85, x 170.2,
        // 291.6 and 413.05) put the user's cards at the bottom, left of the buttons.
        h.panel = P(0, 340);
        h.card[0] = P(170.2, 205.85);
        h.card[1] = P(291.6, 205.85);
        h.card[2] = P(413.05, 205.85);
        h.cardScale = 0.72;
        // Waiting, the cards keep their playing places, a little smaller: a card put back from a
        // drop returns to where it rested.
        for (int i = 0; i < 3; ++i) {
            h.mini[i] = P(96 + 86 * i, 222);
            h.idle[i] = h.card[i];
        }
        h.miniScale = 0.5;
        h.idleScale = 0.66;
        // An answer's x is its left edge in this layout, hence the inset of 0. The middle answer
        // starts at 375.5 + 143 = 518.5, and half a button more gives 568.5, the middle of the
        // screen. A new width means new places.
        h.buttonW = 100;
        h.buttonH = 100;
        h.buttonInset = 0;
        h.trucoButton = P(506, 146);
        // Three answers centred on the screen, 143 apart as the fixed pair (447, 590).
        for (int i = 0; i < 3; ++i) h.answerRow[i] = P(375.5 + 143 * i, 150);
        // Just above the answers, clear of the user's card on the table.
        h.prompt = P(568.5, 146);
        // Far below the 640 of the design height, out of view.
        h.parking = P(506, 700);
        h.signs = P(0, 46);
        // Between the third card (its right edge near 477) and the user's seat (its light from 956).
        h.dialog = P(484, 86);
        return h;
    }
    // Portrait: the panel stands at the table's origin, so that a place's own position is also
    // its place on the table.
    const double low = l == Layout::PortraitAds ? -80 : 0;
    h.panel = P(0, 0);
    for (int i = 0; i < 3; ++i) {
        h.card[i] = P(246 + 128 * i, 905 + low);
        h.mini[i] = h.card[i];
        h.idle[i] = h.card[i];
    }
    h.cardScale = h.miniScale = h.idleScale = 0.76;
    h.buttonW = 171;
    h.buttonH = 60;
    // The button's drawing starts 320 right of its position, which is why answer places can be
    // negative. The middle one is at -285 + 199 = -86, so it shows from 234 to 405, centred on the
    // screen to within half a unit.
    h.buttonInset = 320;
    // The row of answers: 199 apart as the fixed pair (-185, 14), whose middle is the screen's.
    for (int i = 0; i < 3; ++i) h.answerRow[i] = P(-285 + 199 * i, 730 + low);
    // The truco button shares the right-hand answer's place.
    h.trucoButton = h.answerRow[2];
    // Just above the answers, clear of the user's card on the table.
    h.prompt = P(320, 716 + low);
    h.parking = P(113, 1400);
    h.signs = P(116, 1041 + low);
    h.dialog = P(20, 626 + low);
    return h;
}

// ------------------------------------------------------------------ building blocks

std::string lower(std::string s) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can have for bytes beyond ASCII. The argument is a copy, so the caller's text is unchanged.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

SymbolClipPtr symbol(const std::string& name, int frames) {
    auto mc = std::make_shared<SymbolClip>(name);
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

MovieClipPtr clip(const std::string& name, int frames) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(frames);
    return mc;
}

TextFieldPtr text(const std::string& name, const std::string& content, double size, uint32_t color, bool bold,
                  const std::string& align, double x, double y, double w, double h, bool multiline) {
    auto t = ClipArt::text(name, content, size, color, bold, align, w, h, multiline);
    t->setX(x);
    t->setY(y);
    // Text is kept out of mouse handling, so that it does not take a press meant for what lies
    // under it.
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<Sprite> place(const std::string& name, double x, double y, double scale, double rotation) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    auto& g = s->graphics();
    g.lineStyle(2, WHITE, 0.5);
    g.beginFill(WHITE, 0.08);
    // The outline is 160 by 228 around the origin, so x and y place the card's centre and scale
    // and rotation act about it. The place starts hidden until its user shows it.
    g.drawRoundRect(-80, -114, 160, 228, 28);
    g.endFill();
    s->setX(x);
    s->setY(y);
    s->setScale(scale);
    s->setRotation(rotation);
    s->setVisible(false);
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<Shape> rounded(double x, double y, double w, double h, double r, uint32_t fill,
                               double alpha) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(fill, alpha);
    // Rounding is passed as the full width of the corner's ellipse, twice the radius. The other
    // helpers here that take a radius double it in the same way.
    s->graphics().drawRoundRect(x, y, w, h, 2 * r);
    s->graphics().endFill();
    return s;
}

void raised(Graphics& g, double x, double y, double w, double h, double corner, uint32_t fill,
            double fillAlpha, double edgeWidth, uint32_t edge, double drop) {
    // Any line left on by the caller is cleared first, so that the shadow gets no outline. The
    // line is cleared again at the end, which means a caller's own line style does not survive
    // this call.
    g.lineStyle();
    g.beginFill(0x000000, 0.3);
    g.drawRoundRect(x + 2, y + drop, w, h, 2 * corner);
    g.endFill();
    if (edgeWidth > 0) g.lineStyle(edgeWidth, edge, 1);
    g.beginFill(fill, fillAlpha);
    g.drawRoundRect(x, y, w, h, 2 * corner);
    g.endFill();
    g.lineStyle();
}

void inert(Sprite& s) {
    // Both switches are needed: the first covers the sprite itself and the second what is inside
    // it.
    s.setMouseEnabled(false);
    s.setMouseChildren(false);
}

void pill(Graphics& g, double x, double y, double w, double h, double r, uint32_t color) {
    g.lineStyle();
    // A darker copy 4 lower forms the button's lip, so the whole drawing is h + 4 high.
    g.beginFill(shade(color, 0.7));
    g.drawRoundRect(x, y + 4, w, h, 2 * r);
    g.endFill();
    g.beginFill(color);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
    // A light band along the top edge.
    g.beginFill(WHITE, 0.16);
    // The band is inset by 3 and its top corners are r - 3, which keeps them parallel to the
    // pill's own. This needs a radius of at least 3 and a width above 6.
    g.drawRoundRectComplex(x + 3, y + 3, w - 6, h * 0.42, r - 3, r - 3, 4, 4);
    g.endFill();
}

// ------------------------------------------------------------------ drawings

namespace {

/// A suit sign: "p" clubs, "c" hearts, "e" spades, "o" diamonds, French or Spanish.
void suitSign(Graphics& g, const std::string& suit, bool spanish, double cx, double cy, double size) {
    CardSuitArt::draw(g, spanish ? CardSuitArt::Set::Spanish : CardSuitArt::Set::French, suit, cx, cy, size);
}

}  // namespace

MovieClipPtr suitClip(const std::string& name, double size) {
    static const char* suits[4] = {"p", "c", "e", "o"};
    auto mc = clip(name, 8);
    for (int i = 0; i < 8; ++i) {
        // Frames 1 to 4 are the French suits and 5 to 8 the Spanish ones in the same order. For i
        // = 5 the suit is "c", the label "c_esp_noframe" and the frame 6.
        const bool spanish = i >= 4;
        const std::string suit = suits[i % 4];
        mc->addLabel(spanish ? suit + "_esp_noframe" : suit, i + 1);
        auto s = std::make_shared<Shape>();
        suitSign(s->graphics(), suit, spanish, 0, 0, size);
        mc->placeChild(s, i + 1, i + 1);
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

void miniCard(Graphics& g, double cx, double cy, double w, const std::string& suit, bool spanish, bool back) {
    // All measures follow from the width, and (cx, cy) is the centre. The ratio is that of the 160
    // by 228 place outline: 228 / 160 = 1.425.
    const double h = w * 1.425, x = cx - w / 2, y = cy - h / 2, r = w * 0.09;
    g.lineStyle();
    g.beginFill(0x000000, 0.25);
    g.drawRoundRect(x + 1, y + 3, w, h, 2 * r);
    g.endFill();
    if (back) {
        g.beginFill(WHITE);
        g.drawRoundRect(x, y, w, h, 2 * r);
        g.endFill();
        g.beginFill(0x2F5FA8);
        g.drawRoundRect(x + w * 0.08, y + w * 0.08, w * 0.84, h - w * 0.16, 2 * r * 0.6);
        g.endFill();
        g.lineStyle(w * 0.04, WHITE, 0.35);
        for (double k = -1; k <= 1.5; k += 0.25) {
            g.moveTo(x + w * 0.08, y + h * (0.5 + k * 0.5));
            g.lineTo(x + w * 0.92, y + h * (0.5 + k * 0.5) - w * 0.84);
        }
        g.lineStyle();
        return;
    }
    g.lineStyle(1, 0xC9C3B6, 1);
    g.beginFill(WHITE);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
    g.lineStyle();
    // The sign sits below the centre by 12% of the height, which leaves the top of the card for
    // the value that miniCardSprite adds.
    suitSign(g, suit, spanish, cx, cy + h * 0.12, w * 0.5);
}

std::shared_ptr<Sprite> miniCardSprite(double cx, double cy, double w, const std::string& value,
                                       const std::string& suit, bool spanish, bool back) {
    auto s = std::make_shared<Sprite>();
    miniCard(s->graphics(), cx, cy, w, suit, spanish, back);
    // A card face down gets no value, and an empty value adds no field.
    if (!back && !value.empty()) {
        const bool red = spanish ? false : (suit == "c" || suit == "o");
        // Spanish cards take the suit's own colour; French ones are red for hearts and diamonds
        // and ink for the rest.
        const uint32_t color =
            spanish ? CardSuitArt::color(CardSuitArt::Set::Spanish, suit) : (red ? CARD_RED : INK);
        const double h = w * 1.425;
        auto t = text("value", value, w * 0.36, color, true, "center", cx - w / 2, cy - h / 2 + w * 0.04, w,
                      w * 0.5);
        s->addChild(t);
    }
    inert(*s);
    return s;
}

void signFace(Graphics& g, int sign, double cx, double cy, double r) {
    g.lineStyle();
    g.beginFill(0xF5B83D);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginFill(0xFFD66B);
    // The lighter disc is moved up and left to suggest light. Its offset of about 0.13 r and
    // radius of 0.86 r stay just under r, so a darker rim is left all round.
    g.drawCircle(cx - r * 0.08, cy - r * 0.1, r * 0.86);
    g.endFill();
    const double ex = r * 0.36, ey = -r * 0.16, er = r * 0.13;
    // Draws one eye at dx from the middle. A closed eye is a short line bent downwards; an open
    // one is an upright ellipse. Like the rest of the face, both scale with r.
    auto eye = [&](double dx, bool closed) {
        if (closed) {
            stroke(g, r * 0.1, INK,
                   {P(cx + dx - er, cy + ey), P(cx + dx, cy + ey + er * 0.6), P(cx + dx + er, cy + ey)});
            return;
        }
        g.lineStyle();
        g.beginFill(INK);
        g.drawEllipse(cx + dx - er * 0.8, cy + ey - er, er * 1.6, er * 2.1);
        g.endFill();
    };
    switch (sign) {
        case 1:  // eyebrows up
            eye(-ex, false);
            eye(ex, false);
            stroke(g, r * 0.09, INK,
                   {P(cx - ex - er * 1.4, cy + ey - er * 2.2), P(cx - ex, cy + ey - er * 3.1),
                    P(cx - ex + er * 1.4, cy + ey - er * 2.4)});
            // The right brow is the left one mirrored, so its end heights are swapped: the inner
            // end is the higher one on both sides.
            stroke(g, r * 0.09, INK,
                   {P(cx + ex - er * 1.4, cy + ey - er * 2.4), P(cx + ex, cy + ey - er * 3.1),
                    P(cx + ex + er * 1.4, cy + ey - er * 2.2)});
            g.beginFill(INK);
            g.drawEllipse(cx - r * 0.14, cy + r * 0.3, r * 0.28, r * 0.3);
            g.endFill();
            break;
        case 2:  // a wink
            eye(-ex, false);
            eye(ex, true);
            stroke(g, r * 0.1, INK,
                   {P(cx - r * 0.36, cy + r * 0.32), P(cx, cy + r * 0.48), P(cx + r * 0.36, cy + r * 0.32)});
            break;
        case 3:  // the tongue out
            eye(-ex, false);
            eye(ex, false);
            g.lineStyle();
            g.beginFill(0xE8566B);
            g.drawEllipse(cx - r * 0.16, cy + r * 0.3, r * 0.32, r * 0.4);
            g.endFill();
            // Drawn after the tongue and along its top edge, so that the tongue seems to come out
            // from under the lip.
            stroke(g, r * 0.1, INK, {P(cx - r * 0.34, cy + r * 0.3), P(cx + r * 0.34, cy + r * 0.3)});
            break;
        case 4:  // puffed cheeks
            eye(-ex, true);
            eye(ex, true);
            g.lineStyle();
            g.beginFill(0xF08A7E, 0.8);
            g.drawCircle(cx - r * 0.5, cy + r * 0.24, r * 0.2);
            g.drawCircle(cx + r * 0.5, cy + r * 0.24, r * 0.2);
            g.endFill();
            g.beginFill(INK);
            g.drawCircle(cx, cy + r * 0.4, r * 0.09);
            g.endFill();
            break;
        // Any number other than 1 to 4 gives this face.
        default:  // neutral
            eye(-ex, false);
            eye(ex, false);
            stroke(g, r * 0.09, INK, {P(cx - r * 0.28, cy + r * 0.38), P(cx + r * 0.28, cy + r * 0.38)});
            break;
    }
}

void burst(Graphics& g, double cx, double cy, double rx, double ry, int points, double depth, uint32_t color,
           double rotationDeg) {
    const double rot = rotationDeg * std::numbers::pi / 180;
    g.beginFill(color);
    // Tips and notches alternate, and the last step repeats the first point to close the outline.
    // With 16 points there are 33 vertices, 11.25° apart; at rx 150 and depth 0.2 the notches lie
    // at 120. The line style is not touched, so a line left on by the caller would edge the star.
    for (int i = 0; i <= points * 2; ++i) {
        const double a = rot + std::numbers::pi * i / points;
        const double k = i % 2 == 0 ? 1.0 : 1.0 - depth;
        const double x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
    g.endFill();
}

void balloon(Graphics& g, double x, double y, double w, double h, double r, int tail, uint32_t fill,
             uint32_t edge, double edgeWidth) {
    if (edgeWidth > 0)
        g.lineStyle(edgeWidth, edge, 1, false, "normal", "round", "round");
    else
        g.lineStyle();
    g.beginFill(fill);
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
    // Taking the shorter side keeps the tail in proportion. A balloon of 200 by 80 gets a half
    // width of 17.6 and a length of 26.4.
    const double t = std::min(w, h) * 0.22;  // the tail's half width
    const double len = t * 1.5;
    g.lineStyle();
    g.beginFill(fill);
    // The number is the side the tail points from: 1 left, 2 top, 3 right, 4 bottom, and another
    // value means no tail. Its base starts 1 inside the body, so that no gap shows between them.
    switch (tail) {
        case 1:
            g.moveTo(x + 1, y + h / 2 - t);
            g.lineTo(x - len, y + h / 2);
            g.lineTo(x + 1, y + h / 2 + t);
            break;
        case 2:
            g.moveTo(x + w / 2 - t, y + 1);
            g.lineTo(x + w / 2, y - len);
            g.lineTo(x + w / 2 + t, y + 1);
            break;
        case 3:
            g.moveTo(x + w - 1, y + h / 2 - t);
            g.lineTo(x + w + len, y + h / 2);
            g.lineTo(x + w - 1, y + h / 2 + t);
            break;
        case 4:
            g.moveTo(x + w / 2 - t, y + h - 1);
            g.lineTo(x + w / 2, y + h + len);
            g.lineTo(x + w / 2 + t, y + h - 1);
            break;
        default:
            break;
    }
    g.endFill();
}

void stroke(Graphics& g, double width, uint32_t color, const std::vector<Point>& pts, double alpha) {
    // A line needs two points; with fewer, nothing is drawn and the caller's line style stays as
    // it was. Otherwise the style is cleared at the end, so the next fill has no outline.
    if (pts.size() < 2) return;
    g.lineStyle(width, color, alpha, false, "normal", "round", "round");
    g.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
    g.lineStyle();
}

void flower(Graphics& g, double cx, double cy, double r, uint32_t petals) {
    g.lineStyle();
    g.beginFill(petals);
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        // Five petals, the first pointing up. Centres at 0.55 r and petals of 0.45 r add up to r,
        // so the flower just fits the radius asked for.
        g.drawCircle(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45);
    }
    g.endFill();
    g.beginFill(GOLD);
    g.drawCircle(cx, cy, r * 0.32);
    g.endFill();
}

void check(Graphics& g, double cx, double cy, double s, uint32_t color) {
    stroke(
        g, s * 0.2, color,
        {P(cx - s * 0.42, cy + s * 0.02), P(cx - s * 0.12, cy + s * 0.32), P(cx + s * 0.44, cy - s * 0.3)});
}

void cross(Graphics& g, double cx, double cy, double s, uint32_t color) {
    const double a = s * 0.34;
    // Two separate strokes, as a single list of points would also join the end of one arm to the
    // start of the other.
    stroke(g, s * 0.2, color, {P(cx - a, cy - a), P(cx + a, cy + a)});
    stroke(g, s * 0.2, color, {P(cx + a, cy - a), P(cx - a, cy + a)});
}

// ------------------------------------------------------------------ animation

void animate(MovieClip& mc, const DisplayObject* child, int first, int last,
             const std::function<MovieClip::KeyProps(double)>& at) {
    for (int f = first; f <= last; ++f) {
        // Both ends are included, so t is exactly 0 on the first frame and 1 on the last. A span
        // of one frame takes t = 1, the finished state, which also avoids dividing by zero; if
        // last is before first, no key is set. The function is called here and then no longer
        // needed, so it may refer to the caller's locals.
        const double t = last > first ? static_cast<double>(f - first) / (last - first) : 1.0;
        mc.setKeyframe(child, f, at(t));
    }
}

double easeOutBack(double t) {
    // Starts at 0 and ends at 1, but peaks near 1.1 at about t = 0.58; c1 sets how far it goes
    // over. The input is not limited, so callers keep t within 0 to 1.
    const double c1 = 1.70158, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}

void stopAtEnd(const MovieClipPtr& mc) {
    // The script is stored in the clip itself. A shared pointer in it would make the clip own
    // itself, and it would not be freed.
    std::weak_ptr<MovieClip> weak = mc;
    // The last frame is read now, so the clip's length must be set before this call.
    mc->addFrameScript(mc->totalFrames(), [weak] {
        if (auto m = weak.lock()) m->stop();
    });
}

}  // namespace zt::detail::trucoclips
