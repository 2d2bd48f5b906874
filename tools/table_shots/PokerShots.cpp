// The poker tables' states at 4, 6 and 8 seats, driven as the server drives them: the deal, a betting
// round with every control, an all-in, the showdown; and a draw-poker hand in its change of cards.
#include "TableShots.h"
#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"

namespace zt::tools {

namespace {

using pf::Value;

// Takes literal codes, so a hand can be written in place; cards({}) gives an empty list, not a
// null value.
Value cards(std::initializer_list<const char*> codes) {
    auto l = pf::List::make();
    for (const char* c : codes) l->push_back(Value(c));
    return Value(l);
}

Value seatList(const std::vector<std::string>& seats) {
    auto l = pf::List::make();
    for (const auto& s : seats) l->push_back(Value(s));
    return Value(l);
}

// Uses only the seat's first letter, as an index: "C" gives 2 and so "caio". The seat must begin
// with a letter from A to H, since nothing checks the range.
const char* nickOf(const std::string& seat) {
    static const char* nicks[] = {"ana", "bot-bia",  "caio", "bot-duda",
                                  "edu", "bot-fabi", "gabi", "bot-hugo"};
    return nicks[seat[0] - 'A'];
}

// The cast is unchecked. It holds because the tables in this file are opened as PokerGameScreen.
PokerGameScreen& poker(ShotContext& c) {
    return static_cast<PokerGameScreen&>(c.table);
}

// Takes the seats from the open screen instead of a fixed list, so one function fills tables of
// any size used here. The avatar number comes from the letter: "A" gives av01 and "H" gives av08.
void seatAll(ShotContext& c) {
    for (const auto& seat : poker(c).tempDirections) {
        c.call("enterPlayer", {seat, nickOf(seat), "av0" + std::to_string(seat[0] - 'A' + 1)});
        c.call("updatePlayerCash", {seat, 5000});
    }
    // The wait comes before the search so that a dialog opened by the seating has time to appear.
    c.advance(4000);
    // A table with free chairs asked for the bots' level at once; the pictures seat every chair themselves.
    if (c.find("BotDificultyDialog")) c.tap("playButton");
}

/// The blinds after the dealer, the deal of two cards each.
void texasDeal(ShotContext& c) {
    seatAll(c);
    // The later steps rely on these places: seats[1] deals, seats[2] posts the small blind and
    // seats[3] the big one. The table therefore needs at least four seats.
    const auto& seats = poker(c).tempDirections;
    c.call("beginDistribution2", {false});
    c.call("setDealer", {seats[1], seats[2], seats[3], 0});
    // The last argument is the cash left after the bet: 5000 - 25 = 4975 here and 5000 - 50 = 4950
    // for the big blind.
    c.call("playerBet", {seats[2], 25, "SMALL_BLIND", 4975});
    c.call("playerBet", {seats[3], 50, "BIG_BLIND", 4950});
    // The two codes are the user's own cards; allInHands repeats them, so change both together.
    c.call("distributePokerTexas", {seatList(seats), cards({"c01", "e13"}), false});
    c.call("updateRisco", {2});
    c.advance(4000);
}

/// After the deal the small blind's turn comes: the user's auto-action boxes stand in for the buttons.
void texasBoxes(ShotContext& c) {
    texasDeal(c);
    const auto& seats = poker(c).tempDirections;
    c.call("setCurrentPlayer", {seats[2]});
    c.call("showPokerPlayTime", {20000, seats[2]});
    c.advance(1500);
}

/// Every seat but the user calls or raises before the user's turn; the user raises with plus.
void texasBetting(ShotContext& c) {
    texasDeal(c);
    const auto& seats = poker(c).tempDirections;
    // Starts after the big blind at seats[3]. With six seats, seats[4] raises and seats[5] calls;
    // with four the loop does not run at all.
    for (size_t i = 4; i < seats.size(); ++i)
        c.call("playerBet", {seats[i], i == 4 ? 150 : 50, i == 4 ? "RAISE" : "CALL", 4850});
    // At a four-seat table nobody sits after the big blind, so the dealer makes the raise that the
    // user has to answer.
    if (seats.size() <= 4) c.call("playerBet", {seats[1], 150, "RAISE", 4850});
    c.call("updatePotCash", {0});
    // The 150 is the size of the raise above and the amount texasFlop later calls with.
    c.call("setBetRange", {150, 50, -1});
    c.call("setCurrentPlayer", {"A"});
    c.call("showPokerPlayTime", {20000, "A"});
    c.advance(3000);
    // The taps need the user's controls on the screen, which is why the turn is given and three
    // seconds pass first.
    c.tap("button_plus");
    c.tap("button_plus");
    c.advance(500);
}

void texasFlop(ShotContext& c) {
    texasBetting(c);
    c.tap("button_call");
    c.advance(300);
    // The tap only presses the button; the bet itself arrives as a server call, as for the other
    // seats, and leaves 5000 - 150 = 4850.
    c.call("playerBet", {"A", 150, "CALL", 4850});
    c.call("updatePotCash", {600});
    // Board cards are sent one per call. These three and the two that texasAllIn adds make the
    // five of the showdown.
    for (const char* card : {"o10", "p11", "c12"}) c.call("distributeCommunityCard", {card, false});
    c.call("showHandsOrder", {2, "Flush", "Full house", "Four of a kind", "FOK", "FULL_HOUSE", "FLUSH"});
    c.advance(4000);
}

/// The cards face up at the all-in: the dealer's seat, the user and the last seat, the two low sides.
Value allInHands(const std::vector<std::string>& seats) {
    // Used for both the all-in and the showdown, so the cards turned up in the first are the same
    // in the second.
    auto hands = pf::Map::make();
    hands->put(seats[1], cards({"p09", "p08"}));
    hands->put(seats.back(), cards({"o07", "c03"}));
    hands->put("A", cards({"c01", "e13"}));
    return Value(hands);
}

void texasAllIn(ShotContext& c) {
    texasFlop(c);
    const auto& seats = poker(c).tempDirections;
    // Each of the three players bets the 4850 left after the 150, which brings their cash to 0.
    c.call("playerBet", {seats[1], 4850, "ALL_IN_RAISE", 0});
    c.call("playerBet", {"A", 4850, "ALL_IN_CALL", 0});
    c.call("playerBet", {seats.back(), 4850, "ALL_IN_CALL", 0});
    c.call("allInState", {allInHands(seats)});
    // The pot of 600 from the flop plus three bets of 4850 is 600 + 14550 = 15150, the sum the
    // showdown then pays out.
    c.call("updatePotCash", {15150});
    c.call("distributeCommunityCard", {"e09", false});
    c.call("distributeCommunityCard", {"o01", false});
    c.advance(9000);
}

void texasShowdown(ShotContext& c) {
    texasAllIn(c);
    const auto& seats = poker(c).tempDirections;
    // The hand names are plain text sent with the call; nothing here works them out from the
    // cards.
    auto types = pf::Map::make();
    types->put(seats[1], Value("one pair"));
    types->put(seats.back(), Value("high card"));
    types->put("A", Value("straight"));
    // The winner is given both as the nick "ana", which nickOf gives to seat A, and as the seat
    // itself. The five marked cards are the user's two and the three of the flop, a run from ten
    // to ace.
    c.call("showdown",
           {"ana", 15150, allInHands(seats), Value(types), cards({"c01", "e13", "c12", "p11", "o10"}),
            cards({}), false, pf::Value::list({"A"})});
    c.advance(2500);
}

TableShots texasTable(int size) {
    TableShots s;
    s.table = "poker_texas" + std::to_string(size);
    s.open = [size](TableStage& stage) {
        PokerClips::registerAll();
        return stage.open<PokerGameScreen>("POKERTEXAS", "GALERA", "P1",
                                           pf::Value::list({1, size, "ABONADOS_3"}));
    };
    // Apart from the boxes, which branch off after the deal, each step function first runs the one
    // before it, back to seatAll. A change to the deal or the betting therefore shows in the later
    // pictures too.
    s.shots = {
        {"deal", "the dealer and blind buttons, the blinds' labels and chips, two cards at every seat",
         texasDeal},
        {"boxes",
         "another seat's turn: the fold and call boxes in place of the buttons, the call box with the "
         "amount to call",
         texasBoxes},
        {"betting",
         "the user's turn: fold, call and raise with the amount, the slider with its coin, minus and plus; "
         "the "
         "others' raise and calls with their chips",
         texasBetting},
        {"flop", "three board cards, the bets swept into the pot with its piles, the order of hands",
         texasFlop},
        {"allin", "three players all in, their cards face up at the showdown places, five board cards",
         texasAllIn},
        {"showdown", "the winner's hand name, the winning cards marked, the pot flying to the winner",
         texasShowdown},
    };
    return s;
}

// Plays a draw hand up to the change of cards. The user's two cards are only selected and no
// change is sent for seat A, so they stay chosen in the picture.
void drawChange(ShotContext& c) {
    seatAll(c);
    const auto& seats = poker(c).tempDirections;
    c.call("beginDistribution2", {false});
    c.call("setDealerClassic", {seats[1], 0});
    c.call("playersPingo", {seatList(seats), 50});
    c.call("distributePokerClassic", {seatList(seats), cards({"o13", "c02", "e01", "p05", "c10"}), false});
    c.advance(5000);
    c.call("setPlayerInterfaceChange", {false, true});
    c.call("setPlayerInterfaceChange", {true, false});
    c.call("setCurrentPlayer", {"A"});
    c.advance(1500);
    auto& t = poker(c);
    // The user picks two cards to change.
    const auto hand = t.handOf("A");
    // Without exactly five cards the taps are skipped and the rest still runs, so the indexes
    // below cannot go out of range.
    if (hand.size() == 5) {
        c.stage.tap(hand[0]);
        c.stage.tap(hand[1]);
    }
    c.call("changeCards", {seats[1], pf::Value::list({}), 3});
    c.call("changeCards2", {seats[1]});
    c.advance(3000);
}

/// The draw-poker showdown: five cards face up at the user's seat, seat D's and the last seat's.
void drawShowdown(ShotContext& c) {
    drawChange(c);
    const auto& seats = poker(c).tempDirections;
    auto hands = pf::Map::make();
    // The dealt hand with c13 in place of c02, which gives the pair of thirteens marked below.
    hands->put("A", cards({"o13", "c13", "e01", "p05", "c10"}));
    const std::string other = seats.size() > 3 ? seats[3] : seats.back();
    hands->put(other, cards({"p09", "p08", "o07", "c03", "e02"}));
    hands->put(seats.back(), cards({"c04", "o04", "e11", "p12", "c06"}));
    auto types = pf::Map::make();
    types->put("A", Value("one pair"));
    types->put(other, Value("high card"));
    types->put(seats.back(), Value("one pair"));
    // The first list marks the pair and the second the kicker, a list the Texas showdown sends
    // empty.
    c.call("showdown", {"ana", 1200, Value(hands), Value(types), cards({"o13", "c13"}), cards({"e01"}), false,
                        pf::Value::list({"A"})});
    c.advance(2500);
}

TableShots drawTable(int size) {
    TableShots s;
    s.table = "poker_draw" + std::to_string(size);
    s.open = [size](TableStage& stage) {
        PokerClips::registerAll();
        return stage.open<PokerGameScreen>("POKER", "GALERA", "P1",
                                           pf::Value::list({1, size, "INICIANTES_1"}));
    };
    s.shots = {
        {"change",
         "five cards at every seat, the user's sorted with two chosen, another seat's change dealt, "
         "the change button",
         drawChange},
        {"showdown", "five cards face up at three seats, the winner's pair and kicker marked", drawShowdown},
    };
    return s;
}

// Sizes must stay from four to eight: texasDeal reads seats[3], and nickOf has eight names.
const TableShotsRegistrar pokerPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{texasTable(4), texasTable(6), texasTable(8), drawTable(4), drawTable(8)};
});

}  // namespace

}  // namespace zt::tools
