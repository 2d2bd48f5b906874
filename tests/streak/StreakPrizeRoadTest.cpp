// Each kind of weekly prize on the streak screen's scratch card, through the app: the record of a
// user whose seeded draw falls in that kind, the clip the card shows for it, and what the collect
// asks the server for.
#include <set>

#include "StreakFixture.h"
#include "domino/DominoPiece.h"
#include "graphics/cards/Card.h"
#include "graphics/table/GameScreen.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Users whose complete first week (count 7, next reward at 7, 40 days old) draws these kinds.
constexpr int REACTION_USER = 1, QUICK_CHAT_USER = 51, TABLE_USER = 40, DECK_OR_DOMINO_USER = 41;

// Adds to the streak fixture the steps these tests share for reading the card: find the prize
// container, then the single clip in its holder, then a mark on that clip. Each helper looks a
// child up by name and hands back null or false when it is missing, so the test asserts on the
// result before using it.
class StreakPrizeRoadTest : public StreakRoadTest {
  protected:
    /// The prize container of the screen's card, at the frame of the prize's kind.
    pf::MovieClipPtr prizeOn(UserStreakScreen& s) {
        // The condition is tested twice because EXPECT_TRUE records a failure and goes on; without
        // the if below, a missing container or an undrawn prize would be dereferenced. The
        // container is returned even when the label check fails, and it can be null.
        auto prize = clipIn(s.scratchCardClip(), "prize");
        EXPECT_TRUE(prize && s.prize);
        if (prize && s.prize) {
            EXPECT_EQ(prize->currentFrameLabel(), s.prize->type);
        }
        return prize;
    }
    /// The one clip the prize's holder shows.
    static pf::MovieClipPtr shownIn(const pf::MovieClipPtr& prize) {
        // A null prize is accepted, since clipIn answers null for a null holder. An empty holder
        // and one with two clips both give null too, so a clip left behind under a new one fails
        // the test instead of passing unnoticed.
        auto holder = clipIn(prize, "item");
        if (!holder || holder->numChildren() != 1) return nullptr;
        return std::dynamic_pointer_cast<pf::MovieClip>(holder->getChildAt(0));
    }
    // A clip that has no child of that name counts as not showing the mark. The clip itself must
    // not be null.
    static bool markShown(const pf::MovieClipPtr& clip, const char* mark) {
        auto m = clip->getChildByName(mark);
        return m && m->visible();
    }
};

TEST_F(StreakPrizeRoadTest, AWonReactionPlaysItsClipLoopingAndThenRests) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The reaction clip comes from a movie that loads after start-up, so the wait has to come
    // before the screen is opened.
    ASSERT_TRUE(chatMoviesLoaded());
    auto* s = openStreak(completeWeekOf(REACTION_USER));
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "reaction");
    auto reaction = shownIn(prizeOn(*s));
    ASSERT_TRUE(reaction) << "the card shows a reactions clip";
    // The outer clip's frame selects which reaction is shown. The animation is a clip inside it,
    // so the outer frame stays put while the inner one plays.
    EXPECT_EQ(reaction->currentFrame(), s->prize->val);
    const std::string name = reaction->currentFrameLabel();
    EXPECT_EQ(ExternalMovieClipsLoader::getReactionsMovieClip()->frameOfLabel(name), s->prize->val)
        << "the value is the reaction's frame in the reactions movie";
    EXPECT_FALSE(markShown(reaction, "vipBlock"));

    auto anim = clipIn(reaction, "reaction");
    ASSERT_TRUE(anim && anim->totalFrames() > 2);
    std::set<int> seen;
    // Twenty steps of 33 ms sample about 660 ms of play. The set keeps distinct frames only: for a
    // clip of 10 frames the checks below need 9 of them with frame 1 absent, which means frames 2
    // to 10 were each seen.
    for (int i = 0; i < 20; ++i) {
        run(33);
        seen.insert(anim->currentFrame());
    }
    EXPECT_EQ(seen.count(1), 0u) << "it plays from its second frame";
    EXPECT_GE(seen.size(), static_cast<size_t>(anim->totalFrames() - 1)) << "through its last, again";
    // A hundred passes of its frames at 30 a second, then it stops on its first.
    run(100 * (anim->totalFrames() - 1) * 1000 / 30 + 2000);
    // For a clip of 10 frames the wait comes to 100 * 9 * 1000 / 30 + 2000 = 32000 ms, so the last
    // two seconds are a margin for the stop to take place.
    EXPECT_EQ(anim->currentFrame(), 1);

    const auto asked = rubAndCollect(*s);
    // rubAndCollect returns an empty list when the button never showed or the server was not
    // asked, so the size is asserted before the arguments are indexed.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "reaction");
    EXPECT_EQ(asked[1].toInt(), reaction->currentFrame());
}

TEST_F(StreakPrizeRoadTest, AWonQuickChatShowsItsPhraseAndIsAskedForByItsFrameInTheLibrary) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(chatMoviesLoaded());
    auto* s = openStreak(completeWeekOf(QUICK_CHAT_USER));
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "quickchat");
    auto phrase = shownIn(prizeOn(*s));
    ASSERT_TRUE(phrase) << "the card shows the quick-chat library clip";
    EXPECT_EQ(phrase->currentFrameLabel(), s->prize->frame) << "at the phrase's own frame";
    EXPECT_EQ(textOf(phrase, "desc"), ResourceBundle::get(s->prize->frame));
    EXPECT_FALSE(markShown(phrase, "vip"));
    // The frame is looked up afresh in the library by the prize's label, which makes the two
    // checks that use it independent of the number the screen stored.
    const int frame = ExternalMovieClipsLoader::getQuickChatLibMovieClip()->frameOfLabel(s->prize->frame);
    EXPECT_EQ(s->prize->val, frame) << "the drawn phrase number gave way to the library's frame";

    const auto asked = rubAndCollect(*s);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "quickchat");
    EXPECT_EQ(asked[1].toInt(), frame);
}

TEST_F(StreakPrizeRoadTest, InTheDominoEditionAWonFeltShowsItsStyleAndColour) {
    // The edition has to be set before the app starts, so it comes ahead of the sign-in. The
    // fixture's destructor puts the descriptor back for the next test.
    edition("br.com.domino.mobile");
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStreak(completeWeekOf(TABLE_USER));
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "table");
    const std::string felt = s->prize->frame;
    // The felt's label joins two resource keys at its first dash: a label "style-colour" would
    // give the title from "colour" and the container's label from "styleTable". A label with no
    // dash stops the test here, before substr works from npos.
    const auto dash = felt.find('-');
    ASSERT_NE(dash, std::string::npos) << felt;
    auto prize = prizeOn(*s);
    auto table = clipIn(prize, "table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->currentFrameLabel(), felt) << "the felt won";
    EXPECT_EQ(textOf(table, "title"), ResourceBundle::get(felt.substr(dash + 1)));
    EXPECT_EQ(textOf(prize, "label"), ResourceBundle::get(felt.substr(0, dash) + "Table"));

    const auto asked = rubAndCollect(*s);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "table");
    EXPECT_EQ(asked[1].toInt(), s->prize->val) << "the felt's place in the for-sale list";
}

TEST_F(StreakPrizeRoadTest, InTheDominoEditionAWonSetShowsATileInItsSkin) {
    edition("br.com.domino.mobile");
    signInAs("ana", "segredo", "ana@mail.com");
    // The same user serves the deck test below: the draw falls in the same place, and the edition
    // decides whether it gives a domino set or a deck of cards.
    auto* s = openStreak(completeWeekOf(DECK_OR_DOMINO_USER));
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "dominoPiece");
    auto peca = std::dynamic_pointer_cast<DominoPiece>(prizeOn(*s)->getChildByName("peca"));
    ASSERT_TRUE(peca) << "a domino tile";
    EXPECT_EQ(peca->getID(), "65");
    EXPECT_EQ(peca->dominoType().value_or(""), s->prize->frame);
    EXPECT_EQ(clipIn(peca, "pedra")->currentFrameLabel(), s->prize->frame) << "in the set's skin";

    // The card is rubbed here first so that the tile can be checked before anything is collected.
    // rubAndCollect rubs again if the screen still has a card, which does no harm to the check.
    rub(*s->scratch());
    run(200);
    EXPECT_TRUE(shownOnStage(peca)) << "the tile shows once the cover is rubbed away";
    const auto asked = rubAndCollect(*s);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "dominoPiece");
    EXPECT_EQ(asked[1].toInt(), s->prize->val);
}

TEST_F(StreakPrizeRoadTest, AWonDeckShowsItsBackAndFaceInTheGamesStyle) {
    // This rewrites the whole configuration file, with the streak switch included, and must come
    // before the sign-in. With one game in both lists, the deck can only be for that game, which
    // makes the game check below certain.
    remoteConfig(R"("GAME_LIST_PT": "buraco", "GAME_LIST_EN": "buraco")");
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStreak(completeWeekOf(DECK_OR_DOMINO_USER));
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "card");
    EXPECT_EQ(s->prize->game, "buraco");
    auto item = clipIn(prizeOn(*s), "item");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->currentFrameLabel(), "card");
    auto face = std::dynamic_pointer_cast<Card>(item->getChildByName("card"));
    auto back = std::dynamic_pointer_cast<Card>(item->getChildByName("back"));
    ASSERT_TRUE(face && back);
    // Game and deck names are compared in lower case, so a difference of capitals between the card
    // and the prize does not fail the test.
    EXPECT_EQ(ZTStringUtils::toLowerCase(face->gameType()), "buraco");
    EXPECT_FALSE(face->fliped()) << "a face";
    EXPECT_TRUE(back->fliped()) << "and a back";
    EXPECT_EQ(ZTStringUtils::toLowerCase(face->cardTypeRegister()), ZTStringUtils::toLowerCase(s->prize->frame))
        << "of the deck won";

    const auto asked = rubAndCollect(*s);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "card");
    EXPECT_EQ(asked[1].toInt(), s->prize->val) << "the deck's place in the for-sale list";
}

TEST_F(StreakPrizeRoadTest, AfterATrainingMatchTheCardEntersWithTheReactionWon) {
    // The answer is in place before the match is played, because the record travels back as the
    // reply to the match result and not through getStreak.
    server.answer("MobileLoginHandler.sendTrainingMatchResultToStatsServer",
                  pf::Value(completeWeekOf(REACTION_USER)));
    GameScreen* table = nullptr;
    // A fatal failure inside the helper returns only from the helper. This wrapper ends the test
    // as well, so a table that is still null is not dereferenced below.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    ASSERT_TRUE(chatMoviesLoaded());
    loseTheMatch(*table);
    UserStreakScreen* streak = tapOnToTheStreak(*table);
    ASSERT_TRUE(streak);
    // After a match the screen is active before its prize exists, so the test waits for the prize
    // where the menu tests can read it at once.
    ASSERT_TRUE(runUntil([&] { return streak->prize.has_value(); }, 10000));
    EXPECT_EQ(streak->prize->type, "reaction");
    auto reaction = shownIn(prizeOn(*streak));
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reaction->currentFrame(), streak->prize->val);
    const auto asked = rubAndCollect(*streak);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].toText(), "reaction");
    EXPECT_EQ(asked[1].toInt(), streak->prize->val);
}

}  // namespace

}  // namespace zt::test
