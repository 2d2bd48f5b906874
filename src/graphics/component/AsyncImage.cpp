/*
 * Shows a picture from the web or from the app's own files, with a spinner until it arrives. The
 * constructor starts load(), whose result goes to onLoaded() or onFailed(). Placing needs the
 * parent's size, so onLoaded() calls centerImg() at once when there is a parent and otherwise sets
 * needCenter for onAddedToStage(). centerImg() leaves the sizing to place() and, for a modal
 * picture, adds the closing controls through makeModal().
 */
#include "graphics/component/AsyncImage.h"
#include "graphics/screen/ScreenClips.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "connection/DIVUSharedController.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLLoader.h"
#include "utils/AppShell.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/SiteDownload.h"

namespace zt {

namespace {

bool isWebAddress(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is case-sensitive, and whatever fails it is treated as a file.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

AsyncImage::AsyncImage(std::string url, double scale, bool transparentBox, bool isModal,
                       std::optional<std::string> bannerLink)
    : imageURL(std::move(url)),
      imgScale(scale),
      transparent(transparentBox),
      modal(isModal),
      link(std::move(bannerLink)),
      landscape(Screen::isLandscape()) {
    ScreenClips::ensureRegistered();
    setName("asyncImage");
    // The desktop's plain address.
    if (DeviceID::isPC()) {
        // Has to happen before load(), which reads imageURL; the 8 is the length of the prefix
        // being replaced.
        auto pos = imageURL.find("https://");
        if (pos != std::string::npos) imageURL.replace(pos, 8, "http://");
    }
    spinner_ = pf::ClipLibrary::createAs<pf::MovieClip>("LoadingAction");
    addChild(spinner_);
    loader_ = std::make_shared<pf::Sprite>();
    loader_->setName("loader");
    load();
    addChild(loader_);
    // A modal picture does not wait for the stage: it gets no white box and no late placing, so it
    // needs its parent by the time the data arrives.
    if (!modal)
        addEventListener(
            pf::Event::ADDED_TO_STAGE, [this](pf::Event&) { onAddedToStage(); }, owner());
}

AsyncImage::~AsyncImage() = default;

void AsyncImage::load() {
    if (isWebAddress(imageURL)) {
        request_ = std::make_unique<pf::URLLoader>();
        request_->dataFormat = pf::URLLoader::DataFormat::BINARY;
        request_->addEventListener(
            pf::Event::COMPLETE,
            [this](pf::Event&) {
                const std::string& body = request_->text();
                onLoaded(reinterpret_cast<const uint8_t*>(body.data()), body.size());
            },
            owner());
        for (const char* error :
             {pf::ErrorEvent::IO_ERROR, pf::ErrorEvent::SECURITY_ERROR, "certificateError"})
            request_->addEventListener(
                error,
                [this](pf::Event& e) {
                    auto* err = dynamic_cast<pf::ErrorEvent*>(&e);
                    // An event that carries no error text is reported by its type.
                    onFailed(err ? err->text() : e.type());
                },
                owner());
        try {
            request_->load(pf::URLRequest(imageURL));
        } catch (const std::exception& e) {
            // The text is copied because the exception is gone when the posted call runs. Posting
            // lets the constructor finish first, so the creator can still set emptyOnFailure.
            std::string why = e.what();
            if (auto* loop = pf::EventLoop::currentOrNull())
                loop->post([this, why] { onFailed(why); }, owner());
        }
        return;
    }
    // A picture of the app's own files arrives on a later turn, like a download.
    std::string path =
        imageURL.rfind("file://", 0) == 0 ? imageURL.substr(7) : AppShell::resourcePath(imageURL);
    // Without an event loop nothing is read and the picture stays as it is while loading.
    auto* loop = pf::EventLoop::currentOrNull();
    if (!loop) return;
    loop->post(
        [this, path] {
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                onFailed("cannot read " + path);
                return;
            }
            std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            onLoaded(reinterpret_cast<const uint8_t*>(data.data()), data.size());
        },
        owner());
}

void AsyncImage::onFailed(const std::string& error) {
    state_ = State::Failed;
    // A failed picture keeps its spinner, standing still, unless emptyOnFailure asks for nothing
    // to be shown.
    if (spinner_) {
        spinner_->stop();
        if (emptyOnFailure) {
            if (spinner_->parent()) spinner_->parent()->removeChild(spinner_.get());
            spinner_.reset();
        }
    }
    // A picture of the site is one the app can do without; one of its own files should be there.
    pf::trace(
        "AsyncImage: " + imageURL + " failed: " + error,
        isWebAddress(imageURL) ? Logger::traceLevel(SiteDownload::failureLevel()) : pf::TraceLevel::Notice);
}

void AsyncImage::onLoaded(const uint8_t* data, size_t size) {
    try {
        if (spinner_) {
            spinner_->stop();
            if (spinner_->parent()) spinner_->parent()->removeChild(spinner_.get());
            spinner_.reset();
        }
        state_ = State::Shown;
        auto bitmapData = pf::BitmapData::decode(data, size);
        // Data that does not decode leaves picture_ null; place() then throws and centerImg() logs
        // it.
        if (bitmapData) {
            picture_ = std::make_shared<pf::Bitmap>(bitmapData, "auto", true);
            loader_->addChild(picture_);
        }
        if (parent())
            centerImg();
        else
            needCenter = true;
        if (picture_ && onPictureReady) {
            // Moved out and cleared before the call, so it runs once and may itself set a new
            // onPictureReady. It can run before the picture is placed, when there is no parent
            // yet.
            auto ready = std::move(onPictureReady);
            onPictureReady = nullptr;
            ready();
        }
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
}

void AsyncImage::onAddedToStage() {
    // With the spinner still there, the area of the mask, or else of the parent, is filled white
    // unless transparent, and the spinner goes to its middle: 200 by 100 puts it at 100, 50.
    if (spinner_ && spinner_->parent() == this) {
        pf::Rectangle box;
        if (mask())
            box = {0, 0, mask()->width(), mask()->height()};
        else if (parent())
            box = {0, 0, parent()->width(), parent()->height()};
        if (!transparent) {
            graphics().clear();
            graphics().beginFill(0xFFFFFF);
            graphics().drawRect(0, 0, box.width, box.height);
            graphics().endFill();
            whiteBox_ = true;
            addChild(spinner_);
        }
        spinner_->setX(box.width / 2);
        spinner_->setY(box.height / 2);
    } else if (needCenter) {
        needCenter = false;
        centerImg();
    }
}

void AsyncImage::centerImg() {
    try {
        // The white box goes before place() measures, so that the size taken is the picture's and
        // not the box's.
        if (whiteBox_) {
            graphics().clear();
            whiteBox_ = false;
        }
        if (picture_) picture_->setSmoothing(true);
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
    try {
        place(true);
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
        try {
            // The second try skips the sizing rules and only centres. Its own failure is dropped,
            // as the first one is already logged.
            place(false);
        } catch (...) {
        }
    }
    // Runs even if placing failed, so a banner whose data is no picture can still be closed.
    if (modal) makeModal();
}

// The first rule that applies wins: exact size, fit into a box, shrink to forceH, shrink to
// forceW, enlarge to forceH, and last plain centring. Reordering the branches changes the result
// when several limits are set.
void AsyncImage::place(bool allCases) {
    if (!picture_ || !picture_->bitmapData())
        throw std::runtime_error("AsyncImage: the content of " + imageURL + " is no picture");
    auto* p = parent();
    const double pw = p ? p->width() : 0, ph = p ? p->height() : 0;
    setScaleX(imgScale);
    setScaleY(imgScale);
    // Measured after imgScale is set, so the factors below multiply that scale: 400 wide at 0.5
    // measures 200, and a sizeW of 100 gives a scale of 0.25.
    const double w = width(), h = height();
    if (allCases && sizeW > 0 && sizeH > 0 && w > 0 && h > 0) {
        setScaleX(scaleX() * sizeW / w);
        setScaleY(scaleY() * sizeH / h);
        setX(0);
        setY(0);
    } else if (allCases && fitW > 0 && fitH > 0 && w > 0 && h > 0) {
        // Cover takes the larger ratio and may overhang, otherwise the smaller one keeps all of it
        // inside. For 200 by 50 in a 100 by 100 box the ratios are 0.5 and 2: fitting gives 100 by
        // 25 at y 37.5, covering gives 400 by 100 at x -150.
        double s = fitCover ? std::max(fitW / w, fitH / h) : std::min(fitW / w, fitH / h);
        if (!fitEnlarge) s = std::min(s, 1.0);
        setScaleX(scaleX() * s);
        setScaleY(scaleY() * s);
        setX((fitW - width()) / 2);
        setY((fitH - height()) / 2);
    } else if (allCases && forceH > 0 && h > forceH) {
        const double s = forceH / h;
        setScaleX(scaleX() * s);
        setScaleY(scaleY() * s);
        // Centred only if asked for and narrower than the parent; a wider picture starts at 0 so
        // its left edge stays in view.
        setX(center && width() < pw ? (pw - width()) / 2 : 0);
    } else if (allCases && forceW > 0 && w > forceW) {
        const double s = forceW / w;
        setScaleX(scaleX() * s);
        setScaleY(scaleY() * s);
        setY(center && height() < ph ? (ph - height()) / 2 : 0);
    } else if (allCases && forceH > 0) {
        // Reached only when the picture is no taller than forceH, so it grows or keeps its size:
        // 20 high with a forceH of 50 is scaled by 2.5.
        const double s = forceH / h;
        setScaleX(scaleX() * s);
        setScaleY(scaleY() * s);
        setY(0);
        setX((pw - width()) / 2);
    } else {
        // Sits 5 above the middle: 40 high in a parent of 100 gives y 25.
        setY((ph - height()) / 2 - 5);
        setX((pw - width()) / 2);
        DIVUSharedController::log("AsyncImage " + std::to_string(pw) + "x" + std::to_string(ph) + " clip " +
                                  std::to_string(width()) + "x" + std::to_string(height()) + " at " +
                                  std::to_string(x()) + "," + std::to_string(y()) + " scale " +
                                  std::to_string(scaleX()));
    }
}

void AsyncImage::makeModal() {
    auto* p = parent();
    if (!p) return;
    auto close = pf::ClipLibrary::createAs<pf::MovieClip>("CloseAdButton");
    close->setButtonMode(true);
    // Uses the final position and size, so place() must have run: x 10, width 300 and a button 30
    // wide give 280. The button is added to the parent, not to the picture, and so is not scaled
    // with it.
    close->setX(x() + width() - close->width());
    close->setY(y() + 16);
    TextTranslator::addClickListeners(*close);
    close->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { closeBanner(); }, owner());
    p->addChild(close);
    p->addEventListener(
        pf::MouseEvent::CLICK, [this](pf::Event&) { closeBanner(); }, owner());
    overlayReady = true;
    if (link) {
        ScreenHooks::hooks().destroyAd(false);
        addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                ScreenHooks::hooks().openLink(*link);
                closeBanner();
            },
            owner());
    }
}

void AsyncImage::closeBanner() {
    auto* p = parent();
    // One click can arrive here twice, from the button or the link and again from the parent.
    // After the first call the parent is detached, so the second one ends here.
    if (!p || !p->stage() || !p->parent()) return;
    // Takes away the whole parent with all it holds, so a modal picture needs a container of its
    // own.
    p->parent()->removeChild(p);
}

}  // namespace zt
