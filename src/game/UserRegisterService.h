#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/value/Map.h"

namespace zt {

class DIVUUser;

/// The app's client of the site's account services that do not go through
/// the game server: account creation (signed with HMAC-SHA256 under the key
/// the site shares), nick availability and the password-recovery e-mail.
/// Every request answers its caller exactly once, failures included.
class UserRegisterService {
  public:
    /// The configuration key of the signing key shared with the site.
    static constexpr const char* SIGN_KEY_SETTING = "register_sign_key";
    static constexpr const char* UNKNOWN_ADDRESS_ANSWER =
        "O endere&ccedil;o de e-mail fornecido n&atilde;o consta em nosso banco de dados.";

    using OnUser = std::function<void(const std::shared_ptr<DIVUUser>& user)>;
    /// A message key of the bundle, or none.
    using OnError = std::function<void(const std::optional<std::string>& key)>;
    using OnFlag = std::function<void(bool ok, const std::string& text)>;

    /// The site's base address (ends in "/").
    static std::string getSiteUrl();
    /// HMAC-SHA256 of the message's UTF-8 bytes under the key's, as 64
    /// upper-case hexadecimal digits; none when it cannot be computed.
    static std::optional<std::string> hashHmac(const std::string& key, const std::string& message);
    static std::string base64(const std::string& bytes);

    /// Creates an account; a refusal of the site ends in onError. A transport failure, an empty
    /// answer or an address that is not secure is only logged: the caller ends its own waiting.
    static void registerUser(const std::string& email, const std::string& password, OnUser onOk,
                             OnError onError);
    /// Whether a nick is free; the answer carries the nick asked for. A transport failure is only
    /// logged.
    static void isNickAvailable(const std::string& nick, OnFlag onResponse);
    /// Asks for the recovery e-mail of an address or a nick; the answer is the success flag and the
    /// address the mail went to. A transport failure is only logged.
    static void sendForgotPassEmail(const std::string& emailOrNick, OnFlag onResponse);

    /// The flat reader of the site's one-level answers.
    static pf::MapPtr jsonToMap(const std::string& text);
    /// The message key of an HTTP status or a site error code; none when unknown.
    static std::optional<std::string> errorKey(int code);
    /// The site address is secure (HTTPS), or plain HTTP to this machine only.
    static bool isAllowedAddress(const std::string& url);
};

}  // namespace zt
