#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pf {

/// A target of tweens that is not a display object (a sound's volume, a
/// counter shown in a label): named numbers read and written by name.
class Tweenable {
  public:
    Tweenable() : life_(std::make_shared<const char>(0)) {}
    virtual ~Tweenable() = default;
    Tweenable(const Tweenable&) = delete;
    Tweenable& operator=(const Tweenable&) = delete;

    virtual bool getNumber(std::string_view prop, double& out) const = 0;
    virtual bool setNumber(std::string_view prop, double value) = 0;
    /// Alive while the object lives; tweens stop when it goes.
    std::weak_ptr<const void> lifeToken() const { return life_; }

  private:
    std::shared_ptr<const char> life_;
};

}  // namespace pf
