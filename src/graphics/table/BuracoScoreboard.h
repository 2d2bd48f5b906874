#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"

namespace zt {

class GameScreen;

/// The scoreboard clip of every game table: two teams with names and
/// points (frame 1), the Truco form with the hand value and three trick
/// lights per team (frame 2), or one line per seat (frame 3); the match
/// clock, the table number, the annulment, stake and leave buttons, and the
/// tournament panel.
///
/// The board hangs from the left edge of the table and slides in three
/// steps: closed (only its arrow shows), half open (the points, and at Truco
/// the hand value and the trick lights) and open. Its parts are named
/// children: `bottom` (the score area: `team1`, `team2`, `team1_points`,
/// `team2_points`, `table`, `tableNumber`; at Truco `truco_points`,
/// `team1_turn1` … `team2_turn3`, `nos`, `eles`; per seat "<seat>_player" and
/// "<seat>_points" and `tableNumberCacheta`), `closeButton` (the arrow),
/// `anul`, `pro_ficha`, `closeGame` with `closeGameTxt`, `matchTime`, `clock`,
/// `timer`, `torneio` (the tournament panel) and `tutorial` (the ranked-pro hint).
class BuracoScoreboard : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "BuracoScoreboard";
    /// The layout frames.
    static constexpr int TEAMS_FRAME = 1;
    static constexpr int TRUCO_FRAME = 2;
    static constexpr int SEATS_FRAME = 3;
    /// The board's states.
    static constexpr unsigned CLOSED = 0;
    static constexpr unsigned HALF_OPEN = 1;
    static constexpr unsigned OPEN = 2;
    /// The team names' text size; a longer pair of names is set smaller to fit its row.
    static constexpr double TEAM_NAME_SIZE = 19;
    /// The teams' points' text size; a total too wide for its column is set smaller to show whole.
    static constexpr double POINTS_SIZE = 22;

    /// What the board shows of the running tournament. The tournament screens fill it once they
    /// exist; until then no round, no time and no position are known.
    struct TournamentRound {
        std::function<int()> currentRound;
        std::function<int()> totalRounds;
        /// The remaining time of the round as text, none until the first time arrives.
        std::function<std::optional<std::string>()> remainingRoundTime;
        /// The user's standing, 0 until the first standings arrive.
        std::function<int()> myPosition;
        /// The index of the chosen tournament in the last tournament list, as decimal text; none
        /// when no tournament is chosen (the resume record keeps it).
        std::function<std::optional<std::string>()> selectedTournamentType;
    };
    static const TournamentRound& tournamentRound();
    /// Installs the tournament seam; empty members keep their defaults.
    static void setTournamentRound(TournamentRound round);

    /// A board laid out for the orientation, at its place on the standard table clip.
    explicit BuracoScoreboard(bool landscape = true);
    ~BuracoScoreboard() override;
    std::string typeName() const override { return "BuracoScoreboard"; }

    // ---------------------------------------------------------------- set-up
    /// Chooses the layout for the game and binds the buttons to the table; leaves the board open
    /// or half open (the tables close it right after).
    void init(const std::string& gameType, GameScreen* gameScreen);
    /// The game's logo on the board: 100 wide, in the column of the leave button.
    void setGameLogo(const pf::DisplayObjectPtr& logo, const std::string& gameType);
    const pf::DisplayObjectPtr& gameLogo() const { return logo_; }
    void setTableNumber(int tableNumber);
    void setRankingMatchValue(int points);

    // ---------------------------------------------------------------- states
    void openScoreBoard();
    void openHalfScoreBoard();
    void closeScoreboard();
    /// A tap on the arrow: one step (ignored while not clickable).
    void onArrowClick();
    /// A horizontal swipe on the board: +1 opens it fully, -1 closes it. The table's swipe
    /// handling calls it after its own reaction, so the board decides.
    void onSwipe(int offsetX);
    void setClickable(bool b) { clickable = b; }
    bool isClickable() const { return clickable; }
    unsigned getState() const { return scoreBoardState; }
    double getInitX() const { return initX; }
    void setInitX(double x) { initX = x; }

    // ---------------------------------------------------------------- match clock
    void startMatchTimer();
    /// A match being re-entered: the clock starts as if the match had begun matchTimer ms ago.
    void refreshMatchTimer(double matchTimer);
    void stopMatchTimer();
    void stopTimers();
    void destroy();
    /// Now minus `start`, in ms.
    double getCurrentMatchTime() const;
    int64_t getGameTime() const;
    /// Copies the clock into the end-of-match screen's `timer` and starts a new clock next time.
    void setMatchTimerEndScreen(pf::DisplayObjectContainer* finalScreen);
    /// "mm:ss" below one hour, "hh:mm:ss" from one hour on.
    static std::string formatElapsed(double ms);

    // ---------------------------------------------------------------- teams, points and lights
    void updateTeamNames();
    void updateScore(int total1, int total2);
    std::array<int, 2> getScores() const;
    std::array<std::vector<std::string>, 2> getTeamNames() const;
    void updateTrucoValue(unsigned value);
    /// Truco only: the light of trick `turn` (0 to 2) of each listed team (0, 1) goes to frame `light`.
    void updateTurnLigth(const std::vector<int>& teams, unsigned turn, unsigned light);
    void resetScoreboard(bool trucoMineiro = false);
    void showProTutorial();
    void hideProTutorial();
    void enterPlayerCacheta(const std::string& pos, const std::string& nick);
    void exitPlayerCacheta(const std::string& pos);
    void updatePlayerPointsCacheta(const std::string& pos, const std::string& points);
    void updatePlayerPointsCacheta(const std::string& pos, int points);
    std::string getPlayerPointsCacheta(const std::string& pos) const;

    // ---------------------------------------------------------------- parts
    /// The score area of the chosen layout.
    pf::MovieClipPtr bottom() const;
    /// A text of the score area (`nos`, `eles`, `team1` ...), or null.
    std::shared_ptr<pf::TextField> bottomText(const std::string& name) const;
    std::shared_ptr<pf::TextField> text(const std::string& name) const;

    std::string northPlayer;
    std::string southPlayer;
    std::string eastPlayer;
    std::string westPlayer;
    unsigned scoreBoardState = CLOSED;
    bool showingTutorial = true;
    /// Runtime clock time in ms at which the match began; 0 while no clock runs.
    int64_t start = 0;
    double initX = -800;
    /// Open or half open: the match clock ticks only then.
    bool open = true;
    bool clickable = true;

  private:
    void build();
    void step();
    void moveTo(double x, std::function<void()> done = {});
    void bringToFront();
    void startClockWhenPossible();
    void writeClock();
    void writeTournamentTime();
    void showClockFields(bool show);
    void onProChip();
    bool isRankedPro() const;
    bool isTournament() const;
    std::string roomLower() const;
    bool truco() const;
    void setArrowFrame(int frame);

    bool landscape_;
    std::string gameType_;
    GameScreen* gameScreen_ = nullptr;
    bool initialised_ = false;
    double baseX_ = 0;
    bool swipeListening_ = false;
    bool closeGameBound_ = false;
    pf::DisplayObjectPtr logo_;
    std::unique_ptr<pf::Timer> clockTimer_;
    std::unique_ptr<pf::Timer> tournamentTimer_;
    std::array<std::vector<pf::MovieClipPtr>, 2> lights_;
};

}  // namespace zt
