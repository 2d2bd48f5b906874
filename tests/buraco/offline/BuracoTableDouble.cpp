#include "BuracoTableDouble.h"

namespace zt::test {

std::string BuracoTableDouble::Call::text() const {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + args[i].toText();
    return out + ")";
}

pf::Value BuracoTableDouble::call(const std::string& method, const pf::List& args) {
    calls.push_back({method, args});
    if (onCall) onCall(calls.back());
    if (method == "checkShowTutorial") return pf::Value(false);
    return {};
}

size_t BuracoTableDouble::count(const std::string& method) const {
    size_t n = 0;
    for (const auto& c : calls)
        if (c.method == method) ++n;
    return n;
}

BuracoTableDouble::Call BuracoTableDouble::last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return *it;
    return {};
}

std::vector<BuracoTableDouble::Call> BuracoTableDouble::all(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : calls)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace zt::test
