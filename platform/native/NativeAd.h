#pragma once

#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace pf {

/// A native advert of the stand-in, shown with the small or medium template
/// at a rectangle. Sends loaded, error, closed and paid.
class NativeAd : public EventDispatcher {
  public:
    explicit NativeAd(std::string unitId);
    const std::string& unitId() const { return unitId_; }
    void load(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    bool show(const std::string& templ, const AdRect& rect);
    bool isVisible() const { return visible_; }
    const std::string& shownTemplate() const { return template_; }
    void destroy();
    bool destroyed() const { return destroyed_; }
    int loads() const { return loads_; }

  private:
    std::string unitId_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
    std::string template_;
    Owner owner_;
};

}  // namespace pf
