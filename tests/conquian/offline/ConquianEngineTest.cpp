#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "conquian/system/ConquianSystem.h"
#include "support/ManualSystemTimers.h"
#include "support/RecordingTable.h"
#include "system/SysContainer2.h"

namespace zt::test {
namespace {

/// Bots that draw when they must, pass every offered card and pay their first card when forced.
class PassingBots : public ConquianBotDriver {
  public:
    PassingBots(ManualSystemTimers& t) : timers(t) {}
    void setBotHand(const std::string& seat, const std::vector<std::string>& hand) override {
        hands[seat] = hand;
    }
    std::string onCambiarPlay(const std::string& seat) override { return hands[seat].back(); }
    void onBotPlay() override {
        timers.schedule(300, [this] { engine.lock()->pasarPlay(); });
    }
    void onBotBuy() override {
        timers.schedule(300, [this] {
            engine.lock()->deckBuying();
            engine.lock()->pasarPlay();
        });
    }
    void onBotForzar() override {
        timers.schedule(300, [this] {
            auto e = engine.lock();
            e->pagarPlay(e->hand(e->currentPlayer).front());
        });
    }
    void setCurrentPlayer(const std::string&) override {}
    void setDiscardCard(const std::optional<std::string>&) override {}

    ManualSystemTimers& timers;
    std::weak_ptr<ConquianSystem> engine;
    std::map<std::string, std::vector<std::string>> hands;
};

class ConquianEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SysContainer2::rd() = Random(12345);
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        bots->engine = engine;
        engine->setBot(bots);
    }
    pf::Value send(const std::string& method, pf::List args = {}) {
        return engine->methodTable().invoke(*engine, method, args);
    }
    void startAndExchange() {
        send("onFillWithBots", {1});
        send("onReadyToPlay");
        send("onPlayMobile", {"CAMBIAR_PLAY", engine->hand("SOUTH").front(), pf::Value::list({})});
    }
    void expectEveryCardOnce(int line = __builtin_LINE()) {
        SCOPED_TRACE(line);
        auto all = engine->allCards();
        std::sort(all.begin(), all.end());
        auto deck = ConquianRules::deckCodes();
        std::sort(deck.begin(), deck.end());
        ASSERT_EQ(all, deck);
    }
    static pf::Value list(std::initializer_list<pf::Value> v) { return pf::Value::list(v); }
    /// Takes the card from wherever it lies; a card taken from a hand is replaced from the deck.
    void take(const std::string& code) {
        auto drop = [&](std::vector<std::string>& v) {
            auto it = std::find(v.begin(), v.end(), code);
            if (it == v.end()) return false;
            v.erase(it);
            return true;
        };
        drop(engine->deck);
        drop(engine->discardPile);
        for (auto& [seat, h] : engine->hands) {
            if (!drop(h)) continue;
            h.push_back(engine->deck.front());
            engine->deck.erase(engine->deck.begin());
        }
    }
    /// Lays a meld on the seat's board, taking the cards from wherever they lie.
    void layMeld(const std::string& seat, const std::vector<std::string>& meld) {
        for (const auto& c : meld) take(c);
        engine->meldsInBoard[seat].push_back(meld);
    }
    /// Puts the card in the seat's hand in place of its first card, which goes to the discard pile.
    void giveCard(const std::string& seat, const std::string& code) {
        take(code);
        auto& h = engine->hands[seat];
        engine->discardPile.push_back(h.front());
        h.front() = code;
    }

    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<PassingBots> bots = std::make_shared<PassingBots>(*timers);
    ConquianSystemPtr engine;
};

TEST_F(ConquianEngineTest, DealsEightEachAndOpensTheExchange) {
    send("onFillWithBots", {2});
    EXPECT_EQ(
        table->names({"enterPlayer", "setSeedText", "beginDistribution", "createDeck", "setCanSave",
                      "moveCardToHand", "endDistribution", "setTurnOwner"}),
        (std::vector<std::string>{"enterPlayer", "enterPlayer", "enterPlayer", "setSeedText",
                                  "beginDistribution", "createDeck", "setCanSave", "moveCardToHand",
                                  "moveCardToHand", "moveCardToHand", "endDistribution", "setTurnOwner"}));
    EXPECT_EQ(engine->deck.size(), 16u);
    for (const auto& seat : ConquianRules::seats()) EXPECT_EQ(engine->hand(seat).size(), 8u) << seat;
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->turnOwner, "SOUTH");
    expectEveryCardOnce();

    const std::string northGets = engine->hand("EAST").back();
    const std::string southGets = engine->hand("NORTH").back();
    send("onReadyToPlay");
    EXPECT_TRUE(engine->needCambiar);
    EXPECT_EQ(table->texts("cambiarChangeCards"),
              (std::vector<std::string>{"cambiarChangeCards(" + northGets + ",east,north)",
                                        "cambiarChangeCards(" + southGets + ",north,south)"}));
    // Saving stays off until the user's card has gone too.
    EXPECT_EQ(table->last("setCanSave").args.at(0).toBoolean(), false);
    const std::string given = engine->hand("SOUTH").front();
    send("onPlayMobile", {"CAMBIAR_PLAY", given, list({})});
    EXPECT_FALSE(engine->needCambiar);
    EXPECT_EQ(table->count("moveCambiarCardToHand"), 1u);
    EXPECT_EQ(table->last("setCanSave").args.at(0).toBoolean(), true);
    EXPECT_TRUE(ConquianRules::contains(engine->hand("EAST"), given));
    EXPECT_TRUE(ConquianRules::contains(engine->hand("SOUTH"), southGets));
    EXPECT_TRUE(ConquianRules::contains(engine->hand("NORTH"), northGets));
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, EveryActionIsCheckedForTurnAndOwnership) {
    startAndExchange();
    const auto before = engine->allCards();
    // A pay with nothing due, a card the user does not hold, a second exchange, a draw out of turn.
    send("onPlayMobile", {"PAGAR_PLAY", engine->hand("SOUTH").front(), pf::Value::null()});
    send("onPlayMobile", {"CAMBIAR_PLAY", engine->hand("SOUTH").front(), list({})});
    send("onPlayMobile", {"PASAR_PLAY_X", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(engine->allCards(), before);
    send("deckBuying");
    ASSERT_TRUE(engine->discardCard);
    send("deckBuying");  // a second draw is refused
    EXPECT_EQ(engine->deck.size(), 15u);
    send("onPlayMobile", {"AGRUPAR_PLAY", pf::Value::null(), list({engine->hand("EAST").front()})});
    EXPECT_EQ(table->count("invalidPlay"), 1u);
    EXPECT_TRUE(engine->melds("SOUTH").empty());
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(engine->currentPlayer, "EAST");
    // Not the user's move: nothing happens.
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(engine->currentPlayer, "EAST");
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, AGameOfPassesEndsOnTheEmptyDeckWithEveryCardOnce) {
    startAndExchange();
    int steps = 0;
    while (!engine->ended() && steps++ < 2000) {
        expectEveryCardOnce();
        if (engine->currentPlayer == "SOUTH" && !engine->needCambiar) {
            if (engine->turnOwner == "SOUTH" && !engine->discardCard && !engine->currentPlayerPlay) {
                send("deckBuying");
                continue;
            }
            if (engine->discardCard && table->last("setCurrentPlayer").args.at(0).toText() == "SOUTH") {
                send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
                continue;
            }
        }
        if (!timers->runNext()) break;
    }
    ASSERT_TRUE(engine->ended());
    EXPECT_TRUE(engine->deck.empty());
    EXPECT_EQ(table->count("moveCardFromDeckToTrash"), 16u);
    // Nobody took a card: three hands of eight, no winner, 0 points each.
    EXPECT_EQ(table->texts("cortarPlay"), (std::vector<std::string>{"cortarPlay(,true)"}));
    EXPECT_EQ(engine->points(), (std::map<std::string, int>{{"EAST", 0}, {"NORTH", 0}, {"SOUTH", 0}}));
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, TheTutorialDealTurnsUpTheThirdElevenFirst) {
    engine->isTutorial = true;
    send("onFillWithBots", {1});
    EXPECT_EQ(engine->deck.back(), "p11a08");
    EXPECT_EQ(engine->hand("SOUTH").front(), "o01a01");
    EXPECT_EQ(engine->hand("NORTH").back(), "o02a02");
    send("onReadyToPlay");
    EXPECT_EQ(table->count("startTutorial"), 1u);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, TheUserTakesTheOfferedCardMeldsItAndPays) {
    engine->isTutorial = true;  // the tutorial deal: "p11a08" meets the user's two elevens
    send("onFillWithBots", {1});
    send("onReadyToPlay");
    // The user keeps both elevens through the exchange.
    send("onPlayMobile", {"CAMBIAR_PLAY", "p06a06", list({})});
    send("closeTutorial");
    send("deckBuying");
    EXPECT_EQ(table->last("showActionButtons").args.at(0).toText(), "quiero_pasar");
    send("onPlayMobile", {"QUIERO_PLAY", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(table->last("moveCardFromTrashToHand").args.at(1).toText(), "e11a08,o11a08,p11a08");
    send("onPlayMobile", {"AGRUPAR_PLAY", pf::Value::null(), list({"e11a08", "o11a08", "p11a08"})});
    ASSERT_EQ(engine->melds("SOUTH").size(), 1u);
    EXPECT_FALSE(engine->discardCard);
    EXPECT_TRUE(engine->needDiscard);
    EXPECT_EQ(table->last("showActionButtons").args.at(0).toText(), "agrupar_forzar_pagar");
    expectEveryCardOnce();
    const std::string paid = engine->hand("SOUTH").front();
    send("onPlayMobile", {"PAGAR_PLAY", paid, pf::Value::null()});
    EXPECT_EQ(engine->discardCard, paid);
    EXPECT_EQ(engine->currentPlayerPlay, "SOUTH");
    EXPECT_EQ(engine->currentPlayer, "EAST");
    EXPECT_EQ(engine->hand("SOUTH").size(), 5u);
    expectEveryCardOnce();
    // Both bots pass the paid card; it comes back to its payer and the turn goes to "EAST".
    timers->advance(2000);
    EXPECT_EQ(engine->turnOwner, "EAST");
    EXPECT_EQ(table->last("setCurrentPlayerPlay").args.at(0).isNull(), true);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, ForcingAHandCardOntoABotsMeld) {
    startAndExchange();
    layMeld("NORTH", {"o05a05", "e05a05", "c05a05"});
    giveCard("SOUTH", "p05a05");
    expectEveryCardOnce();
    send("deckBuying");
    const std::string drawn = *engine->discardCard;
    // No card: a message, nothing forced.
    send("onPlayMobile", {"FORZAR_PLAY", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(table->last("showMessage").args.at(0).toText(), "conquianNoCardToForzar");
    // A card that fits nothing.
    const std::string other = engine->hand("SOUTH").back();
    if (ConquianRules::fittingMeld(engine->melds("NORTH"), other) < 0) {
        send("onPlayMobile", {"FORZAR_PLAY", other, pf::Value::null()});
        EXPECT_EQ(table->last("showMessage").args.at(0).toText(), "conquianForzarWrongCard");
    }
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    send("onPlayMobile", {"FORZAR_PLAY", "p05a05", pf::Value::null()});
    EXPECT_EQ(engine->positionForzarPlay, "NORTH");
    EXPECT_EQ(table->last("setCurrentPlayerForzar").args.at(0).toText(), "NORTH");
    EXPECT_EQ(table->last("moveCardFromHandToTrash").text(),
              "moveCardFromHandToTrash(SOUTH,p05a05,true,true)");
    EXPECT_EQ(engine->discardCard, "p05a05");
    EXPECT_TRUE(ConquianRules::contains(engine->discardPile, drawn));
    EXPECT_EQ(engine->currentPlayer, "EAST");
    expectEveryCardOnce();
    // "EAST" passes after the forcing wait; "NORTH" takes the card into its set and pays.
    timers->advance(900);
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    timers->advance(500);
    ASSERT_EQ(engine->melds("NORTH").size(), 1u);
    EXPECT_EQ(engine->melds("NORTH")[0].back(), "p05a05");
    const auto forced = table->last("moveMeldToBoard");
    EXPECT_EQ(forced.args.at(5).toText(), "p05a05");
    EXPECT_EQ(forced.args.at(6).toBoolean(), true);
    EXPECT_FALSE(engine->discardCard);
    expectEveryCardOnce();
    timers->advance(300);
    EXPECT_EQ(engine->currentPlayerPlay, "NORTH");
    EXPECT_EQ(engine->hand("NORTH").size(), 7u);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, TheForcedSeatIsTheFirstFittingSeatInSeatOrder) {
    startAndExchange();
    engine->setBot(nullptr);  // the test makes the bots' moves
    layMeld("SOUTH", {"o05a05", "e05a05", "c05a05"});
    layMeld("NORTH", {"p01a01", "p02a02", "p03a03"});
    giveCard("EAST", "p05a05");
    send("deckBuying");
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    ASSERT_EQ(engine->currentPlayer, "EAST");
    engine->forzarPlay(std::string("p05a05"));
    EXPECT_EQ(engine->positionForzarPlay, "SOUTH");
    // A forcing play while one is pending acts as a pass shown with the forzar balloon.
    timers->advance(500);
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    engine->forzarPlay(std::nullopt);
    EXPECT_EQ(table->last("showActionBalloon").text(), "showActionBalloon(forzar,NORTH)");
    timers->advance(500);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_TRUE(engine->needDiscard);
    EXPECT_EQ(table->last("showActionButtons").args.at(0).toText(), "agrupar_forzar_pagar");
    EXPECT_EQ(engine->melds("SOUTH")[0].size(), 4u);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, TheStaffTestDealIsFixed) {
    engine->setStaffSwitches(true, 0);
    send("onFillWithBots", {1});
    EXPECT_EQ(engine->hand("SOUTH"), (std::vector<std::string>{"c02a02", "e02a02", "p02a02", "o02a02",
                                                               "p03a03", "p04a04", "p05a05", "e07a07"}));
    EXPECT_EQ(engine->deck.back(), "p11a08");
    EXPECT_EQ(engine->deck[engine->deck.size() - 2], "p01a01");
    expectEveryCardOnce();
}

struct EndCase {
    std::vector<int> handSizes;  // SOUTH, EAST, NORTH
    std::string winner;
    std::map<std::string, int> points;
};

TEST_F(ConquianEngineTest, PointsOfTheEmptyDeck) {
    const std::vector<EndCase> cases = {
        {{1, 3, 3}, "SOUTH", {{"SOUTH", 10}, {"EAST", 5}, {"NORTH", 5}}},
        {{2, 2, 5}, "", {{"SOUTH", 6}, {"EAST", 6}, {"NORTH", 3}}},
        {{4, 3, 5}, "EAST", {{"SOUTH", 4}, {"EAST", 10}, {"NORTH", 3}}},
        {{8, 8, 8}, "", {{"SOUTH", 0}, {"EAST", 0}, {"NORTH", 0}}},
    };
    for (const auto& c : cases) {
        SetUp();
        table->clear();
        send("onFillWithBots", {1});
        send("onReadyToPlay");
        send("onPlayMobile", {"CAMBIAR_PLAY", engine->hand("SOUTH").front(), list({})});
        // Hand sizes of the case: the rest of each hand goes to the discard pile, the deck is emptied.
        for (size_t i = 0; i < 3; ++i) {
            auto& h = engine->hands[ConquianRules::seats()[i]];
            while (static_cast<int>(h.size()) > c.handSizes[i]) {
                engine->discardPile.push_back(h.back());
                h.pop_back();
            }
        }
        while (!engine->deck.empty()) {
            engine->discardPile.push_back(engine->deck.back());
            engine->deck.pop_back();
        }
        engine->deckBuying();  // no card left: the game ends
        EXPECT_EQ(table->last("cortarPlay").args.at(0).toText(), c.winner);
        EXPECT_EQ(engine->points(), c.points);
    }
}

TEST_F(ConquianEngineTest, AfterQuitNoStepReachesTheTable) {
    startAndExchange();
    send("deckBuying");
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    send("onPropagableAction", {"quit", pf::Value::null()});
    const auto count = table->calls.size();
    timers->advance(10000);
    EXPECT_EQ(table->calls.size(), count);
}

TEST_F(ConquianEngineTest, OnEndGameClearsAndShowsTheBotsButton) {
    startAndExchange();
    table->clear();
    send("onEndGame");
    EXPECT_EQ(table->names(), (std::vector<std::string>{"drawBotsButton", "hideHand", "hideHand"}));
    EXPECT_TRUE(engine->hands.empty());
    // The next game on the same engine deals and exchanges again.
    table->clear();
    send("onFillWithBots", {2});
    send("onReadyToPlay");
    EXPECT_EQ(table->count("cambiarChangeCards"), 2u);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, ANewLevelDuringAGameChangesNothing) {
    startAndExchange();
    const auto hands = engine->hands;
    send("onFillWithBots", {3});
    EXPECT_EQ(engine->hands, hands);
    EXPECT_EQ(engine->botLevel, 1);
}

}  // namespace
}  // namespace zt::test
