#pragma once

#include <memory>
#include <string>

#include "app/AppStart.h"
#include "game/GameFactory.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/LobbySelection.h"
#include "support/TrainingSetup.h"
#include "utils/ResourceBundle.h"

namespace zt::test {

/// A game's training table as the app opens it: the games installed as the app installs them (their
/// bots' searches published to the worker, their saved games' records), the training set-up shown,
/// the table made by the app's game factory for the training room and pushed on the root screen.
/// Null (with a test failure) when the factory makes no table of that class.
template <class Table>
std::shared_ptr<Table> openAppTrainingTable(Screen& root, const std::string& gameType) {
    AppStart::installGames();
    std::string game = gameType;
    for (auto& c : game) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ResourceBundle::offlineGames = game;
    showTrainingSetup(game);
    LobbySelection::selectedGameType = game;
    // As the app does before it builds a table: the table and the shared parts then agree on the
    // orientation whatever an earlier test left.
    root.orientForTable(gameType);
    auto table = std::dynamic_pointer_cast<Table>(
        GameFactory::createScreen(gameType, "p1", "TREINO", pf::Value::null()));
    EXPECT_TRUE(table) << gameType;
    if (table) root.addScreen(table);
    return table;
}

}  // namespace zt::test
