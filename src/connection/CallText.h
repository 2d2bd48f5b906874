#pragma once

#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The text of call arguments in traces and error lines, with secrets masked.
class CallText {
  public:
    static constexpr const char* MASK = "****";

    /// List elements formatted and joined by ", "; any other value by its own text.
    static std::string argsToString(const pf::Value& arguments);
    static std::string argsToString(const pf::List& arguments);
    /// The arguments of a call named "Handler.method", with its password and
    /// token arguments masked, as argsToString gives them.
    static std::string maskedArgs(const std::string& method, const pf::List& arguments);
    /// Whether argument i of that call is a secret.
    static bool isSecret(const std::string& method, size_t i);

  private:
    static std::string element(const pf::Value& v);
};

}  // namespace zt
