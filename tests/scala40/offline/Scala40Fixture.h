#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scala40/system/Scala40System.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt::test {

/// An engine at a recording table on a manual clock, dealt from a fixed seed,
/// with the tutorial already seen unless a test says otherwise.
class Scala40EngineTest : public ::testing::Test {
  protected:
    static constexpr uint32_t SEED = 777;

    void SetUp() override {
        Logger::fixLevels(Logger::ERROR, Logger::FATAL);
        SysContainer2::rd() = Random(SEED);
        marks.insert("tutorialSCALA40");
    }
    void TearDown() override {
        if (engine) engine->setGui({});
        SysContainer2::rd() = Random(0);
        Logger::resetLevels();
    }

    Scala40Facts facts() {
        Scala40Facts f;
        f.userAlias = [] { return std::string("me"); };
        f.userAvatar = [] { return std::string("av7"); };
        f.storeMark = [this](const std::string& key) { return marks.count(key) > 0; };
        f.setStoreMark = [this](const std::string& key) { marks.insert(key); };
        f.drawBots = [] { return std::vector<int>{4, 1, 9}; };
        f.chooseDifficulty = [this](std::function<void(int)> done) {
            ++dialogs;
            done(chosenLevel);
        };
        f.setCanSave = [this](bool on) { canSave = on; };
        return f;
    }

    void make() {
        table = std::make_shared<RecordingTable>();
        engine = std::make_shared<Scala40System>(table, "SCALA40");
        engine->setTimers(timers);
        engine->setFacts(facts());
        engine->setBotMove([this] { botMoves.push_back(engine->currentPlayer); });
    }

    /// A new engine with its first match dealt at the given level.
    void start(int level = Scala40System::EASY) {
        make();
        engine->startGame(level);
    }

    pf::Value call(const std::string& name, const pf::List& args = {}) {
        return engine->methodTable().invoke(*engine, name, args);
    }

    /// Turns pass until the game's first round is over.
    void endFirstRound() {
        while (engine->isInFirstRound) engine->nextPlayer();
    }

    std::vector<std::string> handOf(const std::string& seat) { return engine->hand(seat)->getCardsId(); }

    /// Every card of the two decks, each once, across piles and hands.
    std::multiset<std::string> allCards() {
        std::multiset<std::string> out;
        for (const auto& c : engine->deck->getCardsId()) out.insert(c);
        for (const auto& c : engine->discard->getCardsId()) out.insert(c);
        for (const auto& [seat, h] : engine->hands)
            for (const auto& c : h->getCardsId()) out.insert(c);
        return out;
    }

    std::set<std::string> marks;
    int chosenLevel = Scala40System::MEDIUM;
    int dialogs = 0;
    bool canSave = true;
    std::vector<std::string> botMoves;
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<RecordingTable> table;
    std::shared_ptr<Scala40System> engine;
};

}  // namespace zt::test
