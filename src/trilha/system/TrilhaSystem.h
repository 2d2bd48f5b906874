#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/LinkedSystem.h"
#include "trilha/system/TrilhaFacts.h"
#include "trilha/system/TrilhaGameMode.h"

namespace zt {

class Logger;

/// The offline Trilha controller: it plays the server's part at a training table, referees every
/// placement, move and removal, runs the bot's turns and decides the end of the match. The user
/// sits at "SOUTH" (board value 1), the bot at "NORTH" (value 2); points cross the calls as their
/// numbers' texts ("1" to "24").
///
/// The controller is itself the saved game; a restored one (setGui, setTimers, then refresh) plays
/// on. The bot's search runs where the facts put it (the background worker in the app); a stale
/// answer (of a turn that is over, of a closed table) is dropped and a failed search still plays.
///
/// Files by concern: TrilhaSystem.cpp (making, the record, calls), TrilhaSystemRules.cpp (plays,
/// mills, removals, the end and the move limit) and TrilhaSystemFlow.cpp (the start, turns, the
/// bot, resuming).
class TrilhaSystem : public LinkedSystem {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.trilha.system.TrilhaSystem";
    static constexpr int64_t BOT_TURN_DELAY_MS = 1000;
    static constexpr int64_t BOT_REMOVAL_DELAY_MS = 2500;
    static constexpr int64_t BOT_PLAY_EXTRA_MS = 100;
    /// The table redraws a resumed match 5000 ms after the load, fading for 1000 ms.
    static constexpr int64_t RESUMED_BOT_DELAY_MS = 6500;
    static constexpr int DRAW_MOVES = 10;

    TrilhaSystem() : LinkedSystem(log(), "TrilhaSystem") {}
    TrilhaSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers, TrilhaFacts facts);

    static void registerSaveClasses();
    const pf::RecordType& recordType() const override;
    static const pf::RecordType& type();

    void setFacts(TrilhaFacts facts) { facts_ = std::move(facts); }
    const TrilhaFacts& facts() const { return facts_; }
    bool refresh();
    /// Whether the game was started: its seats are taken with the level, before that there is no game.
    bool begun() const { return !nickPerPosition.empty(); }

    // ------------------------------------------------------------------ calls of the table
    const pf::MethodTable& methodTable() const override;
    /// Shows the level dialog; its answer starts the match at that level.
    void onBeginConfirmation();
    void onEndGame();
    bool onPlayMobile(const std::string& tile, const std::string& player = "SOUTH");
    bool onMoveMobile(const std::string& tile1, const std::string& tile2);
    bool onRemoveMobile(const std::string& tile, const std::string& pieceOwner = "NORTH");
    void onPropagableAction(const std::string& action, const pf::Value& other = {});
    void onUserMessage(const std::string& text, bool textOnly = false);
    void enterPlayer(const std::string& position, const std::string& nick, const pf::Value& avatar = {});

    // ------------------------------------------------------------------ rules (TrilhaSystemRules.cpp)
    bool isPieceOnBorad(int point) const;
    /// A free neighbour of the point, or −1.
    int checkValidMove(int point) const;
    bool checkMills(int point, const std::string& owner) const;
    /// Selects the mover's piece to move; a point without one of the mover's pieces selects nothing.
    bool setCurrentSelected(int point, const std::string& mover);
    int piecesOf(const std::string& seat) const;
    std::string opponentOf(const std::string& seat) const { return seat == "SOUTH" ? "NORTH" : "SOUTH"; }
    static int depthOfLevel(int level);
    bool ended() const { return ended_; }

    // ------------------------------------------------------------------ state (the saved record)
    std::string myPlayer = "SOUTH";
    std::vector<std::string> positions = {"SOUTH", "NORTH"};
    int botLevel = 1;
    int currentPlayerIndex = 0;
    std::string currentPlayer = "SOUTH";
    TrilhaGameMode currentTrilhaMode = TrilhaGameMode::PLACE_PIECES;
    TrilhaGameMode lastTrilhaMode = TrilhaGameMode::PLACE_PIECES;
    std::array<int, 24> boardInfo{};
    std::array<bool, 24> piecesOnBoard{};
    std::map<std::string, std::vector<int>> playerPieces;
    std::map<std::string, std::vector<int>> playerRemovedPieces;
    int numberOfPlays = 0;
    /// The point of the piece to move, or none.
    std::optional<int> pieceSelected;
    bool removing = false;
    bool enableDrawCounter = false;
    int drawMatchCounter = 0;
    double elapsedTime = 0;
    std::map<std::string, std::string> nickPerPosition;
    /// The bots the table drew for the seats of this match (not saved: a resumed bot shows bot 1).
    std::map<std::string, int> botsToUse;

  private:
    /// The level dialog's answer: the match starts at that level.
    void startMatch(int level);
    static Logger& log();
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();

    bool refuse(const std::string& key);
    int valueOf(const std::string& seat) const { return seat == "SOUTH" ? 1 : 2; }
    void setPieceOnBoard(int point, const std::string& mover);
    void movePiece(int from, int to, const std::string& mover);
    void removePieceOnBorad(int point, const std::string& owner);
    bool inMill(int point, const std::string& owner) const;
    void setToRemovePiece();
    bool checkEndMatch();
    void checkDrawCounter();
    void endGame(bool byLimit);
    void announceTurn();
    void passTurn();
    void resetBoard();
    void playBot();
    void botAnswered(const pf::Value& answer, uint64_t turn, int64_t started);
    void applyBotPlay(const pf::Value& answer, uint64_t turn);
    void automaticPlay();
    std::string printBoard() const;

    TrilhaFacts facts_;
    bool ended_ = false;
};

}  // namespace zt
