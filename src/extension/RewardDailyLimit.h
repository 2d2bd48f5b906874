#pragma once

#include <functional>

namespace zt {

/// The daily coin limit of rewarded videos. The server counts the day's video earnings; the app
/// keeps its answer for a day and adds each watched video to it, so the test follows the day's
/// videos without asking again.
class RewardDailyLimit {
  public:
    /// The limit is reached when something was earned today and one more video would take the day
    /// to "REWARD_DAILY_LIMIT" or past it.
    static bool reached(double gain, double videoValue);
    /// Tells whether one more video of the value reaches the limit: at once from a fresh cached
    /// answer, else when the server answers; not reached without a connection.
    static void check(double videoValue, std::function<void(bool atLimit)> then);
    /// A video reached the reward dispatch: its reward joins the day's cached gain, which lives a
    /// day from now.
    static void addWatched(double reward);
};

}  // namespace zt
