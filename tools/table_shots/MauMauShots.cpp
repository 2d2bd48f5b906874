// The Mau-Mau table in its states, driven from fresh online tables through their published methods as
// the server drives them: a four-seat deal, a seat's turn ring half worn away, a full eight-seat table
// in play with a punishment pending and the chosen suit, a long own hand, the own suit chooser open,
// and the ranking at the end of a match with its share confirmation, also in a tournament.
#include "MauMauDealtTable.h"
#include "TableShots.h"
#include "graphics/cards/Card.h"
#include "maumau/MauMauGameScreen.h"
#include "maumau/MauMauTableClip.h"
#include "platform/value/Convert.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

using Codes = std::vector<std::string>;

/// Seats the players and deals, then lets the deal play out.
void deal(ShotContext& c, const std::vector<std::string>& seats, int size) {
    c.advance(1000);
    dealMauMau([&c](const std::string& m, const pf::List& a) { c.call(m, a); }, seats, size);
    c.advance(6000);
}

const std::vector<std::string> FOUR = {"A", "C", "E", "G"};
const std::vector<std::string> EIGHT = {"A", "B", "C", "D", "E", "F", "G", "H"};

/// A fresh online table of the room, opened for `size` seats, in both orientations.
TableShots tableOf(const std::string& name, const std::string& room, int size) {
    TableShots s;
    s.table = name;
    s.open = [room, size](TableStage& stage) {
        MauMauTableClip::registerAll();
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",maumau";
        return stage.open<MauMauGameScreen>("MAUMAU", room, "P1", pf::toValue(std::vector<int>{size}));
    };
    return s;
}

TableShots maumauShots() {
    TableShots s = tableOf("maumau", "GALERA", 8);
    s.shots = {
        {"waiting", "the table waiting for players: the game's logo in the felt's middle, the waiting text under it",
         [](ShotContext& c) { c.advance(1000); }},
        {"deal4", "a four-seat deal: the own five cards face up and sorted, three fans, the pile opened",
         [](ShotContext& c) { deal(c, FOUR, 4); }},
        {"ring", "C's turn with half its time gone: the right half of its ring worn away",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             c.call("setCurrentPlayer", {"C"});
             c.call("showNewPlayTimeMauMau", {8000, "C"});
             c.advance(4400);
         }},
        {"full8", "a full table of eight in play: a seven played, its punishment on E's ball, hearts chosen",
         [](ShotContext& c) {
             deal(c, EIGHT, 8);
             c.call("setPassButtonVisible", {true});
             c.call("setMauMauButtonVisible", {"A", true});
             c.call("discardCard", {"D", "p07b", pf::toValue(Codes{"p03b", "c04b", "e05b", "o06b"}), 1, 2});
             c.call("showAnimation7", {"D", 1});
             c.call("setCurrentPlayer", {"E"});
             c.call("mustPayPunishment", {"E"});
             c.call("showChosenSuit", {"c"});
             c.call(
                 "boughtFromDrawDeck",
                 {"B", pf::toValue(Codes{"e12a", "p13a", "c06a"}),
                  pf::toValue(Codes{"e06b", "o07b", "p08b", "c09b", "e10b", "e12a", "p13a", "c06a"}), "b"});
             c.advance(6000);
         }},
        {"longHand", "the user drew eight cards: thirteen own cards close together, all on the screen",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             const Codes drawn = {"e02b", "e03b", "e04b", "o05b", "o06b", "p07b", "p08b", "c11b"};
             auto* table = dynamic_cast<MauMauGameScreen*>(&c.table);
             Codes hand;
             if (table)
                 for (const auto& card : table->hands["A"]) hand.push_back(card->value());
             hand.insert(hand.end(), drawn.begin(), drawn.end());
             c.call("boughtFromDrawDeck", {"A", pf::toValue(drawn), pf::toValue(hand), "a"});
             c.advance(4000);
         }},
        {"chooser", "the own jack played: the suit chooser open over the table",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             c.call("chooseSuit");
             c.advance(7000);
         }},
        {"end", "the end of a four-seat match: the ranking with the winner's trophy and the countdown",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             c.call("endMatch", {pf::Value(pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}}))});
             c.advance(4500);
         }},
        {"shared", "the user won and shared the ranking: the confirmation over it",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             c.call("endMatch", {pf::Value(pf::Map::make({{"A", 0}, {"C", 12}, {"E", 7}, {"G", 30}}))});
             c.advance(4500);
             c.tap("shareButton");
             c.advance(500);
         }},
    };
    return s;
}

TableShots maumauTournamentShots() {
    TableShots s = tableOf("maumau_tournament", "TORNEIO", 4);
    s.shots = {
        {"end", "a tournament match's ranking: no play-again button, the share button in its place",
         [](ShotContext& c) {
             deal(c, FOUR, 4);
             c.call("endMatch", {pf::Value(pf::Map::make({{"A", 12}, {"C", 0}, {"E", 7}, {"G", 30}}))});
             c.advance(4500);
         }},
    };
    return s;
}

const TableShotsRegistrar maumauPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{maumauShots(), maumauTournamentShots()};
});

}  // namespace

}  // namespace zt::tools
