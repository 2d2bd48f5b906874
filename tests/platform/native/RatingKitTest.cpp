// The app-rating and accessibility stand-ins, driven by their settings files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/native/AccessibilityKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/RatingKit.h"
#include "platform/native/UrlOpener.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

class RatingKitTest : public zt::test::ManualLoopTest {
  protected:
    RatingKitTest() {
        pf::NativeSettings::setFolder(dir.path());
        // Keeps the last argument, which is the address to open, and reports success so that the
        // kit counts the page as opened.
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    // The launcher captures this, so it is cleared before the fixture's members go away.
    ~RatingKitTest() override {
        pf::RatingKit::reset();
        pf::AccessibilityKit::reset();
        pf::UrlOpener::setLauncher({});
        pf::NativeSettings::setFolder({});
    }
    // Drops both kits and then writes the file, so the next instance() call reads the new
    // settings. A reference to a kit obtained before this call must not be used after it.
    void settings(const std::string& kit, const std::string& json) {
        pf::RatingKit::reset();
        pf::AccessibilityKit::reset();
        std::ofstream(pf::NativeSettings::pathOf(kit)) << json;
    }
    zt::test::TempDir dir;
    std::vector<std::string> opened;
};

TEST_F(RatingKitTest, TheReviewDialogAnswersOnALaterTurnAsItsSettingsSay) {
    struct Case {
        const char* json;
        bool canShow;
        bool shown;
    };
    // Support has to be switched on: an empty file and a damaged one both count as unsupported.
    // The third case can show the dialog, but its request still answers false.
    for (const Case& c : {Case{"{}", false, false}, Case{R"({"reviewSupported": true})", true, true},
                          Case{R"({"reviewSupported": true, "reviewFails": true})", true, false},
                          Case{"not json", false, false}}) {
        SCOPED_TRACE(c.json);
        settings("rating", c.json);
        auto& kit = pf::RatingKit::instance();
        EXPECT_EQ(kit.canShowReview(), c.canShow);
        int answers = 0;
        // Starts as the opposite of the expected answer, so the last check passes only if the
        // callback really set it.
        bool shown = !c.shown;
        kit.requestReview([&](bool s) {
            ++answers;
            shown = s;
        });
        // Nothing may be answered inside requestReview() itself, even where no dialog can be
        // shown.
        EXPECT_EQ(answers, 0);
        advance(1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(RatingKitTest, TheRatingPageOfThePackageOpensInTheBrowser) {
    settings("rating", R"({"pageBase": "https://store.example/app?id="})");
    auto& kit = pf::RatingKit::instance();
    kit.configure("br.com.zentaro.mobile", false, true, -1);
    EXPECT_TRUE(kit.openRatingPage());
    ASSERT_EQ(opened.size(), 1u);
    // The address is the configured base with the package name appended as it stands.
    EXPECT_EQ(opened[0], "https://store.example/app?id=br.com.zentaro.mobile");
    EXPECT_EQ(kit.pagesOpened, opened);
}

TEST_F(RatingKitTest, AccessibilityIsOffUnlessTheSettingsTurnItOn) {
    EXPECT_FALSE(pf::AccessibilityKit::instance().isActive());
    pf::AccessibilityKit::instance().updateProperties();
    // While the kit is off the call is accepted but not counted; once on, one call gives one
    // refresh.
    EXPECT_EQ(pf::AccessibilityKit::instance().refreshes, 0);
    settings("accessibility", R"({"active": true})");
    EXPECT_TRUE(pf::AccessibilityKit::instance().isActive());
    pf::AccessibilityKit::instance().updateProperties();
    EXPECT_EQ(pf::AccessibilityKit::instance().refreshes, 1);
}

}  // namespace
