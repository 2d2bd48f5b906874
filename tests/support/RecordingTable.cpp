/*
 * Logs the calls made on the table and answers queries by scanning that log in call order. A call
 * is logged first, then shown to the onCall reaction, and only then answered, so the reaction
 * finds its own call already in the log and can change what the answer depends on.
 */
#include "support/RecordingTable.h"

#include <algorithm>

#include "platform/value/Map.h"

namespace zt::test {

namespace {

std::string valueText(const pf::Value& v) {
    if (v.isList()) return "[" + v.list()->join(",") + "]";
    if (v.isMap()) return v.map()->toJSON();
    return v.toText();
}

}  // namespace

std::string RecordingTable::Call::text() const {
    std::string out = method + "(";
    // The comma goes before each argument but the first, so a call without arguments reads
    // "method()".
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + valueText(args[i]);
    return out + ")";
}

pf::Value RecordingTable::call(const std::string& method, const pf::List& args) {
    calls.push_back({method, args});
    // A copy: the reaction may call the table again.
    const Call copy = calls.back();
    // Calls the reaction makes are logged after this one but answered before it.
    if (onCall) onCall(copy);
    return answer(method, args);
}

pf::Value RecordingTable::answer(const std::string&, const pf::List&) {
    return {};
}

size_t RecordingTable::count(const std::string& method) const {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
}

RecordingTable::Call RecordingTable::last(const std::string& method) const {
    // Scans from the back, so the first match is the most recent call.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return *it;
    return {};
}

std::vector<RecordingTable::Call> RecordingTable::all(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.method == method) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingTable::names(const std::vector<std::string>& only) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (only.empty() || std::find(only.begin(), only.end(), c.method) != only.end())
            out.push_back(c.method);
    return out;
}

std::vector<std::string> RecordingTable::texts(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.method == method) out.push_back(c.text());
    return out;
}

}  // namespace zt::test
