// The profile data screen through the app: opened from the top bar's profile menu by taps, it changes
// the nick (checked by the loopback site), the birth date and the password against the fake server.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "ProfileFixture.h"

namespace zt::test {

namespace {

using ProfileDataRoadTest = ProfileTest;

TEST_F(ProfileDataRoadTest, ANewNickAndBirthDateAreSentAndTheSavedSignInsFollowOnlyTheAcceptedSignIn) {
    signInAs("ana", "segredo", "ana@mail.com", {"bianova"});
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->control("change")->visible(); }, 3000));
    EXPECT_EQ(s->fieldText("nick")->text(), "ana");
    EXPECT_FALSE(s->fieldText("nick")->isInput());

    // The change button lets the nick be typed; accents go to their letters, blanks and marks vanish.
    ASSERT_TRUE(tapAt(s->control("change")));
    EXPECT_TRUE(s->fieldText("nick")->isInput());
    typeInto(s->fieldText("nick"), "Bía Nova!");
    EXPECT_EQ(s->fieldText("nick")->text(), "BiaNova");
    ASSERT_TRUE(availability(*s, true));
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(s->control("change"))->currentLabel(), "firstTime");

    typeBirth(*s, "07", "03", "1990");
    leaveFocus();
    ASSERT_TRUE(tapAt(s->control("femaleHit")));
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateUserData").empty(); }, 3000));
    auto call = lastCall("MobileLoginHandler.updateUserData");
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(call.args[0].toText(), "bianova");
    EXPECT_EQ(call.args[1].toText(), "");  // no name set: the placeholder goes as none
    EXPECT_TRUE(call.args[2].isNullish()) << "a data update carries no password";
    EXPECT_EQ(call.args[3].toText(), "ana@mail.com");
    EXPECT_EQ(call.args[4].toText(), "F");
    expectLocalDate(call.args[5].toNumber(), 7, 3, 1990);

    // Accepted: the screen closes with the notice; the device's sign-ins wait for the new nick's sign-in.
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    EXPECT_FALSE(dynamic_cast<ProfileDataScreen*>(active()));
    EXPECT_EQ(stored("savedUser1Alias"), "ana");
    EXPECT_EQ(stored("lastLogin"), "ana");
    EXPECT_EQ(DIVUUser::getInstance()->birthDate, call.args[5].toNumber());
    EXPECT_EQ(DIVUUser::getInstance()->sex, "F");
    const size_t loginsBefore = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(closeDialog());
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() > loginsBefore; }, 5000));
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.logout").empty());
    ASSERT_NO_FATAL_FAILURE(expectSignedInAgainAs("bianova", "segredo"));
    EXPECT_EQ(stored("savedUser1Password"), "segredo");
    EXPECT_EQ(stored("lastLogin"), "bianova");
    EXPECT_NE(stored("savedUser2Alias"), "ana");
}

TEST_F(ProfileDataRoadTest, ARefusedNewNickLeavesTheSavedSignInsAsTheyWere) {
    signInAs("ana", "segredo", "ana@mail.com");  // the server knows no "bianova"
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->control("change")->visible(); }, 3000));
    ASSERT_TRUE(tapAt(s->control("change")));
    typeInto(s->fieldText("nick"), "BiaNova");
    ASSERT_TRUE(availability(*s, true));
    leaveFocus();
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    ASSERT_TRUE(closeDialog());
    ASSERT_TRUE(runUntil(
        [&] {
            auto calls = server.callsOf("MobileLoginHandler.login");
            return !calls.empty() && calls.back().args[0].toText() == "bianova";
        },
        5000));
    run(1000);
    EXPECT_EQ(stored("savedUser1Alias"), "ana");
    EXPECT_EQ(stored("savedUser1Password"), "segredo");
}

TEST_F(ProfileDataRoadTest, EachRefusalOfTheDataFormShowsItsNoticeAndSendsNothing) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        std::function<void(ProfileDataScreen&)> enter;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"31 February", [&](ProfileDataScreen& f) { typeBirth(f, "31", "02", "1990"); }, "invalidBirthDate"},
        {"day 00", [&](ProfileDataScreen& f) { typeBirth(f, "00", "05", "1990"); }, "invalidBirthDate"},
        {"a two-digit year", [&](ProfileDataScreen& f) { typeBirth(f, "10", "05", "85"); },
         "invalidBirthDate"},
        {"a year to come", [&](ProfileDataScreen& f) { typeBirth(f, "10", "05", "2999"); },
         "invalidBirthDate"},
        {"a day but no month",
         [&](ProfileDataScreen& f) {
             typeBirth(f, "10", "", "");
             leaveFocus();
         },
         "invalidBirthDate"},
        {"the name emptied",
         [&](ProfileDataScreen& f) {
             ASSERT_TRUE(tapAt(f.control("pname")));
             typeInto(f.fieldText("pname"), "");
         },
         "changeNameFail"},
        {"a nick the site did not accept",
         [&](ProfileDataScreen& f) {
             ASSERT_TRUE(runUntil([&] { return f.control("change")->visible(); }, 3000));
             ASSERT_TRUE(tapAt(f.control("change")));
             typeInto(f.fieldText("nick"), "Zz");
             ASSERT_TRUE(availability(f, false));
             EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(f.control("change"))->currentLabel(),
                       "tarvo_changeBuyed");
         },
         "nickUnavaible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->reinit();
        run(100);
        c.enter(*s);
        leaveFocus();
        ASSERT_TRUE(tapAt(s->control("atualizar")));
        EXPECT_EQ(dialogText(), ResourceBundle::get(c.notice));
        EXPECT_TRUE(server.callsOf("MobileLoginHandler.updateUserData").empty());
        ASSERT_TRUE(closeDialog());
        ASSERT_EQ(active(), s);
    }
    // The typing rules: a day above 31 keeps its first digit, and the focus stays.
    s->reinit();
    run(100);
    ASSERT_TRUE(tapAt(std::dynamic_pointer_cast<pf::MovieClip>(s->control("birth"))->getChildByName("hit")));
    host.typeText("32");
    EXPECT_EQ(s->birthText(BirthDate::Part::Day)->text(), "3");
    host.typeText("a1");
    EXPECT_EQ(s->birthText(BirthDate::Part::Day)->text(), "31");

    // The server's refusals: false is a refused address; an error shows its text.
    leaveFocus();
    s->reinit();
    run(100);
    server.answer("MobileLoginHandler.updateUserData", pf::Value(false));
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("invalidMail"); }, 3000));
    EXPECT_EQ(active(), s);
    EXPECT_EQ(DIVUUser::getInstance()->email, "ana@mail.com");
    ASSERT_TRUE(closeDialog());
    server.onCall("MobileLoginHandler.updateUserData", [this](const ReceivedCall& c) {
        server.sendException(c.method, pf::Value("invalidPassword"), c.callbackId);
        return std::optional<pf::Value>();
    });
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("invalidPassword"); }, 3000));
    EXPECT_EQ(active(), s);
}

}  // namespace

}  // namespace zt::test
