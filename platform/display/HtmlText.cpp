/*
 * Reads a small HTML subset into plain UTF-8 text with format spans, and writes such text back as
 * HTML. Reading is a single pass: characters gather in a pending buffer, and a tag first flushes
 * that buffer under the format in force, then changes the format stack. Writing makes one
 * paragraph of each line and cuts the line into runs where the span changes. Spans count UTF-16
 * units while the strings are walked as bytes or code points, so in both directions a separate
 * unit counter has to advance together with the text.
 */
#include "platform/display/HtmlText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/display/Utf8.h"

namespace pf {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// UTF-8 bytes would give where char is signed.
std::string htmlLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tag and attribute names are stored in lower case, values as written. If an attribute is
// repeated, the last one wins.
struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attrs;
};

// Takes the text between the angle brackets, without them. A slash before the name marks a closing
// tag, a slash between attributes a self-closing one.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0;
    auto skip = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skip();
    if (i < body.size() && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
    t.name = htmlLower(body.substr(start, i - start));
    while (i < body.size()) {
        skip();
        if (i >= body.size()) break;
        if (body[i] == '/') {
            t.selfClosing = true;
            ++i;
            continue;
        }
        size_t ns = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) &&
               body[i] != '/')
            ++i;
        std::string name = htmlLower(body.substr(ns, i - ns));
        skip();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skip();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                size_t vs = i;
                while (i < body.size() && body[i] != q) ++i;
                value = body.substr(vs, i - vs);
                // Steps over the closing quote. If it is missing, the value has run to the end of
                // the body and there is nothing to step over.
                if (i < body.size()) ++i;
            } else {
                // An unquoted value ends only at white space, so the slashes of a URL stay part of
                // it.
                size_t vs = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(vs, i - vs);
            }
        }
        // The name is empty when a stray equals sign stands where an attribute should begin. Its
        // value has been consumed above, so the loop still advances, and is dropped here.
        if (!name.empty()) t.attrs[name] = value;
    }
    return t;
}

// The name comes without ampersand and semicolon and is matched by case. An unknown one is put
// back literally, both signs included, so no text is lost.
void decodeEntity(const std::string& name, std::string& out) {
    if (name == "amp")
        out += '&';
    else if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else if (name == "nbsp")
        Utf8::append(out, 0xA0);
    else if (!name.empty() && name[0] == '#') {
        // "#x41" is read as hexadecimal and "#65" as decimal, and both give 65, the letter A.
        long cp = (name.size() > 1 && (name[1] == 'x' || name[1] == 'X'))
                      ? std::strtol(name.c_str() + 2, nullptr, 16)
                      : std::strtol(name.c_str() + 1, nullptr, 10);
        // Zero, which is also the result when there are no digits, and values past the Unicode
        // range add nothing to the text.
        if (cp > 0 && cp < 0x110000) Utf8::append(out, static_cast<char32_t>(cp));
    } else {
        out += "&" + name + ";";
    }
}

// "#FF8000", "0xFF8000" and "FF8000" all give the same colour. Text without hex digits gives 0,
// and the mask drops anything above 24 bits.
uint32_t parseColor(const std::string& v) {
    std::string s = v;
    if (!s.empty() && s[0] == '#')
        s = s.substr(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s = s.substr(2);
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 16)) & 0xFFFFFF;
}

}  // namespace

HtmlText::Content HtmlText::parse(const std::string& html, const TextFormat& base, bool condenseWhite) {
    Content c;
    // The stack holds one format more than openTags has names: base lies at the bottom and is
    // never popped, so stack.back() is valid throughout.
    std::vector<TextFormat> stack{base};
    std::vector<std::string> openTags;
    int units = 0;
    bool lastWasParagraphEnd = false;

    auto emit = [&](const std::string& piece) {
        if (piece.empty()) return;
        int n = Utf8::utf16Length(piece);
        c.text += piece;
        const TextFormat& f = stack.back();
        // Text that follows on directly in an equal format extends the last span, so a tag that
        // changes nothing does not split it.
        if (!c.spans.empty() && c.spans.back().end == units && c.spans.back().format == f)
            c.spans.back().end += n;
        else
            c.spans.push_back({units, units + n, f});
        units += n;
        lastWasParagraphEnd = false;
    };
    auto push = [&](const std::string& name, const TextFormat& f) {
        stack.push_back(f);
        openTags.push_back(name);
    };
    // Closes the innermost open tag of that name along with everything opened inside it. With p,
    // b, i open, closing b leaves p, and the stack keeps base and p's format. A closing tag
    // without a partner changes nothing.
    auto pop = [&](const std::string& name) {
        for (size_t k = openTags.size(); k-- > 0;) {
            if (openTags[k] == name) {
                openTags.resize(k);
                stack.resize(k + 1);
                return;
            }
        }
    };

    size_t i = 0;
    std::string pending;
    auto flush = [&] {
        emit(pending);
        pending.clear();
    };
    while (i < html.size()) {
        char ch = html[i];
        if (ch == '<') {
            size_t end = html.find('>', i);
            if (end == std::string::npos) {
                // A bracket that is never closed is no tag, so the rest of the input is kept as
                // literal text.
                pending += html.substr(i);
                break;
            }
            // The text before the tag must be emitted now, while its own format is still on top of
            // the stack.
            flush();
            Tag t = parseTag(html.substr(i + 1, end - i - 1));
            i = end + 1;
            // Tested before the closing flag, so a closing br breaks the line too. It is never
            // pushed.
            if (t.name == "br") {
                emit("\n");
                continue;
            }
            if (t.closing) {
                if (t.name == "p" || t.name == "li") {
                    // Emitted before the pop, so the line break carries the paragraph's own
                    // format.
                    emit("\n");
                    // Has to come after emit, which clears the flag.
                    lastWasParagraphEnd = true;
                }
                pop(t.name);
                continue;
            }
            TextFormat f = stack.back();
            if (t.name == "b")
                f.bold = true;
            else if (t.name == "i")
                f.italic = true;
            else if (t.name == "u")
                f.underline = true;
            else if (t.name == "p") {
                if (t.attrs.count("align")) f.align = htmlLower(t.attrs["align"]);
            } else if (t.name == "font") {
                if (t.attrs.count("face")) f.font = t.attrs["face"];
                if (t.attrs.count("size")) {
                    const std::string& sz = t.attrs["size"];
                    double v = std::atof(sz.c_str());
                    // A signed size is relative to the inherited one, or to 12 if none is set:
                    // "+2" on 12 gives 14, "-4" gives 8. A result of zero or less leaves the size
                    // alone.
                    if (!sz.empty() && (sz[0] == '+' || sz[0] == '-')) v += f.size.value_or(12);
                    if (v > 0) f.size = v;
                }
                if (t.attrs.count("color")) f.color = parseColor(t.attrs["color"]);
                if (t.attrs.count("letterspacing"))
                    f.letterSpacing = std::atof(t.attrs["letterspacing"].c_str());
            } else if (t.name == "a") {
                // A missing href gives an empty url, which write() treats as no link.
                f.url = t.attrs["href"];
                f.target = t.attrs.count("target") ? t.attrs["target"] : "";
            } else if (t.name == "textformat") {
                if (t.attrs.count("leading")) f.leading = std::atof(t.attrs["leading"].c_str());
                if (t.attrs.count("indent")) f.indent = std::atof(t.attrs["indent"].c_str());
                if (t.attrs.count("leftmargin")) f.leftMargin = std::atof(t.attrs["leftmargin"].c_str());
                if (t.attrs.count("rightmargin")) f.rightMargin = std::atof(t.attrs["rightmargin"].c_str());
            }
            // Unknown tags are pushed as well, with an unchanged format, so that their closing tag
            // finds its partner. A self-closing tag encloses no text and is not pushed.
            if (!t.selfClosing) push(t.name, f);
            continue;
        }
        if (ch == '&') {
            size_t end = html.find(';', i);
            // At most nine characters may stand between ampersand and semicolon; otherwise the
            // ampersand is ordinary text. Decoded characters go straight to pending, so a decoded
            // bracket does not start a tag.
            if (end != std::string::npos && end - i <= 10) {
                decodeEntity(html.substr(i + 1, end - i - 1), pending);
                i = end + 1;
                continue;
            }
        }
        // A CR LF pair and a lone CR both become one LF, before white space is condensed.
        if (ch == '\r') {
            if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
            ch = '\n';
        }
        if (condenseWhite && std::isspace(static_cast<unsigned char>(ch))) {
            if (pending.empty() || pending.back() != ' ') pending += ' ';
        } else {
            pending += ch;
        }
        ++i;
    }
    flush();
    // The last paragraph's end is no line of its own.
    if (lastWasParagraphEnd && !c.text.empty() && c.text.back() == '\n') {
        // The span must shrink with the text, and one that held only the break goes away.
        // Paragraphs a and b first give four units, "a\nb\n", and end as three.
        c.text.pop_back();
        --units;
        if (!c.spans.empty()) {
            c.spans.back().end -= 1;
            if (c.spans.back().end <= c.spans.back().begin) c.spans.pop_back();
        }
    }
    return c;
}

// Works byte by byte on UTF-8, since the four escaped characters are ASCII and do not occur inside
// multibyte sequences. Quotes are escaped because write() puts the result into double-quoted
// attributes.
std::string HtmlText::escape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string HtmlText::write(const std::string& text, const std::vector<Span>& spans) {
    std::u32string cps = Utf8::decode(text);
    // One format pointer per UTF-16 unit, pointing into spans. Where spans overlap the later one
    // wins; gaps and the tail get the plain format.
    std::vector<const TextFormat*> unitFormat;
    static const TextFormat plain;
    for (const auto& s : spans)
        for (int u = s.begin; u < s.end; ++u) {
            if (static_cast<int>(unitFormat.size()) <= u)
                unitFormat.resize(static_cast<size_t>(u) + 1, &plain);
            unitFormat[static_cast<size_t>(u)] = &s.format;
        }
    auto fmtAt = [&](int u) -> const TextFormat& {
        return u < static_cast<int>(unitFormat.size()) ? *unitFormat[static_cast<size_t>(u)] : plain;
    };
    std::string out;
    // unit indexes the formats and k the code points. They drift apart after a character that
    // takes two UTF-16 units.
    int unit = 0;
    size_t k = 0;
    while (true) {
        // One paragraph per line.
        const TextFormat& pf = fmtAt(unit);
        // The alignment comes from the line's first unit, which for an empty line is its line
        // break.
        out += "<p align=\"" + pf.align.value_or("left") + "\">";
        while (k < cps.size() && cps[k] != U'\n') {
            const TextFormat& f = fmtAt(unit);
            std::string piece;
            // Formats are compared by address, so neighbouring spans become separate runs even
            // when their formats are equal.
            while (k < cps.size() && cps[k] != U'\n' && &fmtAt(unit) == &f) {
                Utf8::append(piece, cps[k]);
                unit += Utf8::units(cps[k]);
                ++k;
            }
            char color[8];
            // The mask limits the number to six digits, which with the sign and the terminator
            // fill the eight bytes exactly.
            std::snprintf(color, sizeof color, "#%06X", f.color.value_or(0) & 0xFFFFFF);
            std::string open = "<font face=\"" + escape(f.font.value_or("")) + "\" size=\"" +
                               std::to_string(static_cast<int>(f.size.value_or(12))) + "\" color=\"" + color +
                               "\">";
            // Each closing tag is put in front of the earlier ones, so the tags close in the
            // reverse of their opening order.
            std::string close = "</font>";
            if (f.bold.value_or(false)) {
                open += "<b>";
                close = "</b>" + close;
            }
            if (f.italic.value_or(false)) {
                open += "<i>";
                close = "</i>" + close;
            }
            if (f.underline.value_or(false)) {
                open += "<u>";
                close = "</u>" + close;
            }
            if (!f.url.value_or("").empty()) {
                open +=
                    "<a href=\"" + escape(*f.url) + "\" target=\"" + escape(f.target.value_or("")) + "\">";
                close = "</a>" + close;
            }
            out += open + escape(piece) + close;
        }
        out += "</p>";
        // Tested only after a paragraph is written: empty text gives one empty paragraph, and a
        // trailing line break gives an empty last one.
        if (k >= cps.size()) break;
        ++k;  // the line break
        ++unit;
    }
    return out;
}

}  // namespace pf
