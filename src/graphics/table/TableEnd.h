#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"

namespace pf {
class Event;
}

namespace zt {

class GameScreen;
class Screen;

/// The end of a game and of a match: counters and achievements, training prizes and statistics,
/// streaks, the hand-over to the end-of-match screen and what follows it, and the tutorials' end
/// events. The table owns it and keeps the published names and the hooks its classes override,
/// which forward here.
class TableEnd {
  public:
    explicit TableEnd(GameScreen& table) : table_(table) {}
    TableEnd(const TableEnd&) = delete;
    TableEnd& operator=(const TableEnd&) = delete;

    // The bodies of the table's calls and hooks of the same names.
    void endGame(const pf::MapPtr& gameInfo);
    /// The framework's end run again after a table's end failed on its way through it: the match
    /// is counted as played only if the failed run had not counted it already.
    void endGameAfterFailure(const pf::MapPtr& gameInfo);
    void iWon(bool getCoins, int solitaireCoins, const pf::MapPtr& gameInfo);
    void iLost(bool isLoss);
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints);
    /// Keeps the ranking data for an end screen still to be built, without touching one already open.
    void keepRankingData(const pf::MapPtr& map, const std::string& myPoints);
    void setCancelPlayAgain();
    void onStreakProgress(const pf::Value& userStreak);
    void onGameEnded();
    void onMatchEnded();
    bool showStreak();
    void exitTutorial(pf::Event* e);
    void sendInitTutorialEvent();
    void sendSkipTutorialEvent();
    void sendCompleteTutorialEvent();
    void onServerCallback(const pf::Value& userStreak);
    void notifyServerGameEnded();
    bool openFinalScreen(const pf::MapPtr& gameInfo);
    /// What a two-team table hands to the end-of-match screen: each team's names by seat (empty
    /// for a seat without one), its points, every seat's avatar widget (the screen copies the
    /// pictures from them), and the ranking data and points the server sent for this match.
    pf::MapPtr teamsFinalInfo(const std::vector<std::string>& team1, const std::vector<std::string>& team2,
                              const std::array<int, 2>& points) const;
    /// What a table of seats on their own hands to the end-of-match screen: the seats' names as they
    /// entered, each seat's points and the avatar widget of "SOUTH", "NORTH", "WEST" and "EAST".
    pf::MapPtr singleFinalInfo(const pf::MapPtr& points,
                               const std::function<pf::Value(const std::string&)>& avatarOf) const;
    void closeFinalScreen();
    /// A table that plans its own end step after a failed end of the match drops the wait for one.
    void dropEndWithoutFinalScreen() { awaitingEndStep_ = false; }

    static bool haveEndGameScreen(const std::string& gameType);
    /// After a table was left: an interstitial, or the banner again (class-level: the table is gone).
    static void showInteristialAfterGameExit();
    static void enableBannerAfterExitGame();
    /// The name of the chosen bot level of training tables ("easy_bot", "medium_bot", "hard_bot").
    static std::string botLevelName();
    /// The scoreboard's running match time in ms (0 without a clock).
    double scoreboardMatchTime() const;
    /// Seconds from the end of a match without an end screen to onGameEnded.
    static constexpr double END_WITHOUT_FINAL_SCREEN_S = 3;
    /// This table's wait, when its game waits longer than the others.
    double endWithoutFinalScreenS = END_WITHOUT_FINAL_SCREEN_S;

    std::shared_ptr<Screen> finalScreen;
    bool playAgain = false;
    pf::MapPtr rankingData;
    std::string myPoints;
    bool rankedProInvalidMatch = false;
    pf::Value userStreakToShow;
    bool needWatchVideoToPlayWithBot = false;
    bool dontPayTutorial = false;

    /// Counts one played match (the stored count, its analytics and achievements); tables whose
    /// hands end without the end of a game (poker) count each hand.
    void incrementPlayedGames();

  private:
    void sendTrainingStatsToServer(const std::string& result);
    void creditTrainingPrize(int reward, const pf::MapPtr& gameInfo);
    /// One step of an incremental achievement (tenfold outside production).
    static void stepAchievement(unsigned index, unsigned totalSteps);

    GameScreen& table_;
    /// A match ended without an end screen and waits for its onGameEnded.
    bool awaitingEndStep_ = false;
    /// The latest end has counted its match as played, and as a bot match played signed out.
    bool endCounted_ = false, endCountedBotPlay_ = false;

    void runEnd(const pf::MapPtr& gameInfo);
};

}  // namespace zt
