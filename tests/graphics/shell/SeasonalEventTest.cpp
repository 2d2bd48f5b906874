// The seasonal event of the day and the seasonal items' switches, on the manual wall clock.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "../../utils/CoreFixture.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAnalyticsExtension.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "support/FakeRemoteConfig.h"
#include "utils/RemoteConfigFirebase.h"

namespace {

using zt::Entry;
using zt::SeasonalEvent;

// Checks which seasonal event is in force at a given local time and whether a seasonal item is on
// sale. Each case places the manual wall clock with at(), loads remote switches with remote()
// where items are concerned, then queries SeasonalEvent's static functions. Entry::FORCE_EVENT,
// also static, overrides the date in some cases, so Entry's facts are reset both before and after
// each test.
class SeasonalEventTest : public zt::test::CoreTest {
  protected:
    void SetUp() override { Entry::resetFacts(); }
    void TearDown() override {
        Entry::resetFacts();
        zt::RemoteConfigFirebase::reset();
        // The fake configuration starts the services and their run on this test's loop; they end here as
        // the app ends them, so that a later app starts its own.
        zt::ExtensionManager::reset();
        zt::NatixAnalyticsExtension::reset();
    }
    /// The wall clock at hh:mm local time of the day (month 1 to 12).
    void at(int year, int month, int day, int hour = 0, int minute = 0) {
        // The wall time is this start plus the loop's elapsed time, so subtracting now() makes the
        // clock read exactly hh:mm even after an earlier advance().
        ml.clock->setWallStart(SeasonalEvent::localMidnight(year, month, day) +
                               (hour * 60 + minute) * 60000LL - ml.loop.now());
    }
    void remote(std::map<std::string, std::string> values) {
        // Drops the previous configuration first, so that a switch set by one case of a loop does
        // not carry over into the next.
        zt::RemoteConfigFirebase::reset();
        zt::test::FakeRemoteConfig::start(std::move(values));
    }
};

TEST_F(SeasonalEventTest, TheWorldCupRunsFromTheStartOfJuneFirstToTheStartOfJulyThirtyFirst) {
    struct Case {
        int year, month, day, hour, minute;
        bool worldcup;
    };
    // Both edges are pinned to the minute: May 31 23:59 is out and June 1 00:00 is in, while July
    // 31 00:00 is still in and 00:01 is out. The 2027 case shows that the window does not recur
    // each year.
    for (const Case& c :
         {Case{2026, 1, 1, 12, 0, false}, Case{2026, 5, 31, 23, 59, false}, Case{2026, 6, 1, 0, 0, true},
          Case{2026, 6, 20, 18, 30, true}, Case{2026, 7, 31, 0, 0, true}, Case{2026, 7, 31, 0, 1, false},
          Case{2027, 6, 10, 12, 0, false}}) {
        at(c.year, c.month, c.day, c.hour, c.minute);
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " " + std::to_string(c.hour) +
                     ":" + std::to_string(c.minute));
        EXPECT_EQ(SeasonalEvent::getEventByDate(),
                  c.worldcup ? std::optional<std::string>("worldcup") : std::nullopt);
    }
    // The clock is read at every call: the event ends without a restart.
    at(2026, 7, 30, 23, 59);
    EXPECT_TRUE(SeasonalEvent::getEventByDate());
    // Two minutes from 23:59 reach 00:01; one would stop at 00:00, which still belongs to the
    // event.
    advance(2 * 60000);
    EXPECT_FALSE(SeasonalEvent::getEventByDate());
}

TEST_F(SeasonalEventTest, AForcedEventIsTheEventAtAnyDateAndAnEmptyOneForcesNothing) {
    Entry::FORCE_EVENT = "halloween";
    // June 15 falls inside the World Cup window, so that pass shows the forced name winning over a
    // dated event.
    for (int month : {1, 6, 12}) {
        at(2026, month, 15);
        EXPECT_EQ(SeasonalEvent::getEventByDate(), std::optional<std::string>("halloween"));
    }
    Entry::FORCE_EVENT = "";
    at(2026, 6, 15);
    EXPECT_EQ(SeasonalEvent::getEventByDate(), std::optional<std::string>("worldcup"));
}

TEST_F(SeasonalEventTest, ItemsAreOnSaleExceptDatedOnesWhoseSwitchIsOnBeforeTheirStart) {
    struct Case {
        const char* event;
        std::map<std::string, std::string> remote;
        int month, day;
        bool enabled;
    };
    const std::map<std::string, std::string> none;
    const std::map<std::string, std::string> easter = {{"EASTER_2026_ITEM_ENABLED", "true"}};
    const std::map<std::string, std::string> worldcup = {{"WORLDCUP_2026_ITEM_ENABLED", "true"}};
    const std::map<std::string, std::string> all = {{"WORLDCUP_2026_ITEM_ENABLED", "true"},
                                                    {"SHOW_ALL_ITEMS", "true"}};
    // A switch set to true holds its item back until the start date; without it the item is on
    // sale all year. With its switch on, easter is off on 3/19 and on from 3/20. Another event's
    // switch has no effect, names match in any letter case, and SHOW_ALL_ITEMS lifts the hold.
    for (const Case& c : {Case{"christmas", none, 1, 10, true}, Case{"christmas", worldcup, 1, 10, true},
                          Case{"carnaval", none, 8, 1, true}, Case{"unknownparty", easter, 1, 1, true},
                          Case{"worldcup", none, 1, 10, true}, Case{"worldcup", worldcup, 5, 31, false},
                          Case{"worldcup", worldcup, 6, 1, true}, Case{"WorldCup", worldcup, 3, 1, false},
                          Case{"EASTER", easter, 3, 19, false}, Case{"easter", easter, 3, 20, true},
                          Case{"easter", worldcup, 3, 19, true}, Case{"worldcup", all, 1, 10, true}}) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        remote(c.remote);
        at(2026, c.month, c.day);
        EXPECT_EQ(SeasonalEvent::isItemEnabledByEvent(c.event), c.enabled);
    }
    // The forced event's own items show, whatever the date and the switch.
    remote(worldcup);
    // February 1 precedes the World Cup's start and its switch is on, so only forcing can enable
    // the item here.
    at(2026, 2, 1);
    Entry::FORCE_EVENT = "WORLDCUP";
    EXPECT_TRUE(SeasonalEvent::isItemEnabledByEvent("worldcup"));
    // Forcing a different event leaves the worldcup item held back by its own date.
    Entry::FORCE_EVENT = "halloween";
    EXPECT_FALSE(SeasonalEvent::isItemEnabledByEvent("worldcup"));
}

}  // namespace
