#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace pf {

class BitmapData;
class DisplayObject;
struct KeptPicture;
class Stage;

/// Draws the display list with Cairo. A renderer keeps a picture of one
/// stage and redraws only the areas that changed since its last frame, so a
/// frame where nothing changed draws nothing.
class Renderer {
  public:
    struct FrameStats {
        bool drew = false;
        int rects = 0;
        double area = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Brings the picture up to date with the stage.
    FrameStats renderFrame(Stage& stage);
    /// The areas redrawn by the last frame, in whole pixels.
    const std::vector<Rectangle>& lastDamage() const { return lastDamage_; }
    /// The picture (ARGB32, the stage's size); null before the first frame.
    cairo_surface_t* surface() const { return surface_; }
    /// The next frame redraws everything.
    void invalidateAll() { full_ = true; }
    /// Most separate areas a frame keeps before merging them.
    int maxRects = 8;

    /// Draws the object and its children through the matrix (its own
    /// transform, colour transform and visibility are not used).
    static void drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                           const ColorTransform& ct, const Stage* stage, bool smoothing);
    /// Draws the whole stage (with its background colour).
    static void drawStage(cairo_t* cr, const Stage& stage);
    /// A new picture of the whole stage.
    static std::shared_ptr<BitmapData> snapshot(const Stage& stage);
    /// The object left the stage: the area it was drawn on, with its subtree forgotten.
    static Rectangle forgetDrawn(DisplayObject& object);

  private:
    struct Options;
    /// The opaque object that covers the area, drawn last of such, or none.
    static const DisplayObject* coverOf(const Stage& stage, const Rectangle& area);
    static void drawNode(cairo_t* cr, const DisplayObject& o, const Matrix& parent,
                         const ColorTransform& parentCt, const Options& opts, bool root);
    static void drawInside(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                           const Options& opts);
    /// An object drawn through its own picture: its opacity applies to the picture as a whole.
    static void drawCached(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                           const ColorTransform& ct, const Options& opts);
    /// The object drawn as one group painted at `alpha`.
    static void drawGroup(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                          double alpha, const Options& opts);
    static void drawKept(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                         const ColorTransform& ct, double alpha, const Options& opts);
    /// Draws the object into a new kept picture of the device area, its filters applied when asked.
    static void makePicture(const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                            const Rectangle& area, const Options& opts, bool filtered);
    /// The kept picture of another object that draws alike, as it serves the object drawn through `m`:
    /// exactly, else (`carried`, for an object in motion) carried along; none when there is none.
    static std::shared_ptr<KeptPicture> alikePicture(const DisplayObject& o, const Matrix& m,
                                                     const ColorTransform& ct, const Options& opts,
                                                     bool carried);
    /// Offers the object's kept picture to the objects that draw alike.
    static void share(const DisplayObject& o, const Options& opts);
    /// Paints the object's kept picture at the object's place (moved by whole pixels at most).
    static void paintPicture(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha);
    static void drawLayered(cairo_t* cr, const DisplayObject& o, const Matrix& outer, const Matrix& m,
                            const Matrix& parent, const ColorTransform& ct, const Options& opts);
    Rectangle walk(DisplayObject& o, const Matrix& parent, bool covered, std::vector<Rectangle>& damage);
    static std::vector<Rectangle> merge(std::vector<Rectangle> rects, const Rectangle& bounds, int maxRects);

    /// The kept pictures of objects that share theirs, newest last.
    struct SharedPicture {
        const DisplayObject* source = nullptr;
        std::weak_ptr<KeptPicture> picture;
    };
    std::vector<SharedPicture> shared_;
    cairo_surface_t* surface_ = nullptr;
    bool full_ = true;
    std::vector<Rectangle> lastDamage_;
};

}  // namespace pf
