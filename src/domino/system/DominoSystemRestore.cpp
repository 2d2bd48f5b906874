#include <set>

#include "domino/system/DominoInternal.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

namespace zt {

namespace d = detail::domino;

namespace {

/// The highest goal a domino match is played to: the table offers up to a few hundred points.
constexpr int DOMINO_MOST_MATCH_POINTS = 1000;

}  // namespace

bool DominoSystem::restorable() const {
    if (gameType != "DOMINO" && gameType != "DOMINODRAW" && gameType != "DOMINOMANO") return false;
    if (players.empty()) return !currentPlayer;
    const std::vector<std::string> order = isDominoMano()
                                               ? std::vector<std::string>{"SOUTH", "NORTH"}
                                               : std::vector<std::string>{"SOUTH", "EAST", "NORTH", "WEST"};
    if (players.size() != order.size()) return false;
    std::multiset<std::string> tiles;
    for (size_t i = 0; i < players.size(); ++i) {
        const auto& p = players[i];
        if (!p || p->position != order[i]) return false;
        const int team =
            p->position == "SOUTH" || (p->position == "NORTH" && !isDominoMano()) ? MY_TEAM : ENEMY_TEAM;
        if (p->team != team) return false;
        if (const auto* bot = dynamic_cast<const DominoBot*>(p.get()))
            if (bot->botLevel < DominoBot::EASY || bot->botLevel > DominoBot::HARD) return false;
        if (p->position != MY_POSITION && !p->isBot()) return false;
        tiles.insert(p->hand.begin(), p->hand.end());
    }
    tiles.insert(tablePieces.begin(), tablePieces.end());
    tiles.insert(shop.begin(), shop.end());
    if (allPieces) tiles.insert(allPieces->begin(), allPieces->end());
    const auto all = DominoUtils::createAllPieces();
    if (allPieces && tiles != std::multiset<std::string>(all.begin(), all.end())) return false;
    // A hand in play was dealt from the stock of tiles, which it keeps to the end of the game.
    if (!allPieces && !matchEnded) return false;
    // The line must be one the rules build: each tile joins the one before it.
    // (two tiles share a number; from the third on, the number the line leaves open).
    for (size_t i = 1; i < tablePieces.size(); ++i) {
        const std::string& tile = tablePieces[i];
        const std::string& last = tablePieces[i - 1];
        if (tile.size() != 2 || last.size() != 2) return false;
        if (i == 1) {
            if (!DominoUtils::hasNumber(last, tile[0]) && !DominoUtils::hasNumber(last, tile[1]))
                return false;
            continue;
        }
        const std::vector<std::string> before(tablePieces.begin(),
                                              tablePieces.begin() + static_cast<long>(i));
        if (!DominoUtils::canPieceConnectOnSide(tile, DominoUtils::RIGHT_SIDE, before)) return false;
    }
    if (currentPlayer && !playerAt(currentPlayer->position)) return false;
    if (totalMatchPoints <= 0 || myTeamPoints < 0 || enemyTeamPoints < 0 || matchCount < 0) return false;
    // A goal far beyond any the table sets would never be reached; a hand in play has no winner yet.
    if (totalMatchPoints > DOMINO_MOST_MATCH_POINTS || (!matchEnded && gameOver())) return false;
    return true;
}

bool DominoSystem::refresh() {
    relinkSeats();
    if (!restorable()) {
        d::log().error("The saved domino game cannot be played on: it is not restored");
        return false;
    }
    if (players.empty()) {
        // Saved before the game started: it starts afresh, without the level dialog.
        startGame(DominoBot::HARD);
        return true;
    }
    tell("setGameBegan", {true});
    for (const auto& p : players) tell("enterPlayer", {p->position, p->nick, p->avatar});
    const int64_t now = timers_ ? timers_->now() : 0;
    tell("setScoreboardStart", {static_cast<double>(now - static_cast<int64_t>(elapsedTime))});
    tell("refreshScoreboard", {myTeamPoints, enemyTeamPoints});
    if (matchEnded) {
        onEndMatch();
        return true;
    }
    const pf::Value none = pf::Value::null();
    const pf::Value first = firstPieceOfMatch ? pf::Value(*firstPieceOfMatch) : none;
    if (isDominoClassic()) {
        tell("refreshFull", {d::tiles(tablePieces), handOf("SOUTH"), handOf("NORTH"), handOf("EAST"),
                             handOf("WEST"), first});
    } else {
        tell("refreshFullDrawDominoes",
             {d::tiles(tablePieces), handOf("SOUTH"), handOf("NORTH"), isDominoMano() ? none : handOf("EAST"),
              isDominoMano() ? none : handOf("WEST"), d::tiles(shop), first});
    }
    // Saved in the seconds between a deal and its first turn: no seat of this hand has
    // had its turn yet (the last seat of the previous hand is still named), so the
    // hand opens as it would have.
    if (!currentPlayer || (tablePieces.empty() && currentPlayer->alreadyPlayedThisTurn)) {
        nextPlayer(true);
        return true;
    }
    tell("setCurrentPlayer", {currentPlayer->position});
    if (currentPlayer->alreadyPlayedThisTurn) {
        nextPlayer();
    } else if (haveToPass()) {
        const auto seat = currentPlayer;
        later(ON_PASS_DELAY, [this, seat] {
            if (currentPlayer == seat && !seat->alreadyPlayedThisTurn && !matchEnded) onPassForReal();
        });
    } else if (playsItself(*currentPlayer)) {
        playBot();
    }
    return true;
}

}  // namespace zt
