/*
 * Keeps late answers from acting on a match that has moved on. Each bot turn and each set-up takes
 * a new number from a growing counter, and the callback handed out compares its number with the
 * current one before it acts. Zero stands for no bot turn, so detaching, quitting and cancelling
 * clear botTurn_. The callbacks hold the controller weakly and lock it while they run.
 */
#include "system/LinkedSystem.h"

#include "platform/value/Map.h"
#include "utils/Logger.h"

namespace zt {

LinkedSystem::LinkedSystem(Logger& log, std::string what)
    : log_(&log), what_(what), link_(log, std::move(what)) {}

LinkedSystem::~LinkedSystem() {
    cancelSteps();
}

void LinkedSystem::setGui(std::weak_ptr<SystemTable> table) {
    // The link cancels its own steps for a detached table, but the turn token lives here and has
    // to be cleared here.
    if (table.expired()) botTurn_ = 0;
    link_.setGui(std::move(table));
}

void LinkedSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    // Cancelling comes first, while the link still has the timers the steps were put on; it also
    // ends a bot's turn in progress.
    cancelSteps();
    link_.setTimers(std::move(timers));
}

void LinkedSystem::after(int64_t ms, std::function<void()> step) {
    link_.after(ms, weak_from_this(), std::move(step));
}

void LinkedSystem::cancelSteps() {
    link_.cancelAll();
    botTurn_ = 0;
}

// A second call retires the first callback: that one carries 1, setUps_ is now 2, and its answer
// is dropped.
std::function<void(int)> LinkedSystem::forThisSetUp(std::function<void(int)> chosen) {
    const uint64_t setUp = ++setUps_;
    std::weak_ptr<Record> weak = weak_from_this();
    return [this, weak, setUp, chosen = std::move(chosen)](int level) {
        auto keep = weak.lock();
        if (keep && setUp == setUps_ && !quitted()) chosen(level);
    };
}

std::map<std::string, int> LinkedSystem::drawSeatBots(int northBot) {
    std::map<std::string, int> bots;
    const pf::Value drawn = tell("getMapByPositionOfOfflineBotsIndex");
    if (const auto& map = drawn.map())
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            if (map->contains(seat)) bots[seat] = map->get(seat).toInt();
    // WEST and EAST stay absent when the table does not draw them; only NORTH has a fallback.
    if (!bots.count("NORTH")) bots["NORTH"] = northBot;
    return bots;
}

void LinkedSystem::quitTable() {
    botTurn_ = 0;
    link_.quit();
}

void LinkedSystem::tellResumedSeats(const std::string& southNick, const std::string& southAvatar,
                                    const std::string& northNick, const std::string& northAvatar) {
    tell("setGameBegan", {pf::Value(true)});
    tell("enterPlayer", {pf::Value("SOUTH"), pf::Value(southNick), pf::Value(southAvatar)});
    tell("enterPlayer", {pf::Value("NORTH"), pf::Value(northNick), pf::Value(northAvatar)});
    tell("allPlayersLoaded");
}

void LinkedSystem::searchBotTurn(const Search& search, const pf::List& request,
                                 std::function<void(const pf::Value& answer, uint64_t turn)> answered) {
    const uint64_t turn = ++turns_;
    botTurn_ = turn;
    std::weak_ptr<Record> weak = weak_from_this();
    auto done = [this, weak, turn, answered = std::move(answered)](const pf::Value& answer) {
        auto keep = weak.lock();
        if (!keep || botTurn_ != turn) return;
        // The turn is still open while answered runs; it lasts until endBotTurn or another reset
        // of botTurn_.
        answered(answer, turn);
    };
    // A failure passes through done too, so a late one meets the same turn test. The log and the
    // name are copied in because this handler may outlive the controller.
    search(request, done, [log = log_, what = what_, done](const std::string& error) {
        log->warn("The bot of {} failed: {}", what, error);
        done(pf::Value());
    });
}

}  // namespace zt
