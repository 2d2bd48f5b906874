/*
 * Loads the asset movies one at a time and hands out clips built from their symbols.
 * loadNextMovieClips takes one entry off a queue, and that entry posts a read of the movie's file
 * to the event loop. The posted step registers the listed symbols, and onComplete then marks the
 * movie loaded and schedules the next loadNextMovieClips. The getters all go through get, which
 * answers null until that mark is set. The queue, the marks and the owner of pending work sit in
 * one shared state that reset puts back to its start.
 */
#include "graphics/util/ExternalMovieClipsLoader.h"

#include <array>
#include <deque>
#include <fstream>
#include <functional>

#include "graphics/util/ExternalMovieArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/loop/Trace.h"
#include "utils/AppShell.h"

namespace zt {

namespace {

// Indexed by the Movie enum, so the order must stay avatar maker, reactions, emojis. Each name
// serves as both the folder and the file name.
constexpr const char* MOVIE_NAMES[3] = {"AvatarMaker", "Reactions", "Emojis"};
constexpr const char* LOADER_NAMES[3] = {"avatarMakerLoader", "reactionsLoader", "emojisLoader"};
// Compared as a prefix of the first line, so a line ending in a carriage return still matches.
constexpr const char* HEADER = "zmovie 1";

struct State {
    std::array<bool, 3> completed{false, false, false};
    std::deque<std::function<void()>> queue;
    std::string folder;
    // Posted loads and the delay between movies are tied to this owner, which lets reset cancel
    // them.
    pf::Owner owner;
    // Tells a drained queue from one not yet filled; without it the movies would be queued again
    // after the last one.
    bool queueFilled = false;
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are set up.
State& state() {
    static State s;
    return s;
}

void fillQueue() {
    auto& s = state();
    if (s.queueFilled) return;
    s.queueFilled = true;
    s.queue = {&ExternalMovieClipsLoader::initAvatarMaker, &ExternalMovieClipsLoader::initReactionScreen,
               &ExternalMovieClipsLoader::initEmojisMovieClip};
}

}  // namespace

// Affects loads started afterwards, because load works out its path before posting. An empty
// folder brings back the default.
void ExternalMovieClipsLoader::setMovieFolder(std::string folder) {
    state().folder = std::move(folder);
}

std::string ExternalMovieClipsLoader::movieFolder() {
    return state().folder.empty() ? AppShell::resourcePath("res/movies") : state().folder;
}

// For EMOJIS the result is the folder followed by "/Emojis/Emojis.zmovie".
std::string ExternalMovieClipsLoader::moviePath(Movie movie) {
    const std::string name = MOVIE_NAMES[movie];
    return movieFolder() + "/" + name + "/" + name + ".zmovie";
}

bool ExternalMovieClipsLoader::isLoaded(Movie movie) {
    return state().completed[movie];
}

// Pending work is cancelled so that a load posted earlier cannot mark its movie complete after the
// flags are cleared. The queue is only emptied here; the next loadNextMovieClips fills it again.
// Symbols already registered stay in the clip library.
void ExternalMovieClipsLoader::reset() {
    auto& s = state();
    s.owner.cancelAll();
    s.completed = {false, false, false};
    s.queue.clear();
    s.queueFilled = false;
    s.folder.clear();
}

void ExternalMovieClipsLoader::loadNextMovieClips() {
    fillQueue();
    auto& s = state();
    if (s.queue.empty()) return;
    auto next = s.queue.front();
    // The entry leaves the queue before it runs, so each one is started once whatever its load
    // comes to.
    s.queue.pop_front();
    next();
}

// A direct call leaves the queue as it is, so the queue still loads the same movie in its turn.
void ExternalMovieClipsLoader::initAvatarMaker() {
    load(AVATAR_MAKER);
}
void ExternalMovieClipsLoader::initReactionScreen() {
    load(REACTIONS);
}
void ExternalMovieClipsLoader::initEmojisMovieClip() {
    load(EMOJIS);
}

void ExternalMovieClipsLoader::load(Movie movie) {
    auto* loop = pf::EventLoop::currentOrNull();
    if (!loop) return;
    const std::string path = moviePath(movie);
    // The movie loads in the background: its symbols arrive on a later turn.
    loop->post(
        [movie, path] {
            std::ifstream in(path);
            std::string line;
            // A file that cannot be read or has another header ends here, before onComplete: the
            // movie stays unloaded and no next load is scheduled.
            if (!in || !std::getline(in, line) || line.rfind(HEADER, 0) != 0) {
                pf::trace(std::string(LOADER_NAMES[movie]) + ": cannot load the asset movie " + path);
                return;
            }
            while (std::getline(in, line)) {
                // getline keeps the carriage return of a Windows line ending, and with it the name
                // would match no symbol.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty() || line[0] == '#') continue;
                auto builder = ExternalMovieArt::builder(line);
                if (!builder) {
                    pf::trace(std::string(LOADER_NAMES[movie]) + ": unknown symbol " + line);
                    // An unknown name is skipped alone; the remaining symbols are still registered
                    // and the movie still completes.
                    continue;
                }
                pf::ClipLibrary::registerSymbol(line, builder);
            }
            // Comes after the whole list, so get does not hand out clips from a half-registered
            // movie.
            onComplete(movie);
        },
        state().owner);
}

void ExternalMovieClipsLoader::onComplete(Movie movie) {
    state().completed[movie] = true;
    // The half-second pause spreads the loads out. After the last movie the call finds an empty
    // queue and the chain ends.
    state().owner.delayedCall(0.5, [] { loadNextMovieClips(); });
}

void ExternalMovieClipsLoader::stopAllMovieClips(pf::DisplayObjectContainer* container) {
    if (!container) return;
    // A container that is no clip has no timeline to stop, but its children are still searched.
    if (auto* mc = dynamic_cast<pf::MovieClip*>(container)) mc->stop();
    for (const auto& child : container->children())
        if (auto* c = dynamic_cast<pf::DisplayObjectContainer*>(child.get())) stopAllMovieClips(c);
}

pf::MovieClipPtr ExternalMovieClipsLoader::get(Movie movie, const std::string& symbol) {
    if (!state().completed[movie]) return nullptr;
    // The two throws share the handler with exceptions raised while the clip is created, so each
    // failure is traced with its symbol and becomes null.
    try {
        if (!pf::ClipLibrary::has(symbol)) throw std::runtime_error("the symbol is not in the movie");
        auto mc = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(symbol));
        if (!mc) throw std::runtime_error("the symbol is no clip");
        stopAllMovieClips(mc.get());
        return mc;
    } catch (const std::exception& e) {
        pf::trace("ExternalMovieClipsLoader: " + symbol + ": " + e.what());
        return nullptr;
    }
}

pf::MovieClipPtr ExternalMovieClipsLoader::getAvatarMakerMovieClip() {
    return get(AVATAR_MAKER, "ExternalAvatarMaker");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getAvatarMakerPreviewMovieClip() {
    return get(AVATAR_MAKER, "ExternalAvatarMakerPreview");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getStoreItemAvatarMovieClip() {
    return get(AVATAR_MAKER, "ExternalStoreItem");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getStoreSelectionAvatarItemMovieClip() {
    return get(AVATAR_MAKER, "ExternalAvatarStoreSelection");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getDialogAvatarItemMovieClip() {
    return get(AVATAR_MAKER, "ExternalDialog");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getReactionsMovieClip() {
    return get(REACTIONS, "ExternalReactionsChat");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getChatReactionsInterfaceMovieClip() {
    return get(REACTIONS, "ExternalChatReactionsInterface");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getDialogReactionMovieClip() {
    return get(REACTIONS, "ExternalReactionDialog");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getStoreItemReactionMovieClip() {
    return get(REACTIONS, "ExternalStoreItemReactions");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getChatEmojisInterfaceMovieClip() {
    return get(EMOJIS, "ExternalChatEmojisInterface");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getQuickChatInterfaceMovieClip() {
    return get(EMOJIS, "ExternalQuickChatNewInterface");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getDialogEmojiMovieClip() {
    return get(EMOJIS, "ExternalEmojiDialog");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getStoreItemEmojiQuickChatMovieClip() {
    return get(EMOJIS, "ExternalStoreItemEmojiQuickChat");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getEmojiFinalScreenMovieClip() {
    return get(EMOJIS, "ExternalEmojiFinalScreen");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getEmojiMovieClip() {
    return get(EMOJIS, "ExternalEmojiLibrary");
}
pf::MovieClipPtr ExternalMovieClipsLoader::getQuickChatLibMovieClip() {
    return get(EMOJIS, "ExternalQuickChatLib");
}

}  // namespace zt
