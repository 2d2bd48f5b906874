#pragma once

#include "platform/value/Value.h"

namespace zt {

class BackgammonSystem;

/// How the backgammon referee lives on the background worker: made there from [game key, user
/// record], or handed over from a save, it gets the worker's timers, the app's facts and a proxy
/// to the board screen registered on the UI thread under SCREEN_CLASS.
class BackgammonWorker {
  public:
    /// The name the board screen registers itself under for the referee's calls.
    static constexpr const char* SCREEN_CLASS = "com.nordel.mobile.backgammon.BackgammonGameScreen";

    /// Tells the worker how to make and take up the referee (once, before the worker starts).
    static void install();
    /// Gives a referee on the worker its links; the user record names the user's seat.
    static void attach(BackgammonSystem& referee, const pf::Value& user);
};

}  // namespace zt
