// The news loader: the one object of the run, the feed's load and its stored copy.
#include "graphics/news/NewsLoader.h"

#include <algorithm>

#include "graphics/news/NewsFeed.h"
#include "graphics/news/NewsInternal.h"
#include "platform/loop/Event.h"
#include "platform/net/URLLoader.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/SiteDownload.h"

namespace zt {

std::shared_ptr<AsyncImage> NewsLoader::overlayImage;
int64_t NewsLoader::currentOverlayNewsId = 0;
bool NewsLoader::fullOverlayAlreadyShow = false;

namespace news {

Logger& log() {
    static Logger& l = Logger::getLogger("NewsLoader");
    return l;
}

// Built on first use and shared by the loader's static functions, so they can be called before
// init().
RunState& run() {
    static RunState s;
    return s;
}

// Gives 0 when no event loop is running; markSeen raises that to 1.
double now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? static_cast<double>(loop->wallNow()) : 0;
}

}  // namespace news

NewsLoader::Hooks& NewsLoader::hooks() {
    static Hooks h;
    return h;
}

NewsLoader::NewsLoader() {
    // The stored list serves until the feed answers, and stays if the load fails. It is not sorted
    // here because onFeed stores it already sorted.
    news = NewsFeed::fromList(Register::getInstance().getValue("news"));
}

void NewsLoader::init() {
    auto& s = news::run();
    if (s.loader) return;
    // The constructor is private, so std::make_unique cannot reach it. The loader is in place
    // before load() starts, so get() already finds it while the request runs.
    s.loader.reset(new NewsLoader());
    s.loader->load();
}

NewsLoader* NewsLoader::get() {
    return news::run().loader.get();
}

// Whatever is on display is closed first, while the run's state still exists; then timers are
// cancelled and the objects dropped. The random source returns to seed 0, so a seed set earlier
// must be set again.
void NewsLoader::reset() {
    removeOverlay();
    closeNewsDialog();
    closeChangelog();
    auto& s = news::run();
    s.owner.cancelAll();
    s.loader.reset();
    s.changelogLoadOwner.cancelAll();
    s.changelogLoader.reset();
    s.currentNewsImg.reset();
    s.currentNewsId.reset();
    s.random = Random(0);
    overlayImage.reset();
    currentOverlayNewsId = 0;
    fullOverlayAlreadyShow = false;
}

void NewsLoader::setRandomSeed(uint32_t seed) {
    news::run().random = Random(seed);
}

std::string NewsLoader::contentHost() {
    std::string site = ResourceBundle::getSite();
    const auto www = site.find("www");
    // Only the first "www" is exchanged, wherever it stands; a site address without one is
    // returned unchanged.
    if (www != std::string::npos) site.replace(www, 3, "cdn");
    return site;
}

std::string NewsLoader::feedUrl() {
    // The site address ends with its own "/": the content host is asked for "//news.xml", as it always was.
    return contentHost() + "/news.xml?format=json&type=mobile&formatcontent=false";
}

void NewsLoader::load() {
    // The request is a member because the listeners read it after this method has returned. They
    // are attached before load() so that no event can come too early for them.
    request_ = std::make_unique<pf::URLLoader>();
    request_->addEventListener(
        pf::Event::COMPLETE, [this](pf::Event&) { onFeed(request_->text()); }, owner_);
    request_->addEventListener(
        pf::ErrorEvent::IO_ERROR,
        [](pf::Event& e) {
            // Without an answer the stored list serves.
            auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
            news::log().at(SiteDownload::failureLevel(), "the news feed did not answer: {}",
                           err ? err->text() : e.type());
        },
        owner_);
    request_->addEventListener(
        pf::ErrorEvent::SECURITY_ERROR,
        [](pf::Event& e) {
            auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
            news::log().error("security error on the news feed: {}", err ? err->text() : e.type());
        },
        owner_);
    // A request that cannot even start is logged and swallowed, so init() still leaves a usable
    // loader with the stored list.
    try {
        request_->load(pf::URLRequest(feedUrl()));
    } catch (const std::exception& ex) {
        news::log().warn("the news feed cannot be asked for: {}", ex.what());
    }
}

void NewsLoader::onFeed(const std::string& body) {
    // Parsing also sorts, drawing on the run's random source, so a seed meant to fix the order
    // must be set before the answer arrives.
    auto parsed = NewsFeed::parse(body, news::run().random);
    if (!parsed.problem.empty()) news::log().warn("news feed: {}", parsed.problem);
    switch (parsed.outcome) {
        case NewsFeed::Outcome::NotJson:
            return;
        case NewsFeed::Outcome::NotArray:
            // Only the held list is emptied; the stored copy is left alone and is read again at
            // the next start.
            news.clear();
            return;
        case NewsFeed::Outcome::Items:
            break;
    }
    news = std::move(parsed.items);
    auto& store = Register::getInstance();
    // The list is stored after sorting, so the random places of equal items are kept for the next
    // start. An empty array is a valid answer and empties the stored list too.
    store.setValue("news", NewsFeed::toList(news));
    store.save();
}

bool NewsLoader::isSeen(int64_t id) {
    const pf::Value v = Register::getInstance().getValue(news::seenKey(id));
    // An absent mark, a mark of another kind and a mark of 0 all count as not seen.
    return v.isNumeric() && v.toNumber() > 0;
}

void NewsLoader::markSeen(int64_t id) {
    auto& store = Register::getInstance();
    // Any mark above 0 counts, so a clock at its origin still marks.
    store.setValue(news::seenKey(id), pf::Value(std::max(news::now(), 1.0)));
    store.save();
}

void NewsLoader::removeCurrentNews() {
    // Without a selected item nothing is marked. The selection itself stays; only the stored mark
    // changes.
    if (currentNews) markSeen(currentNews->id);
}

}  // namespace zt
