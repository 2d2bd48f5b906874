#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class Dialog;
class DragableObject;
class TopProfileHeader;

/// The profile form of the header's frame 3: nick (for users without VIP status), e-mail, a guest's
/// first password, name, sex and birth date under a bar of how complete the profile is. Saving sends
/// them in one call; the first name given with a real e-mail asks the server for the completion
/// reward, and a new nick signs in again once the user read that the data were saved.
class TopProfileHeaderData {
  public:
    static constexpr const char* UPDATE_USER_DATA = "MobileLoginHandler.updateUserData";
    static constexpr const char* ON_PROFILE_UPDATE = "MobileLoginHandler.onProfileUpdate";
    static constexpr double BAR_W = 196;
    /// The height of the scrolled part of the form, and the colour behind it in landscape.
    static double scrollHeight(bool landscape) { return landscape ? 450 : 600; }
    static constexpr int64_t LAND_SCROLL_COLOR = 0x343431;
    /// Where the form stands while the soft keyboard is open for one of its fields.
    static constexpr double RISEN_Y = 100;
    /// Where the form stands otherwise. Lying down, 528 of a 640-high screen would leave the form's
    /// fields below the screen's edge, so it rests under the bar there
    /// (ProfileHeaderRoadTest TheHeadersFormKeepsTheFieldInUseOnTheScreenInBothOrientations).
    static double lowY(bool landscape);

    explicit TopProfileHeaderData(TopProfileHeader& header);
    ~TopProfileHeaderData();

    /// Shows the form at frame 3 and fills it from the user record.
    void open();
    /// Whether the whole text is a date: month, day, year or day, month, year, with one separator
    /// (".", "/", " " or "-") used twice and a four-digit year.
    static bool checkDate(const std::string& text);

    void updateProfileCompletion();
    void updateProfileData();
    void onChangeError(const std::string& code);
    void onProfileDataUpdate(const pf::Value& answer);

    /// The form while frame 3 shows it.
    pf::MovieClipPtr panel() const;
    pf::TextFieldPtr field(const std::string& name) const;
    pf::MovieClipPtr control(const std::string& name) const;
    /// The scroll panel of the form's lower part while the form shows.
    DragableObject* dragObj() const { return dragObj_.get(); }

  private:
    struct Form {
        std::string name, email, password;
        pf::Value sex;
        double birth = 0;
    };
    /// Reads the form as it stands. The birth date is the three fields on the local calendar at the
    /// time of day of the reading: a day or month beyond its range rolls over as the calendar does, and
    /// a field that is empty or holds no number gives not a number.
    void readForm(Form& out) const;
    /// The sex toggles' taps: the tapped one selected, the other not.
    void femaleClicked() { select(true); }
    void maleClicked() { select(false); }
    void select(bool female);
    /// The soft keyboard opened or closed for one of the form's fields: the form rises or comes down.
    void onKeyboardActivate(pf::Event* e = nullptr);
    void onKeyboardDeactivate(pf::Event* e = nullptr);
    void moveForm(bool risen);
    void nickCheck();
    /// A one-button result dialog over the header; a tap on its button runs onTap, then removes it.
    std::shared_ptr<Dialog> showResult(const std::string& text, std::function<void()> onTap = {});
    std::string text(const std::string& name) const;
    /// The lower part of the form: in the scroll panel once the form opened.
    pf::MovieClipPtr bottom() const;

    TopProfileHeader& header_;
    pf::Owner owner_;
    std::unique_ptr<DragableObject> dragObj_;
    /// The password the guest typed, kept for the new sign-in only.
    std::string typedPassword_;
    /// What the last save sent: the record takes these values once the server answers.
    Form sent_;
    /// The portrait header's latest save result, removed before the next one shows.
    std::weak_ptr<Dialog> result_;
};

}  // namespace zt
