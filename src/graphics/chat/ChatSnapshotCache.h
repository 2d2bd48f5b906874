#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The snapshots of the short texts a chat panel draws again and again (the
/// writers' nicks and the time labels), kept by text and look, so that a new
/// bubble lays out and draws only its own line; and the one emoji clip its
/// bubbles draw their emojis from, each turning it to its code's frame. One
/// per panel; it forgets the snapshots when it holds too many.
class ChatSnapshotCache {
  public:
    static constexpr size_t LIMIT = 256;

    struct Entry {
        pf::BitmapDataPtr data;
        double textWidth = 0;
        double textHeight = 0;
    };

    /// The key of a text drawn with a look (size, colour and the rest, already joined).
    static std::string key(const std::string& look, const std::string& text) { return look + '\n' + text; }

    const Entry* find(const std::string& key) const;
    void put(const std::string& key, Entry entry);
    size_t size() const { return entries_.size(); }

    /// The panel's emoji clip, made on first need; null while the emoji art is not there.
    const pf::MovieClipPtr& emojiClip();

  private:
    std::unordered_map<std::string, Entry> entries_;
    pf::MovieClipPtr emojiClip_;
};

}  // namespace zt
