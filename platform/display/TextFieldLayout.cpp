// TextField: the box, auto-size, the Pango layout and drawing.
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/FontRegistry.h"
#include "platform/display/RenderContext.h"
#include "platform/display/TextFieldInternal.h"
#include "platform/display/Utf8.h"
#include "platform/loop/Trace.h"

namespace pf {

using detail::text::kGutter;
using detail::text::px;

double TextField::width() const {
    return DisplayObject::width();
}

double TextField::height() const {
    return DisplayObject::height();
}

// Takes the width as scaled and stores it unscaled: 200 at a scaleX of 2 gives a box of 100. A
// scale of 0 counts as 1, which avoids dividing by zero; a negative scale counts by its size, and
// NaN or infinity leaves the field as it was.
void TextField::setWidth(double w) {
    if (!std::isfinite(w)) return;
    double sx = std::abs(scaleX()) > 0 ? std::abs(scaleX()) : 1;
    const double box = std::max(0.0, w / sx);
    if (linesHoldAt(box)) {
        // The text breaks the same way in the new box: only the box changes.
        boxWidth_ = box;
        invalidate();
        applyAutoSize();
        return;
    }
    boxWidth_ = box;
    changed();
}

bool TextField::linesHoldAt(double box) const {
    if (!metricsValid_ || !wordWrap_ || lines_.empty()) return false;
    const TextFormat& first = formatAt(0);
    if (first.align.value_or("left") != "left") return false;
    // Every line but the last ends at a line break of the text, not at a wrap.
    for (size_t i = 0; i + 1 < lines_.size(); ++i)
        if (lines_[i + 1].beginByte <= lines_[i].beginByte + lines_[i].lengthBytes) return false;
    // The same inner width, with the same floor of one pixel, that ensureLayout() wraps at. With
    // no margins, a box of 100 leaves 96, so text 90 wide keeps its lines and text 97 wide does
    // not.
    const double margins = first.leftMargin.value_or(0) + first.rightMargin.value_or(0);
    return textWidth_ <= std::max(1.0, std::max(0.0, box - 2 * kGutter) - margins);
}

// Unscales the height as setWidth() does the width, but has no shortcut: each finite height goes
// through changed().
void TextField::setHeight(double h) {
    if (!std::isfinite(h)) return;
    double sy = std::abs(scaleY()) > 0 ? std::abs(scaleY()) : 1;
    boxHeight_ = std::max(0.0, h / sy);
    changed();
}

// The mode must match one of the four names exactly; with another one the field keeps its old mode
// and writes a trace.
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

// Lets ensureMetrics() try measureOwnLines() before Pango. It has an effect on wrapped fields
// alone, as measureOwnLines() gives up on others.
void TextField::setShapeOnce(bool v) {
    shapeOnce_ = v;
    changed();
}

// The border is drawn inside the box and takes no room from the text, so a redraw is enough and
// the measured lines stay valid.
void TextField::setBorder(bool v) {
    border_ = v;
    invalidate();
}

// Keeps the low 24 bits, so 0xFF112233 is stored as 0x112233.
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

// Fits the box to the measured text. A wrapped field keeps its width, because its lines depend on
// it, and takes a new height alone; an unwrapped one takes both.
void TextField::applyAutoSize() {
    if (autoSize_ == "none") return;
    ensureMetrics();
    double margins = formatAt(0).leftMargin.value_or(0) + formatAt(0).rightMargin.value_or(0);
    double newW = wordWrap_ ? boxWidth_ : textWidth_ + 2 * kGutter + margins;
    double newH = textHeight_ + 2 * kGutter;
    if (!wordWrap_ && newW != boxWidth_) {
        // Taken before boxWidth_ is overwritten, and scaled because x() lies outside the field's
        // own scale. When a box shrinks from 100 to 60 at scale 1, "center" moves x by 20 and
        // "right" by 40, which keeps the middle or the right edge in place.
        double dw = (boxWidth_ - newW) * scaleX();
        if (autoSize_ == "center")
            setX(x() + dw / 2);
        else if (autoSize_ == "right")
            setX(x() + dw);
        boxWidth_ = newW;
    }
    boxHeight_ = newH;
}

// Builds display_, the text that is measured and drawn. It can differ from text_ in bytes: a
// password has one star per unit of length(), and long text that is not input is cut and ends in
// an ellipsis. Byte offsets in lines_ therefore belong to display_ and must be converted before
// they are used on text_.
void TextField::prepareDisplay() const {
    display_ = displayAsPassword_ ? std::string(static_cast<size_t>(length()), '*') : text_;
    if (!isInput() && display_.size() > MAX_LAID_OUT_BYTES) {
        display_.resize(Utf8::prefixBytes(display_, MAX_LAID_OUT_BYTES));
        display_ += Utf8::ELLIPSIS;
    }
}

// Makes lines_, textWidth_ and textHeight_ valid by the cheaper way that works. When
// measureOwnLines() succeeds, layoutValid_ stays as it was, so code that touches layout_ must call
// ensureLayout() instead. display_ has to be prepared first because measureOwnLines() reads it.
void TextField::ensureMetrics() const {
    if (metricsValid_) return;
    prepareDisplay();
    if (measureOwnLines()) {
        metricsValid_ = true;
        return;
    }
    ensureLayout();
}

// Brings layout_ up to date with text, font, width and attributes, then reads lines_ and the text
// size back from it. Afterwards both valid flags are set, and entry i of lines_ is Pango's line i,
// which drawing and hit testing rely on.
void TextField::ensureLayout() const {
    if (layoutValid_) return;
    // The layout is created once and reused, so each setting below must be written every time;
    // that is why the unwrapped branch resets alignment and justification.
    if (!layout_) layout_ = pango_layout_new(FontRegistry::context());
    prepareDisplay();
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
        // Justified text keeps left alignment, which is what Pango then uses for lines it does not
        // stretch.
        pango_layout_set_justify(layout_, align == "justify");
    } else {
        // A width of -1 turns wrapping off. Pango then has no box to align in, so lineOffsetX()
        // does the aligning.
        pango_layout_set_width(layout_, -1);
        pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout_, FALSE);
    }
    pango_layout_set_spacing(layout_, static_cast<int>(first.leading.value_or(0) * PANGO_SCALE));
    // Must come before the lines are read, since fonts, sizes and letter spacing change them.
    // Colours do not, so no transform is needed here; drawContent() rebuilds the list when its own
    // differs.
    buildAttributes(nullptr);

    std::vector<Line> measured;
    // metricsValid_ tells finished lines from leftovers: a measureOwnLines() that gives up midway
    // can leave some lines behind, and those must not be compared with Pango's.
    if (metricsValid_ && shapeOnce_) measured.swap(lines_);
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
    // The lines measured before are the lines drawn; Pango's are kept where they are not.
    auto sameBreaks = [&] {
        if (measured.size() != lines_.size()) return false;
        for (size_t i = 0; i < lines_.size(); ++i)
            if (measured[i].beginByte != lines_[i].beginByte) return false;
        return true;
    };
    if (!measured.empty() && !sameBreaks())
        trace("TextField: lines measured apart from Pango's for \"" + Utf8::ellipsize(display_, 40) + "\"");
    layoutValid_ = true;
    metricsValid_ = true;
}

namespace {

/// Pango wraps a run with no break opportunity by shaping what is left of it
/// again for every line, so such a run costs the square of its length. An
/// attribute that changes nothing drawn, set on every other piece, makes each
/// piece an item of its own, shaped once.
void splitUnbrokenRuns(PangoAttrList* list, const std::string& text) {
    const size_t piece = TextField::UNBROKEN_RUN_BYTES / 2;
    size_t runStart = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a break, so that a long run at the very end is split too.
        const bool breaks = i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\t';
        if (!breaks) continue;
        // Were the limit 1000, a run of 1200 one-byte characters would give pieces 0-500, 500-1000
        // and 1000-1200, with the attribute on the middle one.
        if (i - runStart > TextField::UNBROKEN_RUN_BYTES) {
            bool odd = false;
            for (size_t b = runStart; b < i;) {
                size_t e = b + Utf8::prefixBytes(std::string_view(text).substr(b, i - b), piece);
                // When no whole character fits the piece, cut by bytes; otherwise b would not
                // advance and the loop would never end.
                if (e == b) e = std::min(i, b + piece);
                if (odd) {
                    PangoAttribute* a = pango_attr_fallback_new(TRUE);
                    a->start_index = static_cast<guint>(b);
                    a->end_index = static_cast<guint>(e);
                    pango_attr_list_insert(list, a);
                }
                odd = !odd;
                b = e;
            }
        }
        runStart = i + 1;
    }
}

}  // namespace

// Turns runs_ into Pango attributes over display_, with colours passed through ct when there is
// one. The transform used is remembered in attrsFor_, so drawing again with an equal one costs no
// rebuild.
void TextField::buildAttributes(const ColorTransform* ct) const {
    PangoAttrList* list = pango_attr_list_new();
    const auto laidOut = static_cast<int>(display_.size());
    for (const auto& r : runs_) {
        // Runs are positions in text_, and display_ may have been cut shorter. Clamping turns a
        // run beyond the cut into an empty range.
        auto b = static_cast<guint>(std::min(displayByte(r.begin), laidOut)),
             e = static_cast<guint>(std::min(displayByte(r.end), laidOut));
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
        // Each channel goes to 0..1 for the transform and then to Pango's 16 bits: 0x33 is 51, 51
        // / 255 is 0.2, and that becomes 13107.
        uint32_t c = f.color.value_or(0);
        double rr = ((c >> 16) & 0xFF) / 255.0, gg = ((c >> 8) & 0xFF) / 255.0, bb = (c & 0xFF) / 255.0,
               aa = 1;
        if (ct) ct->apply(rr, gg, bb, aa);
        add(pango_attr_foreground_new(static_cast<guint16>(rr * 65535), static_cast<guint16>(gg * 65535),
                                      static_cast<guint16>(bb * 65535)));
        // Pango takes a foreground alpha of 0 as not set and would draw the text opaque, so the
        // least value passed is 1.
        if (aa < 1) add(pango_attr_foreground_alpha_new(static_cast<guint16>(std::max(1.0, aa * 65535))));
    }
    if (display_.size() > UNBROKEN_RUN_BYTES) splitUnbrokenRuns(list, display_);
    pango_layout_set_attributes(layout_, list);
    // The layout holds its own reference to the list, so this one is given up.
    pango_attr_list_unref(list);
    attrsValid_ = true;
    attrsFor_ = ct ? *ct : ColorTransform();
}

// The shift to add to a line's own x. In a wrapped field Pango has aligned the line already and
// l.x includes it, which leaves the left margin. Otherwise the line is placed here: with room for
// 196 and a line of 96, "center" adds 50 and "right" 100. A line wider than the room gets a
// negative shift.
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

Rectangle TextField::contentBounds() const {
    return {0, 0, boxWidth_, boxHeight_};
}

// The whole box takes hits, with or without text or background under the point. The right and
// bottom edges are outside: a box 100 wide ends just before x = 100.
bool TextField::hitTestContent(const Point& local, bool) const {
    return local.x >= 0 && local.y >= 0 && local.x < boxWidth_ && local.y < boxHeight_;
}

void TextField::drawContent(const RenderContext& ctx) const {
    ensureLayout();
    // Changing colours leaves the line breaks alone, so lines_ still matches the layout after
    // this.
    if (!attrsValid_ || attrsFor_ != ctx.color) buildAttributes(&ctx.color);
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    ctx.applyMatrix();
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    if (background_) {
        ctx.setSourceColor(backgroundColor_, 1);
        // The path is kept because the clip below uses the same rectangle.
        cairo_fill_preserve(cr);
    }
    if (border_) {
        cairo_save(cr);
        cairo_new_path(cr);
        // Inset by half a pixel so that the stroke covers whole pixels: in a box 100 wide the
        // sides run at 0.5 and 99.5 and fill 0-1 and 99-100.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
        cairo_set_line_width(cr, 1);
        ctx.setSourceColor(borderColor_, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The stroke used up the path, and cairo_restore() does not bring one back. Without this
        // rectangle the clip would be empty and no text would show.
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
            // The part of the selection on this line, in bytes of display_. For a selection of
            // 5-12 and a line of 0-8 it is 5-8, and the next line takes 8-12.
            int lb = std::max(displayByte(sb), l.beginByte),
                le = std::min(displayByte(se), l.beginByte + l.lengthBytes);
            if (le <= lb) continue;
            PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(i));
            int x0 = 0, x1 = 0;
            pango_layout_line_index_to_x(pl, lb, 0, &x0);
            pango_layout_line_index_to_x(pl, le, 0, &x1);
            // pango_layout_line_index_to_x() measures from the start of the line, so l.x has to be
            // added.
            double ox = lineOffsetX(l) + l.x;
            // In right-to-left text x0 can lie right of x1, hence the minimum and the absolute
            // width.
            cairo_rectangle(cr, ox + px(std::min(x0, x1)), l.y, px(std::abs(x1 - x0)), l.height);
        }
        ctx.setSourceColor(0x99C8FF, 1);
        cairo_fill(cr);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        // Lines wholly above or below the visible part are skipped, which saves work in long
        // scrolled text.
        if (l.y + l.height < offY || l.y > offY + boxHeight_) continue;
        PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(i));
        cairo_move_to(cr, lineOffsetX(l) + l.x, l.baseline);
        pango_cairo_show_layout_line(cr, pl);
    }
    if (focused && sb == se) {
        PangoRectangle pos;
        pango_layout_index_to_pos(layout_, displayByte(caret_), &pos);
        // The caret belongs to the last line that begins at or before it, so a caret at the end of
        // the text falls on the last line.
        int line = 0;
        for (size_t i = 0; i < lines_.size(); ++i)
            if (displayByte(caret_) >= lines_[i].beginByte) line = static_cast<int>(i);
        // Unlike the selection's x, pos.x is measured from the layout's edge and already includes
        // l.x; adding it again would shift the caret in aligned text.
        double x = lineOffsetX(lines_[static_cast<size_t>(line)]) + px(pos.x);
        cairo_rectangle(cr, std::floor(x), px(pos.y), 1, std::max(px(pos.height), 1.0));
        ctx.setSourceColor(formatAt(std::max(0, caret_ - 1)).color.value_or(0), 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace pf
