#pragma once

#include <functional>
#include <memory>

#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class GameScreen;

/// The training table's end of the calls with its local engine (the engine's end is
/// LocalEngineCalls): the table's calls reach the engine as its local system, and the engine
/// calls the table back by name through this link, on the table's timers.
///
/// An engine class works with create and restore when it has registerSaveClasses(),
/// setGui(std::weak_ptr<SystemTable>) and refresh(), as every training engine does.
class TableEngineLink {
  public:
    template <class Engine>
    using Attach = std::function<void(const std::shared_ptr<Engine>&)>;

    /// The table as its engine calls it: held weakly, so that an engine never keeps a closed table.
    static std::weak_ptr<SystemTable> tableOf(GameScreen& table);
    /// The engine's timers: the table's loop, tied to the table's owner, so that the engine's
    /// steps end with the table.
    static std::shared_ptr<SystemTimers> timersOf(GameScreen& table);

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
    /// system and asked to redraw it. Null, with nothing changed, when there is no save or it
    /// holds another game's engine.
    template <class Engine>
    static std::shared_ptr<Engine> restore(GameScreen& table, const Attach<Engine>& attach) {
        Engine::registerSaveClasses();
        auto saved = std::dynamic_pointer_cast<Engine>(savedRecord(table));
        if (!saved) return nullptr;
        attach(saved);
        saved->setGui(tableOf(table));
        install(table, saved);
        saved->refresh();
        return saved;
    }

  private:
    /// What the save of the table's game type holds (null without one).
    static pf::RecordPtr savedRecord(GameScreen& table);
    static void install(GameScreen& table, std::shared_ptr<pf::Invocable> engine);
};

}  // namespace zt
