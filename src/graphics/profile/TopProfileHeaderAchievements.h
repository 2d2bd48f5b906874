#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Value.h"

namespace zt {

class AsyncImage;
class DragableObject;
class TopProfileHeader;

/// The achievements panel of the header's frame 5, in two views: the user's achievements, filtered by
/// obtained or not and by game, and the achievement ranking (top 100 or friends); both with the user's
/// own standing.
class TopProfileHeaderAchievements {
  public:
    static constexpr int ACHIEV_FRAME = 5;
    static constexpr int LIST_VIEW = 1, RANKING_VIEW = 2;
    static constexpr const char* GET_GAMES = "MobileLoginHandler.getGamesWithAchievements";
    static constexpr const char* GET_STANDING = "MobileLoginHandler.getMyAchievementRanking";
    static constexpr const char* GET_LIST = "MobileLoginHandler.getMyAchievements";
    static constexpr const char* GET_RANKING = "MobileLoginHandler.getAchievementRanking";
    /// The game of the list that stands for all games.
    static constexpr const char* ALL_GAMES = "APP";
    /// A ranking longer than this scrolls.
    static constexpr size_t PLAIN_RANKING_ROWS = 10;
    /// The scroll heights of the list and of a long ranking.
    static double listBounds(bool landscape) { return landscape ? 150 : 600; }
    static double rankingBounds(bool landscape) { return landscape ? 250 : 640; }

    explicit TopProfileHeaderAchievements(TopProfileHeader& header);
    ~TopProfileHeaderAchievements();

    /// Opens the panel on its list view: obtained achievements of all games.
    void openAchievements();

    // Receivers of the server's answers (none after an error).
    void onGotGamesWithAchievements(const pf::Value& games);
    void getMyAchievementRanking(const pf::Value& standing);
    void getMyAchievements(const pf::Value& rows);
    void getAchievementRanking(const pf::Value& rows);
    /// Shows the stored standing, while the panel is on show and once one has arrived.
    void updateMyAchievementsRanking();

    /// Adds one box per achievement row to the holder: `showBg` keeps the box's background, `max` (0 all)
    /// limits their number; in landscape the boxes centre on x 390.
    static void populateAchievementPanel(const pf::Value& data, pf::DisplayObjectContainer& holder,
                                         bool showBg, unsigned max, bool landscape);
    /// An achievement's picture has arrived: it takes its square.
    static void onAchievImageLoaded(AsyncImage& image);

    /// The panel while frame 5 shows it, and its top.
    pf::MovieClipPtr panel() const;
    pf::MovieClipPtr top() const;
    /// The view on show: LIST_VIEW or RANKING_VIEW.
    int view() const;
    DragableObject* dragObj() const { return dragObj_.get(); }
    /// The holder of the rows on show: the scroll panel's content, or a short ranking's plain holder.
    pf::DisplayObjectContainer* holder() const;
    int opening() const { return opening_; }

    pf::Map gamesMap;
    std::optional<std::vector<std::string>> gamesWithAchievements;
    std::string selectedAchievType = "have";
    std::string selectedGame = ALL_GAMES;
    /// The user's standing: position, number of achievements, score; none until it arrived.
    pf::Value myAchievementsRankingData;

    /// The views, as their tabs open them: the list resets to obtained achievements of all games, the
    /// ranking opens on the top 100.
    void openAchievementList();
    void openAchievementRanking();

  private:
    /// The list view's choices back to obtained achievements of all games.
    void resetListChoices();
    void onAchievGameTypeComboboxClicked();
    void onAchievGameTypeChoosen(const std::string& text);
    void openComboBoxAchiev();
    void onComboClickedAchiev();
    void openComboBoxAchievRanking();
    void onComboClickedAchievRanking();
    /// Opens or closes a drop-down of the top; opening writes the other choice into slot `b`.
    void toggleDropDown(const std::string& name, const std::string& first, const std::string& second,
                        void (TopProfileHeaderAchievements::*chosen)());
    /// Closes the drop-down and puts the tapped choice into slot `a`; answers that choice.
    std::string takeDropDownChoice(const std::string& name);
    void wireView();
    void tapOnce(const pf::DisplayObjectPtr& control, void (TopProfileHeaderAchievements::*handler)());
    /// Sends a list or ranking request; its answer (none after an error) reaches the receiver while this
    /// opening is on show and no later request was sent.
    void askRows(const char* method, pf::ListPtr arguments,
                 void (TopProfileHeaderAchievements::*receiver)(const pf::Value&));
    void requestList();
    void requestRanking(const std::string& kind);
    /// Takes the holder on show off the panel.
    void removeHolder();
    /// Sets a new scroll panel over the panel, of the height given.
    void newScrollPanel(double bounds);
    /// Puts the top in front of the rows and the header's bar in front of all.
    void raiseTop();
    void setSlotText(const pf::DisplayObjectPtr& slot, const std::string& text);
    std::string slotText(const pf::DisplayObjectPtr& slot) const;
    pf::DisplayObjectPtr topChild(const std::string& name) const;
    std::weak_ptr<TopProfileHeader> weakHeader() const;

    TopProfileHeader& header_;
    pf::Owner owner_;
    std::vector<const pf::DisplayObject*> wired_;
    std::unique_ptr<DragableObject> dragObj_;
    /// A ranking of 10 rows or fewer, in a holder that does not scroll.
    std::shared_ptr<pf::Sprite> container_;
    /// Which opening an answer belongs to; answers of an earlier one are dropped.
    int opening_ = 0;
    /// The last list or ranking asked for: an earlier answer arriving after it is dropped.
    int request_ = 0;
};

}  // namespace zt
