#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/native/AnalyticsParam.h"

namespace pf {

/// The analytics, crash-report and performance services stand-in. Every
/// record (event, screen, user property, user id, crash key, error, log
/// line) is kept in memory and appended as one JSON line to
/// "analytics.jsonl" in the native settings folder. Both are bounded: the
/// file turns over to "analytics.jsonl.1" past MAX_LOG_BYTES, and memory
/// keeps the latest records only.
class AnalyticsKit {
  public:
    static constexpr const char* LOG_FILE = "analytics.jsonl";
    static constexpr size_t MAX_LOG_BYTES = 1024 * 1024;
    static constexpr size_t MAX_ENTRIES = 10000;
    /// The log file's path.
    static std::string logPath();

    struct Entry {
        std::string kind;  // "event", "screen", "userProperty", "userId", "crashKey", "error", "log"
        std::string name;
        std::map<std::string, AnalyticsParam> params;
    };

    static AnalyticsKit& instance();
    static void reset();

    bool supported = true;
    bool startFails = false;
    bool initialised = false;
    bool crashCollection = false;
    bool performanceCollection = false;

    /// Starts the app services; false when they cannot start.
    bool initializeApp(const std::string& deepLinkScheme);
    /// Sends an event; its parameters keep their kinds (a number goes as a number).
    void logEvent(const std::string& name, const std::map<std::string, AnalyticsParam>& params);
    void setCurrentScreen(const std::string& name, const std::string& screenClass);
    void setUserId(const std::string& id);
    void setUserProperty(const std::string& name, const std::string& value);
    void crashSetUserId(const std::string& id);
    void crashSetCustomKey(const std::string& key, const std::string& value);
    void crashRecordError(const std::string& message);
    void crashLog(const std::string& line);
    void setCrashCollectionEnabled(bool on) { crashCollection = on; }
    void setPerformanceCollectionEnabled(bool on) { performanceCollection = on; }

    const std::vector<Entry>& entries() const { return entries_; }
    /// The events of one name, in order.
    std::vector<Entry> events(const std::string& name) const;
    std::string userProperty(const std::string& name) const;
    void clear() { entries_.clear(); }

  private:
    AnalyticsKit();
    void add(Entry e);
    std::vector<Entry> entries_;
};

}  // namespace pf
