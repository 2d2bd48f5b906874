#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/table/TableInterstitial.h"
#include "platform/loop/Timer.h"
#include "sueca/SuecaGameMatchScreen.h"
#include "sueca/tricktable/TrickGameScreen.h"
#include "utils/Random.h"

namespace zt {

class AnimationPlayer;
class SuecaSystem;
class SuecaTutorial;

/// The Sueca table: the trick table with Sueca's deal (the trump card dealt last, shown, then sorted
/// into its seat's hand), the weak-hand redeal note, the led suit, the hand's points and the carried
/// points of tied hands, the end-of-hand panel and the end of the match. Online the server's
/// "SuecaController" drives it; in the training room it owns a `SuecaSystem` that takes the same calls
/// and calls the table back under the same names.
///
/// Files: SuecaGameScreen.cpp (making, calls, layout, the engine), SuecaGameScreenHand.cpp (deal,
/// weak hands, points, end of a hand and of the match) and SuecaGameScreenHints.cpp (the trump's display,
/// the points badges, the hints switch and the selection frame).
class SuecaGameScreen : public TrickGameScreen {
  public:
    /// The end-of-hand panel: in over the first second, out from the sixth, gone at the seventh.
    static constexpr double PANEL_FADE_IN_S = 1;
    static constexpr double PANEL_OUT_AT_S = 6;
    static constexpr double PANEL_FADE_OUT_S = 1;
    /// An interstitial that never reports its close holds the table this long at most.
    static constexpr double AD_WAIT_S = 10;
    /// The hand's point message stays this long.
    static constexpr double POINTS_MESSAGE_MS = 4000;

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
    /// The trick table's deal start; saving stays off while the lesson runs.
    void beginDistribution() override;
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
    /// Opens the end-of-match screen with both sides' names and the scoreboard's totals.
    void initFinalScreen();
    void onGameEnded() override;
    /// The trump's reveal stops with the table: its end would ask a closed table's server for the sort.
    void deInit() override;

    // ---------------------------------------------------------------- trump, badges and hints
    void toggleHints(bool on) override;
    /// The cards take the style, and the chart's faces with them.
    void changeCardType(const std::string& cardType) override;
    /// Reads the switch (storing on when absent) and shows the chart or the icon on its plate.
    void checkHints();
    bool hintsOn() const;
    /// The follow-suit test on the table's own picture: no lead yet, the led suit, or none of it held.
    bool isPlayableCard(const CardPtr& card) const;
    /// The best card on the table, by the order South, North, West, East; empty for none.
    std::string getHighestCardOnBoard() const;
    void showPointsOnHand();
    void updatePointsOnBoard();
    /// The trick's four spots in the order South, North, West, East (empty ones null).
    std::vector<CardPtr> trickCards() const;
    /// The badges of the given trick's cards (empty slots skipped), the crown on its best under the led suit.
    void updatePointsOnBoard(const std::vector<CardPtr>& trick, const std::string& ledSuit);
    void hideCardPointsSouth();
    void showBlueCardFrame(const CardPtr& card, bool show);
    void showMessagePointsOnHand();
    void playBandeirada();
    /// After a hand's panel has faded: an advert may show between training hands, then "onEndMatch".
    void resumeAnimes();

    // ---------------------------------------------------------------- what the local engine writes
    void setCanSave(bool can) { canSave = can; }
    void ignoreBotLevelSelection();
    int getTutorialStep() const { return tutorialStep; }
    void hideCardPoints(const std::string& code);
    // ---------------------------------------------------------------- the guided first hand
    void continueTutorial();
    void nextTutorialFrame();
    void exitTutorial(pf::Event* e = nullptr) override;
    SuecaTutorial& tutorial() { return *tutorial_; }
    void setScoreboardStart(double startMs);
    void createLocalSystem();
    bool restoreLocalSystem();

    std::shared_ptr<SuecaSystem> engine;
    std::string trunfoSuit;
    CardPtr trunfoCard;
    int accumulatedPoints = 0;
    bool isBandeirada = false;
    int tutorialStep = 0;
    /// The draw of the 7-in-11 chance of an advert between training hands: the system's source, never
    /// the deal's seeded generator, so that a seed still replays the deals.
    Random advertChance{0};
    /// The end-of-hand panel, made with the table; its clip stands on the table at the end of a hand.
    SuecaGameMatchScreen matchScreen;

    /// The framework's chat; a staff command from the user's own seat turns the other hands face up.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;

  protected:
    void buildTable() override;
    double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const override;
    double getOffsetYOnHand(const std::string& seat, int index) const override;
    std::vector<CardPtr>& getCapturedCards(const std::string& seat) override;
    std::string getPlayerArea(const std::string& seat) const override;
    void seatShown(const std::string& seat, const std::string& nick) override;
    void resetHandFlags() override;
    void hideGameClips() override;
    void showTrickPoints(int theirPoints, int ourPoints) override;
    bool autoPlaysLastCard() const override;
    /// Sueca's raised card is played by a tap on the table's middle zone only.
    std::vector<pf::DisplayObjectPtr> tapSurfaces() const override { return {marker("clickArea")}; }
    void refreshHints() override;
    /// The hints check: the trick's badges and the trump's chart or icon; the hand's follow at the turn.
    void refreshEndedOnSouthsTurn() override { checkHints(); }
    void propagateOnPlay(const CardPtr& card) override;
    void playPieceArrived() override;
    void cardLaid(const std::string& seat, const CardPtr& card) override;
    void selectCard(const CardPtr& card) override;
    void cardReturned(const CardPtr& card) override;
    bool holdsTrick(const std::string& winner, int theirPoints, int ourPoints) override;
    void turnShown(const std::string& seat) override;
    void trickWinnerShown(const std::vector<CardPtr>& trick, const std::string& ledSuit) override;
    void trickCardsLeaving() override;
    void pilesRefreshed() override;

  private:
    friend class SuecaTutorial;
    std::unique_ptr<SuecaTutorial> tutorial_;
    void distributeLast(const std::string& seat, const CardPtr& card, int index);
    void runTrunfoAnimation();
    void flyTrunfoIcon();
    void placeIconOnMatch();
    /// The chart at the trump's frame, its faces written as the table's cards write them.
    void showChartFrame(pf::MovieClip& chart);
    void hideTrumpArt();
    void completeHand(bool last);
    void askInterstitial();
    std::unique_ptr<pf::Timer> pointsTimer_;
    std::shared_ptr<AnimationPlayer> trumpPlayer_;
    TableInterstitial interstitial_;
    bool endMatchSent_ = true;
    static void addSuecaMethods(pf::MethodTable& t);
    void attachEngine();
    void setText(const std::string& name, const std::string& text);
    void closeMatchScreen();
    bool loadGame_ = false;
};

}  // namespace zt
