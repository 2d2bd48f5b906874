#pragma once

#include <memory>
#include <vector>

#include "platform/native/AdPresenter.h"
#include "platform/native/FullScreenAd.h"

namespace zt::test {

/// A presenter of the advertising stand-in that keeps full-screen adverts on screen until the test acts.
class HeldPresenter : public pf::AdPresenter {
  public:
    void showFullScreen(const std::shared_ptr<pf::FullScreenAd>& ad) override { shown.push_back(ad); }
    std::vector<std::shared_ptr<pf::FullScreenAd>> shown;
};

}  // namespace zt::test
