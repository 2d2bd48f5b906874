/*
 * Turns the piles and bonuses of a hand into both teams' sums, targets and contract result. Card
 * points, belote and last-trick bonus are added up per team first, then measured against targets
 * that depend on who took the contract.
 */
#include "belote/BeloteScore.h"
#include "belote/BelotePlayRule.h"

namespace zt {

bool BeloteScore::isAttacking(const std::string& seat, const std::string& taker) {
    return !taker.empty() && isTeam1(seat) == isTeam1(taker);
}

int BeloteScore::getCurrentContractValue(bool attacking, int belotePts) {
    // The cards hold 152 points (62 in trump, 30 in each other suit) and the last trick adds 10.
    // Of these 162 the attack needs 82, so an 81 to 81 split goes to the defence.
    const int base = attacking ? 82 : 81;
    return belotePts > 0 ? base + 10 : base;
}

int BeloteScore::cardsPoints(const std::vector<std::string>& codes, const std::string& trump) {
    int sum = 0;
    for (const auto& c : codes)
        if (!c.empty()) sum += BelotePlayRule::getCardPoints(c, trump);
    return sum;
}

BeloteHandScore BeloteScore::detailed(const BeloteHandFacts& f) {
    BeloteHandScore s;
    // Without a recorded winner of the last trick, it and the cards left on the table count for West–East.
    const bool lastOurs = isTeam1(f.lastWinner);
    const int onTable = cardsPoints(f.table, f.trump);
    s.t1Cards = cardsPoints(f.pileTeam1, f.trump) + (lastOurs ? onTable : 0);
    s.t2Cards = cardsPoints(f.pileTeam2, f.trump) + (lastOurs ? 0 : onTable);
    if (!f.beloteSeat.empty() && f.belotePts > 0)
        (isTeam1(f.beloteSeat) ? s.t1Belote : s.t2Belote) = f.belotePts;
    // A capot: the other partnership took no trick at all.
    s.capot = lastOurs ? f.pileTeam2.empty() : f.pileTeam1.empty();
    (lastOurs ? s.t1Last : s.t2Last) = s.capot ? 100 : 10;
    // The belote counts in its own team's sum, while both targets rise by 10: attackers with 90,
    // belote included, miss their 92.
    const int sum1 = s.t1Cards + s.t1Belote + s.t1Last;
    const int sum2 = s.t2Cards + s.t2Belote + s.t2Last;
    const bool usAttack = isAttacking("SOUTH", f.taker);
    const int target1 = getCurrentContractValue(usAttack, f.belotePts);
    const int target2 = getCurrentContractValue(!usAttack, f.belotePts);
    s.t1ContractPts = std::to_string(sum1) + "/" + std::to_string(target1);
    s.t2ContractPts = std::to_string(sum2) + "/" + std::to_string(target2);
    s.t1ContractIcon = usAttack ? "ataque" : "defesa";
    s.t2ContractIcon = usAttack ? "defesa" : "ataque";
    // The winner follows from team 1's sum alone, while contractDone looks at the sum of whichever
    // team attacks.
    s.winner = sum1 >= target1 ? "t1" : "t2";
    s.contractDone = usAttack ? sum1 >= target1 : sum2 >= target2;
    return s;
}

}  // namespace zt
