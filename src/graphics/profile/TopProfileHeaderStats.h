#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Map.h"
#include "platform/value/Value.h"

namespace zt {

class ComboBox;
class DragableObject;
class TopProfileHeader;

/// The performance panel of the header's frame 6: the user's results in one game over one period
/// (daily, weekly, monthly or by level), chosen from two list popups, with the level block when the
/// server sends one.
class TopProfileHeaderStats {
  public:
    static constexpr int STATS_FRAME = 6;
    static constexpr const char* GET_PERFORMANCE = "MobileLoginHandler.getPlayerPerformance";
    static const std::vector<std::string>& periodKeys();
    /// The scroll height of the panel.
    static double panelBounds(bool landscape) { return landscape ? 180 : 700; }

    explicit TopProfileHeaderStats(TopProfileHeader& header);
    ~TopProfileHeaderStats();

    void openPerformance();
    void onGetPerformance(const pf::Value& data);
    /// Fills a performance body from an answer (none hides it); `header` names the game.
    static void populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                         const std::string& header, bool landscape);

    /// The panel while frame 6 shows it.
    pf::MovieClipPtr panel() const;
    pf::MovieClipPtr body() const;
    DragableObject* dragObj() const { return dragObj_.get(); }
    int opening() const { return opening_; }
    pf::Map gamesMap;
    pf::Map rankingMap;

  private:
    void onGameTypeComboboxClicked();
    void onGameTypeChoosen(const std::string& text);
    void onRankingTypeComboboxClicked();
    void onRankingTypeChoosen(const std::string& text);
    void requestPerformance();
    void openPopup(const std::vector<std::string>& rows,
                   void (TopProfileHeaderStats::*chosen)(const std::string&));
    std::string chooserText(const std::string& name) const;
    void setChooserText(const std::string& name, const std::string& text);

    TopProfileHeader& header_;
    pf::Owner owner_;
    std::unique_ptr<DragableObject> dragObj_;
    /// Which opening an answer belongs to; answers of an earlier one are dropped.
    int opening_ = 0;
};

}  // namespace zt
