#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// The number after a command's blank, or nothing.
bool numberAfter(const std::string& text, size_t at, long& out) {
    if (text.size() <= at) return false;
    const char* begin = text.c_str() + at;
    char* end = nullptr;
    out = std::strtol(begin, &end, 10);
    return end != begin;
}

}  // namespace

// Staff commands, matched by their beginning, the first match winning:
//   "seed N"        the seed of the next match
//   "tie"           bots try to tie rounds          (switch)
//   "hidelast"      bots hide in the last round      (switch)
//   "nobet"         bots make no truco calls         (switch)
//   "noshuffle"     the deck is dealt in its order   (switch)
//   "team0 N"       the points of team 0 (below the target)
//   "team1 N"       the points of team 1 (below the target)
//   "florall"       every seat is dealt a flor       (switch; not in Mineiro)
//   "flor SEAT"     the seat is dealt a flor         (switch; "flor south" ...)
void TrucoGame::applyStaffCommand(const std::string& text) {
    long n = 0;
    const auto toggle = [this](bool& flag, const char* on, const char* off) {
        flag = !flag;
        staffReply(flag ? on : off);
    };
    if (startsWith(text, "seed ")) {
        if (!numberAfter(text, 5, n)) return;
        fixedSeed = static_cast<double>(n);
        staffReply("seed is " + std::to_string(n));
    } else if (startsWith(text, "tie")) {
        toggle(botWillTryToTie, "bots will try to tie", "normal bots");
    } else if (startsWith(text, "hidelast")) {
        toggle(botHideLastRound, "bot will always hide in last round", "normal hiding bot");
    } else if (startsWith(text, "nobet")) {
        toggle(botNoBet, "bots will not bet", "normal bot betting");
    } else if (startsWith(text, "noshuffle")) {
        toggle(noShuffle, "game will not shuffle cards", "normal shuffle");
    } else if (startsWith(text, "team0 ") || startsWith(text, "team1 ")) {
        if (!numberAfter(text, 6, n)) return;
        // A staff score never decides the match by itself: the match would stop with nobody to end it.
        const int points = static_cast<int>(std::clamp<long>(n, 0, maxScore - 1));
        scores[text[4] == '0' ? 0 : 1] = points;
        notifyScore();
    } else if (startsWith(text, "florall")) {
        // Mineiro has no vira: with the same figures in every hand every round ties, and once no
        // call is left to decide a hand the match would never end.
        if (variation == "mineiro" && !allPlayersFlor) {
            staffReply("No flor in this game");
            return;
        }
        toggle(allPlayersFlor, "All players will have flor", "Remove players flor");
    } else if (startsWith(text, "flor ")) {
        std::string seat = text.substr(5);
        std::transform(seat.begin(), seat.end(), seat.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto slot = slotOf(seat);
        if (!slot) return;
        if (playerSlotFlor && playerSlotFlor->idx == slot->idx) {
            playerSlotFlor.reset();
            staffReply("Flor removed from " + seat);
        } else {
            playerSlotFlor = slot;
            staffReply("Flor set to " + seat);
        }
    }
}

void TrucoGame::staffReply(const std::string& text) {
    tell("userMessage", {"cheat", text, "SOUTH"});
}

std::vector<TrucoCardPtr> TrucoGame::allFlorDeck() {
    // The figures go to the back of a whole deck, in the order the deal takes
    // them: each pass (kings, jacks, queens) gives every seat one card of its
    // own suit (clubs, hearts, spades, diamonds). Every seat gets a flor, and
    // the vira and the deal never run the deck short.
    static const int passRanks[3] = {6, 5, 4};
    std::vector<TrucoCardPtr> taken;
    for (int rank : passRanks)
        for (int s = 0; s < totalPlayers; ++s) taken.push_back(TrucoCard::make(rank, 3 - s));
    std::vector<TrucoCardPtr> deckOut;
    for (const auto& c : TrucoCard::orderedDeck()) {
        const bool isTaken =
            std::any_of(taken.begin(), taken.end(), [&](const TrucoCardPtr& x) { return x->id == c->id; });
        if (!isTaken) deckOut.push_back(c);
    }
    // The rest is shuffled like any deck, so the vira changes from hand to hand: with the same
    // figures in every hand, a vira that never changed could tie every round of every hand, and
    // a game without flor would never end.
    if (!noShuffle) deckOut = util_.drawWithoutReplacement(std::move(deckOut));
    deckOut.insert(deckOut.end(), taken.rbegin(), taken.rend());
    return deckOut;
}

void TrucoGame::addFlorToSlot(const TrucoSlotPtr& slot) {
    // The four, five and six of the seat's suit, taken out of the deck so that no
    // card is dealt twice; a card already out (the vira) gives way to the next of the suit.
    const int suit = slot->idx % TrucoCard::SUIT_COUNT;
    slot->hand.clear();
    for (int rank = 0; rank < TrucoCard::RANK_COUNT && slot->hand.size() < 3; ++rank) {
        auto it =
            std::find_if(deck.begin(), deck.end(), [&](const TrucoCardPtr& c) { return c->is(rank, suit); });
        if (it == deck.end()) continue;
        slot->hand.push_back(*it);
        deck.erase(it);
    }
}

}  // namespace zt
