#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pf {

class KeyValueStore;

/// Where passwords and tokens live, never in the plain store: the desktop's
/// secret service when one runs, else an encrypted store file (AES-256-GCM)
/// whose key file only the user can read. Secrets are never logged.
class CredentialStore {
  public:
    enum class Backend { Automatic, SecretService, EncryptedFile };

    /// Automatic picks the secret service when a session bus answers for it.
    /// The folder (for the encrypted file) defaults to the store folder.
    explicit CredentialStore(Backend backend = Backend::Automatic, std::string folder = {});
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    /// False when the secret could not be kept (logged without the secret).
    bool set(const std::string& key, const std::string& secret);
    std::optional<std::string> get(const std::string& key);
    bool remove(const std::string& key);

    Backend backend() const { return backend_; }

    static constexpr const char* FILE_NAME = "credentials.ztsec";
    static constexpr const char* KEY_FILE_NAME = "credentials.key";

  private:
    bool openFile();
    std::string seal(const std::string& key, const std::string& secret) const;
    std::optional<std::string> unseal(const std::string& key, const std::string& sealed) const;

    Backend backend_;
    std::string folder_;
    std::string fileKey_;  // 32 bytes, only for the encrypted file
    std::unique_ptr<KeyValueStore> file_;
};

}  // namespace pf
