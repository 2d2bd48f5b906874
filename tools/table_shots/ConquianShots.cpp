// The Conquián table in its states, driven from a fresh table through its published methods as its
// engine drives it: the opening exchange, a crowded game with melds on every board, the card on
// offer and the user's buttons, a saved game redrawn, the end of a game and the cleared table after
// it, and the first game's lesson: its welcome, a step pointing at the card to pass, and a step
// pointing at a button.
#include "TableShots.h"
#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "conquian/system/ConquianRules.h"
#include "graphics/cards/Card.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

constexpr int kSettleMs = 2000;

pf::Value codes(const std::vector<std::string>& c) {
    return pf::toValue(c);
}

/// The user and the two bots seated, the pictures settled, a deal begun.
void seatAndBegin(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"EAST", "conquian_bot-Laura", "Conquian-avBot4"});
    c.call("enterPlayer", {"NORTH", "conquian_bot-Diego", "Conquian-avBot7"});
    c.advance(kSettleMs);
    c.call("beginDistribution");
}

void seatAndDeal(ShotContext& c) {
    seatAndBegin(c);
    c.call("createDeck", {40});
    c.call(
        "moveCardToHand",
        {"SOUTH", codes({"o01a01", "c01a01", "e03a03", "e04a04", "p06a06", "c07a07", "o11a08", "e11a08"})});
    c.call("moveCardToHand",
           {"EAST", codes({"e13a10", "o13a10", "p13a10", "p05a05", "o05a05", "e02a02", "e01a01", "p07a07"})});
    c.call(
        "moveCardToHand",
        {"NORTH", codes({"c06a06", "e06a06", "e05a05", "c03a03", "c12a09", "e12a09", "p04a04", "o02a02"})});
    c.call("endDistribution");
    // Until the queue has run the deal, the exchange's buttons are still to come.
    c.advance(6000);
}

void exchange(ShotContext& c) {
    c.call("cambiarChangeCards", {"p07a07", "east", "north"});
    c.call("cambiarChangeCards", {"e05a05", "north", "south"});
    c.call("cambiarChangeCards", {"p06a06", "south", "east"});
    c.call("moveCambiarCardToHand");
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("setCurrentTurnOwner", {"SOUTH"});
    c.advance(1000);
}

void crowded(ShotContext& c) {
    seatAndDeal(c);
    exchange(c);
    c.call("moveCardFromDeckToTrash", {"p11a08"});
    c.call("moveMeldToBoard",
           {"SOUTH", true, pf::toValue(std::vector<std::vector<std::string>>{{"e11a08", "o11a08", "p11a08"}}),
            5});
    c.call("moveCardFromHandToTrash", {"SOUTH", "c07a07"});
    c.call("moveMeldToBoard", {"EAST", true,
                               pf::toValue(std::vector<std::vector<std::string>>{
                                   {"e13a10", "o13a10", "p13a10"}, {"e01a01", "e02a02", "e03a03"}}),
                               2});
    c.call("moveCardFromDeckToTrash", {"c04a04"});
    c.call("moveMeldToBoard",
           {"NORTH", true, pf::toValue(std::vector<std::vector<std::string>>{{"c06a06", "e06a06", "p06a06"}}),
            5, false, "p06a06", true});
    c.call("moveCardFromDeckToTrash", {"o04a04"});
    c.call("showActionBalloon", {"pasar", "EAST"});
    c.call("showActionBalloon", {"forzar", "NORTH"});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("showDiscardHighlight", {"o04a04"});
    c.call("showActionButtons", {"quiero_forzar_pasar"});
    c.call("addActionButtons");
    c.advance(6000);
}

pf::Value meldList(const std::vector<std::vector<std::string>>& m) {
    return pf::toValue(m);
}

/// Every board at its fullest: the user's three melds, EAST's set and run of four and NORTH's three
/// sets, the cards they lack turned up on the pile first.
void fullBoards(ShotContext& c) {
    seatAndDeal(c);
    exchange(c);
    for (const char* code : {"p11a08", "p01a01", "c02a02", "p02a02", "o12a09", "c04a04", "c05a05"})
        c.call("moveCardFromDeckToTrash", {code});
    c.call("moveMeldToBoard", {"SOUTH", true,
                               meldList({{"o11a08", "e11a08", "p11a08"},
                                         {"e03a03", "e04a04", "e05a05"},
                                         {"o01a01", "c01a01", "p01a01"}}),
                               0});
    c.call("moveMeldToBoard",
           {"EAST", true,
            meldList({{"e13a10", "o13a10", "p13a10"}, {"o02a02", "e02a02", "c02a02", "p02a02"}}), 1});
    c.call("moveMeldToBoard", {"NORTH", true,
                               meldList({{"c06a06", "e06a06", "p06a06"},
                                         {"c12a09", "e12a09", "o12a09"},
                                         {"c03a03", "c04a04", "c05a05"}}),
                               0});
    c.advance(6000);
}

/// The crowded game ended by a seat's going out, its animation run until the message names the winner.
void goOut(ShotContext& c, const std::string& winner) {
    crowded(c);
    auto points = pf::Map::make({{"SOUTH", 3}, {"EAST", 3}, {"NORTH", 2}});
    points->put(winner, 10);
    c.call("setPlayerPoints", {points});
    c.call("cortarPlay", {winner});
    c.advance(3500);
}

/// A saved game redrawn as the engine redraws it, on the user's move with the card on offer.
void restored(ShotContext& c) {
    seatAndBegin(c);
    c.call("clearLists");
    const std::vector<std::string> deck = {"o02a02", "c02a02", "p02a02", "o03a03", "p03a03", "c04a04",
                                           "p04a04", "o06a06", "o07a07", "c10a07", "o10a07", "p10a07"};
    const std::vector<std::string> south = {"o01a01", "c01a01", "e03a03", "e04a04", "p06a06", "c07a07"};
    const std::vector<std::string> east = {"e13a10", "o13a10", "p13a10", "p05a05", "o05a05", "e02a02"};
    const std::vector<std::string> north = {"c06a06", "e06a06", "e05a05", "c03a03", "c12a09"};
    std::vector<std::string> all = deck;
    for (const auto* hand : {&south, &east, &north}) all.insert(all.end(), hand->begin(), hand->end());
    for (const char* code : {"o04a04", "e07a07", "c11a08", "o11a08", "p11a08"}) all.push_back(code);
    c.call("refreshCardsInGame", {codes(all)});
    c.call("refreshDeckList", {codes(deck), "o04a04", "e07a07"});
    c.call("refreshHand", {"SOUTH", codes(south)});
    c.call("refreshMelds",
           {"SOUTH", pf::toValue(std::vector<std::vector<std::string>>{{"c11a08", "o11a08", "p11a08"}}), 6,
            pf::Value::null()});
    c.call("refreshHand", {"EAST", codes(east)});
    c.call("refreshMelds", {"EAST", pf::Value(pf::List::make()), 6, pf::Value::null()});
    c.call("refreshHand", {"NORTH", codes(north)});
    c.call("refreshMelds", {"NORTH", pf::Value(pf::List::make()), 5, pf::Value::null()});
    c.call("setNeedCambiar", {false});
    c.call("refreshCurrentPlayer",
           {"SOUTH", pf::Value::null(), pf::Value::null(), "EAST", "o04a04", "quiero_pasar"});
    c.call("refreshEnded");
    c.advance(2500);
}

TableShots conquianShots() {
    TableShots s;
    s.table = "conquian";
    s.open = [](TableStage& stage) {
        ConquianClips::registerAll();
        return stage.open<ConquianGameScreen>("CONQUIAN", "GALERA");
    };
    s.shots = {
        {"exchange",
         "three seats, the user's eight cards sorted along the bottom, the bots' backs, the cambiar button",
         [](ShotContext& c) { seatAndDeal(c); }},
        {"passing", "the exchange's three cards waiting on their givers' play areas, the user's face up",
         [](ShotContext& c) {
             seatAndDeal(c);
             c.call("cambiarChangeCards", {"p07a07", "east", "north"});
             c.call("cambiarChangeCards", {"e05a05", "north", "south"});
             c.call("cambiarChangeCards", {"p06a06", "south", "east"});
             c.advance(1000);
         }},
        {"crowded",
         "melds on all three boards (one with the forced mark), the card on offer highlighted, three buttons",
         [](ShotContext& c) { crowded(c); }},
        {"boards",
         "full boards clear of hands, seats and each other: the user's three melds in one row, EAST's from "
         "its right end reading upwards, in landscape EAST's run and NORTH's third set on a second row",
         [](ShotContext& c) { fullBoards(c); }},
        {"tutorial_welcome", "the lesson's panel over the table with its title, three lines, next and skip",
         [](ShotContext& c) {
             seatAndDeal(c);
             c.call("startTutorial");
             c.advance(500);
         }},
        {"tutorial_card", "the lesson's third step: an arrow over the 7 of cups, the panel clear of the hand",
         [](ShotContext& c) {
             seatAndDeal(c);
             c.call("startTutorial");
             c.tap("nextBtn");
             c.advance(300);
             c.tap("nextBtn");
             c.advance(500);
         }},
        {"tutorial_pass",
         "the lesson's fourth step: the 7 of cups raised, the arrow over the cambiar button, the panel "
         "clear of the cards the bots pass on",
         [](ShotContext& c) {
             seatAndDeal(c);
             c.call("startTutorial");
             c.call("cambiarChangeCards", {"p07a07", "east", "north"});
             c.call("cambiarChangeCards", {"e05a05", "north", "south"});
             c.advance(500);
             c.tap("nextBtn");
             c.advance(300);
             c.tap("nextBtn");
             c.advance(500);
             c.stage.tap(static_cast<ConquianGameScreen&>(c.table).getCard("c07a07"));
             c.advance(800);
         }},
        {"end", "the losing glow of a bot's going out and the message naming the winner over the last melds",
         [](ShotContext& c) { goOut(c, "EAST"); }},
        {"endWon", "the user's going out: the golden glow behind the message of the win",
         [](ShotContext& c) { goOut(c, "SOUTH"); }},
        {"restored",
         "a saved game redrawn: the deck, the pile's 4 of cups highlighted, a meld of 10s, the quiero and "
         "pass buttons, the marks of EAST (the turn's owner) and of the user (moving)",
         [](ShotContext& c) { restored(c); }},
        {"endCleared", "after the message: the felt and the three pictures only, waiting for the end screen",
         [](ShotContext& c) {
             goOut(c, "SOUTH");
             c.advance(2500);
         }},
    };
    return s;
}

/// A new game in the training room with the table's own engine: the first one is dealt at the easy
/// level at once, a later one asks for the level first.
TableShots conquianTrainingShots(bool first) {
    TableShots s;
    s.table = first ? "conquian_training" : "conquian_level";
    s.open = [first](TableStage& stage) {
        ConquianClips::registerAll();
        // The app's list of games that play offline, as the lobby reads it.
        ResourceBundle::offlineGames = ResourceBundle::getConf("offline_games");
        // The user had the first game's lesson.
        auto& store = Register::getInstance();
        store.setValue("tutorialCONQUIAN", pf::Value(false));
        // The first training match of the game skips the level choice (the set-up's key, by the game
        // chosen in the lobby, none here).
        for (const char* key : {"skipBotSelection", "skipBotSelectionconquian"}) {
            if (first)
                store.deleteKey(key);
            else
                store.setValue(key, pf::Value(false));
        }
        return stage.open<ConquianGameScreen>("CONQUIAN", "TREINO");
    };
    if (first)
        s.shots = {{"exchange",
                    "the engine's deal: the bots' pictures and names, the user's hand, the cambiar button",
                    [](ShotContext& c) { c.advance(8000); }}};
    else
        s.shots = {{"dialog", "the bot level dialog over the table, easy chosen",
                    [](ShotContext& c) { c.advance(2000); }}};
    return s;
}

const TableShotsRegistrar conquianPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{conquianShots(), conquianTrainingShots(true),
                                   conquianTrainingShots(false)};
});

}  // namespace

}  // namespace zt::tools
