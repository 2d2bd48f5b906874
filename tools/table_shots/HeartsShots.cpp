// The Hearts table in its states, driven from a fresh online table through its published methods as
// the server drives it: the deal, the pass with three cards raised and the change spots filled, a
// crowded trick with the penalty counters, and the ranked end-of-hand panel.
#include "TableShots.h"
#include "hearts/HeartsClips.h"
#include "hearts/HeartsGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

constexpr int kHeartsSettleMs = 2000;
// The order matches heartsHands: seat k holds hands[k], with South at 0. Reordering one without
// the other would move cards from the wrong seat.
const char* const HEARTS_SHOT_SEATS[] = {"SOUTH", "WEST", "NORTH", "EAST"};

// For "p" and 1 this gives p01a01. Six characters and the terminator fit the eight bytes as long
// as the suit is one letter and the value has at most two digits.
std::string heartsCode(const char* suit, int value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02da%02d", suit, value, value);
    return buf;
}

/// The whole deck dealt a card a seat in turn, South's hand in suit order.
std::vector<std::vector<std::string>> heartsHands() {
    // The counter runs on from suit to suit, so the 52 cards come out at 13 a hand although a suit
    // does not divide by four: South gets p01, p05, p09, p13 and then o04, as o01 falls to West.
    // Each call gives the same hands, which lets a shot ask again for the cards heartsDeal dealt.
    std::vector<std::vector<std::string>> out(4);
    int i = 0;
    for (const char* suit : {"p", "o", "e", "c"})
        for (int v = 1; v <= 13; ++v) out[static_cast<size_t>(i++ % 4)].push_back(heartsCode(suit, v));
    return out;
}

void heartsDeal(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(kHeartsSettleMs);
    c.call("beginDistribution");
    c.call("createDeck", {52});
    const auto hands = heartsHands();
    pf::List lists;
    for (const auto& h : hands) lists.push_back(pf::toValue(h));
    // The list is itself the argument list: four arguments, one hand each, South's first.
    c.call("distributeHearts", lists);
    c.advance(4000);
    c.call("handSorted", {"SOUTH", pf::toValue(hands[0])});
    c.advance(1500);
    c.call("updatePoints", {pf::toValue(std::vector<int>{12, 30, 4, 17})});
}

TableShots heartsShots() {
    TableShots s;
    s.table = "hearts";
    s.open = [](TableStage& stage) {
        HeartsClips::registerAll();
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",hearts";
        return stage.open<HeartsGameScreen>("HEARTS", "GALERA");
    };
    s.shots = {
        {"deal",
         "four seats, the user's thirteen cards sorted along the bottom, the others' backs, the totals",
         [](ShotContext& c) { heartsDeal(c); }},
        {"pass",
         "the pass dialog, three of the user's cards raised, the other seats' cards on their change spots",
         [](ShotContext& c) {
             heartsDeal(c);
             c.call("needToPassCards");
             c.advance(500);
             // A cast to a reference throws if the table is of another type. The loop below raises
             // the cards at 1, 3 and 5 without a bounds check, so the deal must have filled the
             // user's hand by now.
             auto& t = dynamic_cast<HeartsGameScreen&>(c.table);
             for (int i = 0; i < 3; ++i) t.onPassSelect(t.southHandList[static_cast<size_t>(2 * i + 1)]);
             const auto hands = heartsHands();
             // Starts at 1 because South's cards stay raised in the hand; passAll starts at 0 and
             // moves South's too.
             for (size_t k = 1; k < 4; ++k)
                 c.call("moveCardsToChangePile",
                        {pf::toValue(std::vector<std::string>{hands[k][0], hands[k][1], hands[k][2]}),
                         HEARTS_SHOT_SEATS[k]});
             c.advance(2500);
         }},
        {"passAll", "every seat's three cards on its change spots, clear of the hands, pictures and counters",
         [](ShotContext& c) {
             heartsDeal(c);
             c.call("needToPassCards");
             c.advance(500);
             const auto hands = heartsHands();
             for (size_t k = 0; k < 4; ++k)
                 c.call("moveCardsToChangePile",
                        {pf::toValue(std::vector<std::string>{hands[k][0], hands[k][1], hands[k][2]}),
                         HEARTS_SHOT_SEATS[k]});
             c.advance(2500);
         }},
        {"trick", "a trick in the middle with the winning crown, the penalty counters by the piles",
         [](ShotContext& c) {
             heartsDeal(c);
             const auto h = heartsHands();
             c.call("playPiece", {"SOUTH", h[0][0]});
             c.call("playPiece", {"WEST", h[1][0]});
             c.call("playPiece", {"NORTH", h[2][0]});
             c.call("playPiece", {"EAST", h[3][0]});
             c.call("endTurn", {"EAST"});
             // East leads the second trick with c13, and South's c10 and West's c11 follow.
             // North's card is left out, so the trick stays open in the middle. No call here waits
             // for the one before, so the closing 6000 ms cover both tricks.
             c.call("playPiece", {"EAST", h[3][12]});
             c.call("playPiece", {"SOUTH", h[0][12]});
             c.call("playPiece", {"WEST", h[1][12]});
             c.call("setCurrentPlayer", {"NORTH"});
             c.advance(6000);
         }},
        {"endOfHand", "the end-of-hand panel ranking the four players by their totals",
         [](ShotContext& c) {
             heartsDeal(c);
             // Replaces the totals set by heartsDeal, and does so before the hand ends because the
             // panel ranks by them.
             c.call("updatePoints", {pf::toValue(std::vector<int>{22, 56, 9, 43})});
             c.call("endMatch", {pf::Map::make({{"SOUTH", 10}, {"WEST", 26}, {"NORTH", 0}, {"EAST", 0}})});
             c.advance(2500);
         }},
    };
    return s;
}

const TableShotsRegistrar heartsPictures(TableShotsRegistrar::GAME,
                                         [] { return std::vector<TableShots>{heartsShots()}; });

}  // namespace

}  // namespace zt::tools
