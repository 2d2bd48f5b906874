#pragma once

namespace zt {

/// Gives the platform services what they ask of the screen framework (the
/// active screen, the stage facts, the spinner, the message and shared
/// dialogs, tickets, the stage picture, the lobby choices): the framework's
/// part of their screen hooks. Installed when the stage is set; the hooks of
/// the shell and of later screens are left as they are. Also lets the game
/// factory close a bingo table on top of the stack.
class PlatformServiceHooks {
  public:
    static void install();
};

}  // namespace zt
