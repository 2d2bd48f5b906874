#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"

namespace pf {

class InputManager;

/// What the stage asks of the host it runs in. Every member may stay empty.
struct StageHost {
    /// Change the window to this size (aspect ratio or orientation requests).
    std::function<void(int, int)> requestSize{};
    /// The soft keyboard (text input) goes up or down.
    std::function<void(bool)> textInput{};
    std::function<std::string()> getClipboard{};
    std::function<void(const std::string&)> setClipboard{};
    /// "auto", "button" or "ibeam".
    std::function<void(const std::string&)> setCursor{};
    std::function<void(const std::string&)> openURL{};
};

/// The root of the display list: its size and orientation, frame rate,
/// focus, activation, the keys, the pointer, and the per-frame work of the
/// objects on it (clips playing, enterFrame).
class Stage : public DisplayObjectContainer {
  public:
    explicit Stage(int width = 1137, int height = 640);
    ~Stage() override;
    std::string typeName() const override { return "Stage"; }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    /// The host's new size: "resize", and the orientation events when the
    /// window turned from wide to tall or back.
    void setSize(int width, int height);
    /// The background colour.
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);

    /// The loop's frame rate; setting it changes the loop's rate at once.
    double frameRate() const;
    void setFrameRate(double fps);

    /// "default" when taller than wide, else "rotatedRight".
    const std::string& orientation() const { return orientation_; }
    const std::string& deviceOrientation() const { return orientation_; }
    bool autoOrients() const { return autoOrients_; }
    void setAutoOrients(bool v) { autoOrients_ = v; }
    /// "landscape" or "portrait": the shape of the stage now.
    std::string aspectRatio() const { return width_ >= height_ ? "landscape" : "portrait"; }
    /// Asks the host to give the stage that shape (the sides are swapped when needed).
    void setAspectRatio(const std::string& aspect);
    void setOrientation(const std::string& orientation);
    bool supportsOrientationChange() const { return true; }

    InteractiveObject* focus() const;
    /// Moves the focus, with focus events and the soft keyboard of input fields.
    void setFocus(InteractiveObject* object);
    /// Whether the app is in the foreground.
    bool active() const { return active_; }
    /// "activate" or "deactivate", to the stage and every object on it that listens.
    void setActive(bool active);

    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    /// Pointer, key and text input from the host.
    InputManager& input() { return *input_; }

    /// One frame: the pending and playing clips step, then "enterFrame" goes
    /// to every object on the stage that listens, in display order.
    void enterFrame();

    /// Host services (clipboard, cursor, text input, window size).
    void setHost(StageHost host) { host_ = std::move(host); }
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    void openURL(const std::string& url);
    void setCursor(const std::string& cursor);

    /// Areas to redraw that the renderer cannot find in the tree (objects that left it).
    void addDamage(const Rectangle& r);
    std::vector<Rectangle> takeDamage();
    /// A display object is leaving the stage: its drawn area is damage, it
    /// loses the focus and any drag or press it took part in.
    void objectLeaving(DisplayObject& object);

    // The stage does not move, scale or turn.
    double width() const override { return DisplayObject::width(); }
    double height() const override { return DisplayObject::height(); }
    void setWidth(double) override {}
    void setHeight(double) override {}

    std::string scaleMode = "noScale";
    std::string align = "TL";
    std::string quality = "high";
    std::string displayState = "normal";

  private:
    friend class InputManager;
    void applyOrientation(bool notify);

    int width_;
    int height_;
    uint32_t color_ = 0xFFFFFF;
    std::string orientation_;
    bool autoOrients_ = false;
    bool active_ = true;
    DisplayRef focus_;
    double mouseX_ = 0;
    double mouseY_ = 0;
    std::unique_ptr<InputManager> input_;
    StageHost host_;
    std::vector<Rectangle> damage_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace pf
