#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayRef.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Transform.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/value/Object.h"

namespace pf {

class DisplayObjectContainer;
class Stage;
struct RenderContext;

class DisplayObject;
struct KeptPicture;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// The base of everything on the display list: position, scale, rotation,
/// opacity, visibility, colour transform, filters, mask and scroll rectangle,
/// coordinate conversion, bounds and hit tests. Events bubble to the parent.
///
/// Objects on the display list are held by their parent through shared
/// pointers; make them with std::make_shared.
class DisplayObject : public EventDispatcher,
                      public Object,
                      public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string typeName() const override { return "DisplayObject"; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// What a screen reader says of the object; empty when nothing was set.
    struct AccessibilityProperties {
        std::string name;
        std::string description;
    };
    const AccessibilityProperties& accessibilityProperties() const { return accessibility_; }
    void setAccessibilityProperties(AccessibilityProperties p) { accessibility_ = std::move(p); }
    DisplayObjectContainer* parent() const { return parent_; }
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The topmost ancestor (this object when it has no parent).
    DisplayObject* root() const;

    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    double z() const { return z_; }
    void setZ(double v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    /// Sets both scales.
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    /// Degrees, in (-180, 180].
    double rotation() const;
    void setRotation(double degrees);
    /// Turns about the vertical and horizontal axes, drawn without perspective.
    double rotationX() const { return rotationX_; }
    void setRotationX(double degrees);
    double rotationY() const { return rotationY_; }
    void setRotationY(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    /// Size of the bounds in the parent's space. Setting it scales the object.
    virtual double width() const;
    virtual void setWidth(double w);
    virtual double height() const;
    virtual void setHeight(double h);

    /// The local transform built from position, scales and rotation.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    Transform transform() { return Transform(*this); }
    /// Local space to the space of the root (the stage when on it).
    Matrix concatenatedMatrix() const;
    ColorTransform concatenatedColorTransform() const;

    const std::vector<BitmapFilterPtr>& filters() const { return filters_; }
    /// Copies the filters, as the runtime does.
    void setFilters(const std::vector<BitmapFilterPtr>& filters);
    /// Only the mask's filled pixels of this object show. The mask itself is not drawn.
    const DisplayObjectPtr& mask() const { return mask_; }
    void setMask(DisplayObjectPtr mask);
    /// The object used as mask by another, or false.
    bool isMask() const { return maskedBy_ != nullptr; }
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    /// The renderer keeps a picture of the object and its children and reuses
    /// it while nothing inside changes and the object only moves by whole
    /// pixels: a stack of detailed clips (cards) redraws at the cost of copies.
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
    bool sharesPicture() const { return sharesPicture_; }
    /// With cacheAsBitmap: the object may show the kept picture of another such object that draws
    /// exactly alike (the same classes, places and drawings all through) through the same transform,
    /// up to whole pixels; a deal of face-down cards then rasterises one card, not every card.
    void setSharesPicture(bool v) { sharesPicture_ = v; }
    /// Whether the object's own drawing (not its children's) is `other`'s, an object of the same
    /// class. False unless the class knows: a class that draws more than its base answers for it.
    virtual bool drawsLike(const DisplayObject& other) const {
        (void)other;
        return false;
    }
    /// The maker's promise that the object's drawing fills all of its bounds with opaque pixels: the
    /// renderer then leaves out what lies under it (a panel over a busy screen redraws only itself).
    bool opaqueCover() const { return opaqueCover_; }
    /// The object was drawn last frame and its drawing held the area (device pixels); the drawn
    /// bounds carry a margin of a pixel and the rounding out, which this leaves aside.
    bool drawnHolds(const Rectangle& area) const {
        constexpr double inset = 2;
        return drawn_ && area.x >= drawnBounds_.x + inset && area.y >= drawnBounds_.y + inset &&
               area.right() <= drawnBounds_.right() - inset && area.bottom() <= drawnBounds_.bottom() - inset;
    }
    void setOpaqueCover(bool v) { opaqueCover_ = v; }
    const std::string& blendMode() const { return blendMode_; }
    void setBlendMode(std::string mode);

    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    /// Bounds of this object and its children in targetSpace (local space when null).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    /// The same bounds without strokes; strokes count here too.
    Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
    /// Whether the stage point lies in the bounds or, with shapeFlag, on drawn content.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    /// Whether the two objects' bounds overlap in a common space.
    bool hitTestObject(const DisplayObject& other) const;
    /// The pointer position in local space (0, 0 off the stage).
    double mouseX() const;
    double mouseY() const;

    /// Bounds of this object's own drawing (no children) in local space.
    virtual Rectangle contentBounds() const { return {}; }
    /// Whether a local point lies on this object's own drawing.
    virtual bool hitTestContent(const Point& local, bool shapeFlag) const;
    /// Draws this object's own content (children are drawn by the renderer).
    virtual void drawContent(const RenderContext& ctx) const {}
    /// Takes pointer events itself (InteractiveObject and below).
    virtual bool isInteractive() const { return false; }
    /// Called by the renderer before each frame, so that content that changes
    /// behind the object's back (a shared bitmap's pixels) can mark it changed.
    virtual void syncBeforeRender() {}

    /// Numeric properties by name, for tweens and tools: x, y, z, scaleX,
    /// scaleY, scale, rotation, rotationX, rotationY, alpha, width, height,
    /// visible (0 or 1) and the colour transform's eight fields
    /// (redMultiplier ... alphaOffset), plus those registered with
    /// addNumberProperty and subclasses' own.
    virtual bool getNumber(std::string_view prop, double& out) const;
    virtual bool setNumber(std::string_view prop, double value);
    using NumberGetter = std::function<bool(const DisplayObject&, double&)>;
    using NumberSetter = std::function<bool(DisplayObject&, double)>;
    /// Extends the table of numeric properties for all display objects.
    static void addNumberProperty(const std::string& prop, NumberGetter get, NumberSetter set);

    /// Alive while this object lives (for weak references that need no shared pointer).
    std::weak_ptr<const void> lifeToken() const { return life_; }
    /// Listeners, delayed calls and tweens tied to this object end with it.
    Owner& owner();

    /// Marks the object for redrawing (its own drawing or transform changed).
    void invalidate();

  protected:
    EventDispatcher* eventParent() const override;
    /// Called when the object joins or leaves a stage (after ADDED_TO_STAGE, before REMOVED_FROM_STAGE).
    virtual void onStageChanged(Stage* stage) {}

  private:
    friend class DisplayObjectContainer;
    friend class Renderer;
    friend class DisplayRef;

    /// Subtree bounds under the given transform (local space to the result space).
    Rectangle boundsUnder(const Matrix& toSpace) const;
    /// The transform from this object's content space (scrolled) to its parent's space.
    Matrix contentToParent() const;
    void notifyStage(Stage* stage, bool added);
    /// Marks for redrawing a change of place, opacity or colour only: a kept
    /// picture of the object stays good for it.
    void invalidatePlace() { dirty_ = true; }

    std::string name_;
    AccessibilityProperties accessibility_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, z_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double skewX_ = 0, skewY_ = 0;  // degrees; equal when the object is only rotated
    double rotationX_ = 0, rotationY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool sharesPicture_ = false;
    bool opaqueCover_ = false;
    ColorTransform colorTransform_;
    std::vector<BitmapFilterPtr> filters_;
    DisplayObjectPtr mask_;
    DisplayObject* maskedBy_ = nullptr;
    std::optional<Rectangle> scrollRect_;
    std::string blendMode_ = "normal";
    std::shared_ptr<const char> life_;
    std::unique_ptr<Owner> owner_;

    // Renderer bookkeeping: changed since the last frame, drawn in it, and where;
    // whether its own drawing changed, whether anything in its subtree did, and
    // its kept picture (with cacheAsBitmap).
    bool dirty_ = true;
    bool drawn_ = false;
    Rectangle drawnBounds_;
    bool contentDirty_ = true;
    bool subtreeChanged_ = true;
    mutable std::shared_ptr<KeptPicture> picture_;
    // It stood still where a carried picture showed it: the next picture is its own, drawn sharp.
    mutable bool standsStill_ = false;
};

}  // namespace pf
