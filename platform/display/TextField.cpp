// TextField: life time, the text and its index, and the formats on ranges.
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/display/HtmlText.h"
#include "platform/display/TextFieldInternal.h"
#include "platform/display/TextRestrict.h"
#include "platform/display/Utf8.h"

namespace pf {

namespace detail::text {

// Turns "\r\n" and a lone "\r" into one "\n", so "a\r\nb\rc" becomes "a\nb\nc". The result can be
// shorter than the input, so lengths and indices must be taken after this step.
std::string normalizeNewlines(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The cast comes before the division, so fractions of a pixel survive.
double px(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

}  // namespace detail::text

using detail::text::normalizeNewlines;

TextField::TextField() {
    runs_.clear();
}

TextField::~TextField() {
    // The field owns one GObject reference to its layout, and g_object_unref must not be given
    // null.
    if (layout_) g_object_unref(layout_);
}

// Lays the set fields of the default format over the built-in defaults, so that a run made from
// the result has every field set.
TextFormat TextField::resolvedDefault() const {
    TextFormat f = TextFormat::defaults();
    f.merge(defaultFormat_);
    return f;
}

// Stores, for each UTF-16 unit, the byte where its character starts. A character of two units gets
// two equal entries: "a", a four-byte emoji and "b" give 0, 1, 1, 5, 6. Code elsewhere compares
// neighbouring entries to find such pairs.
void TextField::rebuildIndex() {
    unitToByte_.clear();
    size_t byte = 0;
    for (char32_t cp : Utf8::decode(text_)) {
        std::string enc;
        Utf8::append(enc, cp);
        for (int k = 0; k < Utf8::units(cp); ++k) unitToByte_.push_back(static_cast<int>(byte));
        byte += enc.size();
    }
    // The extra end entry makes byteOf(length()) valid and lets length() be the entry count minus
    // one, 0 for empty text.
    unitToByte_.push_back(static_cast<int>(text_.size()));
}

// Out-of-range units are clamped. Either unit of a pair gives the character's first byte, so a cut
// at this position never splits a character.
int TextField::byteOf(int unit) const {
    unit = std::clamp(unit, 0, length());
    return unitToByte_[static_cast<size_t>(unit)];
}

// The entries never decrease, so a binary search works. A pair yields its first unit, and a byte
// inside a character yields the unit after that character.
int TextField::unitOfByte(int byte) const {
    auto it = std::lower_bound(unitToByte_.begin(), unitToByte_.end(), byte);
    return static_cast<int>(it - unitToByte_.begin());
}

// In password display the unit serves as the byte index, which needs a displayed text of one byte
// per unit.
int TextField::displayByte(int unit) const {
    return displayAsPassword_ ? std::clamp(unit, 0, length()) : byteOf(unit);
}

int TextField::unitOfDisplayByte(int byte) const {
    return displayAsPassword_ ? std::clamp(byte, 0, length()) : unitOfByte(byte);
}

// Clamps runs to the text, drops empty ones and joins touching neighbours of equal format: with
// length 5, 0..3 and 3..9 of one format become 0..5. Only neighbours are compared, so the runs
// must come in order.
void TextField::normalizeRuns() {
    std::vector<Run> out;
    const int len = length();
    for (auto& r : runs_) {
        int b = std::clamp(r.begin, 0, len), e = std::clamp(r.end, 0, len);
        if (e <= b) continue;
        if (!out.empty() && out.back().end == b && out.back().format == r.format)
            out.back().end = e;
        else
            out.push_back({b, e, r.format});
    }
    runs_ = std::move(out);
}

// Every change of the text ends here. The index is rebuilt before the runs, caret and selection
// are clamped, because length() is read from it.
void TextField::assign(std::string text, std::vector<Run> runs) {
    text_ = std::move(text);
    rebuildIndex();
    runs_ = std::move(runs);
    normalizeRuns();
    caret_ = std::clamp(caret_, 0, length());
    selAnchor_ = std::clamp(selAnchor_, 0, length());
    changed();
}

// The cached results are marked stale first, so that the measuring further down works from the new
// text and formats.
void TextField::changed() {
    layoutValid_ = false;
    metricsValid_ = false;
    attrsValid_ = false;
    invalidate();
    applyAutoSize();
    // Only a field scrolled down can be scrolled past its new end (and measuring it lays it out).
    if (scrollV_ > 1) scrollV_ = std::clamp(scrollV_, 1, std::max(1, maxScrollV()));
}

void TextField::setText(const std::string& text) {
    std::string t = normalizeNewlines(text);
    int n = Utf8::utf16Length(t);
    // Empty text gives the run 0..0, which normalizeRuns drops, leaving no runs at all.
    assign(t, {{0, n, resolvedDefault()}});
}

std::string TextField::htmlText() const {
    std::vector<HtmlText::Span> spans;
    for (const auto& r : runs_) spans.push_back({r.begin, r.end, r.format});
    return HtmlText::write(text_, spans);
}

// The spans become runs unchanged, so they must count UTF-16 units of the parsed text.
// condenseWhite_ is read only at this point; setting it later leaves the present text as it is.
void TextField::setHtmlText(const std::string& html) {
    HtmlText::Content c = HtmlText::parse(html, resolvedDefault(), condenseWhite_);
    std::vector<Run> runs;
    for (auto& s : c.spans) runs.push_back({s.begin, s.end, s.format});
    assign(c.text, std::move(runs));
}

// Past the end the last run answers, and with no runs the default format does. The reference
// points into runs_ or to a per-thread fallback that the next such call overwrites, so copy it
// before changing the runs.
const TextFormat& TextField::formatAt(int unit) const {
    static thread_local TextFormat fallback;
    for (const auto& r : runs_)
        if (unit >= r.begin && unit < r.end) return r.format;
    if (!runs_.empty() && unit >= runs_.back().end) return runs_.back().format;
    if (!runs_.empty()) return runs_.front().format;
    fallback = resolvedDefault();
    return fallback;
}

// Keeps the runs before the range, adds one for the new text and shifts those after it by the
// change in length. Replacing 1..3 of a run 0..5 with three characters gives delta 1 and the runs
// 0..1, 1..4 and 4..6. The format may refer into runs_, so it is copied before assign replaces
// them.
void TextField::replaceRange(int begin, int end, const std::string& raw, const TextFormat& format) {
    const int len = length();
    begin = std::clamp(begin, 0, len);
    end = std::clamp(end, begin, len);
    std::string ins = normalizeNewlines(raw);
    int n = Utf8::utf16Length(ins);
    int delta = n - (end - begin);
    // byteOf still answers for the old text here, so both cuts must be made before assign.
    std::string text = text_.substr(0, static_cast<size_t>(byteOf(begin))) + ins +
                       text_.substr(static_cast<size_t>(byteOf(end)));
    std::vector<Run> runs;
    for (const auto& r : runs_) {
        if (r.begin < begin) runs.push_back({r.begin, std::min(r.end, begin), r.format});
    }
    if (n > 0) runs.push_back({begin, begin + n, format});
    for (const auto& r : runs_) {
        if (r.end > end) runs.push_back({std::max(r.begin, end) + delta, r.end + delta, r.format});
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.begin < b.begin; });
    assign(std::move(text), std::move(runs));
}

void TextField::appendText(const std::string& text) {
    int len = length();
    replaceRange(len, len, text, len > 0 ? formatAt(len - 1) : resolvedDefault());
}

void TextField::replaceText(int beginIndex, int endIndex, const std::string& text) {
    int b = std::clamp(beginIndex, 0, length());
    // New text takes the format of the character at the start of the range, or of the last
    // character when it goes in at the end.
    TextFormat f = length() == 0 ? resolvedDefault() : formatAt(b < length() ? b : b - 1);
    replaceRange(beginIndex, endIndex, text, f);
}

void TextField::replaceSelectedText(const std::string& text) {
    int b = selectionBeginIndex(), e = selectionEndIndex();
    replaceText(b, e, text);
    // The caret moves by the normalized length: "a\r\nb" advances it by 3, not 4.
    setCaret(b + Utf8::utf16Length(normalizeNewlines(text)), false);
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_ = format;
    if (length() == 0) changed();  // the empty line's height follows the default font
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    const int len = length();
    if (len == 0) return;
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = beginIndex < 0 ? len : (endIndex < 0 ? b + 1 : endIndex);
    b = std::clamp(b, 0, len);
    e = std::clamp(e, b, len);
    // A start at or past the end of the text leaves an empty range, and nothing changes.
    if (b == e) return;
    std::vector<Run> runs;
    for (const auto& r : runs_) {
        if (r.end <= b || r.begin >= e) {
            runs.push_back(r);
            continue;
        }
        // A run that crosses an edge is split: formatting 3..5 of a run 0..10 gives 0..3, 3..5 and
        // 5..10, and only the middle one takes the new fields.
        if (r.begin < b) runs.push_back({r.begin, b, r.format});
        TextFormat f = r.format;
        f.merge(format);
        runs.push_back({std::max(r.begin, b), std::min(r.end, e), f});
        if (r.end > e) runs.push_back({e, r.end, r.format});
    }
    // The text and its index stay the same, so assign is not needed.
    runs_ = std::move(runs);
    normalizeRuns();
    changed();
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const {
    const int len = length();
    if (len == 0) return resolvedDefault();
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = beginIndex < 0 ? len : (endIndex < 0 ? b + 1 : endIndex);
    b = std::clamp(b, 0, len);
    e = std::clamp(e, b, len);
    // An empty range answers with the format at its start, or of the last character when it lies
    // at the end.
    if (b == e) return formatAt(std::min(b, len - 1));
    std::optional<TextFormat> common;
    for (const auto& r : runs_) {
        if (r.end <= b || r.begin >= e) continue;
        common = common ? common->commonWith(r.format) : r.format;
    }
    return common.value_or(resolvedDefault());
}

uint32_t TextField::textColor() const {
    return formatAt(0).color.value_or(0);
}

void TextField::setTextColor(uint32_t rgb) {
    // The default is coloured too, because setTextFormat does nothing on empty text. The mask
    // keeps the low 24 bits.
    defaultFormat_.color = rgb & 0xFFFFFF;
    TextFormat f;
    f.color = rgb & 0xFFFFFF;
    setTextFormat(f);
    changed();
}

}  // namespace pf
