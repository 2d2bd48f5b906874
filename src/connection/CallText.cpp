#include "connection/CallText.h"

#include <map>
#include <set>

#include "platform/value/ByteArray.h"

namespace zt {

namespace {
// Password and token arguments (by position) of the calls that carry them.
const std::map<std::string, std::set<size_t>>& secretsBySentMethod() {
    static const std::map<std::string, std::set<size_t>> m = {
        {"MobileLoginHandler.login", {1}},
        {"MobileLoginHandler.forceLogin", {1}},
        {"MobileLoginHandler.changePass", {0, 1}},
        {"MobileLoginHandler.updateUserData", {2}},
        {"MobileLoginHandler.changeNick", {2}},
        {"MobileLoginHandler.facebookConnect", {1}},
        {"MobileLoginHandler.associateFacebookAccount", {1}},
        {"MobileLoginHandler.registerGoogleGamesGuestUser", {5}},
    };
    return m;
}
// Calls from the server carrying a password, by method name whatever the class.
const std::map<std::string, std::set<size_t>>& secretsByReceivedMethod() {
    static const std::map<std::string, std::set<size_t>> m = {{"onUserRegistered", {1}}};
    return m;
}
}  // namespace

std::string CallText::element(const pf::Value& v) {
    switch (v.kind()) {
        case pf::Value::Kind::Text:
            return "\"" + v.text() + "\"";
        case pf::Value::Kind::List: {
            const auto& l = *v.list();
            if (l.size() > 15) return " Array length: " + std::to_string(l.size());
            std::string out = "[";
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) out += ",";
                out += element(l[i]);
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
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i) out += ", ";
        out += element(arguments[i]);
    }
    return out;
}

std::string CallText::argsToString(const pf::Value& arguments) {
    if (arguments.isList()) return argsToString(*arguments.list());
    return arguments.toText();
}

bool CallText::isSecret(const std::string& method, size_t i) {
    auto it = secretsBySentMethod().find(method);
    if (it != secretsBySentMethod().end()) return it->second.count(i) != 0;
    auto dot = method.rfind('.');
    std::string bare = dot == std::string::npos ? method : method.substr(dot + 1);
    auto r = secretsByReceivedMethod().find(bare);
    return r != secretsByReceivedMethod().end() && r->second.count(i) != 0;
}

std::string CallText::maskedArgs(const std::string& method, const pf::List& arguments) {
    std::string out;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i) out += ", ";
        out += isSecret(method, i) ? "\"" + std::string(MASK) + "\"" : element(arguments[i]);
    }
    return out;
}

}  // namespace zt
