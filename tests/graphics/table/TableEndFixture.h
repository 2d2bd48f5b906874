#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/PromisedCoins.h"
#include "graphics/table/GameMenu.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Record.h"
#include "savegame/SaveGame.h"

namespace zt::test {

/// A local game system that saved games can store: a move counter and the
/// match time it was saved at; the calls it heard are not saved.
class SavableSystem : public pf::Record, public pf::Invocable {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.test.SavableSystem";

    int32_t moves = 0;
    double elapsedTime = 0;
    std::vector<std::string> calls;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t = pf::RecordType::of<SavableSystem>(ALIAS)
                                            .field("moves", &SavableSystem::moves)
                                            .field("elapsedTime", &SavableSystem::elapsedTime);
        return t;
    }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable m = [] {
            pf::MethodTable t = pf::MethodTable::of<SavableSystem>();
            for (const char* name :
                 {"onBeginConfirmation", "onEndGame", "onPropagableAction", "onFillWithBots"})
                t.addRaw<SavableSystem>(name, [name](SavableSystem& s, const pf::List& args) {
                    s.calls.push_back(std::string(name) + (args.empty() ? "" : " " + args.join(",")));
                    return pf::Value::null();
                });
            t.addRaw<SavableSystem>("trucoPlay", [](SavableSystem& s, const pf::List&) {
                ++s.moves;
                s.calls.push_back("trucoPlay");
                return pf::Value::null();
            });
            return t;
        }();
        return m;
    }
};

/// A table opened to continue: it takes its saved game in its own construction.
class ResumingTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    bool resumed = false;

  protected:
    void buildTable() override { resumed = resumeSavedSystem(); }
};

/// An end-of-match screen as the match-end subsystem makes it: its frame tells the result, and
/// closing it runs the table's end step.
class StandInFinalScreen : public Screen {
  public:
    explicit StandInFinalScreen(std::weak_ptr<Screen> table) : table_(std::move(table)) {
        // Frame 1 has no label; the others name the result.
        setTotalFrames(3);
        addLabel("draw_landscape", 2);
        addLabel("Loss_landscape", 3);
        gotoAndStop(1);
    }
    std::string typeName() const override { return "StandInFinalScreen"; }
    /// The user closes the screen.
    void closeByUser() {
        auto table = std::dynamic_pointer_cast<GameScreen>(table_.lock());
        close();
        if (table) table->onGameEnded();
    }

  private:
    std::weak_ptr<Screen> table_;
};

/// The table tests of the end of a match, votes, leaving and stakes.
class TableEndTest : public TableTest {
  protected:
    TableEndTest() {
        SaveGame::reset();
        SaveGame::addClass(SavableSystem::type());
        GameMenu::resetVotes();
        CoinsManager::reset();
        PromisedCoins::offlineCoinsToGet = 0;
    }
    ~TableEndTest() override {
        GameMenu::resetVotes();
        SaveGame::reset();
        CoinsManager::reset();
        PromisedCoins::offlineCoinsToGet = 0;
        LobbySelection::reset();
    }

    void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    /// The first display object of that name under the container, at any depth.
    static pf::DisplayObjectPtr find(const pf::DisplayObjectContainer& in, const std::string& name) {
        for (const auto& c : in.children()) {
            if (!c) continue;
            if (c->name() == name) return c;
            if (auto* holder = dynamic_cast<pf::DisplayObjectContainer*>(c.get()))
                if (auto found = find(*holder, name)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::shared_ptr<T> findAs(const pf::DisplayObjectContainer& in, const std::string& name) {
        return std::dynamic_pointer_cast<T>(find(in, name));
    }
    /// The text of the table's message strip.
    std::string stripText(GameScreen& t) {
        advance(100);
        auto strip = findAs<pf::MovieClip>(t, "errorMessage");
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return msg ? msg->text() : std::string();
    }
    /// A table whose class runs its local system: a new one, or its save.
    std::shared_ptr<ResumingTable> openResuming(const std::string& gameType) {
        auto t = GameScreen::make<ResumingTable>(gameType, "TREINO", "p1", pf::Value::null(), true);
        tables.push_back(t);
        root->addScreen(t);
        return t;
    }
    /// The table's end screen seam, filled as the match-end subsystem will.
    void installFinalScreens() {
        auto h = ScreenHooks::hooks();
        h.newFinalScreen = [this](Screen& table, const pf::MapPtr&) -> ScreenPtr {
            lastFinalScreen = std::make_shared<StandInFinalScreen>(table.self());
            return lastFinalScreen;
        };
        ScreenHooks::set(h);
    }
    std::vector<std::string> calls(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : server.callsOf(method)) out.push_back(c.args.join(","));
        return out;
    }

    std::shared_ptr<StandInFinalScreen> lastFinalScreen;
};

}  // namespace zt::test
