// The news loader: the change log of each major version, a movie of pages from the content host.
#include <algorithm>
#include <sstream>

#include "game/DIVUUser.h"
#include "graphics/news/NewsClips.h"
#include "graphics/news/NewsInternal.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Event.h"
#include "platform/net/URLLoader.h"
#include "utils/AppShell.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/SiteDownload.h"

namespace zt {

namespace {

constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;
constexpr const char* MOVIE_HEADER = "zmovie 1";
constexpr const char* MOVIE_EXTENSION = ".zmovie";

// The part before the first dot: "3.12.1" gives "3". Without a dot, find returns npos and the
// whole string is kept.
std::string majorVersion() {
    const std::string v = AppShell::getAppVersion();
    return v.substr(0, v.find('.'));
}

// Null for a null parent, a missing child or a child that is no movie clip, so lookups can be
// chained without a check at each step.
pf::MovieClipPtr childClip(const pf::DisplayObjectContainer* parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<pf::MovieClip>(parent->getChildByName(name)) : nullptr;
}

/// A part of the screen, or of its page book when the screen has none of that name.
pf::DisplayObjectPtr part(const pf::MovieClipPtr& screen, const pf::MovieClipPtr& book,
                          const std::string& name) {
    if (auto p = screen ? screen->getChildByName(name) : nullptr) return p;
    return book ? book->getChildByName(name) : nullptr;
}

/// The symbol of the movie's text: after its header, the first change-log symbol it names.
std::string movieSymbol(const std::string& body) {
    std::stringstream in(body);
    std::string line;
    // rfind with position 0 tests only the start of the line, so text after the header on that
    // line is accepted. An empty body fails too, as there is no line to read.
    if (!std::getline(in, line) || line.rfind(MOVIE_HEADER, 0) != 0)
        throw std::runtime_error("the change log is not an asset movie");
    const auto& known = NewsClips::changelogSymbols();
    while (std::getline(in, line)) {
        // getline cuts at the line feed only; a carriage return left at the end would spoil the
        // exact match below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Unknown names are skipped, not refused. The lines "zmovie 1", "# pages",
        // "ChangelogSinglePage" give the last one.
        if (std::find(known.begin(), known.end(), line) != known.end()) return line;
    }
    throw std::runtime_error("the change log names no page set");
}

}  // namespace

// Major version "3" gives the content host followed by "filemanager/changelog-3.zmovie".
std::string NewsLoader::changelogUrl(const std::string& major) {
    return contentHost() + "filemanager/changelog-" + major + MOVIE_EXTENSION;
}

// Null while no change log is open.
pf::MovieClipPtr NewsLoader::changelogMovie() {
    return news::run().changelog;
}

// Cancels the taps, then takes the movie off and drops it. A load under way has its own owner and
// goes on, so it can still open a change log afterwards.
void NewsLoader::closeChangelog() {
    auto& s = news::run();
    s.changelogOwner.cancelAll();
    if (s.changelog && s.changelog->parent()) s.changelog->parent()->removeChild(s.changelog.get());
    s.changelog.reset();
}

// Starts the load and returns; the movie appears from the COMPLETE handler. forceShow skips both
// the age check and the seen mark. Exceptions end in the log, not with the caller.
void NewsLoader::showNewsChangelog(bool forceShow) {
    try {
        if (!forceShow) {
            auto user = DIVUUser::getInstance();
            if (!user) throw std::runtime_error("no user object");
            // Both times are in milliseconds. An account 5 hours old gives 18,000,000, less than
            // the 86,400,000 of a day, so nothing is shown; no mark is written either, and a later
            // call can still show the log.
            if (news::now() - user->creationDate < DAY_MS) return;
        }
        const std::string major = majorVersion();
        if (!forceShow && Register::getInstance().getBoolean("changelog-" + major)) return;
        auto& s = news::run();
        if (!s.changelogLoader) s.changelogLoader = std::make_unique<pf::URLLoader>();
        auto* loader = s.changelogLoader.get();
        // The loader is reused between calls. Without this, the listeners of an earlier call would
        // fire again for the new load.
        s.changelogLoadOwner.cancelAll();
        // The raw loader pointer relies on news::run() keeping the loader for as long as these
        // listeners live.
        loader->addEventListener(
            pf::Event::COMPLETE, [loader, major](pf::Event&) { showChangelogMovie(loader->text(), major); },
            s.changelogLoadOwner);
        loader->addEventListener(
            pf::ErrorEvent::IO_ERROR,
            [major](pf::Event& e) {
                auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
                // A failed load leaves the version unmarked, so the next call tries again.
                news::log().at(SiteDownload::failureLevel(), "the change log of version {} did not load: {}",
                               major, err ? err->text() : e.type());
            },
            s.changelogLoadOwner);
        loader->load(pf::URLRequest(changelogUrl(major)));
    } catch (const std::exception& e) {
        news::log().warn("showNewsChangelog: {}", e.what());
    }
}

bool NewsLoader::showChangelogMovie(const std::string& movieText, const std::string& major) {
    try {
        const std::string symbol = movieSymbol(movieText);
        auto movie = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
        if (!movie) throw std::runtime_error("the page set " + symbol + " cannot be drawn");
        auto& store = Register::getInstance();
        // Marked as seen only once the text is accepted and the movie exists; a bad text or a
        // missing symbol leaves the version open for another try.
        store.setValue("changelog-" + major, true);
        store.save();
        onChangelogShown(movie);
        return true;
    } catch (const std::exception& e) {
        news::log().warn("the change log of version {} cannot be shown: {}", major, e.what());
        return false;
    }
}

void NewsLoader::onChangelogShown(const pf::MovieClipPtr& movie) {
    // Must come before the taps are attached below: it cancels changelogOwner, which they are
    // registered with.
    closeChangelog();
    auto& s = news::run();
    s.changelog = movie;
    movie->setName("changelogMovie");
    auto screens = childClip(movie.get(), "changelogScreens");
    // Frames are chosen from the outside in: orientation, locale, then page. Each frame holds its
    // own child, so a lookup made before the choice would find the wrong one.
    if (screens) screens->gotoAndStop(Screen::isLandscape() ? "landscape" : "portrait");
    auto screen = childClip(screens.get(), "screen");
    if (screen) screen->gotoAndStop(ResourceBundle::getLocaleFrame());
    auto book = childClip(screen.get(), "changelog");
    if (book) book->gotoAndStop(1);
    news::onTap(part(screen, book, "close"), s.changelogOwner, [] { NewsLoader::closeChangelog(); });
    auto next = part(screen, book, "nextNews"), prev = part(screen, book, "prevNews");
    // A screen without a page book counts as one page, which hides the arrows.
    const int pages = book ? book->totalFrames() : 1;
    if (pages > 1) {
        std::weak_ptr<pf::MovieClip> weakBook = book;
        news::onTap(next, s.changelogOwner, [weakBook] {
            // Frames count from 1 and wrap: of two pages, 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1.
            if (auto b = weakBook.lock()) b->gotoAndStop(b->currentFrame() % b->totalFrames() + 1);
        });
        news::onTap(prev, s.changelogOwner, [weakBook] {
            // Back from the first page goes to the last.
            if (auto b = weakBook.lock())
                b->gotoAndStop(b->currentFrame() == 1 ? b->totalFrames() : b->currentFrame() - 1);
        });
    } else {
        if (next) next->setVisible(false);
        if (prev) prev->setVisible(false);
    }
    if (auto* stage = Screen::getStage()) stage->addChild(movie);
    Screen::scaleObj(movie);
}

}  // namespace zt
