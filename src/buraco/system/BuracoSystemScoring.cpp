/*
 * Scores a hand, keeps the totals of the match and tells the table the results. endMatch() first
 * settles who went out and which feet count, then has teamComponents() price each team, and only
 * then adds the totals that checkIfGameEnded() compares with the target. endGame() reports the
 * final result from the same totals. getPoints() is the lighter running score of the melds on the
 * table, used while the hand is being played.
 */
#include <numeric>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoSystem.h"

namespace zt {

namespace b = detail::buraco;

// In the mano modes a team is one seat. A missing player gives an empty nick, so the list keeps
// one entry per seat.
pf::ListPtr BuracoSystem::teamNicks(int team) const {
    auto out = std::make_shared<pf::List>();
    const std::vector<std::string> seats = isMano() ? std::vector<std::string>{team == 1 ? "SOUTH" : "NORTH"}
                                                    : (team == 1 ? std::vector<std::string>{"SOUTH", "NORTH"}
                                                                 : std::vector<std::string>{"EAST", "WEST"});
    for (const auto& s : seats) {
        auto p = playerAt(s);
        out->push_back(pf::Value(p ? p->nick : std::string()));
    }
    return out;
}

pf::MapPtr BuracoSystem::teamComponents(const std::string& team,
                                        const std::map<std::string, SysCardList>& removal, int& total) const {
    auto m = pf::Map::make();
    // This count only decides the sign of the red threes; the 500 and 1000 canastras must be in
    // it, as they have separate lines below.
    const int canastras = getNumCleanCanastrasIncluding500_1000(team) + getNumDirtyCanastras(team);
    // The order must match keys below, as the two arrays are read by the same index. Meld points
    // of 300, two clean canastras, one dirty, a foot taken and 45 points left in hand give 300 +
    // 400 + 100 - 45 = 755. In tranca, two red threes add 200 with a canastra and take off 200
    // without one.
    const int parts[] = {
        getMeldPoints(team),
        200 * getNumCleanCanastras(team),
        100 * getNumDirtyCanastras(team),
        500 * getNum500Canastras(team),
        1000 * getNum1000Canastras(team),
        isTranca() ? 100 * getNum3Red(team) * (canastras > 0 ? 1 : -1) : 0,
        numBatidasByTeam.count(team) && numBatidasByTeam.at(team) > 0 ? 100 : 0,
        numMortoByTeam.count(team) && numMortoByTeam.at(team) > 0 ? 0 : -100,
        -getCardsInHandPoints(team, removal),
    };
    const char* keys[] = {"MELD",      "PURE_CANASTA", "DIRTY_CANASTA", "500_CANASTA",  "1000_CANASTA",
                          "RED_THREE", "WINNER_BONUS", "FOOT",          "CARDS_IN_HAND"};
    total = 0;
    for (size_t i = 0; i < 9; ++i) {
        m->put(keys[i], pf::Value(parts[i]));
        total += parts[i];
    }
    m->put("TOTAL", pf::Value(total));
    return m;
}

void BuracoSystem::endMatch(bool forced) {
    // A hand is scored once; a restored, scored hand only shows its sheet again.
    if (handScored && !forced) return;
    refreshing = false;
    auto sheet = pf::Map::make();
    std::map<std::string, SysCardList> removal;
    for (const auto& seat : positions()) {
        auto hand = getHand(seat);
        const std::string team = getTeamByPosition(seat);
        // An empty hand gives its team the winner bonus and takes it from the other, so one team
        // at most gains it here. This must be settled before teamComponents() reads it.
        if (hand && hand->getLenght() == 0) {
            numBatidasByTeam[team] = 1;
            numBatidasByTeam[team == "SOUTH" ? "NORTH" : "SOUTH"] = 0;
        }
        sheet->put(seat, b::gsIds(hand));
        // The seat took a foot and has had no turn since, so the foot counts as not taken: the
        // team's count drops, which can bring the -100, and the foot's cards are passed on to the
        // count of the hand.
        if (mortoLastTurnPos == seat) {
            --numMortoByTeam[team];
            removal[seat] = lastMortoCards;
        }
    }
    gameEnded = true;
    setToEndMatchOnEndThisPlay = false;
    sheet->put("team1", pf::Value(teamNicks(1)));
    sheet->put("team2", pf::Value(teamNicks(2)));
    int t1 = 0, t2 = 0;
    auto scores1 = teamComponents("SOUTH", removal, t1);
    auto scores2 = teamComponents("NORTH", removal, t2);
    // These three are added after the total was summed, so they do not change the score.
    scores1->put("NUMBER_MELDS", pf::Value(static_cast<int>(getCardsMelds("SOUTH").size())));
    scores1->put("SAME_SUIT_CANASTAS", pf::Value(getMaxSameSuitCanastras("SOUTH")));
    scores1->put("CLEAN_CANASTAS_HEARTS", pf::Value(countCleanHeartsCanastras("SOUTH")));
    sheet->put("scores1", pf::Value(scores1));
    sheet->put("scores2", pf::Value(scores2));
    // Totals grow once per hand; they must be in before getTotalT1PointsGame() and
    // checkIfGameEnded() are read below.
    if (!forced && !handScored) {
        totalT1PointsByMatch.push_back(t1);
        totalT2PointsByMatch.push_back(t2);
    }
    handScored = true;
    sheet->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(getTotalT1PointsGame())}})));
    sheet->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(getTotalT2PointsGame())}})));
    sheet->put("canEndGame", pf::Value(checkIfGameEnded()));
    sheet->put("firstMortoTeam", pf::Value(firstMortoTeam));
    // Cleared so that showing the sheet again does not lower the team's foot count a second time.
    mortoLastTurnPos.clear();
    tell("endMatch", {pf::Value(sheet)});
}

int BuracoSystem::getTotalT1PointsGame() const {
    return std::accumulate(totalT1PointsByMatch.begin(), totalT1PointsByMatch.end(), 0);
}

int BuracoSystem::getTotalT2PointsGame() const {
    return std::accumulate(totalT2PointsByMatch.begin(), totalT2PointsByMatch.end(), 0);
}

// Outside the single-hand mode, the mode's value is itself the target score: with a mode of 3000,
// totals of 2950 and 3010 end the game.
bool BuracoSystem::checkIfGameEnded() const {
    if (currentGameMode == MODE_BURACO_1_MATCH) return true;
    return std::max(getTotalT1PointsGame(), getTotalT2PointsGame()) >= currentGameMode;
}

void BuracoSystem::endGame() {
    gameEnded = true;
    setToEndMatchOnEndThisPlay = false;
    const int t1 = getTotalT1PointsGame(), t2 = getTotalT2PointsGame();
    auto result = pf::Map::make();
    result->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(t1)}})));
    result->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(t2)}})));
    result->put("team1", pf::Value(teamNicks(1)));
    result->put("team2", pf::Value(teamNicks(2)));
    tell("endGame", {pf::Value(result)});
    // Team 1 must be strictly ahead; equal totals are told as lost.
    const bool won = t1 > t2;
    tell("achievementsEndGame", {won});
    if (won)
        tell("iWon");
    else
        tell("iLost");
}

// Leaves out the foot, the winner bonus and the cards in hand, so it can differ from the final
// sheet. Both team keys are filled even without melds, which lets callers use at().
std::map<std::string, int> BuracoSystem::getPoints() const {
    std::map<std::string, int> out;
    for (const std::string team : {"NORTH", "SOUTH"}) {
        int sum = 0, bonus = 0;
        for (const auto& m : getCardsMelds(team)) {
            if (!m) continue;
            const auto cards = m->getCards();
            sum += BuracoUtils::getRawPointsFromCards(*cards);
            bonus += BuracoUtils::getPointsFromCanastras(*cards);
        }
        sum += bonus;
        // A bonus above zero stands for having a canastra. Raw points of 80 and two red threes
        // give 80 - 200 = -120; with a bonus of 200 they give 480.
        if (isTranca()) sum += 100 * getNum3Red(team) * (bonus > 0 ? 1 : -1);
        out[team] = sum;
    }
    return out;
}

void BuracoSystem::refreshPoints() {
    const auto points = getPoints();
    // The points are captured by value, so the delayed event shows the score as it was when the
    // refresh was asked for.
    laterAfterAnimations(SCORE_REFRESH_DELAY_MS, [this, points] {
        tell("updateScore", {points.at("SOUTH"), points.at("NORTH")});
        tell("showScore");
    });
}

}  // namespace zt
