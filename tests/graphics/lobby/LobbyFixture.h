#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../AppFixture.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Map.h"

namespace zt::test {

/// The app signed in as "ana" on the game choice, against the fake server, with the room calls
/// the tests need answered: a price of 0 unless a test says otherwise.
class LobbyTest : public AppTest {
  protected:
    void signIn() {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        server.answer("MobileLoginHandler.getPriceForMatchGalera", pf::Value(0));
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000));
    }
    /// Pushes the phone list of a room over the active screen and lets it reach the stage.
    std::shared_ptr<MobileRoomScreen> openList(const std::string& game, const std::string& room,
                                               int page = 1) {
        LobbySelection::selectedGameType = game;
        LobbySelection::selectedRoomType = room;
        auto list = std::make_shared<MobileRoomScreen>(game, room, false, 9, page);
        active()->addScreen(list);
        run(100);
        return list;
    }
    /// Turns the stage to an orientation, as a rotation of the phone does.
    void orientation(bool landscape) {
        const int w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
        host.resize(w, h);
        StageMetrics::initW = 640;
        StageMetrics::initH = 1137;
        StageMetrics::stageWidth = w;
        StageMetrics::stageHeight = h;
        DesignSpace::setLandscape(landscape);
    }
    /// The room answers: the page count on entry, and the seats of every page asked for (table n of
    /// a page holds "p<n>" at seat 0 when n is odd; the rest is free).
    void answerRoom(int pages) {
        server.onCall("MobileLoginHandler.initRoom", [this, pages](const ReceivedCall&) {
            server.call("DIVURoomSystemListener.setPages", {pages});
            return std::optional<pf::Value>();
        });
        server.onCall("MobileLoginHandler.requestRoomTableUses", [this](const ReceivedCall& c) {
            const int page = c.args.size() > 1 ? c.args[1].toInt() : 1;
            auto m = pf::Map::make();
            for (int n = 9 * (page - 1) + 1; n <= 9 * page; ++n)
                m->put(std::to_string(n),
                       n % 2 ? seats({"p" + std::to_string(n), "", "", ""}) : seats({"", "", "", ""}));
            server.call("DIVURoomSystemListener.setTableUsers", {pf::Value(m)});
            return std::optional<pf::Value>();
        });
    }
    /// A seat list: nicks by server seat, "" for a free seat.
    static pf::Value seats(const std::vector<std::string>& nicks) {
        std::vector<pf::Value> v;
        for (const auto& n : nicks) v.push_back(n.empty() ? pf::Value::null() : pf::Value(n));
        return pf::Value::list(v);
    }
    /// The last dialog shown on the stage (in display order), or null.
    std::shared_ptr<Dialog> topDialog() {
        std::shared_ptr<Dialog> found;
        std::function<void(pf::DisplayObjectContainer&)> walk = [&](pf::DisplayObjectContainer& c) {
            for (const auto& ch : c.children()) {
                if (!ch->visible()) continue;
                if (auto d = std::dynamic_pointer_cast<Dialog>(ch)) found = d;
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch)) walk(*cc);
            }
        };
        walk(host.stage());
        return found;
    }
    static void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    static void press(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::MOUSE_DOWN);
        o->dispatchEvent(e);
    }
};

}  // namespace zt::test
