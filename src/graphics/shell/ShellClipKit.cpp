/*
 * Builds the shell's display pieces in code from vector shapes and text fields. Small builders
 * such as roundRect(), text() and input() make the parts, and the larger ones, such as button()
 * and field(), put them together into named clips whose children are found by name. States are
 * frames: placeChild() gives each part its first and last frame, and the finished clip is then set
 * to its resting frame. Nothing is kept between calls but the fixed list of locales.
 */
#include "graphics/shell/ShellClipKit.h"

#include <algorithm>
#include <cmath>

#include "graphics/util/ClipArt.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Matrix.h"

namespace zt {

using namespace pf;

uint32_t ShellClipKit::shade(uint32_t rgb, double f) {
    return ClipArt::shade(rgb, f);
}

std::shared_ptr<Shape> ShellClipKit::rect(double w, double h, uint32_t color, double alpha) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Shape> ShellClipKit::roundRect(double w, double h, double radius, uint32_t color,
                                               double alpha, double border, uint32_t borderColor) {
    return ClipArt::roundRect(w, h, radius, color, alpha, border, borderColor);
}

SpritePtr ShellClipKit::backdrop(double w, double h) {
    auto s = std::make_shared<Sprite>();
    Matrix m;
    // The quarter turn makes the gradient run from top to bottom. The middle colour sits at 110 of
    // 255, about 43 % of the height.
    m.createGradientBox(w, h, M_PI / 2, 0, 0);
    s->graphics().beginGradientFill("linear", {BRAND_LIGHT, BRAND, BRAND_DARK}, {1, 1, 1}, {0, 110, 255}, m);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    // Soft circles for depth.
    const double r = std::max(w, h);
    // The circles reach past the rectangle. At 1000 by 600, r is 1000 and they span x from -200 to
    // 1330, so lay out with the w and h passed in and not with the sprite's measured width.
    s->graphics().beginFill(WHITE, 0.05);
    s->graphics().drawCircle(w * 0.12, h * 0.1, r * 0.32);
    s->graphics().endFill();
    s->graphics().beginFill(WHITE, 0.04);
    s->graphics().drawCircle(w * 0.95, h * 0.95, r * 0.38);
    s->graphics().endFill();
    return s;
}

SpritePtr ShellClipKit::panel(double w, double h, double radius) {
    auto p = std::make_shared<Sprite>();
    auto bg = roundRect(w, h, radius, WHITE);
    bg->setName("panelBg");
    // The shadow falls straight down (angle 90). It is set on the background alone, so children
    // added to the panel later cast none.
    bg->setFilters({std::make_shared<DropShadowFilter>(6, 90, 0x000000, 0.28, 24, 24, 1, 2)});
    p->addChild(bg);
    return p;
}

// Has two modes. With a positive width the field keeps that width, wraps, and takes its height
// from the text; otherwise it grows with its text from the side `align` names, and any value but
// "center" and "right" counts as left.
TextFieldPtr ShellClipKit::text(const std::string& name, const std::string& value, double size,
                                uint32_t color, bool bold, const std::string& align, double width) {
    auto tf = std::make_shared<TextField>();
    tf->setName(name);
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    // Set before the text, because a default format applies only to text put in afterwards.
    tf->setDefaultTextFormat(f);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setEmbedFonts(true);
    if (width > 0) {
        tf->setAutoSize("none");
        tf->setWordWrap(true);
        tf->setMultiline(true);
        tf->setWidth(width);
        tf->setText(value);
        // Measured last, since the text height depends on the width and the words. At size 16 a
        // text height of 44 gives max(24, 50) = 50; the first value keeps an empty field one and a
        // half lines high. A text changed later doesn't alter this height.
        tf->setHeight(std::max(size * 1.5, tf->textHeight() + 6));
    } else {
        tf->setAutoSize(align == "center" ? "center" : align == "right" ? "right" : "left");
        tf->setText(value);
    }
    return tf;
}

// Keeps the width and height it is given, whatever is typed. Unlike text(), it leaves selection
// and the mouse on, which typing needs.
TextFieldPtr ShellClipKit::input(const std::string& name, double size, double width, double height) {
    auto tf = std::make_shared<TextField>();
    tf->setName(name);
    TextFormat f;
    f.size = size;
    f.color = INK;
    tf->setDefaultTextFormat(f);
    tf->setType("input");
    tf->setEmbedFonts(true);
    tf->setWidth(width);
    tf->setHeight(height);
    tf->setNeedsSoftKeyboard(true);
    return tf;
}

MovieClipPtr ShellClipKit::button(const std::string& name, const std::string& label, double w, double h,
                                  uint32_t color, uint32_t textColor, double textSize) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    // Callers can go to the pressed look by this label or by its number. Frame 2 has its own
    // background, with a darker border and a shadow, while the label text spans both frames.
    mc->addLabel("vexa", 2);
    // Low buttons get fully round ends, higher ones a fixed corner: 40 high gives 20, 60 high
    // gives 22.
    const double radius = std::min(h / 2, 22.0);
    for (int frame = 1; frame <= 2; ++frame) {
        auto bg = frame == 1 ? roundRect(w, h, radius, color)
                             : roundRect(w, h, radius, color, 1, 2, shade(color, 0.8));
        bg->setName("bg");
        if (frame == 2)
            bg->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x000000, 0.25, 6, 6, 1, 2)});
        mc->placeChild(bg, frame, frame);
    }
    double size = textSize > 0 ? textSize : std::min(h * 0.42, 26.0);
    auto t = text("txt", label, size, textColor, true, "center");
    // Makes the label again one size smaller until it leaves 10 free on each side. It stops once
    // the size is 10 or less, so a very long label can still be wider than that. A height of 50
    // starts at size 21, one of 80 at the cap of 26.
    while (t->width() > w - 20 && size > 10) {
        size -= 1;
        t = text("txt", label, size, textColor, true, "center");
    }
    t->setX((w - t->width()) / 2);
    t->setY((h - t->height()) / 2);
    mc->placeChild(t, 1, 2);
    mc->setButtonMode(true);
    // Makes the clip itself the target of a tap, not the text or the background inside it.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// The width must be positive: it sets the wrapping of the label and the size of the tap area. Both
// frames look alike; the second is there so that a link takes the same "vexa" label as a button.
MovieClipPtr ShellClipKit::link(const std::string& name, const std::string& label, double size,
                                uint32_t color, double width) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("vexa", 2);
    auto t = text("txt", label, size, color, true, "center", width);
    // An invisible face so the whole line takes the tap.
    auto hit = rect(width, t->height(), WHITE, 0.001);
    hit->setName("hit");
    mc->placeChild(hit, 1, 2);
    mc->placeChild(t, 1, 2);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

// Draws a disc of diameter d with its top left corner at 0, 0, and a sign on it. The sign's
// measures are fractions of d around the centre r, so it scales with the button. A name that
// matches none of the cases gives the plain disc.
MovieClipPtr ShellClipKit::iconButton(const std::string& name, const std::string& icon, double d,
                                      uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("vexa", 2);
    const double r = d / 2;
    auto face = std::make_shared<Shape>();
    face->setName("bg");
    auto& g = face->graphics();
    const bool light = icon == "google" || icon == "close";
    g.beginFill(color);
    g.drawCircle(r, r, r);
    g.endFill();
    const uint32_t ink = light && icon == "google" ? INK : WHITE;
    if (icon == "back") {
        // For d = 40 the points are (24, 12), (15.2, 20) and (24, 28): an arrow head pointing
        // left.
        ClipArt::chevron(g, d * 0.09, WHITE, r + d * 0.1, r - d * 0.2, r - d * 0.12, r, r + d * 0.1,
                         r + d * 0.2);
    } else if (icon == "close") {
        g.lineStyle(d * 0.09, WHITE, 1, false, "normal", "round");
        g.moveTo(r - d * 0.17, r - d * 0.17);
        g.lineTo(r + d * 0.17, r + d * 0.17);
        g.moveTo(r + d * 0.17, r - d * 0.17);
        g.lineTo(r - d * 0.17, r + d * 0.17);
    } else if (icon == "search") {
        // A magnifying glass: the lens up and left, the handle down to the right.
        g.lineStyle(d * 0.08, WHITE, 1, false, "normal", "round");
        g.drawCircle(r - d * 0.05, r - d * 0.05, d * 0.17);
        g.moveTo(r + d * 0.08, r + d * 0.08);
        g.lineTo(r + d * 0.22, r + d * 0.22);
        // Ends the line style, so later drawing on this shape gets no outline.
        g.lineStyle();
    } else if (icon == "google") {
        g.lineStyle(1, LINE, 1);
        g.drawCircle(r, r, r);
        g.lineStyle();
        const uint32_t colors[4] = {0xEA4335, 0xFBBC05, 0x34A853, 0x4285F4};
        for (int i = 0; i < 4; ++i) {
            g.lineStyle(d * 0.1, colors[i], 1, false, "normal", "none");
            const double a0 = (i * 90 + 45) * M_PI / 180, a1 = ((i + 1) * 90 + 45) * M_PI / 180;
            // Each quarter ring is a chain of 12 straight pieces of 7.5 degrees, short enough to
            // look round. The first point only moves the pen, so no line joins the quarters.
            for (int k = 0; k <= 12; ++k) {
                double a = a0 + (a1 - a0) * k / 12;
                double px = r + std::cos(a) * d * 0.24, py = r + std::sin(a) * d * 0.24;
                if (k == 0)
                    g.moveTo(px, py);
                else
                    g.lineTo(px, py);
            }
        }
        g.lineStyle(d * 0.1, 0x4285F4, 1, false, "normal", "none");
        g.moveTo(r, r);
        g.lineTo(r + d * 0.24, r);
        (void)ink;
    } else if (icon == "facebook") {
        auto f = text("sign", "f", d * 0.62, WHITE, true, "center");
        f->setX(r - f->width() / 2 + d * 0.03);
        f->setY(r - f->height() / 2);
        // The sign is a text field of its own and must lie over the disc, so both are placed here,
        // disc first. The early return keeps the shared ending from placing the disc a second
        // time.
        mc->placeChild(face, 1, 2);
        mc->placeChild(f, 1, 2);
        mc->setButtonMode(true);
        mc->setMouseChildren(false);
        mc->gotoAndStop(1);
        return mc;
    } else if (icon == "apple") {
        g.beginFill(WHITE);
        g.drawCircle(r, r + d * 0.04, d * 0.2);
        g.endFill();
    }
    mc->placeChild(face, 1, 2);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

namespace {

/// The eye of a password field: open or crossed, plain or focused.
std::shared_ptr<Shape> eye(double size, bool masked, bool focused) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    const uint32_t c = focused ? ShellClipKit::BRAND : ShellClipKit::MUTED;
    // The lids are curves with control points h above and below the middle, and such a curve
    // reaches half that far: for size 20, h is 12 and the eye stands 6 to each side, so 12 high in
    // all.
    const double w = size, h = size * 0.6, cx = size / 2, cy = size / 2;
    g.lineStyle(2.5, c, 1);
    g.moveTo(cx - w / 2, cy);
    g.curveTo(cx, cy - h, cx + w / 2, cy);
    g.curveTo(cx, cy + h, cx - w / 2, cy);
    g.lineStyle();
    g.beginFill(c);
    g.drawCircle(cx, cy, size * 0.14);
    g.endFill();
    // The stroke runs from the lower left to the upper right and ends a little outside the lids.
    if (masked) {
        g.lineStyle(3, c, 1, false, "normal", "round");
        g.moveTo(cx - w * 0.42, cy + h * 0.62);
        g.lineTo(cx + w * 0.42, cy - h * 0.62);
    }
    return s;
}

}  // namespace

// Children are added from back to front: face, highlight, placeholder, the two inputs, the eye
// with its tap area, the notice. Their names are how other code reaches them, so a renamed child
// is no longer found.
MovieClipPtr ShellClipKit::field(const std::string& name, const std::string& placeholder, double w, double h,
                                 bool password) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto face = roundRect(w, h, 14, FIELD, 1, 1.5, LINE);
    face->setName("face");
    mc->addChild(face);
    auto destaque = roundRect(w, h, 14, WHITE, 0, 3, BRAND_LIGHT);
    destaque->setName("destaque");
    destaque->setVisible(false);
    mc->addChild(destaque);
    const double textSize = std::round(h * 0.36);
    // A password field gives up a square of side h on the right for the eye. At 300 by 56 the
    // input is 212 wide, against 268 without the eye.
    const double innerW = password ? w - 32 - h : w - 32;
    auto t2 = text("text2", placeholder, textSize, MUTED, false, "left");
    t2->setX(16);
    t2->setY((h - t2->height()) / 2);
    mc->addChild(t2);
    auto in = input("text", textSize, innerW, t2->height() + 4);
    in->setX(14);
    in->setY((h - in->height()) / 2);
    mc->addChild(in);
    // Lies exactly over the first input with the same size and starts hidden, so either can be
    // shown without moving anything.
    auto ios = input("textIos", textSize, innerW, t2->height() + 4);
    ios->setX(14);
    ios->setY(in->y());
    ios->setVisible(false);
    mc->addChild(ios);
    if (password) {
        auto btn = std::make_shared<MovieClip>();
        btn->setName("passVisibleButton");
        btn->setTotalFrames(4);
        // The eye is half as high as the field and centred in the square at its right end: for h =
        // 56 it is 28 wide and starts 14 inside that square.
        const double es = h * 0.5;
        // Frames 1 and 2 are the plain eye, 3 and 4 the focused one, and the even frames are
        // crossed out. So a change of focus moves by 2 and a change of masking by 1; the field
        // starts masked and without focus.
        btn->placeChild(eye(es, false, false), 1, 1);
        btn->placeChild(eye(es, true, false), 2, 2);
        btn->placeChild(eye(es, false, true), 3, 3);
        btn->placeChild(eye(es, true, true), 4, 4);
        btn->gotoAndStop(2);
        // The eye only shows the state. Taps go to the larger box added over it, which fills the
        // whole square.
        btn->setMouseEnabled(false);
        btn->setX(w - h + (h - es) / 2);
        btn->setY((h - es) / 2);
        mc->addChild(btn);
        auto box = std::make_shared<Sprite>();
        box->setName("passVisibleButtonBox");
        // The fill can't be seen but is still drawn, which gives the box an area to tap.
        box->graphics().beginFill(WHITE, 0.001);
        box->graphics().drawRect(0, 0, h, h);
        box->graphics().endFill();
        box->setX(w - h);
        box->setButtonMode(true);
        mc->addChild(box);
    }
    // The notice below the field: frames 1 and 2, a frame "alerta"; texts in `message` and `desc`.
    auto notify = std::make_shared<MovieClip>();
    notify->setName("notify");
    notify->setTotalFrames(3);
    notify->addLabel("alerta", 3);
    for (int frame = 1; frame <= 3; ++frame) {
        // With the notice at y -42, a background 38 high ends 4 above the field. Frame 1 is
        // yellowish, 2 and 3 are reddish.
        auto bg = roundRect(w, 38, 10, frame == 1 ? 0xFFF4D6 : 0xFDE3E3);
        notify->placeChild(bg, frame, frame);
    }
    auto message = text("message", "", 16, RED, true, "left", w - 20);
    message->setX(10);
    message->setY(8);
    notify->placeChild(message, 1, 3);
    // Shares its place with `message`, so filling both would print one over the other. Both start
    // empty.
    auto desc = text("desc", "", 16, RED, false, "left", w - 20);
    desc->setX(10);
    desc->setY(8);
    notify->placeChild(desc, 1, 3);
    notify->gotoAndStop(2);
    // Above the field: fields later in a form lie over the ones before.
    notify->setY(-42);
    notify->setVisible(false);
    mc->addChild(notify);
    mc->gotoAndStop(1);
    mc->stop();
    return mc;
}

MovieClipPtr ShellClipKit::brandClip(const std::string& name, double size, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const auto& locales = localeFrames();
    mc->setTotalFrames(static_cast<int>(locales.size()));
    // One frame for each locale, so going to a label such as "_de_DE" (frame 4) picks the
    // language.
    for (size_t i = 0; i < locales.size(); ++i) mc->addLabel(locales[i], static_cast<int>(i) + 1);
    // The word mark reads the same in every locale.
    auto word = text("word", "zentaro", size, color, true, "left");
    auto suit = std::make_shared<Shape>();
    auto& g = suit->graphics();
    // The star is s wide and 1.1 s high and is centred on the word's height. At size 40 it is 36
    // by 39.6 and the word starts at x 46. The control points lie near the centre, which pulls the
    // sides inwards into four points.
    const double s = size * 0.9;
    g.beginFill(GOLD);
    g.moveTo(s / 2, 0);
    g.curveTo(s * 0.55, s * 0.45, s, s * 0.55);
    g.curveTo(s * 0.55, s * 0.65, s / 2, s * 1.1);
    g.curveTo(s * 0.45, s * 0.65, 0, s * 0.55);
    g.curveTo(s * 0.45, s * 0.45, s / 2, 0);
    g.endFill();
    suit->setY((word->height() - s * 1.1) / 2);
    word->setX(s + size * 0.25);
    mc->placeChild(suit, 1, -1);
    mc->placeChild(word, 1, -1);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr ShellClipKit::emblem(const std::string& name, double size) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto badge = roundRect(size, size, size * 0.24, WHITE, 0.14, 3, 0x9FC4EE);
    mc->addChild(badge);
    auto suit = std::make_shared<Shape>();
    auto& g = suit->graphics();
    // The star takes 62 % of the badge, and `o` is the margin that centres it: 19 on each side for
    // a size of 100.
    const double s = size * 0.62, o = (size - s) / 2;
    g.beginFill(GOLD);
    g.moveTo(o + s / 2, o);
    g.curveTo(o + s * 0.56, o + s * 0.44, o + s, o + s * 0.5);
    g.curveTo(o + s * 0.56, o + s * 0.56, o + s / 2, o + s);
    g.curveTo(o + s * 0.44, o + s * 0.56, o, o + s * 0.5);
    g.curveTo(o + s * 0.44, o + s * 0.44, o + s / 2, o);
    g.endFill();
    mc->addChild(suit);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr ShellClipKit::avatarBox(const std::string& name, double side) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("inGame", 2);
    // A head and shoulders on a disc, the same on both frames. For a side of 100 the head spans y
    // 22 to 58 and the shoulders 62 to 96, which leaves a gap of 4.
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(FIELD);
    ring->graphics().drawCircle(side / 2, side / 2, side / 2);
    ring->graphics().endFill();
    ring->graphics().beginFill(LINE);
    ring->graphics().drawCircle(side / 2, side * 0.4, side * 0.18);
    ring->graphics().endFill();
    ring->graphics().beginFill(LINE);
    ring->graphics().drawEllipse(side * 0.22, side * 0.62, side * 0.56, side * 0.34);
    ring->graphics().endFill();
    mc->placeChild(ring, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

// Entry i labels frame i + 1. An empty entry still takes up its frame but leaves it without a
// label, so {"", "open"} gives two frames with "open" on the second.
MovieClipPtr ShellClipKit::labelled(const std::vector<std::string>& labels) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(static_cast<int>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        if (!labels[i].empty()) mc->addLabel(labels[i], static_cast<int>(i) + 1);
    return mc;
}

// The position belongs to the child, not to a frame, so it holds for the whole range. A part that
// has to stand elsewhere on another frame needs a second child.
void ShellClipKit::place(MovieClip& clip, const DisplayObjectPtr& child, double x, double y, int from,
                         int to) {
    child->setX(x);
    child->setY(y);
    clip.placeChild(child, from, to);
}

SpritePtr ShellClipKit::menuIcon(double d) {
    auto face = std::make_shared<Sprite>();
    // A corner radius of half the side turns the square into a disc.
    face->addChild(roundRect(d, d, d / 2, 0xFFFFFF, 0.14));
    for (int i = 0; i < 3; ++i) {
        auto bar = roundRect(d * 0.5, 4, 2, WHITE);
        bar->setX(d * 0.25);
        // For d = 50 the bars are 25 wide and start at y 15, 24 and 33. Their thickness stays 4 at
        // any size, so they run together once d * 0.18 is 4 or less.
        bar->setY(d * 0.3 + i * d * 0.18);
        face->addChild(bar);
    }
    return face;
}

std::shared_ptr<Shape> ShellClipKit::barCoin(double h) {
    auto coin = std::make_shared<Shape>();
    coin->graphics().beginFill(GOLD);
    coin->graphics().drawCircle(h / 2, h / 2, h / 2 - 5);
    coin->graphics().endFill();
    coin->graphics().beginFill(0xD99A16);
    // Leaves a gold rim 6 wide inside a margin of 5: for h = 40 the radii are 15 and 9. The height
    // has to be over 22 for the inner disc to have a radius above 0.
    coin->graphics().drawCircle(h / 2, h / 2, h / 2 - 11);
    coin->graphics().endFill();
    return coin;
}

const std::vector<std::string>& ShellClipKit::localeFrames() {
    // The order sets the frame numbers in brandClip(), so a new locale at the end leaves the
    // present numbers as they are. The list is built at the first call, and the reference stays
    // valid while the program runs.
    static const std::vector<std::string> l = {"_pt_BR", "_en_US", "_es_ES", "_de_DE", "_it_IT", "_fr_FR"};
    return l;
}

}  // namespace zt
