// The typing rules of the profile data screen through the app: what the nick field keeps and which
// availability answers it shows, a nick the server lets no one change, and the birth date of a user
// whose locale puts the month first; and the link to the account-deletion page.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ProfileFixture.h"
#include "platform/native/UrlOpener.h"

namespace zt::test {

namespace {

class ProfileDataTypingRoadTest : public ProfileTest {
  protected:
    std::vector<std::string> asked;
    /// The addresses opened outside the app.
    std::vector<std::string> opened;

    void SetUp() override {
        ProfileTest::SetUp();
        // The site keeps which nicks it was asked about.
        site.on("/ajax/check_nick.jsp", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string nick = req.get_param_value("nick");
            asked.push_back(nick);
            res.set_content(nick == "BiaNova" ? "<ok>" : "", "text/plain");
        });
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    bool wasAsked(const std::string& nick) const {
        return std::find(asked.begin(), asked.end(), nick) != asked.end();
    }
    void TearDown() override { pf::UrlOpener::setLauncher(nullptr); }
    static pf::MovieClipPtr clip(const pf::DisplayObjectPtr& o) {
        return std::dynamic_pointer_cast<pf::MovieClip>(o);
    }
};

TEST_F(ProfileDataTypingRoadTest, TheNickIsCleanedAndCutAndOnlyTheAnswerForWhatTheFieldShowsCounts) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->control("change")->visible(); }, 3000));
    ASSERT_TRUE(tapAt(s->control("change")));
    auto nick = s->fieldText("nick");

    // One character is no nick: refused at once, without asking the site.
    typeInto(nick, "B");
    EXPECT_EQ(textOf(s->control("change"), "label"), "INDISPONÍVEL");
    EXPECT_EQ(clip(s->control("change"))->currentLabel(), "tarvo_changeBuyed");
    EXPECT_FALSE(clip(s->control("change"))->mouseEnabled()) << "the label is no button";
    run(300);
    EXPECT_FALSE(wasAsked("B"));

    // Underscores vanish; a thirteenth character cannot stay.
    typeInto(nick, "Bia_Nova");
    EXPECT_EQ(nick->text(), "BiaNova");
    typeInto(nick, "BiaNovaBiaNov");
    EXPECT_EQ(nick->text(), "BiaNovaBiaNo");

    // Every prefix is asked about; the free "BiaNova" answers too, but the field went on to a taken nick.
    typeInto(nick, "BiaNova1");
    ASSERT_TRUE(availability(*s, false));
    ASSERT_TRUE(runUntil([&] { return wasAsked("BiaNova") && wasAsked("BiaNova1"); }, 3000));
    run(500);
    EXPECT_EQ(textOf(s->control("change"), "label"), "INDISPONÍVEL");

    // Typed back to the alias: the question whether the nick may change goes again, and its answer
    // makes the change button a button once more.
    const size_t questions = server.callsOf("MobileLoginHandler.canChangeNick").size();
    typeInto(nick, "ana");
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.canChangeNick").size() > questions; }, 3000));
    ASSERT_TRUE(runUntil([&] { return clip(s->control("change"))->mouseEnabled(); }, 3000));
    EXPECT_EQ(clip(s->control("change"))->currentLabel(), "firstTime");
    EXPECT_FALSE(wasAsked("ana"));
}

TEST_F(ProfileDataTypingRoadTest, ANickTheServerLetsNoOneChangeStaysReadOnly) {
    struct Case {
        const char* what;
        std::function<void()> serve;
    };
    const std::vector<Case> cases = {
        {"a server error",
         [&] {
             server.onCall("MobileLoginHandler.canChangeNick", [this](const ReceivedCall& c) {
                 server.sendException(c.method, pf::Value("boom"), c.callbackId);
                 return std::optional<pf::Value>();
             });
         }},
        {"another code", [&] { server.answer("MobileLoginHandler.canChangeNick", pf::Value("noChange")); }},
    };
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->control("change")->visible(); }, 3000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.serve();
        const size_t before = server.callsOf("MobileLoginHandler.canChangeNick").size();
        // Shown again, the form asks anew.
        s->reinit();
        ASSERT_TRUE(runUntil(
            [&] { return server.callsOf("MobileLoginHandler.canChangeNick").size() > before; }, 3000));
        run(500);
        EXPECT_FALSE(s->control("change")->visible());
        EXPECT_EQ(clip(s->control("change"))->currentLabel(), "cantChange");
        EXPECT_FALSE(s->fieldText("nick")->isInput());
        EXPECT_EQ(s->fieldText("nick")->text(), "ana");
    }
}

TEST_F(ProfileDataTypingRoadTest, TheMonthComesFirstForTheUsLocaleAndTheFocusWalksMonthDayYear) {
    signInAs("ana", "segredo", "ana@mail.com");
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    auto* s = open();
    ASSERT_TRUE(s);
    using P = BirthDate::Part;
    // The Brazilian locale: day, month, year, and the year's placeholder in its language.
    EXPECT_EQ(s->birthText(P::Year)->text(), "aaaa");
    EXPECT_DOUBLE_EQ(s->birthText(P::Day)->x(), 73.8);
    EXPECT_DOUBLE_EQ(s->birthText(P::Month)->x(), 263.2);
    EXPECT_DOUBLE_EQ(s->birthText(P::Year)->x(), 455.4);

    const std::optional<std::string> before = ResourceBundle::userPreferredLocale;
    ResourceBundle::userPreferredLocale = "_en_US";
    s->reinit();
    run(200);
    EXPECT_EQ(s->birthText(P::Month)->text(), "mm");
    EXPECT_EQ(s->birthText(P::Day)->text(), "dd");
    EXPECT_EQ(s->birthText(P::Year)->text(), "yyyy");
    EXPECT_DOUBLE_EQ(s->birthText(P::Month)->x(), 73.8);
    EXPECT_DOUBLE_EQ(s->birthText(P::Day)->x(), 263.2);
    EXPECT_DOUBLE_EQ(s->birthText(P::Year)->x(), 455.4);

    // A pasted "010" is the month 10: the day comes next.
    ASSERT_TRUE(tapAt(clip(s->control("birth"))->getChildByName("hit")));
    host.typeText("010");
    EXPECT_EQ(s->birthText(P::Month)->text(), "010");
    EXPECT_EQ(host.stage().focus(), s->birthText(P::Day).get());
    leaveFocus();
    run(50);

    ASSERT_TRUE(tapAt(clip(s->control("birth"))->getChildByName("hit")));
    EXPECT_EQ(host.stage().focus(), s->birthText(P::Month).get());
    host.typeText("13");
    EXPECT_EQ(s->birthText(P::Month)->text(), "1") << "no month 13";
    EXPECT_EQ(host.stage().focus(), s->birthText(P::Month).get());
    host.typeText("2");
    EXPECT_EQ(host.stage().focus(), s->birthText(P::Day).get());
    host.typeText("25");
    EXPECT_EQ(host.stage().focus(), s->birthText(P::Year).get());
    host.typeText("1990");
    run(50);
    EXPECT_EQ(host.stage().focus(), nullptr) << "four digits of the year close the keyboard";

    ASSERT_TRUE(tapAt(s->control("atualizar")));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateUserData").empty(); }, 3000));
    ResourceBundle::userPreferredLocale = before;
    expectLocalDate(lastCall("MobileLoginHandler.updateUserData").args[5].toNumber(), 25, 12, 1990);
}

TEST_F(ProfileDataTypingRoadTest, TheDeletionLinkOpensTheSitesAddressOutsideTheApp) {
    server.onCall("MobileLoginHandler.getLogedLink", [this](const ReceivedCall& c) {
        return std::optional<pf::Value>(pf::Value(site.base() + "/logado?to=" + c.args[0].toText()));
    });
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapAt(s->control("excluir"), 300));
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }, 3000));
    EXPECT_EQ(opened.back(), site.base() + "/logado?to=/encerrar-conta");
    EXPECT_EQ(active(), s) << "the page opens outside the app";
}

TEST_F(ProfileDataTypingRoadTest, ADeletionLinkTheServerFailsOnOpensNothing) {
    server.onCall("MobileLoginHandler.getLogedLink", [this](const ReceivedCall& c) {
        server.sendException(c.method, pf::Value("boom"), c.callbackId);
        return std::optional<pf::Value>();
    });
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapAt(s->control("excluir"), 300));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.getLogedLink").empty(); }, 3000));
    run(500);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(active(), s);
}

}  // namespace

}  // namespace zt::test
