#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;

/// The chess table's list of the match's moves: numbered by move ("1.e4 e5 2.Nf3"), scrolled by a
/// drag once it is longer than the box, copied whole to the clipboard by its copy button.
class ChessNotationBox {
  public:
    static constexpr int SCROLL_AFTER_LINES = 10;
    using Message = std::function<void(const std::string& key)>;

    ChessNotationBox();
    ~ChessNotationBox();
    ChessNotationBox(const ChessNotationBox&) = delete;
    ChessNotationBox& operator=(const ChessNotationBox&) = delete;

    /// Takes the box's parts from the table clip; `message` shows the copy's confirmation.
    void attach(pf::MovieClip& table, pf::OwnerRef owner, Message message);
    /// One half-move, in the order played.
    void onMoveNotation(const std::string& move);
    /// Adds an entry after one blank; an empty entry only re-evaluates the scrolling.
    void addTextToBox(const std::string& text);
    void resetBox();
    void setVisible(bool visible);
    /// Puts the whole list on the clipboard.
    void copy();

    std::string text() const { return textFieldPlays ? textFieldPlays->text() : std::string(); }
    bool scrolls() const;
    int playCount = 0;
    int turnCount = 0;

  private:
    pf::DisplayObjectPtr spRectBackground;
    pf::TextFieldPtr textFieldPlays;
    pf::DisplayObjectPtr textFieldTitle;
    pf::MovieClipPtr copyButton;
    std::unique_ptr<DragableObject> dragableObj;
    pf::OwnerRef owner_;
    Message message_;
};

}  // namespace zt
