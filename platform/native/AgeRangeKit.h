#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Owner.h"

namespace pf {

/// The platform's age-range service stand-in ("agerange.json"): initialised with its default
/// provider, it answers a request with age gates by the user's status ("status", default
/// "unknown": the desktop knows nothing of the user's age), or fails ("fails", "errorText";
/// "supported" false fails every request). Answers come on a later turn.
class AgeRangeKit {
  public:
    static AgeRangeKit& instance();
    static void reset();

    void initialise() { initialised = true; }
    void requestAgeRange(const std::vector<int>& ageGates, std::function<void(const std::string& status)> onStatus,
                         std::function<void(const std::string& error)> onError);

    bool supported = true;
    bool fails = false;
    std::string status = "unknown";
    std::string errorText = "the age-range service is not available";
    bool initialised = false;
    std::vector<std::vector<int>> requests;

  private:
    AgeRangeKit();
    Owner owner_;
};

}  // namespace pf
