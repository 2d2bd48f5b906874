/*
 * Turns one colon-separated row of a search answer into a SearchRow. The row is split first, then
 * the number of fields decides between long and short form.
 */
#include "graphics/lobby/SearchRow.h"

#include <vector>

namespace zt {

namespace {

// Empty fields are kept so that positions hold: "a::b" gives three fields, and an empty row gives
// one empty field.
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

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

}  // namespace

int SearchRow::table() const {
    // Nine digits at most keep std::stoi within int, as 999999999 fits. Text, an empty field and
    // "-5" all give 0.
    if (!isNumber(tableText) || tableText.size() > 9) return 0;
    const int n = std::stoi(tableText);
    return n > 0 ? n : 0;
}

SearchRow SearchRow::parse(const std::string& text) {
    SearchRow r;
    const std::vector<std::string> f = searchRowSplit(text);
    auto at = [&](size_t i) { return i < f.size() ? f[i] : std::string(); };
    r.nick = at(0);
    // Four fields already make the long form; the ones still lacking read as empty or false.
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
