#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/value/List.h"
#include "scopa/system/ScopaBot.h"
#include "scopa/system/ScopaCards.h"
#include "scopa/system/ScopaSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SeatedCards.h"
#include "system/SysContainer2.h"

namespace zt::test {

/// Cards by code.
inline SysCardList scopaCards(const std::vector<std::string>& codes) {
    SysCardList out;
    for (const auto& c : codes) out.push_back(ScopaCards::fromCode(c));
    return out;
}

inline SysContainerPtr scopaContainer(const std::vector<std::string>& codes) {
    auto c = ScopaCards::container();
    for (const auto& card : scopaCards(codes)) c->addCard(card);
    return c;
}

inline pf::Value scopaCodes(const std::vector<std::string>& codes) {
    auto list = pf::List::make();
    for (const auto& c : codes) list->push(c);
    return list;
}

/// A Scopa engine at a recording table on a manual clock, with the user's marks in memory.
class ScopaEngineTest : public ::testing::Test {
  protected:
    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    ScopaSystemPtr engine;
    std::vector<std::string> marks = {"tutorialSCOPA"};
    int chosenLevel = 2;

    ScopaFacts facts() {
        ScopaFacts f;
        f.userAlias = [] { return std::string("me"); };
        f.storeMark = [this](const std::string& key) {
            return std::find(marks.begin(), marks.end(), key) != marks.end();
        };
        f.setStoreMark = [this](const std::string& key) { marks.push_back(key); };
        f.chooseLevel = [this](std::function<void(int)> done) { done(chosenLevel); };
        return f;
    }

    /// A new engine of the game type, seated and (with a limit) with its first hand dealt.
    ScopaSystemPtr make(const std::string& gameType, bool mano = false, int limit = 0, uint32_t seed = 7) {
        SysContainer2::rd() = Random(seed);
        engine = std::make_shared<ScopaSystem>(table);
        engine->setFacts(facts());
        engine->setTimers(timers);
        engine->mano = mano;
        engine->setGameType(gameType);
        engine->setStartScopa();
        engine->onBeginConfirmation();
        if (limit > 0) call("onMatchesChoice", {limit});
        return engine;
    }

    /// A call by name, as the table sends it.
    pf::Value call(const std::string& method, const pf::List& args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }

    /// Puts a hand in play with these cards, the rest in the deck, and the turn at the seat.
    void lay(const std::vector<std::string>& onTable,
             const std::map<std::string, std::vector<std::string>>& hands,
             const std::string& turn = "SOUTH") {
        std::vector<std::string> used = onTable;
        engine->communityCardsList = scopaContainer(onTable);
        for (const auto& seat : engine->positions) {
            auto it = hands.find(seat);
            const auto codes = it == hands.end() ? std::vector<std::string>{} : it->second;
            engine->hands[seat] = scopaContainer(codes);
            engine->capturedCards[seat] = ScopaCards::container();
            engine->scopaCards[seat] = ScopaCards::container();
            used.insert(used.end(), codes.begin(), codes.end());
        }
        engine->deck = ScopaCards::container();
        for (const auto& c : SeatedCards::codes(ScopaCards::newDeck()))
            if (std::find(used.begin(), used.end(), c) == used.end())
                engine->deck->addCard(ScopaCards::fromCode(c));
        engine->matchEnded = false;
        engine->turnPending = false;
        engine->currentPlayer = turn;
        engine->currentPlayerIndex = static_cast<int>(
            std::find(engine->positions.begin(), engine->positions.end(), turn) - engine->positions.begin());
        timers->cancelAll();
        table->clear();
    }

    /// Plays the engine on: the user's seat by a bot of the level through the table's calls, the bots
    /// by the clock, until the hand has been counted.
    void playHand(int userLevel = 2) {
        for (int guard = 0; guard < 10000 && !engine->matchEnded; ++guard) {
            if (engine->currentPlayer == "SOUTH" && !engine->turnPending && engine->handInPlay()) {
                const ScopaBot user(userLevel);
                const auto play =
                    user.playBot(SeatedCards::list(engine->hands["SOUTH"]),
                                 SeatedCards::list(engine->communityCardsList), engine->teamPile("SOUTH"));
                if (play.cardsToCapture.empty())
                    call("onPlayMobile", {play.handCard->getCardId(), pf::Value::null()});
                else
                    call("onCaptureOption",
                         {play.handCard->getCardId(), scopaCodes(SeatedCards::codes(play.cardsToCapture))});
            } else if (!timers->runNext()) {
                break;
            }
        }
    }

    /// The engine's state as a text: what a refused call must leave as it was.
    std::string fingerprint() const {
        std::string out = engine->currentPlayer + "|" + std::to_string(engine->turnPending) + "|";
        for (const auto& c : engine->allCards()) out += c;
        for (const auto& [seat, c] : engine->scopaCards) out += "|" + seat + std::to_string(c->getLenght());
        return out + "|" + std::to_string(engine->matchPoints1.at("SCOPAS")) +
               std::to_string(engine->matchPoints2.at("SCOPAS")) + "|" + std::to_string(timers->pending());
    }

    /// Moves every card of the deck into a seat's pile, so that the hand ends when the hands are empty.
    void emptyDeckInto(const std::string& seat) {
        engine->capturedCards[seat]->addCards(SeatedCards::list(engine->deck));
        engine->deck->clear();
    }
};

}  // namespace zt::test
