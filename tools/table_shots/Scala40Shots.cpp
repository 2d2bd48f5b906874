// The Scala 40 table in its states, driven from a fresh online table through its published methods as the
// server drives it: a deal with the first card turned up, a board crowded with the melds of four players,
// boards that fill the board's area or run a long meld past it, the joker suit dialog, the guided first
// deal's overlay, and the end of a deal with the hands shown face up.
#include <algorithm>

#include "TableShots.h"
#include "cacheta/system/CachetaFacts.h"
#include "scala40/Scala40Clips.h"
#include "scala40/Scala40GameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

using Ids = std::vector<std::string>;

// Takes a vector of pairs so that one braced list can mix lists, numbers and strings as values. A
// new map is made on each call, so two messages never share one.
pf::MapPtr scala40Map(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return m;
}

// Codes read as suit letter, two-digit value, deck letter and "00", so "c10b00" is a ten of suit c
// from deck b; x00a00 is a joker. Each of the four hands has thirteen cards and no code occurs
// twice among them. crowdedBoard lays melds and discards out of these hands, so a card changed
// here must be changed there too.
const Ids kScala40South = {"c01a00", "c02a00", "c03a00", "o07a00", "e07a00", "p07a00", "x00a00",
                           "o11a00", "o12a00", "e13a00", "p04b00", "c10b00", "e05a00"};
const Ids kScala40West = {"o01a00", "o02a00", "o03a00", "o04a00", "c08a00", "e08a00", "p08a00",
                          "c11a00", "c12a00", "c13a00", "e02a00", "p02a00", "o05b00"};
const Ids kScala40North = {"e09a00", "e10a00", "e11a00", "e12a00", "p09a00", "c09a00", "o09a00",
                           "p11a00", "p12a00", "p13a00", "c04a00", "o06a00", "e06b00"};
const Ids kScala40East = {"p01a00", "e01a00", "o01b00", "c05a00", "c06a00", "c07a00", "o10a00",
                          "p10a00", "e10b00", "y00a00", "o13a00", "p03a00", "e03b00"};

// The arguments run south, west, north, east, the order in which the seats take their turns in
// crowdedBoard and lockedTable.
pf::Value scala40Points(int south, int west, int north, int east) {
    return pf::Value(scala40Map({{"SOUTH", south}, {"WEST", west}, {"NORTH", north}, {"EAST", east}}));
}

/// The four seats sit down and a deal begins.
void seatScala40(ShotContext& c) {
    for (const auto& [seat, nick, avatar] :
         {std::tuple{"SOUTH", "ana", "av01"}, std::tuple{"WEST", "bia", "av02"},
          std::tuple{"NORTH", "caio", "av03"}, std::tuple{"EAST", "duda", "av04"}})
        c.call("enterPlayer", {seat, nick, avatar});
    c.advance(2000);
    // The nicks here repeat those sent with enterPlayer, seat by seat; a change to one list has to
    // be made in the other.
    c.call("beginDistributionScala40",
           {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}),
            pf::Value(scala40Map({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}})),
            false, 101});
}

/// The seats sit down, the hands are dealt and the turned card goes up, the next one on the draw pile.
void dealScala40(ShotContext& c, const pf::MapPtr& hands, const std::string& turned, const std::string& next,
                 const pf::Value& points) {
    // The order is that of a real deal: seats, hands, points, turned card, then the first turn.
    // The calls after the seating follow one another without a pause, and the single wait of 7000
    // ms at the end has to cover all their animations.
    seatScala40(c);
    c.call("distributeCardsScala40",
           {108, pf::toValue(Ids{}), pf::Value(hands), "SOUTH", turned, false, "SOUTH", true});
    c.call("updateScore", {points});
    // `next` becomes the top of the draw pile, so the first boughtFromDrawDeck after the deal has
    // to name that same card.
    c.call("moveFirstCardToTrash", {turned, next});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(7000);
}

// The turned card o08b00 and the next card c13b00 are in none of the four hands. Callers that go
// on with a purchase by SOUTH draw c13b00, as this deal leaves it on top of the pile.
void seatAndDealScala40(ShotContext& c) {
    dealScala40(c,
                scala40Map({{"SOUTH", pf::toValue(kScala40South)},
                            {"WEST", pf::toValue(kScala40West)},
                            {"NORTH", pf::toValue(kScala40North)},
                            {"EAST", pf::toValue(kScala40East)}}),
                "o08b00", "c13b00", scala40Points(12, 35, 70, 88));
}

/// Each seat lays its melds down in turn until the board holds fourteen melds of four players.
void crowdedBoard(ShotContext& c) {
    seatAndDealScala40(c);
    // Each purchase names the card drawn and the one that then lies on top, and the next seat
    // draws that one: c13b00, e04b00, p05b00, o02b00, with c06b00 left on top. Changing one code
    // means changing its neighbour in the chain.
    c.call("boughtFromDrawDeck", {"SOUTH", "c13b00", "e04b00"});
    std::vector<Ids> board;
    // The board is shared by all four turns and only grows. Each call sends the whole board so far
    // and the index of the meld just added: WEST's first meld is the fourth on the board, so it
    // goes out with index 3.
    auto lay = [&](const std::string& seat, const std::vector<Ids>& melds) {
        for (const auto& m : melds) {
            board.push_back(m);
            c.call("moveMeldToBoard", {seat, pf::toValue(board), static_cast<int>(board.size()) - 1});
        }
    };
    lay("SOUTH",
        {{"c01a00", "c02a00", "c03a00"}, {"o07a00", "e07a00", "p07a00"}, {"o11a00", "o12a00", "x00a00"}});
    // The joker was laid beside o11a00 and o12a00, so it is given their suit, o. The call follows
    // the meld, when the joker is already on the board.
    c.call("setSuitReplace", {"x00a00", "o"});
    // The discard comes from the cards left after the melds. SOUTH had thirteen, drew one, laid
    // nine and throws one, which leaves four; each of the other seats lays ten and keeps three.
    c.call("discardCard", {"SOUTH", "e13a00", 1});
    c.call("setCurrentPlayer", {"WEST"});
    c.call("boughtFromDrawDeck", {"WEST", "e04b00", "p05b00"});
    lay("WEST", {{"o01a00", "o02a00", "o03a00", "o04a00"},
                 {"c08a00", "e08a00", "p08a00"},
                 {"c11a00", "c12a00", "c13a00"}});
    c.call("discardCard", {"WEST", "o05b00", 2});
    c.call("setCurrentPlayer", {"NORTH"});
    c.call("boughtFromDrawDeck", {"NORTH", "p05b00", "o02b00"});
    lay("NORTH", {{"e09a00", "e10a00", "e11a00", "e12a00"},
                  {"p09a00", "c09a00", "o09a00"},
                  {"p11a00", "p12a00", "p13a00"}});
    c.call("discardCard", {"NORTH", "e06b00", 3});
    c.call("setCurrentPlayer", {"EAST"});
    c.call("boughtFromDrawDeck", {"EAST", "o02b00", "c06b00"});
    lay("EAST", {{"p01a00", "e01a00", "o01b00"},
                 {"c05a00", "c06a00", "c07a00"},
                 {"o10a00", "p10a00", "e10b00", "y00a00"}});
    // This joker completes a set of tens that has o, p and e, so it takes the one suit absent from
    // it, c.
    c.call("setSuitReplace", {"y00a00", "c"});
    c.call("discardCard", {"EAST", "e03b00", 4});
    c.call("updateScore", {scala40Points(12, 35, 70, 88)});
    c.call("setCurrentPlayer", {"SOUTH"});
    // No time passes between the calls of the four turns above, so this one wait has to be long
    // enough for all the melds, draws and discards to finish.
    c.advance(20000);
}

/// Melds of the given sizes laid as a rebuild lays them, none of their cards from the hands dealt, at
/// east's turn.
void boardOf(ShotContext& c, const std::vector<size_t>& sizes) {
    // The hands are dealt as usual and stay whole: the melds are made from codes outside them, so
    // no card shows both in a hand and on the board.
    seatAndDealScala40(c);
    Ids dealt;
    for (const auto* hand : {&kScala40South, &kScala40West, &kScala40North, &kScala40East})
        dealt.insert(dealt.end(), hand->begin(), hand->end());
    // Of the 104 codes built below, 50 are in the hands (the two jokers dealt are never built),
    // which leaves 54: 45 from deck b, then 9 from deck a. That is the most cards all the sizes
    // together can ask for.
    Ids free;
    for (const char* deck : {"b", "a"})
        for (const char suit : std::string("ceop"))
            for (int v = 1; v <= 13; ++v) {
                // Values below ten get a leading zero so that the code matches the form used in
                // the hands: suit e, value 7, deck b gives "e07b00".
                const std::string code =
                    std::string(1, suit) + (v < 10 ? "0" : "") + std::to_string(v) + deck + "00";
                if (std::find(dealt.begin(), dealt.end(), code) == dealt.end()) free.push_back(code);
            }
    std::vector<Ids> board;
    size_t at = 0;
    for (const size_t n : sizes) {
        // Stops at the first size that no longer fits and drops it with all that follow, without
        // an error. Ten melds of five use 50 of the 54 codes; an eleventh would need 55 and would
        // not be laid.
        if (at + n > free.size()) break;
        // Melds are plain slices of the free list, cut by length and not checked against the rules
        // of the game. With sizes of five the third is c12b00, c13b00, e01b00, e02b00, e04b00,
        // which crosses from one suit to the next.
        board.emplace_back(free.begin() + static_cast<long>(at), free.begin() + static_cast<long>(at + n));
        at += n;
    }
    c.call("setCurrentPlayer", {"EAST"});
    // One call carries the complete board, with an empty seat and index -1, since no single seat
    // or meld is the one being laid. crowdedBoard instead sends a seat and an index for each meld.
    c.call("moveMeldToBoard", {"", pf::toValue(board), -1});
    c.advance(3000);
}

/// Every seat opens with three sets of four at its first turn and keeps one card: the table locks.
void lockedTable(ShotContext& c) {
    // The seats stand in turn order, and each list is laid out for the loop below: three sets of
    // four in a row, then the one card the seat keeps. Moving a card within a list changes the
    // sets that reach the board.
    const std::vector<std::pair<std::string, Ids>> hands{
        {"SOUTH",
         {"o06a00", "e06a00", "c06a00", "p06a00", "o09a00", "e09a00", "c09a00", "p09a00", "o12a00", "e12a00",
          "c12a00", "p12a00", "p13b00"}},
        {"WEST",
         {"o02a00", "e02a00", "c02a00", "p02a00", "o04a00", "e04a00", "c04a00", "p04a00", "o10a00", "e10a00",
          "c10a00", "p10a00", "e13b00"}},
        {"NORTH",
         {"o01b00", "e01b00", "c01b00", "p01b00", "o05b00", "e05b00", "c05b00", "p05b00", "o03b00", "e03b00",
          "c03b00", "p03b00", "e13a00"}},
        {"EAST",
         {"o02b00", "e02b00", "c02b00", "p02b00", "o04b00", "e04b00", "c04b00", "p04b00", "o10b00", "e10b00",
          "c10b00", "p10b00", "c12b00"}}};
    auto dealt = pf::Map::make();
    for (const auto& [seat, cards] : hands) dealt->put(seat, pf::toValue(cards));
    dealScala40(c, dealt, "o07a00", "e07a00", scala40Points(0, 0, 0, 0));
    // One card per turn, in the order of `hands`. The first must equal the next card given to
    // dealScala40 above, and none of them may be in a hand.
    const Ids drawn{"e07a00", "c07a00", "p07a00", "o08a00"};
    std::vector<Ids> board;
    int pile = 1;
    for (size_t i = 0; i < hands.size(); ++i) {
        const auto& [seat, cards] = hands[i];
        c.call("setCurrentPlayer", {seat});
        // The card left on top is the one the next seat draws. The last seat has no successor in
        // `drawn`, so e08a00 is given instead of reading past the end.
        c.call("boughtFromDrawDeck", {seat, drawn[i], i + 1 < drawn.size() ? drawn[i + 1] : "e08a00"});
        for (size_t m = 0; m < 3; ++m) {
            // Set m covers positions 4m to 4m + 3, so m = 1 takes cards 4 to 7. Position 12 is
            // never reached and remains in the hand.
            board.push_back(
                Ids(cards.begin() + static_cast<long>(m * 4), cards.begin() + static_cast<long>(m * 4 + 4)));
            c.call("moveMeldToBoard", {seat, pf::toValue(board), static_cast<int>(board.size()) - 1});
        }
        // The drawn card is thrown away again: 13 + 1 - 12 - 1 leaves one card. `pile` is raised
        // before it is passed, so the four discards send 2, 3, 4 and 5.
        c.call("discardCard", {seat, drawn[i], ++pile});
        // Each turn is played out before the next begins, unlike crowdedBoard, which waits once at
        // its end.
        c.advance(6000);
    }
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("errorMessage", {"dominoLocked"});
    c.advance(1200);
}

TableShots scala40Shots() {
    TableShots s;
    s.table = "scala40";
    s.open = [](TableStage& stage) {
        Scala40Clips::registerAll();
        CachetaFacts::installWorker();
        // The shared list is rebuilt from the configured one on each opening, not extended in
        // place. The assignment replaces whatever the opening of another table had put there.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",scala40";
        return stage.open<Scala40GameScreen>("SCALA40", "GALERA");
    };
    // Each entry seats the players and deals for itself, directly or through a helper, so no
    // picture depends on the one before it.
    s.shots = {
        {"deal",
         "four seats, the user's thirteen cards in value order with their meld marks, the others' backs, the "
         "draw pile with its count and the first card turned up",
         [](ShotContext& c) { seatAndDealScala40(c); }},
        {"turnRing", "west's turn: the ring around west's avatar half filled, clockwise from the right",
         [](ShotContext& c) {
             seatAndDealScala40(c);
             c.call("setCurrentPlayer", {"WEST"});
             // The ring fills with the time of the turn, so this wait decides how much of it the
             // picture shows.
             c.advance(30500);
         }},
        {"crowdedBoard", "twelve melds of four players on the board, the hands of the side seats shorter",
         [](ShotContext& c) { crowdedBoard(c); }},
        {"fullBoard",
         "ten melds of five, more than the board holds, their clips taken from the stock: the cards small "
         "enough to leave the open button, the piles' counts, the user's hand and every seat clear",
         [](ShotContext& c) { boardOf(c, std::vector<size_t>(10, 5)); }},
        {"longRun",
         "five melds, a run of eleven opening the fourth row, at east's turn: upright the cards a step "
         "smaller than the board's search gives, so that the run ends short of east's ring and points",
         [](ShotContext& c) {
             // The sizes add up to 35, below the 54 free codes, so none is dropped. The fourth is
             // the long one the picture is about.
             boardOf(c, {7, 4, 7, 11, 6});
         }},
        {"suitChoice", "the joker suit dialog above the user's joker",
         [](ShotContext& c) {
             seatAndDealScala40(c);
             // The turn is stopped after the draw, with nothing laid yet, so the joker x00a00 is
             // still in the hand for the dialog to stand above.
             c.call("boughtFromDrawDeck", {"SOUTH", "c13b00", "e04b00"});
             c.call("showChooseSuitDialog",
                    {pf::toValue(Ids{"o", "c"}), pf::toValue(Ids{"x00a00", "o12a00", "c12a00"})});
             c.advance(3000);
         }},
        {"tutorial", "the guided first deal's first step over the table, clear of the hand and the piles",
         [](ShotContext& c) {
             seatAndDealScala40(c);
             c.call("setShowTutorial", {true});
             // The deal already gave SOUTH the turn, but before the tutorial was switched on, so
             // the turn is announced once more.
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(2000);
         }},
        {"tutorialLaterTurn",
         "the guided deal's tenth step at a later turn of the user, over a crowded board: the panel whole on "
         "the screen, over as little of the melds and the hand as the board leaves",
         [](ShotContext& c) {
             crowdedBoard(c);
             c.call("setShowTutorial", {true});
             // crowdedBoard ends at SOUTH's turn. Passing through WEST makes the next call a real
             // change of turn to the user.
             c.call("setCurrentPlayer", {"WEST"});
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(1000);
             // Nine taps lead from the first step to the tenth, with 300 ms after each before the
             // button is tapped again.
             for (int step = 1; step <= 9; ++step) {
                 c.tap("realButton");
                 c.advance(300);
             }
             // The turn leaves the user and comes back with the tutorial standing at its tenth
             // step, which makes this the later turn to be pictured.
             c.call("setCurrentPlayer", {"WEST"});
             c.advance(1000);
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(2000);
         }},
        {"locked",
         "twelve sets of four on the board, each seat holding one card, and the message that "
         "the table is locked",
         [](ShotContext& c) { lockedTable(c); }},
        {"endOfDeal", "the board, the other hands face up and the knock title after a deal ends",
         [](ShotContext& c) {
             crowdedBoard(c);
             // Measured against the 12, 35, 70 and 88 sent before, SOUTH adds nothing, WEST 10,
             // NORTH 25 and EAST 16.
             c.call("endMatch", {scala40Points(12, 45, 95, 104)});
             c.advance(3000);
         }},
        {"endOfEarlyDeal",
         "a deal ended at its first turn: the three other hands of thirteen face up, each card's value and "
         "suit showing, clear of the scoreboard's tab, the avatars, the badges and the user's buttons",
         [](ShotContext& c) {
             // Nothing is drawn or laid before the end, so all the hands are still at their full
             // thirteen cards.
             seatAndDealScala40(c);
             c.call("endMatch", {scala40Points(12, 45, 95, 104)});
             c.advance(3000);
         }},
    };
    return s;
}

// Nothing refers to this object by name: constructing it during static initialisation is what
// registers the table. It hands over a function that builds the list, not the list itself.
const TableShotsRegistrar scala40Pictures(TableShotsRegistrar::GAME,
                                          [] { return std::vector<TableShots>{scala40Shots()}; });

}  // namespace

}  // namespace zt::tools
