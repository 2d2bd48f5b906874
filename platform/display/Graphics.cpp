/*
 * Records vector drawing commands and replays them through cairo, and answers bounds and hit
 * queries from the same record. Commands append segments to an open fill path and an open stroke
 * path; a change of style or the end of a fill turns these into finished items in done_. items()
 * joins the finished items with whatever is still open, and bounds(), hitTest() and draw() read
 * that list. The item list, the bounds and a raster of costly drawings are caches, so code that
 * alters the recorded state must end in changed().
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {
// Control point distance, as a share of the radius, at which one cubic closely follows a quarter
// circle; a radius of 10 puts it about 5.52 along the tangent.
constexpr double kKappa = 0.5522847498307936;
constexpr int kCurveSteps = 10;

bool drawsSomething(const std::vector<Graphics::Seg>& path);
}  // namespace

// Pixels of a whole drawing together with the matrix and colour transform they were made with, so
// draw() can tell whether they still fit. The origin is the device position of the surface's top
// left pixel. The struct owns the surface.
struct Graphics::Raster {
    cairo_surface_t* surface = nullptr;
    Matrix matrix;
    ColorTransform color;
    double originX = 0, originY = 0;
    ~Raster() {
        if (surface) cairo_surface_destroy(surface);
    }
};

// Gives up only the pixels; the item list and bounds stay valid, and the next draw() of a costly
// drawing makes a new raster.
void Graphics::dropRaster() const {
    raster_.reset();
}

// One gradient or bitmap fill is enough to have the whole drawing cached as pixels; plain fills
// and lines are replayed each time.
bool Graphics::costly() const {
    for (const auto& item : items())
        if (item.fill.kind == Fill::Linear || item.fill.kind == Fill::Radial ||
            item.fill.kind == Fill::Bitmap)
            return true;
    return false;
}

// Drops everything derived from the commands, then tells the owner, if there is one, that its
// picture is out of date.
void Graphics::changed() {
    cacheValid_ = false;
    boundsValid_ = false;
    raster_.reset();
    if (owner_) owner_->invalidate();
}

void Graphics::clear() {
    done_.clear();
    fill_ = Fill();
    fillPath_.clear();
    fillStrokes_.clear();
    line_ = Line();
    strokePath_.clear();
    penX_ = penY_ = startX_ = startY_ = 0;
    changed();
}

// Copies the open paths and the pen too, so drawing can go on from the same point. The owner is
// left as it is, and the caches are rebuilt here when next needed.
void Graphics::copyFrom(const Graphics& other) {
    done_ = other.done_;
    fill_ = other.fill_;
    fillPath_ = other.fillPath_;
    fillStrokes_ = other.fillStrokes_;
    line_ = other.line_;
    strokePath_ = other.strokePath_;
    penX_ = other.penX_;
    penY_ = other.penY_;
    startX_ = other.startX_;
    startY_ = other.startY_;
    changed();
}

// Ends the current stroke as an item with the present line style. While a fill is open the item
// waits in fillStrokes_, because the fill must be painted first and would otherwise cover the
// inner half of its own outline.
void Graphics::flushStroke() {
    if (line_.on && drawsSomething(strokePath_)) {
        Item item{Fill(), line_, strokePath_};
        if (fill_.kind != Fill::None)
            fillStrokes_.push_back(std::move(item));
        else
            done_.push_back(std::move(item));
    }
    strokePath_.clear();
    // The next stroke starts at the pen, so a style change in mid-path leaves no gap.
    strokePath_.push_back({Seg::Move, penX_, penY_});
}

void Graphics::flushFill() {
    if (fill_.kind == Fill::None) return;
    // Must come before the fill is stored and reset: it moves the open stroke to fillStrokes_
    // while the fill still counts as open. A filled and outlined rectangle thus ends up in done_
    // as fill, then line.
    flushStroke();
    if (drawsSomething(fillPath_)) done_.push_back(Item{fill_, Line(), fillPath_});
    for (auto& s : fillStrokes_) done_.push_back(std::move(s));
    fillStrokes_.clear();
    fillPath_.clear();
    fill_ = Fill();
}

void Graphics::addSeg(const Seg& s, bool toStroke) {
    // One infinite or NaN coordinate would spread into the bounds and the cairo path, so the whole
    // segment is refused before it reaches either path.
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.c1x) || !std::isfinite(s.c1y) ||
        !std::isfinite(s.c2x) || !std::isfinite(s.c2y)) {
        trace("Graphics: a drawing command with a coordinate that is not a number; skipped");
        return;
    }
    if (fill_.kind != Fill::None) fillPath_.push_back(s);
    if (line_.on && toStroke) strokePath_.push_back(s);
    changed();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    // Closes a fill that is still open, so a new fill needs no endFill() before it. The new path
    // starts with a move to the pen, which lets a lineTo() follow directly.
    flushFill();
    fill_.kind = Fill::Solid;
    fill_.color = color & 0xFFFFFF;
    fill_.alpha = std::clamp(alpha, 0.0, 1.0);
    fillPath_ = {{Seg::Move, penX_, penY_}};
    changed();
}

void Graphics::beginGradientFill(const std::string& type, const std::vector<uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, const std::string& spreadMethod, const std::string&,
                                 double focalPointRatio) {
    flushFill();
    // The shortest list decides the number of stops: three colours with two alphas give two stops.
    // With none, the earlier fill is already closed and no new one opens, so later segments can
    // only feed the line.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    if (n == 0) {
        trace("Graphics.beginGradientFill: no colours");
        return;
    }
    fill_.kind = type == "radial" ? Fill::Radial : Fill::Linear;
    fill_.colors.assign(colors.begin(), colors.begin() + static_cast<long>(n));
    fill_.alphas.assign(alphas.begin(), alphas.begin() + static_cast<long>(n));
    fill_.ratios.assign(ratios.begin(), ratios.begin() + static_cast<long>(n));
    fill_.matrix = matrix;
    fill_.spread = spreadMethod;
    fill_.focal = std::clamp(focalPointRatio, -1.0, 1.0);
    fillPath_ = {{Seg::Move, penX_, penY_}};
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    flushFill();
    if (!bitmap || bitmap->disposed()) {
        trace("Graphics.beginBitmapFill: no bitmap");
        return;
    }
    fill_.kind = Fill::Bitmap;
    // Sharing ownership keeps the bitmap object alive, but it can still be disposed later, which
    // drawItems() checks again.
    fill_.bitmap = std::move(bitmap);
    fill_.matrix = matrix;
    fill_.repeat = repeat;
    fill_.smooth = smooth;
    fillPath_ = {{Seg::Move, penX_, penY_}};
    changed();
}

void Graphics::endFill() {
    flushFill();
    changed();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool, const std::string& scaleMode,
                         const std::string& caps, const std::string& joints, double miterLimit) {
    // The segments so far belong to the old style, so they are stored before line_ is replaced.
    flushStroke();
    line_ = Line();
    // A NaN thickness leaves the line switched off. Zero is a valid thickness, drawn one device
    // pixel wide.
    if (!std::isnan(thickness)) {
        line_.on = true;
        line_.thickness = std::clamp(thickness, 0.0, 255.0);
        line_.color = color & 0xFFFFFF;
        line_.alpha = std::clamp(alpha, 0.0, 1.0);
        line_.scaleMode = scaleMode;
        line_.caps = caps;
        line_.joints = joints;
        line_.miterLimit = miterLimit;
    }
    strokePath_ = {{Seg::Move, penX_, penY_}};
    changed();
}

void Graphics::moveTo(double x, double y) {
    penX_ = startX_ = x;
    penY_ = startY_ = y;
    addSeg({Seg::Move, x, y});
}

void Graphics::lineTo(double x, double y) {
    penX_ = x;
    penY_ = y;
    addSeg({Seg::Line, x, y});
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // Raises the quadratic curve to an equal cubic: each control point lies two thirds of the way
    // from an end to the quadratic's control. From 0 through control 3 to 6, they fall at 2 and 4.
    // The pen is read as the start point, so it moves only afterwards.
    Seg s{Seg::Cubic, ax, ay};
    s.c1x = penX_ + 2.0 / 3.0 * (cx - penX_);
    s.c1y = penY_ + 2.0 / 3.0 * (cy - penY_);
    s.c2x = ax + 2.0 / 3.0 * (cx - ax);
    s.c2y = ay + 2.0 / 3.0 * (cy - ay);
    penX_ = ax;
    penY_ = ay;
    addSeg(s);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    Seg s{Seg::Cubic, ax, ay, c1x, c1y, c2x, c2y};
    penX_ = ax;
    penY_ = ay;
    addSeg(s);
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    addSeg({Seg::Close, x, y});
    // Closing returns the path to its first corner, while the last lineTo() left the pen at the
    // bottom left; the pen has to follow, since curves and new paths start from it.
    penX_ = x;
    penY_ = y;
}

// Draws edges and corner curves in turn, ending where it began. The radii must already be limited
// so that two corners on a side do not overlap; both callers clamp them.
void Graphics::roundedPath(double x, double y, double w, double h, const double rx[4], const double ry[4]) {
    // Corners in the order top left, top right, bottom right, bottom left.
    moveTo(x + rx[0], y);
    lineTo(x + w - rx[1], y);
    cubicCurveTo(x + w - rx[1] + rx[1] * kKappa, y, x + w, y + ry[1] - ry[1] * kKappa, x + w, y + ry[1]);
    lineTo(x + w, y + h - ry[2]);
    cubicCurveTo(x + w, y + h - ry[2] + ry[2] * kKappa, x + w - rx[2] + rx[2] * kKappa, y + h, x + w - rx[2],
                 y + h);
    lineTo(x + rx[3], y + h);
    cubicCurveTo(x + rx[3] - rx[3] * kKappa, y + h, x, y + h - ry[3] + ry[3] * kKappa, x, y + h - ry[3]);
    lineTo(x, y + ry[0]);
    cubicCurveTo(x, y + ry[0] - ry[0] * kKappa, x + rx[0] - rx[0] * kKappa, y, x + rx[0], y);
    addSeg({Seg::Close, x + rx[0], y});
    penX_ = x + rx[0];
    penY_ = y;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (std::isnan(eh)) eh = ew;
    // The given sizes are corner diameters, hence the halving. For a 100 by 20 box with ew 30 and
    // eh NaN, both radii start at 15 and ry is cut to 10, half the height.
    double rx = std::clamp(ew / 2, 0.0, std::abs(w) / 2), ry = std::clamp(eh / 2, 0.0, std::abs(h) / 2);
    const double rxs[4] = {rx, rx, rx, rx}, rys[4] = {ry, ry, ry, ry};
    roundedPath(x, y, w, h, rxs, rys);
}

void Graphics::drawRoundRectComplex(double x, double y, double w, double h, double tl, double tr, double bl,
                                    double br) {
    double lim = std::min(std::abs(w), std::abs(h)) / 2;
    // The arguments name bottom left before bottom right, but roundedPath() goes round the shape,
    // so the last two change places. In a 100 by 20 box no radius exceeds 10.
    const double r[4] = {std::clamp(tl, 0.0, lim), std::clamp(tr, 0.0, lim), std::clamp(br, 0.0, lim),
                         std::clamp(bl, 0.0, lim)};
    roundedPath(x, y, w, h, r, r);
}

// Four cubics, one for each quarter, starting and ending at the rightmost point, where the pen is
// left too.
void Graphics::ellipsePath(double cx, double cy, double rx, double ry) {
    double kx = rx * kKappa, ky = ry * kKappa;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    addSeg({Seg::Close, cx + rx, cy});
}

void Graphics::drawCircle(double x, double y, double radius) {
    ellipsePath(x, y, radius, radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    // Here x and y are the corner of the surrounding box, not the centre: a box at 0, 0 of 40 by
    // 20 gives centre 20, 10 and radii 20 and 10.
    ellipsePath(x + w / 2, y + h / 2, w / 2, h / 2);
}

// Presents unfinished work as if it had been flushed, in the same order of fill before its lines,
// but leaves the open paths untouched so that drawing can continue. The returned reference shows
// the cache, whose contents are replaced after the next change.
const std::vector<Graphics::Item>& Graphics::items() const {
    if (cacheValid_) return cache_;
    cache_ = done_;
    if (fill_.kind != Fill::None) {
        if (drawsSomething(fillPath_)) cache_.push_back(Item{fill_, Line(), fillPath_});
        for (const auto& s : fillStrokes_) cache_.push_back(s);
    }
    if (line_.on && drawsSomething(strokePath_)) cache_.push_back(Item{Fill(), line_, strokePath_});
    cacheValid_ = true;
    return cache_;
}

Rectangle Graphics::bounds() const {
    if (boundsValid_) return boundsCache_;
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const auto& item : items()) {
        // Lines reach half their thickness to each side, with at least 0.5 so that a hairline has
        // an area that can be hit.
        double pad = item.fill.kind == Fill::None ? std::max(item.line.thickness, 1.0) / 2 : 0;
        // A move counts only once something is drawn from it; a trailing or repeated moveTo() must
        // not stretch the bounds.
        const Seg* pendingMove = nullptr;
        auto add = [&](double x, double y) {
            l = std::min(l, x - pad);
            t = std::min(t, y - pad);
            r = std::max(r, x + pad);
            b = std::max(b, y + pad);
        };
        for (const auto& s : item.path) {
            if (s.kind == Seg::Move) {
                pendingMove = &s;
                continue;
            }
            if (pendingMove) {
                add(pendingMove->x, pendingMove->y);
                pendingMove = nullptr;
            }
            if (s.kind == Seg::Close) continue;
            add(s.x, s.y);
            if (s.kind == Seg::Cubic) {
                // A cubic stays within the hull of its end and control points, so including these
                // covers the curve without solving for its extremes. The box can be larger than
                // the curve itself.
                add(s.c1x, s.c1y);
                add(s.c2x, s.c2y);
            }
        }
    }
    // With nothing drawn, l is still infinite and the result is an empty rectangle.
    boundsCache_ = std::isfinite(l) ? Rectangle(l, t, r - l, b - t) : Rectangle();
    boundsValid_ = true;
    return boundsCache_;
}

// Turns a path into point lists for hit testing, appending one list for each sub-path.
void Graphics::flatten(const std::vector<Seg>& path, std::vector<std::vector<Point>>& polys) {
    double px = 0, py = 0;
    for (const auto& s : path) {
        switch (s.kind) {
            case Seg::Move:
                polys.push_back({{s.x, s.y}});
                px = s.x;
                py = s.y;
                break;
            case Seg::Line:
                if (polys.empty()) polys.push_back({{px, py}});
                polys.back().push_back({s.x, s.y});
                px = s.x;
                py = s.y;
                break;
            case Seg::Cubic:
                if (polys.empty()) polys.push_back({{px, py}});
                // Each curve becomes ten straight pieces; i starts at 1 because the start point is
                // already in the list.
                for (int i = 1; i <= kCurveSteps; ++i) {
                    double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
                    double x =
                        u * u * u * px + 3 * u * u * t * s.c1x + 3 * u * t * t * s.c2x + t * t * t * s.x;
                    double y =
                        u * u * u * py + 3 * u * u * t * s.c1y + 3 * u * t * t * s.c2y + t * t * t * s.y;
                    polys.back().push_back({x, y});
                }
                px = s.x;
                py = s.y;
                break;
            case Seg::Close:
                if (!polys.empty() && !polys.back().empty()) {
                    // After a close, as in cairo, the current point is the start of the sub-path,
                    // so a new list begins there for segments that follow without a move.
                    polys.back().push_back(polys.back().front());
                    Point start = polys.back().front();
                    polys.push_back({start});
                }
                break;
        }
    }
}

namespace {
// Counts how often a ray to the right crosses the edges; an odd count is inside. The count runs
// over all sub-paths together, so a shape within a shape makes a hole, matching the fill rule used
// in drawItems().
bool insideEvenOdd(const std::vector<std::vector<Point>>& polys, double x, double y) {
    bool inside = false;
    for (const auto& poly : polys) {
        size_t n = poly.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = poly[i];
            const Point& b = poly[j];
            // Comparing strictly on one side counts a corner shared by two edges once when the
            // outline passes through it, and skips level edges, which would divide by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

double segDistance(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point between the ends. A segment of zero length is treated as
    // the point a: from 3, 4 to a at 0, 0 the distance is 5.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A path of moves and closes alone leaves no mark, so it makes no item.
bool drawsSomething(const std::vector<Graphics::Seg>& path) {
    for (const auto& s : path)
        if (s.kind == Graphics::Seg::Line || s.kind == Graphics::Seg::Cubic) return true;
    return false;
}
}  // namespace

bool Graphics::hitTest(double x, double y) const {
    Rectangle b = bounds();
    // Cheap rejection before the curves are flattened; points on the edge of the box go on to the
    // exact test.
    if (x < b.x || x > b.right() || y < b.y || y > b.bottom()) return false;
    for (const auto& item : items()) {
        std::vector<std::vector<Point>> polys;
        flatten(item.path, polys);
        if (item.fill.kind != Fill::None) {
            // Fills are closed: every sub-path ends where it began.
            for (auto& poly : polys)
                if (poly.size() > 2 && !(poly.front() == poly.back())) poly.push_back(poly.front());
            if (insideEvenOdd(polys, x, y)) return true;
        } else {
            // The same minimum of 0.5 as in bounds(), so the box never rejects a point that this
            // test would accept.
            double half = std::max(item.line.thickness, 1.0) / 2;
            for (const auto& poly : polys)
                for (size_t i = 1; i < poly.size(); ++i)
                    if (segDistance({x, y}, poly[i - 1], poly[i]) <= half) return true;
        }
    }
    return false;
}

void Graphics::tracePath(void* crv, const std::vector<Seg>& path) {
    auto* cr = static_cast<cairo_t*>(crv);
    cairo_new_path(cr);
    for (const auto& s : path) {
        switch (s.kind) {
            case Seg::Move:
                cairo_move_to(cr, s.x, s.y);
                break;
            case Seg::Line:
                cairo_line_to(cr, s.x, s.y);
                break;
            case Seg::Cubic:
                cairo_curve_to(cr, s.c1x, s.c1y, s.c2x, s.c2y, s.x, s.y);
                break;
            case Seg::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void Graphics::draw(const RenderContext& ctx) const {
    if (items().empty()) return;
    // Simple drawings, and those drawn with intoPicture set, are replayed directly; the rest go
    // through the raster.
    if (!costly() || ctx.intoPicture) {
        drawItems(ctx);
        return;
    }
    const Matrix& m = ctx.matrix;
    // Scale, rotation and colour are baked into the pixels, so any change there needs a new
    // raster. A pure move can reuse it.
    bool reuse = raster_ && raster_->matrix.a == m.a && raster_->matrix.b == m.b &&
                 raster_->matrix.c == m.c && raster_->matrix.d == m.d && raster_->color == ctx.color;
    double dx = 0, dy = 0;
    if (reuse) {
        dx = m.tx - raster_->matrix.tx;
        dy = m.ty - raster_->matrix.ty;
        // From tx 10.25 to 13.25 is a shift of 3 and reuses the raster; 13.5 would be a shift of
        // 3.25, which would need resampling and blur it.
        reuse = dx == std::floor(dx) && dy == std::floor(dy);  // whole pixels keep the pixels exact
    }
    if (!reuse) {
        raster_.reset();
        Rectangle area = m.transformRect(bounds());
        // Rounds outwards and adds a pixel on each side for soft edges: an area from 10.3 to 20.6
        // starts at 9 and is 13 pixels wide.
        double l = std::floor(area.x) - 1, t = std::floor(area.y) - 1;
        int w = static_cast<int>(std::ceil(area.right()) + 1 - l),
            h = static_cast<int>(std::ceil(area.bottom()) + 1 - t);
        // An empty area, or one above about 16.8 million pixels, is drawn directly and leaves no
        // raster behind.
        if (w <= 0 || h <= 0 || static_cast<double>(w) * h > 4096.0 * 4096.0) {
            drawItems(ctx);
            return;
        }
        auto r = std::make_shared<Raster>();
        r->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* rc = cairo_create(r->surface);
        RenderContext sub = ctx;
        sub.cr = rc;
        // Shifts the device origin to the raster's corner, so that the area's top left lands
        // inside the surface.
        sub.matrix = m.then(Matrix(1, 0, 0, 1, -l, -t));
        drawItems(sub);
        cairo_destroy(rc);
        cairo_surface_flush(r->surface);
        r->matrix = m;
        r->color = ctx.color;
        r->originX = l;
        r->originY = t;
        raster_ = r;
        dx = dy = 0;
    }
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    // The raster is already in device pixels; leaving the matrix in place would transform it a
    // second time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, raster_->surface, raster_->originX + dx, raster_->originY + dy);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {

// A radial gradient costs pixman a computation per pixel: over a whole felt, most of a frame.
// Gradients are smooth, so a large one is computed at a quarter of the size and stretched.
constexpr double kReduceGradientFromPixels = 200.0 * 200.0;
// An area of 800 by 400 is computed as 201 by 101 pixels, about a sixteenth of the work.
constexpr int kGradientReduction = 4;

// Fills the current path with the pattern computed on a smaller surface; false when the area is
// small enough to fill directly (nothing drawn then).
bool fillSmoothPatternReduced(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_save(cr);
    // Cairo keeps the path in device space, so resetting the matrix does not move it, and the
    // extents below come out in pixels.
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2, cx1, cy1, cx2, cy2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    // Only the part inside the clip is computed, widened to whole pixels.
    x1 = std::floor(std::max(x1, cx1));
    y1 = std::floor(std::max(y1, cy1));
    x2 = std::ceil(std::min(x2, cx2));
    y2 = std::ceil(std::min(y2, cy2));
    // The negated test also catches an empty area and NaN. The path is still intact on this
    // return, and the caller relies on that to fill it directly.
    if (!(x2 > x1 && y2 > y1) || (x2 - x1) * (y2 - y1) < kReduceGradientFromPixels || (x2 - x1) > 16384 ||
        (y2 - y1) > 16384) {
        cairo_restore(cr);
        return false;
    }
    const double k = kGradientReduction;
    // The extra row and column give the bilinear filter a neighbour at the far edge.
    const int w = static_cast<int>(std::ceil((x2 - x1) / k)) + 1,
              h = static_cast<int>(std::ceil((y2 - y1) / k)) + 1;
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(small);
    cairo_matrix_t toSmall;
    cairo_matrix_init_scale(&toSmall, 1 / k, 1 / k);
    // Takes device pixels to small ones: the shift applies first, then the scale, so x1, y1
    // becomes 0, 0. Joined with the user matrix, it lets the pattern keep its own coordinates.
    cairo_matrix_translate(&toSmall, -x1, -y1);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &user, &toSmall);
    cairo_set_matrix(sc, &m);
    cairo_set_source(sc, pattern);
    cairo_paint(sc);
    cairo_destroy(sc);
    cairo_pattern_t* stretched = cairo_pattern_create_for_surface(small);
    // A pattern matrix leads from user space to the pattern, and user space is device space here,
    // so the same matrix stretches the small picture back into place.
    cairo_pattern_set_matrix(stretched, &toSmall);
    cairo_pattern_set_filter(stretched, CAIRO_FILTER_BILINEAR);
    // Repeats the border pixels, so that the edge does not fade into transparency.
    cairo_pattern_set_extend(stretched, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, stretched);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(stretched);
    cairo_surface_destroy(small);
    cairo_restore(cr);
    cairo_new_path(cr);
    return true;
}

}  // namespace

// Paints the items in list order, so later ones cover earlier ones. The outer save and restore
// keep the matrix, line settings and source from leaking to the caller.
void Graphics::drawItems(const RenderContext& ctx) const {
    const auto& list = items();
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    ctx.applyMatrix();
    for (const auto& item : list) {
        tracePath(cr, item.path);
        if (item.fill.kind != Fill::None) {
            const Fill& f = item.fill;
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (f.kind == Fill::Solid) {
                ctx.setSourceColor(f.color, f.alpha);
                cairo_fill(cr);
            } else if (f.kind == Fill::Bitmap) {
                if (!f.bitmap || f.bitmap->disposed()) continue;
                cairo_save(cr);
                // The shape becomes the clip and the bitmap is painted through it; the inner save
                // and restore keep that clip from limiting later items.
                cairo_clip(cr);
                cairo_pattern_t* p = cairo_pattern_create_for_surface(f.bitmap->surface());
                // The fill matrix places the bitmap in the drawing, while cairo wants the way from
                // the drawing back to the bitmap, hence the inverse.
                Matrix inv = f.matrix.inverted();
                cairo_matrix_t pm;
                cairo_matrix_init(&pm, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
                cairo_pattern_set_matrix(p, &pm);
                cairo_pattern_set_extend(p, f.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(p, f.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                cairo_set_source(cr, p);
                // Of the colour transform, only the alpha multiplier reaches a bitmap fill.
                cairo_paint_with_alpha(cr, std::clamp(ctx.color.alphaMultiplier, 0.0, 1.0));
                cairo_pattern_destroy(p);
                cairo_restore(cr);
            } else {
                double det = f.matrix.a * f.matrix.d - f.matrix.b * f.matrix.c;
                // The gradient is laid out from -819.2 to 819.2 in its own space and then placed
                // by the fill matrix. For a radial one, focal moves the inner point along x, up to
                // the rim at -1 or 1.
                cairo_pattern_t* p = f.kind == Fill::Linear
                                         ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                         : cairo_pattern_create_radial(f.focal * 819.2, 0, 0, 0, 0, 819.2);
                for (size_t i = 0; i < f.colors.size(); ++i) {
                    double r = ((f.colors[i] >> 16) & 0xFF) / 255.0, g = ((f.colors[i] >> 8) & 0xFF) / 255.0,
                           b = (f.colors[i] & 0xFF) / 255.0, a = std::clamp(f.alphas[i], 0.0, 1.0);
                    ctx.color.apply(r, g, b, a);
                    // Ratios run from 0 to 255 and cairo's offsets from 0 to 1, so 51 becomes 0.2.
                    // The colour transform is applied to each stop beforehand.
                    cairo_pattern_add_color_stop_rgba(p, std::clamp(f.ratios[i], 0.0, 255.0) / 255.0, r, g, b,
                                                      a);
                }
                // A matrix with zero determinant has no inverse, so the gradient then keeps its
                // own unscaled coordinates.
                if (det != 0 && std::isfinite(det)) {
                    Matrix inv = f.matrix.inverted();
                    cairo_matrix_t pm;
                    cairo_matrix_init(&pm, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
                    cairo_pattern_set_matrix(p, &pm);
                }
                cairo_pattern_set_extend(p, f.spread == "reflect"  ? CAIRO_EXTEND_REFLECT
                                            : f.spread == "repeat" ? CAIRO_EXTEND_REPEAT
                                                                   : CAIRO_EXTEND_PAD);
                // Large radial gradients take the reduced route, which uses up the path; when it
                // declines, the path is still there for the normal fill.
                if (f.kind != Fill::Radial || !fillSmoothPatternReduced(cr, p)) {
                    cairo_set_source(cr, p);
                    cairo_fill(cr);
                }
                cairo_pattern_destroy(p);
            }
        } else {
            const Line& l = item.line;
            double w = l.thickness;
            if (w <= 0 || l.scaleMode == "none") {
                double ux = w <= 0 ? 1 : w, uy = 0;
                // Converts a width in device pixels to user units, so that scaling does not
                // thicken the line: at scale 4, a zero thickness becomes 0.25 units, one pixel on
                // screen.
                cairo_device_to_user_distance(cr, &ux, &uy);
                w = std::hypot(ux, uy);
            }
            cairo_set_line_width(cr, w);
            cairo_set_line_cap(cr, l.caps == "none"     ? CAIRO_LINE_CAP_BUTT
                                   : l.caps == "square" ? CAIRO_LINE_CAP_SQUARE
                                                        : CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, l.joints == "miter"   ? CAIRO_LINE_JOIN_MITER
                                    : l.joints == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                                          : CAIRO_LINE_JOIN_ROUND);
            cairo_set_miter_limit(cr, std::max(1.0, l.miterLimit));
            ctx.setSourceColor(l.color, l.alpha);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace pf
