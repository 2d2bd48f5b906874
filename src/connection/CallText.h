#pragma once

#include <string>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// The text of call arguments in traces and error lines, with secrets masked.
class CallText {
  public:
    static constexpr const char* MASK = "****";
    /// The whole argument text is cut past this many bytes: far above any honest call, it keeps a
    /// hostile server's frames of many megabytes from flooding the console and the log panel.
    static constexpr size_t MAX_LINE_BYTES = 1024 * 1024;

    /// List elements formatted and joined by ", "; any other value by its own text.
    static std::string argsToString(const pf::Value& arguments);
    static std::string argsToString(const pf::List& arguments);
    /// The arguments of a call named "Handler.method", with its password and
    /// token arguments masked, as argsToString gives them.
    static std::string maskedArgs(const std::string& method, const pf::List& arguments);
    /// Whether argument i of that call is a secret.
    static bool isSecret(const std::string& method, size_t i);

  private:
    /// One argument's text; lists stop once their text passes room bytes.
    static std::string element(const pf::Value& v, size_t room);
    static std::string quoted(const std::string& text);
    static void append(std::string& out, const std::string& piece);
};

}  // namespace zt
