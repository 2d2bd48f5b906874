// TextField: text metrics, lines, character positions and scrolling.
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "platform/display/TextFieldInternal.h"
#include "platform/loop/Trace.h"

namespace pf {

using detail::text::kGutter;
using detail::text::px;

// The widest line, without gutter or margins; applyAutoSize() adds those.
double TextField::textWidth() const {
    ensureMetrics();
    return textWidth_;
}

double TextField::textHeight() const {
    ensureMetrics();
    return textHeight_;
}

int TextField::numLines() const {
    ensureMetrics();
    return static_cast<int>(lines_.size());
}

std::string TextField::getLineText(int lineIndex) const {
    ensureMetrics();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) {
        trace("TextField.getLineText: line " + std::to_string(lineIndex) + " out of range");
        return "";
    }
    const Line& l = lines_[static_cast<size_t>(lineIndex)];
    // Goes from display bytes to units to bytes of text_, since the two strings may differ. Behind
    // two stars, the second character of "é1" is at byte 1 of display_ but at byte 2 of text_.
    int b = byteOf(unitOfDisplayByte(l.beginByte)),
        e = byteOf(unitOfDisplayByte(l.beginByte + l.lengthBytes));
    return text_.substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

TextLineMetrics TextField::getLineMetrics(int lineIndex) const {
    ensureMetrics();
    TextLineMetrics m;
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) {
        trace("TextField.getLineMetrics: line " + std::to_string(lineIndex) + " out of range");
        return m;
    }
    const Line& l = lines_[static_cast<size_t>(lineIndex)];
    m.x = kGutter + lineOffsetX(l) + l.x;
    m.width = l.width;
    m.height = l.height;
    // Both values are measured from the top of the layout. A line at y 14 with its baseline at 25
    // and a height of 14 has an ascent of 11 and a descent of 3.
    m.ascent = l.baseline - l.y;
    m.descent = l.height - m.ascent;
    m.leading = formatAt(0).leading.value_or(0);
    return m;
}

int TextField::getLineIndexOfChar(int charIndex) const {
    ensureMetrics();
    if (charIndex < 0 || charIndex >= length()) return -1;
    int byte = displayByte(charIndex);
    for (size_t i = 0; i < lines_.size(); ++i)
        if (byte >= lines_[i].beginByte && (byte < lines_[i].beginByte + lines_[i].lengthBytes ||
                                            i + 1 == lines_.size() || byte < lines_[i + 1].beginByte))
            return static_cast<int>(i);
    return static_cast<int>(lines_.size()) - 1;
}

int TextField::getLineOffset(int lineIndex) const {
    ensureMetrics();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) return -1;
    return unitOfDisplayByte(lines_[static_cast<size_t>(lineIndex)].beginByte);
}

// Needs the real layout, not just metrics, because Pango finds the character. Points in the
// gutter, beside a line's text or in the space between lines give -1.
int TextField::getCharIndexAtPoint(double x, double y) const {
    ensureLayout();
    double offY = scrollV_ > 1 && scrollV_ - 1 < static_cast<int>(lines_.size()) ? lines_[scrollV_ - 1].y : 0;
    double ly = y - kGutter + offY;
    for (const auto& l : lines_) {
        if (ly < l.y || ly >= l.y + l.height) continue;
        double lx = x - kGutter - lineOffsetX(l) - l.x;
        // Checked here because Pango would answer with the nearest end of the line for a point
        // outside it.
        if (lx < 0 || lx >= l.width) return -1;
        int lineNo = static_cast<int>(&l - lines_.data());
        PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, lineNo);
        int index = 0, trailing = 0;
        // trailing is not used: a point on the right half of a character still means that
        // character.
        pango_layout_line_x_to_index(pl, static_cast<int>(lx * PANGO_SCALE), &index, &trailing);
        int unit = unitOfDisplayByte(index);
        return unit < length() ? unit : -1;
    }
    return -1;
}

Rectangle TextField::getCharBoundaries(int charIndex) const {
    ensureLayout();
    if (charIndex < 0 || charIndex >= length()) return {};
    PangoRectangle pos;
    pango_layout_index_to_pos(layout_, displayByte(charIndex), &pos);
    int line = getLineIndexOfChar(charIndex);
    double off = line >= 0 ? lineOffsetX(lines_[static_cast<size_t>(line)]) : 0;
    double offY = scrollV_ > 1 ? lines_[static_cast<size_t>(scrollV_ - 1)].y : 0;
    Rectangle r(kGutter + off + px(pos.x), kGutter + px(pos.y) - offY, px(pos.width), px(pos.height));
    // For right-to-left characters Pango gives the leading edge and a negative width: x 50 with
    // width -8 becomes x 42 with width 8.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    return r;
}

// Clamps to 1..maxScrollV(), which measures the text first if needed, and skips the redraw when
// nothing moves.
void TextField::setScrollV(int line) {
    int v = std::clamp(line, 1, std::max(1, maxScrollV()));
    if (v == scrollV_) return;
    scrollV_ = v;
    invalidate();
}

int TextField::maxScrollV() const {
    ensureMetrics();
    if (lines_.empty()) return 1;
    double visible = std::max(0.0, boxHeight_ - 2 * kGutter);
    double bottom = lines_.back().y + lines_.back().height;
    // Finds the first line from which all the rest fits. Ten lines of 14 in a box 60 high have 56
    // visible, so the last four fit and the result is 7. The half pixel absorbs rounding.
    for (size_t i = 0; i < lines_.size(); ++i)
        if (bottom - lines_[i].y <= visible + 0.5) return static_cast<int>(i) + 1;
    return static_cast<int>(lines_.size());
}

int TextField::bottomScrollV() const {
    ensureMetrics();
    if (lines_.empty()) return 1;
    // The index is held to the last line, as scrollV_ may be larger than the present number of
    // lines.
    double top = lines_[static_cast<size_t>(std::min<int>(scrollV_, static_cast<int>(lines_.size())) - 1)].y;
    double visible = std::max(0.0, boxHeight_ - 2 * kGutter);
    int last = scrollV_;
    for (size_t i = static_cast<size_t>(scrollV_ - 1); i < lines_.size(); ++i)
        if (lines_[i].y + lines_[i].height - top <= visible + 0.5) last = static_cast<int>(i) + 1;
    return last;
}

}  // namespace pf
