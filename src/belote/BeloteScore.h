#pragma once

#include <string>
#include <vector>

namespace zt {

/// The detailed score of a Belote hand as the end-of-hand panel shows it; team 1 is North–South.
struct BeloteHandScore {
    int t1Cards = 0, t2Cards = 0;
    int t1Belote = 0, t2Belote = 0;
    int t1Last = 0, t2Last = 0;
    bool capot = false;
    std::string t1ContractPts, t2ContractPts;
    std::string t1ContractIcon, t2ContractIcon;
    /// "t1" or "t2".
    std::string winner;
    bool contractDone = false;
};

/// What the hand's score is worked out from: the two team piles and the cards left on the table (codes),
/// the trump, the taker, the belote seat and points, and the winner of the last trick.
struct BeloteHandFacts {
    std::vector<std::string> pileTeam1, pileTeam2, table;
    std::string trump;
    std::string taker;
    std::string beloteSeat;
    int belotePts = 0;
    std::string lastWinner;
};

/// Belote's counting of a hand: the contract targets, the attacking partnership and the detailed score.
class BeloteScore {
  public:
    static bool isTeam1(const std::string& seat) { return seat == "SOUTH" || seat == "NORTH"; }
    /// The seat plays in the taker's partnership.
    static bool isAttacking(const std::string& seat, const std::string& taker);
    /// 82 for the attack, 81 for the defence; 92 and 91 once the hand has belote points.
    static int getCurrentContractValue(bool attacking, int belotePts);
    static int cardsPoints(const std::vector<std::string>& codes, const std::string& trump);
    /// The detailed score: the rows from the cards seen, who won and whether the contract was made from
    /// the sums against the targets.
    static BeloteHandScore detailed(const BeloteHandFacts& facts);
};

}  // namespace zt
