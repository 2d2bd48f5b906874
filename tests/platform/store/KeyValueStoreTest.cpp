/*
 * Checks that KeyValueStore keeps its entries through reopening, damage, a killed writer and files
 * it may not open or write. The usual pattern is to fill a store in an inner scope, change the
 * file or its permissions from outside, then open it again and compare entries(). Messages are
 * caught by swapping the trace sink, which is process-wide, so the tests that go on using this
 * process put the old one back.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/loop/Trace.h"
#include "support/ImmutableFile.h"
#include "support/OtherUser.h"
#include "support/TempDir.h"

namespace {

using pf::KeyValueStore;
namespace fs = std::filesystem;

TEST(KeyValueStore, NamesFromOutsideStayInsideTheFolder) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Works byte by byte: separators and non-ASCII bytes become underscores, and so does a dot in
    // first place. In "../../etc/passwd" the first dot and the slashes change, giving
    // "_._.._etc_passwd"; the inner dots are harmless once no slash is left. The é is two bytes,
    // hence two underscores, and an empty name still yields a usable one.
    for (const auto& c : std::vector<Case>{{"dedevavi.ztreg", "dedevavi.ztreg"},
                                           {"bingo_pt_BR_7_fem.mp3.ztreg", "bingo_pt_BR_7_fem.mp3.ztreg"},
                                           {"../../etc/passwd", "_._.._etc_passwd"},
                                           {"..", "_."},
                                           {"/abs/path", "_abs_path"},
                                           {"a\\b", "a_b"},
                                           {".hidden", "_hidden"},
                                           {"", "_"},
                                           {"caf\xc3\xa9", "caf__"}}) {
        std::string s = KeyValueStore::sanitizeName(c.in);
        EXPECT_EQ(s, c.out) << c.in;
        EXPECT_EQ(s.find('/'), std::string::npos);
    }
    zt::test::TempDir dir;
    KeyValueStore store("../escape.ztreg", dir.path());
    // The file must lie directly in the given folder although the name asked for its parent.
    EXPECT_EQ(fs::path(store.path()).parent_path(), fs::path(dir.path()));
}

TEST(KeyValueStore, WritesAndReadsBack) {
    zt::test::TempDir dir;
    {
        KeyValueStore s("a.ztreg", dir.path());
        EXPECT_TRUE(s.entries().empty());
        // The length of 2 keeps the zero byte in the value; as a plain C string it would be empty.
        s.writeAll({{"k1", "v1"}, {"k2", std::string("\0\x01", 2)}});
        s.writeAll({{"k2", std::string("\0\x01", 2)}, {"k3", "v3"}});  // k1 goes, k3 comes
    }
    KeyValueStore s("a.ztreg", dir.path());
    // writeAll replaces the whole set and does not merge: after the second call k2 and k3 remain,
    // and k1 is gone.
    EXPECT_EQ(s.entries().size(), 2u);
    EXPECT_EQ(s.entries().at("k2"), std::string("\0\x01", 2));
    EXPECT_EQ(s.entries().at("k3"), "v3");
    EXPECT_EQ(s.entries().count("k1"), 0u);
}

TEST(KeyValueStore, DamagedFileIsSetAsideWithALogLine) {
    zt::test::TempDir dir;
    {
        std::ofstream f(dir.file("bad.ztreg"), std::ios::binary);
        f << "this is not a store file at all, just some words that fill the first page.";
    }
    std::vector<std::string> lines;
    auto old = pf::setTraceSink([&](const std::string& l) { lines.push_back(l); });
    KeyValueStore s("bad.ztreg", dir.path());
    // Restored before the checks, since a failing ASSERT leaves the function at once and the sink
    // refers to the local vector lines.
    pf::setTraceSink(old);
    EXPECT_TRUE(s.entries().empty());
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_TRUE(fs::exists(s.setAsidePath()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("set aside"), std::string::npos);
    s.writeAll({{"fresh", "1"}});
    // Closed by hand because s is still in scope when the same file is opened again below.
    s.close();
    KeyValueStore again("bad.ztreg", dir.path());
    EXPECT_EQ(again.entries().at("fresh"), "1");
}

// A writer killed at any moment of a save leaves the old or the new contents.
TEST(KeyValueStore, SurvivesAWriterKilledDuringSave) {
    zt::test::TempDir dir;
    const int keys = 300;
    // Each value depends on the generation, so a half-finished save would show as a mixture. In
    // generation 3, key9 is "3" followed by 40 + 9 % 7 = 42 x's.
    auto contents = [&](int generation) {
        std::unordered_map<std::string, std::string> m;
        for (int i = 0; i < keys; ++i)
            m["key" + std::to_string(i)] = std::to_string(generation) + std::string(40 + i % 7, 'x');
        m["generation"] = std::to_string(generation);
        return m;
    };
    {
        KeyValueStore s("crash.ztreg", dir.path());
        s.writeAll(contents(0));
    }
    // A fixed seed repeats the same numbers of saves on each run; the exact moment of each kill
    // still varies.
    std::mt19937 rng(12345);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        int pipefd[2];
        ASSERT_EQ(::pipe(pipefd), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this block normally: it saves until it is killed, or ends through
        // _exit, which skips the destructors and exit handlers copied from the parent.
        if (pid == 0) {
            ::close(pipefd[0]);
            KeyValueStore s("crash.ztreg", dir.path());
            int gen = std::stoi(s.entries().at("generation"));
            for (;;) {
                ++gen;
                char b = 1;
                // Sent before the save, so once the parent has read the byte, that save is about
                // to start or already running.
                if (::write(pipefd[1], &b, 1) != 1) ::_exit(2);  // "a save begins"
                s.writeAll(contents(gen));
            }
        }
        ::close(pipefd[1]);
        // Let the child begin a random number of saves, then kill it in the middle of one.
        int wanted = 1 + static_cast<int>(rng() % 4);
        char b;
        // Each read blocks until the child announces a save. The parent has closed its own write
        // end, so if the child dies early read returns 0 and the test fails instead of hanging.
        for (int i = 0; i < wanted; ++i) ASSERT_EQ(::read(pipefd[0], &b, 1), 1);
        ::kill(pid, SIGKILL);
        // The child is reaped before the store is opened again, so it can no longer write to the
        // file or hold a lock on it.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipefd[0]);

        KeyValueStore s("crash.ztreg", dir.path());
        // An interrupted save must not be mistaken for damage, which would move the file away and
        // start empty.
        ASSERT_TRUE(s.setAsidePath().empty()) << "round " << round;
        int gen = std::stoi(s.entries().at("generation"));
        // Equal is allowed: if generation 5 was last seen and the child dies before its first save
        // takes effect, the file still holds 5.
        EXPECT_GE(gen, lastSeen);
        EXPECT_EQ(s.entries(), contents(gen)) << "round " << round << " generation " << gen;
        lastSeen = gen;
    }
    // Guards against a run in which no save ever got through and the old contents passed each
    // round.
    EXPECT_GT(lastSeen, 0);
}

TEST(KeyValueStore, AFileThisUserMayNotOpenIsLeftWhereItIs) {
    zt::test::TempDir dir;
    {
        KeyValueStore s("mine.ztreg", dir.path());
        s.writeAll({{"coins", "1200"}});
    }
    const std::string path = dir.file("mine.ztreg");
    const auto before = fs::file_size(path);
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(path.c_str(), 0);
    // The folder is open to everyone and the file has mode 0, so the refusal comes from the file
    // itself. Another user is needed because root is not held back by mode bits. A true result
    // from the callback arrives as status 0.
    const int status = zt::test::runAsOtherUser([&] {
        std::vector<std::string> lines;
        pf::setTraceSink([&](const std::string& l) { lines.push_back(l); });
        try {
            KeyValueStore s("mine.ztreg", dir.path());
            return false;  // it must not open, nor start afresh
        } catch (const pf::StorePermissionError&) {
        }
        return lines.size() == 1 && lines[0].find("permission denied") != std::string::npos &&
               lines[0].find("left as it is") != std::string::npos;
    });
    EXPECT_EQ(status, 0);
    ::chmod(path.c_str(), 0600);
    // Nothing was set aside or removed: the file and its contents are as they were.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(fs::file_size(path), before);
    KeyValueStore again("mine.ztreg", dir.path());
    EXPECT_EQ(again.entries().at("coins"), "1200");
}

TEST(KeyValueStore, AFileThatCannotBeWrittenSaysSoAndKeepsItsContents) {
    // Immutable before the store opens it, and after (then the save finds out).
    for (bool beforeOpening : {true, false}) {
        SCOPED_TRACE(beforeOpening ? "before opening" : "after opening");
        zt::test::TempDir dir;
        {
            KeyValueStore s("mine.ztreg", dir.path());
            s.writeAll({{"coins", "1200"}});
        }
        const std::string path = dir.file("mine.ztreg");
        // Declared after dir and therefore destroyed before it, also when the test leaves the loop
        // early.
        std::unique_ptr<zt::test::ImmutableScope> locked;
        if (beforeOpening) locked = std::make_unique<zt::test::ImmutableScope>(path);
        if (locked && !locked->ok()) GTEST_SKIP() << "no immutable files here";
        std::vector<std::string> lines;
        auto old = pf::setTraceSink([&](const std::string& l) { lines.push_back(l); });
        {
            KeyValueStore s("mine.ztreg", dir.path());
            EXPECT_EQ(s.entries().at("coins"), "1200");  // what is there is read
            // A store opened on a locked file knows at once that it is read-only; one locked later
            // finds out when it saves.
            EXPECT_EQ(s.readOnly(), beforeOpening);
            // A save goes to the write-ahead log first: that is the file that refuses it.
            if (!locked) locked = std::make_unique<zt::test::ImmutableScope>(path + "-wal");
            if (!locked->ok()) {
                // The sink refers to this round's lines, and GTEST_SKIP returns immediately, so
                // the old sink must go back first.
                pf::setTraceSink(old);
                GTEST_SKIP() << "no immutable files here";
            }
            EXPECT_THROW(s.writeAll({{"coins", "5"}, {"gems", "1"}}), pf::StoreError);
            // A failed save must leave the entries in memory alone: coins stays at 1200 and does
            // not become 5.
            EXPECT_EQ(s.entries().at("coins"), "1200");
        }
        // Swapped back only after the store is gone, so the single line expected below covers
        // opening, the failed save and closing.
        pf::setTraceSink(old);
        locked->release();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(beforeOpening ? "cannot be written" : "could not be written"),
                  std::string::npos)
            << lines[0];
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        KeyValueStore again("mine.ztreg", dir.path());
        // Compares the whole map, so a stray gems entry from the refused save would be caught as
        // well.
        EXPECT_EQ(again.entries(), (std::unordered_map<std::string, std::string>{{"coins", "1200"}}));
    }
}

}  // namespace
