/*
 * Draws the parts that are laid over a card: suits, values, badges, marks and effects. Many parts
 * are clips with a painter function that gets the frame number, clears the graphics and draws that
 * frame, so callers choose a look by moving to a frame or label. Animated parts instead place a
 * fixed drawing on a timeline and give it keyframes. Children are added after a clip is built, so
 * painters that use a child must cope with its absence, and some clips are stepped to frame 2 and
 * back to be painted again. Positions are card units around the card's centre, with y growing
 * downward.
 */
#include "graphics/cards/CardPartArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardFaceArt.h"
#include "graphics/cards/CardSuitArt.h"

namespace zt {

namespace {

using Set = CardSuitArt::Set;

// Gives four consecutive frames their labels: with first = 9, "c" is frame 9 and "e" is frame 12.
// letterOfLabelled is the inverse and must keep the same order.
std::vector<pf::FrameLabel> letterLabels(int first = 1) {
    // Frames by suit letter, in the order c, o, p, e.
    return {{"c", first}, {"o", first + 1}, {"p", first + 2}, {"e", first + 3}};
}

std::string letterOfLabelled(int frame, int first = 1) {
    static const char* letters[4] = {"c", "o", "p", "e"};
    const int i = frame - first;
    // A frame outside the run of four gives an empty letter: with first = 5, frame 6 gives "o" and
    // frame 4 gives "".
    return i >= 0 && i < 4 ? letters[i] : "";
}

// The Mau-Mau special-card pictures, inside a round badge.
void specialBadge(pf::Graphics& g, int value) {
    // The disc and its ring are drawn for any value; a value without a case below, such as 7,
    // leaves the badge empty.
    const double cx = -46, cy = 76, r = 22;
    g.beginFill(0xFFFFFF);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle(2.5, 0x2D3142);
    g.drawCircle(cx, cy, r);
    // Ends the stroke, so that the filled pictures that follow get no outline.
    g.lineStyle();
    const uint32_t ink = 0x2D3142;
    switch (value) {
        case 1:  // the ace's stop
            g.beginFill(0xEB5757);
            CardArt::star(g, cx, cy, 13, 6, 5);
            g.endFill();
            return;
        case 9:  // the punishment drops to one card
            g.beginFill(ink);
            g.drawRoundRect(cx - 7, cy - 10, 14, 20, 5);
            g.endFill();
            g.beginFill(0xFFFFFF);
            g.drawRoundRect(cx - 4.5, cy - 7.5, 9, 15, 3);
            g.endFill();
            return;
        case 11: {  // wild: the four suits
            const char* suits[4] = {"c", "o", "p", "e"};
            for (int i = 0; i < 4; ++i) {
                // Quarter turns starting at the top. As y grows downward they run clockwise: "c"
                // on top, "o" right, "p" below, "e" left.
                const double a = -M_PI / 2 + i * M_PI / 2;
                CardSuitArt::draw(g, Set::MauMau, suits[i], cx + 8.5 * std::cos(a), cy + 8.5 * std::sin(a),
                                  11);
            }
            return;
        }
        case 12:  // the direction turns
            g.lineStyle(3, ink, 1, false, "normal", "none");
            // Two arcs, the second being the first mirrored through the badge's centre by negating
            // each offset. The two arrowheads are paired in the same way.
            g.moveTo(cx - 10, cy - 2);
            g.curveTo(cx - 9, cy - 12, cx + 2, cy - 11);
            g.moveTo(cx + 10, cy + 2);
            g.curveTo(cx + 9, cy + 12, cx - 2, cy + 11);
            g.lineStyle();
            g.beginFill(ink);
            CardArt::polygon(g, {{cx + 1, cy - 16}, {cx + 8, cy - 11}, {cx + 1, cy - 6}});
            CardArt::polygon(g, {{cx - 1, cy + 16}, {cx - 8, cy + 11}, {cx - 1, cy + 6}});
            g.endFill();
            return;
        case 13:
            CardFaceArt::courtEmblem(g, 3, cx, cy, 26, 0xE0A526);
            return;
        default:
            return;
    }
}

pf::TextFieldPtr badgeText(const std::string& name, double size, double x, double y, double w, double h) {
    return CardArt::text(name, size, 0xFFFFFF, true, "center", x, y, w, h);
}

// Names the clip and parks it on frame 1, then returns the same clip. For the effects that frame
// is blank or fully transparent, so nothing shows until a run is started.
pf::MovieClipPtr stopped(pf::MovieClipPtr mc, const std::string& name) {
    mc->setName(name);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// Two faint layers make a soft edge: the wide one at 0.07 reaches further out, and the narrower
// one at 0.14 darkens the part next to the card. The last argument of each rectangle is twice the
// corner radius.
pf::ShapePtr CardPartArt::shadow() {
    auto s = std::make_shared<pf::Shape>();
    s->setName("shadow");
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.07);
    g.drawRoundRect(CardArt::LEFT - 1, CardArt::TOP + 1, CardArt::W + 5, CardArt::H + 7,
                    2 * (CardArt::RADIUS + 3));
    g.endFill();
    g.beginFill(0x000000, 0.14);
    g.drawRoundRect(CardArt::LEFT + 1, CardArt::TOP + 2.5, CardArt::W + 1, CardArt::H + 2,
                    2 * (CardArt::RADIUS + 1));
    g.endFill();
    return s;
}

CardArtClipPtr CardPartArt::suit(bool naipe) {
    // The corner sign is the clip's own drawing and the big sign its child `pip`, so that a table
    // moving the clip to fit a tight hand moves the corner alone (suitPip).
    auto mc = std::make_shared<CardArtClip>(22, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        // The same graphics serve every frame, so without clearing, the signs of earlier frames
        // would pile up.
        g.clear();
        auto pip = c.getChild<pf::Shape>("pip");
        // The child is missing the first time the painter runs, so each use of it is guarded.
        if (pip) pip->graphics().clear();
        auto draw = [&](Set set, int first, double cx, double cy, double size, double px, double py,
                        double psize) {
            // The index counts from the start of the set's own run: frame 11 of the Mau-Mau run,
            // which starts at 9, gives 2.
            const std::string s = CardSuitArt::letterAt(f - first);
            CardSuitArt::draw(g, set, s, cx, cy, size);
            if (pip) CardSuitArt::draw(pip->graphics(), set, s, px, py, psize);
        };
        // Frames outside the three runs of four fall through after the clearing and stay blank,
        // which is how the clip shows no suit.
        if (f >= 1 && f <= 4)
            draw(Set::French, 1, CardArt::CORNER_SUIT_X, CardArt::CORNER_SUIT_Y, CardArt::CORNER_SUIT_SIZE,
                 CardArt::CENTER_SUIT_X, CardArt::CENTER_SUIT_Y, CardArt::CENTER_SUIT_SIZE);
        else if (f >= 9 && f <= 12)
            draw(Set::MauMau, 9, -48, -36, 26, 14, 36, 100);
        else if (f >= 14 && f <= 17)
            draw(Set::Spanish, 14, -47, -38, 30, 12, 38, 104);
    });
    mc->setName("suit");
    auto pip = std::make_shared<pf::Shape>();
    pip->setName("pip");
    mc->addChild(pip);
    // Frame 1 was drawn before the pip was there: drawn again with it.
    mc->gotoAndStop(2);
    mc->gotoAndStop(1);
    if (naipe) {
        // Each label is "n" and the card number, so a caller can build it from the value. Frame 1
        // has no label and draws no badge.
        std::vector<pf::FrameLabel> labels = {{"n1", 2},  {"n7", 3},  {"n9", 4},
                                              {"n11", 5}, {"n12", 6}, {"n13", 7}};
        auto n = std::make_shared<CardArtClip>(7, labels, [](CardArtClip& c, int f) {
            auto& g = c.graphics();
            g.clear();
            // Indexed by frame number: "n9" is frame 4 and values[4] is 9. The list and the labels
            // above must change together; the first two entries are never drawn.
            static const int values[8] = {0, 0, 1, 7, 9, 11, 12, 13};
            if (f >= 2 && f <= 7) specialBadge(g, values[f]);
            // Frame 3 is the seven. specialBadge draws just the empty disc for it, and this text
            // is its picture.
            if (auto t = c.getChild<pf::TextField>("plusTxt")) t->setVisible(f == 3);
        });
        n->setName("naipe");
        auto plus = CardArt::text("plusTxt", 20, 0x2D3142, true, "center", -70, 62, 48, 30);
        plus->setText("+2");
        plus->setVisible(false);
        // Placed on all seven frames and hidden, so that the painter has just the visibility to
        // switch.
        n->placeChild(plus, 1, 7);
        mc->addChild(n);
    }
    return mc;
}

pf::ShapePtr CardPartArt::suitPip(const pf::MovieClip& suit) {
    return suit.getChild<pf::Shape>("pip");
}

CardArtClipPtr CardPartArt::smallSuit() {
    auto mc = std::make_shared<CardArtClip>(4, letterLabels(), [](CardArtClip& c, int f) {
        c.graphics().clear();
        CardSuitArt::draw(c.graphics(), Set::French, letterOfLabelled(f), -62, -64, 22);
    });
    mc->setName("smallSuit");
    return mc;
}

pf::TextFieldPtr CardPartArt::valueText(const std::string& name) {
    return CardArt::text(name, 46, CardArt::TEXT_BLACK, true, "center", -80, -115, 66, 64);
}

CardArtClipPtr CardPartArt::valueTxt3() {
    auto mc = std::make_shared<CardArtClip>(4, letterLabels(), [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        // The plate takes the colour of the suit on the current frame, so moving the clip to a
        // suit letter recolours it. The number is the separate text child valueTxt2, which starts
        // empty and is filled by the caller.
        g.beginFill(CardSuitArt::color(Set::MauMau, letterOfLabelled(f)));
        g.drawRoundRect(-74, -108, 54, 56, 20);
        g.endFill();
    });
    mc->setName("valueTxt3");
    mc->placeChild(badgeText("valueTxt2", 34, -74, -104, 54, 48), 1, 4);
    return mc;
}

CardArtClipPtr CardPartArt::valorBuraco() {
    std::vector<pf::FrameLabel> labels;
    for (int v = 1; v <= 13; ++v) {
        // Two frames a value, red first: a seven is frame 13 in red and 14 in black. The painter
        // undoes this sum, so both must change together.
        labels.push_back({std::to_string(v) + "_red", 2 * v - 1});
        labels.push_back({std::to_string(v) + "_black", 2 * v});
    }
    labels.push_back({"old", 27});
    labels.push_back({"old10", 28});
    auto mc = std::make_shared<CardArtClip>(28, labels, [](CardArtClip& c, int f) {
        auto glyph = c.getChild<pf::TextField>("glyph");
        // On the first run the text child does not exist yet; the frame is painted again once it
        // has been placed.
        if (!glyph) return;
        auto fmt = glyph->defaultTextFormat();
        if (f <= 26) {
            static const char* names[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                            "7", "8", "9", "10", "J", "Q", "K"};
            // Integer division brings both colours back to one value: frames 13 and 14 give 7. The
            // odd frame of the pair is the red one.
            const int v = (f + 1) / 2;
            // Ten is the one value with two characters, so it gets a smaller size, tighter letters
            // and, below, a lower top to stay in the corner.
            fmt.size = v == 10 ? 52 : 62;
            fmt.bold = true;
            fmt.letterSpacing = v == 10 ? -3 : 0;
            fmt.color = f % 2 ? CardArt::TEXT_RED : CardArt::TEXT_BLACK;
            glyph->setDefaultTextFormat(fmt);
            glyph->setY(v == 10 ? -110 : -120);
            glyph->setText(names[v]);
            glyph->setVisible(true);
        } else if (f == 28) {
            // The old face's ten, narrower than its other values; the card gives it its colour.
            fmt.size = 38;
            fmt.bold = false;
            fmt.letterSpacing = -2;
            glyph->setDefaultTextFormat(fmt);
            glyph->setY(-111);
            glyph->setText("10");
            glyph->setVisible(true);
        } else {
            // Frame 27 alone comes here. The modern glyph gives way to the plain valueTxt, and the
            // check by name keeps later visits from adding a second one.
            glyph->setVisible(false);
            // The old face's text child, placed on its frame the first time it is shown.
            if (!c.getChildByName("valueTxt"))
                c.placeChild(
                    CardArt::text("valueTxt", 40, CardArt::TEXT_BLACK, false, "center", -80, -113, 62, 58),
                    27, 27);
        }
    });
    mc->setName("valorBuraco");
    mc->placeChild(CardArt::text("glyph", 66, CardArt::TEXT_BLACK, true, "center", -84, -121, 76, 90), 1, 28);
    // Leaving frame 1 and returning runs the painter again, now that the glyph is there to receive
    // its text.
    mc->gotoAndStop(2);
    mc->gotoAndStop(1);
    return mc;
}

const CardPartArt::CornerMarks& CardPartArt::cornerMarks(bool oldFace) {
    // The modern face: a tall bold value over a large corner suit. The old face: the classic small
    // index, its suit right under the value.
    static const CornerMarks modern{CORNER_SUIT_X, CORNER_SUIT_Y, 40, -97, 52, -46};
    static const CornerMarks old{-49, -50, 24, -97, 29, -48};
    return oldFace ? old : modern;
}

// Reads the face from the frame the clip is on, so the clip must already be at its suit before the
// marks are asked for.
const CardPartArt::CornerMarks& CardPartArt::cornerMarksOf(const pf::MovieClip& naipeBuraco) {
    return cornerMarks(naipeBuraco.currentFrame() >= NAIPE_OLD_FIRST);
}

namespace {

// The value mark of a lone card, 42 units wide: the modern face's 1.7 times as tall, the old face's
// four times as wide and 0.8 of that tall (its small index at the box's top left).
constexpr double LONE_VALUE_W = 42;
// Must match the frame of the "old" label in valorBuraco; "old10" follows it and counts as the old
// face too.
constexpr int VALUE_OLD_FIRST = 27;

}  // namespace

// Gives the box that placeMark then fits to a target. The modern box is 42 wide and 71.4 tall,
// centred on the value: with a top of -97 and a height of 52, the 19.4 units to spare are split
// and the box starts at -106.7.
pf::Rectangle CardPartArt::valueMarkBox(const pf::MovieClip& valorBuraco) {
    // About the ink of the value as the face draws it, so that a lone card shows it at its drawn size.
    const bool old = valorBuraco.currentFrame() >= VALUE_OLD_FIRST;
    const CornerMarks& m = cornerMarks(old);
    // The old box is 168 wide and 134.4 tall. Its index takes up just the top left part, and the
    // left edge and top are still worked out from a 42 by 71.4 box.
    const double h = old ? 0.8 * 4 * LONE_VALUE_W : 1.7 * LONE_VALUE_W;
    return {m.valueCentreX - LONE_VALUE_W / 2, m.valueTop - (1.7 * LONE_VALUE_W - m.valueHeight) / 2,
            old ? 4 * LONE_VALUE_W : LONE_VALUE_W, h};
}

// Changes the clip as well as measuring it: the corner goes back to its home place and full scale
// first, so the box does not depend on where a table had moved it. The bounds are in the clip's
// own coordinates, so its own position and scale do not enter.
pf::Rectangle CardPartArt::suitMarkBox(pf::MovieClip& naipeBuraco) {
    if (auto corner = naipeBuraco.getChildByName("corner")) {
        const CornerMarks& m = cornerMarksOf(naipeBuraco);
        corner->setX(m.suitX);
        corner->setY(m.suitY);
        corner->setScaleX(1);
        corner->setScaleY(1);
    }
    return naipeBuraco.getBounds(&naipeBuraco);
}

// Scales and moves a mark so that its box fills the target rectangle. With a box from x = -67, 42
// wide, and a target at x = 10, 21 wide, the scale is 0.5 and the mark goes to 43.5, which puts
// the box's left edge at 10.
void CardPartArt::placeMark(pf::DisplayObject& mark, const pf::Rectangle& box, double x, double y, double w,
                            double h) {
    // An empty box has no scale that could fit it; leaving here also avoids dividing by zero.
    if (box.width <= 0 || box.height <= 0) return;
    // A negative w keeps the mark's present horizontal scale, and the height is fitted alone.
    const double sx = w < 0 ? mark.scaleX() : w / box.width, sy = h / box.height;
    mark.setScaleX(sx);
    mark.setScaleY(sy);
    mark.setX(x - box.x * sx);
    mark.setY(y - box.y * sy);
}

CardArtClipPtr CardPartArt::naipeBuraco() {
    auto labels = letterLabels();
    for (const auto& l : letterLabels(NAIPE_OLD_FIRST)) labels.push_back({"old_" + l.name, l.frame});
    // Which face the corner was last placed for: it goes to that face's place when the face changes,
    // and stays where a table put it while the card only changes suit.
    auto placedOld = std::make_shared<int>(-1);
    // The shared pointer keeps the remembered face alive with the painter, and copies of the
    // painter see the same value. Its start value -1 matches neither face, so the first paint that
    // finds a corner places it.
    auto mc = std::make_shared<CardArtClip>(8, labels, [placedOld](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        auto corner = c.getChild<pf::Shape>("corner");
        // Returns before the face is recorded, so a paint without the corner does not count as
        // having placed it.
        if (!corner) return;
        corner->graphics().clear();
        const bool old = f >= NAIPE_OLD_FIRST;
        const std::string s = letterOfLabelled(f, old ? NAIPE_OLD_FIRST : 1);
        const CornerMarks& m = cornerMarks(old);
        if (*placedOld != int(old)) {
            *placedOld = int(old);
            corner->setX(m.suitX);
            corner->setY(m.suitY);
            corner->setScaleX(1);
            corner->setScaleY(1);
        }
        // Drawn at the child's own origin: the place is held by the child's x and y, so a table
        // can move or scale the corner without a redraw. The large sign goes on the clip itself
        // and stays put.
        CardSuitArt::draw(corner->graphics(), Set::French, s, 0, 0, m.suitSize);
        if (old)
            CardSuitArt::draw(g, Set::French, s, 0, 30, 74);
        else
            CardSuitArt::draw(g, Set::French, s, 18, 56, 84);
    });
    mc->setName("naipeBuraco");
    auto corner = std::make_shared<pf::Shape>();
    corner->setName("corner");
    mc->addChild(corner);
    // The first frames were painted before the corner was there.
    mc->gotoAndStop(2);
    mc->gotoAndStop(1);
    return mc;
}

CardArtClipPtr CardPartArt::naipeSolitaire() {
    auto mc = std::make_shared<CardArtClip>(4, letterLabels(), [](CardArtClip& c, int f) {
        c.graphics().clear();
        CardSuitArt::draw(c.graphics(), Set::French, letterOfLabelled(f), 52, -88, 34);
    });
    mc->setName("naipeSolitaire");
    return mc;
}

CardArtClipPtr CardPartArt::joker() {
    auto mc = std::make_shared<CardArtClip>(2, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        // Frame 2 uses the smaller emblem because the coloured ring lies around it there. Both are
        // centred on (0, 14): the ring runs from -38 to 66 down the card.
        CardFaceArt::jokerEmblem(g, 0, 14, f == 2 ? 84 : 104, false);
    });
    mc->setName("joker");
    auto color = std::make_shared<CardArtClip>(3, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        // Frame 1 shows no ring, 2 a black one and 3 a red one.
        if (f == 1) return;
        CardArt::frame(g, f == 3 ? CardArt::PIP_RED : CardArt::PIP_BLACK, 1, -52, -38, 104, 104, 52, 6);
    });
    color->setName("jokerColor");
    mc->placeChild(color, 2, 2);
    auto suit = std::make_shared<CardArtClip>(13, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        c.graphics().clear();
        if (f <= 4) CardSuitArt::draw(c.graphics(), Set::French, CardSuitArt::letterAt(f - 1), 0, -56, 26);
    });
    suit->setName("suit");
    // Frames 5 to 13 draw no sign, so the clip rests on its last frame until a suit is chosen.
    suit->gotoAndStop(13);
    mc->placeChild(suit, 2, 2);
    return mc;
}

void CardPartArt::finishJoker(const CardArtClipPtr& joker) {
    // May be called again on the same joker: the title is found by name and not added twice. A
    // null clip is passed over.
    if (!joker || joker->getChildByName("jokerTxt")) return;
    // The letters stand one under another down the left edge, where the value of any other card
    // sits: a joker laid in a meld under the next card still shows its whole word.
    auto title = CardArt::text("jokerTxt", 23, 0x9B51E0, true, "center", -79, -112, 30, 130);
    auto fmt = title->defaultTextFormat();
    // Negative leading pulls the five lines together, so that the word fits the tall narrow box.
    fmt.leading = -8;
    title->setDefaultTextFormat(fmt);
    title->setMultiline(true);
    title->setText("J\nO\nK\nE\nR");
    // Index 0 puts the word behind the joker's other children.
    joker->addChildAt(title, 0);
}

CardArtClipPtr CardPartArt::help() {
    auto mc = std::make_shared<CardArtClip>(1, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int) {
        auto& g = c.graphics();
        g.clear();
        g.beginFill(0xF2994A);
        g.drawCircle(54, -88, 17);
        g.endFill();
        g.lineStyle(2, 0xFFFFFF);
        g.drawCircle(54, -88, 17);
        // A question mark.
        g.lineStyle(3.6, 0xFFFFFF, 1, false, "normal", "round");
        g.moveTo(48, -93);
        // The first curve is the arch from left to right, the second swings back to the stem in
        // the middle, and the dot below is filled separately.
        g.cubicCurveTo(48, -101, 60, -101, 60, -93);
        g.cubicCurveTo(60, -88, 54, -88, 54, -83);
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.drawCircle(54, -77.5, 2.3);
        g.endFill();
    });
    mc->setName("help");
    return mc;
}

CardArtClipPtr CardPartArt::pokerHigh() {
    // "hidden" is not an invisible state: frame 1 lays a dark film over the card. To show no mark
    // at all the whole clip must be hidden.
    std::vector<pf::FrameLabel> labels = {{"hidden", 1}, {"kicker", 2}, {"win", 3}};
    auto mc = std::make_shared<CardArtClip>(3, labels, [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        if (f == 1) {
            CardArt::overlay(g, 0x1A1A22, 0.5);
        } else if (f == 2) {
            // A wide faint outline lies under a narrow solid one, which reads as a glow; the "win"
            // frame does the same in gold and a little thicker.
            CardArt::outline(g, 0x56CCF2, 0.35, 8, -7);
            CardArt::outline(g, 0x56CCF2, 1, 4, 0);
        } else {
            CardArt::outline(g, 0xF2C94C, 0.35, 10, -9);
            CardArt::outline(g, 0xF2C94C, 1, 5, 0);
        }
    });
    mc->setName("pokerHigh");
    return mc;
}

pf::ShapePtr CardPartArt::shadefx() {
    auto s = std::make_shared<pf::Shape>();
    s->setName("shadefx");
    CardArt::overlay(s->graphics(), 0x11131A, 0.45);
    return s;
}

pf::ShapePtr CardPartArt::errorHighlight() {
    auto s = std::make_shared<pf::Shape>();
    s->setName("error_highlight");
    CardArt::overlay(s->graphics(), 0xEB5757, 0.16);
    CardArt::outline(s->graphics(), 0xEB5757, 1, 5, 0);
    return s;
}

CardArtClipPtr CardPartArt::cardMeldMark() {
    auto mc = std::make_shared<CardArtClip>(6, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int f) {
        static const uint32_t colors[3] = {0x27AE60, 0x2F80ED, 0x9B51E0};
        auto& g = c.graphics();
        g.clear();
        // The three colours repeat over two bar positions: frames 2 and 5 are both blue, and 5 has
        // the lower, thinner bar.
        g.beginFill(colors[(f - 1) % 3]);
        // On the whole-card pictures the bar goes under the last row of pips, clear of both index
        // columns, which run down the sides.
        if (f <= 3)
            g.drawRoundRect(-32, 92, 64, 14, 14);
        else
            g.drawRoundRect(-32, 96, 64, 12, 12);
        g.endFill();
    });
    mc->setName("cardMeldMark");
    return mc;
}

CardArtClipPtr CardPartArt::cardPoints() {
    // The envido (green) and flor (magenta) badges; "_up" stands at the top corner of a played card.
    std::vector<pf::FrameLabel> labels = {{"green", 1}, {"green_up", 2}, {"magenta", 3}, {"magenta_up", 4}};
    auto mc = std::make_shared<CardArtClip>(4, labels, [](CardArtClip& c, int f) {
        c.graphics().clear();
        c.graphics().beginFill(f <= 2 ? 0x27AE60 : 0xC2185B);
        // Even frames are the "_up" ones and put the disc at the top; the colour changes after
        // frame 2.
        c.graphics().drawCircle(50, f % 2 == 0 ? -84 : 84, 21);
        c.graphics().endFill();
    });
    mc->setName("cardPoints");
    auto pts = badgeText("pts", 18, 28, 71, 44, 28);
    mc->placeChild(pts, 1, 4);
    // The text has to follow the disc, whose place is chosen by the painter. Its top stays 13
    // units above the disc's centre in both places: 84 gives 71, and -84 gives -97.
    for (int f = 1; f <= 4; ++f) mc->setKeyframe(pts.get(), f, {.y = f % 2 == 0 ? -97.0 : 71.0});
    return mc;
}

CardArtClipPtr CardPartArt::forzado() {
    // A badge in the top-right corner, the one place of the face that neither the index column nor
    // the suit takes.
    auto mc = std::make_shared<CardArtClip>(1, std::vector<pf::FrameLabel>{}, [](CardArtClip& c, int) {
        c.graphics().clear();
        c.graphics().beginFill(0xEB5757);
        c.graphics().drawRoundRect(-26, -100, 92, 30, 14);
        c.graphics().endFill();
    });
    mc->setName("forzado");
    // The badge is built without words; Card::setForzado writes them each time it shows the badge.
    mc->addChild(badgeText("forzarText", 14, -26, -97, 92, 24));
    return mc;
}

CardArtClipPtr CardPartArt::belotePts() {
    // Under the corner's value and suit, in the strip of the card that the next card of a fanned hand
    // leaves in sight.
    constexpr double X = -78, Y = -22, W = 60, H = 32;
    std::vector<pf::FrameLabel> labels = {{"green", 1}, {"gray", 2}};
    auto mc = std::make_shared<CardArtClip>(2, labels, [](CardArtClip& c, int f) {
        c.graphics().clear();
        c.graphics().beginFill(f == 1 ? 0x27AE60 : 0x8A8F9C);
        // The rounding equals the full height, which makes the ends half circles.
        // Card::showBelotePts chooses the colour by label and writes the number.
        c.graphics().drawRoundRect(X, Y, W, H, H);
        c.graphics().endFill();
    });
    mc->setName("belotePts");
    mc->placeChild(badgeText("pts", 22, X, Y + 1, W, H - 2), 1, 2);
    return mc;
}

pf::MovieClipPtr CardPartArt::beloteWinning() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(18);
    mc->addLabel("in", 2);
    // "out" is both the rest pose and the place where the entrance stops. An exit therefore has to
    // start one frame later, on 11, or the stop on frame 10 would hold it.
    mc->addLabel("out", 10);
    auto crown = std::make_shared<CardArtClip>(2, std::vector<pf::FrameLabel>{{"green", 1}, {"gray", 2}},
                                               [](CardArtClip& c, int f) {
                                                   auto& g = c.graphics();
                                                   g.clear();
                                                   const uint32_t col = f == 1 ? 0x27AE60 : 0x8A8F9C;
                                                   g.beginFill(0xFFFFFF);
                                                   g.drawCircle(0, 0, 24);
                                                   g.endFill();
                                                   CardFaceArt::courtEmblem(g, 3, 0, 1, 32, col);
                                                   g.lineStyle(2.5, col);
                                                   g.drawCircle(0, 0, 24);
                                                   g.lineStyle();
                                               });
    crown->setName("crown");
    // One crown spans the whole timeline, so its green or gray frame is independent of the frame
    // the outer clip is on.
    mc->placeChild(crown, 1, 18);
    for (int f = 1; f <= 18; ++f) {
        pf::MovieClip::KeyProps k;
        if (f == 1 || f == 18) {
            k.alpha = 0;
            k.scaleX = k.scaleY = 0.2;
        } else if (f < 10) {
            const double t = (f - 2) / 7.0;
            // The scale grows from 0.2 to 1.2 over the first 0.7 of the entrance, then falls back
            // to 1. On whole frames it is about 1.02 at frame 6, peaks near 1.19 at frame 7 and is
            // 1 at frame 9.
            k.scaleX = k.scaleY = t < 0.7 ? 0.2 + t / 0.7 * 1.0 : 1.2 - (t - 0.7) / 0.3 * 0.2;
            // Fades in twice as fast as the movement: 0.57 at frame 4 and full from frame 6.
            k.alpha = std::min(1.0, t * 2);
        } else if (f == 10) {
            k.scaleX = k.scaleY = 1;
            k.alpha = 1;
        } else {
            // Shrinks and fades evenly: frame 11 has scale 0.9 and alpha 0.875, frame 17 has 0.3
            // and 0.125. Frame 18 is fully transparent.
            const double t = (f - 10) / 8.0;
            k.scaleX = k.scaleY = 1 - 0.8 * t;
            k.alpha = 1 - t;
        }
        mc->setKeyframe(crown.get(), f, k);
    }
    // The scripts capture a raw pointer because the clip holds them: a shared pointer to the clip
    // would make it own itself and never be freed. Frame 10 ends the entrance, frame 18 the exit.
    mc->addFrameScript(10, [raw = mc.get()] { raw->stop(); });
    mc->addFrameScript(18, [raw = mc.get()] { raw->stop(); });
    return stopped(mc, "beloteWinning");
}

pf::MovieClipPtr CardPartArt::flare() {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(16);
    auto rays = std::make_shared<pf::Shape>();
    auto& g = rays->graphics();
    g.beginFill(0xFFF1B8, 0.9);
    CardArt::star(g, 0, 0, 150, 26, 12);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.8);
    g.drawCircle(0, 0, 30);
    g.endFill();
    // Frame 1 is left empty for the resting clip, which is why Card::playTrickEffect starts its
    // run at frame 2.
    mc->placeChild(rays, 2, 16);
    for (int f = 2; f <= 16; ++f) {
        pf::MovieClip::KeyProps k;
        const double t = (f - 2) / 14.0;
        k.scaleX = k.scaleY = 0.3 + 0.9 * t;
        // Rises to nearly full by frame 6 (0.95), then fades to the end. The last frame is set to
        // exactly 0, so that nothing is left showing when the run stops there.
        k.alpha = t < 0.3 ? t / 0.3 : (f == 16 ? 0 : 1 - (t - 0.3) / 0.7);
        k.rotation = 30 * t;
        mc->setKeyframe(rays.get(), f, k);
    }
    return stopped(mc, "flare");
}

pf::MovieClipPtr CardPartArt::trickMark(const std::string& name, uint32_t color, bool tie) {
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setTotalFrames(20);
    // A tie gets two rings one after the other, a win just one.
    for (int ring = 0; ring < (tie ? 2 : 1); ++ring) {
        auto s = std::make_shared<pf::Shape>();
        CardArt::outline(s->graphics(), color, 0.4, 10, -10);
        CardArt::outline(s->graphics(), color, 1, 4, -3);
        mc->placeChild(s, 2, 20);
        for (int f = 2; f <= 20; ++f) {
            pf::MovieClip::KeyProps k;
            // The second ring starts five frames later; the maximum with 0 holds it at its drawn
            // size until then. At frame 15 the first ring has t = 1 and is gone, while the second
            // has t = 8/13 and fades out at frame 20.
            const double t = std::max(0.0, (f - 2 - ring * 5) / 13.0);
            // The width grows by up to 14 percent and the height by 10. As a card is taller than
            // it is wide, this keeps the gap around it more even.
            k.scaleX = 1 + 0.14 * std::min(t, 1.0);
            k.scaleY = 1 + 0.1 * std::min(t, 1.0);
            k.alpha = f == 20 || t >= 1 ? 0 : 1 - t;
            mc->setKeyframe(s.get(), f, k);
        }
    }
    return stopped(mc, name);
}

pf::MovieClipPtr CardPartArt::hitbox() {
    auto mc = std::make_shared<pf::MovieClip>();
    // A fill with alpha 0 gives the clip the card's full area without painting anything.
    mc->graphics().beginFill(0xFFFFFF, 0);
    mc->graphics().drawRect(CardArt::LEFT, CardArt::TOP, CardArt::W, CardArt::H);
    mc->graphics().endFill();
    mc->setMouseEnabled(false);
    return stopped(mc, "hitbox");
}

}  // namespace zt
