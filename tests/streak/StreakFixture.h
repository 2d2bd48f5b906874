#pragma once

// The app signed in against the fake server with the streak switched on, and the streak screen
// opened from the profile menu as a user opens it.
#include <gtest/gtest.h>

#include <fstream>
#include "../graphics/menu/MenuFixture.h"

#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameScreen.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/RemoteConfigKit.h"
#include "utils/RemoteConfigFirebase.h"
#include "streak/ScratchCard.h"
#include "streak/UserStreak.h"
#include "streak/UserStreakScreen.h"
#include "support/TempDir.h"

namespace zt::test {

class StreakRoadTest : public MenuTest {
  protected:
    // The streak is switched on by the remote configuration (it is off by default in production).
    StreakRoadTest() {
        ml.clock->setWallStart(1798545600000);
        pf::NativeSettings::setFolder(native.path());
        remoteConfig("");
        UserStreakScreen::ENABLED.reset();
    }
    /// The remote configuration: the streak on, and more entries (JSON members) when given.
    void remoteConfig(const std::string& more) {
        std::ofstream(pf::NativeSettings::pathOf("remoteconfig"))
            << R"({"STREAK_ENABLED": "true")" << (more.empty() ? "" : ", " + more) << "}";
    }
    ~StreakRoadTest() override {
        stopApp();
        pf::NativeSettings::setFolder({});
        UserStreakScreen::ENABLED.reset();
        Entry::setDescriptor({});
        // The remote values read in this test are not the next one's.
        pf::RemoteConfigKit::reset();
        RemoteConfigFirebase::reset();
    }
    /// The app of another edition (its id), set before it starts.
    static void edition(const std::string& appId) {
        Entry::Descriptor d;
        d.id = appId;
        Entry::setDescriptor(d);
    }
    /// The chat's asset movies (reactions, emojis and quick chats) load after start-up.
    bool chatMoviesLoaded() {
        return runUntil(
            [] {
                return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::REACTIONS) &&
                       ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS);
            },
            10000);
    }
    /// A complete first week of a user; the user's id seeds the draw, and so the prize's kind.
    static std::shared_ptr<UserStreak> completeWeekOf(int userId) {
        auto s = record(7, 6, 7, 7, true);
        s->userId = userId;
        return s;
    }
    /// Rubs the card away and taps its collect button; the arguments the server got, empty when
    /// nothing was asked.
    std::vector<pf::Value> rubAndCollect(UserStreakScreen& s) {
        collectAsked.clear();
        server.onCall("MobileLoginHandler.collectStreakReward", [this](const ReceivedCall& c) {
            collectAsked = c.args;
            return std::optional<pf::Value>(pf::Value(true));
        });
        if (auto card = s.scratch()) rub(*card);
        run(200);
        auto collect = clipIn(s.scratchCardClip(), "btn_collect");
        if (!shownOnStage(collect) || !tapAt(collect, 300)) return {};
        runUntil([&] { return !collectAsked.empty(); }, 3000);
        return collectAsked;
    }
    std::vector<pf::Value> collectAsked;
    /// The match ends as the table's engine ends it: the end of the game, then the user's loss.
    static void loseTheMatch(GameScreen& table) {
        table.methodTable().invoke(table, "endGame", {pf::Value::null()});
        table.methodTable().invoke(table, "iLost", {});
    }
    /// The end-of-match screen goes on with its next button; the streak screen follows it (none
    /// when it does not come).
    UserStreakScreen* tapOnToTheStreak(GameScreen& table) {
        UserStreakScreen* streak = nullptr;
        for (int i = 0; i < 200 && !streak; ++i) {
            run(100);
            if (auto end = table.matchEnd().finalScreen)
                if (auto footer =
                        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(end->getChildByName("footer")))
                    if (auto next = footer->getChildByName("button1"); shownOnStage(next)) host.tapObject(*next);
            streak = dynamic_cast<UserStreakScreen*>(active());
        }
        return streak;
    }
    TempDir native;
    /// The avatar parts can only be drawn once the avatar maker's movie has loaded after start-up.
    bool avatarMovieLoaded() {
        return runUntil(
            [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER); }, 10000);
    }
    /// A complete first week of user 107, whose seeded draw falls in the avatar parts: clothes part 18.
    static std::shared_ptr<UserStreak> avatarWeek() {
        auto s = record(7, 6, 7, 7, true);
        s->userId = 107;
        return s;
    }
    static std::shared_ptr<UserStreak> record(int count, int previous, int step, int nextRewardAt, bool ready,
                                              int jokers = 0) {
        auto s = std::make_shared<UserStreak>();
        s->streakCount = count;
        s->previousStreakCount = previous;
        s->currentStep = step;
        s->nextRewardAt = nextRewardAt;
        s->rewardReady = ready;
        s->jokerCount = jokers;
        s->userId = 77;
        s->creationTime = 1798545600000.0 - 40 * 86400000.0;
        s->lastCheckin = 1798545600000.0 - 3600000;
        return s;
    }
    UserStreakScreen* openStreak(const std::shared_ptr<UserStreak>& s) {
        server.answer("MobileLoginHandler.getStreak", pf::Value(s));
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("streak"), 600)) return nullptr;

        runUntil([&] { return dynamic_cast<UserStreakScreen*>(active()) != nullptr; }, 3000);
        run(300);
        return dynamic_cast<UserStreakScreen*>(active());
    }
    static pf::MovieClipPtr clipIn(const pf::DisplayObjectPtr& holder, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
        return c ? std::dynamic_pointer_cast<pf::MovieClip>(c->getChildByName(name)) : nullptr;
    }
    /// A finger rubbing the card in rows across its whole face.
    void rub(const ScratchCard& card) {
        const auto b = card.getBounds(&host.stage());
        for (double y = b.y + 10; y < b.y + b.height; y += b.height / 5) {
            host.pointerDown(b.x + 5, y);
            for (double x = b.x + 5; x <= b.x + b.width; x += 15) host.pointerMove(x, y);
            host.pointerUp(b.x + b.width - 5, y);
            run(40);
        }
    }
};

}  // namespace zt::test
