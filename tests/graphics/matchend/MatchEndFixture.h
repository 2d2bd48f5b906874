#pragma once

#include <map>
#include <memory>
#include <string>

#include "../table/TableFixture.h"
#include "FindChild.h"
#include "avatar/Avatar.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/matchend/MatchEndClips.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt::test {

/// The match-end tests: the table layer with the subsystem's clips, a known
/// balance and the lobby's selection cleared before and after.
class MatchEndTest : public TableTest {
  protected:
    MatchEndTest() {
        MatchEndClips::registerAll();
        LobbySelection::reset();
        UserCredit::userCoinsCache = -1;
        // Nobody signed in: an app test run before this one may have left its sign-in behind.
        LoginScreen::loggedIn = false;
    }
    ~MatchEndTest() override {
        // A sign-in a test opened goes with the test's connection.
        LoginScreen::clearInstance();
        LobbySelection::reset();
        UserCredit::userCoinsCache = -1;
        RemoteConfigFirebase::reset();
        ScreenHooks::reset();
    }
    /// Remote values for the rest of the test.
    void remote(std::map<std::string, std::string> values) {
        config = FakeRemoteConfig::start(std::move(values));
    }
    static pf::DisplayObjectPtr find(const pf::DisplayObjectContainer& in, const std::string& name) {
        return findChild(in, name);
    }
    template <class T = pf::DisplayObject>
    static std::shared_ptr<T> findAs(const pf::DisplayObjectContainer& in, const std::string& name) {
        return std::dynamic_pointer_cast<T>(find(in, name));
    }
    static std::string textOf(const pf::DisplayObjectContainer& in, const std::string& name) {
        auto t = findAs<pf::TextField>(in, name);
        return t ? t->text() : std::string("<none>");
    }

    /// A table's avatar widget of a seat, as the table fills it when the player sits down.
    static std::shared_ptr<Avatar> seatAvatar(const std::string& nick, const std::string& seat) {
        auto a = std::make_shared<Avatar>();
        a->gotoAndStop("inGame");
        a->playerName = nick;
        a->lastName = nick;
        a->position = seat;
        return a;
    }

    std::shared_ptr<FakeRemoteConfig> config;
};

}  // namespace zt::test
