/*
 * Readies UTF-8 chat text for display: repairs, measures, cuts, trims, upper-cases and fits it to
 * a field. Lengths and cuts go by code points, not bytes, so a cut of valid text does not split a
 * character.
 */
#include "graphics/chat/ChatText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"
#include "utils/ZTStringUtils.h"

namespace zt {

std::string ChatText::sanitized(const std::string& text, bool* valid) {
    std::string out = pf::Utf8::encode(pf::Utf8::decode(text));
    // A round trip through decode and encode gives back the same bytes only when nothing had to be
    // replaced.
    if (valid) *valid = out == text;
    return out;
}

double ChatText::sentTime(double time, int64_t nowMs) {
    return std::isfinite(time) ? time : static_cast<double>(nowMs);
}

size_t ChatText::length(const std::string& text) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so counting the others counts characters: "ação"
    // is six bytes and gives 4.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string ChatText::first(const std::string& text, size_t n) {
    size_t count = 0, i = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stopping at the next lead byte keeps the nth character whole: for "ação" and n = 2
            // the loop ends at byte 3, giving "aç".
            if (count == n) break;
            ++count;
        }
        ++i;
    }
    return text.substr(0, i);
}

std::string ChatText::cut(const std::string& text) {
    return length(text) > MAX_SHOWN ? first(text, MAX_SHOWN) + "..." : text;
}

std::string ChatText::trim(const std::string& text) {
    return ZTStringUtils::trim(text);
}

std::string ChatText::upper(const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    u.toUpper(icu::Locale("pt", "BR"));
    std::string out;
    u.toUTF8String(out);
    return out;
}

void ChatText::fitLine(pf::TextField& field, const std::string& text) {
    std::string line = text.substr(0, std::min(text.find('\n'), text.size()));
    line = first(line, 80);
    field.setText(line);
    const double room = field.width() - 6;
    if (field.textWidth() <= room) return;
    // The longest start that fits with its "...", found by halves.
    size_t lo = 0, hi = length(line);
    while (lo < hi) {
        // Rounding up makes lo = mid advance: with lo 3 and hi 4, mid is 4, where rounding down
        // would repeat 3 for ever.
        const size_t mid = (lo + hi + 1) / 2;
        field.setText(first(line, mid) + "...");
        if (field.textWidth() <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    // The last width tried may have been too wide, so the field is set again from lo; with lo 0
    // only "..." is left.
    field.setText(first(line, lo) + "...");
}

}  // namespace zt
