#pragma once

#include <functional>
#include <string>

namespace zt {

/// The backgammon engine's trace: every line starts with "BackGammon: ". Board dumps and the
/// steps of a search are detail lines, built only when the detail level is on.
class BackGammonLogger {
  public:
    static void log(const std::string& text);
    /// A detail line, whose text is built only when it would be written.
    static void detail(const std::function<std::string()>& text);
    static bool detailOn();
};

}  // namespace zt
