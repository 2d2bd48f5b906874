#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/ranking/RankingRow.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class ComboBox;
class DIVUShared;

/// The game server's ranking of one game: the signed-in player's own row on
/// top, then one page of five ranked players. Three list buttons choose the
/// measure (coins or points; for Solitaire the kind), the period and the
/// scope (everybody or friends); a page bar moves through the pages of five.
/// The panel sends through its host's endpoint and keeps the player's own
/// position per kind of ranking in the local store.
class RankingPanel : public pf::MovieClip {
  public:
    static constexpr int PAGE_SIZE = 5;
    /// How long a stored position stays fresh: 60 x 60 x 60 x 12 ms, some 43 minutes.
    static constexpr int64_t RECORD_REFRESH_MS = 60LL * 60 * 60 * 12;
    /// The most rows a page result may hold; the rest of a longer list is dropped with a log line.
    static constexpr size_t MAX_PAGE_ROWS = PAGE_SIZE;

    RankingPanel();
    std::string typeName() const override { return "RankingPanel"; }

    /// Sets the panel up for a game (weekly, by coins, everybody); sends nothing. The endpoint belongs to
    /// the host, which keeps it open while the panel lives; the lists open on `host`.
    void init(DIVUShared* endpoint, const std::string& gameType, bool landscape,
              const std::shared_ptr<pf::DisplayObjectContainer>& host, int gameMode = -1);
    /// Empties the held rows and asks for the page that holds the player.
    void requestMyRankingPage();
    /// Empties the held rows and asks for the page at `rankingOffset`.
    void requestRankingData();
    /// The answer of the page requests.
    void setRanking(const pf::Value& data);
    /// The answer of the own-row request (or the own row found on the page).
    void setMyRanking(const pf::Value& row);
    /// Fills the six rows from the held rows.
    void populateRanking();
    /// The Solitaire kind of the next request (1 draw one, 3 draw three, 2 duel).
    void setGameMode(int mode) {
        if (mode == 1 || mode == 2 || mode == 3) selectedRankingSolitaire = mode;
    }

    /// The game key the server is asked about.
    std::string getGameTypeToRequest() const;
    /// The local-store key of the player's position in the current ranking.
    std::string generateRegisterKey() const;
    /// Draws the page bar from its state.
    void updatePageNumber();
    /// A tap on an arrow of the page bar (no request).
    void arrowClicked(bool right);
    /// A tap on page button 1 to 5.
    void pageClicked(int ball);
    /// Opens the measure (0), period (1) or scope (2) list; nothing before the first own row.
    void openList(int which);
    /// The list open now, or none.
    std::shared_ptr<ComboBox> openCombo() const { return combo_.lock(); }

    // ------------------------------------------------------------ state
    std::string gameType;
    bool landscape = false;
    std::string rankingTypeString = "week";
    bool isFilterByCredits = true;
    bool isFilterByFriends = false;
    int selectedRankingSolitaire = 1;
    /// The held rows: the own row first (empty when the player has none), then the page's rows.
    std::vector<std::optional<RankingRow>> rankingData;
    int rankingOffset = 0;
    int firstPageOnScreen = 1;
    int selectedBall = -1;
    int selectedPage = 1;
    int lastPage = -1;
    int page1Threshold = 5;
    int myFriendsPosition = 0;
    bool gotoMyPage = true;
    /// The list buttons open their lists (from the first own row on).
    bool listsEnabled = false;
    /// The page buttons take taps (not while a page is on its way).
    bool pagesEnabled = true;
    /// Opens a player's card from a row's avatar (the app's player card unless a host sets another).
    std::function<void(const std::string& nick)> openProfile;

  private:
    void build();
    void send(const std::string& method, pf::List args, void (RankingPanel::*handler)(const pf::Value&));
    void prepareMeasure();
    bool pointsOnly() const;
    bool isSolitaire() const;
    void showListWhenReady();
    /// The title and the three list buttons' labels (the labels take no taps).
    void drawLabels();
    void fillCard(const pf::MovieClipPtr& card, const RankingRow& row, bool own);
    void setAvatarImage(const pf::DisplayObjectPtr& avatarCase, const std::string& nick);
    void writeRecord(int position);
    void afterChoice();
    void applyMyRanking(const std::optional<RankingRow>& own);
    void moveToMyPage(int page);
    bool farLayout() const { return firstPageOnScreen > page1Threshold; }
    std::string creditsLabel() const;
    std::string text(const std::string& key) const;

    DIVUShared* endpoint_ = nullptr;
    std::weak_ptr<pf::DisplayObjectContainer> host_;
    std::string measureLabel_, periodLabel_, scopeLabel_;
    /// The page's rows of the last page result, and whether that result was an empty list.
    std::vector<RankingRow> pageRows_;
    bool emptyResult_ = false;
    std::weak_ptr<ComboBox> combo_;
    /// Counts the page requests; an answer to an earlier one than the last is dropped.
    int requestSerial_ = 0;
    pf::Owner taps_;
};

}  // namespace zt
