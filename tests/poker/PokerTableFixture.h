#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../graphics/table/TableFixture.h"
#include "app/AppGames.h"
#include "app/AppStart.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "poker/PokerGameScreen.h"

namespace zt::test {

/// Poker tables as the app opens them when the server asks (through the game factory the app's game
/// list fills), on the headless stage with the fake game server, and the helpers the poker tests share.
class PokerTableTest : public TableTest {
  protected:
    PokerTableTest() {
        AppStart::installGames();
        for (const auto& g : AppGames::all())
            if (g.plays("POKER") && g.registerClips) g.registerClips();
    }
    ~PokerTableTest() override {
        for (auto& t : pokerTables)
            if (t->parentScreen()) t->close(false);
        LobbySelection::selectedRoomType.reset();
    }

    /// The table the server opens: game type, the user's player id, the table size and stake level.
    std::shared_ptr<PokerGameScreen> openPoker(const std::string& game, int size = 4,
                                               const std::string& tableType = "GALERA_1",
                                               const std::string& room = "GALERA",
                                               const std::string& playerId = "P1") {
        LobbySelection::selectedRoomType = room;
        root->showGameUserInterface(game, playerId, pf::Value::list({1, size, tableType}), false, false, 7);
        auto t = std::dynamic_pointer_cast<PokerGameScreen>(GameFactory::currentGame);
        if (t) pokerTables.push_back(t);
        return t;
    }
    /// A table made as the factory makes it, in the stage's present orientation (the app opens poker
    /// tables in portrait only where the configuration lists the game among its portrait games).
    std::shared_ptr<PokerGameScreen> makePoker(const std::string& game, int size,
                                               const std::string& tableType) {
        LobbySelection::selectedRoomType = "GALERA";
        auto t =
            GameScreen::make<PokerGameScreen>(game, "GALERA", "P1", pf::Value::list({1, size, tableType}));
        root->addScreen(t);
        pokerTables.push_back(t);
        return t;
    }
    TableSession pokerSession(bool strict = false) {
        return TableSession(server, ml, {"PokerScreenUserInterface", "PokerController", 7},
                            TableSession::Options{.strict = strict});
    }

    static pf::Value codes(std::initializer_list<const char*> list) {
        auto l = pf::List::make();
        for (const char* c : list) l->push_back(pf::Value(c));
        return pf::Value(l);
    }
    static pf::Value mapOf(const std::vector<std::pair<std::string, pf::Value>>& entries) {
        auto m = pf::Map::make();
        for (const auto& [k, v] : entries) m->put(k, v);
        return pf::Value(m);
    }
    /// Visible on the stage: the object and every parent up to the stage.
    static bool shown(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage()) return false;
        for (const pf::DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }
    static std::string textOf(const pf::TextFieldPtr& t) { return t ? t->text() : "<none>"; }
    static std::string frameOf(const pf::MovieClipPtr& c) { return c ? c->currentFrameLabel() : "<none>"; }

    /// Taps a control of the table by name through the stage's hit test.
    bool tap(PokerGameScreen& t, const std::string& name) {
        auto o = t.getObj(name);
        return o && host.tapObject(*o);
    }
    /// The seats and their stacks, as the server seats the players.
    static std::vector<SessionStep> seat(const std::vector<std::string>& seats, double cash = 5000) {
        static const char* nicks[] = {"ana", "bia", "caio", "duda", "edu", "fabi", "gabi", "hugo"};
        std::vector<SessionStep> s;
        for (const auto& seat : seats) {
            s.push_back(steps::send("enterPlayer", {seat, nicks[seat[0] - 'A'], "av01"}));
            s.push_back(steps::send("updatePlayerCash", {seat, cash}));
        }
        s.push_back(steps::wait(3000));
        return s;
    }
    static std::vector<SessionStep> join(std::vector<SessionStep> a, const std::vector<SessionStep>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    std::vector<std::shared_ptr<PokerGameScreen>> pokerTables;
};

}  // namespace zt::test
