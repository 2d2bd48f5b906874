#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"

namespace pf {
class TextField;
}

namespace zt {

class GameScreen;

/// The table's looks and layout: the felt's type and colour, the version and seed line, the
/// advert strip, the fitting of the table clip, tall portrait screens, the orientation icon, the
/// swipes and the extra-animations switch. The table owns it and keeps the published names and
/// the hooks its classes override, which forward here; the part calls the hooks back on the table
/// so that the overrides run.
class TableLooks {
  public:
    explicit TableLooks(GameScreen& table) : table_(table) {}
    TableLooks(const TableLooks&) = delete;
    TableLooks& operator=(const TableLooks&) = delete;

    void setTableType(const std::string& tableType, bool useTypeForColor);
    std::string getTableFrameName(const std::string& type, const std::string& color) const;
    void drawVersionAndSeed();
    void setSeedText(const std::string& seed);
    void showBannerAd();
    bool hasAds() const;
    void scaleGameScreen();
    void ultraWidePortraitAdjustChildY();
    bool needsUltraWideAdjust() const;
    void showOrientationChangeIcon();
    void clearScoreboard();
    /// Where a swipe on the table clip may open or close the chat, in table coordinates.
    pf::Rectangle getSwipeRect() const;
    /// Follows presses on the table clip and the scoreboard to tell swipes (once, in the build).
    void attachSwipes();
    /// The table clip has the new felt beside the old one.
    bool gameHasNewTable() const;
    /// The user's felt colour and type for this table, in lower case ("green", "classico" by default).
    std::string getFeltColor() const;
    std::string getFeltType() const;
    /// The extra animations are on: the user's choice, else a fast device, else the remote switch.
    static bool getExtraAnimation();

    bool isNewTable = false;
    std::string tableTypeRankeada;
    std::string originalTableTypeRankeada;
    std::shared_ptr<pf::TextField> versionTxt;
    std::string seedText;
    pf::MovieClipPtr orientationIcon;

  private:
    /// Shows a frame of a felt part when the art has it; a missing frame leaves the felt as it is.
    static void showFeltFrame(const pf::DisplayObjectPtr& felt, const std::string& frame);
    /// A swipe on the table clip (offsetX +1 to the right, -1 to the left) at a stage point.
    void onSwipeEvent(int offsetX, double stageX, double stageY);
    /// A swipe on the scoreboard.
    void onScoreBoardSwipe(int offsetX);

    GameScreen& table_;
    bool swipesAttached_ = false;
    /// The stage's release listener of the swipes is attached (at the first press).
    bool swipeReleaseFollowed_ = false;
};

}  // namespace zt
