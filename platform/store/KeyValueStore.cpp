/*
 * Keeps a set of named byte strings in an SQLite file, with a full copy in memory. Opening reads
 * the whole table into saved_; writeAll compares the new entries with that copy and sends just the
 * differences in one transaction, then replaces the copy. When a file cannot be loaded, open first
 * asks whether rights are the cause, in which case the file stays untouched, and otherwise moves
 * it away and tries once more with a new one.
 */
#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/loop/Trace.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// Guards folderSetting, which must only be touched with this lock held. Both are function-local
// statics, so they are ready even when called during static initialisation.
std::mutex& folderMutex() {
    static std::mutex m;
    return m;
}
std::string& folderSetting() {
    static std::string f;
    return f;
}

/// A prepared statement that finalizes itself.
class Statement {
  public:
    // When preparing fails the constructor throws and the destructor does not run; SQLite leaves
    // the handle null then, so nothing leaks.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("store: ") + sqlite3_errmsg(db));
    }
    // Must run before the connection is closed, because sqlite3_close refuses while statements are
    // open. Inside a try block, unwinding does this before the handler closes or rolls back.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

std::string KeyValueStore::folder() {
    std::string f;
    {
        // Held only for the copy, not during the file system work below.
        std::lock_guard lock(folderMutex());
        f = folderSetting();
    }
    if (f.empty()) {
        // A variable set to an empty string counts as unset and the next choice is tried.
        if (const char* env = std::getenv("ZT_STORE_DIR"); env && *env) {
            f = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            f = std::string(xdg) + "/ztgames";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            f = std::string(home) + "/.local/share/ztgames";
        } else {
            // Last resort, relative to the current working directory.
            f = "ztgames-data";
        }
    }
    std::error_code ec;
    // An error is not reported here; it shows up when a store file in the folder is opened.
    fs::create_directories(f, ec);
    ::chmod(f.c_str(), 0700);
    return f;
}

void KeyValueStore::setFolder(std::string folder) {
    std::lock_guard lock(folderMutex());
    folderSetting() = std::move(folder);
}

// Works byte by byte, so "../a b" becomes "_._a_b" and a two-byte UTF-8 letter becomes "__".
// Different names can end up the same: "a b" and "a_b" share one file.
std::string KeyValueStore::sanitizeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == '_';
        out.push_back(ok ? c : '_');
    }
    if (out.empty()) return "_";
    if (out[0] == '.') out[0] = '_';
    return out;
}

KeyValueStore::KeyValueStore(std::string_view name, std::string folder) {
    if (folder.empty()) folder = KeyValueStore::folder();
    path_ = (fs::path(folder) / sanitizeName(name)).string();
    open();
}

// Builds the path as the constructor does, so both look at the same file. A failed lookup counts
// as not there.
bool KeyValueStore::exists(std::string_view name, std::string folder) {
    if (folder.empty()) folder = KeyValueStore::folder();
    std::error_code ec;
    return fs::exists(fs::path(folder) / sanitizeName(name), ec);
}

KeyValueStore::~KeyValueStore() {
    close();
}

void KeyValueStore::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // Copied before the free below, as SQLite owns the message buffer.
        std::string text = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        throw StoreError("store: " + text);
    }
}

// Makes one attempt to open and read the file. On failure it returns false with the reason in
// error, the connection closed and saved_ empty, so open can call it again.
bool KeyValueStore::tryLoad(std::string& error) {
    saved_.clear();
    // NOMUTEX turns off SQLite's own locking of the connection, so one store must not be used by
    // two threads at the same time.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // all the same.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    ::chmod(path_.c_str(), 0600);
    try {
        // Waits up to two seconds for a lock held by another connection before giving up.
        sqlite3_busy_timeout(db_, 2000);
        // WAL: a commit is one append, and a killed writer leaves the last
        // committed state; NORMAL sync keeps saves fast.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
        Statement read(db_, "SELECT key, value FROM entries");
        int rc;
        while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
            const void* v = sqlite3_column_blob(read.get(), 1);
            int n = sqlite3_column_bytes(read.get(), 1);
            // SQLite returns a null pointer for a zero-length blob, which becomes an empty string
            // here.
            saved_.emplace(k ? k : "", std::string(static_cast<const char*>(v), v ? n : 0));
        }
        // The loop also ends on an error halfway; without this check a partly read table would
        // pass for the whole store.
        if (rc != SQLITE_DONE) throw StoreError(std::string("store: ") + sqlite3_errmsg(db_));
        return true;
    } catch (const StoreError& e) {
        error = e.what();
        sqlite3_close(db_);
        db_ = nullptr;
        saved_.clear();
        return false;
    }
}

// Moves the unreadable file out of the way so that the next tryLoad creates a new one. The time in
// milliseconds keeps earlier set-aside files from being overwritten.
void KeyValueStore::setAside(const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    setAside_ = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path_, setAside_, ec);
    // The side files belong with the database: the -wal file may hold commits not yet in the main
    // file, and left behind it would sit next to a fresh database it does not match.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, setAside_ + suffix, ignored);
    }
    if (ec) {
        // Cannot move it: remove it, so that the app can still start.
        fs::remove(path_, ec);
        setAside_.clear();
    }
    trace("Store file " + path_ + " could not be read (" + why + "); set aside as " +
          (setAside_.empty() ? std::string("nothing (removed)") : setAside_) + ", starting a fresh store");
}

// Tells lack of rights from other failures by EACCES, read directly after the failing call. A
// missing folder or file gives a different error and so does not count.
bool KeyValueStore::deniedByRights() const {
    const std::string folder = fs::path(path_).parent_path().string();
    // Write access to the folder matters as well, since SQLite creates its -wal and -shm files
    // there.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0 && errno == EACCES) return true;
    return ::access(path_.c_str(), F_OK) == 0 && ::access(path_.c_str(), R_OK | W_OK) != 0 && errno == EACCES;
}

void KeyValueStore::open() {
    std::string error;
    if (tryLoad(error)) {
        // SQLite falls back to reading a file it may not write (read-only, immutable): the entries are
        // there, only no save can reach the file.
        readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
        if (readOnly_)
            trace("Store file " + path_ +
                  " cannot be written (read-only or immutable); it is left as it is, and this run keeps "
                  "its changes in memory");
        return;
    }
    // Has to come before setAside, which would otherwise rename or remove an intact file.
    if (deniedByRights()) {
        trace("Store file " + path_ + " cannot be opened: permission denied (" + error +
              "); it is left as it is, and this run keeps its store in memory");
        throw StorePermissionError("store: no permission for " + path_);
    }
    setAside(error);
    // The second attempt is the last; if it fails too, the constructor throws.
    if (!tryLoad(error)) throw StoreError("store: cannot create " + path_ + ": " + error);
}

// Finds the changes by comparing with saved_, without reading the table again. With a=1, b=2 saved
// and a=1, c=3 given, it deletes b, inserts c and leaves a alone.
void KeyValueStore::writeAll(const std::unordered_map<std::string, std::string>& entries) {
    if (!db_) throw StoreError("store: " + path_ + " is closed");
    if (readOnly_) throw StorePermissionError("store: " + path_ + " cannot be written");
    bool begun = false;
    try {
        // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not
        // halfway through the changes.
        exec("BEGIN IMMEDIATE");
        begun = true;
        Statement del(db_, "DELETE FROM entries WHERE key = ?1");
        for (const auto& [k, v] : saved_) {
            if (entries.count(k)) continue;
            // SQLITE_STATIC means SQLite keeps the pointer without copying; the key stays in its
            // map unchanged until the step is done.
            sqlite3_bind_text(del.get(), 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
            if (sqlite3_step(del.get()) != SQLITE_DONE)
                throw StoreError(std::string("store: ") + sqlite3_errmsg(db_));
            // A statement must be reset before it can be bound again for the next key.
            sqlite3_reset(del.get());
        }
        Statement put(db_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
        for (const auto& [k, v] : entries) {
            auto it = saved_.find(k);
            if (it != saved_.end() && it->second == v) continue;
            sqlite3_bind_text(put.get(), 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
            // data() is not null even for an empty string, so an empty value is stored as a
            // zero-length blob and satisfies NOT NULL.
            sqlite3_bind_blob(put.get(), 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            if (sqlite3_step(put.get()) != SQLITE_DONE)
                throw StoreError(std::string("store: ") + sqlite3_errmsg(db_));
            sqlite3_reset(put.get());
        }
        exec("COMMIT");
    } catch (const std::exception& e) {
        // Also covers a failed COMMIT, which can leave the transaction open. If BEGIN itself
        // failed there is nothing to roll back.
        if (begun) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Said here, where the file is known, whatever the caller does with the error.
        trace("Store file " + path_ + " could not be written (" + e.what() +
              "); it keeps its earlier contents");
        throw;
    }
    // Reached only after the commit, so after a failure saved_ still describes the file and the
    // next call works out the right differences.
    saved_ = entries;
}

// May be called again, as the destructor does after an explicit close. saved_ is kept, so
// entries() still answers, while writeAll throws.
void KeyValueStore::close() {
    if (!db_) return;
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace pf
