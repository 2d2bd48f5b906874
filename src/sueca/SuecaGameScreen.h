#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

class SuecaSystem;

/// The Sueca table: the trick table with Sueca's deal (the trump card dealt last, shown, then sorted
/// into its seat's hand), the weak-hand redeal note, the led suit, the hand's points and the carried
/// points of tied hands, the end-of-hand panel and the end of the match. Online the server's
/// "SuecaController" drives it; in the training room it owns a `SuecaSystem` that takes the same calls
/// and calls the table back under the same names.
///
/// Files: SuecaGameScreen.cpp (making, calls, layout, the engine) and SuecaGameScreenHand.cpp (deal,
/// trump, points, end of a hand and of the match).
class SuecaGameScreen : public TrickGameScreen {
  public:
    static constexpr double PANEL_SHOWN_S = 4;

    SuecaGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~SuecaGameScreen() override;
    std::string typeName() const override { return "SuecaGameScreen"; }
    std::string getGameName() const override { return "Sueca"; }

    static const pf::MethodTable& suecaMethods();
    const pf::MethodTable& methodTable() const override { return suecaMethods(); }
    /// The calls only the training table's own engine makes.
    static const std::vector<std::string>& engineOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override;

    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- the protocol
    void distributeSueca(const std::string& seat, const std::vector<std::string>& codes);
    void distributeTrunfo(const std::string& seat, const std::string& code);
    void onLessThanTenPoints(const std::string& seat);
    void updateFirstCardPlayed(const std::string& suit);
    void showNewPlayTimeSueca(int playTime, const std::string& seat);
    void setMatchPointsValue(int points);
    void showPoints(bool show);
    void updateScoreboard(int team1, int team2);
    void refreshTrunfo(const std::string& suit);
    void setBandeirada();
    void endMatch(const pf::MapPtr& gameInfo);
    void endGame(const pf::MapPtr& gameInfo) override;

    // ---------------------------------------------------------------- what the local engine writes
    void setCanSave(bool can) { canSave = can; }
    void ignoreBotLevelSelection();
    int getTutorialStep() const { return tutorialStep; }
    void hideCardPoints(const std::string& code);
    void setScoreboardStart(double startMs);
    void createLocalSystem();
    bool restoreLocalSystem();

    std::shared_ptr<SuecaSystem> engine;
    std::string trunfoSuit;
    CardPtr trunfoCard;
    int accumulatedPoints = 0;
    bool isBandeirada = false;
    int tutorialStep = 0;
    /// The end-of-hand panel while it shows.
    pf::MovieClipPtr matchScreen;

    /// The framework's chat; a staff command from the user's own seat turns the other hands face up.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;

  protected:
    void buildTable() override;
    double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const override;
    double getOffsetYOnHand(const std::string& seat, int index) const override;
    std::vector<CardPtr>& getCapturedCards(const std::string& seat) override;
    std::string getPlayerArea(const std::string& seat) const override;
    void resetHandFlags() override;
    void hideGameClips() override;
    void showTrickPoints(int theirPoints, int ourPoints) override;
    bool autoPlaysLastCard() const override;

  private:
    static void addSuecaMethods(pf::MethodTable& t);
    void attachEngine();
    void setText(const std::string& name, const std::string& text);
    void closeMatchScreen();
    bool loadGame_ = false;
};

}  // namespace zt
