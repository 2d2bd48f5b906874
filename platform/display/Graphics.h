#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace pf {

class BitmapData;
class DisplayObject;
struct RenderContext;

/// Vector drawing of a Sprite or Shape, recorded as the runtime's drawing
/// commands: fills (solid, linear and radial gradients, bitmaps) are closed
/// and filled with the even-odd rule; lines are stroked with the line style
/// that was current when each segment was drawn.
class Graphics {
  public:
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    /// type "linear" or "radial"; ratios 0..255; the matrix maps the gradient
    /// square (±819.2, see Matrix::createGradientBox) into place.
    void beginGradientFill(const std::string& type, const std::vector<uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = Matrix(), const std::string& spreadMethod = "pad",
                           const std::string& interpolationMethod = "rgb", double focalPointRatio = 0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = Matrix(),
                         bool repeat = true, bool smooth = false);
    void endFill();
    /// No arguments (NaN thickness): no line. Thickness 0 is a one-pixel hairline.
    void lineStyle(double thickness = NAN, uint32_t color = 0, double alpha = 1, bool pixelHinting = false,
                   const std::string& scaleMode = "normal", const std::string& caps = "round",
                   const std::string& joints = "round", double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    /// Corners are quarter ellipses ellipseWidth × ellipseHeight (height defaults to width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NAN);
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                              double topRight, double bottomLeft, double bottomRight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void copyFrom(const Graphics& other);
    /// The same drawing, command for command.
    bool drawsLike(const Graphics& other) const { return items() == other.items(); }

    bool empty() const { return items().empty(); }
    /// Bounds of the drawing in local space, strokes included.
    Rectangle bounds() const;
    /// Whether the local point lies in a fill or on a stroke.
    bool hitTest(double x, double y) const;
    void draw(const RenderContext& ctx) const;

    /// One recorded path step (quadratic curves are kept as cubics).
    struct Seg {
        enum Kind { Move, Line, Cubic, Close } kind;
        double x, y, c1x = 0, c1y = 0, c2x = 0, c2y = 0;
        bool operator==(const Seg&) const = default;
    };

  private:
    struct Fill {
        enum Kind { None, Solid, Linear, Radial, Bitmap } kind = None;
        uint32_t color = 0;
        double alpha = 1;
        std::vector<uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;
        Matrix matrix;
        std::string spread = "pad";
        double focal = 0;
        std::shared_ptr<BitmapData> bitmap;
        bool repeat = true;
        bool smooth = false;
        bool operator==(const Fill&) const = default;
    };
    struct Line {
        bool on = false;
        double thickness = 0;
        uint32_t color = 0;
        double alpha = 1;
        std::string scaleMode = "normal";
        std::string caps = "round";
        std::string joints = "round";
        double miterLimit = 3;
        bool operator==(const Line&) const = default;
    };
    struct Item {
        Fill fill;  // kind None: a stroke
        Line line;
        std::vector<Seg> path;
        bool operator==(const Item&) const = default;
    };

    const std::vector<Item>& items() const;
    void changed();
    void flushFill();
    void flushStroke();
    void addSeg(const Seg& s, bool toStroke = true);
    void ellipsePath(double cx, double cy, double rx, double ry);
    void roundedPath(double x, double y, double w, double h, const double rx[4], const double ry[4]);
    static void tracePath(void* cr, const std::vector<Seg>& path);
    void drawItems(const RenderContext& ctx) const;
    bool costly() const;
    void dropRaster() const;
    static void flatten(const std::vector<Seg>& path, std::vector<std::vector<Point>>& polys);

    DisplayObject* owner_;
    std::vector<Item> done_;
    Fill fill_;
    std::vector<Seg> fillPath_;
    std::vector<Item> fillStrokes_;  // strokes drawn while the current fill is open
    Line line_;
    std::vector<Seg> strokePath_;
    double penX_ = 0, penY_ = 0;
    double startX_ = 0, startY_ = 0;
    mutable std::vector<Item> cache_;
    mutable bool cacheValid_ = false;
    mutable Rectangle boundsCache_;
    mutable bool boundsValid_ = false;
    // Gradient and bitmap fills are slow to rasterise: their pixels are kept
    // while the drawing, the transform (up to whole-pixel moves) and the colour
    // transform stay the same.
    struct Raster;
    mutable std::shared_ptr<Raster> raster_;
};

}  // namespace pf
