/*
 * Writes system and player lines to the table's conversation field and to its chat panel, and lays
 * out the field with the guess line below it. Both kinds of line pass through append, which
 * colours the leading part. The display parts are looked up on each call, so a missing screen or
 * part is skipped.
 */
#include "sketch/SketchChatBox.h"

#include "graphics/table/TablePanels.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "sketch/SketchGameScreen.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// Characters, as the text field counts them, of UTF-8 text.
size_t characters(const std::string& s) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é" with its two bytes
    // counts as one.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::shared_ptr<pf::MovieClip> box(SketchGameScreen& t) {
    return t.gameScreen ? t.gameScreen->getChild<pf::MovieClip>("chatText") : nullptr;
}

}  // namespace

std::string SketchChatBox::text() const {
    auto b = box(table_);
    auto field = b ? b->getChild<pf::TextField>("chatText") : nullptr;
    return field ? field->text() : std::string();
}

void SketchChatBox::systemLine(const std::string& text, bool special) {
    const std::string t = ZTStringUtils::trim(text);
    append(t + "\n", characters(t), special ? SPECIAL_COLOUR : SYSTEM_COLOUR, SYSTEM_SENDER, t);
}

void SketchChatBox::playerLine(const std::string& user, const std::string& text) {
    const std::string u = ZTStringUtils::trim(user), t = ZTStringUtils::trim(text);
    // The colour covers the name and its colon: for "Ana: hi" that is 4 characters.
    append(u + ": " + t + "\n", characters(u) + 1, NAME_COLOUR, user, t);
}

void SketchChatBox::append(const std::string& line, size_t colouredChars, uint32_t colour,
                           const std::string& sender, const std::string& text) {
    auto b = box(table_);
    if (auto field = b ? b->getChild<pf::TextField>("chatText") : nullptr) {
        // The length is taken before appending, since it marks where the new line's colour begins.
        const int start = static_cast<int>(field->length());
        field->appendText(line);
        pf::TextFormat f;
        f.color = colour;
        field->setTextFormat(f, start, start + static_cast<int>(colouredChars));
        field->setScrollV(field->maxScrollV());
    }
    // The panel gets the message even when the text field is missing.
    if (auto panel = table_.chat().getChatPanel()) panel->appendMsg(sender, text);
}

void SketchChatBox::setHeight(double h) {
    auto b = box(table_);
    if (!b) return;
    if (auto field = b->getChild<pf::TextField>("chatText")) {
        field->setHeight(h);
        field->setScrollV(field->maxScrollV());
    }
    if (auto bg = b->getChild<pf::Sprite>("bg")) bg->setHeight(h);
    // The guess line sits under the conversation.
    for (const char* name : {"inputBg", "inputText", "carret"})
        if (auto part = b->getChildByName(name)) {
            // At a height of 100 the parts land at y = 104, 108 and 111.
            const double offset = std::string(name) == "inputBg"     ? 4
                                  : std::string(name) == "inputText" ? 8
                                                                     : 11;
            part->setY(h + offset);
        }
}

}  // namespace zt
