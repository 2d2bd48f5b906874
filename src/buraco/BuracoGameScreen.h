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
#include "buraco/BuracoHints.h"
#include "buraco/BuracoMatchLength.h"
#include "buraco/BuracoMeldSide.h"
#include "buraco/BuracoPileGestures.h"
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
/// The table owns parts with concerns of their own, each holding a reference
/// back to it: BuracoTutorial, BuracoReveal (the end of hand's face-up rows
/// and badges), BuracoHandEnd (the score sheet and the end of the match),
/// BuracoHints (balloons, meld markers, the justification tip, the counter
/// blink), BuracoMatchLength (the chooser), BuracoStaffCommands and
/// BuracoPileGestures. The method table keeps every published name on the
/// table, which forwards to its part. The rest of the definition is spread
/// over files by concern: BuracoGameScreen.cpp (set-up, state, names, the
/// local engine), BuracoGameScreenDeal.cpp (the stock counters and the deal),
/// BuracoGameScreenPile.cpp (the stock and table taps, refused plays) and so on.
class BuracoGameScreen : public GameScreen {
  public:
    BuracoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~BuracoGameScreen() override;
    std::string typeName() const override { return "BuracoGameScreen"; }

    /// What the Buraco controller (the server or the local engine) may call on the table.
    static const pf::MethodTable& buracoMethods();
    const pf::MethodTable& methodTable() const override { return buracoMethods(); }

    // ---------------------------------------------------------------- the hand order
    /// The local hand's order: by suit with the ace high (true) or by number (false).
    static bool sortBySuit;
    /// Markers of the staff deal commands, read by the engine when it deals.
    static std::vector<std::string> cheats;
    /// Compares two card ids ("c01a13": only suit, value and deck letter count): -1, 0 or 1.
    static int orderCard(const std::string& a, const std::string& b);

    // ---------------------------------------------------------------- names
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Buraco"; }
    std::string getRemoteClassName() const override { return "BurracoController2"; }
    void createShared() override;
    pf::Point getAchievementIconPos() const override { return {750, 0}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }

    bool isTwoPlayers() const;
    bool isTranca() const;

    // ---------------------------------------------------------------- the local engine
    /// Makes (or, for a resumed game, restores) the training table's engine; nothing online.
    void checkCreateLocalBot(bool loadGame = false);
    /// Starts the engine at the difficulty chosen in the training dialog.
    void initLocalSystem();
    std::shared_ptr<BuracoSystem> engine() const { return engine_; }

    // ---------------------------------------------------------------- score panel
    void showPoints(bool show);
    void setScores(int own, int other);
    const std::vector<int>& getScores() const { return scores; }

    // ---------------------------------------------------------------- stock, pile and deal
    void createDeck(int deckSize);
    void refreshDiscardSize(int size);
    void setDeckSize(int size);
    int getDeckSize() const { return deckSize; }
    int getDiscardSize() const { return discardSize; }
    void beginDistribution() override;
    void beginDistribution2(bool refresh = false);
    void distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                          const pf::Value& hand, const std::string& topCard, bool refresh = false,
                          bool loadGame = false);
    /// The local hand as card ids, in the engine's order.
    const std::vector<std::string>& getSouthHand() const { return southHandSystem; }
    /// The number of cards held at each seat as the deal showed it.
    int handCount(const std::string& seat) const;

    // ---------------------------------------------------------------- variants
    /// The pile's top card must be joined with hand cards to take it.
    static bool isClosedPile(const std::string& gameType);
    /// Sets of one value may be laid down.
    static bool allowsTrincas(const std::string& gameType);
    bool isClosedPile() const { return isClosedPile(gameType); }
    bool allowsTrincas() const { return allowsTrincas(gameType); }

    // ---------------------------------------------------------------- stock taps and new melds
    /// A tap on the stock: a stock card on own turn, else the not-your-turn message.
    void onStockTap(pf::MouseEvent* e = nullptr);
    /// A tap on the table surface: the selection goes down as a new meld.
    void onTableTap(pf::MouseEvent* e = nullptr);
    /// The selected local card ids, in selection order.
    std::vector<std::string> getSelectedPieces() const;
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;

    // ---------------------------------------------------------------- card views, hands and moves
    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;
    /// The card view of an id among this hand's views, or none.
    CardPtr getCard(const std::string& cardId) const;
    /// The view of the id, made face down on the place clip (its position, rotation and scale)
    /// when there is none yet; the caller puts it on the display.
    CardPtr createCard(const std::string& cardId, const pf::DisplayObjectPtr& place, bool faceDown = true);
    const std::vector<CardPtr>& handOf(const std::string& seat) const;
    const std::vector<CardPtr>& getDiscardViews() const { return graphicDiscard; }
    const std::vector<CardPtr>& getSelectedCards() const { return selectedCards; }
    static void removeCardOnHand(const std::string& cardId, std::vector<CardPtr>& handCards);
    void sortCardLayers(const std::string& pos, const std::vector<std::string>& hand);
    void setCardToNormal(const CardPtr& card, bool isDiscard = false);
    void adjustCardValueAndSuitAll(double cardsSpace, const std::vector<CardPtr>& views, double scale,
                                   bool twoLinesOnHand = false, bool showingHands = false,
                                   bool isDiscard = false);
    void adjustCardsValueAndSuitOnHand(const std::string& pos, const std::vector<std::string>& hand);
    void adjustCardsValueAndSuitOnMeld(const std::string& pos, int meldIndex,
                                       const std::vector<CardPtr>& meld, double cardsSpace);
    /// Column melds: each card shows a strip along its top, so its suit mark moves up under the value.
    void adjustCardsValueAndSuitOnMeldVertical(const std::string& pos, const std::vector<CardPtr>& meld,
                                               int meldIndex, bool setSuitsVisible = true);
    void removeColorFromCards(const std::string& pos, const std::vector<std::string>& hand);
    static double getCardTime(bool refresh = false) { return refresh ? 0 : 0.5; }
    void playCardSound();

    // hand geometry
    double getHandSpace(double n) const;
    double getSmallHandSpace(double n) const;
    int getSouthHandPositionX(int index, int handSize) const;
    int getSouthHandPositionY(int index, int handSize) const;
    /// The top edge of the player's hand (its first line).
    double getSouthHandTop() const;
    pf::TweenPtr adjustCardOnHand(const std::string& pos, const CardPtr& card, int index, int handSize,
                                  bool sorted = false);
    /// Moves the hand's views to their places; without a list the moves go on the timeline as one batch.
    Tweens adjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand,
                             bool sorted = false, Tweens* tweens = nullptr);

    // card moves
    struct HandMove {
        std::string topCard;
        double delay = 0;
        std::string origin;
        int deckSize = -1;
        int discardPlace = 0;
        int discardSize = 0;
        bool firstBuy = false;
        int footNumber = 0;
    };
    pf::TweenPtr moveCardToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                                const std::vector<std::string>& hand, const HandMove& move);
    /// Moves a view onto slot cardIndex of meld indexMeld of pos's side, to (x, y); the second
    /// tween raises it on the meld layer. The meld layout gives the place.
    /// The placed clip whose scale and rotation a card of this seat's side takes on its melds.
    pf::DisplayObjectPtr meldCardBase(const std::string& pos) const;
    Tweens moveCardToMeld(const std::string& pos, const CardPtr& card, const std::vector<std::string>& meld,
                          int indexMeld, int cardIndex, double x, double y, double delay = 0,
                          bool refresh = false);
    /// hand: the seat's hand after the discard, none when no seat discarded; an empty hand goes out.
    Tweens moveCardToDiscard(const std::string& pos, const CardPtr& card,
                             const std::vector<std::string>* hand, int discardSize);
    pf::TweenPtr createCardOnDiscard(const std::string& cardId, int discardSize);
    void updateTopCard(const std::string& topCardDeck);
    void updateFoot(const std::string& pos, int chosenFootNumber);
    /// Restore: which seats took a foot, how many feet are still on the table (0 to 2), and
    /// whether this is the offline restore of a saved game (BuracoGameScreenFeet.cpp).
    void refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot, int footsLeft,
                      bool loadGame = false);
    /// The marker of the user's play area, once per device.
    void showMyArea();

    // landings
    void cardSentToHand(const CardPtr& card, const std::string& pos, const std::vector<std::string>& hand,
                        bool last = false, bool refresh = false, const std::string& origin = "",
                        bool loadGame = false);
    void cardSentToMeld(const CardPtr& card, const std::string& pos, const std::vector<std::string>& meld,
                        int indexMeld, int cardIndex);
    void cardSentToDiscard(const CardPtr& card, int discardSize, const std::string& pos = "",
                           const std::vector<std::string>* hand = nullptr);
    void addEventsOnCard(const CardPtr& card);
    void removeEventsFromCard(const CardPtr& card);
    void showSortButton();
    void toggleSortMode(pf::Event* e = nullptr, bool toggle = true);
    bool isSortInFlight() const { return waitingForHandSort; }

    // takes: stock card, pile, foot
    void boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                            const std::vector<std::string>& hand, const std::string& topCard,
                            int deckSize = -1, bool red3Sys = false);
    void boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                           const std::vector<std::string>& discardSystem);
    void moveFootToHand(const std::string& pos, const std::vector<std::string>& foot);
    void setBoughtThisTurn(bool bought, bool boughtDiscard = false);
    /// The listener forms of the restore's pile card and of a seat's re-laid hand.
    void onCreateCardOnDiscard(const std::string& cardId, int discardSize);
    void onAdjustCardsOnHand(const std::string& pos, const std::vector<std::string>& hand);
    bool hasBoughtThisTurn() const { return boughtThisTurn; }

    // pile gestures
    BuracoPileGestures& pileGestures() { return pileGestures_; }
    const BuracoPileGestures& pileGestures() const { return pileGestures_; }
    bool isDiscardEmpty() const { return graphicDiscard.empty(); }

    // hand selection, meld taps and discard listeners
    void mouseDownHandler(const CardPtr& card, pf::MouseEvent* e = nullptr);
    void mouseRollOverHandler(const CardPtr& card);
    void mouseUpHandler();
    void selectCardOnSouthHand(const CardPtr& card, bool checkDesselect = true);
    void checkIfDesselectAllOthers(const CardPtr& card);
    /// A tap on the local team's meld index: the selection joins it.
    void clickedOnMeld(int index, pf::MouseEvent* e = nullptr);
    void discardCard(const std::string& pos, const std::string& cardId, const std::vector<std::string>& hand,
                     int discardSize);
    void moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard);
    void moveFootToDeck();
    int getSouthHandLocks() const { return southHandLocks; }
    /// The index of the local team's (or the other team's) meld that holds the view, -1 for none.
    int getCardOnSouthMelds(const CardPtr& card) const;
    int getCardOnNorthMelds(const CardPtr& card) const;

    // ---------------------------------------------------------------- layers
    const std::shared_ptr<pf::Sprite>& getScoreboardLayer() const { return scoreboardLayer; }
    const std::shared_ptr<pf::Sprite>& getLabelsLayer() const { return labelsLayer; }
    const std::shared_ptr<pf::Sprite>& getCardsOnMeldsLayer() const { return cardsOnMeldsLayer; }

    // ---------------------------------------------------------------- set-up: reset, variants, chooser, hand
    // order
    bool isFourPlayers() const { return !isTwoPlayers(); }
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
    /// The view lies in a meld of either team.
    bool cardIsOnMelds(const CardPtr& card) const;
    /// Hides a seat's chat balloon at once and drops its pending fade.
    void ballonFade(const pf::MovieClipPtr& ballon, const std::string& pos);
    /// The cards the end of the hand reported for "WEST", "NORTH" or "EAST".
    std::vector<std::string> getCardsOnHand(const std::string& pos) const;
    void updateOpponentHands(const pf::Value& west, const pf::Value& north, const pf::Value& east);
    int getDefaultPlaytime() const override { return 75; }
    /// Seconds after which what a reload restored fades in.
    static double getRefreshDelay() { return 2; }
    /// Puts the table clip back in its empty state (construction, each new hand, the match's end).
    void initScreen();
    void deInit() override;
    /// The framework's confirmation goes to the match-length chooser.
    void beginConfirmation() override { matchLength_.beginConfirmation(); }
    /// The chooser's choice (a tap or the time-out); only the first of an open chooser counts.
    void gameModeSelected(int mode) { matchLength_.gameModeSelected(mode); }
    BuracoMatchLength& matchLength() { return matchLength_; }
    const BuracoMatchLength& matchLength() const { return matchLength_; }
    /// A seat's hand in a new order; ignored unless a new order is awaited.
    void handSorted(const std::string& pos, const std::vector<std::string>& hand);
    void setWaitingForHandSort(bool waiting) { waitingForHandSort = waiting; }
    bool isWaitingForHandSort() const { return waitingForHandSort; }

    // ---------------------------------------------------------------- chat and staff commands
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;
    /// The other seats' hands are shown face up for the rest of the table's life.
    void turnCardsFaceUp();
    bool isFaceUp() const { return faceUp; }
    /// Both sides are drawn compact whatever their room.
    bool isForceCompactMode() const { return forceCompactMode; }

    // ---------------------------------------------------------------- card and table styles, players,
    // scaling
    /// The card style in use: the first card view's, else the stored one ("vexa" when none).
    std::string getCardType() const;
    /// The corner marks of the cards may be resized: every style but "TARVO_139".
    bool isAdjustableCard() const;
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
    void showPlayers() override;
    void hidePlayers();
    bool isShowingPlayersNow() const { return isShowingPlayers; }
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
    /// The training set-up dialog goes on the scoreboard layer.
    void addToScoreboardLayer(const pf::DisplayObjectPtr& dialog);

    // ---------------------------------------------------------------- the tutorial
    /// The tutorial part; the engine's two calls below go to it.
    BuracoTutorial& tutorial() { return tutorial_; }
    const BuracoTutorial& tutorial() const { return tutorial_; }
    void setShowTutorial(bool show) { tutorial_.setShowTutorial(show); }
    bool checkShowTutorial() { return tutorial_.checkShowTutorial(); }
    void exitTutorial(pf::Event* e = nullptr) override;
    using TutorialHint = BuracoTutorial::Hint;
    // ---------------------------------------------------------------- melds: views and area
    // (BuracoGameScreenMelds.cpp, ...MeldBoxes.cpp, ...MeldLabels.cpp, ...MeldHelp.cpp,
    // ...Achievements.cpp; the card views a meld needs in ...MeldCards.cpp)
    /// Listener: a meld of pos's team was made or grew (meld, hand: id lists), restored
    /// (refresh), or, with neither list, a spread meld goes back into the layout.
    void meldPlayed(const std::string& pos, int indexMeld, const pf::Value& meld, const pf::Value& hand,
                    bool refresh = false, bool dirtiedCleanCanasta = false, bool playingRedThree = false);
    /// The side of a seat's team: the local team's melds for SOUTH (and NORTH at four seats).
    BuracoMeldSide& meldSide(const std::string& pos);
    const BuracoMeldSide& meldSide(const std::string& pos) const;
    bool isMeldSideMine(const std::string& pos) const;
    /// The views of the side's meld at index; null for none.
    const std::vector<CardPtr>* getMeld(const std::string& seat, int index) const;
    /// The meld under a point of the table clip: its index, mine telling the side; -1 for none.
    int getMeldIndexAt(double x, double y, bool& mine) const;
    /// The touch box of a meld (named "meld_box_south_" or "meld_box_north_" plus the index).
    std::shared_ptr<pf::Sprite> getMeldEventBox(const std::string& pos, int index) const;
    /// Lays the selected hand cards as a new meld ("PLAY_MELD"), joining an own set first.
    void onPlayCard();
    /// Both sides' positions (the Vexa column layout) or the side's rows.
    int calculateAllXYs(const std::string& pos, double distanceCards = 50, int lines = 2);
    void calculateAllXYsVertical(const std::string& pos, double distanceCards = 36);
    void updateDivisaoCentral();
    double getMeldX(const std::string& seat, int indexMeld, double baseCardX) const;
    double getMeldY(const std::string& seat, int m) const;
    double getCardPositionX(const std::string& seat, int m, int j) const;
    double getCardPositionY(const std::string& seat, int m, int j) const;
    double getCardPositionYVertical(const std::string& seat, int m, int j) const {
        return getCardPositionY(seat, m, j);
    }
    int getJokerIndexOnMeld(const std::string& seat, int indexMeld,
                            const std::vector<CardPtr>* meldCards = nullptr) const;
    bool isCompactMode(const std::string& pos) const;
    bool isMeldCompact(int index, const std::string& pos, int meldsP, int meldsO) const;
    bool isMeldsInColumns() const;
    bool getReachedMaxLines() const { return reachedMaxLines; }
    double getSpaceCardsVertical() const { return spaceCardsVertical; }
    double getDivisaoCentralX() const { return divisaoCentralX; }
    void updateEventBox(const std::string& pos, int indexMeld);
    void meldMouseDownHandler(pf::MouseEvent& e);
    void meldMouseUpHandler(pf::MouseEvent& e);
    void meldMouseOutHandler(pf::MouseEvent& e);
    void returnMeldToPlace();
    bool isShowingMeld() const { return showingMeld; }
    /// Labels meld indexMeld of pos's side; answers its two tweens (label, extension).
    std::vector<pf::AnimationPtr> showMeldSize(const std::string& pos, const std::vector<CardPtr>& meld,
                                               int indexMeld, bool refresh, double delay = 0,
                                               bool isReturningToPlace = false);
    static bool isRed3Meld(const std::vector<std::string>& meld);
    void showCanastraStars(double effectsX, double effectsY);
    void moveMeldLabelsToTop();
    /// Applies the show-points state to the labels of pos's side; a restore does not resize
    /// them (BuracoGameScreenMeldPoints.cpp).
    void showOrHideMeldsPoints(const std::string& pos, bool fromRefresh = false);
    /// The show-points button ("showPointsBtn"): a tap turns the points under every meld on or off.
    void showMeldsPoints(pf::Event* e = nullptr);
    /// Shows the button and arms its tap, or hides it where the variant has none.
    void setUpShowPointsButton();
    /// Centres an extension's points text in its bar, wherever the bar stands.
    static void placeMeldPointsText(pf::MovieClip& extension);
    bool checkMergeTrincas(const std::vector<std::string>& cardIds);
    void setForceCompactMode(bool on) { forceCompactMode = on; }
    /// The meld labels' bars show each meld's points (from the next labelling on).
    void setShowingMeldsPoints(bool on) { isShowingMeldsPoints = on; }
    bool getShowingMeldsPoints() const { return isShowingMeldsPoints; }
    const CardPtr& getGhostCard() const { return ghostCard; }
    /// Spreads a meld for viewing while it is pressed.
    void showMeld(const std::string& pos, int indexMeld);
    // The card views (shared with the hand's concerns).
    const std::vector<CardPtr>& getCards() const { return cards; }
    // Achievement events of an offline BURACO table (hasLocalSystemAchievements with the variants).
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
    // Every number below is the hand's score's own (the engine's card values and canastra
    // states), so that labels, dialog and popups never contradict the score sheet.
    /// Points of one card by its two value digits (1 ace ... 13 king, 0 joker) in a game type.
    static int getCardPoints(const std::string& gameType, int value);
    int getCardPoints(int value) const { return getCardPoints(gameType, value); }
    /// Points of one card id in this table's game.
    int cardPointsOf(const std::string& id) const;
    /// Points of one meld of a side ("south" is the local side): its cards, its canastra bonus and,
    /// in Tranca, 100 for each red three, negative while the side has no canastra.
    int calculateMeldPoints(const std::string& side, const std::vector<std::string>& meld) const;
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
    /// The side's melds as card id lists, as the referee sent them ("south": the local side).
    const std::vector<std::vector<std::string>>& meldIdsOf(const std::string& side) const;

    // ---------------------------------------------------------------- loading and refresh
    void refreshMelds(const pf::Value& south, const pf::Value& other);
    void refreshCardToJustify(const std::string& cardId);
    void finishLoading(const std::string& deckCard);
    void checkTrancaLockRefresh();
    /// The lock rule for the pile's top card: a three locks (frames 1-7), any other card
    /// unlocks (frames 8-14, then a fade), each with the lock sound; Tranca tables only.
    void applyTrancaLock(const CardPtr& top);
    bool isSmallRatio() const;

    // ---------------------------------------------------------------- current player, timer, hints
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeBurraco(int playTime, const std::string& pos);
    void hideTimerAndGlow();
    /// The hints switch goes to the turn's helps.
    void toggleHints(bool on) override { hints_.toggleHints(on); }
    void hideHints(pf::Event* e = nullptr) { hints_.hideHintsAll(true); }
    /// The helps of the turn: balloons, the new-meld marker, the counter blink.
    BuracoHints& hints() { return hints_; }
    const BuracoHints& hints() const { return hints_; }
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
    /// The end of hand's reveal and the staff face-up rows.
    BuracoReveal& reveal() { return reveal_; }
    const BuracoReveal& reveal() const { return reveal_; }
    /// The end of hand and match: the totals, the score sheet, the end-of-match screen.
    BuracoHandEnd& handEnd() { return handEnd_; }
    const BuracoHandEnd& handEnd() const { return handEnd_; }
    std::shared_ptr<class BuracoEndGameScreen> getEndGameScreen() const {
        return handEnd_.getEndGameScreen();
    }

  protected:
    void buildTable() override;
    void onStageChanged(pf::Stage* stage) override;

  private:
    static void addSetUpMethods(pf::MethodTable& t);
    static void addDealMethods(pf::MethodTable& t);
    static void addHandMethods(pf::MethodTable& t);
    void showUI();
    void onStartMoveToHand(const std::string& pos, const CardPtr& card, int cardIndex,
                           const std::vector<std::string>& hand, const HandMove& move);
    void moveDiscardToHand(const std::string& pos, const std::vector<std::string>& hand,
                           const std::vector<std::string>& taken, bool firstBuy);
    void showDiscardHelp(bool on);
    void applyPulseRule(size_t count);
    void appendGroup(const Tweens& group);
    pf::DisplayObjectPtr seatBase(const std::string& pos) const;
    bool isOnOwnMeld(const CardPtr& card) const { return getCardOnSouthMelds(card) >= 0; }
    /// The seat plays on the local team's side of the melds.
    bool isMyTeamSeat(const std::string& pos) const {
        return pos == "SOUTH" || (pos == "NORTH" && !isTwoPlayers());
    }
    /// A meld card mostly covered by the next one hides its corners.
    bool isCardCoveredOnMeld(const std::string& pos, int indexMeld, int cardIndex) const;
    void hideHandHelps();
    /// A seat of this table; a take or discard for any other name is dropped with a log line.
    bool knowsSeat(const std::string& pos, const char* listener) const;
    /// A new view of the id (createCard without the look-up: a dealt card is always a new view,
    /// since hidden hands may all come with the same placeholder id).
    CardPtr makeCardView(const std::string& cardId, const pf::DisplayObjectPtr& place, bool faceDown);
    bool isVexaType() const { return gameType == "VEXABURACO" || gameType == "VEXABURACOMANO"; }
    void onSouthCardIncoming();
    void stopCounterPulse();
    template <class T>
    static void removeItem(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    static void addChooserMethods(pf::MethodTable& t);
    static void addTutorialMethods(pf::MethodTable& t);
    void setUpSeats();
    void armStockAndPile();
    void setUpTouchStrips();
    void setUpScorePanel();
    void onAddedToStage();
    void attachEngine();
    std::weak_ptr<SystemTable> tableLink();

    bool loadGame = false;
    std::shared_ptr<BuracoSystem> engine_;
    std::shared_ptr<pf::Sprite> scoreboardLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> labelsLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> cardsOnMeldsLayer = std::make_shared<pf::Sprite>();
    bool addedToStage = false;

    std::vector<std::string> southHandSystem;
    bool stockArmed = false;
    int southHandLocks = 0;
    double southCardDefaultY = 0;
    int deckSize = 0;
    int discardSize = 0;
    std::string initTopCard;
    bool initRefresh = false;
    std::vector<int> scores{0, 0};
    std::string meldsPosition = "CENTER";
    double meldLimitHorizontal = 1045;
    int secondLineLimit = 25;

    // ---------------------------------------------------------------- melds: state
    static void addMeldMethods(pf::MethodTable& t);
    struct MeldWalk;
    void walkMeldSide(MeldWalk& w, const std::string& side);
    void placeMeldArrows(const std::string& side, int i, bool refresh, bool relay);
    void animateCanastra(const std::string& side, int indexMeld, const std::vector<CardPtr>& views,
                         const std::vector<std::string>& ids, std::vector<pf::AnimationPtr>& group);
    void animateBatida(const CardPtr& card, int k, int n, std::vector<pf::AnimationPtr>& group, double t,
                       bool goingOut);
    void ensureGhostCard();
    void clearMeldArea();
    BuracoMeldLayout::Rows rowScreen(bool mine, int lines) const;
    BuracoMeldLayout::Columns columnScreen() const;
    void sendAchievement(const std::string& event, pf::ListPtr params = nullptr);
    void showMeldScoreEffect(const std::string& side, int i, const pf::MovieClipPtr& extension, double x,
                             double y, const std::string& text, bool red, bool stars, bool isReturningToPlace,
                             std::function<void()> applyState);
    BuracoMeldSide southSide;
    BuracoMeldSide northSide;
    CardPtr ghostCard;
    bool forceCompactMode = false;
    bool isLastMeldSelectedSouth = true;
    int lastMeldSelectedIndex = -1;
    pf::AnimationPtr meldPressTime;
    bool isShowingMeldsPoints = false;
    bool showPointsArmed = false;
    double spaceCardsVertical = 0;
    double divisaoCentralX = 0;
    std::function<void(const std::string&, pf::ListPtr)> achievementSender;
    // card views, hands, moves, takes and selection
    std::map<std::string, std::vector<CardPtr>> hands;
    std::vector<CardPtr> cards;
    std::vector<CardPtr> graphicDiscard;
    std::vector<CardPtr> selectedCards;
    pf::TweenPtr discardHelpCall;
    pf::TweenPtr pulse;
    bool clickedOnTrash = false;
    bool firstBuy = false;
    bool isSelecting = false;
    bool isMyFirstTurn = false;
    /// "onReadyToPlay" went to the referee for this hand; each deal clears it.
    bool readyToPlaySent = false;
    bool faceUp = false;
    bool uiShown = false;
    bool sortButtonArmed = false;
    bool showingMeld = false;
    std::weak_ptr<Card> lastStrokeCard;
    std::map<const Card*, std::vector<pf::ListenerId>> cardListeners;
    /// The two sides' melds as card views in table order ("south": the local team), kept by the
    /// meld display; the hand reads them to skip melded cards and to test selections.
    std::vector<std::vector<CardPtr>>& southMelds = southSide.melds;
    std::vector<std::vector<CardPtr>>& northMelds = northSide.melds;
    /// The meld area uses its last allowed row and small cards.
    bool reachedMaxLines = false;
    // set-up: reset, chooser and hand order (BuracoGameScreenSetUp.cpp)
    void recordFootPlacesOnce();
    bool waitingForHandSort = false;
    std::map<std::string, std::vector<std::string>> opponentHands;
    std::array<double, 5> footPlaces{};
    // score, loading, turns and the end of hand and match
    static void addScoreMethods(pf::MethodTable& t);
    void setUpScoreDialog();
    void applyScoreText(const std::string& name, int value);
    std::vector<int> previousPts;
    pf::MovieClipPtr dialogPts;
    bool dialogPtsArmed = false;
    /// The two sides' melds as card ids, the meld display's lists.
    std::vector<std::vector<std::string>>& southMeldsSystem = southSide.meldsSystem;
    std::vector<std::vector<std::string>>& northMeldsSystem = northSide.meldsSystem;
    std::vector<std::string> westHand, northHand, eastHand;
    /// A meld card's corner marks: hidden under the next card, shown otherwise (never a joker's).
    static void showMeldCardMarks(Card& card, bool covered);

    // card and table styles, players and scaling (BuracoGameScreenStyles.cpp)
    void moveAvatars(const std::string& spotPrefix);
    std::string tableColor = "green";
    std::string feltFrame, dividerFrame;
    bool isShowingPlayers = false;
    std::vector<std::string> matchmakingTags;

    // The parts the table owns; each reaches back into the table through its reference.
    friend class BuracoReveal;
    friend class BuracoHandEnd;
    friend class BuracoHints;
    friend class BuracoMatchLength;
    friend class BuracoStaffCommands;
    friend class BuracoPileGestures;
    BuracoReveal reveal_{*this};
    BuracoHandEnd handEnd_{*this};
    BuracoHints hints_{*this};
    BuracoMatchLength matchLength_{*this};
    BuracoStaffCommands staffCommands_{*this};
    BuracoPileGestures pileGestures_{*this};
    BuracoTutorial tutorial_{*this};
};

}  // namespace zt
