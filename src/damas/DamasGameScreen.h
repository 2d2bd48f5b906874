#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chess/SelectSquareClip.h"
#include "damas/DamasMoveTargets.h"
#include "damas/DamasPieceClip.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"

namespace zt {

class DamasSystem;

/// The checkers table: an 8 × 8 board with 24 pieces, the user at "SOUTH" (the bottom) against
/// "NORTH". It turns taps and drags into the two calls of the checkers protocol and applies the
/// moves, captures, crownings and selections its controller reports: online the server's
/// "DamasController", in the training room its own `DamasSystem`, which answers the same calls and
/// calls the table back by the same names. Squares crossing the calls are board numbers (0 the
/// user's bottom-left dark square); its move display judges the table's own board by the engine's
/// rules (DamasMoveTargets), so that what it lights is what the controller takes.
///
/// Files by concern: DamasGameScreen.cpp (making, calls, the controller, seats, layout),
/// DamasGameScreenInput.cpp (presses, drags, drops, selection, moves, captures, crowning, a resumed
/// game's pieces, piece colours) and DamasGameScreenFlow.cpp (the move display and capture marks,
/// turns, messages, the end of a match, teardown). The table clip and the square mark are the
/// chess table's.
class DamasGameScreen : public GameScreen {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.damas.DamasGameScreen";
    static constexpr double MOVE_TWEEN_S = 0.4;
    static constexpr double CAPTURE_TWEEN_S = 0.5;
    /// From the end of a match to its end screen; longer for a stake match cancelled early.
    static constexpr double SHOW_DELAY_S = 1;
    static constexpr double CANCELLED_SHOW_DELAY_S = 6;

    DamasGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~DamasGameScreen() override;
    std::string typeName() const override { return "DamasGameScreen"; }

    static const pf::MethodTable& damasMethods();
    const pf::MethodTable& methodTable() const override { return damasMethods(); }
    /// The calls only the training table's own controller makes.
    const pf::MethodTable& serverMethodTable() const override;

    pf::MovieClipPtr getGameScreen() override;
    void createShared() override;
    std::string getRealName() const override { return "Damas"; }
    int getDefaultPlaytime() const override { return 90; }
    double onPayDelay() const override { return 4; }
    void initMatchmakingTags(const std::vector<std::string>& tags) override;
    pf::Point getAchievementIconPos() const override { return {720, 10}; }
    pf::Point getAchievmentDialogPos() const override { return {960, 640}; }
    std::string getBeganAvatarEnter(const std::string& pos) const override;
    std::string getBeganAvatarExit(const std::string& pos) const override;
    void ultraWidePortraitAdjustChildY() override;
    /// The problem report on the GUI layer at x = minus the table clip's y, y = 0.
    pf::Point bugReportPlace() const override;
    /// The table's own orientation: the app's when portrait play is enabled for the game, else landscape.
    bool isLandscape() const;

    // ---------------------------------------------------------------- board and input (protocol)
    void setColor(bool whiteAtBottom);
    void selectPiece(int index, bool selected, bool fromServer = true);
    void movePieceTo(int to, int from);
    void capturePiece(int to, int from, int taken);
    void crownPiece(int n);
    void onInvalidMove(bool showMsg = true);
    void setBoardPiecesPositions(const std::vector<int>& whitePos, const std::vector<int>& blackPos,
                                 const pf::ListPtr& whiteRemoved, const pf::ListPtr& blackRemoved);
    void changePieceColors();
    /// The board number under the pointer, or of the last drop; -1 for none.
    int getClickedBoardPositionInt() const { return selectedSquarePos; }
    DamasPiecePtr pieceAt(int n) const;
    bool isMyPiece(const DamasPiecePtr& piece) const;

    // ---------------------------------------------------------------- move display and flow (protocol)
    void showCaptureMoves(const pf::ListPtr& table) { showCaptureMoves2(table, false); }
    void showCaptureMoves2(const pf::ListPtr& table, bool showOnlyRed = false);
    void setCurrentPlayer(const std::string& seat) override;
    void showNewPlayTimeDamas(int playTime, const std::string& seat);
    void endMatch();
    void endGame(const pf::MapPtr& gameInfo) override;
    void setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) override;
    void onGameEnded() override;
    void toggleHints(bool on) override;
    void userMessage(const std::string& userName, const std::string& text, const std::string& seat) override;
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void showMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void deInit() override;

    // ---------------------------------------------------------------- seats
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void hideHand(const std::string& position) override;
    void setUserVip(const std::string& position, bool isVip) override;

    // ================================================================ fields
    std::shared_ptr<DamasSystem> engine;
    /// The piece on each square, by square index (31 − board number).
    std::vector<DamasPiecePtr> pieces = std::vector<DamasPiecePtr>(32);
    std::vector<pf::Point> boardPos;
    std::shared_ptr<pf::Sprite> selectLayer;
    std::vector<SelectSquarePtr> squares;
    std::vector<DamasPiecePtr> capturedPieces;
    std::vector<DamasPiecePtr> blackPieces, whitePieces;
    bool myColorIsWhite = false;
    bool isBrownPieceColorSelected = false;
    int lastSelectSpot = -1;
    int selectedSquarePos = -1;
    bool firstPlay = true;
    bool waitingPlayResponse = false;
    DamasPiecePtr lastDragedPiece;
    int lastDragedPieceInitPos = 0;
    unsigned deadPiecesWhite = 0, deadOffsetXWhite = 0, deadOffsetYWhite = 0;
    unsigned deadPiecesBlack = 0, deadOffsetXBlack = 0, deadOffsetYBlack = 0;
    bool gameActionsOpen = true;
    bool hintsOn = true;
    bool hasCapturesToDo = false;
    pf::ListPtr captures;
    /// The user's piece that took last while his turn goes on: only it may go on taking.
    std::optional<int> capturingPiece;
    bool italian = false;

  protected:
    void buildTable() override;

  private:
    static void addDamasMethods(pf::MethodTable& t);
    pf::MovieClipPtr clip(const std::string& name) const;
    pf::DisplayObjectContainer* piecesLayer() const;
    void setText(const std::string& name, const std::string& text);
    std::string textOf(const std::string& name) const;
    bool isOwnTurn() const { return currentPlayerPosition == "SOUTH"; }

    // the local controller
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();

    // input (DamasGameScreenInput.cpp)
    void buildSquares();
    void wirePiece(const DamasPiecePtr& piece);
    void pieceMouseDown(const DamasPiecePtr& piece);
    void pieceMouseUp();
    void releasePiece(const DamasPiecePtr& piece, pf::Point stagePoint);
    void onSelectSpotPressed(int index);
    void playPiece(int n);
    void markPiece(int index, bool selected);
    void hideSelectionMarks();
    void movePieceToPosition(const DamasPiecePtr& piece, int n);
    void captureAnim(int index);
    void stopDragOf(const DamasPiecePtr& piece);
    void setPieceSet(const DamasPiecePtr& piece);
    void toggleGameAction(double speed = 0.8);
    int numberUnderPointer() const;

    // move display and flow (DamasGameScreenFlow.cpp)
    void checkHints();
    void updateHints();
    void hideSquares();
    void showSquare(int n, const std::string& frame);
    bool squareShown(int n) const;
    std::string squareFrame(int n) const;
    void showPossibleMoves();
    /// The rules' steps on the table's board, the user to move.
    DamasMoveTargets movesFor() const;
    void markCaptures(bool showOnlyRed);
    /// The capture table names at least one landing square.
    static bool announcesCapture(const pf::ListPtr& table);
    void initFinalScreen(const pf::MapPtr& gameInfo);

    bool loadGame_ = false;
    pf::ListenerId stageUp_ = 0;
    pf::ListenerId pieceOutside_ = 0;
    pf::MovieClip* listenedPiece_ = nullptr;
    pf::Point gameActionsSmallInitPos_;
    struct BoardSize {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    } boardInitSize_;
    pf::MapPtr mapData_;
    std::string myPointsData_;
};

}  // namespace zt
