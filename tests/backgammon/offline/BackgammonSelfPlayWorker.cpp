#include "BackgammonSelfPlayWorker.h"

#include <limits>

#include "backgammon/BackgammonGameScreen.h"
#include "backgammon/BackgammonWorker.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/MethodTable.h"
#include "savegame/SimpleWorker.h"
#include "support/WorkerReplies.h"
#include "system/SysContainer2.h"

namespace zt::test {

namespace {

/// What the harness publishes on the worker to look at the match there: the shared generator's
/// seed, and a copy of the kept referee.
constexpr const char* VIEW_CLASS = "BackgammonSelfPlayView";

pf::Value seedWorker(const pf::List& args) {
    SysContainer2::rd() = Random::fromNumber(args.empty() ? 0 : args.at(0).toNumber());
    return pf::Value();
}

/// The app's referee throws ordinary dice; the harness hands the kept one the seeded generator so
/// that a seed replays the match.
pf::Value seededDice(const pf::List&) {
    if (auto referee = SimpleWorker::keptInstance(BackgammonSystem::ALIAS).recordAs<BackgammonSystem>())
        referee->setRandomSource(&SysContainer2::rd());
    return pf::Value();
}

pf::Value keptReferee(const pf::List&) {
    return SimpleWorker::keptInstance(BackgammonSystem::ALIAS);
}

void publishView() {
    static const bool done = [] {
        SimpleWorker::addCallableClass(
            VIEW_CLASS, {{"seed", &seedWorker}, {"dice", &seededDice}, {"referee", &keptReferee}});
        return true;
    }();
    (void)done;
}

}  // namespace

/// The board screen as the worker's referee reaches it: every call the real screen takes goes to the
/// recording table, and any other is refused as the screen would refuse it.
class BackgammonSelfPlayWorker::Screen : public pf::Invocable {
  public:
    explicit Screen(std::shared_ptr<RecordingTable> table) : table_(std::move(table)) {}
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = [] {
            auto m = pf::MethodTable::of<Screen>();
            for (const auto& name : BackgammonGameScreen::backgammonMethods().names())
                m.addRaw<Screen>(name, [name](Screen& s, const pf::List& args) { return s.table_->call(name, args); });
            return m;
        }();
        return t;
    }

  private:
    std::shared_ptr<RecordingTable> table_;
};

BackgammonSelfPlayWorker::BackgammonSelfPlayWorker(std::shared_ptr<RecordingTable> table,
                                                   std::shared_ptr<ManualSystemTimers> timers)
    : table_(std::move(table)), timers_(std::move(timers)), screen_(std::make_shared<Screen>(table_)) {
    BackgammonWorker::install();
    BackgammonSystem::registerSaveClasses();
    publishView();
    origin_ = loop().now() - timers_->now();
    SimpleWorker::registerInstance(BackgammonWorker::SCREEN_CLASS, screen_);
}

BackgammonSelfPlayWorker::~BackgammonSelfPlayWorker() {
    closing_ = true;
    for (auto id : plannedIds_) timers_->cancel(id);
    leave();
}

bool BackgammonSelfPlayWorker::available() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop && loop->clock().isManual() && SimpleWorker::workerRunning();
}

pf::EventLoop& BackgammonSelfPlayWorker::loop() const {
    return pf::EventLoop::current();
}

void BackgammonSelfPlayWorker::start(uint32_t seed, const std::string& userAlias) {
    sync();
    SimpleWorker::call(VIEW_CLASS, "seed", {pf::Value(static_cast<double>(seed))}, nullptr, std::nullopt, false);
    auto user = std::make_shared<DIVUUser>("1", userAlias);
    SimpleWorker::createInstance(BackgammonSystem::ALIAS,
                                 {pf::Value(GameType::BACKGAMMON), pf::Value(std::static_pointer_cast<pf::Record>(user))});
    SimpleWorker::call(VIEW_CLASS, "dice", {pf::Value(++views_)}, nullptr, std::nullopt, false);
    kept_ = true;
    settle();
}

void BackgammonSelfPlayWorker::send(const std::string& method, const pf::List& args) {
    sync();
    SimpleWorker::callInstanceMethod(BackgammonSystem::ALIAS, method, args);
}

void BackgammonSelfPlayWorker::sync() {
    pf::EventLoop& l = loop();
    const int64_t target = origin_ + timers_->now();
    if (target > l.now()) l.advance(target - l.now());
}

bool BackgammonSelfPlayWorker::settle() {
    sync();
    if (!stuck_ && !awaitWorker(loop())) stuck_ = true;  // told once; the match then stalls
    planNextStep();
    return !stuck_;
}

void BackgammonSelfPlayWorker::planNextStep() {
    if (closing_) return;
    auto* clock = dynamic_cast<pf::ManualClock*>(&loop().clock());
    if (!clock) return;
    const int64_t due = clock->followersDue();
    if (due == std::numeric_limits<int64_t>::max()) return;
    const int64_t at = due - origin_;
    if (at <= timers_->now() || planned_.count(at)) return;
    planned_.insert(at);
    // A step of the system's own lane: at its time the worker goes before the user.
    auto id = std::make_shared<SystemTimers::Id>(0);
    *id = timers_->schedule(at - timers_->now(), [this, at, id] {
        planned_.erase(at);
        plannedIds_.erase(*id);
        settle();
    });
    plannedIds_.insert(*id);
}

BackgammonSystemPtr BackgammonSelfPlayWorker::view() {
    settle();
    // Held by the answer too: one that comes after the wait gave up lands in it, not in a gone frame.
    auto seen = std::make_shared<pf::Value>();
    // A new argument each time: the bridge keeps answers of equal calls.
    SimpleWorker::call(VIEW_CLASS, "referee", {pf::Value(++views_)},
                       [seen](const pf::List& reply) { *seen = reply.empty() ? pf::Value() : reply.at(0); },
                       std::nullopt, false);
    settle();
    return seen->recordAs<BackgammonSystem>();
}

void BackgammonSelfPlayWorker::leave() {
    // Only a referee that is there is stopped: a save set aside left none.
    if (!kept_) return;
    kept_ = false;
    send("onPropagableAction", {pf::Value("quit"), pf::Value::null()});
    SimpleWorker::removeInstance(BackgammonSystem::ALIAS);
    settle();
}

bool BackgammonSelfPlayWorker::takeUp(const pf::Value& saved) {
    sync();
    SimpleWorker::reuseInstance(BackgammonSystem::ALIAS, GameType::BACKGAMMON, saved);
    SimpleWorker::call(VIEW_CLASS, "dice", {pf::Value(++views_)}, nullptr, std::nullopt, false);
    kept_ = true;
    auto playsOn = std::make_shared<bool>(false);
    SimpleWorker::callInstanceMethod(
        BackgammonSystem::ALIAS, "refresh", {pf::Value::null()},
        [playsOn](const pf::List& reply) { *playsOn = !reply.empty() && reply.at(0).toBoolean(); }, std::nullopt,
        [](const std::string&) {});
    settle();
    return *playsOn;
}

}  // namespace zt::test
