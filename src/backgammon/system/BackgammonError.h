#pragma once

#include <stdexcept>
#include <string>

namespace zt {

/// A misuse of the backgammon engine (a piece index out of range, a call before the game began,
/// a board that lost its integrity). A move the rules refuse is not an error: the rules answer none.
class BackgammonError : public std::runtime_error {
  public:
    explicit BackgammonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zt
