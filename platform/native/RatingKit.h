#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Owner.h"

namespace pf {

/// The app-rating service stand-in: the store's in-app review dialog and the
/// store's rating page of a package ("rating.json": "reviewSupported",
/// "reviewFails", "pageBase"). The desktop has no review dialog, so by default
/// it cannot show one; the rating page opens in the desktop browser.
class RatingKit {
  public:
    static RatingKit& instance();
    static void reset();

    /// The package the review and the rating page are about, and the prompt's own settings.
    void configure(const std::string& packageName, bool autoPrompt, bool debugMode, int daysUntilPrompt);
    bool canShowReview() const { return reviewSupported; }
    /// Asks for the review dialog; the answer (true when it could be shown) comes on a later turn.
    void requestReview(std::function<void(bool)> onAnswer);
    /// The rating page's address for the configured package.
    std::string ratingPageAddress() const;
    /// Opens the rating page in the browser; false when it could not be handed over.
    bool openRatingPage();

    bool reviewSupported = false;
    bool reviewFails = false;
    std::string pageBase = "https://play.google.com/store/apps/details?id=";

    std::string packageName;
    bool autoPrompt = true;
    bool debugMode = false;
    int daysUntilPrompt = 0;
    int reviewRequests = 0;
    std::vector<std::string> pagesOpened;

  private:
    RatingKit();
    Owner owner_;
};

}  // namespace pf
