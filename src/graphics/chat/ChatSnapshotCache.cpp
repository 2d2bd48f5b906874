/*
 * Keeps chat pictures by key and one shared emoji clip, made on first request.
 */
#include "graphics/chat/ChatSnapshotCache.h"

#include "graphics/chat/ChatInteractions.h"

namespace zt {

const ChatSnapshotCache::Entry* ChatSnapshotCache::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void ChatSnapshotCache::put(const std::string& key, Entry entry) {
    if (!entry.data) return;
    // A full cache is emptied whole, so a pointer from find must not be kept across put.
    if (entries_.size() >= LIMIT) entries_.clear();
    entries_[key] = std::move(entry);
}

const pf::MovieClipPtr& ChatSnapshotCache::emojiClip() {
    if (!emojiClip_) emojiClip_ = ChatInteractions::newEmoji("");
    return emojiClip_;
}

}  // namespace zt
