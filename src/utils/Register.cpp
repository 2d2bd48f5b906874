/*
 * Keeps the app's values in memory, decoded from a store file, and routes the password keys to a
 * separate cache backed by the credential store. Setters and deletions change memory only; save()
 * encodes the whole dictionary into the file and then passes on the passwords changed since the
 * last save. When the file cannot be opened the object still works from memory, and save() tries
 * to open it again. The shared instance is made on first use and lives until resetInstance().
 */
#include "utils/Register.h"

#include <cstdlib>
#include <filesystem>

#include "platform/store/CredentialStore.h"
#include "platform/store/GraphCodec.h"
#include "platform/store/KeyValueStore.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

namespace {
std::unique_ptr<Register>& shared() {
    static std::unique_ptr<Register> r;
    return r;
}
Logger& registerLogger() {
    return Logger::getLogger("utils::Register");
}

/// The user's own store folder, where the desktop's secret service keeps the
/// passwords; any other folder (a test's, a second profile's) keeps its own
/// encrypted credential file beside its store.
bool isDefaultFolder(const std::string& folder) {
    std::string def;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        def = std::string(xdg) + "/ztgames";
    else if (const char* home = std::getenv("HOME"); home && *home)
        def = std::string(home) + "/.local/share/ztgames";
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so a symbolic link to the default
    // folder still matches. A folder that does not exist sets the error code and gives false
    // instead of throwing.
    return !def.empty() && std::filesystem::equivalent(def, folder, ec);
}
}  // namespace

bool Register::isSecretKey(const std::string& key) {
    return key == "lastPassword" || key == "savedUser1Password" || key == "savedUser2Password" ||
           key == "savedUser3Password";
}

Register::Register(const std::string& name) : name_(name) {
    try {
        file_ = std::make_unique<pf::KeyValueStore>(name);
        bool moved = false;
        for (const auto& [key, bytes] : file_->entries()) {
            // The inner try confines a failure to its own entry: the remaining entries still load.
            try {
                pf::Value v = pf::GraphCodec::decode(bytes);
                if (isSecretKey(key)) {
                    // A password left in the plain file by an older run goes to the credential store.
                    if (!v.isNullish()) setSecret(key, v.toText());
                    moved = true;
                    // The password stays out of values_, which is the only source of what save()
                    // writes to the file.
                    continue;
                }
                if (!v.isNullish()) values_.emplace(key, std::move(v));
            } catch (const std::exception& e) {
                registerLogger().warn("Store {}: value of {} cannot be read and is dropped: {}", name_, key,
                                      e.what());
            }
        }
        // Saved at once, because setSecret() only marks the passwords as changed and the
        // credential store is written by save().
        if (moved) save();
    } catch (const pf::StorePermissionError& e) {
        // The user's file, only not ours to open: it is left as it is, and each save tries again.
        registerLogger().error("Store {} cannot be opened for lack of permission: {}", name_, e.what());
        file_.reset();
    } catch (const std::exception& e) {
        // No file: the app goes on with an in-memory store.
        registerLogger().error("Store {} cannot be opened: {}", name_, e.what());
        file_.reset();
    }
}

// Defined here, where the two store classes are complete types, as the unique_ptr members need for
// deletion. Nothing is saved on destruction.
Register::~Register() = default;

bool Register::exists(const std::string& name) {
    return pf::KeyValueStore::exists(name);
}

Register& Register::getInstance() {
    auto& r = shared();
    if (!r) r = std::make_unique<Register>(DEFAULT_NAME);
    return *r;
}

// A reference obtained earlier from getInstance() dangles after this call; the next getInstance()
// loads the file anew.
void Register::resetInstance() {
    shared().reset();
}

void Register::setValue(const std::string& key, pf::Value value) {
    if (isSecretKey(key)) {
        // A null becomes nullopt, which saveSecrets() later turns into a removal from the
        // credential store.
        setSecret(key, value.isNullish() ? std::nullopt : std::optional<std::string>(value.toText()));
        return;
    }
    // Erasing on null, together with the null check when loading, keeps nulls out of values_. That
    // is why get() and hasKey() need only look for the key.
    if (value.isNullish())
        values_.erase(key);
    else
        values_[key] = std::move(value);
}

pf::Value Register::getValue(const std::string& key) const {
    if (isSecretKey(key)) {
        const auto& s = secret(key);
        return s ? pf::Value(*s) : pf::Value::null();
    }
    auto it = values_.find(key);
    return it == values_.end() ? pf::Value::null() : it->second;
}

pf::Value Register::get(const std::string& key, const pf::Value& defaultValue) const {
    if (isSecretKey(key)) {
        const auto& s = secret(key);
        return s ? pf::Value(*s) : defaultValue;
    }
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

pf::Value Register::getOrSetIfNotFound(const std::string& key, const pf::Value& defaultValue) {
    if (isSecretKey(key)) {
        if (secret(key)) return getValue(key);
        setValue(key, defaultValue);
        return defaultValue;
    }
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    // A null default stores nothing, since setValue() treats it as a removal, so the key is still
    // absent on the next call.
    setValue(key, defaultValue);
    return defaultValue;
}

bool Register::getBoolean(const std::string& key) const {
    pf::Value v = getValue(key);
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.toNumber() == 1;
    if (v.isText()) return v.text() == "1";
    return false;
}

void Register::deleteKey(const std::string& key) {
    if (isSecretKey(key)) return setSecret(key, std::nullopt);
    values_.erase(key);
}

bool Register::hasKey(const std::string& key) const {
    if (isSecretKey(key)) return secret(key).has_value();
    return values_.count(key) > 0;
}

// Opens the credential store on first need, so a run that touches no password never opens it. A
// failure is remembered for the life of this object: later calls return null without another
// attempt or log entry.
pf::CredentialStore* Register::credentials() const {
    if (!credentials_ && !credentialsFailed_) {
        try {
            std::string folder = pf::KeyValueStore::folder();
            auto backend = isDefaultFolder(folder) ? pf::CredentialStore::Backend::Automatic
                                                   : pf::CredentialStore::Backend::EncryptedFile;
            credentials_ = std::make_unique<pf::CredentialStore>(backend, folder);
        } catch (const std::exception& e) {
            registerLogger().error("credential store cannot be opened: {}", e.what());
            credentialsFailed_ = true;
        }
    }
    return credentials_.get();
}

// Absence is cached too, as nullopt, so the credential store is asked at most once per key. The
// returned reference survives later insertions, because an unordered_map does not move its
// elements when it grows.
const std::optional<std::string>& Register::secret(const std::string& key) const {
    auto it = secrets_.find(key);
    if (it != secrets_.end()) return it->second;
    std::optional<std::string> value;
    if (auto* c = credentials()) value = c->get(key);
    return secrets_.emplace(key, std::move(value)).first->second;
}

// Readers see the new value at once through secrets_; the credential store learns of it only in
// saveSecrets(). A key changed several times before a save is written once, with its last value.
void Register::setSecret(const std::string& key, std::optional<std::string> value) {
    secrets_[key] = std::move(value);
    secretsChanged_.insert(key);
}

void Register::saveSecrets() {
    if (secretsChanged_.empty()) return;
    auto* c = credentials();
    if (!c) {
        // Kept in memory only: a password never falls back to the plain file.
        registerLogger().error("passwords cannot be kept on this device");
        return;
    }
    for (const auto& key : secretsChanged_) {
        const auto& v = secrets_[key];
        // The comma expression makes a removal count as success, so only a failed set() is logged.
        bool ok = v ? c->set(key, *v) : (c->remove(key), true);
        if (!ok) registerLogger().error("password of {} cannot be kept", key);
    }
    secretsChanged_.clear();
}

void Register::save() {
    try {
        if (!file_) file_ = std::make_unique<pf::KeyValueStore>(name_);
        std::unordered_map<std::string, std::string> encoded;
        encoded.reserve(values_.size());
        // Everything is encoded before writeAll() is called, so a value that fails to encode means
        // nothing is written to the file.
        for (const auto& [key, value] : values_) encoded.emplace(key, pf::GraphCodec::encode(value));
        file_->writeAll(encoded);
    } catch (const std::exception& e) {
        CoreServices::log(std::string("Error writing to disk ") + e.what(), Logger::ERROR);
    }
    // Outside the try block, so a failed file write does not keep the passwords from being stored.
    saveSecrets();
}

// Without flush, changes since the last save are not written. The values stay readable in memory
// afterwards, and a later save() opens the file again because file_ is null.
void Register::close(bool flush) {
    try {
        if (flush) save();
        if (file_) file_->close();
        file_.reset();
    } catch (const std::exception& e) {
        CoreServices::log(std::string("Error closing register ") + e.what(), Logger::ERROR);
    }
}

std::string Register::getString(const std::string& key, const std::string& defaultValue) const {
    pf::Value v = getValue(key);
    return v.isNullish() ? defaultValue : v.toText();
}

double Register::getNumber(const std::string& key, double defaultValue) const {
    pf::Value v = getValue(key);
    return v.isNullish() ? defaultValue : v.toNumber();
}

const std::string& Register::path() const {
    // The static empty string gives the returned reference something to refer to when no file is
    // open, after a failed opening or a close().
    static const std::string none;
    return file_ ? file_->path() : none;
}

}  // namespace zt
