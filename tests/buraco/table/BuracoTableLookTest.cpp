// Where the table's parts lie once a hand is well under way: the meld rows of both sides stay
// inside the screen and clear of the stock, the pile, the hands and one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BuracoTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/table/TableText.h"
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
    /// Every seat taken, then the deal (`handSize` cards a seat) and six melds a side: runs of 3 to 8
    /// cards, one with a joker. Crowded: eight melds a side of 5 to 9 cards, a joker inside the
    /// first two (in columns the last two stand under them), each sent highest card first as the
    /// Vexa referee sends them.
    std::shared_ptr<BuracoGameScreen> midHand(const std::string& gameType, int handSize = 11,
                                              bool crowded = false) {
        auto t = openBuraco(gameType, "GALERA");
        const bool two = t->isTwoPlayers();
        const std::vector<std::string> seats =
            two ? Ids{"SOUTH", "NORTH"} : Ids{"SOUTH", "WEST", "NORTH", "EAST"};
        const char* nicks[] = {"ana", "caio", "bia", "duda"};
        for (size_t i = 0; i < seats.size(); ++i)
            tell(*t, "enterPlayer", {pf::Value(seats[i]), pf::Value(nicks[i]), pf::Value("av01")});
        tell(*t, "allPlayersLoaded", {});
        t->closeShareDialog();
        // The match begins as the server begins it: the waiting line and the logo leave.
        tell(*t, "beginDistribution", {});
        std::map<std::string, Ids> hands;
        // Each seat's cards are its own views: the weight digits tell the seats apart.
        for (size_t k = 0; k < seats.size(); ++k)
            for (int i = 0; i < handSize; ++i) {
                const int weight = 20 + int(k) * 20 + i;
                hands[seats[k]].push_back(code("opce"[i % 4], i % 13 + 1, 'a').substr(0, 4) +
                                          std::to_string(weight));
            }
        deal(*t, hands);
        struct Run {
            char suit;
            int from, to;
        };
        const std::vector<Run> runs =
            crowded ? std::vector<Run>{{'o', 4, 12}, {'p', 4, 10},  {'c', 3, 7},  {'e', 6, 10},
                                       {'o', 1, 3},  {'p', 11, 13}, {'c', 9, 13}, {'e', 1, 5}}
                    : std::vector<Run>{{'o', 3, 9},  {'p', 4, 7}, {'o', 10, 13},
                                       {'p', 8, 12}, {'c', 7, 9}, {'e', 7, 10}};
        for (int side = 0; side < 2; ++side)
            for (int m = 0; m < static_cast<int>(runs.size()); ++m) {
                Ids meld;
                const char deck = side == 0 ? 'b' : 'a';
                for (int v = runs[m].from; v <= runs[m].to; ++v) meld.push_back(code(runs[m].suit, v, deck));
                if (crowded && m < 2)
                    meld[meld.size() / 2] = std::string(m == 0 ? "y00" : "x00") + deck + "00";
                if (crowded) std::reverse(meld.begin(), meld.end());
                if (!crowded && side == 1 && m == 0) meld.push_back(std::string("x00") + deck + "00");
                tell(*t, "meldPlayed",
                     {pf::Value(side == 0 ? "SOUTH"
                                : two     ? "NORTH"
                                          : "EAST"),
                      pf::Value(m), ids(meld), pf::Value::null()});
            }
        advance(crowded ? 80000 : 40000);
        return t;
    }
    pf::Rectangle rect(BuracoGameScreen& t, const pf::DisplayObjectPtr& o, const std::string& name = "") {
        if (!o) {
            ADD_FAILURE() << "the table has no " << name;
            return {};
        }
        return o->getBounds(t.gameScreen.get());
    }
    /// Every card of a side's melds, in the table clip's space: the faces, as a corner laid into a
    /// tight strip may keep its text box reaching past the card's top.
    std::vector<pf::Rectangle> meldCards(BuracoGameScreen& t, const std::string& seat) {
        std::vector<pf::Rectangle> out;
        for (int i = 0;; ++i) {
            const auto* meld = t.melds().getMeld(seat, i);
            if (!meld) break;
            for (const auto& c : *meld)
                if (c && c->visible()) out.push_back(face(t, c));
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

    /// The round picture of a seated player's avatar (its name banner may reach past it).
    pf::Rectangle avatarDisc(BuracoGameScreen& t, const std::string& seat) {
        auto avatar = t.getObjAs<pf::MovieClip>("avatar_hide_" + seat);
        if (!avatar) return rect(t, nullptr, "avatar of " + seat);
        auto border = avatar->getChildByName("border");
        return rect(t, border ? border : avatar, "avatar of " + seat);
    }

    /// A card's white face in the table clip's space: its border and shadow reach past it.
    static pf::Rectangle face(BuracoGameScreen& t, const CardPtr& c) {
        const auto a = t.gameScreen->globalToLocal(c->localToGlobal({-80, -114}));
        const auto b = t.gameScreen->globalToLocal(c->localToGlobal({80, 114}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// Each card's corner shows: its suit mark lies wholly in the part of the card left in view by
    /// the cards over it, and so does the middle of its value.
    void cornersInView(BuracoGameScreen& t, const std::vector<CardPtr>& cards) {
        auto* layer = t.gameScreen.get();
        for (const auto& c : cards) {
            auto suit = c->naipeBuraco();
            auto corner = suit ? suit->getChildByName("corner") : nullptr;
            ASSERT_TRUE(corner && c->valorBuraco());
            const auto s = corner->getBounds(layer);
            const auto v = c->valorBuraco()->getBounds(layer);
            const pf::Point valueMiddle{v.x + v.width / 2, v.y + v.height / 2};
            EXPECT_TRUE(rect(t, c).containsRect(s)) << c->value() << " keeps its suit on the card";
            for (const auto& other : cards) {
                if (other == c || other->parent() != c->parent() ||
                    layer->getChildIndex(other.get()) < layer->getChildIndex(c.get()))
                    continue;
                // The other card's white face, 160 x 228 about its origin: its border and shadow
                // reach past it.
                const double k = other->scaleY();
                const pf::Rectangle o(other->x() - 80 * k, other->y() - 114 * k, 160 * k, 228 * k);
                EXPECT_FALSE(overlaps(s, o)) << other->value() << " covers the suit of " << c->value();
                EXPECT_FALSE(o.containsPoint(valueMiddle))
                    << other->value() << " covers the value of " << c->value();
            }
        }
    }

    /// Whether the stage's hit test finds the object at some point of its rectangle (table clip space).
    bool tappable(BuracoGameScreen& t, const pf::DisplayObject& o, const pf::Rectangle& r) {
        for (double y = r.y + 1; y < r.bottom() - 1; y += 2)
            for (double x = r.x + 1; x < r.right() - 1; x += 2) {
                const pf::Point at = t.gameScreen->localToGlobal({x, y});
                for (auto* h = host.stage().input().hitTarget(at.x, at.y); h; h = h->parent())
                    if (h == &o) return true;
            }
        return false;
    }

    /// The crowded four-seat table in rows, in each orientation: `check` looks at it, then it closes.
    void crowdedRowsBothWays(const std::function<void(const std::shared_ptr<BuracoGameScreen>&)>& check) {
        for (bool landscape : {true, false}) {
            orientation(landscape);
            SCOPED_TRACE(landscape ? "landscape" : "portrait");
            auto t = midHand("BURACO", 11, true);
            check(t);
            t->close(false);
        }
    }

    /// Once a hand is well under way (every hand of `handSize` cards, six melds a side) nothing a player
    /// reads or taps lies under another part, and all is on the screen.
    void checkClear(const std::string& gameType, bool landscape, int handSize = 11, bool crowded = false) {
        // Closing the table before may have turned the screen: each table opens in its own orientation.
        orientation(landscape);
        const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        SCOPED_TRACE(gameType + " " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + " hands of " +
                     std::to_string(handSize));
        auto t = midHand(gameType, handSize, crowded);
        const bool two = t->isTwoPlayers();
        const auto south = meldCards(*t, "SOUTH"), north = meldCards(*t, two ? "NORTH" : "EAST");
        ASSERT_EQ(south.size(), crowded ? 42u : 27u);
        ASSERT_EQ(north.size(), crowded ? 42u : 28u);
        using Parts = std::vector<std::pair<std::string, pf::Rectangle>>;
        Parts parts = {
            {"stock", rect(*t, t->getObj("deck1"), "deck1")},
            {"pile", rect(*t, t->getScoreboardLayer()->getChildByName("discard_area"), "discard_area")},
            {"stock counter", rect(*t, t->getObj("count_back"), "count_back")},
            {"pile counter", rect(*t, t->getObj("count_discard_back"), "count_discard_back")},
            {"score panel", rect(*t, t->getObj("placar"), "placar")}};
        if (auto sort = t->getObj("sort_button"); sort && sort->visible())
            parts.push_back({"sort button", rect(*t, sort)});
        // The table's own icons, over the felt at the top.
        Parts icons;
        for (const char* name : {"menuIcon", "chatIcon", "customItem"})
            if (auto icon = t->getChildByName(name); icon && icon->visible())
                icons.push_back({name, rect(*t, icon, name)});
        const Ids seats = two ? Ids{"SOUTH", "NORTH"} : Ids{"SOUTH", "WEST", "NORTH", "EAST"};
        Parts hands, avatars;
        for (const auto& seat : seats) {
            avatars.push_back({seat + " avatar", avatarDisc(*t, TableText::lowerKey(seat))});
            for (const auto& c : t->handView().handOf(seat))
                hands.push_back({seat + " hand", rect(*t, c, seat + " hand card")});
        }
        ASSERT_EQ(hands.size(), seats.size() * size_t(handSize));
        // The player reads every card of a long hand by its corner.
        cornersInView(*t, t->handView().handOf("SOUTH"));
        const auto clear = [](const Parts& a, const Parts& b) {
            for (const auto& [an, ar] : a)
                for (const auto& [bn, br] : b)
                    if (an != bn) {
                        EXPECT_FALSE(overlaps(ar, br))
                            << "the " << an << " " << show(ar) << " meets the " << bn << " " << show(br);
                    }
        };
        Parts melds;
        for (const auto* side : {&south, &north})
            for (const auto& m : *side)
                melds.push_back({side == &south ? "own meld card" : "other meld card", m});
        for (const auto& [name, m] : melds) {
            EXPECT_GE(m.left(), 0) << show(m);
            EXPECT_GE(m.top(), 0) << show(m);
            EXPECT_LE(m.right(), w) << show(m);
            EXPECT_LE(m.bottom(), h) << show(m);
        }
        // Meld cards of one side lie over one another; the two sides never meet.
        for (const auto& s : south)
            for (const auto& n : north)
                EXPECT_FALSE(overlaps(s, n)) << "the sides' melds meet: " << show(s) << " " << show(n);
        if (crowded && t->melds().isMeldsInColumns()) {
            // The second row of columns stands at its fixed drop and spacing: its stacks reach over
            // the stock, the pile and the top of the player's hand, whose cards are drawn over them.
            // Every hand card, the stock and the pile still take a tap somewhere.
            for (const auto& c : t->handView().handOf("SOUTH"))
                EXPECT_TRUE(tappable(*t, *c, face(*t, c))) << "the hand card " << c->value();
            for (const auto& area :
                 {t->getObj("deck_area"), t->getScoreboardLayer()->getChildByName("discard_area")}) {
                ASSERT_TRUE(area);
                EXPECT_TRUE(tappable(*t, *area, area->getBounds(t->gameScreen.get()))) << area->name();
            }
        } else {
            clear(melds, parts);
            clear(melds, hands);
        }
        clear(melds, avatars);
        clear(melds, icons);
        clear(hands, avatars);
        clear(hands, icons);
        clear(hands, parts);
        clear(avatars, avatars);
        clear(avatars, icons);
        clear(avatars, parts);
        clear(parts, icons);
        for (const auto* group : {&parts, &hands, &avatars})
            for (const auto& [name, r] : *group) {
                EXPECT_GE(r.left(), 0) << name << show(r);
                EXPECT_GE(r.top(), 0) << name << show(r);
                EXPECT_LE(r.right(), w) << name << show(r);
                EXPECT_LE(r.bottom(), h) << name << show(r);
            }
        // The next table of the case list plays alone on the stage.
        t->close(false);
    }
};

// Four seats with rows, two seats, and four seats with columns in landscape; short and long hands.
TEST_F(BuracoTableLookTest, LandscapeMeldRowsStayClearOfStockPileAndHands) {
    for (const char* type : {"BURACO", "TRANCAMANO", "VEXABURACO"})
        for (int cards : {11, 18}) checkClear(type, true, cards);
}

// Eight melds a side: in columns two rows at the layout's fixed spacing, the second reaching over
// the top of the hand, the stock and the pile, which all still take their taps; every meld card
// either shows its corner or lies hidden in a stack behind an arrow.
TEST_F(BuracoTableLookTest, CrowdedColumnsLeaveTheHandAndPilesTheirTapsAndKeepTheirCornersReadable) {
    for (int cards : {11, 18}) checkClear("VEXABURACO", true, cards, true);
    orientation(true);
    auto t = midHand("VEXABURACO", 11, true);
    ASSERT_TRUE(t->melds().isMeldsInColumns());
    // Cards 36 apart down a column, the second row 232 below the first, for both teams.
    const double baseY = t->getObj("meld_north_base_vertical")->y();
    for (const char* seat : {"SOUTH", "EAST"}) {
        EXPECT_DOUBLE_EQ(t->melds().getCardPositionY(seat, 2, 1), baseY + 36) << seat;
        EXPECT_DOUBLE_EQ(t->melds().getCardPositionY(seat, 6, 0), baseY + 232) << seat;
        EXPECT_DOUBLE_EQ(t->melds().getCardPositionY(seat, 6, 1), baseY + 232 + 36) << seat;
    }
    for (const char* seat : {"SOUTH", "EAST"})
        for (int i = 0;; ++i) {
            const auto* meld = t->melds().getMeld(seat, i);
            if (!meld) break;
            SCOPED_TRACE(std::string(seat) + " meld " + std::to_string(i));
            const bool stacked = i == 0 || i == 1 || i == 6 || i == 7;
            bool hidden = false;
            for (size_t j = 0; j < meld->size(); ++j) {
                const auto& c = (*meld)[j];
                if (c->getSuit() == "x" || c->getSuit() == "y") continue;
                const CardPtr next = j + 1 < meld->size() ? (*meld)[j + 1] : nullptr;
                // A stacked card hides its corners exactly when the next card stands less than 19
                // below it; a later card of the stack lying over it does not count.
                if (stacked) {
                    EXPECT_EQ(c->valorBuraco()->visible(), !next || next->y() - c->y() >= 19) << c->value();
                }
                if (!c->valorBuraco()->visible()) {
                    hidden = true;
                    continue;
                }
                if (!next) continue;
                // The next card (drawn over it) hides neither the value nor the suit of a card that
                // shows them.
                auto* parent = c->parent();
                ASSERT_TRUE(parent);
                const auto s = c->naipeBuraco()->getChildByName("corner")->getBounds(parent);
                const auto v = c->valorBuraco()->getBounds(parent);
                const double k = next->scaleY();
                const pf::Rectangle o(next->x() - 80 * k, next->y() - 114 * k, 160 * k, 228 * k);
                EXPECT_FALSE(overlaps(s, o)) << next->value() << " covers the suit of " << c->value();
                EXPECT_FALSE(o.containsPoint({v.x + v.width / 2, v.y + v.height / 2}))
                    << next->value() << " covers the value of " << c->value();
            }
            // Only the melds sharing their column (0, 1, 6 and 7) stack cards out of view.
            EXPECT_EQ(hidden, stacked);
        }
    t->close(false);
}

// Eight melds a side in rows: the other team's last row, badges and all, ends well above the
// local team's first row, and the line between the teams runs in that gap.
TEST_F(BuracoTableLookTest, CrowdedRowsOfTheTwoTeamsKeepAGapWithTheLineInIt) {
    crowdedRowsBothWays([&](const std::shared_ptr<BuracoGameScreen>& t) {
        ASSERT_FALSE(t->melds().isMeldsInColumns());
        const auto south = meldCards(*t, "SOUTH"), north = meldCards(*t, "EAST");
        ASSERT_FALSE(south.empty() || north.empty());
        double southTop = south.front().top(), northBottom = north.front().bottom();
        for (const auto& s : south) southTop = std::min(southTop, s.top());
        for (const auto& n : north) northBottom = std::max(northBottom, n.bottom());
        // The badges under the other team's last row count as part of it.
        auto* layer = t->gameScreen.get();
        const auto& labels = t->melds().getLabelsLayer();
        for (int i = 0; i < labels->numChildren(); ++i) {
            auto label = labels->getChildAt(i);
            if (!label || !label->visible()) continue;
            const auto b = label->getBounds(layer);
            if (b.height > 0 && b.top() < southTop) northBottom = std::max(northBottom, b.bottom());
        }
        // A badge's bounds reach a few pixels past its drawn plate.
        constexpr double kGap = 8;
        EXPECT_GE(southTop - northBottom, kGap)
            << "the teams' melds meet: " << northBottom << " " << southTop;
        for (const char* name : {"divisao_central", "divisao_central_new"}) {
            auto line = t->getObjAs<pf::MovieClip>(name);
            ASSERT_TRUE(line) << name;
            auto bar = line->getChildByName("rows");
            ASSERT_TRUE(bar) << name;
            const auto b = bar->getBounds(layer);
            EXPECT_GE(b.top(), northBottom + 2) << name << show(b);
            EXPECT_LE(b.bottom(), southTop - 2) << name << show(b);
        }
    });
}

// A joker laid inside a crowded row keeps its whole word in the strip the next cards leave.
TEST_F(BuracoTableLookTest, AJokerInsideACrowdedRowShowsItsWholeWord) {
    crowdedRowsBothWays([&](const std::shared_ptr<BuracoGameScreen>& t) {
        auto* layer = t->gameScreen.get();
        int jokers = 0;
        for (const char* seat : {"SOUTH", "EAST"})
            for (int i = 0;; ++i) {
                const auto* meld = t->melds().getMeld(seat, i);
                if (!meld) break;
                for (const auto& c : *meld) {
                    if (c->getSuit() != "x" && c->getSuit() != "y") continue;
                    ++jokers;
                    ASSERT_TRUE(c->joker() && c->joker()->visible());
                    auto word = c->joker()->getChildByName("jokerTxt");
                    ASSERT_TRUE(word && word->visible());
                    const auto w = word->getBounds(layer);
                    EXPECT_TRUE(face(*t, c).containsRect(w)) << show(w);
                    for (const auto& other : *meld) {
                        auto* parent = c->parent();
                        if (other == c || other->parent() != parent ||
                            parent->getChildIndex(other.get()) < parent->getChildIndex(c.get()))
                            continue;
                        EXPECT_FALSE(overlaps(w, face(*t, other)))
                            << seat << " meld " << i << ": " << other->value() << " covers the joker's word";
                    }
                }
            }
        EXPECT_EQ(jokers, 4);
    });
}

TEST_F(BuracoTableLookTest, PortraitMeldRowsStayClearOfStockPileAndHands) {
    for (const char* type : {"BURACO", "TRANCAMANO", "VEXABURACO"})
        for (int cards : {11, 18}) checkClear(type, false, cards);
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
    auto hand = t->handView().handOf("SOUTH");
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

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// Each balloon slides in from its side and comes to rest at its place: the meld balloon from the
// right, the take and discard balloons from the left.
TEST_F(BuracoTableLookTest, HintBalloonsComeToRestAtTheirPlaces) {
    for (bool landscape : {true, false}) {
        orientation(landscape);
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto t = midHand("BURACO");
        auto divider = t->getObj("divisao_central_new");
        auto area = t->getScoreboardLayer()->getChildByName("discard_area");
        ASSERT_TRUE(divider && area);
        for (int i = 0; i < 5; ++i) {
            t->hints().showHint(i);
            const auto& b = t->hints().getHints()[size_t(i)];
            EXPECT_DOUBLE_EQ(b->x(), landscape ? (i == 1 ? 1275 : -220) : (i == 1 ? 840 : -300)) << i;
            advance(1000);
            EXPECT_TRUE(b->visible()) << i;
            // Upright, the meld balloon's own place would put its end past the screen: it rests
            // where it just fits.
            const double uprightMeldX = host.stage().stageWidth() - b->getBounds(b.get()).right();
            EXPECT_DOUBLE_EQ(b->x(), landscape ? (i == 1 ? 875 : 180) : (i == 1 ? uprightMeldX : 100)) << i;
            EXPECT_DOUBLE_EQ(b->y(), landscape ? (i == 1 ? 250 : 370)
                                               : (i == 1 ? divider->y() + 110 : area->y() - 25))
                << i;
        }
    }
}

TEST_F(BuracoTableLookTest, ATapOnTheScorePanelOpensThePointsDialog) {
    for (bool landscape : {true, false})
        for (const char* type : {"BURACO", "TRANCAMANO", "VEXABURACO"}) {
            SCOPED_TRACE(std::string(type) + (landscape ? " landscape" : " portrait"));
            orientation(landscape);
            auto t = openBuraco(type, "GALERA");
            for (const char* seat : {"SOUTH", "NORTH"})
                tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(seat), pf::Value("av01")});
            if (!t->isTwoPlayers())
                for (const char* seat : {"WEST", "EAST"})
                    tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(seat), pf::Value("av01")});
            tell(*t, "allPlayersLoaded", {});
            t->closeShareDialog();
            tell(*t, "beginDistribution", {});
            advance(3000);
            auto placar = t->getObj("placar");
            ASSERT_TRUE(placar);
            const auto at = pf::HeadlessHost::centerOf(*placar);
            auto* hit = host.stage().input().hitTarget(at.x, at.y);
            ASSERT_TRUE(host.tapObject(*placar));
            advance(100);
            auto dialog = t->getScoreboardLayer()->getChildByName("dialog_pts");
            EXPECT_TRUE(dialog && dialog->visible()) << "the tap reached " << (hit ? hit->name() : "nothing");
            t->close(false);
        }
}

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// Column melds show a strip along each card's top: each card, the column's foot too, has its value at
// the left of its top and its suit beside it, the suit as large as the count of melds makes it (the
// smallest while both teams hold no more than twenty).
TEST_F(BuracoTableLookTest, ColumnCardsShowTheirValueAndSuitSideBySideAlongTheirTop) {
    auto t = openBuraco("VEXABURACO", "GALERA");
    ASSERT_TRUE(t->isMeldsVertical());
    std::map<std::string, Ids> hands;
    for (int i = 0; i < 11; ++i) hands["SOUTH"].push_back(code("opce"[i % 4], i % 13 + 1, 'a'));
    deal(*t, hands);
    Ids meld;
    for (int v = 3; v <= 7; ++v) meld.push_back(code('c', v, 'b'));
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), pf::Value::null()});
    advance(5000);
    const auto* cards = t->melds().getMeld("SOUTH", 0);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), meld.size());
    for (const auto& c : *cards) {
        SCOPED_TRACE(c->value());
        auto& value = *c->valorBuraco();
        auto& suit = *c->naipeBuraco();
        const pf::Rectangle box = CardPartArt::valueMarkBox(value);
        EXPECT_NEAR(value.x() + box.x * value.scaleX(), -60, 1e-6);
        EXPECT_NEAR(value.y() + box.y * value.scaleY(), -100, 1e-6);
        EXPECT_NEAR(box.height * value.scaleY(), 65, 1e-6);
        const pf::Rectangle s = suit.getBounds(&suit);
        EXPECT_NEAR(suit.x() + s.x * suit.scaleX(), 10, 1e-6);
        EXPECT_NEAR(suit.y() + s.y * suit.scaleY(), -100, 1e-6);
        EXPECT_NEAR(s.width * suit.scaleX(), 50, 1e-6);
        EXPECT_NEAR(s.height * suit.scaleY(), 60, 1e-6);
    }
}

// The same holds for a meld laid from the player's own hand: its cards, still at the hand's size when
// they set off, read their strips in the size they take on the meld.
TEST_F(BuracoTableLookTest, ColumnCardsLaidFromTheHandLiftTheirSuitIntoTheStripToo) {
    auto t = openBuraco("VEXABURACO", "GALERA");
    ASSERT_TRUE(t->isMeldsVertical());
    Ids hand;
    for (int v = 9; v >= 5; --v) hand.push_back(code('c', v, 'a'));
    for (int i = 0; i < 6; ++i) hand.push_back(code("pe"[i % 2], i + 3, 'b'));
    deal(*t, {{"SOUTH", hand}});
    const Ids meld(hand.begin(), hand.begin() + 5), rest(hand.begin() + 5, hand.end());
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), ids(rest)});
    advance(3000);
    const auto* cards = t->melds().getMeld("SOUTH", 0);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), meld.size());
    for (size_t j = 0; j + 1 < cards->size(); ++j) {
        const auto& c = (*cards)[j];
        const auto& next = (*cards)[j + 1];
        EXPECT_LT(c->naipeBuraco()->y(), 0) << c->value() << " keeps its suit under the next card";
        const auto suit = c->naipeBuraco()->getChildByName("corner")->getBounds(t->gameScreen.get());
        EXPECT_LE(suit.bottom(), next->y() - 114 * next->scaleY() + 1)
            << c->value() << "'s suit in its strip";
    }
}


// A long column laid from the hand: the column's fitting gives each card's value the visibility its
// suit has, so a card in flight shows both marks until it lands; a card that lands covered then hides
// both, one left in view shows both.
TEST_F(BuracoTableLookTest, ALongColumnsCardsKeepTheirMarksInFlightAndHideBothOnlyWhereTheyLandCovered) {
    auto t = openBuraco("VEXABURACO", "GALERA");
    ASSERT_TRUE(t->isMeldsVertical());
    Ids hand;
    for (int v = 13; v >= 2; --v) hand.push_back(code('c', v, 'a'));
    for (int i = 0; i < 4; ++i) hand.push_back(code("pe"[i % 2], i + 3, 'b'));
    deal(*t, {{"SOUTH", hand}});
    const Ids meld(hand.begin(), hand.begin() + 12), rest(hand.begin() + 12, hand.end());
    tell(*t, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), ids(rest)});
    auto& melds = t->melds();
    bool seenInFlight = false;
    for (int ms = 0; ms < 3000; ms += 50) {
        advance(50);
        const auto* column = melds.getMeld("SOUTH", 0);
        if (!column || column->size() != meld.size()) continue;
        for (size_t j = 0; j < column->size(); ++j) {
            const auto& c = (*column)[j];
            const int slot = static_cast<int>(j);
            const bool landed = c->x() == melds.getCardPositionX("SOUTH", 0, slot) &&
                                c->y() == melds.getCardPositionY("SOUTH", 0, slot);
            EXPECT_EQ(c->valorBuraco()->visible(), c->naipeBuraco()->visible()) << c->value() << " at " << ms;
            if (landed) continue;
            seenInFlight = true;
            EXPECT_TRUE(c->naipeBuraco()->visible()) << c->value() << " in flight at " << ms;
        }
    }
    EXPECT_TRUE(seenInFlight);
    const auto* column = melds.getMeld("SOUTH", 0);
    ASSERT_TRUE(column && column->size() == meld.size());
    int covered = 0;
    for (size_t j = 0; j < column->size(); ++j) {
        const auto& c = (*column)[j];
        const int slot = static_cast<int>(j);
        const bool under = j + 1 < column->size() && melds.getCardPositionY("SOUTH", 0, slot + 1) -
                                                             melds.getCardPositionY("SOUTH", 0, slot) <
                                                         19;
        covered += under;
        EXPECT_EQ(c->valorBuraco()->visible(), !under) << c->value();
        EXPECT_EQ(c->naipeBuraco()->visible(), !under) << c->value();
    }
    EXPECT_GT(covered, 0) << "the column stacks its middle";
}
}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// A card drawn while the timeline is busy waits face down on the stock, shrunk, until its flight
// to the hand, and lands in the hand.
TEST_F(BuracoTableLookTest, ADrawnCardWaitsFaceDownOnTheStockForItsFlight) {
    auto t = openBuraco("BURACO", "GALERA");
    std::map<std::string, Ids> hands;
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
        for (int i = 0; i < 3; ++i)
            hands[seat].push_back(code("opce"[i % 4], i + 4, 'a').substr(0, 4) + seat[0] + std::to_string(i));
    deal(*t, hands);
    // A meld keeps the timeline busy for a while...
    Ids meld;
    for (int v = 3; v <= 9; ++v) meld.push_back(code('c', v, 'b'));
    tell(*t, "meldPlayed", {pf::Value("EAST"), pf::Value(0), ids(meld), pf::Value::null()});
    // ... when west draws.
    Ids west = hands["WEST"];
    west.push_back("e13a12");
    tell(*t, "boughtFromDrawDeck", {pf::Value("WEST"), pf::Value("e13a12"), ids(west), pf::Value("b")});
    auto drawn = t->handView().getCard("e13a12");
    ASSERT_TRUE(drawn);
    auto stock = t->getObj("deck1");
    EXPECT_TRUE(drawn->visible());
    EXPECT_TRUE(drawn->fliped());
    EXPECT_DOUBLE_EQ(drawn->x(), stock->x());
    EXPECT_DOUBLE_EQ(drawn->y(), stock->y());
    EXPECT_NEAR(drawn->scaleX(), stock->scaleX() * 0.6, 1e-9);
    advance(6000);
    EXPECT_TRUE(drawn->visible());
    const auto& hand = t->handView().handOf("WEST");
    EXPECT_NE(std::find(hand.begin(), hand.end(), drawn), hand.end());
    EXPECT_NE(drawn->x(), stock->x());
}

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// A card view made for a card of deck "a" shows the "b" back and any other the "a" back.
TEST_F(BuracoTableLookTest, ACardViewShowsTheBackOfTheOtherDeckLetter) {
    auto t = openBuraco("BURACO", "GALERA");
    deal(*t, {{"SOUTH", {"c05a04", "c06b05"}}, {"WEST", {"p05a04", "p06b05"}}});
    EXPECT_EQ(t->handView().getCard("p05a04")->deckColor(), "b");
    EXPECT_EQ(t->handView().getCard("p06b05")->deckColor(), "a");
    // The stock shows the next card's deck by the pile of that deck's backs.
    for (const char* pile : {"deck1", "deck2"}) {
        auto top = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj(pile));
        ASSERT_TRUE(top);
        auto back = std::dynamic_pointer_cast<Card>(top->getChildByName("back"));
        ASSERT_TRUE(back);
        tell(*t, "boughtFromDrawDeck",
             {pf::Value("WEST"), pf::Value("o09a08"), ids({"o09a08"}), pf::Value(back->deckColor())});
        advance(2000);
        EXPECT_TRUE(t->getObj(pile)->visible()) << pile << " shows the backs of deck " << back->deckColor();
    }
}

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

class BuracoRevealLookTest : public BuracoTableLookTest {
  protected:
    /// The hand ends after a busy hand of `handSize` cards a seat: every seat shows what it holds.
    void checkReveal(const std::string& gameType, bool landscape, int handSize) {
        orientation(landscape);
        const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        SCOPED_TRACE(gameType + (landscape ? " landscape" : " portrait") + ", hands of " +
                     std::to_string(handSize));
        auto t = midHand(gameType, handSize);
        const bool two = t->isTwoPlayers();
        const Ids seats = two ? Ids{"SOUTH", "NORTH"} : Ids{"SOUTH", "WEST", "NORTH", "EAST"};
        auto sheet = pf::Map::make();
        for (const auto& seat : seats) {
            Ids held;
            for (const auto& c : t->handView().handOf(seat)) held.push_back(c->value());
            sheet->put(seat, ids(held));
        }
        sheet->put("team1", ids(two ? Ids{"ana"} : Ids{"ana", "bia"}));
        sheet->put("team2", ids(two ? Ids{"bia"} : Ids{"caio", "duda"}));
        sheet->put("canEndGame", pf::Value(false));
        tell(*t, "endMatch", {pf::Value(sheet)});
        // Every badge has counted its seat's cards and come to rest.
        advance(2500);
        // Every revealed card lies face up on the screen, its face and its corner's suit mark; a
        // fitted row may lay its end cards' faces on the screen's edges.
        const pf::Rectangle screen{-0.01, -0.01, w + 0.02, h + 0.02};
        for (const auto& seat : seats) {
            if (seat == "SOUTH") continue;
            const auto& row = t->handView().handOf(seat);
            ASSERT_EQ(row.size(), size_t(handSize)) << seat;
            for (const auto& c : row) {
                ASSERT_TRUE(c && c->visible() && !c->fliped()) << seat;
                const auto r = face(*t, c);
                EXPECT_TRUE(screen.containsRect(r)) << "a " << seat << " card " << show(r);
                auto suit = c->naipeBuraco();
                auto corner = suit ? suit->getChildByName("corner") : nullptr;
                ASSERT_TRUE(corner) << c->value();
                EXPECT_TRUE(screen.containsRect(corner->getBounds(t->gameScreen.get())))
                    << "the corner of a " << seat << " card";
            }
        }
        t->close(false);
    }
};

// The staff face-up view in the middle of a hand: the other seats' cards lie open beside their base
// cards on the screen; a card a seat then draws joins its row face up.
TEST_F(BuracoRevealLookTest, TheStaffFaceUpViewLaysTheOtherHandsOpenOnTheScreenAndADrawnCardJoinsFaceUp) {
    for (bool landscape : {true, false})
        for (const char* type : {"BURACO", "TRANCAMANO", "VEXABURACO"})
            for (int cards : {5, 16}) {
                if (landscape)
                    useSize(1137, 640, true);
                else
                    portrait();
                const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
                SCOPED_TRACE(std::string(type) + (landscape ? " landscape" : " portrait") + ", hands of " +
                             std::to_string(cards));
                auto t = midHand(type, cards);
                const bool two = t->isTwoPlayers();
                t->handView().turnCardsFaceUp();
                advance(500);
                // Beside each seat's base card, as a staff view may lie over what is near it.
                const Ids others = two ? Ids{"NORTH"} : Ids{"WEST", "NORTH", "EAST"};
                for (const auto& seat : others) {
                    const auto& row = t->handView().handOf(seat);
                    ASSERT_EQ(row.size(), size_t(cards)) << seat;
                    for (const auto& c : row) {
                        ASSERT_TRUE(c && c->visible() && !c->fliped()) << seat;
                        const auto r = rect(*t, c);
                        EXPECT_TRUE(r.left() >= -2 && r.top() >= -2 && r.right() <= w + 2 &&
                                    r.bottom() <= h + 2)
                            << "a " << seat << " card " << show(r);
                    }
                }
                // A card drawn by a side seat joins its row, face up.
                SCOPED_TRACE("after a draw");
                const std::string drawer = two ? "NORTH" : "WEST";
                Ids held;
                for (const auto& c : t->handView().handOf(drawer)) held.push_back(c->value());
                held.push_back("o13b99");
                tell(*t, "boughtFromDrawDeck",
                     {pf::Value(drawer), pf::Value("o13b99"), ids(held), pf::Value("a")});
                advance(3000);
                const auto& row = t->handView().handOf(drawer);
                ASSERT_EQ(row.size(), size_t(cards) + 1);
                for (const auto& c : row) EXPECT_FALSE(c->fliped()) << c->value();
                t->close(false);
            }
}

// The other seats' cards face up at the end of a hand, for short and long hands, all on the screen:
// 20 cards would run the north row past the screen's right edge both ways up.
TEST_F(BuracoRevealLookTest, RevealedRowsStayOnTheScreen) {
    for (bool landscape : {true, false})
        for (const char* type : {"BURACO", "TRANCAMANO", "VEXABURACO"})
            for (int cards : {5, 11, 20}) checkReveal(type, landscape, cards);
}

// Every deck the Buraco tables offer shows the same corner marks: in the player's sorted hand and in
// the reveal's north row each corner stays in view; in Vexa's columns each covered card's suit lies in
// its strip. The card maker's whole-card pictures carry their own.
TEST_F(BuracoTableLookTest, EveryOfferedDeckLaysItsCornerMarksInTheStripInView) {
    auto user = signIn();
    user->setPassportUser(true);
    const Ids four = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (const auto& style : CustomItemsAvailable::getCardsAvailable("BURACO")) {
        if (CardStyle::isCardMaker(style)) continue;
        SCOPED_TRACE(style);
        // Closing a table may have turned the screen.
        useSize(1137, 640, true);
        Register::getInstance().setValue("cardType_BURACO" + user->alias, pf::Value(style));
        Register::getInstance().setValue("cardType_VEXABURACO" + user->alias, pf::Value(style));
        auto t = openBuraco("BURACO", "GALERA");
        ASSERT_EQ(CardStyle::upper(t->getCardType()), style);
        const char* nicks[] = {"ana", "caio", "bia", "duda"};
        for (size_t i = 0; i < four.size(); ++i)
            tell(*t, "enterPlayer", {pf::Value(four[i]), pf::Value(nicks[i]), pf::Value("av01")});
        tell(*t, "allPlayersLoaded", {});
        t->closeShareDialog();
        std::map<std::string, Ids> hands;
        for (size_t k = 0; k < four.size(); ++k)
            for (int i = 0; i < 11; ++i)
                hands[four[k]].push_back(code("opce"[i % 4], i % 13 + 1, k % 2 ? 'b' : 'a').substr(0, 4) +
                                         std::to_string(20 + int(k) * 20 + i));
        deal(*t, hands);
        cornersInView(*t, t->handView().handOf("SOUTH"));
        auto sheet = pf::Map::make();
        for (const auto& seat : four) {
            Ids held;
            for (const auto& c : t->handView().handOf(seat)) held.push_back(c->value());
            sheet->put(seat, ids(held));
        }
        sheet->put("team1", ids({"ana", "bia"}));
        sheet->put("team2", ids({"caio", "duda"}));
        sheet->put("canEndGame", pf::Value(false));
        tell(*t, "endMatch", {pf::Value(sheet)});
        advance(2500);
        for (const char* seat : {"WEST", "EAST"}) ASSERT_EQ(t->handView().handOf(seat).size(), 11u) << seat;
        cornersInView(*t, t->handView().handOf("NORTH"));
        t->close(false);

        // Vexa's columns: a run of five stands with each covered card's suit in its strip.
        useSize(1137, 640, true);
        auto v = openBuraco("VEXABURACO", "GALERA");
        ASSERT_TRUE(v->isMeldsVertical());
        std::map<std::string, Ids> south;
        for (int i = 0; i < 11; ++i) south["SOUTH"].push_back(code("opce"[i % 4], i % 13 + 1, 'a'));
        deal(*v, south);
        Ids meld;
        for (int k = 9; k >= 5; --k) meld.push_back(code('c', k, 'b'));
        tell(*v, "meldPlayed", {pf::Value("SOUTH"), pf::Value(0), ids(meld), pf::Value::null()});
        advance(5000);
        const auto* column = v->melds().getMeld("SOUTH", 0);
        ASSERT_TRUE(column && column->size() == meld.size());
        for (size_t j = 0; j + 1 < column->size(); ++j) {
            const auto& c = (*column)[j];
            const auto& next = (*column)[j + 1];
            const auto suit = c->naipeBuraco()->getChildByName("corner")->getBounds(v->gameScreen.get());
            EXPECT_LE(suit.bottom(), next->y() - 114 * next->scaleY() + 1) << c->value() << " in the column";
        }
        v->close(false);
    }
}

}  // namespace
}  // namespace zt::test
