/*
 * Checks that passwords given to a Register stay out of its plain file and still read back like
 * other values. A Register in its own braces is closed at the end of the block, so the next one
 * must read what was stored. The file is also opened directly as a KeyValueStore, which shows its
 * entries without Register in between.
 */
#include <gtest/gtest.h>

#include "platform/store/GraphCodec.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempDir.h"
#include "utils/Register.h"

namespace {

using zt::Register;

class RegisterSecretsTest : public ::testing::Test {
  protected:
    zt::test::StoreFolderScope folder;
    void TearDown() override { Register::resetInstance(); }

    /// The plain store file's keys, as another program would read them.
    std::unordered_map<std::string, std::string> fileEntries() {
        pf::KeyValueStore file(Register::DEFAULT_NAME);
        return file.entries();
    }
    // Searches keys and encoded values for a part of the text, so a password inside a longer entry
    // is found too.
    bool fileMentions(const std::string& text) {
        for (const auto& [k, v] : fileEntries())
            if (k.find(text) != std::string::npos || v.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RegisterSecretsTest, PasswordsNeverReachThePlainFileAndReadBackAfterARestart) {
    {
        Register r;
        r.setValue("lastLogin", "ana");
        r.setValue("lastPassword", "s3cret-one");
        r.setValue("savedUser1Alias", "ana");
        r.setValue("savedUser1Password", "s3cret-two");
        // Slot 2 is left out on purpose, to show below that the numbered slots are told apart.
        r.setValue("savedUser3Password", "s3cret-three");
        EXPECT_EQ(r.getValue("lastPassword").text(), "s3cret-one");
        r.save();
    }
    // The login's presence proves that the file was written, so the missing passwords are not just
    // the sign of an empty file.
    EXPECT_EQ(fileEntries().count("lastLogin"), 1u);
    EXPECT_EQ(fileEntries().count("lastPassword"), 0u);
    EXPECT_FALSE(fileMentions("s3cret"));

    Register r;
    EXPECT_EQ(r.getString("lastPassword"), "s3cret-one");
    EXPECT_EQ(r.get("savedUser1Password").text(), "s3cret-two");
    EXPECT_TRUE(r.hasKey("savedUser3Password"));
    EXPECT_FALSE(r.hasKey("savedUser2Password"));
    EXPECT_TRUE(r.get("savedUser2Password", "none").text() == "none");
}

TEST_F(RegisterSecretsTest, ClearingAPasswordRemovesItFromTheCredentialStore) {
    {
        Register r;
        r.setValue("lastPassword", "pw");
        r.save();
        // Setting null works as a removal. It shows in memory at once, and the save after it
        // carries it to the stored password.
        r.setValue("lastPassword", pf::Value::null());
        EXPECT_FALSE(r.hasKey("lastPassword"));
        r.save();
    }
    {
        Register r;
        EXPECT_TRUE(r.getValue("lastPassword").isNull());
        r.setValue("savedUser2Password", "x");
        r.deleteKey("savedUser2Password");
        r.save();
    }
    Register r;
    EXPECT_FALSE(r.hasKey("savedUser2Password"));
}

TEST_F(RegisterSecretsTest, APasswordLeftInThePlainFileIsMovedOutWhenTheStoreOpens) {
    {
        pf::KeyValueStore file(Register::DEFAULT_NAME);
        // Written past Register, so the passwords really are in the plain file. Both contain
        // "plain", which lets one search below find either.
        file.writeAll({{"lastPassword", pf::GraphCodec::encode(pf::Value("old-plain"))},
                       {"savedUser1Password", pf::GraphCodec::encode(pf::Value("older-plain"))},
                       {"lastLogin", pf::GraphCodec::encode(pf::Value("bia"))}});
    }
    {
        // There is no save in this block: opening the store is enough to move the passwords.
        Register r;
        EXPECT_EQ(r.getString("lastPassword"), "old-plain");
        EXPECT_EQ(r.getString("savedUser1Password"), "older-plain");
    }
    EXPECT_FALSE(fileMentions("plain"));
    EXPECT_EQ(fileEntries().count("lastLogin"), 1u);
    // A second opening finds the passwords although the file no longer has them.
    Register r;
    EXPECT_EQ(r.getString("lastPassword"), "old-plain");
    EXPECT_EQ(r.getString("lastLogin"), "bia");
}

// Closing a Register does not save it, and passwords follow the same rule.
TEST_F(RegisterSecretsTest, UnsavedPasswordsAreLostLikeOtherUnsavedValues) {
    {
        Register r;
        r.setValue("lastPassword", "never-saved");
    }
    Register r;
    EXPECT_FALSE(r.hasKey("lastPassword"));
}

}  // namespace
