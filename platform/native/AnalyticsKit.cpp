#include "platform/native/AnalyticsKit.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AnalyticsKit>& slot() {
    static std::unique_ptr<AnalyticsKit> k;
    return k;
}
}  // namespace

AnalyticsKit& AnalyticsKit::instance() {
    if (!slot()) slot().reset(new AnalyticsKit());
    return *slot();
}

void AnalyticsKit::reset() {
    slot().reset();
}

AnalyticsKit::AnalyticsKit() {
    auto j = NativeSettings::read("analytics");
    supported = NativeSettings::flag(j, "supported", supported);
    startFails = NativeSettings::flag(j, "startFails", startFails);
}

bool AnalyticsKit::initializeApp(const std::string&) {
    if (startFails) return false;
    initialised = true;
    return true;
}

void AnalyticsKit::add(Entry e) {
    nlohmann::json line{{"kind", e.kind}, {"name", e.name}, {"params", e.params}};
    std::error_code ec;
    std::filesystem::create_directories(NativeSettings::folder(), ec);
    std::ofstream out(NativeSettings::folder() + "/analytics.jsonl", std::ios::app);
    if (out) out << line.dump() << "\n";
    entries_.push_back(std::move(e));
}

void AnalyticsKit::logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    add({"event", name, params});
}
void AnalyticsKit::setCurrentScreen(const std::string& name, const std::string& screenClass) {
    add({"screen", name, {{"screen_class", screenClass}}});
}
void AnalyticsKit::setUserId(const std::string& id) {
    add({"userId", id, {}});
}
void AnalyticsKit::setUserProperty(const std::string& name, const std::string& value) {
    add({"userProperty", name, {{"value", value}}});
}
void AnalyticsKit::crashSetUserId(const std::string& id) {
    add({"crashUserId", id, {}});
}
void AnalyticsKit::crashSetCustomKey(const std::string& key, const std::string& value) {
    add({"crashKey", key, {{"value", value}}});
}
void AnalyticsKit::crashRecordError(const std::string& message) {
    add({"error", message, {}});
}
void AnalyticsKit::crashLog(const std::string& line) {
    add({"log", line, {}});
}

std::vector<AnalyticsKit::Entry> AnalyticsKit::events(const std::string& name) const {
    std::vector<Entry> out;
    for (const auto& e : entries_)
        if (e.kind == "event" && e.name == name) out.push_back(e);
    return out;
}

std::string AnalyticsKit::userProperty(const std::string& name) const {
    std::string v;
    for (const auto& e : entries_)
        if (e.kind == "userProperty" && e.name == name) v = e.params.at("value");
    return v;
}

}  // namespace pf
