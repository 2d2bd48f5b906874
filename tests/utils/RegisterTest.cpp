/*
 * Exercises the key-value settings store: kinds of values, defaults, deletion, and what happens
 * when the file is damaged, locked or cannot be written. Most tests write with one Register, let
 * it go out of scope and open another, since changes live in memory until save() or close(true).
 * Failed saves are seen through the log hook of CoreServices, which is shared by the process and
 * must be cleared before the vectors it fills are gone.
 */
#include "utils/Register.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/loop/Trace.h"
#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "support/ImmutableFile.h"
#include "support/OtherUser.h"
#include "support/TempDir.h"
#include "utils/CoreServices.h"

namespace {

using pf::Value;
using zt::Register;

class RegisterTest : public ::testing::Test {
  protected:
    zt::test::StoreFolderScope folder;
    // The shared instance would otherwise stay tied to this test's store folder.
    void TearDown() override { Register::resetInstance(); }
};

TEST_F(RegisterTest, EveryKindReadsBackWithItsKindAfterARestart) {
    {
        Register r;
        r.setValue("three", 3);
        r.setValue("half", 0.5);
        // 4000000000 is above 2147483647, the largest signed 32-bit value, so it must come back as
        // unsigned.
        r.setValue("u", Value::uinteger(4000000000u));
        r.setValue("t", "texto");
        r.setValue("no", false);
        r.setValue("lastGameData",
                   Value::list({Value(123456.0), Value("42"), Value("SOUTH"), Value(7), Value("TREINO"),
                                Value("TRUCO"), Value(1767268800000.0), Value("ana"), Value(0)}));
        r.setValue("map", Value(pf::Map::make({{"x", 1}, {"y", Value::list({1, "2"})}})));
        auto b = pf::ByteArray::make();
        b->writeUTFBytes("mp3");
        r.setValue("bytes", Value(b));
        r.save();
    }
    Register r;
    EXPECT_TRUE(r.getValue("three").isInt());
    EXPECT_EQ(r.getValue("three").asInt(), 3);
    EXPECT_EQ(r.getValue("three").toText(), "3");
    EXPECT_EQ(r.getValue("half").asDouble(), 0.5);
    EXPECT_TRUE(r.getValue("u").isUInt());
    EXPECT_EQ(r.getValue("t").text(), "texto");
    EXPECT_TRUE(r.getValue("no").isBool());
    Value rec = r.getValue("lastGameData");
    ASSERT_TRUE(rec.isList());
    ASSERT_EQ(rec.list()->size(), 9u);
    EXPECT_TRUE(rec.list()->at(0).isNumber());
    EXPECT_TRUE(rec.list()->at(1).isText());
    EXPECT_TRUE(rec.list()->at(3).isInt());
    EXPECT_TRUE(rec.list()->at(8).isInt());
    ASSERT_TRUE(r.getValue("map").isMap());
    EXPECT_TRUE(r.getValue("map").map()->get("y").isList());
    ASSERT_TRUE(r.getValue("bytes").isBytes());
    EXPECT_EQ(r.getValue("bytes").bytes()->toString(), "mp3");
}

TEST_F(RegisterTest, GetKeepsFalsyValuesAndNullReadsAsAbsent) {
    Register r;
    r.setValue("flag", false);
    r.setValue("zero", 0);
    r.setValue("empty", "");
    // A default replaces a missing key, not a false one: stored false, 0 and "" each win over the
    // default given.
    EXPECT_FALSE(r.get("flag", true).toBoolean());
    EXPECT_TRUE(r.get("flag", true).isBool());
    EXPECT_EQ(r.get("zero", 5).asInt(), 0);
    EXPECT_EQ(r.get("empty", "d").text(), "");
    r.setValue("gone", "x");
    // Null counts as no value, so get falls back to its default from here on.
    r.setValue("gone", nullptr);
    EXPECT_EQ(r.get("gone", "x").text(), "x");
    EXPECT_TRUE(r.getValue("gone").isNull());
    EXPECT_EQ(r.getOrSetIfNotFound("gone", "y").text(), "y");
    // The fallback was put into the store as well as returned, so a plain read now finds "y".
    EXPECT_EQ(r.getValue("gone").text(), "y");
    EXPECT_TRUE(r.get("never").isNull());
}

// The value set as a fallback is held in memory like any other, and leaving the block without a
// save loses both.
TEST_F(RegisterTest, GetOrSetIfNotFoundIsNotSaved) {
    {
        Register r;
        r.getOrSetIfNotFound("k", "v");
        r.setValue("unsaved", 1);
    }
    Register r;
    EXPECT_FALSE(r.hasKey("k"));
    EXPECT_FALSE(r.hasKey("unsaved"));
}

TEST_F(RegisterTest, GetBooleanAcceptsOnlyTrueOneAndTextOne) {
    Register r;
    struct Case {
        Value v;
        bool expected;
    };
    // The number 1 in any numeric kind and the text "1" count as true. Other numbers and words do
    // not, not even the text "true", so callers must store a bool or a 1.
    for (const auto& c : std::vector<Case>{{Value(true), true},
                                           {Value(1), true},
                                           {Value(1.0), true},
                                           {Value::uinteger(1u), true},
                                           {Value("1"), true},
                                           {Value("true"), false},
                                           {Value(false), false},
                                           {Value(2), false},
                                           {Value(0), false},
                                           {Value("yes"), false}}) {
        r.setValue("b", c.v);
        EXPECT_EQ(r.getBoolean("b"), c.expected) << c.v.toText();
    }
    EXPECT_FALSE(r.getBoolean("absent"));
}

TEST_F(RegisterTest, DeleteKeyAndSaveRemoveTheKeyFromTheFile) {
    {
        Register r;
        r.setValue("a", 1);
        r.setValue("b", 2);
        // Both keys must be in the file first; otherwise the second save would have nothing to
        // remove. Deleting a key that was never there does no harm.
        r.save();
        r.deleteKey("a");
        r.deleteKey("never-there");
        r.save();
    }
    Register r;
    EXPECT_FALSE(r.hasKey("a"));
    EXPECT_EQ(r.getValue("b").asInt(), 2);
}

TEST_F(RegisterTest, SharedInstanceUsesTheDefaultName) {
    Register& r = Register::getInstance();
    EXPECT_EQ(&r, &Register::getInstance());
    EXPECT_EQ(std::filesystem::path(r.path()).filename(), "dedevavi.ztreg");
}

TEST_F(RegisterTest, CloseWithFlushWritesAndAFailedSaveIsLoggedAndKept) {
    {
        Register r("other.ztreg");
        r.setValue("k", "v");
        // Closing with true writes the contents without a separate save().
        r.close(true);
    }
    EXPECT_EQ(Register("other.ztreg").getValue("k").text(), "v");

    std::vector<std::pair<std::string, int>> logged;
    zt::CoreServices::hooks().log = [&](const std::string& t, int l) { logged.emplace_back(t, l); };
    {
        Register r("failing.ztreg");
        r.setValue("k", "v1");
        r.save();
        // A value nested too deeply to store makes the write fail.
        auto deep = pf::List::make();
        auto cur = deep;
        // Each round puts a new list inside the last one, giving 5000 levels.
        for (int i = 0; i < 5000; ++i) {
            auto next = pf::List::make();
            cur->push(Value(next));
            cur = next;
        }
        r.setValue("deep", Value(deep));
        // Changed together with the value that cannot be stored, to show that one bad value holds
        // back the whole save while the memory copy moves on.
        r.setValue("k", "v2");
        r.save();
        EXPECT_EQ(r.getValue("k").text(), "v2");  // memory keeps the new value
        // Once the deep value is gone, the contents can be written again, and "v2" reaches the
        // disk.
        r.deleteKey("deep");
        r.save();  // a later save writes the contents
    }
    // The hook refers to the local vector, so it is cleared before the checks, which may leave the
    // test early.
    zt::CoreServices::hooks().log = nullptr;
    // Of the three saves just the middle one failed, and it is logged once.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first.rfind("Error writing to disk ", 0), 0u);
    EXPECT_EQ(logged[0].second, 4);
    EXPECT_EQ(Register("failing.ztreg").getValue("k").text(), "v2");
}

TEST_F(RegisterTest, DamagedStoreStartsFresh) {
    {
        std::ofstream f(folder.path() + "/dedevavi.ztreg", std::ios::binary);
        // 4096 equal letters are no valid store, so opening must give an empty Register that can
        // be used and saved.
        f << std::string(4096, 'z');
    }
    Register& r = Register::getInstance();
    EXPECT_EQ(r.size(), 0u);
    r.setValue("ok", true);
    r.save();
    // Drops the instance so that the last check reads the repaired file and not memory.
    Register::resetInstance();
    EXPECT_TRUE(Register::getInstance().getBoolean("ok"));
}

TEST_F(RegisterTest, AStoreThisUserMayNotOpenIsLeftAloneAndEachSaveThatFailsIsLogged) {
    {
        Register r;
        r.setValue("coins", 1200);
        r.save();
    }
    // The folder is opened to everyone and the file to no one. The other user could therefore add
    // or rename files in the folder, so an untouched store is the Register's doing and not that of
    // the folder's rights.
    const std::string path = folder.path() + "/dedevavi.ztreg";
    const auto before = std::filesystem::file_size(path);
    ::chmod(folder.path().c_str(), 0777);
    ::chmod(path.c_str(), 0);
    // The body reports through its return value; a status of 0 stands for true.
    const int status = zt::test::runAsOtherUser([&] {
        std::vector<std::string> errors;
        zt::CoreServices::hooks().log = [&](const std::string& t, int) { errors.push_back(t); };
        Register r;
        // A store that cannot be opened looks empty to this user, and the run goes on in memory.
        if (r.hasKey("coins")) return false;
        r.setValue("played", 3);
        r.save();
        r.save();
        // In memory for the run; the file is not touched, and each save tells its failure.
        return r.getNumber("played") == 3 && errors.size() == 2 &&
               errors[0].rfind("Error writing to disk ", 0) == 0;
    });
    EXPECT_EQ(status, 0);
    ::chmod(path.c_str(), 0600);
    // A file that may not be opened must not be taken for a broken one, so no file with "damaged"
    // in its name may appear.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(std::filesystem::file_size(path), before);
    // Back as the owner, with the rights restored: the coins are intact, and what the other user
    // set was not written.
    Register again;
    EXPECT_EQ(again.getNumber("coins"), 1200);
    EXPECT_FALSE(again.hasKey("played"));
}

TEST_F(RegisterTest, AnImmutableStoreIsReadAndEachSaveThatCannotReachItIsLogged) {
    {
        Register r;
        r.setValue("coins", 1200);
        r.save();
    }
    const std::string path = folder.path() + "/dedevavi.ztreg";
    // The file can still be read but not changed, unlike the test above, where it could not even
    // be opened.
    zt::test::ImmutableScope locked(path);
    // Some systems or accounts cannot lock a file like this, and the test would then prove
    // nothing.
    if (!locked.ok()) GTEST_SKIP() << "no immutable files here";
    std::vector<std::string> console, errors;
    auto old = pf::setTraceSink([&](const std::string& l) { console.push_back(l); });
    zt::CoreServices::hooks().log = [&](const std::string& t, int) { errors.push_back(t); };
    {
        Register r;
        EXPECT_EQ(r.getNumber("coins"), 1200);  // what the user had is there
        r.setValue("played", 3);
        r.save();
        r.save();
        EXPECT_EQ(r.getNumber("played"), 3);
    }
    // The sink and the hook point at local vectors, and the ASSERT lines below can return early,
    // so both are put back first.
    pf::setTraceSink(old);
    zt::CoreServices::hooks().log = nullptr;
    ASSERT_FALSE(console.empty());
    // The first console line names the file, so the user's trouble can be traced to a path before
    // any save is tried.
    EXPECT_NE(console[0].find(path + " cannot be written"), std::string::npos) << console[0];
    // Nothing is retried until the next save, and each save that fails says so.
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& e : errors) EXPECT_EQ(e.rfind("Error writing to disk ", 0), 0u) << e;
    // Unlocked before the last opening, which shows that "played" lived in memory alone and the
    // stored coins were kept.
    locked.release();
    Register again;
    EXPECT_EQ(again.getNumber("coins"), 1200);
    EXPECT_FALSE(again.hasKey("played"));
}

}  // namespace
