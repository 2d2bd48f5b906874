#pragma once

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buraco/BuracoHandEnd.h"
#include "buraco/BuracoHandView.h"
#include "buraco/BuracoHints.h"
#include "buraco/BuracoMatchLength.h"
#include "buraco/BuracoMeldArea.h"
#include "buraco/BuracoPileGestures.h"
#include "buraco/BuracoPileView.h"
#include "buraco/BuracoReveal.h"
#include "buraco/BuracoStaffCommands.h"
#include "buraco/BuracoTutorial.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace zt {

class BuracoSystem;
class Card;

/// The one table of the eleven Buraco family game types. The Mano types
/// seat SOUTH and NORTH; the others seat four players in two partnerships.
/// Online the server's controller "BurracoController2" drives it; in the
/// training room it owns a local `BuracoSystem` that receives the same calls
/// and calls the table back under the same names (buracoMethods()).
///
/// The table is a small core (set-up, variants, the local engine, the score
/// panel and points dialog, looks, turns, chat and the restore's close) that
/// owns parts with concerns of their own, each holding a reference back to it
/// and reaching the table and the other parts through their public accessors:
/// BuracoMeldArea (both teams' melds), BuracoHandView (the hands, their card
/// views, order and selection), BuracoPileView (the stock, pile, feet and the
/// deal), BuracoPileGestures, BuracoHints, BuracoReveal, BuracoHandEnd,
/// BuracoMatchLength, BuracoStaffCommands and BuracoTutorial. The method table
/// keeps every published name on the table, which forwards to its part.
class BuracoGameScreen : public GameScreen {
  public:
    BuracoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~BuracoGameScreen() override;
    std::string typeName() const override { return "BuracoGameScreen"; }

    /// What the Buraco controller (the server or the local engine) may call on the table.
    static const pf::MethodTable& buracoMethods();
    const pf::MethodTable& methodTable() const override { return buracoMethods(); }

    /// Markers of the staff deal commands, read by the engine when it deals.
    static std::vector<std::string> cheats;

    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;

    // ---------------------------------------------------------------- the parts
    /// Both teams' melds: their views, layout, labels, points and touch boxes.
    BuracoMeldArea& melds() { return melds_; }
    const BuracoMeldArea& melds() const { return melds_; }
    /// The hands, their card views, order and selection.
    BuracoHandView& handView() { return handView_; }
    const BuracoHandView& handView() const { return handView_; }
    /// The stock, the pile, the feet and the deal.
    BuracoPileView& pileView() { return pileView_; }
    const BuracoPileView& pileView() const { return pileView_; }
    BuracoPileGestures& pileGestures() { return pileGestures_; }
    const BuracoPileGestures& pileGestures() const { return pileGestures_; }
    /// The helps of the turn: balloons, the new-meld marker, the counter blink.
    BuracoHints& hints() { return hints_; }
    const BuracoHints& hints() const { return hints_; }
    /// The end of hand's reveal and the staff face-up rows.
    BuracoReveal& reveal() { return reveal_; }
    const BuracoReveal& reveal() const { return reveal_; }
    /// The end of hand and match: the totals, the score sheet, the end-of-match screen.
    BuracoHandEnd& handEnd() { return handEnd_; }
    const BuracoHandEnd& handEnd() const { return handEnd_; }
    BuracoMatchLength& matchLength() { return matchLength_; }
    const BuracoMatchLength& matchLength() const { return matchLength_; }
    /// The tutorial part; the engine's two calls below go to it.
    BuracoTutorial& tutorial() { return tutorial_; }
    const BuracoTutorial& tutorial() const { return tutorial_; }

    // ---------------------------------------------------------------- names
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Buraco"; }
    std::string getRemoteClassName() const override { return "BurracoController2"; }
    void createShared() override;
    pf::Point getAchievementIconPos() const override { return {750, 0}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }

    // ---------------------------------------------------------------- variants
    bool isTwoPlayers() const;
    bool isFourPlayers() const { return !isTwoPlayers(); }
    bool isTranca() const;
    /// The pile's top card must be joined with hand cards to take it.
    static bool isClosedPile(const std::string& gameType);
    /// Sets of one value may be laid down.
    static bool allowsTrincas(const std::string& gameType);
    bool isClosedPile() const { return isClosedPile(gameType); }
    bool allowsTrincas() const { return allowsTrincas(gameType); }
    bool hasTrinca() const { return allowsTrincas(); }
    bool hasSortButton() const { return hasTrinca(); }
    bool hasClosedDiscard() const { return isClosedPile(); }
    bool isBuracoFechadoSemTrinca() const;
    bool isVexaBuraco() const;
    bool hasBigJoker() const;
    bool hasCanasta1000() const;
    /// Melds stand in columns: the Vexa types in landscape.
    bool isMeldsVertical() const;
    /// The achievement events go out: an offline BURACO table.
    bool hasLocalSystemAchievements() const;
    bool isMyTeam(const std::string& pos) const;

    // ---------------------------------------------------------------- the local engine
    /// Makes (or, for a resumed game, restores) the training table's engine; nothing online.
    void checkCreateLocalBot(bool loadGame = false);
    /// Starts the engine at the difficulty chosen in the training dialog.
    void initLocalSystem();
    std::shared_ptr<BuracoSystem> engine() const { return engine_; }

    // ---------------------------------------------------------------- what the parts share
    static double getCardTime(bool refresh = false) { return refresh ? 0 : 0.5; }
    /// Seconds after which what a reload restored fades in.
    static double getRefreshDelay() { return 2; }
    void playCardSound();
    /// Queues a group of moves, together, behind the table's pending animations.
    void appendGroup(const Tweens& group);
    /// Above the table clip: the pile's touch area, the meld boxes, the popups and the dialogs.
    const std::shared_ptr<pf::Sprite>& getScoreboardLayer() const { return scoreboardLayer; }
    /// The training set-up dialog goes on the scoreboard layer.
    void addToScoreboardLayer(const pf::DisplayObjectPtr& dialog);
    /// A tap on the table surface: the selection goes down as a new meld.
    void onTableTap(pf::MouseEvent* e = nullptr);
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;

    // ---------------------------------------------------------------- the stock, the pile and the deal
    // The engine's calls by name; the pile view runs them (the hand view those of the hands).
    void createDeck(int deckSize);
    void refreshDiscardSize(int size);
    void beginDistribution() override;
    /// A new deal: every part starts the hand afresh; the deal's counters show shortly after.
    void beginDistribution2(bool refresh = false);
    void distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                          const pf::Value& hand, const std::string& topCard, bool refresh = false,
                          bool loadGame = false);
    void boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                            const std::vector<std::string>& hand, const std::string& topCard,
                            int deckSize = -1, bool red3Sys = false);
    void boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                           const std::vector<std::string>& discardSystem);
    void moveFootToHand(const std::string& pos, const std::vector<std::string>& foot);
    void setBoughtThisTurn(bool bought, bool boughtDiscard = false);
    bool hasBoughtThisTurn() const { return boughtThisTurn; }
    void discardCard(const std::string& pos, const std::string& cardId, const std::vector<std::string>& hand,
                     int discardSize);
    void moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard);
    void moveFootToDeck();
    void updateTopCard(const std::string& topCardDeck);
    void updateFoot(const std::string& pos, int chosenFootNumber);
    void refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot, int footsLeft,
                      bool loadGame = false);
    /// The listener form of the restore's pile card.
    void onCreateCardOnDiscard(const std::string& cardId, int discardSize);
    void checkTrancaLockRefresh();
    void sortCardLayers(const std::string& pos, const std::vector<std::string>& hand);
    void handSorted(const std::string& pos, const std::vector<std::string>& hand);
    void updateOpponentHands(const pf::Value& west, const pf::Value& north, const pf::Value& east);
    /// The listener form of a seat's re-laid hand.
    void onAdjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand);
    /// Listener: the meld area lays the meld.
    void meldPlayed(const std::string& pos, int indexMeld, const pf::Value& meld, const pf::Value& hand,
                    bool refresh = false, bool dirtiedCleanCanasta = false, bool playingRedThree = false);

    // ---------------------------------------------------------------- score panel
    void showPoints(bool show);
    void setScores(int own, int other);
    const std::vector<int>& getScores() const { return scores; }

    // ---------------------------------------------------------------- set-up, reset and the chooser
    /// Hides a seat's chat balloon at once and drops its pending fade.
    void ballonFade(const pf::MovieClipPtr& ballon, const std::string& pos);
    int getDefaultPlaytime() const override { return 75; }
    /// Puts the table clip back in its empty state (construction, each new hand, the match's end).
    void initScreen();
    void deInit() override;
    /// The end-of-match screen is the table's own (it follows the framework's end of match).
    bool endsWithOwnResult() const override { return true; }
    /// The framework's confirmation goes to the match-length chooser.
    void beginConfirmation() override { matchLength_.beginConfirmation(); }
    /// The chooser's choice (a tap or the time-out); only the first of an open chooser counts.
    void gameModeSelected(int mode) { matchLength_.gameModeSelected(mode); }

    // ---------------------------------------------------------------- chat and staff commands
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;

    // ---------------------------------------------------------------- card and table styles, players,
    // scaling
    /// The card style in use: the first card view's, else the stored one ("vexa" when none).
    std::string getCardType() const;
    /// The corner marks of the cards may be resized: every style but "TARVO_139".
    bool isAdjustableCard() const;
    /// The traditional style, whose value and suit marks have sizes of their own.
    bool isTraditionalStyle() const;
    void changeCardType(const std::string& style) override;
    /// The style's back on the stock, the feet and the foot markers; a style that is none is stored as
    /// "VEXA".
    void updateDeckAndFootCardBack();
    void setTableType(const std::string& type, bool useTypeForColor = true) override;
    const std::string& getTableColor() const { return tableColor; }
    const std::string& getFeltFrame() const { return feltFrame; }
    const std::string& getDividerFrame() const { return dividerFrame; }
    /// Only a direct child of the table clip is raised.
    void moveToTop(const pf::DisplayObjectPtr& obj) override;
    void hideHand(const std::string& position) override;
    /// The seat's nick on the scoreboard, and the two side names rewritten from it.
    void setScoreboardNick(const std::string& seat, const std::string& nick);
    void showPlayers() override;
    void hidePlayers();
    bool isShowingPlayersNow() const { return isShowingPlayers; }
    // the players once the deal has begun (BuracoGameScreenPlayers.cpp)
    /// The avatars go to their seats, the other hands' taps are armed, the teams' divider shows.
    void onTableCompleted();
    /// The enlarged avatars with the name banners, and back.
    void showPlayersAndNames();
    void hidePlayersAndNames();
    /// A press while the enlarged players show only hides them: true when it did.
    bool hidePlayersIfShown();
    void showNames();
    void hideNames();
    void updateNameTexts();
    void eraseNameTexts();
    /// A seat's name text ("northNameTxt", with its shade "northNameTxt2"), on the scoreboard layer once
    /// the table clip has been set up.
    std::shared_ptr<pf::TextField> nameText(const std::string& name) const;
    /// The line between the teams' melds in the table's look (upright between the columns).
    void showDivider();
    /// Portrait meld rows use the small anchors at this many lines.
    bool isReducedCards(int lines) const;
    /// Portrait melds may take a sixth line on a tall screen.
    bool canReach6Lines() const;
    /// Tall portrait screens without adverts stretch the table clip's layout.
    void ultraWidePortraitAdjustChildY() override;
    /// The bottom row moves up on a tall screen where it would leave the usable height.
    void scaleGameScreen() override;
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    const std::vector<std::string>& getMatchmakingTags() const { return matchmakingTags; }
    void sendTicket(const std::string& text, const std::optional<std::string>& eventData, TicketCallback onOk,
                    TicketCallback onError, pf::DisplayObject* overlay = nullptr) override;

    // ---------------------------------------------------------------- the tutorial
    void setShowTutorial(bool show) { tutorial_.setShowTutorial(show); }
    bool checkShowTutorial() { return tutorial_.checkShowTutorial(); }
    void exitTutorial(pf::Event* e = nullptr) override;
    using TutorialHint = BuracoTutorial::Hint;

    // ---------------------------------------------------------------- achievements
    // Achievement events of an offline BURACO table.
    void achievementsMeldPlayed(const pf::Value& meldCardIds, bool inserting, bool pureCanasta = false,
                                bool cleaned = false, bool cleanedCanasta = false, bool first = false);
    void achievementsEndGame(bool won);
    void achievementsMoveFootToHand(bool hasPureCanasta, int turnCount);
    void achievementsFinalBeat(bool lastCardDeck, int cardsPlayedThisTurn);
    void achievementsDirectBeat();
    void achievementDoubleBeat();
    void achievementPlayThousandCanastaVirada();
    void achievementBoughtCards(int numberCards, bool fromDiscard, bool twentyCards);
    void achievementPassedJoker();
    void achievementPassedCard();
    void achievementsEndMatch(const pf::Value& gameInfo);
    /// Where the achievement events go: the server connection by default.
    void setAchievementSender(std::function<void(const std::string&, pf::ListPtr)> sender) {
        achievementSender = std::move(sender);
    }

    // ---------------------------------------------------------------- score, points dialog, reactions
    /// Both store the two sides' points (local first) and show nothing; showScore shows them.
    void updateScore(int own, int other);
    void setScore(int own, int other) { updateScore(own, other); }
    void showScore();
    /// The totals of the match's earlier hands (local first), shown by the points dialog.
    void updatePreviousPoints(int own, int other);
    const std::vector<int>& getPreviousPoints() const { return previousPts; }
    void updateScoreColor();
    /// Points of one card by its two value digits (1 ace ... 13 king, 0 joker) in a game type.
    static int getCardPoints(const std::string& gameType, int value);
    int getCardPoints(int value) const { return getCardPoints(gameType, value); }
    /// Points of one card id in this table's game.
    int cardPointsOf(const std::string& id) const;
    /// Points of one meld: its cards, its canastra bonus (100 with a wild card) and, in Tranca,
    /// 100 for each three.
    int calculateMeldPoints(const std::vector<std::string>& meld, bool hasWild) const;
    /// One side's breakdown ("south" is the local side): card points, clean, dirty, then red threes
    /// and 0 (Tranca) or the canastas of 500 and of 1000.
    std::vector<int> calculateMesaPoints(const std::string& side) const;
    /// A canastra the score counts as dirty (a wild card out of its place, a set with a two).
    bool isDirtyCanastra(const std::vector<std::string>& meld) const;
    bool teamHasCanasta(const std::string& seat) const;
    void showDialogPoints(pf::Event* e = nullptr);
    void closeDialogPts(pf::Event* e = nullptr);
    pf::MovieClipPtr getDialogPts() const { return dialogPts; }
    /// A player takes a seat: the scoreboard's slot (two seats: NORTH shows as the second side),
    /// the avatar in game, and once the game has begun the avatar walks to its resting spot.
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void appendReactionRed();
    void attemptReactionCanasta();
    void attemptReactionFoot();
    void attemptReactionGoOut();
    void attemptReactionDirty();
    void attemptReactionRed();
    void attemptReactionBlock();

    // ---------------------------------------------------------------- loading and refresh
    void refreshMelds(const pf::Value& south, const pf::Value& other);
    void refreshCardToJustify(const std::string& cardId);
    void finishLoading(const std::string& deckCard);
    bool isSmallRatio() const;

    // ---------------------------------------------------------------- current player, timer, hints
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeBurraco(int playTime, const std::string& pos);
    void hideTimerAndGlow();
    /// The hints switch goes to the turn's helps.
    void toggleHints(bool on) override { hints_.toggleHints(on); }
    void hideHints(pf::Event* e = nullptr) { hints_.hideHintsAll(true); }
    // The turn's take: its hands, pile, gestures and helps read it.
    bool boughtThisTurn = false;
    bool boughtThisTurnDiscard = false;
    bool playedRedThree = false;

    // ---------------------------------------------------------------- end of hand and match
    /// The engine's end of a hand; the end-of-hand part runs it.
    void endMatch(const pf::MapPtr& gameInfo) { handEnd_.endMatch(gameInfo); }
    void endGame(const pf::MapPtr& gameInfo) override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onMatchEnded() override;
    void onGameEnded() override;
    void clearCards();
    std::shared_ptr<class BuracoEndGameScreen> getEndGameScreen() const {
        return handEnd_.getEndGameScreen();
    }

  protected:
    void buildTable() override;
    void onStageChanged(pf::Stage* stage) override;

  private:
    void armPlayerStrips();
    static void addSetUpMethods(pf::MethodTable& t);
    static void addDealMethods(pf::MethodTable& t);
    static void addHandMethods(pf::MethodTable& t);
    static void addChooserMethods(pf::MethodTable& t);
    static void addTutorialMethods(pf::MethodTable& t);
    static void addMeldMethods(pf::MethodTable& t);
    static void addScoreMethods(pf::MethodTable& t);
    void setUpSeats();
    void setUpTouchStrips();
    void setUpScorePanel();
    void onAddedToStage();
    void attachEngine();
    std::weak_ptr<SystemTable> tableLink();
    void sendAchievement(const std::string& event, pf::ListPtr params = nullptr);
    void setUpScoreDialog();
    void applyScoreText(const std::string& name, int value);
    void moveAvatars(const std::string& spotPrefix);

    bool loadGame = false;
    std::shared_ptr<BuracoSystem> engine_;
    std::shared_ptr<pf::Sprite> scoreboardLayer = std::make_shared<pf::Sprite>();
    bool addedToStage = false;
    std::function<void(const std::string&, pf::ListPtr)> achievementSender;
    // score and the points dialog
    std::vector<int> scores{0, 0};
    std::vector<int> previousPts;
    pf::MovieClipPtr dialogPts;
    bool dialogPtsArmed = false;
    // card and table styles, players and scaling (BuracoGameScreenStyles.cpp)
    std::string tableColor = "green";
    std::string feltFrame, dividerFrame;
    bool isShowingPlayers = false;
    bool playerStripsArmed = false;
    pf::TweenPtr namesCall;
    std::vector<std::string> matchmakingTags;

    // The parts the table owns; each reaches back into the table through its public interface.
    BuracoMeldArea melds_{*this};
    BuracoHandView handView_{*this};
    BuracoPileView pileView_{*this};
    BuracoReveal reveal_{*this};
    BuracoHandEnd handEnd_{*this};
    BuracoHints hints_{*this};
    BuracoMatchLength matchLength_{*this};
    BuracoStaffCommands staffCommands_{*this};
    BuracoPileGestures pileGestures_{*this};
    BuracoTutorial tutorial_{*this};
};

}  // namespace zt
