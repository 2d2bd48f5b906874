#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"
#include "tournament/TournamentRun.h"

namespace zt {

class DragableObject;

/// The list area of the round screen: the games of the round and the standings, drawn in batches as the
/// user scrolls, with the user's own game or team in a header row above the list, and the queue's line.
class TournamentRoundList {
  public:
    static constexpr int GAMES_PER_BATCH = 15;
    static constexpr int STANDINGS_PER_BATCH = 51;

    /// `inQueue` is the screen's flag: the list reads it and a queue line sets it.
    TournamentRoundList(pf::MovieClipPtr background, TournamentRun& run, std::string alias,
                        bool threePlayers, bool& queued);
    ~TournamentRoundList();

    void onChangeToGamesTab();
    void onChangeToClassTab();
    /// The tab touches: each acts only on the tab that is not shown.
    void onChangeToGameTabClick();
    void onChangeToClassTabClick();
    void drawRoundGames();
    /// The games tab's second view: the players' pictures, each opening the player's card.
    void drawSeeAvatar();
    /// What the pictures button does from the results: the pictures view from its first game.
    void showPicturesView();
    void drawClassification();
    void clearClassificationContainer();
    /// Redraw rule after a game result.
    void afterGameResult(int gameId, bool mine, bool tableOpen, int64_t now);
    void clearShown();
    /// The server's queue line.
    void getQueueLine(const std::vector<std::string>& line);
    /// Runs the current end-of-scroll action (the next batch).
    void nextBatch();
    void setTabLabels();

    bool isGameTab = true;
    bool& inQueue;
    /// The games tab shows the pictures view instead of the results.
    bool isSeeingAvatar = false;
    /// Sends the queue line request.
    std::function<void()> askQueueLine;
    /// The row clips drawn, in order (not the header row).
    std::vector<pf::MovieClipPtr> rows() const;
    pf::MovieClipPtr headerRow() const;
    pf::MovieClipPtr listArea() const;

  private:
    /// The header row for the user's own game or team, else the row of the key (made when new).
    pf::MovieClipPtr rowFor(const std::string& key, bool myGames, bool* made = nullptr);
    /// The rows stand just below the header row while it shows, else where it stands.
    void placeListUnderHeader();
    void drawGamesOfTheRound(const std::vector<std::string>& names, const std::vector<int>& pts,
                             const std::string& id, bool myGames);
    void drawClassificationLine(int pos, const std::string& teamName, int pv, int pj, bool myGames);
    void seeAvatar(const std::vector<std::string>& names, const std::string& id, bool myGames);
    /// The player's picture in its holder (hidden for a bye); a touch opens the player's card.
    void loadAvatar(const pf::MovieClipPtr& holder, const std::string& nick);
    /// The pictures button: its label for the view it leads to, and its touch.
    void setPicturesButton();
    void placeRow(const pf::MovieClipPtr& row);
    void clearContent();

    pf::MovieClipPtr background_;
    TournamentRun& run_;
    std::string alias_;
    bool threePlayers_;
    std::shared_ptr<pf::Sprite> area_;
    std::unique_ptr<DragableObject> drag_;
    std::set<int> gamesVisible_;
    std::set<const DIVUTournamentTeam*> teamsVisible_;
    std::map<std::string, pf::MovieClipPtr> gameContainerMap_;
    std::vector<pf::MovieClipPtr> rows_;
    int64_t lastRoundGamesGraphicUpdate_ = 0;
    std::function<void()> endAction_;
    pf::Owner owner_;
    /// Cancels the pictures button's touch each time it changes what it leads to.
    pf::Owner buttonOwner_;
};

}  // namespace zt
