#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "savegame/SaveGame.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"
#include "utils/Future.h"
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
        engine->setChanceSeed(SEED);
        if (!realBots) engine->setBotMove([this] { botMoves.push_back(engine->currentPlayer); });
    }

    /// A new engine with its first match dealt at the given level.
    void start(int level = Scala40System::EASY) {
        make();
        engine->startGame(level);
    }

    /// The engine saved as the app saves it, given back to a new table and refreshed; `atTable` is
    /// given the new table before the refresh calls it.
    void restore(const std::function<void()>& atTable = {}) {
        SaveGame::registerClasses();
        Scala40System::registerSaveClasses();
        const auto bytes = SaveGame::encodeSystem(pf::Value(std::static_pointer_cast<pf::Record>(engine)));
        engine->onPropagableAction("quit", {});
        engine = SaveGame::decodeSystem(bytes).recordAs<Scala40System>();
        ASSERT_TRUE(engine);
        table = std::make_shared<RecordingTable>();
        engine->setTimers(timers);
        engine->setFacts(facts());
        if (!realBots) engine->setBotMove([this] { botMoves.push_back(engine->currentPlayer); });
        engine->setGui(table);
        engine->setGameType("SCALA40");
        if (atTable) atTable();
        engine->refresh();
    }

    pf::Value call(const std::string& name, const pf::List& args = {}) {
        return engine->methodTable().invoke(*engine, name, args);
    }

    /// Turns pass until the game's first round is over.
    void endFirstRound() {
        while (engine->isInFirstRound) engine->nextPlayer();
    }

    std::vector<std::string> handOf(const std::string& seat) { return engine->hand(seat)->getCardsId(); }

    /// Gives the seat exactly these cards, in this order: its old cards go back to
    /// the draw pile, and a card another seat or the discard pile holds is swapped
    /// there for a draw-pile card, so that every card stays once.
    void setHand(const std::string& seat, const std::vector<std::string>& cards) {
        const auto& h = engine->hand(seat);
        for (const auto& c : h->getCardsId()) engine->deck->addCardFirst(h->getCardById(c));
        h->clear();
        const std::set<std::string> wanted(cards.begin(), cards.end());
        for (const auto& card : cards) fetch(card, wanted, h);
    }
    /// Puts the card on top of the discard pile, by the same swaps.
    void setDiscardTop(const std::string& card) { fetch(card, {card}, engine->discard); }
    /// A turn of the user after the first round, with the draw done.
    void userTurnDrawn() {
        endFirstRound();
        while (engine->currentPlayer != "SOUTH") engine->nextPlayer();
        engine->buying = false;
        engine->isFirstBuy = false;
    }
    /// "SOUTH" in turn after the first round, not opened, with a hand that opens only
    /// with the discard pile's top card (the queen c12a00: its run and the fives make 45);
    /// answers the take of that card.
    pf::Value takeTopToOpen() {
        start();
        endFirstRound();
        while (engine->currentPlayer != "SOUTH") engine->nextPlayer();
        setHand("SOUTH", {"c10a00", "c11a00", "e05a00", "o05a00", "p05a00", "p02a00", "o13b00", "e09b00",
                          "c03a00", "c04b00", "o07a00", "e08a00", "p06b00"});
        setDiscardTop("c12a00");
        auto take = call("onPlayMobile", {"DISCARDPILE_CLIKED", pf::Value::list({}), -1});
        settle();
        return take;
    }
    /// The calls of the engine's queued table steps arrive.
    void settle() { timers->advance(300); }

    void fetch(const std::string& card, const std::set<std::string>& wanted, const SysContainerPtr& to) {
        auto take = [&](const SysContainerPtr& from) {
            auto ids = from->getCardsId();
            if (std::find(ids.begin(), ids.end(), card) == ids.end()) return false;
            auto c = from->getCardById(card);
            from->removeCardWithId(card);
            if (from != engine->deck) {
                // The other container gets a draw-pile card that nobody asked for.
                for (const auto& spare : engine->deck->getCardsId())
                    if (!wanted.count(spare)) {
                        from->addCard(engine->deck->getCardById(spare));
                        engine->deck->removeCardWithId(spare);
                        break;
                    }
            }
            to->addCard(c);
            return true;
        };
        if (take(engine->deck)) return;
        for (const auto& [seat, h] : engine->hands)
            if (h != to && take(h)) return;
        if (engine->discard != to && take(engine->discard)) return;
        if (engine->submittedMeldsContainer && take(engine->submittedMeldsContainer)) return;
        ADD_FAILURE() << "no card " << card << " to fetch";
    }

    /// Every card of the two decks, each once, across piles and hands.
    std::multiset<std::string> allCards() {
        std::multiset<std::string> out;
        for (const auto& c : engine->deck->getCardsId()) out.insert(c);
        for (const auto& c : engine->discard->getCardsId()) out.insert(c);
        for (const auto& [seat, h] : engine->hands)
            for (const auto& c : h->getCardsId()) out.insert(c);
        if (engine->submittedMeldsContainer)
            for (const auto& c : engine->submittedMeldsContainer->getCardsId()) out.insert(c);
        return out;
    }

    bool realBots = false;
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
