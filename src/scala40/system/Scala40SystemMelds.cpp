/*
 * Finds the best melds in a hand, either by a direct call or through a table of named functions
 * that take their arguments as a list of values. Both routes end in the same getBestMelds, so they
 * follow the same rules for jokers and for the bot's limit.
 */
#include <algorithm>

#include "platform/value/Convert.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

// getBestMelds(hand, required card or null, bot play flag).
pf::Value workerBestMelds(const pf::List& a) {
    // Missing arguments mean an empty hand, no required card and no bot play; a second argument
    // that is not text, such as null, also means no required card.
    const auto hand =
        a.size() > 0 ? pf::fromValue<std::vector<std::string>>(a[0]) : std::vector<std::string>{};
    const std::optional<std::string> required =
        a.size() > 1 && a[1].isText() ? std::optional<std::string>(a[1].text()) : std::nullopt;
    const bool bot = a.size() > 2 && a[2].toBoolean();
    return pf::toValue(Scala40System::getBestMelds(hand, required, bot));
}

}  // namespace

const WorkerSearch::Functions& Scala40System::workerFunctions() {
    static const WorkerSearch::Functions table = {{"getBestMelds", &workerBestMelds}};
    return table;
}

int Scala40System::meldLimit(const std::vector<std::string>& hand, bool botPlay) {
    if (!botPlay) return 0;
    const auto jokers =
        std::count_if(hand.begin(), hand.end(), [](const std::string& c) { return isJoker(c); });
    // One card is set aside for the discard and the rest counted in threes: 6 cards give 5 / 3 = 1
    // meld, 7 give 2. Thirteen give 4, cut to 3, or to 2 with two jokers in hand.
    const int limit = (static_cast<int>(hand.size()) - 1) / 3;
    return std::max(0, std::min(limit, jokers >= 2 ? 2 : 3));
}

std::vector<Scala40System::Meld> Scala40System::getBestMelds(const std::vector<std::string>& hand,
                                                             const std::optional<std::string>& required,
                                                             bool botPlay) {
    std::vector<std::string> naturals;
    std::vector<std::string> jokers;
    for (const auto& c : hand) (isJoker(c) ? jokers : naturals).push_back(c);
    const int limit = meldLimit(hand, botPlay);
    if (required) return Scala40MeldsUtils::getBestMelds(naturals, jokers, *required, limit);
    return MeldsHandler::getBestMelds(naturals, jokers, Scala40MeldsUtils::TOK_MIN,
                                      Scala40MeldsUtils::TOK_MAX, true, false, std::nullopt, true, limit);
}

int Scala40System::countPlayerPoints(const std::vector<Meld>& combination) {
    return Scala40MeldsUtils::sumMeldsPoints(combination);
}

}  // namespace zt
