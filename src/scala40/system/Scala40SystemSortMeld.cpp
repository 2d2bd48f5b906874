/*
 * Puts the cards of a meld in the order in which they are shown, with the joker in the gap it
 * fills and the ace at the low or high end of a run.
 */
#include <algorithm>
#include <optional>

#include "scala40/system/Scala40System.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

int meldCardValue(const std::string& card) {
    return Scala40System::isJoker(card) ? 0 : MeldsHandler::getNumber(card);
}

}  // namespace

// Sorts the caller's meld in place and returns the arranged cards as a new one. One pass compares
// each card with the next: 5, 6, 8 and a joker become 5, 6, joker, 8.
Scala40System::Meld Scala40System::sortMeld(Meld& meld) {
    std::sort(meld.begin(), meld.end());
    const auto jokerAt =
        std::find_if(meld.begin(), meld.end(), [](const std::string& c) { return isJoker(c); });
    const std::optional<std::string> joker =
        jokerAt == meld.end() ? std::nullopt : std::optional<std::string>(*jokerAt);
    Meld out;
    std::optional<std::string> heldAce;
    bool jokerPlaced = false;
    auto placeJoker = [&] {
        if (joker && !jokerPlaced) {
            out.push_back(*joker);
            jokerPlaced = true;
        }
    };
    auto placeHeldAce = [&] {
        if (heldAce) out.push_back(*heldAce);
        heldAce.reset();
    };
    for (size_t i = 0; i < meld.size(); ++i) {
        const std::string& card = meld[i];
        if (isJoker(card)) continue;
        const int v = meldCardValue(card);
        const bool last = i + 1 == meld.size();
        // -1 stands for no next card and 0 for a joker, so neither is taken for a card's number.
        const int n = last ? -1 : meldCardValue(meld[i + 1]);
        if (n - v == 1 || n - v == 0) {
            out.push_back(card);
        } else if (n == -1) {
            out.push_back(card);
            placeHeldAce();
        } else if (v == 13 && heldAce) {
            out.push_back(card);
            placeHeldAce();
        } else if (n > v) {
            if (v == 1) {
                // An ace not followed by a 2 may belong after the king, so it waits: ace, queen,
                // king come out as queen, king, ace.
                heldAce = card;
            } else {
                out.push_back(card);
                placeJoker();
            }
        } else if (n == 0 && v == 13) {
            out.push_back(card);
            placeJoker();
        } else if (n == 0 && v == 12) {
            out.push_back(card);
            placeJoker();
            placeHeldAce();
        } else if (isJoker(meld[i + 1]) && i + 2 < meld.size()) {
            placeJoker();
            out.push_back(card);
        } else {
            out.push_back(card);
        }
    }
    if (joker && !jokerPlaced) {
        // No gap took the joker. It goes in front, as in joker, 5, 6, 7, unless the meld starts
        // with an ace, where nothing lower fits: ace, 2, 3, joker.
        if (out.empty() || meldCardValue(out.front()) != 1) {
            Meld front;
            if (heldAce && !(!out.empty() && meldCardValue(out.back()) == 13)) front.push_back(*heldAce);
            heldAce.reset();
            front.push_back(*joker);
            front.insert(front.end(), out.begin(), out.end());
            out = std::move(front);
        } else {
            out.push_back(*joker);
        }
        jokerPlaced = true;
    }
    // A second joker, or an ace still held back, must not vanish from the meld.
    if (heldAce) out.push_back(*heldAce);
    // Copies are counted, so a repeated id is added back just as often as it is missing.
    for (const auto& card : meld)
        if (std::count(out.begin(), out.end(), card) < std::count(meld.begin(), meld.end(), card))
            out.push_back(card);
    return out;
}

}  // namespace zt
