// TextField: the lines of a wrapped field from one shaping of its text.
//
// Pango wraps a paragraph by shaping what is left of it again after every
// break it makes inside a run, so a long paragraph costs several shapings, and
// every new width costs them all again. A field that asks for it (a chat line,
// measured at two widths before it is drawn) shapes its text once on one line
// and breaks it itself, the way Pango's WORD_CHAR wrapping does: the furthest
// word break that fits, a break inside the word (with its hyphen) only when no
// word fits on the line; a line's trailing space does not count towards the
// width and is not drawn, and its edges keep no letter spacing. Where a break
// falls so near the width that the kerning it takes away (or its hyphen's)
// could turn Pango's choice, or the text is not one plain run, Pango lays the
// field out as before.
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/display/FontRegistry.h"
#include "platform/display/TextFieldInternal.h"

namespace pf {

using detail::text::px;
using detail::text::Shaping;

namespace {

/// Text that breaks only where the wrapping width says: no paragraph breaks, tabs or line separators.
bool singleParagraph(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || c == '\t') return false;
        // U+2028 and U+2029.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
             static_cast<unsigned char>(text[i + 2]) == 0xA9))
            return false;
    }
    return true;
}

/// A run without a space longer than Pango is given whole: the layout cuts it in pieces of its own.
bool hasUnbrokenRun(const std::string& text) {
    size_t run = 0;
    for (char c : text) {
        run = c == ' ' ? 0 : run + 1;
        if (run > TextField::UNBROKEN_RUN_BYTES) return true;
    }
    return false;
}

PangoFontDescription* fontOf(const TextFormat& f) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, FontRegistry::resolve(f.font.value_or("")).c_str());
    pango_font_description_set_absolute_size(desc, f.size.value_or(12) * PANGO_SCALE);
    pango_font_description_set_weight(desc, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc,
                                     f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

std::string fontKey(const TextFormat& f) {
    return f.font.value_or("") + "|" + std::to_string(f.size.value_or(12)) + "|" +
           (f.bold.value_or(false) ? "b" : "") + (f.italic.value_or(false) ? "i" : "") + "|" +
           std::to_string(f.letterSpacing.value_or(0));
}

/// A layout of the text on one line in the font, with its letter spacing.
PangoLayout* unwrapped(const std::string& text, const TextFormat& f) {
    PangoLayout* layout = pango_layout_new(FontRegistry::context());
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    PangoFontDescription* desc = fontOf(f);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_width(layout, -1);
    if (f.letterSpacing.value_or(0) != 0) {
        PangoAttrList* list = pango_attr_list_new();
        PangoAttribute* a = pango_attr_letter_spacing_new(static_cast<int>(*f.letterSpacing * PANGO_SCALE));
        a->start_index = 0;
        a->end_index = static_cast<guint>(text.size());
        pango_attr_list_insert(list, a);
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }
    return layout;
}

/// Where Pango puts the two halves of a letter spacing: the half before on whole pixels when the
/// spacing is whole pixels.
void splitSpacing(int spacing, int& left, int& right) {
    left = (spacing & (PANGO_SCALE - 1)) == 0 ? ((spacing / 2 + PANGO_SCALE / 2) & ~(PANGO_SCALE - 1))
                                              : spacing / 2;
    right = spacing - left;
}

/// Per character, how far its width differs from its glyph's own advance with the spacing: the
/// kerning with a neighbour, which a break beside it takes away. A cluster of several glyphs or
/// letters counts as moved by a whole pixel.
void measureAdjustments(Shaping& out, PangoLayoutLine* line, PangoFont* font) {
    const int n = static_cast<int>(out.widths.size());
    out.adjustments.assign(static_cast<size_t>(n), PANGO_SCALE);
    int left = 0, right = 0;
    splitSpacing(out.letterSpacing, left, right);
    // Left-to-right glyphs come in the order of their letters: the search goes on from the last one.
    size_t from = 0;
    auto charAt = [&](int byte) {
        if (from >= out.bytes.size() || out.bytes[from] > byte) from = 0;
        while (from < out.bytes.size() && out.bytes[from] < byte) ++from;
        return static_cast<int>(from);
    };
    for (GSList* r = line->runs; r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        const PangoGlyphString* glyphs = run->glyphs;
        for (int g = 0; g < glyphs->num_glyphs; ++g) {
            const int cluster = glyphs->log_clusters[g];
            const bool alone = (g == 0 || glyphs->log_clusters[g - 1] != cluster) &&
                               (g + 1 == glyphs->num_glyphs || glyphs->log_clusters[g + 1] != cluster);
            const int c = charAt(run->item->offset + cluster);
            const int next = g + 1 < glyphs->num_glyphs
                                 ? charAt(run->item->offset + glyphs->log_clusters[g + 1])
                                 : charAt(run->item->offset + run->item->length);
            if (!alone || next != c + 1 || c >= n) continue;
            PangoRectangle logical;
            pango_font_get_glyph_extents(font, glyphs->glyphs[g].glyph, nullptr, &logical);
            const int spacing = out.letterSpacing - (c == 0 ? left : 0) - (c == n - 1 ? right : 0);
            out.adjustments[static_cast<size_t>(c)] =
                std::abs(out.widths[static_cast<size_t>(c)] - logical.width - spacing);
        }
    }
}

/// Shapes the text once; false where its lines could not be found from one line (more than one
/// font, right-to-left text, breaks that remove characters).
bool shape(Shaping& out, const std::string& text, const TextFormat& f) {
    PangoLayout* layout = unwrapped(text, f);
    bool ok = pango_layout_get_line_count(layout) == 1;
    PangoLayoutLine* line = ok ? pango_layout_get_line_readonly(layout, 0) : nullptr;
    int nAttrs = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &nAttrs);
    const int n = nAttrs - 1;
    out.widths.assign(static_cast<size_t>(std::max(0, n)), 0);
    PangoFont* font = nullptr;
    int at = 0;
    for (GSList* r = line ? line->runs : nullptr; ok && r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        if (!font) font = run->item->analysis.font;
        const int chars = run->item->num_chars;
        if (run->item->analysis.font != font || run->item->analysis.level % 2 != 0 || at + chars > n) {
            ok = false;
            break;
        }
        pango_glyph_item_get_logical_widths(run, text.c_str(), out.widths.data() + at);
        at += chars;
    }
    ok = ok && at == n && n > 0;
    if (ok) {
        out.flags.assign(static_cast<size_t>(n) + 1, 0);
        for (int i = 0; i <= n; ++i) {
            const PangoLogAttr& a = attrs[i];
            if (a.break_removes_preceding) ok = false;
            out.flags[static_cast<size_t>(i)] = static_cast<uint8_t>(
                (a.is_line_break ? Shaping::LINE_BREAK : 0) | (a.is_char_break ? Shaping::CHAR_BREAK : 0) |
                (a.is_white ? Shaping::WHITE : 0) | (a.break_inserts_hyphen ? Shaping::HYPHEN : 0));
        }
        out.bytes.resize(static_cast<size_t>(n) + 1);
        const char* begin = text.c_str();
        const char* p = begin;
        for (int i = 0; i < n; ++i) {
            out.bytes[static_cast<size_t>(i)] = static_cast<int>(p - begin);
            p = g_utf8_next_char(p);
        }
        out.bytes[static_cast<size_t>(n)] = static_cast<int>(text.size());
        out.letterSpacing = static_cast<int>(f.letterSpacing.value_or(0) * PANGO_SCALE);
        measureAdjustments(out, line, font);
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        out.lineHeight = logical.height;
        out.baseline = pango_layout_iter_get_baseline(it) - logical.y;
        pango_layout_iter_free(it);
        out.hyphen = -1;
        out.hyphenKerns.clear();
    }
    g_object_unref(layout);
    return ok;
}

/// The width of the hyphen Pango adds at a break inside a word: the font's own, without spacing.
int hyphenWidth(const TextFormat& f) {
    TextFormat plain = f;
    plain.letterSpacing = 0;
    PangoLayout* layout = unwrapped("-", plain);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width;
}

/// How much a letter and the hyphen after it kern, shaped together.
int hyphenKern(const std::string& letter, const TextFormat& f, int hyphen) {
    auto widthOf = [&](const std::string& text) {
        PangoLayout* layout = unwrapped(text, f);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return logical.width;
    };
    const int spacing = static_cast<int>(f.letterSpacing.value_or(0) * PANGO_SCALE);
    return std::abs(widthOf(letter + "-") - (widthOf(letter) + hyphen + spacing));
}

/// The least and the most a break's own measure may be off Pango's: rounding; the kerning that
/// the break takes away, never more than a pixel.
constexpr long SURE = 16;
constexpr long DOUBTFUL = PANGO_SCALE;

}  // namespace

bool TextField::measureOwnLines() const {
    // One format over the whole text: a change of format along it starts a run of its own.
    if (!shapeOnce_ || !wordWrap_ || isInput() || displayAsPassword_ || display_.empty() || runs_.size() != 1)
        return false;
    const TextFormat& first = runs_.front().format;
    if (first.align.value_or("left") != "left") return false;
    // Letter spacing of whole pixels that draws letters together, as chat lines have (or none).
    const double spacing = first.letterSpacing.value_or(0);
    if (spacing != static_cast<int>(spacing) || spacing > 0) return false;
    if (!singleParagraph(display_) || hasUnbrokenRun(display_)) return false;

    const std::string key = fontKey(first) + "|" + display_;
    if (!shaping_ || shaping_->key != key) {
        if (!shaping_) shaping_ = std::make_unique<Shaping>();
        shaping_->key.clear();
        if (!shape(*shaping_, display_, first)) return false;
        shaping_->key = key;
    }
    Shaping& sh = *shaping_;

    const double margins = first.leftMargin.value_or(0) + first.rightMargin.value_or(0);
    const long room = static_cast<long>(std::max(1.0, innerWidth() - margins) * PANGO_SCALE);
    const int n = static_cast<int>(sh.widths.size());
    // A line's edges drop the outer halves of their letter spacing.
    const int ls = sh.letterSpacing;
    int spaceLeft = 0, spaceRight = 0;
    splitSpacing(ls, spaceLeft, spaceRight);
    const int lineSpacing = static_cast<int>(first.leading.value_or(0) * PANGO_SCALE);
    auto flag = [&](int i, uint8_t f) { return (sh.flags[static_cast<size_t>(i)] & f) != 0; };
    auto widthOf = [&](int i) { return static_cast<long>(sh.widths[static_cast<size_t>(i)]); };
    auto hyphen = [&] {
        if (sh.hyphen < 0) sh.hyphen = hyphenWidth(first);
        return static_cast<long>(sh.hyphen);
    };
    auto adjustment = [&](int i) { return static_cast<long>(sh.adjustments[static_cast<size_t>(i)]); };
    // How much the letter before a break inside a word kerns with its hyphen; once per letter.
    auto kernWithHyphen = [&](int i) {
        const std::string letter = display_.substr(
            static_cast<size_t>(sh.bytes[static_cast<size_t>(i)]),
            static_cast<size_t>(sh.bytes[static_cast<size_t>(i) + 1] - sh.bytes[static_cast<size_t>(i)]));
        for (const auto& [known, kern] : sh.hyphenKerns)
            if (known == letter) return static_cast<long>(kern);
        const int kern = hyphenKern(letter, first, static_cast<int>(hyphen()));
        sh.hyphenKerns.emplace_back(letter, kern);
        return static_cast<long>(kern);
    };

    lines_.clear();
    textWidth_ = 0;
    int y = 0;
    for (int start = 0; start < n;) {
        // The furthest break that fits: word breaks first, then, when no word fits, inside the word.
        // A line fits without its trailing space and with the hyphen of a break inside a word.
        int end = -1;
        for (int pass = 0; pass < 2 && end < 0; ++pass) {
            const uint8_t allowed = pass == 0 ? Shaping::LINE_BREAK : Shaping::CHAR_BREAK;
            long width = 0;
            for (int p = start + 1; p <= n; ++p) {
                width += widthOf(p - 1);
                long extra = 0;
                if (p < n && flag(p, Shaping::HYPHEN))
                    extra = hyphen();
                else if (flag(p - 1, Shaping::WHITE))
                    extra = -widthOf(p - 1);
                const bool breaks = p == n || flag(p, allowed);
                // Pango measures a break this close again on the line's own shaping, where the
                // kerning across the break is gone (and the hyphen's is there): within that
                // kerning of the width, the call is Pango's.
                if (breaks) {
                    const long off = std::abs(width + extra - room);
                    long doubt = std::min(DOUBTFUL, adjustment(p - 1) + (p < n ? adjustment(p) : 0) + SURE);
                    if (p < n && flag(p, Shaping::HYPHEN) && off < DOUBTFUL) doubt += kernWithHyphen(p - 1);
                    if (off < doubt) return false;
                }
                if (std::min(width, width + extra) > room) break;
                if (breaks && width + extra <= room) end = p;
            }
        }
        if (end < 0) end = start + 1;
        // The line as drawn: its edges without their outer spacing, a trailing space of no width.
        long width = start > 0 ? -spaceLeft : 0;
        for (int q = start; q < end; ++q) width += widthOf(q);
        if (end < n) {
            if (flag(end, Shaping::HYPHEN))
                width += hyphen() - spaceRight;
            else if (flag(end - 1, Shaping::WHITE))
                width += -widthOf(end - 1) - (end - 1 > start ? spaceRight : 0);
            else
                width -= spaceRight;
        }
        const int beginByte = sh.bytes[static_cast<size_t>(start)];
        lines_.push_back({beginByte, sh.bytes[static_cast<size_t>(end)] - beginByte, 0, px(y),
                          px(static_cast<int>(width)), px(sh.lineHeight), px(y + sh.baseline)});
        textWidth_ = std::max(textWidth_, px(static_cast<int>(width)));
        y += sh.lineHeight + lineSpacing;
        start = end;
    }
    textHeight_ = px(y - lineSpacing);
    return true;
}

}  // namespace pf
