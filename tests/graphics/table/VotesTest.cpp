/*
 * Checks the votes held at a table: ending the match by agreement, raising the stake, and offering
 * a draw, with the confirmation overlay they use. Server messages are played in through
 * `methodTable().invoke`, taps answer them on screen, and the fixture's server records the calls
 * that go out. The vote screen and its running flag are static members of `GameMenu`, while the
 * table keeps its own `isVotationRunning`, so tests look at both. Where no call is expected, a
 * server round trip comes before the count so that a late call would be seen.
 */
#include "TableEndFixture.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BetProposeView.h"
#include "platform/display/Stage.h"

using namespace zt;
using zt::test::TableEndTest;

namespace {

class VotesTest : public TableEndTest {
  protected:
    /// An online table with its vote under way: the server calls as it would.
    std::shared_ptr<zt::test::StandInTable> table() {
        // The connection comes before the table is opened, since the votes are answered by calls
        // to the server.
        connect();
        auto t = open("SUECA", "RANKEADA");
        GameFactory::currentGame = t;  // as the factory records the table it made
        return t;
    }
    // Ids and nicknames run in step, "P1" with "nick1", up to n; the number of entries decides how
    // many lights the panel shows.
    static pf::MapPtr players(int n) {
        auto m = pf::Map::make();
        for (int i = 1; i <= n; ++i) m->put("P" + std::to_string(i), "nick" + std::to_string(i));
        return m;
    }
    // Sends the proposer's id, the players, the user's own id and the proposer's nickname. The
    // nickname is always "nick2", whoever proposes. A proposer equal to `me` makes it the user's
    // own proposal.
    void propose(GameScreen& t, const std::string& proposer, int n, const std::string& me = "P1") {
        t.methodTable().invoke(
            t, "onEndFriendlyPropose",
            {pf::Value(proposer), pf::Value(players(n)), pf::Value(me), pf::Value("nick2")});
    }
    // Null once the vote screen is gone, so a test that goes on to use the panel needs it to be
    // open.
    pf::MovieClipPtr panel() {
        return GameMenu::anulScreen ? GameMenu::anulScreen->getChild<pf::MovieClip>("anula") : nullptr;
    }
    // Looks through the eight places result0 to result7 and skips one that the panel lacks. The
    // panel must be open.
    std::vector<int> visibleLights() {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            if (auto l = panel()->getChild<pf::MovieClip>("result" + std::to_string(i)); l && l->visible())
                out.push_back(i);
        return out;
    }
    size_t decisions() { return server.callsOf("SuecaController.endFriendlyDecision").size(); }
};

/// A stake-raise dialog as the stake-table subsystem makes it, recording what reaches it.
class RecordingBetDialog : public pf::Sprite, public BetProposeView {
  public:
    // The clip is a sprite apart from the dialog, so a test can tell whether the table hid what
    // this method returns.
    pf::DisplayObjectPtr rankeadaBetDialog() const override { return clip; }
    pf::DisplayObjectPtr clip = std::make_shared<pf::Sprite>();
    void onBetProposeDecision(const std::string& id, bool d) override {
        heard.push_back(id + (d ? " yes" : " no"));
    }
    void onBetProposeFinished(bool s) override { heard.push_back(s ? "passed" : "failed"); }
    std::vector<std::string> heard;
};

// The 20 s countdown runs on after the user's vote. If no result comes from the server, the client
// sends a refusal at the end even though it accepted before, so two calls are recorded: true, then
// false.
TEST_F(VotesTest, AnotherPlayersProposalIsVotedOnAndSilenceRefusesAtTheEnd) {
    auto t = table();
    propose(*t, "P2", 2);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(GameMenu::votationRunning);
    EXPECT_TRUE(t->isVotationRunning);
    EXPECT_TRUE(onStage(*GameMenu::anulScreen));
    EXPECT_EQ(panel()->currentFrame(), 3);
    // Two players use the middle two lights; the proposer's shows accepted.
    EXPECT_EQ(visibleLights(), (std::vector<int>{3, 4}));
    // The lights follow the order of the players: P1 has result3 and P2, the proposer, has
    // result4. Frame 1 means accepted, frame 3 not yet voted.
    EXPECT_EQ(panel()->getChild<pf::MovieClip>("result4")->currentFrame(), 1);
    EXPECT_EQ(panel()->getChild<pf::MovieClip>("result3")->currentFrame(), 3);
    EXPECT_EQ(panel()->getChild<pf::TextField>("title")->text(),
              ResourceBundle::get("endFriendlyPropose", "nick2"));
    advance(1000);
    EXPECT_EQ(panel()->getChild<pf::TextField>("timeLeft")->text(), ResourceBundle::get("timeLeft", "19"));
    tap(panel()->getChildByName("accept"));
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyDecision"));
    EXPECT_EQ(server.callsOf("SuecaController.endFriendlyDecision")[0].args[0].toBoolean(), true);
    // The panel goes to its waiting frame once the vote is sent, but the user's own light changes
    // only when the server reports the decision.
    EXPECT_EQ(panel()->currentFrame(), 2);
    t->methodTable().invoke(*t, "onEndFriendlyDecision", {pf::Value("P1"), pf::Value(true)});
    EXPECT_EQ(panel()->getChild<pf::MovieClip>("result3")->currentFrame(), 1);
    // No result in time: the user's client refuses, also after the user's own vote.
    advance(19500);
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyDecision", 2));
    EXPECT_FALSE(server.callsOf("SuecaController.endFriendlyDecision")[1].args[0].toBoolean());
    EXPECT_FALSE(GameMenu::anulScreen);
}

TEST_F(VotesTest, ClosingBeforeVotingRefusesAndSoDoesTheCountdownsEnd) {
    auto t = table();
    propose(*t, "P2", 4);
    // The lights in use are centred among the eight: four players leave (8 - 4) / 2 = 2 free on
    // each side, so 2 to 5 are lit.
    EXPECT_EQ(visibleLights(), (std::vector<int>{2, 3, 4, 5}));
    tap(panel()->getChildByName("closeBtn"));
    // Closing hides the screen but keeps it, and the countdown with it.
    EXPECT_FALSE(GameMenu::anulScreen->visible());
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyDecision"));
    EXPECT_FALSE(server.callsOf("SuecaController.endFriendlyDecision")[0].args[0].toBoolean());
    advance(19000);
    // The round trip lets any call still on its way arrive, so a count of 1 means that none was
    // sent in the 19 s.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(decisions(), 1u);
    // The hidden screen's countdown still ends the open vote with a refusal.
    advance(1000);
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyDecision", 2));
    EXPECT_FALSE(GameMenu::anulScreen);

    // A user who neither votes nor closes refuses when the time is up.
    propose(*t, "P3", 8);
    EXPECT_EQ(visibleLights(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    advance(20000);
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyDecision", 3));
    EXPECT_FALSE(server.callsOf("SuecaController.endFriendlyDecision")[2].args[0].toBoolean());
}

// The user's own proposal first asks for confirmation on frame 1, and after the server's echo it
// waits on frame 2 with the user's light already accepted. The result comes at 18 s and stays for
// 5 s, to about 23 s: still there at 20.5 s, gone by 23.1 s.
TEST_F(VotesTest, TheOwnProposalWaitsAndALateResultStaysItsFiveSeconds) {
    auto t = table();
    t->onOfferAnulation();
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_EQ(GameMenu::anulScreen->parent(), t->guiLayer.get());
    tap(panel()->getChildByName("accept"));
    ASSERT_TRUE(waitForCalls("SuecaController.endFriendlyPropose"));
    EXPECT_EQ(server.callsOf("SuecaController.endFriendlyPropose")[0].args[0].toInt(), 0);
    propose(*t, "P1", 2);
    EXPECT_EQ(panel()->currentFrame(), 2);
    EXPECT_EQ(panel()->getChild<pf::MovieClip>("result3")->currentFrame(), 1);
    advance(18000);
    t->methodTable().invoke(*t, "onEndFriendlyFinished", {pf::Value(true)});
    EXPECT_FALSE(GameMenu::votationRunning);
    EXPECT_FALSE(t->isVotationRunning);
    EXPECT_EQ(panel()->getChild<pf::TextField>("response")->text(), ResourceBundle::get("matchWillBeAnuled"));
    advance(2500);  // the old countdown would have ended here
    ASSERT_TRUE(GameMenu::anulScreen);
    advance(2600);
    EXPECT_FALSE(GameMenu::anulScreen);
    ASSERT_TRUE(server.roundTrip(ml));
    // The result ends the countdown's duty to refuse; without that, a refusal would have gone out
    // at 20 s.
    EXPECT_EQ(decisions(), 0u);
}

TEST_F(VotesTest, AnErrorMessageTakesTheVoteScreenAway) {
    auto t = table();
    propose(*t, "P2", 2);
    t->errorMessage("a plain text");
    EXPECT_FALSE(GameMenu::anulScreen);
    // Longer than the 20 s countdown, so the missing refusal shows that the countdown went away
    // together with the screen.
    advance(21000);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(decisions(), 0u);
}

// Decisions and results arrive under the same method names for both kinds of vote. While the stake
// dialog is open they go to it, and no match-ending screen is made.
TEST_F(VotesTest, WhileTheStakeRaiseDialogIsOpenTheVotesAreItsOwn) {
    auto dialog = std::make_shared<RecordingBetDialog>();
    auto h = ScreenHooks::hooks();
    // The hook hands the table the test's own dialog, which the test keeps so that it can read
    // `heard` afterwards. It has to be set before `onBetPropose` asks for a dialog.
    h.newBetProposeScreen = [&](Screen&, const std::string&, const pf::MapPtr&, const std::string&,
                                const pf::MapPtr&, int) -> pf::DisplayObjectPtr { return dialog; };
    ScreenHooks::set(h);
    auto t = table();
    t->isVotationRunning = true;
    t->methodTable().invoke(*t, "onBetPropose",
                            {pf::Value("P2"), pf::Value(players(2)), pf::Value("P1"), pf::Value(500)});
    EXPECT_TRUE(t->stakes().isBetProposeScreenVisible());
    t->methodTable().invoke(*t, "onEndFriendlyDecision", {pf::Value("P2"), pf::Value(true)});
    t->methodTable().invoke(*t, "onEndFriendlyFinished", {pf::Value(false)});
    EXPECT_EQ(dialog->heard, (std::vector<std::string>{"P2 yes", "failed"}));
    EXPECT_FALSE(GameMenu::anulScreen);
    // Set by hand above and still true: a result passed to the stake dialog does not touch the
    // flag of the match-ending vote.
    EXPECT_TRUE(t->isVotationRunning);
    t->stakes().removeBetDialog();
    EXPECT_FALSE(t->stakes().betProposeScreen);
    EXPECT_FALSE(dialog->clip->visible());
}

// Out of turn the request only brings a message. On the user's turn it opens a dialog, whose first
// option sends `offerDraw`; a second request is then turned down. An offer from another player
// opens the same kind of dialog with its own text.
TEST_F(VotesTest, ADrawIsOfferedOnceOnTheOwnTurnAndAnOfferIsAnswered) {
    auto t = table();
    t->onAskForDraw();
    EXPECT_EQ(stripText(*t), ResourceBundle::get("canDrawOnYourTurnOnly"));
    t->setCurrentPlayer("SOUTH");
    t->onAskForDraw();
    ASSERT_TRUE(t->votes().drawDialog);
    // A second confirmation while one is open is dropped.
    auto first = t->votes().drawDialog;
    t->votes().showConfirmDialog(
        "again", [] {}, [] {});
    EXPECT_EQ(t->votes().drawDialog, first);
    tap(find(*t->votes().drawDialog, "option1"));
    ASSERT_TRUE(waitForCalls("SuecaController.offerDraw"));
    EXPECT_FALSE(t->votes().drawDialog);
    t->onAskForDraw();
    EXPECT_EQ(stripText(*t), ResourceBundle::get("alreadyAskedForDraw"));

    t->methodTable().invoke(*t, "wannaDraw", {pf::Value("ana")});
    ASSERT_TRUE(t->votes().drawDialog);
    auto alert = findAs<pf::TextField>(*t->votes().drawDialog, "msg");
    EXPECT_EQ(alert->text(), ResourceBundle::get("drawOffered", "ana"));
    tap(find(*t->votes().drawDialog, "option2"));
    ASSERT_TRUE(waitForCalls("SuecaController.drawAccepted"));
    // Refusing sends two calls, both with false: one withdraws the draw offer mark and one gives
    // the answer.
    EXPECT_EQ(calls("SuecaController.setDrawOffered"), std::vector<std::string>{"false"});
    EXPECT_EQ(calls("SuecaController.drawAccepted"), std::vector<std::string>{"false"});
}

TEST_F(VotesTest, TheTablesConfirmationIsTheWideOverlayAndWithoutAFirstOptionHasOneButton) {
    auto t = table();
    int second = 0;
    // Without a first option its button is hidden and the second one remains. A label that is no
    // text key is shown as it stands.
    t->votes().drawConfirmOverlay("Sure?", std::nullopt, "a plain label", {}, [&] { ++second; });
    ASSERT_TRUE(Screen::co);
    EXPECT_EQ(Screen::co->parent(), t->guiLayer.get());
    // Each part of the overlay is a container with its text in a field "msg"; the part must exist,
    // as the result is dereferenced.
    auto textIn = [](const pf::MovieClip& o, const char* part) {
        return findAs<pf::TextField>(*findAs<pf::DisplayObjectContainer>(o, part), "msg")->text();
    };
    auto overlay = Screen::co->getChild<pf::MovieClip>("ConfirmOverlay");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->currentFrame(), 2);
    EXPECT_EQ(textIn(*overlay, "alert"), "Sure?");
    EXPECT_FALSE(find(*overlay, "option1")->visible());
    EXPECT_EQ(textIn(*overlay, "option2"), "a plain label");
    auto first = Screen::co;
    t->votes().drawConfirmOverlay("Other?", std::string("yes"), "no", {}, {});
    // One overlay at a time: the second request is dropped, so the tap below still runs the first
    // one's callback.
    EXPECT_EQ(Screen::co, first);
    tap(find(*overlay, "option2"));
    EXPECT_EQ(second, 1);
    // With both options: the texts of their keys.
    Screen::co->parent()->removeChild(Screen::co.get());
    // The shared pointer has to be cleared along with the display object, because a request made
    // while `Screen::co` is set is ignored.
    Screen::co.reset();
    t->votes().drawConfirmOverlay("Other?", std::string("yes"), "no", {}, {});
    auto both = Screen::co->getChild<pf::MovieClip>("ConfirmOverlay");
    EXPECT_TRUE(find(*both, "option1")->visible());
    EXPECT_EQ(textIn(*both, "option1"), ResourceBundle::get("yes"));
    EXPECT_EQ(textIn(*both, "option2"), ResourceBundle::get("no"));
}

}  // namespace
