#pragma once

#include <functional>
#include <memory>

namespace zt {

class GameScreen;

/// A table closed and opened afresh in its place, as a restart that keeps the app where it is: the
/// advert goes, the table closes without showing its parent and without rotating the app, and the
/// table `make` builds becomes the current game on the active screen. The caller drops what closing
/// must not save first (its local engine).
class TableReopen {
  public:
    using Make = std::function<std::shared_ptr<GameScreen>()>;
    static void reopen(GameScreen& table, const Make& make);
    /// The same for a staff restart: the table's local system goes first, without restoring the
    /// network, and nothing is saved on closing.
    static void restart(GameScreen& table, const Make& make);
};

}  // namespace zt
