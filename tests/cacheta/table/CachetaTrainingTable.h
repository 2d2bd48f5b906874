/*
 * Prepares the clips, the facts and a signed-in user before a test, and diverts the end screen's
 * data into a field that derived tests poll to learn that the game is over.
 */
#pragma once

#include <memory>
#include <string>

#include "../../graphics/table/TableFixture.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/system/CachetaFacts.h"
#include "graphics/screen/ScreenHooks.h"
#include "support/TrainingSetup.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// The rummy table in the training room of a signed-in user, its end screen recorded instead of shown.
class CachetaTrainingTable : public TableTest {
  protected:
    CachetaTrainingTable() {
        CachetaClips::registerAll();
        CachetaFacts::installWorker();
        ResourceBundle::offlineGames = "cacheta,pifpaf,chinchon,ginrummy";
        signIn();
        // Starts from the hooks already installed, so only the end screen changes.
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenPtr {
            finalInfo = info;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
    }
    ~CachetaTrainingTable() override {
        // A table already off its parent is not closed again.
        if (table && table->parentScreen()) table->close(false);
        // The installed hook captures this fixture, so it must not outlive it.
        ScreenHooks::set({});
    }

    std::shared_ptr<CachetaGameScreen> table;
    pf::MapPtr finalInfo;
};

}  // namespace zt::test
