/*
 * Writes down each call the engine makes, lets onCall react to it, and turns the record into names
 * and texts a test can compare. The queries all walk the same calls vector, so they cover
 * everything since the last clear().
 */
#include "TrucoTableDouble.h"

#include <algorithm>

namespace zt::test {

namespace {

std::string valueText(const pf::Value& v) {
    if (v.isList()) return "[" + v.list()->join(",") + "]";
    if (v.isMap()) return v.map()->toJSON();
    return v.toText();
}

}  // namespace

std::string TrucoTableDouble::Call::text() const {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + valueText(args[i]);
    return out + ")";
}

pf::Value TrucoTableDouble::call(const std::string& method, const pf::List& args) {
    calls.push_back({method, args});
    // The hook gets a copy, since a nested call() or a clear() inside it would leave a reference
    // into the vector dangling.
    const Call copy = calls.back();
    if (onCall) onCall(copy);
    // Read after the hook has run, so a botIndexes the hook replaces is the one returned.
    if (method == "getMapByPositionOfOfflineBotsIndex") return pf::Value(botIndexes);
    return {};
}

std::vector<std::string> TrucoTableDouble::names(const std::vector<std::string>& only) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (only.empty() || std::find(only.begin(), only.end(), c.method) != only.end())
            out.push_back(c.method);
    return out;
}

std::vector<std::string> TrucoTableDouble::texts(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.method == method) out.push_back(c.text());
    return out;
}

size_t TrucoTableDouble::count(const std::string& method) const {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
}

TrucoTableDouble::Call TrucoTableDouble::last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return *it;
    return {};
}

}  // namespace zt::test
