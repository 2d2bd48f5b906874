#pragma once

#include <set>
#include <string>

#include "support/RecordingTable.h"

namespace zt::test {

/// The discard pile as the table is told of it: every card the engine sent there since the deck was
/// made (turned up from the deck or laid from a hand), and those a test put there itself while setting
/// up a position. The engine keeps no list of the pile: a card under the offered card is out of play
/// for good, so every card of the 40 that the game no longer holds must be one of these.
class ConquianPile {
  public:
    void see(const RecordingTable::Call& call) {
        const auto& a = call.args;
        if (call.method == "createDeck")
            cards_.clear();
        else if (call.method == "moveCardFromDeckToTrash" && !a.empty())
            cards_.insert(a[0].toText());
        else if (call.method == "moveCardFromHandToTrash" && a.size() > 1)
            cards_.insert(a[1].toText());
    }
    /// Follows the table's calls from now on.
    void follow(RecordingTable& table) {
        table.onCall = [this](const RecordingTable::Call& call) { see(call); };
    }
    void put(const std::string& code) { cards_.insert(code); }
    bool holds(const std::string& code) const { return cards_.count(code) > 0; }

  private:
    std::set<std::string> cards_;
};

}  // namespace zt::test
