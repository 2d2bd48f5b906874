/*
 * Builds a Rouba-Monte engine whose cards, clock and table are all under the test's control. A
 * test calls make for a dealt match, usually replaces the deal with an exact position through lay,
 * sends plays by method name and moves the timers by hand. The messages to the user's screen end
 * up in the recording table, where they are read back. restore passes the engine through the save
 * format and puts the decoded one in its place, so the test goes on with the same members. make
 * has to come first, because the other helpers use the engine it creates.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "roubamonte/system/RoubamonteSystem.h"
#include "savegame/SaveGame.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SeatedCards.h"
#include "system/SysCard.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"

namespace zt::test {

/// Rouba-Monte cards by code ("c05a00": suit, value, deck letter, weight).
inline SysCardList rmCards(const std::vector<std::string>& codes) {
    SysCardList out;
    for (const auto& c : codes) out.push_back(std::make_shared<SysCard>(c));
    return out;
}

// The cards keep the order of the codes, which matters for piles: the last code is the card that
// others can match.
inline SysContainerPtr rmContainer(const std::vector<std::string>& codes) {
    auto c = SysCardFactory::createSysContainer(0);
    for (const auto& card : rmCards(codes)) c->addCard(card);
    return c;
}

/// A Rouba-Monte engine at a recording table on a manual clock.
class RoubamonteTest : public ::testing::Test {
  protected:
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    RoubamonteSystemPtr engine;
    // Read when the engine asks for the level, so a test has to set it before make.
    int chosenLevel = 2;
    /// One display frame, as the manual timers count it (a whole millisecond at 60 a second).
    static constexpr int64_t FRAME_MS = 1000 / 60;

    // The level is answered at once, inside the call, so no dialog or wait comes between. The
    // lambda holds this and must not be used after the fixture is gone.
    TrainingGameFacts facts() {
        TrainingGameFacts f;
        f.userAlias = [] { return std::string("me"); };
        f.chooseLevel = [this](std::function<void(int)> done) { done(chosenLevel); };
        return f;
    }

    // Needed again after a restore, as the decoded engine must be given its facts, clock and table
    // before it is asked to do anything.
    void attach() {
        engine->setFacts(facts());
        engine->setTimers(timers);
        engine->setGui(table);
    }

    /// A new engine with its first match dealt.
    void make(uint32_t seed = 3) {
        // The generator is shared, so it is seeded before the deal to give the same cards on each
        // run.
        SysContainer2::rd() = Random(seed);
        engine = std::make_shared<RoubamonteSystem>(table);
        attach();
        engine->onBeginConfirmation();
    }

    pf::Value call(const std::string& method, const pf::List& args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }

    void play(const std::string& type, const std::vector<std::string>& cards, const std::string& card,
              const pf::Value& robbed = pf::Value::null()) {
        call("onPlayMobile", {type, SeatedCards::textsValue(cards), card, robbed});
    }

    /// A position: these hands, table cards and piles, the rest of the deck undealt, the turn at the seat.
    void lay(const std::map<std::string, std::vector<std::string>>& hands,
             const std::vector<std::string>& onTable,
             const std::map<std::string, std::vector<std::string>>& piles = {},
             const std::string& turn = "SOUTH") {
        std::vector<std::string> used = onTable;
        for (const auto& seat : engine->positions) {
            // A seat left out of the map gets an empty hand, not the cards dealt by make.
            const auto h = hands.count(seat) ? hands.at(seat) : std::vector<std::string>{};
            const auto p = piles.count(seat) ? piles.at(seat) : std::vector<std::string>{};
            engine->hands[seat] = rmContainer(h);
            engine->capturedCards[seat] = rmContainer(p);
            used.insert(used.end(), h.begin(), h.end());
            used.insert(used.end(), p.begin(), p.end());
        }
        engine->comunityCardsList = rmContainer(onTable);
        auto deck = SysCardFactory::createSysContainer(0);
        deck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false,
                         "a");
        engine->deck = SysCardFactory::createSysContainer(0);
        // Each card of the pack not yet placed goes to the deck, so none is missing or doubled and
        // the position can pass as a valid save. With 36 of the 52 cards laid out, 16 remain.
        for (const auto& c : SeatedCards::list(deck))
            if (std::find(used.begin(), used.end(), c->getCardId()) == used.end()) engine->deck->addCard(c);
        engine->currentPlayer = turn;
        engine->currentPlayerIndex = static_cast<int>(
            std::find(engine->positions.begin(), engine->positions.end(), turn) - engine->positions.begin());
        engine->turnPending = false;
        engine->isNewRedistribution = false;
        engine->matchEnded = false;
        // Drops what make left waiting. A timer from the first deal could otherwise play into the
        // new position.
        timers->cancelAll();
        table->clear();
    }

    // The turn, the pending flag, the cards and the number of waiting timers in one text, so two
    // states can be compared at once.
    std::string fingerprint() const {
        std::string out = engine->currentPlayer + "|" + std::to_string(engine->turnPending) + "|";
        for (const auto& c : engine->allCards()) out += c;
        return out + "|" + std::to_string(timers->pending());
    }

    /// Saved, read back, attached again and asked to redraw the table.
    bool restore() {
        RoubamonteSystem::registerSaveClasses();
        const std::string bytes = SaveGame::encodeSystem(pf::Value(engine));
        // Detaches the old engine, so that only the restored one can write to the table.
        engine->setGui({});
        engine = SaveGame::decodeSystem(bytes).recordAs<RoubamonteSystem>();
        if (!engine) return false;
        attach();
        // Cleared just before the redraw, so the recorded calls are those of refresh alone. A
        // refused save must leave this list empty.
        table->clear();
        return engine->refresh();
    }
};

}  // namespace zt::test
