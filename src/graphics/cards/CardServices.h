#pragma once

#include <functional>

namespace pf {
class Sprite;
}

namespace zt {

/// What the card clips ask of services that belong to other parts of the app,
/// each with a working default until its owner installs the real one: whether
/// extra animations run (the table framework's setting) and the standard
/// press feedback of buttons (the screen framework's).
class CardServices {
  public:
    using ExtraAnimation = std::function<bool()>;
    using Feedback = std::function<void(pf::Sprite&)>;

    /// Default: the stored "extraAnimation" when one is stored, else on (the
    /// desktop app runs at 60 frames per second).
    static bool extraAnimation();
    /// Default: button mode with the hand cursor.
    static void addFeedback(pf::Sprite& clip);

    /// An empty function puts the default back.
    static void setExtraAnimation(ExtraAnimation f);
    static void setFeedback(Feedback f);

  private:
    static ExtraAnimation& extraAnimationHook();
    static Feedback& feedbackHook();
};

}  // namespace zt
