/*
 * Records analytics and crash calls through one funnel: the public setters build an Entry and pass
 * it to add(), which writes a JSON line to the log and then keeps the entry in memory. The query
 * methods read memory only, so they see neither earlier runs nor entries already dropped.
 */
#include "platform/native/AnalyticsKit.h"

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<AnalyticsKit>& analyticsKitSlot() {
    static std::unique_ptr<AnalyticsKit> k;
    return k;
}
}  // namespace

AnalyticsKit& AnalyticsKit::instance() {
    if (!analyticsKitSlot()) analyticsKitSlot().reset(new AnalyticsKit());
    return *analyticsKitSlot();
}

void AnalyticsKit::reset() {
    analyticsKitSlot().reset();
}

AnalyticsKit::AnalyticsKit() {
    auto j = NativeSettings::read("analytics");
    supported = NativeSettings::flag(j, "supported", supported);
    startFails = NativeSettings::flag(j, "startFails", startFails);
}

// A failed start leaves initialised as it was. Recording does not depend on that flag.
bool AnalyticsKit::initializeApp(const std::string&) {
    if (startFails) return false;
    initialised = true;
    return true;
}

std::string AnalyticsKit::logPath() {
    return NativeSettings::folder() + "/" + LOG_FILE;
}

// The order of the tests keeps each parameter's kind in the JSON: a text stays quoted, 3 is
// written as an integer and 2.5 as a fraction. With no private folder the file step is skipped and
// only memory is filled.
void AnalyticsKit::add(Entry e) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : e.params) {
        if (v.isText())
            params[k] = v.text();
        else if (v.isInteger())
            params[k] = v.integer();
        else
            params[k] = v.number();
    }
    nlohmann::json line{{"kind", e.kind}, {"name", e.name}, {"params", params}};
    const std::string text = line.dump() + "\n";
    if (!NativeSettings::privateFolder().empty()) {
        const std::string path = logPath();
        std::error_code ec;
        // A missing file sets ec, which skips the turnover, so the first line simply goes to the
        // log path. With 1,048,500 bytes on disk, a 100-byte line would pass the limit of
        // 1,048,576, so the file is renamed first and the line starts a new one. The rename
        // replaces an earlier ".1".
        const auto size = std::filesystem::file_size(path, ec);
        // The log keeps its last MAX_LOG_BYTES and the ones before: the older part is dropped.
        if (!ec && size + text.size() > MAX_LOG_BYTES) std::filesystem::rename(path, path + ".1", ec);
        NativeSettings::writePrivate(path, text, true);
    }
    // In memory only what tests and the inspector look at: the latest entries.
    if (entries_.size() >= MAX_ENTRIES) entries_.erase(entries_.begin(), entries_.begin() + MAX_ENTRIES / 2);
    // The entry is moved last because the JSON above still reads it. At 10000 entries the oldest
    // 5000 go in one step, leaving 5001 after this push, so the costly shift of the vector is
    // rare.
    entries_.push_back(std::move(e));
}

void AnalyticsKit::logEvent(const std::string& name, const std::map<std::string, AnalyticsParam>& params) {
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

// The latest value wins because the loop runs to the end. The result is empty when the property
// was not set or its entries have been dropped. The at() call finds its key because
// setUserProperty stores "value" with each such entry.
std::string AnalyticsKit::userProperty(const std::string& name) const {
    std::string v;
    for (const auto& e : entries_)
        if (e.kind == "userProperty" && e.name == name) v = e.params.at("value").text();
    return v;
}

}  // namespace pf
