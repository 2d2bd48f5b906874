#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/value/Map.h"

namespace zt {

class Card;
class ConquianSystem;
using CardPtr = std::shared_ptr<Card>;

/// The Conquián table: the user at "SOUTH" against two bots at "EAST" and "NORTH", played only in
/// the training room, where the table owns the local engine `ConquianSystem`. The table sends the
/// user's plays to the engine by name (onPlayMobile, deckBuying ...) and the engine calls the
/// table's published methods back: the deal and the opening exchange, the draws, the offered card,
/// the melds on each seat's board, the button sets of the user's move and the end of the game.
///
/// Files: ConquianGameScreen.cpp (making, calls, engine, seats, the moving seat),
/// ConquianGameScreenCards.cpp (deck, hands, discard pile, melds and their layout, restore) and
/// ConquianGameScreenPlays.cpp (selection, buttons, taps, balloons, the end of the game).
class ConquianGameScreen : public GameScreen {
  public:
    static constexpr double CARD_MOVE_S = 0.3;
    static constexpr double END_MESSAGE_S = 2;
    static constexpr int SOUTH_HAND_CARD_SPACING = 68;
    static constexpr int MELD_CARD_SPACING = 30;
    static constexpr int MELD_GAP = 26;

    ConquianGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                       const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~ConquianGameScreen() override;
    std::string typeName() const override { return "ConquianGameScreen"; }
    std::string getGameName() const override { return "Conquian"; }

    static const pf::MethodTable& conquianMethods();
    const pf::MethodTable& methodTable() const override { return conquianMethods(); }
    pf::MovieClipPtr getGameScreen() override;

    // ---------------------------------------------------------------- seats and turns
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void beginDistribution() override;
    void setCurrentPlayer(const std::string& position) override;
    void setCurrentTurnOwner(const std::string& seat);
    void setCurrentPlayerPlay(const pf::Value& seat);
    void setCurrentPlayerForzar(const pf::Value& seat);
    void setTurnOwner(const std::string& seat) { turnOwner = seat; }
    void setCanSave(bool can) { canSave = can; }
    void setCanGoOut(bool can) { canGoOut = can; }
    void setNeedCambiar(bool need) { needCambiar = need; }
    void startTutorial() {}

    // ---------------------------------------------------------------- cards (ConquianGameScreenCards.cpp)
    void createDeck(int size);
    void moveCardToHand(const std::string& seat, const std::vector<std::string>& codes);
    void endDistribution();
    void orderCards();
    void cambiarChangeCards(const std::string& code, const std::string& giver, const std::string& receiver);
    void moveCambiarCardToHand();
    void moveCardFromDeckToTrash(const std::string& code);
    void moveCardFromHandToTrash(const std::string& seat, const std::string& code, bool showBalloon = true,
                                 bool forcing = false);
    void moveCardFromTrashToHand(const std::string& seat, const std::vector<std::string>& meld);
    void setMeldInGame(const std::string& seat, const pf::Value& melds);
    void moveMeldToBoard(const std::string& seat, bool valid, const pf::Value& melds, int cardsLeft,
                         bool goingOut = false, const pf::Value& forcedCard = pf::Value::null(),
                         bool forcedTake = false);
    void showDiscardHighlight(const std::string& code);
    void clearLists();
    void refreshCardsInGame(const std::vector<std::string>& codes);
    void refreshDeckList(const std::vector<std::string>& deck, const pf::Value& offered,
                         const pf::Value& previous);
    void refreshHand(const std::string& seat, const std::vector<std::string>& codes);
    void refreshMelds(const std::string& seat, const pf::Value& melds, int cardsInHand,
                      const pf::Value& forcedMark);
    void refreshCurrentPlayer(const std::string& current, const pf::Value& payer, const pf::Value& forced,
                              const std::string& owner, const pf::Value& offered, const pf::Value& set);
    void refreshEnded();
    void restoreElapsedTime(double elapsedMs);
    /// The card of that code, or null.
    CardPtr getCard(const std::string& code) const;
    /// x of card i of a hand of n, centred on the screen.
    int getSouthHandPositionX(int index, int count) const;

    // ---------------------------------------------------------------- plays (ConquianGameScreenPlays.cpp)
    void showActionButtons(const std::string& set);
    void addActionButtons();
    void hideActionButtons();
    void showActionBalloon(const std::string& action, const std::string& seat);
    void hideActionBalloon();
    void invalidPlay();
    void showMessage(const std::string& key);
    void setPlayerPoints(const pf::MapPtr& points);
    void cortarPlay(const std::string& winner, bool deckRanOut = false);
    void onGameEnded() override;
    void onSouthCardClicked(const CardPtr& card);
    void onDeckClicked();
    void onTrashClicked();
    void onClickedBoard();
    void onActionButton(const std::string& button);
    void toggleSortMode();
    /// Sends a play to the engine: "onPlayMobile" with the action, a card code (or null) and codes (or null).
    void playMobile(const std::string& action, const pf::Value& card, const pf::Value& cards);
    void sendActionToServer(const std::string& method, pf::ListPtr args = nullptr);

    // ---------------------------------------------------------------- state
    std::shared_ptr<ConquianSystem> engine;
    std::vector<CardPtr> deckList;
    std::vector<CardPtr> discardList;
    std::vector<CardPtr> southHandList, eastHandList, northHandList;
    std::map<std::string, std::vector<std::vector<CardPtr>>> meldsInGame;
    std::map<std::string, CardPtr> cambiarCardList;
    std::vector<CardPtr> cards;
    std::vector<std::string> selectedCards;
    std::string turnOwner;
    std::string currentPlayerPlay;
    std::string currentPlayerForzar;
    /// The button set prepared, and the clip that shows it.
    std::string actionSet;
    pf::MovieClipPtr actionButtonMC;
    bool needCambiar = true;
    bool canGoOut = false;
    bool alreadyQuiero = false;
    bool needToDiscard = false;
    bool needBuying = false;
    bool needBuyingOnClickBoard = false;
    bool orderBySuit = false;
    bool refreshing = false;
    std::string winnerPlayerPosition;
    /// The offered card the user took with quiero and holds in the hand, until it is used or passed.
    std::string takenCard;
    pf::MapPtr playersPoints;

  protected:
    void buildTable() override;

  private:
    static void addConquianMethods(pf::MethodTable& t);
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine(const std::shared_ptr<ConquianSystem>& made);
    std::vector<CardPtr>& handOf(const std::string& seat);
    CardPtr makeCard(const std::string& code);
    /// Takes the card of that code off whichever list holds it (hands, pile, deck, melds).
    CardPtr takeCard(const std::string& code);
    /// Moves every card to its place: deck, pile, melds, hands, the waiting exchange cards.
    void relayout(bool animate = true);
    void place(const CardPtr& card, double x, double y, double scale, bool faceUp, bool animate);
    void setDeckCount();
    void setNicksOnTable();
    void showGlow(const std::string& seat);
    void enableDeckClick(bool on);
    void endTheGame();
    pf::DisplayObjectPtr marker(const std::string& name) const { return getObj(name); }
    bool loadGame_ = false;
};

}  // namespace zt
