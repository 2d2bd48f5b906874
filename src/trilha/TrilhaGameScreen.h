#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameMatchScreen.h"
#include "utils/Random.h"

namespace pf {
class Sound;
}

namespace zt {

class TrilhaSystem;

/// The Trilha table: the board of 24 points, each side's nine pieces beside it, the captured rows
/// and the two seats, the user at "SOUTH". It turns taps on the points into the calls of the Trilha
/// protocol ("onPlayMobile" to place, "onMoveMobile" to move a selected piece, "onRemoveMobile" to
/// take an opponent's piece after a line) and shows what its controller reports: online the
/// server's "TrilhaController", in the training room its own `TrilhaSystem`. The table keeps no
/// rules beyond the neighbour and flying tests that decide what it sends.
///
/// Files by concern: TrilhaGameScreen.cpp (making, calls, the controller, seats),
/// TrilhaGameScreenDrawers.cpp (the drawers, turns, piece frames and the colour button),
/// TrilhaGameScreenInput.cpp (presses, drags and drops, taps on the points, the lit points),
/// TrilhaGameScreenPlay.cpp (placements and moves as the controller reports them, resuming and the
/// end of a match) and TrilhaGameScreenMills.cpp (lines, the capture marks and removals).
class TrilhaGameScreen : public GameScreen {
  public:
    static constexpr double PIECE_TWEEN_S = 0.5;

    TrilhaGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false, bool loadGame = false);
    ~TrilhaGameScreen() override;
    std::string typeName() const override { return "TrilhaGameScreen"; }

    static const pf::MethodTable& trilhaMethods();
    const pf::MethodTable& methodTable() const override { return trilhaMethods(); }
    const pf::MethodTable& serverMethodTable() const override;
    pf::MovieClipPtr getGameScreen() override;
    void createShared() override;
    std::string getRealName() const override { return "Trilha"; }
    std::string getBeganAvatarEnter(const std::string& pos) const override;
    void onSelectBotLevel(int level) override;
    void moveChairOut(const std::string&) override {}
    void moveChairIn(const std::string&) override {}
    void chairOut() override {}
    void chairIn() override {}
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void hideHand(const std::string& position) override;
    /// The seat's picture, handed to the score panel too.
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg) override;
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    /// On a tall portrait screen without adverts the whole table but the scoreboard and the chat
    /// moves down by a third of the extra height.
    void ultraWidePortraitAdjustChildY() override;
    /// The table's own orientation: the app's when portrait play is enabled for the game, else landscape.
    bool isLandscape() const;

    // ---------------------------------------------------------------- protocol (TrilhaGameScreenPlay.cpp)
    void showPiecesOnDrawer(bool darkPieces, bool isRefresh = false);
    void setCurrentPlayer(const std::string& seat) override;
    void showNewPlayTimeTrilha(int playTime, const std::string& seat, bool changingCards = false);
    void onPutPieceOnPanel(const std::string& seat, const std::string& point);
    void movePiece(const std::string& origin, const std::string& destination, const std::string& seat);
    void playerCanRemovePiece(bool myPlayer = true);
    void opponentMill();
    void removePieceFromBoard(const std::string& point);
    void endGameTrilha(int pointsSouth, int pointsNorth, const std::string& winner = "");
    void refreshPiecesOnBoard(const std::vector<int>& south, const std::vector<int>& north,
                              const std::vector<int>& southRemoved, const std::vector<int>& northRemoved);
    void refreshCurrentPlayer(const std::string& seat);
    void setMatchStartTime(double ms);
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void onGameEnded() override;
    void deInit() override;

    /// The point tapped (1 to 24): what it sends depends on the phase.
    void tapPoint(int point);
    bool isMovingTime() const;
    /// The own player may move a piece to any free point (three own pieces left).
    bool mayFly() const { return capturedNorth.size() == 6; }
    pf::MovieClipPtr pieceOn(int point) const;
    /// The point a piece stands on, or −1.
    int pointOf(const pf::MovieClipPtr& piece) const;
    std::string sideOf(const pf::MovieClipPtr& piece) const;
    /// The colour button: the other colour set for every piece, stored for the next tables.
    void buttonColorClicked();
    /// The pieces of the seat that may be taken blink (a piece in a line of its side is protected
    /// unless every board piece of the side stands in one).
    void highlightCapturablePieces(const std::string& seat);
    /// The three pieces of the first line of a side through the point, in the line's order.
    std::vector<pf::MovieClipPtr> getMoinhoTiles(int point) const;
    /// The drop point for a piece released here: the nearest free point its hitbox overlaps (−1 none).
    int getCloserEvent(const pf::MovieClipPtr& piece) const;

    // ================================================================ fields
    std::shared_ptr<TrilhaSystem> engine;
    std::map<int, pf::MovieClipPtr> piecesOnBoard;
    std::vector<pf::MovieClipPtr> southPieces, northPieces, capturedSouth, capturedNorth;
    pf::MovieClipPtr selectedPiece;
    bool captureTime = false;
    bool darkPiecesOnSouth = true;
    int pieceColors = 0;
    bool myTurn = false;
    /// The last point a piece of either side was placed or moved to (−1 none).
    int lastPlaceMoved = -1;
    double initialDragX = 0, initialDragY = 0;
    bool movedDragToTop = false;
    int closedGavetaSouth = TrilhaClips::CLOSED_GAVETA_SOUTH;
    int closedGavetaNorth = TrilhaClips::CLOSED_GAVETA_NORTH;
    /// The four-seat score panel, kept with the seats' pictures (never shown by this table).
    TrilhaGameMatchScreen matchScreen;
    /// The tall-portrait shift of the table (0 on other screens).
    double adjustPortraitY = 0;
    /// Where a piece on the point stands on the table clip (its centre), the tall phone's shift included.
    pf::Point pointPlace(int point) const;

  protected:
    void buildTable() override;

  private:
    static void addTrilhaMethods(pf::MethodTable& t);
    pf::MovieClipPtr clip(const std::string& name) const;
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();
    std::string colourOf(const std::string& seat) const;
    void putOn(const pf::MovieClipPtr& piece, int point, bool animate);
    void toSlot(const pf::MovieClipPtr& piece, const std::string& slot);
    std::string slotOf(const pf::MovieClipPtr& piece) const;
    void lightFreePoints(bool on);
    /// The points the piece may go to light up (in the move phase, for the selected piece).
    void highlightValidMovements(const pf::MovieClipPtr& piece);
    void send(const std::string& method, pf::List args);
    void clearBoard();
    /// After the end: the turn marks off, the pieces hidden, the drawers closed at once.
    void restartScreen();
    /// The piece's frame for its side's colour, top view or side view.
    void updatePieceFrame(const pf::MovieClipPtr& piece, const std::string& seat, bool top,
                          bool keepOrientation = false);
    void highlightPiece(const pf::MovieClipPtr& piece, bool on);
    void slideDrawers(bool open, bool isRefresh);
    void closeDrawer();
    /// A drawer's closed height in portrait.
    double closedGavetaY(bool south) const;
    /// The end screen's opponent when no nick is recorded for "NORTH": taken from the table's players.
    void nameOpponentFromPlayers(pf::Map& finalInfo) const;
    void makePressable(const pf::MovieClipPtr& piece, bool pressable);
    void selectPiece(const pf::MovieClipPtr& piece);
    void checkDrag();
    void endDrag();
    void backToDrawer(const pf::MovieClipPtr& piece, double seconds);
    void onClickedOppPiece(const pf::MovieClipPtr& piece);
    void hideMarkers(const std::string& seat);
    void millShown(const std::string& seat, bool own);
    bool inMillOfItsSide(int point) const;

    bool loadGame_ = false;
    pf::MovieClipPtr dragged_;
    pf::ListenerId dragFrame_ = 0;
    bool removalHandlers_ = false;
    Random pieceSound_;
    /// The three piece sounds as the downloads held them when the table was built (missing stays missing).
    std::vector<std::shared_ptr<pf::Sound>> pieceSounds_;
};

}  // namespace zt
