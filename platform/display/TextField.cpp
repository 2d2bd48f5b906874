#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/FontRegistry.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextRestrict.h"
#include "platform/display/Utf8.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {

constexpr double kGutter = 2;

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

double px(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

}  // namespace

TextField::TextField() {
    runs_.clear();
}

TextField::~TextField() {
    if (layout_) g_object_unref(layout_);
}

TextFormat TextField::resolvedDefault() const {
    TextFormat f = TextFormat::defaults();
    f.merge(defaultFormat_);
    return f;
}

void TextField::rebuildIndex() {
    unitToByte_.clear();
    size_t byte = 0;
    for (char32_t cp : Utf8::decode(text_)) {
        std::string enc;
        Utf8::append(enc, cp);
        for (int k = 0; k < Utf8::units(cp); ++k) unitToByte_.push_back(static_cast<int>(byte));
        byte += enc.size();
    }
    unitToByte_.push_back(static_cast<int>(text_.size()));
}

int TextField::byteOf(int unit) const {
    unit = std::clamp(unit, 0, length());
    return unitToByte_[static_cast<size_t>(unit)];
}

int TextField::unitOfByte(int byte) const {
    auto it = std::lower_bound(unitToByte_.begin(), unitToByte_.end(), byte);
    return static_cast<int>(it - unitToByte_.begin());
}

int TextField::displayByte(int unit) const {
    return displayAsPassword_ ? std::clamp(unit, 0, length()) : byteOf(unit);
}

int TextField::unitOfDisplayByte(int byte) const {
    return displayAsPassword_ ? std::clamp(byte, 0, length()) : unitOfByte(byte);
}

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

void TextField::assign(std::string text, std::vector<Run> runs) {
    text_ = std::move(text);
    rebuildIndex();
    runs_ = std::move(runs);
    normalizeRuns();
    caret_ = std::clamp(caret_, 0, length());
    selAnchor_ = std::clamp(selAnchor_, 0, length());
    changed();
}

void TextField::changed() {
    layoutValid_ = false;
    attrsValid_ = false;
    invalidate();
    applyAutoSize();
    scrollV_ = std::clamp(scrollV_, 1, std::max(1, maxScrollV()));
}

void TextField::setText(const std::string& text) {
    std::string t = normalizeNewlines(text);
    int n = Utf8::utf16Length(t);
    assign(t, {{0, n, resolvedDefault()}});
}

std::string TextField::htmlText() const {
    std::vector<HtmlText::Span> spans;
    for (const auto& r : runs_) spans.push_back({r.begin, r.end, r.format});
    return HtmlText::write(text_, spans);
}

void TextField::setHtmlText(const std::string& html) {
    HtmlText::Content c = HtmlText::parse(html, resolvedDefault(), condenseWhite_);
    std::vector<Run> runs;
    for (auto& s : c.spans) runs.push_back({s.begin, s.end, s.format});
    assign(c.text, std::move(runs));
}

const TextFormat& TextField::formatAt(int unit) const {
    static thread_local TextFormat fallback;
    for (const auto& r : runs_)
        if (unit >= r.begin && unit < r.end) return r.format;
    if (!runs_.empty() && unit >= runs_.back().end) return runs_.back().format;
    if (!runs_.empty()) return runs_.front().format;
    fallback = resolvedDefault();
    return fallback;
}

void TextField::replaceRange(int begin, int end, const std::string& raw, const TextFormat& format) {
    const int len = length();
    begin = std::clamp(begin, 0, len);
    end = std::clamp(end, begin, len);
    std::string ins = normalizeNewlines(raw);
    int n = Utf8::utf16Length(ins);
    int delta = n - (end - begin);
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
    TextFormat f = length() == 0 ? resolvedDefault() : formatAt(b < length() ? b : b - 1);
    replaceRange(beginIndex, endIndex, text, f);
}

void TextField::replaceSelectedText(const std::string& text) {
    int b = selectionBeginIndex(), e = selectionEndIndex();
    replaceText(b, e, text);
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
    if (b == e) return;
    std::vector<Run> runs;
    for (const auto& r : runs_) {
        if (r.end <= b || r.begin >= e) {
            runs.push_back(r);
            continue;
        }
        if (r.begin < b) runs.push_back({r.begin, b, r.format});
        TextFormat f = r.format;
        f.merge(format);
        runs.push_back({std::max(r.begin, b), std::min(r.end, e), f});
        if (r.end > e) runs.push_back({e, r.end, r.format});
    }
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
    defaultFormat_.color = rgb & 0xFFFFFF;
    TextFormat f;
    f.color = rgb & 0xFFFFFF;
    setTextFormat(f);
    changed();
}

double TextField::width() const {
    return DisplayObject::width();
}

double TextField::height() const {
    return DisplayObject::height();
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w)) return;
    double sx = std::abs(scaleX()) > 0 ? std::abs(scaleX()) : 1;
    boxWidth_ = std::max(0.0, w / sx);
    changed();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h)) return;
    double sy = std::abs(scaleY()) > 0 ? std::abs(scaleY()) : 1;
    boxHeight_ = std::max(0.0, h / sy);
    changed();
}

void TextField::setAutoSize(const std::string& mode) {
    if (mode != "none" && mode != "left" && mode != "center" && mode != "right") {
        trace("TextField.autoSize: unknown mode \"" + mode + "\"");
        return;
    }
    autoSize_ = mode;
    changed();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setMultiline(bool v) {
    multiline_ = v;
    changed();
}

void TextField::setBorder(bool v) {
    border_ = v;
    invalidate();
}

void TextField::setBorderColor(uint32_t c) {
    borderColor_ = c & 0xFFFFFF;
    invalidate();
}

void TextField::setBackground(bool v) {
    background_ = v;
    invalidate();
}

void TextField::setBackgroundColor(uint32_t c) {
    backgroundColor_ = c & 0xFFFFFF;
    invalidate();
}

void TextField::setType(const std::string& type) {
    if (type != "input" && type != "dynamic") {
        trace("TextField.type: unknown type \"" + type + "\"");
        return;
    }
    type_ = type;
    invalidate();
}

void TextField::setRestrict(const std::string& chars) {
    restrict_ = chars;
    restrictRule_ = chars.empty() ? nullptr : std::make_unique<TextRestrict>(chars);
}

void TextField::setDisplayAsPassword(bool v) {
    displayAsPassword_ = v;
    changed();
}

void TextField::applyAutoSize() {
    if (autoSize_ == "none") return;
    ensureLayout();
    double margins = formatAt(0).leftMargin.value_or(0) + formatAt(0).rightMargin.value_or(0);
    double newW = wordWrap_ ? boxWidth_ : textWidth_ + 2 * kGutter + margins;
    double newH = textHeight_ + 2 * kGutter;
    if (!wordWrap_ && newW != boxWidth_) {
        double dw = (boxWidth_ - newW) * scaleX();
        if (autoSize_ == "center")
            setX(x() + dw / 2);
        else if (autoSize_ == "right")
            setX(x() + dw);
        boxWidth_ = newW;
    }
    boxHeight_ = newH;
}

void TextField::ensureLayout() const {
    if (layoutValid_) return;
    if (!layout_) layout_ = pango_layout_new(FontRegistry::context());
    display_ = displayAsPassword_ ? std::string(static_cast<size_t>(length()), '*') : text_;
    pango_layout_set_text(layout_, display_.c_str(), static_cast<int>(display_.size()));
    const TextFormat& first = formatAt(0);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, FontRegistry::resolve(first.font.value_or("")).c_str());
    pango_font_description_set_absolute_size(desc, first.size.value_or(12) * PANGO_SCALE);
    pango_font_description_set_weight(desc,
                                      first.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);
    double margins = first.leftMargin.value_or(0) + first.rightMargin.value_or(0);
    if (wordWrap_) {
        pango_layout_set_width(layout_,
                               static_cast<int>(std::max(1.0, innerWidth() - margins) * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        const std::string align = first.align.value_or("left");
        pango_layout_set_alignment(layout_, align == "center"  ? PANGO_ALIGN_CENTER
                                            : align == "right" ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout_, align == "justify");
    } else {
        pango_layout_set_width(layout_, -1);
        pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout_, FALSE);
    }
    pango_layout_set_spacing(layout_, static_cast<int>(first.leading.value_or(0) * PANGO_SCALE));
    buildAttributes(nullptr);

    lines_.clear();
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        lines_.push_back({line->start_index, line->length, px(logical.x), px(logical.y), px(logical.width),
                          px(logical.height), px(pango_layout_iter_get_baseline(it))});
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    textWidth_ = 0;
    for (const auto& l : lines_) textWidth_ = std::max(textWidth_, l.width);
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    textHeight_ = px(logical.height);
    layoutValid_ = true;
}

void TextField::buildAttributes(const ColorTransform* ct) const {
    PangoAttrList* list = pango_attr_list_new();
    for (const auto& r : runs_) {
        auto b = static_cast<guint>(displayByte(r.begin)), e = static_cast<guint>(displayByte(r.end));
        auto add = [&](PangoAttribute* a) {
            a->start_index = b;
            a->end_index = e;
            pango_attr_list_insert(list, a);
        };
        const TextFormat& f = r.format;
        add(pango_attr_family_new(FontRegistry::resolve(f.font.value_or("")).c_str()));
        add(pango_attr_size_new_absolute(static_cast<int>(f.size.value_or(12) * PANGO_SCALE)));
        add(pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        add(pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        if (f.underline.value_or(false)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (f.letterSpacing.value_or(0) != 0)
            add(pango_attr_letter_spacing_new(static_cast<int>(*f.letterSpacing * PANGO_SCALE)));
        uint32_t c = f.color.value_or(0);
        double rr = ((c >> 16) & 0xFF) / 255.0, gg = ((c >> 8) & 0xFF) / 255.0, bb = (c & 0xFF) / 255.0,
               aa = 1;
        if (ct) ct->apply(rr, gg, bb, aa);
        add(pango_attr_foreground_new(static_cast<guint16>(rr * 65535), static_cast<guint16>(gg * 65535),
                                      static_cast<guint16>(bb * 65535)));
        if (aa < 1) add(pango_attr_foreground_alpha_new(static_cast<guint16>(std::max(1.0, aa * 65535))));
    }
    pango_layout_set_attributes(layout_, list);
    pango_attr_list_unref(list);
    attrsValid_ = true;
    attrsFor_ = ct ? *ct : ColorTransform();
}

double TextField::lineOffsetX(const Line& line) const {
    const TextFormat& first = formatAt(0);
    double x = first.leftMargin.value_or(0);
    if (wordWrap_) return x;
    const std::string align = first.align.value_or("left");
    double room = innerWidth() - first.leftMargin.value_or(0) - first.rightMargin.value_or(0);
    if (align == "center")
        x += (room - line.width) / 2;
    else if (align == "right")
        x += room - line.width;
    return x;
}

double TextField::textWidth() const {
    ensureLayout();
    return textWidth_;
}

double TextField::textHeight() const {
    ensureLayout();
    return textHeight_;
}

int TextField::numLines() const {
    ensureLayout();
    return static_cast<int>(lines_.size());
}

std::string TextField::getLineText(int lineIndex) const {
    ensureLayout();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) {
        trace("TextField.getLineText: line " + std::to_string(lineIndex) + " out of range");
        return "";
    }
    const Line& l = lines_[static_cast<size_t>(lineIndex)];
    int b = byteOf(unitOfDisplayByte(l.beginByte)),
        e = byteOf(unitOfDisplayByte(l.beginByte + l.lengthBytes));
    return text_.substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

TextLineMetrics TextField::getLineMetrics(int lineIndex) const {
    ensureLayout();
    TextLineMetrics m;
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) {
        trace("TextField.getLineMetrics: line " + std::to_string(lineIndex) + " out of range");
        return m;
    }
    const Line& l = lines_[static_cast<size_t>(lineIndex)];
    m.x = kGutter + lineOffsetX(l) + l.x;
    m.width = l.width;
    m.height = l.height;
    m.ascent = l.baseline - l.y;
    m.descent = l.height - m.ascent;
    m.leading = formatAt(0).leading.value_or(0);
    return m;
}

int TextField::getLineIndexOfChar(int charIndex) const {
    ensureLayout();
    if (charIndex < 0 || charIndex >= length()) return -1;
    int byte = displayByte(charIndex);
    for (size_t i = 0; i < lines_.size(); ++i)
        if (byte >= lines_[i].beginByte && (byte < lines_[i].beginByte + lines_[i].lengthBytes ||
                                            i + 1 == lines_.size() || byte < lines_[i + 1].beginByte))
            return static_cast<int>(i);
    return static_cast<int>(lines_.size()) - 1;
}

int TextField::getLineOffset(int lineIndex) const {
    ensureLayout();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines_.size())) return -1;
    return unitOfDisplayByte(lines_[static_cast<size_t>(lineIndex)].beginByte);
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    ensureLayout();
    double offY = scrollV_ > 1 && scrollV_ - 1 < static_cast<int>(lines_.size()) ? lines_[scrollV_ - 1].y : 0;
    double ly = y - kGutter + offY;
    for (const auto& l : lines_) {
        if (ly < l.y || ly >= l.y + l.height) continue;
        double lx = x - kGutter - lineOffsetX(l) - l.x;
        if (lx < 0 || lx >= l.width) return -1;
        int lineNo = static_cast<int>(&l - lines_.data());
        PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, lineNo);
        int index = 0, trailing = 0;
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
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    return r;
}

void TextField::setScrollV(int line) {
    int v = std::clamp(line, 1, std::max(1, maxScrollV()));
    if (v == scrollV_) return;
    scrollV_ = v;
    invalidate();
}

int TextField::maxScrollV() const {
    ensureLayout();
    if (lines_.empty()) return 1;
    double visible = std::max(0.0, boxHeight_ - 2 * kGutter);
    double bottom = lines_.back().y + lines_.back().height;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (bottom - lines_[i].y <= visible + 0.5) return static_cast<int>(i) + 1;
    return static_cast<int>(lines_.size());
}

int TextField::bottomScrollV() const {
    ensureLayout();
    if (lines_.empty()) return 1;
    double top = lines_[static_cast<size_t>(std::min<int>(scrollV_, static_cast<int>(lines_.size())) - 1)].y;
    double visible = std::max(0.0, boxHeight_ - 2 * kGutter);
    int last = scrollV_;
    for (size_t i = static_cast<size_t>(scrollV_ - 1); i < lines_.size(); ++i)
        if (lines_[i].y + lines_[i].height - top <= visible + 0.5) last = static_cast<int>(i) + 1;
    return last;
}

void TextField::setSelection(int beginIndex, int endIndex) {
    selAnchor_ = std::clamp(beginIndex, 0, length());
    caret_ = std::clamp(endIndex, 0, length());
    invalidate();
}

bool TextField::hasFocus() const {
    Stage* s = stage();
    return s && s->focus() == this;
}

std::string TextField::selectedText() const {
    int b = byteOf(selectionBeginIndex()), e = byteOf(selectionEndIndex());
    return text_.substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

void TextField::setCaret(int unit, bool extend) {
    caret_ = std::clamp(unit, 0, length());
    if (!extend) selAnchor_ = caret_;
    scrollToCaret();
    invalidate();
}

void TextField::scrollToCaret() {
    int line = getLineIndexOfChar(std::min(caret_, std::max(0, length() - 1)));
    if (line < 0) return;
    if (line + 1 < scrollV_)
        setScrollV(line + 1);
    else if (line + 1 > bottomScrollV())
        setScrollV(scrollV_ + (line + 1 - bottomScrollV()));
}

void TextField::userTypes(const std::string& raw) {
    if (!isInput()) return;
    std::string typed = normalizeNewlines(raw);
    auto alive = lifeToken();
    TextEvent ev(TextEvent::TEXT_INPUT, true, true, typed);
    bool go = dispatchEvent(ev);
    if (alive.expired() || !go) return;
    int room =
        maxChars_ > 0 ? maxChars_ - (length() - (selectionEndIndex() - selectionBeginIndex())) : INT32_MAX;
    std::string accepted;
    int units = 0;
    for (char32_t cp : Utf8::decode(typed)) {
        if (cp == U'\n' && !multiline_) continue;
        if (cp != U'\n' && cp < 0x20) continue;
        if (restrictRule_ && cp != U'\n' && !restrictRule_->allows(cp)) continue;
        if (units + Utf8::units(cp) > room) break;
        Utf8::append(accepted, cp);
        units += Utf8::units(cp);
    }
    if (accepted.empty()) return;
    int b = selectionBeginIndex(), e = selectionEndIndex();
    TextFormat f = length() == 0 ? resolvedDefault() : formatAt(b > 0 ? b - 1 : 0);
    replaceRange(b, e, accepted, f);
    setCaret(b + units, false);
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

void TextField::userKey(const KeyboardEvent& e) {
    Stage* s = stage();
    const int len = length();
    if (e.ctrlKey && e.keyCode == Keyboard::A && (selectable_ || isInput())) {
        setSelection(0, len);
        return;
    }
    if (e.ctrlKey && (e.keyCode == Keyboard::C || e.keyCode == Keyboard::X)) {
        if (displayAsPassword_ || selectionBeginIndex() == selectionEndIndex()) return;
        if (s) s->setClipboardText(selectedText());
        if (e.keyCode == Keyboard::C || !isInput()) return;
    }
    if (!isInput()) return;
    auto erase = [&](int b, int en) {
        if (b == en) return;
        replaceRange(b, en, "", formatAt(b));
        setCaret(b, false);
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    };
    auto prevUnit = [&](int u) {
        --u;
        if (u > 0 && byteOf(u) == byteOf(u - 1)) --u;
        return std::max(0, u);
    };
    auto nextUnit = [&](int u) {
        ++u;
        if (u < len && byteOf(u) == byteOf(u - 1)) ++u;
        return std::min(len, u);
    };
    bool hasSel = selectionBeginIndex() != selectionEndIndex();
    switch (e.keyCode) {
        case Keyboard::LEFT:
            if (hasSel && !e.shiftKey)
                setCaret(selectionBeginIndex(), false);
            else
                setCaret(prevUnit(caret_), e.shiftKey);
            break;
        case Keyboard::RIGHT:
            if (hasSel && !e.shiftKey)
                setCaret(selectionEndIndex(), false);
            else
                setCaret(nextUnit(caret_), e.shiftKey);
            break;
        case Keyboard::HOME:
            setCaret(0, e.shiftKey);
            break;
        case Keyboard::END:
            setCaret(len, e.shiftKey);
            break;
        case Keyboard::BACKSPACE:
            if (hasSel)
                erase(selectionBeginIndex(), selectionEndIndex());
            else if (caret_ > 0)
                erase(prevUnit(caret_), caret_);
            break;
        case Keyboard::DELETE:
            if (hasSel)
                erase(selectionBeginIndex(), selectionEndIndex());
            else if (caret_ < len)
                erase(caret_, nextUnit(caret_));
            break;
        case Keyboard::ENTER:
            if (multiline_) userTypes("\n");
            break;
        case Keyboard::X:
            if (e.ctrlKey && hasSel) erase(selectionBeginIndex(), selectionEndIndex());
            break;
        case Keyboard::V:
            if (e.ctrlKey && s) paste(s->clipboardText());
            break;
        default:
            break;
    }
}

void TextField::userPointer(double localX, double localY, bool extend) {
    if (!selectable_ && !isInput()) return;
    ensureLayout();
    double offY = scrollV_ > 1 ? lines_[static_cast<size_t>(scrollV_ - 1)].y : 0;
    double ly = localY - kGutter + offY;
    size_t lineNo = lines_.size() - 1;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (ly < lines_[i].y + lines_[i].height) {
            lineNo = i;
            break;
        }
    const Line& l = lines_[lineNo];
    double lx = localX - kGutter - lineOffsetX(l) - l.x;
    PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(lineNo));
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(pl, static_cast<int>(lx * PANGO_SCALE), &index, &trailing);
    int unit = unitOfDisplayByte(index);
    if (trailing > 0) unit = std::min(length(), unit + (byteOf(unit + 1) == byteOf(unit) ? 2 : 1));
    setCaret(unit, extend);
}

void TextField::userClick(double localX, double localY) {
    int idx = getCharIndexAtPoint(localX, localY);
    if (idx < 0) return;
    const std::string url = formatAt(idx).url.value_or("");
    if (url.empty()) return;
    if (url.rfind("event:", 0) == 0) {
        TextEvent ev(TextEvent::LINK, true, false, url.substr(6));
        dispatchEvent(ev);
        return;
    }
    if (Stage* s = stage()) s->openURL(url);
}

Rectangle TextField::contentBounds() const {
    return {0, 0, boxWidth_, boxHeight_};
}

bool TextField::hitTestContent(const Point& local, bool) const {
    return local.x >= 0 && local.y >= 0 && local.x < boxWidth_ && local.y < boxHeight_;
}

void TextField::drawContent(const RenderContext& ctx) const {
    ensureLayout();
    if (!attrsValid_ || attrsFor_ != ctx.color) buildAttributes(&ctx.color);
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    ctx.applyMatrix();
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    if (background_) {
        ctx.setSourceColor(backgroundColor_, 1);
        cairo_fill_preserve(cr);
    }
    if (border_) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
        cairo_set_line_width(cr, 1);
        ctx.setSourceColor(borderColor_, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    }
    cairo_clip(cr);
    double offY = scrollV_ > 1 && scrollV_ - 1 < static_cast<int>(lines_.size()) ? lines_[scrollV_ - 1].y : 0;
    cairo_translate(cr, kGutter, kGutter - offY);
    const bool focused = isInput() && ctx.stage && hasFocus();
    const int sb = selectionBeginIndex(), se = selectionEndIndex();
    if (focused && sb != se) {
        // Selection highlight, line by line.
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            int lb = std::max(displayByte(sb), l.beginByte),
                le = std::min(displayByte(se), l.beginByte + l.lengthBytes);
            if (le <= lb) continue;
            PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(i));
            int x0 = 0, x1 = 0;
            pango_layout_line_index_to_x(pl, lb, 0, &x0);
            pango_layout_line_index_to_x(pl, le, 0, &x1);
            double ox = lineOffsetX(l) + l.x;
            cairo_rectangle(cr, ox + px(std::min(x0, x1)), l.y, px(std::abs(x1 - x0)), l.height);
        }
        ctx.setSourceColor(0x99C8FF, 1);
        cairo_fill(cr);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (l.y + l.height < offY || l.y > offY + boxHeight_) continue;
        PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(i));
        cairo_move_to(cr, lineOffsetX(l) + l.x, l.baseline);
        pango_cairo_show_layout_line(cr, pl);
    }
    if (focused && sb == se) {
        PangoRectangle pos;
        pango_layout_index_to_pos(layout_, displayByte(caret_), &pos);
        int line = 0;
        for (size_t i = 0; i < lines_.size(); ++i)
            if (displayByte(caret_) >= lines_[i].beginByte) line = static_cast<int>(i);
        double x = lineOffsetX(lines_[static_cast<size_t>(line)]) + px(pos.x);
        cairo_rectangle(cr, std::floor(x), px(pos.y), 1, std::max(px(pos.height), 1.0));
        ctx.setSourceColor(formatAt(std::max(0, caret_ - 1)).color.value_or(0), 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace pf
