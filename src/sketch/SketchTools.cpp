/*
 * Connects the colour swatches and tool buttons of the drawing screen to the table's board and
 * keeps their looks in step with it. A press on a swatch sets the board's colour and moves the
 * highlight. A click on a tool button sets the board's current tool and refreshes the buttons'
 * frames, while undo and redo are passed to the table by method name. Parts are looked up by name
 * at each use, and a missing screen or child is skipped.
 */
#include "sketch/SketchTools.h"

#include <array>

#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"

namespace zt {

namespace {

constexpr double kSelectedScale = 1.15;
constexpr double kDimmed = 0.25;
constexpr double kButtonSlideS = 0.1;

/// The four tool buttons and the tool each picks.
const std::array<std::pair<const char*, const PaintToolType*>, 4>& toolButtons() {
    static const std::array<std::pair<const char*, const PaintToolType*>, 4> buttons = {
        {{"penTool", &PaintToolType::PINCEL},
         {"brushTool", &PaintToolType::BRUSH},
         {"eraserTool", &PaintToolType::ERASER},
         {"bucketTool", &PaintToolType::FILL}}};
    return buttons;
}

}  // namespace

const char* const SketchTools::BUTTONS[6] = {"penTool",    "brushTool", "bucketTool",
                                             "eraserTool", "redo",      "undo"};

pf::MovieClipPtr SketchTools::swatch(int n) const {
    auto colors = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("colors") : nullptr;
    return colors ? colors->getChild<pf::MovieClip>("color" + std::to_string(n)) : nullptr;
}

void SketchTools::prepare() {
    auto screen = table_.gameScreen;
    if (!screen) return;
    for (int n = 1; n <= 13; ++n) {
        auto s = swatch(n);
        if (!s) continue;
        // A press selects, as the keyboard's keys react on press.
        s->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this, n](pf::MouseEvent&) { selectSwatch(n); }, table_.owner());
    }
    // Changes the looks and selected_ but not the board's colour, which selectSwatch sets.
    highlight(12);
    const auto& tools = toolButtons();
    for (const auto& [name, tool] : tools) {
        auto b = screen->getChildByName(name);
        if (!b) continue;
        // Before C++20 a lambda cannot capture a structured binding, so the tool's pointer is
        // copied into a plain variable.
        const PaintToolType* t = tool;
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [this, t](pf::Event&) {
                table_.board().currentTool = t;
                refreshToolButtons();
            },
            table_.owner());
    }
    for (const char* call : {"undo", "redo"})
        if (auto b = screen->getChildByName(call)) {
            const std::string method = call;
            b->addEventListener(
                pf::MouseEvent::CLICK, [this, method](pf::Event&) { table_.propagateMethod(method); },
                table_.owner());
        }
}

// Repaints all thirteen swatches, so the earlier choice loses its mark without a separate step. A
// number outside 1 to 13 would dim them all; selectSwatch turns those away first.
void SketchTools::highlight(int n) {
    for (int i = 1; i <= 13; ++i) {
        auto s = swatch(i);
        if (!s) continue;
        s->setScaleX(i == n ? kSelectedScale : 1);
        s->setScaleY(i == n ? kSelectedScale : 1);
        s->setAlpha(i == n ? 1 : kDimmed);
    }
    selected_ = n;
}

void SketchTools::selectSwatch(int n) {
    if (n < 1 || n > 13) return;
    // Swatches count from 1 and the palette from 0, so swatch 13 takes entry 12.
    table_.board().color = SketchClips::palette()[static_cast<size_t>(n - 1)];
    highlight(n);
}

void SketchTools::refreshToolButtons() {
    auto screen = table_.gameScreen;
    if (!screen) return;
    const auto& tools = toolButtons();
    // Tools are compared by value through both pointers, so the board's currentTool must not be
    // null here.
    for (const auto& [name, tool] : tools)
        if (auto b = screen->getChild<pf::MovieClip>(name))
            b->gotoAndStop(*table_.board().currentTool == *tool ? 2 : 1);
}

void SketchTools::showDrawingTools(bool on) {
    auto screen = table_.gameScreen;
    if (!screen) return;
    if (auto colors = screen->getChildByName("colors")) colors->setVisible(on);
    for (const char* name : BUTTONS)
        if (auto b = screen->getChildByName(name)) b->setVisible(on);
    table_.keyboard().setVisible(!on);
}

void SketchTools::moveTo(bool big) {
    auto screen = table_.gameScreen;
    if (!screen) return;
    auto colors = screen->getChild<pf::MovieClip>("colors");
    auto places = screen->getChild<pf::MovieClip>(big ? "colors_big" : "colors_small");
    if (colors && places) {
        // Swatches and places are paired by child index, so both clips must hold them in the same
        // order; the shorter list ends the loop.
        for (int i = 0; i < colors->numChildren() && i < places->numChildren(); ++i) {
            auto s = colors->getChildAt(i);
            auto p = places->getChildAt(i);
            table_.getAnimTimeline()->append(
                pf::Tween::to(*s, kButtonSlideS, {{"x", p->x()}, {"y", p->y()}}, {.owner = table_.owner()}));
        }
    }
    static const char* const smallOrder[] = {"penTool",    "brushTool", "bucketTool",
                                             "eraserTool", "redo",      "undo"};
    static const char* const bigOrder[] = {"redo",      "undo",       "penTool",
                                           "brushTool", "bucketTool", "eraserTool"};
    // Targets are found by suffix, as in penTool_big and penTool_small. The slides queue up behind
    // the swatches at 0.1 s each, so six buttons add 0.6 s, in the order of the array.
    for (const char* name : big ? bigOrder : smallOrder) {
        auto b = screen->getChildByName(name);
        auto p = screen->getChildByName(std::string(name) + (big ? "_big" : "_small"));
        if (!b || !p) continue;
        table_.getAnimTimeline()->append(
            pf::Tween::to(*b, kButtonSlideS, {{"x", p->x()}, {"y", p->y()}}, {.owner = table_.owner()}));
    }
}

}  // namespace zt
