// Whole matches at the Truco table: offline a training match against the
// engine's bots, played by taps on the table, to the end-of-match screen;
// online a whole hand against the fake server, every call in its order.
#include <algorithm>

#include "TrucoPlayFixture.h"
#include "platform/loop/Trace.h"
#include "savegame/SaveGame.h"
#include "support/FakeGameServer.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoBotOptions.h"
#include "truco/offline/TrucoGame.h"

using namespace zt;
using namespace zt::test::steps;
using zt::test::TableSession;
using zt::test::TrucoPlayTest;

namespace {

class MatchTest : public TrucoPlayTest {
  protected:
    void installFinalScreens() {
        auto h = ScreenHooks::hooks();
        h.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenPtr {
            finalInfo = info;
            finalScreen = std::make_shared<Screen>();
            return finalScreen;
        };
        ScreenHooks::set(h);
    }
    static pf::Value seatPlay(const std::string& seat, bool faceDown = false) {
        return pf::Value::list({seat, faceDown});
    }
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    const std::vector<std::vector<std::string>> cards = {{"c07ac07", "e03ae03", "o05ao05"},
                                                         {"o04ao04", "c05ac05", "e06ae06"},
                                                         {"p06ap06", "o12ao12", "c13ac13"},
                                                         {"e04ae04", "p05ap05", "o06ao06"}};
    /// The server seats the four players and deals a hand at 0 to 0; the user's turn follows.
    std::vector<zt::test::SessionStep> dealSteps(TrucoGameScreen& table) {
        auto* t = &table;
        std::vector<zt::test::SessionStep> deal = {
            // The base table's own call at construction, outside the training room.
            expect("setMaxAutomaticPlays", {3}),
            send("enterPlayer", {"SOUTH", "ana", "av01"}),
            send("enterPlayer", {"WEST", "bot-bia", "av02"}),
            send("enterPlayer", {"NORTH", "bot-caio", "av03"}),
            send("enterPlayer", {"EAST", "bot-duda", "av04"}),
            send("updateScore", {0, 0, 1}),
            send("createDeck"),
            send("beginDistribution"),
            send("signsMappingAcquired", {pf::Value::list({2, 4, 1, 3})})};
        for (size_t round = 0; round < 3; ++round)
            for (size_t i = 0; i < seats.size(); ++i)
                deal.push_back(send("distribute", {seats[i], cards[i][round]}));
        deal.push_back(send("showVira", {"o01ao01"}));
        deal.push_back(wait(8000));
        deal.push_back(expect("onReadyToPlay", pf::List{})
                           .thenSend("setCurrentPlayer", {"SOUTH"})
                           .thenSend("showNewPlayTimeTruco", {20000, "SOUTH"}));
        deal.push_back(wait(1000));
        deal.push_back(check("the user's turn with three cards",
                             [t] { return t->isMyturn && t->canPlayCard && t->hands["SOUTH"].size() == 3; }));
        return deal;
    }
    pf::MapPtr finalInfo;
    ScreenPtr finalScreen;
    /// A training table of the game type whose bots' level the user picks on the level dialog.
    std::shared_ptr<TrucoGameScreen> training(const std::string& gameType, const std::string& level) {
        zt::test::showTrainingSetup(gameType);
        // The harder levels start offline only where the remote switch lets them.
        if (level != "easy")
            noWifiNeeded = zt::test::FakeRemoteConfig::start({{"NEED_WIFI_TO_PLAY", "false"}});
        auto t = openTruco(gameType, "TREINO");
        if (!t->engine) return nullptr;
        equip(*t);
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (!dialog) return nullptr;
        zt::test::playTrainingLevel(dialog, level);
        return t;
    }
    struct RemoteEnds {
        ~RemoteEnds() { zt::RemoteConfigFirebase::reset(); }
    } remoteEnds;
    std::shared_ptr<zt::test::FakeRemoteConfig> noWifiNeeded;
    /// Keeps the engine's error lines (a refused call) while it lives.
    struct EngineRefusals {
        std::vector<std::string> lines;
        std::function<void(const std::string&)> old = pf::setTraceSink([this](const std::string& line) {
            if (line.find("Error in TrucoGame") != std::string::npos) lines.push_back(line);
        });
        ~EngineRefusals() { pf::setTraceSink(old); }
    };
};

TEST_F(MatchTest, ATrainingMatchIsPlayedByTapsAgainstTheBotsToTheEndOfMatchScreen) {
    zt::test::signIn();
    installFinalScreens();
    zt::test::showTrainingSetup("truco");
    auto t = openTruco("TRUCO", "TREINO");
    ASSERT_TRUE(t->engine);
    equip(*t);
    // The level dialog: easy bots.
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    int plays = 0, answers = 0, hands = 0;
    size_t handCards = 0;
    std::array<int, 2> shownAtTheEnd{-1, -1};
    // At most an hour of the table's clock; a match of easy bots takes a fraction of it.
    for (int step = 0; step < 36000 && !finalScreen; ++step) {
        advance(100);
        if (!engine->isPlayOpen() && shownAtTheEnd[0] < 0 && engine->started)
            shownAtTheEnd = t->getScoreboard()->getScores();
        auto& mine = t->hands["SOUTH"];
        if (mine.size() == 3 && handCards != 3) ++hands;
        handCards = mine.size();
        if (engine->doIHaveToAnswer(engine->slots[0])) {
            // The answer buttons are drawn by the call buttons' part; their call is the protocol's.
            t->sendTrucoChoice("ACCEPT");
            ++answers;
            advance(100);
            continue;
        }
        if (t->isMyturn && t->canPlayCard && !t->distributing && !mine.empty() &&
            engine->doIHaveToPlay(engine->slots[0])) {
            auto card = mine.front();
            tap(card);
            zt::test::click(t->getObj("playArea"));
            ++plays;
            advance(100);
        }
    }
    ASSERT_TRUE(finalScreen) << "plays " << plays << ", answers " << answers << ", score "
                             << engine->scores[0] << ":" << engine->scores[1];
    EXPECT_GE(std::max(engine->scores[0], engine->scores[1]), 12);
    EXPECT_GT(plays, 0);
    EXPECT_GT(hands, 1);
    // The end screen shows the points the table's scoreboard showed, with the teams' nicks.
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), shownAtTheEnd[0]);
    EXPECT_EQ(finalInfo->get("T2").map()->get("GAME_POINTS").toInt(), shownAtTheEnd[1]);
    EXPECT_EQ(finalInfo->get("T1_NAMES").list()->at(0).toText(), "ana");
    EXPECT_FALSE(t->gameBegan);
    EXPECT_TRUE(t->firstDist);
    // Closing the end screen starts a new match at the same table.
    t->onGameEnded();
    advance(100);
    ASSERT_TRUE(t->engine);
    EXPECT_NE(t->engine, engine);
}

TEST_F(MatchTest, ATrainingMatchLeftWhileItsSaveIsPendingIsTakenUpWhereItWas) {
    zt::test::signIn();
    auto t = training("TRUCO", "easy");
    ASSERT_TRUE(t);
    auto engine = t->engine;
    for (int i = 0; i < 600 && !(t->isMyturn && t->canPlayCard && !t->distributing &&
                                 t->hands["SOUTH"].size() == 3 && engine->doIHaveToPlay(engine->slots[0]));
         ++i)
        advance(100);
    ASSERT_TRUE(t->isMyturn);
    // A sign on the user's turn schedules the save; a card then selected allows no save at the exit.
    ASSERT_TRUE(zt::test::tapWhereHit(host, t->getSmilePanel()->getChildByName("panel_0")));
    advance(100);
    ASSERT_TRUE(SaveGame::autoSavePending());
    ASSERT_TRUE(zt::test::tapWhereHit(host, t->hands["SOUTH"][0]));
    ASSERT_FALSE(t->canSave);
    const auto hand = codes(*t, t->hands["SOUTH"]);
    const int leader = engine->currentSlot;
    t->close();
    advance(3000);
    ASSERT_TRUE(SaveGame::hasGameSaved("TRUCO"));

    auto again = openTruco("TRUCO", "TREINO", true);
    advance(2000);
    ASSERT_TRUE(again->engine);
    EXPECT_NE(again->engine, engine);
    EXPECT_EQ(again->engine->currentSlot, leader);
    EXPECT_EQ(again->engine->slots.size(), 4u);
    EXPECT_EQ(codes(*again, again->hands["SOUTH"]), hand);
}

TEST_F(MatchTest, ARestoredSpanishCallOfTheOtherTeamComesBackToTheUserWithItsAnswers) {
    zt::test::signIn();
    // Spanish Truco is played offline, as the app's game list has it.
    ResourceBundle::offlineGames = "trucoespanhol";
    auto t = training("TRUCOESPANHOL", "easy");
    ASSERT_TRUE(t);
    auto engine = t->engine;
    // On the other team's turn in the first round, its bot calls truco.
    auto calling = [&] {
        const int seat = engine->currentSlot;
        return engine->running && seat % 2 == 1 && engine->isPlayOpen() && !engine->isBetActive() &&
               !engine->isEnvidoActive() && !engine->isFlorActive() && t->hands["SOUTH"].size() == 3;
    };
    for (int i = 0; i < 600 && !calling(); ++i) advance(50);
    ASSERT_TRUE(calling());
    auto bot = engine->slots[static_cast<size_t>(engine->currentSlot)];
    engine->playBet(bot, TrucoGame::RAISE);
    ASSERT_TRUE(engine->doIHaveToAnswer(engine->slots[0]));
    const std::string caller = engine->trucoCaller;
    SaveGame::saveSystem(t->savableSystem(), "TRUCOESPANHOL");
    t->close(false);
    for (int i = 0; i < 100 && !SaveGame::hasGameSaved("TRUCOESPANHOL"); ++i) advance(50);
    ASSERT_TRUE(SaveGame::hasGameSaved("TRUCOESPANHOL"));

    // Taken up again, the call is put to the user anew once the restore has settled: the dialog offers
    // its answers under the caller's name, and the accept tapped on screen is one the engine takes.
    EngineRefusals refusals;
    auto again = openTruco("TRUCOESPANHOL", "TREINO", true);
    equip(*again);
    auto answering = [&] {
        const auto& d = again->spanishDialog;
        return d && d->visible() && d->y() == again->spanishDialogOriginalY &&
               d->currentFrameLabel() == "3_buttons_answer";
    };
    // The restore's wait comes first.
    advance(7000);
    EXPECT_FALSE(answering());
    for (int i = 0; i < 160 && !answering(); ++i) advance(50);
    ASSERT_TRUE(answering());
    ASSERT_TRUE(again->engine && again->engine->doIHaveToAnswer(again->engine->slots[0]));
    auto title = again->getObjAs<pf::TextField>("play_title", again->spanishDialog.get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), GameScreen::getString("playerAsked", {caller}));
    ASSERT_TRUE(zt::test::tapWhereHit(host, again->getObj("button_1", again->spanishDialog.get())));
    for (int i = 0; i < 100 && again->engine->doIHaveToAnswer(again->engine->slots[0]); ++i) advance(50);
    EXPECT_FALSE(again->engine->doIHaveToAnswer(again->engine->slots[0]));
    EXPECT_EQ(refusals.lines, std::vector<std::string>{});
}

TEST_F(MatchTest, TheTrainingEngineAsksTheLevelOnTheDialogLayerAndTheChoiceSeatsItsBots) {
    zt::test::signIn();
    // The match is seeded from the clock, whatever the app's shared generator holds.
    SysContainer2::rd() = Random(77);
    const int64_t before = pf::EventLoop::current().now();
    auto t = training("TRUCO", "medium");
    ASSERT_TRUE(t);
    // No fill-with-bots button stood behind the dialog.
    EXPECT_FALSE(t->bots().botsButton && t->bots().botsButton->visible());
    advance(100);
    const auto& engine = t->engine;
    ASSERT_TRUE(engine && engine->running);
    EXPECT_GE(engine->currentSeed, before);
    EXPECT_LE(engine->currentSeed, pf::EventLoop::current().now());
    EXPECT_EQ(engine->diff, 2);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(engine->slots[static_cast<size_t>(i)]->bot->options().level, i == 2 ? 3 : 2) << i;
        EXPECT_FALSE(t->getNick(engine->slots[static_cast<size_t>(i)]->seat).empty()) << i;
    }
}

TEST_F(MatchTest, AnOnlineHandFollowsTheServersCallsAndSendsThePlaysInTheProtocolsOrder) {
    connect();
    TableSession s(server, ml, zt::test::TableAddress::ofGame("Truco", 7), {.strict = true});
    auto t = openTruco("TRUCO", "GALERA");
    equip(*t);
    // The session sees every call from the table's making on: it is made before the table.
    t->setServerInstanceId(7);
    auto deal = dealSteps(*t);
    ASSERT_TRUE(s.run(deal));
    EXPECT_EQ(t->getScoreboard()->getTeamNames()[0].at(1), "bot-caio");

    // Round 1: a tap on the card, a tap on the play area; the card moves when the server says so.
    // A play the server refuses leaves the card in the hand, which waits for the server's next call.
    std::vector<zt::test::SessionStep> round1 = {
        act("the user taps the seven and the play area",
            [&] {
                tap(t->hands["SOUTH"][0]);
                zt::test::click(t->getObj("playArea"));
            }),
        expect("trucoPlay", {"c07ac07"}).thenAnswer(pf::Value(false)),
        wait(300),
        check("the refused card stays and the hand waits",
              [&] { return t->hands["SOUTH"].size() == 3 && !t->canPlayCard; }),
        send("setCurrentPlayer", {"SOUTH"}),
        send("showNewPlayTimeTruco", {20000, "SOUTH"}),
        wait(1000),
        act("the user plays it again",
            [&] {
                tap(t->hands["SOUTH"][0]);
                zt::test::click(t->getObj("playArea"));
            }),
        expect("trucoPlay", {"c07ac07"})
            .thenAnswer(pf::Value(true))
            .thenSend("playPiece", {"c07ac07", seatPlay("SOUTH")})
            .thenSend("setCurrentPlayer", {"WEST"})
            .thenSend("showNewPlayTimeTruco", {20000, "WEST"})
            .thenSend("playPiece", {"o04ao04", seatPlay("WEST")})
            .thenSend("setCurrentPlayer", {"NORTH"})
            .thenSend("showNewPlayTimeTruco", {20000, "NORTH"})
            .thenSend("playPiece", {"p06ap06", seatPlay("NORTH")})
            .thenSend("setCurrentPlayer", {"EAST"})
            .thenSend("showNewPlayTimeTruco", {20000, "EAST"})
            .thenSend("playPiece", {"e04ae04", seatPlay("EAST")})
            .thenSend("endTurn", {"SOUTH"}),
        wait(8000),
        check("the round is the user's team's",
              [&] { return t->currentTurn == 1 && t->discard.empty() && t->hands["SOUTH"].size() == 2; }),
    };
    ASSERT_TRUE(s.run(round1));

    // Round 2: the user hides a card by the pile: it is announced, then played.
    std::vector<zt::test::SessionStep> round2 = {
        send("setCurrentPlayer", {"SOUTH"}),
        send("showNewPlayTimeTruco", {20000, "SOUTH"}),
        wait(1000),
        act("the user taps the three and the pile",
            [&] {
                tap(t->hands["SOUTH"][0]);
                zt::test::click(t->deck.back());
            }),
        wait(500),
        expect("onPieceSelection", {"e03ae03", 3, true}),
        expect("trucoPlay", {"e03ae03"})
            .thenSend("playPiece", {"e03ae03", seatPlay("SOUTH", true)})
            .thenSend("setCurrentPlayer", {"WEST"})
            .thenSend("showNewPlayTimeTruco", {20000, "WEST"})
            .thenSend("playPiece", {"c05ac05", seatPlay("WEST")})
            .thenSend("setCurrentPlayer", {"NORTH"})
            .thenSend("showNewPlayTimeTruco", {20000, "NORTH"})
            .thenSend("playPiece", {"o12ao12", seatPlay("NORTH")})
            .thenSend("setCurrentPlayer", {"EAST"})
            .thenSend("showNewPlayTimeTruco", {20000, "EAST"})
            .thenSend("playPiece", {"p05ap05", seatPlay("EAST")}),
        check("the hidden card lies face down",
              [&] { return !t->discard.empty() && t->discard.front()->fliped(); }),
        send("endTurn", {"NORTH"}),
        wait(4000),
        send("endMatch"),
        send("updateScore", {1, 0, 1}),
        wait(2000),
        check("the hand is collected and scored",
              [&] {
                  for (const auto& seat : seats)
                      if (!t->hands[seat].empty()) return false;
                  return t->teamScores[0] == 1 && t->currentTurn == 2;
              }),
        expectNo("trucoPlay"),
        expectNo("onReadyToPlay"),
    };
    ASSERT_TRUE(s.run(round2));
}

TEST_F(MatchTest, AnOnlineMatchRaisedToTwelveEndsWithTheEndOfMatchStep) {
    installFinalScreens();
    connect();
    TableSession s(server, ml, zt::test::TableAddress::ofGame("Truco", 7), {.strict = true});
    auto t = openTruco("TRUCO", "GALERA");
    equip(*t);
    t->setServerInstanceId(7);
    ASSERT_TRUE(s.run(dealSteps(*t)));
    auto trucoButton = [&] { return t->getObj("real_truco_button", t->playerHand.get()); };
    auto acceptButton = [&] { return t->getObj("real_accept_button", t->playerHand.get()); };
    auto info = pf::Map::make();
    info->put("T1_NAMES", pf::Value::list({"ana", "bot-caio"}));
    info->put("T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(12)}})));
    info->put("T2_NAMES", pf::Value::list({"bot-bia", "bot-duda"}));
    info->put("T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(0)}})));

    // The user calls truco; west raises to six with a call id, the user to nine, east to twelve,
    // and the user accepts: every answer in the protocol's words, the id with the answer it asks.
    std::vector<zt::test::SessionStep> calls = {
        act("the user taps truco", [&] { zt::test::click(trucoButton()); }),
        wait(600),
        expect("onTrucoButtonClicked", {"RAISE"})
            .thenSend("trucoCalled", {3, false, "ana"})
            .thenSend("trucoAnswered", {"RAISE", "bot-bia"})
            .thenSend("trucoAccepted", {3, true})
            .thenSend("trucoCalled", {6, true, "bot-bia", 41}),
        wait(3000),
        check("the raise is offered above six", [&] { return t->trucoLevel == 6; }),
        act("the user raises", [&] { zt::test::click(trucoButton()); }),
        wait(600),
        expect("onTrucoButtonClicked", {"RAISE", 41})
            .thenSend("trucoAnswered", {"RAISE", "ana"})
            .thenSend("trucoAccepted", {6, false})
            .thenSend("trucoCalled", {9, false, "ana"})
            .thenSend("trucoAnswered", {"RAISE", "bot-duda"})
            .thenSend("trucoAccepted", {9, true})
            .thenSend("trucoCalled", {12, true, "bot-duda", 42}),
        wait(3000),
        check("at twelve no raise is offered", [&] { return trucoButton()->x() == t->realButtonsX; }),
        act("the user accepts", [&] { zt::test::click(acceptButton()); }),
        wait(600),
        expect("onTrucoButtonClicked", {"ACCEPT", 42})
            .thenSend("trucoAnswered", {"ACCEPT", "ana"})
            .thenSend("trucoAcceptAnim", {true})
            .thenSend("trucoAccepted", {12, true})
            .thenSend("setCurrentPlayer", {"SOUTH"})
            .thenSend("showNewPlayTimeTruco", {20000, "SOUTH"}),
        wait(3000),
        check("the hand is worth twelve and the user plays on",
              [&] { return t->isMyturn && t->canPlayCard; }),
    };
    ASSERT_TRUE(s.run(calls));

    // Two rounds for the user's team, the hand and the match.
    std::vector<zt::test::SessionStep> rest;
    for (size_t round = 0; round < 2; ++round) {
        rest.push_back(act("the user plays", [&] {
            tap(t->hands["SOUTH"][0]);
            zt::test::click(t->getObj("playArea"));
        }));
        auto played = expect("trucoPlay", {cards[0][round]});
        played.thenSend("playPiece", {cards[0][round], seatPlay("SOUTH")});
        for (size_t i = 1; i < seats.size(); ++i)
            played.thenSend("setCurrentPlayer", {seats[i]})
                .thenSend("showNewPlayTimeTruco", {20000, seats[i]})
                .thenSend("playPiece", {cards[i][round], seatPlay(seats[i])});
        played.thenSend("endTurn", {"SOUTH"});
        if (round == 0)
            played.thenSend("setCurrentPlayer", {"SOUTH"}).thenSend("showNewPlayTimeTruco", {20000, "SOUTH"});
        rest.push_back(played);
        rest.push_back(wait(8000));
    }
    rest.push_back(send("endMatch"));
    rest.push_back(send("updateScore", {12, 0, 12}));
    rest.push_back(wait(3000));
    rest.push_back(send("endGame", {pf::Value(info)}));
    rest.push_back(send("iWon"));
    rest.push_back(wait(3000));
    rest.push_back(check("the end-of-match screen shows the board's twelve to nothing", [&] {
        return finalScreen && finalInfo->get("T1").map()->get("GAME_POINTS").toInt() == 12 &&
               finalInfo->get("T2").map()->get("GAME_POINTS").toInt() == 0;
    }));
    rest.push_back(check("the scoreboard went with the match", [&] {
        auto board = t->getScoreboard();
        return board && !board->visible() && board->getScores() == std::array<int, 2>{0, 0};
    }));
    rest.push_back(act("the user closes the end-of-match screen", [&] { t->closeFinalScreen(); }));
    rest.push_back(expect("onEndGame", pf::List{}));
    rest.push_back(wait(2000));
    rest.push_back(check("the scoreboard stays hidden after the end screen", [&] {
        auto board = t->getScoreboard();
        return board && !(board->visible() && board->stage());
    }));
    rest.push_back(send("createDeck"));
    rest.push_back(send("beginDistribution"));
    rest.push_back(check("the next game's pile shows as it is shuffled", [&] {
        return t->deck.size() == 15u &&
               std::all_of(t->deck.begin(), t->deck.end(), [](const auto& c) { return c->visible(); });
    }));
    ASSERT_TRUE(s.run(rest));
}

TEST_F(MatchTest, ASpanishTrainingMatchWhereTheUserTakesEveryCallOfferedMeetsNoRefusal) {
    zt::test::signIn();
    installFinalScreens();
    EngineRefusals refusals;
    auto t = training("TRUCOESPANHOL", "hard");
    ASSERT_TRUE(t);
    auto engine = t->engine;
    // The dialog's shown buttons, in order.
    auto shownButtons = [&] {
        std::vector<pf::DisplayObjectPtr> out;
        if (!t->spanishDialog || !t->spanishDialog->visible() ||
            t->spanishDialog->y() != t->spanishDialogOriginalY)
            return out;
        for (int i = 1; i <= 4; ++i)
            if (auto b = t->getObj("button_" + std::to_string(i), t->spanishDialog.get()); b && b->visible())
                out.push_back(b);
        return out;
    };
    int presses = 0, plays = 0;
    unsigned turn = 0;
    for (int step = 0; step < 36000 && !finalScreen; ++step) {
        advance(100);
        auto buttons = shownButtons();
        if (!buttons.empty() && !t->isPlayButtonBlocked) {
            // Each press in turn takes another of the offered buttons: calls, raises and answers.
            zt::test::click(buttons[turn++ % buttons.size()]);
            ++presses;
            advance(400);
            continue;
        }
        auto& mine = t->hands["SOUTH"];
        if (t->isMyturn && t->canPlayCard && !t->distributing && !mine.empty() &&
            engine->doIHaveToPlay(engine->slots[0]) && !engine->doIHaveToAnswer(engine->slots[0]) &&
            !engine->doIHaveToAnswerEnvido(engine->slots[0]) &&
            !engine->doIHaveToAnswerFlor(engine->slots[0])) {
            tap(mine.front());
            zt::test::click(t->getObj("playArea"));
            ++plays;
        }
    }
    ASSERT_TRUE(finalScreen) << "presses " << presses << ", plays " << plays << ", score "
                             << engine->scores[0] << ":" << engine->scores[1];
    // A falta envido may end the match in its first hand, after a few presses.
    EXPECT_GT(presses, 0);
    EXPECT_EQ(refusals.lines, std::vector<std::string>{});
}

TEST_F(MatchTest, TrainingMatchesWhereTheUserPressesEveryTrucoButtonOfferedMeetNoRefusal) {
    zt::test::signIn();
    installFinalScreens();
    // Four seats in the paulista variant, two in the mineiro one.
    for (const char* gameType : {"TRUCO", "TRUCOMINEIROMANO"}) {
        SCOPED_TRACE(gameType);
        finalScreen.reset();
        EngineRefusals refusals;
        auto t = training(gameType, "hard");
        ASSERT_TRUE(t);
        auto engine = t->engine;
        // The hand panel's buttons that stand in view (the others wait at their parking place).
        auto offered = [&] {
            std::vector<pf::DisplayObjectPtr> out;
            if (!t->playerHand || !t->playerHand->visible()) return out;
            for (const char* name : {"real_truco_button", "real_accept_button", "real_runaway_button"})
                if (auto b = t->getObj(name, t->playerHand.get());
                    b && (b->x() != t->realButtonsX || b->y() != t->realButtonsY))
                    out.push_back(b);
            return out;
        };
        int presses = 0;
        unsigned turn = 0;
        for (int step = 0; step < 36000 && !finalScreen; ++step) {
            advance(100);
            auto buttons = offered();
            // A press on one of them in turn: calls, raises, accepts and runs.
            if (!buttons.empty()) {
                zt::test::click(buttons[turn++ % buttons.size()]);
                ++presses;
                advance(400);
                continue;
            }
            auto& mine = t->hands["SOUTH"];
            if (t->isMyturn && t->canPlayCard && !t->distributing && !mine.empty() &&
                engine->doIHaveToPlay(engine->slots[0]) && !engine->doIHaveToAnswer(engine->slots[0])) {
                tap(mine.front());
                zt::test::click(t->getObj("playArea"));
            }
        }
        ASSERT_TRUE(finalScreen) << "presses " << presses << ", score " << engine->scores[0] << ":"
                                 << engine->scores[1];
        // A short match (a run in its first hand) may offer few buttons; every match offers some.
        EXPECT_GT(presses, 0);
        EXPECT_EQ(refusals.lines, std::vector<std::string>{});
        t->close();
        advance(100);
    }
}

}  // namespace
