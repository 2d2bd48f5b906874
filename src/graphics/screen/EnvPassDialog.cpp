/*
 * Asks for a password and runs a callback when the typed text equals the configured one. The
 * configured value is read at the moment of submitting, through staffSetting, which tries the
 * configuration bundle and then a settings file. The dialog leaves the display before the
 * comparison, so a wrong entry closes it just as a right one does.
 */
#include "graphics/screen/EnvPassDialog.h"

#include <fstream>

#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/TextField.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

std::string EnvPassDialog::staffPassword() {
    std::string password = staffSetting(SETTING);
    if (password.empty())
        Logger::getLogger("graphics::EnvPassDialog").warn("No staff password is configured");
    return password;
}

std::string EnvPassDialog::staffSetting(const std::string& name) {
    std::string configured = ResourceBundle::getConf(name);
    if (!configured.empty() && configured != ResourceBundle::NO_HAVS) return configured;
    std::ifstream in(AppShell::resourcePath(SETTINGS_FILE));
    std::string line;
    const std::string key = name + "=";
    // The key has to start the line and be followed directly by "=", so name=abc matches while
    // name2=abc and name = abc do not. The first match wins, and a file that cannot be opened
    // yields no lines and so an empty result.
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key, 0) == 0) return ZTStringUtils::trim(line.substr(key.size()));
    }
    return "";
}

std::shared_ptr<pf::MovieClip> EnvPassDialog::showPassDialog(std::function<void()> onPassSubmit) {
    ScreenClips::ensureRegistered();
    auto dialog = pf::ClipLibrary::createAs<pf::MovieClip>("InputDialog");
    dialog->gotoAndStop(Screen::isLandscape() ? 2 : 1);
    if (auto t = dialog->getChild<pf::TextField>("okLabel")) t->setText("OK");
    if (auto t = dialog->getChild<pf::TextField>("title")) t->setText("Staff only");
    if (auto t = dialog->getChild<pf::TextField>("msg")) t->setText("Password");
    auto input = dialog->getChild<pf::TextField>("inputText");
    if (input) input->setDisplayAsPassword(true);
    if (auto* stage = Screen::getStage()) stage->addChild(dialog);
    Screen::scaleObj(dialog);

    // The handlers live on the dialog's own children, so they hold it weakly; a strong pointer
    // would keep it alive after closing.
    std::weak_ptr<pf::MovieClip> weak = dialog;
    // The OK button and the Enter key hold copies of submit, and the shared flag lets only the
    // first of them act.
    auto submitted = std::make_shared<bool>(false);
    auto submit = [weak, submitted, onPassSubmit] {
        auto d = weak.lock();
        if (!d || *submitted) return;
        *submitted = true;
        std::string typed;
        if (auto t = d->getChild<pf::TextField>("inputText")) typed = t->text();
        if (d->parent()) d->parent()->removeChild(d.get());
        const std::string password = staffPassword();
        // With no password configured an empty entry would compare equal, so that case is refused
        // first.
        if (!password.empty() && typed == password && onPassSubmit) onPassSubmit();
    };
    if (auto ok = dialog->getChildByName("ok"))
        ok->addEventListener(
            pf::MouseEvent::CLICK, [submit](pf::Event&) { submit(); }, dialog->owner());
    if (input) {
        input->on<pf::KeyboardEvent>(
            pf::KeyboardEvent::KEY_DOWN,
            [submit](pf::KeyboardEvent& e) {
                // 13 is the Enter key.
                if (e.keyCode == 13) submit();
            },
            dialog->owner());
        input->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
            [weak](pf::Event&) {
                // The dialog moves up while the on-screen keyboard takes the lower part of the
                // display.
                if (auto d = weak.lock()) d->setY(-150);
            },
            dialog->owner());
        input->addEventListener(
            pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
            [weak](pf::Event&) {
                if (auto d = weak.lock()) d->setY(0);
            },
            dialog->owner());
    }
    if (auto close = dialog->getChildByName("close"))
        close->addEventListener(
            pf::MouseEvent::CLICK,
            [weak](pf::Event&) {
                // Closing only removes the dialog; onPassSubmit is not run.
                if (auto d = weak.lock(); d && d->parent()) d->parent()->removeChild(d.get());
            },
            dialog->owner());
    return dialog;
}

}  // namespace zt
