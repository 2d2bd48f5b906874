#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/value/ByteArray.h"
#include "sketch/DIVUPaintEvent.h"
#include "sketch/PaintToolType.h"

namespace zt {

/// What the canvas needs of its table: sending a finished stroke, and showing the tool and
/// colour a replay left in use.
class DrawBoardOwner {
  public:
    virtual ~DrawBoardOwner() = default;
    virtual void sendPaintEvent(const DIVUPaintEventPtr& event) = 0;
    virtual void toolsChangedByReplay() = 0;
};

/// The drawing table's canvas: one opaque bitmap painted pixel by pixel. The player's strokes are
/// painted at once and handed to the table as one paint event each, at their end; received
/// strokes are replayed through the same press, move and release steps.
class DrawBoard : public pf::Sprite {
  public:
    static constexpr int WIDTH = 824;
    static constexpr int HEIGHT = 424;
    static constexpr uint32_t BACKGROUND = 0xFFFFFF;
    static constexpr int BRUSH_WIDTH = 4;
    static constexpr int ERASER_SIDE = 40;

    DrawBoard();
    ~DrawBoard() override;
    std::string typeName() const override { return "DrawBoard"; }

    void setScreen(DrawBoardOwner* owner) { owner_ = owner; }

    /// Colour (0xRRGGBB) and tool of new strokes; whether the pointer draws.
    uint32_t color = 0;
    const PaintToolType* currentTool = &PaintToolType::PINCEL;
    bool enabled() const { return enabled_; }
    /// Turning the canvas off drops a stroke under way: it is never sent.
    void setEnabled(bool on);

    /// The press, move and release steps, in the board's exchanged coordinates.
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void mouseUp(double x, double y);

    /// Replays received strokes at once, in order; points that are not numbers are skipped and
    /// every point is kept on the canvas.
    void replay(const std::vector<DIVUPaintEventPtr>& events);

    void clearBoard();
    void setCurrentBoardDimension(int w, int h);
    int currentBoardW() const { return boardW_; }
    int currentBoardH() const { return boardH_; }
    /// The drawing as JPEG bytes at quality 80, at the current board dimension.
    pf::ByteArrayPtr getBoardImage() const;
    /// The object drawn scaled to the target size into a new opaque white image.
    static pf::BitmapDataPtr drawScaled(const pf::DisplayObject& object, double w, double h, double targetW,
                                        double targetH);

    const pf::BitmapDataPtr& canvas() const { return canvas_; }
    bool pressed() const { return pressed_; }

  private:
    struct Box {
        double x, y, w, h;
    };
    double ratioW() const;
    double ratioH() const;
    Box eraserBox(int x, int y) const;
    void paintLine(double x, double y, double x2, double y2, int side);
    void square(double x, double y, double w, double h, uint32_t rgb);
    void recordPoint(double px, double py);
    void onPress();
    void onBoardMove();
    void onStageMove();
    void onBoardRelease();
    void endStroke(double px, double py);
    void followStage(bool on);
    pf::Point pointer() const;

    pf::BitmapDataPtr canvas_;
    std::shared_ptr<pf::Bitmap> view_;
    DrawBoardOwner* owner_ = nullptr;
    bool enabled_ = false;
    bool pressed_ = false;
    DIVUPaintEventPtr stroke_;
    int firstX_ = 0, firstY_ = 0;
    double oldX_ = 0, oldY_ = 0;
    int boardW_ = WIDTH, boardH_ = HEIGHT;
    pf::Owner listeners_;
    pf::ListenerId stageMove_ = 0;
};

}  // namespace zt
