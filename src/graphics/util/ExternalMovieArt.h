#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zt {

/// The artwork of the symbols of the three asset movies: emojis, reactions,
/// quick chats, the avatar maker's layers, store tiles, chat panels and the
/// item dialogs, with the frames, labels and named children the screens use.
class ExternalMovieArt {
  public:
    using Builder = std::function<pf::DisplayObjectPtr()>;
    /// The builder of a symbol, empty for a name no movie has.
    static Builder builder(const std::string& symbol);
    /// The symbols of each movie, in the order of the movie table.
    static const std::vector<std::string>& symbolsOf(int movie);

    static constexpr int EMOJI_COUNT = 173;
    static const std::vector<std::string>& reactionNames();
    static const std::vector<std::string>& quickChatKeys();
    static const std::vector<std::string>& avatarCategories();
};

}  // namespace zt
