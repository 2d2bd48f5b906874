/*
 * Builds one chat line as a bubble: it measures the nick, text, emojis and time, sizes a tinted
 * frame around them and adds the results as children. The constructor picks between two layouts,
 * and both settle the body's size before placing what hangs on its right or bottom edge. In the
 * standard layout the text fields serve for measuring and as sources for pictures, some of them
 * drawn later through callbacks. Nick and time pictures can come from a cache passed in by the
 * caller, so a repeated nick needs no new field.
 */
#include "graphics/chat/ChatDynamicTextBox.h"

#include <algorithm>
#include <cmath>

#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatSnapshot.h"
#include "graphics/chat/ChatSnapshotCache.h"
#include "graphics/chat/ChatText.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableClips.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"

namespace zt {

using namespace pf;

namespace {

constexpr uint32_t TEXT_COLORS[4] = {0x324141, 0x2A3840, 0x4E5B5B, 0x595959};
constexpr uint32_t BG_COLORS[2] = {0x92D5EA, 0xFFFFFF};
constexpr uint32_t SYSTEM_BG = 0xBBBBBB, SYSTEM_TEXT = 0xFF0000, SYSTEM_NICK = 0xB30000;
constexpr uint32_t NICK_COLOR = 0x04B4DA;
constexpr const char* FONT = "Open Sans";

// Gives an empty clip named after the symbol when the library has none, so the layouts can size,
// place and tint the pieces without null checks.
MovieClipPtr boxPiece(const std::string& symbol) {
    auto mc = ClipLibrary::createAs<MovieClip>(symbol);
    if (!mc) {
        mc = std::make_shared<MovieClip>();
        mc->setName(symbol);
    }
    return mc;
}

void tint(DisplayObject& o, uint32_t color) {
    ColorTransform ct;
    ct.setColor(color);
    o.setColorTransform(ct);
}

std::shared_ptr<TextField> field(double size, uint32_t color, bool spacing, bool embed = true) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = FONT;
    f.size = size;
    f.color = color;
    if (spacing) f.letterSpacing = -1;
    tf->setDefaultTextFormat(f);
    tf->setEmbedFonts(embed);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    return tf;
}

/// Turns a clip shared by several emojis to the code's frame (the first one for a code it lacks, as
/// a clip made for that code shows).
void turnTo(MovieClip& clip, const std::string& code) {
    clip.gotoAndStop(1);
    ChatInteractions::getEmojiImage(clip, code);
}

/// The emoji of a code: the asset movie's clip, or a plain stand-in before the movie is there.
MovieClipPtr emojiOf(const std::string& code) {
    if (auto e = ChatInteractions::newEmoji(code)) return e;
    return TableClips::emojiStandIn(code);
}

/// Device pixels per stage unit of height, as the bubble widens its text by it.
double ratio() {
    // Falls back to 1 when there is no stage or a height is not positive, which also keeps the
    // division below from a zero. With a device height of 1536 and a stage height of 768 it gives
    // 2.
    auto* stage = Screen::getStage();
    const double device = DesignSpace::getDeviceHeigth();
    if (!stage || stage->stageHeight() <= 0 || device <= 0) return 1;
    return device / stage->stageHeight();
}

std::shared_ptr<Bitmap> snapshotOf(const DisplayObject& obj, double x, double y, int w, int h) {
    auto bmp = std::dynamic_pointer_cast<Bitmap>(Chat::getBitmapFromMC(obj, w, h));
    if (bmp) {
        bmp->setX(x);
        bmp->setY(y);
    }
    return bmp;
}

/// A picture of the object at (x, y), drawn when it is first shown.
std::shared_ptr<ChatSnapshot> lazySnapshotOf(DisplayObjectPtr obj, double x, double y, int w, int h) {
    // The callback owns the object, so a frame or field that is never added to the display list
    // lives until it can be drawn. Size and place are fixed now, but the content is read at
    // drawing time: a later change to the object would show in the picture.
    auto snap = std::make_shared<ChatSnapshot>(
        [obj = std::move(obj)](BitmapData& data) { data.draw(*obj, Matrix(), nullptr, "", nullptr, true); },
        w, h);
    snap->setX(x);
    snap->setY(y);
    return snap;
}

/// The snapshot size of a field: (text width + 24) by (text height + 24).
int snapshotW(const TextField& tf) {
    return static_cast<int>(std::ceil(tf.textWidth() + 24));
}
int snapshotH(const TextField& tf) {
    return static_cast<int>(std::ceil(tf.textHeight() + 24));
}

/// The height of the ink of a field's snapshot: the rows that hold any pixel.
double inkHeight(const Bitmap& snapshot) {
    // The mask looks at alpha alone, and the false asks for the pixels that differ from zero, so
    // the colour of the text does not matter. A snapshot without data counts as 0.
    const auto& data = snapshot.bitmapData();
    return data ? data->getColorBoundsRect(0xFF000000, 0x00000000, false).height : 0;
}

/// A short text's snapshot: the cached one at the place, else a new one drawn and kept.
std::shared_ptr<Bitmap> cachedText(ChatSnapshotCache* cache, const std::string& key,
                                   const ChatSnapshotCache::Entry* cached, const TextField* tf, double x,
                                   double y, double textW, double textH) {
    // A hit never touches the field, which is null then; the earlier drawing is wrapped in a new
    // Bitmap at the given place. On a miss the field must exist, and the picture takes its place
    // from the field, not from x and y.
    if (cached) {
        auto bmp = std::make_shared<Bitmap>(cached->data, "auto", true);
        bmp->setX(x);
        bmp->setY(y);
        return bmp;
    }
    auto bmp = ChatDynamicTextBox::textToBitmap(*tf);
    if (cache && bmp) cache->put(key, {bmp->bitmapData(), textW, textH});
    return bmp;
}

}  // namespace

// An own line loses its nick here, so the layouts need only test for an empty one. The compact
// form and the cache reach the standard layout alone; with old set, both arguments are ignored.
ChatDynamicTextBox::ChatDynamicTextBox(const std::string& text, bool mine, const std::string& timestamp,
                                       const std::vector<std::string>& emojis, double parentW,
                                       double maxBubbleW, const std::string& nick, bool systemMessage,
                                       bool old, bool bingo, ChatSnapshotCache* snapshots) {
    setName("ChatDynamicTextBox");
    const std::string shown = ChatText::cut(text);
    const std::string shownNick = mine ? std::string() : nick;
    if (old)
        layoutOld(shown, mine, timestamp, emojis, parentW, maxBubbleW, shownNick, systemMessage);
    else
        layoutStandard(shown, mine, timestamp, emojis, parentW, maxBubbleW, shownNick, systemMessage, bingo,
                       snapshots);
}

std::shared_ptr<Bitmap> ChatDynamicTextBox::textToBitmap(const TextField& tf) {
    return snapshotOf(tf, tf.x(), tf.y(), snapshotW(tf), snapshotH(tf));
}

void ChatDynamicTextBox::layoutStandard(const std::string& text, bool mine, const std::string& timestamp,
                                        const std::vector<std::string>& emojis, double parentW,
                                        double maxBubbleW, const std::string& nick, bool systemMessage,
                                        bool compact, ChatSnapshotCache* snapshots) {
    const int index = systemMessage ? 2 : mine ? 0 : 1;
    // In the compact form 2 is lowered to 1, so a system line there takes the colours of other
    // people's lines.
    const int colourIndex = compact ? std::min(index, 1) : index;
    double textSize = 28, timeSize = 16, margin = 20;
    if (compact) {
        textSize = 20, timeSize = 14, margin = 10;
    } else if (Screen::isLandscape()) {
        auto* active = Screen::activeScreen();
        if (!active || !active->isGameTable()) textSize = 24, margin = 16;
    }
    // Index 2 has to be caught before the tables: BG_COLORS ends at 1, and 2 + 2 would run past
    // the four text colours.
    const uint32_t textColor = colourIndex == 2 ? SYSTEM_TEXT : TEXT_COLORS[colourIndex];
    const uint32_t timeColor = colourIndex == 2 ? 0x000000 : TEXT_COLORS[2 + colourIndex];
    const uint32_t bodyColor = colourIndex == 2 ? SYSTEM_BG : BG_COLORS[colourIndex];

    // The nick: its snapshot and measures come from the panel's cache once it was drawn there.
    const uint32_t nickColor = colourIndex == 2 ? SYSTEM_NICK : NICK_COLOR;
    // Size, colour and form are part of the key because the cached picture has them drawn in. At
    // size 28 an ordinary nick's prefix reads "nick 28.000000 308442".
    const std::string nickKey = ChatSnapshotCache::key(
        "nick " + std::to_string(textSize) + " " + std::to_string(nickColor) + (compact ? " c" : ""), nick);
    const ChatSnapshotCache::Entry* nickSnap =
        snapshots && !nick.empty() ? snapshots->find(nickKey) : nullptr;
    std::shared_ptr<TextField> nickField;
    const bool hasNick = !nick.empty();
    double nickTextW = 0, nickTextH = 0, nickW = 0, nickH = 0;
    if (hasNick) {
        if (nickSnap) {
            nickTextW = nickSnap->textWidth, nickTextH = nickSnap->textHeight;
        } else {
            nickField = field(textSize, nickColor, true);
            nickField->setText(nick);
            nickTextW = nickField->textWidth(), nickTextH = nickField->textHeight();
        }
        nickW = compact ? nickTextW + 10 : nickTextW + 50;
        nickH = compact ? nickTextH + 10 : nickTextH + 4;
        if (nickField) {
            nickField->setX(compact ? 20 : 24);
            nickField->setY(compact ? 7 : 15);
            nickField->setWidth(nickW);
            nickField->setHeight(nickH);
        }
    }
    // Repeats the field's place for the cached case, where there is no field to read it from; the
    // two sets of numbers must stay equal.
    const double nickX = compact ? 20 : 24, nickY = compact ? 7 : 15;
    auto tf = field(textSize, textColor, true);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    // Measured at two widths before it is drawn: shaped once for both.
    tf->setShapeOnce(true);
    tf->setAutoSize("left");
    if (compact) {
        tf->setX(20);
        tf->setY(hasNick ? nickH : 5);
        tf->setWidth(maxBubbleW);
        tf->setText(text);
        // The first width lets the text wrap at the limit, this one closes the field around the
        // measured text: 120 wide under a limit of 250 gives 120.
        tf->setWidth(std::min(tf->textWidth(), maxBubbleW));
    } else {
        tf->setX(24);
        tf->setY(hasNick ? 45 : 7);
        tf->setWidth(maxBubbleW + (hasNick ? 50 : 0));
        tf->setText(text);
        // The 25 is added after the cap, so the field may pass maxBubbleW by that much. At a ratio
        // of 1 and a limit of 350, a text 100 wide gives 170 + 25 = 195, and one 400 wide gives
        // 375.
        tf->setWidth(std::min(tf->textWidth() * ratio() + 70, maxBubbleW) + 25);
    }
    const std::string timeKey = ChatSnapshotCache::key(
        "time " + std::to_string(timeSize) + " " + std::to_string(timeColor) + (compact ? " c" : ""),
        timestamp);
    const ChatSnapshotCache::Entry* timeSnap = snapshots ? snapshots->find(timeKey) : nullptr;
    constexpr double TIME_W = 55, TIME_H = 30;
    std::shared_ptr<TextField> time;
    if (!timeSnap) {
        time = field(timeSize, timeColor, false, !compact);
        time->setWidth(TIME_W);
        time->setHeight(TIME_H);
        time->setText(timestamp);
    }

    // The bubble is measured now and its pictures drawn when it is first shown; only where the ink
    // of the text sets the bubble's height (compact, or no nick above the text) is the text drawn
    // at once, and that drawing kept.
    std::shared_ptr<Bitmap> inkPicture = !text.empty() && (compact || !hasNick) ? textToBitmap(*tf) : nullptr;
    const double widthDrawn = tf->width();
    const double ink = inkPicture ? inkHeight(*inkPicture) : 0;
    auto body = boxPiece("ChatBody");
    double bodyW, bodyH;
    if (compact) {
        bodyW = std::max(nickW, tf->width()) + 40;
        bodyH = ink + margin + (hasNick ? 46 : 16);
    } else {
        bodyW = std::max(nickW, tf->width() + 98);
        // Without a nick, ink 30 high and a margin of 20 give 66. With one the ink is 0, and the
        // height is replaced below by one from the field's measured text.
        bodyH = ink + margin + 16;
        if (hasNick) {
            bodyH = tf->textHeight() + 65;
            // A long nick widens the body and the text field with it. A nick 300 wide over a field
            // of 195 compares 370 with 293, so both become 370.
            if (nickTextW + 70 > tf->width() + 98) {
                bodyW = nickTextW + 70;
                tf->setWidth(bodyW);
            }
        }
    }
    // One emoji clip serves the whole row, the panel's where there is one: each code is drawn from
    // it on its own frame.
    MovieClipPtr emojiClip;
    if (!emojis.empty() && snapshots && (emojiClip = snapshots->emojiClip()))
        turnTo(*emojiClip, emojis.front());
    else if (!emojis.empty())
        emojiClip = emojiOf(emojis.front());
    if (emojiClip)
        for (const char* part : {"vip2", "newTag"})
            if (auto p = emojiClip->getChildByName(part)) p->setVisible(false);
    const double emojiW = emojiClip ? emojiClip->width() : 0, emojiH = emojiClip ? emojiClip->height() : 0;
    // Other people's emojis leave room above them for a nick.
    const double emojiY = mine ? 10 : 55;
    if (emojiClip) {
        // Emojis can widen the body but replace its height outright. Three emojis 40 by 40 with a
        // margin of 20 need a width of 218 and give a height of 76 on an own line, 131 on
        // another's.
        bodyW = std::max(emojiW * static_cast<double>(emojis.size()) + 98, bodyW);
        bodyH = emojiH + margin + 16 + (mine ? 0 : 55);
    }
    body->setWidth(bodyW);
    body->setHeight(bodyH);
    bodyWidth = bodyW;
    if (mine && !compact) setX(parentW - bodyW);

    // The frame: the speaker's side keeps the sharp corner; the right corner follows the middle piece.
    topLeft = boxPiece(mine ? "ChatTopLeft" : "ChatTopRight");
    top = boxPiece("ChatTop");
    topRight = boxPiece(mine ? "ChatTopRight" : "ChatTopLeft");
    const double cornersW = topLeft->width() + topRight->width();
    const double overlap = compact ? 0 : 1;
    top->setX(topLeft->width());
    // Never below 1, so a body narrower than its corners does not give the middle piece a zero or
    // negative width.
    top->setWidth(std::max(1.0, bodyW + overlap - cornersW));
    const double rightX = top->x() + top->width();
    if (mine) {
        topRight->setX(rightX);
    } else {
        topRight->setScaleX(-1);
        topRight->setX(rightX + topRight->width());
    }
    const double topH = topLeft->height();

    if (!compact) {
        tf->setY(hasNick ? 45 : 12);
    }
    bottomLeft = boxPiece("ChatBottomLeft");
    bottom = boxPiece("ChatBottom");
    bottomRight = boxPiece("ChatBottomRight");
    bottom->setX(bottomLeft->width());
    // One unit wider than the gap, with the right corner moved back over it, so that no seam shows
    // between the pieces.
    bottom->setWidth(std::max(1.0, bodyW - bottomLeft->width() - bottomRight->width()) + 1);
    bottomRight->setX(bottom->x() + bottom->width() - 1);
    const double contentBottom = emojiClip ? emojiY + emojiH : tf->y() + tf->height();
    // The bottom row follows the content, but not past the body's height. An own emoji 40 high
    // ends at 50, so with a margin of 20 the row starts at 68, under the limit of 75.
    const double bottomY = std::min(contentBottom + 18, bodyH - 1);
    for (auto* p : {bottomLeft.get(), bottom.get(), bottomRight.get()}) p->setY(bottomY);
    const double timeX = bottomRight->x() + bottomRight->width() - 4 - TIME_W;
    const double timeY = bottomY + bottomRight->height() - 26;
    if (time) {
        time->setX(timeX);
        time->setY(timeY);
    }

    for (auto* p : {body.get(), top.get(), topLeft.get(), topRight.get(), bottom.get(), bottomLeft.get(),
                    bottomRight.get()})
        tint(*p, bodyColor);
    body->setY(topH);
    // Stretches the body from under the top row to one unit into the bottom row: with topH at 20
    // and bottomY at 68 it is 49 high and ends at 69.
    if (!compact) body->setHeight(bottomY - body->y() + 1);
    // Held at 0 or more because converting a negative double to unsigned is undefined.
    // Chat::addEntry stacks the lines by this height.
    bubbleH = static_cast<unsigned>(std::max(0.0, body->y() + body->height() + bottomRight->height()));
    if (compact) bubbleW = static_cast<unsigned>(topLeft->width() + top->width() + topRight->width());

    // The frame and the body flatten into one picture.
    auto frame = std::make_shared<Sprite>();
    // Later children cover earlier ones, so the body goes in first, under the edge pieces. The
    // sprite itself is not added to the bubble; the snapshot's callback keeps it.
    for (const auto& p :
         std::vector<MovieClipPtr>{body, top, topLeft, topRight, bottom, bottomLeft, bottomRight})
        frame->addChild(p);
    const int snapW = static_cast<int>(std::ceil(bodyW + 2));
    const int snapH = static_cast<int>(std::ceil(bubbleH + (compact ? 23 : 0)));
    addChild(lazySnapshotOf(frame, 0, 0, snapW, snapH));

    if (emojiClip && !text.empty() && !compact) {
        tf->setX(emojiW + 5);
        tf->setY(tf->y() + 20);
    }
    if (inkPicture && tf->width() == widthDrawn) {
        inkPicture->setX(tf->x());
        inkPicture->setY(tf->y());
        addChild(inkPicture);
    } else if (!text.empty()) {
        addChild(lazySnapshotOf(tf, tf->x(), tf->y(), snapshotW(*tf), snapshotH(*tf)));
    }
    if (hasNick)
        addChild(
            cachedText(snapshots, nickKey, nickSnap, nickField.get(), nickX, nickY, nickTextW, nickTextH));
    addChild(cachedText(snapshots, timeKey, timeSnap, time.get(), timeX, timeY, 0, 0));
    // The row's one clip is turned to each code's frame to measure it, and again to draw it.
    for (size_t i = 0; i < emojis.size() && emojiClip; ++i) {
        turnTo(*emojiClip, emojis[i]);
        // Bounds in the clip's own space may not start at 0 while the picture does, so its size
        // runs to the far edge: an x of 3 and a width of 40 give 43.
        const auto b = emojiClip->getBounds(emojiClip.get());
        const int w = static_cast<int>(std::ceil(b.x + b.width)),
                  h = static_cast<int>(std::ceil(b.y + b.height));
        auto emoji = std::make_shared<ChatSnapshot>(
            [clip = emojiClip, code = emojis[i]](BitmapData& data) {
                turnTo(*clip, code);
                data.draw(*clip, Matrix(), nullptr, "", nullptr, true);
            },
            w, h);
        emoji->setX(10 + emojiW * static_cast<double>(i));
        emoji->setY(emojiY);
        addChild(emoji);
    }
    // Chat hands bubbleMessage to the report made by a tap, so it holds the text as shown, already
    // cut.
    if (!compact) {
        bubbleNick = nick;
        bubbleMessage = text;
    }
}

// Lays out the same parts around one stretched clip, with nothing cached or put off. The cases
// overwrite each other in turn: plain text, then a nick, then emojis, the last of which set both
// width and height.
void ChatDynamicTextBox::layoutOld(const std::string& text, bool mine, const std::string& timestamp,
                                   const std::vector<std::string>& emojis, double parentW, double maxBubbleW,
                                   const std::string& nick, bool systemMessage) {
    const int index = systemMessage ? 2 : mine ? 0 : 1;
    double textSize = 29, timeSize = 19, margin = 20;
    if (Screen::isLandscape()) {
        auto* active = Screen::activeScreen();
        if (!active || !active->isGameTable()) textSize = 16, timeSize = 12, margin = 16;
    }
    const uint32_t textColor = index == 2 ? SYSTEM_TEXT : TEXT_COLORS[index];
    const uint32_t timeColor = index == 2 ? 0x000000 : TEXT_COLORS[2 + index];
    const uint32_t bodyColor = index == 2 ? SYSTEM_BG : BG_COLORS[index];

    std::shared_ptr<TextField> nickField;
    if (!nick.empty()) {
        nickField = field(textSize, index == 2 ? SYSTEM_NICK : 0x000000, true);
        nickField->setText(nick);
        nickField->setX(24);
        nickField->setY(15);
        nickField->setWidth(std::min(nickField->textWidth() + 24, maxBubbleW));
        nickField->setHeight(nickField->textHeight() + 4);
    }
    auto tf = field(textSize, textColor, true);
    tf->setWordWrap(true);
    tf->setMultiline(true);
    tf->setAutoSize("left");
    tf->setWidth(maxBubbleW + (nickField ? 50 : 0));
    tf->setText(text);
    if (!nickField) tf->setWidth(std::min(tf->textWidth() * ratio() + 70, maxBubbleW));
    auto time = field(timeSize, timeColor, false);
    time->setText(timestamp);
    time->setWidth(time->textWidth() + 12);
    time->setHeight(30);

    auto bubble = boxPiece("ChatBubble");
    double w = tf->width() + 98, h = (text.empty() ? 0 : inkHeight(*textToBitmap(*tf))) + margin + 16;
    if (nickField) {
        h = tf->textHeight() + 65;
        if (nickField->textWidth() + 70 > tf->textWidth() + 98) w = nickField->textWidth() + 70;
    }
    std::vector<MovieClipPtr> emojiClips;
    // Each emoji needs a clip of its own here, since the clips stay as live children and cannot
    // share one frame.
    for (size_t i = 0; i < emojis.size(); ++i) {
        auto e = emojiOf(emojis[i]);
        e->setX(10 + e->width() * static_cast<double>(i));
        e->setY(mine ? 10 : 55);
        emojiClips.push_back(e);
    }
    if (!emojiClips.empty()) {
        w = emojiClips.front()->width() * static_cast<double>(emojiClips.size()) + 98;
        h = emojiClips.front()->height() + margin + 16 + (mine ? 0 : 55);
    }
    bubble->setWidth(w);
    bubble->setHeight(h);
    tint(*bubble, bodyColor);
    auto shadow = boxPiece("ChatBubble");
    shadow->setWidth(w);
    shadow->setHeight(2);
    shadow->setY(h);
    tint(*shadow, 0xCCCCCC);
    if (mine) setX(parentW - w);
    addChild(shadow);
    addChild(bubble);
    tf->setX(24);
    tf->setY(nickField ? 45 : 7);
    addChild(tf);
    if (nickField) addChild(nickField);
    // Measured back from the final width: a bubble 200 wide with a nick puts the time at 90, one
    // without at 147.
    time->setX(w - ((nickField && w > 150) ? 110 : 53));
    time->setY(h - (nickField ? 30 : 28));
    addChild(time);
    for (const auto& e : emojiClips) addChild(e);
    bodyWidth = w;
    bubbleH = static_cast<unsigned>(h);
}

}  // namespace zt
