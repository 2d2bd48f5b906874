/*
 * Checks the match recorder from both ends: turns are written into text lines, the text is loaded
 * again and stepped through, and whole self-played matches are dealt again from their own record.
 * There is one shared recorder behind BuracoReplay::get(), and an engine writes to and reads from
 * that same object. A turn is recorded by startCurrentPlayer, then its choices and its discard,
 * then finishCurrentPlayer. On the way back, nextPlayDecision moves on by one turn, and
 * getCurrentDiscard and currentPlayDecision refer to the turn reached.
 */
#include <gtest/gtest.h>

#include "BuracoSelfPlay.h"
#include "buraco/system/BuracoReplay.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"

namespace zt::test {
namespace {

// Clears the shared recorder before and after each test, so that neither an earlier test's turns
// nor this test's own can leak into the next record.
class BuracoReplayTest : public ::testing::Test {
  protected:
    void SetUp() override { BuracoReplay::clear(); }
    void TearDown() override { BuracoReplay::clear(); }
    BuracoReplay& replay() { return BuracoReplay::get(); }
};

// Replaces every occurrence and steps past the inserted text. That step matters because both uses
// insert a text that contains the searched one, such as "\n" within "\r\n"; searching again from
// the same place would never end. For the same reason the searched text must not be empty.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(BuracoReplayTest, AFreshRecorderHasNoTurns) {
    EXPECT_EQ(replay().toString(), "\n--- fp:0\nNO REPLAY YET");
    // The tag goes in front of each line, including the empty one that the leading line feed
    // produces.
    EXPECT_EQ(replay().toString(true), "replay:\nreplay:--- fp:0\nreplay:NO REPLAY YET");
}

TEST_F(BuracoReplayTest, TurnLinesOfTheRecord) {
    replay().setDeck("--- deck: c01a00");
    replay().setFirstPlayer(2);
    replay().setTutorial(true);
    replay().startCurrentPlayer();
    replay().setReplayFirstBuyOrDiscard("1");
    // The texts hold a count followed by that many card ids. The absent third argument means that
    // no existing meld is extended, which reads back as hasToCreateNewMeld(). The last number
    // reads back as meldIdx.
    replay().addCombination(false, "3,c05a04,c06a05,c07a06", std::nullopt, 2);
    replay().setCurrentDiscardCard("c09a08");
    replay().finishCurrentPlayer();
    replay().startCurrentPlayer();
    replay().setReplayFirstBuyOrDiscard("1");
    replay().setCurrentDiscardCard("o04a03");
    replay().finishCurrentPlayer();
    replay().startCurrentPlayer();
    // With true as the first argument the combination is kept in a separate group, which reads
    // back as combinationsAfterMorto. This turn never sets its first choice, so its line begins
    // with an empty field, and that field reads back as take 0.
    replay().addCombination(true, "1,c08a07", std::string("3,c05a04,c06a05,c07a06"), 2);
    replay().setCurrentDiscardCard("x00a01");
    replay().finishCurrentPlayer();
    EXPECT_EQ(replay().recordedLines(),
              (std::vector<std::string>{
                  "1,1,|,0,false,3,c05a04,c06a05,c07a06,0,,0,,0,,2,],0,|,0,,|,c09a08",
                  "1,0,|,0,false,0,,0,|,0,,|,o04a03",
                  ",0,|,0,false,0,,1,|,0,false,1,c08a07,0,,0,,3,c05a04,c06a05,c07a06,2,|,x00a01"}));
    EXPECT_NE(replay().toString(true).find("\n--- tutorial\n"), std::string::npos);  // never with the prefix
    const std::string text = replay().toString();

    // Read back: the decisions, the discards, and the end without an error.
    replay().resetAndInputReplay(text);
    ASSERT_TRUE(replay().hasReplay());
    EXPECT_EQ(replay().getFirstPlayer(), 2);
    EXPECT_TRUE(replay().isTutorial());
    auto first = replay().nextPlayDecision();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->take, 1);
    ASSERT_EQ(first->combinations.size(), 1u);
    EXPECT_EQ(first->combinations[0].sequence, (std::vector<std::string>{"c05a04", "c06a05", "c07a06"}));
    EXPECT_EQ(first->combinations[0].meldIdx, 2);
    EXPECT_TRUE(first->combinations[0].hasToCreateNewMeld());
    // The discard belongs to the turn that nextPlayDecision returned last. Only the first four
    // characters are compared, without the tail of the id.
    EXPECT_EQ(replay().getCurrentDiscard()->getCardId().substr(0, 4), "c09a");
    // The second turn has no combinations and is only stepped over.
    ASSERT_TRUE(replay().nextPlayDecision());
    auto third = replay().nextPlayDecision();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->take, 0);
    EXPECT_TRUE(third->combinations.empty());
    ASSERT_EQ(third->combinationsAfterMorto.size(), 1u);
    EXPECT_EQ(third->combinationsAfterMorto[0].meld.size(), 3u);
    EXPECT_TRUE(replay().getCurrentDiscard()->isJokerSuit());
    // Returns the third decision again without moving on, so it still works when no further turn
    // is left to play.
    auto again = replay().currentPlayDecision();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->combinationsAfterMorto[0].sequence, third->combinationsAfterMorto[0].sequence);
    EXPECT_FALSE(replay().hasReplayToPlay());
    EXPECT_FALSE(replay().nextPlayDecision());
}

TEST_F(BuracoReplayTest, WrappedTextsLoadAlikeWhateverTheirLineEnds) {
    replay().setDeck("--- deck: c01a00,c02a01");
    replay().setFirstPlayer(1);
    replay().setTutorial(true);  // its line never carries the log's tag
    for (const char* discard : {"c09a08", "o04a03"}) {
        replay().startCurrentPlayer();
        replay().setReplayFirstBuyOrDiscard("1");
        replay().setCurrentDiscardCard(discard);
        replay().finishCurrentPlayer();
    }
    const std::string log = replay().toString(true);  // ends with a line feed
    // All of these wrap the same record and must load alike: extra text before or after a marker,
    // a blank line before the end, carriage returns, and a time stamp in front of the tag.
    const std::vector<std::string> texts = {
        "BEGIN_BURACOREPLAY\n" + log + "END_BURACOREPLAY",
        "INFO: BEGIN_BURACOREPLAY\n" + log + "\nEND_BURACOREPLAY\n",
        "BEGIN_BURACOREPLAY]\n" + log + "END_BURACOREPLAY",
        replaced("BEGIN_BURACOREPLAY\n" + log + "END_BURACOREPLAY", "\n", "\r\n"),
        replaced("BEGIN_BURACOREPLAY\n" + log + "END_BURACOREPLAY", "replay:", "12:00:01 log replay:"),
        // The log's prefix on the end marker's own line is no turn.
        "12:00:00 log BEGIN_BURACOREPLAY\n" + log + "12:00:02 log END_BURACOREPLAY",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        BuracoSystem engine;
        // The recorder outlives the engine of the previous round, so without this the checks could
        // pass on the record loaded before.
        BuracoReplay::clear();
        engine.playReplay(text);
        auto& r = BuracoReplay::get();
        EXPECT_EQ(r.getFirstPlayer(), 1);
        EXPECT_TRUE(r.isTutorial());
        auto deck = SysCardFactory::create();
        r.crateAndPutDeckInAGivenOrder(deck);
        // The recorded deck line names two cards, and the deck holds exactly those once it has
        // been filled in the given order.
        EXPECT_EQ(deck->getLenght(), 2);
        auto a = r.nextPlayDecision();
        auto b = r.nextPlayDecision();
        EXPECT_TRUE(a && b);
        // Two turns were recorded, so after two steps the discard must be that of the second. A
        // marker line misread as a turn would show here or in the two checks that follow.
        EXPECT_EQ(r.getCurrentDiscard()->getCardId().substr(0, 4), "o04a");
        EXPECT_FALSE(r.hasReplayToPlay());
        EXPECT_FALSE(r.nextPlayDecision());
    }
    BuracoSystem engine;
    EXPECT_THROW(engine.playReplay("no markers"), SysError);
    // A start marker without its end marker is refused as well.
    EXPECT_THROW(engine.playReplay("BEGIN_BURACOREPLAY\nline"), SysError);
}

TEST_F(BuracoReplayTest, ARecordedMatchDealtAgainIsTheSameMatch) {
    for (const std::string type : {"BURACO", "BURACOJUSTIFICADOMANO", "TRANCA"}) {
        SelfPlayOptions options;
        options.seed = 21;
        std::string text, result;
        std::vector<std::string> lines;
        {
            // The inner block ends the first game before the second one starts. Text, lines and
            // result are copied out inside it because the next game uses the same recorder.
            BuracoSelfPlay first({type, 3, 1});
            const auto r = runSelfPlay(first, options);
            ASSERT_TRUE(r.finished);
            text = "BEGIN_BURACOREPLAY\n" + BuracoReplay::get().toString(true) + "\nEND_BURACOREPLAY";
            lines = BuracoReplay::get().recordedLines();
            result = r.result;
        }
        // Guards the comparison below: two nearly empty records would be equal without proving
        // anything.
        ASSERT_GT(lines.size(), 10u);
        options.seed = 99;  // the deck and the first seat come from the record
        BuracoSelfPlayConfig config{type, 3, 1};
        config.replayText = text;
        BuracoSelfPlay again(config);
        const auto r = runSelfPlay(again, options);
        EXPECT_TRUE(r.finished) << type;
        EXPECT_TRUE(r.violations.empty()) << type;
        EXPECT_EQ(r.result, result) << type;
        // The replayed match is recorded again as it runs, so equal lines show that every turn was
        // the same, not just the final result.
        EXPECT_EQ(BuracoReplay::get().recordedLines(), lines) << type;

        // A meld card id the kernel cannot read ends the replay; the bots play the match out.
        const size_t meld = text.find(",false,3,");
        // Must stop the test when nothing is found, since npos + 9 would wrap round to 8 and
        // change an unrelated character.
        ASSERT_NE(meld, std::string::npos) << type;
        config.replayText = text;
        // The searched text is nine characters long, so this is the first character of the first
        // card id: c05a04, for example, would become q05a04.
        config.replayText[meld + 9] = 'q';
        BuracoSelfPlay damaged(config);
        const auto d = runSelfPlay(damaged, options);
        EXPECT_TRUE(d.finished) << type;
        EXPECT_TRUE(d.violations.empty()) << type;
    }
}

}  // namespace
}  // namespace zt::test
