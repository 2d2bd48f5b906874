#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Animation.h"
#include "utils/Logger.h"

namespace zt {

class Avatar;
class Card;
using CardPtr = std::shared_ptr<Card>;
class RoubamonteSystem;

/// The Rouba-Monte table. Online the server's "RoubamonteController" drives it; in the training room
/// it owns a `RoubamonteSystem` that takes the same calls and calls the table back under the same
/// names. The card lists change at the moment of a call; what the call shows goes on the table's
/// animation queue, so calls that come ahead of the pictures are shown in order.
///
/// Files by concern: RoubamonteGameScreen.cpp (making, the calls, seats, looks, the engine),
/// RoubamonteGameScreenDeal.cpp (deck, deals, the rebuild, hands, table cards and piles),
/// RoubamonteGameScreenPlay.cpp (the user's taps and drags, the plays sent, the plays shown) and
/// RoubamonteGameScreenEnd.cpp (turns, counters, the scoreboard, the end of a match).
class RoubamonteGameScreen : public GameScreen {
  public:
    RoubamonteGameScreen(const std::string& gameType, const std::string& roomType,
                         const std::string& playerId, const pf::Value& extraArg, bool autoBot = false,
                         bool loadGame = false);
    ~RoubamonteGameScreen() override;
    std::string typeName() const override { return "RoubamonteGameScreen"; }

    static const pf::MethodTable& roubamonteMethods();
    const pf::MethodTable& methodTable() const override { return roubamonteMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- seats and looks
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    /// A player leaves the seat, named in either case.
    void hideHand(const std::string& position) override;
    void showAvatars();
    std::shared_ptr<Avatar> getOrCreateAvatar(const std::string& seat);
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    void changeCardType(const std::string& cardType) override;
    std::string getCardType() const { return cardsType; }

    // ---------------------------------------------------------------- deck and deals
    void beginDistribution() override;
    void createDeck(int deckSize);
    void distributeCards(const pf::MapPtr& hands, const pf::Value& firstPosition,
                         const pf::Value& topDeckCard, const pf::Value& currentPlayer,
                         const pf::Value& playersPoints, const std::vector<std::string>& comunityCards,
                         const pf::MapPtr& capturedCards, bool refresh);
    CardPtr createCard(const std::string& code = "o01");

    // ---------------------------------------------------------------- plays shown
    void onCapture(const std::string& cardId, const pf::Value& cardsId, const std::string& playerPosition,
                   const pf::Value& cardIdPos, const std::vector<std::string>& comunityCards);
    void onDiscart(const std::string& cardId, const std::string& playerPosition,
                   const std::vector<std::string>& comunityCards);
    void onCaptureFromPlayer(const std::string& cardId, const pf::Value& cardsId,
                             const std::string& originPile, const std::string& destinyPile);

    // ---------------------------------------------------------------- the user's gestures
    void onCardClicked(const CardPtr& card);
    void onSelectCard(const CardPtr& card);
    void mouseDownHandler(const CardPtr& card);
    void checkDrag(const CardPtr& card);
    void mouseUpHandler(const CardPtr& card);
    /// A tap on a table card, or on the table area itself (no card).
    void onComunityCardClicked(const CardPtr& card, pf::Event* e = nullptr);
    void onCapturedCardClicked(const CardPtr& card, pf::Event* e = nullptr);
    void executeComunityCardActions(const CardPtr& tableCard);
    bool canCaptureCardFromCapturedPile(const std::string& spot, const std::vector<CardPtr>& pile,
                                        const CardPtr& card) const;
    void captureWestPile(const CardPtr& card) { capturePile("WEST", card); }
    void captureNorthPile(const CardPtr& card) { capturePile("NORTH", card); }
    void captureEastPile(const CardPtr& card) { capturePile("EAST", card); }

    // ---------------------------------------------------------------- turns, counters, the end
    void setCurrentPlayer(const std::string& position) override;
    void scheduleSetCurrentPlayerFromOfflineMode(const std::string& position);
    void showNewPlayTimeRoubaMonte(int playTime, const std::string& pos);
    void showPlayTime(int) override {}
    void setTimersAndGlowInvisible();
    void updateDeckQuantity();
    void updateScoreboard(const std::string& seat, const std::string& points);
    void endMatch(const pf::Value& playersPoints);
    void endGame(const pf::MapPtr& playersPoints) override;
    void initFinalScreen(const pf::MapPtr& playersPoints);
    /// The end screen made at the end of the game goes on the stage 2 s later, over an emptied table.
    void showFinalScreen(const std::shared_ptr<Screen>& screen, bool won);
    /// The end screen made by `initFinalScreen` and waiting for its 2 s step, with whether the user won.
    std::weak_ptr<Screen> pendingFinalScreen_;
    bool pendingFinalWon_ = false;
    /// A failure while the end screen is made or shown: logged, the turn lights go out.
    void endFailed(const std::exception& e);
    /// The end step (onGameEnded) after the end screen failed to show, once, 3 s from now.
    void planEndStep();
    pf::TaskHandle endStep_;
    /// The own seat holds more than 0 cards and strictly more than every other seat.
    static bool isMyPlayerTheWinner(const pf::MapPtr& playersPoints);
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onGameEnded() override;
    void hideElements();
    void clearLists();

    // ---------------------------------------------------------------- lists and places
    std::vector<CardPtr>& getHandList(const std::string& seat);
    std::vector<CardPtr>& getCaptureList(const std::string& seat);
    static CardPtr getCardAtList(const std::vector<CardPtr>& list, const std::string& id);
    /// The first card clip the table ever made with the id.
    CardPtr getCard(const std::string& id) const;
    pf::Point handSlot(const std::string& seat, int index) const;
    bool landscape() const;

    // ---------------------------------------------------------------- state (names as the protocol's)
    std::vector<CardPtr> deckList;
    std::vector<CardPtr> southHandList, westHandList, northHandList, eastHandList;
    std::vector<CardPtr> comunityCardsList;
    std::vector<CardPtr> southCaptureList, westCaptureList, northCaptureList, eastCaptureList;
    int southHandCardSpacing = 68;
    int southHandCardsMargin = 0;
    int otherHandsCardSpacing = 25;
    int comunityCardSpacing = 85;
    int comunityCardsMargin = 5;
    int defaultHandSize = 4;
    bool movedDragToTop = false;
    std::string playerPosition = "SOUTH";
    bool needAdjustCardBack = false;
    bool isMyTurnToPlay = false;
    /// Every card clip the table has made, in order of making.
    std::vector<CardPtr> cards;
    std::string cardsType;
    std::shared_ptr<RoubamonteSystem> engine;

    static Logger& log();

  protected:
    void buildTable() override;

  private:
    static void addRoubamonteMethods(pf::MethodTable& t);
    // RoubamonteGameScreen.cpp
    void initScreen();
    void initAutobot(bool loadGame);
    void attachEngine();
    void hide(const std::string& name);

    // RoubamonteGameScreenDeal.cpp
    void distributeHand(const std::string& seat, const std::vector<std::string>& codes,
                        std::vector<pf::AnimationPtr>& moves);
    void refreshAll(const pf::MapPtr& hands, const std::vector<std::string>& order,
                    const std::vector<std::string>& comunityCards, const pf::MapPtr& capturedCards);
    pf::AnimationPtr moveCardToHand(const CardPtr& card, const std::string& seat, int slot,
                                    double delay = 0.1, double duration = 0.25);
    pf::AnimationPtr positionHandCards(const CardPtr& card, const std::string& seat, int slot,
                                       double delay = 0.1, double duration = 0.25);

  public:
    /// The table slot's move of a card (0.25 s), for `count` cards on the table.
    pf::AnimationPtr adjustCardInComunityCardsPosition(int index, const CardPtr& card, int count,
                                                       bool captureFlight = false, double duration = 0.25);
    std::vector<pf::AnimationPtr> adjustComunityCards(const std::vector<CardPtr>& list);
    std::vector<pf::AnimationPtr> adjustHandCards(const std::vector<CardPtr>& hand, const std::string& seat);
    pf::AnimationPtr moveCardToCaptureCards(const CardPtr& card, std::vector<CardPtr>& pile,
                                            const std::string& seat, const std::string& victim = "",
                                            bool visible = true, double delay = 1.5, double duration = 0.4);
    void adjustCapturedPile(const std::vector<CardPtr>& pile, const std::string& seat, int count,
                            const std::string& victim = "");
    /// The table list becomes the clips of the codes, in their order (the moving card for its own code).
    void setComunityCards(const std::vector<std::string>& codes, const CardPtr& moving);
    /// Records once, from the first card laid on the table, its face's value font, text place and
    /// suit size and place, which the normal face goes back to after a compact one.
    void initOriginalTextCards(const CardPtr& card);
    void adjustCard(const CardPtr& card);
    void adjustCardBack(const CardPtr& card);
    /// A card face's measures as the deck style draws them.
    struct OriginalFace {
        pf::TextFormat font;
        double textX = 0, textY = 0, suitWidth = 0, suitHeight = 0, suitX = 0, suitY = 0;
    };
    std::optional<OriginalFace> originalFace;

  private:
    // RoubamonteGameScreenPlay.cpp
    void enableCardToPlay(const CardPtr& card);
    void disableCardToPlay(const CardPtr& card);
    void enablePileCard(const CardPtr& card, bool clickable);
    void enableTableCard(const CardPtr& card);
    /// The start of a tap play on the table or a pile: false (an error shown when out of turn) when it
    /// cannot be played now.
    bool startTapPlay(pf::Event* e);
    void capturePile(const std::string& seat, const CardPtr& card);
    void sendActionToServer(const std::string& playType, const std::vector<std::string>& cardIds,
                            const std::string& cardId, const pf::Value& robbed);
    void returnCardToHand(const CardPtr& card);
    void stopDragImmediately(const CardPtr& card);
    CardPtr selectedHandCard() const;
    bool overlaps(const pf::DisplayObject& a, const pf::DisplayObject& b) const;
    /// The hand card a report names, from the seat's hand; null (logged) when it is not there.
    CardPtr reportedCard(const std::string& call, const std::string& seat, const std::string& cardId);

    bool loadGame_ = false;
};

}  // namespace zt
