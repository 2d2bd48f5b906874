#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "parchis/ParchisBoardGeometry.h"
#include "parchis/ParchisDiceCorner.h"
#include "parchis/ParchisGameMatchScreen.h"
#include "parchis/ParchisIdRotation.h"
#include "parchis/ParchisMoveRule.h"
#include "parchis/ParchisTileMap.h"
#include "platform/display/MovieClip.h"

namespace pf {
class Sound;
}

namespace zt {

class ParchisSystem;

/// The board table of Parchís ("PARCHIS", a ring of 68 tiles) and Ludo ("LUDO", 52) for seats "A"
/// to "D", the user always at "A" with the pieces of player 1 at the bottom. Online the server's
/// "ParchisController" drives it; in the training room its own `ParchisSystem`, which calls the same
/// published methods. Server ids are turned into screen ids by the user's colour (ParchisIdRotation);
/// pieces stand where the board's geometry puts them (ParchisBoardGeometry) and the table keeps its
/// own map of which piece stands on which tile (ParchisTileMap).
///
/// The user's turn: the dice are thrown with the go button or the dice, a piece is suggested and
/// can be changed with the arrows or a tap, and go (or a tap on the highlighted destination) sends
/// the move. Every call that animates appends one batch of timed steps to the animation queue; the
/// state the call changes (tile map, rolls, turn holder) changes at once.
///
/// Files by concern: ParchisGameScreen.cpp (making, calls, the referee, seats, turns and rings),
/// ParchisGameScreenDice.cpp (controls, dice, move requests, errors), ParchisGameScreenMoves.cpp
/// (tile updates, captures and the animation of a move), ParchisGameScreenSelection.cpp (selection,
/// suggestion, path dots, hints) and ParchisGameScreenBoard.cpp (board refresh, restore, must roll,
/// extra plays, no-move messages, sounds and the end of a game).
class ParchisGameScreen : public GameScreen {
  public:
    ParchisGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                      const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~ParchisGameScreen() override;
    std::string typeName() const override { return "ParchisGameScreen"; }
    std::string getGameName() const override { return "Parchis"; }
    std::string getRemoteClassName() const override { return "ParchisController"; }
    bool hasClassAvailableForInvocation(const std::string& className) const override {
        return className == "ParchisScreenUserInterface";
    }

    static const pf::MethodTable& parchisMethods();
    const pf::MethodTable& methodTable() const override { return parchisMethods(); }
    pf::MovieClipPtr getGameScreen() override;
    std::string getOrientationString() const override;
    double getCurrentMatchTime() const override;
    void ultraWidePortraitAdjustChildY() override;

    bool isParchis() const { return gameType == "PARCHIS"; }
    /// The board's orientation: the screen's when portrait tables are enabled for this game, else
    /// landscape.
    bool isLandscape() const;

    // ---------------------------------------------------------------- seats and turns
    void enterPlayer(const std::string& seat, const std::string& nick, const std::string& avatar) override;
    void setUserVip(const std::string& seat, bool isVip) override;
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg) override;
    void hideHand(const std::string& seat) override;
    void onCreateDice(int count);
    void setMyPlayerColor(const std::string& serverPlayerId);
    void setCurrentPlayer(const std::string& seat) override;
    void showParchisPlayTime(int playTimeMs, const std::string& seat);
    void stopTimers();
    void clearBoard();
    int getTileOfPiece(const std::string& screenPieceId) const { return piecesOnTiles.tileOf(screenPieceId); }
    bool hasPieceOnStartingTile(const std::string& seat) const;
    bool hasAllPiecesOnStartingTile(const std::string& seat) const;
    static bool playerHasPiece(const std::string& seat, const std::string& screenPieceId);
    std::string getCurrentPlayerColor() const;
    std::string getMyColor() const { return colors.empty() ? std::string() : colors[0]; }

    // ---------------------------------------------------------------- controls and dice (Dice.cpp)
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void onDiceRoll(int roll, const std::string& seat = "");
    void consecutiveSixes(const std::string& seat);
    void goButtonActivate(bool selectionMark = false);
    /// The screen tile a piece goes to for a roll (-1: the current roll).
    std::string getMoveDestinyTile(const pf::MovieClipPtr& piece = nullptr, int roll = -1) const;
    bool checkIfCanMovePiece(int pieceNumber, const std::string& seat);
    bool checkIfCanMovePieces(const std::string& seat);
    void animateHideDice(const std::string& seat);
    /// The seat's die goes out (before the bonus of 20 shows) on the face of the throw just made.
    void hideDiceOnThrow(const std::string& seat, int face);
    void throwDice();

    // ---------------------------------------------------------------- tiles and moves (Moves.cpp)
    void updatePiecesInHouse(const std::vector<std::string>& pieces, const std::string& tile);
    int getPositionOnTile(int index, const std::vector<std::string>& list, const std::string& tile) const;
    /// A piece's index among the pieces on a goal and their number.
    std::pair<int, int> goalPlace(int tile, const std::string& pieceId, bool adding) const;
    void movePieceToDestination(const std::string& clipName, const std::string& tile, int slot);
    void saveCaptureForLater(const std::string& clipName, const std::string& tile);
    void updateLayersOnTile(const std::string& tile);
    /// The seat's "+1" sign goes (the others at once), when it shows.
    void hidePlusAnimation(const std::string& seat);
    void adjustPiecesLayers();
    /// The pieces' drawing order: higher on the screen first, then further left; -1, 0 or 1.
    static int orderPiece(const pf::DisplayObject& a, const pf::DisplayObject& b);

    // ---------------------------------------------------------------- board geometry (Moves.cpp)
    /// The slot coordinates of every tile, from the board's lane and goal marks as they stand now.
    void initializePositionArrays();
    /// A slot's table value on a tile of each board (0 where the tile has none).
    int calculateTileIdPieceX(int tileId, int positionOnTile) const;
    int calculateTileIdPieceY(int tileId, int positionOnTile) const;
    int calculateTileIdPieceXLudo(int tileId, int positionOnTile) const;
    int calculateTileIdPieceYLudo(int tileId, int positionOnTile) const;
    /// Where a slot of a tile holding `forcedLength` pieces (-1: as many as it holds) stands; 0 on a goal.
    int getPieceX(int tileId, int positionOnTile, int forcedLength = -1) const;
    int getPieceY(int tileId, int positionOnTile, int forcedLength = -1) const;
    /// A piece's place on a goal (0 on any other tile): without an id the only piece there; with
    /// `addingPiece` one more than the goal holds.
    int getPieceXOnFinalTile(int tile, const std::string& pieceId = "", bool addingPiece = false) const;
    int getPieceYOnFinalTile(int tile, const std::string& pieceId = "", bool addingPiece = false) const;
    /// The tweens that make room on a goal for one piece more.
    std::vector<pf::TweenPtr> moveOtherFinalPieces(int finalTile, double delay);
    /// The screen tiles the piece walks to the tile; sets showHighlight and barrierOnTile.
    std::vector<int> getPieceMovementPath(const std::string& pieceId, const std::string& tileId);
    std::string getFinalTileDirection(int tile) const { return geometry.getFinalTileDirection(tile); }
    std::string getCaptureDirection(int tile) const {
        return geometry.getCaptureDirection(tile, piecesOnTiles);
    }
    bool isTileHorizontal(int tile) const { return geometry.isTileHorizontal(tile); }
    bool isFinalTile(int tile) const { return geometry.isFinalTile(tile); }
    double getPieceScale(bool isReduced) const { return geometry.getPieceScale(isReduced); }
    double getSelectionOffsetX(bool horizontal) const { return geometry.getSelectionOffsetX(horizontal); }
    double getSelectionOffsetY(bool horizontal) const { return geometry.getSelectionOffsetY(horizontal); }
    /// The screen piece id of a piece clip: its name's characters after "peca_", upper-cased.
    static std::string getPieceId(const pf::MovieClip& piece);

    // ---------------------------------------------------------------- selection and hints (Selection.cpp)
    void selectPiece(const pf::MovieClipPtr& piece);
    pf::MovieClipPtr getSuggestedPieceForSelection(int roll);
    void selectNextPiece(bool right);
    pf::MovieClipPtr getMyPieceOnBarrier() const;
    /// The referee's rules on the screen's board, the screen player (the user 1) to move the value.
    ParchisMoveRule moveRule(int value, int screenPlayer = 1) const;
    int getPieceDistanceToGoal(const std::string& screenPieceId) const;
    void showAirportBalls(bool show, const std::vector<int>* path = nullptr);
    void hideTileSelections();
    void enableAllButtons();
    void toggleHints(bool on) override;
    void showHintMsg(const std::string& text, double delay = 0, int lines = 2, bool noMove = false);
    void hideHintMsg(bool tapped = false);

    // ---------------------------------------------------------------- board, restore and end (Board.cpp)
    void updateBoard(const pf::ListPtr& board, bool refresh = false);
    void updateBoardOnStartTurn();
    void refreshCurrentPlayer(const std::string& seat);
    void refreshPieces(const pf::ListPtr& board, const std::string& seat);
    /// A piece put in place at once: on its house (a tile id beginning "P"), or on the tile in the
    /// slot its count there gives.
    void refreshPiece(const std::string& pieceId, const std::string& tileId, int count);
    /// The tile map made again from the last board received.
    void updatePiecesOnTileArray();
    /// The tile map to the log.
    void printTileArray() const;
    void refreshRolledDice(int roll);
    void mustRoll(const std::string& seat);
    void mustRollRefresh(const std::string& seat);
    void onExtraPlay(const std::string& kind, const std::string& seat, int total = -1);
    /// Takes the newest pending play of `kind` away and redraws the seat's count.
    void removeExtraPlay(const std::string& kind, const std::string& seat);
    /// The newest pending kind of extra play, "" when none.
    std::string getNextExtraPlay() const;
    void updateExtraDice(const std::vector<std::string>& kinds, int plays = -1);
    void updateExtraPlays(const std::string& seat, int consecutive, int total);
    void clearExtraPlaysText();
    void onNoMoves(const std::vector<std::string>& reasons);
    void endGameParchis(int a, int b, int c, int d);
    void onGameEnded() override;
    /// The board builds and shows its own end screen; without one the match ends all the same.
    bool endsWithOwnResult() const override { return true; }
    /// One of the board's sounds by its id ("dado5", "quack" ...); an unknown id plays nothing.
    void playSound(const std::string& id);

    // ================================================================ fields
    std::shared_ptr<ParchisSystem> engine;
    ParchisTileMap piecesOnTiles;
    std::map<std::string, bool> showingPlus;
    std::deque<std::string> nextPiecesCaptured;
    std::deque<std::string> nextPiecesCapturedTile;
    std::vector<pf::MovieClipPtr> pieces;
    bool hintsOn = true;
    std::vector<std::string> extraPlays;
    bool showingNoMoveHintMsg = false;
    int consecutivePlaysCount = 1;
    int extraPlaysCount = 1;
    double startMatchTime = 0;
    pf::MovieClipPtr botaoGo, botaoSetaEsq, botaoSetaDir;
    bool goPressed = false;
    int rolled6Count = 0;
    pf::TweenPtr playTimeTween1, playTimeTween2;
    int currentDice = 6;
    int currentRoll = 6;
    int lastDiceResultSouth = 0;
    std::string lastMovedPiece;
    int barrierOnTile = -1;
    bool showHighlight = true;
    pf::MovieClipPtr selectedPiece;
    bool canRoll = false;
    pf::ListPtr updatedBoard;
    double lastHintTime = 0;
    std::vector<std::string> colors;
    ParchisIdRotation ids;
    ParchisBoardGeometry geometry;
    /// The eight lane marks "peca_ref_x1" .. "peca_ref_x8".
    std::vector<pf::DisplayObjectPtr> referencePieces;
    /// Row t - 1: the x (y) of slots 0, 1 and 2 of tile t, whole numbers; the goals' rows are 0.
    std::vector<std::array<int, 3>> tilesPositionsX, tilesPositionsY;
    /// The seat whose turn it was before the current one ("" at first).
    std::string previousPlayer;
    /// The four dice sounds and the five piece sounds, looked up in the sound store when the table is
    /// built (null for one not downloaded then).
    std::vector<std::shared_ptr<pf::Sound>> dadoSounds, pieceSounds;
    /// Kept up to date with the seats' pictures, never shown.
    ParchisGameMatchScreen matchScreen;

  protected:
    void buildTable() override;

  private:
    static void addParchisMethods(pf::MethodTable& t);
    void initScreen();
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine(const std::shared_ptr<ParchisSystem>& made);
    void showVipBadge(const std::string& seat, bool shown);
    void wireControls();
    pf::MovieClipPtr clip(const std::string& name) const { return getObjAs<pf::MovieClip>(name); }
    pf::MovieClipPtr seatClip(const std::string& prefix, const std::string& seat) const;
    /// The seat's small dice beside its avatar.
    std::shared_ptr<ParchisDiceCorner> diceCorner(const std::string& seat) const;
    pf::MovieClipPtr pieceClip(const std::string& screenPieceId) const;
    bool myTurn() const { return turns().myTurn; }
    /// Screen player 1..4 of a seat "A".."D".
    static int playerOf(const std::string& seat);
    static std::string scoreboardRow(const std::string& seat);

    // the batch of timed steps a call appends to the animation queue
    void beginBatch();
    void at(double t, std::function<void()> fn);
    void tweenAt(double t, const pf::DisplayObjectPtr& target, double duration, const pf::TweenProps& props,
                 pf::EaseFunction ease = {}, std::function<void()> onStart = {},
                 std::function<void()> onEnd = {}, std::function<void()> onUpdate = {});
    void appendBatch();
    std::vector<pf::AnimationPtr> batch_;

    // controls (Dice.cpp)
    void goPress();
    void goLeave();
    void goRelease(pf::Event& e);
    void arrowPress(bool right);
    void arrowUp(bool right);
    void pieceTapped(pf::Event& e);
    bool canMoveFor(const std::string& screenPieceId, int roll);

    // moves (Moves.cpp)
    void placeOnHome(const pf::MovieClipPtr& piece);

    // selection (Selection.cpp)
    void showHighlightOnBarrier();
    void checkHints();
    /// Hints off: the hint showing goes.
    void updateHints();

    // board (Board.cpp)
    void initFinalScreen(int a, int b, int c, int d);
    void playPieceSound();
    /// A piece's effect played once from the label to its end; the piece then stands at rest.
    void playPieceLabel(const pf::MovieClipPtr& piece, const std::string& label);
    /// The bonus or capture pop-up played once from the label to its end at (x, y), then hidden.
    void playBonusPopUp(const std::string& label, double x, double y);
    /// The fireworks over a goal whose four pieces are home, in the colour that brought them, played
    /// twice on top of the GUI layer, then hidden.
    void playFireworks(const std::string& colour, int tile);
    void playDadoSound();
    void prepareSounds();
    void placeDiceAt(const std::string& seat);

    bool loadGame_ = false;
    /// "diceClicked" went out and its roll has not come back yet.
    bool throwSent_ = false;
};

}  // namespace zt
