#include "SuecaSelfPlay.h"

#include <algorithm>
#include <exception>

#include "savegame/SaveGame.h"
#include "sueca/system/SuecaRules.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

namespace {

constexpr int64_t LEVEL_CHOICE_MS = 500;  // the user picks the bot level
constexpr int64_t DEAL_SHOWN_MS = 2500;   // the deal and the trump reveal on the table
constexpr int64_t HAND_LAID_MS = 600;     // the sorted hand laid out
constexpr int64_t USER_THINKS_MS = 700;   // the user's own thinking time
constexpr int64_t PANEL_MS = 6000;        // the end-of-hand panel
constexpr int64_t DISPATCH_MS = 10;       // a table call reaches a local system 10 ms later

int gamePoints(int cardPoints) {
    return cardPoints > 90 ? 2 : cardPoints > 60 ? 1 : 0;
}

}  // namespace

SuecaSelfPlay::SuecaSelfPlay(SuecaSelfPlayConfig config) : config_(config) {
    // The wrong calls sent on purpose are refused with a warning each: only errors are worth a line here.
    Logger::fixLevels(Logger::ERROR, Logger::FATAL);
}

SuecaSelfPlay::~SuecaSelfPlay() {
    table_->onCall = nullptr;
    if (engine_) engine_->setGui({});
    SysContainer2::rd() = Random(0);
    Logger::resetLevels();
}

void SuecaSelfPlay::attach(SuecaSystem& engine) {
    SuecaFacts facts = suecaTestFacts(world_);
    // The level dialog answers with the harness's level after the user's choice time.
    // (to the engine in play then: a restore may have come meanwhile).
    facts.chooseBotLevel = [this](std::function<void(int)>) {
        dispatch("startGame", {config_.level}, LEVEL_CHOICE_MS);
    };
    engine.setFacts(std::move(facts));
    engine.setTimers(timers_);
    engine.setRandomSource(&random_);
    engine.setDecisionMeter([this](const std::function<void()>& decide) { timeDecision(decide); });
    engine.setGui(table_);
}

void SuecaSelfPlay::start(uint32_t seed, std::shared_ptr<ManualSystemTimers> timers) {
    timers_ = std::move(timers);
    random_ = Random(seed == 0 ? 1 : seed);
    SysContainer2::rd() = Random(seed == 0 ? 1 : seed);
    SuecaSystem::registerSaveClasses();
    const int a = static_cast<int>(seed % 9);
    table_->botIndexes = pf::Map::make({{"WEST", a}, {"NORTH", (a + 3) % 9}, {"EAST", (a + 6) % 9}});
    table_->onCall = [this](const RecordingTable::Call& call) { onTableCall(call); };
    engine_ = std::make_shared<SuecaSystem>(table_);
    attach(*engine_);
    dispatch("onBeginConfirmation", {}, DISPATCH_MS);
}

void SuecaSelfPlay::dispatch(const std::string& method, pf::List args, int64_t delay) {
    timers_->scheduleLate(delay, [this, method, args = std::move(args)] {
        const auto e = engine_;
        if (!e) return;
        try {
            e->methodTable().invoke(*e, method, args);
        } catch (const std::exception& ex) {
            fail("the engine let an error out of " + method + ": " + ex.what());
        }
        if (saveAfterPanel_ && !e->awaitingEndMatch()) {
            saveAfterPanel_ = false;
            saveAndRestore();
        }
    });
}

void SuecaSelfPlay::onTableCall(const RecordingTable::Call& call) {
    const auto& m = call.method;
    watchPlay(call);
    watchHandEnd(call);
    if (m == "drawBotsButton") {
        if (!endInfo_.empty()) return;  // the match is over: the harness stops here
        dispatch("onFillWithBots", {config_.level}, LEVEL_CHOICE_MS);
    } else if (m == "distributeTrunfo") {
        trump_ = SuecaRules::suitOf(call.args.at(1).toText());
        dispatch("onSortBySuit", {}, DEAL_SHOWN_MS);
    } else if (m == "refreshTrunfo") {
        trump_ = call.args.at(0).toText();
    } else if (m == "handSorted") {
        dispatch("onReadyToPlay", {}, HAND_LAID_MS);
    } else if (m == "setCurrentPlayer") {
        expectedSeat_ = call.args.at(0).toText();
        if (expectedSeat_ == "SOUTH" && !userArmed_) {
            userArmed_ = true;
            const int turn = ++userTurn_;
            timers_->scheduleLate(USER_THINKS_MS, [this, turn] { userTurn(turn); });
        }
    } else if (m == "endMatch") {
        dispatch("onEndMatch", {}, PANEL_MS);
    } else if (m == "iWon" || m == "iLost") {
        endInfo_ = m + " " + std::to_string(total1_) + ":" + std::to_string(total2_);
        finished_ = true;
        if ((m == "iWon") != (total1_ >= SuecaSystem::MATCH_GAME_POINTS))
            fail(m + " does not match the totals " + std::to_string(total1_) + ":" + std::to_string(total2_));
    }
}

void SuecaSelfPlay::watchPlay(const RecordingTable::Call& call) {
    const auto& m = call.method;
    if (m == "beginRefresh") {
        trick_.clear();
    } else if (m == "refreshMeld") {
        trick_.push_back({call.args.at(0).toText(), call.args.at(1).toText()});
    } else if (m == "endRefresh" && engine_) {
        // The table gets the trick by seat: put it back in the order it was played.
        const int leader = engine_->trickLeader();
        auto order = [leader](const std::string& seat) {
            return (SuecaSystem::indexOf(seat) - leader + 4) % 4;
        };
        std::sort(trick_.begin(), trick_.end(),
                  [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
    } else if (m == "refreshCaptured") {
        if (!call.args.at(1).list() || !call.args.at(1).list()->empty())
            (SuecaSystem::teamOf(call.args.at(0).toText()) == 1 ? won1_ : won2_) = true;
        shown2_ = call.args.at(2).toInt();
        shown1_ = call.args.at(3).toInt();
    } else if (m == "playPiece") {
        const std::string seat = call.args.at(0).toText(), card = call.args.at(1).toText();
        if (seat != expectedSeat_)
            fail("playPiece for " + seat + " while " + expectedSeat_ + " has the turn");
        const std::string led = trick_.empty() ? std::string() : SuecaRules::suitOf(trick_.front().second);
        // The table is told before the card leaves the hand: the hand still holds it.
        if (engine_ && !SuecaRules::canPlay(engine_->handCodes(seat), card, led))
            fail(seat + " played " + card + " against the rules (led '" + led + "')");
        trick_.push_back({seat, card});
    } else if (m == "endTurn") {
        if (trick_.size() != 4) {
            fail("endTurn after " + std::to_string(trick_.size()) + " cards");
        } else {
            std::vector<std::string> cards;
            for (const auto& [s, c] : trick_) cards.push_back(c);
            const std::string best =
                SuecaRules::highestCard(cards, trump_, SuecaRules::suitOf(cards.front()));
            std::string winner;
            for (const auto& [s, c] : trick_)
                if (c == best) winner = s;
            if (call.args.at(0).toText() != winner)
                fail("the trick went to " + call.args.at(0).toText() + ", not to " + winner);
            (SuecaSystem::teamOf(winner) == 1 ? won1_ : won2_) = true;
        }
        shown2_ = call.args.at(1).toInt();
        shown1_ = call.args.at(2).toInt();
        trick_.clear();
    }
}

void SuecaSelfPlay::watchHandEnd(const RecordingTable::Call& call) {
    if (call.method != "endMatch") return;
    const auto map = call.args.at(0).map();
    if (!map) {
        fail("endMatch without its map");
        return;
    }
    const int t1 = map->get("TEAM1").toInt(), t2 = map->get("TEAM2").toInt();
    if (t1 + t2 != SuecaRules::HAND_POINTS) fail("a hand of " + std::to_string(t1 + t2) + " card points");
    if (t1 != shown1_ || t2 != shown2_) fail("the hand's points differ from the tricks' points");
    int e1 = total1_, e2 = total2_;
    // Tied hands are only counted; they never enter a total.
    if (t1 > t2) e1 += gamePoints(t1);
    if (t2 > t1) e2 += gamePoints(t2);
    if (!won2_ && e1 < SuecaSystem::MATCH_GAME_POINTS) e1 = SuecaSystem::MATCH_GAME_POINTS;  // a bandeirada
    if (!won1_ && e2 < SuecaSystem::MATCH_GAME_POINTS) e2 = SuecaSystem::MATCH_GAME_POINTS;
    const int n1 = map->get("TOTAL1").toInt(), n2 = map->get("TOTAL2").toInt();
    if (n1 != e1 || n2 != e2)
        fail("totals " + std::to_string(n1) + ":" + std::to_string(n2) + ", expected " + std::to_string(e1) +
             ":" + std::to_string(e2));
    total1_ = n1;
    total2_ = n2;
    hands_.push_back(std::to_string(t1) + "-" + std::to_string(t2));
    shown1_ = shown2_ = 0;
    won1_ = won2_ = false;
}

void SuecaSelfPlay::userTurn(int turn) {
    if (turn != userTurn_) return;
    const auto e = engine_;
    if (!e || e->currentPlayer != "SOUTH" || !e->isStartedGame) {
        userArmed_ = false;
        return;
    }
    if (config_.probes) probe();
    SuecaBot user(config_.userLevel > 0 ? config_.userLevel : config_.level, e.get());
    for (const auto& [seat, hand] : e->hands) user.setBotHand(seat, hand);
    user.setTrunfoCard(e->trunfoCard);
    std::string code;
    timeDecision([&] { code = user.choose("SOUTH", e->firstSuitPlayed); });
    // The move stays armed until it reaches the engine, across a restore too, so that a restored
    // match is not asked twice for one decision.
    timers_->scheduleLate(DISPATCH_MS, [this, code] {
        userArmed_ = false;
        const auto now = engine_;
        if (!now) return;
        if (!now->methodTable().invoke(*now, "onPlay", {code}).toBoolean())
            fail("the user's legal card " + code + " was refused");
    });
}

std::string SuecaSelfPlay::stateKey() const {
    std::string k = engine_->currentPlayer + "|" + engine_->firstSuitPlayed + "|";
    for (int i = 0; i < 4; ++i) {
        for (const auto& c : engine_->handCodes(SuecaSystem::seatOf(i))) k += c;
        k += "|" + engine_->cardOnTable(SuecaSystem::seatOf(i)) + "|";
    }
    return k;
}

void SuecaSelfPlay::probe() {
    // A wrong card each turn: one the user does not hold (another seat's, or no card at all). Following
    // suit is the table's to check, not the engine's.
    std::string wrong = "x99";
    if (++probeTurn_ % 3 != 0)
        for (int i = 1; i < 4 && wrong == "x99"; ++i)
            if (const auto other = engine_->handCodes(SuecaSystem::seatOf(i)); !other.empty()) wrong = other.front();
    const std::string before = stateKey();
    const auto calls = table_->calls.size();
    if (engine_->methodTable().invoke(*engine_, "onPlay", {wrong}).toBoolean() || stateKey() != before)
        fail("the wrong card " + wrong + " was taken or changed something");
    // The refusal answers with the turn again, and with nothing that plays a card.
    for (size_t i = calls; i < table_->calls.size(); ++i)
        if (table_->calls[i].method == "playPiece" || table_->calls[i].method == "endTurn")
            fail("the wrong card " + wrong + " moved the game on");
}

std::vector<std::string> SuecaSelfPlay::check() {
    // A save set aside after the panel's answer leaves its refused engine behind: nothing to check.
    if (engine_ && setAside().empty()) {
        std::vector<std::string> all;
        for (int i = 0; i < 4; ++i)
            for (const auto& c : engine_->handCodes(SuecaSystem::seatOf(i))) all.push_back(c);
        for (const auto& [seat, pile] : engine_->capturedCards)
            for (const auto& c : pile) all.push_back(c);
        for (const auto& [seat, c] : engine_->discard) all.push_back(c);
        for (const auto& c : engine_->deck->getCardsId()) all.push_back(c);
        std::sort(all.begin(), all.end());
        const bool between = !engine_->isStartedGame;
        if (!between || !all.empty()) {
            auto deck = SuecaRules::deckCodes();
            std::sort(deck.begin(), deck.end());
            if (all != deck && engine_->botSystem)
                fail("the 40 cards are not each there once (" + std::to_string(all.size()) + " cards)");
        }
        int captured1 = 0, captured2 = 0;
        for (const auto& [seat, pile] : engine_->capturedCards)
            for (const auto& c : pile)
                (SuecaSystem::teamOf(seat) == 1 ? captured1 : captured2) += SuecaRules::cardPoints(c);
        if (engine_->isStartedGame && (captured1 != engine_->team1Pts || captured2 != engine_->team2Pts))
            fail("the teams' points differ from their captured cards");
    }
    return takeViolations();
}

void SuecaSelfPlay::saveAndRestore() {
    if (engine_ && engine_->awaitingEndMatch()) {
        // Restored there, the next hand is dealt at once and led by the seat after the last
        // winner, where played through its first player is drawn at the panel's answer: the same
        // match is compared from the save after that answer.
        saveAfterPanel_ = true;
        return;
    }
    const std::string bytes = SaveGame::encodeSystem(pf::Value(engine_));
    engine_->setGui({});
    engine_.reset();
    const auto restored = readSave(bytes).recordAs<SuecaSystem>();
    if (!restored) {
        refuseRestore("the saved match did not read back");
        return;
    }
    attach(*restored);
    engine_ = restored;
    ++restores_;
    // A sound save from before the first deal has nothing to redraw: the set-up calls on their way
    // reach the restored engine.
    if (!restored->refresh() && readDamaged()) refuseRestore("the saved match could not be played on");
}

std::string SuecaSelfPlay::result() const {
    std::string out = "hands";
    for (const auto& h : hands_) out += " " + h;
    return out + " end " + endInfo_;
}

}  // namespace zt::test
