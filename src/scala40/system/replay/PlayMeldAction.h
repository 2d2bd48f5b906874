#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// One meld action of a recorded turn: new melds laid, or cards added to a
/// meld on the table (an insert or a joker exchange).
class PlayMeldAction {
  public:
    using Ids = std::vector<std::string>;

    bool newMeld = false;
    /// New melds: the melds laid, each copied when recorded.
    std::vector<Ids> melds;
    /// An insert or an exchange: the cards given.
    Ids cards;
    std::optional<std::string> jokerSuit;
    int meldIndex = 0;
    bool exchangeForJoker = false;

    static PlayMeldAction laid(const std::vector<Ids>& melds, std::optional<std::string> jokerSuit = {});
    static PlayMeldAction added(const Ids& cards, std::optional<std::string> jokerSuit, int meldIndex,
                                bool exchange);

    /// The action's text in a replay line.
    std::string toString() const;
    /// Reads one action's text; none when it is malformed.
    static std::optional<PlayMeldAction> parse(const std::string& text);
};

}  // namespace zt
