/*
 * Keeps one user's private messaging in a key-value store: histories, partners, unread counts,
 * silenced partners and notifications, each under a key built from the aliases. Changes go through
 * a read of the stored value, a rebuilt or copied list and a write that by default saves at once.
 * Readers skip entries of the wrong shape instead of failing, so a damaged record costs itself and
 * not the list. The line functions at the end turn notifications into ";"-joined text and back,
 * and need no instance.
 */
#include "graphics/chat/messaging/PrivateMessages.h"

#include <algorithm>
#include <cstdlib>

#include "utils/Register.h"

namespace zt {

namespace {

constexpr const char* HEX = "0123456789ABCDEF";

// Escapes what splitFields treats as special, so the two must change together: a;b\c becomes
// a\;b\\c.
std::string escapeField(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == ';' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

/// Splits at ";" that no "\" escapes, undoing the escapes.
std::vector<std::string> splitFields(const std::string& line) {
    // Starts with one empty field, so an empty line yields one field, and "a;" yields "a" and an
    // empty one.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash counts as an escape only before ";" or another backslash. Elsewhere, and at
        // the end of the line, it stays as text, which lets unescaped lines with stray backslashes
        // through unchanged.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == ';' || line[i + 1] == '\\')) {
            out.back() += line[++i];
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// "0x00FF00" and "65280" both give 65280. Text that does not start with a number gives 0, as
// strtol reports no error here.
int32_t parseColour(const std::string& s) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return static_cast<int32_t>(std::strtol(s.c_str() + 2, nullptr, 16));
    return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10));
}

}  // namespace

std::string PrivateMessages::escapeAlias(const std::string& alias, char separator) {
    std::string out;
    out.reserve(alias.size());
    for (char c : alias) {
        // "%" is escaped along with the separator; otherwise an alias that already contains "%5F"
        // would get the same key as one with "_" in that place.
        if (c == '%' || c == separator) {
            // The unsigned cast keeps the index into HEX within 0 to 15 even for a char above 127.
            // For "_" (0x5F) the two digits are 5 and F, giving "%5F".
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            out += HEX[u >> 4];
            out += HEX[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// The partner comes first here, unlike in the unread and silence keys: user "ana" with partner
// "bia_caio" gives "falatrix_msg_bia%5Fcaio_ana". Changing the order or the escaping would orphan
// the histories already stored.
std::string PrivateMessages::historyKey(const std::string& me, const std::string& partner) {
    return "falatrix_msg_" + escapeAlias(partner, '_') + "_" + escapeAlias(me, '_');
}
// One alias and a fixed ending cannot be split two ways, so nothing is escaped.
std::string PrivateMessages::partnersKey(const std::string& me) {
    return me + "_chat_nicks";
}
std::string PrivateMessages::unreadKey(const std::string& me, const std::string& partner) {
    return "unread_messages_" + escapeAlias(me, '_') + "_" + escapeAlias(partner, '_');
}
// Joined by "-", so "_" stays as it is and "-" is escaped: "a_b" and "c-d" give
// "silence_a_b-c%2Dd".
std::string PrivateMessages::silenceKey(const std::string& me, const std::string& partner) {
    return "silence_" + escapeAlias(me, '-') + "-" + escapeAlias(partner, '-');
}
std::string PrivateMessages::notificationsKey(const std::string& me) {
    return "local_notification_" + me;
}

// The store is held by reference and must outlive this object.
PrivateMessages::PrivateMessages(Register& store, std::string me) : store_(store), me_(std::move(me)) {}

// Callers dereference the result unchecked, so a missing key, another type or a null list must all
// come back as an empty list.
pf::ListPtr PrivateMessages::readList(const std::string& key) const {
    pf::Value v = store_.getValue(key);
    return v.isList() && v.list() ? v.list() : pf::List::make();
}

void PrivateMessages::write(const std::string& key, pf::Value value, bool save) {
    store_.setValue(key, std::move(value));
    if (save) store_.save();
}

// ---------------------------------------------------------------- histories

std::vector<MessageRecord> PrivateMessages::history(const std::string& partner) const {
    std::vector<MessageRecord> out;
    auto list = readList(historyKey(me_, partner));
    for (const auto& item : *list) {
        // A record needs text, the sent flag and the time; a shorter one is left out of the result
        // but stays in the store.
        if (!item.isList() || !item.list() || item.list()->size() < 3) continue;
        const auto& r = *item.list();
        out.push_back({r[0].toText(), r[1].toBoolean(), r[2].toNumber()});
    }
    return out;
}

void PrivateMessages::appendMessage(const std::string& partner, const std::string& text, bool mine,
                                    double time) {
    const std::string key = historyKey(me_, partner);
    // Pushes onto a copy, so the list that readList handed out is not altered before the write.
    // The partner list and the unread count are not touched here.
    auto list = std::make_shared<pf::List>(*readList(key));
    list->push(pf::Value::list({pf::Value(text), pf::Value(mine), pf::Value::number(time)}));
    write(key, pf::Value(list));
}

void PrivateMessages::storeReceived(const std::string& partner, const std::string& text, double time) {
    appendMessage(partner, text, false, time);
}

void PrivateMessages::storeSent(const std::string& partner, const std::string& text, double time) {
    appendMessage(partner, text, true, time);
}

// The history key stays, holding an empty list. A partner who is not on the list ends the method
// after that first write; the unread count and the silence setting are left as they were.
void PrivateMessages::clearConversation(const std::string& partner) {
    write(historyKey(me_, partner), pf::Value(pf::List::make()));
    auto names = partners();
    auto it = std::find(names.begin(), names.end(), partner);
    if (it == names.end()) return;
    names.erase(it);
    auto list = pf::List::make();
    for (auto& n : names) list->push(pf::Value(n));
    write(partnersKey(me_), pf::Value(list));
}

// ---------------------------------------------------------------- partners

std::vector<std::string> PrivateMessages::partners() const {
    std::vector<std::string> out;
    // Held in a local: a range-for over a temporary pointer would free the list before its body runs.
    const pf::ListPtr list = readList(partnersKey(me_));
    for (const auto& v : *list)
        if (v.isText()) out.push_back(v.toText());
    return out;
}

// A known partner keeps its place and causes no write; a new one goes to the end. The list is
// rebuilt from partners(), so entries that are not text drop out.
void PrivateMessages::addPartner(const std::string& partner) {
    auto names = partners();
    if (std::find(names.begin(), names.end(), partner) != names.end()) return;
    auto list = pf::List::make();
    for (auto& n : names) list->push(pf::Value(n));
    list->push(pf::Value(partner));
    write(partnersKey(me_), pf::Value(list));
}

// ---------------------------------------------------------------- unread counts and silence

int PrivateMessages::unread(const std::string& partner) const {
    pf::Value v = store_.getValue(unreadKey(me_, partner));
    // A missing count reads 0 and a negative one is raised to 0, so countUnread goes on from 0 to
    // 1 in both cases.
    return v.isNullish() ? 0 : std::max(0, v.toInt());
}

void PrivateMessages::countUnread(const std::string& partner) {
    write(unreadKey(me_, partner), pf::Value::integer(unread(partner) + 1));
}

void PrivateMessages::resetUnread(const std::string& partner, bool save) {
    write(unreadKey(me_, partner), pf::Value::integer(0), save);
}

bool PrivateMessages::silenced(const std::string& partner) const {
    pf::Value v = store_.getValue(silenceKey(me_, partner));
    // Only a stored Bool counts, so a missing key means not silenced and the first toggle stores
    // true.
    return v.kind() == pf::Value::Kind::Bool && v.toBoolean();
}

void PrivateMessages::toggleSilence(const std::string& partner) {
    write(silenceKey(me_, partner), pf::Value(!silenced(partner)));
}

// ---------------------------------------------------------------- notifications

std::vector<NotificationRecord> PrivateMessages::notifications() const {
    std::vector<NotificationRecord> out;
    const pf::ListPtr list = readList(notificationsKey(me_));
    for (const auto& item : *list) {
        // Four fields are required. The category is the optional fifth, and without it the record
        // keeps its default "social".
        if (!item.isList() || !item.list() || item.list()->size() < 4) continue;
        const auto& r = *item.list();
        NotificationRecord n{r[0].toText(), r[1].toInt(), r[2].toText(), r[3].toText()};
        if (r.size() > 4 && r[4].isText()) n.category = r[4].toText();
        out.push_back(std::move(n));
    }
    return out;
}

bool PrivateMessages::hasNotificationOf(const std::string& sender) const {
    auto all = notifications();
    return std::any_of(all.begin(), all.end(),
                       [&](const NotificationRecord& n) { return n.sender == sender; });
}

// Adds without looking for duplicates; a caller that wants one record per sender asks
// hasNotificationOf first.
void PrivateMessages::addNotification(const NotificationRecord& r) {
    const std::string key = notificationsKey(me_);
    auto list = std::make_shared<pf::List>(*readList(key));
    list->push(pf::Value::list({pf::Value(r.text), pf::Value::integer(r.colour), pf::Value(r.link),
                                pf::Value(r.sender), pf::Value(r.category)}));
    write(key, pf::Value(list));
}

void PrivateMessages::removeNotificationsOf(const std::string& sender, bool save) {
    const std::string key = notificationsKey(me_);
    if (!store_.hasKey(key)) return;
    auto kept = pf::List::make();
    const pf::ListPtr stored = readList(key);
    for (const auto& item : *stored) {
        // Entries too short to hold a sender match nobody and are kept, although notifications()
        // skips them.
        const bool ofSender =
            item.isList() && item.list() && item.list()->size() > 3 && (*item.list())[3].toText() == sender;
        if (!ofSender) kept->push(item);
    }
    write(key, pf::Value(kept), save);
}

// ---------------------------------------------------------------- status

std::string PrivateMessages::status(const Register& store) {
    const std::string s = store.getString(STATUS_KEY, "ONLINE");
    // Any other stored value reads as "ONLINE". The check sits here because storeStatus writes
    // whatever it is given.
    return s == "OFFLINE" || s == "INVISIBLE" ? s : "ONLINE";
}

void PrivateMessages::storeStatus(Register& store, const std::string& status) {
    store.setValue(STATUS_KEY, pf::Value(status));
    store.save();
}

// ---------------------------------------------------------------- notification lines

std::string PrivateMessages::toLine(const NotificationRecord& r, bool withCategory) {
    // The colour is written in decimal and needs no escaping: text "Hi; you" with colour 65280
    // starts the line as Hi\; you;65280;
    std::string line = escapeField(r.text) + ";" + std::to_string(r.colour) + ";" + escapeField(r.link) +
                       ";" + escapeField(r.sender);
    if (withCategory) line += ";" + escapeField(r.category);
    return line;
}

NotificationRecord PrivateMessages::fromLine(const std::string& line) {
    auto f = splitFields(line);
    // Pads to five fields so that the indexing below stays in range; further fields are ignored.
    // "Hi;0x00FF00" gives colour 65280, an empty link and sender, and the category "social".
    f.resize(std::max<size_t>(f.size(), 5));
    NotificationRecord r{f[0], parseColour(f[1]), f[2], f[3], f[4]};
    if (r.category.empty()) r.category = CATEGORY;
    return r;
}

}  // namespace zt
