#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "damas/system/Checkers.h"
#include "damas/system/CheckersBot.h"
#include "damas/system/DamasFacts.h"
#include "platform/value/Map.h"
#include "system/LinkedSystem.h"

namespace zt {

class Logger;

/// The offline checkers controller: it plays the server's part at a training table. The table
/// sends it the calls of the checkers protocol by name; it calls the table back with the methods
/// the server would call. The user sits at "SOUTH" and is the engine's player 1, the bot at
/// "NORTH" is player 2; the first game gives the user white and every following one swaps the
/// colours. Squares towards the table are board numbers (0 the user's bottom-left dark square).
///
/// The controller is itself the saved game (its record holds the engine, the bot, the colours,
/// the nicks, the move record and the bot's search depth, so a restored game searches as deep as
/// the level it was started at). The bot's search runs where the facts put it (the background
/// worker in the app); its answer comes back as a delayed step, a stale answer of a turn that is
/// over or of a table that has gone is dropped, and a failed search still moves.
///
/// Files by concern: DamasSystem.cpp (making, the record, calls), DamasSystemMoves.cpp (the
/// user's and the bot's steps) and DamasSystemFlow.cpp (set-up, turns, the end, resuming).
class DamasSystem : public LinkedSystem {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.damas.DamasSystem";
    static constexpr int64_t BOT_TURN_DELAY_MS = 1000;
    static constexpr int64_t BOT_SHOW_DELAY_MS = 1500;
    static constexpr int64_t RESTORED_BOT_DELAY_MS = 2000;
    static constexpr int64_t END_REPORT_DELAY_MS = 2000;

    /// The saved-game reader's controller: it does nothing until its fields are read.
    DamasSystem() : LinkedSystem(log(), "DamasSystem") {}
    DamasSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers, DamasFacts facts);

    static void registerSaveClasses();
    const pf::RecordType& recordType() const override;
    static const pf::RecordType& type();

    // ------------------------------------------------------------------ what it is given
    void setFacts(DamasFacts facts) { facts_ = std::move(facts); }
    /// Seeded play (tests, self-play): the bot's searches end by depth only, never by the clock, as
    /// they do when the facts say the app is not on the real clock.
    void setUntimedSearch(bool untimed) { untimed_ = untimed; }
    /// Redraws the table from the saved state and plays on; false, with nothing sent, when the
    /// saved state cannot be played on.
    bool refresh();
    /// Whether the game was started: its seats are named once the level is chosen, and a board
    /// set up before that holds no game yet.
    bool begun() const { return game != nullptr && !nickPerPosition.empty(); }

    // ------------------------------------------------------------------ calls of the table
    const pf::MethodTable& methodTable() const override;
    void onBeginConfirmation(bool userIsWhite = true, bool vsBot = false);
    void onFillWithBots(int level);
    void onPieceSelection(const std::string& number, int button = 1, bool shifted = false);
    bool onPlay(const std::string& move, bool changePlayer = true, const std::string& promotion = " ");
    void offerDraw();
    void onEndGame();
    void onPropagableAction(const std::string& action, const pf::Value& extra = {});
    void onUserMessage(const std::string& text, bool textOnly = false);
    void onReadyToPlay() {}
    void onPlayerEndTime() {}
    void enterPlayer(const std::string& seat, const std::string& nick, const pf::Value& avatar = {});
    void selectPiece(int number);
    void selectBotLevel(int level);
    /// Stops the table's clocks; the checkers table has no resignation of its own.
    void fallenKing() { tell("endMatch"); }

    // ------------------------------------------------------------------ queries
    int getLastPosition() const { return lastPosition; }
    void setLastPosition(int n) { lastPosition = n; }
    bool ended() const { return ended_; }
    static int depthOfLevel(int level);

    // ------------------------------------------------------------------ state (the saved record)
    bool myPlayerIsWhite = true;
    bool againstBot = true;
    std::shared_ptr<damas::CheckersBot> checkersBot;
    std::shared_ptr<damas::Checkers> game;
    std::string movesStringList;
    std::string currentColor = "WHITE";
    std::string currentPosition = "SOUTH";
    std::string botColor;
    std::map<std::string, std::string> nickPerColor;
    std::map<std::string, std::string> nickPerPosition;
    /// The bot drawn for the game, by seat.
    std::map<std::string, int> botsToUse;
    int lastPosition = -1;
    double elapsedTime = 0;
    /// How deep the bot of this game searches: 1, 2 or 4 by the level chosen.
    int searchDepth = damas::Checkers::MIN_MAX_DEPTH;

  private:
    static Logger& log();
    pf::Value answerCall(const std::string& name, const pf::List& args);
    static const pf::MethodTable& callsTable();

    void gameSetUp(bool userIsWhite, bool vsBot);
    void colourSetUp(bool userIsWhite, bool vsBot);
    void setBotColour(const std::string& colour);
    void nextPlayer();
    void showUserCaptures(bool continuing);
    bool checkEndGame();
    pf::MapPtr getStatus();
    pf::MapPtr abandonRecord();
    void onNeedEndGame();
    void playBot();
    void botAnswered(const pf::Value& answer, uint64_t turn);
    void makeBotMove(const damas::Move& step, uint64_t turn);
    std::string botNick() const;
    std::string userNick() const;
    std::string userColour() const { return myPlayerIsWhite ? "WHITE" : "BLACK"; }
    std::string otherColor(const std::string& c) const { return c == "WHITE" ? "BLACK" : "WHITE"; }
    static pf::Value captureTableValue(const damas::Coordinate::CaptureTable& table);

    DamasFacts facts_;
    bool untimed_ = false;
    bool ended_ = false;
};

}  // namespace zt
