#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "maumau/MauMauHandLayout.h"
#include "maumau/MauMauPunishment.h"
#include "platform/tween/Animation.h"
#include "utils/Logger.h"

namespace zt {

class Card;
using CardPtr = std::shared_ptr<Card>;
class MauMauEndScreen;

/// The Mau-Mau table. The game server runs every match, the training room's bots included: the
/// table has no rules engine; it shows what the server's "MauMauScreenUserInterface" calls and sends
/// the user's actions to "MauMauController", testing a dragged card before it is sent. Seats are the
/// letters "A" to "H" as this player sees the table, "A" being the own seat. A call changes the
/// table's lists and flags at once; what it shows goes on the table's animation queue.
///
/// Files by concern: MauMauGameScreen.cpp (making, the calls, seats and chairs, looks),
/// MauMauGameScreenControls.cpp (the buttons, turns, rings and the chosen suit),
/// MauMauGameScreenHands.cpp (card views, hands, choosing, dragging, sorting, the deck's backs),
/// MauMauGameScreenDeal.cpp (the deal, drawing, the discard pile, its refill, the end of a match)
/// and MauMauGameScreenActionCards.cpp (jacks, sevens, calls, accusations and punishments).
class MauMauGameScreen : public GameScreen {
  public:
    /// The two decks of the game: no deck the server sends holds more.
    static constexpr int DECK_CARDS = 104;
    /// The waiting text stands this far left of the logo's x and below its lower edge.
    static constexpr double WAITING_TEXT_LEFT = 20;
    static constexpr double WAITING_TEXT_BELOW = 5;
    MauMauGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false);
    ~MauMauGameScreen() override;
    std::string typeName() const override { return "MauMauGameScreen"; }

    static const pf::MethodTable& maumauMethods();
    const pf::MethodTable& methodTable() const override { return maumauMethods(); }
    pf::MovieClipPtr getGameScreen() override;
    std::vector<std::string> getDirections() const override;
    std::string getGameName() const override { return "MauMau"; }
    std::string getRemoteClassName() const override { return "MauMauController"; }
    std::string getRealName() const override;
    pf::Point getAchievementIconPos() const override { return {720, 10}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }
    bool endsWithOwnResult() const override { return true; }
    bool landscape() const;
    /// How wide the own row may spread in this orientation.
    double ownSpan() const;
    /// The child of `parent` (the table clip by default) of the name in lower case, else the avatars
    /// layer's child of that name.
    pf::DisplayObjectPtr getObj(const std::string& name, pf::DisplayObjectContainer* parent = nullptr) const;
    template <class T>
    std::shared_ptr<T> getObjAs(const std::string& name, pf::DisplayObjectContainer* parent = nullptr) const {
        return std::dynamic_pointer_cast<T>(getObj(name, parent));
    }

    // ---------------------------------------------------------------- seats, chairs, looks
    void initScreen();
    void setTableSize(int size);
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void hideHand(const std::string& position) override;
    void begin(const pf::DisplayObjectPtr& button = nullptr) override;
    void updateChairs(int size);
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    void changeCardType(const std::string& cardType) override;

    // ---------------------------------------------------------------- buttons, turns, rings
    void setCurrentPlayer(const std::string& position) override;
    void showNewPlayTimeMauMau(int playTime, const std::string& currentPos);
    void stopTimers();
    void hideAllTimers();
    void setPassButtonVisible(bool visible);
    void setDedurateButtonVisible(bool visible);
    void setMauMauButtonVisible(const std::string& pos, bool visible);
    void setSortButtonVisible(const std::string& pos, bool visible);
    void showChosenSuit(const std::string& suit);
    static std::string getMauMauButtonLabel(const std::string& label);
    void toggleSortMode();

    // ---------------------------------------------------------------- cards and hands
    CardPtr createCard(const std::string& code, const pf::DisplayObjectPtr& place, bool flipped = true);
    CardPtr getCard(const std::string& code) const;
    void boughtFromDrawDeck(const std::string& pos, const std::vector<std::string>& cardsId,
                            const std::vector<std::string>& hand, const std::string& topCard);
    void handSorted(const std::string& pos, const std::vector<std::string>& hand);
    std::vector<pf::AnimationPtr> adjustCardsOnHand(const std::string& seat,
                                                    const std::vector<std::string>& hand,
                                                    bool refresh = false);
    pf::AnimationPtr adjustCardOnHand(const std::string& seat, const CardPtr& view, int index, int handSize,
                                      bool refresh = false);
    void adjustCardsAllHands(bool includeSouth = true);
    void sortCardLayers(const std::string& seat, const std::vector<std::string>& hand);
    void updateTopCard(const std::string& topCard, bool refresh = false);
    void setCardsSelectable(bool selectable);
    void sortMyHand();
    /// The test of a card of the own hand; with `message` a refusal is shown and the hand made
    /// playable again.
    bool isValidPlay(const CardPtr& card, bool message);
    void removeCardHighlights();

    // ---------------------------------------------------------------- deal, piles, the end
    void createDeck(double deckSize);
    void resetDeckSize(double deckSize);
    void beginDistribution() override;
    void beginDistribution2();
    void distributeMauMau(const std::string& pos, const std::string& piece, double deckSizeParam,
                          const std::vector<std::string>& hand, const std::string& topCard,
                          bool refresh = false);
    void moveCardFromDeckToDiscard(const std::string& cardId, const std::string& topCard);
    void createCardOnDiscard(const std::string& cardId);
    void showButtons();
    void refreshOrientation(int orientation, bool mustRefresh = true);
    void discardCard(const std::string& pos, const std::string& cardId, const std::vector<std::string>& hand,
                     int orientation, int discardSize);
    void pass();
    void onMoveLastCardToTemp(const std::string& cardId);
    void onFaceDownDiscardPile(const std::vector<std::string>& cardsIds);
    void onDiscardToDeck(const std::vector<std::string>& cardsIds);
    void moveLastCardToDiscardPile(const std::string& cardId);
    void resetGraphicDiscard(const std::string& cardId);
    void endMatch(const pf::MapPtr& gameInfo);
    void endMatchMauMau(const pf::MapPtr& gameInfo);
    void clearCards();
    void onGameEnded() override;

    // ---------------------------------------------------------------- special cards and punishments
    void chooseSuit();
    void showAnimationJ(const std::string& seat);
    void endAnimationJ();
    void showAnimation7(const std::string& pos, int combo);
    void showMaumau(const std::string& pos);
    void showAcusate(const std::string& deduratedPos, const std::string& acusatorPos,
                     const std::string& deduratedAlias);
    void mustPayPunishment(const std::string& position);
    void showPunishmentMessage(const std::string& position);
    void hidePunishmentMessage();
    void punishmentComplete();
    void putOutBolaPunishment(const std::string& seat);

    // ---------------------------------------------------------------- state (names as the protocol's)
    std::map<std::string, std::vector<CardPtr>> hands;
    std::vector<CardPtr> cards;
    std::vector<CardPtr> graphicDiscard;
    std::shared_ptr<pf::Sprite> cardsLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> avatarsLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> interfaceLayer = std::make_shared<pf::Sprite>();
    int tableSize = 4;
    double chaosOnDiscard = 10;
    double chaosOnDiscard2 = 35;
    CardPtr selectedCard;
    bool isCardsSelectable = false;
    std::string chosenSuit;
    std::string justPlayedSeven;
    std::string lastPlayerToPlay;
    bool sortedBySuit = false;
    pf::AnimationPtr playTimeTween1, playTimeTween2;
    std::vector<CardPtr> deckCardBacks1, deckCardBacks2;
    int playersDistributedTo = 0;
    std::string initTopCard;
    bool initRefresh = false;
    bool showingSuitButtons = false;
    MauMauPunishment punishment;
    bool movedDragToTop = false;
    std::shared_ptr<MauMauEndScreen> endScreen;

    int deckSize() const { return deckSize_; }
    std::vector<CardPtr>& handOf(const std::string& seat) { return hands[seat]; }

    static Logger& log();

  protected:
    void buildTable() override;
    /// The logo stands at the felt's middle, the waiting text under it, a little to the left.
    void showLogoAndWaitingPlayersText() override;

  private:
    static void addMauMauMethods(pf::MethodTable& t);
    void hide(const std::string& name);
    pf::MovieClipPtr clip(const std::string& name) const { return getObjAs<pf::MovieClip>(name); }
    void queueStep(double seconds, std::function<void()> fn);
    void onButtonTap(const std::string& name);
    void addButtonFeedback(const std::string& name);
    void onTableTap(pf::Event& e);
    void onDeckTap();

    // MauMauGameScreenHands.cpp
    pf::AnimationPtr moveCardToHand(const std::string& seat, const CardPtr& view, int index,
                                    const std::vector<std::string>& hand, const std::string& topCard,
                                    const std::string& origin);
    void cardSentToHand(const CardPtr& view, const std::string& seat, const std::vector<std::string>& hand,
                        bool last = false, bool refresh = false);
    void afterDealtCard(const std::string& seat, bool refresh);
    void lightCurrentSeat();
    void enableCardToPlay(const CardPtr& view);
    void disableCardToPlay(const CardPtr& view);
    void mouseDownHandler(const CardPtr& view);
    void checkDrag(const CardPtr& view);
    void mouseUpHandler(const CardPtr& view, pf::Event& e);
    void choose(const CardPtr& view);
    void unchoose();
    bool overPlayArea(const CardPtr& view) const;
    void updateBolaPunishment(const std::string& seat);
    MauMauHandLayout::Mark markOf(const std::string& name) const;

    // MauMauGameScreenDeal.cpp
    pf::DisplayObjectPtr getTopCardBase() const;
    void moveCardToDiscard(const std::string& pos, const CardPtr& card, const std::vector<std::string>* hand,
                           int indexToMove, int orientation = -1);
    void cardSentToDiscard(const CardPtr& card);
    static void removeCardOnHand(const std::string& code, std::vector<CardPtr>& hand);
    double chaos(double width);
    void fadeInAfterRefresh(const pf::DisplayObjectPtr& object);

    int deckSize_ = 0;
    /// The scattered look of the discard pile (a card's shift and tilt); it needs no repeatable source.
    std::minstd_rand pileRandom_{std::random_device{}()};
};

}  // namespace zt
