#pragma once

#include <map>
#include <string>

namespace zt {

/// The live count of the Scopa score panel during a hand: each captured card is counted onto its
/// side as it lands, and the panel's totals follow the count's rules (settebello and sweeps count as
/// they are; primiera, diamonds and cards give a point to the greater side, none on a tie).
class ScopaRunningScore {
  public:
    /// One side's live tallies: the rows of the score panel.
    struct Points {
        int settebello = 0;
        int primiera = 0;
        int scopa = 0;
        int cards = 0;
        int diamonds = 0;
        int total = 0;
    };
    /// Which rows a change lit up (their icons go to their lit frame).
    struct Changes {
        bool primiera = false;
        bool settebello = false;
        bool scopa = false;
        bool diamonds = false;
        bool cards = false;
    };

    ScopaRunningScore() { start(); }

    /// A new hand: every value back to 0.
    void start();
    /// Counts a captured card for the seat's side; a code that names no Scopa card counts nothing.
    Changes computeCardScore(const std::string& seat, const std::string& code);
    /// The sweeps of both sides (raised by the sweep animation, set again on a restore).
    void setScopas(int ours, int theirs);
    /// Four seats in two teams (NORTH is ours), or one against one (NORTH is theirs).
    void setFourSeats(bool four) { fourSeats_ = four; }
    /// 1 when the seat is on the user's side, else 2.
    int sideOf(const std::string& seat) const;

    /// The live tallies of the user's side and of the other side.
    const Points& ourPoints() const { return ourPoints_; }
    const Points& theirPoints() const { return theirPoints_; }
    /// Each side's best primiera value so far per suit ("o", "p", "c", "e"), all 0 at a hand's start.
    const std::map<std::string, int>& ourPrimiera() const { return ourPrimiera_; }
    const std::map<std::string, int>& theirPrimiera() const { return theirPrimiera_; }

  private:
    void updateTotals();

    Points ourPoints_;
    Points theirPoints_;
    std::map<std::string, int> ourPrimiera_;
    std::map<std::string, int> theirPrimiera_;
    bool fourSeats_ = false;
};

}  // namespace zt
