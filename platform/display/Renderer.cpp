#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FilterEffects.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace pf {

struct Renderer::Options {
    const Stage* stage = nullptr;
    bool smoothing = true;
    /// Device-space area that needs drawing; objects outside it are skipped.
    const Rectangle* cull = nullptr;
    /// The damaged rectangles inside the cull box: cards flying in opposite corners damage two
    /// small areas, and what lies between them is not drawn.
    const std::vector<Rectangle>* areas = nullptr;

    bool touches(const Rectangle& r) const {
        if (!r.intersects(*cull)) return false;
        if (!areas) return true;
        for (const auto& a : *areas)
            if (r.intersects(a)) return true;
        return false;
    }
    /// Drawing a mask: the root is drawn although it is a mask and hidden.
    bool forMask = false;
    /// An opaque object that covers the whole area: what is painted before it is left out.
    const DisplayObject* cover = nullptr;
    /// Still before the cover in paint order.
    bool* beforeCover = nullptr;
    /// Objects with cacheAsBitmap draw from their kept picture (the stage's own frames only).
    bool keepPictures = false;
    /// A kept picture may stand, moved, turned or scaled, for an object in motion (not inside another
    /// picture, whose own picture must be exact).
    bool movedPictures = false;
    /// The pictures that objects drawing alike may share.
    std::vector<SharedPicture>* shared = nullptr;
    /// Drawing into a kept picture.
    bool intoPicture = false;
};

/// The picture of an object and its subtree in device space, as drawn through `m`
/// and `ct` onto `area`.
struct KeptPicture {
    cairo_surface_t* surface = nullptr;
    Matrix m;
    ColorTransform ct;
    Rectangle area;
    bool smoothing = true;
    /// Last painted through `drawnM`, a transform other than `m`: the picture stood for an object in
    /// motion, and is drawn anew once the object stands still.
    bool moved = false;
    Matrix drawnM;
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture() {
        if (surface) cairo_surface_destroy(surface);
    }
};

namespace {

Rectangle roundOut(const Rectangle& r, double margin) {
    if (r.isEmpty()) return {};
    double l = std::floor(r.x - margin), t = std::floor(r.y - margin);
    return {l, t, std::ceil(r.right() + margin) - l, std::ceil(r.bottom() + margin) - t};
}

cairo_operator_t blendOperator(const std::string& mode) {
    if (mode == "add") return CAIRO_OPERATOR_ADD;
    if (mode == "multiply") return CAIRO_OPERATOR_MULTIPLY;
    if (mode == "screen") return CAIRO_OPERATOR_SCREEN;
    if (mode == "erase") return CAIRO_OPERATOR_DEST_OUT;
    return CAIRO_OPERATOR_OVER;
}

bool plainBlend(const std::string& mode) {
    return mode == "normal" || mode == "layer" || mode.empty();
}

// A flattened transform (a scale of 0) shows nothing, and Cairo refuses it.
bool drawable(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool sameMatrix(const Matrix& p, const Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool wholeStep(double d) {
    return std::abs(d - std::round(d)) < 1e-9;
}

// A kept picture serves while the object is drawn the same way, moved by whole pixels.
bool pictureServes(const KeptPicture& p, const Matrix& m, const ColorTransform& ct, bool smoothing) {
    return p.m.a == m.a && p.m.b == m.b && p.m.c == m.c && p.m.d == m.d && wholeStep(m.tx - p.m.tx) &&
           wholeStep(m.ty - p.m.ty) && p.ct == ct && p.smoothing == smoothing;
}

// Pictures larger than this are not worth their memory: the object is drawn directly.
constexpr double kMaxPicturePixels = 1024.0 * 1024.0;

// How far a moving object's picture may be stretched or shrunk before it is drawn again at the new
// size: within this, the resampling is not seen while the object moves.
constexpr double kMaxStretch = 1.25, kMaxShrink = 0.5;

// A picture may stand for the object drawn through `m` instead of `p.m`: drawn the same way (colour,
// smoothing), the change of transform a move, a turn, or a modest change of size.
bool pictureFollows(const KeptPicture& p, const Matrix& m, const ColorTransform& ct, bool smoothing) {
    if (!(p.ct == ct) || p.smoothing != smoothing) return false;
    const Matrix r = p.m.inverted().then(m);
    const double sx = std::hypot(r.a, r.b), sy = std::hypot(r.c, r.d);
    return std::isfinite(sx) && std::isfinite(sy) && std::max(sx, sy) <= kMaxStretch &&
           std::min(sx, sy) >= kMaxShrink;
}

// How many shared pictures are remembered: enough for a deal to every seat.
constexpr size_t kSharedPictures = 32;

// Whether the two subtrees draw the same pixels through the same transform; the roots' own places
// and colours are the transform's, and left out.
bool drawsAlike(const DisplayObject& a, const DisplayObject& b, bool root) {
    if (typeid(a) != typeid(b) || a.visible() != b.visible() || a.isMask() != b.isMask()) return false;
    if (!a.visible() || a.isMask()) return true;
    if (a.mask() || b.mask() || a.scrollRect() || b.scrollRect() || !a.filters().empty() ||
        !b.filters().empty() || a.blendMode() != b.blendMode())
        return false;
    // Without scroll windows (refused above) an object's content stands at its place.
    if (!root && (!(a.matrix() == b.matrix()) || a.alpha() != b.alpha() || !(a.colorTransform() == b.colorTransform()) ||
                  a.cacheAsBitmap() != b.cacheAsBitmap()))
        return false;
    if (!a.drawsLike(b)) return false;
    auto* ca = dynamic_cast<const DisplayObjectContainer*>(&a);
    auto* cb = dynamic_cast<const DisplayObjectContainer*>(&b);
    if (!ca || !cb) return !ca && !cb;
    if (ca->children().size() != cb->children().size()) return false;
    for (size_t i = 0; i < ca->children().size(); ++i)
        if (!drawsAlike(*ca->children()[i], *cb->children()[i], false)) return false;
    return true;
}

// Another object's hold on the same pixels, as they were made.
std::shared_ptr<KeptPicture> copyOf(const KeptPicture& p) {
    auto c = std::make_shared<KeptPicture>();
    c->surface = cairo_surface_reference(p.surface);
    c->m = p.m;
    c->ct = p.ct;
    c->area = p.area;
    c->smoothing = p.smoothing;
    return c;
}

bool containsObject(const DisplayObject& container, const DisplayObject& o) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&container);
    return &container == &o || (c && c->contains(&o));
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (surface_) cairo_surface_destroy(surface_);
}

void Renderer::drawInside(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                          const Options& opts) {
    RenderContext ctx{cr, m, ct, opts.stage, opts.smoothing, opts.intoPicture};
    // An ancestor of the cover paints its own content under it.
    if (!(opts.beforeCover && *opts.beforeCover)) o.drawContent(ctx);
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        Options inner = opts;
        inner.forMask = false;
        for (const auto& child : c->children()) drawNode(cr, *child, m, ct, inner, false);
    }
}

void Renderer::drawGroup(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                         double alpha, const Options& opts) {
    if (alpha >= 1) {
        drawInside(cr, o, m, ct, opts);
        return;
    }
    cairo_push_group(cr);
    drawInside(cr, o, m, ct, opts);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void Renderer::drawCached(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                          const ColorTransform& ct, const Options& opts) {
    // As the runtime does for an object drawn through its own picture, its opacity applies to the
    // picture as a whole; so a fade keeps the picture and only paints it fainter.
    ColorTransform drawn = ct;
    double alpha = 1;
    if (ct.alphaOffset == 0 && ct.alphaMultiplier > 0 && ct.alphaMultiplier < 1) {
        alpha = ct.alphaMultiplier;
        drawn.alphaMultiplier = 1;
    }
    if (opts.keepPictures)
        drawKept(cr, o, outer, m, drawn, alpha, opts);
    else
        drawGroup(cr, o, m, drawn, alpha, opts);
}

void Renderer::drawKept(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                        const ColorTransform& ct, double alpha, const Options& opts) {
    auto& pic = o.picture_;
    // One that draws as another shows that one's picture, exactly or, in motion, carried along.
    if (!pic && o.sharesPicture() && opts.shared && (pic = alikePicture(o, m, ct, opts, !o.standsStill_)))
        share(o, opts);
    o.standsStill_ = false;
    const bool exact = pic && pictureServes(*pic, m, ct, opts.smoothing);
    if (pic && !exact && opts.movedPictures && pictureFollows(*pic, m, ct, opts.smoothing)) {
        // In motion: the picture is carried along, resampled, instead of drawing the object again
        // every frame; the frame after it stops draws it sharp.
        const Matrix r = pic->m.inverted().then(m);
        cairo_save(cr);
        // Clipped to the whole pixels the carried picture covers and painted: its transparent margin
        // gives the edge. Filling the turned outline instead costs Cairo many times as much.
        const Rectangle covered = roundOut(r.transformRect(pic->area), 0);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, covered.x, covered.y, covered.width, covered.height);
        cairo_clip(cr);
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, r.a, r.b, r.c, r.d, r.tx, r.ty);
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, pic->surface, pic->area.x, pic->area.y);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 opts.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_FAST);
        if (alpha < 1)
            cairo_paint_with_alpha(cr, alpha);
        else
            cairo_paint(cr);
        cairo_restore(cr);
        pic->moved = true;
        pic->drawnM = m;
        return;
    }
    if (!exact) {
        pic.reset();
        Rectangle area = roundOut(o.boundsUnder(outer), 1);
        if (area.isEmpty() || area.width * area.height > kMaxPicturePixels) {
            drawGroup(cr, o, m, ct, alpha, opts);
            return;
        }
        makePicture(o, m, ct, area, opts, false);
        if (o.sharesPicture() && opts.shared) share(o, opts);
    }
    paintPicture(cr, o, m, alpha);
}

void Renderer::share(const DisplayObject& o, const Options& opts) {
    auto& shared = *opts.shared;
    std::erase_if(shared, [](const SharedPicture& s) { return s.picture.expired(); });
    if (shared.size() >= kSharedPictures) shared.erase(shared.begin());
    shared.push_back({&o, o.picture_});
}

void Renderer::makePicture(const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                           const Rectangle& area, const Options& opts, bool filtered) {
    auto made = std::make_shared<KeptPicture>();
    made->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width),
                                               static_cast<int>(area.height));
    made->m = m;
    made->ct = ct;
    made->area = area;
    made->smoothing = opts.smoothing;
    cairo_t* pc = cairo_create(made->surface);
    Options inner = opts;
    inner.cull = nullptr;
    inner.movedPictures = false;
    inner.intoPicture = true;
    drawInside(pc, o, m.then(Matrix(1, 0, 0, 1, -area.x, -area.y)), ct, inner);
    cairo_destroy(pc);
    if (filtered)
        for (const auto& f : o.filters()) FilterEffects::apply(made->surface, *f);
    cairo_surface_flush(made->surface);
    o.picture_ = std::move(made);
}

std::shared_ptr<KeptPicture> Renderer::alikePicture(const DisplayObject& o, const Matrix& m,
                                                   const ColorTransform& ct, const Options& opts, bool carried) {
    std::shared_ptr<KeptPicture> follows;
    for (auto it = opts.shared->rbegin(); it != opts.shared->rend(); ++it) {
        auto p = it->picture.lock();
        // A live picture is its object's drawing as it stands: any change since dropped it.
        if (!p || it->source == &o) continue;
        const bool serves = pictureServes(*p, m, ct, opts.smoothing);
        if (!serves && (follows || !carried || !opts.movedPictures || !pictureFollows(*p, m, ct, opts.smoothing)))
            continue;
        if (!drawsAlike(*it->source, o, true)) continue;
        if (serves) return copyOf(*p);
        follows = p;
    }
    return follows ? copyOf(*follows) : nullptr;
}

void Renderer::paintPicture(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha) {
    auto& pic = o.picture_;
    pic->moved = false;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, pic->surface, pic->area.x + std::round(m.tx - pic->m.tx),
                             pic->area.y + std::round(m.ty - pic->m.ty));
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

void Renderer::drawLayered(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                           const Matrix& parent, const ColorTransform& ct, const Options& opts) {
    // The device area the object may touch, limited to what is visible of the target.
    Rectangle area = o.boundsUnder(outer);
    double ex = 0, ey = 0;
    for (const auto& f : o.filters()) {
        ex += f->extentX();
        ey += f->extentY();
    }
    area.inflate(ex, ey);
    const Rectangle whole = roundOut(area, 0);
    if (opts.keepPictures && !o.mask() && plainBlend(o.blendMode()) && !whole.isEmpty() &&
        whole.width * whole.height <= kMaxPicturePixels) {
        // Filters cost most of a frame for a large object (a dialog's shadow over the table): keep
        // the filtered picture while the object does not change, as any kept picture is kept.
        if (!o.picture_ || !pictureServes(*o.picture_, m, ct, opts.smoothing)) {
            o.picture_.reset();
            makePicture(o, m, ct, whole, opts, true);
        }
        paintPicture(cr, o, m, 1);
        return;
    }
    double cx1, cy1, cx2, cy2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr);
    Rectangle visible(cx1 - ex, cy1 - ey, cx2 - cx1 + 2 * ex, cy2 - cy1 + 2 * ey);
    area = roundOut(area.intersection(visible), 0);
    if (area.isEmpty() || area.width > 16384 || area.height > 16384) return;
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    const Matrix shift(1, 0, 0, 1, -area.x, -area.y);

    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    Options inner = opts;
    inner.cull = nullptr;
    drawInside(lc, o, m.then(shift), ct, inner);
    cairo_destroy(lc);
    for (const auto& f : o.filters()) FilterEffects::apply(layer, *f);

    cairo_surface_t* maskSurface = nullptr;
    if (o.mask() && !containsObject(*o.mask(), o)) {
        const DisplayObject& mk = *o.mask();
        // The mask's parent space in this object's parent space; a mask on no
        // display list stands in this object's parent space.
        Matrix maskToParent = mk.parent()
                                  ? mk.parent()->concatenatedMatrix().then(
                                        o.parent() ? o.parent()->concatenatedMatrix().inverted() : Matrix())
                                  : Matrix();
        maskSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* mc = cairo_create(maskSurface);
        Options mopts = inner;
        mopts.forMask = true;
        drawNode(mc, mk, maskToParent.then(parent).then(shift), ColorTransform(), mopts, true);
        cairo_destroy(mc);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, blendOperator(o.blendMode()));
    cairo_set_source_surface(cr, layer, area.x, area.y);
    if (maskSurface)
        cairo_mask_surface(cr, maskSurface, area.x, area.y);
    else
        cairo_paint(cr);
    cairo_restore(cr);
    if (maskSurface) cairo_surface_destroy(maskSurface);
    cairo_surface_destroy(layer);
}

void Renderer::drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& parent,
                        const ColorTransform& parentCt, const Options& opts, bool root) {
    const bool asMaskRoot = root && opts.forMask;
    if (!o.visible() && !asMaskRoot) return;
    if (o.isMask() && !asMaskRoot) return;
    if (opts.cull && o.drawn_ && !opts.touches(o.drawnBounds_)) return;
    if (opts.beforeCover && *opts.beforeCover) {
        if (&o == opts.cover) {
            *opts.beforeCover = false;
        } else if (!containsObject(o, *opts.cover)) {
            return;
        }
    }
    const Matrix outer = o.matrix().then(parent);
    const Matrix m = o.contentToParent().then(parent);
    if (!drawable(m)) return;
    ColorTransform own = o.colorTransform();
    own.alphaMultiplier *= o.alpha();
    const ColorTransform ct = asMaskRoot ? ColorTransform() : parentCt.then(own);
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;

    cairo_save(cr);
    if (o.scrollRect()) {
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, outer.a, outer.b, outer.c, outer.d, outer.tx, outer.ty);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, 0, 0, o.scrollRect()->width, o.scrollRect()->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    if (!o.filters().empty() || o.mask() || !plainBlend(o.blendMode()))
        drawLayered(cr, o, outer, m, parent, ct, opts);
    else if (o.cacheAsBitmap() && !asMaskRoot && !o.scrollRect())
        drawCached(cr, o, outer, m, ct, opts);
    else
        drawInside(cr, o, m, ct, opts);
    cairo_restore(cr);
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                          const ColorTransform& ct, const Stage* stage, bool smoothing) {
    Options opts;
    opts.stage = stage;
    opts.smoothing = smoothing;
    // The object as it is, without its own place: only its scroll window moves its content.
    Matrix m = object.scrollRect()
                   ? Matrix(1, 0, 0, 1, -object.scrollRect()->x, -object.scrollRect()->y).then(matrix)
                   : matrix;
    if (!drawable(m)) return;
    cairo_save(cr);
    if (object.scrollRect()) {
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, 0, 0, object.scrollRect()->width, object.scrollRect()->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    drawInside(cr, object, m, ct, opts);
    cairo_restore(cr);
}

void Renderer::drawStage(cairo_t* cr, const Stage& stage) {
    cairo_save(cr);
    uint32_t c = stage.color();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
    Options opts;
    opts.stage = &stage;
    for (const auto& child : stage.children()) drawNode(cr, *child, Matrix(), ColorTransform(), opts, false);
}

std::shared_ptr<BitmapData> Renderer::snapshot(const Stage& stage) {
    auto bmp = BitmapData::create(stage.stageWidth(), stage.stageHeight(), false, 0xFF000000 | stage.color());
    cairo_t* cr = cairo_create(bmp->surface());
    drawStage(cr, stage);
    cairo_destroy(cr);
    cairo_surface_flush(bmp->surface());
    bmp->touch();
    return bmp;
}

Rectangle Renderer::forgetDrawn(DisplayObject& object) {
    Rectangle r = object.drawn_ ? object.drawnBounds_ : Rectangle();
    object.drawn_ = false;
    object.dirty_ = true;
    object.picture_.reset();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const auto& child : c->children()) forgetDrawn(*child);
    return r;
}

Rectangle Renderer::walk(DisplayObject& o, const Matrix& parent, bool covered,
                         std::vector<Rectangle>& damage) {
    o.syncBeforeRender();
    bool dirty = o.dirty_;
    if (o.mask_ && !o.mask_->parent_ && o.mask_->dirty_) {
        // A mask off the display list changes only through the object it masks.
        dirty = true;
        o.mask_->dirty_ = false;
    }
    if (!o.visible_ && !o.isMask()) {
        if (o.drawn_ && !covered) damage.push_back(o.drawnBounds_);
        forgetDrawn(o);
        o.subtreeChanged_ = dirty;
        o.dirty_ = false;
        o.contentDirty_ = false;
        return {};
    }
    const Matrix outer = o.matrix().then(parent);
    const Matrix m = o.contentToParent().then(parent);
    Rectangle b;
    Rectangle own = o.contentBounds();
    if (!own.isEmpty()) b = m.transformRect(own);
    bool inside = o.contentDirty_;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
        for (const auto& child : c->children()) {
            Rectangle cb = walk(*child, m, covered || dirty, damage);
            if (!child->isMask()) b = b.unionWith(cb);
            inside = inside || child->subtreeChanged_;
        }
    }
    if (inside) o.picture_.reset();
    if (o.picture_ && o.picture_->moved && sameMatrix(o.picture_->drawnM, m)) {
        // It stands still where its carried picture was last drawn: draw it sharp there.
        o.picture_.reset();
        o.standsStill_ = true;
        if (!covered) damage.push_back(o.drawnBounds_);
    }
    o.subtreeChanged_ = dirty || inside;
    o.contentDirty_ = false;
    if (o.scrollRect_)
        b = b.intersection(outer.transformRect(Rectangle(0, 0, o.scrollRect_->width, o.scrollRect_->height)));
    double ex = 0, ey = 0;
    for (const auto& f : o.filters_) {
        ex += f->extentX();
        ey += f->extentY();
    }
    if (!b.isEmpty()) b.inflate(ex, ey);
    b = roundOut(b, 1);
    if (dirty && !covered) {
        if (o.drawn_) damage.push_back(o.drawnBounds_);
        damage.push_back(b);
    }
    o.drawnBounds_ = b;
    o.drawn_ = true;
    o.dirty_ = false;
    return b;
}

std::vector<Rectangle> Renderer::merge(std::vector<Rectangle> rects, const Rectangle& bounds, int maxRects) {
    std::vector<Rectangle> out;
    for (auto& r : rects) {
        Rectangle c = roundOut(r, 0).intersection(bounds);
        if (!c.isEmpty()) out.push_back(c);
    }
    auto area = [](const Rectangle& r) { return r.width * r.height; };
    // Merge overlapping areas, and close ones while merging costs little.
    bool again = true;
    while (again) {
        again = false;
        for (size_t i = 0; i < out.size() && !again; ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                Rectangle u = out[i].unionWith(out[j]);
                if (out[i].intersects(out[j]) || area(u) <= (area(out[i]) + area(out[j])) * 1.25) {
                    out[i] = u;
                    out.erase(out.begin() + static_cast<long>(j));
                    again = true;
                    break;
                }
            }
        }
    }
    while (static_cast<int>(out.size()) > std::max(1, maxRects)) {
        size_t bi = 0, bj = 1;
        double best = INFINITY;
        for (size_t i = 0; i < out.size(); ++i)
            for (size_t j = i + 1; j < out.size(); ++j) {
                double grow = area(out[i].unionWith(out[j])) - area(out[i]) - area(out[j]);
                if (grow < best) {
                    best = grow;
                    bi = i;
                    bj = j;
                }
            }
        out[bi] = out[bi].unionWith(out[bj]);
        out.erase(out.begin() + static_cast<long>(bj));
    }
    return out;
}

namespace {

/// The last object in paint order that promises to be opaque and whose drawing, as last drawn, holds
/// the whole area, on a road from the stage drawn plainly (visible, fully opaque, no mask, filter,
/// blend or colour change); none when there is no such object.
void findCover(const DisplayObject& o, const Rectangle& area, const DisplayObject*& found) {
    if (!o.visible() || o.isMask() || o.alpha() < 1 || !o.colorTransform().isIdentity() || o.mask() ||
        !o.filters().empty() || !plainBlend(o.blendMode()))
        return;
    if (o.opaqueCover() && o.drawnHolds(area)) found = &o;
    // A kept picture is drawn whole: nothing inside it can stand for the cover.
    if (o.cacheAsBitmap()) return;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) findCover(*child, area, found);
}

}  // namespace

const DisplayObject* Renderer::coverOf(const Stage& stage, const Rectangle& area) {
    const DisplayObject* found = nullptr;
    for (const auto& child : stage.children()) findCover(*child, area, found);
    return found;
}

Renderer::FrameStats Renderer::renderFrame(Stage& stage) {
    const int w = stage.stageWidth(), h = stage.stageHeight();
    if (!surface_ || cairo_image_surface_get_width(surface_) != w ||
        cairo_image_surface_get_height(surface_) != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        full_ = true;
    }
    std::vector<Rectangle> damage = stage.takeDamage();
    walk(stage, Matrix(), false, damage);
    const Rectangle all(0, 0, w, h);
    if (full_) damage = {all};
    full_ = false;
    lastDamage_ = merge(std::move(damage), all, maxRects);
    FrameStats stats;
    if (lastDamage_.empty()) return stats;

    cairo_t* cr = cairo_create(surface_);
    Rectangle box;
    for (const auto& r : lastDamage_) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        box = box.unionWith(r);
        stats.area += r.width * r.height;
    }
    cairo_clip(cr);
    uint32_t c = stage.color();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Options opts;
    opts.stage = &stage;
    opts.cull = &box;
    opts.areas = &lastDamage_;
    opts.keepPictures = true;
    opts.movedPictures = true;
    opts.shared = &shared_;
    bool beforeCover = true;
    if ((opts.cover = coverOf(stage, box))) opts.beforeCover = &beforeCover;
    for (const auto& child : stage.children()) drawNode(cr, *child, Matrix(), ColorTransform(), opts, false);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    stats.drew = true;
    stats.rects = static_cast<int>(lastDamage_.size());
    return stats;
}

}  // namespace pf
