#pragma once

#include <string>
#include <vector>

namespace pf {

/// The runtime's rule of allowed characters for input fields: listed
/// characters and ranges ("a-z"), "^" switching to characters that are
/// refused, and "\" escaping the next character ("\-", "\^", "\\").
class TextRestrict {
  public:
    explicit TextRestrict(const std::string& rule);
    bool allows(char32_t cp) const;

  private:
    struct Range {
        char32_t from;
        char32_t to;
        bool allow;
    };
    std::vector<Range> ranges_;
    bool anyAllowList_ = false;
};

}  // namespace pf
