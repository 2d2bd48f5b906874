// The profile data screen through the app: opened from the top bar's profile menu by taps, it changes
// the nick (checked by the loopback site), the birth date and the password against the fake server.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "ProfileFixture.h"

namespace zt::test {

namespace {

using ProfileDataRoadTest = ProfileTest;

TEST_F(ProfileDataRoadTest, ANewNickAndBirthDateAreSentAndTheSavedSignInsFollowTheAcceptedUpdate) {
    signInAs("ana", "segredo", "ana@mail.com", {"bianova"});
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    // An older saved entry of the account that keeps no password.
    Register::getInstance().setValue("savedUser2Alias", "ana");
    Register::getInstance().setValue("savedUser2Password", "");
    // Another account's sign-in whose nick differs only in letter case is left as it is.
    Register::getInstance().setValue("savedUser3Alias", "ANA");
    Register::getInstance().setValue("savedUser3Password", "outra");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->control("change")->visible(); }, 3000));
    EXPECT_EQ(s->fieldText("nick")->text(), "ana");
    EXPECT_FALSE(s->fieldText("nick")->isInput());

    // The change button lets the nick be typed; accents go to their letters, blanks and marks vanish.
    ASSERT_TRUE(tapAt(s->control("change")));
    EXPECT_TRUE(s->fieldText("nick")->isInput());
    EXPECT_NE(host.stage().focus(), s->fieldText("nick").get()) << "the user taps the field to type";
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
    EXPECT_EQ(call.args[2].toText(), "segredo") << "the record's password goes with the data";
    EXPECT_EQ(call.args[3].toText(), "ana@mail.com");
    EXPECT_EQ(call.args[4].toText(), "F");
    expectLocalDate(call.args[5].toNumber(), 7, 3, 1990);

    // Accepted: the device's sign-ins take the new nick at once, and the screen closes with the notice.
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    EXPECT_FALSE(dynamic_cast<ProfileDataScreen*>(active()));
    EXPECT_EQ(stored("savedUser1Alias"), "bianova");
    EXPECT_EQ(stored("savedUser1Password"), "segredo");
    EXPECT_EQ(stored("savedUser2Alias"), "bianova");
    EXPECT_EQ(stored("savedUser2Password"), "") << "an entry saved without a password keeps none";
    EXPECT_EQ(stored("savedUser3Alias"), "ANA");
    EXPECT_EQ(stored("savedUser3Password"), "outra");
    EXPECT_EQ(stored("lastLogin"), "bianova");
    EXPECT_EQ(DIVUUser::getInstance()->alias, "bianova");
    EXPECT_EQ(DIVUUser::getInstance()->birthDate, call.args[5].toNumber());
    EXPECT_EQ(DIVUUser::getInstance()->sex, "F");
    // Read, the notice signs out and in again under the new nick.
    const size_t loginsBefore = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(closeDialog());
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() > loginsBefore; }, 5000));
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.logout").empty());
    ASSERT_NO_FATAL_FAILURE(expectSignedInAgainAs("bianova", "segredo"));
    EXPECT_EQ(stored("lastLogin"), "bianova");
}

TEST_F(ProfileDataRoadTest, TheBirthDateGoesAsTypedWithTheCalendarsRolloverAndTheRefusalsShowTheirNotices) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Refused, so that the screen stays for the next case.
    server.answer("MobileLoginHandler.updateUserData", pf::Value(false));
    auto* s = open();
    ASSERT_TRUE(s);
    const struct {
        const char* what;
        std::string d, m, y;
        int day, month, year;  // the local date sent; 0 for not a number
    } cases[] = {
        {"31 February", "31", "02", "1990", 3, 3, 1990},
        {"day 00", "00", "05", "1990", 30, 4, 1990},
        {"a two-digit year", "10", "05", "85", 10, 5, 85},
        {"a day but no month", "10", "", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->reinit();
        run(100);
        const size_t before = server.callsOf("MobileLoginHandler.updateUserData").size();
        typeBirth(*s, c.d, c.m, c.y);
        leaveFocus();
        ASSERT_TRUE(tapAt(s->control("atualizar")));
        ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("invalidMail"); }, 3000));
        ASSERT_EQ(server.callsOf("MobileLoginHandler.updateUserData").size(), before + 1);
        const double sent = lastCall("MobileLoginHandler.updateUserData").args[5].toNumber();
        if (c.day == 0)
            EXPECT_TRUE(std::isnan(sent));
        else
            expectLocalDate(sent, c.day, c.month, c.year);
        ASSERT_TRUE(closeDialog());
        ASSERT_EQ(active(), s);
    }
    EXPECT_EQ(DIVUUser::getInstance()->email, "ana@mail.com") << "a refused update changes nothing";

    // The name emptied is refused here, with nothing sent.
    s->reinit();
    run(100);
    const size_t before = server.callsOf("MobileLoginHandler.updateUserData").size();
    ASSERT_TRUE(tapAt(s->control("pname")));
    typeInto(s->fieldText("pname"), "");
    leaveFocus();
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    EXPECT_EQ(dialogText(), ResourceBundle::get("changeNameFail"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData").size(), before);
    ASSERT_TRUE(closeDialog());

    // The typing rules: a day above 31 keeps its first digit, and the focus stays.
    s->reinit();
    run(100);
    ASSERT_TRUE(tapAt(std::dynamic_pointer_cast<pf::MovieClip>(s->control("birth"))->getChildByName("hit")));
    host.typeText("32");
    EXPECT_EQ(s->birthText(BirthDate::Part::Day)->text(), "3");
    host.typeText("a1");
    EXPECT_EQ(s->birthText(BirthDate::Part::Day)->text(), "31");

    // An error of the server shows its text.
    leaveFocus();
    s->reinit();
    run(100);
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
