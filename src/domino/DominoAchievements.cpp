/*
 * Turns events of a domino game into reports, each a name under HANDLER with a list of arguments.
 * The functions keep no state and send nothing; the caller gets the reports back. Seats go out as
 * the ids P1 to P4, and an unknown seat as an empty id.
 */
#include "domino/DominoAchievements.h"

#include <cmath>

#include "domino/system/DominoUtils.h"

namespace zt {

namespace {

pf::Value codes(const std::vector<std::string>& items) {
    auto l = pf::List::make();
    for (const auto& i : items) l->push(pf::Value(i));
    return pf::Value(l);
}

DominoAchievements::Report report(const std::string& name, pf::List args) {
    return {std::string(DominoAchievements::HANDLER) + "." + name, std::move(args)};
}

// Gives -1 for an end without a number, else the value of the digit: "6" becomes 6. Only the first
// character is read.
int freeNumber(int side, const std::vector<std::string>& line) {
    const std::string n = DominoUtils::getFreeNumberOfSide(side, line);
    return n.empty() ? -1 : n[0] - '0';
}

}  // namespace

std::string DominoAchievements::playerIdOnTreino(const std::string& seat) {
    if (seat == "SOUTH") return "P1";
    if (seat == "WEST") return "P2";
    if (seat == "NORTH") return "P3";
    if (seat == "EAST") return "P4";
    return {};
}

std::string DominoAchievements::previousPlayerIdOnTreino(const std::string& seat) {
    if (seat == "SOUTH") return "P2";
    if (seat == "WEST") return "P3";
    if (seat == "NORTH") return "P4";
    if (seat == "EAST") return "P1";
    return {};
}

// Two seconds are taken off and the rest is cut towards zero: 7500 ms gives 5.5 and then 5, 1500
// ms gives 0, and 0 ms gives -2.
int DominoAchievements::turnSeconds(int64_t turnStartMs, int64_t nowMs) {
    return static_cast<int>(std::trunc(static_cast<double>(nowMs - turnStartMs) / 1000.0 - 2));
}

std::vector<DominoAchievements::Report> DominoAchievements::piecePlayed(
    const std::string& seat, const std::string& tile, int side, const std::vector<std::string>& handLeft,
    const std::vector<std::string>& line, int seconds) {
    std::vector<Report> out;
    const std::string id = playerIdOnTreino(seat);
    if (seat == "SOUTH") {
        // With fewer than two tiles down both ends are reported as -1, and the line is not read
        // for them.
        const bool alone = line.size() < 2;
        auto ends = pf::List::make({alone ? -1 : freeNumber(DominoUtils::LEFT_SIDE, line),
                                    alone ? -1 : freeNumber(DominoUtils::RIGHT_SIDE, line)});
        out.push_back(report("piecePlayedMobile", {tile, side, codes(handLeft), pf::Value(ends), seconds}));
    } else {
        out.push_back(report("piecePlayedOtherPlayer", {id}));
    }
    // This report follows that of the tile, so a player's last tile gives two.
    if (handLeft.empty()) out.push_back(report("batida", {id}));
    return out;
}

DominoAchievements::Report DominoAchievements::trancada(const std::string& currentSeat) {
    return report("trancada", {previousPlayerIdOnTreino(currentSeat)});
}

DominoAchievements::Report DominoAchievements::onPass(const std::string& seat, int handSize, int seconds) {
    return report("onPass", {playerIdOnTreino(seat), std::string("P1"), handSize, seconds});
}

DominoAchievements::Report DominoAchievements::onMatchEnded(int handScore0, int handScore1, int winnerTeam,
                                                            int total0, int total1, bool batida,
                                                            bool userIsCurrent,
                                                            const std::vector<std::string>& userHand) {
    // The winning team's hand score is kept and the other cleared: 12 and 30 with winner 0 go out
    // as 12 and 0. Any other winnerTeam value leaves both.
    if (winnerTeam == 0) handScore1 = 0;
    if (winnerTeam == 1) handScore0 = 0;
    // With batida set and the user on turn the tile list goes out empty, whatever userHand holds.
    const std::vector<std::string> tiles = batida && userIsCurrent ? std::vector<std::string>{} : userHand;
    return report("onMatchEndedMobile", {handScore0, handScore1, total0, total1, codes(tiles)});
}

DominoAchievements::Report DominoAchievements::onGameEnded(int score0, int score1, int botLevel) {
    return report("onGameEndedMobile", {score0, score1, botLevel});
}

}  // namespace zt
