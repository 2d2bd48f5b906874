/*
 * Drives the preloader clip on a headless stage and checks on which frame its bar advances, each
 * library loads and the main class is called for. The fixed frame rate makes advance(40) exactly
 * one frame, which is what lets the tests name frame numbers. Registered loaders and the
 * completion callback write into the fixture's fields, and the tests compare those with the clip's
 * own state.
 */
#include <gtest/gtest.h>

#include "../../utils/CoreFixture.h"
#include "graphics/shell/PreloaderMain.h"
#include "graphics/shell/ShellClips.h"
#include "platform/host/HeadlessHost.h"
#include "utils/ExtensionLoader.h"

namespace {

using zt::PreloaderMain;

class PreloaderTest : public zt::test::CoreTest {
  protected:
    pf::HeadlessHost host;
    std::vector<std::string> loaded;
    int frames = 0;
    std::string completed;
    void SetUp() override {
        zt::ShellClips::registerAll();
        ml.loop.setFrameRate(25);  // 40 ms a frame
        for (int i = 0; i < 5; ++i)
            zt::ExtensionLoader::registerExtension("lib" + std::to_string(i), [this, i] {
                loaded.push_back("lib" + std::to_string(i) + "@" + std::to_string(frames));
            });
        // The count is raised once a frame and stamped on each load, so "lib1@5" means that lib1
        // loaded on frame 5.
        ml.loop.addFrameListener([this] { ++frames; });
    }
    std::shared_ptr<PreloaderMain> make(std::vector<std::string> libs) {
        auto p =
            std::make_shared<PreloaderMain>([this](const std::string& c) { completed = c; }, std::move(libs));
        host.stage().addChild(p);
        return p;
    }
    // Clip frames count from 1 and the digit 0 is on the first, so the digit shown is the frame
    // less one.
    static int digit(PreloaderMain& p, const char* name) {
        auto text = p.getChild<pf::MovieClip>("progressBar")->getChild<pf::MovieClip>("progressText");
        return text->getChild<pf::MovieClip>(name)->currentFrame() - 1;
    }
};

TEST_F(PreloaderTest, TheBarCountsToFiftyWhileLibrariesLoadOnAlternateFrames) {
    auto p = make({"lib0", "lib1", "missing", "lib3", "lib4"});
    EXPECT_EQ(host.stage().color(), 0x000000u);
    advance(40);  // first frame
    EXPECT_EQ(p->progressBarPercentage, 1u);
    auto text = p->getChild<pf::MovieClip>("progressBar")->getChild<pf::MovieClip>("progressText");
    EXPECT_FALSE(text->getChildByName("digit1")->visible());
    EXPECT_EQ(digit(*p, "digit2"), 1);
    advance(40 * 4);
    EXPECT_EQ(p->progressBarPercentage, 5u);
    EXPECT_TRUE(text->getChildByName("digit1")->visible() == false);
    advance(40 * 5);
    EXPECT_EQ(digit(*p, "digit1"), 1);
    EXPECT_TRUE(text->getChildByName("digit1")->visible());
    // Libraries start on the third frame, one every second frame; a missing one is skipped.
    EXPECT_EQ(loaded, (std::vector<std::string>{"lib0@3", "lib1@5", "lib3@9"}));
    // The missing library still used up its turn on frame 7, which is why lib3 loaded on 9 and
    // lib4 is due on 11.
    advance(40 * 39);  // frame 49
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(p->progressBarPercentage, 49u);
    advance(40);
    EXPECT_EQ(completed, "MainApp");
    // The clip has left the stage by now; p keeps it alive for these checks.
    EXPECT_FALSE(p->parent());
    EXPECT_EQ(loaded.size(), 4u);
}

TEST_F(PreloaderTest, ALongListKeepsTheBarAtFiftyUntilItIsDone) {
    std::vector<std::string> libs;
    for (int i = 0; i < 40; ++i) libs.push_back("lib" + std::to_string(i % 5));
    auto p = make(libs);
    advance(40 * 60);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(p->progressBarPercentage, 50u);
    EXPECT_EQ(p->getChild<pf::MovieClip>("progressBar")->currentFrame(), 15);
    // 40 libraries take 79 frames from the third: the last on frame 81.
    advance(40 * 20);
    // The 39th library loads on frame 3 + 2 × 38 = 79, so after frame 80 the index stands at 39,
    // the last entry. One frame more loads it and completes at once.
    EXPECT_EQ(p->currentExtensionIndex, 39);
    advance(40);
    EXPECT_EQ(p->currentExtensionIndex, 40);
    EXPECT_EQ(completed, "MainApp");
}

TEST_F(PreloaderTest, TheWorkerCopyShowsNothing) {
    // Copying the current facts and changing one leaves the others as they were. This has to come
    // before the clip is made.
    zt::AppShell::Facts f = zt::AppShell::facts();
    f.isPrimordial = [] { return false; };
    zt::AppShell::set(f);
    auto p = make({"lib0"});
    // A hundred frames is twice the bar's full count, so an empty result does not come from
    // looking too early.
    advance(40 * 100);
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(PreloaderTest, TheListComesFromTheBuildsFile) {
    auto list = PreloaderMain::extensionList();
    // front() needs a list with entries, so this check is fatal.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), "com.nordel.ads");
}

}  // namespace
