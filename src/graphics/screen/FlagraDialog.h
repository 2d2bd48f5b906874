#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;

/// The block-or-report dialog of chats: the user ticks writers of the chat,
/// chooses to block them or also to report them with an excerpt of the
/// chat, and the requests go to the server. Lives on the stage until closed.
class FlagraDialog : public std::enable_shared_from_this<FlagraDialog> {
  public:
    /// Lines kept in a report.
    static constexpr size_t MAX_REPORT_LINES = 30;

    /// What the user did in the dialog, told once when it closes.
    struct Outcome {
        /// The nicks whose block was sent, in the order of the list.
        std::vector<std::string> blocked;
        /// Every report of them was taken by the server.
        bool reported = false;
    };
    using OnOutcome = std::function<void(const Outcome&)>;

    FlagraDialog();
    ~FlagraDialog();

    void open(const std::vector<std::string>& userList, const std::vector<std::string>& chatText,
              bool selected, OnOutcome onOutcome = {});
    void close();
    const Outcome& outcome() const { return outcome_; }

    /// The newest 30 lines that are not system lines, oldest first, each followed by an empty line.
    static std::string chatExcerpt(const std::vector<std::string>& lines);
    static bool isSystemLine(const std::string& line);

    const pf::MovieClipPtr& dialog() const { return dialog_; }
    /// The user rows, in the order of the user list.
    const std::vector<pf::MovieClipPtr>& usersComboBox() const { return rows_; }
    const std::vector<std::string>& chatText() const { return chatText_; }
    bool waitingForAnswers() const { return pending_ > 0; }

    void toggleCheckbox(pf::MovieClip& row);
    void toggleRadioButton(const std::string& which);
    void sendFlagra();

    /// Moves to the confirmation frame with the ticked rows in a grid.
    void showConfirmation(bool report, const std::vector<pf::MovieClipPtr>& ticked);

  private:
    int frameOf(int portraitFrame) const;
    void layPanel();
    void tell(const std::string& key);
    void onReportAnswered(bool ok);
    void noteBlocked(const std::string& nick);

    pf::MovieClipPtr dialog_;
    std::vector<pf::MovieClipPtr> rows_;
    std::vector<std::string> chatText_;
    std::unique_ptr<DragableObject> panel_;
    bool landscape_ = true;
    int pending_ = 0;
    bool failed_ = false;
    Outcome outcome_;
    OnOutcome onOutcome_;
    pf::Owner owner_;
};

}  // namespace zt
