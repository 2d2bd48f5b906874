#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chess/system/Board.h"
#include "chess/system/ChessBotRunner.h"
#include "chess/system/ChessFacts.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class Logger;
class Random;

/// The offline chess controller: it plays the server's part at a training
/// table. The table sends it the calls of the chess protocol by name; it calls
/// the table back with the methods the server would call. The user sits at
/// "SOUTH", the bot at "NORTH"; squares towards the table are the user's screen
/// squares (column from the left plus 8 times the row from the bottom).
///
/// The controller is itself the saved game: its record holds the board, the
/// colours, nicks, used times, the notation and the seats' bots, so that a
/// restored controller (setGui, setTimers, setRunner, then refresh) plays on.
/// The bot's search runs where its runner puts it (the background worker in
/// the app); its answer comes back as a delayed step, and a failed search
/// still moves, so the bot's seat never waits for ever.
///
/// Spread over files by concern: ChessSystem.cpp (making, the record, table
/// calls), ChessSystemMoves.cpp (selection, the user's and the bot's moves,
/// notation) and ChessSystemFlow.cpp (set-up, turns, the end, resuming).
class ChessSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.chess.system.ChessSystem";
    static constexpr double PLAYER_MAX_TIME = 1800000;
    static constexpr int64_t FIRST_BOT_MOVE_DELAY_MS = 5000;
    static constexpr int64_t BOT_MOVE_DELAY_MS = 1000;
    static constexpr int64_t RESTORED_BOT_MOVE_DELAY_MS = 2000;
    static constexpr int64_t BOT_SHOW_EXTRA_MS = 100;
    static constexpr int64_t END_PANEL_DELAY_MS = 2000;

    /// The saved-game reader's controller: it does nothing until its fields are read.
    ChessSystem() = default;
    ChessSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers, Random& random,
                ChessFacts facts);
    ~ChessSystem() override;

    static void registerSaveClasses();
    const pf::RecordType& recordType() const override;
    static const pf::RecordType& type();

    // ------------------------------------------------------------------ what it is given
    void setGui(std::weak_ptr<SystemTable> table);
    void setTimers(std::shared_ptr<SystemTimers> timers);
    void setRandom(Random& random) { random_ = &random; }
    void setFacts(ChessFacts facts) { facts_ = std::move(facts); }
    void setRunner(std::shared_ptr<ChessBotRunner> runner) { runner_ = std::move(runner); }
    /// The bot's search seed: 0 in the app; another value makes every search end by its
    /// depth and node cap only (tests and self-play).
    void setSearchSeed(uint32_t seed, int64_t maxNodes) {
        searchSeed_ = seed;
        maxNodes_ = maxNodes;
    }
    /// The packaged opening book's text, given to the bot from the medium level on.
    void setBookText(std::string text) { bookText_ = std::move(text); }
    /// Redraws the table from the saved state and plays on; false, with nothing sent,
    /// when the saved state cannot be played on.
    bool refresh();
    /// Whether a game is on the board: saved before the colours were dealt, there is none yet.
    bool begun() const { return board != nullptr; }

    // ------------------------------------------------------------------ calls of the table
    const pf::MethodTable& methodTable() const override;
    /// A new game's set-up: the training set-up asks for the bot level, then the table offers the colours.
    void onBeginConfirmation();
    void initGameWithColorPiecesChoosed(bool choosedWhitePieces, bool againstBot = true);
    void playerInitTime();
    void selectPiece(int screenSquare);
    void showValidMoves(int engineSquare);
    int convertPosition(int pos) const;
    bool onPlay(const pf::ListPtr& request, bool changePlayer = true, const std::string& promotion = " ");
    void piecePromoved2(const std::string& pieceName, int square);
    void getValidMoves(int square);
    void onNeedEndGame();
    void fallenKing();
    void offerDraw();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& extra = {});
    void onUserMessage(const std::string& text, bool textOnly = false);
    void onReadyToPlay() {}
    void onPlayerEndTime() {}
    void enterPlayer(const std::string& seat, const std::string& nick, const pf::Value& avatar = {});

    // ------------------------------------------------------------------ queries
    /// The notation of a move just made (the ply-0 list still that of the position before it).
    std::string makeGameNotation(const Move& m) const;
    bool userIsWhite() const { return botColor != "WHITE"; }
    bool botThinking() const { return botTurn_ != 0; }
    std::shared_ptr<Board> getBoard() const { return board; }

    // ------------------------------------------------------------------ state (the saved record)
    int BOT_INDEX = 0;
    std::string currentColor = "WHITE";
    std::string currentPosition = "SOUTH";
    std::string botColor;
    int gamePlayed = 0;
    std::shared_ptr<Board> board;
    std::map<std::string, double> timerPerPlayer;
    std::map<std::string, std::string> nickPerColor;
    std::map<std::string, std::string> nickPerPosition;
    std::vector<std::string> notations;
    double elapsedTime = 0;
    /// The bots drawn for the seats of this game (seat to bot index); the bot plays "NORTH".
    std::map<std::string, int> botsToUse;

  private:
    static Logger& log();
    pf::Value tell(const std::string& method, pf::List args = {});
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();
    void after(int64_t ms, std::function<void()> step);
    void cancelSteps();

    void onLevelChosen();
    /// Seats and colours of a game; `drawBots` draws the seats' bots anew (a restore keeps the saved ones).
    void colourSetUp(bool userWhite, bool announce, bool drawBots = true);
    void drawBotsToUse();
    int northBot() const;
    std::vector<int> legalTargets(int engineSquare);
    void sendMove(const Move& m, bool byUser);
    void nextPlayer();
    bool checkEndGame();
    pf::MapPtr getStatus();
    pf::MapPtr endRecord(const std::string& type, const std::string& winner, const std::string& looser,
                         const std::string* cause);
    pf::MapPtr abandonRecord();
    void playBot();
    void makeBotMove(const std::string& text, uint64_t turn);
    double remaining(const std::string& colour) const;
    std::string otherColor(const std::string& colour) const { return colour == "WHITE" ? "BLACK" : "WHITE"; }

    std::weak_ptr<SystemTable> table_;
    std::shared_ptr<SystemTimers> timers_;
    std::vector<SystemTimers::Id> steps_;
    Random* random_ = nullptr;
    ChessFacts facts_;
    std::shared_ptr<ChessBotRunner> runner_;
    uint32_t searchSeed_ = 0;
    int64_t maxNodes_ = 0;
    std::string bookText_;
    bool forceDraw_ = false;
    /// The bot's nick and picture of the first game at this table.
    std::string nick_;
    std::string avatar_;
    /// The set-up in progress: a level chosen for an older one is dropped.
    uint64_t setUps_ = 0;
    /// The colour that mated, from the last end test ("" for none).
    std::string winnerColor_;
    double initPlayTime_ = 0;
    int currentSelectedPosition_ = -1;
    pf::ListPtr pendingPlay_;
    /// The bot's turn in progress (0 for none): an answer of another turn is dropped.
    uint64_t botTurn_ = 0;
    uint64_t turns_ = 0;
};

}  // namespace zt
