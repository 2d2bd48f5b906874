// The password forms of the profile data screen through the app: a user's change (with the current
// password typed, or the stored one when it is longer than a user types), a guest's first password.
// The device keeps an accepted one where it kept one.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "graphics/table/TableText.h"

namespace zt::test {

namespace {

class PasswordFormsRoadTest : public ProfileTest {
  protected:
    /// Taps the password field and types into it.
    void typePassword(ProfileDataScreen& s, const std::string& field, const std::string& text) {
        ASSERT_TRUE(tapAt(s.control(field)));
        ASSERT_EQ(host.stage().focus(), s.fieldText(field).get());
        s.fieldText(field)->setText("");
        host.typeText(text);
        run(50);
    }
    void fill(ProfileDataScreen& s, const std::string& atual, const std::string& nova,
              const std::string& confirma) {
        if (s.control("atual")) typePassword(s, "atual", atual);
        typePassword(s, "nova", nova);
        typePassword(s, "confirma", confirma);
        leaveFocus();
    }
};

TEST_F(PasswordFormsRoadTest, AChangeSendsTheCurrentPasswordAndTheDeviceKeepsTheNewOneWhereItKeptOne) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Another account's sign-in whose nick differs only in letter case keeps its password.
    Register::getInstance().setValue("savedUser3Alias", "Ana");
    Register::getInstance().setValue("savedUser3Password", "outra");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapAt(s->control("senha")));
    ASSERT_EQ(s->form(), ProfileDataScreen::Form::Change);
    // A stored password of a length a user types: the current one is asked for.
    ASSERT_TRUE(s->control("atual"));

    // The eye shows frame 6 while masked and 5 while the text shows.
    auto atual = std::dynamic_pointer_cast<pf::MovieClip>(s->control("atual"));
    auto eye = std::dynamic_pointer_cast<pf::MovieClip>(atual->getChildByName("hidePass"));
    ASSERT_TRUE(tapAt(atual));
    EXPECT_TRUE(s->fieldText("atual")->displayAsPassword());
    EXPECT_EQ(eye->currentFrame(), 6);
    ASSERT_TRUE(tapAt(eye));
    EXPECT_FALSE(s->fieldText("atual")->displayAsPassword());
    EXPECT_EQ(eye->currentFrame(), 5);

    // Leaving the confirmation with another text than the new one shows the mismatch.
    typePassword(*s, "nova", "abcdef1");
    typePassword(*s, "confirma", "abcdef2");
    leaveFocus();
    EXPECT_TRUE(s->control("notify")->visible());
    // A 37th character is cut at once.
    typePassword(*s, "nova", std::string(37, 'x'));
    EXPECT_EQ(s->fieldText("nova")->text().size(), 36u);
    // Characters are counted, not bytes: an accented 37th goes, and no character is split.
    std::string accented;
    for (int i = 0; i < 37; ++i) accented += "é";
    typePassword(*s, "nova", accented);
    EXPECT_EQ(s->fieldText("nova")->text(), accented.substr(0, 72));

    struct Case {
        const char *atual, *nova, *confirma, *notice;
    };
    const std::string longOne(36, 'y');
    // Only the placeholder's own text is no password; typed in lower case it is one like any other.
    const std::string placeholder = ResourceBundle::get("uxPassChange");
    const std::string placeholderLower = TableText::lowerKey(placeholder);
    ASSERT_NE(placeholderLower, placeholder);
    const Case cases[] = {
        {"", "abcdef1", "abcdef1", "invalidPassword"},
        {placeholder.c_str(), "abcdef1", "abcdef1", "invalidPassword"},
        {placeholderLower.c_str(), "", "abcdef1", "insertPasswordText"},
        {"segredo", "", "abcdef1", "insertPasswordText"},
        {"segredo", "abcdef1", "", "confirmPasswordText"},
        {"segredo", "abcdef1", "abcdef2", "differentPasswordsText"},
        {"segredo", "abcde", "abcde", "invalidPasswordText"},
        {"segredo", longOne.c_str(), longOne.c_str(), "invalidPasswordText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        fill(*s, c.atual, c.nova, c.confirma);
        ASSERT_TRUE(tapAt(s->control("atualizar")));
        EXPECT_EQ(dialogText(), ResourceBundle::get(c.notice));
        ASSERT_TRUE(closeDialog());
    }
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.changePass").empty());

    // The server refuses: nothing is stored and the form stays.
    server.answer("MobileLoginHandler.changePass", pf::Value(false));
    fill(*s, "errada1", "novaSenha1", "novaSenha1");
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("uxPassError"); }, 3000));
    ASSERT_TRUE(closeDialog());
    EXPECT_EQ(active(), s);
    EXPECT_EQ(stored("lastPassword"), "segredo");
    // Thirty-five accented characters are within the limit: they go to the server.
    const std::string accented35 = accented.substr(0, 70);
    fill(*s, "segredo", accented35.c_str(), accented35.c_str());
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("uxPassError"); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.changePass").back().args[1].toText(), accented35);
    ASSERT_TRUE(closeDialog());

    server.answer("MobileLoginHandler.changePass", pf::Value(true));
    fill(*s, "segredo", "novaSenha1", "novaSenha1");
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    auto call = server.callsOf("MobileLoginHandler.changePass").back();
    ASSERT_EQ(call.args.size(), 3u);
    EXPECT_EQ(call.args[0].toText(), "segredo");
    EXPECT_EQ(call.args[1].toText(), "novaSenha1");
    EXPECT_EQ(call.args[2].toText(), "ana");
    EXPECT_EQ(stored("lastPassword"), "novaSenha1");
    EXPECT_EQ(stored("savedUser1Password"), "novaSenha1");
    EXPECT_EQ(DIVUUser::getInstance()->password, "novaSenha1");
    EXPECT_EQ(stored("savedUser3Password"), "outra");
    ASSERT_TRUE(closeDialog());
    // No nick change: closing the notice signs nobody in again.
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.logout").empty());

    // A stored password longer than 35 characters (a token of another sign-in) goes as the current one:
    // the form has no field for it.
    const std::string token(36, 't');
    DIVUUser::getInstance()->password = token;
    auto* again = open();
    ASSERT_TRUE(again);
    ASSERT_TRUE(tapAt(again->control("senha")));
    EXPECT_FALSE(again->control("atual"));
    fill(*again, "", "outraSenha2", "outraSenha2");
    ASSERT_TRUE(tapAt(again->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.changePass").size() == 4; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.changePass").back().args[0].toText(), token);
}

TEST_F(PasswordFormsRoadTest, AStoredPasswordOfAccentedLettersIsAskedForByItsCharactersNotItsBytes) {
    // 20 accented letters: 40 bytes, a length a user types, so the change form asks for it.
    std::string typed;
    for (int i = 0; i < 20; ++i) typed += "\u00e9";
    signInAs("ana", typed, "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapAt(s->control("senha")));
    ASSERT_EQ(s->form(), ProfileDataScreen::Form::Change);
    EXPECT_TRUE(s->control("atual"));
}

TEST_F(PasswordFormsRoadTest, AGuestGivesAnAddressThenAFirstPasswordOfAnyLength) {
    signInAs("convidado7", "gsenha", "convidado7@guest.com");
    auto* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->control("senha")->visible());
    // Without an address nothing goes.
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    EXPECT_EQ(dialogText(), ResourceBundle::get("toYourSafenessInputEmail"));
    ASSERT_TRUE(closeDialog());

    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    ASSERT_TRUE(tapAt(s->control("email")));
    typeInto(s->fieldText("email"), "gi@mail.com ");
    leaveFocus();
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return s->form() == ProfileDataScreen::Form::Create; }, 3000));
    auto data = server.callsOf("MobileLoginHandler.updateUserData").back();
    EXPECT_EQ(data.args[3].toText(), "gi@mail.com");
    EXPECT_EQ(data.args[2].toText(), "gsenha") << "the record's password goes with the data";
    EXPECT_FALSE(s->control("atual"));

    // The creation form's checks; a first password of any length passes them.
    fill(*s, "", "abc", "abd");
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    EXPECT_EQ(dialogText(), ResourceBundle::get("differentPasswordsText"));
    ASSERT_TRUE(closeDialog());
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData").size(), 1u);

    fill(*s, "", "abc", "abc");
    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    auto create = server.callsOf("MobileLoginHandler.updateUserData").back();
    ASSERT_EQ(create.args.size(), 6u);
    EXPECT_EQ(create.args[2].toText(), "abc");
    EXPECT_EQ(create.args[3].toText(), "gi@mail.com");
    EXPECT_EQ(stored("lastPassword"), "abc");
    EXPECT_EQ(DIVUUser::getInstance()->password, "abc");
    EXPECT_EQ(DIVUUser::getInstance()->email, "gi@mail.com");
}

}  // namespace

}  // namespace zt::test
