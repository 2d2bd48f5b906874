// The Buraco family tables of four and two seats: built, seated and dealt,
// each driven from a fresh online table as the server drives it.
#include <map>
#include <memory>

#include "TableShots.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

constexpr int kSettleMs = 3500;

void seatAll(ShotContext& c, bool twoSeats) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "bia", "av02"});
    if (!twoSeats) {
        c.call("enterPlayer", {"WEST", "caio", "av03"});
        c.call("enterPlayer", {"EAST", "duda", "av04"});
    }
}

/// Eleven cards to each seat, the user's a run of hearts and spades.
void deal(ShotContext& c, bool twoSeats) {
    seatAll(c, twoSeats);
    c.call("createDeck", {86});
    c.call("beginDistribution2", {false});
    const std::vector<std::string> seats = twoSeats
                                               ? std::vector<std::string>{"SOUTH", "NORTH"}
                                               : std::vector<std::string>{"SOUTH", "WEST", "NORTH", "EAST"};
    int left = 108 - 22;
    std::map<std::string, pf::ListPtr> hands;
    for (int i = 0; i < 11; ++i)
        for (const auto& s : seats) {
            const int v = i % 13 + 1;
            const std::string id = std::string(i < 6 ? "c" : "e") + (v < 10 ? "0" : "") + std::to_string(v) +
                                   "a" + (v < 10 ? "0" : "") + std::to_string(v - 1);
            // The referee sends each seat's hand as it grows, this card included.
            auto& hand = hands[s];
            if (!hand) hand = pf::List::make();
            hand->push_back(pf::Value(id));
            c.call("distributeBuraco", {s, id, --left, pf::Value(std::make_shared<pf::List>(*hand)), "a"});
        }
    c.advance(kSettleMs);
}

pf::Value idList(const std::vector<std::string>& ids) {
    auto l = pf::List::make();
    for (const auto& id : ids) l->push(pf::Value(id));
    return pf::Value(l);
}

/// Six melds a side laid after the deal: runs of 3 to 9 cards, a canastra and a dirty one among them.
void melds(ShotContext& c, bool twoSeats) {
    c.call("beginConfirmation");
    c.advance(kSettleMs);
    deal(c, twoSeats);
    auto card = [](char suit, int v, char deck) {
        const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
        return std::string(1, suit) + d + deck + d;
    };
    const struct {
        char suit;
        int from, to;
    } runs[] = {{'o', 3, 9}, {'p', 4, 7}, {'o', 10, 13}, {'p', 8, 12}, {'c', 7, 9}, {'e', 7, 10}};
    for (int side = 0; side < 2; ++side) {
        const char deck = side == 0 ? 'b' : 'a';
        for (int m = 0; m < 6; ++m) {
            std::vector<std::string> meld;
            for (int v = runs[m].from; v <= runs[m].to; ++v) meld.push_back(card(runs[m].suit, v, deck));
            if (side == 1 && m == 0) meld.push_back("x00" + std::string(1, deck) + "00");
            c.call("meldPlayed", {side == 0 ? "SOUTH" : "EAST", m, idList(meld), pf::Value::null()});
        }
    }
    // Every play's animations run one after another on the table's timeline.
    c.advance(40000);
    // The invitation to fill the seats is not part of a hand in play.
    if (auto share = c.find("ShareDialog")) share->setVisible(false);
}

TableShots buracoShots(const std::string& table, const std::string& gameType, bool twoSeats) {
    TableShots s;
    s.table = table;
    s.open = [gameType](TableStage& stage) {
        BuracoClips::registerAll();
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games");
        return stage.open<BuracoGameScreen>(gameType, "GALERA");
    };
    s.shots = {
        {"built", "the Buraco table as it is built: felt, score panel, stock and pile places",
         [](ShotContext& c) {
             c.call("enterPlayer", {"SOUTH", "ana", "av01"});
             c.advance(kSettleMs);
         }},
        {"deal",
         twoSeats ? "both seats filled and the stock counter after the deal"
                  : "four seats filled and the stock counter after the deal",
         [twoSeats](ShotContext& c) { deal(c, twoSeats); }},
        {"melds", "mid-hand: six melds a side with their labels, a clean and a dirty canastra",
         [twoSeats](ShotContext& c) { melds(c, twoSeats); }},
    };
    return s;
}

}  // namespace

std::vector<TableShots> buracoTableShots() {
    return {buracoShots("buraco4", "BURACO", false), buracoShots("tranca2", "TRANCAMANO", true)};
}

}  // namespace zt::tools
