#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"

namespace zt {

/// The fixed design space of every screen, dialog and panel (1137 x 640 in
/// landscape, 640 x 1137 in portrait) and its fitting to the real stage:
/// the orientation flag, the black bars beside (landscape) or over and under
/// (portrait cut-out) the content, and the design metrics layout code asks.
/// The fitting keeps per-clip offset records, so that it can run again and
/// again on the same clip and move it only by the change.
class DesignSpace {
  public:
    static constexpr int DESIGN_W = 1137;
    static constexpr int DESIGN_H = 640;
    static constexpr double DESIGN_RATIO = 1137.0 / 640.0;

    /// What the fitting recorded on a clip.
    struct FitRecord {
        bool scaled = false;
        double adjustX = 0;
        bool scaled2 = false;
        double adjustY = 0;
    };

    /// Fits a clip drawn in the design space to the stage; null is ignored; never throws.
    static void scaleObj(pf::DisplayObject* mc);
    static void scaleObj(const pf::DisplayObjectPtr& mc) { scaleObj(mc.get()); }

    /// The orientation flag, set on first use (landscape only on the desktop
    /// edition of the phone store).
    static bool isLandscape();
    static void setLandscape(bool landscape) { isLand_ = landscape; }
    static bool orientationKnown() { return isLand_.has_value(); }
    static int getBaseW() { return isLandscape() ? DESIGN_W : DESIGN_H; }
    static int getBaseH() { return isLandscape() ? DESIGN_H : DESIGN_W; }
    static double getAppScale();
    /// The usable design height in portrait (640 in landscape).
    static int getMaxH(int stageHeight = 0);
    /// The height portrait layouts of the shared dialogs cover and centre on: the usable height of
    /// a portrait stage (more than 1137 on a tall phone), 1137 while the stage is in landscape.
    static double portraitHeight();
    static bool isUltraWide();
    static bool isPortraitUltraWide() { return isUltraWide() && !isLandscape(); }
    /// Height of each cut-out bar in portrait; the device is asked at most once every 2 s.
    static int getPortraitBlackbarH();
    static double getDeviceWidth();
    static double getDeviceHeigth();
    /// Fits the logo in the box keeping its ratio and centres it on the
    /// reference's centre, or on (centerX, centerY) when given.
    static void adjustLogo(pf::DisplayObject& logo, double maxWidth, double maxHeight,
                           const pf::DisplayObject* reference = nullptr, std::optional<double> centerX = {},
                           std::optional<double> centerY = {});

    /// The short and the long side of the real stage (the shell's stage when none is set).
    static int stageShortSide();
    static int stageLongSide();

    /// Left or top bar, right or bottom bar; null until a fitting needs them.
    static const std::shared_ptr<pf::Shape>& stageBg1() { return bg1_; }
    static const std::shared_ptr<pf::Shape>& stageBg() { return bg_; }
    /// The record of a clip (made empty when it has none).
    static FitRecord& record(const pf::DisplayObject& mc);
    static bool hasRecord(const pf::DisplayObject& mc);

    static int blackBarH() { return blackBarH_; }
    static int64_t lastUpdateBlackBar() { return lastUpdateBlackBar_; }
    /// -20000 forces a fresh reading at the next call.
    static void setLastUpdateBlackBar(int64_t t) { lastUpdateBlackBar_ = t; }

    /// Forgets the flag, the bars, the bar height and the records.
    static void reset();

  private:
    static void fitLandscape(pf::DisplayObject& mc, FitRecord& rec, double w, double h);
    static void fitPortrait(pf::DisplayObject& mc, FitRecord& rec, double w, double h);
    static std::shared_ptr<pf::Shape> makeBar(const char* name);
    static void drawBar(pf::Shape& bar, double x, double y, double w, double h);
    static void raiseBar(const std::shared_ptr<pf::Shape>& bar);
    static bool isSymbol(const pf::DisplayObject& mc, const char* symbol);

    static inline std::optional<bool> isLand_{};
    static inline std::shared_ptr<pf::Shape> bg1_{};
    static inline std::shared_ptr<pf::Shape> bg_{};
    static inline int blackBarH_ = 0;
    static inline int64_t lastUpdateBlackBar_ = -2000000;
};

}  // namespace zt
