#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "sueca/trick/TrickPlayRule.h"

namespace zt {

class Card;
using CardPtr = std::shared_ptr<Card>;

/// The skeleton every trick table stands on (Sueca, Belote, Hearts, Spades): the four hands, the deck,
/// the trick spots and the won-trick piles as card clips on the table clip, the seats, the animated deal,
/// the sorted hand, turns held back during the deal, the tap that raises a card and the tap on the table
/// that plays it after the game's local check, a played card's flight, the collection of a trick, the
/// end-of-hand clean-up and the restore after a reconnection or from a saved game. Each game's table
/// overrides the few hooks where it differs (offsets, pile layout, its play rule, its deal call).
///
/// Markers on the table clip (looked up in lower case): "deck", "hand_" / "discard_" / "captured_" /
/// "avatar_game_" + seat, the drop zone `playArea` and the tap surface `clickArea`.
///
/// Files by concern: TrickGameScreen.cpp (making, calls, seats, lists), TrickGameScreenDeal.cpp (deck,
/// deal and sort), TrickGameScreenPlay.cpp (turns, selection, plays, tricks, end of hand) and
/// TrickGameScreenRefresh.cpp (the restore and the card style).
class TrickGameScreen : public GameScreen {
  public:
    static constexpr double TAP_SLOP = 15;
    static constexpr double RAISE_Y = 20;

    TrickGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false);
    ~TrickGameScreen() override;

    /// The calls the server (or the local engine) may make on every trick table.
    static void addTrickMethods(pf::MethodTable& t);

    // ---------------------------------------------------------------- seats
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void hideHand(const std::string& position) override;
    std::string getBeganAvatarEnter(const std::string& pos) const override;

    // ---------------------------------------------------------------- deal
    void beginDistribution() override;
    void createDeck(int size);
    void handSorted(const std::string& seat, const std::vector<std::string>& codes);
    void turnFaceDown() { faceUp = false; }

    // ---------------------------------------------------------------- turns and plays
    void setCurrentPlayer(const std::string& position) override;
    void playPiece(const std::string& seat, const std::string& code);
    void endTurn(const std::string& winner, int theirPoints, int ourPoints);
    void hideScreen();
    void hideCards(const std::string& seat);
    void hideDiscards();
    /// The picture of every seat that has a player shows again, fully opaque.
    void showAvatars();
    void onSelectCard(const CardPtr& card);
    /// A tap on the table surface: the chosen card is played when the check allows it (`tap` places the
    /// loading icon at the touch).
    void onClickedBoard(pf::Event* tap = nullptr);
    bool isValidPlay(const CardPtr& card, bool showMessage = false);
    void setCardsSelectable(bool selectable);
    /// What the local check sees now.
    TrickView trickView() const;

    // ---------------------------------------------------------------- restore and looks
    void beginRefresh();
    void refreshHand(const std::string& seat, const std::vector<std::string>& codes);
    void refreshMeld(const std::string& seat, const std::string& code);
    void refreshCaptured(const std::string& seat, const std::vector<std::string>& codes, int theirPoints,
                         int ourPoints);
    void endRefresh();
    void changeCardType(const std::string& cardType) override;
    /// Lays out the corner of a South card for a hand of n cards, where the cards overlap: the value
    /// text and the small suit sign stand further left in a hand of more than ten (13, 12, 11), and a
    /// ten is squeezed in a hand of thirteen, so that the corner stays within what the next card leaves
    /// uncovered; the big suit sign stays in the middle of the face.
    static void adjustCardValueAndSuit(const CardPtr& card, int n);
    /// Where the corner's value text and suit clip stand on the face for a hand of n cards.
    static double cornerValueX(int n, bool ten);
    static double cornerSuitX(int n);

    // ---------------------------------------------------------------- lists
    /// The clip of the code in the hands (SOUTH, NORTH, WEST, EAST); null when no hand holds it.
    CardPtr getCard(const std::string& code) const;
    /// A new face-down clip of the table's game with the code (the game's placeholder when empty).
    CardPtr createCard(const std::string& code = "");
    std::vector<CardPtr>& getHandList(const std::string& seat);
    const std::vector<CardPtr>& getHandList(const std::string& seat) const;
    CardPtr getCardOnDiscard(const std::string& seat) const;
    void setDiscardCard(const std::string& seat, const CardPtr& card);
    /// Every clip of the hands, the piles and the trick off the table; all lists emptied.
    void clearLists();
    bool isLandscape() const;

    std::vector<CardPtr> southHandList, westHandList, northHandList, eastHandList;
    std::vector<CardPtr> deckList;
    CardPtr discardSouth, discardNorth, discardEast, discardWest;
    std::vector<CardPtr> capturedSouth, capturedNorth, capturedEast, capturedWest;
    CardPtr selectedCard;
    bool isCardsSelectable = false;
    /// A play is on its way to the server: no other is sent until it is laid, the hand is made playable
    /// again or (for a hand that kept its touches) the server refuses it.
    bool playSent = false;
    bool isFirstCurrentPlayerSet = false;
    std::string firstCurrentPlayer;
    bool faceUp = false;
    // Laying South's hand out again recomputes it from the hand as it is then.
    mutable double southHandCardSpacing = 60;
    int deckSize = 0;
    double delayOnRefresh = 7;
    std::string firstPos;
    std::string firstSuit;

  protected:
    void buildTable() override;
    /// A restored hand's cards, faded in after those the seat holds already.
    void layRefreshedCards(const std::string& seat, const std::vector<std::string>& codes);

    // ---------------------------------------------------------------- the games' hooks
    /// Where a card of a seat's hand stands, from the seat's "hand_" marker.
    virtual double getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const = 0;
    virtual double getOffsetYOnHand(const std::string& seat, int index) const = 0;
    /// The won-trick pile of a seat and its marker.
    virtual std::vector<CardPtr>& getCapturedCards(const std::string& seat);
    virtual std::string getPlayerArea(const std::string& seat) const;
    /// The game's check of South's plays (the follow-suit rule by default).
    virtual const TrickPlayRule& playRule() const;
    /// The surfaces whose tap plays the raised card: the felt (`table`) by default.
    virtual std::vector<pf::DisplayObjectPtr> tapSurfaces() const;
    /// How long after a deal starts the pictures set off for their places in the game.
    virtual double avatarsDealDelay() const { return 0; }
    /// Whether a picture is fully opaque as soon as it sets off for its place in the game; otherwise it
    /// comes to full opacity over the move.
    virtual bool avatarsOpaqueAtDealMove() const { return true; }
    /// Whether the game lays out the corners of South's cards for the size of the hand
    /// (adjustCardValueAndSuit): as a card is dealt face up, played, and as the hand closes up.
    virtual bool laysOutCorners() const { return false; }
    /// The code a deck clip carries until it is dealt.
    virtual std::string placeholderCode() const { return "o01"; }
    /// The cards of the game's deck (Sueca's forty by default): no deck, hand or pile the server
    /// sends may hold more, so a larger one is refused before a clip is made.
    virtual int deckCards() const { return 40; }
    /// A player took the seat under the nick shown (a people bot's under its name): the game's end-of-hand
    /// panel learns it.
    virtual void seatShown(const std::string& seat, const std::string& nick) {}
    /// The badge of the seat's picture that shows its VIP pass (and goes when the player leaves).
    virtual std::string vipBadge(const std::string& seat) const;
    /// The game's per-hand flags at the start of a deal, and its own clips at set-up.
    virtual void resetHandFlags() {}
    virtual void hideGameClips() {}
    /// The table's own clips hidden when a hand's end clears the table: by default those of set-up.
    virtual void hideHandEndClips() { hideGameClips(); }
    /// The points of both sides after a trick (-1: none given).
    virtual void showTrickPoints(int theirPoints, int ourPoints) {}
    /// The game's hints for South's hand at South's turn.
    virtual void refreshHints() {}
    /// A restore ended while South's turn shows.
    virtual void refreshEndedOnSouthsTurn() { refreshHints(); }
    /// A remote switch of the game: the user's last card plays itself.
    virtual bool autoPlaysLastCard() const { return false; }

    /// Deals the codes to the seat from the deck, 0.1 s apart after the seats before it; with
    /// `keepLast` the deck's last clip is never dealt (a game's trump step deals it). `alongside` joins
    /// the deal's batch (steps timed from its start).
    void dealCards(const std::string& seat, const std::vector<std::string>& codes, bool keepLast,
                   std::vector<pf::AnimationPtr> alongside = {});
    /// Asks the server for South's sorted hand (the last step of a deal).
    void sortHand();
    void setCurrentPlayerFirstTime();
    /// Lets go of every chosen South card (the skeleton lowers it to the hand line).
    virtual void desselectAllSouthHand();
    /// At the end of a tap the card rises when it is now chosen and comes down when it is not.
    void moveCardBySelection(const CardPtr& card);
    /// A chosen card rises in 0.3 s to 20 units above South's hand line, its other moves stopped.
    void moveCardUpFromSelection(const CardPtr& card);
    /// A card let go comes down in 0.3 s to the hand line; the hand is then restacked in its order.
    void moveCardDownFromSelection(const CardPtr& card);
    void layOutSouthHand(double duration, bool queued);
    void updateSouthHandLayers();
    void updateScoreboardIndex();
    void playCardSound();
    /// The marker's place of the card at index i of the seat's hand.
    pf::Point handPlace(const std::string& seat, int index, bool isDistribution) const;
    pf::DisplayObjectPtr marker(const std::string& name) const;
    void putOnTable(const CardPtr& card);
    void takeOffTable(const CardPtr& card);
    /// South's play goes out: the loading icon at the touch (`at`), the hand locked, "onPlay" sent.
    void sendPlay(const CardPtr& card, pf::Event* at = nullptr);

    // ---------------------------------------------------------------- later hooks (defaults keep Sueca)
    /// Whether a held clip's code names the card the server's code names (Belote matches by suit and
    /// value, its weights being rewritten after the bid).
    virtual bool isSameCard(const std::string& held, const std::string& code) const { return held == code; }
    /// The trump the local check of a play sees; none by default.
    virtual std::string trickTrump() const { return ""; }
    /// Sends South's card to the server with "onPlay"; a game that says more first (Belote's
    /// announcements, Sueca's hints taken away) does so and then sends it.
    virtual void propagateOnPlay(const CardPtr& card);
    /// Every `playPiece` call as it arrives, before its card is looked up.
    virtual void playPieceArrived() {}
    /// After a card was laid on the table and its flight queued.
    virtual void cardLaid(const std::string& seat, const CardPtr& card) {}
    /// As a completed trick's winning card is shown (the trick in the order South, North, East, West).
    virtual void trickWinnerShown(const std::vector<CardPtr>& trick, const std::string& ledSuit) {}
    /// As the trick's cards start for the winner's pile.
    virtual void trickCardsLeaving() {}
    /// Whether the led-suit mark goes as the winning card shows (else as the trick's cards land).
    virtual bool hidesLedMarkWithWinner() const { return true; }
    /// Where the first card of a restored pile's list lies on the pile's stack (and whence one in eight is
    /// drawn).
    virtual int refreshedPileStart(int listSize) const { return 0; }
    /// After a restored pile was laid.
    virtual void pilesRefreshed() {}
    /// After a trick went to its winner's pile and its collection was queued.
    virtual void trickCollected(const std::string& winner) {}
    /// Whether the game keeps a completed trick on the table for now instead of collecting it (Sueca's
    /// lesson tells the first trick before it goes).
    virtual bool holdsTrick(const std::string& winner, int theirPoints, int ourPoints) { return false; }
    /// Every turn the table shows, before South's additions.
    virtual void turnShown(const std::string& seat) {}
    /// A tap on the table at South's turn with no card chosen (Belote says what to do).
    virtual void boardTappedWithoutCard() {}
    /// South's hand rebuilt by a restore; by default it is laid out in the order given.
    virtual void southHandRefreshed(const std::vector<std::string>& codes) { handSorted(myPlayerPos, codes); }
    // ---------------------------------------------------------------- hands dealt side by side
    using SeatCodes = std::vector<std::pair<std::string, std::vector<std::string>>>;
    /// Deals every listed hand from the deck at once (card k of each hand 0.1 s × k after the start),
    /// face up for the seats `showsFace` names; `dealt` runs when the last card has landed.
    void dealTogether(const SeatCodes& hands, const std::function<bool(const std::string& seat)>& showsFace,
                      std::function<void()> dealt);
    /// South's hand into the codes' order (when they name every card of it once; otherwise the order
    /// stays), the moves queued side by side; `started` runs as they start.
    void sortTogether(const std::vector<std::string>& codes, std::function<void()> started);
    /// The codes that no clip of the table holds yet, each once: a restore must not double a card.
    std::vector<std::string> codesNotOnTable(const std::vector<std::string>& codes);
    /// After the match: the pictures of the occupied seats show without glow or turn light and, with
    /// `move`, go back to their "avatar_show_" places.
    void returnPicturesAfterMatch(bool move);
    /// The seat's turn timer: South's with its picture's pulse, another seat's on its picture.
    void onShowNewPlayTime(int playTime, const std::string& seat);
    /// One of the four seats, as every call names them (the lists' look-ups take anything else for South).
    static bool isTableSeat(const std::string& seat);
    /// The seat's own card of the code; null when the seat's hand holds none.
    CardPtr cardOfSeat(const std::string& seat, const std::string& code) const;
    /// The game's own flags in what the local check sees (a suit broken, the first card of a hand).
    virtual void addGameFlags(TrickView& view) const {}

    /// The card's drag listeners are put on afresh (or taken off) and it takes presses (or none).
    void enableCardToPlay(const CardPtr& card, bool enable);
    /// The card takes no touches, drags or frame checks and loses its drop light; a drag of it stops.
    void disableCardToPlay(const CardPtr& card);

  private:
    void showTurn(const std::string& seat);
    /// The server's error message: the play waiting for its answer was refused.
    void serverErrorMessage(const std::string& msg);
    void endDistribution(const std::vector<std::string>& codes);
    std::vector<pf::ListenerId> stageListeners_;
    bool distributionEnded_ = false;

    // ---------------------------------------------------------------- playing by drag
  public:
    /// A press on one of South's cards: the game's selection at the press, then the drag at South's turn.
    void mouseDownHandler(pf::MouseEvent& e) override;
    /// A release on the card or anywhere on the stage ends the held card's drag.
    void mouseUpHandler(pf::MouseEvent& e) override;
    /// Every frame of a drag: the card is lit while it lies over the play area and may be played there.
    void checkDrag(const CardPtr& card);
    /// The card held in a drag now; null when none.
    CardPtr draggedCard() const { return draggedCard_.lock(); }
    /// Whether the card's touch area overlaps the play area (both in the table clip's space).
    bool overPlayArea(const Card& card) const;

  protected:
    /// Whether a press on South's card may start a drag now (South's turn by default).
    virtual bool mayDragCard(const CardPtr& card) const;
    /// Belote and Spades select at the press and take every release as a drop; the skeleton selects on
    /// a tap, a release within 15 units of the press in both directions.
    virtual bool selectsOnPress() const { return false; }
    /// Whether a press on South's card selects it at once (its tap then only raises or lowers it); a
    /// table that selects by the tap alone answers false.
    virtual bool selectsAtPress() const { return true; }
    /// Whether a turn call names the user's turn at once (true) or only when its queued step shows it.
    virtual bool turnFlagAtOnce() const { return true; }
    /// Whether South's cards keep taking presses (to select; a drag still needs South's turn) while
    /// another seat's turn shows.
    virtual bool selectsOffTurn() const { return false; }
    /// Whether another seat's turn leaves South's cards as they are (they were closed by South's play).
    virtual bool keepsHandOnOthersTurn() const { return false; }
    /// Whether a tap on a card that may not be dragged now still selects it at its release.
    virtual bool tapSelectsWithoutDrag() const { return false; }
    /// How long the cards of a finished trick take to fly to the winner's pile.
    virtual double pileMoveSeconds() const { return 0.5; }
    /// The selection a press (or a tap) makes; the skeleton's `onSelectCard` by default.
    virtual void selectCard(const CardPtr& card) { onSelectCard(card); }
    /// How far above the hand's line a card let go away from the play area comes to rest.
    virtual double returnLift(const CardPtr& card) const { return 0; }
    /// Whether that card's way back waits for the table's queued steps (Hearts' starts at once).
    virtual bool queuesCardReturn() const { return true; }
    /// Whether the hand is restacked as that card sets off (Hearts) rather than as it arrives.
    virtual bool restacksAsCardReturns() const { return false; }
    /// A card let go away from the play area is back in the hand.
    virtual void cardReturned(const CardPtr& card) {}
    /// Whether South's hand keeps its touches after a card is dropped to play, until the card is laid
    /// (Hearts): a play the server refuses then leaves the user free to try another card.
    virtual bool keepsHandWhilePlaySent() const { return false; }
    /// Whether a tap (a release close to the press) leaves the card where it was let go instead of on
    /// its press point before the selection moves it.
    virtual bool tapKeepsReleasePlace() const { return false; }
    /// Whether the cards closing up a hand after a play also take the hand marker's scale and rotation.
    virtual bool handClosesUpInMarkerPose() const { return false; }
    /// Shows the card chosen or not (its look only).
    static void showSelected(const CardPtr& card, bool selected);
    /// The look-only selection of Belote and Spades: the card becomes the one chosen, or is let go when
    /// it was chosen; no card moves.
    void toggleMarkedSelection(const CardPtr& card);
    /// Ends a running drag where the card stands (a card played or taken away meanwhile).
    void stopCardDrag();
    /// A card let go away from where it may be played goes back to its place in South's hand (saying
    /// why when it lay over the play area); a card no longer in the hand stays where it is.
    void restoreDraggedCardToInitialPosition(const CardPtr& card);

    // ---------------------------------------------------------------- staff face-up mode
  public:
    static constexpr double FACE_UP_GAP = 40;
    static constexpr double FACE_UP_TIGHT = 30;
    static constexpr double FACE_UP_SPAN_ACROSS = 400;
    static constexpr double FACE_UP_SPAN_DOWN = 270;
    /// The staff view: the three other hands face up and upright, each laid out in a line centred where
    /// the hand stands (North 8 below "hand_north", East 10 left of "hand_east", West 10 right of
    /// "hand_west"); the cards then stay put until the next deal.
    void turnCardsFaceUp();
    /// Where card i of n stands along a span from `start`: 40 units apart and centred, or, when the span
    /// leaves 30 units a card or less, that share from the span's start.
    static double faceUpPlace(double start, double span, int i, int n);

  private:
    void dropCard(const CardPtr& card, pf::MouseEvent& release);
    CardPtr southCardOf(const pf::DisplayObject* target) const;
    std::weak_ptr<Card> draggedCard_;
    /// The card pressed outside South's turn: its release on it is a tap.
    std::weak_ptr<Card> pressedCard_;
    pf::ListenerId dragCheck_{};
    bool movedDragToTop_ = false;
};

}  // namespace zt
