#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/tween/Tweenable.h"

namespace pf {

/// Named numbers with a change callback: the simplest tweenable target.
class TweenValues : public Tweenable {
  public:
    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;
    double get(const std::string& prop, double fallback = 0) const;
    void set(const std::string& prop, double value) { setNumber(prop, value); }
    /// Called after every change with the property and its new value.
    std::function<void(const std::string&, double)> onChange;

  private:
    std::map<std::string, double, std::less<>> values_;
};

}  // namespace pf
