#pragma once

#include <string>
#include <vector>

namespace zt {

class DIVUUser;

/// What the terms dialog shows: the frame label of the acceptance a record
/// asks for, and the message with its anchors turned into link ranges.
class TermsText {
  public:
    struct Link {
        int begin = 0;  // UTF-16 index of the link text
        int end = 0;    // one past its last character
        std::string url;
    };
    struct Message {
        std::string text;  // without the anchor tags
        std::vector<Link> links;
    };

    /// "privacidade", "termos" or both joined with "-", "-update" when not a
    /// first login, "-land" in landscape; empty when nothing is to be accepted.
    static std::string label(bool needPrivacy, bool needTerms, bool firstLogin, bool landscape);
    /// Takes out the one or two anchors ("<a href=\"...\">text</a>"). Throws
    /// std::runtime_error for a message without a link.
    static Message parseLinks(const std::string& message);
};

}  // namespace zt
