#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/value/Value.h"

namespace pf {
class CredentialStore;
class KeyValueStore;
}  // namespace pf

namespace zt {

/// The app's persistent local store: an in-memory dictionary of values,
/// loaded from its store file when opened and written back only by save().
/// Values keep their kind; a null value reads as absent.
///
/// The keys of passwords are read and written like any other key, but their
/// values live in the platform's credential store, never in the store file;
/// a password still found in the file is moved there when the store opens.
class Register {
  public:
    static constexpr const char* DEFAULT_NAME = "dedevavi.ztreg";

    /// Opens the store of that name (sanitised), empty when none exists.
    explicit Register(const std::string& name = DEFAULT_NAME);
    ~Register();
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;

    /// Whether a store file of that name (sanitised) is in the store folder; opens nothing.
    static bool exists(const std::string& name);
    /// The shared store, made on first use and kept for the run.
    static Register& getInstance();
    /// Drops the shared store without saving (tests, and a change of store folder).
    static void resetInstance();

    void setValue(const std::string& key, pf::Value value);
    /// The stored value, or null.
    pf::Value getValue(const std::string& key) const;
    /// The stored value unless it is null or absent, then the default.
    pf::Value get(const std::string& key, const pf::Value& defaultValue = pf::Value::null()) const;
    /// The stored value; when absent the default is set in memory (not saved) and returned.
    pf::Value getOrSetIfNotFound(const std::string& key, const pf::Value& defaultValue);
    /// True for the boolean true, the number 1 and the text "1" only.
    bool getBoolean(const std::string& key) const;
    void deleteKey(const std::string& key);
    /// Writes the whole dictionary in one transaction; a failure is logged and
    /// the contents stay in memory for a later save.
    void save();
    void close(bool flush = false);

    /// Typed reading helpers over get(): the text form, or the default when absent.
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    double getNumber(const std::string& key, double defaultValue = 0) const;

    bool hasKey(const std::string& key) const;

    /// The keys whose values are passwords.
    static bool isSecretKey(const std::string& key);
    size_t size() const { return values_.size(); }
    const std::string& name() const { return name_; }
    const std::string& path() const;

  private:
    /// The password of a key, read from the credential store on first use.
    const std::optional<std::string>& secret(const std::string& key) const;
    void setSecret(const std::string& key, std::optional<std::string> value);
    pf::CredentialStore* credentials() const;
    void saveSecrets();

    std::string name_;
    std::unordered_map<std::string, pf::Value> values_;
    std::unique_ptr<pf::KeyValueStore> file_;
    mutable std::unordered_map<std::string, std::optional<std::string>> secrets_;
    std::unordered_set<std::string> secretsChanged_;
    mutable std::unique_ptr<pf::CredentialStore> credentials_;
    mutable bool credentialsFailed_ = false;
};

}  // namespace zt
