#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace pf {
class Event;
}

namespace zt {

/// The daily bonus popup: the coins the server granted today, a strip of five day cells around
/// today's place in the run of consecutive days, and one further way to earn coins (a rewarded
/// video, a first photo, a complete profile or an invitation). It shows what the server sent and
/// names no amount of its own. Closing it leads to the daily missions.
class DailyBonusPopUp : public pf::MovieClip {
  public:
    DailyBonusPopUp();
    std::string typeName() const override { return "DailyBonusPopUp"; }

    /// The open popup, or none.
    static std::shared_ptr<DailyBonusPopUp> dailyBonusMC;
    /// The remote daily values (coins of days 1 to 5), sent when asking for the bonus.
    static std::string getDailyBonusValues();
    /// Closes the open popup without a tap (the back key, a rotation, the lobby's restart); false
    /// when none was open.
    /// Takes an open popup off for a new one, without the closing steps: the user closes the one
    /// popup left, and only that close leads on.
    static void replaceOpen();
    static bool closeOpen();

    /// Fills and shows the popup: today's bonus, today's place in the run, the coins of days 1 to 5
    /// (the fifth standing for every later day) and whether a further way to earn is offered.
    void init(int bonus, int streak, const pf::Value& bonusValues, bool haveNewBonus);
    /// Closes the popup; `e` is the tap, absent when the app closes it.
    void onClose(pf::Event* e = nullptr);

    /// Logs the server's values that look wrong (a bonus below 0, a place in the run below 0, coins of
    /// days 1 to 5 missing or not whole numbers from 0); the popup shows them all the same.
    static void noteOddValues(int bonus, int streak, const pf::Value& bonusValues);
    /// The first day number of the strip for today's place.
    static int64_t firstDay(int64_t streak) { return streak > 3 ? streak - 2 : 1; }
    /// The label of the further reward the user is offered ("addPhoto", "completeProfile",
    /// "invite"), by the user's profile.
    static std::string otherRewardLabel();

  private:
    void fillDays(int64_t streak, const std::vector<pf::Value>& values);
    void offerOtherRewards();
    void invite();
    void loopShines(const pf::MovieClipPtr& clip);
};

}  // namespace zt
