#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "graphics/table/TableInterstitial.h"
#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Timeline.h"

namespace zt {

class Card;
class TrucoGame;

/// The one table of the five Truco game types ("TRUCO", "TRUCOMANO",
/// "TRUCOMINEIRO", "TRUCOMINEIROMANO", "TRUCOESPANHOL"). Online the server's
/// Truco controller drives it; in the training room it owns a local
/// `TrucoGame` that receives the same calls and calls the table back under
/// the same names (trucoMethods()).
///
/// The definition is spread over files by concern: TrucoGameScreen.cpp
/// (set-up and state, the local engine, the Spanish answer dialog, the
/// envido and flor results, the manilha title), TrucoGameScreenButtons.cpp
/// (call buttons), TrucoGameScreenCards.cpp (the pile, the deal, the hand and
/// card play), TrucoGameScreenCalls.cpp (calls shown, manilhas, signs),
/// TrucoGameScreenTurns.cpp (turns, timers, end of hand and game) and
/// TrucoGameScreenTutorial.cpp (the table tutorial and the bots' reactions).
class TrucoGameScreen : public GameScreen {
  public:
    TrucoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~TrucoGameScreen() override;
    std::string typeName() const override { return "TrucoGameScreen"; }

    /// What the Truco controller (the server or the local engine) may call on the table.
    static const pf::MethodTable& trucoMethods();
    const pf::MethodTable& methodTable() const override { return trucoMethods(); }
    /// The calls only a training table's own engine makes (a new engine, the save switch, the
    /// bot seats, the tutorial and resume steps): the server reaches every other one.
    static const std::vector<std::string>& engineOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override;

    // ---------------------------------------------------------------- set-up and state
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Truco"; }
    void init() override;
    void reinit() override;
    double onPayDelay() const override { return 2; }
    pf::Point getAchievementIconPos() const override { return {750, 0}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }
    void ultraWidePortraitAdjustChildY() override;
    void setTableType(const std::string& tableType, bool useTypeForColor = true) override;
    void sendTicket(const std::string& text, const std::optional<std::string>& eventData, TicketCallback onOk,
                    TicketCallback onError, pf::DisplayObject* overlay = nullptr) override;
    void onEndFriendlyPropose(const std::string& playerId, const pf::MapPtr& playersIdsAlias,
                              const std::string& myPlayerId, const std::string& playerNick) override;
    void onEndFriendlyFinished(bool sucess) override;
    /// A fresh local engine, which then starts its confirmation.
    void createLocalSystem();
    /// The saved engine of the game type, given this table and replayed onto it; false when there is none.
    bool restoreLocalSystem();
    // What the local engine writes on the table.
    void setCanSave(bool can) { canSave = can; }
    void setTrucoButtonBlockedForTutorial(bool blocked) { isTrucoButtonBlockedForTutorial = blocked; }
    void setEnvidoAlreadyPlayed(bool played) { envidoAlreadyPlayed = played; }
    void setOpponentAskTruco(bool asked) { opponentAskTruco = asked; }
    /// The scoreboard's match clock starts at that time of the loop clock (a restored match).
    void setScoreboardStart(double startMs);
    void ignoreBotLevelSelection();
    /// Puts the bot-level dialog on the dialog layer; the level chosen seats the engine's bots.
    void addBotDificultyDialog();
    bool isTwoPlayers() const;
    bool isPaulista() const;
    bool isMineiro() const;
    bool isEspanhol() const;
    /// "paulista", "mineiro" or "espanhol".
    std::string variationWord() const;
    void acceptEnvidoOrFlor(const pf::MapPtr& scores, int teamWinner, int playLevel, bool haveIWon,
                            int points);
    void runawayEnvidoOrFlor();
    void showPlayResults(const pf::MapPtr& scores, int teamWinner, int playLevel, bool haveIWon, int points);
    void showScoreBalloons(const pf::MapPtr& scores, int teamWinner);
    void showWaitingPlayDialog(int playLevel);
    void hideWaitingPlayDialog();
    void setupSpanishDialog(const std::string& frame, const std::string& message = "",
                            const std::string& avatarFrame = "", const std::string& playerName = "",
                            const std::string& avatarObject = "");
    static std::string getPlayName(int playLevel);
    void setTrucoPanelText();
    /// The dialog's label of a call key ("trucar", "envido", "contraFlor" ...), read at construction.
    std::string trucoEspanholText(const std::string& key) const;
    /// The hand panel shows a landscape frame; a "portrait_ads" frame.
    bool isPlayerHandLandscapeFrame() const;
    bool isPlayerHandPortraitAdFrame() const;

    // ---------------------------------------------------------------- call buttons
    void sendTrucoChoice(const std::string& choice);
    void sendEnvidoChoice(int code);
    void sendFlorChoice(int code);
    void setTrucoCallId(int callId) { currentTrucoCallId = callId; }
    bool canPlayEnvido(bool isAnswer = false) const;
    bool canPlayFlor(bool isAnswer = false) const;
    void changePlayerHandFrameTo(const std::string& frame, bool showButtons);
    void updateSpanishDialog(bool visible, bool isAnswer = false, const std::string& playerName = "");
    void setupCardMark();
    void handlePlayerTurn();
    void onAccept(pf::Event* e = nullptr);
    void onRunaway(pf::Event* e = nullptr);
    void onRunawayTime();
    void setTrucoBtnText();
    void updateTrucoButton();
    /// The presses of the truco, accept and run buttons (the hand panel's, or the Spanish dialog's
    /// `button`); each answers when the button's press animation ends.
    void onTrucoButtonPressed(const pf::MovieClipPtr& button = nullptr);
    void onAcceptButtonPressed(const pf::MovieClipPtr& button = nullptr);
    void onRunawayButtonPressed(const pf::MovieClipPtr& button = nullptr);
    /// The Spanish envido and flor presses with their call code.
    void handleEnvido(int code, const pf::MovieClipPtr& button = nullptr);
    void handleFlor(int code, const pf::MovieClipPtr& button = nullptr);
    /// Moves the truco, accept and run buttons out of view; they take no taps there.
    void parkTrucoButtons();
    /// The truco button's label for a level (paulista 3 "6+", mineiro 10 "12+" ...); with the English
    /// forms the first call reads "3+" (paulista) or "4+" (mineiro) in English.
    void setTrucoLabel(unsigned level, bool englishForms);
    /// The user's cards as dealt: those in hand and those already played in this round.
    std::vector<std::shared_ptr<Card>> getPlayerStartHand() const;
    /// The user's envido and flor points, worked out from the starting hand.
    unsigned calculateEnvidoValue();
    unsigned calculateFlorValue();

    // ---------------------------------------------------------------- hand and card play
    void createDeck(bool refresh = false);
    void beginDistribution() override;
    void distribute(const std::string& pos, const std::string& piece) override;
    void distribute2(const std::string& pos, const std::string& piece, bool refresh = false);
    void changeCardType(const std::string& cardType) override;
    void toggleHints(bool on) override;
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void hideHand(const std::string& position) override;
    void hidePlayTime(const std::string& position = "SOUTH") override;
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    std::shared_ptr<Card> getSelectedCard() const;
    void selectCard(const std::shared_ptr<Card>& card);
    void hideCardMarks();
    void showPlayAndHideHelp(bool on = false);
    void lockDrag();
    void unlockDrag();
    /// Moves the user's cards to the hand panel's place set `mark` ("card_", "mini_card_",
    /// "idle_card_"); with play false the moves are answered unstarted. Empty when a place is missing.
    std::vector<pf::TweenPtr> gotoMark(const std::string& mark, std::function<void()> onCompleted = {},
                                       double duration = 1, bool play = true);
    /// The start step of a card's move (dealt or played): it shows, and the deal sound plays once.
    void onCardAnimStart(const std::shared_ptr<Card>& card);
    /// A press on an own card: the selection and the hints.
    void onSelectCard(const std::shared_ptr<Card>& card);
    /// The end of a drag of `card` (the stage's release or the card's own).
    void mouseUpCard(const std::shared_ptr<Card>& card, pf::MouseEvent* e = nullptr);
    /// Turns an own card face down or up (never in the iron hand nor the Spanish variant).
    void onFlipCard(const std::shared_ptr<Card>& card);
    /// A press on the flip button.
    void flipPressed(pf::MouseEvent& e);
    /// A tap on the pile's top card: plays the selected card face down.
    void onPlayCardFliped(pf::Event* e = nullptr);
    /// Sends the play of a card with its result callback: a refusal lets the user play again.
    void sendPlay(const Card& card);
    /// Plays the selected card; true when a play was sent.
    bool onPlayCard(pf::Event* e = nullptr);
    /// A press on an own card while the answer buttons are up.
    void onSelectCardMidTrucoCalled(pf::Event* e = nullptr);
    // The tutorial's deck choice.
    void changeCardsToFrenchCards(pf::Event* e = nullptr);
    void changeCardsToSpanishCards(pf::Event* e = nullptr);
    void changeCardTypeBySelection(const std::string& style);
    /// The store key of the user's card style for this game type.
    std::string cardTypeKey() const;
    /// The protocol's card id of a clip (the clip itself shows the suit and value part of it).
    void setPieceId(Card& card, const std::string& id);
    std::string pieceIdOf(const Card& card) const;

    // ---------------------------------------------------------------- calls shown, manilhas, signs
    /// A truco call or raise: `askTruco` at once, the rest as a queued step (trucoCalledTimeline).
    void trucoCalled(int level, bool opponent, const std::string& nick, int callId = 0);
    void trucoCalledTimeline(int level, bool opponent, const std::string& nick, int callId = 0);
    void envidoCalled(int level, bool calledByOponent, const std::string& nick, int points = -1);
    void envidoCalledTimeline(int level, bool calledByOponent, const std::string& nick, int points = -1);
    void florCalled(int level, bool calledByOponent, const std::string& nick, int points = -1);
    void florCalledTimeline(int level, bool calledByOponent, const std::string& nick, int points = -1);
    void trucoAnswered(const std::string& answer, const std::string& nick = "");
    void envidoOrFlorAnswered(const std::string& answer, const std::string& nick = "");
    void trucoAccepted(int value, bool didMyTeamAskForTruco = false);
    /// The accepted animation with its standard end (acceptAnimCallback).
    void trucoAcceptAnim(bool didMyTeamAskForTruco = false);
    /// The accepted animation with another end action (the envido and flor results end it with
    /// clearAcceptAnim alone).
    void trucoAcceptAnim(bool didMyTeamAskForTruco, std::function<void()> callback);
    void trucoRunAnim(bool didMyTeamAskForTruco = false);
    void runawayTruco(bool didMyTeamAskForTruco = false);
    void updateScore(int team1, int team2, int handValue);
    void showVira(const std::string& card);
    /// Whether the text is a card's code of the Truco decks.
    static bool isCardCode(const std::string& code);
    void updateManilhasTruco();
    void updateManilhasTrucoMineiro();
    void refreshManilhasTrucoMineiro();
    void updateManilhasTrucoEspanhol();
    void refreshManilhasTrucoEspanhol();
    void elevenHand(bool opponent);
    /// The user's team decides its hand of eleven: the answer buttons and the decision timer.
    void elevenHandSetup();
    void elevenHandAccepted(bool opponent);
    void setElevenHand(bool eleven = true);
    void signsMappingAcquired(const pf::ListPtr& signs);
    void playerSign(const std::string& position, int sign);
    /// The user's side must answer a truco call: the answer buttons, the small cards, the loop.
    void showAnswerTrucoButtons(const std::string& playerName = "");
    /// The accepted clip leaves; the tutorial may step on and saving is allowed again.
    void clearAcceptAnim();
    /// The signs panel of the hand panel's current frame; the other two are hidden.
    pf::MovieClipPtr getSmilePanel();
    /// Opens the signs panel when it is closed and closes it when it is open.
    void smilePanelClicked(const pf::DisplayObjectPtr& closeButton = nullptr);
    /// The hand panel to the front, with the user's cards still above its tray.
    void raiseHandPanel();
    /// The call animations raise the stage's frame rate to this while they play.
    static constexpr double CALL_ANIMATION_FPS = 30;
    /// How long a truco, envido or flor call clip shows.
    static constexpr double CALL_ANIMATION_S = 1.8;
    /// The voice of a truco call (paulista and mineiro) and of a Spanish truco call.
    static std::string trucoCallVoice(int level);
    static std::string spanishTrucoCallVoice(int level);
    static std::string envidoCallSound(int level);
    static std::string florCallSound(int level);
    /// The sound of a truco, envido or flor answer by the seat; none for a raise.
    static std::string answerSound(const std::string& answer, const std::string& seat);
    void playAnswerSound(const std::string& answer, const std::string& seat);
    /// The frame of `trucoCall` for a level, without the seat; empty for a level without one.
    std::string trucoCallFrame(int level) const;
    /// The paulista manilha's text for the vira's value.
    static std::string paulistaManilhaText(int viraValue, bool spanishSuited);

    // ---------------------------------------------------------------- turns, timers, end of hand and game
    void setCurrentPlayer(const std::string& position) override;
    void setCurrentPlayerImpl(const std::string& position);
    void showNewPlayTimeTruco(int playTime, const std::string& pos);
    void showNewPlayTimeTrucoImpl(int playTime, const std::string& pos);
    void playPiece(const std::string& pieceId, const pf::ListPtr& info);
    void endTurn(const std::string& pos);
    void endTurnTied(const pf::ListPtr& positions, bool updateScore = true);
    void updateScoreLigth(const pf::ListPtr& positions, int turn, bool reenter = true);
    void sumTurn();
    void endMatch();
    void endGame(const pf::MapPtr& gameInfo) override;
    void endGameTruco(const pf::MapPtr& gameInfo);
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onGameEnded() override;
    void deInit() override;
    void notifyServerGameEnded() override;
    void vibrateAndSound() override;
    void playLightTime() override {}
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    void languageChanged() override;
    void setBallonPosition(const pf::DisplayObjectPtr& ballon, const std::string& pos) override;
    void enableCardToPlay(const std::shared_ptr<Card>& card);
    void disableCardToPlay(const std::shared_ptr<Card>& card);
    void stopPlayTime(const std::string& pos);
    /// The answering team's bars while a call (or the other team's hand of eleven) waits.
    void trucoCalledPlayTimer(bool opponent);
    void trucoCalledPlayTimerImpl(bool opponent);
    bool isManilha(const std::string& pieceId) const;
    /// The zap among face-up manilhas: "e01" in the Spanish variant, the manilha of "p" otherwise.
    bool isZap(const std::string& pieceId) const;
    /// The hand of eleven of both teams, read from the score (not from the scoreboard's texts).
    bool isInIronHand() const;
    /// Landscape unless portrait tables are enabled for the game type and the screen is portrait.
    bool isLandscape() const;
    void shuffleDeck();
    void playCardSound();
    void removeDiscardPile(const std::shared_ptr<Card>& card);
    /// The queue runs on after an interstitial of the end of a hand.
    void continueAfterAd();
    /// The other team's zap has reached the middle of the screen.
    void onZapBreakScreen();
    void glassBreakEndAnime();
    /// The user's team's zap.
    void trucoGatoAnim();

    // ---------------------------------------------------------------- tutorial and bot reactions
    void setShowTutorial(bool isEnabled) { tutorialEnabled = isEnabled; }
    /// Opens the overlay when the switch is on and none was opened at this table (the user's turn).
    void showTutorial(bool needShowIronHand = false);
    void showTutorialTrucoEspanhol();
    void nextTutorialFrameEspanhol() {}
    void attemptReactionRun();
    void attemptReactionTrump();
    void attemptReactionZap();
    /// The next and yes controls.
    void continueTutorial();
    void exitTutorial(pf::Event* e = nullptr) override;
    /// Ends the tutorial (completed when a tap closes it, skipped otherwise) and replaces the table.
    void closeTutorial(pf::Event* e = nullptr);
    void initTutorialScreen();
    /// One step of the tutorial.
    void nextTutorialFrame();
    void showIronHandTutorial();
    /// Closes this table and opens a fresh one of the same kind, whose game is no tutorial.
    void reinitGameScreen();
    // What the other concerns tell the tutorial.
    /// The user's turn has begun and the cards are playable.
    void tutorialOnUserTurn();
    /// The truco button was pressed (and is not blocked); the cards are already unplayable.
    void tutorialTrucoButtonPressed();
    /// A card was played (sent).
    void tutorialOnCardPlayed();
    /// A hidden play while an overlay exists is refused with the lesson's message: true then.
    bool tutorialRefusesHiddenPlay();
    /// The answer timers of a call have started.
    void tutorialOnCallTimer();
    /// A run while the tutorial waits for the end of the game is refused with the lesson's
    /// message: true then.
    bool tutorialRefusesRun();
    /// The end of a game the tutorial waits for: its last page shows instead of the end-of-match
    /// screen; true then.
    bool tutorialHoldsEndGame();
    /// The page (1 to 22) of an overlay frame, and the first frame of a layout's copy.
    static int tutorialPage(int frame) { return (frame - 1) % TUTORIAL_PAGES + 1; }
    static constexpr int TUTORIAL_PAGES = 22;
    /// The copy (1 to 5) of the overlay's pages for this screen and user.
    int tutorialCopy() const;
    /// The overlay's symbol for the game type.
    static std::string tutorialSymbol(const std::string& gameType);
    static const std::vector<std::string>& oppReactionsZap();
    static const std::vector<std::string>& oppReactionsTrump();
    static const std::vector<std::string>& partnerReactionsZap();
    static const std::vector<std::string>& partnerReactionsTrump();
    static const std::vector<std::string>& userRunsFromTruco();

    // ================================================================ state
    bool loadGame = false;
    std::shared_ptr<TrucoGame> engine;
    std::string orientationString;
    pf::MovieClipPtr playerHand;
    unsigned currentTurn = 0;
    unsigned trucoLevel = 1;
    unsigned envidoLevel = 0;
    unsigned florLevel = 0;
    unsigned envidoHandValue = 0;
    unsigned florHandValue = 0;
    bool askTruco = false;
    bool inTruco = false;
    bool isTrucoCalledByMyTeam = false;
    bool opponentAskTruco = false;
    bool opponentAskEnvido = false;
    bool opponentAskFlor = false;
    bool isTrucoRaise = false;
    bool envidoAlreadyPlayed = false;
    int currentTrucoCallId = 0;
    bool isInElevenHand = false;
    bool myTeamIsInElevenHand = false;
    bool waitingElevenHandResponse = false;
    bool isPlayButtonBlocked = false;
    std::map<std::string, std::vector<std::shared_ptr<Card>>> hands;
    std::map<std::string, std::vector<pf::DisplayObjectPtr>> handsMark;
    std::vector<std::shared_ptr<Card>> allCards;
    std::vector<std::shared_ptr<Card>> deck;
    std::vector<std::shared_ptr<Card>> discard;
    std::shared_ptr<Card> viraCard;
    std::shared_ptr<Card> currentViraCard;
    bool isMyturn = false;
    bool canPlayCard = false;
    bool canUnflip = false;
    bool flippedWithFlipButton = false;
    bool dragLocked = false;
    std::shared_ptr<Card> cardDragged;
    double oldX = 0;
    double oldY = 0;
    bool distributing = true;
    bool firstDist = true;
    bool firstGame = true;
    bool playDistSound = false;
    bool fromRefresh = false;
    bool myTeamWonTurn = false;
    bool helpEnabled = true;
    double realButtonsX = 0;
    double realButtonsY = 0;
    pf::MovieClipPtr spanishDialog;
    double spanishDialogOriginalY = 0;
    pf::Point smilePanelInitPos;
    double smilePanelClosedPosX = 0;
    double smilePanelClosedPosY = 0;
    bool smilePanelOpen = true;
    pf::MovieClipPtr trucoAcceptAnimMC;
    pf::MovieClipPtr trucoRunAnimMC;
    pf::MovieClipPtr trucoGatoAnimMC;
    /// The `FlipCardButton` and `GlassBreakMovie` clips, made by their symbols.
    pf::MovieClipPtr flipButton;
    pf::MovieClipPtr glassBreak;
    pf::TimelinePtr handTimeline;
    pf::TimelinePtr flipButtonTimeline;
    pf::TweenPtr glassBreakTween;
    /// Points of both teams as the controller last sent them (the iron hand is read from them).
    int teamScores[2] = {0, 0};
    // tutorial
    TableTutorial tutorial;
    bool tutorialEnabled = false;
    bool isTrucoButtonBlockedForTutorial = false;
    bool needContinueTutorial = false;
    bool waintingBotAskTrucoTutorial = false;
    bool waintingPlayerWinTutorial = false;
    bool waitingIronHandHappenTutorial = false;
    bool needShowIronHandTutorial = false;
    bool isFrechCardSelected = false;

    static const std::vector<std::string>& trucoSigns();
    static const std::vector<std::string>& trucoVoices();
    static const std::vector<std::string>& cardSounds();

  protected:
    void buildTable() override;

  private:  // set-up and call buttons
    /// One button of the Spanish dialog: its label key, text field, background and icon frames, press.
    struct SpanishButton {
        std::string label;
        std::string textType;
        std::string bgColor;
        std::string icon;
        std::function<void(const pf::MovieClipPtr&)> press;
    };
    void setUpTableParts();
    void setUpPanelsAndHints();
    void setUpSeats();
    void setUpSignsPanel();
    void wireSignsPanelClose(const pf::MovieClipPtr& panel);
    void runGauchoAnim(int playLevel, const pf::MovieClipPtr& dialog);
    void hidePlayResults();
    void showButtonsOfFrame(const std::string& frame);
    void listenToTap(const pf::MovieClipPtr& button, std::function<void()> fn);
    void stopListeningToTap(const pf::MovieClipPtr& button);
    void setCardsNeedTakeAction(bool on);
    void onPlayerCalledTruco();
    void accept(bool pressed);
    /// The other team's truco call waits for the user's answer, not given yet.
    bool trucoAnswerDue() const;
    void handleContest(bool flor, int code, const pf::MovieClipPtr& button);
    void playPress(const pf::MovieClipPtr& button, bool spanish, std::function<void()> onEnd);
    void releaseUserCards();
    void enableUserCards();
    // The Spanish dialog's groups; each answers whether it set buttons.
    bool showFlorButtons(const std::string& playerName);
    bool showFlorAnswerButtons();
    bool showEnvidoButtons(const std::string& playerName);
    /// The answers to the other team's envido (or flor) call at that level.
    void showContestAnswer(bool flor, unsigned level, const std::string& playerName);
    bool showTrucoButtonEspanhol(bool isAnswer, const std::string& playerName);
    void showSpanishDialog();
    void hideSpanishDialog();
    void clearButtonCallbacks();
    void setupButton(const pf::MovieClipPtr& button, const std::string& text, const std::string& textType,
                     const std::string& bgColor, const std::string& icon,
                     std::function<void(const pf::MovieClipPtr&)> callback);
    void setupButtonGroup(const std::vector<SpanishButton>& buttons);
    SpanishButton trucoCallButton(const std::string& label, const std::string& icon);
    SpanishButton acceptTrucoButton();
    SpanishButton refuseTrucoButton();
    /// An envido (or with flor, a flor) button of the call code, or its accept or refuse.
    SpanishButton contestButton(bool flor, int code);
    std::map<std::string, std::vector<std::shared_ptr<Card>>> getHandSuitsCount();
    static std::vector<int> getCardValues(const std::vector<std::shared_ptr<Card>>& cards);

    std::map<std::string, std::string> trucoEspanholTexts;
    /// Dialog button to the tap handler registered on it.
    std::map<const pf::DisplayObject*, std::pair<std::weak_ptr<pf::DisplayObject>, pf::ListenerId>>
        buttonEspanholCallbackMap;
    /// The truco, accept and run buttons' tap handlers while they are placed.
    std::map<const pf::DisplayObject*, std::pair<std::weak_ptr<pf::DisplayObject>, pf::ListenerId>>
        realButtonTaps_;
    /// The user's cards answering a touch with "trucoNeedTakeAction" while a call must be answered.
    std::map<const Card*, std::pair<std::weak_ptr<Card>, pf::ListenerId>> needTakeActionTaps_;
    pf::ListenerId signsCloseTap_ = 0;
    std::weak_ptr<pf::DisplayObject> signsCloseButton_;
    /// The user's side has answered the truco call now pending; no answer is offered again.
    bool trucoAnswerSent_ = false;

  private:  // hand and card play, turns and timers
    /// The seat's deal target for its card number n (none past the third).
    pf::DisplayObjectPtr handMark(const std::string& seat, size_t n) const;
    void clearDeck();
    void forceSpanishCards();
    void initStuffFirstDist();
    void cardSentToHand(const std::shared_ptr<Card>& card, size_t n);
    void onOtherCardsDistributed(const std::shared_ptr<Card>& card, const std::string& seat);
    /// The place set of the hand panel's current frame.
    std::string currentMarkSet() const;
    void checkDrag(const std::shared_ptr<Card>& card);
    void stopDragCheck(const std::shared_ptr<Card>& card);
    void cancelPressTimer();
    void showFlipButtonOn(const std::shared_ptr<Card>& card);
    void removeFlipButtonFrom(const Card* card);
    void hideCard(const std::shared_ptr<Card>& card);
    void togglePlayAndHideCardHelp(bool on);
    void attachStageRelease();
    bool overPlayArea(const Card& card) const;
    bool overPile(const Card& card, bool withDeckArea) const;
    /// A delayed step on the table queue, dropped with the table.
    void queueStep(double delay, std::function<void()> fn);
    void highlightWinnerCard(const std::vector<std::shared_ptr<Card>>& cards);
    bool isMyTeam(const std::string& seat) const;
    std::shared_ptr<Card> takeFromHand(const std::string& seat, const std::string& pieceId);
    /// Both teams' points as the scoreboard shows them.
    std::array<int, 2> boardScores() const;
    /// The user's card that is the target of an event, or none.
    std::shared_ptr<Card> ownCard(const pf::EventDispatcher* target) const;
    static std::string lowerCase(std::string s);
    std::map<const Card*, std::string> pieceIds_;
    bool pressTimerArmed_ = false;

    std::map<const Card*, pf::ListenerId> cardPressListeners_;
    std::map<const Card*, pf::ListenerId> dragCheckListeners_;
    std::map<const Card*, pf::ListenerId> flipCardListeners_;
    /// The pile's cards take the tap that plays the selected card face down.
    void armPileTap();
    void disarmPileTap();
    std::vector<std::pair<std::weak_ptr<Card>, pf::ListenerId>> pileTaps_;
    pf::ListenerId stageReleaseListener_ = 0;
    pf::ListenerId playAreaTapListener_ = 0;
    pf::TaskHandle pressTime;
    std::weak_ptr<Card> flipButtonCard_;
    pf::TaskHandle endGameTrucoTask_;
    TableInterstitial interstitial_;
    /// An advert that never reports its close holds the hand's queue this long at most.
    static constexpr double AD_WAIT_S = 9;
    pf::ListenerId glassBreakListener_ = 0;

  private:
    std::weak_ptr<SystemTable> tableLink();
    /// Gives the engine the table's timers, the shared generator and the app's facts.
    void attachEngine();

  private:
    static void addSetUpMethods(pf::MethodTable& t);
    static void addButtonMethods(pf::MethodTable& t);
    static void addCardMethods(pf::MethodTable& t);
    static void addCallMethods(pf::MethodTable& t);
    static void addTurnMethods(pf::MethodTable& t);
    static void addTutorialMethods(pf::MethodTable& t);

  private:  // calls shown, manilhas, signs; the tutorial
    /// A delayed call of `delay` seconds on the table queue.
    void queueCallStep(double delay, std::function<void()> fn);
    /// Shows a call clip on the animation layer at the call animations' frame rate; after
    /// CALL_ANIMATION_S it leaves, the rate comes back once no call clip shows, and `then` runs.
    void showCallClip(const pf::MovieClipPtr& clip, std::function<void()> then);
    /// An envido (flor false) or flor call, as envidoCalledTimeline and florCalledTimeline show it.
    void contestCalledTimeline(bool flor, int level, bool calledByOponent, const std::string& nick,
                               int points);
    /// The frame of `envidoCall` or `florCall` for a level and the caller's seat; empty for none.
    static std::string contestCallFrame(bool flor, int level, const std::string& seat);
    /// The end of a truco call's clip.
    void endTrucoAnimation(int level, bool opponent, const std::string& playerName);
    /// The answer layout: in landscape the cards go to their small places and the hand panel shows
    /// as they arrive; in portrait it shows at once.
    void showSmallCards();
    /// The answer balloon of a seat: frame 1 accept, 2 run.
    void showAnswerBallon(const std::string& seat, int frame);
    /// The accepted or run-away banner in `slot` replaced by a new clip of the symbol, on its
    /// orientation's frame.
    pf::MovieClipPtr replaceBanner(pf::MovieClipPtr& slot, const std::string& symbol);
    /// The banner of `slot` on the animation layer, its `anim` played once; `end` runs when it
    /// ends while it is still the banner of `slot`.
    void playBanner(pf::MovieClipPtr& slot, std::function<void()> end);
    void acceptAnimCallback();
    void runAnimCallback();
    /// The truco button's label for a called level (no English forms).
    void setCalledTrucoLabel(int level);
    /// The manilhas panel's suits and texts; `spanishSuited` picks the suit frames and colours.
    void drawManilhas(const std::vector<std::string>& suits, const std::vector<std::string>& texts,
                      bool spanishSuited);
    void showManilhasPanelBySwitch();
    /// The hints switch as stored for the game type.
    bool storedHintsOn() const;
    void smileClicked(int panel);
    /// Shows sign n on its frame n + 1; false (logged) for a sign the clip has no frame for.
    static bool showSign(pf::MovieClip& clip, int sign);
    void disableOwnCards();
    void enableOwnCards();
    /// Places a tap handler on a clip, replacing the one this concern put there before.
    void onTap(const pf::DisplayObjectPtr& obj, std::function<void(pf::Event&)> fn);
    void offTap(const pf::DisplayObjectPtr& obj);
    /// The overlay just made, on the frame, on the GUI layer.
    void openTutorialOverlay(int frame);
    /// Translates the overlay and binds its leave control.
    void refreshTutorialControls();
    /// The page rules of the overlay's current frame.
    void applyTutorialPage();
    bool isUserTeamSeat(const std::string& seat) const;

    std::map<const pf::DisplayObject*, pf::ListenerId> taps_;
};

}  // namespace zt
