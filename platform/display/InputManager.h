#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayRef.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/loop/EventLoop.h"

namespace pf {

class DisplayObject;
class Sprite;
class Stage;

/// Turns the host's pointer, wheel, key and text input into the runtime's
/// events on the stage's objects: touch events for every touch point and
/// mouse events for the primary one, over/out and roll events (also while
/// pressed), click or release-outside on the pressed object, long presses,
/// focus by press, keys to the focused object, and dragging.
class InputManager {
  public:
    explicit InputManager(Stage& stage);
    ~InputManager();

    void pointerDown(double x, double y, int id = 0, bool primary = true);
    void pointerMove(double x, double y, int id = 0, bool primary = true);
    void pointerUp(double x, double y, int id = 0, bool primary = true);
    /// The pointer left the window: out and roll-out events.
    void pointerLeave(int id = 0);
    void wheel(double x, double y, int delta);
    /// Returns false when a listener prevented the key's default action.
    bool keyDown(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false,
                 bool alt = false);
    void keyUp(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false,
               bool alt = false);
    /// Text from the keyboard (or the soft keyboard), for the focused input field.
    void textInput(const std::string& text);

    /// The object that takes a pointer event at the stage point (the stage when none).
    DisplayObject* hitTarget(double x, double y) const;
    /// How long a press must stay still to be a long press, in ms.
    int longPressMs = 800;
    /// How far a press may move and still count as still, in pixels.
    double longPressSlop = 8;

    void startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void stopDrag();
    Sprite* dragged() const;
    bool isDown(int id = 0) const;
    /// The object is leaving the stage.
    void forget(DisplayObject& object);

  private:
    struct PointerState {
        DisplayRef press;
        DisplayRef over;
        bool down = false;
        bool moved = false;
        Point downAt;
        TaskHandle longPress;
    };
    struct Drag {
        DisplayRef sprite;
        Point offset;
        std::optional<Rectangle> bounds;
    };

    DisplayObject* pick(double x, double y, const DisplayObject* exclude) const;
    void updateOver(PointerState& p, DisplayObject* target, int id, bool primary, double x, double y);
    void moveDrag();
    template <class E>
    void send(DisplayObject* target, E& event, double x, double y);

    Stage& stage_;
    std::map<int, PointerState> pointers_;
    std::optional<Drag> drag_;
    DisplayRef lastClick_;
    int64_t lastClickAt_ = -1000000;
    Owner owner_;
};

}  // namespace pf
