#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace pf {

namespace detail::text {
struct Shaping;
}

class KeyboardEvent;
class TextRestrict;

/// Metrics of one line of a text field.
struct TextLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

/// A text box drawn with Pango: plain or HTML text with formats on ranges,
/// alignment, wrapping, auto-size, metrics, scrolling, links, and for input
/// fields the focus, caret, selection, keys, change events, maximum length,
/// allowed characters, password display and paste.
///
/// Character indices count UTF-16 code units, as the runtime does. The box
/// has a 2-pixel gutter on every side; textWidth and textHeight exclude it.
///
/// What one field costs to lay out is bounded whatever its text: a field that
/// is not an input lays out at most MAX_LAID_OUT_BYTES of it (an ellipsis
/// stands for the rest), and a long run without a place to break (a word of
/// thousands of letters) is laid out piece by piece instead of all over again
/// for every line it wraps onto.
///
/// A wrapped field that is measured at several widths before it is drawn can
/// ask (setShapeOnce) to measure its lines from one shaping of its text on a
/// single line, broken where Pango breaks it; Pango's own wrapped layout is
/// then made only when the field is drawn or hit-tested.
class TextField : public InteractiveObject {
  public:
    static constexpr size_t MAX_LAID_OUT_BYTES = 32 * 1024;
    /// Runs without a break longer than this are laid out in pieces of half of it.
    static constexpr size_t UNBROKEN_RUN_BYTES = 256;

    TextField();
    ~TextField() override;
    std::string typeName() const override { return "TextField"; }

    // Content.
    const std::string& text() const { return text_; }
    /// Replaces the text; it takes the default format. A field of the app may announce it.
    virtual void setText(const std::string& text);
    /// A simple subset: p (align), br, b, i, u, font (face, size, color), a
    /// (href, target), textformat (leading), span, and the usual entities.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    void appendText(const std::string& text);
    /// Replaces the characters begin..end (end excluded) with the text.
    void replaceText(int beginIndex, int endIndex, const std::string& text);
    void replaceSelectedText(const std::string& text);
    /// Length in UTF-16 code units.
    int length() const { return static_cast<int>(unitToByte_.size()) - 1; }

    // Formats.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Applies the set fields of the format to begin..end (end excluded);
    /// begin -1: the whole text; end -1: the one character at begin.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    /// The fields common to the whole range (unset where they differ).
    TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    /// Sets the colour of all the text and of the default format.
    uint32_t textColor() const;
    void setTextColor(uint32_t rgb);

    // Box and layout.
    double width() const override;
    void setWidth(double w) override;
    double height() const override;
    void setHeight(double h) override;
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    bool border() const { return border_; }
    void setBorder(bool v);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t c);
    bool background() const { return background_; }
    void setBackground(bool v);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t c);
    bool embedFonts() const { return embedFonts_; }
    /// Every font comes from the system's fontconfig; the flag is kept for the API.
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    bool condenseWhite() const { return condenseWhite_; }
    void setCondenseWhite(bool v) { condenseWhite_ = v; }
    bool shapeOnce() const { return shapeOnce_; }
    /// Measures the lines from one shaping of the text, at any width, until the field is drawn.
    void setShapeOnce(bool v);

    // Metrics.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    std::string getLineText(int lineIndex) const;
    TextLineMetrics getLineMetrics(int lineIndex) const;
    int getLineIndexOfChar(int charIndex) const;
    int getLineOffset(int lineIndex) const;
    /// The index of the character under the local point, -1 when none.
    int getCharIndexAtPoint(double x, double y) const;
    /// Where the character is drawn, in local space.
    Rectangle getCharBoundaries(int charIndex) const;
    /// First visible line, from 1.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // Input.
    const std::string& type() const { return type_; }
    void setType(const std::string& type);
    bool isInput() const { return type_ == "input"; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    /// 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    /// The characters the user may type, in the runtime's syntax ("0-9",
    /// "A-Za-z", "^ " ...); empty: any.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(const std::string& chars);
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool v);
    int caretIndex() const { return caret_; }
    int selectionBeginIndex() const { return std::min(selAnchor_, caret_); }
    int selectionEndIndex() const { return std::max(selAnchor_, caret_); }
    void setSelection(int beginIndex, int endIndex);
    /// Whether the stage's focus is on this field.
    bool hasFocus() const;

    /// Text typed by the user: "textInput" (cancellable), then the allowed
    /// characters go in for the selection, then "change".
    void userTypes(const std::string& text) { insertUserText(text, false); }
    /// Editing keys of a focused input field (arrows, deletion, home and end,
    /// enter, select all, copy, cut and paste with the stage's clipboard).
    void userKey(const KeyboardEvent& e);
    /// Pastes the text as typed text, its "textInput" marked as pasted; "paste" follows.
    void paste(const std::string& text);
    /// Pointer pressed or dragged at a local point: caret and selection.
    void userPointer(double localX, double localY, bool extend);
    /// A click at a local point; follows a link of the HTML text there.
    void userClick(double localX, double localY);

    Rectangle contentBounds() const override;
    bool hitTestContent(const Point& local, bool) const override;
    void drawContent(const RenderContext& ctx) const override;

  private:
    void insertUserText(const std::string& text, bool pasted);
    struct Run {
        int begin;
        int end;
        TextFormat format;  // complete: every field set
    };
    struct Line {
        int beginByte;
        int lengthBytes;
        double x, y, width, height, baseline;
    };

    TextFormat resolvedDefault() const;
    void assign(std::string text, std::vector<Run> runs);
    void rebuildIndex();
    void normalizeRuns();
    void changed();
    void applyAutoSize();
    /// The lines and text size; Pango's wrapped layout only where the own breaks do not apply.
    void ensureMetrics() const;
    /// Pango's layout of the lines, for drawing and finding characters.
    void ensureLayout() const;
    void prepareDisplay() const;
    /// The lines from one unwrapped shaping and our own breaks; false where they do not apply.
    bool measureOwnLines() const;
    bool linesHoldAt(double boxWidth) const;
    void buildAttributes(const ColorTransform* ct) const;
    int byteOf(int unit) const;
    int unitOfByte(int byte) const;
    int displayByte(int unit) const;
    int unitOfDisplayByte(int byte) const;
    const TextFormat& formatAt(int unit) const;
    void replaceRange(int begin, int end, const std::string& text, const TextFormat& format);
    std::string selectedText() const;
    void setCaret(int unit, bool extend);
    void scrollToCaret();
    double lineOffsetX(const Line& line) const;
    double innerWidth() const { return std::max(0.0, boxWidth_ - 4); }

    std::string text_;
    std::vector<int> unitToByte_{0};
    std::vector<Run> runs_;
    TextFormat defaultFormat_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    std::string autoSize_ = "none";
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool border_ = false;
    uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF;
    bool embedFonts_ = false;
    bool condenseWhite_ = false;
    bool shapeOnce_ = false;
    std::string type_ = "dynamic";
    bool selectable_ = true;
    int maxChars_ = 0;
    std::string restrict_;
    std::unique_ptr<TextRestrict> restrictRule_;
    bool displayAsPassword_ = false;
    int caret_ = 0;
    int selAnchor_ = 0;
    int scrollV_ = 1;

    mutable PangoLayout* layout_ = nullptr;
    mutable bool layoutValid_ = false;
    /// lines_, textWidth_ and textHeight_ hold (from the own breaks or from layout_).
    mutable bool metricsValid_ = false;
    mutable std::unique_ptr<detail::text::Shaping> shaping_;
    mutable bool attrsValid_ = false;
    mutable ColorTransform attrsFor_;
    mutable std::vector<Line> lines_;
    mutable double textWidth_ = 0;
    mutable double textHeight_ = 0;
    mutable std::string display_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace pf
