#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/MovieClip.h"

namespace zt {

class TrilhaSystem;

/// The Trilha table: the board of 24 points, each side's nine pieces beside it, the captured rows
/// and the two seats, the user at "SOUTH". It turns taps on the points into the calls of the Trilha
/// protocol ("onPlayMobile" to place, "onMoveMobile" to move a selected piece, "onRemoveMobile" to
/// take an opponent's piece after a line) and shows what its controller reports: online the
/// server's "TrilhaController", in the training room its own `TrilhaSystem`. The table keeps no
/// rules beyond the neighbour and flying tests that decide what it sends.
///
/// Files by concern: TrilhaGameScreen.cpp (making, calls, the controller, seats) and
/// TrilhaGameScreenPlay.cpp (the pieces, taps, placements, moves, lines and removals, resuming and
/// the end of a match).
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
    pf::MovieClipPtr pieceOn(int point) const;
    std::string sideOf(const pf::MovieClipPtr& piece) const;

    // ================================================================ fields
    std::shared_ptr<TrilhaSystem> engine;
    std::map<int, pf::MovieClipPtr> piecesOnBoard;
    std::vector<pf::MovieClipPtr> southPieces, northPieces, capturedSouth, capturedNorth;
    pf::MovieClipPtr selectedPiece;
    int selectedPoint = -1;
    bool captureTime = false;
    bool darkPiecesOnSouth = true;
    int pieceColors = 0;
    bool myTurn = false;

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
    void lightFreePoints(bool on);
    void send(const std::string& method, pf::List args);
    void clearBoard();

    bool loadGame_ = false;
};

}  // namespace zt
