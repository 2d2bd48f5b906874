// The staff list's new-site entry, reached by taps on the top bar's logo: the site addresses of the
// configuration and the public site's pages the in-app web view opens go to the new site from then on.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/screen/EnvPassDialog.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

class StaffNewSiteRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        // The ranking page lives on the public site.
        server.onCall("MobileLoginHandler.getGameScoreReportLink", [](const ReceivedCall& c) {
            return std::optional<pf::Value>(
                pf::Value("https://www.example.com/ranking?g=" + c.args[0].toText()));
        });
    }
    void TearDown() override {
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
    }
    std::string pageUrl() {
        auto v = WebViewer::current();
        return v && WebViewer::isOpen() ? v->url() : std::string();
    }
    pf::DisplayObjectPtr staffDialog() {
        for (const auto& c : host.stage().children())
            if (textOf(c, "title") == "Staff only") return c;
        return nullptr;
    }
    /// Six quick presses on the logo, the staff password, and the entry of the list.
    void chooseStaffEntry(const std::string& label) {
        auto top = bar();
        ASSERT_TRUE(top);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(tapAt(top->top->getChildByName("logo"), 100));
        auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(staffDialog());
        ASSERT_TRUE(dialog);
        typeInto(std::dynamic_pointer_cast<pf::TextField>(dialog->getChildByName("inputText")),
                 EnvPassDialog::staffPassword());
        leaveFocus();  // the soft keyboard goes and the dialog comes back down
        ASSERT_TRUE(tapAt(dialog->getChildByName("ok"), 200));
        ASSERT_TRUE(top->cb);
        pf::MovieClipPtr row;
        for (const auto& r : top->cb->itens)
            if (textOf(r, "item") == label) row = r;
        ASSERT_TRUE(row) << label;
        scrollIntoView(*row);
        ASSERT_TRUE(tapAt(row, 200)) << label;
        EXPECT_FALSE(top->cb) << "the entry closes the list";
    }
    /// The page a row of a side menu opens, "" when none opens.
    std::string pageOfRow(const std::string& control, const std::string& rowKey) {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName(control), 500)) return "";
        std::shared_ptr<SideMenu> menu;
        if (control == "perfil") menu = top->profileMenu();
        if (!menu || !tapAt(menu->row(rowKey), 300)) return "";
        runUntil([&] { return !pageUrl().empty(); }, 3000);
        const std::string url = pageUrl();
        BottomBar::closeWebViewer();
        WebViewer::closeWebView();
        top->closeAllMenus();
        run(600);
        return url;
    }
};

TEST_F(StaffNewSiteRoadTest, TheNewSiteEntrySendsTheSiteAddressesAndThePagesToTheNewSite) {
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    const std::string newSite = "https://" + WebViewer::hosts().preview + "/";
    // Before: the environment's addresses, and a page of the public site where its address says.
    EXPECT_EQ(ResourceBundle::getConf("site_url"), site.base() + "/");
    EXPECT_EQ(pageOfRow("perfil", "rankingUpper"), "https://www.example.com/ranking?g=APP");

    ASSERT_NO_FATAL_FAILURE(chooseStaffEntry("FORCE_NEW_SITE"));
    for (const char* key : {"site_url", "site_url_simple", "imgs_url"})
        EXPECT_EQ(ResourceBundle::getConf(key), newSite) << key;
    // Other keys keep their values.
    EXPECT_EQ(ResourceBundle::getConf("site_url_prod"), site.base() + "/");
    // The same page now opens on the new site: the web view rewrites the public host.
    EXPECT_EQ(pageOfRow("perfil", "rankingUpper"), newSite + "ranking?g=APP");
}

}  // namespace

}  // namespace zt::test
