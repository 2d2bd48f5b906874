#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Record.h"

namespace zt {

/// The weekly play streak as the server keeps it: days of play cut into weeks of seven steps, the
/// jokers that stand in for missed days and the prize that waits at the end of a week.
class UserStreak : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.streak.UserStreak";

    int32_t streakCount = 0;
    int32_t previousStreakCount = 0;
    /// Milliseconds since 1970 of the last day counted; none when absent.
    std::optional<double> lastCheckin;
    int32_t nextRewardAt = 0;
    int32_t jokerCount = 0;
    /// The days (numbered over the whole streak from 1) that a joker filled; none when absent.
    std::optional<std::vector<int32_t>> jokerUsageLog;
    int32_t currentStep = 0;
    bool rewardReady = false;
    int32_t userId = 0;
    double creationTime = 0;

    /// The week of the record, from 0; a waiting prize keeps the week it belongs to.
    int getWeekIndex() const;
    /// The days of this week that a joker filled, as steps of the week (unbounded above).
    std::vector<int> getJokersUsedThisWeek() const;
    static int streakToCurrentWeek(int streak, int week);
    int previousWeekStreakCount() const;
    std::string toString() const;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    /// Makes the record readable from the wire.
    static void registerRecord();
};

}  // namespace zt
