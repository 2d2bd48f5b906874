/*
 * Offers the languages in a list on the stage and carries the app over to the one chosen. A choice
 * removes the list, closes the settings, returns the visible texts to the base locale and sets the
 * new preferred locale; apply then has the screens translate themselves. The bundle's arrival is
 * checked once after a short wait, and a longer second wait ends in apply either way. Both waits
 * run on an owner passed by reference, which has to outlive them.
 */
#include "graphics/settings/ConfigLanguage.h"

#include "connection/DIVUSharedController.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/screen/Screen.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& languageLog() {
    static Logger& log = Logger::getLogger("ConfigScreen");
    return log;
}

}  // namespace

std::shared_ptr<ComboBox> ConfigLanguage::openChooser(const std::shared_ptr<Screen>& settings,
                                                      const pf::Owner& owner) {
    auto* stage = Screen::getStage();
    if (!stage || !settings) return nullptr;
    auto list = std::make_shared<ComboBox>();
    // The list holds its item callbacks, so a strong pointer to the list inside them would form a
    // cycle and keep it alive.
    std::weak_ptr<ComboBox> weakList = list;
    std::weak_ptr<Screen> weak = settings;
    pf::OwnerRef ref = owner.ref();
    for (const std::string& label : ResourceBundle::availableLangsLabel()) {
        list->addItem(
            label,
            [weakList, weak, label, &owner, ref](pf::Event&) {
                // The list leaves the stage even if the settings are already gone. The owner is a
                // plain reference, so it is used only after ref has confirmed that it still lives.
                if (auto l = weakList.lock(); l && l->parent()) l->parent()->removeChild(l.get());
                auto screen = weak.lock();
                if (!screen || !ref.alive()) return;
                switchTo(label, screen, owner);
            },
            ResourceBundle::isCurrentLocale(label));
    }
    stage->addChild(list);
    Screen::scaleObj(list.get());
    return list;
}

void ConfigLanguage::switchTo(const std::string& label, const std::shared_ptr<Screen>& settings,
                              const pf::Owner& owner) {
    try {
        // The settings close first, so activeScreen() below is asked only afterwards. The texts go
        // back to the base locale before the preferred locale changes.
        settings->goBack();
        Screen::showSimpleLoading();
        Screen::translateTextsToBaseLocale(settings.get());
        if (Screen* active = Screen::activeScreen()) Screen::translateTextsToBaseLocale(active);
        if (auto login = LoginScreen::getInstance(true)) Screen::translateTextsToBaseLocale(login.get());
        ResourceBundle::setUserPreferredLocale(label);
    } catch (const std::exception& e) {
        languageLog().error("Choosing the language {} failed: {}", label, e.what());
        DIVUSharedController::logError(e);
        return;
    }
    // The pending steps keep the closed settings screen, and with it the owner, until they ran.
    owner.delayedCall(FIRST_CHECK_S, [settings, &owner] {
        if (!ResourceBundle::getMessages()->getEntry("brand").empty()) {
            apply();
            return;
        }
        owner.delayedCall(RETRY_S, [settings] { apply(); });
    });
}

void ConfigLanguage::apply() {
    try {
        Screen* active = Screen::activeScreen();
        if (active) active->languageChanged();
        if (auto login = LoginScreen::getInstance(false)) login->languageChanged();
        // The bingo hall fetches its voices again in the new language: the user is told so.
        if (active && active->name() == "BingoGameScreen")
            Screen::showOverlay(ResourceBundle::get("bingoLanguageChangeDownload"));
    } catch (const std::exception& e) {
        languageLog().error("Applying the language failed: {}", e.what());
        DIVUSharedController::logError(e);
        return;
    }
    Screen::removeSimpleLoading();
}

}  // namespace zt
