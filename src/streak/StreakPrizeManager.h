#pragma once

#include <cstdint>
#include <optional>

#include "streak/StreakDrawFacts.h"
#include "streak/StreakPrize.h"
#include "streak/UserStreak.h"
#include "utils/Random.h"

namespace zt {

/// The weekly prize of a streak, drawn on the device from a generator seeded by the user, the
/// week's reward count and the weeks since the record was made, so that the same week offers the
/// same prize (the table and deck categories pick their game unseeded).
class StreakPrizeManager {
  public:
    static constexpr int64_t DAY_MS = 86400000;

    /// Whole weeks from the creation day to today (local calendar days, the creation day the first).
    static int weeksSinceCreation(double creationTime, int64_t nowMs);
    /// The draw's seed as 32-bit integer arithmetic gives it.
    static int32_t seedOf(const UserStreak& streak, int64_t nowMs);
    static Random createRandom(const UserStreak& streak, int64_t nowMs);
    /// Draws the prize; never none (the coins always yield). A failing fact (a missing clip) is
    /// not caught here.
    static StreakPrize randomPrize(const UserStreak& streak, const StreakDrawFacts& facts, int64_t nowMs);

  private:
    static StreakPrize randomCoinPrize(Random& r, bool vip);
    static StreakPrize randomJokerPrize(Random& r, const UserStreak& streak, bool vip);
    static std::optional<StreakPrize> randomAvatarItem(Random& r, const StreakDrawFacts& f);
    static std::optional<StreakPrize> randomEmojiPrize(Random& r, const StreakDrawFacts& f);
    static std::optional<StreakPrize> randomReactionPrize(Random& r, const StreakDrawFacts& f);
    static std::optional<StreakPrize> randomQuickChatPrize(Random& r, const StreakDrawFacts& f);
    static std::optional<StreakPrize> randomTablePrize(Random& r, const StreakDrawFacts& f);
    static std::optional<StreakPrize> randomCardOrDominoPrize(Random& r, const StreakDrawFacts& f);
};

}  // namespace zt
