#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/performance/PerformanceRecord.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class ComboBox;
class DragableObject;

/// A player's performance: a search form (game, period, room) and the
/// result with its ring chart of wins, losses, draws and leaves.
class DesemprenhoScreen : public Screen {
  public:
    explicit DesemprenhoScreen(std::string nick);
    ~DesemprenhoScreen() override;
    std::string typeName() const override { return "DesemprenhoScreen"; }

    void init() override;
    void reinit() override;
    /// On the form it closes; on the result it goes back to the form.
    void goBack() override;
    void onClose();
    void search();
    void onGetPerformance(const pf::Value& record);

    bool showingResult() const { return showingResult_; }
    pf::MovieClipPtr perform() const;
    /// The clip holding the result's fields (the panel itself in portrait).
    pf::MovieClipPtr resultContent() const { return result_; }
    const std::string& selectedGame() const { return selectedGame_; }

    /// Label texts and the values they send, in list order.
    using Choices = std::vector<std::pair<std::string, std::string>>;
    static Choices gameChoices();
    static Choices periodChoices();
    static Choices roomChoices();

  private:
    void initDesempenho();
    void openList(const std::string& button, const Choices& choices, std::string& chosen);
    void fillResult(const PerformanceRecord& r);
    void drawRing(const PerformanceRecord& r);
    static std::string valueOf(const Choices& choices, const std::string& label);

    std::string nick_;
    std::string selectedGame_, selectedLevel_, selectedRoom_, type_;
    bool showingResult_ = false;
    double thumbTop_ = -1;
    pf::MovieClipPtr result_;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<ComboBox> list_;
    pf::Owner owner_;
};

}  // namespace zt
