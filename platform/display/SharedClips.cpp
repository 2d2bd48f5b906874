/*
 * Builds ready-made clips in code from vector shapes and text fields. Small helpers make a rounded
 * shape, a shaded colour and a text field; the button and the panel are put together from these,
 * and the dialog from the button and the panel. Parts are found again by child name, so the names
 * "bg" and "label" must stay as they are for relabelling to work. Looks that differ by state or
 * orientation are separate children placed on separate frames, and changing the look means going
 * to another frame.
 */
#include "platform/display/SharedClips.h"

#include <algorithm>

#include "platform/display/ClipLibrary.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace pf {

namespace {

// A border of 0 sets no line style, so the shape is fill only. drawRoundRect gets twice the
// radius: a radius of 16 is passed as 32.
std::shared_ptr<Shape> roundedShape(double w, double h, double radius, uint32_t fill, double alpha = 1,
                                    double border = 0, uint32_t borderColor = 0) {
    auto s = std::make_shared<Shape>();
    if (border > 0) s->graphics().lineStyle(border, borderColor, 1);
    s->graphics().beginFill(fill, alpha);
    s->graphics().drawRoundRect(0, 0, w, h, radius * 2);
    s->graphics().endFill();
    return s;
}

}  // namespace

// Scales each colour channel by `f` and drops the fraction. The clamp keeps a bright channel from
// spilling into its neighbour: 240 * 1.12 = 268.8 becomes 255, while 200 * 0.82 gives 164.
uint32_t SharedClips::shade(uint32_t rgb, double f) {
    auto ch = [&](int shift) {
        double v = ((rgb >> shift) & 0xFF) * f;
        return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

std::shared_ptr<TextField> SharedClips::label(const std::string& text, double size, uint32_t color, bool bold,
                                              const std::string& align) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    // The format is set before the text, so that the text takes it on.
    tf->setDefaultTextFormat(f);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setEmbedFonts(true);
    // An alignment other than "center" or "right" grows the field as "left" does.
    tf->setAutoSize(align == "center" ? "center" : align == "right" ? "right" : "left");
    tf->setText(text);
    return tf;
}

MovieClipPtr SharedClips::button(const std::string& text, double width, double height, uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(4);
    mc->addLabel("up", 1);
    mc->addLabel("over", 2);
    mc->addLabel("down", 3);
    mc->addLabel("disabled", 4);
    // Half the height is the largest corner radius that fits, so a button lower than 32 gets fully
    // round ends.
    const double radius = std::min(16.0, height / 2);
    const uint32_t fills[4] = {color, shade(color, 1.12), shade(color, 0.82), Palette::DISABLED};
    // Frames count from 1, so fill `f` belongs to frame f + 1, in the order of the labels above.
    // Each background is on its one frame only, and they share the name "bg" so that a lookup
    // needs no frame number.
    for (int f = 0; f < 4; ++f) {
        auto bg = roundedShape(width, height, radius, fills[f]);
        bg->setName("bg");
        // The "down" background sits 2 lower, which makes the button look pressed; the text does
        // not move with it.
        if (f == 2) bg->setY(2);
        mc->placeChild(bg, f + 1, f + 1);
    }
    auto tf = label("", height * 0.4, Palette::TEXT_ON_COLOR, true, "center");
    tf->setName("label");
    // One text field spans all four frames, so the text is set once for every state.
    mc->placeChild(tf, 1, 4);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    // Needs the children "label" and "bg" in place, so it comes after they are named and placed.
    setButtonLabel(*mc, text);
    // The listeners are stored in the clip itself, so they capture a plain pointer; a shared one
    // would keep the clip alive for good.
    MovieClip* self = mc.get();
    auto look = [self](const char* frame) {
        // A disabled button ignores pointer looks. Only a direct frame change, as in
        // setButtonEnabled(), takes it out of "disabled".
        if (self->currentFrameLabel() != "disabled") self->gotoAndStop(frame);
    };
    mc->addEventListener(MouseEvent::ROLL_OVER, [look](Event& e) {
        // Coming back onto the button with the pointer still pressed shows "down" again.
        look(static_cast<MouseEvent&>(e).buttonDown ? "down" : "over");
    });
    mc->addEventListener(MouseEvent::ROLL_OUT, [look](Event&) { look("up"); });
    mc->addEventListener(MouseEvent::MOUSE_DOWN, [look](Event&) { look("down"); });
    mc->addEventListener(MouseEvent::MOUSE_UP, [look](Event&) { look("over"); });
    mc->addEventListener(MouseEvent::RELEASE_OUTSIDE, [look](Event&) { look("up"); });
    return mc;
}

// Does nothing when either child is missing. The size starts at 0.4 of the background's height, so
// a shorter text can grow back after a long one. With a height of 64 it starts at 25.6 and drops
// by 1 while the text is wider than the button less 24; the loop stops once the size is 8 or less,
// here 7.6 at the smallest, even if the text is still too wide.
void SharedClips::setButtonLabel(MovieClip& button, const std::string& text) {
    auto tf = button.getChild<TextField>("label");
    auto bg = button.getChildByName("bg");
    if (!tf || !bg) return;
    const double w = bg->width(), h = bg->height() - (bg->y() > 0 ? 0 : 0);
    TextFormat f = tf->defaultTextFormat();
    double size = h * 0.4;
    f.size = size;
    tf->setDefaultTextFormat(f);
    tf->setText(text);
    // Shrink until the label fits with a margin on each side.
    while (tf->width() > w - 24 && size > 8) {
        size -= 1;
        f.size = size;
        tf->setDefaultTextFormat(f);
        tf->setText(text);
    }
    // Centred only now, because the field's width and height follow from the final size.
    tf->setX((w - tf->width()) / 2);
    tf->setY((h - tf->height()) / 2);
}

void SharedClips::setButtonEnabled(MovieClip& button, bool enabled) {
    button.setMouseEnabled(enabled);
    // Enabling shows "up" wherever the pointer is; the next pointer event corrects the look.
    button.gotoAndStop(enabled ? "up" : "disabled");
}

SpritePtr SharedClips::panel(double width, double height, uint32_t color, double radius) {
    auto p = std::make_shared<Sprite>();
    auto bg = roundedShape(width, height, radius, color, 1, 2, Palette::PANEL_EDGE);
    bg->setName("bg");
    // The shadow is on the background and not on the panel, so children added to the panel cast
    // none.
    bg->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.22, 14, 14, 1, 2)});
    p->addChild(bg);
    return p;
}

MovieClipPtr SharedClips::dialogFrame(const std::string& title, const std::string& message,
                                      const std::string& okLabel) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    struct Layout {
        double w, h, pw, ph;
    };
    // Stage width and height, then panel width and height, for landscape and portrait. The
    // landscape panel lands at x = (1137 - 720) / 2 = 208.5 and y = (640 - 400) / 2 = 120.
    const Layout layouts[2] = {{1137, 640, 720, 400}, {640, 1137, 560, 500}};
    std::shared_ptr<TextField> titles[2], msgs[2];
    // Each orientation gets its own full set of children under the same names, so code that
    // changes a text or listens to a button must do so for both sets.
    for (int i = 0; i < 2; ++i) {
        const Layout& l = layouts[i];
        const int frame = i + 1;
        auto overlay = std::make_shared<Shape>();
        overlay->setName("overlay");
        overlay->graphics().beginFill(Palette::OVERLAY, 0.55);
        overlay->graphics().drawRect(0, 0, l.w, l.h);
        mc->placeChild(overlay, frame, frame);

        auto bg = panel(l.pw, l.ph);
        bg->setName("bg");
        bg->setX((l.w - l.pw) / 2);
        bg->setY((l.h - l.ph) / 2);
        mc->placeChild(bg, frame, frame);

        auto t = label(title, 34, Palette::TEXT, true, "center");
        t->setName("title");
        // label() turns auto-sizing on; it goes off before the width and height are set, so that
        // the box keeps its fixed size.
        t->setAutoSize("none");
        t->setWidth(l.pw - 80);
        t->setHeight(52);
        t->setX(bg->x() + 40);
        t->setY(bg->y() + 36);
        titles[i] = t;
        mc->placeChild(t, frame, frame);

        auto m = label(message, 24, Palette::TEXT_MUTED, false, "center");
        m->setName("msg");
        m->setAutoSize("none");
        m->setWordWrap(true);
        m->setMultiline(true);
        m->setWidth(l.pw - 100);
        // Leaves room for the title above and the button below. In landscape the message runs from
        // 224 to 374 and the button starts at 416.
        m->setHeight(l.ph - 250);
        m->setX(bg->x() + 50);
        m->setY(bg->y() + 104);
        msgs[i] = m;
        mc->placeChild(m, frame, frame);

        auto ok = button(okLabel, 240, 68, Palette::SUCCESS);
        ok->setName("ok");
        ok->setX((l.w - 240) / 2);
        // The button is 68 high and ends 36 above the panel's lower edge.
        ok->setY(bg->y() + l.ph - 68 - 36);
        mc->placeChild(ok, frame, frame);

        auto close = std::make_shared<Sprite>();
        close->setName("close");
        close->graphics().beginFill(Palette::DANGER);
        close->graphics().drawCircle(0, 0, 24);
        close->graphics().endFill();
        close->graphics().lineStyle(5, Palette::TEXT_ON_COLOR, 1, false, "normal", "round");
        close->graphics().moveTo(-9, -9);
        close->graphics().lineTo(9, 9);
        close->graphics().moveTo(9, -9);
        close->graphics().lineTo(-9, 9);
        close->setButtonMode(true);
        // The circle of radius 24 is centred 16 inside the panel's top right corner, so it sticks
        // out by 8 on both sides.
        close->setX(bg->x() + l.pw - 16);
        close->setY(bg->y() + 16);
        mc->placeChild(close, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

void SharedClips::registerAll() {
    // Functions are registered rather than clips, and each call builds a new clip, so no two users
    // share one.
    ClipLibrary::registerSymbol("SharedButton", [] { return button("OK"); });
    ClipLibrary::registerSymbol("SharedPanel", [] { return panel(480, 320); });
    ClipLibrary::registerSymbol("SharedDialogFrame", [] { return dialogFrame(); });
}

}  // namespace pf
