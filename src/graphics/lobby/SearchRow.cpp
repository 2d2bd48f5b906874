#include "graphics/lobby/SearchRow.h"

#include <vector>

namespace zt {

namespace {

constexpr size_t LONG_FIELDS = 9;

std::vector<std::string> searchRowSplit(const std::string& row) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = row.find(':', from);
        out.push_back(row.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

bool isFlag(const std::string& s) {
    return s == "true" || s == "false";
}

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::string join(const std::vector<std::string>& f, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < f.size(); ++i) out += (i ? ":" : "") + f[i];
    return out;
}

}  // namespace

int SearchRow::table() const {
    if (!isNumber(tableText) || tableText.size() > 9) return 0;
    const int n = std::stoi(tableText);
    return n > 0 ? n : 0;
}

SearchRow SearchRow::parse(const std::string& text) {
    SearchRow r;
    std::vector<std::string> f = searchRowSplit(text);
    const size_t n = f.size();
    // A row of more fields than the long form has a ":" in its nick: the eight fields after the nick
    // are the last eight.
    if (n > LONG_FIELDS) {
        const size_t extra = n - LONG_FIELDS;
        std::vector<std::string> g{join(f, extra + 1)};
        g.insert(g.end(), f.begin() + static_cast<long>(extra + 1), f.end());
        f = std::move(g);
    } else if (n > 3 && n < LONG_FIELDS) {
        // Short of the long form: either a long row that lacks its last fields (a table number fourth,
        // a flag fifth) or a short row whose nick holds ":" (two flags last).
        const bool looksLong = isNumber(f[3]) && (n == 4 || isFlag(f[4]));
        if (!looksLong && isFlag(f[n - 1]) && isFlag(f[n - 2])) {
            std::vector<std::string> g{join(f, n - 2), f[n - 2], f[n - 1]};
            f = std::move(g);
        }
    }
    auto at = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
    r.nick = at(0);
    if (f.size() > 3) {
        r.longForm = true;
        r.game = at(1);
        r.room = at(2);
        r.tableText = at(3);
        r.online = at(4) == "true";
        r.running = at(5) == "true";
        r.isFriend = at(6) == "true";
        r.roomType = at(7);
        r.gameType = at(8);
    } else {
        r.online = at(1) == "true";
        r.isFriend = at(2) == "true";
    }
    return r;
}

}  // namespace zt
