/*
 * Implements the geometry, colour, masking, bounds, hit testing and by-name properties shared by
 * display objects. Setters store plain fields and mark the object dirty; matrices are rebuilt from
 * those fields on each request and chained through parent_ up to the root. Bounds and shape hits
 * recurse down through containers, honouring scroll rectangles and masks on the way. The link
 * between an object and its mask is kept on both sides, an owning pointer one way and a raw one
 * back, so setMask() and the destructor have to update both.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Brings an angle into (-180, 180]. fmod keeps the sign, hence a correction on either side: -190
// becomes 170, 540 becomes 180, and -180 becomes 180.
double normalizeDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

struct NumberProperty {
    DisplayObject::NumberGetter get;
    DisplayObject::NumberSetter set;
};

// One table serves all display objects. The transparent comparator lets a string_view be looked up
// without building a string.
std::map<std::string, NumberProperty, std::less<>>& extraProperties() {
    static std::map<std::string, NumberProperty, std::less<>> table;
    return table;
}

}  // namespace

DisplayObject::DisplayObject() : life_(std::make_shared<const char>(0)) {}

DisplayObject::~DisplayObject() {
    // Dropped first, so that lifeToken() holders already see the object as gone during the rest of
    // the destructor.
    life_.reset();
    // The mask may be held elsewhere and live on, and its back pointer is raw, so it has to be
    // cleared here.
    if (mask_ && mask_->maskedBy_ == this) mask_->maskedBy_ = nullptr;
    if (maskedBy_ && maskedBy_->mask_.get() == this) maskedBy_->mask_.reset();
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(root());
}

// Walks up the parents; an object without a parent is its own root. The cast lets a const object
// hand out a root the caller can change.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

// Made on first request, so objects that tie nothing to themselves carry only a null pointer.
Owner& DisplayObject::owner() {
    if (!owner_) owner_ = std::make_unique<Owner>();
    return *owner_;
}

void DisplayObject::invalidate() {
    dirty_ = true;
    contentDirty_ = true;
}

// Returns from the calling setter when the value is unchanged, so setting the same value costs no
// redraw. As it expands to several statements, it can't stand as the body of an unbraced if.
#define PF_SET(field, v)      \
    if (field == (v)) return; \
    field = (v);              \
    invalidatePlace()

void DisplayObject::setX(double v) {
    // NaN or infinity would spread through the matrices of this object and its whole subtree, so
    // such values are dropped and the old one stays. The other numeric setters do the same.
    if (!std::isfinite(v)) return;
    PF_SET(x_, v);
}
void DisplayObject::setY(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(y_, v);
}
void DisplayObject::setZ(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(z_, v);
}
void DisplayObject::setScaleX(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(scaleX_, v);
}
void DisplayObject::setScaleY(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(scaleY_, v);
}
void DisplayObject::setAlpha(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(alpha_, v);
}
void DisplayObject::setVisible(bool v) {
    PF_SET(visible_, v);
}
void DisplayObject::setRotationX(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(rotationX_, v);
}
void DisplayObject::setRotationY(double v) {
    if (!std::isfinite(v)) return;
    PF_SET(rotationY_, v);
}

#undef PF_SET

double DisplayObject::rotation() const {
    return normalizeDegrees(skewY_);
}

// Turns both skews by the same difference, so a slant between them survives: skewX 10 and skewY 30
// set to 50 become 30 and 50. Assigning the angle to both would flatten it.
void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    double delta = normalizeDegrees(degrees) - rotation();
    if (delta == 0) return;
    skewX_ += delta;
    skewY_ += delta;
    invalidatePlace();
}

// Turns about the X and Y axes only shorten a scale by the cosine: rotationY of 60 halves the
// horizontal scale. skewY directs the x axis and skewX the y axis; when they are equal the result
// is a plain rotation.
Matrix DisplayObject::matrix() const {
    double sx = scaleX_, sy = scaleY_;
    if (rotationY_ != 0) sx *= std::cos(rotationY_ * kDeg);
    if (rotationX_ != 0) sy *= std::cos(rotationX_ * kDeg);
    if (skewX_ == 0 && skewY_ == 0) return Matrix(sx, 0, 0, sy, x_, y_);
    return Matrix(sx * std::cos(skewY_ * kDeg), sx * std::sin(skewY_ * kDeg), -sy * std::sin(skewX_ * kDeg),
                  sy * std::cos(skewX_ * kDeg), x_, y_);
}

// Splits the matrix back into fields. Scales come out as lengths, never negative, so a mirror is
// stored in the skews: a = -1, d = 1 gives scaleX 1, skewY 180 and skewX 0. An axis of zero length
// has no direction, so skewY falls back to 0 and skewX to skewY. Turns about the X and Y axes are
// cleared because their shortening is already in the lengths.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    skewY_ = scaleX_ != 0 ? std::atan2(m.b, m.a) / kDeg : 0;
    skewX_ = scaleY_ != 0 ? std::atan2(-m.c, m.d) / kDeg : skewY_;
    rotationX_ = rotationY_ = 0;
    invalidatePlace();
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    if (ct == colorTransform_) return;
    colorTransform_ = ct;
    invalidatePlace();
}

// The scroll shift comes before the object's own matrix, so with a scroll x of 30, content at x =
// 30 lands on the object's origin.
Matrix DisplayObject::contentToParent() const {
    Matrix m = matrix();
    if (scrollRect_) return Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y).then(m);
    return m;
}

// Goes from the innermost transform outwards and includes the root's own matrix.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentToParent();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->contentToParent());
    return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform ct = colorTransform_;
    // alpha is a separate field from the transform's multiplier, so it is folded in here and again
    // for each ancestor: alpha 0.5 inside a parent of alpha 0.5 gives 0.25.
    ct.alphaMultiplier *= alpha_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        ColorTransform pc = p->colorTransform_;
        pc.alphaMultiplier *= p->alpha_;
        ct = pc.then(ct);
    }
    return ct;
}

void DisplayObject::setFilters(const std::vector<BitmapFilterPtr>& filters) {
    filters_.clear();
    // Null entries are dropped. As the rest are clones, changing a filter afterwards has no effect
    // until the list is set again.
    for (const auto& f : filters)
        if (f) filters_.push_back(f->clone());
    invalidate();
}

// Moves the mask link from the old partners to the new ones. Refused masks leave the present one
// in place, and null removes it. The parameter holds its own reference, so the mask survives being
// taken from its former user.
void DisplayObject::setMask(DisplayObjectPtr mask) {
    if (mask.get() == this) {
        trace("DisplayObject.mask: an object cannot mask itself");
        return;
    }
    if (mask_ == mask) return;
    // A mask that contains the masked object would need that object to work out its own bounds and
    // hits, which would never end.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(mask.get()); c && c->contains(this)) {
        trace("DisplayObject.mask: " + mask->toString() + " holds the object it would mask; ignored");
        return;
    }
    // The old mask becomes an ordinary object again, so it needs redrawing as well.
    if (mask_) {
        mask_->maskedBy_ = nullptr;
        mask_->invalidate();
    }
    if (mask && mask->maskedBy_ && mask->maskedBy_ != this) {
        // One mask serves one object, as in the runtime: the last one set wins.
        mask->maskedBy_->mask_.reset();
        mask->maskedBy_->invalidate();
    }
    mask_ = std::move(mask);
    if (mask_) {
        mask_->maskedBy_ = this;
        mask_->invalidate();
    }
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> r) {
    scrollRect_ = r;
    invalidate();
}

void DisplayObject::setBlendMode(std::string mode) {
    if (mode == blendMode_) return;
    blendMode_ = std::move(mode);
    invalidate();
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

// Gathers the own drawing and the children, then cuts by the mask. toSpace starts from the
// object's frame before scrolling, and `content` adds the scroll shift. Children that are hidden
// still count, while those serving as masks do not.
Rectangle DisplayObject::boundsUnder(const Matrix& toSpace) const {
    Matrix content =
        scrollRect_ ? Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y).then(toSpace) : toSpace;
    Rectangle r;
    // With a scroll rectangle the bounds are its window, whatever the content: a 100 by 50 window
    // measures 100 by 50 even when nothing is drawn in it.
    if (scrollRect_) {
        r = toSpace.transformRect(Rectangle(0, 0, scrollRect_->width, scrollRect_->height));
    } else {
        Rectangle own = contentBounds();
        if (!own.isEmpty()) r = content.transformRect(own);
        if (auto* c = dynamic_cast<const DisplayObjectContainer*>(this)) {
            for (const auto& child : c->children()) {
                if (child->isMask()) continue;
                r = r.unionWith(child->boundsUnder(child->matrix().then(content)));
            }
        }
    }
    // Containment is tested again because setMask() looked at the tree only when the mask was set;
    // recursing into a mask that holds this object would not end.
    auto* maskHolder = dynamic_cast<const DisplayObjectContainer*>(mask_.get());
    if (mask_ && !r.isEmpty() && !(maskHolder && maskHolder->contains(this))) {
        // The mask's place relative to this object: through the common root, or
        // in this object's parent space when the mask is on no display list.
        Matrix maskToThis = mask_->parent_ ? mask_->concatenatedMatrix().then(concatenatedMatrix().inverted())
                                           : mask_->matrix().then(matrix().inverted());
        Rectangle mb = mask_->boundsUnder(maskToThis.then(toSpace));
        r = r.intersection(mb);
    }
    return r;
}

// Without a target, or with this object as target, the matrix stays the identity. An empty result
// is returned as a zero-sized rectangle at this object's origin in the target space, so its
// position still means something.
Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget;
    if (targetSpace && targetSpace != this)
        toTarget = concatenatedMatrix().then(targetSpace->concatenatedMatrix().inverted());
    Rectangle r = boundsUnder(toTarget);
    if (r.isEmpty()) {
        Point o = toTarget.transformPoint({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return r;
}

double DisplayObject::width() const {
    return boundsUnder(matrix()).width;
}

double DisplayObject::height() const {
    return boundsUnder(matrix()).height;
}

// Unskewed objects are measured at scale 1, so the result doesn't depend on the present scale and
// a width of 0 can be undone later. The sign is kept: base 50, scaleX -2 and w 200 give scaleX -4.
// An object with no width to scale is left alone.
void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w) || w < 0) return;
    if (skewX_ == 0 && skewY_ == 0) {
        double base = boundsUnder(Matrix()).width;
        if (base <= 0) return;
        setScaleX((scaleX_ < 0 ? -1 : 1) * w / base);
        return;
    }
    // With a skew, the scale is changed by the ratio of wanted to present width instead.
    double current = width();
    if (current <= 0) return;
    setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h) || h < 0) return;
    if (skewX_ == 0 && skewY_ == 0) {
        double base = boundsUnder(Matrix()).height;
        if (base <= 0) return;
        setScaleY((scaleY_ < 0 ? -1 : 1) * h / base);
        return;
    }
    double current = height();
    if (current <= 0) return;
    setScaleY(scaleY_ * h / current);
}

// The default takes the whole rectangle of the drawing and ignores shapeFlag; classes with finer
// shapes override it.
bool DisplayObject::hitTestContent(const Point& local, bool shapeFlag) const {
    return contentBounds().containsPoint(local);
}

namespace {
// Whether a point of the object's own frame (its parent's space through its
// matrix, before any scrolling) lies on visible drawn content of the subtree.
bool subtreeHits(const DisplayObject& o, const Point& outer, bool root) {
    // Hidden descendants rule out their whole subtree, but the object the test began with is
    // tested even when hidden. That also lets an invisible mask work.
    if (!root && !o.visible()) return false;
    Point p = outer;
    if (o.scrollRect()) {
        const Rectangle& sr = *o.scrollRect();
        // Points outside the scroll window miss at once; those inside are moved into content
        // coordinates for the steps below.
        if (!Rectangle(0, 0, sr.width, sr.height).containsPoint(p)) return false;
        p = {p.x + sr.x, p.y + sr.y};
    }
    if (o.mask()) {
        // The mask may sit elsewhere in the tree, so the point goes to it through global
        // coordinates.
        Point g = o.localToGlobal(p);
        if (!o.mask()->hitTestPoint(g.x, g.y, true)) return false;
    }
    if (o.hitTestContent(p, true)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        // Later children lie on top, so the search starts there and stops at the first hit.
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) {
            const auto& child = *it;
            if (child->isMask()) continue;
            Point cp = child->matrix().inverted().transformPoint(p);
            if (subtreeHits(*child, cp, false)) return true;
        }
    }
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(root()).contains(stageX, stageY);
    Point p = globalToLocal({stageX, stageY});
    // globalToLocal() gives scrolled content coordinates, whereas subtreeHits() expects the frame
    // before scrolling and adds the offset itself, so it is taken off here.
    if (scrollRect_) p = {p.x - scrollRect_->x, p.y - scrollRect_->y};
    return subtreeHits(*this, p, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const DisplayObject* space = root();
    if (other.root() != space) space = nullptr;  // different trees: compare in their own root spaces
    Rectangle a = getBounds(space ? space : root());
    Rectangle b = other.getBounds(space ? space : other.root());
    // Objects without any extent never hit. For the others the comparison is inclusive, so
    // rectangles that merely share an edge count as touching.
    if (a.width == 0 && a.height == 0) return false;
    if (b.width == 0 && b.height == 0) return false;
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    if (!s) return 0;
    return globalToLocal({s->mouseX(), s->mouseY()}).x;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    if (!s) return 0;
    return globalToLocal({s->mouseX(), s->mouseY()}).y;
}

// Returns false for an unknown name and for a registered one without a getter. "scale" reads
// scaleX alone, though setting it writes both scales.
bool DisplayObject::getNumber(std::string_view prop, double& out) const {
    if (prop == "x")
        out = x_;
    else if (prop == "y")
        out = y_;
    else if (prop == "z")
        out = z_;
    else if (prop == "scaleX")
        out = scaleX_;
    else if (prop == "scaleY")
        out = scaleY_;
    else if (prop == "scale")
        out = scaleX_;
    else if (prop == "rotation" || prop == "rotationZ")
        out = rotation();
    else if (prop == "rotationX")
        out = rotationX_;
    else if (prop == "rotationY")
        out = rotationY_;
    else if (prop == "alpha")
        out = alpha_;
    else if (prop == "width")
        out = width();
    else if (prop == "height")
        out = height();
    else if (prop == "visible")
        out = visible_ ? 1 : 0;
    else if (prop == "redMultiplier")
        out = colorTransform_.redMultiplier;
    else if (prop == "greenMultiplier")
        out = colorTransform_.greenMultiplier;
    else if (prop == "blueMultiplier")
        out = colorTransform_.blueMultiplier;
    else if (prop == "alphaMultiplier")
        out = colorTransform_.alphaMultiplier;
    else if (prop == "redOffset")
        out = colorTransform_.redOffset;
    else if (prop == "greenOffset")
        out = colorTransform_.greenOffset;
    else if (prop == "blueOffset")
        out = colorTransform_.blueOffset;
    else if (prop == "alphaOffset")
        out = colorTransform_.alphaOffset;
    else {
        // Consulted after the built-in names, so registering one of those here has no effect.
        auto& table = extraProperties();
        auto it = table.find(prop);
        if (it == table.end() || !it->second.get) return false;
        return it->second.get(*this, out);
    }
    return true;
}

// True means that a built-in name was recognised, not that the value changed: a NaN for "x" is
// ignored by setX() and still gives true. Registered setters report their own result.
bool DisplayObject::setNumber(std::string_view prop, double v) {
    // Edits one field of a copy and goes through setColorTransform(), which keeps the comparison
    // and the redraw mark in one place.
    auto ct = [&](double ColorTransform::*field) {
        ColorTransform c = colorTransform_;
        c.*field = v;
        setColorTransform(c);
    };
    if (prop == "x")
        setX(v);
    else if (prop == "y")
        setY(v);
    else if (prop == "z")
        setZ(v);
    else if (prop == "scaleX")
        setScaleX(v);
    else if (prop == "scaleY")
        setScaleY(v);
    else if (prop == "scale")
        setScale(v);
    else if (prop == "rotation" || prop == "rotationZ")
        setRotation(v);
    else if (prop == "rotationX")
        setRotationX(v);
    else if (prop == "rotationY")
        setRotationY(v);
    else if (prop == "alpha")
        setAlpha(v);
    else if (prop == "width")
        setWidth(v);
    else if (prop == "height")
        setHeight(v);
    else if (prop == "visible")
        setVisible(v != 0);
    else if (prop == "redMultiplier")
        ct(&ColorTransform::redMultiplier);
    else if (prop == "greenMultiplier")
        ct(&ColorTransform::greenMultiplier);
    else if (prop == "blueMultiplier")
        ct(&ColorTransform::blueMultiplier);
    else if (prop == "alphaMultiplier")
        ct(&ColorTransform::alphaMultiplier);
    else if (prop == "redOffset")
        ct(&ColorTransform::redOffset);
    else if (prop == "greenOffset")
        ct(&ColorTransform::greenOffset);
    else if (prop == "blueOffset")
        ct(&ColorTransform::blueOffset);
    else if (prop == "alphaOffset")
        ct(&ColorTransform::alphaOffset);
    else {
        auto& table = extraProperties();
        auto it = table.find(prop);
        if (it == table.end() || !it->second.set) return false;
        return it->second.set(*this, v);
    }
    return true;
}

// Registering a name again replaces its earlier pair. Either function may be empty, which makes
// the property write-only or read-only.
void DisplayObject::addNumberProperty(const std::string& prop, NumberGetter get, NumberSetter set) {
    extraProperties()[prop] = NumberProperty{std::move(get), std::move(set)};
}

// For each object the event is dispatched before onStageChanged() runs, and both come before the
// children are told.
void DisplayObject::notifyStage(Stage* stage, bool added) {
    // Parents hear of it before their children, as in the runtime.
    std::shared_ptr<const char> keep = life_;
    if (added) {
        Event e(Event::ADDED_TO_STAGE);
        dispatchEvent(e);
        onStageChanged(stage);
    } else {
        Event e(Event::REMOVED_FROM_STAGE);
        dispatchEvent(e);
        onStageChanged(nullptr);
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(this)) {
        // Listeners may add or remove children during the walk, so it goes over a copy, and a
        // child that has since left this container is skipped.
        auto kids = c->children();
        for (auto& child : kids)
            if (child->parent_ == c) child->notifyStage(stage, added);
    }
}

}  // namespace pf
