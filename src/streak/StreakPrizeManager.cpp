/*
 * Turns a streak record and the draw's facts into one prize. The record and the time give a seed,
 * the seed a generator, and the generator's first number decides at which category the attempts
 * begin. The same generator then goes by reference through the category methods, so the number and
 * order of the draws they take are part of the result. A method that returns no prize hands over
 * to the next category, and coins close the chain.
 */
#include "streak/StreakPrizeManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace zt {

namespace {

// The order is part of the draw: the seeded index picks by place, so moving or inserting an entry
// changes the prize a seed gives.
const std::vector<std::string>& avatarCategories() {
    static const std::vector<std::string> c = {"head",    "hair",    "face",  "clothes",
                                               "access2", "access1", "beard", "bgcolor"};
    return c;
}

/// 00:00 local time of the day of the moment.
int64_t localMidnightOf(double ms) {
    // Floors instead of truncating, so a moment before 1970 falls in its own second: -500 ms gives
    // -1, not 0.
    const std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm day{};
    localtime_r(&t, &day);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    // Lets mktime work out whether summer time holds at midnight; on a changeover day the flag of
    // the given moment could put the result an hour off.
    day.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&day)) * 1000;
}

// The unsigned char matters: toupper is undefined for the negative values a plain char may hold.
std::string streakUpper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Strips spaces and tabs only; a text of nothing else gives an empty string.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

/// A game of the list, picked apart from the seeded draws.
std::string unseededGame(const StreakDrawFacts& f) {
    if (f.games.empty()) return "";
    return f.games[static_cast<size_t>(Random::toIndex(f.unseeded(), static_cast<int>(f.games.size())))];
}

}  // namespace

int StreakPrizeManager::weeksSinceCreation(double creationTime, int64_t nowMs) {
    // The creation day counts as day one, hence the added 1: a difference of 5 days gives 6 / 7 =
    // 0, and one of 6 days gives 7 / 7 = 1.
    const int64_t days =
        (localMidnightOf(static_cast<double>(nowMs)) - localMidnightOf(creationTime)) / DAY_MS;
    return static_cast<int>((days + 1) / 7);
}

int32_t StreakPrizeManager::seedOf(const UserStreak& streak, int64_t nowMs) {
    // Each step wraps on 32 bits, as the server's integer arithmetic does.
    uint32_t seed = 17;
    // Unsigned, because signed overflow is undefined in C++. User 1, reward count 7 and week 2
    // give 528, then 16375, then 507627. Changing the order of the steps would change the prizes.
    seed = seed * 31u + static_cast<uint32_t>(streak.userId);
    seed = seed * 31u + static_cast<uint32_t>(streak.nextRewardAt);
    seed = seed * 31u + static_cast<uint32_t>(weeksSinceCreation(streak.creationTime, nowMs));
    return static_cast<int32_t>(seed);
}

// Each call starts the sequence from its beginning, so drawing again with the same seed does not
// continue an earlier draw.
Random StreakPrizeManager::createRandom(const UserStreak& streak, int64_t nowMs) {
    return Random(static_cast<uint32_t>(seedOf(streak, nowMs)));
}

StreakPrize StreakPrizeManager::randomPrize(const UserStreak& streak, const StreakDrawFacts& f,
                                            int64_t nowMs) {
    Random r = createRandom(streak, nowMs);
    const double first = r.getNext();
    // A VIP gets jokers or coins only; below 0.3 the joker method may still answer with coins.
    if (f.vip) return first < 0.3 ? randomJokerPrize(r, streak, true) : randomCoinPrize(r, true);
    // A category that yields nothing passes on to the next test, all against the same first draw.
    using Try = std::function<std::optional<StreakPrize>()>;
    // The cuts are upper bounds, not separate chances: a first number of 0.65 skips avatar and
    // emoji, tries the reaction, then the quick chat, then the joker. The joker entry always
    // yields, so a number below 0.80 never reaches tables or decks. Draws taken by a failed
    // attempt are not given back.
    const std::vector<std::pair<double, Try>> chain = {
        {0.25, [&] { return randomAvatarItem(r, f); }},
        {0.60, [&] { return randomEmojiPrize(r, f); }},
        {0.70, [&] { return randomReactionPrize(r, f); }},
        {0.75, [&] { return randomQuickChatPrize(r, f); }},
        {0.80, [&] { return std::optional<StreakPrize>(randomJokerPrize(r, streak, false)); }},
        {0.85, [&] { return randomTablePrize(r, f); }},
        {0.90, [&] { return randomCardOrDominoPrize(r, f); }},
        {0.95, [&] { return std::optional<StreakPrize>(randomJokerPrize(r, streak, false)); }},
    };
    for (const auto& [cut, attempt] : chain)
        if (first < cut)
            if (auto prize = attempt()) return *prize;
    // Reached only from 0.95 up, since the last joker entry always yields.
    return randomCoinPrize(r, false);
}

StreakPrize StreakPrizeManager::randomCoinPrize(Random& r, bool vip) {
    // Two draws, first the ceiling and then the amount, which favours small prizes. The ceiling is
    // 5 to 10, or 5 to 20 for a VIP; indexes 3 and 6 give a ceiling of 8 and 7000 coins.
    const int top = 5 + r.nextIndex(vip ? 16 : 6);
    const int n = 1 + r.nextIndex(top);
    return {.type = "coins", .val = n * 1000};
}

StreakPrize StreakPrizeManager::randomJokerPrize(Random& r, const UserStreak& streak, bool vip) {
    // The joker prize takes no draw; with more than three jokers in hand, the coins take two.
    if (streak.jokerCount <= 3) return {.type = "joker", .val = 2};
    return randomCoinPrize(r, vip);
}

std::optional<StreakPrize> StreakPrizeManager::randomAvatarItem(Random& r, const StreakDrawFacts& f) {
    // Leaves before any draw, so the next category reads on from the second number of the
    // sequence.
    if (!f.avatarMovieLoaded) return std::nullopt;
    const auto& cats = avatarCategories();
    const std::string category = cats[static_cast<size_t>(r.nextIndex(static_cast<int>(cats.size())))];
    const int count = f.avatarItemCount(category);
    // Paid items follow the free ones: with 4 free of 10, the index 0 to 5 gives items 5 to 10.
    const int free = f.freeAvatarItems(category);
    // The draw is taken in every case, so the categories tried next read the same sequence.
    const int item = free + 1 + r.nextIndex(count - free);
    // No selection part, or no paid item in the category: nothing to offer.
    if (count < 0 || count <= free) return std::nullopt;
    // One item is tried; if it is owned, the category gives up without drawing another.
    if (f.ownsAvatarItem(category, item)) return std::nullopt;
    return StreakPrize{.type = "avatarItem", .val = item, .category = category};
}

std::optional<StreakPrize> StreakPrizeManager::randomEmojiPrize(Random& r, const StreakDrawFacts& f) {
    constexpr int FREE = 10;
    // At least one number from 10 up must exist, or the range drawn from below would be empty. A
    // count of 30 offers 10 to 29.
    if (f.emojiCount - 1 < FREE) return std::nullopt;
    // The limit ends the search for a user who owns everything; it can also give up while an
    // unowned emoji remains.
    for (int i = 0; i < 20; ++i) {
        const int number = FREE + r.nextIndex(f.emojiCount - FREE);
        if (!f.ownsEmoji(number)) return StreakPrize{.type = "emoji", .val = number};
    }
    return std::nullopt;
}

std::optional<StreakPrize> StreakPrizeManager::randomReactionPrize(Random& r, const StreakDrawFacts& f) {
    if (f.reactions.empty()) return std::nullopt;
    const std::string& entry =
        f.reactions[static_cast<size_t>(r.nextIndex(static_cast<int>(f.reactions.size())))];
    const std::string prefix = "/reaction";
    // "/reaction smile" becomes "smile"; an entry that does not start with the prefix is used
    // whole.
    const std::string name = trimmed(entry.rfind(prefix, 0) == 0 ? entry.substr(prefix.size()) : entry);
    const int frame = f.reactionFrame(name);
    if (std::find(f.reactionsBought.begin(), f.reactionsBought.end(), frame) != f.reactionsBought.end())
        return std::nullopt;
    return StreakPrize{.type = "reaction", .val = frame};
}

std::optional<StreakPrize> StreakPrizeManager::randomQuickChatPrize(Random& r, const StreakDrawFacts& f) {
    if (f.quickChats.empty()) return std::nullopt;
    const int p = r.nextIndex(static_cast<int>(f.quickChats.size()));
    if (static_cast<size_t>(p) >= f.quickChatKeys.size()) return std::nullopt;
    // The phrase offered is the key at place p, which the chat numbers p + 1: that is the one owned
    // or not.
    if (f.ownsQuickChat(p + 1)) return std::nullopt;
    const std::string& key = f.quickChatKeys[static_cast<size_t>(p)];
    // Stays 0 when the text does not start with a number or is out of range. StreakPrizeView
    // replaces the value with the phrase's frame when it shows the prize.
    int val = 0;
    try {
        val = std::stoi(f.quickChats[static_cast<size_t>(p)]);
    } catch (...) {
        val = 0;
    }
    return StreakPrize{.type = "quickchat", .val = val, .frame = key, .text = f.message(key)};
}

std::optional<StreakPrize> StreakPrizeManager::randomTablePrize(Random& r, const StreakDrawFacts& f) {
    const std::string game = unseededGame(f);
    if (game.empty()) return std::nullopt;
    const auto tables = f.tablesOf(streakUpper(game));
    // Only the four classic tables: the scan below finds nothing, but the draw is taken.
    const size_t start = 4 + static_cast<size_t>(r.nextIndex(static_cast<int>(tables.size()) - 4));
    // Runs to the end without wrapping round: from place 7 of ten tables, places 4 to 6 are not
    // looked at.
    for (size_t i = start; i < tables.size(); ++i) {
        const int id = f.tableId(tables[i]);
        // A table that is not for sale cannot be granted.
        if (id >= 0 && !f.ownsTable(id)) return StreakPrize{.type = "table", .val = id, .frame = tables[i]};
    }
    return std::nullopt;
}

std::optional<StreakPrize> StreakPrizeManager::randomCardOrDominoPrize(Random& r, const StreakDrawFacts& f) {
    const std::string game = unseededGame(f);
    if (game.empty()) return std::nullopt;
    // All unowned items are gathered first, so a single draw gives each the same chance and no
    // draw is taken when there are none.
    std::vector<StreakPrize> candidates;
    if (f.isDominoGame(game)) {
        // The first two sets are never offered.
        for (size_t i = 2; i < f.dominoSets.size(); ++i) {
            const int id = f.dominoId(f.dominoSets[i]);
            if (id >= 0 && !f.ownsDomino(id))
                candidates.push_back({.type = "dominoPiece", .val = id, .frame = f.dominoSets[i]});
        }
    } else {
        const auto decks = f.decksOf(game);
        // A negative free count is raised to 0, as it would otherwise become a huge unsigned index
        // and skip every deck.
        for (size_t i = static_cast<size_t>(std::max(0, f.freeDecks(streakUpper(game)))); i < decks.size();
             ++i) {
            const int id = f.deckId(decks[i]);
            if (id >= 0 && !f.ownsDeck(id))
                candidates.push_back({.type = "card", .val = id, .frame = decks[i], .game = game});
        }
    }
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(r.nextIndex(static_cast<int>(candidates.size())))];
}

}  // namespace zt
