/*
 * Builds the move list of a chess match in one text field and hands it to the clipboard. attach
 * must run first: it looks up the parts on the table clip, moves the text field into the drag
 * container and leaves everything hidden. After that each half-move passes from onMoveNotation,
 * which numbers it, to addTextToBox, which appends it and decides again whether dragging is on.
 * Parts that were not found stay null, and the methods test for that before using them. resetBox
 * clears text, counters and scroll position together for a new match.
 */
#include "chess/ChessNotationBox.h"

#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Blank-only text has to leave here, since substr throws when its start is npos.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

ChessNotationBox::ChessNotationBox() = default;
// Defined here because the header only forward-declares DragableObject, and unique_ptr needs the
// complete type to delete it.
ChessNotationBox::~ChessNotationBox() = default;

void ChessNotationBox::attach(pf::MovieClip& table, pf::OwnerRef owner, Message message) {
    owner_ = owner;
    message_ = std::move(message);
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(table.getChildByName("moves_box"));
    spRectBackground = box;
    textFieldTitle = table.getChildByName("jogadas_title");
    copyButton = std::dynamic_pointer_cast<pf::MovieClip>(table.getChildByName("chess_copy_btn"));
    if (box) textFieldPlays = std::dynamic_pointer_cast<pf::TextField>(box->getChildByName("jogadas_txt"));
    // The field may sit inside the box or directly on the table; the box is tried first.
    if (!textFieldPlays)
        textFieldPlays = std::dynamic_pointer_cast<pf::TextField>(table.getChildByName("jogadas_txt"));
    if (textFieldPlays) {
        textFieldPlays->setVisible(true);
        textFieldPlays->setText("");
        textFieldPlays->setWordWrap(true);
        textFieldPlays->setX(5);
        textFieldPlays->setY(35);
    }
    if (box && textFieldPlays) {
        dragableObj = std::make_unique<DragableObject>(
            box, [] {}, [] {}, [](pf::Event*) {}, [](pf::Event*) {}, false, true, pf::Rectangle{0, 0, 0, 150},
            -1);
        // The field leaves its old parent before it joins the drag container; the member pointer
        // keeps it alive in between.
        if (textFieldPlays->parent()) textFieldPlays->parent()->removeChild(textFieldPlays.get());
        dragableObj->_container->addChild(textFieldPlays);
        dragableObj->_panelCount = 1;
        dragableObj->enabled = true;
    }
    if (copyButton) {
        copyButton->gotoAndStop("white");
        copyButton->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { copy(); }, owner_);
        auto user = DIVUUser::getInstance();
        // The shift is relative to the current y, so a second attach on the same clip would move
        // the button another 40.
        if (Screen::isPortraitUltraWide() && user && user->passportUser())
            copyButton->setY(copyButton->y() - 40);
    }
    setVisible(false);
}

void ChessNotationBox::onMoveNotation(const std::string& move) {
    std::string entry = move;
    // Even turns open a numbered move: "e4" at turn 0 becomes "1.e4", "e5" at turn 1 stays bare,
    // "Nf3" at turn 2 becomes "2.Nf3".
    if (turnCount % 2 == 0) {
        entry = std::to_string(playCount + 1) + "." + move;
        ++playCount;
    }
    ++turnCount;
    addTextToBox(entry);
}

void ChessNotationBox::addTextToBox(const std::string& text) {
    if (!textFieldPlays) return;
    const std::string entry = trimmed(text);
    if (!entry.empty()) textFieldPlays->setText(textFieldPlays->text() + " " + entry);
    if (dragableObj) dragableObj->enabled = scrolls();
}

bool ChessNotationBox::scrolls() const {
    // Strictly more than the limit: 10 lines stay fixed, 11 can be dragged.
    return textFieldPlays && textFieldPlays->numLines() > SCROLL_AFTER_LINES;
}

void ChessNotationBox::resetBox() {
    if (textFieldPlays) textFieldPlays->setText("");
    // Both counters restart with the text, otherwise the next match would go on from the old move
    // number.
    playCount = 0;
    turnCount = 0;
    if (dragableObj) {
        dragableObj->resetPanelY();
        dragableObj->enabled = false;
    }
}

void ChessNotationBox::setVisible(bool visible) {
    for (const pf::DisplayObjectPtr& o :
         {spRectBackground, textFieldTitle, std::static_pointer_cast<pf::DisplayObject>(textFieldPlays),
          std::static_pointer_cast<pf::DisplayObject>(copyButton)})
        if (o) o->setVisible(visible);
}

void ChessNotationBox::copy() {
    if (!textFieldPlays) return;
    if (pf::Stage* stage = textFieldPlays->stage()) {
        stage->setClipboardText("");
        stage->setClipboardText(textFieldPlays->text());
    }
    if (message_) message_("chessCopy");
    if (!copyButton) return;
    // The button dips as it is pressed, then jumps back.
    pf::Tween::killTweensOf(*copyButton);
    const double x = copyButton->x(), y = copyButton->y();
    pf::Tween::to(*copyButton, 0.09, {{"x", x + 4}, {"y", y + 4}},
                  {.onComplete =
                       [b = copyButton.get(), x, y] {
                           b->setX(x);
                           b->setY(y);
                       },
                   .owner = owner_});
}

}  // namespace zt
