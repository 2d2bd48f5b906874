#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class GameScreen;
struct OfflineGameFacts;

/// The training table's end of the calls with its local engine (the engine's end is
/// LocalEngineCalls): the table's calls reach the engine as its local system, and the engine
/// calls the table back by name through this link, on the table's timers.
///
/// An engine class works with create and restore when it has registerSaveClasses(),
/// setGui(std::weak_ptr<SystemTable>) and a refresh() that says whether the restored game can
/// be played on, as every training engine does.
class TableEngineLink {
  public:
    template <class Engine>
    using Attach = std::function<void(const std::shared_ptr<Engine>&)>;

    /// The table as its engine calls it: held weakly, so that an engine never keeps a closed table.
    static std::weak_ptr<SystemTable> tableOf(GameScreen& table);
    /// The engine's timers: the table's loop, tied to the table's owner, so that the engine's
    /// steps end with the table.
    static std::shared_ptr<SystemTimers> timersOf(GameScreen& table);
    /// Gives an engine's facts the table's training set-up: the bot-level dialog on the table's GUI
    /// layer, and the level the app has recorded.
    static void setTrainingChoice(GameScreen& table, OfflineGameFacts& facts);

    /// A new engine, made with the table's link, becomes the table's local system once `attach`
    /// has given it what the game's engine needs (timers, facts, a bot).
    template <class Engine>
    static std::shared_ptr<Engine> create(
        GameScreen& table, const std::function<std::shared_ptr<Engine>(std::weak_ptr<SystemTable>)>& make,
        const Attach<Engine>& attach) {
        Engine::registerSaveClasses();
        auto engine = make(tableOf(table));
        attach(engine);
        install(table, engine);
        return engine;
    }

    /// The engine the game type's save holds, attached, linked to the table, made its local
    /// system and asked to redraw it. Null when there is no save; a save that cannot be read,
    /// holds another game's engine or cannot be played on is kept aside, the user is told, and
    /// the table is left without an engine, for a fresh one. An engine that says whether its game
    /// had begun (begun()) and had not is no damage: that save is forgotten and the table opens as
    /// at a first opening, with no notice.
    template <class Engine>
    static std::shared_ptr<Engine> restore(GameScreen& table, const Attach<Engine>& attach) {
        auto saved = readSaved<Engine>(table);
        if (!saved) return nullptr;
        attach(saved);
        saved->setGui(tableOf(table));
        install(table, saved);
        if (!playsOn(*saved)) {
            saved->setGui({});
            install(table, nullptr);
            refused(table, "its game cannot be played on");
            return nullptr;
        }
        return saved;
    }

    /// The engine the game type's save holds, read but not yet taken up (an engine that lives on the
    /// background worker is handed over as it is). Null, as with restore, when there is no save, when
    /// it is kept aside (the user told) or when its game had not begun.
    template <class Engine>
    static std::shared_ptr<Engine> readSaved(GameScreen& table) {
        Engine::registerSaveClasses();
        const pf::RecordPtr record = savedRecord(table);
        auto saved = std::dynamic_pointer_cast<Engine>(record);
        if (!saved) {
            if (record) putAside(table, "it holds another game");
            tellIfDamaged(table);
            return nullptr;
        }
        if constexpr (requires(const Engine& e) { e.begun(); }) {
            // Left before its game began, the table holds no game: it opens as at a first opening.
            if (!saved->begun()) {
                dropUnbegun(table);
                return nullptr;
            }
        }
        return saved;
    }

    /// The engine read from the save refused to play it on: the save is kept aside and the user told,
    /// once; the table starts a fresh engine next.
    static void refused(GameScreen& table, const std::string& reason);

  private:
    /// Whether the restored engine redrew its game and can play on; an engine that throws on
    /// what its save holds cannot.
    template <class Engine>
    static bool playsOn(Engine& saved) {
        try {
            return saved.refresh();
        } catch (const std::exception& e) {
            logRefusal(e.what());
            return false;
        }
    }
    static void logRefusal(const std::string& what);
    /// What the save of the table's game type holds (null without one).
    static pf::RecordPtr savedRecord(GameScreen& table);
    static void install(GameScreen& table, std::shared_ptr<pf::Invocable> engine);
    static void putAside(GameScreen& table, const std::string& reason);
    /// Forgets, without a notice, a save taken before its game began.
    static void dropUnbegun(GameScreen& table);
    /// Tells the user, once, that the table's saved game was damaged and a new one starts.
    static void tellIfDamaged(GameScreen& table);
};

}  // namespace zt
