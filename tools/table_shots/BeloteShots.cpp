// The Belote table in its states, driven from a fresh server table through its published methods as the
// server drives it: the bid prompt over the first five cards and the turned card, a crowded trick with
// the contract box and the badges, and the end-of-hand panel.
#include "TableShots.h"
#include "belote/BeloteClips.h"
#include "belote/BeloteGameScreen.h"
#include "graphics/cards/Card.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Plays one fixed belote hand into the table and stops it at the moments to be pictured. The
// helpers build on each other: seatAndFirstDeal() seats four players and deals five cards each,
// takeAndDealAll() adds the bidding and the remaining cards, and diamondsLedToSouth() adds three
// plays of a trick. The end-of-hand state skips that chain and restores a finished hand between
// beginRefresh and endRefresh. All of them read the same beloteDeal(), so a changed card there
// must also be followed in the sorted hand, the plays and the turned card.
constexpr int kSettleMs = 2000;

// The order within a seat matters: the first five cards go out before the bidding, the rest after
// it. SOUTH lists seven because the turned c08a00 becomes its eighth, so 7 + 3 x 8 + 1 = 32 cards,
// the whole deck with no card twice.
const std::vector<std::pair<std::string, std::vector<std::string>>>& beloteDeal() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> deal = {
        {"SOUTH", {"c12a00", "c13a00", "o01a00", "o10a00", "e07a00", "p07a00", "e08a00"}},
        {"WEST", {"c11a00", "o07a00", "o08a00", "e01a00", "p01a00", "p08a00", "p09a00", "e09a00"}},
        {"NORTH", {"c01a00", "o09a00", "o11a00", "e10a00", "p10a00", "c09a00", "e11a00", "p11a00"}},
        {"EAST", {"c10a00", "o12a00", "o13a00", "e12a00", "p12a00", "e13a00", "p13a00", "c07a00"}}};
    return deal;
}

void seatAndFirstDeal(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(kSettleMs);
    c.call("beginDistribution");
    c.call("createDeck", {32});
    // Five cards to each of four seats take 20 of the 32, leaving 12 with the turned card among
    // them.
    for (const auto& [seat, cards] : beloteDeal())
        for (size_t i = 0; i < 5; ++i) c.call("distributeBelote", {seat, cards[i], false});
    c.call("showDeckTopCard", {"c08a00"});
    c.advance(6000);
}

void takeAndDealAll(ShotContext& c) {
    seatAndFirstDeal(c);
    // "*" passes and a suit letter takes, so three passes leave SOUTH to take hearts, the suit of
    // the turned card.
    c.call("onBid", {"WEST", "*"});
    c.call("onBid", {"NORTH", "*"});
    c.call("onBid", {"EAST", "*"});
    c.call("onBid", {"SOUTH", "c"});
    // The turned card goes to the taker first and is the one card dealt with the flag true. SOUTH
    // then gets two more and the other seats three each, which brings every hand to eight.
    c.call("distributeBelote", {"SOUTH", "c08a00", true});
    for (const auto& [seat, cards] : beloteDeal())
        for (size_t i = 5; i < cards.size(); ++i) c.call("distributeBelote", {seat, cards[i], false});
    c.advance(5000);
    // This must name exactly the eight cards SOUTH now holds, the seven of beloteDeal() and the
    // turned one, only in another order.
    c.call("handSorted",
           {"SOUTH", pf::toValue(std::vector<std::string>{"c08a00", "c12a00", "c13a00", "o01a00", "o10a00",
                                                          "e07a00", "e08a00", "p07a00"})});
    c.advance(2000);
}

/// West, North and East lay a diamond each and the turn comes to the user.
void diamondsLedToSouth(ShotContext& c) {
    // The led suit is diamonds, and SOUTH holds o01a00 and o10a00, so it has to follow with one of
    // these two. The king from EAST is the highest of the three laid; the ace that other states
    // play or drag beats it.
    takeAndDealAll(c);
    c.call("setCurrentPlayer", {"WEST"});
    c.call("playPiece", {"WEST", "o07a00"});
    c.call("playPiece", {"NORTH", "o11a00"});
    c.call("playPiece", {"EAST", "o13a00"});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(4000);
}

TableShots beloteShots() {
    TableShots s;
    s.table = "belote";
    s.open = [](TableStage& stage) {
        BeloteClips::registerAll();
        // Starts again from the configured list on each open instead of appending to the current
        // value, so belote is added once however many states are opened.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",belote";
        return stage.open<BeloteGameScreen>("BELOTE", "RANKEADA");
    };
    s.shots = {
        {"bid", "five cards each, the turned eight of hearts beside the deck, the take and pass buttons",
         [](ShotContext& c) {
             seatAndFirstDeal(c);
             c.call("onBid", {"WEST", "*"});
             c.call("setCurrentPlayer", {"SOUTH"});
             // The list holds the suits on offer; in this first round that is only hearts, the
             // suit of the turned card.
             c.call("mustBid", {pf::toValue(std::vector<std::string>{"c"})});
             c.advance(1500);
         }},
        {"trick",
         "three cards of a trick with their points and the crown, the led suit, the trump and contract boxes",
         [](ShotContext& c) { diamondsLedToSouth(c); }},
        {"hintsWaiting",
         "hints switched on while North is to play: the user's two diamonds, the cards it may play on "
         "West's lead, wear their points; West's card wears its own",
         [](ShotContext& c) {
             takeAndDealAll(c);
             c.call("setCurrentPlayer", {"WEST"});
             c.call("playPiece", {"WEST", "o07a00"});
             c.call("setCurrentPlayer", {"NORTH"});
             c.advance(1500);
             // Hints go on only after the turn has passed to NORTH, because the state shows them
             // while the user waits. The downcast holds because the open function of these shots
             // creates a BeloteGameScreen.
             static_cast<BeloteGameScreen&>(c.table).toggleHints(true);
             c.advance(100);
         }},
        {"trickWon",
         "the user's ace of diamonds crowned as it takes the trick, the led suit still marked until the "
         "cards "
         "reach the pile",
         [](ShotContext& c) {
             diamondsLedToSouth(c);
             c.call("playPiece", {"SOUTH", "o01a00"});
             c.advance(1000);
             c.call("endTurn", {"SOUTH"});
             // Kept short on purpose: the cards must still be on their way, and a longer advance
             // would let them reach the pile and lose the led suit's mark.
             c.advance(400);
         }},
        {"drag", "the user's ace of diamonds carried over the play area and lit there, the ten still raised",
         [](ShotContext& c) {
             diamondsLedToSouth(c);
             auto& table = static_cast<BeloteGameScreen&>(c.table);
             CardPtr ace;
             // rfind with position 0 tests only the start of the string, so the ace is found by
             // suit and value whatever the rest of its id says.
             for (const auto& card : table.southHandList)
                 if (card->value().rfind("o01", 0) == 0) ace = card;
             auto area = c.find("playArea");
             // Without the ace or the play area there is nothing to drag, and the state stays the
             // plain three-card trick.
             if (!ace || !area) return;
             auto& host = c.stage.host();
             const pf::Point from = pf::HeadlessHost::centerOf(*ace), to = pf::HeadlessHost::centerOf(*area);
             // The press, a halfway move and the last move each get some time of their own, so the
             // table sees a drag and not a jump. No release follows: letting go would end the drag
             // that the picture shows. The last point lies 60 left of and 60 below the centre of
             // the play area.
             host.pointerDown(from.x, from.y);
             c.advance(20);
             host.pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
             c.advance(50);
             host.pointerMove(to.x - 60, to.y + 60);
             c.advance(100);
         }},
        {"endOfHand",
         "the end-of-hand panel: both sides' cards, last trick, belote, contract, hand and total",
         [](ShotContext& c) {
             // The hand's end as a restore leaves it: the piles full, the trump and the pair known.
             c.call("beginRefresh");
             c.call("enterPlayer", {"SOUTH", "ana", "av01"});
             c.call("enterPlayer", {"WEST", "bia", "av02"});
             c.call("enterPlayer", {"NORTH", "caio", "av03"});
             c.call("enterPlayer", {"EAST", "duda", "av04"});
             std::vector<std::string> ours, theirs;
             // Splits the deal by side; the conditional yields one of the two vectors itself, so
             // push_back fills it directly. With the turned card added below, each side has 16
             // cards.
             for (const auto& [seat, cards] : beloteDeal())
                 for (const auto& card : cards)
                     (seat == "SOUTH" || seat == "NORTH" ? ours : theirs).push_back(card);
             ours.push_back("c08a00");
             // Each side's whole pile is filed under one of its seats, and the partner gets an
             // empty list, so no card is counted twice.
             c.call("refreshCaptured", {pf::Map::make({{"SOUTH", pf::toValue(ours)},
                                                       {"NORTH", pf::toValue(std::vector<std::string>{})},
                                                       {"WEST", pf::toValue(theirs)},
                                                       {"EAST", pf::toValue(std::vector<std::string>{})}}),
                                        "SOUTH", 20});
             c.call("refreshTrunfo", {"SOUTH", "c"});
             c.call("endRefresh");
             c.advance(9000);
             // The points are given here and not counted from the piles above. They agree with
             // each other: 112 + 70 = 182, the 162 of a hand plus 20 for the belote, while 212 is
             // 100 + 112 and 154 is 84 + 70, both under END_PTS.
             c.call(
                 "endMatch",
                 {pf::Map::make(
                     {{"TEAM1", 112}, {"TEAM2", 70}, {"TOTAL1", 212}, {"TOTAL2", 154}, {"END_PTS", 500}})});
             c.advance(2500);
         }},
    };
    return s;
}

// Takes a function that builds the shots rather than a finished list, so the list need not exist
// when this object is constructed during static initialisation.
const TableShotsRegistrar belotePictures(TableShotsRegistrar::GAME,
                                         [] { return std::vector<TableShots>{beloteShots()}; });

}  // namespace

}  // namespace zt::tools
