#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/loop/EventLoop.h"

namespace zt {

/// The scratch-off cover of the weekly prize: the cover art `bmp` is rubbed away by the finger in
/// discs of 40 pixels; past 45 % uncovered the reveal callback runs once. Every stroke is kept so
/// that a new card can replay them.
class ScratchCard : public pf::MovieClip {
  public:
    static constexpr int RADIUS = 40;
    static constexpr double REVEAL_PERCENT = 45;

    ScratchCard();
    ~ScratchCard() override;
    std::string typeName() const override { return "ScratchCard"; }

    /// Applies the points as strokes (appended to the history), then one reveal test.
    void updateInBatch(const std::vector<pf::Point>& points);
    /// The uncovered share of the cover in percent, reading every step-th pixel in both directions.
    double getPercentRevealed(int sampleStep = 4) const;
    /// The mask goes opaque again; uncovered pixels of the cover stay uncovered.
    void clear();
    /// Stops scratching and lets go of the listeners and the mask; later strokes do nothing.
    void dispose();

    std::function<void()> revealCallback;
    std::vector<pf::Point> eraseHistory;
    bool scratchEnabled = true;
    /// The transparent copy of the cover that the strokes clear; none before the first stroke.
    const pf::BitmapDataPtr& coverCopy() const { return copy_; }

  private:
    void onAddedToStage();
    void onPress(pf::Event& e);
    void onMove(pf::Event& e);
    void stopScratching();
    void stroke(double cx, double cy);
    void scheduleCheck();
    pf::Point localOf(const pf::Event& e) const;

    pf::BitmapDataPtr mask_;
    std::shared_ptr<pf::Bitmap> maskView_;
    pf::BitmapDataPtr copy_;
    bool onStage_ = false;
    bool disposed_ = false;
    bool scratching_ = false;
    std::vector<uint64_t> stageListeners_;
    pf::TaskHandle pending_;
};

}  // namespace zt
