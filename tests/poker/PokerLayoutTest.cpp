// Where the poker table puts what it shows when the seats stand closest: a full hold'em table in
// portrait, every seat all in, the cards turned up at their showdown places and the hands named.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "poker/PokerClips.h"
#include "utils/ResourceBundle.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

class PokerLayoutTest : public zt::test::PokerTableTest {
  protected:
    PokerLayoutTest() { ResourceBundle::portraitGames = "poker,pokertexas"; }
    ~PokerLayoutTest() override { ResourceBundle::portraitGames.clear(); }

    /// Where an object stands on the table clip.
    static pf::Rectangle onTable(PokerGameScreen& t, const pf::DisplayObjectPtr& o) {
        return o ? o->getBounds(t.gameScreen.get()) : pf::Rectangle{};
    }
    /// The ring of a seat's avatar (the avatar's own bounds hold its hidden badges and timers).
    static pf::DisplayObjectPtr ring(PokerGameScreen& t, const std::string& seat) {
        auto a = t.getPokerAvatar(seat);
        return a ? a->getChildByName("border") : nullptr;
    }
    /// What overlaps among a seat's shown cards, its hand name and what stands around it.
    std::vector<std::string> overlaps(PokerGameScreen& t) {
        std::vector<std::string> found;
        const auto& seats = PokerClips::seats();
        for (const auto& seat : seats) {
            std::vector<std::pair<std::string, pf::Rectangle>> own;
            const auto cards = t.handOf(seat);
            for (size_t i = 0; i < cards.size(); ++i)
                own.push_back({seat + " card " + std::to_string(i + 1), onTable(t, cards[i])});
            for (const char* name : {"show_gamet_", "win_gamet_", "show_game_", "win_game_"})
                if (auto text = t.seatText(name, seat); text && text->visible())
                    own.push_back({seat + " " + name, onTable(t, text)});
            for (const auto& other : seats) {
                const std::vector<std::pair<std::string, pf::DisplayObjectPtr>> around = {
                    {other + " bet chip", t.seatObj("coin_bet_", other)},
                    {other + " bet", t.seatText("bet_value_", other)},
                    {other + " avatar", ring(t, other)},
                };
                for (const auto& [name, o] : around)
                    for (const auto& [mine, r] : own)
                        if (o && o->visible() && r.intersects(onTable(t, o))) {
                            const auto i = r.intersection(onTable(t, o));
                            found.push_back(mine + " over " + name + " " + std::to_string(int(i.width)) +
                                            "x" + std::to_string(int(i.height)));
                        }
            }
        }
        return found;
    }
};

TEST_F(PokerLayoutTest, InPortraitAtEightSeatsTheCardsAndNamesOfAnAllInLeaveBetsAndAvatarsClear) {
    connect();
    useSize(640, 1137, false);
    auto t = makePoker("POKERTEXAS", 8, "ABONADOS_3");
    ASSERT_TRUE(t);
    ASSERT_FALSE(t->isLandscape());
    const auto& seats = PokerClips::seats();
    auto all = pf::List::make();
    auto hands = pf::Map::make();
    auto types = pf::Map::make();
    for (const auto& s : seats) {
        all->push_back(pf::Value(s));
        hands->put(s, codes({"p09", "p08"}));
        types->put(s, pf::Value("three of a kind"));
    }
    auto steps =
        join(seat(seats), {
                              send("beginDistribution2", {false}),
                              send("setDealer", {"B", "C", "D", 0}),
                              send("distributePokerTexas", {pf::Value(all), codes({"c01", "e13"}), false}),
                              wait(4000),
                          });
    for (const auto& s : seats) steps.push_back(send("playerBet", {s, 4850, "ALL_IN_CALL", 0}));
    const auto clear = [&] {
        const auto found = overlaps(*t);
        for (const auto& f : found) ADD_FAILURE() << f;
        return found.empty();
    };
    steps = join(
        steps,
        {
            send("allInState", {pf::Value(hands)}),
            wait(12000),
            check("every seat's cards are face up at the showdown places",
                  [&] {
                      const auto b = t->handOf("B");
                      return b.size() == 2 && !b[0]->fliped() && b[0]->x() == t->seatObj("showt1", "B")->x();
                  }),
            check("no card covers a bet or an avatar", clear),
            send("showdown", {"", 38800, pf::Value(hands), pf::Value(types),
                              codes({"p09", "p08", "c12", "p11", "o10"}), codes({}), false, pf::Value(all)}),
            wait(4000),
            check("the hand names are up",
                  [&] {
                      return shown(t->seatText("win_gamet_", "B")) && shown(t->seatText("win_gamet_", "H"));
                  }),
            check("and clear of bets and avatars", clear),
        });
    auto session = pokerSession();
    ASSERT_TRUE(session.run(steps));
}

}  // namespace

namespace {

// A draw-poker showdown at a full table, in each orientation: every seat's five cards face up at their
// showdown places stand clear of every avatar and bet.
class PokerDrawLayoutTest : public PokerLayoutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PokerDrawLayoutTest, AtEightSeatsTheShownDrawCardsLeaveAvatarsAndBetsClear) {
    const bool landscape = GetParam();
    connect();
    if (landscape)
        useSize(1137, 640, true);
    else
        useSize(640, 1137, false);
    auto t = makePoker("POKER", 8, "INICIANTES_1");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->isLandscape(), landscape);
    const auto& seats = PokerClips::seats();
    auto all = pf::List::make();
    auto hands = pf::Map::make();
    auto types = pf::Map::make();
    for (const auto& s : seats) {
        all->push_back(pf::Value(s));
        hands->put(s, codes({"p09", "p08", "o07", "c03", "e02"}));
        types->put(s, pf::Value("high card"));
    }
    const auto clear = [&] {
        const auto found = overlaps(*t);
        for (const auto& f : found) ADD_FAILURE() << f;
        return found.empty();
    };
    auto steps = join(seat(seats),
                      {
                          send("beginDistribution2", {false}),
                          send("setDealerClassic", {"B", 0}),
                          send("playersPingo", {pf::Value(all), 50}),
                          send("distributePokerClassic",
                               {pf::Value(all), codes({"o13", "c02", "e01", "p05", "c10"}), false}),
                          wait(5000),
                          send("showdown", {"", 1200, pf::Value(hands), pf::Value(types), codes({"p09"}),
                                            codes({}), false, pf::Value(all)}),
                          wait(4000),
                          check("every seat's five cards are up",
                                [&] { return t->handOf("D").size() == 5 && !t->handOf("D")[0]->fliped(); }),
                          check("clear of avatars and bets", clear),
                      });
    auto session = pokerSession();
    ASSERT_TRUE(session.run(steps));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PokerDrawLayoutTest, ::testing::Values(true, false));

}  // namespace
