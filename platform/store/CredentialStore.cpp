/*
 * Keeps secrets by key name, either in the desktop's secret service or in a KeyValueStore whose
 * values are sealed with AES-256-GCM. The constructor settles the backend once, and set(), get()
 * and remove() branch on it. For the file backend, openFile() loads the encryption key from its
 * own file and then opens the store; if that fails, file_ stays null and the three calls report
 * failure. seal() and unseal() share one byte layout and must change together.
 */
#include "platform/store/CredentialStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "platform/loop/Trace.h"
#include "platform/store/KeyValueStore.h"

#ifdef ZT_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace pf {

namespace {

// A sealed value is the nonce, then the tag, then the encrypted secret: bytes 0 to 11, 12 to 27,
// and 28 onwards. Changing a size makes values already stored unreadable.
constexpr size_t KEY_BYTES = 32;
constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;

#ifdef ZT_HAVE_LIBSECRET
// The zeroed structure also ends the attribute list after its one entry. The name "key" must match
// the attribute name passed in each store, lookup and clear call.
const SecretSchema* schema() {
    static const SecretSchema s = [] {
        SecretSchema t{};
        t.name = "org.ztgames.Credential";
        t.flags = SECRET_SCHEMA_NONE;
        t.attributes[0].name = "key";
        t.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return t;
    }();
    return &s;
}

/// A secret service answers on the session bus (no bus: no service, and no wait).
bool secretServiceRuns() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    GError* err = nullptr;
    gchar* probe = secret_password_lookup_sync(schema(), nullptr, &err, "key", "__probe__", nullptr);
    secret_password_free(probe);
    // Only the error counts: a service that works but has no such entry returns null without one.
    if (err) {
        g_error_free(err);
        return false;
    }
    return true;
}
#endif

/// Reads the key file, or makes one readable by the user alone.
bool loadKeyFile(const std::string& path, std::string& key) {
    // A symbolic link at this path is not followed. It fails this open and the exclusive create
    // below too, so the function returns false.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat st {};
        // The mask picks the permission bits of group and others: 0644 leaves 044 and is narrowed,
        // 0600 leaves 0 and is kept.
        if (::fstat(fd, &st) == 0 && (st.st_mode & 077)) {
            trace("credentials: key file was readable by others; access narrowed to the user");
            ::fchmod(fd, 0600);
        }
        char buf[KEY_BYTES];
        ssize_t n = ::read(fd, buf, sizeof buf);
        ::close(fd);
        if (n == static_cast<ssize_t>(KEY_BYTES)) {
            key.assign(buf, KEY_BYTES);
            return true;
        }
        // Values sealed with the lost key no longer pass the tag check in unseal(), so get()
        // treats them as absent.
        trace("credentials: key file damaged; a new key is made and old secrets are forgotten");
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    unsigned char fresh[KEY_BYTES];
    if (RAND_bytes(fresh, sizeof fresh) != 1) return false;
    // O_EXCL never overwrites a file that is there, such as one that exists but could not be
    // opened, or one another process has just made; the call then fails.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, fresh, sizeof fresh) == static_cast<ssize_t>(sizeof fresh);
    ::fsync(fd);
    ::close(fd);
    // A partly written file may stay behind; the next run finds it short, removes it and makes a
    // new key.
    if (!ok) return false;
    key.assign(reinterpret_cast<char*>(fresh), KEY_BYTES);
    return true;
}

}  // namespace

CredentialStore::CredentialStore(Backend backend, std::string folder)
    : backend_(backend), folder_(std::move(folder)) {
#ifdef ZT_HAVE_LIBSECRET
    // The probe runs only for Automatic; a backend asked for by name is taken without one.
    if (backend_ == Backend::Automatic)
        backend_ = secretServiceRuns() ? Backend::SecretService : Backend::EncryptedFile;
#else
    backend_ = Backend::EncryptedFile;
#endif
    if (backend_ == Backend::EncryptedFile && !openFile())
        trace("credentials: the encrypted store cannot be opened");
}

CredentialStore::~CredentialStore() = default;

bool CredentialStore::openFile() {
    try {
        if (folder_.empty()) folder_ = KeyValueStore::folder();
        // The key comes first: without it there is no use in opening the store, and file_ stays
        // null.
        if (!loadKeyFile((std::filesystem::path(folder_) / KEY_FILE_NAME).string(), fileKey_)) return false;
        file_ = std::make_unique<KeyValueStore>(FILE_NAME, folder_);
        return true;
    } catch (const std::exception& e) {
        trace(std::string("credentials: ") + e.what());
        file_.reset();
        return false;
    }
}

// Returns the sealed bytes, or an empty string on failure. The two cannot be confused, as even an
// empty secret seals to 28 bytes; one of 5 bytes gives 33.
std::string CredentialStore::seal(const std::string& key, const std::string& secret) const {
    unsigned char nonce[NONCE_BYTES];
    // A fresh nonce for each call, even for the same key name: GCM loses its protection when a
    // nonce is used twice with one encryption key.
    if (RAND_bytes(nonce, sizeof nonce) != 1) return {};
    std::string out(NONCE_BYTES + TAG_BYTES + secret.size(), '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    std::copy(nonce, nonce + NONCE_BYTES, o);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, NONCE_BYTES, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr,
                                 reinterpret_cast<const unsigned char*>(fileKey_.data()), nonce) == 1 &&
              // The key name is bound to the secret, so sealed values cannot be swapped.
              EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_EncryptUpdate(ctx, o + NONCE_BYTES + TAG_BYTES, &len,
                                reinterpret_cast<const unsigned char*>(secret.data()),
                                static_cast<int>(secret.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, o + NONCE_BYTES + TAG_BYTES + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, TAG_BYTES, o + NONCE_BYTES) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out : std::string();
}

std::optional<std::string> CredentialStore::unseal(const std::string& key, const std::string& sealed) const {
    // Also keeps the subtraction below from wrapping round. Exactly 28 bytes is valid and stands
    // for an empty secret.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string out(sealed.size() - NONCE_BYTES - TAG_BYTES, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    // Mirrors seal(): the same key name must be fed in before the encrypted bytes, so a value
    // sealed under "a" fails when read as "b".
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, NONCE_BYTES, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr,
                                 reinterpret_cast<const unsigned char*>(fileKey_.data()), in) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                                in + NONCE_BYTES + TAG_BYTES, static_cast<int>(out.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, TAG_BYTES,
                                  const_cast<unsigned char*>(in + NONCE_BYTES)) == 1 &&
              EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // The decrypted bytes are in out before the tag has been checked by the final step, so they
    // must not leave this function unless every step succeeded.
    if (!ok) return std::nullopt;
    return out;
}

bool CredentialStore::set(const std::string& key, const std::string& secret) {
#ifdef ZT_HAVE_LIBSECRET
    if (backend_ == Backend::SecretService) {
        GError* err = nullptr;
        std::string label = "ztgames: " + key;
        bool ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                             secret.c_str(), nullptr, &err, "key", key.c_str(), nullptr);
        if (err) {
            trace(std::string("credentials: cannot keep ") + key + ": " + err->message);
            g_error_free(err);
        }
        return ok;
    }
#endif
    if (!file_) return false;
    std::string sealed = seal(key, secret);
    if (sealed.empty()) return false;
    // Works on a copy of the map and writes it out whole; a secret that could not be sealed has
    // already returned and changes nothing.
    auto all = file_->entries();
    all[key] = sealed;
    try {
        file_->writeAll(all);
        return true;
    } catch (const std::exception& e) {
        trace(std::string("credentials: cannot keep ") + key + ": " + e.what());
        return false;
    }
}

std::optional<std::string> CredentialStore::get(const std::string& key) {
#ifdef ZT_HAVE_LIBSECRET
    if (backend_ == Backend::SecretService) {
        GError* err = nullptr;
        gchar* s = secret_password_lookup_sync(schema(), nullptr, &err, "key", key.c_str(), nullptr);
        // A service error and a missing entry look the same to the caller: no value.
        if (err) g_error_free(err);
        if (!s) return std::nullopt;
        std::string out(s);
        secret_password_free(s);
        return out;
    }
#endif
    if (!file_) return std::nullopt;
    auto it = file_->entries().find(key);
    if (it == file_->entries().end()) return std::nullopt;
    // Fails after the key file was replaced or the entry was altered. The entry itself stays until
    // set() or remove() is called for that name.
    auto out = unseal(key, it->second);
    if (!out) trace("credentials: the secret of " + key + " cannot be read and is ignored");
    return out;
}

bool CredentialStore::remove(const std::string& key) {
#ifdef ZT_HAVE_LIBSECRET
    if (backend_ == Backend::SecretService) {
        GError* err = nullptr;
        bool ok = secret_password_clear_sync(schema(), nullptr, &err, "key", key.c_str(), nullptr);
        if (err) g_error_free(err);
        return ok;
    }
#endif
    if (!file_) return false;
    auto all = file_->entries();
    // An unknown key returns false without a write, so false means either nothing to remove or a
    // failed write.
    if (!all.erase(key)) return false;
    try {
        file_->writeAll(all);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace pf
