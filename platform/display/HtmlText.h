#pragma once

#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace pf {

/// The HTML subset of text fields, read into plain text with formatted
/// spans (UTF-16 indices) and written back.
class HtmlText {
  public:
    struct Span {
        int begin;
        int end;
        TextFormat format;
    };
    struct Content {
        std::string text;
        std::vector<Span> spans;
    };

    /// Unknown tags are skipped (their text is kept); base gives the format
    /// outside any tag.
    static Content parse(const std::string& html, const TextFormat& base, bool condenseWhite = false);
    static std::string write(const std::string& text, const std::vector<Span>& spans);
    static std::string escape(const std::string& text);
};

}  // namespace pf
