// The Truco tables with their call buttons: the hand panel's answer frame,
// the Spanish answer dialog in its layouts, the envido and flor results and
// the waiting dialog, each driven from a fresh table.
#include <memory>

#include "TrucoShots.h"
#include "graphics/cards/Card.h"
#include "platform/value/Map.h"
#include "truco/TrucoGameScreen.h"

namespace zt::tools {

namespace {

// Shows the user's choices: the hand panel's answer frame, the Spanish dialog's layouts, the
// envido results and the waiting dialog. Each shot starts with seated, which deals chosen cards
// and gives the user the turn. Most layouts are then reached by writing the table's own fields,
// such as trucoLevel or opponentAskEnvido, instead of sending a call, and by asking the panel or
// dialog to update. The fields therefore have to be set before that update.
constexpr int kSettleMs = 2000;

// An unchecked cast, valid because every table in this file is opened through trucoOpener.
TrucoGameScreen& truco(ShotContext& c) {
    return static_cast<TrucoGameScreen&>(c.table);
}

/// Deals a hand whose user's cards are those (short codes: suit and value), and gives the user the turn.
void seated(ShotContext& c, const std::vector<std::string>& cards) {
    std::vector<std::string> ids;
    // Only the first three characters count: "o04a04" becomes "o04ao04", the form of id that
    // trucoDeal deals.
    for (const auto& card : cards) ids.push_back(card.substr(0, 3) + "a" + card.substr(0, 3));
    trucoDeal(c, 0, 0, ids);
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("showNewPlayTimeTruco", {20000, "SOUTH"});
    c.advance(1000);
}

/// Puts the user's cards on the hand panel's place set of its frame, as the card moves leave them.
void placeCards(ShotContext& c, const std::string& set) {
    // The places belong to the panel's current frame, so changePlayerHandFrameTo has to run first.
    // Card 0 goes to "mini_card_0", card 1 to "mini_card_1", and a card whose place is not found
    // stays where it was.
    auto& t = truco(c);
    auto& hand = t.hands["SOUTH"];
    for (size_t i = 0; i < hand.size(); ++i) {
        auto place = t.getObj(set + std::to_string(i), t.playerHand.get());
        if (!place) continue;
        // The place sits inside the hand panel while the card is positioned in gameScreen's space,
        // so its origin goes through global coordinates. Scale and rotation are copied as the
        // place has them.
        const pf::Point at = t.gameScreen->globalToLocal(place->localToGlobal({0, 0}));
        hand[i]->setX(at.x);
        hand[i]->setY(at.y);
        hand[i]->setScaleX(place->scaleX());
        hand[i]->setScaleY(place->scaleY());
        hand[i]->setRotation(place->rotation());
    }
}

// The fields describing the call must be set beforehand; bia is the opponent named in the dialog.
void dialog(ShotContext& c, bool answer) {
    truco(c).updateSpanishDialog(true, answer, "bia");
    c.advance(kSettleMs);
}

// Another trucoShots, in TrucoShots.cpp, takes different arguments; both are in unnamed
// namespaces, so they do not clash.
TableShots trucoShots(const std::string& table, const std::string& gameType, std::vector<TableShot> shots) {
    TableShots s;
    s.table = table;
    s.open = trucoOpener(gameType);
    s.shots = std::move(shots);
    return s;
}

}  // namespace

std::vector<TableShots> trucoSetUpShots() {
    std::vector<TableShots> out;
    out.push_back(
        trucoShots("truco4_buttons", "TRUCO",
                   {{"answer", "the user's cards small, accept, raise (6+) and run, and the prompt",
                     [](ShotContext& c) {
                         seated(c, {"o04a04", "c07a07", "p01a01"});
                         auto& t = truco(c);
                         // With the call standing at 3, the raise button offers 6.
                         t.trucoLevel = 3;
                         t.changePlayerHandFrameTo("2", true);
                         placeCards(c, "mini_card_");
                         c.advance(500);
                     }},
                    {"eleven", "the hand of eleven: accept and run side by side in the middle, no raise",
                     [](ShotContext& c) {
                         seated(c, {"o04a04", "c07a07", "p01a01"});
                         auto& t = truco(c);
                         // The flag alone gives this layout; the score stays at the 0 to 0 that
                         // seated deals.
                         t.isInElevenHand = true;
                         t.changePlayerHandFrameTo("2", true);
                         placeCards(c, "mini_card_");
                         c.advance(500);
                     }}}));
    out.push_back(trucoShots(
        "trucoes_dialog", "TRUCOESPANHOL",
        {{"envido", "the dialog offers truco, envido, real envido and falta envido",
          [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              // Frame "1" with false is for the user's own turn; the answer shots above use "2"
              // with true.
              truco(c).changePlayerHandFrameTo("1", false);
              dialog(c, false);
          }},
         {"flor_answer", "bia called flor; the user has none: accept dimmed, refuse, the points and marks",
          [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              auto& t = truco(c);
              // A flor needs three cards of one suit, and the user holds two of e and one of c, so
              // the accept button is dimmed.
              t.opponentAskFlor = true;
              t.florLevel = 7;
              dialog(c, true);
          }},
         {"envido_answer", "bia called envido: accept, real envido, falta envido, refuse, 32 points marked",
          [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              auto& t = truco(c);
              t.opponentAskEnvido = true;
              t.envidoLevel = 4;
              // The points of the dealt cards, written in by hand: e07 and e05 share a suit,
              // giving 20 + 7 + 5 = 32. Changing the cards means changing this number and south's
              // score in the results shot.
              t.envidoHandValue = 32;
              dialog(c, true);
          }},
         {"vale4_answer", "bia's vale cuatro waits: only accept and refuse",
          [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              auto& t = truco(c);
              t.askTruco = true;
              t.opponentAskTruco = true;
              // Vale cuatro, worth 4, is the highest truco call, so no raise is left to offer.
              t.trucoLevel = 4;
              // The answer argument is false although bia waits for a reply; the truco fields set
              // above carry that state.
              dialog(c, false);
          }},
         {"results", "the envido won: the results dialog and every seat's score balloon",
          [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              auto seat = [](int score, int team) {
                  return pf::Value(pf::Map::make({{"score", score}, {"team", team}}));
              };
              // The scores travel as one map keyed by seat. South and north are team 0, west and
              // east team 1; south's 32 beats east's 31.
              c.call("acceptEnvidoOrFlor", {pf::Value(pf::Map::make({{"SOUTH", seat(32, 0)},
                                                                     {"WEST", seat(27, 1)},
                                                                     {"NORTH", seat(20, 0)},
                                                                     {"EAST", seat(31, 1)}})),
                                            0, 4, true, 2});
              c.advance(3000);
          }},
         {"waiting", "the user's team called real envido: the waiting dialog", [](ShotContext& c) {
              seated(c, {"e07a07", "e05a05", "c12a12"});
              // 5 is the real envido, the same number envidoCalled uses for it.
              truco(c).showWaitingPlayDialog(5);
              c.advance(1000);
          }}}));
    return out;
}

}  // namespace zt::tools
