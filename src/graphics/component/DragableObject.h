#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Turns a clip of a screen (the host) into a touch-scrolled viewport: the
/// content container follows the finger and, when released, glides on with
/// inertia and springs back inside its limits. Horizontal panels page and
/// tell the screen which way the user flicked. While a drag is under way
/// the host's children take no clicks, so a drag never counts as a tap.
///
/// The panel is not on the display list: pointer positions are the stage's
/// (pixels); the content, the bounds and the thresholds are in the host's
/// coordinates.
class DragableObject {
  public:
    static constexpr uint32_t BACKGROUND_COLOR = 15725032;
    static constexpr uint32_t BACKGROUND_GAME_CHOICE_COLOR = 16777215;
    static constexpr int WHEEL_THROTTLE_MS = 20;
    static constexpr int WHEEL_REENABLE_DELAY = 100;

    using PageCallback = std::function<void()>;
    using ClickCallback = std::function<void(pf::Event*)>;

    DragableObject(const std::shared_ptr<pf::Sprite>& dragObj, PageCallback nextPageCallback,
                   PageCallback backPageCallback, ClickCallback enableCallback, ClickCallback disableCallback,
                   bool horizontal, bool usePanelBounds = false,
                   std::optional<pf::Rectangle> panelBounds = {}, int64_t backgroundColor = BACKGROUND_COLOR,
                   bool useMask = false);
    ~DragableObject();
    DragableObject(const DragableObject&) = delete;
    DragableObject& operator=(const DragableObject&) = delete;

    void removeListeners();
    void addListeners();
    void resetPanelY();
    void scrollToBottom(int amount);
    void moveToBottom(int amount);
    const pf::Rectangle& panelBounds() const { return _panelBounds; }
    void setPanelBounds(const pf::Rectangle& r) { _panelBounds = r; }
    void setCurrentPanelIndex(int index) { _currentPanelIndex = index; }
    int currentPanelIndex() const { return _currentPanelIndex; }
    void clearDrag();
    bool dragging() const { return dragging_; }
    /// The vertical flick with a velocity in design pixels per second.
    void scroll(double v);

    std::shared_ptr<pf::Sprite> _container;
    pf::Rectangle _panelBounds;
    int _panelCount = 0;
    int _currentPanelIndex = 0;
    std::function<void()> scrolledAllCallback;
    /// The height at the foot of the viewport that something on top covers (a banner), in the
    /// host's units: the content scrolls clear of it.
    std::function<double()> coveredBottom;
    /// Keeps the content clear of the advert banner and its remove-ads chip at the foot of the stage,
    /// wherever the viewport ends: it scrolls clear of them and, in a masked viewport, shows nothing
    /// under them.
    void keepClearOfBanner();
    /// The content's height counts from the container's origin, so that content starting lower down
    /// (under a status bar) still scrolls all the way to its last row.
    bool contentFromOrigin = false;
    /// The height the content scrolls over, when the screen sets one in place of the content's own.
    std::optional<double> scrollExtent;
    bool enabled = true;

  private:
    void onPress();
    void onFrame();
    void onRelease();
    void onWheel(pf::MouseEvent& e);
    void glideY(double y, double seconds, std::function<void()> done = {});
    /// The flick from the given y; returns where the content glides to.
    double flickFrom(double startY, double v);
    void glideX(double x, double seconds);
    double windowHeight() const;
    double contentHeight() const;
    double pointerX() const;
    double pointerY() const;
    static int64_t now();

    std::weak_ptr<pf::Sprite> host_;
    PageCallback next_, back_;
    ClickCallback enable_, disable_;
    bool horizontal_;
    bool usePanelBounds_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int64_t t1_ = 0, t2_ = 0;
    int initX_ = 0, initY_ = 0;
    uint32_t lastWheel_ = 0;
    bool wheelActive_ = false;
    bool dragging_ = false;
    pf::ListenerId press_ = 0;
    pf::ListenerId release_ = 0;
    pf::ListenerId wheel_ = 0;
    uint64_t frame_ = 0;
    /// Where the banner (or its chip) begins in the host's units; nothing while none shows.
    std::optional<double> bannerTop() const;
    /// The viewport's mask, its full size and the cut at its foot now.
    std::shared_ptr<pf::Shape> mask_;
    double maskWidth_ = 0, maskHeight_ = 0, maskCut_ = 0;
    uint64_t clearFrame_ = 0;
    pf::Owner owner_;
    pf::Owner dragOwner_;
};

}  // namespace zt
