#pragma once

#include <memory>
#include <string>

#include "../app/AppServicesFixture.h"
#include "extension/AnalyticsExtension.h"
#include "graphics/lobby/FastGameConfigScreen.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/GuidedTutorial.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/native/AnalyticsKit.h"

namespace zt::test {

/// The whole app with the lobby on screen: helpers to find and tap its parts.
class RoomsTest : public AppServicesTest {
  protected:
    // Each app of a test starts its own analytics kit, and with it the remote configuration.
    RoomsTest() {
        GameChoiceScreen::resetSharedState();
        RoomChoiceScreen::resetSharedState();
        pf::AnalyticsKit::reset();
        AnalyticsExtension::resetRun();
    }
    ~RoomsTest() override {
        GameChoiceScreen::resetSharedState();
        RoomChoiceScreen::resetSharedState();
        pf::AnalyticsKit::reset();
        AnalyticsExtension::resetRun();
    }

    static void tap(const pf::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        pf::MouseEvent click(pf::MouseEvent::CLICK);
        target->dispatchEvent(click);
    }
    template <class T = pf::DisplayObject>
    static std::shared_ptr<T> child(const pf::DisplayObjectPtr& clip, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip);
        return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
    }
    static std::string textOf(const pf::DisplayObjectPtr& clip, const std::string& name) {
        auto t = child<pf::TextField>(clip, name);
        return t ? t->text() : std::string("<none>");
    }
    GameChoiceScreen* lobby() const { return dynamic_cast<GameChoiceScreen*>(active()); }
    RoomChoiceScreen* rooms() const { return dynamic_cast<RoomChoiceScreen*>(active()); }
    GameScreen* table() const { return dynamic_cast<GameScreen*>(active()); }
    /// The game's tile on the game choice.
    pf::DisplayObjectPtr tile(const std::string& game) const {
        auto* l = lobby();
        return l && l->panelContent() ? l->panelContent()->getChildByName(game) : nullptr;
    }
    /// A room button of the room choice on screen.
    pf::MovieClipPtr roomButton(const std::string& name) const {
        auto* r = rooms();
        return r && r->content ? child<pf::MovieClip>(r->content, name) : nullptr;
    }
    /// The back key until the screen on top goes: a room tutorial open over the room choice closes first.
    void back() {
        if (auto* r = rooms(); r && r->guidedTutorial) r->goBack();
        active()->goBack();
    }
    /// The server's room list for every game.
    void answerRooms(std::initializer_list<pf::Value> rows) {
        server.answer("MobileLoginHandler.getAvaibleRooms", pf::Value(pf::List::make(rows)));
    }
    /// Opens a game from the game choice and waits for its room choice.
    bool openRooms(const std::string& game) {
        auto t = tile(game);
        if (!t) return false;
        tap(t);
        // The rooms stand once their list is drawn and the spinner over them has gone.
        return runUntil([&] { return rooms() != nullptr && !Screen::hasSimpleLoading(); }, 3000);
    }
};

}  // namespace zt::test
