#pragma once

#include "graphics/component/BotDificultyDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../screen/ScreenFixture.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TablePanels.h"
#include "platform/display/MouseEvent.h"
#include "savegame/SaveGame.h"
#include "support/FakeGameServer.h"
#include "support/FakeRemoteConfig.h"
#include "support/SeededDeals.h"
#include "support/StandInTable.h"
#include "support/TableSession.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// A local game system that records the table's calls and answers what the test sets.
class RecordingSystem : public pf::Invocable, public pf::Object {
  public:
    std::string typeName() const override { return "RecordingSystem"; }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = [] {
            pf::MethodTable m = pf::MethodTable::of<RecordingSystem>();
            for (const char* name :
                 {"onBeginConfirmation", "onFillWithBots", "onEndGame", "onEndMatch", "onPropagableAction",
                  "mobileReady", "disableAwayMode", "trucoPlay", "endFriendlyDecision", "endFriendlyPropose",
                  "offerDraw", "onUserMessage"})
                m.addRaw<RecordingSystem>(name, [name](RecordingSystem& s, const pf::List& args) {
                    s.calls.push_back(std::string(name) + (args.empty() ? "" : " " + args.join(",")));
                    return s.answer;
                });
            return m;
        }();
        return t;
    }
    std::vector<std::string> calls;
    pf::Value answer = pf::Value::null();
};

/// The screen layer on a headless stage with the fake game server and the
/// connection; tables made here are pushed on the root.
/// A table's chat panel that only counts its openings (the chat subsystem's panel stands elsewhere).
class CountingChatPanel : public TableChatPanel {
  public:
    explicit CountingChatPanel(int& opened) : opened_(opened) {}
    bool isOpen() const override { return false; }
    void openChat(bool) override { ++opened_; }
    void closeChat() override {}
    void popUp() override {}
    void appendMsg(const std::string&, const std::string&) override {}
    void appendEmojis(const std::string&, const std::vector<std::string>&) override {}
    void appendPremadeMsg(const std::string&, const std::string&) override {}
    void appendSystemMsg(const std::string&) override {}

  private:
    int& opened_;
};

class TableTest : public ScreenTest {
  protected:
    /// The end-of-match screen's "next" (the footer's first button) tapped where the stage shows it;
    /// false when the screen shows none.
    bool tapEndScreenNext(pf::DisplayObjectContainer& screen) {
        auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(screen.getChildByName("footer"));
        auto next = footer ? footer->getChildByName("button1") : nullptr;
        return next && next->stage() && host.tapObject(*next);
    }

    /// After a match end that failed on its way: an end screen that was made holds the end back from
    /// the server until the user leaves it by its "next"; by then the server has heard "onEndGame"
    /// exactly once.
    void expectTheEndReachesTheServerOnce(TableSession& s, const ScreenHooks::ScreenPtr& endScreen) {
        if (endScreen) {
            EXPECT_TRUE(s.run({steps::expectNo("onEndGame")}));
            ASSERT_TRUE(tapEndScreenNext(*endScreen));
            ASSERT_TRUE(s.run({steps::wait(10000)}));
        }
        ASSERT_TRUE(server.roundTrip(ml));
        EXPECT_EQ(server.callsOf(s.toController("onEndGame")).size(), 1u);
    }

    TableTest() {
        // Each test is a run of the app: the training level starts at easy, and the adverts' class
        // state (the time of the last banner, on this test's new clock) and the coin balance start
        // as at launch.
        BotDificultyDialog::resetRunLevel();
        AdvertsExtension::resetClassState();
        UserCredit::resetRunState();
        // The saved games' files are opened anew in this test's store folder: none of an earlier
        // test's stays open on its folder.
        SaveGame::reset();
        TableClips::registerAll();
        ResourceBundle::offlineGames = "truco,sueca";
        DIVUSharedController::initInstance();
        controller = DIVUSharedController::getInstance();
    }
    ~TableTest() override {
        for (auto& t : tables)
            if (t->parentScreen()) t->close(false);
        tables.clear();
        // The services end with the test, before the connection, as the app ends them: none is left
        // for the static destructors, whose order reaches kits already gone.
        ExtensionManager::reset();
        AdvertsExtension::resetClassState();
        DIVUSharedController::destroyInstance();
        ResourceBundle::offlineGames.clear();
        SaveGame::reset();
        TablePanels::reset();
    }

    /// The screen upright (its games' tables with it), or lying: the tables opened next take it.
    void orientTables(bool landscape, const std::string& uprightGames) {
        ResourceBundle::portraitGames = landscape ? std::string() : uprightGames;
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }

    void connect() {
        controller->connect("127.0.0.1", server.port());
        ASSERT_TRUE(ml.pumpUntil([&] { return controller->isConnected(); }));
    }
    /// A table of the game and room, made as the factory makes it and pushed on the root.
    std::shared_ptr<StandInTable> open(const std::string& gameType, const std::string& roomType,
                                       bool push = true) {
        auto t =
            GameScreen::make<StandInTable>(gameType, roomType, "p1", pf::Value::null(), roomType == "TREINO");
        tables.push_back(t);
        if (push) root->addScreen(t);
        return t;
    }
    bool waitForCalls(const std::string& method, size_t n = 1) {
        return ml.pumpUntil([&] { return server.callsOf(method).size() >= n; });
    }
    /// The heart-beat time-outs the app has told the server, in order, everything it sent being in.
    std::vector<int> heartBeatTimeouts() {
        EXPECT_TRUE(server.roundTrip(ml));
        std::vector<int> out;
        for (const auto& call : server.callsOf("MobileLoginHandler.setHeartBeatTimeout"))
            out.push_back(call.args.empty() ? -1 : call.args[0].toInt());
        return out;
    }
    /// A scripted session with the table, addressed as the server addresses it (see TableSession::with).
    TableSession session(GameScreen& t, int32_t instanceId = 0) {
        return TableSession::with(server, ml, t, instanceId);
    }

    SeededDeals seededDeals;
    FakeGameServer server;
    DIVUSharedController* controller = nullptr;
    std::vector<std::shared_ptr<StandInTable>> tables;
};

/// A stand-in table whose entry records the seat and loads the avatar first, as the game tables do.
class SeatingTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    std::string typeName() const override { return "SeatingTable"; }
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override {
        auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
        GameScreen::enterPlayer(shown[0], shown[1], shown[2]);
    }
};

/// Tables that seat players as the game tables do, and taps.
class SeatingTableTest : public TableTest {
  protected:
    std::shared_ptr<SeatingTable> openSeating(const std::string& gameType, const std::string& roomType,
                                              bool push = true) {
        auto t =
            GameScreen::make<SeatingTable>(gameType, roomType, "p1", pf::Value::null(), roomType == "TREINO");
        tables.push_back(t);
        if (push) root->addScreen(t);
        return t;
    }
    static void click(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
};

}  // namespace zt::test

#include "platform/display/MouseEvent.h"

namespace zt::test {

/// A table of class T (a StandInTable) made as the factory makes it; the caller pushes it.
template <class T>
std::shared_ptr<T> makeTable(const std::string& gameType, const std::string& roomType) {
    return GameScreen::make<T>(gameType, roomType, "p1", pf::Value::null(), roomType == "TREINO");
}

/// A tap on a clip, as the stage delivers it.
inline void click(const pf::DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    pf::MouseEvent e(pf::MouseEvent::CLICK);
    o->dispatchEvent(e);
}

/// The end-of-match screen replaced by an empty screen that keeps what the table hands it (the real
/// screen is the app's); the holder reads null until a table opens it.
inline std::shared_ptr<pf::MapPtr> catchFinalScreen() {
    auto caught = std::make_shared<pf::MapPtr>();
    auto hooks = ScreenHooks::hooks();
    hooks.newFinalScreen = [caught](Screen&, const pf::MapPtr& info) -> ScreenPtr {
        *caught = info;
        return std::make_shared<Screen>();
    };
    ScreenHooks::set(hooks);
    return caught;
}

/// The height of each named child of the table's clip, by name.
inline std::map<std::string, double> tableClipYs(const GameScreen& table) {
    std::map<std::string, double> ys;
    if (table.gameScreen)
        for (const auto& c : table.gameScreen->children())
            if (!c->name().empty()) ys[c->name()] = c->y();
    return ys;
}

/// The signed-in user "ana" (id "42"), with or without the pass.
inline std::shared_ptr<DIVUUser> signIn(bool vip = false) {
    auto user = std::make_shared<DIVUUser>("42", "ana");
    user->setPassportUser(vip);
    DIVUUser::setInstance(user);
    return user;
}

}  // namespace zt::test
