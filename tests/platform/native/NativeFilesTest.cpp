// What the native stand-ins keep on disk is the user's only, and the analytics log stays small.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/native/AdsKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/ShareKit.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

// Keeps the permission bits and drops the file type. A path that stat cannot read gives 0, which
// equals none of the modes expected below, so a file that was never written fails the test.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

class NativeFilesTest : public zt::test::ManualLoopTest {
  protected:
    // Members are initialised in the order they are declared, so dir already exists when folder is
    // derived from it.
    NativeFilesTest() : folder(dir.file("native")) { pf::NativeSettings::setFolder(folder); }
    // The folder setting and the kits outlive a single test. They are put back here, before dir is
    // destroyed with the other members.
    ~NativeFilesTest() override {
        pf::NativeSettings::setFolder({});
        pf::AdsKit::reset();
        pf::AnalyticsKit::reset();
        pf::ShareKit::reset();
    }
    zt::test::TempDir dir;
    std::string folder;
};

TEST_F(NativeFilesTest, TheFolderAndItsFilesAreTheUsersOnly) {
    ASSERT_FALSE(pf::AdsKit::instance().advertisingId().empty());
    pf::AnalyticsKit::instance().logEvent("app_open", {});
    pf::ShareKit::instance().share("hello", {1, 2, 3}, "", "");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(pf::NativeSettings::pathOf("ads")), 0600u);
    EXPECT_EQ(modeOf(pf::AnalyticsKit::logPath()), 0600u);
    EXPECT_EQ(modeOf(folder + "/shared/share-1.txt"), 0600u);
    EXPECT_EQ(modeOf(folder + "/shared/share-1.png"), 0600u);
}

TEST_F(NativeFilesTest, AFolderAndFileOfAnEarlierRunGetNarrowedToo) {
    // The chmod calls set 0755 and 0644 exactly, whatever the umask, so the test starts from modes
    // wider than those it expects at the end.
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    {
        std::FILE* f = std::fopen(pf::AnalyticsKit::logPath().c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    ::chmod(pf::AnalyticsKit::logPath().c_str(), 0644);
    pf::AnalyticsKit::instance().crashLog("a line");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(pf::AnalyticsKit::logPath()), 0600u);
}

TEST_F(NativeFilesTest, TheAnalyticsLogTurnsOverAndStaysBounded) {
    auto& kit = pf::AnalyticsKit::instance();
    const std::string line(500, 'x');
    // Counts just the text passed in, 500 bytes a line, so at least five times the limit is
    // offered. Whatever the kit adds to a line can only make the log turn over sooner.
    for (size_t written = 0; written < 5 * pf::AnalyticsKit::MAX_LOG_BYTES; written += line.size())
        kit.crashLog(line);
    const std::string path = pf::AnalyticsKit::logPath();
    EXPECT_LE(std::filesystem::file_size(path), pf::AnalyticsKit::MAX_LOG_BYTES);
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_LE(std::filesystem::file_size(path + ".1"), pf::AnalyticsKit::MAX_LOG_BYTES);
    // The log that was turned over keeps the narrow mode as well.
    EXPECT_EQ(modeOf(path + ".1"), 0600u);
    EXPECT_LE(kit.entries().size(), pf::AnalyticsKit::MAX_ENTRIES);
    EXPECT_EQ(kit.entries().back().name, line);  // the latest are kept
}

}  // namespace
