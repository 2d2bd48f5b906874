#pragma once

#include <map>
#include <string>

namespace zt {

/// The live count of the Scopa score panel during a hand: each captured card is counted onto its
/// side as it lands, and the panel's totals follow the count's rules (settebello and sweeps count as
/// they are; primiera, diamonds and cards give a point to the greater side, none on a tie).
class ScopaRunningScore {
  public:
    struct Side {
        int settebello = 0;
        int primiera = 0;
        int scopa = 0;
        int cards = 0;
        int diamonds = 0;
        int total = 0;
        /// The best primiera value so far of each suit ("o", "p", "c", "e").
        std::map<std::string, int> best;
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

    const Side& ours() const { return ours_; }
    const Side& theirs() const { return theirs_; }

  private:
    void updateTotals();

    Side ours_;
    Side theirs_;
    bool fourSeats_ = false;
};

}  // namespace zt
