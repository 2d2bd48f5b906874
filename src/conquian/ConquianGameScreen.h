#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "conquian/ConquianTutorial.h"
#include "graphics/table/GameScreen.h"
#include "platform/value/Map.h"

namespace zt {

class AnimationPlayer;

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
/// ConquianGameScreenPlays.cpp (selection, buttons, taps, balloons),
/// ConquianGameScreenEnd.cpp (the end of a game and the end-of-match screen),
/// ConquianGameScreenDrag.cpp (which hand cards answer, and dragging them to reorder the hand) and
/// ConquianGameScreenLooks.cpp (badges, the divider's colour, card styles and the bots' fans).
/// The lesson of the first game is its part `ConquianTutorial`.
class ConquianGameScreen : public GameScreen {
  public:
    static constexpr double CARD_MOVE_S = 0.3;
    /// The user's cards settling back on the hand line when the whole selection goes.
    static constexpr double UNSELECT_MOVE_S = 0.2;
    /// An exchanged card's move to its giver's play area, and from there to its receiver's hand.
    static constexpr double EXCHANGE_OUT_S = 0.4;
    static constexpr double EXCHANGE_IN_S = 0.7;
    /// A card's flight to the discard pile, and the step that shows the built deck.
    static constexpr double PILE_MOVE_S = 0.4;
    /// A meld card's move to the board, and the gap between two cards of one play.
    static constexpr double MELD_MOVE_S = 0.4;
    static constexpr double MELD_STEP_S = 0.05;
    /// The pictures' move to their game places at a deal's start.
    static constexpr double AVATAR_MOVE_S = 1;
    static constexpr double DECK_SHOW_S = 0.1;
    /// A dealt card's flight, and the gap between two cards dealt to one seat.
    static constexpr double DEAL_MOVE_S = 0.25;
    static constexpr double DEAL_STEP_S = 0.1;
    static constexpr int SOUTH_HAND_CARD_SPACING = 68;
    /// A selected card of the user stands this much above the hand line.
    static constexpr int SELECTED_RISE = 10;
    /// A release nearer than this to the press point, on both axes, is a tap.
    static constexpr double TAP_SLOP = 15;
    /// A dragged card is raised over the others once this far from where it started.
    static constexpr double DRAG_RAISE = 10;
    /// A card dropped within this height of a hand card lands in the hand.
    static constexpr double DROP_BAND = 80;
    /// The card step on the user's board; the opponents' boards step closer.
    static constexpr double meldCardSpacing = 50;
    static constexpr double OPPONENT_MELD_CARD_SPACING = 42;
    /// How far along a seat's board its card of that index lies from the board's start: leftwards for
    /// EAST, which lays its melds from its right end.
    static double getOffsetXOnBoard(const std::string& seat, int index);
    /// How far along the seat's hand a dealt card of that index lands: the bots' cards stack.
    static double getOffsetXOnHand(const std::string& seat, int index);
    /// The extra gap before each further meld on a seat's board, leftwards for EAST.
    static double meldGapOf(const std::string& seat);
    /// In landscape a meld that takes an opponent's board past this many cards lies on a second row.
    static constexpr size_t MELD_ROW_CARDS = 6;
    static constexpr double MELD_ROW_DROP = 100;

    ConquianGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                       const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~ConquianGameScreen() override;
    std::string typeName() const override { return "ConquianGameScreen"; }
    std::string getGameName() const override { return "Conquian"; }

    static const pf::MethodTable& conquianMethods();
    const pf::MethodTable& methodTable() const override { return conquianMethods(); }
    pf::MovieClipPtr getGameScreen() override;
    /// Leaving the table ends the button sets' waiting pulses.
    void deInit() override;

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
    void startTutorial() { tutorial->startTutorial(); }

    // ---------------------------------------------------------------- turn timers
    // (ConquianGameScreenTimers.cpp; no offline game starts one)
    /// Every seat's bar runs this long when all are started together.
    static constexpr int ALL_TIMERS_MS = 15000;
    /// The seat's bar starts; every other seat's bar and glow go.
    void showNewPlayTimeConquian(int playTime, const std::string& seat);
    /// Every seat not held by a plain bot becomes the current seat in turn and its bar starts.
    void showAllPlayerTimers();
    void showNewPlayTime(int playTime, const std::string& pos, const std::shared_ptr<Avatar>& avatar,
                         bool forceSouthPlayTime = false) override;
    /// A full redraw begins: the pictures stand at their game places at once.
    void beginRefreshFull();

    // ---------------------------------------------------------------- cards (ConquianGameScreenCards.cpp)
    void createDeck(int size);
    /// The placeholder a deck card shows until the deal names it.
    static constexpr const char* PLACEHOLDER_CODE = "o01";
    /// A face-down, hidden card of the table; a card with a real code joins `cards`, a placeholder
    /// only once the deal names it, so that looking a card up by its code never finds the deck's.
    CardPtr createCard(const std::string& code = PLACEHOLDER_CODE);
    /// The seat's hand: "north" and "east" in any letter case, the user's for anything else.
    std::vector<CardPtr>& getHandList(const std::string& seat);
    /// The cards the last deal or restore put into the deck.
    int deckSize = 0;
    void playCardSound();
    /// The scoreboard lies over everything else of its parent.
    void updateScoreboardIndex();
    void moveCardToHand(const std::string& seat, const std::vector<std::string>& codes);
    void endDistribution();
    void orderCards();
    /// The user's hand (sorted first when asked) moves to its places when the animation queue
    /// reaches it; then each card lies over the card to its left.
    void appendOrderCards(bool order = false);
    void updateSouthHandLayers();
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
    /// A restored game's deck, pile and boards fade in over this long, delayOnRefresh after the redraw.
    static constexpr double REFRESH_FADE_S = 1;
    double delayOnRefresh = 1;
    /// The card goes on to full opacity by the restore's fade, which a move of the card does not stop.
    void fadeInRefreshed(const CardPtr& card);
    /// When the restore's fade starts, on the event loop's clock.
    int64_t refreshFadeStartMs = 0;
    void restoreElapsedTime(double elapsedMs);
    /// The card of that code, or null.
    CardPtr getCard(const std::string& code) const;
    /// x of card i of a hand of n, centred on the screen.
    int getSouthHandPositionX(int index, int count) const;

    // ---------------------------------------------------------------- plays (ConquianGameScreenPlays.cpp)
    void showActionButtons(const std::string& set);
    void addActionButtons();
    void hideActionButtons();
    /// The shown button of that name in the set, or null.
    pf::MovieClipPtr actionButton(const std::string& name) const;
    /// A waiting set's pass or pay button pulses this long after the set came, and again after each pulse.
    static constexpr double WAITING_PULSE_S = 10;
    /// A pressed forzar button answers again this long after.
    static constexpr double FORZAR_REST_S = 1;
    void showActionBalloon(const std::string& action, const std::string& seat);
    /// Without showUp every seat's balloon closes. With it the seat's balloon says the action, after
    /// closing first when it stands open, and every other balloon goes at once.
    void hideActionBalloon(bool showUp = false, const std::string& action = "", const std::string& seat = "");
    void invalidPlay();
    void showMessage(const std::string& key);
    /// A message in the strip without the error sound.
    void noticeMessage(const std::string& text);

    // ---------------------------------------------------------------- the end (ConquianGameScreenEnd.cpp)
    static constexpr double END_MESSAGE_S = 2;
    static constexpr double END_ANIMATION_DELAY_S = 0.1;
    /// The end-of-match screen waits this long once the animation queue reaches it; with the
    /// coins of a stake table flying to the winner, the longer wait.
    static constexpr double FINAL_SCREEN_DELAY_S = 0.1;
    static constexpr double FINAL_SCREEN_COINS_DELAY_S = 2.1;
    void setPlayerPoints(const pf::MapPtr& points);
    void cortarPlay(const std::string& winner, bool deckRanOut = false);
    /// The going-out or empty-deck animation, then the message and the end.
    void playEndAnimation(const std::string& winner, bool deckRanOut);
    void showEndMessage();
    /// The table is cleared and the end-of-match screen queued; the framework's bookkeeping at once.
    void endGameConquian();
    /// Every card, the seats' marks, names, balloons and bars, the bots' fans, the deck and the
    /// buttons go from the table.
    void hideScreen();
    /// The three-player end-of-match screen with the engine's points and the winner's name.
    void initFinalScreen();
    /// A controller's end of the match does nothing here: the engine's `cortarPlay` ends the game.
    void endGame(const pf::MapPtr&) override {}
    /// The table opens its own end-of-match screen, later than the framework's end.
    bool endsWithOwnResult() const override { return true; }
    void onGameEnded() override;
    /// The tap rule on a card of the user's hand: toggles it; a card sharing neither suit nor value
    /// with the selection starts a new one.
    void onSelectCard(const CardPtr& card);
    void desselectAllSouthHand();
    void onDeckClicked();
    /// The user is asked to draw: the arrow over the deck, and a tap on the deck (or the table) draws.
    void enableDeckClick();
    void disableDeckClick();
    void onTrashClicked();
    /// A tap on the pile (or the quiero button, or the board while the offered card shows): pays
    /// the selected card once the taken card is melded, goes out when the user may, else takes the
    /// offered card (when one is shown).
    void pileTap(bool offerShown);
    void onClickedBoard();
    void onActionButton(const std::string& button);
    void toggleSortMode();
    /// Sends a play to the engine: "onPlayMobile" with the action, a card code (or null) and codes (or null).
    void playMobile(const std::string& action, const pf::Value& card, const pf::Value& cards);
    void sendActionToServer(const std::string& method, pf::ListPtr args = nullptr);

    // ---------------------------------------------------------------- hand cards
    // (ConquianGameScreenDrag.cpp)
    /// The card answers presses: a tap selects it, a drag reorders the hand.
    void enableCardToPlay(const CardPtr& card);
    /// The card no longer reacts; its highlight and forced mark go.
    void disableCardToPlay(const CardPtr& card);
    void setCardsSelectable();
    void disableAllCardsToPlay();
    bool cardPlayable(const CardPtr& card) const { return card && playable_.count(card.get()) > 0; }
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    /// The y of the user's hand line.
    double handLineY() const;
    /// The y of the button row, kept from its marker, which leaves the clip.
    double actionButtonRefY() const { return actionButtonRefY_; }

    // ---------------------------------------------------------------- looks (ConquianGameScreenLooks.cpp)
    /// The divider's colour: the stored felt colour, else the table type (a stake level by its
    /// colour); the festive felts have theirs; green when none.
    static std::string dividerColor(const std::string& storedColor, const std::string& tableType);
    void setUserVip(const std::string& seat, bool isVip) override;
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    /// The style key, as "CONQUIANa": the style name and the deck letter.
    void changeCardType(const std::string& cardType) override;
    void updateAllCardType();
    void updateOpponentHandCardType();
    /// The fan of a bot's backs shows that many (none hides it).
    void setOpponentsHand(const std::string& seat, int count);
    std::string cardType = "CONQUIANa";

    // ---------------------------------------------------------------- state
    std::unique_ptr<ConquianTutorial> tutorial = std::make_unique<ConquianTutorial>(*this);
    bool movedDragToTop = false;
    std::shared_ptr<ConquianSystem> engine;
    std::vector<CardPtr> deckList;
    std::vector<CardPtr> discardList;
    std::vector<CardPtr> southHandList, eastHandList, northHandList;
    std::map<std::string, std::vector<std::vector<CardPtr>>> meldsInGame;
    std::map<std::string, CardPtr> cambiarCardList;
    /// How many backs the deal has shown in each bot's fan.
    std::map<std::string, int> showingHandCount;
    std::vector<CardPtr> cards;
    std::vector<std::string> selectedCards;
    std::string turnOwner;
    std::string currentPlayerPlay;
    std::string currentPlayerForzar;
    /// The button set prepared, and the clip that shows it.
    std::string actionSet;
    pf::MovieClipPtr actionButtonMC;
    /// The end-of-game animation while it shows.
    pf::MovieClipPtr cortarAnim;
    bool needCambiar = true;
    bool canGoOut = false;
    bool alreadyQuiero = false;
    bool needToDiscard = false;
    bool needBuying = false;
    /// The arrow over the deck while the user is asked to draw, and its passes.
    pf::MovieClipPtr deckArrow;
    static constexpr int DECK_ARROW_LOOPS = 10;
    bool needBuyingOnClickBoard = false;
    bool orderBySuit = false;
    bool refreshing = false;
    std::string winnerPlayerPosition;
    /// The offered card the user took with quiero and holds in the hand, until it is used or passed.
    std::string takenCard;
    pf::MapPtr playersPoints;
    /// The pile answers taps once an offered card was first highlighted on this table.
    bool pileAnswers_ = false;

  protected:
    void buildTable() override;
    /// On a tall portrait screen without adverts each seat's parts move down with its hand and the
    /// rest of the table stretches; run once, before the table reads a position.
    void ultraWidePortraitAdjustChildY() override;

  private:
    static void addConquianMethods(pf::MethodTable& t);
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine(const std::shared_ptr<ConquianSystem>& made);
    /// Takes the card of that code off whichever list holds it (hands, pile, deck, melds).
    CardPtr takeCard(const std::string& code);
    /// Moves every card to its place: deck, pile, melds, hands, the waiting exchange cards.
    void relayout(bool animate = true, double handMoveS = CARD_MOVE_S, bool southHand = true);
    void place(const CardPtr& card, double x, double y, double scale, bool faceUp, bool animate,
               bool hideOnArrival = false, double seconds = CARD_MOVE_S);
    void setDeckCount();
    void setNicksOnTable();
    void showGlow(const std::string& seat);
    pf::DisplayObjectPtr marker(const std::string& name) const { return getObj(name); }
    CardPtr southCardOf(const pf::EventDispatcher* target) const;
    void checkDrag(const CardPtr& card);
    void stopDragCheck(const CardPtr& card);
    /// Ends a drag of the card and takes its touch handlers off, leaving its marks alone.
    void dropTouchHandlers(const CardPtr& card);
    /// Ends a press of the card: a tap, a drop in the hand or a drop elsewhere.
    void releaseCard(const CardPtr& card, pf::MouseEvent& e);
    /// Plays the button's moving part between two labels, then `then` (at once without the button).
    void playButton(const std::string& name, const std::string& from, const std::string& to,
                    std::function<void()> then = {});
    /// The button plays from `from` to its end, and the set leaves the table after it.
    void leaveAfter(const std::string& name, const std::string& from);
    void scheduleWaitingPulse();
    /// The buttons of the set that have been pressed and answer no more.
    std::set<std::string> mutedButtons_;
    /// The places of a set that has just gone, which a set coming at once does not answer for a moment.
    /// A tap at the event's point on `button` ("" for the board) lands where another button has just
    /// gone.
    /// Counts the pulses scheduled; a press of pasar or pagar, or a new set, leaves the older ones idle.
    uint64_t pulseSerial_ = 0;
    /// Where a card of a seat's board lies.
    struct CardSpot {
        CardPtr card;
        double x, y, scale;
    };
    /// The places of the seat's meld cards, meld after meld from its play area, in the order they are
    /// laid.
    std::vector<CardSpot> meldSpots(const std::string& seat) const;
    /// Each meld's cards lie over the one before them, in the stored order.
    void raiseMeldCards();
    /// The engine's suggested meld (or melds) is selected in the user's hand.
    void selectCardsToPlay(const std::string& seat, const pf::Value& melds);
    /// The seat's board is laid out anew on the animation queue; `arrived` runs when its last card
    /// is in place.
    void queueMeldMoves(const std::string& seat, std::function<void()> arrived);
    /// The card flies to its place on the pile when the animation queue reaches it (handMove: from a
    /// hand, after which the boards' cards are disabled; fromSouth: from the user's hand, which closes
    /// up once the card is on the pile).
    void queuePileMove(const CardPtr& card, bool handMove, bool fromSouth = false);
    double pilePlaceX(size_t index) const;
    /// A queued move starts: the card lies on top of the table, shown face up.
    void showOnTopFaceUp(const std::weak_ptr<Card>& card);
    void disableAllMeldsCards();
    /// Cards whose queued move has not ended: the layout leaves them to it.
    std::multiset<const Card*> inFlight_;
    void landed(const CardPtr& card);
    /// The deck's stack shows once its build came up in the animation queue.
    bool deckShown_ = true;
    /// The user's hand by the sort rule of the moment.
    void sortSouthHand();
    /// Where a card stands by the sort rule of the moment: by value then suit, or by suit then value.
    std::string sortKey(const Card& card) const;
    /// Every meld on the board in the sort order, so that it reads in order from left to right; the
    /// layout stacks the cards in that order.
    void setMeldsOrderLayers();
    /// The last hand layout put on the animation queue; until it has run the layout leaves the
    /// user's hand to it.
    std::weak_ptr<pf::Animation> queuedHandLayout_;
    bool handLayoutQueued() const;
    /// The balloon closes, then `then` runs (at once when it is not showing).
    void closeBalloon(const std::string& lowerSeat, std::function<void()> then);
    bool loadGame_ = false;
    bool tallLayoutDone_ = false;
    double actionButtonRefY_ = 0;
    /// Each seat's balloon animation while it opens or closes.
    std::map<std::string, std::shared_ptr<AnimationPlayer>> balloonPlayers_;
    std::set<const Card*> playable_;
    std::map<const Card*, pf::ListenerId> dragChecks_;
};

}  // namespace zt
