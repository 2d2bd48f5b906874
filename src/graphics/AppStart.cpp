/*
 * Brings the app up on a stage: clip symbols first, then the user record and native services, then
 * the preloader, whose callback creates MainApp and hands it to onMain.
 */
#include "graphics/AppStart.h"

#include "extension/NativeServices.h"
#include "game/DIVUUser.h"
#include "graphics/AccountClips.h"
#include "graphics/LoginClips.h"
#include "graphics/MainApp.h"
#include "graphics/PreloaderMain.h"
#include "graphics/ShellClips.h"
#include "platform/display/SharedClips.h"
#include "platform/display/Stage.h"

namespace zt {

void AppStart::registerClips() {
    // The initializer of a static local runs once, so later calls register nothing again.
    static bool done = [] {
        pf::SharedClips::registerAll();
        LoginClips::registerAll();
        AccountClips::registerAll();
        ShellClips::registerAll();
        return true;
    }();
    (void)done;
}

std::shared_ptr<PreloaderMain> AppStart::start(pf::Stage& stage,
                                               std::function<void(const std::shared_ptr<MainApp>&)> onMain) {
    registerClips();
    DIVUUser::registerRecord();
    NativeServices::install();
    // The stage must already be owned by a shared pointer, or shared_from_this throws. Held
    // weakly, a stage that is gone makes the callback return without creating MainApp or calling
    // onMain.
    std::weak_ptr<pf::Stage> weakStage = std::static_pointer_cast<pf::Stage>(stage.shared_from_this());
    auto preloader = std::make_shared<PreloaderMain>([weakStage, onMain](const std::string&) {
        auto s = weakStage.lock();
        if (!s) return;
        auto main = std::make_shared<MainApp>();
        s->addChild(main);
        if (onMain) onMain(main);
    });
    stage.addChild(preloader);
    return preloader;
}

}  // namespace zt
