// How long the room list and the tables it opens live.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "game/GameFactory.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/KeyboardEvent.h"

namespace {

using namespace zt;
using pf::Value;

class TableLifetimeTest : public test::LobbyTest {
  protected:
    // gtest destroys the fixture after TearDown, so the hooks hold until then and the next test
    // starts from reset ones.
    ~TableLifetimeTest() override { LobbyTablesHooks::reset(); }
    /// The game screens on the stage, wherever they sit in the display list.
    int tablesOnStage() {
        int n = 0;
        // Held in a std::function so that it can call itself. It goes on into a screen it has
        // counted, so a table nested inside another is counted too.
        std::function<void(pf::DisplayObject&)> walk = [&](pf::DisplayObject& o) {
            if (dynamic_cast<GameScreen*>(&o)) ++n;
            if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(&o))
                for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
        };
        walk(host.stage());
        return n;
    }
};

TEST_F(TableLifetimeTest, ALeftListIsFreedWithEverythingOnIt) {
    signIn();
    answerRoom(2);
    // Weak pointers, so that the record itself keeps nothing alive.
    std::vector<std::weak_ptr<pf::DisplayObject>> parts;
    {
        auto list = openList("truco", "GALERA");
        // Waits for the room's users, so that the parts collected below include what the answer
        // put on the list.
        ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
        parts.push_back(list);
        std::function<void(const pf::DisplayObjectPtr&)> collect = [&](const pf::DisplayObjectPtr& o) {
            parts.push_back(o);
            if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(o))
                for (int i = 0; i < c->numChildren(); ++i) collect(c->getChildAt(i));
        };
        collect(list->screenClip());
        pf::KeyboardEvent key(pf::KeyboardEvent::KEY_DOWN, true, false, 27, 27);  // back
        host.stage().dispatchEvent(key);
        run(100);
        // Marked deleted is not yet freed: the local pointer still holds the list, and the block
        // has to end before the parts can expire.
        ASSERT_TRUE(list->deleted);
    }
    run(2000);
    for (const auto& w : parts) {
        // A part that can still be locked has an owner left, and its name in the message helps to
        // find it.
        auto o = w.lock();
        EXPECT_FALSE(o) << (o ? o->name() : std::string());
    }
}

// A table the server opens while another is open goes on top of it; the open one stays under it.
TEST_F(TableLifetimeTest, ATableTheServerOpensOverAnOpenOneStandsOnIt) {
    signIn();
    answerRoom(2);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    std::vector<std::weak_ptr<pf::DisplayObject>> opened;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
        ASSERT_TRUE(runUntil(
            [&] {
                // The second round must wait for a different screen, or the first table, still
                // active, would end the wait at once.
                auto* t = dynamic_cast<GameScreen*>(active());
                return t && (opened.empty() || t != opened.back().lock().get());
            },
            5000));
        opened.push_back(active()->shared_from_this());
        run(500);
    }
    // Only a weak pointer was kept, so a successful lock shows that something else still owns the
    // covered table.
    auto first = std::dynamic_pointer_cast<GameScreen>(opened[0].lock());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->deleted);
    // The parents form a chain: the list opened the first table, and the first table is the parent
    // of the second.
    EXPECT_EQ(first->parentScreen(), list.get());
    EXPECT_EQ(active()->parentScreen(), first.get());
    EXPECT_EQ(tablesOnStage(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::DisplayObject>(GameFactory::currentGame), opened.back().lock());
}

}  // namespace
