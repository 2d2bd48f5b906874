#pragma once

#include <string>
#include <vector>

#include "graphics/screen/Screen.h"

namespace zt {

/// The home list of games: the edition's games as tiles, the signed-in
/// user's nick and coins or a sign-in button, and, while the app is
/// offline, the status bar that counts down to the next reconnection (a tap
/// tries at once). In offline mode only the games that play offline show.
class GameChoiceScreen : public Screen {
  public:
    GameChoiceScreen();
    std::string typeName() const override { return "GameChoiceScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::GameChoice; }

    void init() override;
    void reinit() override;
    void checkPassport() override;
    void updateCoins() override;
    void afterLogin() override;
    /// The home list is the bottom of the stack: the back key leaves it on screen.
    void goBack() override {}

    /// Applies the edition's lists to the games shown.
    static void updateGameList();
    /// 2 for bingo and 1 for the poker games where they are shown as adverts of other apps (the
    /// all-games and category editions, online, outside the developer environments and the PC
    /// edition); 0 for a game this edition plays.
    static int isAdGame(const std::string& game);
    /// Draws the games again when the game list's order changed (a game family put first).
    void updateGameOrder();
    /// Redraws the header without reloading the games.
    void drawNewsWithoutReloading();
    /// The game keys the list shows now (lower case).
    std::vector<std::string> shownGames() const;
    /// Opens the sign-in: the sign-in screen once a non-guest account was used here, else the first-login
    /// choice.
    static void openSignIn();

  private:
    void build();
    void drawGames();
    /// The games the list shows, in the game list's order.
    std::vector<std::string> gamesToShow() const;
    void drawStatusBar();
    void onGameChosen(const std::string& game);

    std::vector<std::string> shown_;
    pf::Owner layoutOwner_;
};

}  // namespace zt
