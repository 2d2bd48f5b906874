#pragma once

#include <functional>
#include <memory>

namespace pf {
class Stage;
}

namespace zt {

class MainApp;
class PreloaderMain;

/// How the app starts on a stage: the records and clips it needs, the
/// features' and the native services' seams, then the preloader, which hands
/// over to the main class (and so to the application root).
class AppStart {
  public:
    /// Every feature's clips in the clip library (once).
    static void registerClips();
    /// Gives the shell and the screen framework the features built on them (sign-in, game choice),
    /// and the platform services every hook whose owner is built; the root installs its own seams
    /// when it is made.
    static void installSeams();
    /// Hands the game factory every game's registration, with what each game needs at start.
    static void installGames();
    /// Starts the app on the stage; onMain is told when the main class exists.
    static std::shared_ptr<PreloaderMain> start(
        pf::Stage& stage, std::function<void(const std::shared_ptr<MainApp>&)> onMain = {});
    /// Ends the app in its own order while the loop still runs: the shell, its screens and
    /// services, then what the games keep for the whole app.
    static void shutDown();
};

}  // namespace zt
