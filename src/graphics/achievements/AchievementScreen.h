#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"

namespace zt {

class ComboBox;
class DragableObject;

/// The signed-in player's achievements for one game or all ("APP"), by filter
/// (all, obtained, not obtained), built twenty rows at a time, and the
/// achievement ranking with the player's standing.
class AchievementScreen : public Screen {
  public:
    static constexpr size_t BATCH = 20;
    static constexpr const char* GAME_KEY = "achievementSelectedGame";
    static constexpr const char* FILTER_KEY = "achievementSelectedFilter";

    explicit AchievementScreen(std::string selectedGame = "APP");
    ~AchievementScreen() override;
    std::string typeName() const override { return "AchievementScreen"; }

    void init() override;
    void reinit() override;
    void goBack() override { onBack(); }
    void onBack();
    /// Builds the next batch of rows of the answer.
    void populateAchievementPanel(const pf::Value& rows);

    const std::string& game() const { return game_; }
    const std::string& filter() const { return filter_; }
    pf::MovieClipPtr achiev() const;
    pf::MovieClipPtr header() const;
    /// The rows built so far, in order.
    const std::vector<pf::MovieClipPtr>& rows() const { return rowClips_; }
    size_t rankingRows() const { return rankingRows_; }
    /// The filter word the server takes for an internal value.
    static std::string wordOf(const std::string& filter);

  private:
    void open();
    void requestList();
    void onList(const pf::Value& rows);
    void showEmpty();
    void hideEmpty();
    void clearShown();
    void showStanding();
    void openGameList();
    void openFilterList();
    void chooseGame(const std::string& label);
    void showListTab();
    void showRankingTab();
    void requestRanking(const std::string& scope);
    void onRanking(const pf::Value& rows);
    /// One row, and its own height (without its picture still on its way).
    pf::MovieClipPtr makeRow(const pf::Value& row, double& height) const;
    void setButton(const char* name, const std::string& text);

    std::string game_;
    std::string filter_;
    std::vector<std::string> gamesWithAchievements_;
    bool gamesKnown_ = false;
    std::map<std::string, std::string> gameByLabel_;
    std::vector<double> standing_;
    pf::Value answer_;
    size_t next_ = 0;
    std::vector<pf::MovieClipPtr> rowClips_;
    size_t rankingRows_ = 0;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<pf::Sprite> plain_;
    std::shared_ptr<ComboBox> list_;
    pf::Owner owner_;
    pf::Owner listOwner_;
    /// The ranking switch's taps: its shown option, and the other one while it is open.
    pf::Owner switchOwner_;
    pf::Owner optionOwner_;
};

}  // namespace zt
