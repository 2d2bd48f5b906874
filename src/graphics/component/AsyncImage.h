#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace pf {
class URLLoader;
}

namespace zt {

/// A clip that shows a picture fetched from a web address (or a file of
/// the app): a spinner at once, then the picture sized to a wanted height or
/// width and centred in the clip's parent. In its modal form it is a
/// full-screen banner with a close button, closed by a tap on its backdrop,
/// whose picture opens its link when it has one.
class AsyncImage : public pf::Sprite {
  public:
    explicit AsyncImage(std::string imageURL, double imgScale = 1, bool transparent = true,
                        bool modal = false, std::optional<std::string> link = std::nullopt);
    ~AsyncImage() override;
    std::string typeName() const override { return "AsyncImage"; }

    void setH(int h) { forceH = h; }
    void setW(int w) { forceW = w; }
    void setCenter(bool c) { center = c; }
    /// Fits the picture to the box at the parent's origin, keeping its proportions, centred in it: the
    /// whole picture inside the box, or with `cover` the box filled (what stands out is the parent's to
    /// mask). Without `enlarge` a smaller picture keeps its size.
    void setFit(double w, double h, bool cover = false, bool enlarge = true) {
        fitW = w;
        fitH = h;
        fitCover = cover;
        fitEnlarge = enlarge;
    }
    /// Stretches the picture to exactly this size, at the parent's origin.
    void setSize(double w, double h) {
        sizeW = w;
        sizeH = h;
    }
    /// A failed load takes the spinner away, leaving the place empty.
    void setEmptyOnFailure(bool empty) { emptyOnFailure = empty; }
    /// Fits the picture to the wanted size and places it in the parent.
    void centerImg();

    /// Loading, shown, or failed (the spinner stays, stopped, unless the place is to be left empty).
    enum class State { Loading, Shown, Failed };
    State state() const { return state_; }
    /// The decoded picture, null until it arrived.
    const std::shared_ptr<pf::Bitmap>& picture() const { return picture_; }

    std::string imageURL;
    double imgScale;
    bool transparent;
    bool modal;
    std::optional<std::string> link;
    int forceH = 0;
    int forceW = 0;
    bool center = false;
    double fitW = 0;
    double fitH = 0;
    bool fitCover = false;
    bool fitEnlarge = true;
    double sizeW = 0;
    double sizeH = 0;
    bool emptyOnFailure = false;
    bool landscape;
    bool overlayReady = false;
    bool needCenter = false;
    /// Runs once the picture has arrived and decoded (never for a picture that fails).
    std::function<void()> onPictureReady;

  private:
    void load();
    void onLoaded(const uint8_t* data, size_t size);
    void onFailed(const std::string& error);
    void onAddedToStage();
    void place(bool allCases);
    void makeModal();
    void closeBanner();

    pf::MovieClipPtr spinner_;
    std::shared_ptr<pf::Sprite> loader_;
    std::shared_ptr<pf::Bitmap> picture_;
    std::unique_ptr<pf::URLLoader> request_;
    State state_ = State::Loading;
    bool whiteBox_ = false;
};

}  // namespace zt
