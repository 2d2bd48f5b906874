/*
 * Talks to the account service of the site: registers a user, checks whether a nick is free and
 * asks for a password recovery mail. Each request first passes isAllowedAddress; if the address is
 * refused, an error is logged, nothing is sent and no callback runs. Answers arrive later through
 * WebRequest, and the callbacks are copied into its handlers, so they must stay valid until then.
 * A request that gets no answer is logged without a callback. The helpers sign and encode the
 * registration and read its flat JSON answer.
 */
#include "game/UserRegisterService.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "game/DIVUUser.h"
#include "game/WebRequest.h"
#include "platform/net/URLRequest.h"
#include "utils/AppShell.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& userRegisterLogger() {
    return Logger::getLogger("game::UserRegisterService");
}

std::string userRegisterLower(std::string s) {
    // The parameter is unsigned because tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> splitAt(const std::string& text, const std::regex& separator) {
    std::vector<std::string> out;
    // The -1 selects the text between the matches. An empty rest after the last separator gives no
    // piece, so "a:" split at the colon has one piece, not two.
    std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end;
    for (; it != end; ++it) out.push_back(*it);
    return out;
}

/// The host part of an address ("https://host:port/path" gives "host").
std::string hostOf(const std::string& url) {
    auto p = url.find("://");
    if (p == std::string::npos) return {};
    std::string rest = url.substr(p + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // An IPv6 host is full of colons, so brackets are handled before the port is cut off:
    // "[::1]:8080" gives "::1".
    if (!rest.empty() && rest[0] == '[') return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

std::string UserRegisterService::getSiteUrl() {
    return ResourceBundle::getSite();
}

bool UserRegisterService::isAllowedAddress(const std::string& url) {
    std::string u = userRegisterLower(url);
    if (u.rfind("https://", 0) == 0) return !hostOf(u).empty();
    if (u.rfind("http://", 0) == 0) {
        std::string host = hostOf(u);
        return host == "127.0.0.1" || host == "localhost" || host == "::1";
    }
    return false;
}

// Gives the HMAC-SHA256 as 64 upper-case hex digits, or nothing when the library fails.
std::optional<std::string> UserRegisterService::hashHmac(const std::string& key, const std::string& message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length) ||
        length == 0) {
        userRegisterLogger().error("the account request cannot be signed");
        return std::nullopt;
    }
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "AF".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::string UserRegisterService::base64(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the zero byte that
    // EVP_EncodeBlock writes at the end. Five bytes need 4 * (7 / 3) + 1 = 9, and the resize below
    // cuts the text to 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

// One table serves both the HTTP status and the errorCode in the answer's body. A code without an
// entry gives nothing, so the error callback must accept an empty value.
std::optional<std::string> UserRegisterService::errorKey(int code) {
    switch (code) {
        case 404:
        case 500:
        case 503:
            return "error";
        case 411:
        case 901:
            return "invalidMail";
        case 412:
        case 902:
            return "mailInUse";
        case 413:
        case 417:
        case 903:
        case 912:
            return "invalidPass";
        case 414:
        case 909:
            return "cantChangeNick";
        case 415:
        case 910:
            return "falseAvailable";
        case 416:
        case 911:
            return "invalidNick";
        default:
            return std::nullopt;
    }
}

pf::MapPtr UserRegisterService::jsonToMap(const std::string& text) {
    auto out = pf::Map::make();
    std::string body = ZTStringUtils::trim(text);
    // The braces are removed only when the first closing brace is also the last character.
    if (body.size() >= 2 && body.front() == '{' && body.back() == '}' && body.find('}', 1) == body.size() - 1)
        body = body.substr(1, body.size() - 2);
    // The separators swallow the quotes next to them. From "userId":"12","nick":"ann" the comma
    // leaves "userId":"12 and nick":"ann", and the colon then gives userId with 12 and nick with
    // ann, once the outer quotes are removed below.
    static const std::regex comma("\"?,\"?");
    static const std::regex colon("\"?:\"?");
    for (const auto& rawMember : splitAt(body, comma)) {
        std::string member = ZTStringUtils::trim(rawMember);
        auto pieces = splitAt(member, colon);
        // A member without a colon, or with nothing after it, is left out of the map, so a lookup
        // treats it as missing.
        if (member.find(':') == std::string::npos || pieces.size() < 2) continue;
        std::string name = ZTStringUtils::trim(pieces[0]);
        if (!name.empty() && name.front() == '"') name.erase(0, 1);
        std::string value = pieces[1];
        // Every value is stored as text, numbers included, so readers have to convert it.
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        out->put(name, ZTStringUtils::trim(value));
    }
    return out;
}

void UserRegisterService::registerUser(const std::string& emailIn, const std::string& passwordIn, OnUser onOk,
                                       OnError onError) {
    // Normalised once, here: the signature, the request and the new user all take these same
    // values, so they cannot differ by a space or a capital letter.
    const std::string email = userRegisterLower(ZTStringUtils::trim(emailIn));
    const std::string password = ZTStringUtils::trim(passwordIn);
    const std::string site = getSiteUrl();
    // The request carries the password: it leaves only over a secure line.
    if (!isAllowedAddress(site)) {
        userRegisterLogger().error("account service address is not secure; nothing is sent");
        return;
    }
    const std::string key = ResourceBundle::getConf(SIGN_KEY_SETTING);
    if (key.empty()) userRegisterLogger().error("no signing key: the account request goes unsigned");
    // Signs the email followed directly by the password, in plain form and not in base64. A
    // missing key or a failed hash leaves the field empty, and the request is still sent.
    const std::string signature = key.empty() ? std::string() : hashHmac(key, email + password).value_or("");
    pf::URLRequest request(site + "service/register");
    request.method = pf::URLRequest::POST;
    request.variables = {{"email", email},
                         {"pass", base64(password)},
                         {"origin", userRegisterLower(DeviceID::getDeviceName())},
                         {"sign_request", signature},
                         {"package_name", AppShell::getAppId()},
                         {"terms_accepted", "true"},
                         {"show_error", "true"},
                         {"body_response", "true"}};
    WebRequest::send(
        request,
        [email, password, onOk, onError](const WebRequest::Answer& a) {
            // Status 0 is handled like 200, and the body then decides.
            if (a.status != 0 && a.status != 200) {
                userRegisterLogger().error("error http status code: {}", a.status);
                if (onError) onError(errorKey(a.status));
                return;
            }
            if (a.text.empty()) return;
            auto map = jsonToMap(a.text);
            // The service can report an error inside an answer with status 200, so the code is
            // checked before a user is built. A missing code or 0 means success.
            pf::Value code = map->get("errorCode");
            if (!code.isNullish() && code.toNumber() > 0) {
                if (onError) onError(errorKey(WireNumber::toIntOr(code, 0, "the account service's errorCode")));
                return;
            }
            auto user = std::make_shared<DIVUUser>(map->get("userId").toText(), map->get("nick").toText());
            // Text made from a missing value must not pass for an id or a nick, so both are set to
            // empty here.
            if (map->get("userId").isNullish()) user->id.clear();
            if (map->get("nick").isNullish()) user->alias.clear();
            user->setPassword(password);
            user->setEmail(email);
            if (onOk) onOk(user);
        },
        [](const std::string& why) { userRegisterLogger().error("account service not reached: {}", why); });
}

void UserRegisterService::isNickAvailable(const std::string& nick, OnFlag onResponse) {
    // A nick shorter than two UTF-16 units is refused without a request, and the callback then
    // runs before this method returns.
    if (pf::utf16Length(nick) < 2) {
        if (onResponse) onResponse(false, nick);
        return;
    }
    const std::string site = getSiteUrl();
    if (!isAllowedAddress(site)) {
        userRegisterLogger().error("account service address is not secure; nothing is sent");
        return;
    }
    WebRequest::send(
        pf::URLRequest(site + "ajax/check_nick.jsp?nick=" + pf::URLRequest::escape(nick)),
        [nick, onResponse](const WebRequest::Answer& a) {
            // The nick is handed back with the answer, so a caller that checks while the user
            // types can tell which text the answer is for.
            if (onResponse) onResponse(a.text.find("<ok>") != std::string::npos, nick);
        },
        [](const std::string& why) { userRegisterLogger().warn("nick check not answered: {}", why); });
}

void UserRegisterService::sendForgotPassEmail(const std::string& text, OnFlag onResponse) {
    // Wraps the callback so that the branches below need not test for an empty one.
    auto answer = [onResponse](bool ok, const std::string& address) {
        if (onResponse) onResponse(ok, address);
    };
    const std::string site = getSiteUrl();
    if (!isAllowedAddress(site)) {
        userRegisterLogger().error("account service address is not secure; nothing is sent");
        return;
    }
    // Text with an @ is looked up as an email, anything else as a nick. Escaping keeps characters
    // such as & from starting another parameter.
    std::string query =
        (text.find('@') != std::string::npos ? "email=" : "nick=") + pf::URLRequest::escape(text);
    WebRequest::send(
        pf::URLRequest(site + "ajax/forgotpassPremium.jsp?" + query),
        [answer](const WebRequest::Answer& a) {
            std::string body = ZTStringUtils::trim(a.text);
            if (body == UNKNOWN_ADDRESS_ANSWER) return answer(false, "");
            std::vector<std::string> pieces;
            size_t start = 0;
            // Splits at each semicolon and keeps empty pieces, so even an empty body gives one
            // piece and pieces[0] below exists.
            for (;;) {
                size_t p = body.find(';', start);
                pieces.push_back(body.substr(start, p == std::string::npos ? std::string::npos : p - start));
                if (p == std::string::npos) break;
                start = p + 1;
            }
            // A second piece is passed on as the address: "x;abc" answers true with "abc". A lone
            // "<ok>" answers true with no address, and any other single piece answers false.
            if (pieces.size() >= 2) return answer(true, pieces[1]);
            answer(pieces[0] == "<ok>", "");
        },
        [](const std::string& why) { userRegisterLogger().warn("password recovery not sent: {}", why); });
}

}  // namespace zt
