#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backgammon/BackgammonBoardLayout.h"
#include "backgammon/BackgammonMoveTargets.h"
#include "graphics/table/GameScreen.h"
#include "platform/native/Sound.h"
#include "utils/Random.h"

namespace zt {

class BackgammonSystem;

/// The backgammon table: the user at "SOUTH", the opponent at "NORTH" (another player online, a bot
/// offline). The screen keeps its own picture of the board, built only from the calls it gets; it
/// lets the user throw the dice and move checkers by taps and drags, and sends the user's actions to
/// "BackGammonController" online or, in the training room, to the referee `BackgammonSystem`: on the
/// background worker when the worker already runs as the table is built, on the UI thread otherwise.
///
/// Files by concern: BackgammonGameScreen.cpp (making, the referee's place, calls, players, turns,
/// buttons, the end of a match), BackgammonGameScreenPieces.cpp (checkers on the board, moves, the
/// suggestion), BackgammonGameScreenSelection.cpp (selection, destination markers, dragging, the
/// moves sent) and BackgammonGameScreenDice.cpp (the roll-off, throws and the dice on screen).
class BackgammonGameScreen : public GameScreen {
  public:
    static constexpr const char* COLOR_KEY = "backgammon_color";
    static constexpr const char* SPEED_KEY = "backgammon_speed";
    using Clip = pf::MovieClipPtr;

    BackgammonGameScreen(const std::string& gameType, const std::string& roomType,
                         const std::string& playerId, const pf::Value& extraArg, bool autoBot = false,
                         bool loadGame = false);
    ~BackgammonGameScreen() override;
    std::string typeName() const override { return "BackgammonGameScreen"; }
    std::string getGameName() const override { return "BackGammon"; }

    static const pf::MethodTable& backgammonMethods();
    const pf::MethodTable& methodTable() const override { return backgammonMethods(); }
    /// The calls only the training table's own referee makes.
    const pf::MethodTable& serverMethodTable() const override;

    pf::MovieClipPtr getGameScreen() override;
    void propagateMethod(const std::string& method, pf::ListPtr param = nullptr, ResultCallback callback = {},
                         ResultCallback errorCallBack = {}) override;
    /// Leaving the table stops its referee (after the table's save), wherever it runs.
    void deInit() override;

    // ---------------------------------------------------------------- players, turns, the end
    void createBotDifficultyDialog();
    void enterPlayer(const std::string& seat, const std::string& nick, const std::string& avatar) override;
    void enterMyPlayer();
    void setUserVip(const std::string& seat, bool isVip) override;
    void hideHand(const std::string& seat) override;
    void beginDistribution2();
    void setCurrentPlayer(const std::string& seat) override;
    void refreshCurrentPlayer(const std::string& seat);
    void showNewPlayTimeBackgammon(int playTime, const std::string& seat);
    void refreshStuff(bool sweepstake);
    void endGameBackgammon(int pointsSouth, int pointsNorth);
    void endGame(const pf::MapPtr& gameInfo) override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onSelectBotLevel(int level) override;
    void toggleHints(bool on) override;
    void checkHints();
    void hintsClicked();
    void buttonColorClicked();
    void buttonSpeedClicked();
    /// The referee's interstitial at the end of a match: the advertising service is asked for one.
    bool onRefereeInterstitial();

    // ---------------------------------------------------------------- pieces on screen
    void showBoardNumbers(bool south);
    void createPiece(const std::string& color, int tile, const std::string& myColorP);
    void movePiece(int piecePos, int newTile, int diceId, const std::string& bearOffPosition = "",
                   bool fromServer = true);
    void bearOffPiece(const std::string& color, int oldPiecePos, int diceId, bool fromServer = true);
    void rescuePiece(const std::string& color, int newPos, int diceId);
    void capturePiece(int piecePos);
    void noLegalMoves(const std::string& forcedPosition = "");
    void showPanel(const std::string& key);
    void finishLoading(bool notPlayed);
    int getPieceX(int tile, bool bearOff = false, int index = -1, const std::string& side = "") const;
    int getPieceY(int tile, double index, const std::string& side = "", bool bearOff = false) const;
    int getHighlightX(int tile, bool bearOff = false) const;
    int getHighlightY(int tile, double index, bool bearOff = false, bool capture = false) const;
    /// [column, index] of a checker on the board; empty when it stands on none.
    std::vector<int> getTileAndIndexOfPiece(const Clip& piece) const;
    int getCaptureTileByPosition(const std::string& side) const;
    int getCaptureIndex(int column) const;
    std::string getMyPlayDirection() const;
    std::string getPositionByColor(const std::string& color) const;
    std::string getColorByPosition(const std::string& side) const;
    /// The side of a colour the referee or the server names: the user's colour is SOUTH's.
    std::string getPositionFromSystemColor(const std::string& color) const {
        return getPositionByColor(color);
    }
    static std::string getOtherColor(const std::string& color);
    void initPiecesOnBoardMap();
    Clip getSuggestedPieceForSelection();
    void suggestPiece();
    void moveToTop(const pf::DisplayObjectPtr& obj) override;
    void moveInterfaceToTop();
    void ultraWidePortraitAdjustChildY() override;
    void moveChairOut(const std::string&) override {}
    void moveChairIn(const std::string&) override {}
    void chairOut() override;
    void chairIn() override;

    // ---------------------------------------------------------------- selection and moves
    void enablePiece(const Clip& piece);
    void disablePiece(const Clip& piece);
    void enableSouthPieces();
    void disableSouthPieces();
    bool haveCapturedPieces() const;
    void selectPiece(const Clip& piece);
    std::vector<std::string> highlightPossibleMovements(int point);
    std::vector<int> getUnusedDices() const;
    bool canSouthBearOff() const;
    /// Whether a die that carries the checker on the point beyond the edge to `target` may bear it off.
    bool checkIfCanBearOffPossibleTile(int point, int target) const {
        return movesFor().checkIfCanBearOffPossibleTile(point, target);
    }
    /// A drop zone's number to its point and back: 25 - n when the user moves downward, else n.
    int checkIfInvertTile(int n) const { return userMovesDown() ? 25 - n : n; }
    void clearHighlights();
    /// The chosen destination (a move or capture marker, or a drop zone whose tile holds its point)
    /// sent as the single steps it takes.
    void propagatePlay(const pf::DisplayObjectPtr& target);
    void propagateMove(int from, int to);
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    /// The checker back to its slot in 0.25 s; the tween, or none when the checker stands on no point.
    /// `queued`: the tween waits on the animation queue.
    pf::TweenPtr returnPieceToPlace(const Clip& piece, bool queued = false);
    void updatePieceFrame(const Clip& piece, const std::string& seat, bool top, bool keepOrientation = false,
                          bool withSound = true);
    static void highlightPiece(const Clip& piece, bool on = true);
    std::string getPieceColor(const std::string& seat) const;
    int getTileIndex(const Clip& piece) const;
    /// The user's entries as last placed (tests and the suggestion read them).
    const std::vector<BackgammonMoveTargets::Target>& shownTargets() const { return targets_; }
    /// The user's destinations judged on the screen's own board and dice.
    BackgammonMoveTargets movesFor() const;
    /// The user moves from 24 toward 1 (entering from 25).
    bool userMovesDown() const;

    // ---------------------------------------------------------------- dice
    void sweepstakePlayer(const std::string& pos);
    void rollDiceSweepstake(int numberRolled, int diceId, const std::string& color, bool fromServer = true);
    void playerSweepstaked(const std::string& pos);
    void rollBothDices(int numberRolled1, int numberRolled2, const std::string& color,
                       bool fromServer = true);
    void refreshDices(bool thrownDices, int diceValue1, int diceValue2, bool halfUsed1, bool halfUsed2,
                      bool used1, bool used2, const std::string& currentColor, bool load = false);
    void prepareDicesForPlay(const std::string& position);
    bool southHasPossibleMovements() const;
    void diceClickedNoEvent();
    void enableDice(const Clip& dice);
    void disableDice(const Clip& dice);

    /// The user may act on the board: the user's turn is shown and no later call gave it away (the
    /// opponent's turn and throw arrive at once, while the turn's change waits behind the animations).
    bool userMayMove() const { return isMyTurn() && turnCalled == "SOUTH"; }

    // ================================================================ state (shared by the files)
    int pieceColors = 0;
    int gameSpeed = 1;
    std::string myColor = "WHITE";
    std::array<std::vector<Clip>, 26> piecesOnBoard{};
    bool boardBuilt = false;
    std::vector<Clip> bearOffSouth, bearOffNorth;
    std::vector<Clip> piecesSouth, piecesNorth;
    int playersOnSweepstake = 2;
    bool afterSweepstake = false;
    bool isRefreshing = false;
    std::string oldCurrentPlayer;
    /// The seat of the last turn call, at once (the turn shown follows on the animation queue).
    std::string turnCalled;
    int rolledDice1 = 0, rolledDice2 = 0;
    bool usedDice1 = false, usedDice2 = false, halfUsedDice1 = false, halfUsedDice2 = false;
    int serverRolled1 = 0, serverRolled2 = 0;
    int waitingMovements = 0;
    Clip selectedPiece, lastMovedPiece;
    /// The message panel of the roll-off and of a turn without moves (on the GUI layer).
    Clip sorteioMsg;
    pf::MapPtr mapData;
    std::string myPointsData;
    std::shared_ptr<BackgammonSystem> referee;
    // Dice.
    bool diceAnimationStarted = false, diceAnimationWaiting = false;
    double futureDicePositionX1 = 0, futureDicePositionX2 = 0;
    Clip movingDice;
    bool startedDraggingDice = false;
    bool loaded = false;
    // Dragging.
    double initialDragX = 0, initialDragY = 0;
    bool movedDragToTop = false;

  protected:
    void buildTable() override;

  private:
    static void addBackgammonMethods(pf::MethodTable& t);
    // BackgammonGameScreen.cpp
    void initScreen();
    void chooseReferee();
    /// Hands the saved referee to the worker; false when there is none to hand (nothing saved, or
    /// a save kept aside).
    bool resumeOnWorker(const pf::Value& user);
    /// A new referee on the worker, from the level dialog on.
    void startOnWorker(const pf::Value& user);
    void attachReferee(BackgammonSystem& made);
    bool workerMode() const;
    void initFinalScreen(int pointsSouth, int pointsNorth);
    void restartScreen();
    // BackgammonGameScreenPieces.cpp
    BackgammonBoardLayout layout() const;
    std::string sideOf(const Clip& piece) const;
    bool isSouth(const Clip& piece) const { return sideOf(piece) == "SOUTH"; }
    /// Flies one checker to its place; its tween when `append`, else none (the tween runs either
    /// way). `refresh`: a checker being created.
    pf::TweenPtr animatePiece(const Clip& piece, int tile, const std::string& position, int indexOnTile,
                              bool append = true, bool bearOff = false, bool refresh = false);
    void placeDropZones();
    void showStars(double x, double y);
    void playSound(const std::string& id);
    void playPieceSound();
    void playQuackSound();
    /// The capture sound of a side (no call of the table's plays it).
    void playCapturaSound(const std::string& side);
    std::vector<Clip> checkers() const;
    std::string colourOf(const std::string& seat, int palette) const;
    // BackgammonGameScreenSelection.cpp
    Clip markerOf(const std::string& kind, int entry) const;
    void highlightClicked(pf::MouseEvent& e);
    void chooseEntry(int entry, pf::Event* e);
    void checkDrag();
    void checkHighlightMovement(const Clip& piece);
    void onSelectPiece(pf::MouseEvent& e);
    void enableDragEvent(int destination);
    void onStageMouseUp(pf::MouseEvent& e);
    void dropChecker(const Clip& piece, pf::MouseEvent& e);
    /// The point a marker of the entry stands for (-100 when it stands for none).
    int markerTile(int entry) const;
    /// The `tile` of a marker or a drop zone: the point it stands for (-100 when none is set).
    int tileOf(const pf::DisplayObject& markerOrZone) const;
    // BackgammonGameScreenDice.cpp
    Clip dice(int n) const;
    pf::Point diceSpot(const std::string& side, int n, const std::string& kind) const;
    void animateDice(const std::string& side, int index, int value1, int value2);
    void showDiceResult(int value, const std::string& side, const Clip& die, bool doubles, int index,
                        bool sweepstake, pf::Point start, pf::Point offset);
    double getRandomDiceVariation(const std::string& side, int index, bool sweepstake);
    void playDadoSound();
    void mouseDownHandlerDice(pf::MouseEvent& e);
    void mouseUpHandlerDice(pf::MouseEvent& e);
    void stopDiceFollowing();
    void diceClicked();
    void consumeDie(int diceId, std::vector<pf::AnimationPtr>& steps, double delay);

    bool loadGame_ = false;
    bool endPending_ = false;
    std::vector<BackgammonMoveTargets::Target> targets_;
    int targetsPoint_ = -1;
    Clip dragged_;
    pf::ListenerId dragFrame_ = 0;
    pf::ListenerId stageUp_ = 0;
    pf::ListenerId diceFrame_ = 0;
    /// The dice's landing spread and the sounds' choice (nothing of the game).
    Random random_{0};
    /// The `tile` of the markers and drop zones, by name.
    std::map<std::string, int> tiles_;
    void prepareSounds();

  public:
    /// The checker, dice and capture sounds as the sound store held them when the table was built:
    /// one not downloaded by then stays silent at this table.
    std::vector<std::shared_ptr<pf::Sound>> pieceSounds;
    std::vector<std::shared_ptr<pf::Sound>> dadoSounds;
    std::shared_ptr<pf::Sound> capturaSound1, capturaSound2;
};

}  // namespace zt
