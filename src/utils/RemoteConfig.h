#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Owner.h"
#include "platform/value/Map.h"

namespace pf {
class URLLoader;
}

namespace zt {

/// Fetches the override lines the override service holds for one bundle file
/// and hands the parsed pairs to its callback, at most once. The service
/// answers an empty body when it has nothing newer than the stored version;
/// then the stored copy is used. A request that fails hands nothing over.
class RemoteConfig {
  public:
    RemoteConfig(std::string fileName, std::function<void(const pf::Map&)> callback);
    ~RemoteConfig();

    /// The override service's address when the environment names none
    /// (ZT_BUNDLE_OVERRIDES_URL).
    static constexpr const char* DEFAULT_SERVICE_BASE = "https://config.example.com/bundles/";
    /// The address a run starts with: the environment's, else the built-in one.
    static std::string defaultServiceBase();
    /// Base address of the override service (a setting; HTTPS in production).
    /// Empty turns requests off.
    static void setServiceBase(std::string base);
    static std::string serviceBase();

    /// "key: value" lines; text after a second colon is dropped; "\n" escapes become line breaks.
    static std::shared_ptr<pf::Map> parse(const std::string& text);

    static constexpr const char* VERSION_KEY = "_CONFIG_VERSION";

    /// The request has ended (answered, failed or never started).
    bool finished() const { return finished_; }

  private:
    void onAnswer(const std::string& body);
    void onFailure(const std::string& error);
    void handOver(const std::string& text, bool fromService);

    std::string fileName_;
    std::function<void(const pf::Map&)> callback_;
    std::unique_ptr<pf::URLLoader> loader_;
    bool done_ = false;
    bool finished_ = false;
};

}  // namespace zt
