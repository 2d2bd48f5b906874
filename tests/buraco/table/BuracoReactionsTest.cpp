// The bots' chat reactions to the user's plays at a training table: taking
// the foot, and in Tranca a three that locks the pile.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BuracoTableFixture.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "support/FakeRemoteConfig.h"

namespace {

class BuracoReactionsTest : public zt::test::BuracoTableTest {
  protected:
    BuracoReactionsTest() { zt::test::FakeRemoteConfig::start({{"BOT_REACTION_CHANCE", "100"}}); }
    /// At a training table the engine has dealt and it is the user's turn; elsewhere every seat is
    /// taken, the user's hand dealt and the turn the user's.
    std::shared_ptr<zt::BuracoGameScreen> seatedTable(const std::string& type, const std::string& room) {
        // The reactions show once their asset package has loaded, as the app loads it at start.
        using Loader = zt::ExternalMovieClipsLoader;
        if (!Loader::isLoaded(Loader::REACTIONS)) Loader::loadNextMovieClips();
        for (int i = 0; i < 5 && !Loader::isLoaded(Loader::REACTIONS); ++i) advance(600);
        std::shared_ptr<zt::BuracoGameScreen> t;
        if (room == "TREINO") {
            t = openTrainingDealt(type);
            for (int i = 0; i < 600 && !(t->isMyTurn() && t->getAnimTimeline()->empty()); ++i) advance(100);
        } else {
            t = openBuraco(type, room);
            const char* seats[][2] = {{"SOUTH", "ana"}, {"NORTH", "bia"}, {"WEST", "caio"}, {"EAST", "duda"}};
            for (const auto& [seat, nick] : seats)
                tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nick), pf::Value("")});
            deal(*t, {{"SOUTH", {"p03a02", "p05a04", "e09a08", "c11a10"}}});
            tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
            advance(500);
        }
        t->chat().reactionAnimationPos.clear();
        return t;
    }
    /// Whether a seat shows a reaction at some moment of the next ms.
    bool reactsWithin(zt::BuracoGameScreen& t, int ms) {
        bool seen = false;
        for (int i = 0; i < ms / 20; ++i) {
            advance(20);
            seen = seen || !t.chat().reactionAnimationPos.empty();
        }
        return seen;
    }
};

TEST_F(BuracoReactionsTest, AThreeTheUserDiscardsInTrancaTrainingMayDrawABotsReaction) {
    const struct {
        const char* type;
        const char* room;
        const char* card;
        bool reacts;
    } cases[] = {{"TRANCA", "TREINO", "p03a02", true},
                 {"TRANCA", "TREINO", "p05a04", false},
                 {"TRANCA", "GALERA", "p03a02", false},
                 {"BURACO", "TREINO", "p03a02", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.room + " " + c.card);
        auto t = seatedTable(c.type, c.room);
        ASSERT_TRUE(t->isMyTurn());
        tell(*t, "discardCard",
             {pf::Value("SOUTH"), pf::Value(c.card), ids({"e09a08", "c11a10"}), pf::Value(1)});
        EXPECT_EQ(reactsWithin(*t, 1500), c.reacts);
        t->close(false);
        advance(100);
    }
}

// A lock is answered on four seats by the partner at the north with a cheer or by an opponent at
// the west or east with a jeer, about half and half; on two seats by the opponent at the north.
TEST_F(BuracoReactionsTest, ALockDrawsThePartnerOrAnOpponentOnFourSeatsAndTheNorthOnTwo) {
    const std::set<std::string> cheers = {"confeti", "shinyrabbit", "witch"};
    const std::set<std::string> jeers = {"dracula", "ironicclap", "facepalm"};
    const struct {
        const char* type;
        size_t seats;
    } cases[] = {{"TRANCA", 4}, {"TRANCAMANO", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto t = seatedTable(c.type, "TREINO");
        ASSERT_EQ(t->getDirections().size(), c.seats);
        t->chat().reactionDraws = zt::Random(20270101);
        std::map<std::string, int> bySeat;
        for (int i = 0; i < 40; ++i) {
            t->attemptReactionBlock();
            ASSERT_EQ(t->chat().reactionAnimationPos.size(), 1u);
            const std::string seat = t->chat().reactionAnimationPos[0];
            ++bySeat[seat];
            std::string shown;
            for (const auto& child : t->guiLayer->children())
                if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(child);
                    clip && (cheers.count(clip->currentLabel()) || jeers.count(clip->currentLabel())))
                    shown = clip->currentLabel();
            const bool partner = c.seats == 4 && seat == "NORTH";
            EXPECT_EQ((partner ? cheers : jeers).count(shown), 1u) << seat << " " << shown;
            advance(2000);
        }
        if (c.seats == 4) {
            EXPECT_GT(bySeat["NORTH"], 10);
            EXPECT_GT(bySeat["WEST"], 3);
            EXPECT_GT(bySeat["EAST"], 3);
        } else {
            EXPECT_EQ(bySeat["NORTH"], 40);
        }
        t->close(false);
        advance(100);
    }
}

TEST_F(BuracoReactionsTest, TheUsersFootMayDrawABotsReactionAtATrainingTable) {
    const struct {
        const char* room;
        const char* seat;
        bool reacts;
    } cases[] = {{"TREINO", "SOUTH", true}, {"TREINO", "NORTH", false}, {"GALERA", "SOUTH", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.seat);
        auto t = seatedTable("BURACO", c.room);
        tell(*t, "moveFootToHand", {pf::Value(c.seat), ids({"o04a03", "o05a04", "o06a05"})});
        EXPECT_EQ(reactsWithin(*t, 2500), c.reacts);
        t->close(false);
        advance(100);
    }
}

}  // namespace
