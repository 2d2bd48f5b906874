/*
 * Keeps offline games in Register files as two parallel lists, the encoded bytes and, at the same
 * index, the game type. Saving passes a permission check and ends in write, which encodes the
 * object graph and appends it; loading takes the entry out, decodes it and moves bytes that cannot
 * be read to a separate file. The current file follows the signed-in user, so the calls that work
 * on it refresh it through checkFile first. Open files, the waiting autosave and the notes on
 * damaged saves belong to the calling thread, while the list of extra record types is shared under
 * a mutex.
 */
#include "savegame/SaveGame.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "platform/loop/EventLoop.h"
#include "platform/store/GraphCodec.h"
#include "platform/value/ByteArray.h"
#include "savegame/SimpleWorker.h"
#include "savegame/SimpleWorkerInstanceProxy.h"
#include "system/SysCard.h"
#include "system/SysCard2.h"
#include "system/SysContainer.h"
#include "system/SysContainer2.h"
#include "system/SysDeck.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

// A save starts with these bytes and its format version, so a save of
// another version (or anything else) is refused instead of misread.
constexpr char MAGIC[] = {'Z', 'T', 'S', 'G'};
constexpr uint8_t FORMAT_VERSION = 1;

struct State {
    std::map<std::string, std::unique_ptr<Register>> files;
    std::string current = SaveGame::SAVE_FILE;
    bool registered = false;
    pf::TaskHandle pending;
    // The autosave timer is scheduled under this owner, so reset can cancel it through the owner
    // as well as through the handle.
    pf::Owner owner;
    /// The bytes of the last save taken out of the store, by game type: what a damaged one leaves aside.
    std::map<std::string, pf::Value> lastTaken;
    /// Game types whose save was set aside and whose table has not said so yet.
    std::set<std::string> damagedUntold;
};

// Each thread has its own, as every class-level value of the runtime.
State& state() {
    thread_local State s;
    return s;
}

// Holds addresses, not copies, and compares them by identity: a record type passed to addClass has
// to outlive every later registerClasses call.
struct Classes {
    std::mutex mutex;
    std::vector<const pf::RecordType*> types;
};

// One list for the whole process, unlike state(), because a type added on one thread must be found
// when another thread registers its classes.
Classes& extraClasses() {
    static Classes c;
    return c;
}

Logger& saveGameLog() {
    static Logger& l = Logger::getLogger("savegame::SaveGame");
    return l;
}

// The lambda takes unsigned char because std::toupper is undefined for the negative values a plain
// char may hold.
std::string saveGameUpper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

/// The two parallel arrays of a file, created empty when missing and cut to
/// the same length when a damaged file left them uneven.
struct Arrays {
    pf::ListPtr systems;
    pf::ListPtr types;
};

// Callers change the returned lists in place and never set them back, so a newly made list is put
// into the register here, before anyone appends to it.
Arrays arraysOf(Register& r) {
    Arrays a{r.getValue(SaveGame::SYSTEM_ARRAY).list(), r.getValue(SaveGame::GAME_TYPE_ARRAY).list()};
    if (!a.systems) {
        a.systems = pf::List::make();
        r.setValue(SaveGame::SYSTEM_ARRAY, pf::Value(a.systems));
    }
    if (!a.types) {
        a.types = pf::List::make();
        r.setValue(SaveGame::GAME_TYPE_ARRAY, pf::Value(a.types));
    }
    if (a.systems->size() != a.types->size()) {
        saveGameLog().warn("Save file {} holds {} systems for {} game types; the extra entries are dropped",
                           r.name(), static_cast<double>(a.systems->size()),
                           static_cast<double>(a.types->size()));
        // With 3 systems and 2 game types, both lists are cut to 2, so that any index found in one
        // is valid in the other.
        const size_t n = std::min(a.systems->size(), a.types->size());
        a.systems->resize(n);
        a.types->resize(n);
    }
    return a;
}

// Compares exactly, so the caller passes the name already in upper case. Entries that are not text
// are skipped, and -1 means not found, which is why the result is signed.
long indexOf(const Arrays& a, const std::string& upperGameType) {
    for (size_t i = 0; i < a.types->size(); ++i)
        if ((*a.types)[i].isText() && (*a.types)[i].text() == upperGameType) return static_cast<long>(i);
    return -1;
}

// Erases the same index from both lists to keep the pairs aligned; the index must be below the
// common length.
void removeAt(Arrays& a, size_t i) {
    a.systems->erase(a.systems->begin() + static_cast<long>(i));
    a.types->erase(a.types->begin() + static_cast<long>(i));
}

bool inWorkerList(const std::string& gameType) {
    const auto list = SimpleWorker::getWorkerGameTypes();
    return std::find(list.begin(), list.end(), saveGameUpper(gameType)) != list.end();
}

}  // namespace

// The flag is per thread, so the shared list is walked once on each thread that gets here. Setting
// it first makes a repeated call return at once.
void SaveGame::registerClasses() {
    State& s = state();
    if (s.registered) return;
    s.registered = true;
    auto& registry = pf::RecordRegistry::instance();
    registry.add(SysContainer::type());
    registry.add(SysContainer2::type());
    registry.add(SysCard::type());
    registry.add(SysCard2::type());
    // Not in the original list, but a type 0 container's clone is one.
    registry.add(SysDeck::type());
    DIVUUser::registerRecord();
    Classes& c = extraClasses();
    std::lock_guard lock(c.mutex);
    for (const auto* t : c.types) registry.add(*t);
}

void SaveGame::addClass(const pf::RecordType& type) {
    Classes& c = extraClasses();
    {
        std::lock_guard lock(c.mutex);
        if (std::find(c.types.begin(), c.types.end(), &type) == c.types.end()) c.types.push_back(&type);
    }
    // The shared list is read only on a thread's first registerClasses, so the type is also added
    // directly for the case where that has already happened.
    pf::RecordRegistry::instance().add(type);
}

// Opens a file on first use. The Register sits behind a unique_ptr, so the returned reference
// stays valid while other files are opened, and ends with reset.
Register& SaveGame::file(const std::string& name) {
    auto& files = state().files;
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name, std::make_unique<Register>(name)).first;
    return *it->second;
}

void SaveGame::checkFile() {
    auto user = DIVUUser::getInstance();
    // No user, the id "-1" and a guest all count as nobody and share the plain file; a user with
    // alias "ann" gets "LocalSaveFileann".
    const bool nobody = !user || user->id == "-1" || DIVUUser::isLoggedAsGuestUser();
    State& s = state();
    s.current = nobody ? std::string(SAVE_FILE) : SAVE_FILE + user->alias;
    // Called for its effect: the file is opened and its two lists exist with equal lengths
    // afterwards.
    arraysOf(file(s.current));
}

std::string SaveGame::currentFileName() {
    checkFile();
    return state().current;
}

bool SaveGame::isSaveGameEnabled(const std::string& gameType) {
    checkFile();
    // A game type without an offline mode is refused in every environment; the remote switches
    // below are asked only in "prod".
    if (!GameType::hasOffline(gameType)) return false;
    if (AppShell::getEnviroment() != "prod") return true;
    // Switched off remotely: the saves of the current file go too.
    if (CoreServices::remoteString("savegame_enable", "true") != "true") {
        Register& r = file(state().current);
        Arrays a = arraysOf(r);
        a.systems->clear();
        a.types->clear();
        return false;
    }
    // The second switch is per game type, with the name as passed in: "SOLITAIRE" asks for
    // "savegame_SOLITAIRE". A value other than "true" turns saving off.
    return CoreServices::remoteString("savegame_" + gameType, "true") == "true";
}

void SaveGame::saveSystem(const pf::Value& system, const std::string& gameType) {
    if (!isSaveGameEnabled(gameType)) return;
    dropAutoSave();
    write(system, gameType);
}

void SaveGame::autoSaveSystem(const pf::Value& system, const std::string& gameType, double elapsedTime) {
    // The worker keeps the real system; its proxy is not saved.
    if (system.objectAs<SimpleWorkerInstanceProxy>()) return;
    if (!isSaveGameEnabled(gameType)) return;
    // The time is filled in here unless a running worker handles this game type. It goes into a
    // record's field or a map's existing key; a system with neither is saved without it.
    if (!(SimpleWorker::workerRunning() && inWorkerList(gameType))) {
        if (auto r = system.record()) {
            if (const auto* f = r->recordType().findField("elapsedTime")) f->set(*r, pf::Value(elapsedTime));
        } else if (auto m = system.map(); m && m->contains("elapsedTime")) {
            m->put("elapsedTime", pf::Value(elapsedTime));
        }
    }
    // Each call replaces the waiting one, so calls at 0 ms and 1500 ms lead to a single write at
    // about 3500 ms.
    dropAutoSave();
    State& s = state();
    s.pending = pf::EventLoop::current().schedule(
        AUTOSAVE_DELAY_MS, [system, gameType] { write(system, gameType); }, s.owner.ref());
}

bool SaveGame::autoSavePending() {
    return state().pending.pending();
}

void SaveGame::dropAutoSave() {
    state().pending.cancel();
}

std::string SaveGame::encodeSystem(const pf::Value& system) {
    // The array has no terminating zero, so sizeof gives 4: the version lands at offset 4 and the
    // graph starts at offset 5.
    std::string out(MAGIC, sizeof MAGIC);
    out.push_back(static_cast<char>(FORMAT_VERSION));
    out += pf::GraphCodec::encode(system);
    return out;
}

pf::Value SaveGame::decodeSystem(const std::string& bytes) {
    // The length test comes first, since the comparison and the version read below need at least 5
    // bytes.
    if (bytes.size() < sizeof MAGIC + 1 || !std::equal(MAGIC, MAGIC + sizeof MAGIC, bytes.begin()))
        throw std::runtime_error("not a saved game");
    const auto version = static_cast<uint8_t>(bytes[sizeof MAGIC]);
    if (version != FORMAT_VERSION)
        throw std::runtime_error("saved by another version (format " + std::to_string(version) + ")");
    // The decoder needs the record types to be known, and this may be the first use on the thread.
    registerClasses();
    return pf::GraphCodec::decode(std::string_view(bytes).substr(sizeof MAGIC + 1));
}

void SaveGame::write(const pf::Value& system, const std::string& gameType) {
    checkFile();
    const std::string upperType = saveGameUpper(gameType);
    dropAutoSave();
    Register& r = file(state().current);
    Arrays a = arraysOf(r);
    // Removes every earlier save of the game type. The search starts over after each removal
    // because the later indexes have moved down by one.
    for (long i; (i = indexOf(a, upperType)) >= 0;) removeAt(a, static_cast<size_t>(i));
    if (upperType == "SOLITAIRE") {
        // The value of buyQuantity goes to the general Register, not the save file, so it stays
        // readable after the save has been taken or deleted.
        if (auto rec = system.record())
            if (const auto* f = rec->recordType().findField("buyQuantity"))
                Register::getInstance().setValue(SOLITAIRE_MODE, f->get(*rec));
    }
    std::string bytes;
    try {
        // Encoding happens before either list grows, so an exception cannot leave a system without
        // its game type.
        bytes = encodeSystem(system);
    } catch (const std::exception& e) {
        saveGameLog().error("The game {} cannot be saved: {}", gameType, e.what());
        return;
    }
    auto data = std::make_shared<pf::ByteArray>(
        std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()),
                             reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size()));
    data->setPosition(0);
    a.systems->push_back(pf::Value(data));
    a.types->push_back(pf::Value(gameType));
}

bool SaveGame::hasGameSaved(const std::string& gameType) {
    checkFile();
    const std::string upperType = saveGameUpper(gameType);
    if (indexOf(arraysOf(file(state().current)), upperType) >= 0) return true;
    // A signed-in user also sees saves in the plain file, matching the fallback in getSaveSystem.
    return indexOf(arraysOf(file(SAVE_FILE)), upperType) >= 0;
}

pf::Value SaveGame::getSaveSystem(const std::string& gameType) {
    checkFile();
    const std::string upperType = saveGameUpper(gameType);
    std::string name = state().current;
    // The user's own file wins; the plain file is tried only when it has no entry. If neither has
    // one, the index below is -1 and the result is null.
    if (indexOf(arraysOf(file(name)), upperType) < 0) name = SAVE_FILE;
    registerClasses();
    Register& r = file(name);
    Arrays a = arraysOf(r);
    const long index = indexOf(a, upperType);
    if (index < 0) return pf::Value::null();
    // Copied out because the next step erases the list element.
    const pf::Value stored = (*a.systems)[index];
    removeAt(a, static_cast<size_t>(index));
    // Kept even when decoding succeeds, so that a caller who later finds the game unplayable can
    // still hand these bytes to setAside.
    state().lastTaken[upperType] = stored;
    pf::Value system;
    try {
        // An entry of the wrong kind takes the same path as damaged bytes: set aside, and null for
        // the caller.
        if (!stored.isBytes()) throw std::runtime_error("not a saved game");
        const auto& b = stored.bytes()->bytes();
        system = decodeSystem(std::string(b.begin(), b.end()));
    } catch (const std::exception& e) {
        setAside(gameType, e.what());
        return pf::Value::null();
    }
    CoreServices::log("resume saved game of " + gameType, Logger::INFO);
    return system.isNullish() ? pf::Value::null() : system;
}

void SaveGame::setAside(const std::string& gameType, const std::string& reason) {
    const std::string upperType = saveGameUpper(gameType);
    auto& taken = state().lastTaken;
    const auto it = taken.find(upperType);
    // Nothing was taken, or it was already set aside: the entry is erased below, so a second call
    // for the same save does nothing.
    if (it == taken.end()) return;
    // Kept under its game type and the time, so that one damaged save never hides another.
    Register& aside = file(DAMAGED_FILE);
    const std::string key = upperType + "_" + std::to_string(pf::EventLoop::current().wallNow());
    // At a clock value of 1000 a Solitaire save gets the key "SOLITAIRE_1000".
    aside.setValue(key, it->second);
    // Written out at once, since the bytes have already left the store they came from.
    aside.save();
    taken.erase(it);
    state().damagedUntold.insert(upperType);
    saveGameLog().warn("The saved game of {} cannot be played on and is kept aside as {} in {}: {}", gameType,
                       key, DAMAGED_FILE, reason);
}

bool SaveGame::takeDamagedNotice(const std::string& gameType) {
    // Erasing and asking are one step: the first call after a damaged save gives true, the next
    // one false.
    return state().damagedUntold.erase(saveGameUpper(gameType)) > 0;
}

// Returns whether something was removed, which lets the callers below loop until no entry is left.
bool SaveGame::removeFirst(const std::string& fileName, const std::string& upperGameType) {
    Register& r = file(fileName);
    Arrays a = arraysOf(r);
    const long index = indexOf(a, upperGameType);
    if (index < 0) return false;
    removeAt(a, static_cast<size_t>(index));
    return true;
}

void SaveGame::deleteSaveGame(const std::string& gameType) {
    checkFile();
    const std::string upperType = saveGameUpper(gameType);
    // Touches one entry of the current file only; a signed-in user's call leaves the plain file
    // alone.
    removeFirst(state().current, upperType);
}

void SaveGame::deleteAllSavesFromGametype(const std::string& gameType) {
    checkFile();
    // Without this, a waiting autosave could put the game back after the deletion.
    dropAutoSave();
    const std::string upperType = saveGameUpper(gameType);
    while (removeFirst(state().current, upperType)) {
    }
}

// Works on the plain file whoever is signed in, so it does not need checkFile.
void SaveGame::deleteAllSavesFromGametypeNotLoggedUser(const std::string& gameType) {
    const std::string upperType = saveGameUpper(gameType);
    while (removeFirst(SAVE_FILE, upperType)) {
    }
}

std::vector<std::string> SaveGame::savedGameTypes(const std::string& fileName) {
    std::vector<std::string> out;
    // Held for the loop: the range's temporaries end before its body runs.
    const auto arrays = arraysOf(file(fileName));
    for (const auto& v : *arrays.types) out.push_back(v.toText());
    return out;
}

void SaveGame::saveFiles() {
    // Covers the files opened on this thread, the one for damaged saves included if it was used.
    for (auto& [name, r] : state().files) r->save();
}

// The registered flag is left set, because the record types stay registered when the files are
// closed.
void SaveGame::reset() {
    State& s = state();
    s.pending.cancel();
    s.owner.cancelAll();
    s.files.clear();
    s.current = SAVE_FILE;
    s.lastTaken.clear();
    s.damagedUntold.clear();
}

namespace {
pf::Value wRegisterClasses(const pf::List&) {
    SaveGame::registerClasses();
    return pf::Value();
}
}  // namespace

const std::map<std::string, SaveGame::WorkerFunction>& SaveGame::workerFunctions() {
    // When the worker runs this entry, registerClasses sees the worker thread's own state and
    // registers the classes there too.
    static const std::map<std::string, WorkerFunction> table = {{"registerClasses", &wRegisterClasses}};
    return table;
}

}  // namespace zt
