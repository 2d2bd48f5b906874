#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>

#include "BotMatch.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "buraco/tree/TreeCards.h"
#include "support/StderrFile.h"
#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysCardFactory.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {
namespace {

/// A search that never answers with a plan: the worker failed.
class FailingRunner : public BuracoBotRunner {
  public:
    void run(const std::string&, const pf::List&, Answer, Failure failure) override {
        ++calls;
        failure("the worker is gone");
    }
    int calls = 0;
};

TEST(BuracoBotTurn, AFailedSearchStillEndsEveryTurnAndTheHand) {
    for (const char* type : {"BURACO", "TRANCA", "BURACOJUSTIFICADOMANO"}) {
        auto runner = std::make_shared<FailingRunner>();
        BotMatch match(type, 3, 2, 2, runner);
        EXPECT_TRUE(match.play()) << type;
        EXPECT_GT(runner->calls, 0);
        EXPECT_GT(match.bot->fallbacks(), 0);
        EXPECT_TRUE(match.violations.empty()) << type << " " << match.violations.front();
    }
}

// A turn played out before its take, on an empty stock, open pile and closed: the draw marks the turn
// bought without a card, so the hand's last card is thrown and the turn ends; the pile is not taken.
TEST(BuracoBotTurn, ATurnPlayedOutOnAnEmptyStockIsBoughtAndEndsWithADiscard) {
    for (const char* type : {"BURACO", "BURACOFECHADO"}) {
        SCOPED_TRACE(type);
        auto runner = std::make_shared<FailingRunner>();
        BotMatch match(type, 3, 3, 3, runner);
        match.playToTurn(2);
        auto& e = *match.engine;
        const auto seat = e.currentPlayer();
        ASSERT_TRUE(seat && seat->isIA);
        e.deck->clear();
        const auto hand = e.getHand(seat->position);
        const int held = hand->getLenght();
        const int pile = e.discard->getLenght();
        const std::string last = hand->getTopCard()->getCardId();
        const int fallbacks = match.bot->fallbacks();
        for (int i = 0; i < 200 && !e.gameEnded && e.currentPlayer() == seat && match.timers->runNext();
             ++i) {
        }
        EXPECT_TRUE(e.gameEnded || e.currentPlayer() != seat) << "the turn ended";
        EXPECT_EQ(match.bot->fallbacks(), fallbacks + 1) << match.bot->lastFallback();
        EXPECT_EQ(hand->getLenght(), held - 1);
        EXPECT_EQ(e.discard->getLenght(), pile + 1);
        EXPECT_EQ(e.discard->getTopCard()->getCardId(), last);
    }
}

/// The seeded search at once, each answer passed through `rewrite` before the bot reads it.
class RewritingRunner : public BuracoBotRunner {
  public:
    using Rewrite = std::function<pf::Value(const std::string& function, const pf::Value& answer)>;
    RewritingRunner(const pf::Clock& clock, Random& rng, Rewrite rewrite)
        : inner(clock, rng), rewrite(std::move(rewrite)) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override {
        inner.run(
            function, view, [this, answer, function](const pf::Value& v) { answer(rewrite(function, v)); },
            failure);
    }
    BuracoInlineRunner inner;
    Rewrite rewrite;
};

/// Runs the match's timers while the seat is still to move; answers whether its turn ended.
bool playTurnOut(BotMatch& match, const std::shared_ptr<BuracoPlayer>& seat) {
    auto& e = *match.engine;
    for (int i = 0; i < 2000 && e.currentPlayer() == seat && !e.gameEnded && match.timers->runNext(); ++i) {
    }
    return e.gameEnded || e.currentPlayer() != seat;
}

/// The time of the table's last call of that name, or -1.
int64_t lastCallAt(const BotMatch& match, const std::string& method) {
    for (auto it = match.table->calls.rbegin(); it != match.table->calls.rend(); ++it)
        if (it->method == method) return it->at;
    return -1;
}

TEST(BuracoBotTurn, ALostJustifyingMeldStillEndsTheTurn) {
    int lost = 0, fallbacks = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        pf::ManualClock clock;
        Random rng(seed);
        int lostHere = 0;
        // Searches that plan a closed pile's take but lose its justifying meld, as when the engine
        // refuses it.
        auto runner = std::make_shared<RewritingRunner>(
            clock, rng, [&](const std::string& function, const pf::Value& v) {
                if (function != "decide") return v;
                BotDecision d = BuracoBotCodec::decisionOf(v);
                if (d.buy == BotDecision::BUY_DISCARD && !d.combinations.empty()) {
                    d.combinations.clear();
                    ++lostHere;
                }
                return BuracoBotCodec::toValue(d);
            });
        BotMatch match("BURACOFECHADO", seed, 3, 3, runner);
        EXPECT_TRUE(match.play()) << "seed " << seed << " waits at " << match.engine->currentPosition;
        EXPECT_TRUE(match.violations.empty()) << "seed " << seed;
        lost += lostHere;
        fallbacks += match.bot->fallbacks();
    }
    EXPECT_GT(lost, 0);
    EXPECT_GT(fallbacks, 0) << "the pass limit hands the turn to the fall-back";
}

TEST(BuracoBotTurn, APendingTopCardThatNoMeldTakesGoesBackAndTheTurnEnds) {
    BotMatch match("BURACOFECHADO", 3, 3, 3);
    match.playToTurn(2);
    auto& e = *match.engine;
    auto seat = e.currentPlayer();
    ASSERT_TRUE(seat);
    // The seat took the pile's top card, and nothing it holds or its side laid takes it.
    const auto pending = SysCard2::createSysCard2WithId("p07a");
    e.getHand(seat->position)
        ->keepJustTheseCards({SysCard2::createSysCard2WithId("c03b"), SysCard2::createSysCard2WithId("e09a"),
                              SysCard2::createSysCard2WithId("o12a"), pending});
    e.melds[seat->getTeam()].clear();
    e.discard->keepJustTheseCards({SysCard2::createSysCard2WithId("e08b")});
    e.cardToJustify = pending;
    e.stateComprou = true;
    e.stateComprouDeck = false;
    seat->alreadyJustifiedThisPlay = true;
    const int stock = e.deck->getLenght();
    const int takes = match.table->counts["boughtDiscardPile"];
    const std::string position = seat->position;
    for (int i = 0; i < 2000 && e.currentPlayer() == seat && !e.gameEnded && match.timers->runNext(); ++i) {
    }
    EXPECT_NE(e.currentPlayer(), seat) << "the turn ended";
    EXPECT_EQ(e.deck->getLenght(), stock - 1) << "a stock card instead";
    EXPECT_GT(match.bot->fallbacks(), 0);
    // The pile: its old card, the card given back, and the seat's discard; the rest never reached the hand.
    const auto pile = e.discard->getCardsId();
    ASSERT_EQ(pile.size(), 3u);
    EXPECT_EQ(pile[0].substr(0, 4), "e08b");
    EXPECT_EQ(pile[1].substr(0, 4), "p07a");
    EXPECT_EQ(match.table->counts["boughtDiscardPile"], takes);
    EXPECT_EQ(e.getHand(position)->getLenght(), 3) << "four, one back, one drawn, one thrown";
}

// A pile take that the engine turns down without a word (a Tranca pile locked by a black three) is
// played out at the move: a stock card and the hand's last card, without the discard's pause. Going
// on with the turn instead, the bot would lay melds of cards it never got and throw after the pause,
// and the engine would turn that throw into the same refused take.
TEST(BuracoBotTurn, ATakeTheEngineRefusesIsPlayedOutAtOnce) {
    pf::ManualClock clock;
    Random rng(3);
    bool armed = false;
    auto runner =
        std::make_shared<RewritingRunner>(clock, rng, [&](const std::string& function, const pf::Value& v) {
            if (function != "decide" || !armed) return v;
            armed = false;
            BotDecision d = BuracoBotCodec::decisionOf(v);
            d.buy = BotDecision::BUY_DISCARD;
            return BuracoBotCodec::toValue(d);
        });
    BotMatch match("TRANCA", 3, 1, 1, runner);
    match.playToTurn(2);
    auto& e = *match.engine;
    auto seat = e.currentPlayer();
    ASSERT_TRUE(seat && seat->isIA);
    e.discard->keepJustTheseCards({SysCard2::createSysCard2WithId("p03a")});
    armed = true;
    const int64_t turnStart = lastCallAt(match, "setCurrentPlayer");
    const auto hand = e.getHand(seat->position);
    const int held = hand->getLenght();
    const int stock = e.deck->getLenght();
    const int fallbacks = match.bot->fallbacks();
    ASSERT_TRUE(playTurnOut(match, seat));
    EXPECT_FALSE(armed) << "the seat decided to take the pile";
    EXPECT_EQ(match.bot->fallbacks(), fallbacks + 1) << match.bot->lastFallback();
    EXPECT_EQ(e.deck->getLenght(), stock - 1) << "a stock card instead";
    EXPECT_EQ(hand->getLenght(), held) << "one drawn, one thrown";
    const auto pile = e.discard->getCardsId();
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_EQ(pile[0].substr(0, 4), "p03a") << "the locked pile stays";
    EXPECT_EQ(lastCallAt(match, "discardCard") - turnStart, 2 * BuracoBot::PASS_DELAY_MS)
        << "at the move, without the level's pause of " << BuracoBot::discardPauseMs(1) << " ms";
}

// A discard that the engine refuses when its pause is over (a card the seat does not hold) still ends
// the turn: the bot throws another card at once. Nothing else would end the seat's turn.
TEST(BuracoBotTurn, ADiscardTheEngineRefusesStillEndsTheTurn) {
    pf::ManualClock clock;
    Random rng(5);
    int refused = -1;
    auto runner =
        std::make_shared<RewritingRunner>(clock, rng, [&](const std::string& function, const pf::Value& v) {
            if (function != "discard" || refused < 0) return v;
            const pf::Value named(refused);
            refused = -1;
            return named;
        });
    BotMatch match("BURACO", 5, 3, 3, runner);
    match.playToTurn(2);
    auto& e = *match.engine;
    auto seat = e.currentPlayer();
    ASSERT_TRUE(seat && seat->isIA);
    // A card of another seat's hand.
    for (const auto& p : e.players)
        if (p && p != seat && e.getHand(p->position) && e.getHand(p->position)->getLenght() > 0) {
            refused = e.getHand(p->position)->getTopCard()->getCardAsInt();
            break;
        }
    ASSERT_GE(refused, 0);
    const int named = refused;
    const int fallbacks = match.bot->fallbacks();
    ASSERT_TRUE(playTurnOut(match, seat)) << "the turn ended";
    EXPECT_LT(refused, 0) << "the search's discard was replaced";
    EXPECT_EQ(match.bot->fallbacks(), fallbacks + 1) << match.bot->lastFallback();
    ASSERT_GT(e.discard->getLenght(), 0);
    EXPECT_NE(e.discard->getTopCard()->getCardAsInt(), named) << "a card of its own hand";
    EXPECT_TRUE(match.checkCards().empty());
}

// A turn played out whose last card the engine will not take (a red three at Tranca) throws another
// card of the hand instead: the refused card would leave the turn unended.
TEST(BuracoBotTurn, ATurnPlayedOutWhoseLastCardIsRefusedThrowsAnother) {
    auto runner = std::make_shared<FailingRunner>();
    BotMatch match("TRANCA", 3, 3, 3, runner);
    match.playToTurn(2);
    auto& e = *match.engine;
    auto seat = e.currentPlayer();
    ASSERT_TRUE(seat && seat->isIA);
    // The turn has its stock card; the hand's last card is a red three, which may not be thrown.
    const auto hand = e.getHand(seat->position);
    hand->keepJustTheseCards({SysCard2::createSysCard2WithId("e09a"), SysCard2::createSysCard2WithId("p12b"),
                              SysCard2::createSysCard2WithId("o03a")});
    ASSERT_EQ(hand->getTopCard()->getCardId().substr(0, 4), "o03a");
    e.stateComprou = true;
    e.stateComprouDeck = true;
    const int pile = e.discard->getLenght();
    const int fallbacks = match.bot->fallbacks();
    ASSERT_TRUE(playTurnOut(match, seat)) << "the turn ended";
    EXPECT_EQ(match.bot->fallbacks(), fallbacks + 1) << match.bot->lastFallback();
    EXPECT_EQ(e.discard->getLenght(), pile + 1);
    EXPECT_EQ(e.discard->getTopCard()->getCardId().substr(0, 4), "p12b") << "the card before it";
    EXPECT_EQ(hand->getLenght(), 2);
}

// The user's take of a closed pile whose top card could only be laid by going out without the
// canastra the side needs: the reason shows, alone, and nothing moves.
TEST(BuracoBotTurn, AUserTopCardLaidOnlyByGoingOutWithoutACanastraShowsWhyAndTakesNothing) {
    BotMatch match("BURACOFECHADOSEMTRINCA", 5, 3, 3);
    match.playToTurn(2);
    auto& e = *match.engine;
    e.botPlaysForUserDebug = false;
    e.currentPosition = 0;
    auto south = e.getPlayer();
    ASSERT_TRUE(south);
    ASSERT_FALSE(south->isIA);
    south->playerReady = true;
    south->alreadyJustifiedThisPlay = false;
    e.stateComprou = e.stateComprouDeck = false;
    e.cardToJustify = nullptr;
    e.getHand("SOUTH")->keepJustTheseCards(
        {SysCard2::createSysCard2WithId("c05a"), SysCard2::createSysCard2WithId("c06a")});
    e.discard->keepJustTheseCards({SysCard2::createSysCard2WithId("c07a")});
    e.melds["SOUTH"].clear();
    e.numMortoByTeam["SOUTH"] = 1;
    match.table->calls.clear();
    south->buyDiscard();
    std::vector<std::string> shown;
    for (const auto& c : match.table->calls)
        if (c.method == "errorMessage") shown.push_back(c.args.at(0).toText());
    EXPECT_EQ(shown, std::vector<std::string>{"cant_justify_due_canastra_needed"});
    EXPECT_EQ(e.getHand("SOUTH")->getLenght(), 2);
    EXPECT_EQ(e.discard->getLenght(), 1);
    EXPECT_FALSE(e.stateComprou);
    EXPECT_FALSE(e.cardToJustify);
}

Cards codesOf(const SysContainerPtr& c) {
    Cards out;
    if (!c) return out;
    const auto cards = c->getCards();
    for (const auto& card : *cards) out.push_back(card->getCardAsInt());
    return out;
}

Cards codesOf(const SysCardList& cards) {
    Cards out;
    for (const auto& card : cards)
        if (card) out.push_back(card->getCardAsInt());
    return out;
}

/// The searches at once on this thread, each view they are handed kept with what the engine held
/// at that moment: the stock, the feet, every hand and the engine's memory of each hand, and the
/// cards seen on the pile so far.
class WatchingRunner : public BuracoBotRunner {
  public:
    struct Call {
        std::string function;
        BotView view;
        Cards stock, feet, pileSoFar;
        std::vector<Cards> hands, engineMemory;
        pf::Value answer;
    };
    WatchingRunner(const pf::Clock& clock, Random& rng) : inner(clock, rng) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override {
        Call c;
        c.function = function;
        c.view = BuracoBotCodec::viewOf(view);
        c.stock = codesOf(engine->deck);
        for (const auto& foot : engine->morto) {
            const Cards f = codesOf(foot);
            c.feet.insert(c.feet.end(), f.begin(), f.end());
        }
        for (int code : codesOf(engine->discard))
            if (!tc::has(pile, code)) pile.push_back(code);
        c.pileSoFar = pile;
        for (const auto& position : BuracoSystem::positions()) {
            c.hands.push_back(codesOf(engine->getHand(position)));
            const auto memory = engine->handsMemorySys.find(position);
            c.engineMemory.push_back(memory == engine->handsMemorySys.end() ? Cards{}
                                                                            : codesOf(memory->second));
        }
        calls.push_back(std::move(c));
        const size_t at = calls.size() - 1;
        inner.run(
            function, view,
            [this, at, answer](const pf::Value& v) {
                calls[at].answer = v;
                answer(v);
            },
            failure);
    }
    BuracoInlineRunner inner;
    BuracoSystem* engine = nullptr;
    std::vector<Call> calls;
    Cards pile;
};

struct WatchedMatch {
    WatchedMatch(const char* type, uint32_t seed)
        : rng(seed), runner(std::make_shared<WatchingRunner>(clock, rng)), match(type, seed, 3, 3, runner) {
        runner->engine = match.engine.get();
    }
    pf::ManualClock clock;
    Random rng;
    std::shared_ptr<WatchingRunner> runner;
    BotMatch match;
};

// Every view a search is handed holds the seat's own hand, the pile and the melds, and of the
// rest only counts and the cards the other seats took from the pile: no card of the stock, of a
// foot, or of another hand that the seat did not see go there.
TEST(BuracoBotTurn, TheSearchSeesOnlyWhatItsSeatSees) {
    int memoryShown = 0, stockDrawsLeftOut = 0;
    for (const char* type : {"BURACO", "BURACOFECHADO", "TRANCA", "BURACOMANO"}) {
        WatchedMatch w(type, 8);
        EXPECT_TRUE(w.match.play()) << type;
        ASSERT_FALSE(w.runner->calls.empty());
        for (const auto& c : w.runner->calls) {
            const BuracoState& s = c.view.state;
            const int me = s.currHandPos;
            SCOPED_TRACE(std::string(type) + " " + c.function + " by " + BuracoSystem::positions()[me]);
            EXPECT_EQ(s.hands[me], c.hands[me]);
            EXPECT_EQ(s.deckSize, static_cast<int>(c.stock.size()));
            Cards seen = s.discard;
            seen.insert(seen.end(), s.hands[me].begin(), s.hands[me].end());
            for (const auto& side : s.melds)
                for (const auto& meld : side) seen.insert(seen.end(), meld.begin(), meld.end());
            for (int i = 0; i < s.seats(); ++i) {
                if (i == me) continue;
                EXPECT_TRUE(s.hands[i].empty()) << "the cards of seat " << i;
                EXPECT_EQ(s.hiddenCards[i], static_cast<int>(c.hands[i].size()));
                // What it remembers of another hand: cards that hand holds and that were on the pile.
                for (int card : s.memory[i]) {
                    EXPECT_TRUE(tc::has(c.hands[i], card) && tc::has(c.pileSoFar, card)) << tc::id(card);
                    ++memoryShown;
                }
                for (int card : c.engineMemory[i])
                    if (!tc::has(s.memory[i], card)) ++stockDrawsLeftOut;
                seen.insert(seen.end(), s.memory[i].begin(), s.memory[i].end());
            }
            for (int card : seen) {
                EXPECT_FALSE(tc::has(c.stock, card)) << "the stock's " << tc::id(card);
                EXPECT_FALSE(tc::has(c.feet, card)) << "a foot's " << tc::id(card);
            }
            for (int i = 0; i < s.seats(); ++i) {
                if (i == me) continue;
                for (int card : c.hands[i])
                    EXPECT_TRUE(!tc::has(seen, card) || tc::has(s.memory[i], card))
                        << "seat " << i << "'s " << tc::id(card);
            }
        }
    }
    EXPECT_GT(memoryShown, 0) << "cards taken from the pile are remembered";
    EXPECT_GT(stockDrawsLeftOut, 0) << "the engine remembers stock draws that no other seat saw";
}

// A draw is decided without the stock's card; the melds are planned on a view that holds the drawn
// card, once it is in the hand, and a foot taken while laying is planned once its cards are there.
TEST(BuracoBotTurn, ADrawAndAFootArePlannedOnceTheirCardsAreInTheHand) {
    int draws = 0, drawnLaid = 0, feet = 0;
    for (const char* type : {"BURACO", "BURACOFECHADO", "TRANCA", "BURACOMANO"}) {
        WatchedMatch w(type, 5);
        EXPECT_TRUE(w.match.play()) << type;
        const auto& calls = w.runner->calls;
        for (size_t i = 0; i + 1 < calls.size(); ++i) {
            const auto& before = calls[i];
            const auto& next = calls[i + 1];
            const int me = before.view.state.currHandPos;
            if (next.view.state.currHandPos != me || next.function != "plan") continue;
            const Cards& was = before.view.state.hands[me];
            Cards arrived;
            for (int card : next.view.state.hands[me])
                if (!tc::has(was, card)) arrived.push_back(card);
            if (before.function == "decide" && BuracoBotCodec::decisionOf(before.answer).planAfterDraw) {
                if (before.stock.empty()) continue;  // nothing to draw: the take counts all the same
                SCOPED_TRACE(std::string(type) + " draw at call " + std::to_string(i));
                const BotDecision d = BuracoBotCodec::decisionOf(before.answer);
                EXPECT_EQ(d.buy, BotDecision::BUY_DECK);
                EXPECT_TRUE(d.combinations.empty());
                ASSERT_FALSE(arrived.empty()) << "the plan's view holds the drawn card";
                EXPECT_TRUE(tc::has(before.stock, arrived.front())) << "it came from the stock";
                ++draws;
                for (const auto& c : BuracoBotCodec::combinationsOf(next.answer))
                    if (tc::has(c.sequence, arrived.front())) ++drawnLaid;
            } else if (arrived.size() >= 2) {
                // The seat's melds emptied its hand: a new plan over the foot's cards, now in the hand
                // (beside the pile's, when the pile was taken).
                SCOPED_TRACE(std::string(type) + " foot at call " + std::to_string(i));
                int fromFoot = 0;
                for (int card : arrived) {
                    EXPECT_TRUE(tc::has(before.feet, card) || tc::has(before.view.state.discard, card))
                        << tc::id(card);
                    if (tc::has(before.feet, card)) ++fromFoot;
                }
                EXPECT_GE(fromFoot, 2);
                ++feet;
            }
        }
    }
    EXPECT_GT(draws, 20);
    EXPECT_GT(drawnLaid, 0) << "a drawn card reaches a meld";
    EXPECT_GT(feet, 0) << "a foot taken while laying";
}

// While the table's guided tutorial runs (its step above 0, in this match or an earlier one at the
// table), a bot does not lay down to its last card before the user's side had its foot.
TEST(BuracoBotTurn, ABotHoldsBackItsLastMeldWhileTheTablesTutorialRuns) {
    for (const int step : {0, 3}) {
        SCOPED_TRACE(step);
        BotMatch match("BURACO", 4, 3, 3);
        match.facts.tutorialStep = [step] { return step; };
        match.engine->setFacts(match.facts);
        match.playToTurn(2);
        auto& e = *match.engine;
        auto seat = e.currentPlayer();
        ASSERT_TRUE(seat && seat->isIA);
        ASSERT_FALSE(e.tutorial);
        e.getHand(seat->position)
            ->keepJustTheseCards({SysCard2::createSysCard2WithId("c05a"),
                                  SysCard2::createSysCard2WithId("c06a"),
                                  SysCard2::createSysCard2WithId("c07a")});
        const std::string team = seat->getTeam();
        e.melds[team].clear();
        e.numMortoByTeam["SOUTH"] = 0;
        ASSERT_GT(e.deck->getLenght(), 12);
        for (int i = 0; i < 2000 && e.currentPlayer() == seat && !e.gameEnded && match.timers->runNext();
             ++i) {
        }
        EXPECT_NE(e.currentPlayer(), seat) << "the turn ended";
        EXPECT_EQ(e.getCardsMelds(team).empty(), step > 0);
    }
}

// From the turn's start to its discard: 0.1 s to the pass, 0.1 s to the move,
// then the level's pause (the manual clock makes the thinking take no time).
TEST(BuracoBotTurn, TheDiscardWaitsTheLevelsPause) {
    for (int level : {1, 2, 3}) {
        BotMatch match("BURACO", 5, level, level);
        match.play();
        int64_t turnStart = -1;
        std::string seat;
        int measured = 0;
        bool tookFootOrPile = false;
        for (const auto& c : match.table->calls) {
            if (c.method == "setCurrentPlayer") {
                turnStart = c.at;
                seat = c.args.at(0).toText();
                tookFootOrPile = false;
            } else if (c.method == "moveFootToHand" || c.method == "boughtDiscardPile") {
                tookFootOrPile = true;
            } else if (c.method == "discardCard" && turnStart >= 0 && !tookFootOrPile) {
                EXPECT_EQ(c.at - turnStart, 200 + BuracoBot::discardPauseMs(level))
                    << "level " << level << " " << seat;
                ++measured;
                turnStart = -1;
            }
        }
        EXPECT_GT(measured, 5) << level;
    }
    EXPECT_EQ(BuracoBot::discardPauseMs(1), 2200);
    EXPECT_EQ(BuracoBot::discardPauseMs(3), 200);
}

// With the staff's passive switch every bot draws, lays nothing and throws a card after its level's
// pause, as a bot's own discard does; it takes no pass start of its own, so its move waits a second.
TEST(BuracoBotTurn, PassiveBotsDrawAndDiscardAtTheirLevelsPace) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        BotMatch match("BURACO", 5, level, level);
        match.engine->passiveBots = true;
        match.playToTurn(13);
        int64_t turnStart = -1, drawnAt = -1;
        int turns = 0;
        for (const auto& c : match.table->calls) {
            if (c.method == "setCurrentPlayer") {
                turnStart = c.at;
                drawnAt = -1;
            } else if (c.method == "boughtFromDrawDeck" && turnStart >= 0 && drawnAt < 0) {
                drawnAt = c.at;
            } else if (c.method == "discardCard" && turnStart >= 0) {
                // No pass start is taken: the move waits the whole second on top of the two tenths.
                EXPECT_EQ(drawnAt - turnStart, 100 + BuracoBot::MAX_THINKING_MS + 100);
                EXPECT_EQ(c.at - drawnAt, BuracoBot::discardPauseMs(level));
                ++turns;
                turnStart = -1;
            }
        }
        EXPECT_GE(turns, 12);
        EXPECT_EQ(match.table->counts["boughtDiscardPile"], 0);
        EXPECT_EQ(match.table->counts["meldPlayed"], 0);
        EXPECT_EQ(match.bot->fallbacks(), 0);
    }
}

/// A bot seat at its second turn (or the user's seat at its first turn, with userSeat) holding the
/// given cards (c05 c06 c07 o10 unless told) and a card of its own to throw, its side with no melds,
/// about to play a one-turn record that takes as told and throws that card (or the one told).
struct ReplayedTurn {
    explicit ReplayedTurn(const char* type = "BURACO", uint32_t seed = 4) : match(type, seed, 3, 3) {}
    BotMatch match;
    BuracoPlayerPtr seat;
    SysCardPtr spare;
    std::string team;

    /// False when the second turn is no bot's (no turn of the first six the user's, with userSeat),
    /// or its own card is one of those given.
    bool start(const std::vector<const char*>& cards = {"c05a", "c06a", "c07a", "o10a"},
               bool userSeat = false) {
        match.playToTurn(2);
        for (int n = 3; userSeat && n <= 6 && match.engine->currentPlayer() &&
                        match.engine->currentPlayer()->position != "SOUTH";
             ++n)
            match.playToTurn(n);
        seat = match.engine->currentPlayer();
        if (!seat || seat->isIA == userSeat) return false;
        team = seat->getTeam();
        auto hand = match.engine->getHand(seat->position);
        spare = hand->getTopCard();
        if (!spare) return false;
        SysCardList held;
        for (const char* id : cards) {
            if (spare->getCardId().substr(0, 4) == id) return false;
            held.push_back(card(id));
        }
        held.push_back(spare);
        hand->keepJustTheseCards(held);
        match.engine->melds[team].clear();
        return true;
    }
    static SysCardPtr card(const char* id) { return SysCard2::createSysCard2WithId(id); }
    static SysCardList cards(const std::vector<const char*>& ids) {
        SysCardList out;
        for (const char* id : ids) out.push_back(card(id));
        return out;
    }
    static std::string listed(const SysCardList& cards) {
        return std::to_string(cards.size()) + "," + BuracoUtils::getIdsFromCardAsString(cards);
    }
    /// The cards leave every other seat's hand (a recorded discard found there ends the replay).
    void takeFromOthers(const std::vector<const char*>& ids) {
        for (const auto& other : match.engine->players) {
            if (!other || other == seat) continue;
            auto hand = match.engine->getHand(other->position);
            SysCardList kept;
            const auto held = hand->getCards();
            for (const auto& c : *held)
                if (std::none_of(ids.begin(), ids.end(),
                                 [&](const char* id) { return c->getCardId().substr(0, 4) == id; }))
                    kept.push_back(c);
            hand->keepJustTheseCards(kept);
        }
    }
    /// A meld of the seat's side on the table; its index.
    int meld(const std::vector<const char*>& ids) {
        auto m = SysCardFactory::create();
        m->addCards(cards(ids));
        auto& list = match.engine->melds[team];
        list.push_back(m);
        return static_cast<int>(list.size()) - 1;
    }
    /// Loads the record, its combinations added by the caller; false when it does not load. take:
    /// "1" the stock, "2" the pile; the discard is the seat's own card unless one is given, and none
    /// without recordsDiscard.
    bool record(const std::function<void(BuracoReplay&)>& combinations, const std::string& take = "1",
                const std::string& discard = {}, bool recordsDiscard = true) {
        BuracoReplay::clear();
        auto& r = BuracoReplay::get();
        r.setDeck("--- deck: c01a00");
        r.setFirstPlayer(0);
        r.startCurrentPlayer();
        r.setReplayFirstBuyOrDiscard(take);
        combinations(r);
        if (recordsDiscard)
            r.setCurrentDiscardCard(discard.empty() ? spare->getCardId(true)
                                                    : card(discard.c_str())->getCardId(true));
        r.finishCurrentPlayer();
        r.resetAndInputReplay(r.toString());
        return r.hasReplay();
    }
    /// Plays the seat's turn to its end; the indices of the melds laid meanwhile.
    std::vector<int> playTurn() {
        auto& e = *match.engine;
        const size_t before = match.table->calls.size();
        for (int i = 0; i < 2000 && e.currentPlayer() == seat && !e.gameEnded && match.timers->runNext(); ++i) {
        }
        BuracoReplay::clear();
        std::vector<int> laid;
        for (size_t i = before; i < match.table->calls.size(); ++i)
            if (match.table->calls[i].method == "meldPlayed")
                laid.push_back(match.table->calls[i].args.at(1).toInt());
        return laid;
    }
    /// The card the turn ended with on the pile.
    std::string thrown() const {
        return match.engine->discard->getLenght()
                   ? match.engine->discard->getTopCard()->getCardId().substr(0, 4)
                   : std::string();
    }
};

// A replayed turn lays its melds as a bot's own do: an addition that makes a canastra goes first,
// even where the record has it after a new meld.
TEST(BuracoBotTurn, AReplayedTurnLaysItsCanastraFirst) {
    ReplayedTurn turn;
    ASSERT_TRUE(turn.start());
    auto& e = *turn.match.engine;
    const int run = turn.meld({"o04a", "o05a", "o06a", "o07a", "o08a", "o09a"});
    const SysCardList old = *e.melds[turn.team][run]->getCards();
    ASSERT_TRUE(turn.record([&](BuracoReplay& r) {
        r.addCombination(false, ReplayedTurn::listed(ReplayedTurn::cards({"c05a", "c06a", "c07a"})),
                         std::nullopt, 1);
        r.addCombination(false, ReplayedTurn::listed(ReplayedTurn::cards({"o10a"})),
                         ReplayedTurn::listed(old), run);
    }));
    EXPECT_EQ(turn.playTurn(), (std::vector<int>{0, 1}));
    EXPECT_GE(e.getCardsMelds(turn.team).at(0)->getLenght(), 7);
}

// The melds a recorded turn laid after its foot are a list of their own: laid once the first melds
// have emptied the hand into the foot, so a canastra they complete with a card of the foot is made,
// though an addition that completes a canastra goes first within its own list.
TEST(BuracoBotTurn, AReplayedTurnLaysItsAfterFootMeldsOnceTheFootIsInTheHand) {
    ReplayedTurn turn;
    ASSERT_TRUE(turn.start({"c05a", "c06a"}));
    auto& e = *turn.match.engine;
    e.getHand(turn.seat->position)->keepJustTheseCards(ReplayedTurn::cards({"c05a", "c06a"}));
    e.deck->addCard(ReplayedTurn::card("c07a"));  // the draw
    for (const auto& foot : e.morto) foot->keepJustTheseCards(ReplayedTurn::cards({"o10a", "e13a", "p12a"}));
    turn.takeFromOthers({"e13a"});
    const int run = turn.meld({"o04a", "o05a", "o06a", "o07a", "o08a", "o09a"});
    const SysCardList old = *e.melds[turn.team][run]->getCards();
    ASSERT_TRUE(turn.record(
        [&](BuracoReplay& r) {
            r.addCombination(false, ReplayedTurn::listed(ReplayedTurn::cards({"c05a", "c06a", "c07a"})),
                             std::nullopt, 1);
            r.addCombination(true, ReplayedTurn::listed(ReplayedTurn::cards({"o10a"})),
                             ReplayedTurn::listed(old), run);
        },
        "1", "e13a"));
    EXPECT_EQ(turn.playTurn(), (std::vector<int>{1, 0}));
    EXPECT_EQ(e.getCardsMelds(turn.team).at(run)->getLenght(), 7);
    EXPECT_EQ(turn.match.table->counts["moveFootToHand"], 1);
    EXPECT_EQ(turn.thrown(), "e13a");
    EXPECT_NE(e.currentPlayer(), turn.seat);
    EXPECT_EQ(turn.match.bot->fallbacks(), 0) << turn.match.bot->lastFallback();
}

// A recorded turn that took a closed pile is played in its two passes, each from the same line: the
// first lays what the top card allows (the justifying meld; an addition of a card still in the pile
// cannot go down yet), the second lays the rest with the pile's cards now in the hand, passing over
// what the first laid, and throws the recorded card; with a roomy hand and with one that the second
// pass leaves with two cards.
TEST(BuracoBotTurn, AReplayedClosedPileTurnLaysTheRestOfItsMeldsInItsSecondPass) {
    for (const bool tight : {false, true}) {
        SCOPED_TRACE(tight ? "two cards left" : "a roomy hand");
        bool played = false;
        for (uint32_t seed : {4u, 5u, 6u, 7u, 8u}) {
            ReplayedTurn turn("BURACOFECHADO", seed);
            if (!turn.start({"c06a", "c07a", "e11a", "o12a", "p13a"})) continue;
            SCOPED_TRACE(seed);
            auto& e = *turn.match.engine;
            const auto hand = e.getHand(turn.seat->position);
            std::string thrown = turn.spare->getCardId().substr(0, 4);
            if (tight) {
                // The recorded card is the first of the two left, not the hand's last.
                hand->keepJustTheseCards(ReplayedTurn::cards({"c06a", "c07a", "e11a", "o12a"}));
                e.sortPlayerHand(turn.seat->position);
                thrown = hand->getCards()->at(2)->getCardId().substr(0, 4);
                turn.takeFromOthers({"e11a", "o12a"});
            }
            e.discard->keepJustTheseCards(ReplayedTurn::cards({"p10a", "c08a"}));  // c08 on top
            const int run = turn.meld({"p04a", "p05a", "p06a", "p07a", "p08a", "p09a"});
            const SysCardList old = *e.melds[turn.team][run]->getCards();
            ASSERT_TRUE(turn.record(
                [&](BuracoReplay& r) {
                    r.addCombination(false,
                                     ReplayedTurn::listed(ReplayedTurn::cards({"c06a", "c07a", "c08a"})),
                                     std::nullopt, 1);
                    r.addCombination(false, ReplayedTurn::listed(ReplayedTurn::cards({"p10a"})),
                                     ReplayedTurn::listed(old), run);
                },
                "2", thrown));
            EXPECT_EQ(turn.playTurn(), (std::vector<int>{1, 0}));
            const auto& melds = e.getCardsMelds(turn.team);
            ASSERT_EQ(melds.size(), 2u);
            EXPECT_EQ(melds.at(run)->getLenght(), 7) << "the pile's card on its canastra";
            EXPECT_EQ(melds.at(1)->getLenght(), 3);
            EXPECT_EQ(turn.thrown(), thrown);
            EXPECT_NE(e.currentPlayer(), turn.seat);
            EXPECT_EQ(turn.match.bot->fallbacks(), 0) << turn.match.bot->lastFallback();
            played = true;
            break;
        }
        EXPECT_TRUE(played) << "no seed gives a bot the second turn";
    }
}

// A replayed turn with melds only for after the foot and none before it lays nothing: those melds
// follow the first ones only.
TEST(BuracoBotTurn, AReplayedTurnWithoutFirstMeldsLaysNoneOfItsAfterFootMelds) {
    ReplayedTurn turn;
    ASSERT_TRUE(turn.start());
    const SysCardList fresh = {ReplayedTurn::card("c05a"), ReplayedTurn::card("c06a"), ReplayedTurn::card("c07a")};
    ASSERT_TRUE(turn.record(
        [&](BuracoReplay& r) { r.addCombination(true, ReplayedTurn::listed(fresh), std::nullopt, 0); }));
    EXPECT_TRUE(turn.playTurn().empty());
    EXPECT_NE(turn.match.engine->currentPlayer(), turn.seat) << "the turn ended with its discard";
    EXPECT_TRUE(turn.match.engine->getCardsMelds(turn.team).empty());
}

/// The recorded discards a seat's hand does not hold: none recorded, and one the hand lacks (e13,
/// in no hand and out of the stock).
struct MissingDiscard {
    const char* name;
    bool recorded;
};
constexpr MissingDiscard kMissingDiscards[] = {{"no discard recorded", false},
                                               {"a discard the hand does not hold", true}};

/// Loads the one-meld record whose discard the seat's hand does not hold.
bool recordMissingDiscard(ReplayedTurn& turn, const MissingDiscard& m) {
    if (m.recorded) {
        turn.takeFromOthers({"e13a"});
        auto& deck = turn.match.engine->deck;
        SysCardList kept;
        const auto held = deck->getCards();
        for (const auto& c : *held)
            if (c->getCardId().substr(0, 4) != "e13a") kept.push_back(c);
        deck->keepJustTheseCards(kept);
    }
    const auto run = ReplayedTurn::cards({"c05a", "c06a", "c07a"});
    return turn.record(
        [&](BuracoReplay& r) { r.addCombination(false, ReplayedTurn::listed(run), std::nullopt, 0); }, "1",
        m.recorded ? "e13a" : "", m.recorded);
}

// A recorded turn whose discard the user's own hand does not hold: the recorded draw and melds are
// played, then the warning (in the engine's trace, silent in production), nothing is thrown, and the
// card to throw is the user's to choose.
TEST(BuracoBotTurn, AReplayedUserTurnWithoutADiscardLeavesTheCardToTheUser) {
    for (const auto& m : kMissingDiscards)
        for (const bool production : {false, true}) {
            SCOPED_TRACE(m.name);
            SCOPED_TRACE(production ? "production" : "staging");
            std::optional<Staging> staging;
            if (!production) staging.emplace();
            ReplayedTurn turn;
            ASSERT_TRUE(turn.start({"c05a", "c06a", "c07a", "o10a"}, true));
            auto& e = *turn.match.engine;
            e.botPlaysForUserDebug = false;  // the record alone plays the user's seat
            ASSERT_TRUE(recordMissingDiscard(turn, m));
            const int stock = e.deck->getLenght();
            const int thrown = turn.match.table->counts["discardCard"];
            std::string written;
            {
                StderrFile err;
                EXPECT_EQ(turn.playTurn(), std::vector<int>{0});
                written = err.written();
            }
            EXPECT_EQ(written.find("WARNING: no card found to discard") != std::string::npos, !production)
                << written;
            EXPECT_EQ(e.currentPlayer(), turn.seat) << "the turn waits for the user";
            EXPECT_EQ(e.deck->getLenght(), stock - 1);
            EXPECT_EQ(turn.match.table->counts["discardCard"], thrown);
            const auto hand = e.getHand("SOUTH");
            ASSERT_EQ(hand->getLenght(), 3) << "o10, the own card and the drawn one";
            EXPECT_EQ(turn.match.bot->fallbacks(), 0) << turn.match.bot->lastFallback();
            // The user throws a card of their choosing, and the turn passes.
            turn.seat->discardHandler({hand->getCardById(ReplayedTurn::card("o10a")->getCardId())});
            EXPECT_NE(e.currentPlayer(), turn.seat);
            EXPECT_EQ(turn.thrown(), "o10a");
        }
}

// The same records at a bot's seat: nobody else would throw its card, so the bot throws the card it
// chooses itself, and the turn ends.
TEST(BuracoBotTurn, AReplayedBotTurnWithoutADiscardEndsWithTheBotsOwnChoice) {
    for (const auto& m : kMissingDiscards) {
        SCOPED_TRACE(m.name);
        ReplayedTurn turn;
        ASSERT_TRUE(turn.start());
        auto& e = *turn.match.engine;
        ASSERT_TRUE(recordMissingDiscard(turn, m));
        const int thrown = turn.match.table->counts["discardCard"];
        EXPECT_EQ(turn.playTurn(), std::vector<int>{0});
        EXPECT_NE(e.currentPlayer(), turn.seat) << "the turn ended";
        EXPECT_EQ(turn.match.table->counts["discardCard"], thrown + 1);
        EXPECT_EQ(e.getHand(turn.seat->position)->getLenght(), 2);
        EXPECT_EQ(turn.match.bot->fallbacks(), 0) << turn.match.bot->lastFallback();
    }
}

TEST(BuracoBotTurn, AStepOfAnotherSeatsTurnDoesNothing) {
    BotMatch match("BURACOMANO", 6, 3, 3);
    match.play(5);
    const auto current = match.engine->currentPlayer();
    ASSERT_TRUE(current);
    const auto other = match.engine->playerAt(current->position == "SOUTH" ? "NORTH" : "SOUTH");
    match.bot->startIA(*other);  // a stale start: the other seat is not to move
    const size_t before = match.table->calls.size();
    const int hand = other->getHand()->getLenght();
    match.timers->advance(150);
    for (size_t i = before; i < match.table->calls.size(); ++i)
        EXPECT_NE(match.table->calls[i].method, "discardCard");
    EXPECT_EQ(other->getHand()->getLenght(), hand);
    EXPECT_TRUE(match.play());
}

/// The searches at once; after each decision has been handed to the bot, the engine's justification
/// hint, the one a game saved then brings back, and what the decision's view carried.
class HintRunner : public BuracoBotRunner {
  public:
    struct Seen {
        int turn = 0;
        bool alreadyJustified = false;
        std::string top, viewHint, engineHint, savedHint;
        int buy = 0;
    };
    HintRunner(const pf::Clock& clock, Random& rng) : inner(clock, rng) {}
    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override {
        if (function != "decide") return inner.run(function, view, std::move(answer), std::move(failure));
        const BotView v = BuracoBotCodec::viewOf(view);
        Seen s;
        s.turn = match->table->counts["setCurrentPlayer"];
        s.alreadyJustified = v.alreadyJustified;
        s.top = v.state.discard.empty() ? "" : tc::id(v.state.discard.back()).substr(0, 4);
        s.viewHint = v.state.cardToJustifyTmp ? tc::id(*v.state.cardToJustifyTmp).substr(0, 4) : "";
        inner.run(
            function, view,
            [this, s, answer](const pf::Value& a) mutable {
                s.buy = BuracoBotCodec::decisionOf(a).buy;
                answer(a);
                auto id = [](const SysCardPtr& c) { return c ? c->getCardId().substr(0, 4) : std::string(); };
                s.engineHint = id(match->engine->cardToJustifyTmp);
                s.savedHint = id(match->savedCopy()->cardToJustifyTmp);
                seen.push_back(s);
            },
            failure);
    }
    BuracoInlineRunner inner;
    BotMatch* match = nullptr;
    std::vector<Seen> seen;
};

// The pile's top card that a closed-pile decision means to lay is the engine's justification hint
// from that decision on: a game saved then keeps it, the second pass reads it and clears it, and the
// next turn starts without it.
TEST(BuracoBotTurn, AClosedPileTopCardTheBotMeansToLayIsTheEnginesHintUntilItIsJustified) {
    int taken = 0;
    for (const char* type : {"BURACOFECHADO", "TRANCA"}) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(type) + " seed " + std::to_string(seed));
            pf::ManualClock clock;
            Random rng(seed);
            auto runner = std::make_shared<HintRunner>(clock, rng);
            BotMatch match(type, seed, 3, 3, runner);
            runner->match = &match;
            EXPECT_TRUE(match.play());
            std::map<int, std::string> meant;  // by turn: the top card a first pass took
            int lastTurn = 0;
            for (const auto& s : runner->seen) {
                if (s.turn != lastTurn) {
                    EXPECT_EQ(s.viewHint, "") << "a new turn starts without a hint";
                }
                lastTurn = s.turn;
                if (!s.alreadyJustified && s.buy == BotDecision::BUY_DISCARD) {
                    EXPECT_EQ(s.engineHint, s.top);
                    EXPECT_EQ(s.savedHint, s.top);
                    meant[s.turn] = s.top;
                    ++taken;
                } else if (s.alreadyJustified) {
                    ASSERT_TRUE(meant.count(s.turn));
                    EXPECT_EQ(s.viewHint, meant[s.turn]) << "the second pass sees the engine's hint";
                    EXPECT_EQ(s.engineHint, "");
                    EXPECT_EQ(s.savedHint, "");
                }
            }
        }
    }
    EXPECT_GT(taken, 3);
}

TEST(BuracoBotTurn, AClosedPileTakenIsThoughtOverOnceMore) {
    int taken = 0;
    for (uint32_t seed = 1; seed <= 8 && taken == 0; ++seed) {
        BotMatch match("BURACOFECHADO", seed, 3, 3);
        EXPECT_TRUE(match.play());
        int64_t takenAt = -1;
        for (const auto& c : match.table->calls) {
            if (c.method == "setCurrentPlayer") takenAt = -1;
            if (c.method == "boughtDiscardPile" && takenAt < 0) takenAt = c.at;
            if (c.method == "discardCard" && takenAt >= 0) {
                EXPECT_GE(c.at - takenAt, BuracoBot::SECOND_PASS_DELAY_MS) << "seed " << seed;
                takenAt = -1;
                ++taken;
            }
        }
        EXPECT_EQ(match.bot->fallbacks(), 0) << "seed " << seed;
    }
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace zt::test

#include "support/StderrFile.h"
#include "system/BuracoLogger.h"
#include "system/SysCard2.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"
#include "utils/AppShell.h"

namespace zt::test {
namespace {

// The report of a wrong bot play: the search state of the seat to move, as that seat sees it, its
// hands and melds written to the trace while the trace is on (and outside production).
TEST(BuracoBotTurn, TheWrongPlayReportTracesTheSeatsOwnSearchState) {
    BotMatch match("BURACO", 2, 3, 3);
    auto& e = *match.engine;
    auto meld = SysCardFactory::create();
    for (const char* id : {"o05a", "o06a", "o07a"}) meld->addCard(SysCard2::createSysCard2WithId(id));
    e.melds["NORTH"].push_back(meld);
    auto seat = e.currentPlayer();
    ASSERT_TRUE(seat);
    const BuracoState seen = BuracoBot::viewFor(e, *seat, false).state;
    std::string quiet, written;
    {
        Staging staging;
        StderrFile err;
        e.sendWrongBotPlay();
        quiet = err.written();
        BuracoLogger::DOLOG = true;
        e.sendWrongBotPlay();
        BuracoLogger::DOLOG = false;
        written = err.written();
    }
    EXPECT_EQ(quiet.find("BURACOSTATE"), std::string::npos) << quiet;
    for (const std::string& line :
         {std::string("------------ BURACOSTATE PRINT HANDS --------------"),
          "POSITION: " + seat->position + ", cardIds: " + tc::ids(seen.hands[seen.currHandPos]),
          std::string("------------ BURACOSTATE PRINT MELDS --------------"),
          "NORTH, i: 0, cards: " + tc::ids(tc::fromIds({"o05a", "o06a", "o07a"}))})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    // Another seat's hand is not the seat's to see.
    for (const auto& other : BuracoSystem::positions())
        if (other != seat->position) {
            EXPECT_NE(written.find("POSITION: " + other + ", cardIds: \n"), std::string::npos) << other;
        }
}

TEST(BuracoBotTurn, TheUserHearsWhyAFittingTopCardCannotBeTaken) {
    BotMatch match("BURACOFECHADO", 2, 3, 3);
    auto& e = *match.engine;
    auto south = e.playerAt("SOUTH");
    auto east = e.playerAt("EAST");
    e.numMortoByTeam["SOUTH"] = 1;
    e.getHand("SOUTH")->keepJustTheseCards(
        {SysCard2::createSysCard2WithId("c05a"), SysCard2::createSysCard2WithId("c06a")});
    e.getHand("EAST")->keepJustTheseCards(
        {SysCard2::createSysCard2WithId("c05b"), SysCard2::createSysCard2WithId("c06b"),
         SysCard2::createSysCard2WithId("e09a"), SysCard2::createSysCard2WithId("o12a")});
    e.discard->keepJustTheseCards({SysCard2::createSysCard2WithId("c07a")});
    const auto top = e.discard->getTopCard();
    // The run would empty the user's hand without the clean canastra the team needs.
    EXPECT_THROW(match.bot->canJustify(*south, top, false), SysError);
    // A bot seat is simply told no; with cards to spare the same run is fine.
    e.numMortoByTeam["NORTH"] = 1;
    EXPECT_EQ(match.bot->canJustify(*east, top, false), std::optional<bool>(true));
    e.getHand("SOUTH")->addCard(SysCard2::createSysCard2WithId("p09a"));
    e.getHand("SOUTH")->addCard(SysCard2::createSysCard2WithId("p11a"));
    EXPECT_EQ(match.bot->canJustify(*south, top, false), std::optional<bool>(true));
}

}  // namespace
}  // namespace zt::test
