/*
 * Builds the banner as one sprite by stacking ground, pattern, tinted frame and logo, each child
 * added covering those before it. The caller receives the sprite and places it on the stage. A
 * game without a logo still gets the other three layers.
 */
#include "graphics/screen/GameLoadingBanner.h"
#include "graphics/screen/ScreenClips.h"

#include "game/GameType.h"
#include "graphics/screen/Screen.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Shape.h"

namespace zt {

// Both sides come from the original ratio: 200 x 100 becomes 360 x 180, while 100 x 100 would be
// 360 high and so becomes 300 x 300. An empty logo is left alone, as the ratio would divide by
// zero.
void GameLoadingBanner::sizeLogo(pf::DisplayObject& logo) {
    const double w = logo.width(), h = logo.height();
    if (w <= 0 || h <= 0) return;
    double nw = 360, nh = 360 * h / w;
    if (nh > 300) {
        nh = 300;
        nw = 300 * w / h;
    }
    logo.setWidth(nw);
    logo.setHeight(nh);
}

std::shared_ptr<pf::Sprite> GameLoadingBanner::build(const std::string& gameType, bool portrait) {
    ScreenClips::ensureRegistered();
    const double W = portrait ? 640 : 1137;
    const double H = portrait ? Screen::getMaxH() : 640;
    auto banner = std::make_shared<pf::Sprite>();
    banner->setName("gameLoadingBanner");
    auto ground = std::make_shared<pf::Shape>();
    ground->graphics().beginFill(0xFFFFFF);
    ground->graphics().drawRect(0, 0, W, H);
    ground->graphics().endFill();
    banner->addChild(ground);

    auto pattern = pf::ClipLibrary::create(portrait ? "PadraoVertical" : "PadraoHorizontal");
    pattern->setAlpha(0.3);
    if (portrait) pattern->setScale(H / 1137);
    banner->addChild(pattern);

    auto frame = pf::ClipLibrary::create(portrait ? "GameLoadingVertical" : "GameLoadingHorizontal");
    frame->setAlpha(0.5);
    // The colour table is keyed by the game in lower case.
    std::string lower = gameType;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    pf::ColorTransform ct;
    ct.setColor(GameType::getIntGameColor(lower));
    frame->setColorTransform(ct);
    banner->addChild(frame);

    auto logo = Screen::getGameLogoMovieClip(lower);
    if (logo) {
        sizeLogo(*logo);
        banner->addChild(logo);
        // Measured after sizing and in the banner's space, so a logo whose origin is not its top
        // left corner is still centred.
        auto b = logo->getBounds(banner.get());
        logo->setX(logo->x() + (W / 2 - (b.x + b.width / 2)));
        logo->setY(logo->y() + (H / 2 - (b.y + b.height / 2)));
    }
    return banner;
}

}  // namespace zt
