// Where the poker table puts what it shows when the seats stand closest: a full hold'em table in
// portrait, every seat all in, the cards turned up at their showdown places and the hands named.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "poker/PokerClips.h"
#include "utils/ResourceBundle.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// Plays scripted poker sessions at full eight-seat tables and measures the objects on screen to
// find any that lie over others. Each test sets the screen size, builds the table, gathers its
// steps in a list and runs them at the end, so the checks are lambdas that read the live table
// when their step comes up. The overlap search in the base fixture serves the hold'em and draw
// showdowns; the scoreboard test makes its own comparison, clipped to the stage. The screen size
// is set before the table is made, and the orientation is asserted right after.
class PokerLayoutTest : public zt::test::PokerTableTest {
  protected:
    /// The phone held on its side or upright.
    void turnTo(bool landscape) {
        // Both sizes are the same screen with its sides swapped. onStage repeats these numbers as
        // its clipping area, so change them in both places.
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }
    // The list of portrait games is static and outlives a single test. It is set in the
    // constructor, before the test body makes a table, and emptied in the destructor so that it
    // does not carry over into later tests.
    PokerLayoutTest() { ResourceBundle::portraitGames = "poker,pokertexas"; }
    ~PokerLayoutTest() override { ResourceBundle::portraitGames.clear(); }

    /// Where an object stands on the table clip.
    static pf::Rectangle onTable(PokerGameScreen& t, const pf::DisplayObjectPtr& o) {
        // Measuring everything against the game screen gives rectangles in one coordinate space,
        // so objects with different parents can be compared. A null object gives an empty
        // rectangle.
        return o ? o->getBounds(t.gameScreen.get()) : pf::Rectangle{};
    }
    /// The ring of a seat's avatar (the avatar's own bounds hold its hidden badges and timers).
    static pf::DisplayObjectPtr ring(PokerGameScreen& t, const std::string& seat) {
        // Gives null when the seat has no avatar or the avatar has no border child; overlaps skips
        // such entries.
        auto a = t.getPokerAvatar(seat);
        return a ? a->getChildByName("border") : nullptr;
    }
    /// What overlaps among a seat's shown cards, its hand name and what stands around it.
    std::vector<std::string> overlaps(PokerGameScreen& t) {
        // Each entry reads like "B card 1 over C bet 12x7": the seat's own object, what it lies
        // on, and the size of the shared area. An empty list means nothing overlaps.
        std::vector<std::string> found;
        const auto& seats = PokerClips::seats();
        for (const auto& seat : seats) {
            std::vector<std::pair<std::string, pf::Rectangle>> own;
            const auto cards = t.handOf(seat);
            for (size_t i = 0; i < cards.size(); ++i)
                own.push_back({seat + " card " + std::to_string(i + 1), onTable(t, cards[i])});
            // A seat's hand name may be in any of these four texts. Those that are missing or
            // hidden are left out, so a name counts only while it is on screen.
            for (const char* name : {"show_gamet_", "win_gamet_", "show_game_", "win_game_"})
                if (auto text = t.seatText(name, seat); text && text->visible())
                    own.push_back({seat + " " + name, onTable(t, text)});
            // The inner loop includes the seat itself, so a card lying on its own player's bet or
            // avatar is reported as well as one lying on a neighbour's. Cards are not compared
            // with other cards.
            for (const auto& other : seats) {
                const std::vector<std::pair<std::string, pf::DisplayObjectPtr>> around = {
                    {other + " bet chip", t.seatObj("coin_bet_", other)},
                    {other + " bet", t.seatText("bet_value_", other)},
                    {other + " avatar", ring(t, other)},
                };
                for (const auto& [name, o] : around)
                    for (const auto& [mine, r] : own)
                        if (o && o->visible() && r.intersects(onTable(t, o))) {
                            // The size is cut to whole pixels for the message only. An overlap 0.6
                            // wide is still reported, as width 0.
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
    // All seats hold the same two cards, which does no harm here because the overlap search reads
    // positions and sizes, not card values.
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
    // One all-in bet per seat, added after the deal, so that the overlap search has bets around
    // the whole table to test against.
    for (const auto& s : seats) steps.push_back(send("playerBet", {s, 4850, "ALL_IN_CALL", 0}));
    // Records one failure per overlap, so the test log names each clash, and returns the overall
    // result to the check step.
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
                      // Seat B is the sample: two cards, the first face up and at exactly the x of
                      // its showt1 object. This shows that the cards have reached their showdown
                      // places before the overlap check measures them.
                      const auto b = t->handOf("B");
                      return b.size() == 2 && !b[0]->fliped() && b[0]->x() == t->seatObj("showt1", "B")->x();
                  }),
            check("no card covers a bet or an avatar", clear),
            send("showdown", {"", 38800, pf::Value(hands), pf::Value(types),
                              codes({"p09", "p08", "c12", "p11", "o10"}), codes({}), false, pf::Value(all)}),
            wait(4000),
            check("the hand names are up",
                  [&] {
                      // The overlap search ignores hidden texts, so without this step the next
                      // check could pass simply because no hand name was up yet.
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
    turnTo(landscape);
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

// Runs the test twice: true is landscape, false is portrait.
INSTANTIATE_TEST_SUITE_P(BothOrientations, PokerDrawLayoutTest, ::testing::Values(true, false));

}  // namespace

namespace {

// Every new hand shows the framework's scoreboard. It waits closed at the table's left edge, in each
// orientation at a full table: its tab covers no seat, card, label, the total-pot line or a button,
// and a tap on the tab opens it.
class PokerScoreboardLayoutTest : public PokerLayoutTest, public ::testing::WithParamInterface<bool> {
  protected:
    /// The part of the object that lies on the stage, in stage coordinates.
    pf::Rectangle onStage(const pf::DisplayObjectPtr& o) const {
        // Bounds are taken at the root and then cut to the stage. In portrait, a part from x -200
        // to 30 counts only as 0 to 30, and one wholly outside comes back without a usable area,
        // which the caller filters out.
        const pf::Rectangle r = o->getBounds(o->root());
        const double w = GetParam() ? 1137 : 640, h = GetParam() ? 640 : 1137;
        return r.intersection(pf::Rectangle(0, 0, w, h));
    }
};

TEST_P(PokerScoreboardLayoutTest, EachNewHandShowsTheScoreboardClosedAndItsTabCoversNothingOfTheTable) {
    const bool landscape = GetParam();
    connect();
    turnTo(landscape);
    ExternalMovieClipsLoader::initEmojisMovieClip();
    auto t = makePoker("POKERTEXAS", 8, "ABONADOS_3");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->isLandscape(), landscape);
    ASSERT_TRUE(t->scoreboard);
    const auto& seats = PokerClips::seats();
    auto all = pf::List::make();
    for (const auto& s : seats) all->push_back(pf::Value(s));
    // Declared outside the check so that the names found are still there after the session has
    // run, when the end of the test reports them.
    std::vector<std::string> covered;
    const auto uncovered = [&] {
        // What the board lays on the stage, part by part (their common box spans its parts off the stage
        // too).
        std::vector<pf::Rectangle> board;
        for (int i = 0; i < t->scoreboard->numChildren(); ++i)
            if (auto part = t->scoreboard->getChildAt(i); part->visible()) board.push_back(onStage(part));
        std::vector<std::pair<std::string, pf::DisplayObjectPtr>> parts = {
            {"total pot", t->getObj("total_pot")},
            {"emoji button", t->chat().emojiIcon},
            {"chat button", t->chat().chatIcon},
            {"menu button", t->menuIcon},
        };
        for (const auto& s : seats) {
            for (const char* prefix : {"hand_", "dealer_button_", "coin_bet_", "bet_value_"})
                parts.push_back({s + " " + prefix, t->seatObj(prefix, s)});
            parts.push_back({s + " avatar", ring(*t, s)});
            if (auto hand = t->getHand(s)) parts.push_back({s + " label", hand->getChildByName("label")});
            const auto cards = t->handOf(s);
            for (size_t i = 0; i < cards.size(); ++i)
                parts.push_back({s + " card " + std::to_string(i + 1), cards[i]});
        }
        // The same check runs in both hands, so each run starts from an empty list.
        covered.clear();
        for (const auto& [name, o] : parts) {
            // This test comes first because onStage dereferences the object.
            if (!shown(o)) continue;
            const pf::Rectangle r = onStage(o);
            if (r.width <= 0 || r.height <= 0 ||
                std::none_of(board.begin(), board.end(), [&](const pf::Rectangle& b) {
                    return b.width > 0 && b.height > 0 && b.intersects(r);
                }))
                continue;
            covered.push_back(name);
        }
        return covered.empty();
    };
    // Kept as a separate list because it is played twice, before the taps and after the showdown,
    // with the same checks each time.
    const auto hand = std::vector<zt::test::SessionStep>{
        send("beginDistribution2", {false}),
        send("setDealer", {"B", "C", "D", 0}),
        send("playerBet", {"C", 25, "SMALL_BLIND", 4975}),
        send("playerBet", {"D", 50, "BIG_BLIND", 4950}),
        send("distributePokerTexas", {pf::Value(all), codes({"c01", "e13"}), false}),
        wait(4000),
        check("the new hand shows the scoreboard, closed",
              [&] {
                  // The total pot must be up as well, since the coverage check skips parts that
                  // are not shown.
                  return shown(t->scoreboard) && t->scoreboard->getState() == BuracoScoreboard::CLOSED &&
                         shown(t->getObj("total_pot"));
              }),
        check("its tab covers nothing of the table", uncovered),
    };
    // The ASSERT needs a function returning void, and when it fails it leaves only this lambda,
    // not the test. The null check comes before the tab is dereferenced.
    const auto tapTab = [&] {
        auto tab = t->scoreboard->getChildByName("closeButton");
        ASSERT_TRUE(tab && host.tapObject(*tab));
    };
    // Builds a check for one expected state. The parameter s is captured by value because it is
    // gone once this outer lambda returns, long before the step runs.
    const auto state = [&](unsigned s) { return [&, s] { return t->scoreboard->getState() == s; }; };
    // Three taps on the same tab go round the full cycle, from closed to half open to open and
    // back to closed.
    auto steps =
        join(join(seat(seats), hand),
             {
                 act("the user taps the tab", tapTab),
                 wait(1500),
                 check("the board opens half", state(BuracoScoreboard::HALF_OPEN)),
                 act("taps it again", tapTab),
                 wait(1500),
                 check("the board opens fully", state(BuracoScoreboard::OPEN)),
                 act("and once more", tapTab),
                 wait(1500),
                 check("the board is closed again", state(BuracoScoreboard::CLOSED)),
                 send("showdown", {"", 150, mapOf({}), mapOf({}), codes({}), codes({}), true, codes({})}),
                 wait(4000),
             });
    // The next hand shows it again.
    steps = join(steps, hand);
    auto session = pokerSession();
    // EXPECT rather than ASSERT, so a failed session still reaches the loop that names the covered
    // parts.
    EXPECT_TRUE(session.run(steps));
    for (const auto& name : covered) ADD_FAILURE() << "the scoreboard lies over " << name;
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PokerScoreboardLayoutTest, ::testing::Values(true, false));

}  // namespace
