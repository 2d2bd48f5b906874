/*
 * Checks that the encrypted-file backend of CredentialStore gives its secrets back after a reopen,
 * keeps them unreadable in the file and depends on its key file. Each test writes through one
 * store in an inner scope and then opens a second on the same folder, so what is read must come
 * from disk.
 */
#include "platform/store/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

using pf::CredentialStore;

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(CredentialStore, EncryptedFileKeepsSecretsOutOfSight) {
    zt::test::TempDir dir;
    {
        CredentialStore c(CredentialStore::Backend::EncryptedFile, dir.path());
        EXPECT_EQ(c.backend(), CredentialStore::Backend::EncryptedFile);
        EXPECT_FALSE(c.get("account0").has_value());
        ASSERT_TRUE(c.set("account0", "s3cr3t-Passw0rd"));
        ASSERT_TRUE(c.set("token", "tok-123"));
        EXPECT_EQ(c.get("account0").value(), "s3cr3t-Passw0rd");
    }
    CredentialStore c(CredentialStore::Backend::EncryptedFile, dir.path());
    EXPECT_EQ(c.get("account0").value(), "s3cr3t-Passw0rd");
    EXPECT_TRUE(c.remove("token"));
    EXPECT_FALSE(c.get("token").has_value());

    struct stat st {};
    ASSERT_EQ(::stat(dir.file(CredentialStore::KEY_FILE_NAME).c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(slurp(dir.file(CredentialStore::FILE_NAME)).find("s3cr3t"), std::string::npos);
}

TEST(CredentialStore, AnotherKeyCannotReadTheSecrets) {
    zt::test::TempDir dir;
    {
        CredentialStore c(CredentialStore::Backend::EncryptedFile, dir.path());
        ASSERT_TRUE(c.set("account0", "pw"));
    }
    // Without the old key the stored entry cannot be decrypted, and get must then answer with no
    // value, not with garbage.
    std::remove(dir.file(CredentialStore::KEY_FILE_NAME).c_str());
    CredentialStore c(CredentialStore::Backend::EncryptedFile, dir.path());
    EXPECT_FALSE(c.get("account0").has_value());
}

}  // namespace
