/*
 * Lets a test drive the Trilha controller by protocol calls, with a table that records what it is
 * told, a hand-moved clock and fixed facts. start() sends the opening call and answers the level
 * dialog, place() then sets a position, and play(), move() or send() act on it. place() also
 * empties the record, so later counts cover only what follows it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/BotDrawTable.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "trilha/system/TrilhaBoard.h"
#include "trilha/system/TrilhaSystem.h"

namespace zt::test {

inline TrilhaFacts trilhaFacts(bool userStarts = true) {
    TrilhaFacts f;
    f.userAlias = [] { return std::string("ana"); };
    f.userStarts = [userStarts] { return userStarts; };
    f.searchSeed = [] { return 7u; };
    return f;
}

/// A training table with the Trilha controller behind it, on a manual clock.
struct TrilhaTable {
    // The dialog callback keeps this object's address, so the object must stay where it is while
    // the controller may ask for a level.
    explicit TrilhaTable(TrilhaFacts facts = trilhaFacts())
        : table(std::make_shared<BotDrawTable>()),
          timers(std::make_shared<ManualSystemTimers>()),
          system(std::make_shared<TrilhaSystem>(table, timers, facts)) {
        // The table's level dialog: it waits for the level to be chosen.
        facts.chooseBotLevel = [this](std::function<void(int)> done) { levelDialog = std::move(done); };
        system->setFacts(std::move(facts));
    }

    pf::Value send(const std::string& method, pf::List args = {}) {
        return system->methodTable().invoke(*system, method, args);
    }
    void start(int level = 1) {
        send("onBeginConfirmation");
        chooseLevel(level);
    }
    void chooseLevel(int level) {
        if (!levelDialog) return;
        // The callback is moved out before it runs, so a dialog opened from inside it is not
        // wiped.
        auto done = std::move(levelDialog);
        levelDialog = nullptr;
        done(level);
    }
    /// Sets a position: the seats' pieces, the placements made, the seat to play and the phase.
    void place(const std::vector<int>& south, const std::vector<int>& north, int plays,
               const std::string& toPlay) {
        auto& s = *system;
        s.boardInfo.fill(0);
        s.piecesOnBoard.fill(false);
        s.playerPieces = {{"SOUTH", south}, {"NORTH", north}};
        for (const auto& [seat, points] : s.playerPieces)
            for (int p : points) {
                // The two arrays are indexed differently: boardInfo through charPos, piecesOnBoard
                // by the point minus one.
                s.boardInfo[size_t(TrilhaBoard::charPos()[size_t(p - 1)])] = seat == "SOUTH" ? 1 : 2;
                s.piecesOnBoard[size_t(p - 1)] = true;
            }
        // The caller's count is not checked against the pieces; 17 still means placing, 18 means
        // moving.
        s.numberOfPlays = plays;
        s.currentTrilhaMode = s.lastTrilhaMode =
            plays >= 18 ? TrilhaGameMode::MOVE_PIECES : TrilhaGameMode::PLACE_PIECES;
        s.currentPlayer = toPlay;
        s.currentPlayerIndex = toPlay == "SOUTH" ? 0 : 1;
        s.removing = false;
        s.pieceSelected.reset();
        table->clear();
    }
    bool play(const std::string& point) { return send("onPlayMobile", {pf::Value(point)}).toBoolean(); }
    void move(const std::string& from, const std::string& to) {
        send("onMoveMobile", {pf::Value(from), pf::Value(to)});
    }
    std::vector<std::string> names(const std::vector<std::string>& only = {}) const {
        return table->names(only);
    }

    std::function<void(int)> levelDialog;
    std::shared_ptr<BotDrawTable> table;
    std::shared_ptr<ManualSystemTimers> timers;
    std::shared_ptr<TrilhaSystem> system;
};

}  // namespace zt::test
