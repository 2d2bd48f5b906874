// A solitaire duel at the table against a scripted server session: the duel card of the lobby, the
// matchmaking panel, the opponent found and the countdown, the messages of both tables in the
// protocol's words (moves, foundation tops and progress, the win and its handshake), a claimed win
// that does not add up, giving up, the fall-back to the built-in bot, the winner's trophy, the
// loser's notice and exit, the duel result and the winner's end-of-match screen.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/cards/Card.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/native/ShareKit.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireDuelMessage.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/SolitaireMatchmaking.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/Register.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

// The number the scripted server hands over in showDuelScreen. The matchers below want it back as
// the first argument of an action, so a table that reports under another number fails the step.
constexpr int DUEL = 77;
// The one server call that carries the table's own messages: the move count, the claim of a win,
// the request for the other side's figures and the give-up. The word before the first semicolon of
// its text tells them apart.
const char* const ACTION = "SolitaireManager.sendSolitaireGameAction";

/// A duel message of the opponent's table as the server relays it, with its leading field.
pf::List relayed(const std::string& text) {
    // A message of "moves;14" arrives as the single text "9;moves;14". The two directions differ:
    // what the table sends has the duel's number as an argument of its own, what it receives has a
    // field inside the text.
    return {pf::Value("9;" + text)};
}

/// The action the table sent: the duel's number and the text.
zt::test::ArgsMatcher sent(const std::string& text) {
    // The text is captured by value because the matcher is run later, from the session's steps,
    // when the argument is gone. The size is tested first, so a shorter list is a plain mismatch
    // and at() is not reached.
    return [text](const pf::List& a) {
        return a.size() == 2 && a.at(0).toInt() == DUEL && a.at(1).toText() == text;
    };
}
// For messages whose tail depends on the run, such as the claim with its elapsed time: "win;ana;{"
// is compared and the figures after it are left open. rfind from position 0 matches at the very
// start of the text and nowhere else.
zt::test::ArgsMatcher sentStarting(const std::string& prefix) {
    return [prefix](const pf::List& a) {
        return a.size() == 2 && a.at(0).toInt() == DUEL && a.at(1).toText().rfind(prefix, 0) == 0;
    };
}

// Tests first call openMatchmaking, which makes the table, then run matched() in a session to
// reach a dealt duel, then their own steps. The player is "ana", shown as the blue side, and the
// opponent "bia", the red side. The helpers look parts up by name at each call, since the panels
// come and go during a duel.
class SolitaireDuelTableTest : public zt::test::TableTest {
  protected:
    // The settings have to be stored before a table exists, because the table is made from them.
    // openMatchmaking taps no mode: it relies on the lobby coming up with "duel" already chosen.
    SolitaireDuelTableTest() {
        SolitaireClips::registerAll();
        ResourceBundle::offlineGames = "solitaire";
        auto& store = Register::getInstance();
        store.setValue("tutorialSOLITAIRE", true);
        store.setValue("lastSelectedMode", 2);
        store.setValue("solitaire_matches", 50);
        zt::test::signIn();
        server.answer("MobileLoginHandler.getOnlineDuelPlayerCount", pf::Value(3));
    }
    // A test may end before a table was made, or after its table has closed for a fresh one, so
    // both are checked before closing.
    ~SolitaireDuelTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    /// The table at its lobby, the duel card chosen: the matchmaking panel waits.
    void openMatchmaking() {
        connect();
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        ml.advance(100);
        ASSERT_TRUE(table->lobby().shown());
        ASSERT_EQ(table->lobby().getMode(), "duel");
        ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
        ASSERT_TRUE(table->matchmaking().panel());
    }
    /// Opened, matched with "bia" and past the countdown, the deal laid; the server's two answers
    /// on the opponent's VIP pass, as the match is found and as the duel table is laid.
    std::vector<zt::test::SessionStep> matched(double seed = 12345, bool vipFirst = false,
                                               bool vipAgain = false) {
        // These steps run after this function has returned, so the checks copy vipFirst and
        // vipAgain; a reference to a parameter would dangle by then. What [&] still reaches goes
        // through the fixture, which outlives the session. The order matters as well: the plate
        // sits in the matchmaking panel and has to be checked before the wait of 3.1 s closes it,
        // while the header's corner can be looked at only after that.
        return {
            expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true)),
            send("showDuelScreen", {pf::Value(DUEL), pf::Value(seed), pf::Value("ana"), pf::Value("bia")}),
            check("no plate for the opponent before the server says whether it is VIP",
                  [&] { return !otherPlate()->visible(); }),
            expect("MobileLoginHandler.requestPlayerVipBool", {"bia"}).thenAnswer(pf::Value(vipFirst)),
            check("the opponent's plate and the wait",
                  [&, vipFirst] {
                      // The frame's name joins the pass and the length of the name: "bia" has
                      // three letters, so it is the small plate, "vip_small" or "normal_small" by
                      // the server's answer.
                      return table->otherPlayer == "bia" && !table->matchmaking().searching() &&
                             panelText("searching") == GameScreen::getString("gameStarting") &&
                             otherPlate()->visible() &&
                             otherPlate()->currentFrameLabel() == (vipFirst ? "vip_small" : "normal_small");
                  }),
            wait(3100),
            check("the duel layout and the countdown",
                  [&] {
                      // The panel gives way to the countdown while the cards are still to come;
                      // the deal itself is checked 7.5 s later, with the 24 cards that 28 on seven
                      // columns leave of 52.
                      return !table->matchmaking().panel() && table->matchmaking().countdownClip() &&
                             header()->visible();
                  }),
            expect("MobileLoginHandler.requestPlayerVipBool", {"bia"}).thenAnswer(pf::Value(vipAgain)),
            check("the header's VIP corner from the fresh answer",
                  [&, vipAgain] { return redVipCorner()->visible() == vipAgain; }),
            wait(2500),
            wait(2500),
            wait(2500),
            check("the duel's deal", [&] { return table->deckList.size() == 24 && table->engine()->isDuel; }),
            // The new deal's move count, as the table shows it at the start and again as it deals.
            expect(ACTION, "no moves yet", sent("moves;0")),
            expect(ACTION, "no moves yet", sent("moves;0")),
        };
    }
    // A closed panel, an unknown name and a child that is no text field give an empty text, so a
    // comparison with a real caption fails instead of crashing.
    std::string panelText(const std::string& name) const {
        auto p = table->matchmaking().panel();
        auto t = p ? std::dynamic_pointer_cast<pf::TextField>(p->getChildByName(name)) : nullptr;
        return t ? t->text() : "";
    }
    std::shared_ptr<pf::MovieClip> header() const { return table->getObjAs<pf::MovieClip>("duel_header"); }
    // The opponent's side of the header. The parts are followed without a null check, so call it
    // only once the duel's header is laid out.
    pf::DisplayObjectPtr redVipCorner() const {
        auto red = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(header()->getChildByName("red_avatar"));
        return red->getChildByName("top_left");
    }
    // Reads straight through the matchmaking panel, so it is valid only while that panel is up.
    // After the countdown has replaced it, this would dereference null.
    std::shared_ptr<pf::MovieClip> otherPlate() const {
        return std::dynamic_pointer_cast<pf::MovieClip>(
            table->matchmaking().panel()->getChildByName("othernameplate"));
    }
    std::string headerText(const std::string& name) const {
        auto t = std::dynamic_pointer_cast<pf::TextField>(header()->getChildByName(name));
        return t ? t->text() : "";
    }
    pf::DisplayObjectPtr redBar() const {
        auto track =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(header()->getChildByName("red_track"));
        return track ? track->getChildByName("red_bar") : nullptr;
    }
    // The header has a card for each suit letter, the same p, o, c and e that are the keys of the
    // map in a sendPlay message.
    std::shared_ptr<Card> headerCard(const std::string& suit) const {
        return std::dynamic_pointer_cast<Card>(header()->getChildByName("card" + suit));
    }
    // "(none)" stands for a panel or field that is not there, which keeps it apart from a field
    // that is there and empty.
    std::string resultText(const std::string& name) const {
        auto p = table->duelResultPanel();
        auto t = p ? std::dynamic_pointer_cast<pf::TextField>(p->getChildByName(name)) : nullptr;
        return t ? t->text() : "(none)";
    }
    std::string trophyText(const std::string& name) const {
        auto mc = table->duelEnd().trophy();
        auto t = mc ? std::dynamic_pointer_cast<pf::TextField>(mc->getChildByName(name)) : nullptr;
        return t ? t->text() : "(none)";
    }
    // The caption lies two levels down, in the button's content. The same button serves for giving
    // up during the duel and for leaving after a loss, and its caption is what tells the two
    // states apart.
    std::string giveUpText() const {
        auto b = table->getObjAs<pf::DisplayObjectContainer>("surrender");
        auto content =
            b ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(b->getChildByName("content")) : nullptr;
        auto t =
            content ? std::dynamic_pointer_cast<pf::TextField>(content->getChildByName("text")) : nullptr;
        return t ? t->text() : "(none)";
    }
    pf::DisplayObjectPtr footerButton(const std::string& name) const {
        auto p = table->duelResultPanel();
        auto f =
            p ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(p->getChildByName("footer")) : nullptr;
        return f ? f->getChildByName(name) : nullptr;
    }
    /// The opponent's completed deal, as its table claims it, and this table closing the duel.
    static std::vector<zt::test::SessionStep> opponentWins() {
        // The losing table answers with no claim of its own: about a second after the message it
        // closes the duel with the server. The figures are picked to be found again in the result,
        // 97 moves and 100 % progress.
        return {
            send("onSolitaireGameAction",
                 relayed("win;bia;{moves=97, undo=0, unlocks=1, errors=4, points=9000, tips=0, mode=1, "
                         "nick=bia, progress=100, timeElapsed=05:02}")),
            wait(1100),
            expect("SolitaireManager.close"),
        };
    }
    // Made by openMatchmaking and read by the steps' lambdas when they run, so it has to stay in
    // place until the session is done.
    std::shared_ptr<SolitaireGameScreen> table;
};

TEST_F(SolitaireDuelTableTest, TheServersSeedIsDealtWholeAndTheOpponentsPassAskedAgainAsTheDuelTableIsLaid) {
    openMatchmaking();
    auto s = session(*table);
    // A seed beyond the signed 32-bit range, as the server's seeds often are; the opponent's pass
    // bought during the countdown shows in the header from the second answer.
    ASSERT_TRUE(s.run(matched(3141592653.0, false, true)));
    // Forced into a signed 32-bit number this seed would become -1153374643, and as a double
    // printed carelessly it could lose digits or gain an exponent. The shown text has to be the
    // plain ten digits.
    EXPECT_EQ(table->looks().seedText, "3141592653");
    // Two questions, one as the match is found and one as the duel table is laid. The first answer
    // was false and the second true, so a table that kept the first would fail here.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.requestPlayerVipBool").size(), 2u);
    EXPECT_TRUE(table->oppVip);
}

// The expectations are in matched(): with vipFirst set, the plate has to stand at "vip_small" as
// soon as the first answer is in, before the second question is asked.
TEST_F(SolitaireDuelTableTest, AVipOpponentsPlateShowsItsVipFrameFromTheFirstAnswer) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched(12345, true, true)));
}

// A new avatar made during a duel reaches the table's own picture too, shown or not.
TEST_F(SolitaireDuelTableTest, ANewAvatarDuringADuelIsLoadedIntoTheTablesPicture) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(table->isDuel);
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    // The name is changed on the shared user object, not on the picture. The picture can carry
    // "renamed" only if updatePlayerAvatar reads the user again and loads it.
    user->alias = "renamed";
    table->updatePlayerAvatar();
    auto picture = table->getObjAs<Avatar>("avatar_img");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->playerName, "renamed");
}

// The handshake runs in a fixed order. The table claims its win with its own figures, the server
// relays that claim back, and this echo makes the table ask for the opponent's figures with
// requestInfo. Once gotRequestedInfo has brought them, the table closes the duel with the server,
// and the result panel follows when the trophy has played.
TEST_F(SolitaireDuelTableTest, AnOnlineDuelIsMatchedPlayedAndWonThroughTheHandshake) {
    openMatchmaking();
    EXPECT_EQ(table->getRoomType(), "DUEL");
    // The reward promised here is the sum that the winner's end-of-match screen has to show as
    // coins further down.
    EXPECT_EQ(panelText("reward"), "200");
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    // Taken once for the steps below, because the header's bar has its own start and length in
    // each orientation.
    const bool lying = Screen::isLandscape();
    ASSERT_TRUE(s.run({
        send("onSolitaireGameAction", relayed("moves;14")),
        check("the opponent's move count",
              [&] { return table->redMoves == 14 && headerText("red_moves") == "14"; }),
        send("onSolitaireGameAction", relayed("sendPlay;{p=, o=o03a02, c=, e=}12")),
        check("the opponent's three of diamonds and its bar at 12 %",
              [&] {
                  // An empty value in the map means no card on that foundation yet, so only the
                  // "o" card shows. The number after the closing brace, 12, is the opponent's
                  // progress in percent and sets the place of the bar.
                  return headerCard("o")->visible() && headerCard("o")->value() == "o03a02" &&
                         !headerCard("p")->visible() && !headerCard("c")->visible() &&
                         !headerCard("e")->visible() && table->redProg == 12 && redBar() &&
                         redBar()->x() == SolitaireGameScreen::progressBarX(12, lying);
              }),
        act("the player draws from the stock",
            [&] { ASSERT_TRUE(host.tapObject(*table->part("deck_area"))); }),
        wait(100),
        expect(ACTION, "the own move count", sent("moves;1")),
        check("the duel's running clock in the header",
              [&] {
                  // At least one second must have passed, so that a header standing still at its
                  // first text cannot pass. The expected text is made from the engine's time at
                  // the moment of the check.
                  const double ms = table->engine()->timeElapsed;
                  return ms >= 1000 && headerText("timer") == SolitaireSystem::clockText(ms);
              }),
        act("the player's deal is complete", [&] { table->engine()->endGame(); }),
        expect(ACTION, "the claim with the player's figures", sentStarting("win;ana;{")),
        check("the claim stands", [&] { return table->win; }),
        wait(1500),
        check("the winner's trophy, filled in as it plays",
              [&] {
                  // The trophy names the winner, here the player's own table, and the loser's
                  // notice stays away. The fields are read while it plays, since it is filled in
                  // as it goes along.
                  return table->duelEnd().trophy() && trophyText("nick") == "ana" &&
                         trophyText("won") == GameScreen::getString("wonDuel") &&
                         trophyText("won2") == "ana " + GameScreen::getString("wonDuel") &&
                         !table->duelEnd().lossNotice();
              }),
        send("onSolitaireGameAction", relayed("win;ana;{moves=0, progress=100}")),
        expect(ACTION, "the winner asks for the opponent's figures", sent("requestInfo")),
        send("onSolitaireGameAction",
             relayed("gotRequestedInfo;{moves=80, undo=1, unlocks=0, errors=2, points=900, tips=3, mode=1, "
                     "nick=bia, progress=64, timeElapsed=03:10}")),
        expect("SolitaireManager.close"),
        wait(1000),
        check("the result waits for the trophy", [&] { return !table->duelResultPanel(); }),
        wait(4000),
        check("the duel result with both sides' figures",
              [&] {
                  // Red is the opponent and blue the player. The red figures are those of
                  // gotRequestedInfo: progress 64, not the 12 that the last sendPlay reported. The
                  // ribbon marks the winner's side.
                  return table->duelResultPanel() && resultText("moves_qtd_red") == "80" &&
                         resultText("tips_qtd_red") == "3" && resultText("prog_red") == "64%" &&
                         resultText("redNickname") == "bia" && resultText("blueNickname") == "ana" &&
                         table->duelResultPanel()->getChildByName("blueRibbon")->visible() &&
                         !table->duelResultPanel()->getChildByName("redRibbon")->visible();
              }),
    }));
    // Sharing the result writes a picture of the screen.
    const size_t shared = pf::ShareKit::instance().shares.size();
    auto share = footerButton("button2");
    ASSERT_TRUE(share && share->visible());
    ASSERT_TRUE(host.tapObject(*share));
    ml.advance(600);
    EXPECT_EQ(pf::ShareKit::instance().shares.size(), shared + 1);
    // The winner goes on to the end-of-match screen: 100 points against the opponent's last shown
    // progress, 200 coins.
    // The share's confirmation stands over the panel until its ok.
    {
        // The panel's next button is covered by the confirmation. The topmost object at the
        // button's centre is looked up and its parents are climbed until a Dialog is found; with
        // nothing hit, or no dialog above it, notice stays null and the test stops here.
        auto c = pf::HeadlessHost::centerOf(*footerButton("button1"));
        auto* hit = host.stage().input().hitTarget(c.x, c.y);
        Dialog* notice = nullptr;
        for (auto* p = hit; p && !notice; p = p->parent()) notice = dynamic_cast<Dialog*>(p);
        ASSERT_TRUE(notice);
        ASSERT_TRUE(notice->element("ok"));
        ASSERT_TRUE(host.tapObject(*notice->element("ok")));
        ml.advance(500);
    }
    ASSERT_TRUE(host.tapObject(*footerButton("button1")));
    ml.advance(700);
    auto final = table->duelEnd().blueFinalScreen();
    ASSERT_TRUE(final);
    EXPECT_TRUE(final->parentScreen());
    EXPECT_TRUE(final->stage());
    // The points come from another source than the result panel. The player's finished deal counts
    // 100, and the opponent's 12 is the progress last shown in the header, although the requested
    // figures said 64.
    EXPECT_EQ(final->myPoints, 100);
    EXPECT_EQ(final->oppPoints, 12);
    EXPECT_EQ(final->team1names, GameFinalScreen::Names{"ana"});
    EXPECT_EQ(final->coinsWithRake, 200);
    // Its next button restarts the Solitaire table at once: the screen goes, a fresh table comes.
    {
        auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(final->getChildByName("footer"));
        auto next = footer ? footer->getChildByName("button1") : nullptr;
        ASSERT_TRUE(next && next->stage());
        ASSERT_TRUE(host.tapObject(*next));
        ml.advance(1500);
    }
    EXPECT_FALSE(final->stage());
    EXPECT_FALSE(final->parentScreen());
    EXPECT_FALSE(server.callsOf("SolitaireManager.close").empty());
    // The table took the close: it is on its way to a fresh one.
    EXPECT_FALSE(table->duelEnd().takeClosedFinalScreen());
}

TEST_F(SolitaireDuelTableTest, AVipWinnersEndOfMatchScreenShowsHalfAgainTheCoins) {
    // Signs in again over the fixture's plain user. It has to happen before the table is opened,
    // so that the table is made for a VIP player.
    zt::test::signIn(true);
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run({
        act("the player's deal is complete", [&] { table->engine()->endGame(); }),
        expect(ACTION, "the claim", sentStarting("win;ana;")),
        send("onSolitaireGameAction", relayed("win;ana;{}")),
        expect(ACTION, "the winner asks for the opponent's figures", sent("requestInfo")),
        send("onSolitaireGameAction", relayed("gotRequestedInfo;{moves=12, nick=bia, progress=30}")),
        expect("SolitaireManager.close"),
        wait(5500),
        check("the duel result", [&] { return table->duelResultPanel() != nullptr; }),
    }));
    ASSERT_TRUE(host.tapObject(*footerButton("button1")));
    ml.advance(700);
    auto final = table->duelEnd().blueFinalScreen();
    ASSERT_TRUE(final);
    // Half again the plain reward: 200 + 100 = 300.
    EXPECT_EQ(final->coinsWithRake, 300);
}

TEST_F(SolitaireDuelTableTest, AWonDuelWithoutTheOpponentsFiguresSkipsTheResultForTheEndOfMatchScreen) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    // As the engine ends a won duel whose other side left no figures.
    table->endDuelGame(table->engine()->requestGameInfo(), nullptr, true);
    // Long enough for the whole chain: the trophy's play of 2.5 s, a second until the result is
    // due and half a second until the screen is shown, 4 s together.
    ml.advance(6000);
    EXPECT_FALSE(table->duelResultPanel());
    EXPECT_TRUE(table->duelEnd().blueFinalScreen());
}

TEST_F(SolitaireDuelTableTest, AClosedTrophyLeavesWhatFollowsItForTheEndOfItsPlayAndTheWinnersScreenComesHalfASecondLate) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    table->endDuelGame(table->engine()->requestGameInfo(), nullptr, true);
    // Closes the trophy 0.2 s into its play, which leaves 2.3 s of it. With the second that
    // follows, the screen is due about 3.3 s after the tap, so 2 s later it must not be there yet.
    ml.advance(200);
    ASSERT_TRUE(table->duelEnd().trophy());
    ASSERT_TRUE(host.tapObject(*table->duelEnd().trophy()->getChildByName("close")));
    EXPECT_FALSE(table->duelEnd().trophy());
    // Its play of 2.5 s would have run for 2.3 s more, then the result a second later.
    ml.advance(2000);
    EXPECT_FALSE(table->duelEnd().blueFinalScreen());
    // Steps of 20 ms find the moment the screen is made closely enough to measure the half second
    // after it: 400 ms on it is still off the stage, at 600 ms it is on. One long wait would blur
    // the two.
    for (int i = 0; i < 100 && !table->duelEnd().blueFinalScreen(); ++i) ml.advance(20);
    auto final = table->duelEnd().blueFinalScreen();
    ASSERT_TRUE(final);
    ml.advance(400);
    EXPECT_FALSE(final->stage()) << "the end-of-match screen waits half a second";
    ml.advance(200);
    EXPECT_TRUE(final->stage());
    EXPECT_TRUE(final->parentScreen());
}

// The request for figures stays unanswered here. The limit of five seconds is bracketed: nothing
// after 4 s, the result once 7.5 s have passed.
TEST_F(SolitaireDuelTableTest, AClaimedWinWithoutAnAnswerEndsAfterFiveSecondsWithTheLastReportedFigures) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run({
        send("onSolitaireGameAction", relayed("moves;31")),
        send("onSolitaireGameAction", relayed("sendPlay;{p=p02a01, o=, c=, e=}23")),
        act("the player's deal is complete", [&] { table->engine()->endGame(); }),
        expect(ACTION, "the claim", sentStarting("win;ana;")),
        send("onSolitaireGameAction", relayed("win;ana;{}")),
        expect(ACTION, "the winner asks for the opponent's figures", sent("requestInfo")),
        wait(4000),
        check("no result yet", [&] { return !table->duelResultPanel(); }),
        wait(2500),
        wait(1000),
        check("the stand-in figures",
              [&] {
                  // The moves come from the last moves message, the progress from the number after
                  // the last sendPlay map. Nothing in the script reported undos or mistakes, so
                  // those read 0.
                  return resultText("moves_qtd_red") == "31" && resultText("prog_red") == "23%" &&
                         resultText("undo_qtd_red") == "0" && resultText("mistakes_qtd_red") == "0";
              }),
    }));
}

TEST_F(SolitaireDuelTableTest, TheOpponentsCompletedDealEndsThisDealAsLostWithTheNoticeAndAnExit) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run(opponentWins()));
    ASSERT_TRUE(s.run({
        check("the opponent's trophy, the loss notice and the exit",
              [&] {
                  // The trophy is the opponent's this time, and the give-up button has turned into
                  // the exit.
                  return table->duelEnd().trophy() && table->duelEnd().lossNotice() &&
                         giveUpText() == TableText::upperKey(GameScreen::getString("exit"));
              }),
        wait(6000),
        check("the trophy named the opponent; no result before the player asks",
              [&] { return trophyText("nick") == "bia" && !table->duelResultPanel(); }),
    }));
    // "Don't show again", then leave: the result at once. The notice is the screen's current
    // overlay while it is up.
    auto notice = table->duelEnd().lossNotice();
    EXPECT_EQ(Screen::co, notice);
    // The box is tapped three times, on, off and on again, and the stored setting is read after
    // the first two. This shows that a tap toggles the setting and that it is stored at once,
    // without waiting for the notice to close.
    ASSERT_TRUE(host.tapObject(*notice->element("dontShow")));
    EXPECT_TRUE(Register::getInstance().getBoolean(SolitaireDuelEnd::LOSS_CHECK_KEY));
    ASSERT_TRUE(host.tapObject(*notice->element("dontShow")));
    EXPECT_FALSE(Register::getInstance().getBoolean(SolitaireDuelEnd::LOSS_CHECK_KEY));
    ASSERT_TRUE(host.tapObject(*notice->element("dontShow")));
    ASSERT_TRUE(host.tapObject(*notice->element("leave")));
    // No time is advanced after the tap, so the result has to open within it. Leaving also takes
    // the notice down and frees the screen's current overlay.
    ASSERT_TRUE(table->duelResultPanel());
    EXPECT_FALSE(table->duelEnd().lossNotice());
    EXPECT_FALSE(Screen::co);
    EXPECT_EQ(resultText("moves_qtd_red"), "97");
    EXPECT_EQ(resultText("prog_red"), "100%");
    EXPECT_TRUE(table->duelResultPanel()->getChildByName("redRibbon")->visible());
    EXPECT_FALSE(table->duelResultPanel()->getChildByName("blueRibbon")->visible());
    // The loser goes on to a fresh table, not to the end-of-match screen.
    ASSERT_TRUE(host.tapObject(*footerButton("button1")));
    // The same 700 ms after which a winner's end-of-match screen is up in the won duel, so its
    // absence here is no matter of waiting too briefly.
    ml.advance(700);
    EXPECT_FALSE(table->duelEnd().blueFinalScreen());
    EXPECT_FALSE(table->duelResultPanel());
}

// A win counts by the name it carries, not by its figures. "win" and "win;" name nobody and leave
// the engine running past 1.5 s, longer than a valid win takes to close the duel. "win;bia" with a
// progress of only 40 still ends the deal as lost.
TEST_F(SolitaireDuelTableTest, AnOpponentsWinEndsTheDealAsLostWhateverItsFiguresShowAndABrokenOneIsDropped) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run({
        send("onSolitaireGameAction", relayed("win")),
        send("onSolitaireGameAction", relayed("win;")),
        wait(1500),
        check("a win naming nobody leaves the duel going", [&] { return table->engine()->gameRunning; }),
        send("onSolitaireGameAction", relayed("win;bia;{moves=20, progress=40}")),
        wait(1100),
        expect("SolitaireManager.close"),
        wait(6000),
        check("the deal is lost: the loss notice, and the trophy names the opponent",
              [&] { return table->duelEnd().lossNotice() && trophyText("nick") == "bia"; }),
    }));
}

TEST_F(SolitaireDuelTableTest, AfterTheNoticeWasTurnedOffALossShowsNoneAndTheExitOpensTheResult) {
    // Stored before the table opens, in place of the tap on the notice's box in an earlier duel.
    Register::getInstance().setValue(SolitaireDuelEnd::LOSS_CHECK_KEY, true);
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run(opponentWins()));
    ASSERT_TRUE(s.run({
        wait(4000),
        check("no notice, no result",
              [&] { return !table->duelEnd().lossNotice() && !table->duelResultPanel(); }),
    }));
    // The trophy stays until closed; then the exit button is in reach.
    ASSERT_TRUE(table->duelEnd().trophy());
    ASSERT_TRUE(host.tapObject(*table->duelEnd().trophy()->getChildByName("close")));
    EXPECT_FALSE(table->duelEnd().trophy());
    EXPECT_FALSE(table->duelResultPanel());
    // After a loss this button leads straight to the result. During a running duel the same tap
    // raises the question whether to give up, so the absence of that question is checked too.
    ASSERT_TRUE(host.tapObject(*table->part("surrender")));
    EXPECT_TRUE(table->duelResultPanel());
    EXPECT_FALSE(table->surrenderQuestion());
}

TEST_F(SolitaireDuelTableTest, GivingUpSendsItAndShowsTheDefeatAtOnce) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ASSERT_TRUE(s.run({
        send("onSolitaireGameAction", relayed("moves;5")),
        act("the player taps give up, then yes",
            [&] {
                // The button only asks; the give-up message goes out after "confirm" in the
                // question. The wait between them gives the question time to come up.
                auto giveUp = table->part("surrender");
                ASSERT_TRUE(giveUp && giveUp->visible());
                ASSERT_TRUE(host.tapObject(*giveUp));
                ml.advance(300);
                ASSERT_TRUE(table->surrenderQuestion());
                auto yes = table->surrenderQuestion()->element("confirm");
                ASSERT_TRUE(yes);
                zt::test::click(yes);
            }),
        expect(ACTION, "the give-up", sent("surrender")),
        wait(1100),
        expect("SolitaireManager.close"),
        wait(1200),
        check("the trophy, no notice for a player who gave up",
              [&] { return table->duelEnd().trophy() && !table->duelEnd().lossNotice(); }),
        wait(4000),
        check("the defeat",
              [&] {
                  // The script answers with no figures of the opponent, so the 5 moves are the
                  // last count it reported. The red ribbon gives the duel to the opponent.
                  return table->mySurrender && table->duelResultPanel() &&
                         resultText("moves_qtd_red") == "5" &&
                         table->duelResultPanel()->getChildByName("redRibbon")->visible();
              }),
    }));
}

// The limit is bracketed from both sides: no bot call after 29 s, and the call made once 30.1 s
// have passed. The bot's duel starts with startDuelWithBot, which carries neither a number nor a
// seed.
TEST_F(SolitaireDuelTableTest, NobodyFoundInThirtySecondsBringsTheBotUnderAPersonsName) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run({
        expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true)),
        wait(29000),
        expectNo("SolitaireManager.playWithBot"),
        wait(1100),
        expect("SolitaireManager.playWithBot"),
        check("the back button is gone",
              [&] { return !table->matchmaking().panel()->getChildByName("back")->visible(); }),
        send("startDuelWithBot"),
        check("a person's name",
              [&] {
                  // The opponent's internal name keeps its "people_bot-" prefix, while cleanNick
                  // is the name without it. The prefix must not show up in cleanNick, or the
                  // player would see that it is a bot.
                  return table->isLocalDuel && table->otherPlayer.rfind("people_bot-", 0) == 0 &&
                         !table->cleanNick.empty() &&
                         table->cleanNick.find("people_bot") == std::string::npos;
              }),
        wait(3100),
        wait(2500),
        wait(2500),
        wait(2500),
        check("the bot's duel is dealt",
              [&] { return table->deckList.size() == 24 && table->engine()->botSystem; }),
        act("the player draws from the stock",
            [&] { ASSERT_TRUE(host.tapObject(*table->part("deck_area"))); }),
        wait(100),
        check("the card is drawn", [&] { return table->discardList.size() == 1; }),
        expectNo(ACTION),
    }));
}

// A ranking panel opened while the opponent is announced turns to the deal's mode when the duel
// starts, against the bot and against a person alike.
class SolitaireDuelRankingTest : public SolitaireDuelTableTest {
  protected:
    /// The open panel's mode once the duel starts.
    int rankingModeAfterTheWait(bool bot) {
        // Brings the duel to its announcement by either way, opens the ranking in that state and
        // lets the wait run out. The two tests then compare the returned mode with the table's.
        openMatchmaking();
        auto s = session(*table);
        std::vector<zt::test::SessionStep> announced = {
            expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true))};
        // The bot's way lasts out the search of 30 s; the person's way needs the answer about the
        // VIP pass before the announcement is complete.
        if (bot) {
            announced.push_back(wait(30100));
            announced.push_back(expect("SolitaireManager.playWithBot"));
            announced.push_back(send("startDuelWithBot"));
        } else {
            announced.push_back(send("showDuelScreen",
                                     {pf::Value(DUEL), pf::Value(1.0), pf::Value("ana"), pf::Value("bia")}));
            announced.push_back(
                expect("MobileLoginHandler.requestPlayerVipBool", {"bia"}).thenAnswer(pf::Value(false)));
        }
        // EXPECT and a return of -1 are used because googletest's ASSERT macros return without a
        // value and so do not compile in a function that returns int.
        EXPECT_TRUE(s.run(announced));
        table->lobby().showRanking();
        auto panel = table->lobby().rankingDialog();
        if (!panel) return -1;
        EXPECT_EQ(panel->selectedRankingSolitaire, 2);
        ml.advance(3100);
        // The deal has to have a mode other than the duel entry's 2. Otherwise a panel that had
        // not turned at all would pass the callers' comparison.
        EXPECT_NE(table->gameMode, 2);
        return panel->selectedRankingSolitaire;
    }
};

TEST_F(SolitaireDuelRankingTest, AgainstAPersonTheOpenRankingPanelTurnsToTheDealsMode) {
    // The call also makes the table, so it has to be finished before table->gameMode is read. As
    // two arguments of one EXPECT_EQ their order would be left to the compiler.
    const int mode = rankingModeAfterTheWait(false);
    EXPECT_EQ(mode, table->gameMode);
}

TEST_F(SolitaireDuelRankingTest, AgainstTheBotTheOpenRankingPanelTurnsToTheDealsMode) {
    // Kept in a variable for the same reason as in the test above: the table does not exist until
    // this call has run.
    const int mode = rankingModeAfterTheWait(true);
    EXPECT_EQ(mode, table->gameMode);
}

TEST_F(SolitaireDuelTableTest, LeavingTheSearchStopsItAndTheLobbyComesBack) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run({
        expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true)),
        act("the player taps back",
            [&] { ASSERT_TRUE(host.tapObject(*table->matchmaking().panel()->getChildByName("back"))); }),
        expect("SolitaireManager.close"),
        wait(600),
        check("the lobby without the duel",
              [&] {
                  // The room type was "DUEL" during the search and goes back to "TREINO", the one
                  // the table was made with. The 31 s that follow run past the search limit, so a
                  // timer still alive would show itself by calling the bot.
                  return table->lobby().shown() && !table->matchmaking().panel() && !table->isDuel &&
                         table->getRoomType() == "TREINO";
              }),
        wait(31000),
        expectNo("SolitaireManager.playWithBot"),
    }));
}

// The duel is closed with the server at the first press, before the question is answered.
// Answering no keeps the matchmaking panel up, and only yes closes the table.
TEST_F(SolitaireDuelTableTest, TheBackKeyInADuelTellsTheServerAtOnceAndAsksBeforeLeaving) {
    openMatchmaking();
    // As the game factory records the table it opens.
    GameFactory::currentGame = table;
    auto s = session(*table);
    // Looks the prompt up anew at each use, since the second press of the back key may bring a
    // different one. The cast gives null for a prompt of another type, which the checks take as no
    // question.
    const auto question = [&] { return std::dynamic_pointer_cast<Dialog>(table->leavePrompt()); };
    ASSERT_TRUE(s.run({
        expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true)),
        act("the back key", [&] { table->goBack(); }),
        expect("SolitaireManager.close"),
        check("the question, not the solo deal's leave prompt",
              [&] {
                  return question() && Screen::isChoiceOverlayVisible() &&
                         question()->textField("desc")->text() == GameScreen::getString("areYouSureExit");
              }),
        act("no", [&] { zt::test::click(question()->element("cancel")); }),
        check("the search goes on",
              [&] { return !Screen::isChoiceOverlayVisible() && table->matchmaking().panel(); }),
        act("the back key again, then yes",
            [&] {
                table->goBack();
                ASSERT_TRUE(question());
                zt::test::click(question()->element("confirm"));
            }),
        wait(600),
    }));
    EXPECT_FALSE(table->parentScreen()) << "the duel's table has closed for a fresh one";
    // The factory's record is global and would keep this table alive, and visible as the current
    // game, into the tests that follow.
    GameFactory::currentGame.reset();
}

// The server's answer of false stops the search without a bot, unlike a search that nobody joins.
// The wait goes past the 30 s limit to show that its timer was stopped too.
TEST_F(SolitaireDuelTableTest, ARefusedSearchLeavesForAFreshTable) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run({
        expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(false)),
        wait(300),
        check("the search stopped", [&] { return !table->matchmaking().searching(); }),
        wait(31000),
        expectNo("SolitaireManager.playWithBot"),
    }));
}

// The server had accepted the search, so here it is the notice that has to cancel the pending turn
// to the bot.
TEST_F(SolitaireDuelTableTest, AfterAnUpdateNoticeTheSearchNoLongerTurnsToTheBot) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run({
        expect("MobileLoginHandler.enterSolitaireDuel").thenAnswer(pf::Value(true)),
        send("serverUpdateMessage", {120}),
        check("the search stopped", [&] { return !table->matchmaking().searching(); }),
        wait(31000),
        expectNo("SolitaireManager.playWithBot"),
    }));
}

TEST(SolitaireDuelLayout, NamePlatesAndBarsFollowTheirRules) {
    struct Plate {
        std::string name;
        bool vip;
        std::string frame;
    };
    // Up to 4 characters take the small plate, 5 to 10 the medium and 11 or more the long one,
    // with both edges tried. The accented names have more bytes than characters in UTF-8: the last
    // has 8 characters in 11 bytes and would get the long plate if bytes were counted.
    for (const auto& c : std::vector<Plate>{{"abcd", false, "normal_small"},
                                            {"abcde", false, "normal_medium"},
                                            {"abcdefghij", true, "vip_medium"},
                                            {"abcdefghijk", false, "normal_long"},
                                            // Characters, not bytes: four accented letters are short.
                                            {"Jos\u00e9", false, "normal_small"},
                                            {"\u00c1ngela Mar\u00eda", false, "normal_long"},
                                            {"Bj\u00f6rn\u00e5s\u00e9", true, "vip_medium"}})
        EXPECT_EQ(SolitaireMatchmaking::plateFrame(c.name, c.vip), c.frame) << c.name;
    struct Bar {
        int progress;
        bool landscape;
        int x;
    };
    // The bar moves in a straight line between its two ends. In portrait that is 428 units from
    // -331, so 50 % gives -331 + 214 = -117. In landscape it is 171 units from -152, where half
    // way is -66.5 and the whole number expected is -66.
    for (const auto& c : std::vector<Bar>{{0, false, -331},
                                          {50, false, -117},
                                          {100, false, 97},
                                          {0, true, -152},
                                          {50, true, -66},
                                          {100, true, 19}})
        EXPECT_EQ(SolitaireGameScreen::progressBarX(c.progress, c.landscape), c.x) << c.progress;
}

TEST(SolitaireDuelMessage, MapsGoOutPlainAndBrokenOnesReadSafely) {
    // A percent sign in a nick has to go out as it is, without being escaped. The number 12 comes
    // back as the text "12", because the written form keeps no types.
    auto map = pf::Map::make({{"nick", "bia%"}, {"moves", 12}});
    const std::string text = SolitaireDuelMessage::mapText(*map);
    EXPECT_NE(text.find("nick=bia%"), std::string::npos) << text;
    auto back = SolitaireDuelMessage::readMap(text);
    EXPECT_EQ(back->get("nick", "").toText(), "bia%");
    EXPECT_EQ(back->get("moves", "").toText(), "12");
    // A value holding the map's own marks is cut where they stand, and nothing else is harmed.
    auto cut = SolitaireDuelMessage::readMap("{nick=a=b, c}d, moves=4}");
    // Traced through the text: the nick's value ends at its second equals sign and leaves "a", the
    // entry "c" has no value and reads as empty, and the first closing brace ends the map, so
    // "moves" is not in it. The default "x" shows that "c" is present and empty, since an absent
    // key would return it.
    EXPECT_EQ(cut->get("nick", "").toText(), "a");
    EXPECT_EQ(cut->get("c", "x").toText(), "");
    EXPECT_FALSE(cut->hasValue("moves"));
    // Another table's form.
    auto plain = SolitaireDuelMessage::readMap("{p=p05a04, o=, c=c02a01, e}37");
    // "o=" and a bare "e" read alike, as present with an empty text. The digits after the brace
    // are no part of the map.
    EXPECT_EQ(plain->get("p", "").toText(), "p05a04");
    EXPECT_EQ(plain->get("o", "x").toText(), "");
    EXPECT_EQ(plain->get("e", "x").toText(), "");
    // The progress is read behind the closing brace. Nothing there, or something that is no
    // number, counts as 0, so a damaged message cannot break the bar.
    EXPECT_EQ(SolitaireDuelMessage::progressAfterMap("{p=p05a04, o=, c=c02a01, e=}37"), 37);
    EXPECT_EQ(SolitaireDuelMessage::progressAfterMap("{p=}"), 0);
    EXPECT_EQ(SolitaireDuelMessage::progressAfterMap("{p=}x"), 0);
    // Text without a map gives an empty map and not null, so callers can go on to ask it for keys.
    EXPECT_EQ(SolitaireDuelMessage::readMap("no map")->length(), 0);
    // Two fields are cut off, the leading one of the server and the message's word; the rest is
    // kept whole with the progress behind the map.
    EXPECT_EQ(SolitaireDuelMessage::body("9;sendPlay;{p=}3"), "{p=}3");
}

TEST_F(SolitaireDuelTableTest, ADuelsMistakesAndPowerUpsFlashOverTheTableAndGo) {
    openMatchmaking();
    auto s = session(*table);
    ASSERT_TRUE(s.run(matched()));
    ml.advance(1500);
    // A face-up column card with no place to go.
    CardPtr card;
    // The first column whose last card the engine finds no play for. Asking the engine keeps the
    // test free of fixed card names, though the default seed of matched() has to give such a card.
    for (int c = 1; c <= 7 && !card; ++c)
        if (auto last = table->getLastCardOnColumn(c);
            last && !table->engine()->checkPossiblePlay(c, last->value(), false))
            card = last;
    ASSERT_TRUE(card) << "the duel's deal has an unplayable exposed card";
    auto tapCard = [&] {
        // The bounds are read at each tap in the stage's own coordinates, the ones host.tap works
        // in. The point lies 12 below the card's top edge, in the middle of its width.
        const pf::Rectangle r = card->getBounds(card->stage());
        host.tap(r.x + r.width / 2, r.y + 12);
    };
    // The first: the card is lit, nothing flashes.
    tapCard();
    ml.advance(100);
    // Neither the cross nor the table flash comes at the first mistake. The card carries the plain
    // highlight, not the error one that the second mistake brings.
    EXPECT_FALSE(table->wrongCard);
    EXPECT_FALSE(table->powerupMc);
    EXPECT_TRUE(card->highlight());
    EXPECT_FALSE(card->highlightError());
    ml.advance(1000);
    // The second: the cross over the card, where the card lies, for its frames only.
    tapCard();
    ml.advance(100);
    ASSERT_TRUE(table->wrongCard);
    EXPECT_EQ(table->wrongCard->typeName(), "SolitaireWrongCard");
    // The cross has to share the card's parent, or the equal x and scale checked next would not
    // put it over the card.
    EXPECT_EQ(table->wrongCard->parent(), card->parent());
    EXPECT_DOUBLE_EQ(table->wrongCard->x(), card->x());
    EXPECT_DOUBLE_EQ(table->wrongCard->scaleX(), card->scaleX());
    EXPECT_TRUE(card->highlightError());
    ml.advance(1000);
    EXPECT_FALSE(table->wrongCard);
    // The third: the whole table flashes, then the count starts again.
    tapCard();
    ml.advance(100);
    ASSERT_TRUE(table->powerupMc);
    EXPECT_EQ(table->powerupMc->typeName(),
              Screen::isLandscape() ? "SolitaireMistake" : "SolitaireMistakePortrait");
    EXPECT_EQ(table->powerupMc->parent(), table->guiLayer.get());
    // Mistakes run in rounds of three: lit card, cross, flash. Back at 0, the next mistake would
    // be treated as a first one.
    EXPECT_EQ(table->duelMistakes, 0);
    // The press took the second's marks off; the flash is the third's only feedback.
    EXPECT_FALSE(card->highlight());
    EXPECT_FALSE(card->highlightError());
    ml.advance(1200);
    EXPECT_FALSE(table->powerupMc);

    // A draw, then the undo: its flash over the table.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    // Gives the drawn card time to arrive before the undo is tapped, so that there is a finished
    // move to take back.
    ml.advance(600);
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    ml.advance(200);
    ASSERT_TRUE(table->powerupMc);
    // The clip names follow opposite rules. For the undo the plain name is the portrait form and
    // "Landscape" is added, whereas for the mistake the plain name is the landscape form and
    // "Portrait" is added.
    EXPECT_EQ(table->powerupMc->typeName(),
              std::string("SolitaireUndoAnimation") + (Screen::isLandscape() ? "Landscape" : ""));
    ml.advance(1200);
    EXPECT_FALSE(table->powerupMc);
}

}  // namespace
