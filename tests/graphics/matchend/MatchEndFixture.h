#pragma once

#include <map>
#include <memory>
#include <string>

#include "../table/TableFixture.h"
#include "FindChild.h"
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
    }
    ~MatchEndTest() override {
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

    std::shared_ptr<FakeRemoteConfig> config;
};

}  // namespace zt::test
