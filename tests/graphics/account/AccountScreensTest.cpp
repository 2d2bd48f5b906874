/*
 * Drives the sign-up, nick choice, password recovery, guest and sign-in screens as a user would,
 * by taps and typed text, against a fake game server and a local web site. The fixture puts a root
 * screen on the headless stage and connects; a test then scripts the answers, adds a screen and
 * checks both what is shown and what was sent. Requests are asynchronous, so tests wait with
 * pumpUntil for a call to arrive and often run the loop a little longer for its answer to be
 * handled. Scripted answers have to be in place before the tap or focus change that sends the
 * request.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <httplib.h>

#include "../AppFixture.h"
#include "graphics/account/AskProfileScreen.h"
#include "graphics/account/CreateProfileScreen.h"
#include "graphics/account/ProfileOKScreen.h"
#include "graphics/account/RememberPasswordScreen.h"
#include "graphics/account/SavedAccounts.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "platform/display/Keyboard.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::Register;
using zt::Screen;

/// The account screens on a bare root, the fake server and the loopback site.
class AccountScreensTest : public zt::test::AppTest {
  protected:
    // Held by the fixture for the whole test, so a test can compare getActiveScreen() with
    // root.get() to see that nothing is left on top of it.
    std::shared_ptr<Screen> root = std::make_shared<Screen>();

    // The order matters to the tests: clips, seams, stage and root are set up before the
    // connection is made, so all of it is in place when a test builds its first screen.
    void SetUp() override {
        zt::AppStart::registerClips();
        zt::AppStart::installSeams();
        zt::Entry::installSeams();
        Screen::setStage(host.stagePtr());
        Screen::setRootScreen(root);
        host.stage().addChild(root);
        connectAndCheck();
    }
    // Takes the root off the stage it was added to in SetUp; a root that has no parent by then is
    // left alone.
    void TearDown() override {
        if (root->parent()) root->parent()->removeChild(root.get());
    }

    /// A named display object anywhere on the stage (the topmost of that name).
    pf::DisplayObjectPtr find(const std::string& name) const {
        // Null when nothing visible has the name, which tap and tapEdge turn into false.
        pf::DisplayObjectPtr found;
        std::function<void(const pf::DisplayObjectContainer&)> walk =
            [&](const pf::DisplayObjectContainer& c) {
                // Children are walked in drawing order and a later match replaces an earlier one,
                // so the last one wins. A match nested inside another match also replaces its
                // parent.
                for (const auto& ch : c.children()) {
                    // Skips the whole subtree: a visible button inside a hidden overlay is not
                    // found, so a test cannot tap through a screen or view that is not showing.
                    if (!ch->visible()) continue;
                    if (ch->name() == name) found = ch;
                    if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch)) walk(*cc);
                }
            };
        walk(const_cast<pf::HeadlessHost&>(host).stage());
        return found;
    }
    // The result says only that a visible object of that name was found; whether the tap had an
    // effect is for the test to check. The 50 ms run lets the handlers do their work first.
    bool tap(const std::string& name) {
        auto o = find(name);
        if (!o) return false;
        host.tapObject(*o);
        run(50);
        return true;
    }
    /// Taps a button near its left edge (the framework's dialogs lay their labels over the buttons' middle).
    bool tapEdge(const std::string& name) {
        auto o = find(name);
        if (!o) return false;
        auto b = o->getBounds(&host.stage());
        // Six units in from the left and half way down: for bounds at x 100, y 40 and height 30
        // the tap lands on (106, 55).
        host.tap(b.x + 6, b.y + b.height / 2);
        run(50);
        return true;
    }
    /// Types into an input field as a user would: focus, text, focus out.
    void type(pf::TextField* field, const std::string& text) {
        // A null field fails the test and leaves this helper, but gtest does not stop the calling
        // test body there.
        ASSERT_TRUE(field);
        host.stage().setFocus(field);
        field->setText("");
        host.typeText(text);
        // Losing the focus is part of the input: on the sign-up form it is what leads to the check
        // of the address. Tests that need the field to stay focused do these steps by hand instead
        // of calling this.
        host.stage().setFocus(nullptr);
        run(50);
    }
    // Adds the screen on top of the active one, not straight on the root, so a second push stacks
    // over the first. It fits only screens built without arguments.
    template <class T>
    std::shared_ptr<T> push() {
        auto s = std::make_shared<T>();
        root->getActiveScreen()->addScreen(s);
        run(50);
        return s;
    }
};

// Follows one new user through the form, the terms, the registration, the nick change and the
// sign-in. The address is typed in mixed case and the nick with characters that are not allowed,
// so the values checked later show what was normalised on the way.
TEST_F(AccountScreensTest, SignUpThenNickChoiceThenSignIn) {
    server.answer("MobileLoginHandler.isEmailValid", Value::list({"DELIVERABLE"}));
    site.serve("/service/register", 200, R"({"errorCode":"0","userId":"321","nick":"ana"})");
    // Says yes to the cleaned nick alone; the raw text "Zé Ana!" would get an empty body.
    site.on("/ajax/check_nick.jsp", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("nick") == "ZeAna" ? "<ok>" : "", "text/plain");
    });
    server.answer("MobileLoginHandler.changeNick", Value(true));
    // The sign-in after the nick change is expected under the new nick in lower case, "zeana", not
    // under the "ana" that the registration returned.
    acceptLogin("zeana", "segredo1", "ana@mail.com");

    auto form = push<zt::CreateProfileScreen>();
    type(form->emailField(), "Ana@Mail.com");
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.isEmailValid").empty(); }));
    // The wait above ends when the server has the call, which is before the form has the answer;
    // this gives the answer time to colour the field.
    run(100);
    EXPECT_EQ(form->emailField()->textColor(), zt::CreateProfileScreen::DELIVERABLE_COLOR);
    type(form->passwordField(), "segredo1");
    type(form->confirmationField(), "segredo1");
    ASSERT_TRUE(tap("createProfile"));

    // The terms come first; accepting sends the registration.
    auto terms = zt::TermsDialog::current();
    ASSERT_TRUE(terms);
    ASSERT_TRUE(tap("ok"));
    EXPECT_TRUE(zt::TermsDialog::termAcceptedNow);
    ASSERT_TRUE(
        pumpUntil([&] { return dynamic_cast<zt::ProfileOKScreen*>(root->getActiveScreen()) != nullptr; }));
    auto* nick = dynamic_cast<zt::ProfileOKScreen*>(root->getActiveScreen());
    EXPECT_EQ(nick->nickField()->text(), "ana");
    EXPECT_EQ(nick->user()->email, "ana@mail.com");
    ASSERT_EQ(site.bodies().size(), 1u);
    EXPECT_NE(site.bodies()[0].find("email=ana%40mail.com"), std::string::npos);

    // A new nick is cleaned, checked after a second of rest and sent.
    host.stage().setFocus(nick->nickField());
    // Done without type(), which would take the focus away at the end. Typing "Zé Ana!" turns é
    // into e and drops the blank and the exclamation mark, leaving "ZeAna".
    nick->nickField()->setText("");
    host.typeText("Zé Ana!");
    EXPECT_EQ(nick->nickField()->text(), "ZeAna");
    // Just over the second of rest, so the check goes out once for the finished nick and not once
    // per key, as the hit count below confirms.
    run(1100);
    ASSERT_TRUE(pumpUntil([&] { return nick->check()->currentFrame() == 3; }));
    EXPECT_EQ(site.hits("/ajax/check_nick.jsp"), 1);
    ASSERT_TRUE(tap("startPlay"));
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.changeNick").empty(); }));
    auto change = server.callsOf("MobileLoginHandler.changeNick")[0];
    // The site gave the id as the string "321", while the game server has to receive it as an
    // integer.
    EXPECT_TRUE(change.args[0].isInt());
    EXPECT_EQ(change.args[0].asInt(), 321);
    EXPECT_EQ(change.args[1].text(), "ZeAna");
    ASSERT_TRUE(pumpUntil([&] { return DIVUUser::isLogged(); }));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "zeana");
    EXPECT_EQ(Register::getInstance().getString("lastLogin"), "zeana");
    // The acceptance given on the form reaches the server after the sign-in.
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.acceptUserTerms").empty(); }));
}

// Submits bad input case by case and expects the matching error label, with neither the terms
// shown nor a registration sent.
TEST_F(AccountScreensTest, TheSignUpFormRefusesBeforeSending) {
    auto form = push<zt::CreateProfileScreen>();
    struct Case {
        std::string email, pass, confirm, key;
    };
    // Each row gets past the checks that the rows above it fail on. "12345" is refused for itself
    // although both entries agree, while "1234567" and "7654321" have the same length and fail
    // only because they differ.
    for (const auto& c : std::vector<Case>{{"", "", "", "pleaseInsertEmail"},
                                           {"ana", "", "", "invalidMail"},
                                           {"ana@x.com", "", "", "pleaseInsertPassword"},
                                           {"ana@x.com", "123456", "", "pleaseConfirmPassword"},
                                           {"ana@x.com", "12345", "12345", "invalidPass"},
                                           {"ana@x.com", "1234567", "7654321", "passwordsDoNotMatch"}}) {
        form->emailField()->setText(c.email);
        form->passwordField()->setText(c.pass);
        form->confirmationField()->setText(c.confirm);
        form->createProfile();
        ASSERT_TRUE(form->errorOverlay()->visible()) << c.key;
        EXPECT_EQ(form->errorOverlay()->currentFrameLabel(), c.key);
        // Hidden again so that the next case's visibility check cannot pass on the overlay left by
        // this one.
        form->errorOverlay()->setVisible(false);
    }
    // There may be no current dialog, or one that is no longer on the stage; both count as not
    // shown.
    EXPECT_FALSE(zt::TermsDialog::current() && zt::TermsDialog::current()->stage());
    EXPECT_EQ(site.hits("/service/register"), 0);
}

// The first answer marks the address as invalid and offers another one. Submitting then brings up
// a question instead of the terms, and taking the suggestion has to send the new address through
// the same check before the mark is cleared.
TEST_F(AccountScreensTest, AFlaggedAddressAsksToConfirmAndASuggestionIsCheckedAgain) {
    server.onCall("MobileLoginHandler.isEmailValid", [](const zt::test::ReceivedCall& c) {
        if (c.args[0].text() == "ana@gmial.com")
            return std::optional<Value>(Value::list({"INVALID", "ana@gmail.com"}));
        return std::optional<Value>(Value::list({"DELIVERABLE"}));
    });
    auto form = push<zt::CreateProfileScreen>();
    type(form->emailField(), "ana@gmial.com");
    ASSERT_TRUE(pumpUntil([&] { return form->emailNotice()->visible(); }));
    EXPECT_EQ(form->emailNotice()->currentFrame(), 1);
    EXPECT_TRUE(form->disposable);
    form->passwordField()->setText("segredo1");
    form->confirmationField()->setText("segredo1");
    form->createProfile();
    EXPECT_EQ(form->errorOverlay()->currentFrameLabel(), "pleaseCheckEmail");
    form->errorOverlay()->setVisible(false);
    // Accepting writes the suggestion into the field and sends it to the server, which makes the
    // second isEmailValid call.
    ASSERT_TRUE(tap("hitboxYes"));
    EXPECT_EQ(form->emailField()->text(), "ana@gmail.com");
    ASSERT_TRUE(pumpUntil([&] { return server.callsOf("MobileLoginHandler.isEmailValid").size() == 2; }));
    // The count reaches two when the call arrives; the disposable mark changes only after its
    // answer has been handled.
    run(100);
    EXPECT_FALSE(form->disposable);
    // A local failure never reaches the server.
    type(form->emailField(), "ana@mailcom");
    EXPECT_EQ(server.callsOf("MobileLoginHandler.isEmailValid").size(), 2u);
    EXPECT_TRUE(form->emailNotice()->visible());
}

TEST_F(AccountScreensTest, PasswordRecoveryRoundTrip) {
    std::string answer = "<ok>;a***@mail.com";
    // The handler reads answer by reference, so assigning to it later in the test changes the next
    // reply without registering a new handler.
    site.on("/ajax/forgotpassPremium.jsp",
            [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    auto screen = push<zt::RememberPasswordScreen>();
    type(screen->field(), "  ana@mail.com ");
    ASSERT_TRUE(tap("rememberPassword"));
    ASSERT_TRUE(pumpUntil([&] { return screen->confirmationShown(); }));
    EXPECT_TRUE(stageShows("a***@mail.com"));
    // The blanks around the typed address are gone in the request.
    EXPECT_NE(site.requests()[0].find("email=ana@mail.com"), std::string::npos);
    screen->goBack();  // the back key on the confirmation returns to the form
    EXPECT_FALSE(screen->confirmationShown());
    answer = "<nok>";
    type(screen->field(), "ghost");
    ASSERT_TRUE(tap("rememberPassword"));
    ASSERT_TRUE(pumpUntil([&] { return screen->errorOverlay()->visible(); }));
    EXPECT_NE(site.requests()[1].find("nick=ghost"), std::string::npos);
    // Blanks only: the overlay without a request.
    screen->errorOverlay()->setVisible(false);
    type(screen->field(), "   ");
    // Called directly, so the overlay can be checked at once; the request count stays at the two
    // sent before.
    screen->onRememberPassword();
    EXPECT_TRUE(screen->errorOverlay()->visible());
    EXPECT_EQ(site.requests().size(), 2u);
}

// A request that gets no answer (the site out of reach, the game server gone) leaves the form as it was
// and the spinner to its 45 s limit.
TEST_F(AccountScreensTest, AnUnansweredRequestLeavesTheSpinnerToItsLimit) {
    // The password recovery with the site out of reach.
    zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map(
        {{"site_url_prod", "http://127.0.0.1:" + std::to_string(zt::test::HttpServer::refusedPort()) + "/"}}));
    auto recovery = push<zt::RememberPasswordScreen>();
    type(recovery->field(), "ana@mail.com");
    ASSERT_TRUE(tap("rememberPassword"));
    EXPECT_TRUE(Screen::hasSimpleLoading());
    // The spinner is checked after the request has ended, otherwise it would show merely because
    // the request was still running. The short run that follows lets the result of the failure
    // come through the loop.
    ASSERT_TRUE(pumpUntil([&] { return zt::WebRequest::running() == 0; }));
    run(100);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_FALSE(recovery->errorOverlay()->visible());
    advance(45000);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    // Closed so that the nick screen below is added with the recovery form out of the way.
    recovery->close();

    // The nick change with the game server gone.
    auto nick = std::make_shared<zt::ProfileOKScreen>(record("321", "ana", "pw", "ana@mail.com"));
    // Added by hand because this screen is built from a user record, which push() cannot pass.
    root->getActiveScreen()->addScreen(nick);
    run(50);
    host.stage().setFocus(nick->nickField());
    nick->nickField()->setText("");
    host.typeText("ZeAna");
    // The connection goes before the tap, so the nick change has no server to reach and no answer
    // can take the spinner away.
    c->closeConnection();
    ASSERT_TRUE(tap("startPlay"));
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.changeNick").empty());
    run(1000);
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_EQ(root->getActiveScreen(), nick.get());
    advance(45000);
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

// The nick offered to the guest is left as it is, so starting to play signs in straight away with
// the credentials of the returned record and sends no changeNick.
TEST_F(AccountScreensTest, AGuestRegistrationLeadsToTheNickChoiceAndTheSignIn) {
    server.onCall("MobileLoginHandler.registerGuestUser", [](const zt::test::ReceivedCall&) {
        auto u = record("808", "guest808", "pw808", "x808@guest.example.com");
        u->newUser = true;
        return std::optional<Value>(Value(u));
    });
    // Has to match the alias and password of the record above, since those are what the guest
    // signs in with.
    acceptLogin("guest808", "pw808", "x808@guest.example.com");
    push<zt::AskProfileScreen>();
    ASSERT_TRUE(tap("dontHave"));
    ASSERT_TRUE(
        pumpUntil([&] { return dynamic_cast<zt::ProfileOKScreen*>(root->getActiveScreen()) != nullptr; }));
    EXPECT_FALSE(Register::getInstance().hasKey("lastLogin"));  // written when the nick is settled
    ASSERT_TRUE(tap("startPlay"));
    ASSERT_TRUE(pumpUntil([&] { return DIVUUser::isLogged(); }));
    EXPECT_TRUE(DIVUUser::isLoggedAsGuestUser());
    EXPECT_EQ(Register::getInstance().getString("lastLogin"), "guest808");
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.changeNick").empty());
    // The resume after the sign-in closes the first-login choice.
    run(200);
    EXPECT_EQ(root->getActiveScreen(), root.get());
}

// The simple guest registration has no error handler: a refused one leaves the screen as it was, and the
// spinner goes at its limit.
TEST_F(AccountScreensTest, ARefusedGuestRegistrationLeavesTheSpinnerToItsLimit) {
    // The handler sends the exception itself under the call's own callback id and returns an empty
    // optional in place of a result.
    server.onCall("MobileLoginHandler.registerGuestUser", [this](const zt::test::ReceivedCall& c) {
        server.sendException("MobileLoginHandler.registerGuestUser", Value("refused"), c.callbackId);
        return std::optional<Value>();
    });
    // Serves as a fence: once this later call has been answered, the refusal has arrived too.
    // Without it the spinner check could pass simply because the refusal was still on its way.
    server.answer("MobileLoginHandler.getServerTime", Value(1));
    auto screen = push<zt::AskProfileScreen>();
    ASSERT_TRUE(tap("dontHave"));
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.registerGuestUser").empty(); }));
    // The refusal is on the wire before the answer of a call sent after it.
    bool fenced = false;
    c->propagateMethodCallback("MobileLoginHandler.getServerTime", [&](const Value&) { fenced = true; });
    ASSERT_TRUE(pumpUntil([&] { return fenced; }));
    EXPECT_TRUE(Screen::hasSimpleLoading());
    EXPECT_EQ(root->getActiveScreen(), screen.get());
    advance(45000);
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_EQ(root->getActiveScreen(), screen.get());
}

TEST_F(AccountScreensTest, SavedAccountsSignInAndForget) {
    // The latest saved account comes first: after these three calls slot 1 is "nopass", slot 2 is
    // "ana" and slot 3 is "bia".
    zt::SavedAccounts::saveOnLastUsers("bia", "pw-bia", false);
    zt::SavedAccounts::saveOnLastUsers("ana", "pw-ana", false);
    zt::SavedAccounts::saveOnLastUsers("nopass", "", false);
    acceptLogin("ana", "pw-ana");
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    // The view is the one for three saved accounts.
    EXPECT_EQ(login->currentView(), "vexa_last_users_land3");
    EXPECT_TRUE(stageShows("ana"));
    // A slot without a password opens the form with the nick.
    ASSERT_TRUE(tap("user1"));
    EXPECT_EQ(login->currentView(), "vexa_land");
    EXPECT_EQ(login->loginField()->text(), "nopass");
    login->goBack();  // back to the saved accounts
    EXPECT_EQ(login->currentView(), "vexa_last_users_land3");
    ASSERT_TRUE(tap("user2"));
    ASSERT_TRUE(pumpUntil([&] { return DIVUUser::isLogged(); }));
    EXPECT_EQ(DIVUUser::getInstance()->alias, "ana");

    // Forgetting asks first.
    DIVUUser::setInstance(nullptr);
    login = zt::LoginScreen::getInstance(true, true);
    // getInstance may hand back a screen that is still on the stage, so it is added only when it
    // is not; reinit then has it start over for the signed-out state.
    if (!login->stage()) root->getActiveScreen()->addScreen(login);
    login->reinit();
    run(50);
    ASSERT_TRUE(tap("forgetButton3"));
    // The question has to be confirmed before the account goes. Slot 3, "bia", is then empty and
    // two accounts remain.
    ASSERT_TRUE(tapEdge("confirm"));
    EXPECT_EQ(zt::SavedAccounts::count(), 2);
    EXPECT_FALSE(zt::SavedAccounts::slot(3));
}

TEST_F(AccountScreensTest, TheSignInFormRefusesAnEmptyPasswordAndSignsInWithTheForm) {
    acceptLogin("ana", "segredo");
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    EXPECT_EQ(login->currentView(), "vexa_land");
    type(login->loginField(), "Ana");
    ASSERT_TRUE(tap("loginButton"));
    EXPECT_TRUE(login->errorOverlay()->visible());
    EXPECT_EQ(login->errorOverlay()->currentFrameLabel(), "invalidLogin_landscape");
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.login").empty());
    login->errorOverlay()->setVisible(false);
    type(login->passwordField(), "segredo");
    // type() ended by dropping the focus, and key 13, Enter, needs the password field focused to
    // submit the form.
    host.stage().setFocus(login->passwordField());
    host.pressKey(13);
    ASSERT_TRUE(pumpUntil([&] { return DIVUUser::isLogged(); }));
    auto sent = server.callsOf("MobileLoginHandler.login")[0];
    EXPECT_EQ(sent.args[0].text(), "ana");  // lower case
    // The password went to the credential store, not the plain file.
    EXPECT_EQ(Register::getInstance().getString("lastPassword"), "segredo");
}

// The prefilled nick goes at a tap on its input, not when the focus only reaches it; the prefilled
// password goes as soon as the focus enters its input. A text the user changed stays, and the
// placeholders wait for a key.
TEST_F(AccountScreensTest, TheFormsStartingTextsGoAtATapOrThePasswordsFocusUntilChanged) {
    // Stored before the screen is fetched and added, as these are the texts it starts with.
    Register::getInstance().setValue("lastLogin", "ana");
    Register::getInstance().setValue("lastPassword", "segredo");
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    auto* nick = login->loginField();
    auto* password = login->passwordField();
    ASSERT_TRUE(nick && password);
    // The placeholder is a sibling of the input, under the same parent, and not part of the field.
    auto placeholder = [](pf::TextField* f) { return f->parent()->getChildByName("text2"); };
    host.stage().setFocus(nick);
    EXPECT_EQ(nick->text(), "ana") << "the focus alone";
    // Drops the focus so that the tap below starts from an unfocused field, as a user's first tap
    // would.
    host.stage().setFocus(nullptr);
    ASSERT_TRUE(host.tapObject(*nick));
    run(50);
    EXPECT_EQ(nick->text(), "");
    EXPECT_EQ(host.stage().focus(), nick);
    // The field is empty now, yet its placeholder stays hidden while nothing has been typed.
    EXPECT_FALSE(placeholder(nick)->visible());
    host.typeText("bia");
    ASSERT_TRUE(host.tapObject(*nick));
    run(50);
    EXPECT_EQ(nick->text(), "bia");

    host.stage().setFocus(password);
    EXPECT_EQ(password->text(), "");
    EXPECT_FALSE(placeholder(password)->visible());
    host.typeText("outra");
    host.stage().setFocus(nullptr);
    // A second entry into the field, this time with a changed text: neither the focus nor the tap
    // may clear it.
    ASSERT_TRUE(host.tapObject(*password));
    run(50);
    EXPECT_EQ(password->text(), "outra");
}

// The eye of the password: a tap unmasks it, centres the text on its box again and shows the focused
// look; the nick's keyboard then shows it unfocused. The sign-up form's eyes centre their text too.
TEST_F(AccountScreensTest, TheEyeTogglesTheMaskingAndCentresTheTextAgain) {
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    auto* password = login->passwordField();
    ASSERT_TRUE(password);
    auto eye =
        std::dynamic_pointer_cast<pf::MovieClip>(password->parent()->getChildByName("passVisibleButton"));
    ASSERT_TRUE(eye);
    // Compares the middles of the field and its box, which share a parent and so the same
    // coordinates. A box at y 10 and 40 high has its middle at 30, so a field 20 high must sit at
    // y 20, give or take less than half a unit.
    const auto centred = [](pf::TextField* f) {
        auto face = f->parent()->getChildByName("face");
        return std::abs(f->y() + f->height() / 2 - (face->y() + face->height() / 2)) < 0.5;
    };
    password->setY(password->y() + 7);  // moved off, as a relayout may leave it
    // The tap goes to the hit box, a separate object from the eye clip whose frame is checked
    // below.
    ASSERT_TRUE(tap("passVisibleButtonBox"));
    EXPECT_FALSE(password->displayAsPassword());
    EXPECT_TRUE(centred(password));
    EXPECT_EQ(eye->currentFrame(), 3);  // shown, focused look
    ASSERT_TRUE(host.tapObject(*login->loginField()));
    run(50);
    EXPECT_EQ(eye->currentFrame(), 1);  // shown, unfocused look
    login->close();
    run(50);

    auto form = push<zt::CreateProfileScreen>();
    auto* pass = form->passwordField();
    pass->setY(pass->y() + 7);
    // Looked up beside the password field and not by name over the stage, because the form has
    // more than one eye and find() would return the last.
    ASSERT_TRUE(host.tapObject(*pass->parent()->getChildByName("passVisibleButtonBox")));
    run(50);
    EXPECT_FALSE(pass->displayAsPassword());
    EXPECT_TRUE(centred(pass));
}

// The sign-in's error overlay stays on the stage for the next error; each error's buttons do what
// that error asks, once per tap, however many errors came before.
TEST_F(AccountScreensTest, RepeatedSignInErrorsActOncePerTap) {
    Register::getInstance().setValue("lastLogin", "ana");
    Register::getInstance().setValue("lastPassword", "segredo");
    server.answer("MobileLoginHandler.getSupportLink", Value("http://127.0.0.1/support"));
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    // The same error comes twice before any tap, so a button that gathered one handler per error
    // would act twice.
    for (const char* code : {"userAlreadyInUse", "userAlreadyInUse"})
        server.call("DIVULoginListener.onLoginErrorCode", {Value(""), Value(code)});
    ASSERT_TRUE(pumpUntil([&] { return login->errorOverlay()->visible(); }));
    run(100);
    ASSERT_TRUE(tap("yesButton"));
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.forceLogin").empty(); }));
    for (const char* code : {"youAreBlocked", "youAreBlocked"})
        server.call("DIVULoginListener.onLoginErrorCode", {Value(""), Value(code)});
    ASSERT_TRUE(pumpUntil([&] { return login->errorOverlay()->visible(); }));
    run(100);
    ASSERT_TRUE(tap("okButton"));
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.getSupportLink").empty(); }));
    // Waiting for a call shows that it came at least once; this extra time lets a doubled one
    // arrive before the exact counts are checked.
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.forceLogin").size(), 1u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getSupportLink").size(), 1u);
}

// The sign-up's error overlay asked twice to check the address confirms it once per tap, and a
// suggestion refused and then made again is accepted once.
TEST_F(AccountScreensTest, RepeatedSignUpQuestionsActOncePerTap) {
    server.onCall("MobileLoginHandler.isEmailValid", [](const zt::test::ReceivedCall& c) {
        const std::string text = c.args[0].text();
        // Two different typos lead to the same suggestion, so it can be refused for the first and
        // offered again for the second.
        if (text == "ana@gmial.com" || text == "ana@gmial.co")
            return std::optional<Value>(Value::list({"INVALID", "ana@gmail.com"}));
        return std::optional<Value>(Value::list({"DELIVERABLE"}));
    });
    auto form = push<zt::CreateProfileScreen>();
    type(form->emailField(), "ana@gmial.com");
    ASSERT_TRUE(pumpUntil([&] { return form->emailNotice()->visible(); }));
    ASSERT_TRUE(tap("hitboxNo"));
    type(form->emailField(), "ana@gmial.co");
    ASSERT_TRUE(pumpUntil([&] { return server.callsOf("MobileLoginHandler.isEmailValid").size() == 2; }));
    run(100);
    ASSERT_TRUE(tap("hitboxYes"));
    // Two calls come from the typed addresses and the third from the accepted suggestion. A
    // suggestion accepted twice would make a fourth, which the run below gives time to arrive.
    ASSERT_TRUE(pumpUntil([&] { return server.callsOf("MobileLoginHandler.isEmailValid").size() >= 3; }));
    run(300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.isEmailValid").size(), 3u);

    form->disposable = true;  // as a flagged answer leaves it
    form->passwordField()->setText("segredo1");
    form->confirmationField()->setText("segredo1");
    // Submits twice with the question unanswered, so that one tap on the button has two askings
    // behind it.
    for (int i = 0; i < 2; ++i) {
        form->createProfile();
        ASSERT_EQ(form->errorOverlay()->currentFrameLabel(), "pleaseCheckEmail");
    }
    ASSERT_TRUE(tap("okButton"));
    int terms = 0;
    // Counts the visible terms dialogs lying directly on the stage; a confirmation handled twice
    // would leave two.
    for (const auto& c : host.stage().children()) terms += c->name() == "TermsDialog" && c->visible();
    EXPECT_EQ(terms, 1);
}

// With this setting the sign-in leaves neither a last login nor a password in the register. The
// account still takes slot 1 of the saved ones, but with an empty password, so its nick can be
// offered again.
TEST_F(AccountScreensTest, NotKeepConnectedKeepsNoPassword) {
    Register::getInstance().setValue("notKeepConnected", true);
    acceptLogin("ana", "segredo");
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    login->onLogin("ana", "segredo");
    ASSERT_TRUE(pumpUntil([&] { return DIVUUser::isLogged(); }));
    run(100);
    EXPECT_FALSE(Register::getInstance().hasKey("lastLogin"));
    EXPECT_FALSE(Register::getInstance().hasKey("lastPassword"));
    EXPECT_EQ(zt::SavedAccounts::slot(1)->alias, "ana");
    EXPECT_EQ(zt::SavedAccounts::slot(1)->password, "");
}

TEST_F(AccountScreensTest, RefusingTheTermsAfterASignInSignsTheUserOut) {
    // The login is answered through the listener call onLoginOk, not by a return value. The flag
    // on the record is what brings up the terms before the sign-in can complete.
    server.onCall("MobileLoginHandler.login", [this](const zt::test::ReceivedCall&) {
        auto u = record("9", "ana", "segredo", "a@b.com");
        u->needAcceptTerms = true;
        server.call("DIVULoginListener.onLoginOk", {Value(u)});
        return std::optional<Value>();
    });
    auto login = zt::LoginScreen::getInstance(true, true);
    root->addScreen(login);
    run(50);
    bool completed = false;
    // Registered before the login starts, so a completion at any point up to the logout would be
    // noticed.
    login->addEventListener(zt::LoginScreen::COMPLETE, [&](pf::Event&) { completed = true; });
    login->onLogin("ana", "segredo");
    ASSERT_TRUE(pumpUntil([&] { return zt::TermsDialog::current() && zt::TermsDialog::current()->stage(); }));
    auto art = std::dynamic_pointer_cast<pf::MovieClip>(zt::TermsDialog::current()->getChildAt(0));
    // A user who already has an account gets the artwork for updated terms.
    EXPECT_EQ(art->currentFrameLabel(), "termos-update-land");
    // Closing the dialog counts as refusing: the user is logged out on the server, and neither the
    // completion event nor the acceptance mark may follow.
    ASSERT_TRUE(tap("close"));
    ASSERT_TRUE(pumpUntil([&] { return !server.callsOf("MobileLoginHandler.logout").empty(); }));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(zt::TermsDialog::termAcceptedNow);
}

}  // namespace
