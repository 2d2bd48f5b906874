#pragma once

// The news loader's state of the run, shared by its files.
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphics/news/NewsLoader.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt::news {

struct RunState {
    std::unique_ptr<NewsLoader> loader;
    /// Timers of the run: the overlay's preparation, the close slides.
    pf::Owner owner;
    Random random{0};
    /// The picture of the last standard card and its item, reused when the same card is drawn again.
    std::shared_ptr<AsyncImage> currentNewsImg;
    std::optional<int64_t> currentNewsId;
    /// The prepared overlay: its lightbox, picture address and orientation.
    pf::MovieClipPtr lightBox;
    std::string overlayUrl;
    bool overlayLandscape = true;
    /// The one loader of the change-log movie and the movie on the stage.
    std::unique_ptr<pf::URLLoader> changelogLoader;
    pf::MovieClipPtr changelog;
    pf::Owner changelogOwner;
    pf::Owner changelogLoadOwner;
};

RunState& run();
Logger& log();
/// The wall clock in ms.
double now();
inline std::string seenKey(int64_t id) {
    return "newsIdremoved" + std::to_string(id);
}
/// Replaces the first occurrence only.
inline void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}
inline std::string lowered(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
inline void takeOff(const pf::DisplayObjectPtr& o) {
    if (o && o->parent()) o->parent()->removeChild(o.get());
}
/// A tap on the part runs the action and goes no further up the display list.
inline void onTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> action) {
    ShellLayout::onTap(o, owner, std::move(action));
}

}  // namespace zt::news
