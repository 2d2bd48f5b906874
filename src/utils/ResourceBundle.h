#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/value/Map.h"

namespace zt {

class RemoteConfig;

/// A properties bundle (key=value per line, "{0}" placeholders): the one
/// configuration bundle and the message bundle of each locale. Owns the
/// user's locale. Sends "complete" once its file has been parsed.
class ResourceBundle : public pf::EventDispatcher {
  public:
    static constexpr const char* BASE_LOCALE = "_pt_BR";
    static constexpr const char* NO_HAVS = "NO HAVS";
    static constexpr const char* CONFIG_FILE = "res/bundles/config_pt_BR.properties";

    /// The six locale codes and the chooser's labels, index for index.
    static const std::vector<std::string>& availableLangs();
    static const std::vector<std::string>& availableLangsLabel();
    /// "res/bundles/messages_pt_BR.properties" for "_pt_BR".
    static std::string messagesFile(const std::string& locale);

    /// Reads the file (relative to the app's file area) and asks the override
    /// service for its file name. The worker copy reads and requests nothing.
    ResourceBundle(const std::string& filePath, const std::string& locale, bool config = false);
    ~ResourceBundle() override;

    static std::shared_ptr<ResourceBundle> getConfig();
    static std::shared_ptr<ResourceBundle> getMessages(bool useBase = false);

    /// The lookup with fallback to the base locale and placeholders; a list
    /// argument gives each of its elements.
    std::string getString(const std::string& key, const std::vector<pf::Value>& args = {}) const;
    /// The user's message of the key with its arguments.
    template <class... A>
    static std::string get(const std::string& key, const A&... args) {
        return getMessages()->getString(key, {pf::Value(args)...});
    }
    /// This bundle's own value; the default when absent, empty or "NO HAVS".
    /// No environment suffix, no fallback.
    std::string getEntry(const std::string& key, const std::string& defaultValue = {}) const;
    std::optional<std::string> getKeyByValue(const std::string& text) const;
    bool isLoaded() const { return loaded_; }
    const std::string& bundleLocale() const { return bundleLocale_; }
    bool isConfig() const { return config_; }
    const pf::Map& map() const { return map_; }

    static std::string getConf(const std::string& key, const std::string& defaultValue = {});
    static double getConfNumber(const std::string& key, double defaultValue = 0);
    static std::vector<std::string> getConfList(const std::string& key);
    static bool isConfEnabled(const std::string& key);
    static std::string getSite();
    /// A page of the site: its address and the path joined by exactly one slash, however either
    /// side writes it ("https://site/" and "/download/term" give "https://site/download/term").
    static std::string siteLink(const std::string& path);

    static void initFromMap(const pf::Map& map);
    static void resetBundles();

    static std::string getUserPreferredLocale();
    static void setUserPreferredLocale(const std::string& label);
    static bool isCurrentLocale(const std::string& label);
    static bool needTranslation();
    static std::string getLocaleFrame();
    static std::string getRulesLocale();
    static std::string getI18nMessage(const std::string& baseText);
    static std::string getMessageTranslatedToBaseLocale(const std::string& userText);

    /// Puts override pairs into the map (and the inverse map of a message bundle).
    void mergeOverrides(const pf::Map& pairs);
    /// Parses properties text into this bundle.
    void parse(const std::string& text);

    /// The text of a missing message: empty in production, "NO HAVS" when a test environment is forced.
    static std::string missingText();

    // Class-wide state the shell fills at start-up.
    static std::string currentLocale;
    static std::optional<std::string> userPreferredLocale;
    static std::string unlockedGames;
    static std::string offlineGames;
    static std::string portraitGames;
    static std::string gamesWithAchievements;

    /// Gives the logger its level sources: the environment, remote
    /// configuration and this class's getConf. Done when the configuration
    /// bundle is first made.
    static void installLoggerHooks();

    /// Forgets every bundle and the held locales (tests, and a fresh start).
    static void resetAll();

  private:
    void load(const std::string& filePath);

    std::string bundleLocale_;
    bool config_;
    bool loaded_ = false;
    pf::Map map_;
    pf::Map inverseMap_;
    pf::Owner owner_;
    std::unique_ptr<RemoteConfig> remote_;
};

}  // namespace zt
