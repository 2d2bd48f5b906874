/*
 * Turns a recorded turn into one line of text and back. The line has four fields parted by
 * semicolons, with the meld actions joined by @ inside the third, so toString and parse must keep
 * the same field order and separators.
 */
#include "scala40/system/replay/Scala40ReplayTurn.h"

#include <charconv>

#include "scala40/system/replay/ReplayText.h"

namespace zt {

std::string Scala40ReplayTurn::toString() const {
    std::vector<std::string> actions;
    for (const auto& a : playMelds) actions.push_back(a.toString());
    return std::string(buyFromDiscard ? "true" : "false") + ";" + std::to_string(playMelds.size()) + ";" +
           replaytext::join(actions, "@") + ";" + discardCardId;
}

std::optional<Scala40ReplayTurn> Scala40ReplayTurn::parse(const std::string& text, bool complete) {
    const auto f = replaytext::split(text, ';');
    if (f.size() < 4) return std::nullopt;
    Scala40ReplayTurn t;
    t.buyFromDiscard = f[0] == "true";
    int count = 0;
    // The whole field must be a number: "2x" stops at the x and an empty field has no digits, so
    // both give no turn.
    const auto [ptr, ec] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), count);
    if (ec != std::errc() || ptr != f[1].data() + f[1].size() || count < 0) return std::nullopt;
    const auto actions = replaytext::split(f[2], '@');
    // A turn reads exactly the actions it announces; one short is a damaged line.
    if (count > 0 && static_cast<int>(actions.size()) < count) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        auto a = PlayMeldAction::parse(actions[i]);
        if (!a) return std::nullopt;
        t.playMelds.push_back(std::move(*a));
    }
    t.discardCardId = f[3];
    // A log with CRLF line ends leaves a carriage return on the last field, where it would become
    // part of the card id.
    if (const auto cr = t.discardCardId.find('\r'); cr != std::string::npos) t.discardCardId.erase(cr, 1);
    if (complete && t.discardCardId.empty()) return std::nullopt;
    return t;
}

}  // namespace zt
