/*
 * Wires a BuracoSystem to a recording table, manual timers and in-memory store marks, so that a
 * test can set up a position by hand and read the calls the engine made. deal() comes first,
 * because the other helpers reach through the engine or the table it creates. It may be called
 * again within a test: the engine and table are then replaced, while timers and marks carry over.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "BuracoCards.h"
#include "BuracoTableDouble.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "support/ManualSystemTimers.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt::test {

/// An engine at a recording table, dealt from a fixed seed; a test then sets
/// the hands, melds and turn it needs.
class BuracoEngineTest : public ::testing::Test {
  protected:
    void SetUp() override { Logger::fixLevels(Logger::ERROR, Logger::FATAL); }
    // The engine is null when a test never dealt.
    void TearDown() override {
        if (engine) engine->setGui({});
        BuracoReplay::clear();
        Logger::resetLevels();
    }

    // The two mark callbacks hold a pointer to the fixture, the environment a copy of its text.
    BuracoFacts facts(const std::string& environment = "prod") {
        BuracoFacts f;
        f.userAlias = [] { return std::string("me"); };
        f.environment = [environment] { return environment; };
        f.storeMark = [this](const std::string& key) { return marks.count(key) > 0; };
        f.setStoreMark = [this](const std::string& key) { marks.insert(key); };
        return f;
    }

    /// A game of one hand, dealt; no turn has started.
    void deal(const std::string& type, uint32_t seed = 11, const std::string& environment = "prod") {
        // The generator is shared by the containers, so it is seeded before the engine deals;
        // otherwise the deal would depend on what ran earlier.
        BuracoReplay::clear();
        SysContainer2::rd() = Random(seed);
        table = std::make_shared<BuracoTableDouble>();
        engine = std::make_shared<BuracoSystem>(std::weak_ptr<SystemTable>(table), type);
        engine->setFacts(facts(environment));
        engine->setTimers(timers);
        engine->setGui(table);
        engine->init(3);
        engine->onMatchesChoice(1);
    }

    BuracoPlayer& seat(const std::string& name) { return *engine->playerAt(name); }
    SysContainerPtr hand(const std::string& name) { return engine->getHand(name); }

    // The cards are made from their ids and not taken out of the stock, so afterwards the table no
    // longer holds exactly one whole pack.
    void setHand(const std::string& name, const std::string& list) {
        hand(name)->clear();
        hand(name)->addCards(cards(list));
    }
    void setPile(const std::string& list) {
        engine->discard->clear();
        engine->discard->addCards(cards(list));
    }
    // Puts the meld down without a legality check and returns its index in the team's list, 0 for
    // the first, as addCardsToMeldHandler expects it.
    int addMeld(const std::string& team, const std::string& list) {
        auto m = SysCardFactory::create();
        m->addCards(cards(list));
        engine->melds[team].push_back(m);
        return static_cast<int>(engine->melds[team].size()) - 1;
    }
    /// Makes the seat current and ready, with the take made or not.
    void turnOf(const std::string& name, bool bought) {
        const auto& seats = BuracoSystem::positions();
        engine->currentPosition =
            static_cast<int>(std::find(seats.begin(), seats.end(), name) - seats.begin());
        seat(name).playerReady = true;
        engine->stateComprou = bought;
        engine->stateComprouDeck = bought;
    }
    std::string lastError() {
        const auto c = table->last("errorMessage");
        return c.args.empty() ? std::string() : c.args[0].toText();
    }

    // Declared before the engine and therefore destroyed after it, as the engine's facts refer to
    // it.
    std::set<std::string> marks;
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<BuracoTableDouble> table;
    BuracoSystemPtr engine;
};

}  // namespace zt::test
