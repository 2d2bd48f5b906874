#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zt {

/// The ways out to the app store and the device settings: this edition's
/// store page, the sibling apps of other editions (launched when installed,
/// else their store page) and the Settings app.
class RateUtils {
  public:
    /// The store facts that belong to the maker's store accounts.
    struct Settings {
        std::string storePackagePrefix = "com.nordel.";
        /// Brazilian, Italian, United States, Spanish and French, in this order: what stands before the
        /// store key in the app's own id ("br.com.zentaro.mobile").
        std::vector<std::string> countryPrefixes{"br.com.", "it.com.", "us.com.", "es.com.", "fr.com."};
        /// The maker's name as the store's publisher search knows it.
        std::string publisherName = "Nordel";
    };
    /// The installed-app test and the launch of the native share service.
    struct AppLauncher {
        std::function<bool(const std::string& appId, const std::string& launchLink)> isInstalled;
        std::function<bool(const std::string& launchLink)> launch;
    };

    static Settings& settings();
    static void setAppLauncher(AppLauncher launcher);

    static void goToDefaultMarketORStore();
    static void goToMarketOrStore(const std::string& game);
    static void openSettings();
    /// The store's search for every app of the maker.
    static void goToPublisherPage();

    /// "market://search?q=pub:" + the maker's publisher name.
    static std::string publisherLink();
    /// "market://details?id=" + the store application id of the key.
    static std::string storeLink(const std::string& storeKey);
    static std::string storeApplicationId(const std::string& storeKey);
};

}  // namespace zt
