/*
 * Holds the rules for combining partial text formats. Applying a format copies over only the
 * fields it sets, reading one back from several ranges drops the fields that differ, and a third
 * function supplies a complete starting format. All three list the same fifteen fields by hand, so
 * a new field has to be added to each of them.
 */
#include "platform/display/TextFormat.h"

#include "platform/display/FontRegistry.h"

namespace pf {

namespace {
// An unset value leaves mine alone, so a merge can change a field but cannot clear it.
template <class T>
void take(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) mine = theirs;
}
// Two unset values are equal and stay unset. Size 12 against 14, or against unset, becomes unset.
template <class T>
void keepCommon(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (mine != theirs) mine.reset();
}
}  // namespace

void TextFormat::merge(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(url, o.url);
    take(target, o.target);
    take(align, o.align);
    take(leftMargin, o.leftMargin);
    take(rightMargin, o.rightMargin);
    take(indent, o.indent);
    take(leading, o.leading);
    take(letterSpacing, o.letterSpacing);
    take(kerning, o.kerning);
}

// Starts from a copy and only ever clears fields. Folding it over many ranges therefore works in
// sequence: a field cleared once stays cleared.
TextFormat TextFormat::commonWith(const TextFormat& o) const {
    TextFormat r = *this;
    keepCommon(r.font, o.font);
    keepCommon(r.size, o.size);
    keepCommon(r.color, o.color);
    keepCommon(r.bold, o.bold);
    keepCommon(r.italic, o.italic);
    keepCommon(r.underline, o.underline);
    keepCommon(r.url, o.url);
    keepCommon(r.target, o.target);
    keepCommon(r.align, o.align);
    keepCommon(r.leftMargin, o.leftMargin);
    keepCommon(r.rightMargin, o.rightMargin);
    keepCommon(r.indent, o.indent);
    keepCommon(r.leading, o.leading);
    keepCommon(r.letterSpacing, o.letterSpacing);
    keepCommon(r.kerning, o.kerning);
    return r;
}

// Sets every field, so merging the result into another format overwrites all of it.
TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = FontRegistry::defaultFamily();
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = "";
    f.target = "";
    f.align = "left";
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    f.leading = 0;
    f.letterSpacing = 0;
    f.kerning = false;
    return f;
}

}  // namespace pf
