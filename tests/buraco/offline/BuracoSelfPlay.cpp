/*
 * Plays whole Buraco games with no screen: the recording table passes the engine's calls to
 * onTableCall, which answers on manual timers with the calls a player's table would send. userTurn
 * plays SOUTH through the same method table, while the bot given by the configuration plays its
 * seats. start() creates the bot and the engine and has to run before the methods that use them.
 * Broken rules are gathered by fail() and handed out by check(), which also counts the pack. A
 * save in mid-game replaces engine_ with its restored copy, and play goes on with the same table,
 * bot and timers.
 */
#include "BuracoSelfPlay.h"

#include <map>

#include "buraco/system/BuracoReplay.h"
#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "support/WorkerReplies.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

// Waits on the harness's timers between a table call and its answer. The 10 ms of a probe are
// shorter than the 400 ms the legal player thinks by default, so the probe comes while that bot's
// turn is still open.
constexpr int64_t DISPATCH_MS = 10;
constexpr int64_t MODE_CHOICE_MS = 500;
constexpr int64_t DEAL_SHOWN_MS = 1500;
constexpr int64_t USER_THINKS_MS = 700;
constexpr int64_t SHEET_SHOWN_MS = 3000;

// A container that does not exist counts as empty, so check() can list the places for cards
// without testing each.
std::vector<std::string> ids(const SysContainerPtr& c) {
    return c ? c->getCardsId() : std::vector<std::string>{};
}

// Two seats alternate; with four the turn goes SOUTH, WEST, NORTH, EAST and back to SOUTH.
std::string nextSeat(const std::string& seat) {
    if (BuracoSystem::isMano()) return seat == "SOUTH" ? "NORTH" : "SOUTH";
    if (seat == "SOUTH") return "WEST";
    if (seat == "WEST") return "NORTH";
    if (seat == "NORTH") return "EAST";
    return "SOUTH";
}

}  // namespace

BuracoSelfPlay::BuracoSelfPlay(BuracoSelfPlayConfig config) : config_(std::move(config)) {
    // The wrong calls sent on purpose are refused with a line each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

BuracoSelfPlay::~BuracoSelfPlay() {
    // The callback holds a pointer to this object, so it is removed before the engine and the bot
    // are taken apart. Both of those are null if start() never ran.
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    if (bot_) bot_->cancelAll();
    BuracoReplay::clear();
    Logger::resetLevels();
}

BuracoFacts BuracoSelfPlay::facts() const {
    BuracoFacts f;
    f.userAlias = [] { return std::string("player"); };
    f.userAvatar = [] { return std::string("av1"); };
    const uint32_t s = seed_;
    f.drawBots = [s] {
        // Gives three different numbers from 0 to 8. The second lies 1 to 8 places after the
        // first, so they cannot meet, and the third steps on if it hits the first. Seed 11 gives
        // 2, 4, 5; seed 63 gives 0, 8 and then 0 again, which becomes 1.
        const int a = static_cast<int>(s % 9);
        const int b = (a + 1 + static_cast<int>(s / 9 % 8)) % 9;
        int c = (b + 1) % 9;
        if (c == a) c = (c + 1) % 9;
        return std::vector<int>{a, b, c};
    };
    const int level = config_.level;
    // Answers within the call, so the engine has its level without a timer running.
    f.chooseDifficulty = [level](bool, int, std::function<void(int)> done) { done(level); };
    return f;
}

// Used for a new engine and for a restored one, so both get the same facts, timers, bot and table.
void BuracoSelfPlay::attach(const BuracoSystemPtr& engine) {
    engine->setFacts(facts());
    engine->setTimers(timers_);
    engine->setBot(bot_);
    engine->setGui(table_);
}

void BuracoSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    // Seeds 0 and 1 therefore play the same game.
    seed_ = seed == 0 ? 1 : seed;
    timers_ = std::move(timers);
    BuracoReplay::clear();
    // Set before the engine exists, so that its deals follow from the seed.
    SysContainer2::rd() = Random(seed_);
    BuracoSystem::registerSaveClasses();
    // A timed bot takes precedence over a plain one, and the legal player stands in when neither
    // is configured. The timed bot reports its own microseconds, the legal player is timed through
    // its meter, and a bot from makeBot is not timed here.
    if (config_.makeTimedBot) {
        bot_ = config_.makeTimedBot([this](double micros) { noteDecision(micros); });
    } else if (config_.makeBot) {
        bot_ = config_.makeBot();
    } else {
        auto legal = std::make_shared<BuracoLegalPlayer>();
        legal->meter = [this](const std::function<void()>& decide) { timeDecision(decide); };
        bot_ = legal;
    }
    // In place before init(), so that no call of the starting engine is missed.
    table_->onCall = [this](const BuracoTableDouble::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<BuracoSystem>(std::weak_ptr<SystemTable>(table_), config_.gameType);
    attach(engine_);
    // A replay has to be loaded before init() starts the game.
    if (!config_.replayText.empty()) engine_->playReplay(config_.replayText);
    engine_->init();
    engine_->onBeginConfirmation();
}

void BuracoSelfPlay::awaitAnswers() {
    if (!awaitWorker()) fail("the bot's search on the background worker did not answer");
}

void BuracoSelfPlay::later(int64_t ms, std::function<void()> fn) {
    timers_->scheduleLate(ms, std::move(fn));
}

// Calls the engine by method name, the way the table's messages reach it, and hands back its
// result.
pf::Value BuracoSelfPlay::send(const std::string& method, pf::List args) {
    return engine_->methodTable().invoke(*engine_, method, args);
}

// The answers are put off with later() and not sent from inside the call, so the engine finishes
// its own method before it is called again.
void BuracoSelfPlay::onTableCall(const BuracoTableDouble::Call& call) {
    const std::string& m = call.method;
    if (m == "beginConfirmation") {
        later(MODE_CHOICE_MS, [this] { send("onMatchesChoice", {config_.mode}); });
    } else if (m == "beginDistribution") {
        ++hands_;
        // Any seat may open a new hand, so the order check starts afresh.
        lastSeat_.clear();
        later(DEAL_SHOWN_MS, [this] { send("onReadyToPlay"); });
    } else if (m == "setCurrentPlayer") {
        const std::string seat = call.args.empty() ? std::string() : call.args[0].toText();
        // Exempt are the first seat of a hand, a repeat of the same seat and the calls made while
        // the engine refreshes. SOUTH to NORTH is reported with four seats and is right with two.
        if (!lastSeat_.empty() && seat != lastSeat_ && seat != nextSeat(lastSeat_) && !engine_->refreshing)
            fail("the turn went from " + lastSeat_ + " to " + seat);
        lastSeat_ = seat;
        auto south = engine_->playerAt("SOUTH");
        // userArmed_ keeps a repeated call for SOUTH from scheduling a second user turn.
        if (seat == "SOUTH" && south && !south->playsByItself() && !userArmed_) {
            userArmed_ = true;
            later(USER_THINKS_MS, [this] {
                userArmed_ = false;
                userTurn();
            });
        } else if (seat != "SOUTH" && config_.probes) {
            // The user taps the stock out of turn: nothing may change.
            later(DISPATCH_MS, [this] {
                // The turn may have reached SOUTH during the wait, and then taking from the stock
                // would be a proper move.
                if (engine_->currentPlayer() && engine_->currentPlayer()->position == "SOUTH") return;
                const std::string before = fingerprint();
                send("onPlay", {"BUY"});
                if (fingerprint() != before) fail("a take out of turn changed the table");
            });
        }
    } else if (m == "endMatch") {
        const auto sheet = call.args.empty() ? nullptr : call.args[0].map();
        if (!sheet) {
            fail("a score sheet without its map");
        } else {
            // The parts of both teams' scores must add up to the TOTAL; a missing map is reported
            // and the other team is still checked.
            for (const char* key : {"scores1", "scores2"}) {
                const auto s = sheet->get(key).map();
                if (!s) {
                    fail(std::string("no ") + key);
                    continue;
                }
                int sum = 0;
                for (const char* part :
                     {"MELD", "PURE_CANASTA", "DIRTY_CANASTA", "500_CANASTA", "1000_CANASTA", "RED_THREE",
                      "WINNER_BONUS", "FOOT", "CARDS_IN_HAND"})
                    sum += s->get(part).toInt();
                if (sum != s->get("TOTAL").toInt()) fail(std::string(key) + " does not add up");
            }
            // A T1 entry that is not a map reads as -1.
            const int t1 = sheet->get("T1").map() ? sheet->get("T1").map()->get("TOTAL_POINTS").toInt() : -1;
            if (t1 != engine_->getTotalT1PointsGame()) fail("T1 is not the sum of the hands");
            sheets_.push_back(std::to_string(engine_->getTotalT1PointsGame()) + ":" +
                              std::to_string(engine_->getTotalT2PointsGame()));
        }
        // Sent even after a faulty sheet, so the game goes on and later hands are checked too.
        later(SHEET_SHOWN_MS, [this] { send("onEndMatch"); });
    } else if (m == "endGame") {
        finished_ = true;
        endText_ = "T1 " + std::to_string(engine_->getTotalT1PointsGame()) + " T2 " +
                   std::to_string(engine_->getTotalT2PointsGame());
    }
}

// Text compared before and after a refused call. The take flag and the current seat are added to
// the engine's state text, so a change in either shows as well.
std::string BuracoSelfPlay::fingerprint() const {
    return engine_->getGameStateAsString() + (engine_->stateComprou ? "B" : "-") +
           std::to_string(engine_->currentPosition);
}

void BuracoSelfPlay::userTurn() {
    auto south = engine_->playerAt("SOUTH");
    // Asked again because the hand or the turn may have changed since the timer was set.
    if (!south || engine_->gameEnded || engine_->currentPlayer() != south || south->playsByItself()) return;
    if (config_.probes && !engine_->stateComprou) {
        // A meld before the take, and a meld of one card: both refused, nothing changes.
        const std::string before = fingerprint();
        const auto hand = south->getHand()->getCardsId(true);
        if (!hand.empty())
            send("selectCardsAndPlay", {"PLAY_MELD", 0, pf::toValue(std::vector<std::string>{hand[0]})});
        if (fingerprint() != before) fail("a meld before the take changed the table");
    }
    // The user's moves go by name through send(), so the self-play also covers the calls of the
    // table, not just the seat's handlers.
    BuracoLegalPlayer::Moves moves{
        [this] { send("onPlay", {"BUY"}); },
        [this] {
            // DISCARD with an empty list takes the pile; with one id it gives that card away.
            send("selectCardsAndPlay", {"DISCARD", 0, pf::toValue(std::vector<std::string>{})});
        },
        [this](const SysCardList& cards) {
            send("selectCardsAndPlay",
                 {"PLAY_MELD", 0, pf::toValue(BuracoUtils::getIdsFromCards(cards, true))});
        },
        [this](int index, const SysCardList& cards) {
            send("selectCardsAndPlay",
                 {"INSERT_MELD", index, pf::toValue(BuracoUtils::getIdsFromCards(cards, true))});
        },
        [this](const SysCardPtr& card) {
            send("selectCardsAndPlay",
                 {"DISCARD", 0, pf::toValue(std::vector<std::string>{card->getCardId(true)})});
        }};
    BuracoLegalPlayer::playTurn(*engine_, *south, moves);
}

std::vector<std::string> BuracoSelfPlay::check() {
    // Carries out a save that saveAndRestore() had to put off because no turn was in progress.
    if (saveWanted_ && engine_->turnCount > 0 && !engine_->gameEnded) {
        saveWanted_ = false;
        doSaveAndRestore();
    }
    std::vector<std::string> out = takeViolations();
    const auto& e = *engine_;
    if (!e.deck) return out;  // no hand dealt yet
    // Keyed by the first four characters, suit, value and deck, so an id such as c03a02 counts as
    // c03a.
    std::map<std::string, int> seen;
    const auto count = [&](const std::vector<std::string>& list) {
        for (const auto& id : list) ++seen[id.substr(0, 4)];
    };
    count(ids(e.mainDeck));
    count(ids(e.deck));
    count(ids(e.discard));
    for (const auto& seat : BuracoSystem::positions()) count(ids(e.getHand(seat)));
    for (const auto& f : e.morto) count(ids(f));
    for (const auto& [team, list] : e.melds)
        for (const auto& m : list) {
            count(ids(m));
            const auto cards = m->getCards();
            // In Tranca a meld made up of red threes is allowed as it lies and is not put to
            // sortGroup.
            const bool redThrees = BuracoSystem::isTranca() &&
                                   BuracoUtils::count3RedCards(*cards) == static_cast<int>(cards->size());
            if (!redThrees && !BuracoUtils::sortGroup(*cards))
                out.push_back("an illegal meld of " + team + ": " +
                              BuracoUtils::getIdsFromCardAsString(*cards));
        }
    // Two packs of 52 make 104, and four jokers bring them to 108. A lost card shows as 103
    // different ids instead of 104; a doubled one leaves that number alone and is caught by the
    // loop over the counts.
    const size_t want = ZeraruRirfile::hasJoker() ? 108 : 104;
    if (seen.size() != want) out.push_back("the pack holds " + std::to_string(seen.size()) + " cards");
    for (const auto& [id, n] : seen)
        if (n != 1) out.push_back(id + " is on the table " + std::to_string(n) + " times");
    return out;
}

void BuracoSelfPlay::saveAndRestore() {
    // A save restores a turn in progress: before the first turn of a hand it waits for one.
    saveWanted_ = true;
    // Between hands the wish stays noted, and check() serves it once a turn has begun.
    if (engine_->turnCount > 0 && !engine_->gameEnded) {
        saveWanted_ = false;
        doSaveAndRestore();
    }
}

// Adds the order of the stock and the clock in whole units to the state text; before a deal the
// stock is empty.
std::string BuracoSelfPlay::snapshot() const {
    const auto& e = *engine_;
    const std::string stock = e.deck ? BuracoUtils::getIdsFromCardAsString(*e.deck->getCards()) : "";
    return e.getGameStateAsString() + "stock: " + stock + "\nclock: " +
           std::to_string(static_cast<int64_t>(e.elapsedTime)) + "\n";
}

void BuracoSelfPlay::doSaveAndRestore() {
    // Runs on the old engine, as compareRestored() below runs on the new one.
    noteSaved();
    const auto mover = engine_->currentPlayer();
    // False when a bot seat had already made its take at the moment of the save, since a restored
    // bot turn decides afresh from its first pass.
    roadKept_ = !(engine_->stateComprou && mover && mover->isIA);
    const std::string bytes =
        SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine_)));
    // The old engine loses its table and the bot its pending steps, so that neither plays on
    // beside the restored engine.
    engine_->setGui({});
    bot_->cancelAll();
    auto restored = readSave(bytes).recordAs<BuracoSystem>();
    if (!restored) {
        refuseRestore("the saved engine did not come back");
        return;
    }
    ++restores_;
    engine_ = restored;
    // The game type is static and not part of one engine, so it is set again before the restored
    // engine is used.
    BuracoSystem::setGameType(config_.gameType);
    attach(engine_);
    // Lets the next call for SOUTH arm a user turn again; userTurn() itself checks whose turn it
    // is before playing.
    userArmed_ = false;
    if (!send("refresh").toBoolean()) {
        refuseRestore("the saved engine could not be played on");
        return;
    }
    compareRestored();
    // The bot is set going after the comparison, so no move can alter the restored state first.
    later(100, [this] { send("setBotTurn"); });
}

// One line for comparing whole games, such as "BURACO hands 350:200 700:410 | T1 700 T2 410". The
// pairs are running totals after each hand, and the end text stays empty until endGame is
// reported.
std::string BuracoSelfPlay::result() const {
    std::string out = config_.gameType + " hands";
    for (const auto& s : sheets_) out += " " + s;
    return out + " | " + endText_;
}

}  // namespace zt::test
