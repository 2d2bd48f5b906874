#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ConquianTestCards.h"
#include "conquian/system/ConquianSystem.h"
#include "platform/value/Map.h"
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
        ConquianSystem::setStaffSwitches(false, 0);
        pile.follow(*table);
        engine = std::make_shared<ConquianSystem>(table, timers, false);
        bots->engine = engine;
        engine->setBot(bots);
    }
    // The staff switches outlive the engines: no test leaves them on for the next.
    void TearDown() override { ConquianSystem::setStaffSwitches(false, 0); }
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
        expectEveryCardOnceIn(*engine, pile);
    }
    static pf::Value list(std::initializer_list<pf::Value> v) { return pf::Value::list(v); }
    /// Takes the card from wherever it lies; a card taken from a hand is replaced from the deck.
    void take(const std::string& code) { takeCard(*engine, code); }
    /// Lays a meld on the seat's board, taking the cards from wherever they lie.
    void layMeld(const std::string& seat, const std::vector<std::string>& meld) {
        layMeldOf(*engine, seat, meld);
    }
    /// Puts the card in the seat's hand in place of its first card, which goes to the discard pile.
    void giveCard(const std::string& seat, const std::string& code) {
        take(code);
        auto& h = engine->hands[seat];
        pile.put(h.front());
        h.front() = code;
    }
    /// With the bots' moves made by the test: "SOUTH" has a set of fives, draws and passes; then
    /// "EAST" forces the five of clubs onto it.
    void eastForcesAFiveOntoSouth() {
        engine->setBot(nullptr);
        layMeld("SOUTH", {"o05a05", "e05a05", "c05a05"});
        giveCard("EAST", "p05a05");
        send("deckBuying");
        send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
        ASSERT_EQ(engine->currentPlayer, "EAST");
        engine->forzarPlay(std::string("p05a05"));
        EXPECT_EQ(engine->positionForzarPlay, "SOUTH");
    }

    std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
    std::shared_ptr<ManualSystemTimers> timers = std::make_shared<ManualSystemTimers>();
    std::shared_ptr<PassingBots> bots = std::make_shared<PassingBots>(*timers);
    ConquianSystemPtr engine;
    ConquianPile pile;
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
    const auto before = engine->heldCards();
    // A pay with nothing due, a card the user does not hold, a second exchange, a draw out of turn.
    send("onPlayMobile", {"PAGAR_PLAY", engine->hand("SOUTH").front(), pf::Value::null()});
    send("onPlayMobile", {"CAMBIAR_PLAY", engine->hand("SOUTH").front(), list({})});
    send("onPlayMobile", {"PASAR_PLAY_X", pf::Value::null(), pf::Value::null()});
    EXPECT_EQ(engine->heldCards(), before);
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

TEST_F(ConquianEngineTest, TheLessonIsDealtWhileTheStoreSaysItIsDueAndHandsBackOnlyAHeldMove) {
    // Due: the lesson's deal at level 1 at once, without the level dialog.
    ConquianFacts facts;
    facts.tutorialDue = [] { return true; };
    engine->setFacts(facts);
    engine->onBeginConfirmation();
    EXPECT_TRUE(engine->isTutorial);
    EXPECT_EQ(engine->botLevel, 1);
    EXPECT_EQ(engine->deck.back(), "p11a08");
    send("onReadyToPlay");
    send("onPlayMobile", {"CAMBIAR_PLAY", "c07a07", list({})});
    send("deckBuying");
    // The user passes on before the lesson hands the move back: the move stays where it went.
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    ASSERT_EQ(engine->currentPlayer, "EAST");
    send("nextPlayerTutorial");
    EXPECT_FALSE(engine->isTutorial);
    EXPECT_EQ(engine->currentPlayer, "EAST");
    expectEveryCardOnce();
    // Not due: nothing starts before the level is chosen.
    auto other = std::make_shared<ConquianSystem>(table, timers, false);
    facts.tutorialDue = [] { return false; };
    other->setFacts(facts);
    other->onBeginConfirmation();
    EXPECT_FALSE(other->isTutorial);
    EXPECT_TRUE(other->positions.empty());
}

TEST_F(ConquianEngineTest, InTheLessonOnlyTheUsersForceWaitsForTheLessonToHandTheMoveBack) {
    engine->isTutorial = true;
    startAndExchange();
    // A bot's force in the lesson: nothing would hand it back, so the move goes on as in any game.
    ASSERT_NO_FATAL_FAILURE(eastForcesAFiveOntoSouth());
    EXPECT_FALSE(engine->lessonHoldsMove);
    timers->advance(500);
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    engine->forzarPlay(std::nullopt);
    timers->advance(500);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    EXPECT_EQ(engine->melds("SOUTH")[0].size(), 4u);
    EXPECT_TRUE(engine->isTutorial);
    expectEveryCardOnce();
    // The user's force waits, however long, until the lesson hands the move back, and only once.
    layMeld("NORTH", {"p01a01", "p02a02", "p03a03"});
    giveCard("SOUTH", "p04a04");
    send("onPlayMobile", {"FORZAR_PLAY", "p04a04", pf::Value::null()});
    EXPECT_EQ(engine->positionForzarPlay, "NORTH");
    timers->advance(10000);
    EXPECT_EQ(engine->currentPlayer, "SOUTH");
    send("nextPlayerTutorial");
    EXPECT_FALSE(engine->isTutorial);
    EXPECT_EQ(engine->currentPlayer, "EAST");
    send("nextPlayerTutorial");
    timers->advance(1000);
    EXPECT_EQ(engine->currentPlayer, "EAST");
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
    EXPECT_FALSE(ConquianRules::contains(engine->heldCards(), drawn)) << "covered on the pile, out of play";
    EXPECT_TRUE(pile.holds(drawn));
    EXPECT_EQ(engine->currentPlayer, "EAST");
    expectEveryCardOnce();
    // "EAST" passes after the forcing wait; "NORTH" takes the card into its set and pays.
    const size_t meldsHeard = table->count("setMeldInGame");
    timers->advance(900);
    ASSERT_EQ(engine->currentPlayer, "NORTH");
    // The table hears the waiting melds as the forced seat's move begins, before the take.
    ASSERT_EQ(table->count("setMeldInGame"), meldsHeard + 1);
    EXPECT_EQ(table->last("setMeldInGame").args.at(0).toText(), "NORTH");
    EXPECT_NE(table->last("setMeldInGame").text().find("p05a05"), std::string::npos);
    EXPECT_EQ(engine->discardCard, "p05a05");
    timers->advance(500);
    EXPECT_EQ(table->count("setMeldInGame"), meldsHeard + 1);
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

TEST_F(ConquianEngineTest, AForcedSeatWithAnEmptyHandGoesOutOnTheTake) {
    startAndExchange();
    // "NORTH" holds all eight cards in melds; the user forces the six of spades onto its run.
    layMeld("NORTH", {"o05a05", "e05a05", "c05a05"});
    layMeld("NORTH", {"p01a01", "p02a02", "p03a03", "p04a04", "p05a05"});
    auto& north = engine->hands["NORTH"];
    for (const auto& c : north) pile.put(c);
    north.clear();
    giveCard("SOUTH", "p06a06");
    expectEveryCardOnce();
    send("deckBuying");
    send("onPlayMobile", {"FORZAR_PLAY", "p06a06", pf::Value::null()});
    ASSERT_EQ(engine->positionForzarPlay, "NORTH");
    // "EAST" passes, then the take: the points, the last meld going out and the end; no pay is asked
    // and no seat is marked as moving over the end.
    timers->advance(3000);
    ASSERT_TRUE(engine->ended());
    EXPECT_EQ(table->texts("cortarPlay"), (std::vector<std::string>{"cortarPlay(NORTH,false)"}));
    EXPECT_EQ(engine->points(), (std::map<std::string, int>{{"EAST", 0}, {"NORTH", 10}, {"SOUTH", 1}}));
    EXPECT_EQ(engine->melds("NORTH")[1].back(), "p06a06");
    const auto order = table->names({"setPlayerPoints", "moveMeldToBoard", "cortarPlay", "setCurrentPlayer"});
    EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
              (std::vector<std::string>{"setPlayerPoints", "moveMeldToBoard", "cortarPlay"}));
    EXPECT_EQ(table->last("moveMeldToBoard").args.at(4).toBoolean(), true);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, TheForcedSeatIsTheFirstFittingSeatInSeatOrder) {
    startAndExchange();
    layMeld("NORTH", {"p01a01", "p02a02", "p03a03"});
    ASSERT_NO_FATAL_FAILURE(eastForcesAFiveOntoSouth());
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

TEST_F(ConquianEngineTest, ABotsMeldPlayIsItsSeatsWholeNewBoardThatKeepsEveryTableCard) {
    startAndExchange();
    engine->setBot(nullptr);
    layMeld("EAST", {"o05a05", "e05a05", "c05a05"});
    const std::vector<std::string> run{"p01a01", "p02a02", "p03a03"};
    for (size_t i = 0; i < run.size(); ++i) {
        take(run[i]);
        auto& h = engine->hands["EAST"];
        pile.put(h[i]);
        h[i] = run[i];
    }
    send("deckBuying");
    send("onPlayMobile", {"PASAR_PLAY", pf::Value::null(), pf::Value::null()});
    ASSERT_EQ(engine->currentPlayer, "EAST");
    expectEveryCardOnce();
    using Melds = ConquianSystem::Melds;
    const Melds dropsAFive{{"o05a05", "e05a05"}, {"p01a01", "p02a02", "p03a03"}};
    const Melds withRun{{"o05a05", "e05a05", "c05a05"}, {"p01a01", "p02a02", "p03a03"}};
    table->clear();
    // A list that drops a card of the board, or a play without the bot flag, changes nothing.
    engine->agruparPlay(dropsAFive, true);
    engine->agruparPlay(withRun, false);
    EXPECT_EQ(engine->melds("EAST").size(), 1u);
    EXPECT_TRUE(table->names().empty());
    engine->agruparPlay(withRun, true);
    EXPECT_EQ(engine->melds("EAST"), withRun);
    EXPECT_EQ(engine->hand("EAST").size(), 5u);
    EXPECT_EQ(table->names(), (std::vector<std::string>{"setMeldInGame", "moveMeldToBoard"}))
        << "a bot's meld play chooses no buttons";
    EXPECT_EQ(table->last("moveMeldToBoard").args.at(3).toInt(), 5);
    EXPECT_FALSE(engine->playerActionMap.count("EAST"));
    expectEveryCardOnce();
    // The board replaced by copies of a re-arranged list, with nothing else happening.
    table->clear();
    const Melds rearranged{{"p01a01", "p02a02", "p03a03"}, {"o05a05", "e05a05", "c05a05"}};
    EXPECT_EQ(engine->addCardsToMeldInBoard(rearranged, "EAST"), rearranged);
    EXPECT_EQ(engine->melds("EAST"), rearranged);
    EXPECT_TRUE(table->names().empty());
    EXPECT_TRUE(engine->addCardsToMeldInBoard(rearranged, "WEST").empty());
    EXPECT_FALSE(engine->meldsInBoard.count("WEST"));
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
            while (static_cast<int>(h.size()) > c.handSizes[i]) h.pop_back();
        }
        engine->deck.clear();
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
    EXPECT_TRUE(engine->nickPerPosition.empty());
    EXPECT_TRUE(engine->botsToUse.empty());
    // The next game on the same engine deals and exchanges again, with bots seated anew.
    table->clear();
    send("onFillWithBots", {2});
    send("onReadyToPlay");
    EXPECT_EQ(table->count("cambiarChangeCards"), 2u);
    EXPECT_EQ(engine->botsToUse.size(), 2u);
    expectEveryCardOnce();
}

TEST_F(ConquianEngineTest, ANewLevelDuringAGameChangesNothing) {
    startAndExchange();
    const auto hands = engine->hands;
    send("onFillWithBots", {3});
    EXPECT_EQ(engine->hands, hands);
    EXPECT_EQ(engine->botLevel, 1);
}

TEST_F(ConquianEngineTest, StaffChatWordsSetTheSwitchesOnlyBehindTheStaffCheck) {
    struct Line {
        std::string text;
        bool testDeal;
        int seed;
    };
    // Letter case counts; the seed is the second word at single blanks, 0 when it is no number.
    const std::vector<Line> lines = {
        {"kavqp", true, 0},          {"oi zovi", true, 0},     {"KAVQP", false, 0},
        {"seed 77", false, 77},      {"seed", false, 0},       {"myseeds 5", false, 5},
        {"seed abc", false, 0},      {"seed  9", false, 0},    {"zovi seed 12", true, 0},
        {"seed 12 kavqp", true, 12}, {"hello there", false, 0}};
    for (bool allowed : {true, false}) {
        for (const auto& l : lines) {
            SCOPED_TRACE(l.text + (allowed ? " (staff)" : ""));
            ConquianSystem::setStaffSwitches(false, 0);
            engine = std::make_shared<ConquianSystem>(table, timers, false);
            ConquianFacts facts;
            facts.userAlias = [] { return std::string("ana"); };
            facts.cheatAllowed = [allowed] { return allowed; };
            engine->setFacts(facts);
            table->clear();
            send("onUserMessage", {l.text, true});
            EXPECT_EQ(ConquianSystem::CHEAT_ENABLED, allowed && l.testDeal);
            EXPECT_EQ(ConquianSystem::CHEAT_SEED, allowed ? l.seed : 0);
            // The line is shown as the user's in every case.
            EXPECT_EQ(table->last("userMessage").text(), "userMessage(ana," + l.text + ",SOUTH)");
        }
    }
    // The switch holds for the app's run: the next table's engine deals the fixed test deal too.
    ConquianSystem::setStaffSwitches(false, 0);
    ConquianFacts staff;
    staff.cheatAllowed = [] { return true; };
    engine->setFacts(staff);
    send("onUserMessage", {"kavqp", true});
    engine = std::make_shared<ConquianSystem>(table, timers, false);
    send("onFillWithBots", {2});
    EXPECT_EQ(engine->hand("SOUTH").front(), "c02a02");
}

/// A table whose bot draw names persons that do not exist, or the same one twice.
class DrawingTable : public RecordingTable {
  public:
    pf::Value draw;

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override {
        return method == "getMapByPositionOfOfflineBotsIndex" ? draw : RecordingTable::answer(method, args);
    }
};

TEST_F(ConquianEngineTest, TheBotsAreTwoDifferentPersonsThatExist) {
    auto drawing = std::make_shared<DrawingTable>();
    const auto names = [](std::initializer_list<std::pair<const char*, int>> seats) {
        auto map = pf::Map::make();
        for (const auto& [seat, index] : seats) map->put(seat, index);
        return pf::Value(map);
    };
    struct Draw {
        pf::Value drawn;
        std::string east, north;
    };
    const std::vector<Draw> draws = {
        {names({{"WEST", 0}, {"NORTH", 4}, {"EAST", 2}}), "conquian_bot-Andrea", "conquian_bot-Diego"},
        {names({{"NORTH", 8}, {"EAST", 8}}), "conquian_bot-Carlos", "conquian_bot-Carmen"},
        {names({{"NORTH", 40}, {"EAST", -1}}), "conquian_bot-Carmen", "conquian_bot-Laura"},
        {names({{"NORTH", -3}, {"EAST", 8}}), "conquian_bot-Carlos", "conquian_bot-Carmen"},
        {pf::Value(), "conquian_bot-Carmen", "conquian_bot-Laura"},
    };
    for (const auto& d : draws) {
        drawing->draw = d.drawn;
        drawing->clear();
        engine = std::make_shared<ConquianSystem>(drawing, timers, false);
        send("onFillWithBots", {1});
        const auto entered = drawing->all("enterPlayer");
        ASSERT_EQ(entered.size(), 3u);
        EXPECT_EQ(entered[1].args.at(1).toText(), d.east);
        EXPECT_EQ(entered[2].args.at(1).toText(), d.north);
        // The picture follows the nick: a bot enters with the plain bot avatar of its person.
        for (size_t i : {1u, 2u})
            EXPECT_EQ(entered[i].args.at(2).toText(),
                      "avBot" + std::to_string(engine->botsToUse.at(entered[i].args.at(0).toText()) + 3));
    }
}

}  // namespace
}  // namespace zt::test
