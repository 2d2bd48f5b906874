/*
 * Works out the week figures of a streak record and describes its fields for reading from and
 * writing to the wire. The other week figures rest on getWeekIndex, so a change there also moves
 * the joker days and the previous count.
 */
#include "streak/UserStreak.h"

#include <algorithm>
#include <cmath>

#include "platform/value/Convert.h"

namespace zt {

int UserStreak::getWeekIndex() const {
    int week;
    // A waiting prize holds the record in the finished week even after play goes on: count 15 at
    // step 1 gives 15 / 7 - 1, cut to week 1. Cutting towards zero keeps count 3 at 0, not -1.
    if (rewardReady && currentStep >= 1 && currentStep <= 6)
        week = static_cast<int>(std::trunc(streakCount / 7.0 - 1));
    else
        week = static_cast<int>(std::trunc(streakCount / 7.0));
    // On the last step itself, count 14 gives 2 and is taken back to week 1.
    if (currentStep == 7 && rewardReady) --week;
    return week;
}

std::vector<int> UserStreak::getJokersUsedThisWeek() const {
    std::vector<int> out;
    if (!jokerUsageLog) return out;
    // Days count from 1, so week 2 begins after day 14, and a joker on day 16 becomes step 2.
    const int start = 7 * getWeekIndex();
    for (int d : *jokerUsageLog)
        if (d > start) out.push_back(d - start);
    return out;
}

// Capped at 7 but not from below: in week 2, a streak of 17 gives 3, one of 30 gives 7 and one of
// 10 gives -4.
int UserStreak::streakToCurrentWeek(int streak, int week) {
    return std::min(streak - 7 * week, 7);
}

// Measures the previous count against the record's present week, so it can be zero or negative.
int UserStreak::previousWeekStreakCount() const {
    return streakToCurrentWeek(previousStreakCount, getWeekIndex());
}

// Tells an absent joker log ("null") from an empty one ("[]"); userId and creationTime are left
// out.
std::string UserStreak::toString() const {
    std::string log = "null";
    if (jokerUsageLog) {
        log = "[";
        for (size_t i = 0; i < jokerUsageLog->size(); ++i)
            log += (i ? ", " : "") + std::to_string((*jokerUsageLog)[i]);
        log += "]";
    }
    return "UserStreak(streakCount=" + std::to_string(streakCount) +
           ", previousStreakCount=" + std::to_string(previousStreakCount) +
           ", lastCheckin=" + (lastCheckin ? pf::numberToText(*lastCheckin) : std::string("null")) +
           ", nextRewardAt=" + std::to_string(nextRewardAt) + ", jokerCount=" + std::to_string(jokerCount) +
           ", jokerUsageLog=" + log + ", currentStep=" + std::to_string(currentStep) +
           ", rewardReady=" + (rewardReady ? "true" : "false") + ")";
}

// Built once, on first use. The quoted names are the keys of the record's fields, so renaming a
// member must leave them alone.
const pf::RecordType& UserStreak::type() {
    static const pf::RecordType t =
        pf::RecordType::of<UserStreak>(ALIAS)
            .versioned()
            .field("streakCount", &UserStreak::streakCount)
            .field("previousStreakCount", &UserStreak::previousStreakCount)
            .field(
                "lastCheckin",
                [](const pf::Record& r) {
                    const auto& s = static_cast<const UserStreak&>(r);
                    // Written as milliseconds: the wire codec reads dates but writes none.
                    return s.lastCheckin ? pf::Value(*s.lastCheckin) : pf::Value::null();
                },
                [](pf::Record& r, const pf::Value& v) {
                    auto& s = static_cast<UserStreak&>(r);
                    // Accepts a date, a null or a number, so the milliseconds written by the
                    // getter read back as the same day.
                    if (v.isDate())
                        s.lastCheckin = v.date().ms;
                    else if (v.isNullish())
                        s.lastCheckin.reset();
                    else
                        s.lastCheckin = v.toNumber();
                })
            .field("nextRewardAt", &UserStreak::nextRewardAt)
            .field("jokerCount", &UserStreak::jokerCount)
            .field("jokerUsageLog", &UserStreak::jokerUsageLog)
            .field("currentStep", &UserStreak::currentStep)
            .field("rewardReady", &UserStreak::rewardReady)
            .field("userId", &UserStreak::userId)
            .field("creationTime", &UserStreak::creationTime);
    return t;
}

void UserStreak::registerRecord() {
    pf::RecordRegistry::instance().add(type());
}

}  // namespace zt
