#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "platform/value/Value.h"

namespace zt {

class Register;

/// The saved offline games of the device: whole local game systems stored as
/// typed object graphs (shared references kept) under their game type, in the
/// store file of the signed-in user ("LocalSaveFile" + alias) or of nobody
/// ("LocalSaveFile", also read as the older file). Used on the UI thread.
class SaveGame {
  public:
    static constexpr const char* SAVE_FILE = "LocalSaveFile";
    static constexpr const char* SYSTEM_ARRAY = "systemArray";
    static constexpr const char* GAME_TYPE_ARRAY = "gameTypeArray";
    static constexpr const char* SOLITAIRE_MODE = "savedSolitaireMode";
    static constexpr int AUTOSAVE_DELAY_MS = 2000;
    /// The file that keeps the saves that could not be played on, for a look later.
    static constexpr const char* DAMAGED_FILE = "DamagedSaveFile";

    /// Registers the class aliases of everything a saved system may hold, once per thread.
    static void registerClasses();
    /// A game's record type to register with the others (its system, bots, seats...).
    static void addClass(const pf::RecordType& type);
    /// Selects the current file from the signed-in user.
    static void checkFile();
    static bool isSaveGameEnabled(const std::string& gameType);
    /// Saves at once (dropping a waiting autosave) when saving is allowed.
    static void saveSystem(const pf::Value& system, const std::string& gameType);
    /// Sets the system's elapsedTime and saves it 2 s after the last such call.
    static void autoSaveSystem(const pf::Value& system, const std::string& gameType, double elapsedTime);
    static bool hasGameSaved(const std::string& gameType = "");
    /// Takes the save of the game type out of the store; null when there is none
    /// or it cannot be read (a damaged save, or one of another version, is set aside).
    static pf::Value getSaveSystem(const std::string& gameType);
    /// Keeps the last save taken of the game type in DAMAGED_FILE (it could not be read, or its
    /// game cannot be played on), logged with the reason; the save that was taken is gone from
    /// the store either way.
    static void setAside(const std::string& gameType, const std::string& reason);
    /// Whether a save of the game type was set aside since the last ask (once, so the user is told once).
    static bool takeDamagedNotice(const std::string& gameType);
    static void deleteSaveGame(const std::string& gameType);
    static void deleteAllSavesFromGametype(const std::string& gameType);
    static void deleteAllSavesFromGametypeNotLoggedUser(const std::string& gameType);

    /// The name of the current file.
    static std::string currentFileName();
    /// A save's bytes: a header naming this format and version, then the graph.
    static std::string encodeSystem(const pf::Value& system);
    /// Throws std::runtime_error for bytes of another version or cut short.
    static pf::Value decodeSystem(const std::string& bytes);
    /// The game types stored in a file, in order (tests and diagnostics).
    static std::vector<std::string> savedGameTypes(const std::string& fileName);
    /// Whether an autosave waits.
    static bool autoSavePending();
    /// Writes the save files out; the app does it as it closes (saves never force a write).
    static void saveFiles();
    /// Closes the files unwritten and drops a waiting autosave (tests, and a change of store folder).
    static void reset();
    /// The functions the background worker may run.
    using WorkerFunction = pf::Value (*)(const pf::List& args);
    static const std::map<std::string, WorkerFunction>& workerFunctions();

  private:
    static Register& file(const std::string& name);
    static void write(const pf::Value& system, const std::string& gameType);
    static void dropAutoSave();
    static bool removeFirst(const std::string& fileName, const std::string& upperGameType);
};

}  // namespace zt
