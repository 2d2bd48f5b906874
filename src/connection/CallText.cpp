/*
 * Turns the arguments of a remote call into one line of log text and hides those listed as secret.
 * Both list forms walk the arguments in order, have element() format each one with the bytes still
 * free in the line, and hand the piece to append(), which keeps the total limit. maskedArgs() asks
 * isSecret() before formatting, so a secret's value never reaches the text. The secret tables are
 * constant and no state is kept between calls.
 */
#include "connection/CallText.h"

#include <string_view>

#include "platform/value/ByteArray.h"

namespace zt {

namespace {
// Password and token arguments (by position, as bits) of the calls that carry
// them. Plain arrays with nothing to destroy: the tables are read by lines
// written while the process ends, too.
struct Secrets {
    std::string_view method;
    // Bit i stands for argument i, counted from 0: (1u << 0) | (1u << 1) is 3 and marks the first
    // two arguments.
    unsigned positions;
};
constexpr Secrets kSecretsBySentMethod[] = {
    {"MobileLoginHandler.login", 1u << 1},
    {"MobileLoginHandler.forceLogin", 1u << 1},
    {"MobileLoginHandler.changePass", (1u << 0) | (1u << 1)},
    {"MobileLoginHandler.updateUserData", 1u << 2},
    {"MobileLoginHandler.changeNick", 1u << 2},
    {"MobileLoginHandler.facebookConnect", 1u << 1},
    {"MobileLoginHandler.associateFacebookAccount", 1u << 1},
    {"MobileLoginHandler.registerGoogleGamesGuestUser", 1u << 5},
};
// Calls from the server carrying a password, by method name whatever the class.
constexpr Secrets kSecretsByReceivedMethod[] = {{"onUserRegistered", 1u << 1}};

template <size_t N>
const Secrets* findSecrets(const Secrets (&table)[N], std::string_view method) {
    for (const auto& s : table)
        if (s.method == method) return &s;
    return nullptr;
}

// Positions from 32 up answer false before the shift, since shifting a 32-bit value that far is
// undefined.
bool holds(const Secrets& s, size_t i) {
    return i < 32 && (s.positions & (1u << i)) != 0;
}

/// The longest prefix of at most n bytes that does not split a UTF-8 character.
size_t utf8Prefix(const std::string& s, size_t n) {
    if (n >= s.size()) return s.size();
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    // Continuation bytes have the form 10xxxxxx, so the cut moves back to a character's first
    // byte. For a two-byte character and n = 1 the result is 0.
    return n;
}

constexpr std::string_view kCutMark = "...";
}  // namespace

std::string CallText::quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void CallText::append(std::string& out, const std::string& piece) {
    if (out.size() >= MAX_LINE_BYTES) return;
    if (out.size() + piece.size() <= MAX_LINE_BYTES) {
        out += piece;
        return;
    }
    // The mark comes on top of the limit: with 10 bytes free, a 25-byte ASCII piece gives 10 bytes
    // plus "...", and the line ends 3 bytes over. Being full, it then stops the callers' loops.
    out += piece.substr(0, utf8Prefix(piece, MAX_LINE_BYTES - out.size()));
    out += kCutMark;
}

std::string CallText::element(const pf::Value& v, size_t room) {
    switch (v.kind()) {
        case pf::Value::Kind::Text:
            return quoted(v.text());
        case pf::Value::Kind::List: {
            const auto& l = *v.list();
            if (l.size() > 15) return " Array length: " + std::to_string(l.size());
            // Nested lists share one budget, so deep nesting cannot multiply the text.
            std::string out = "[";
            for (size_t i = 0; i < l.size(); ++i) {
                // Room is tested between elements, so one long text can still pass it; append()
                // makes the final cut.
                if (out.size() >= room) {
                    out += kCutMark;
                    break;
                }
                if (i) out += ",";
                // The test above leaves at least one free byte and the comma takes at most that
                // one, so this unsigned difference cannot wrap.
                out += element(l[i], room - out.size());
            }
            return out + "]";
        }
        case pf::Value::Kind::Bytes:
            return " byteArray: " + std::to_string(v.bytes()->length());
        case pf::Value::Kind::Undefined:
        case pf::Value::Kind::Null:
        case pf::Value::Kind::Bool:
        case pf::Value::Kind::Int:
        case pf::Value::Kind::UInt:
        case pf::Value::Kind::Number:
            return v.toText();
        default:
            return " unknown type";
    }
}

std::string CallText::argsToString(const pf::List& arguments) {
    std::string out;
    for (size_t i = 0; i < arguments.size() && out.size() < MAX_LINE_BYTES; ++i)
        append(out, (i ? ", " : "") + element(arguments[i], MAX_LINE_BYTES - out.size()));
    return out;
}

std::string CallText::argsToString(const pf::Value& arguments) {
    if (arguments.isList()) return argsToString(*arguments.list());
    return arguments.toText();
}

bool CallText::isSecret(const std::string& method, size_t i) {
    // A sent call must match by its full name, and its entry alone decides. Otherwise the part up
    // to the last dot is dropped, so "X.onUserRegistered" is looked up as "onUserRegistered" and
    // argument 1 is secret.
    if (const Secrets* sent = findSecrets(kSecretsBySentMethod, method)) return holds(*sent, i);
    auto dot = method.rfind('.');
    std::string_view bare = method;
    if (dot != std::string::npos) bare.remove_prefix(dot + 1);
    const Secrets* received = findSecrets(kSecretsByReceivedMethod, bare);
    return received && holds(*received, i);
}

std::string CallText::maskedArgs(const std::string& method, const pf::List& arguments) {
    std::string out;
    for (size_t i = 0; i < arguments.size() && out.size() < MAX_LINE_BYTES; ++i)
        append(out,
               (i ? ", " : "") + (isSecret(method, i) ? "\"" + std::string(MASK) + "\""
                                                      : element(arguments[i], MAX_LINE_BYTES - out.size())));
    return out;
}

}  // namespace zt
