#pragma once

namespace zt {

/// The rate-the-app prompt reaches the screens: the framework's rating overlay
/// is the prompt of the component kit, built with its star screen.
class RatingSeams {
  public:
    static void install();
};

}  // namespace zt
