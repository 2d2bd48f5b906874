/*
 * Turns a meld action into one piece of replay text and back. The fields are parted by "#", melds
 * by "!" and cards by ",", so toString() and parse() must change together.
 */
#include "scala40/system/replay/PlayMeldAction.h"

#include <charconv>

#include "scala40/system/replay/ReplayText.h"

namespace zt {

PlayMeldAction PlayMeldAction::laid(const std::vector<Ids>& melds, std::optional<std::string> jokerSuit) {
    PlayMeldAction a;
    a.newMeld = true;
    a.melds = melds;
    a.jokerSuit = std::move(jokerSuit);
    return a;
}

PlayMeldAction PlayMeldAction::added(const Ids& cards, std::optional<std::string> jokerSuit, int meldIndex,
                                     bool exchange) {
    PlayMeldAction a;
    a.cards = cards;
    a.jokerSuit = std::move(jokerSuit);
    a.meldIndex = meldIndex;
    a.exchangeForJoker = exchange;
    return a;
}

// Two new melds without a joker suit give "true#2#a,b,c!d,e,f#". The added form has two more
// fields, the meld index and the exchange flag.
std::string PlayMeldAction::toString() const {
    const std::string suit = jokerSuit.value_or("");
    if (newMeld) {
        std::vector<std::string> parts;
        for (const auto& m : melds) parts.push_back(replaytext::join(m, ","));
        return "true#" + std::to_string(melds.size()) + "#" + replaytext::join(parts, "!") + "#" + suit;
    }
    return "false#" + std::to_string(cards.size()) + "#" + replaytext::join(cards, ",") + "#" + suit + "#" +
           std::to_string(meldIndex) + "#" + (exchangeForJoker ? "true" : "false");
}

std::optional<PlayMeldAction> PlayMeldAction::parse(const std::string& text) {
    const auto f = replaytext::split(text, '#');
    // split() keeps empty pieces, so a text that ends in an empty suit still has its four fields.
    if (f.size() < 4) return std::nullopt;
    PlayMeldAction a;
    a.newMeld = f[0] == "true";
    if (!f[3].empty()) a.jokerSuit = f[3];
    if (a.newMeld) {
        for (const auto& m : replaytext::split(f[2], '!'))
            if (!m.empty()) a.melds.push_back(replaytext::split(m, ','));
        return a;
    }
    if (f.size() < 6) return std::nullopt;
    // Splitting an empty text gives one empty piece, which would become a card without an id.
    if (!f[2].empty()) a.cards = replaytext::split(f[2], ',');
    int index = 0;
    const auto [ptr, ec] = std::from_chars(f[4].data(), f[4].data() + f[4].size(), index);
    // std::from_chars stops quietly at the first character that is no digit, so the end is
    // compared too: "3x" is refused.
    if (ec != std::errc() || ptr != f[4].data() + f[4].size()) return std::nullopt;
    a.meldIndex = index;
    a.exchangeForJoker = f[5] == "true";
    return a;
}

}  // namespace zt
