#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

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
//   "team0 N"       the points of team 0
//   "team1 N"       the points of team 1
//   "florall"       the deck is the twelve figures   (switch)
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
        const long points =
            std::clamp<long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        scores[text[4] == '0' ? 0 : 1] = static_cast<int>(points);
        notifyScore();
    } else if (startsWith(text, "florall")) {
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
    // The queens, jacks and kings, rank by rank in suit order, as they lie: dealt from the back,
    // each of four seats gets the three figures of one suit.
    std::vector<TrucoCardPtr> figures;
    for (int rank = 4; rank <= 6; ++rank)
        for (int suit = 0; suit < TrucoCard::SUIT_COUNT; ++suit)
            figures.push_back(TrucoCard::make(rank, suit));
    // Four seats take all twelve: the turned card of a Paulista hand comes from in front of them (the
    // four of diamonds, the first of the ordered deck), so that the deal does not run short.
    if (variation == "paulista" && totalPlayers == 4) figures.insert(figures.begin(), TrucoCard::make(0, 0));
    return figures;
}

void TrucoGame::addFlorToSlot(const TrucoSlotPtr& slot) {
    // A test aid: the four, five and six of the seat's suit, made afresh. The deck keeps its own copies,
    // so another seat may be dealt one of them too.
    const int suit = slot->idx % TrucoCard::SUIT_COUNT;
    slot->hand.clear();
    for (int rank = 0; rank < 3; ++rank) slot->hand.push_back(TrucoCard::make(rank, suit));
}

}  // namespace zt
