#pragma once

#include <ctime>
#include <string>

#include "MenuFixture.h"
#include "graphics/component/ComboBox.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/profile/TopProfileHeader.h"
#include "support/ProfileHeaderHost.h"

namespace zt::test {

/// The profile data screen reached by taps: the nick-change question answered "firstTime", and the
/// loopback site that finds "BiaNova" free and every other nick taken.
class ProfileTest : public MenuTest {
  protected:
    /// A named child of a holder, or none.
    static pf::DisplayObjectPtr in(const pf::DisplayObjectPtr& holder, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(holder);
        return c ? c->getChildByName(name) : nullptr;
    }
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.answer("MobileLoginHandler.canChangeNick", pf::Value("firstTime"));
        site.on("/ajax/check_nick.jsp", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("nick") == "BiaNova" ? "<ok>" : "", "text/plain");
        });
    }
    /// Opens the screen as a user does: the avatar of the top bar, then the profile menu's row.
    ProfileDataScreen* open() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("sideMenuEditProfile"), 300)) return nullptr;
        runUntil([&] { return dynamic_cast<ProfileDataScreen*>(active()) != nullptr; }, 3000);
        run(300);
        return dynamic_cast<ProfileDataScreen*>(active());
    }
    /// A lobby layout holding the profile header, put on the active screen.
    ProfileHeaderHost* openHost() {
        auto host = std::make_shared<ProfileHeaderHost>();
        Screen* a = active();
        if (!a) return nullptr;
        a->addScreen(host);
        run(300);
        return dynamic_cast<ProfileHeaderHost*>(active());
    }
    /// Types a date into the birth fields in the order the form asks for them.
    void typeBirth(ProfileDataScreen& s, const std::string& d, const std::string& m, const std::string& y) {
        auto birth = s.control("birth");
        ASSERT_TRUE(tapAt(std::dynamic_pointer_cast<pf::MovieClip>(birth)->getChildByName("hit")));
        host.typeText(d);
        host.typeText(m);
        host.typeText(y);
        run(50);
    }
    /// Waits until the site's answer on the nick shows on the change label.
    bool availability(ProfileDataScreen& s, bool available) {
        const std::string word = available ? "DISPONÍVEL" : "INDISPONÍVEL";
        return runUntil([&] { return textOf(s.control("change"), "label") == word; }, 3000);
    }
    /// The moment a form sent falls on that local calendar day (month counted from 1).
    static void expectLocalDate(double ms, int day, int month, int year) {
        const std::time_t sent = static_cast<std::time_t>(ms / 1000);
        std::tm local{};
        localtime_r(&sent, &local);
        EXPECT_EQ(local.tm_mday, day);
        EXPECT_EQ(local.tm_mon + 1, month);
        EXPECT_EQ(local.tm_year + 1900, year);
    }
    /// The last sign-in went under the nick with the password, was accepted, and the device's first
    /// saved sign-in took the nick.
    void expectSignedInAgainAs(const std::string& nick, const std::string& password) {
        auto login = server.callsOf("MobileLoginHandler.login").back();
        EXPECT_EQ(login.args[0].toText(), nick);
        EXPECT_EQ(login.args[1].toText(), password);
        ASSERT_TRUE(
            runUntil([&] { return DIVUUser::isLogged() && DIVUUser::getInstance()->alias == nick; }, 5000));
        EXPECT_EQ(stored("savedUser1Alias"), nick);
    }
    ReceivedCall lastCall(const std::string& method) {
        auto calls = server.callsOf(method);
        return calls.empty() ? ReceivedCall{} : calls.back();
    }
};

/// A list of texts, as the server sends many of its answers.
inline pf::Value textList(const std::vector<std::string>& items) {
    auto list = pf::List::make();
    for (const auto& i : items) list->push(pf::Value(i));
    return pf::Value(list);
}

/// The profile header on a layout that holds it, its user panel answered (level 12, a quarter of
/// the way through), and the list popups of its panels.
class ProfileHeaderTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        server.answer("MobileLoginHandler.requestMyLevel", pf::Value(12));
        server.answer("MobileLoginHandler.requestMyLevelProgress", pf::Value(0.25));
    }
    /// Signed in, in the orientation, on a layout that holds the header; its header.
    std::shared_ptr<TopProfileHeader> openHeader(bool landscape) {
        orientation(landscape);
        signInAs("ana", "segredo", "ana@mail.com");
        auto* s = openHost();
        return s ? s->header() : nullptr;
    }
    /// Taps the row of the open list popup that reads `text`.
    bool tapRow(TopProfileHeader& h, const std::string& text) {
        if (!h.comboBox) return false;
        for (const auto& row : h.comboBox->itens)
            if (textOf(row, "item") == text) return tapAt(row, 300);
        return false;
    }
    /// The rows of the list popup on show.
    std::vector<std::string> rowTexts(TopProfileHeader& h) {
        std::vector<std::string> out;
        if (!h.comboBox || !h.comboBox->parent()) return out;
        for (const auto& row : h.comboBox->itens) out.push_back(textOf(row, "item"));
        return out;
    }
};

}  // namespace zt::test
