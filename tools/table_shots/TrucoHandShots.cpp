// The Truco tables in the middle of a hand, as the server plays one: the deal,
// a truco call after the first cards, the end of a hand, the hand of eleven,
// an envido at the Spanish table and the tutorial over a dealt hand.
#include "TrucoShots.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "truco/TrucoGameScreen.h"
#include "utils/Register.h"

namespace zt::tools {

namespace {

// Plays scripted hands on the four-seat, Spanish and two-seat mineiro tables and stops at the
// moments worth a picture. trucoDeal seats the players and deals from kCards; userTurn, playRound
// and firstCards then carry the hand forward. Nothing here works out a winner or a score: the
// script states each result as the server would. kSeats, kCards and the nicknames in trucoDeal
// share one index per seat, so their order must stay the same. Calls take no time by themselves,
// and the wait after them decides which part of an animation is caught.
const std::vector<std::string> kSeats = {"SOUTH", "WEST", "NORTH", "EAST"};

// Every seat's three cards, in the order they are dealt.
const std::vector<std::vector<std::string>> kCards = {{"c07ac07", "e03ae03", "o05ao05"},
                                                      {"o04ao04", "c05ac05", "e06ae06"},
                                                      {"p06ap06", "o12ao12", "c13ac13"},
                                                      {"e04ae04", "p05ap05", "o06ao06"}};

// playPiece takes the seat and a flag as one list argument, after the card.
pf::Value seatPlay(const std::string& seat) {
    return pf::Value::list({seat, false});
}

// The empty card list leaves the user with the first row of kCards; only the score and the wait
// vary.
void deal(ShotContext& c, int ours, int theirs, int settleMs = 8000) {
    trucoDeal(c, ours, theirs, {}, settleMs);
}

// The turn is given before the play time is shown, the same order playRound uses for the other
// seats.
void userTurn(ShotContext& c) {
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("showNewPlayTimeTruco", {20000, "SOUTH"});
    c.advance(1000);
}

// One round: every seat plays its card of that round, from the user on.
void playRound(ShotContext& c, size_t round, int upTo = 4) {
    // The user must already have the turn, and upTo may be at most 4, the number of seats. All the
    // cards are sent at one instant and the wait after the loop lets them land.
    for (int i = 0; i < upTo; ++i) {
        c.call("playPiece", {kCards[i][round], seatPlay(kSeats[i])});
        // The last seat passes the turn to nobody. With upTo 2 the user plays c07ac07, west gets
        // the turn and plays o04ao04, and the turn stays with west, who makes the next call in
        // firstCards' shots.
        if (i + 1 < upTo) {
            c.call("setCurrentPlayer", {kSeats[i + 1]});
            c.call("showNewPlayTimeTruco", {20000, kSeats[i + 1]});
        }
    }
    c.advance(1500);
}

// A hand dealt, and the user's and west's first cards on the table.
void firstCards(ShotContext& c) {
    deal(c, 0, 0);
    userTurn(c);
    playRound(c, 0, 2);
}

std::vector<TableShot> handShots() {
    return {
        {"dealing", "the deal under way: cards flying from the pile to the four seats",
         [](ShotContext& c) { deal(c, 0, 0, 1200); }},
        {"dealt", "the hand dealt: the user's three cards on the hand panel, the vira, the others' backs",
         [](ShotContext& c) {
             deal(c, 0, 0);
             userTurn(c);
         }},
        {"selected",
         "the user's seven picked up, the play hint beside the play area, the hide hint by the pile",
         [](ShotContext& c) {
             deal(c, 0, 0);
             userTurn(c);
             auto& t = static_cast<TrucoGameScreen&>(c.table);
             // front() on an empty hand is undefined, so without cards the shot ends here and the
             // picture shows the table with nothing picked up.
             if (t.hands["SOUTH"].empty()) return;
             // A press is a down followed by an up, both sent straight to the first card.
             for (const char* type : {pf::MouseEvent::MOUSE_DOWN, pf::MouseEvent::MOUSE_UP}) {
                 pf::MouseEvent e(type);
                 t.hands["SOUTH"].front()->dispatchEvent(e);
             }
             c.advance(600);
         }},
        {"truco_call", "after the user's and west's cards, west's truco bursting out, the answer buttons",
         [](ShotContext& c) {
             firstCards(c);
             c.call("trucoCalled", {3, true, "bia"});
             // The same calls as in truco_answer below, but a shorter wait: 900 ms catches the
             // call bursting out, 2500 ms the answers that follow it.
             c.advance(900);
         }},
        {"truco_answer", "the truco call shown: the user's accept, run and raise answers",
         [](ShotContext& c) {
             firstCards(c);
             c.call("trucoCalled", {3, true, "bia"});
             c.advance(2500);
         }},
        {"hand_end", "the hand over: the cards collected, the score 1 to 0",
         [](ShotContext& c) {
             deal(c, 0, 0);
             userTurn(c);
             playRound(c, 0);
             c.call("endTurn", {"SOUTH"});
             c.advance(4000);
             userTurn(c);
             playRound(c, 1);
             // South and north are partners, so these two rounds already decide the hand and the
             // third cards are not played.
             c.call("endTurn", {"NORTH"});
             c.advance(4000);
             c.call("endMatch");
             // Sent after the hand is closed, so the new score arrives once the cards are being
             // collected.
             c.call("updateScore", {1, 0, 1});
             c.advance(6000);
         }},
        {"eleven", "the user's team at 11: the partner's cards shown, play or run",
         [](ShotContext& c) {
             deal(c, 11, 7);
             c.call("elevenHand", {false});
             c.advance(1500);
         }},
        {"tutorial", "the tutorial's first page over a dealt hand: French or Spanish faces",
         [](ShotContext& c) {
             deal(c, 0, 0);
             c.call("setShowTutorial", {true});
             // The turn comes after the tutorial is switched on and before tutorialOnUserTurn,
             // which is called directly on the screen.
             userTurn(c);
             static_cast<TrucoGameScreen&>(c.table).tutorialOnUserTurn();
             c.advance(300);
         }},
    };
}

std::vector<TableShot> spanishHandShots() {
    return {
        {"dealt", "the Spanish hand dealt: the user's cards and the call dialog's buttons",
         [](ShotContext& c) {
             deal(c, 0, 0);
             userTurn(c);
         }},
        {"envido_call", "west's envido after the user's first card, with the answers offered",
         [](ShotContext& c) {
             firstCards(c);
             // Here 4 is the plain envido; the real envido in the other Truco shots is 5.
             c.call("envidoCalled", {4, true, "bia", 27});
             c.advance(900);
         }},
        {"envido_answer", "west's envido shown: the Spanish dialog's answers, the user's points marked",
         [](ShotContext& c) {
             firstCards(c);
             c.call("envidoCalled", {4, true, "bia", 27});
             c.advance(2500);
         }},
    };
}

// The two-seat mineiro table: north's truco and the user's answers, then the hand of ten.
std::vector<TableShot> mineiroTwoSeatShots() {
    return {
        {"truco_answer",
         "after the user's card, north's truco of four: accept, raise and run; no vira, fixed manilhas",
         [](ShotContext& c) {
             deal(c, 0, 0);
             userTurn(c);
             // playRound would hand the turn to west, which has no player at a two-seat table, so
             // the user's card and north's turn are sent by hand.
             c.call("playPiece", {kCards[0][0], seatPlay("SOUTH")});
             c.call("setCurrentPlayer", {"NORTH"});
             c.call("showNewPlayTimeTruco", {20000, "NORTH"});
             c.advance(1500);
             c.call("trucoCalled", {4, true, "caio"});
             c.advance(2500);
         }},
        {"ten", "the user at 10: the hand of ten, play or run",
         [](ShotContext& c) {
             deal(c, 10, 6);
             // The hand of ten uses the same elevenHand call; the score of 10 dealt above sets it
             // apart.
             c.call("elevenHand", {false});
             c.advance(1500);
         }},
    };
}

}  // namespace

// The table must be a TrucoGameScreen, since the cast is unchecked, and it must have no players
// yet.
void trucoDeal(ShotContext& c, int ours, int theirs, const std::vector<std::string>& southCards,
               int settleMs) {
    const auto& t = static_cast<TrucoGameScreen&>(c.table);
    const char* nicks[4][2] = {{"ana", "av01"}, {"bia", "av02"}, {"caio", "av03"}, {"duda", "av04"}};
    std::vector<size_t> seats = {0, 1, 2, 3};
    // Two-seat tables use south and north, indexes 0 and 2, so west's and east's names and cards
    // are skipped.
    if (t.isTwoPlayers()) seats = {0, 2};
    for (size_t i : seats) c.call("enterPlayer", {kSeats[i], nicks[i][0], nicks[i][1]});
    // The score goes in before the deck is made, so a hand at 11 or 10 is dealt with that score
    // already on the table.
    c.call("updateScore", {ours, theirs, 1});
    c.call("createDeck");
    c.call("beginDistribution");
    c.call("signsMappingAcquired", {pf::Value::list({2, 4, 1, 3})});
    // One card per seat in each round: 12 calls with four seats, 6 with two. The user's card comes
    // from southCards while it lasts, then from kCards; given one card, the user still gets
    // e03ae03 and o05ao05.
    for (size_t round = 0; round < 3; ++round)
        for (size_t i : seats)
            c.call("distribute",
                   {kSeats[i], i == 0 && round < southCards.size() ? southCards[round] : kCards[i][round]});
    if (t.isPaulista()) c.call("showVira", {"o01ao01"});
    // The whole deal was sent at one instant and plays out here: 1200 ms leaves cards in the air,
    // the default 8000 ms lets them settle.
    c.advance(settleMs);
}

std::vector<TableShots> trucoHandShots() {
    // Set while the list is being built, which is before main opens a table from it.
    Register::getInstance().setValue("truco_hintsOn", pf::Value(true));
    Register::getInstance().setValue("trucoespanhol_hintsOn", pf::Value(true));
    // Filled by position: table name, opener, shots. The order must follow the members of
    // TableShots.
    return {{"truco4_hand", trucoOpener("TRUCO"), handShots()},
            {"trucoespanhol_hand", trucoOpener("TRUCOESPANHOL"), spanishHandShots()},
            {"trucomineiro2_hand", trucoOpener("TRUCOMINEIROMANO"), mineiroTwoSeatShots()}};
}

}  // namespace zt::tools
