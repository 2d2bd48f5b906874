/*
 * Checks the tools around a table: support tickets, the loading icon, the problem report, the
 * cosmetics dialog and the item chooser. The fixture puts a counting encoder and a fake report
 * behind the screen hooks, and tests add their own menu, panel or service hooks. A ticket first
 * has its screenshot encoded, which finishes on a later turn of the event loop, and only then goes
 * to the server. Ticket tests therefore connect first and pump the loop before they read the call.
 */
#include "TableFixture.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/AsyncImageEncoder.h"
#include "platform/display/MouseEvent.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

using namespace zt;
using pf::Value;
using zt::test::click;
using zt::test::FakeRemoteConfig;
using zt::test::RecordingSystem;
using zt::test::TableTest;

namespace {

/// The device's encoder, counting the screenshots it is given.
class CountingEncoder : public AsyncImageEncoder {
  public:
    // Posts the result instead of calling done in place, so the caller has returned before its
    // callback runs. The two bytes stand for the picture, and a ticket that carries them shows a
    // length of 2. The failure callback is never used.
    bool encodeJPEG(std::shared_ptr<pf::BitmapData>, double, Done done, Failed) override {
        ++count;
        pf::EventLoop::current().post([done] {
            done(std::make_shared<pf::ByteArray>(std::vector<uint8_t>{7, 7}));
        });
        return true;
    }
    int count = 0;
};

/// The in-game problem report as its subsystem would give it.
class FakeReport : public BugReportPanel {
  public:
    pf::DisplayObjectPtr display() override { return clip; }
    bool open() const override { return opened; }
    void openReport() override { opened = true; }
    std::shared_ptr<pf::Sprite> clip = std::make_shared<pf::Sprite>();
    bool opened = false;
};

class ToolsTest : public TableTest {
  protected:
    ToolsTest() {
        // Works on a copy of the current hooks and replaces two of them, so those set by the base
        // fixtures stay in force.
        auto hooks = ScreenHooks::hooks();
        // Both hooks hand out the fixture's own object on each call, so one counter sees all
        // screenshots of a test and the report can be inspected from outside.
        hooks.imageEncoder = [this]() -> std::shared_ptr<AsyncImageEncoder> { return encoder; };
        hooks.newBugReport = [this](Screen&) -> std::shared_ptr<BugReportPanel> { return report; };
        ScreenHooks::set(hooks);
    }
    // These settings are shared by the whole process, and what one test sets would reach the next.
    // This runs before the base destructor, so the tables are still open here.
    ~ToolsTest() override {
        TablePanels::reset();
        GameMenuSeams::reset();
        RemoteConfigFirebase::reset();
        ScreenServices::set({});
        Entry::FORCE_ENV.reset();
    }
    std::shared_ptr<CountingEncoder> encoder = std::make_shared<CountingEncoder>();
    std::shared_ptr<FakeReport> report = std::make_shared<FakeReport>();
};

// ------------------------------------------------------------------ tickets

TEST_F(ToolsTest, AnOnlineTicketGoesToTheTablesControllerInItsOrder) {
    FakeRemoteConfig::start(
        {{"MAX_AUTOMATIC_PLAYS", "4"}, {"STORE_BANNER_TEXT", "a long text of the store"}});
    connect();
    // The device's facts as the app has them: the diagnostic data then carries the remote values.
    auto& core = CoreServices::hooks();
    const auto available = core.deviceInfoAvailable;
    const auto info = core.deviceInfo;
    core.deviceInfoAvailable = [] { return true; };
    core.deviceInfo = [](const std::string& name) { return name == "model" ? std::string("desk") : ""; };
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "marina"));
    auto t = open("SUECA", "GALERA");
    // The ticket changes the visibility of this line, so the table is given one to observe.
    t->looks().versionTxt = std::make_shared<pf::TextField>();
    server.answer("SuecaController.sendTicket", Value("Recebido, obrigado"));
    std::vector<std::string> answers;
    t->sendTicket(
        "A mesa travou", std::string("ev9;;1700000000000"),
        [&](const Value& v) { answers.push_back(v.toText()); },
        [&](const Value&) { answers.push_back("error"); });
    ASSERT_TRUE(waitForCalls("SuecaController.sendTicket"));
    auto call = server.callsOf("SuecaController.sendTicket")[0];
    // The controller reads the arguments by position: message, device name, app and version,
    // screenshot and user name at 0 to 4, remote configuration at 6, model at 7 and the optional
    // reference at 8. The count is asserted first so that the later indexes exist.
    ASSERT_EQ(call.args.size(), 9u);
    EXPECT_EQ(call.args[0].text(), "A mesa travou");
    EXPECT_EQ(call.args[1].text(), DeviceID::getDeviceName());
    EXPECT_EQ(call.args[2].text(), Entry::getAppAndVersion());
    ASSERT_TRUE(call.args[3].isBytes());
    EXPECT_EQ(call.args[3].bytes()->length(), 2u);
    EXPECT_EQ(call.args[4].text(), "marina");
    EXPECT_EQ(call.args[8].text(), "ev9;;1700000000000");
    // The whole remote configuration travels.
    const std::string remote = call.args[6].text();
    EXPECT_NE(remote.find("MAX_AUTOMATIC_PLAYS"), std::string::npos);
    EXPECT_NE(remote.find("STORE_BANNER_TEXT"), std::string::npos);
    // The fake device answers only to "model" and gives an empty text for other names, so "desk"
    // can come from nowhere else.
    EXPECT_EQ(call.args[7].text(), "desk");
    core.deviceInfoAvailable = available;
    core.deviceInfo = info;
    EXPECT_EQ(encoder->count, 1);
    ASSERT_TRUE(ml.pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"Recebido, obrigado"});
    // In production the version line goes away again after the ticket.
    EXPECT_FALSE(t->looks().versionTxt->visible());
}

TEST_F(ToolsTest, AFailedOnlineTicketSaysSoWithoutTheServersDetails) {
    connect();
    auto t = open("SUECA", "GALERA");
    server.onCall(
        "SuecaController.sendTicket", [this](const zt::test::ReceivedCall& c) -> std::optional<Value> {
            // The failure carries the call's own callback id, which ties it to this ticket's error
            // callback. Returning nullopt keeps the fake server from sending a normal answer as
            // well.
            server.sendException("sendTicket",
                                 Value("java.lang.NullPointerException\n\tat TicketService.save(42)"),
                                 c.callbackId);
            return std::nullopt;
        });
    std::vector<std::string> errors;
    bool sent = false;
    t->sendTicket(
        "Sumiu minha carta", std::nullopt, [&](const Value&) { sent = true; },
        [&](const Value& e) { errors.push_back(e.toText()); });
    ASSERT_TRUE(ml.pumpUntil([&] { return !errors.empty(); }));
    EXPECT_FALSE(sent);
    EXPECT_EQ(errors[0], ResourceBundle::get("msgCantBeSentToJanitor"));
    EXPECT_EQ(errors[0].find("Exception"), std::string::npos);
    // A reference that was not given still takes its place as a null, so the argument positions do
    // not shift.
    EXPECT_TRUE(server.callsOf("SuecaController.sendTicket")[0].args[8].isNullish());
}

TEST_F(ToolsTest, AnOfflineTicketLogsTheSeedAndLevelAndTakesOneScreenshot) {
    captureConsole();
    // An offline table has no controller of its own, yet its ticket still needs the connection: it
    // goes to the login handler instead.
    connect();
    auto services = ScreenServices::hooks();
    services.currentDificultyName = [] { return std::string("hard_bot"); };
    ScreenServices::set(services);
    auto t = open("TRUCO", "TREINO");
    t->setLocalSystem(std::make_shared<RecordingSystem>());
    t->setSeedText("81234");
    t->looks().versionTxt = std::make_shared<pf::TextField>();
    t->sendTicket(
        "Robô jogou errado", std::nullopt, [](const Value&) {}, [](const Value&) {});
    // Read without pumping: the seed and the level are logged during sendTicket itself, before the
    // encoder has answered.
    EXPECT_TRUE(consoleHas("GameSeed: 81234"));
    EXPECT_TRUE(consoleHas("Bot Difficulty: hard_bot"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendTicket"));
    // One argument more than the nine of the online ticket.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendTicket")[0].args.size(), 10u);
    EXPECT_TRUE(server.callsOf("TrucoController.sendTicket").empty());
    EXPECT_EQ(encoder->count, 1);
    // Unlike the online ticket, the offline one leaves the version line showing.
    EXPECT_TRUE(t->looks().versionTxt->visible());
}

TEST_F(ToolsTest, OutsideProductionTheVersionLineStays) {
    // Set before the table is opened and the ticket sent; the fixture's destructor clears it.
    Entry::FORCE_ENV = "homo";
    connect();
    auto t = open("SUECA", "GALERA");
    t->looks().versionTxt = std::make_shared<pf::TextField>();
    t->sendTicket(
        "teste", std::nullopt, [](const Value&) {}, [](const Value&) {});
    ASSERT_TRUE(waitForCalls("SuecaController.sendTicket"));
    EXPECT_TRUE(t->looks().versionTxt->visible());
}

// ------------------------------------------------------------------ loading icon

TEST_F(ToolsTest, TheLoadingIconShowsAtTheTouchOrWhereItWas) {
    auto t = open("SUECA", "GALERA");
    EXPECT_FALSE(t->tools().isLoadingIconVisible());
    t->hideLoadingIcon();  // nothing shown: nothing to do
    t->showLoadingIcon(nullptr, 300, 200);
    ASSERT_TRUE(t->tools().isLoadingIconVisible());
    EXPECT_DOUBLE_EQ(t->tools().loadingIcon->x(), 300);
    EXPECT_DOUBLE_EQ(t->tools().loadingIcon->y(), 200);
    EXPECT_TRUE(t->tools().loadingIcon->isPlaying());
    // On top of the stage.
    auto& stage = host.stage();
    // The icon sits inside a holder, and it is the holder that must be the last child of the
    // stage, so the icon's parent is compared.
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1).get(), t->tools().loadingIcon->parent());
    t->hideLoadingIcon();
    EXPECT_FALSE(t->tools().isLoadingIconVisible());
    // Hiding takes the icon off the stage but keeps the object with its position, which is why the
    // next call without arguments shows it at 300 again.
    EXPECT_EQ(t->tools().loadingIcon->stage(), nullptr);
    t->showLoadingIcon();
    EXPECT_DOUBLE_EQ(t->tools().loadingIcon->x(), 300);
    pf::MouseEvent touch(pf::MouseEvent::MOUSE_DOWN);
    touch.stageX = 500;
    touch.stageY = 120;
    t->showLoadingIcon(&touch);
    EXPECT_DOUBLE_EQ(t->tools().loadingIcon->x(), 500);
    EXPECT_DOUBLE_EQ(t->tools().loadingIcon->y(), 120);
    // A local system hides it by name when it has answered; so does a message.
    t->methodTable().invoke(*t, "hideLoadingIcon", {});
    EXPECT_FALSE(t->tools().isLoadingIconVisible());
    t->showLoadingIcon(nullptr, 10, 10);
    t->errorMessage("cantLeaveTournament");
    EXPECT_FALSE(t->tools().isLoadingIconVisible());
}

// ------------------------------------------------------------------ problem report and chat

TEST_F(ToolsTest, TheProblemReportOpensOnTheTableAndHoldsTheChatBack) {
    auto t = open("SUECA", "GALERA");
    t->openBugReport();
    EXPECT_TRUE(report->opened);
    EXPECT_EQ(report->clip->parent(), t->guiLayer.get());
    // The panel's origin is converted to stage coordinates because the GUI layer may be moved or
    // scaled; the small tolerance absorbs rounding in that conversion.
    const auto corner = report->clip->localToGlobal({0, 0});
    EXPECT_NEAR(corner.x, 0, 0.01);
    EXPECT_NEAR(corner.y, 0, 0.01);
    // The fake report never closes by itself, so it still counts as open when the chat asks.
    EXPECT_FALSE(t->canOpenChat());
}

// ------------------------------------------------------------------ cosmetics

TEST_F(ToolsTest, TheCosmeticsDialogShowsOnceForEveryTable) {
    int configOpened = 0;
    auto menu = GameMenuSeams::hooks();
    menu.newCustomGameOverlay = [&](GameScreen&, std::function<void()>) -> pf::DisplayObjectPtr {
        ++configOpened;
        return std::make_shared<pf::Sprite>();
    };
    GameMenuSeams::set(menu);
    auto t = open("SUECA", "GALERA");
    ASSERT_TRUE(t->tools().canShowWorldCupCardDialog());
    t->tools().showWorldCupCardDialog();
    auto dialog = std::dynamic_pointer_cast<Dialog>(t->tools().worldCupCardDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentLabel(), "copa_cards_landscape");
    EXPECT_EQ(dialog->parent(), t.get());
    // The flag is stored as soon as the dialog shows, before any button is pressed, so leaving it
    // unanswered also counts as shown.
    EXPECT_TRUE(Register::getInstance().getBoolean("showedWorldCupCardDialog"));
    // This button does two things: it opens the customisation overlay through the menu hook and
    // closes the dialog, which also clears the table's pointer to it.
    click(dialog->element("changeButton"));
    EXPECT_EQ(configOpened, 1);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(t->tools().worldCupCardDialog, nullptr);
    EXPECT_FALSE(t->tools().canShowWorldCupCardDialog());
    auto later = open("TRUCO", "GALERA");
    EXPECT_FALSE(later->tools().canShowWorldCupCardDialog());
    // The second table never showed the dialog; it takes the flag from the shared register.
    EXPECT_TRUE(later->tools().showedWorldCupCardDialog);
}

TEST_F(ToolsTest, TheCosmeticsDialogClosesByItsOtherButtons) {
    auto t = open("SUECA", "GALERA");
    for (const char* button : {"close", "okButton", "overlay"}) {
        // Showing does not ask canShowWorldCupCardDialog, so the dialog can be opened again in
        // each round although the first round has already marked it as shown.
        t->tools().showWorldCupCardDialog();
        auto dialog = std::dynamic_pointer_cast<Dialog>(t->tools().worldCupCardDialog);
        ASSERT_TRUE(dialog);
        click(dialog->element(button));
        EXPECT_EQ(dialog->parent(), nullptr) << button;
    }
}

TEST_F(ToolsTest, GamesWithoutCardStylesNeverOfferTheCosmeticsDialog) {
    for (const char* game : {"DOMINO", "CHINCHON", "SCOPA", "SCOPONE", "CHESS"})
        EXPECT_FALSE(open(game, "GALERA")->tools().canShowWorldCupCardDialog()) << game;
}

TEST_F(ToolsTest, TheItemChooserOpensOnTheGuiLayer) {
    pf::DisplayObjectPtr anchor;
    auto chooser = std::make_shared<pf::Sprite>();
    TablePanels::Hooks h;
    // The hook only records the anchor and returns the chooser without a parent; placing it on the
    // GUI layer is left to the table, as the last check shows.
    h.itemSelection = [&](GameScreen&, const pf::DisplayObjectPtr& icon) -> pf::DisplayObjectPtr {
        anchor = icon;
        return chooser;
    };
    TablePanels::set(h);
    auto t = open("SUECA", "GALERA");
    // The menu's cosmetics button opens it, anchored to the button.
    ASSERT_TRUE(t->itemSelectionIcon);
    click(t->itemSelectionIcon);
    EXPECT_EQ(anchor, t->itemSelectionIcon);
    EXPECT_EQ(chooser->parent(), t->guiLayer.get());
}

}  // namespace
