/*
 * Checks what a screen sends out: screenshots, support tickets and the reports of the flagra
 * dialog. The fixture connects the shared controller to a local FakeGameServer, and a FakeEncoder
 * hooked in through ScreenHooks records the picture and answers on a later loop turn. Server calls
 * and encoder answers need the loop to turn, so a test acts, then uses advance or pumpUntil, and
 * only then reads what arrived. Checks placed before the pumping pin down what happens at once,
 * such as the dialog's confirming frame.
 */
#include "ScreenFixture.h"
#include "connection/DIVUSharedController.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/util/AsyncImageEncoder.h"
#include "platform/display/MouseEvent.h"
#include "support/FakeGameServer.h"

using namespace zt;
using pf::Value;
using zt::test::ScreenTest;

namespace {

/// The device's encoder as a test wants it: it records what it was given and
/// answers with data, with no data, or with an error on a later turn.
class FakeEncoder : public AsyncImageEncoder {
  public:
    // Refuse differs from the others: encodeJPEG returns false and neither callback runs, while
    // NoData and Error accept the call and report through done or failed.
    enum class Answer { Data, NoData, Error, Refuse };
    // Size, quality and corner pixel are stored during the call itself, even a refused one, so a
    // test can read them before the loop turns.
    bool encodeJPEG(std::shared_ptr<pf::BitmapData> bitmap, double quality, Done done,
                    Failed failed) override {
        width = bitmap->width();
        height = bitmap->height();
        this->quality = quality;
        corner = bitmap->getPixel32(0, 0);
        if (answer == Answer::Refuse) return false;
        // The answer is chosen when the task runs, not when it is posted, so a pending task must
        // run before a test changes it, as screenshot() sees to.
        pf::EventLoop::current().post([this, done, failed] {
            if (answer == Answer::Error)
                failed("encoder broke");
            else if (answer == Answer::NoData)
                done(nullptr);
            else
                done(std::make_shared<pf::ByteArray>(std::vector<uint8_t>{1, 2, 3}));
        });
        return true;
    }
    Answer answer = Answer::Data;
    int width = 0, height = 0;
    double quality = 0;
    uint32_t corner = 0;
};

class ReportsTest : public ScreenTest {
  protected:
    // The connection must stand before the screen is used. A fatal failure here makes gtest skip
    // the test body, so no test runs unconnected.
    void SetUp() override {
        DIVUSharedController::initInstance();
        controller = DIVUSharedController::getInstance();
        controller->connect("127.0.0.1", server.port());
        ASSERT_TRUE(pumpUntil([&] { return controller->isConnected(); }));
        screen = make("Lobby");
        root->addScreen(screen);
        // Works on a copy with one hook replaced, so the other hooks keep their values. The lambda
        // reads the encoder member at each call.
        auto hooks = ScreenHooks::hooks();
        hooks.imageEncoder = [this]() -> std::shared_ptr<AsyncImageEncoder> { return encoder; };
        ScreenHooks::set(hooks);
    }
    // Runs before the fixture's members are destroyed, so the controller goes while the server it
    // is connected to still exists.
    void TearDown() override { DIVUSharedController::destroyInstance(); }
    // Dispatches straight to the object, without a pointer position. A null object fails the test
    // but returns only from this helper; the caller goes on.
    void click(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    // The callback writes to locals by reference, so it has to run within advance(1); the called
    // flag tells a missing answer from a null one.
    pf::ByteArrayPtr screenshot() {
        pf::ByteArrayPtr got;
        bool called = false;
        screen->fastScreenshot(nullptr, [&](pf::ByteArrayPtr b) {
            got = std::move(b);
            called = true;
        });
        advance(1);
        EXPECT_TRUE(called);
        return got;
    }

    zt::test::FakeGameServer server;
    DIVUSharedController* controller = nullptr;
    std::shared_ptr<zt::test::RecordingScreen> screen;
    std::shared_ptr<FakeEncoder> encoder = std::make_shared<FakeEncoder>();
};

// A JPEG stream starts with the bytes FF D8. The fake's own answer of 1, 2, 3 fails this check, so
// a true result shows that the picture came from elsewhere. Null is simply false.
bool isJPEG(const pf::ByteArrayPtr& b) {
    return b && b->length() > 2 && b->data()[0] == 0xFF && b->data()[1] == 0xD8;
}

// Half of 1137 is 568.5 and is cut to 568; 1280 x 720 gives 640 x 360. The larger stage also gets
// the lower quality, 0.6 instead of 0.8.
TEST_F(ReportsTest, ScreenshotIsHalfTheStageAtItsQuality) {
    auto bytes = screenshot();
    EXPECT_EQ(encoder->width, 568);
    EXPECT_EQ(encoder->height, 320);
    EXPECT_DOUBLE_EQ(encoder->quality, 0.8);
    EXPECT_EQ(bytes->length(), 3u);
    useSize(1280, 720, true);
    screenshot();
    EXPECT_EQ(encoder->width, 640);
    EXPECT_EQ(encoder->height, 360);
    EXPECT_DOUBLE_EQ(encoder->quality, 0.6);
}

// The red overlay covers the whole stage, so an opaque red corner pixel (0xFFFF0000) would mean
// that it was drawn into the picture. It must be visible again as soon as fastScreenshot returns,
// before the encoder has answered.
TEST_F(ReportsTest, TheOverlayStaysOutOfThePicture) {
    auto overlay = std::make_shared<pf::Sprite>();
    overlay->graphics().beginFill(0xFF0000);
    overlay->graphics().drawRect(0, 0, 1137, 640);
    overlay->graphics().endFill();
    host.stage().addChild(overlay);
    screen->fastScreenshot(overlay.get(), [](pf::ByteArrayPtr) {});
    EXPECT_NE(encoder->corner, 0xFFFF0000u);
    EXPECT_TRUE(overlay->visible());
    // Lets the posted encoder answer run while the fixture is still alive.
    advance(1);
}

// A refusal and missing data both end in a real JPEG, but an error does not: it yields an array
// that is empty and not null, so a caller still gets an object to send.
TEST_F(ReportsTest, WithoutANativeEncoderOrWithoutDataThePlainEncoderMakesIt) {
    encoder->answer = FakeEncoder::Answer::Refuse;
    EXPECT_TRUE(isJPEG(screenshot()));
    encoder->answer = FakeEncoder::Answer::NoData;
    EXPECT_TRUE(isJPEG(screenshot()));
    encoder->answer = FakeEncoder::Answer::Error;
    auto empty = screenshot();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->length(), 0u);
}

TEST_F(ReportsTest, ATicketCarriesItsTenValues) {
    server.answer("MobileLoginHandler.sendTicket", Value::null());
    int ok = 0;
    screen->sendTicket(
        "O jogo travou", std::string("ev7;;1700000000000"), [&](const Value&) { ++ok; }, [](const Value&) {});
    // Reaching the server and getting its answer back are separate steps, so the test pumps once
    // for the call and once more below for the success callback.
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.sendTicket").empty(); }));
    auto call = server.callsOf("MobileLoginHandler.sendTicket")[0];
    ASSERT_EQ(call.args.size(), 10u);
    EXPECT_EQ(call.args[0].text(), "O jogo travou");
    EXPECT_TRUE(call.args[1].isNullish());  // no game chosen
    EXPECT_EQ(call.args[2].text(), "APP");
    EXPECT_EQ(call.args[3].text(), DeviceID::getDeviceName());
    EXPECT_TRUE(call.args[5].isBytes());
    EXPECT_EQ(call.args[9].text(), "ev7;;1700000000000");
    EXPECT_TRUE(call.withCallback);
    ASSERT_TRUE(pumpUntil([&] { return ok == 1; }));
}

// Of 100 lines the last thirty, 71 to 100, remain in order, each followed by a blank line.
// Comparing rfind(text, 0) with 0 asks whether the excerpt starts with that text.
TEST_F(ReportsTest, ChatExcerptKeepsTheNewestThirtyOtherLines) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i) lines.push_back("u: " + std::to_string(i));
    std::string excerpt = FlagraDialog::chatExcerpt(lines);
    EXPECT_EQ(excerpt.rfind("u: 71\n\n", 0), 0u);
    EXPECT_NE(excerpt.find("u: 100\n\n"), std::string::npos);
    EXPECT_EQ(excerpt.find("u: 70\n"), std::string::npos);
    lines.clear();
    for (int i = 1; i <= 25; ++i) lines.push_back("u: " + std::to_string(i));
    // System lines carry the dashes at the start or at the end, and both forms must go. They are
    // dropped before the thirty are counted: cutting the 40 lines first would start the excerpt at
    // "u: 11" instead of "u: 1".
    for (int i = 0; i < 15; ++i) lines.push_back(i % 2 ? "-- entrou na sala" : "saiu --");
    excerpt = FlagraDialog::chatExcerpt(lines);
    EXPECT_EQ(excerpt.rfind("u: 1\n\n", 0), 0u);
    // The distance from the last "u: 25" to the end equals that entry's own length, so nothing
    // follows it.
    EXPECT_EQ(excerpt.size() - excerpt.rfind("u: 25\n\n"), std::string("u: 25\n\n").size());
    EXPECT_TRUE(FlagraDialog::chatExcerpt({"-- sistema --"}).empty());
}

// With no nicks the dialog opens on frame 8, which only explains and is closed by ok. With nicks
// but none ticked, send shows a message and leaves the dialog open for another try.
TEST_F(ReportsTest, NobodyToReportOrNobodyTicked) {
    screen->openFlagra({}, {});
    auto* f = screen->flagra();
    EXPECT_EQ(f->dialog()->currentFrame(), 8);
    EXPECT_EQ(f->dialog()->getChild<pf::TextField>("messageRequired")->text(),
              "Ninguém escreveu neste chat ainda.");
    click(f->dialog()->getChildByName("ok"));
    EXPECT_EQ(f->dialog(), nullptr);

    screen->openFlagra({"ana"}, {"ana: oi"});
    f = screen->flagra();
    click(f->dialog()->getChildByName("send"));
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Selecione pelo menos um usuário.");
    // The last child is drawn on top, so the message is not hidden behind the dialog.
    EXPECT_EQ(host.stage().getChildIndex(Screen::co.get()), host.stage().numChildren() - 1);
    EXPECT_NE(f->dialog()->parent(), nullptr);
}

// With true as the third argument the first nick is ticked from the start: two nicks are given and
// none is toggled, yet exactly one block goes out. Frame 2 of the block clip is the block-only
// choice, and frame 7 confirms it.
TEST_F(ReportsTest, BlockOnlySendsNoReportAndConfirmsAtOnce) {
    screen->openFlagra({"ana", "bia"}, {"ana: oi"}, true);
    auto* f = screen->flagra();
    EXPECT_EQ(f->dialog()->getChild<pf::MovieClip>("block")->currentFrame(), 2);
    click(f->dialog()->getChildByName("send"));
    EXPECT_EQ(f->dialog()->currentFrame(), 7);
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.blockUser").empty(); }));
    // A round trip gives a surplus block or an unwanted report time to reach the server before the
    // counts are checked.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.blockUser").size(), 1u);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.submitFlagra").empty());
}

// Each ticked nick gets its own block and its own report, so five nicks make ten calls. Frame 6
// appears on sending, while waitingForAnswers stays true until the reports are answered.
TEST_F(ReportsTest, ReportsConfirmAtOnceAndEachAnswerIsTold) {
    DIVUUser::setInstance(std::make_shared<DIVUUser>("5", "eu"));
    LobbySelection::selectedGameType = "truco";
    server.answer("MobileLoginHandler.submitFlagra", Value(true));
    std::vector<std::string> nicks = {"a", "b", "c", "d", "e"};
    screen->openFlagra(nicks, {"a: oi", "-- sistema"});
    auto* f = screen->flagra();
    // Opened without the third argument, the rows start unticked, so one toggle each selects all
    // five.
    for (const auto& row : f->usersComboBox()) f->toggleCheckbox(*row);
    click(f->dialog()->getChildByName("blockAndReport"));
    EXPECT_EQ(f->dialog()->getChild<pf::MovieClip>("block")->currentFrame(), 1);
    click(f->dialog()->getChildByName("send"));
    EXPECT_EQ(f->dialog()->currentFrame(), 6);  // before any answer
    EXPECT_TRUE(f->waitingForAnswers());
    ASSERT_TRUE(pumpUntil([&] { return !f->waitingForAnswers(); }));
    auto reports = server.callsOf("MobileLoginHandler.submitFlagra");
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.blockUser").size(), 5u);
    ASSERT_EQ(reports[0].args.size(), 5u);
    EXPECT_EQ(reports[0].args[0].text(), "eu");
    EXPECT_EQ(reports[0].args[1].text(), "a");
    // The report carries the chat excerpt, which is why the system line given to openFlagra is
    // absent.
    EXPECT_EQ(reports[0].args[2].text(), "a: oi\n\n");
    EXPECT_EQ(reports[0].args[3].text(), "truco");
    // Five rows: one line of four and a second line of one.
    EXPECT_DOUBLE_EQ(f->usersComboBox()[3]->x(), 30 + 3 * 140);
    EXPECT_DOUBLE_EQ(f->usersComboBox()[4]->x(), 30);
    EXPECT_DOUBLE_EQ(f->usersComboBox()[4]->y(), 40);
    EXPECT_FALSE(f->usersComboBox()[0]->getChildByName("box")->visible());
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Sua denúncia foi enviada aos moderadores.");
}

TEST_F(ReportsTest, AFailedReportShowsAnError) {
    // The handler sends the exception itself, under the call's callbackId, and returns no value as
    // an answer.
    server.onCall("MobileLoginHandler.submitFlagra",
                  [&](const zt::test::ReceivedCall& c) -> std::optional<Value> {
                      server.sendException(c.method, Value("denied"), c.callbackId);
                      return std::nullopt;
                  });
    screen->openFlagra({"a"}, {"a: oi"}, true);
    auto* f = screen->flagra();
    f->toggleRadioButton("blockAndReport");
    f->sendFlagra();
    ASSERT_TRUE(pumpUntil([&] { return !f->waitingForAnswers(); }));
    // A failed report does not take back the confirming frame; the failure is told only by the
    // separate message.
    EXPECT_EQ(f->dialog()->currentFrame(), 6);
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Não foi possível enviar a denúncia. Tente de novo.");
}

// No pumping here: with the connection closed, sendFlagra must settle the report before it
// returns, or the dialog would wait for an answer that cannot come.
TEST_F(ReportsTest, AReportThatCannotLeaveFailsAtOnce) {
    controller->closeConnection();
    screen->openFlagra({"a"}, {"a: oi"}, true);
    auto* f = screen->flagra();
    f->toggleRadioButton("blockAndReport");
    f->sendFlagra();
    EXPECT_FALSE(f->waitingForAnswers());
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Não foi possível enviar a denúncia. Tente de novo.");
}

// The outcome is handed over on close, not on sending or answering. Blocking and reporting are
// told apart: a refused report still lists "a" as blocked, and a cancelled dialog lists nobody
// although "a" was ticked.
TEST_F(ReportsTest, TheOutcomeTellsOnceOnClosingWhomTheUserBlockedAndWhetherTheReportWent) {
    struct Case {
        const char* name;
        bool report;
        bool serverTakes;
        bool send;
        std::vector<std::string> blocked;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"cancelled", false, true, false, {}, false},
        {"blocked", false, true, true, {"a"}, false},
        {"reported", true, true, true, {"a"}, true},
        {"report refused", true, false, true, {"a"}, false},
    };
    for (const auto& c : cases) {
        // Set anew in each round, because the handler refers to that round's case.
        server.onCall("MobileLoginHandler.submitFlagra",
                      [&](const zt::test::ReceivedCall& call) -> std::optional<Value> {
                          if (c.serverTakes) return Value(true);
                          server.sendException(call.method, Value("denied"), call.callbackId);
                          return std::nullopt;
                      });
        int told = 0;
        FlagraDialog::Outcome got;
        screen->openFlagra({"a", "b"}, {"a: oi"}, true, [&](const FlagraDialog::Outcome& o) {
            ++told;
            got = o;
        });
        auto* f = screen->flagra();
        if (c.report) f->toggleRadioButton("blockAndReport");
        if (c.send) {
            f->sendFlagra();
            ASSERT_TRUE(pumpUntil([&] { return !f->waitingForAnswers(); })) << c.name;
        }
        EXPECT_EQ(told, 0) << c.name;
        f->close();
        // The second close must not tell the outcome again.
        f->close();
        EXPECT_EQ(told, 1) << c.name;
        EXPECT_EQ(got.blocked, c.blocked) << c.name;
        EXPECT_EQ(got.reported, c.reported) << c.name;
    }
}

}  // namespace
