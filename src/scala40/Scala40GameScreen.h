#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cacheta/RummyCardPointer.h"
#include "cacheta/RummyGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableInterstitial.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Animation.h"
#include "scala40/Scala40CardFaceFormat.h"
#include "scala40/Scala40StaffCommands.h"
#include "scala40/Scala40TableSearch.h"
#include "scala40/Scala40Tutorial.h"
#include "utils/Random.h"

namespace zt {

class Scala40System;

/// The Scala 40 table. Online it talks to the server's "Scala40Controller" and takes calls for
/// "Scala40ScreenUserInterface"; in the training room it owns a `Scala40System` that takes the same
/// calls and calls the table back under the same names. Every call that changes what the table shows
/// changes the lists at once and plays its visible steps through the table's animation queue.
///
/// Files by concern: Scala40GameScreen.cpp (making, names, calls, set-up and layout, seats, the engine,
/// the keys, sort and hint switches, badge colours), Scala40GameScreenDeck.cpp (card objects, the
/// piles, the deal, recycling, count badges), Scala40GameScreenHand.cpp (cards into hands, the own
/// hand's order and layout, meld hints), Scala40GameScreenTurns.cpp (turns, lights, badges, count
/// reminders), Scala40GameScreenSelect.cpp (selection, taps on melds, the board and the piles, the open
/// button, the joker suit dialog), Scala40GameScreenInput.cpp (card input states, drags and drops, the
/// play sender), Scala40GameScreenBuys.cpp (scores, draws, takes, discards, the end of a match),
/// Scala40GameScreenBoard.cpp (melds on the board, hands shown face up) and Scala40GameScreenEnd.cpp
/// (the end of a deal with its advert, a user put out, rebuilds, leaving seats, the guided first deal,
/// the restart, clean-up). The guided first deal's steps are `Scala40Tutorial`'s, the staff commands
/// `Scala40StaffCommands`'s, and the pointer on the cards the rummy tables' `RummyCardPointer`'s.
class Scala40GameScreen : public RummyGameScreen {
  public:
    using Ids = std::vector<std::string>;
    using Cards = std::vector<CardPtr>;

    static constexpr int HAND_SIZE = 13;
    /// Two decks and their four jokers: no deck or pile the server sends holds more.
    static constexpr int DECK_CARDS = 108;
    static constexpr int MELD_SPACE_BETWEEN = 23;
    static constexpr int MELD_VERTICAL_MARGIN_DISCOUNT = 40;
    /// A play counts as still being answered this long after its loading icon showed.
    static constexpr double PLAY_GUARD_MS = 10000;
    static constexpr uint32_t TWEEN_COLOR = 0x14BD3A;
    static constexpr uint32_t DEFAULT_COLOR = 0x1A6F2D;
    /// A training deal's end shows an advert at most this often.
    static constexpr int64_t AD_SPACING_MS = 30000;
    /// An advert that never reports its close holds the next deal this long.
    static constexpr double AD_WAIT_S = 14;
    /// The codes the table's meld tests treat as jokers.
    static const Ids& jokers();

    Scala40GameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                      const pf::Value& extraArgs, bool autoBot = false, bool loadGame = false);
    ~Scala40GameScreen() override;
    std::string typeName() const override { return "Scala40GameScreen"; }

    const pf::MethodTable& methodTable() const override {
        return rummyMethods<Scala40GameScreen, &Scala40GameScreen::addScala40Methods>();
    }
    /// The calls only the training table's own engine makes.
    static const std::vector<std::string>& engineOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override {
        return rummyServerMethods<Scala40GameScreen, &Scala40GameScreen::addScala40Methods>();
    }

    pf::MovieClipPtr getGameScreen() override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    std::string getRemoteClassName() const override { return "Scala40Controller"; }
    int getDefaultPlaytime() const override { return 60; }
    /// The user's time bar fills once over the play time; nothing follows when it is full.
    void displayTimer(int playTimeMillis, Handler callback = {}) override;
    void onKeyDown(pf::KeyboardEvent& e) override;

    // ---------------------------------------------------------------- set-up, seats, switches
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void showLoadingIcon(pf::Event* e = nullptr, double x = 0, double y = 0) override;
    bool isProcessingLastPlay() const;
    void beginDistributionScala40(const Ids& positions, const pf::MapPtr& initialPlayersByPosition,
                                  bool refresh, int maxPoints);
    void updateScoreboardIndex();
    void showSortButton();
    void toggleSortMode();
    void onHelpClicked();
    void toggleHints(bool on) override;
    void setHelpEnabled(bool on);
    /// The badge frame of the current seat and the text colour of the others, by points.
    static int colorFrame(int points, int maxPoints);
    static uint32_t colorFont(int points, int maxPoints);
    void ultraWidePortraitAdjustChildY() override;

    // ---------------------------------------------------------------- the other seats' turn rings
    /// The previous other seat's ring goes back to step 0 before the framework's turn light.
    void currentPlayerStarted(const std::string& dir, const pf::MovieClipPtr& light) override;
    /// The current ring's timer: 360 steps over 60 s; at a training table it is made but never runs.
    void createOtherPlayersTimer() override;
    /// One step of the current ring, up to its last.
    void playLightTime() override;

    // ---------------------------------------------------------------- piles and card objects
    void distributeCardsScala40(int deckSize, const Ids& discardPile, const pf::MapPtr& hands,
                                const std::string& firstPosition, const std::string& topDeckCard,
                                bool refresh, const std::string& currentPlayer, bool buying);
    void createDeck(int deckSize, const Ids& discardPile, bool refresh);
    void moveTrashToDrawDeck(const Ids& deckListParam);
    void endDistribution(const Ids& hand);
    CardPtr createCard(const std::string& cardId = "o01a");
    void adjustCard(const CardPtr& card);
    void adjustCardJoker(const CardPtr& card);
    void clearLists();
    void moveCardsToDeck();
    void updateDeckLabel(int size);
    void updateDiscardLabel(int size);
    void updateDeckLabels(bool initTrash = false);
    void playCardSound();
    void trashAnimation();
    /// The draw pile's top card object (made when the slot has none yet); null when the pile is empty.
    CardPtr topDeckCard();
    /// Takes the top card off the draw pile; with `reveal` the new top (given that code) and the card
    /// below it show.
    CardPtr removeCardFromDeck(const std::string& newTopCode = "", bool reveal = true);
    bool isDeckCard(const CardPtr& card) const;
    bool isDiscardCard(const CardPtr& card) const;
    int deckCount() const { return static_cast<int>(deckList.size()); }

    // ---------------------------------------------------------------- hands, order, hints
    void moveFirstCardToTrash(const std::string& cardId, const std::string& newTopCard);
    void handSorted(const std::string& position, const Ids& hand);
    std::vector<pf::AnimationPtr> moveCardToHand(const CardPtr& card, const std::string& position,
                                                 double delay = 0.1, double duration = 0.25,
                                                 bool addToHandList = true, bool sort = true);
    std::vector<pf::AnimationPtr> orderCards(Cards& hand, bool sort = false, bool sound = false);
    /// The hand order: -1, 0 or 1.
    int orderCard(const CardPtr& a, const CardPtr& b) const;
    void showMeldsInHand(const Cards& hand);
    void onMeldsFound(const std::vector<Ids>& melds, const std::string& handText);
    /// The points of one meld toward the opening, as the hints count them.
    static int calcMeldPoints(const Ids& codes);
    void updateSouthHandLayers();
    CardPtr getCard(const std::string& code, bool remove = false);
    CardPtr getCardAtList(const std::string& code, const Cards& list) const;
    /// Any card object the table made with that code.
    CardPtr findCard(const std::string& code) const;
    Cards& getHandList(const std::string& position);
    const Cards& getHandList(const std::string& position) const;
    /// The own hand's anchor x for a hand of that size.
    double handAnchorX(size_t size) const;

    // ---------------------------------------------------------------- turns
    void setCurrentPlayer(const std::string& position) override;
    void setCurrentPlayerTimeline(const std::string& position);
    void showScale40PlayTime(const std::string& position) override;
    void hidePlayTime(const std::string& position = "SOUTH") override;
    /// The badge's look for the seat with the turn or without it, with the points.
    void updatePointsBadge(const std::string& seat, int points, bool current);
    /// A seat's points in its badge, which takes the look of a seat without the turn when they change.
    void showPointsBadge(const std::string& seat, int points);
    void changeCountColor(uint32_t color);
    void changeDiscardCountColor(uint32_t color);
    void resetCountColor();

    // ---------------------------------------------------------------- selection, taps, suit choice
    void onSelectCard(const CardPtr& card);
    Ids getMySelectedCardIds() const;
    int meldIndex(const pf::DisplayObject* target) const;
    void onTableTapped(pf::DisplayObject* target);
    void playMeldOrInsert(int meldInd, const Ids& selectedCards, const CardPtr& card = nullptr);
    void onDiscardAreaClicked();
    void onGoodClicked(pf::Event* e = nullptr);
    void onClickedBoard();
    using MeldsDone = std::function<void(const std::vector<Ids>& melds)>;
    void getSelectedMelds(bool playButtonClicked, MeldsDone done);
    void onSeletedMeldsDefined(std::vector<Ids> melds, bool playButtonClicked, size_t allCardsInMelds,
                               const MeldsDone& done);
    Ids putSelectedCardsTogether();
    void removeBoughtCardHighlight();
    void showChooseSuitDialog(const Ids& suits, const Ids& meld);
    void setSuitReplace(const std::string& joker, const std::string& suit);
    void moveJokerToHand(const std::string& pos, int meldIndex, const std::string& joker);
    bool suitDialogVisible() const;

    // ---------------------------------------------------------------- input and the play sender
    void enableCardToPlay(const CardPtr& card, bool isCardFromDeck = false);
    void disableCardToPlay(const CardPtr& card);
    void buyCard(const CardPtr& card);
    void moveCardTo(const CardPtr& card, const CardPtr& targetCard, bool moveToLeft);
    void restoreDraggedCard(const CardPtr& card);
    bool isValidPlay() const { return isMyTurn(); }
    /// clickAt: the stage point of a synthetic click (the table's own plays), where the icon shows.
    void scala40Play(const CardPtr& card, const std::string& action, const pf::Value& list,
                     int meldIndex = -1, bool forcePlay = false,
                     std::optional<pf::Point> clickAt = std::nullopt);
    void onInvalidPlay(const CardPtr& card);
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;

    // ---------------------------------------------------------------- scores, draws, discards, match end
    void updateScore(const pf::MapPtr& points, bool refresh = false);
    /// Lays out a seat's hand; the slots' offsets from the anchor are multiplied by the scale and moved
    /// down by the extra y (the hands shown face up spread wider).
    std::vector<pf::AnimationPtr> updateHandCardsPosition(const std::string& position, Cards& hand,
                                                          double duration, double scale = 1,
                                                          double extraY = 0);
    void boughtFromDrawDeck(const std::string& position, const std::string& cardId,
                            const pf::Value& topDeckCard);
    void boughtDiscardPile(const std::string& position, const std::string& cardId);
    void discardCard(const std::string& position, const std::string& cardId, int trashSize = 0);
    void updateDiscardCardsVisibility(const CardPtr& discarded);
    void updateDiscardCardsPosition();
    void showOnGoodBaloon(const std::string& position, const std::string& alias = "");
    void endGameScala40(const pf::MapPtr& points, const pf::MapPtr& nicks);
    /// The match ends on the screen the table builds from its seats; a failed one is never replaced
    /// by an empty one.
    bool endsWithOwnResult() const override { return true; }
    void onGameEnded() override;

    // ---------------------------------------------------------------- the board and face-up hands
    void moveMeldToBoard(const std::string& pos, const std::vector<Ids>& melds, int index);
    /// The card scale that fits the melds into the board area.
    double calcMeldsScale(const std::vector<Ids>& melds) const;
    void showAllCards(const std::string& ignoringHand = "");
    void turnCardsFaceUp();
    /// Keeps the face layout of the user's first card, which a card leaving a hand shown face up gets
    /// back.
    void initCardsProperties();
    /// Moves the value and suit of a card in another seat's hand into the part of it left in view.
    void adjustHandCardFaceup(const CardPtr& card, const std::string& position);
    void restoreCardElementsPosition(const CardPtr& card);
    /// The corner elements as a hand or the discard pile shows them, or as a meld on the board does.
    void formatCardInHand(const CardPtr& card);
    void restoreCardFormat(const CardPtr& card);

    // ---------------------------------------------------------------- end of a deal, rebuilds, seats
    void endMatch(const pf::MapPtr& points);
    /// The table of a user put out of an online match: the user's own loss screen, then the table closes.
    void showLoserKickedOutScreenAndForceClose() override;
    void beginRefresh();
    void endRefresh();
    void finishLoading(const Ids& positions);
    void refreshCardToJustify(const std::string& cardId);
    void hideHand(const std::string& position) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void updateLoserPlayers(const pf::MapPtr& nicks);
    void setShowTutorial(bool on) { enableTutorial = on; }
    /// The guided first deal's overlay on its step, while the tutorial is wanted.
    void showTutorial();
    void nextTutorialFrame(pf::Event* e = nullptr);
    /// The close control: the tutorial ends as skipped, then the framework's part of leaving it.
    void exitTutorial(pf::Event* e = nullptr) override;
    void closeTutorial(bool skipped);
    const Scala40Tutorial& tutorial() const { return tutorial_; }
    /// A chat line: shown as at every table; the user's own lines may hold staff commands.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;
    void setScoreboardElapsed(double elapsedMs);
    /// A problem report from a training table carries the engine's replay in the log.
    void sendTicket(const std::string& text, const std::optional<std::string>& eventData, TicketCallback onOk,
                    TicketCallback onError, pf::DisplayObject* overlay = nullptr) override;
    /// The table closes and a fresh one opens in its place, after what the animation queue holds and
    /// that many seconds more.
    void restartLater(double seconds);
    /// Every card of the table is drawn again in the deck style.
    void changeCardType(const std::string& cardType) override;
    void deInit() override;

    // ================================================================ fields
    std::shared_ptr<Scala40System> engine;

    int southHandCardSpacing = 61;
    int cardSpaceVertical = 10;
    int MELD_CARD_SPACE = 48;
    /// How much wider the other seats' hands spread while shown face up.
    static constexpr double FACE_UP_SPREAD = 1.66;
    static constexpr int KNOCK_FPS = 23;

    Cards southHandList, westHandList, northHandList, eastHandList;
    /// The draw pile, bottom first: a card object only where one was needed (the top, shown cards).
    Cards deckList;
    Cards discardList;
    /// Every card object made since the table was last cleared.
    Cards cards;
    std::vector<Cards> meldsLocal;

    bool isCardsSelectable = false;
    bool buying = false;
    int maxPoints = 101;
    bool enableTutorial = false;
    bool helpEnabled = true;
    bool isFirstBuy = false;
    std::string firstPlayerOfTheRound;
    bool faceUpEnable = false;
    /// The pending face-up display of the other hands; the next deal cancels it.
    pf::AnimationPtr showCardsTween;
    /// A card face as laid out in the user's hand (kept by initCardsProperties).
    struct CardFaceLayout {
        double valueSize = 0, valueX = 0, suitScaleX = 1, suitScaleY = 1, suitX = 0;
    };
    std::optional<CardFaceLayout> cardFaceLayout;
    Scala40CardFaceFormat cardFaceFormat_;
    CardPtr currentCardSelected;
    Ids suits;
    int deckSize = 0;
    int totalPoints = 0;
    bool orderBySuit = false;
    CardPtr lastBoughtCard;
    int currentHighlightMeldInd = -1;
    bool isOpeningAndKnocking = false;
    int totalOfPlayerCards = 0;
    double handCardsPositionInitialX = 0;
    double timerBarWidth = 0;
    double timerBarScaleX = 1;
    double lastLoadingStart = -1e18;
    std::vector<std::pair<Ids, Ids>> chooseSuitQueue;
    std::map<std::string, int> playersPoints;
    /// The meld the open joker suit dialog asks about.
    Ids suitDialogMeld;
    /// Bumped to end the count badges' reminders.
    uint64_t countSerial = 0;
    std::string previousPlayer;
    /// The draw that decides whether an advert shows between training deals (the system's source).
    Random adChance;

  protected:
    void buildTable() override;

  private:
    static void addScala40Methods(pf::MethodTable& t);
    void initScreen();
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();
    void setText(const pf::DisplayObjectPtr& parent, const std::string& child, const std::string& text);
    void labelOpenButton(bool open);
    std::vector<pf::AnimationPtr> distributeHand(const std::string& position, const Ids& hand, size_t i,
                                                 double delay, double duration);
    void onStartMoveCardToHand(const CardPtr& card, const std::string& position);
    void finishDeal(bool refresh);
    /// The seats' avatars to their places during a game, as moves not yet queued.
    std::vector<pf::AnimationPtr> avatarsToGameSpots(const Ids& positions, double duration);
    pf::Point handSlot(const std::string& position, int slot) const;
    /// The slot of card `i` of a hand of `n` laid out at another seat: centred on the 13-card layout
    /// but for the upright north row, which runs from its first slot.
    static int handSlotIndex(const std::string& position, int n, int i);
    /// How far a hand shown face up moves down from its slots.
    static double faceUpShift(const std::string& position);
    /// Where another seat's hand of `n` lies shown face up (spread wide), in `space`: its cards' faces
    /// from its first slot to its last.
    pf::Rectangle faceUpHandArea(const std::string& position, int n, const pf::DisplayObject* space) const;
    void onBuy(const std::string& position);
    /// Queues a drawn card's flight into the seat's hand and, for another seat, that hand's new layout.
    void queueFlightToHand(const CardPtr& card, const std::string& position);
    void initFinalScreen(const pf::MapPtr& nicks);
    void moveMeldToBoardTimeline(const std::string& pos, const std::vector<Ids>& melds, int index);
    CardPtr takeBoardCard(const std::string& code, const Cards& oldMeld, bool rebuild, bool& fromOldMeld);
    void endingMatch(const pf::MapPtr& points);
    void playAd();
    void resumeAnimes();
    void playBatidaAnim();
    /// Closes the table, neither saving nor reporting its engine, and opens a fresh one.
    void reinitGameScreen();
    void showSuitDialogStep(const Ids& suits, const Ids& meld);
    void closeSuitDialog();
    void bindHandInput(const CardPtr& card);
    void onCardPressed(const CardPtr& card);
    void onCardReleased(const CardPtr& card);
    void checkDrag(const CardPtr& card);
    void endDrag(const CardPtr& card);
    void removeCardHighlight(const CardPtr& card);
    bool isMine(const CardPtr& card) const;
    /// A card's hit box on the table, in table coordinates.
    pf::Rectangle hitRect(const Card& card) const;
    /// The card's hit box meets the table clip of that name.
    bool meetsClip(const Card& card, const std::string& clip) const;
    bool overDropZone(const CardPtr& card) const;
    /// The first (or the last) board meld, in board order, with a card the card's hit box meets; -1 for none.
    int meldTouched(const CardPtr& card, bool last) const;
    void blinkBadge(const std::string& badge, uint32_t color, uint64_t serial, bool discardOnly);

    /// The next change of turn is the one the last deal call named, whose draw state it gave.
    bool dealNamesTurn_ = false;
    /// The card pressed and dragged.
    RummyCardPointer pointer_;
    /// The hand text whose hint search is on its way.
    std::string lastHintRequest_;
    Scala40TableSearch search_;
    TableInterstitial interstitial_;
    /// Bumped when the knock and the next-deal call planned after an advert must not run.
    uint64_t knockSerial_ = 0;
    Scala40StaffCommands staff_{*this};
    Scala40Tutorial tutorial_{*this};
};

}  // namespace zt
