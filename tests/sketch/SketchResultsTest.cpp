// The drawing table against server calls that a round must get through: a result's countdown
// while the table's animations are still queued, a word's result without a word, two results at
// once, a word choice of fewer than three words, and accented words in the choice and on the tip
// board.
#include "../graphics/table/TableFixture.h"
#include "app/AppGames.h"
#include "app/AppStart.h"
#include "platform/display/TextField.h"
#include "sketch/SketchGameScreen.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

class SketchResultsTest : public test::TableTest {
  protected:
    SketchResultsTest() {
        AppStart::installGames();
        for (const auto& g : AppGames::all())
            if (g.plays("SKETCH") && g.registerClips) g.registerClips();
    }
    ~SketchResultsTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// The table as the app opens it when the server asks, with three players seated.
    test::TableSession open() {
        connect();
        root->showGameUserInterface("SKETCH", "p77", pf::Value(4));
        table = std::dynamic_pointer_cast<SketchGameScreen>(GameFactory::currentGame);
        EXPECT_TRUE(table);
        auto s = session(*table);
        EXPECT_TRUE(
            s.run({send("enterPlayer", {"A", "ana", "av01"}), send("enterPlayer", {"B", "bia", "av02"}),
                   send("enterPlayer", {"C", "caio", "av03"})}));
        return s;
    }
    pf::DisplayObjectContainer* overlay() {
        return dynamic_cast<pf::DisplayObjectContainer*>(
            table->guiLayer->getChildByName("overlayWord").get());
    }
    static std::string textIn(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        auto f = c ? c->getChild<pf::TextField>(name) : nullptr;
        return f ? f->text() : "<none>";
    }
    /// The result clip shows on the table (while fading in, too).
    bool resultShows() {
        auto r = table->round().resultClip();
        return r && r->stage() && r->visible() && r->alpha() > 0;
    }
    /// Moves the clock on, a tenth of a second at a time, until the result begins to show; how long
    /// that took, or -1.
    int untilResultShows(int limitMs) {
        for (int ms = 0; ms <= limitMs; ms += 100) {
            advance(100);
            if (resultShows()) return ms;
        }
        return -1;
    }

    std::shared_ptr<SketchGameScreen> table;
};

TEST_F(SketchResultsTest, AResultEndsTenSecondsAfterItCameWhateverTheTableStillHadToShow) {
    auto s = open();
    // The turn's canvas and tools are still sliding on the table's queue when the game ends: the
    // standings fade in after them, and their countdown runs from their arrival.
    ASSERT_TRUE(s.run(
        {send("setCurrentPlayer", {"B"}),
         send("endGameSketch", {pf::Value::list({"caio", "ana", "bia"}), pf::Value::list({120, 80, 40})}),
         check("not yet shown while the queue runs", [&] { return !resultShows(); })}));
    ASSERT_GE(untilResultShows(8000), 0) << "the standings never came up";
    ASSERT_TRUE(s.run({wait(9000), expect("onEndGame", pf::List{})}));
    EXPECT_EQ(textIn(table->round().resultClip(), "autoClose"),
              GameScreen::getString("thisWindowWillClose", {"0"}));
}

TEST_F(SketchResultsTest, AResultWithoutAWordAndTwoResultsAtOnceEachEndInTheirTime) {
    auto s = open();
    ASSERT_TRUE(s.run(
        {send("setCurrentPlayer", {"B"}),
         send("endMatch", {pf::Value::list({"bia", "ana"}), pf::Value::list({40, 0}), pf::Value::null()})}));
    ASSERT_GE(untilResultShows(10000), 0);
    auto r = table->round().resultClip();
    EXPECT_EQ(textIn(r, "title"), GameScreen::getString("playerPassedTurn"));
    EXPECT_EQ(textIn(r, "resultWord"), "");
    ASSERT_TRUE(s.run({wait(10000), expect("onEndMatch", pf::List{})}));
    // The last word's result and the game's end at once: each counts its own ten seconds and
    // sends its own end.
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"C"}),
                       send("endMatch", {pf::Value::list({"caio"}), pf::Value::list({60}), "bola"}),
                       send("endGameSketch", {pf::Value::list({"caio", "bia"}), pf::Value::list({60, 40})}),
                       wait(9900), expectNo("onEndMatch"), wait(200), expect("onEndMatch", pf::List{}),
                       expect("onEndGame", pf::List{})}));
}

TEST_F(SketchResultsTest, TheWordChoiceOffersOnlyTheWordsGivenAndAccentedLettersStayLetters) {
    auto s = open();
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer", {"A"}), send("showChooseWordDialog", {"ÁRVORE"}), wait(600)}));
    auto* o = overlay();
    ASSERT_TRUE(o && o->visible());
    auto first = o->getChildByName("word1"), second = o->getChildByName("word2"),
         third = o->getChildByName("word3");
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(textIn(first, "word"), "Árvore");
    for (const char* gone : {"word2", "word3", "points2", "points3", "star3", "star6"})
        EXPECT_FALSE(o->getChildByName(gone)->visible()) << gone;
    // A tap where the missing words' buttons would stand chooses nothing.
    const pf::Point where = pf::HeadlessHost::centerOf(*second);
    host.tap(where.x, where.y);
    ASSERT_TRUE(s.run({expectNo("chooseWordMobile")}));
    ASSERT_TRUE(host.tapObject(*first));
    ASSERT_TRUE(s.run({expect("chooseWordMobile", {"árvore", 0})}));
    // The tip board: one slot a letter, centred in the ten.
    auto tip =
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->gameScreen->getChildByName("tipBoard"));
    const std::vector<std::string> letters = {"Á", "R", "V", "O", "R", "E"};
    for (int i = 0; i < 10; ++i) {
        auto slot = tip->getChildByName("letter_" + std::to_string(i));
        const bool used = i >= 2 && i < 8;
        EXPECT_EQ(slot->visible(), used) << i;
        if (used) {
            EXPECT_EQ(textIn(slot, "letter"), letters[static_cast<size_t>(i - 2)]) << i;
        }
    }
    ASSERT_TRUE(s.run({send("showTip", {"ç _ _ _ ã"})}));
    EXPECT_EQ(textIn(tip->getChildByName("letter_2"), "letter"), "ç");
    EXPECT_EQ(textIn(tip->getChildByName("letter_6"), "letter"), "ã");
    EXPECT_FALSE(tip->getChildByName("letter_7")->visible());
}

}  // namespace
