#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/loop/Owner.h"
#include "platform/native/AdPresenter.h"

namespace pf {

class Sprite;
class Stage;

/// Draws the stand-in's adverts on the stage as simple panels of ours: a
/// banner strip, a native card, and a full-screen panel with a close
/// button. A rewarded advert grants its reward once it has been on screen
/// for the kit's showSeconds; closing earlier grants nothing. A full-screen
/// advert stays on top of whatever the app adds to the stage after it (a
/// banner too, under it), only one is up at a time, and the back key closes it.
class StageAdPresenter : public AdPresenter {
  public:
    static constexpr const char* BANNER = "advertBanner";
    static constexpr const char* NATIVE = "advertNative";
    static constexpr const char* FULL_SCREEN = "advertFullScreen";
    static constexpr const char* CLOSE = "advertClose";

    explicit StageAdPresenter(std::weak_ptr<Stage> stage) : stage_(std::move(stage)) {}

    void showBanner(const std::string& unitId, const AdRect& rect) override;
    void hideBanner(const std::string& unitId) override;
    void showNative(const std::string& unitId, const AdRect& rect, const std::string& templ) override;
    void hideNative(const std::string& unitId) override;
    void showFullScreen(const std::shared_ptr<FullScreenAd>& ad) override;

  private:
    std::shared_ptr<Sprite> panel(const std::string& name, const AdRect& r, uint32_t fill,
                                  const std::string& label, uint32_t textColor = 0x1F2933);
    void remove(const std::string& name);
    /// Brings the panels back on top (the full-screen one last) when something else joins the stage.
    void keepOnTop(Stage& stage);
    std::weak_ptr<Stage> stage_;
    std::weak_ptr<FullScreenAd> fullScreenAd_;
    ListenerId onTopListener_ = 0;
    ListenerId backListener_ = 0;
    uint64_t onTopFrame_ = 0;
    std::map<std::string, std::shared_ptr<Sprite>> shown_;
    Owner owner_;
};

}  // namespace pf
