// Where the table's parts lie once a hand is well under way: the meld rows of both sides stay
// inside the screen and clear of the stock, the pile, the hands and one another.
#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"

namespace zt::test {

namespace {

using Ids = std::vector<std::string>;

std::string code(char suit, int v, char deck) {
    const std::string d = (v < 10 ? "0" : "") + std::to_string(v);
    return std::string(1, suit) + d + deck + d;
}

class BuracoTableLookTest : public BuracoTableTest {
  protected:
    /// Eleven cards a seat, then six melds a side: runs of 3 to 8 cards, one with a joker.
    std::shared_ptr<BuracoGameScreen> midHand(const std::string& gameType) {
        auto t = openBuraco(gameType, "GALERA");
        std::map<std::string, Ids> hands;
        for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
            for (int i = 0; i < 11; ++i) hands[seat].push_back(code("opce"[i % 4], i % 13 + 1, 'a'));
        deal(*t, hands);
        const struct {
            char suit;
            int from, to;
        } runs[] = {{'o', 3, 9}, {'p', 4, 7}, {'o', 10, 13}, {'p', 8, 12}, {'c', 7, 9}, {'e', 7, 10}};
        for (int side = 0; side < 2; ++side)
            for (int m = 0; m < 6; ++m) {
                Ids meld;
                const char deck = side == 0 ? 'b' : 'a';
                for (int v = runs[m].from; v <= runs[m].to; ++v) meld.push_back(code(runs[m].suit, v, deck));
                if (side == 1 && m == 0) meld.push_back(std::string("x00") + deck + "00");
                tell(*t, "meldPlayed",
                     {pf::Value(side == 0 ? "SOUTH" : "EAST"), pf::Value(m), ids(meld), pf::Value::null()});
            }
        advance(40000);
        return t;
    }
    pf::Rectangle rect(BuracoGameScreen& t, const pf::DisplayObjectPtr& o, const std::string& name = "") {
        if (!o) {
            ADD_FAILURE() << "the table has no " << name;
            return {};
        }
        return o->getBounds(t.gameScreen.get());
    }
    /// Every card of a side's melds, in the table clip's space.
    std::vector<pf::Rectangle> meldCards(BuracoGameScreen& t, const std::string& seat) {
        std::vector<pf::Rectangle> out;
        for (int i = 0;; ++i) {
            const auto* meld = t.getMeld(seat, i);
            if (!meld) break;
            for (const auto& c : *meld)
                if (c && c->visible()) out.push_back(rect(t, c));
        }
        return out;
    }
    static std::string show(const pf::Rectangle& r) {
        return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
               std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
    }
    /// Overlaps of less than a pixel or two are edges touching, not parts covering one another.
    static bool overlaps(const pf::Rectangle& a, const pf::Rectangle& b) {
        const auto i = a.intersection(b);
        return i.width > 2 && i.height > 2;
    }

    void checkClear(const std::string& gameType, double w, double h) {
        auto t = midHand(gameType);
        const auto south = meldCards(*t, "SOUTH"), north = meldCards(*t, "EAST");
        ASSERT_EQ(south.size(), 27u);
        ASSERT_EQ(north.size(), 28u);
        std::vector<std::pair<std::string, pf::Rectangle>> parts = {
            {"stock", rect(*t, t->getObj("deck1"), "deck1")},
            {"pile", rect(*t, t->getScoreboardLayer()->getChildByName("discard_area"), "discard_area")},
            {"stock counter", rect(*t, t->getObj("count_back"), "count_back")},
            {"pile counter", rect(*t, t->getObj("count_discard_back"), "count_discard_back")}};
        for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
            for (const auto& c : t->handOf(seat))
                parts.push_back({std::string(seat) + " hand", rect(*t, c, std::string(seat) + " hand card")});
        for (const auto* side : {&south, &north})
            for (const auto& m : *side) {
                EXPECT_GE(m.left(), 0) << show(m);
                EXPECT_GE(m.top(), 0) << show(m);
                EXPECT_LE(m.right(), w) << show(m);
                EXPECT_LE(m.bottom(), h) << show(m);
                for (const auto& [name, r] : parts)
                    EXPECT_FALSE(overlaps(m, r))
                        << "a meld card " << show(m) << " covers the " << name << " " << show(r);
            }
        for (const auto& s : south)
            for (const auto& n : north)
                EXPECT_FALSE(overlaps(s, n)) << "the sides' melds meet: " << show(s) << " " << show(n);
        for (const auto& [name, r] : parts) {
            EXPECT_GE(r.left(), 0) << name << show(r);
            EXPECT_LE(r.right(), w) << name << show(r);
            EXPECT_LE(r.bottom(), h) << name << show(r);
        }
    }
};

}  // namespace

TEST_F(BuracoTableLookTest, LandscapeMeldRowsStayClearOfStockPileAndHands) {
    checkClear("BURACO", 1137, 640);
}

TEST_F(BuracoTableLookTest, PortraitMeldRowsStayClearOfStockPileAndHands) {
    portrait();
    checkClear("BURACO", 640, 1137);
}

TEST_F(BuracoTableLookTest, ThePointsTakeTheColourOfTheTablesOwnFelt) {
    auto user = zt::test::signIn();
    // The room's felt wins over the colour the player chose for other rooms.
    Register::getInstance().setValue("tableColor_BURACO" + user->alias, pf::Value("green"));
    const struct {
        const char* type;
        uint32_t colour;
    } cases[] = {
        {"table_black", 0xEBEBEB}, {"table_blue", 0x60DEFF}, {"table_red", 0xFF9985}, {"", 0x60FF70}};
    for (const auto& c : cases) {
        auto t = openBuraco("BURACO", "GALERA", false, false);
        t->setTableType(c.type);
        ASSERT_EQ(t->getTableColor(), std::string(c.type).empty() ? "green" : std::string(c.type).substr(6));
        auto placar = t->getObjAs<pf::MovieClip>("placar");
        ASSERT_TRUE(placar);
        for (const char* name : {"nos_pts", "eles_pts"}) {
            auto text = placar->getChild<pf::TextField>(name);
            ASSERT_TRUE(text) << name;
            EXPECT_EQ(text->textColor(), c.colour) << c.type << " " << name;
        }
    }
}

TEST_F(BuracoTableLookTest, EachCardOfThePlayersHandLiesOverTheOneBeforeIt) {
    portrait();
    auto t = openBuraco("TRANCAMANO", "GALERA");
    tell(*t, "enterPlayer", {pf::Value("SOUTH"), pf::Value("ana"), pf::Value("av01")});
    tell(*t, "enterPlayer", {pf::Value("NORTH"), pf::Value("bia"), pf::Value("av02")});
    tell(*t, "allPlayersLoaded", {});
    tell(*t, "createDeck", {pf::Value(86)});
    tell(*t, "beginDistribution", {});
    // Dealt out of order, a card a seat in turn: sorting moves the ace and the spades.
    std::map<std::string, Ids> sofar;
    int stock = 86;
    for (int i = 0; i < 11; ++i)
        for (const char* seat : {"SOUTH", "NORTH"}) {
            const char suit = std::string(seat) == "SOUTH" ? (i % 3 == 2 ? 'e' : 'c') : "opce"[i % 4];
            sofar[seat].push_back(code(suit, i + 1, 'a'));
            tell(*t, "distributeBuraco",
                 {pf::Value(seat), pf::Value(sofar[seat].back()), pf::Value(--stock), ids(sofar[seat]),
                  pf::Value("a")});
        }
    // The cards land, then the hand is put in order.
    advance(8000);
    auto hand = t->handOf("SOUTH");
    ASSERT_EQ(hand.size(), 11u);
    // Left to right as the player sees them; each must lie over its left neighbour.
    std::sort(hand.begin(), hand.end(), [](const CardPtr& a, const CardPtr& b) { return a->x() < b->x(); });
    for (size_t i = 1; i < hand.size(); ++i) {
        ASSERT_TRUE(hand[i] && hand[i - 1] && hand[i]->parent() == hand[i - 1]->parent());
        auto* parent = hand[i]->parent();
        EXPECT_GT(hand[i]->x(), hand[i - 1]->x() + 1);
        EXPECT_GT(parent->getChildIndex(hand[i].get()), parent->getChildIndex(hand[i - 1].get()))
            << hand[i]->value() << " lies under " << hand[i - 1]->value();
    }
}

}  // namespace zt::test
