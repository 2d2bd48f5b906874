// A problem report through the app: the home menu's row by taps, the list of kinds, the text dialog
// and the ticket the fake server receives.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/report/BugReport.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/KeyboardEvent.h"
#include "truco/TrucoGameScreen.h"
#include "utils/NotificationManager.h"

namespace zt::test {

namespace {

// Fixture for a report made by taps. The report lives in the static
// BugReportScreen::currentInstance and the time of the last ticket in the static lastTicket, so
// both outlast a test and are reset around each one. The helpers follow the player's path:
// openReport, chooseKind, typeReport, tapSend.
class BugReportRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.answer("MobileLoginHandler.sendTicket", pf::Value::null());
        // Zero stands for no ticket sent yet, so the two-minute spacing left by an earlier test
        // cannot refuse the first ticket of this one.
        BugReportScreen::lastTicket = 0;
    }
    // A test may end with its report still open; dropping it here keeps the next one from starting
    // with it.
    void TearDown() override { BugReportScreen::currentInstance.reset(); }
    // Looks among the direct children of the stage, where the open list is placed. Null means that
    // no list is open, and the tests use it as that check.
    std::shared_ptr<ComboBox> list() {
        for (const auto& c : host.stage().children())
            if (auto box = std::dynamic_pointer_cast<ComboBox>(c)) return box;
        return nullptr;
    }
    // Labels in the order shown; empty when no list is open.
    std::vector<std::string> listLabels() {
        std::vector<std::string> out;
        if (auto l = list())
            for (const auto& row : l->itens) out.push_back(textOf(row, "item"));
        return out;
    }
    /// The home menu's report row, tapped: the list of kinds on the stage.
    bool openReport() {
        // Every step has to succeed, and the list must be on the stage at the end; a false result
        // covers a failure anywhere on the way.
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("menu"), 500)) return false;
        auto home = top->homeMenu();
        return home && tapAt(home->row("gameMenuModernBugReport"), 300) && list();
    }
    // Finds the row by the text it shows in the current language. The local pointer keeps the list
    // alive through the tap, which closes it and takes it off the stage.
    bool chooseKind(const std::string& labelKey) {
        auto l = list();
        const std::string label = ResourceBundle::get(labelKey);
        if (l)
            for (const auto& row : l->itens)
                if (textOf(row, "item") == label) return tapAt(row, 300);
        return false;
    }
    // Reached through the current report, so it turns null as soon as the report ends. A test that
    // wants to look at the dialog afterwards has to hold its own pointer.
    DialogPtr reportDialog() {
        auto r = BugReportScreen::currentInstance;
        return r ? r->dialog : nullptr;
    }
    // Returns void because the fatal assertions need it; a failure in one of them leaves this
    // helper but not the calling test.
    void typeReport(const std::string& text) {
        auto d = reportDialog();
        ASSERT_TRUE(d && d->visible() && d->stage());
        // A tap into the field clears its placeholder, as the user's first tap does.
        ASSERT_TRUE(tapAt(d->textField("msg"), 50));
        // On a second call the field may still hold the earlier text, and then the flag is what
        // tells that the placeholder was cleared before.
        EXPECT_TRUE(d->textField("msg")->text().empty() || BugReportScreen::currentInstance->resetedText);
        // The new text replaces the old: the thirty letters typed first in the ticket test do not
        // appear in the ticket it sends.
        typeInto(d->textField("msg"), text);
    }
    bool tapSend() {
        auto d = reportDialog();
        return d && tapAt(d->element("send"), 300);
    }
};

TEST_F(BugReportRoadTest, AWrittenReportGoesAsATicketWithItsTextScreenshotAndDiagnostics) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openReport());
    // In the lobby the list has three kinds; the frozen-table one needs a table in play.
    EXPECT_EQ(listLabels(), (std::vector<std::string>{ResourceBundle::get("txtBugReportOpt1"),
                                                      ResourceBundle::get("txtBugReportOpt2"),
                                                      ResourceBundle::get("txtBugReportOpt3")}));
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    EXPECT_FALSE(list());
    // Sending the placeholder sends nothing.
    ASSERT_TRUE(tapSend());
    EXPECT_TRUE(stageShows(ResourceBundle::get("minimumMsgSize", 30.0)));
    closeDialog();
    // Thirty characters are too few; the dialog keeps the text.
    const std::string thirty(30, 'a');
    typeReport(thirty);
    ASSERT_TRUE(tapSend());
    EXPECT_TRUE(stageShows(ResourceBundle::get("minimumMsgSize", 30.0)));
    closeDialog();
    // A refusal for length leaves the dialog up, so the player can go on writing.
    EXPECT_TRUE(reportDialog() && reportDialog()->stage());
    // Checked after both refusals, to show that neither reached the server.
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendTicket").empty());
    const std::string text = "A mesa não mostrou minhas cartas depois da rodada.";
    typeReport(text);
    ASSERT_TRUE(tapSend());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.sendTicket").empty(); }, 3000));
    const auto call = server.callsOf("MobileLoginHandler.sendTicket").front();
    // Asserted first, because the checks below read the arguments by position.
    ASSERT_EQ(call.args.size(), 9u);
    EXPECT_EQ(call.args[0].toText(), text);
    EXPECT_EQ(call.args[1].toText(), "APP");
    EXPECT_EQ(call.args[2].toText(), "APP");
    // The screenshot travels as raw bytes beside the text.
    EXPECT_TRUE(call.args[5].isBytes());
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("msgSentToJanitor")); }, 3000));
    // A ticket accepted by the server ends the report.
    EXPECT_FALSE(BugReportScreen::currentInstance);
}

TEST_F(BugReportRoadTest, ASecondTicketWithinTwoMinutesIsRefusedUntilTheyHavePassed) {
    signInAs("ana", "segredo", "ana@mail.com");
    const std::string text = "O placar ficou errado depois que o parceiro saiu da mesa.";
    ASSERT_TRUE(openReport());
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    typeReport(text);
    ASSERT_TRUE(tapSend());
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("msgSentToJanitor")); }, 3000));
    closeDialog();
    // The limit is 120 s. Opening the list and choosing a kind add 500 + 300 + 300 ms, so the
    // second attempt comes a little over 119 s after the first ticket, still too early. Longer
    // waits in the helpers would use up this margin.
    run(118000);
    ASSERT_TRUE(openReport());
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    // The spacing notice comes before the dialog shows.
    EXPECT_TRUE(stageShows(ResourceBundle::get("onlyOneTicketPerMinute")));
    closeDialog();
    run(3000);  // now two minutes since the first
    ASSERT_TRUE(openReport());
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    typeReport(text);
    ASSERT_TRUE(tapSend());
    // Two in total: the first ticket and this one, so the refused attempt sent nothing.
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.sendTicket").size() == 2; }, 3000));
}

TEST_F(BugReportRoadTest, ALongTextAskingAboutTheViraInTrucoMineiroClosesTheDialogAndGetsItsAnswer) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The fixed answer is given in Portuguese and for this game alone, so both the language and
    // the selected game are set before the report opens.
    ResourceBundle::setUserPreferredLocale("português");
    LobbySelection::selectedGameType = "trucomineiro";
    ASSERT_TRUE(openReport());
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    // Longer than thirty characters, so the length rule lets it through and the question about the
    // vira is what stops the ticket.
    typeReport("Por que a vira não muda as manilhas nesta mesa?");
    ASSERT_TRUE(tapSend());
    EXPECT_TRUE(stageShows(BugReportTicket::FIXED_TRUMPS_NOTICE));
    EXPECT_FALSE(BugReportScreen::currentInstance);
    // Time enough for a ticket to go out, so that the empty list below means none was sent.
    run(3000);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendTicket").empty());
    // The selected game is static and would otherwise carry over into later tests.
    LobbySelection::selectedGameType.reset();
}

TEST_F(BugReportRoadTest, ATapOutsideTheListEndsTheReportAndACoinRestoreIsAskedOnceAMinute) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openReport());
    auto l = list();
    ASSERT_TRUE(l && l->overlay);
    // A corner of the stage, outside the list, where the overlay takes the tap.
    host.tap(5, 5);
    run(300);
    EXPECT_FALSE(list());
    EXPECT_FALSE(BugReportScreen::currentInstance);

    // The server answers with the key of a text, and the app shows what the key stands for. This
    // key is borrowed because its text is known to exist.
    server.answer("MobileLoginHandler.tryRestoreCashAndExplain", pf::Value("txtBugReportOpt3"));
    // Two rounds within the same minute: both show the answer, but the second does so without a
    // new call.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(openReport());
        ASSERT_TRUE(chooseKind("txtBugReportOpt1"));
        // The credit question: its first button asks the server to restore or explain.
        ASSERT_TRUE(topDialog());
        ASSERT_TRUE(tapAt(topDialog()->element("cancel"), 300));
        ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("txtBugReportOpt3")); }, 3000));
        closeDialog();
        // Ends the report by hand, so that the second round starts with a new one.
        BugReportScreen::currentInstance.reset();
    }
    EXPECT_EQ(server.callsOf("MobileLoginHandler.tryRestoreCashAndExplain").size(), 1u);
}

// Text typed into the focused field without a tap into it is the report's text.
TEST_F(BugReportRoadTest, TextTypedWithoutATapIntoTheFieldIsSent) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openReport());
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    auto d = reportDialog();
    ASSERT_TRUE(d && d->visible());
    const std::string text = "As cartas sumiram da minha mão no meio da rodada.";
    // The last argument leaves out the tap into the field, so the placeholder is not cleared that
    // way.
    typeInto(d->textField("msg"), text, false);
    // Read before sending, because the dialog goes with the report. The ticket has to match what
    // the field showed, and the search below checks that the typed words are in it.
    const std::string shown = d->textField("msg")->text();
    ASSERT_TRUE(tapSend());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.sendTicket").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTicket").front().args[0].toText(), shown);
    EXPECT_NE(shown.find(text), std::string::npos);
}

// The support answer is offered for a notification whose link is a part of the help page's path.
TEST_F(BugReportRoadTest, TheAnswerHintShowsForANotificationLinkWithinTheHelpPath) {
    // The path is built from the menu's own label, so the cases hold in whatever language the test
    // runs.
    const std::string help = "/" + TableText::lowerKey(ResourceBundle::get("sideMenuHelp"));
    struct Case {
        std::string link;
        bool hint;
    };
    // The link has to lie within the help path, not the other way round: the path less its last
    // letter still matches, while a full address that contains the path does not.
    const std::vector<Case> cases = {{help, true},
                                     {help.substr(0, help.size() - 1), true},
                                     {"https://site" + help + "?id=1", false},
                                     {"", false}};
    signInAs("ana", "segredo", "ana@mail.com");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The link is the third of the fields parted by semicolons.
        server.answer("MobileLoginHandler.getNotifications",
                      pf::Value(pf::List::make({pf::Value("Resposta do suporte;0;" + c.link + ";suporte")})));
        // Forces a new request, so that this pass sees its own notification and not the list
        // fetched in the previous one.
        NotificationManager::forceUpdate = true;
        ASSERT_TRUE(openReport());
        run(500);
        // Held here because the report is gone by the time the last check asks whether the hint
        // has left the stage.
        auto hint = BugReportScreen::currentInstance->bugReportScreenResponseDialog;
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->visible() && hint->stage(), c.hint);
        host.tap(5, 5);
        run(300);
        // Asserted, since the next pass has to open a report of its own.
        ASSERT_FALSE(BugReportScreen::currentInstance);
        EXPECT_FALSE(hint->stage()) << "the hint goes with the report";
    }
}

// The back key with the list of kinds open closes the list and the report, and nothing more.
TEST_F(BugReportRoadTest, TheBackKeyOverTheListEndsTheWholeReport) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Remembered so that the end of the test can show that the key did not also act on the screen
    // beneath.
    Screen* lobby = active();
    ASSERT_TRUE(openReport());
    pf::KeyboardEvent back(pf::KeyboardEvent::KEY_DOWN, true, false, 27, 27);
    // Sent straight to the stage, where the open list stands.
    host.stage().dispatchEvent(back);
    run(300);
    EXPECT_FALSE(list());
    EXPECT_FALSE(BugReportScreen::currentInstance);
    EXPECT_EQ(active(), lobby);
}

// At a training table the in-game menu's report row opens the same report over the table; the ticket
// goes through the table's own sending, and the table says it was received in its banner.
TEST_F(BugReportRoadTest, TheTablesMenuOpensTheReportAndTheTicketGoesThroughTheTable) {
    TrucoGameScreen* table = nullptr;
    // The helper hands the table back through its argument. A fatal failure inside would leave
    // just the helper, with the pointer still null, so the wrapper ends the test here.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    ASSERT_TRUE(tapAt(table->menuIcon, 600));
    ASSERT_TRUE(table->menuModern && table->menuModern->open);
    ASSERT_TRUE(tapAt(table->menuModern->itemClip(GameMenuModern::Item::Bug), 300));
    ASSERT_TRUE(list());
    // A training table lists no frozen-table kind.
    EXPECT_EQ(listLabels().size(), 3u);
    ASSERT_TRUE(chooseKind("txtBugReportOpt2"));
    // Held in the test, because reportDialog() returns null once the report has ended and the
    // dialog is checked after that.
    auto d = reportDialog();
    ASSERT_TRUE(d && d->visible());
    EXPECT_TRUE(d->stage());
    const std::string text = "As cartas do parceiro ficaram viradas para cima na mesa.";
    typeReport(text);
    ASSERT_TRUE(tapSend());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.sendTicket").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTicket").front().args[0].toText(), text);
    EXPECT_FALSE(d->stage()) << "the dialog goes when the ticket leaves";
    // The report lay over the table and did not replace it.
    EXPECT_EQ(active(), table);
}

// The text-only popup a table opens slides in, refuses a short text and sends a long one through
// the table's ticket.
TEST_F(BugReportRoadTest, ThePopupSlidesInAndSendsThroughTheScreensTicket) {
    TrucoGameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    table->openBugReport();
    // The table keeps the popup under a more general type, so it is cast back to reach open() and
    // clip().
    auto popup = std::dynamic_pointer_cast<BugReport>(table->bugReport);
    ASSERT_TRUE(popup && popup->open());
    // Lets the slide finish, so the field and the button are in place before they are used.
    run(1200);
    EXPECT_FALSE(table->canOpenChat()) << "the chat waits while the popup is in";
    auto clip = popup->clip();
    typeInto(clip->getChild<pf::TextField>("inputReport"), "curto");
    ASSERT_TRUE(tapAt(clip->getChildByName("sendReportButton"), 1200));
    EXPECT_TRUE(stageShows(ResourceBundle::get("minimumMsgSize", 30.0)));
    // Unlike the dialog with its list of kinds, the popup goes away on a refusal, so the player
    // has to open it again.
    EXPECT_FALSE(popup->open());
    closeDialog();
    table->openBugReport();
    // Fetched again after reopening, so that the checks do not run on the popup that was closed.
    popup = std::dynamic_pointer_cast<BugReport>(table->bugReport);
    run(1200);
    const std::string text = "O tempo da jogada acabou antes de eu conseguir jogar.";
    typeInto(popup->clip()->getChild<pf::TextField>("inputReport"), text);
    // 200 ms is well inside the 0.9 s that the ticket waits, which makes the empty call list below
    // a check of that delay.
    ASSERT_TRUE(tapAt(popup->clip()->getChildByName("sendReportButton"), 200));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendTicket").empty()) << "the ticket waits 0.9 s";
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.sendTicket").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTicket").front().args[0].toText(), text);
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("msgSentToJanitor")); }, 3000));
}

}  // namespace

}  // namespace zt::test
