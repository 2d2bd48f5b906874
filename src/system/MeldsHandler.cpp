// Reading card ids and telling whether a list of cards is one meld.
#include "system/MeldsHandler.h"

#include <algorithm>
#include <string>

#include "system/MeldsHandlerInternal.h"
#include "utils/Logger.h"

namespace zt {

using namespace detail::melds;

namespace detail::melds {

bool inList(const Ids& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

char suitOf(const std::string& id) {
    return id.empty() ? '\0' : id[0];
}

}  // namespace detail::melds

namespace {

std::string joined(const Ids& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + ids[i];
    return out;
}

Logger& meldsLog() {
    static Logger& l = Logger::getLogger("system::MeldsHandler");
    return l;
}

}  // namespace

// Reads at most two digits, from index 1 or, for the weight, from index 4, and stops early at
// another character or the end of the id. For "c12d05" the value is 12 and the weight 5.
int MeldsHandler::getNumber(const std::string& card, bool useWeight) {
    const size_t pos = useWeight ? 4 : 1;
    int n = 0;
    for (size_t i = pos; i < pos + 2 && i < card.size() && card[i] >= '0' && card[i] <= '9'; ++i)
        n = n * 10 + (card[i] - '0');
    return n;
}

// Values 3, 10 and 13 add 3 + 10 + 10 = 23.
int MeldsHandler::sumCardPoints(const Ids& cards) {
    int sum = 0;
    for (const auto& c : cards) sum += std::min(getNumber(c), 10);
    return sum;
}

bool MeldsHandler::isValidMeld(Ids& meld, const Ids& jokers, bool useWeight, bool usingDoubled,
                               int suitsNeeded, int maxSuits, bool aceAfterKing) {
    if (meld.size() < 3) return false;
    // The set test comes first, so a list that passes it is never handed to isValidSeq, which may
    // reorder the meld.
    if (isTOK(meld, jokers, usingDoubled, suitsNeeded, maxSuits)) {
        meldsLog().info("valid tok " + joined(meld));
        return true;
    }
    // The suit is taken from the last card that is no joker, as a joker's own letter says nothing
    // about the sequence. A list of jokers alone leaves it empty.
    std::string suit;
    for (auto it = meld.rbegin(); it != meld.rend(); ++it)
        if (!inList(jokers, *it)) {
            suit = it->substr(0, 1);
            break;
        }
    if (isValidSeq(meld, jokers, suit, useWeight, aceAfterKing)) {
        meldsLog().info("valid seq " + joined(meld));
        return true;
    }
    return false;
}

}  // namespace zt
