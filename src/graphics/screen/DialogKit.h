#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Event.h"
#include "platform/tween/Tween.h"

namespace zt {

class Dialog;
class Screen;

/// The dialogs every screen shows the same way: the message dialog (one
/// button, any number of them), the one choice dialog of the app, the
/// option dialog (one per screen), and the loading spinner over the stage.
class DialogKit {
  public:
    using ClickHandler = std::function<void(pf::Event&)>;

    static std::shared_ptr<Dialog> showOverlay(const std::string& msg, bool forceSmall, bool forceStage,
                                               ClickHandler closeCallback,
                                               std::optional<std::string> btnLabel);
    static void updateOverlayOrientation();
    static void closeOverlay(pf::Event& e);
    static std::shared_ptr<Dialog> showChoiceOverlay(const std::string& alertMsg,
                                                     const std::optional<std::string>& option1,
                                                     const std::string& option2, ClickHandler cancel,
                                                     ClickHandler confirm, bool allowBigBt, bool doScale);
    static bool isChoiceOverlayVisible();
    static bool closeChoiceOverlay();
    static std::shared_ptr<Dialog> showOptionDialog(Screen& screen, const std::string& msg,
                                                    ClickHandler confirm, ClickHandler cancel,
                                                    const std::string& opt1Text, const std::string& opt2Text,
                                                    const std::string& title, bool useStage);
    /// The frame label of an option dialog.
    static std::string optionDialogLabel(bool landscape, const std::string& title,
                                         const std::string& opt1Text, const std::string& opt2Text);
    static void showSimpleLoading(int timeout);
    static bool hasSimpleLoading();
    static void removeSimpleLoading();
    static void vibrate(unsigned intensity);

    /// Moves a text up by its height above the limit, but never above the panel's top.
    static void liftTallText(Dialog& dialog, const std::string& field, double limit);

    static inline std::shared_ptr<Dialog> msgOverlay{};
    static inline std::shared_ptr<Dialog> choiceOverlay{};
    static inline pf::MovieClipPtr simpleLoading{};
    static inline pf::TweenPtr simpleLoadingTimeout{};

    static void reset();
};

}  // namespace zt
