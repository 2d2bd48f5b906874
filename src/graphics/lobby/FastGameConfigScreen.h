#pragma once

#include <string>
#include <vector>

#include "graphics/screen/Screen.h"

namespace zt {

/// The first-access carousel: the edition's games one at a time, each with
/// its logo and three rule icons (team size and two of its rules), page
/// dots, previous and next, and a play button that starts a training match
/// against bots at once. It greets a new user in place of the game list
/// until a first deal, a sign-in or the sign-in screen ends it for good.
class FastGameConfigScreen : public Screen {
  public:
    explicit FastGameConfigScreen(std::vector<std::string> gameTypes);
    std::string typeName() const override { return "FastGameConfigScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::FastGameConfig; }
    std::string getAnalitycsScreenName() const override { return "FastGameConfigScreen"; }

    void init() override;
    void reinit() override;

    void previousGame();
    void nextGame();
    void startGame();
    void showMoreRules();

    std::vector<std::string> gameTypes;
    /// The game shown.
    std::string gameType;
    std::vector<pf::MovieClipPtr> gamePages;
    pf::DisplayObjectPtr gameLogo;
    pf::MovieClipPtr clip;

  private:
    void initScreen();
    void show(size_t index);
    void setGameLogo();
    void setGamePage(size_t index);
    void setGameRules();

    double logoY_ = 0, gamePageX_ = 0, gamePageY_ = 0, gamePageW_ = 0;
    pf::Owner layoutOwner_;
};

}  // namespace zt
