#pragma once

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

class ChatSnapshotCache;

/// The speech bubble of one chat line: the nick on other people's lines, the
/// text or a row of emojis, and the time. Laid out once, in the constructor;
/// the standard and compact layouts then flatten into a few bitmaps so that a
/// long history scrolls without live text fields or vector clips. The old
/// one-piece layout (the one-to-one message screen) keeps live objects.
class ChatDynamicTextBox : public pf::MovieClip {
  public:
    ChatDynamicTextBox(const std::string& text, bool mine, const std::string& timestamp,
                       const std::vector<std::string>& emojis, double parentW = 640, double maxBubbleW = 398,
                       const std::string& nick = "", bool systemMessage = false, bool old = false,
                       bool bingo = false, ChatSnapshotCache* snapshots = nullptr);
    std::string typeName() const override { return "ChatDynamicTextBox"; }

    /// A snapshot of the field, (text width + 24) by (text height + 24), at the field's place.
    static std::shared_ptr<pf::Bitmap> textToBitmap(const pf::TextField& field);

    unsigned bubbleH = 0;
    unsigned bubbleW = 0;
    std::string bubbleNick;
    std::string bubbleMessage;
    /// The laid-out width of the body (the bubble's width).
    double bodyWidth = 0;

    pf::MovieClipPtr top, topLeft, topRight, bottom, bottomLeft, bottomRight;

  private:
    void layoutStandard(const std::string& text, bool mine, const std::string& timestamp,
                        const std::vector<std::string>& emojis, double parentW, double maxBubbleW,
                        const std::string& nick, bool systemMessage, bool compact,
                        ChatSnapshotCache* snapshots);
    void layoutOld(const std::string& text, bool mine, const std::string& timestamp,
                   const std::vector<std::string>& emojis, double parentW, double maxBubbleW,
                   const std::string& nick, bool systemMessage);
};

}  // namespace zt
