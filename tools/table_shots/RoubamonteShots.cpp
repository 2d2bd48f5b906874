// The Rouba-Monte table in its states, driven from fresh online tables through their published methods
// as the server drives them: the first deal, a crowded table with tall piles, a steal on its way, and
// the table cleared for the end screen.
#include "RoubamonteCrowdedTable.h"
#include "TableShots.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "platform/value/Convert.h"
#include "roubamonte/RoubamonteClips.h"
#include "roubamonte/RoubamonteGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

using Codes = std::vector<std::string>;

// The order matters: seatMap gives its first list to SOUTH, its second to WEST, and so on.
const std::vector<std::string>& roubaSeatsInTurn() {
    static const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

// Takes at most four lists, one per seat, since the index is not checked. An empty list still puts
// its seat in the map, with no cards.
pf::Value seatMap(const std::vector<Codes>& bySeat) {
    auto m = pf::Map::make();
    for (size_t i = 0; i < bySeat.size(); ++i) m->put(roubaSeatsInTurn()[i], pf::toValue(bySeat[i]));
    return pf::Value(m);
}

void seat(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(2000);
    c.call("beginDistribution");
}

void firstDeal(ShotContext& c) {
    seat(c);
    // The deck is created with all 52 cards before any is dealt, whereas the crowded table creates
    // it with only the cards left over.
    c.call("createDeck", {52});
    // The steal picture depends on these cards: SOUTH needs c05 and o09, WEST needs p09, and the
    // table needs its two fives and c09.
    c.call("distributeCards",
           {seatMap({{"c05a05", "o09a09", "e02a02", "p13a13"},
                     {"p09a09", "e07a07", "c11a11", "o12a12"},
                     {"e04a04", "c07a07", "o10a10", "p02a02"},
                     {"o06a06", "c08a08", "e12a12", "p11a11"}}),
            "SOUTH", "o01a01", "SOUTH", pf::Value::null(),
            pf::toValue(Codes{"e05a05", "c09a09", "p05a05", "o03a03"}), seatMap({{}, {}, {}, {}}), false});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(10000);
}

// Hands take 9 cards and piles 19, so the deck keeps 52 - 28 - tableCards: 13 for eleven table
// cards, 6 for eighteen. More than 24 would read past the end of the card list.
void crowded(ShotContext& c, size_t tableCards) {
    rebuildCrowdedRoubamonte([&c](const std::string& m, const pf::List& a) { c.call(m, a); }, tableCards);
    c.advance(6000);
}

TableShots roubamonteShots() {
    TableShots s;
    s.table = "roubamonte";
    s.open = [](TableStage& stage) {
        RoubamonteClips::registerAll();
        MatchEndSeams::install();
        // Built from the configured value each time, not from the current one, so opening the
        // table again does not add the name twice.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",roubamonte";
        return stage.open<RoubamonteGameScreen>("ROUBAMONTE", "GALERA");
    };
    s.shots = {
        {"deal",
         "the first deal: the user's four cards face up, three hands face down, four table cards, the deck",
         [](ShotContext& c) { firstDeal(c); }},
        {"crowded",
         "late in a deal: eleven table cards in their rows, piles of every height with their counters",
         [](ShotContext& c) { crowded(c, 11); }},
        {"packed", "a packed table of eighteen cards in two rows", [](ShotContext& c) { crowded(c, 18); }},
        {"steal", "the user's nine on its way onto WEST's pile, whose top card is a nine",
         [](ShotContext& c) {
             firstDeal(c);
             // The list is what stays on the table: c05 takes e05 and p05, leaving c09 and o03.
             // WEST's p09 then takes c09, which leaves o03 and puts a nine on WEST's pile.
             c.call("onCapture", {"c05a05", pf::Value::null(), "SOUTH", pf::Value::null(),
                                  pf::toValue(Codes{"c09a09", "o03a03"})});
             c.call("setCurrentPlayer", {"WEST"});
             c.call("onCapture",
                    {"p09a09", pf::Value::null(), "WEST", pf::Value::null(), pf::toValue(Codes{"o03a03"})});
             c.call("setCurrentPlayer", {"SOUTH"});
             // Long enough for both captures to finish, so that only the steal is moving in the
             // picture.
             c.advance(6000);
             c.call("onCaptureFromPlayer", {"o09a09", pf::Value::null(), "WEST", "SOUTH"});
             // Half a second stops the card on its way; a longer wait could show it already
             // landed.
             c.advance(500);
         }},
        {"end", "the end of the match: the table cleared behind the end screen",
         [](ShotContext& c) {
             firstDeal(c);
             c.call("endGame",
                    {pf::Value(pf::Map::make({{"SOUTH", 21}, {"WEST", 12}, {"NORTH", 9}, {"EAST", 6}}))});
             // The wait gives the table time to clear after endGame.
             c.advance(4000);
         }},
    };
    return s;
}

const TableShotsRegistrar roubamontePictures(TableShotsRegistrar::GAME,
                                             [] { return std::vector<TableShots>{roubamonteShots()}; });

}  // namespace

}  // namespace zt::tools
