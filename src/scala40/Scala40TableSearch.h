#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "savegame/WorkerSearch.h"

namespace zt {

/// The Scala 40 table's own meld searches, run by the rummy family's and the kernel's worker functions:
/// the hints (melds of neighbouring cards in the hand's order) and the best melds among the selected
/// cards. They run on the background worker when one runs, else at once; every search answers, a
/// failure with no melds, so the table never waits for ever.
class Scala40TableSearch {
  public:
    using Ids = std::vector<std::string>;
    using Melds = std::vector<Ids>;
    using Done = std::function<void(const Melds& melds)>;
    using HookFor = std::function<WorkerSearch::Hook(const std::string& className)>;

    /// The worker's bridge by class when the app runs one (set where the table is made); unset runs
    /// the searches here.
    HookFor hook;

    static Scala40TableSearch fromApp();

    /// Melds of neighbouring cards of the hand: sets of 3 or 4 distinct suits, runs, no repeated suit.
    void meldsInHandOrder(const Ids& hand, const Ids& jokers, Done done) const;
    /// The non-overlapping melds with the most cards among the cards, in their order.
    void bestMeldsWithoutConflicts(const Ids& cards, const Ids& jokers, Done done) const;

  private:
    void run(const std::string& className, const std::string& function, const pf::List& args,
             Done done) const;
};

}  // namespace zt
