#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../AppFixture.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NatixAnalyticsExtension.h"
#include "game/GameFactory.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "platform/native/AdPresenter.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/PushKit.h"
#include "platform/native/RemoteConfigKit.h"
#include "platform/native/UrlOpener.h"
#include "platform/native/WebViewKit.h"
#include "support/HeldPresenter.h"
#include "support/TempDir.h"
#include "utils/WebViewer.h"

namespace zt::test {

/// The whole app, as AppTest starts it, with the native stand-ins reading their settings from a
/// folder of the test's own, and links to the outside browser caught.
class AppServicesTest : public AppTest {
  protected:
    AppServicesTest() {
        pf::NativeSettings::setFolder(native.path());
        resetServices();
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
        presenter = std::make_shared<HeldPresenter>();
        pf::AdsKit::instance().setPresenter(presenter);
    }
    ~AppServicesTest() override {
        if (GameFactory::currentGame) {
            if (auto* table = dynamic_cast<Screen*>(GameFactory::currentGame.get());
                table && table->parentScreen())
                table->close(false);
            GameFactory::currentGame = nullptr;
        }
        resetServices();
        pf::UrlOpener::setLauncher({});
        pf::NativeSettings::setFolder({});
    }
    void resetServices() {
        WebViewer::closeWebView();
        ExtensionManager::reset();
        NatixAnalyticsExtension::reset();
        AdvertsExtension::resetClassState();
        pf::AdsKit::reset();
        pf::AttributionKit::reset();
        pf::PushKit::reset();
        pf::RemoteConfigKit::reset();
        pf::WebViewKit::reset();
        RemoteConfigFirebase::reset();
    }
    void writeNative(const std::string& kit, const std::string& json) {
        std::ofstream(pf::NativeSettings::pathOf(kit)) << json;
    }
    /// Opens a table of the game as the factory does, on top of the active screen.
    std::shared_ptr<GameScreen> openTable(const std::string& gameType, const std::string& roomType) {
        auto table = std::dynamic_pointer_cast<GameScreen>(
            GameFactory::createScreen(gameType, "p1", roomType, pf::Value::null(), false, 0));
        if (table && active()) active()->addScreen(table);
        return table;
    }
    /// The app runs with no game server: offline mode and the game choice.
    bool startOffline() {
        server.stop();
        start();
        return runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000);
    }
    /// A stored account signs in by itself and the game choice is up.
    bool startSignedIn() {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        start();
        return runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000);
    }

    TempDir native;
    std::shared_ptr<HeldPresenter> presenter;
    std::vector<std::string> opened;
};

}  // namespace zt::test
