// The Buraco family tables of four and two seats, each driven from a fresh
// online table as the server drives it: built; every seat filled and the
// match begun at the deal; mid-hand with many melds on both sides; the
// match-length chooser; the tutorial's first step; the end of the match.
#include <algorithm>
#include <map>
#include <memory>

#include "BuracoShots.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "game/DIVUUser.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

constexpr int kSettleMs = 3500;
// Every dealt card has landed and the hands have been sorted.
constexpr int kDealSettleMs = 8000;

pf::Value idList(const std::vector<std::string>& ids) {
    auto l = pf::List::make();
    for (const auto& id : ids) l->push(pf::Value(id));
    return pf::Value(l);
}

/// Every seat filled, with no invitation left over the table.
void seatAll(ShotContext& c, bool twoSeats) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "bia", "av02"});
    if (!twoSeats) {
        c.call("enterPlayer", {"WEST", "caio", "av03"});
        c.call("enterPlayer", {"EAST", "duda", "av04"});
    }
    c.call("allPlayersLoaded");
    c.table.closeShareDialog();
}

/// The match begins and eleven cards go to each seat, each hand growing card by card as the
/// server sends it; the user's hand mixes hearts and spades with a wild two.
void deal(ShotContext& c, bool twoSeats, int handSize = 11) {
    seatAll(c, twoSeats);
    c.call("createDeck", {86});
    c.call("beginDistribution");
    const std::vector<std::string> seats = twoSeats
                                               ? std::vector<std::string>{"SOUTH", "NORTH"}
                                               : std::vector<std::string>{"SOUTH", "WEST", "NORTH", "EAST"};
    std::map<std::string, std::vector<std::string>> hands;
    int left = 108 - 22;
    for (int i = 0; i < handSize; ++i)
        for (size_t k = 0; k < seats.size(); ++k) {
            const std::string& s = seats[k];
            const int v = i % 13 + 1;
            const char suit = s == "SOUTH" ? (i % 3 == 2 ? 'e' : 'c') : "opce"[i % 4];
            const char deck = s == "SOUTH" || s == "NORTH" ? 'a' : 'b';
            const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
            // The weight digits keep every seat's cards apart: no two views share an id.
            const std::string w = std::to_string(10 + 20 * int(k) + i);
            const std::string id = std::string(1, suit) + d + deck + w;
            hands[s].push_back(id);
            c.call("distributeBuraco", {s, id, --left, idList(hands[s]), "a"});
        }
    c.advance(kDealSettleMs);
    c.table.closeShareDialog();
}

/// A meld card's id: suit, value, deck, and the value again as its weight.
std::string card(char suit, int v, char deck) {
    const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
    return std::string(1, suit) + d + deck + d;
}

/// A run of one suit, lowest card first.
struct Run {
    char suit;
    int from, to;
};

std::vector<std::string> runCards(const Run& run, char deck) {
    std::vector<std::string> meld;
    for (int v = run.from; v <= run.to; ++v) meld.push_back(card(run.suit, v, deck));
    return meld;
}

/// Six melds a side laid after the deal: runs of 3 to 7 cards (no threes: a Tranca run holds none), a
/// canastra and a dirty one among them. With wilds, the melds hold jokers and twos: a two in its own
/// place after an ace, a two of another suit, a joker in a canastra. Vexa's referee sends each meld
/// highest card first, the others lowest first.
void melds(ShotContext& c, bool twoSeats, bool highestFirst, bool wilds = false) {
    deal(c, twoSeats, 16);
    const Run runs[] = {{'o', 4, 10}, {'p', 4, 7}, {'o', 11, 13}, {'p', 8, 12}, {'c', 7, 9}, {'e', 7, 10}};
    for (int side = 0; side < 2; ++side) {
        const char deck = side == 0 ? 'b' : 'a';
        for (int m = 0; m < 6; ++m) {
            std::vector<std::string> meld = runCards(runs[m], deck);
            if (side == 1 && m == 0) meld.push_back("x00" + std::string(1, deck) + "00");
            if (wilds && m == 0 && side == 0) meld[3] = "y00b00";
            if (wilds && m == 1)
                meld = {card('p', 1, deck), card('p', 2, deck), card('p', 3, deck), card('p', 4, deck)};
            if (wilds && m == 4) meld.insert(meld.begin() + 1, card('e', 2, deck));
            if (highestFirst) std::reverse(meld.begin(), meld.end());
            c.call("meldPlayed", {side == 0 ? "SOUTH" : "EAST", m, idList(meld), pf::Value::null()});
        }
    }
    // Every play's animations run one after another on the table's timeline.
    c.advance(40000);
    // The invitation to fill the seats is not part of a hand in play.
    if (auto share = c.find("ShareDialog")) share->setVisible(false);
}

/// Mid-hand with a fanned pile of five cards west threw and one meld of the user's: the take
/// balloon, then the meld balloon and the discard balloon, which takes the take balloon's place, to
/// see that none covers the pile, the meld or another balloon.
void hintsOverPile(ShotContext& c, bool twoSeats) {
    deal(c, twoSeats);
    const std::string thrower = twoSeats ? "NORTH" : "WEST";
    const std::vector<std::string> pile = {card('o', 9, 'b'), card('p', 5, 'b'), card('o', 12, 'b'),
                                           card('p', 7, 'b'), card('o', 4, 'b')};
    for (size_t i = 0; i < pile.size(); ++i)
        c.call("discardCard", {thrower, pile[i], idList({}), int(i + 1)});
    c.advance(8000);
    c.call("meldPlayed", {"SOUTH", 0, idList(runCards({'o', 5, 8}, 'a')), pf::Value::null()});
    c.advance(6000);
    if (auto share = c.find("ShareDialog")) share->setVisible(false);
    if (auto* t = dynamic_cast<BuracoGameScreen*>(&c.table)) {
        // The pile spread open, as a press on it shows it.
        t->pileGestures().showDiscard(false, false);
        c.advance(1000);
        t->hints().setHintsOn(true);
        for (int i : {3, 1, 2}) t->hints().showHint(i);
    }
    c.advance(1000);
}

/// Eight melds a side of 5 to 9 cards, a joker inside two of them: in columns the last two stand
/// under the first two, which stack their middle cards behind the arrows.
void crowdedMelds(ShotContext& c, bool twoSeats, bool highestFirst) {
    deal(c, twoSeats, 11);
    const Run runs[] = {{'o', 4, 12}, {'p', 4, 10},  {'c', 3, 7},  {'e', 6, 10},
                        {'o', 1, 3},  {'p', 11, 13}, {'c', 9, 13}, {'e', 1, 5}};
    for (int side = 0; side < 2; ++side) {
        const char deck = side == 0 ? 'b' : 'a';
        for (int m = 0; m < 8; ++m) {
            std::vector<std::string> meld = runCards(runs[m], deck);
            // Each deck holds one joker of each colour: no two views share an id.
            if (m < 2) meld[meld.size() / 2] = std::string(m == 0 ? "y00" : "x00") + deck + "00";
            if (highestFirst) std::reverse(meld.begin(), meld.end());
            c.call("meldPlayed", {side == 0 ? "SOUTH" : "EAST", m, idList(meld), pf::Value::null()});
        }
    }
    c.advance(60000);
    if (auto share = c.find("ShareDialog")) share->setVisible(false);
}

/// The end of a match of two hands: the end-of-match step with both sides' totals.
void endOfMatch(ShotContext& c, bool twoSeats) {
    deal(c, twoSeats);
    auto names = [](std::initializer_list<const char*> v) {
        auto l = pf::List::make();
        for (const char* s : v) l->push(pf::Value(s));
        return pf::Value(l);
    };
    auto m = pf::Map::make();
    m->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(2140)}})));
    m->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(1385)}})));
    m->put("team1", twoSeats ? names({"ana"}) : names({"ana", "bia"}));
    m->put("team2", twoSeats ? names({"bia"}) : names({"caio", "duda"}));
    c.call("endGame", {pf::Value(m)});
    // The end-of-match screen has come in; it leaves by itself some seconds later.
    c.advance(3000);
}

/// The end of a hand after the deal: the other seats' cards face up, each seat's points badge
/// halfway over its cards with the bar behind it and the cards' own points floating up.
void reveal(ShotContext& c, bool twoSeats, int ms, bool longHands = false) {
    deal(c, twoSeats);
    auto ids = [](std::initializer_list<const char*> v) {
        auto l = pf::List::make();
        for (const char* s : v) l->push(pf::Value(s));
        return pf::Value(l);
    };
    auto m = pf::Map::make();
    m->put("SOUTH", ids({}));
    m->put("NORTH", ids({"c05a00", "o12b00", "e01a00", "p07a00", "o03b00", "c13a00", "e09b00", "p02a00"}));
    if (!twoSeats) {
        m->put("WEST", ids({"p09a00", "p10a00", "o01b00", "c04a00", "e06b00"}));
        m->put("EAST", ids({"o04b00", "c11a00", "e03b00", "p12a00", "o08b00", "c01b00", "e13a00"}));
    }
    if (longHands) {
        // Nobody but the player's side went out early: eleven cards a seat.
        const std::initializer_list<const char*> eleven = {"c05a00", "o12b00", "e01a00", "p07a00",
                                                           "o03b00", "c13a00", "e09b00", "p02a00",
                                                           "c10a00", "o11b00", "e04a00"};
        m->put("NORTH", ids(eleven));
        if (!twoSeats) {
            m->put("WEST", ids(eleven));
            m->put("EAST", ids(eleven));
        }
    }
    m->put("team1", twoSeats ? ids({"ana"}) : ids({"ana", "bia"}));
    m->put("team2", twoSeats ? ids({"bia"}) : ids({"caio", "duda"}));
    m->put("canEndGame", pf::Value(false));
    c.call("endMatch", {pf::Value(m)});
    c.advance(ms);
}

TableShots buracoShots(const std::string& table, const std::string& gameType, bool twoSeats) {
    const bool vexa = gameType == "VEXABURACO" || gameType == "VEXABURACOMANO";
    TableShots s;
    s.table = table;
    s.open = [gameType](TableStage& stage) {
        BuracoClips::registerAll();
        // The end-of-match screen, as the app installs it.
        MatchEndSeams::install();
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
         [twoSeats, vexa](ShotContext& c) { melds(c, twoSeats, vexa); }},
        {"crowded",
         "mid-hand with eight melds a side: melds sharing a column (or a crowded row) stack their middle "
         "cards behind visible arrows",
         [twoSeats, vexa](ShotContext& c) { crowdedMelds(c, twoSeats, vexa); }},
        {"meldpoints",
         "mid-hand with the show-points button on: every meld's bar under it shows the meld's points",
         [twoSeats, vexa](ShotContext& c) {
             melds(c, twoSeats, vexa);
             // The Vexa tables have no such button.
             if (auto button = c.find("showPointsBtn"); button && button->visible()) c.tap("showPointsBtn");
             c.advance(500);
         }},
        {"meldpointswild",
         "show-points on over melds holding jokers and twos: a joker 50, every two 10, the canastra with a "
         "joker dirty",
         [twoSeats, vexa](ShotContext& c) {
             melds(c, twoSeats, vexa, true);
             if (auto button = c.find("showPointsBtn"); button && button->visible()) c.tap("showPointsBtn");
             c.advance(500);
         }},
        {"pointsdialogwild",
         "the points dialog over melds holding jokers and twos: card points, clean and dirty canastras as "
         "the hand's score counts them",
         [twoSeats, vexa](ShotContext& c) {
             melds(c, twoSeats, vexa, true);
             c.tap("placar");
             c.advance(500);
         }},
        {"faceup",
         "the staff face-up view mid-hand: the other seats' cards face up in rows beside their base cards, "
         "all on the screen",
         [twoSeats, vexa](ShotContext& c) {
             melds(c, twoSeats, vexa);
             if (auto* t = dynamic_cast<BuracoGameScreen*>(&c.table)) t->handView().turnCardsFaceUp();
             c.advance(500);
         }},
        {"cardpoints", "a meld just laid from the hand: each of its cards' points rising beside it",
         [twoSeats](ShotContext& c) {
             deal(c, twoSeats);
             const std::vector<std::string> meld = {"c04a03", "c05a04", "c02a01"};
             const std::vector<std::string> rest = {"c01a00", "e03a02", "e06a05", "c07a06",
                                                    "c08a07", "e09a08", "c10a09", "c11a10"};
             c.call("meldPlayed", {"SOUTH", 0, idList(meld), idList(rest)});
             c.advance(700);
         }},
        {"leaver", "a dealt table after the north player left: the scoreboard's side names without the nick",
         [twoSeats](ShotContext& c) {
             deal(c, twoSeats);
             c.call("hideHand", {"NORTH"});
             if (c.table.scoreboard) c.table.scoreboard->openScoreBoard();
             c.advance(700);
         }},
        {"chooser",
         "the match-length chooser over the seated table: one hand, 2000 or 3000 points, the countdown",
         [twoSeats](ShotContext& c) {
             seatAll(c, twoSeats);
             c.call("beginConfirmation");
             c.advance(3200);
         }},
        {"hints",
         "a fanned pile and the user's meld with the meld and discard balloons shown (the take balloon "
         "shown before gave way to the discard balloon): no balloon covers the pile, the meld or another",
         [twoSeats](ShotContext& c) { hintsOverPile(c, twoSeats); }},
        {"tutorial", "the tutorial's first step over the dealt table: the coach panel, next and skip",
         [twoSeats](ShotContext& c) {
             deal(c, twoSeats);
             c.call("setShowTutorial", {true});
             c.call("checkShowTutorial");
             c.advance(500);
         }},
        {"tutorialPicture",
         "the tutorial's step of the clean canasta: its text beside the picture of seven cards dealt into a "
         "row under the canasta's ring, next and skip below",
         [twoSeats](ShotContext& c) {
             deal(c, twoSeats);
             c.call("setShowTutorial", {true});
             c.call("checkShowTutorial");
             auto& table = static_cast<BuracoGameScreen&>(c.table);
             if (auto overlay = table.tutorial().getTutorial()) {
                 overlay->gotoAndStop(table.tutorial().getTutorialFrameOffset() + 12);
                 if (auto msg = overlay->getChild<pf::TextField>("msg"))
                     msg->setText(GameScreen::getString("buracoFamilyTutorial12"));
             }
             c.advance(3000);
         }},
        {"reveal", "the end of a hand: the other seats' cards face up, the points badges running over them",
         [twoSeats](ShotContext& c) { reveal(c, twoSeats, 700); }},
        {"revealed", "the end of a hand once every badge has counted its seat's cards",
         [twoSeats](ShotContext& c) { reveal(c, twoSeats, 2200); }},
        {"revealedlong",
         "the end of a hand with eleven cards left in every other seat, every corner readable",
         [twoSeats](ShotContext& c) { reveal(c, twoSeats, 2200, true); }},
        {"end", "the end of the match: the end-of-match step with both sides' totals",
         [twoSeats](ShotContext& c) { endOfMatch(c, twoSeats); }},
    };
    if (gameType == "BURACO") {
        // The table's looks chooser, opened from its icon over a dealt hand.
        s.shots.push_back({"looks_decks",
                           "the looks chooser over the table: the decks' tab, six decks a page",
                           [twoSeats](ShotContext& c) {
                               deal(c, twoSeats);
                               c.tap("customItem");
                               c.advance(600);
                           }});
        s.shots.push_back({"looks_felts",
                           "the looks chooser over the table: the felts' tab, the green felt chosen",
                           [twoSeats](ShotContext& c) {
                               deal(c, twoSeats);
                               c.tap("customItem");
                               c.advance(600);
                               c.tap("item2Box");
                               c.advance(600);
                           }});
        s.shots.push_back({"looks_preview", "over the table: the preview of a felt the user does not own",
                           [twoSeats](ShotContext& c) {
                               deal(c, twoSeats);
                               c.tap("customItem");
                               c.advance(600);
                               c.tap("item2Box");
                               c.advance(600);
                               c.tap("itemCard1");
                               c.advance(800);
                           }});
    }
    return s;
}

}  // namespace

std::vector<TableShots> buracoTableShots() {
    return {buracoShots("buraco4", "BURACO", false), buracoShots("tranca2", "TRANCAMANO", true),
            buracoShots("vexa4", "VEXABURACO", false)};
}

std::vector<TableShots> buracoDeckShots() {
    std::vector<TableShots> all;
    for (const auto& style : CustomItemsAvailable::getCardsAvailable("BURACO")) {
        for (const auto& [table, gameType] :
             {std::pair<std::string, std::string>{"buraco4", "BURACO"}, {"vexa4", "VEXABURACO"}}) {
            TableShots base = buracoShots(table + "deck_" + TableText::lowerKey(style), gameType, false);
            TableShots s;
            s.table = base.table;
            s.open = [open = base.open, gameType, style](TableStage& stage) {
                // The pass holders' decks need the pass.
                if (auto user = DIVUUser::getInstance()) user->setPassportUser(true);
                Register::getInstance().setValue("cardType_" + gameType + "ana", pf::Value(style));
                return open(stage);
            };
            for (auto& shot : base.shots)
                if (shot.state == (gameType == "BURACO" ? "revealedlong" : "melds")) s.shots.push_back(shot);
            all.push_back(std::move(s));
        }
    }
    return all;
}

namespace {
const TableShotsRegistrar buracoPictures(TableShotsRegistrar::GAME, [] {
    std::vector<TableShots> all = buracoTableShots();
    for (auto& t : buracoScoreShots()) all.push_back(std::move(t));
    return all;
});
// Each deck's pictures leave that deck chosen in the store of the run.
const TableShotsRegistrar buracoDeckPictures(TableShotsRegistrar::LAST, buracoDeckShots);
}  // namespace

}  // namespace zt::tools
