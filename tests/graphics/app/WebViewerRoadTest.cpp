// The in-app web viewer on the desktop, where the page goes to the desktop's browser.
#include <gtest/gtest.h>

#include "AppServicesFixture.h"

namespace {

using zt::ResourceBundle;

class WebViewerRoadTest : public zt::test::AppServicesTest {
  protected:
    // A user who reads English.
    WebViewerRoadTest() { ResourceBundle::userPreferredLocale = "_en_US"; }
    ~WebViewerRoadTest() override { ResourceBundle::userPreferredLocale.reset(); }
};

TEST_F(WebViewerRoadTest, TheWhitePageSaysWhereThePageWentAndOffersItsAddressInTheUsersLanguage) {
    ASSERT_TRUE(startSignedIn());
    ASSERT_NE(ResourceBundle::get("back"), "Voltar");  // the user reads another language than the clip's
    const std::string url = "https://www.example.com/regras?app=true";
    struct Case {
        bool browserStarts;
        const char* note;
    };
    for (const Case& c : {Case{false, "webViewNoBrowser"}, Case{true, "webViewOpenedInBrowser"}}) {
        pf::UrlOpener::setLauncher([&](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return c.browserStarts;
        });
        zt::WebViewer::open(url);
        ASSERT_TRUE(
            runUntil([&] { return zt::WebViewer::current() && zt::WebViewer::current()->bar(); }, 5000));
        run(200);
        EXPECT_TRUE(stageShows(ResourceBundle::get(c.note))) << c.note;
        EXPECT_FALSE(
            stageShows(ResourceBundle::get(c.browserStarts ? "webViewNoBrowser" : "webViewOpenedInBrowser")));
        EXPECT_TRUE(stageShows(ResourceBundle::get("back")));
        EXPECT_FALSE(stageShows("Voltar"));
        // The address the user can copy: the page's own, as given to the browser.
        ASSERT_FALSE(opened.empty());
        EXPECT_TRUE(stageShows(zt::WebViewer::current()->url())) << zt::WebViewer::current()->url();
        zt::WebViewer::closeWebView();
        run(100);
    }
}

}  // namespace
