#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace pf {

/// Opening or writing a store file failed.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The store file (or its folder) is there but this user may not read or
/// write it: not a damaged file, so it is left as it is.
class StorePermissionError : public StoreError {
  public:
    using StoreError::StoreError;
};

/// One store file of named byte values on SQLite. The whole set of entries is
/// written in one transaction, so a crash leaves the old or the new contents,
/// never a mix. A file that cannot be read is set aside (renamed with a
/// ".damaged" suffix, with a console line) and a fresh store starts; one that
/// only may not be read or written by this user is left where it is, said so
/// on the console, and opening fails with StorePermissionError.
class KeyValueStore {
  public:
    /// Opens (creating when missing) the store of that name in the folder
    /// (the store folder when empty). The name is sanitised first.
    explicit KeyValueStore(std::string_view name, std::string folder = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The entries as read when the store was opened.
    const std::unordered_map<std::string, std::string>& entries() const { return saved_; }
    /// Makes the file hold exactly these entries, in one transaction. Only
    /// entries that changed since the last write touch the file. Throws
    /// StoreError; then the file keeps its earlier contents.
    void writeAll(const std::unordered_map<std::string, std::string>& entries);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    /// Opened for reading only: the file may be read but not written (read-only or immutable), said so on
    /// the console once; writeAll then fails with StorePermissionError and leaves the file alone.
    bool readOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }
    /// The file set aside when this store was opened, or empty.
    const std::string& setAsidePath() const { return setAside_; }

    /// Whether the store file of that name (sanitised) is in the folder (the store folder when
    /// empty); makes nothing.
    static bool exists(std::string_view name, std::string folder = {});
    /// The folder of store files: the one set by setFolder, else the
    /// environment variable ZT_STORE_DIR, else "$XDG_DATA_HOME/ztgames"
    /// (default "~/.local/share/ztgames"). Created when missing.
    static std::string folder();
    static void setFolder(std::string folder);
    /// A name that stays inside the folder: every character other than
    /// letters, digits, ".", "-" and "_" becomes "_", and a leading "." does
    /// too, so "..", "/" and hidden names cannot come through.
    static std::string sanitizeName(std::string_view name);

  private:
    void open();
    bool tryLoad(std::string& error);
    void setAside(const std::string& why);
    /// Whether this user lacks the rights to the file or its folder.
    bool deniedByRights() const;
    void exec(const char* sql);

    std::string path_;
    std::string setAside_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::unordered_map<std::string, std::string> saved_;
};

}  // namespace pf
