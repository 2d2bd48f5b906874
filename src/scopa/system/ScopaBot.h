#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "system/SysCardInterface.h"

namespace zt {

/// A bot's play: the hand card and the table cards it takes (none for a discard).
struct ScopaBotPlay {
    SysCardPtr handCard;
    SysCardList cardsToCapture;
};

/// The bot of every bot seat of a training Scopa or Scopone game. It sees only the seat's hand, the
/// table and its team's pile; it keeps no memory and draws no chance, so the same sight always gives
/// the same play. Level 1 takes the largest capture, level 2 weighs cards and diamonds, level 3 (and
/// any other value) also weighs the primiera; each level discards in its own way.
class ScopaBot : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.scopa.system.ScopaBot";
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;

    explicit ScopaBot(int level = EASY) : botDifficulty(level) {}

    /// The play for a non-empty hand.
    ScopaBotPlay playBot(const SysCardList& hand, const SysCardList& table,
                         const SysCardList& teamPile) const;

    int botDifficulty = EASY;
    /// The primiera value of each card weight (0 to 10), saved with the bot.
    std::vector<int> primieraWeights = {0, 16, 12, 13, 14, 15, 18, 21, 10, 10, 10};

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    /// What the team's pile says about the worth of a card still to take.
    struct Sight {
        bool diamondsMatter = true;
        bool cardsMatter = true;
        std::map<std::string, int> bestPrimiera;  // by suit, of the team's pile (level 3)
    };
    /// A weight outside the table (a damaged save) is worth nothing.
    int primieraOf(int weight) const;
    Sight look(const SysCardList& teamPile) const;
    int getArrayWeight(const SysCardList& cards, int tableSize, const Sight& sight) const;
    SysCardPtr discard(const SysCardList& hand) const;
};

}  // namespace zt
