// The Spades table in its states, driven from a fresh online table through its published methods as
// the server drives it: the face-down deal with the first bid dialog, the number dialog, a crowded
// trick with the bid labels and the contract panel, and the end-of-hand panel.
#include "TableShots.h"
#include "spades/SpadesClips.h"
#include "spades/SpadesGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Covers the avatars' walk-in, 1 s of wait and 0.5 s of walk, with half a second to spare.
constexpr int kSpadesSettleMs = 2000;

// Writes the value twice, so value 1 of suit p gives p01a01. The buffer fits a one-letter suit and
// values of two digits: six characters and the terminator.
std::string spadesCode(const char* suit, int value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02da%02d", suit, value, value);
    return buf;
}

/// The whole deck dealt a card a seat in turn (SOUTH, NORTH, WEST, EAST), South's hand in suit order.
std::vector<std::vector<std::string>> spadesHands() {
    std::vector<std::vector<std::string>> out(4);
    // Runs on across the suits instead of restarting. As 13 is one more than a multiple of 4, each
    // suit starts one seat after the last: SOUTH gets p01, p05, p09, p13, then o04, and each seat
    // ends with 13 cards.
    int i = 0;
    for (const char* suit : {"p", "o", "c", "e"})
        for (int v = 1; v <= 13; ++v) out[static_cast<size_t>(i++ % 4)].push_back(spadesCode(suit, v));
    return out;
}

void spadesDeal(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(kSpadesSettleMs);
    c.call("beginDistribution");
    c.call("createDeck", {52});
    const auto hands = spadesHands();
    // Passed as the argument list itself, so distributeSpades receives four arguments, one hand
    // each, in the seat order of spadesHands.
    pf::List lists;
    for (const auto& h : hands) lists.push_back(pf::toValue(h));
    c.call("distributeSpades", lists);
    // The clock is manual: the deal plays out only in this advance, before the sorted hand
    // arrives.
    c.advance(4000);
    c.call("handSorted", {"SOUTH", pf::toValue(hands[0])});
    c.advance(1500);
}

// Needs a dealt table. It answers the dialog as the user would, then sends the four bids as the
// server would; South's 4 agrees with the tapped button4. A tap that finds nothing prints a line
// and the drive goes on.
void spadesBids(ShotContext& c) {
    c.call("needSetBid", {10});
    c.advance(300);
    c.tap("see_cards");
    c.advance(300);
    c.tap("button4");
    for (const auto& [seat, bid] :
         std::vector<std::pair<const char*, int>>{{"SOUTH", 4}, {"WEST", 3}, {"NORTH", 0}, {"EAST", -1}})
        c.call("setBid", {seat, bid});
    c.advance(1000);
}

TableShots spadesShots() {
    TableShots s;
    s.table = "spades";
    s.open = [](TableStage& stage) {
        SpadesClips::registerAll();
        // Must come after the stage's orientation(), which overwrites this list, and before the
        // table is made.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",spades";
        return stage.open<SpadesGameScreen>("SPADES", "GALERA");
    };
    s.shots = {
        {"deal", "four seats, every hand face down, the first bid dialog over the table",
         [](ShotContext& c) {
             spadesDeal(c);
             c.call("playerBetting", {"ana"});
             c.call("needSetBid", {10});
             c.advance(500);
         }},
        {"bid", "the number dialog: 1 to 10 available, 11 to 13 off, Nil; the user's cards face up",
         [](ShotContext& c) {
             spadesDeal(c);
             c.call("needSetBid", {10});
             c.advance(300);
             c.tap("see_cards");
             c.advance(500);
         }},
        {"trick", "a trick in the middle, the bid labels in their colours, the contract panel, a nil penalty",
         [](ShotContext& c) {
             spadesDeal(c);
             spadesBids(c);
             // Dealing is deterministic, so this second copy matches the cards on the table: WEST
             // plays p03, NORTH p02, EAST p04 and SOUTH p01.
             const auto h = spadesHands();
             c.call("setCurrentPlayer", {"WEST"});
             c.call("playPiece", {"WEST", h[2][0]});
             c.call("playPiece", {"NORTH", h[1][0]});
             c.call("playPiece", {"EAST", h[3][0]});
             c.call("playPiece", {"SOUTH", h[0][0]});
             // NORTH also leads the next trick. Index 6 is a seat's seventh card: 1 + 4 * 6 = 25
             // gives NORTH o13, and 3 + 24 = 27 gives EAST c02.
             c.call("endTurn", {"NORTH"});
             c.call("playPiece", {"NORTH", h[1][6]});
             c.call("playPiece", {"EAST", h[3][6]});
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(6000);
         }},
        {"endOfHand", "the end-of-hand panel with both partnerships' figures and the winner mark",
         [](ShotContext& c) {
             spadesDeal(c);
             // The figures add up: 50 + 2 = 52 for the first side, 60 - 100 = -40 for the second.
             // Bonus, penalty and nil are each sent for one side only.
             c.call("endMatch", {pf::Map::make({{"TEAM1", 52},
                                                {"TEAM2", -40},
                                                {"TOTAL1", 253},
                                                {"TOTAL2", 37},
                                                {"WINS1", 7},
                                                {"WINS2", 6},
                                                {"BIDS1", 5},
                                                {"BIDS2", 6},
                                                {"CONTRACT_POINTS1", 50},
                                                {"CONTRACT_POINTS2", 60},
                                                {"EXTRA_TRICK_BONUS1", 2},
                                                {"BAG_PENALTY2", -100},
                                                {"NIL1", 0}})});
             c.advance(3000);
         }},
    };
    return s;
}

const TableShotsRegistrar spadesPictures(TableShotsRegistrar::GAME,
                                         [] { return std::vector<TableShots>{spadesShots()}; });

}  // namespace

}  // namespace zt::tools
