/*
 * Picks the frame label for the acceptance asked for, and turns a message with one or two HTML
 * anchors into plain text plus link ranges. parseLinks strips the anchors from left to right in
 * one working copy, so each range is measured in text whose earlier tags are already gone.
 */
#include "graphics/account/TermsText.h"

#include <stdexcept>

#include "platform/value/Value.h"

namespace zt {

// With both documents needed, a later login and landscape, this gives
// "privacidade-termos-update-land". The suffixes need a non-empty base, so the label stays empty
// when nothing is to be accepted.
std::string TermsText::label(bool needPrivacy, bool needTerms, bool firstLogin, bool landscape) {
    std::string l;
    if (needPrivacy) l = "privacidade";
    if (needTerms) l += (l.empty() ? "" : "-") + std::string("termos");
    if (!l.empty() && !firstLogin) l += "-update";
    if (!l.empty() && landscape) l += "-land";
    return l;
}

namespace {

/// The first text between double quotes, from the start of the message.
std::string firstQuoted(const std::string& s) {
    auto a = s.find('"');
    if (a == std::string::npos) throw std::runtime_error("no address in the message");
    auto b = s.find('"', a + 1);
    if (b == std::string::npos) throw std::runtime_error("no address in the message");
    return s.substr(a + 1, b - a - 1);
}

/// Removes the opening tag of the address, answering where it began.
size_t removeOpening(std::string& s, const std::string& url, size_t from) {
    // The tag must match this form exactly; an anchor with a further attribute throws.
    const std::string tag = "<a href=\"" + url + "\">";
    auto p = s.find(tag, from);
    if (p == std::string::npos) throw std::runtime_error("no link in the message");
    s.erase(p, tag.size());
    return p;
}

// Turns a byte offset into UTF-16 units: an "é" before a link is two bytes in UTF-8 but one unit.
int termsUnits(const std::string& s, size_t bytes) {
    return static_cast<int>(pf::utf16Length(std::string_view(s).substr(0, bytes)));
}

}  // namespace

TermsText::Message TermsText::parseLinks(const std::string& message) {
    std::string s = message;
    Message out;
    const size_t firstStart = s.find("<a");
    if (firstStart == std::string::npos) throw std::runtime_error("no link in the message");
    const std::string url1 = firstQuoted(s);
    const size_t begin1 = removeOpening(s, url1, firstStart);
    const size_t end1 = s.find("</a>", begin1);
    if (end1 == std::string::npos) throw std::runtime_error("an unclosed link");
    s.erase(end1, 4);
    // For "Read <a href="u">terms</a>." this records 5 to 10.
    out.links.push_back({termsUnits(s, begin1), termsUnits(s, end1), url1});
    const size_t from = end1 >= 4 ? end1 - 4 : 0;
    const size_t secondStart = s.find("<a", from);
    if (secondStart != std::string::npos) {
        // The first anchor's tags are gone, so the first quoted text is the second address, as
        // long as no plain text before it holds double quotes.
        const std::string url2 = firstQuoted(s);
        const size_t begin2 = removeOpening(s, url2, secondStart);
        const size_t end2 = s.find("</a>", begin2);
        if (end2 == std::string::npos) throw std::runtime_error("an unclosed link");
        s.erase(end2, 4);
        out.links.push_back({termsUnits(s, begin2), termsUnits(s, end2), url2});
    }
    out.text = s;
    return out;
}

}  // namespace zt
