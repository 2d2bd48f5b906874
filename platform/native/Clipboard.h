#pragma once

#include <string>

namespace pf {

/// The system clipboard: SDL2's while a window exists (the window host has
/// started SDL video), otherwise only the text held here.
class Clipboard {
  public:
    static void setText(const std::string& text);
    static std::string text();
    static void clear() { setText(""); }
};

}  // namespace pf
