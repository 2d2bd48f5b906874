#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chess/ChessClock.h"
#include "chess/ChessNotationBox.h"
#include "chess/ChessPieceClip.h"
#include "chess/SelectSquareClip.h"
#include "graphics/component/ConfigsCountdown.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"

namespace pf {
class Bitmap;
class Event;
class Timer;
}  // namespace pf

namespace zt {

class ChessSystem;

/// The chess table: the board and its pieces for the user at "SOUTH" (the bottom) against
/// "NORTH", whichever colour he plays. It turns taps and drags on the board into the calls of the
/// chess protocol and applies the moves its controller reports: online the server's
/// "ChessController", in the training room its own `ChessSystem`, which answers the same calls and
/// calls the table back by the same names. Squares that cross the table's calls are the user's
/// screen squares (ChessBoardGeometry); the table keeps no chess rules of its own.
///
/// Files by concern: ChessGameScreen.cpp (making, calls, the engine, seats and layout),
/// ChessGameScreenInput.cpp (taps, drags, pre-moves, selection, hints and marks, applying moves),
/// ChessGameScreenPieces.cpp (the move and capture animations, captured rows, a resumed game's
/// pieces, promotion, piece colours, the hints switch) and ChessGameScreenFlow.cpp (the colour
/// choice, turns and clocks, messages, the actions panel, the end of a match). The notation box
/// is a part of its own (ChessNotationBox).
class ChessGameScreen : public GameScreen {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.ChessGameScreen";
    static constexpr int END_COUNTDOWN_S = 20;
    static constexpr double CLOCK_FIRST_START_S = 5.5;

    ChessGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~ChessGameScreen() override;
    std::string typeName() const override { return "ChessGameScreen"; }

    static const pf::MethodTable& chessMethods();
    const pf::MethodTable& methodTable() const override { return chessMethods(); }
    /// The calls only the training table's own controller makes.
    static const std::vector<std::string>& engineOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override;

    pf::MovieClipPtr getGameScreen() override;
    void createShared() override;
    double getCurrentMatchTime() const override;
    std::string getRealName() const override { return "Xadrez"; }
    pf::Point getAchievementIconPos() const override { return {720, 10}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }
    void ultraWidePortraitAdjustChildY() override;
    /// The table's own orientation: the app's while chess may be played in portrait, else landscape.
    bool isLandscape() const;

    // ---------------------------------------------------------------- board and input (protocol)
    void setColor(bool whiteAtBottom);
    void selectPiece(int square, bool selected);
    void showValidMoves(const std::vector<int>& validMoves);
    void hideSquareBorders();
    void movePiece(int from, int to, bool capture);
    void capturePiece(int square);
    ChessPiecePtr getPieceAt(int square) const;
    void onInvalidMove(bool showErrorMsg = true);
    /// The hit test: the square under the pointer now, -1 off the board.
    int getClickedBoardPositionInt() const;

    // ---------------------------------------------------------------- pieces (protocol)
    void cleanPieces();
    void refreshBoard(const std::string& letter, int topDownSquare);
    void refreshCaptured(const std::string& letter);
    void piecePromotion(const std::string& colour, int square);
    void promovePiece(int square, const std::string& letter);
    ChessPiecePtr getPieceMC(const std::string& letter) const;
    void toggleHints(bool on) override;

    // ---------------------------------------------------------------- match flow (protocol)
    void beginConfirmation() override;
    /// The problem report on the GUI layer at x = minus the table clip's y, y = 0.
    pf::Point bugReportPlace() const override;
    void setCurrentPlayer2(const std::string& seat, double playTime);
    void check(bool mate);
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void showMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void fallTheKing(int square);
    void endMatch(const pf::MapPtr& info);
    void endGame(const pf::MapPtr& info) override;
    void onGameEnded() override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void onSetOwner(const std::string& o) override { bots().keepOwner(o); }
    void playLightTime() override {}
    void drawPersonalTime(const std::string&) {}
    static std::string convertToHHMMSS(double seconds);
    void stopTimers();
    void deInit() override;

    // ---------------------------------------------------------------- notation, actions, seats
    void onMoveNotation(const std::string& move) { notation_.onMoveNotation(move); }
    void resetBox() { notation_.resetBox(); }
    void setPlayBoxVisible(bool visible) { notation_.setVisible(visible); }
    const ChessNotationBox& notation() const { return notation_; }
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void hideHand(const std::string& position) override;
    std::string getBeganAvatarEnter(const std::string& pos) const override;
    void onAskForDraw(pf::Event* e = nullptr) override;
    void onAbandonMatch();
    void toggleGameAction();

    // ---------------------------------------------------------------- what the local controller writes
    void setEndedMatch(bool ended) { endedMatch = ended; }
    void setMatchStartTime(double ms);

    // ================================================================ fields
    std::shared_ptr<ChessSystem> engine;
    /// The piece clip on each square, at slot 63 - square.
    std::vector<ChessPiecePtr> pieces = std::vector<ChessPiecePtr>(64);
    std::vector<ChessPiecePtr> allPieces;
    std::vector<ChessPiecePtr> capturedPieces;
    bool myColorIsWhite = true;
    bool isWhiteChoosed = true;
    bool endedMatch = false;
    /// The app clock when the match began; not a number before the first match. A resumed match's
    /// start may lie before the app's own start (a negative clock).
    double matchStartTime = std::numeric_limits<double>::quiet_NaN();
    int selectedPiecePosition = -1;
    int lastSelectedPieceSouth = -1;
    ChessPiecePtr lastDragedPiece;
    int lastDragedPieceInitPos = 0;
    ChessPiecePtr transpPiece;
    ChessPiecePtr lastPreDragedPiece;
    int lastPreDragedPieceInitPos = 0;
    int prePos = -1;
    ChessPiecePtr prePiece;
    bool clickPiece = false;
    std::vector<SelectSquarePtr> preSquares;
    std::vector<SelectSquarePtr> squareBorders;
    SelectSquarePtr move1, move2;
    bool hintsOn = true;
    bool showingPiecePromotion = false;
    int pieceColors = 0;
    unsigned deadPiecesWhite = 0, deadOffsetXWhite = 0, deadOffsetYWhite = 0;
    unsigned deadPiecesBlack = 0, deadOffsetXBlack = 0, deadOffsetYBlack = 0;
    pf::MovieClipPtr promotionChooser;
    pf::MovieClipPtr pieceColorSelect;
    pf::MovieClipPtr endMatchMc;
    std::unique_ptr<ChessClock> southTimer, northTimer;
    std::shared_ptr<pf::Timer> endTimer;
    ConfigsCountdown colourCountdown;
    bool gameActionsOpen = true;
    pf::MapPtr mapData;
    std::string myPointsData;

  protected:
    void buildTable() override;

  private:
    static void addChessMethods(pf::MethodTable& t);
    pf::MovieClipPtr clip(const std::string& name) const;
    pf::DisplayObjectContainer* piecesLayer() const;
    void setText(const std::string& name, const std::string& text);

    // the local controller
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();

    // input (ChessGameScreenInput.cpp)
    void pieceClicked(const ChessPiecePtr& piece);
    void boardClicked();
    void liftPiece(const ChessPiecePtr& piece, int square);
    void pieceMouseUp(bool outside);
    void sendTarget(int square);
    void clickOutOfTurn(const ChessPiecePtr& piece);
    void piecePreMouseUp();
    void boardPreClicked();
    void boardPreClickedOutOfTurn();
    void showPreMoveSquares(int target, int origin);
    void clearPreMove();
    void makeTranspPiece(const ChessPiecePtr& piece);
    void removeTranspPiece();
    void listenForRelease(const ChessPiecePtr& piece, bool preMove);
    void stopListening();
    SelectSquarePtr drawSquareBorder(int square, const std::string& frame = "blue2");
    void removeMark(SelectSquarePtr& mark);
    void wirePiece(const ChessPiecePtr& piece);
    bool isOwnTurn() const { return currentPlayerPosition == "SOUTH"; }
    /// Sends a lifted piece back to its square: at once when it never left it, else by its slide.
    void returnToSquare(const ChessPiecePtr& piece, int square);

    // pieces (ChessGameScreenPieces.cpp)
    void movePieceToPosition(const ChessPiecePtr& piece, int square,
                             std::vector<pf::AnimationPtr> tweens = {});
    std::vector<pf::AnimationPtr> makeCaptureAnim(int square, const ChessPiecePtr& capturer,
                                                  bool fromCapture = false);
    void layCaptured(const ChessPiecePtr& piece, bool rebuilt, std::vector<pf::AnimationPtr>* tweens);
    void buttonColorClicked();
    void refreshPiecesColor();
    void updatePiecesColor();
    void setColorPiece(const ChessPiecePtr& piece);
    void checkHints();
    void updateHints();
    void showValidMovesOnline();
    void promoted(const std::string& pieceName, int square);
    void cacheBoardToImage();

    // match flow (ChessGameScreenFlow.cpp)
    void setColorPieceAndInitGame(bool white);
    void removeColourChooser();
    /// Starts the colour countdown, or holds it while a leave dialog stands over the table.
    void startColourCountdown();
    void clockTick(const std::string& seat, int secondsLeft);
    void followTurnWithClocks(const std::string& seat, double playTime);
    void sendPreMove();
    void showNewPlayTimeChess(double playTime, const std::string& seat);
    void updateEndMatchTime();
    void closeEndMatchTime();
    void minimizeButtonClicked();
    void initFinalScreen(const pf::MapPtr& info);
    /// The end step (onGameEnded) after a failed end of the match, once, 3 s from now.
    void planEndStep();
    void dropClocks();
    /// The end panel's Next (its label and its button) closes it.
    void wireEndPanelNext(pf::MovieClip& panel);
    void wireActions();
    void unwireActions();
    void placeAvatarsInGame();

    ChessNotationBox notation_;
    bool loadGame_ = false;
    pf::ListenerId stageUp_ = 0;
    pf::ListenerId pieceOutside_ = 0;
    pf::MovieClip* listenedPiece_ = nullptr;
    bool listeningPreMove_ = false;
    pf::TaskHandle northStart_, southStart_;
    pf::TaskHandle endStep_;
    std::shared_ptr<pf::Bitmap> boardCached_;
    pf::Point gameActionsPanelInitPos_;
    struct BoardSize {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    } boardInitSize_;
    std::vector<pf::ListenerId> actionListeners_;
};

}  // namespace zt
