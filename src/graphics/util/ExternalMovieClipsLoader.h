#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// The three asset movies packaged apart from the main movie (the avatar
/// maker, the reactions, the emojis and quick chats), loaded once in the
/// background after start-up, one after another; afterwards their symbols
/// are handed out as fresh instances with all timelines stopped. Until a
/// movie has loaded its getters answer null.
///
/// A movie file names the symbols it brings; loading it registers them in
/// the app's clip library.
class ExternalMovieClipsLoader {
  public:
    enum Movie { AVATAR_MAKER = 0, REACTIONS = 1, EMOJIS = 2 };

    /// Starts the next load of the queue; nothing when the queue is empty.
    static void loadNextMovieClips();
    static void initAvatarMaker();
    static void initReactionScreen();
    static void initEmojisMovieClip();

    static pf::MovieClipPtr getAvatarMakerMovieClip();
    static pf::MovieClipPtr getAvatarMakerPreviewMovieClip();
    static pf::MovieClipPtr getStoreItemAvatarMovieClip();
    static pf::MovieClipPtr getStoreSelectionAvatarItemMovieClip();
    static pf::MovieClipPtr getDialogAvatarItemMovieClip();
    static pf::MovieClipPtr getReactionsMovieClip();
    static pf::MovieClipPtr getChatReactionsInterfaceMovieClip();
    static pf::MovieClipPtr getDialogReactionMovieClip();
    static pf::MovieClipPtr getStoreItemReactionMovieClip();
    static pf::MovieClipPtr getChatEmojisInterfaceMovieClip();
    static pf::MovieClipPtr getQuickChatInterfaceMovieClip();
    static pf::MovieClipPtr getDialogEmojiMovieClip();
    static pf::MovieClipPtr getStoreItemEmojiQuickChatMovieClip();
    static pf::MovieClipPtr getEmojiFinalScreenMovieClip();
    static pf::MovieClipPtr getEmojiMovieClip();
    static pf::MovieClipPtr getQuickChatLibMovieClip();

    /// Stops the container's timeline and every clip's inside it.
    static void stopAllMovieClips(pf::DisplayObjectContainer* container);

    static bool isLoaded(Movie movie);
    /// The folder of the asset movies ("res/movies" of the app's files unless set).
    static void setMovieFolder(std::string folder);
    static std::string movieFolder();
    /// The file of a movie: the folder, its name, and its name with ".zmovie".
    static std::string moviePath(Movie movie);
    /// Forgets the loads and refills the queue (tests, and a fresh start).
    static void reset();

  private:
    static void load(Movie movie);
    static void onComplete(Movie movie);
    static pf::MovieClipPtr get(Movie movie, const std::string& symbol);
};

}  // namespace zt
