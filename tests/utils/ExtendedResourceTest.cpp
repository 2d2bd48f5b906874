/*
 * Runs the resource loader against a local HTTP server and checks what its callbacks report, what
 * it keeps on disk and how often the server is asked. A test hands a list to request(), which
 * gathers the answers in a Calls, and pumpUntil runs the loop until the expected count is reached.
 * Dropping the shared instance plays the part of a restart: what is answered afterwards without a
 * new hit must come from the store files.
 */
#include "utils/ExtendedResource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "support/HttpServer.h"

namespace {

using zt::ExtendedResource;
using zt::Register;

// Filled by the callbacks of one request. A file that loads and one that fails both add to
// answers, while the fraction grows with loaded files alone.
struct Calls {
    std::vector<std::string> loaded, failed;
    std::vector<double> fractions;
    int answers = 0;
};

class ExtendedResourceTest : public zt::test::CoreTest {
  protected:
    zt::test::HttpServer server;
    // The instance is shared by the whole process, so one left over would keep its own address for
    // the next test.
    void SetUp() override { ExtendedResource::resetInstance(); }
    void TearDown() override {
        ExtendedResource::resetInstance();
        // The decoder is set on the class, not on the instance, so resetInstance is not relied on
        // to clear it.
        ExtendedResource::setAudioDecoder({});
    }
    // The address counts when this call creates the instance. A test that wants another address
    // calls getInstance itself first, and the later call from request() then gets that same
    // instance.
    ExtendedResource& res() { return ExtendedResource::getInstance(server.base() + "/files"); }
    // The callbacks hold c by reference, so it must outlive the last answer to this request.
    void request(const std::vector<std::string>& names, Calls& c) {
        res().loadResourceList(
            names, [&c](const std::string& n, const pf::ByteArrayPtr&, double) { c.loaded.push_back(n); },
            [&c](const std::string& n, double) { c.failed.push_back(n); },
            [&c](const pf::Map&, double f) {
                ++c.answers;
                c.fractions.push_back(f);
            },
            false);
    }
};

TEST_F(ExtendedResourceTest, DownloadsOnceThenAnswersFromTheStoreAtOnce) {
    server.serve("/files/a.mp3", 200, "AAA", "audio/mpeg");
    server.serve("/files/b.mp3", 200, "BBB", "audio/mpeg");
    Calls c;
    request({"a.mp3", "b.mp3"}, c);
    // Read before the loop has been pumped: the first file is marked as downloading inside the
    // call itself.
    EXPECT_EQ(res().loadedResourcesMap().get("a.mp3").asInt(), ExtendedResource::FILE_IS_DOWNLOADING);
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 2; }));
    EXPECT_EQ(c.loaded, (std::vector<std::string>{"a.mp3", "b.mp3"}));  // one at a time, in order
    EXPECT_EQ(c.fractions.back(), 1.0);

    // Next run: everything comes from the file stores, inside the call.
    ExtendedResource::resetInstance();
    Calls again;
    request({"a.mp3", "b.mp3"}, again);
    EXPECT_EQ(again.loaded, (std::vector<std::string>{"a.mp3", "b.mp3"}));
    // Two stored files give two steps, 1/2 and 2/2. No pumping comes before this check, so both
    // answers arrived within request().
    EXPECT_EQ(again.fractions, (std::vector<double>{0.5, 1.0}));
    // Still the one hit of the first run, so the second run did not go to the network.
    EXPECT_EQ(server.hits("/files/a.mp3"), 1);
    // Each file has a store of its own, named after it plus ".ztreg", with the bytes under the
    // file's name.
    EXPECT_EQ(Register("a.mp3.ztreg").getValue("a.mp3").bytes()->toString(), "AAA");
}

TEST_F(ExtendedResourceTest, ErrorStatusIsAFailureAndIsFetchedAgainNextRun) {
    server.serve("/files/1.mp3", 200, "1");
    server.serve("/files/2.mp3", 404, "<html>not found</html>");
    server.serve("/files/3.mp3", 200, "3");
    Calls c;
    request({"1.mp3", "2.mp3", "3.mp3"}, c);
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 3; }));
    EXPECT_EQ(c.failed, (std::vector<std::string>{"2.mp3"}));
    // Three answers but two files loaded, so the last fraction is 2/3 and a list with a failure
    // does not reach 1.0.
    EXPECT_DOUBLE_EQ(c.fractions.back(), 2.0 / 3.0);
    EXPECT_EQ(Register("2.mp3.ztreg").getValue("2.mp3").asInt(), -1);  // the error page is not kept

    ExtendedResource::resetInstance();
    server.serve("/files/2.mp3", 200, "2");
    Calls again;
    request({"2.mp3"}, again);
    // The failure mark in the store must not pass for an answer: the file is asked for again,
    // which makes two hits in all.
    ASSERT_TRUE(pumpUntil([&] { return again.answers == 1; }));
    EXPECT_EQ(again.loaded, (std::vector<std::string>{"2.mp3"}));
    EXPECT_EQ(server.hits("/files/2.mp3"), 2);
}

TEST_F(ExtendedResourceTest, RefusedTruncatedAndSlowDownloadsFail) {
    // The body has 7 bytes against a length of 5000, so the download ends short and must not be
    // stored as a whole file.
    server.serveTruncated("/files/cut.mp3", 5000, "partial");
    server.serveHeld("/files/slow.mp3", "late");
    Calls c;
    request({"cut.mp3", "slow.mp3"}, c);
    // Waiting for the hit on slow.mp3 too makes sure its request is under way before the clock is
    // moved; otherwise the time-out might not be running yet.
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 1 && server.hits("/files/slow.mp3") == 1; }));
    EXPECT_EQ(c.failed, (std::vector<std::string>{"cut.mp3"}));
    EXPECT_EQ(Register("cut.mp3.ztreg").getValue("cut.mp3").asInt(), -1);
    advance(30000);  // the request's time-out
    EXPECT_EQ(c.failed, (std::vector<std::string>{"cut.mp3", "slow.mp3"}));
    // Let go after the time-out has been checked, so the held answer cannot come first and turn
    // the failure into a success.
    server.release();

    ExtendedResource::resetInstance();
    Calls refused;
    // Made before request(), whose own address is then ignored.
    ExtendedResource::getInstance("http://127.0.0.1:" + std::to_string(zt::test::HttpServer::refusedPort()));
    request({"x.mp3"}, refused);
    ASSERT_TRUE(pumpUntil([&] { return refused.answers == 1; }));
    EXPECT_EQ(refused.failed, (std::vector<std::string>{"x.mp3"}));
}

TEST_F(ExtendedResourceTest, DownloadThatCannotStartIsAnsweredAsAFailure) {
    ExtendedResource::getInstance("ftp://nowhere");
    Calls c;
    request({"z.mp3", "y.mp3"}, c);
    // Checked without pumping: both failures are reported inside the call, in list order, and the
    // first does not keep the second from being tried.
    EXPECT_EQ(c.failed, (std::vector<std::string>{"z.mp3", "y.mp3"}));
    EXPECT_EQ(c.answers, 2);
}

// Requests for the same name are not merged while the first is unfinished. Each has its own
// callbacks and its own download, hence two hits.
TEST_F(ExtendedResourceTest, SameListTwiceQueuesTwice) {
    server.serve("/files/d.mp3", 200, "D");
    Calls first, second;
    request({"d.mp3"}, first);
    request({"d.mp3"}, second);
    ASSERT_TRUE(pumpUntil([&] { return first.answers == 1 && second.answers == 1; }));
    EXPECT_EQ(server.hits("/files/d.mp3"), 2);
}

TEST_F(ExtendedResourceTest, NamesFromOutsideStayInTheStoreFolderAndTheAddress) {
    server.serve("/files/../evil.mp3", 200, "E");  // the server sees the decoded segment
    Calls c;
    request({"../evil.mp3"}, c);
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 1; }));
    // Looks in the parent of the store folder, where "../evil.mp3" would land if the name were
    // used as a path. In the store's name the first dot and the slash become underscores, giving
    // "_._evil.mp3.ztreg".
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(folder.path()).parent_path()))
        EXPECT_EQ(e.path().filename().string().find("evil"), std::string::npos) << e.path();
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/_._evil.mp3.ztreg"));
}

TEST_F(ExtendedResourceTest, EmptyListIsRefusedAndLanguageGoesInTheAddress) {
    Calls c;
    // The refusal is thrown from the call itself and not sent to the failure callback.
    try {
        request({}, c);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "urlList is empty, you must put anything on this list");
    }
    // getResource puts the language after the base folder, "/files" becoming "/files_pt_BR", while
    // the lists requested above are served from plain "/files".
    server.serve("/files_pt_BR/v.mp3", 200, "V");
    bool ok = false;
    res().getResource("v.mp3",
                      [&](const std::string&, bool success, const pf::ByteArrayPtr&) { ok = success; });
    ASSERT_TRUE(pumpUntil([&] { return ok; }));
}

TEST_F(ExtendedResourceTest, AudioListsHandBackSounds) {
    server.serve("/files/s.mp3", 200, "MP3DATA");
    ExtendedResource::setAudioDecoder(
        [](const pf::ByteArray& b) { return pf::Value("sound:" + b.toString()); });
    std::vector<std::string> sounds;
    int progress = 0;
    res().loadResourceListAsAudio(
        {"s.mp3"}, [&](const std::string&, const pf::Value& s, double) { sounds.push_back(s.text()); },
        [](const std::string&, double) {},
        [&](const pf::Map& m, double) {
            ++progress;
            // The progress map already holds the decoded sound, not the bytes that were
            // downloaded.
            EXPECT_EQ(m.get("s.mp3").text(), "sound:MP3DATA");
        },
        false);
    ASSERT_TRUE(pumpUntil([&] { return progress == 1; }));
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound:MP3DATA"}));
}

TEST_F(ExtendedResourceTest, ALongListAnswersAllItsStoredFilesInsideTheCallAndMakesNoStoreForAMissingOne) {
    // Ten files stored by an earlier run, one never fetched.
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        names.push_back("v" + std::to_string(i) + ".mp3");
        // Built the way the loader leaves a finished download: bytes under the file's name in a
        // store named after it.
        Register r(names.back() + ".ztreg");
        r.setValue(names.back(), std::make_shared<pf::ByteArray>(std::vector<uint8_t>{'V'}));
        r.save();
    }
    std::vector<std::string> stored = names;
    // Placed between v4 and v5, so the five stored files behind it would be held up if the list
    // waited for the download.
    names.insert(names.begin() + 5, "new.mp3");
    server.serve("/files/new.mp3", 200, "N");
    Calls c;
    request(names, c);
    EXPECT_EQ(c.loaded, stored) << "every stored file inside the call, in list order";
    EXPECT_EQ(c.answers, 10);
    // Ten of eleven names are loaded when the call returns, so progress stands at 10/11 until the
    // download ends.
    EXPECT_DOUBLE_EQ(c.fractions.back(), 10.0 / 11.0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/new.mp3.ztreg"))
        << "nothing made for a file to fetch";
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 11; }));
    stored.push_back("new.mp3");
    EXPECT_EQ(c.loaded, stored) << "the fetched one when it came";
    EXPECT_EQ(c.fractions.back(), 1.0);
    EXPECT_EQ(Register("new.mp3.ztreg").getValue("new.mp3").bytes()->toString(), "N");
}

TEST_F(ExtendedResourceTest, FailedDownloadsInARowAreEachRecordedAndTheQueueGoesOn) {
    for (const char* n : {"1.mp3", "2.mp3", "3.mp3"}) server.serve(std::string("/files/") + n, 404, "no");
    Calls c;
    request({"1.mp3", "2.mp3", "3.mp3"}, c);
    ASSERT_TRUE(pumpUntil([&] { return c.answers == 3; }));
    EXPECT_EQ(c.failed, (std::vector<std::string>{"1.mp3", "2.mp3", "3.mp3"}));
    // The last file's mark shows that the queue moved past two failures and still recorded the
    // third.
    EXPECT_EQ(Register("3.mp3.ztreg").getValue("3.mp3").asInt(), ExtendedResource::FAILED_TO_DOWNLOAD);
}

}  // namespace
