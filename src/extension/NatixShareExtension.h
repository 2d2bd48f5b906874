#pragma once

#include "extension/ShareExtension.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Sharing through the platform's native share service: the share sheet,
/// direct shares to installed apps and posts to a social network.
class NatixShareExtension : public ShareExtension {
  public:
    NatixShareExtension();
    void share(const std::string& text, const Image& image, const std::string& url) override;
    void shareApp(const std::string& target, const std::string& text, const Image& image,
                  const std::string& url) override;
    bool isAppInstalled(const std::string& target) override;

    /// The app package of a target, empty for the share sheet.
    static std::string packageOf(const std::string& target);

  private:
    pf::Owner owner_;
};

}  // namespace zt
