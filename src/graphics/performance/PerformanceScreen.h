#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class ComboBox;
class DragableObject;

/// A player's compact performance: name and picture, a game and a period button, and the
/// statistics panel that each choice refreshes from the server.
class PerformanceScreen : public Screen {
  public:
    explicit PerformanceScreen(std::string nick);
    ~PerformanceScreen() override;
    std::string typeName() const override { return "PerformanceScreen"; }

    void init() override;
    void reinit() override;

    /// Fills a statistics panel from a performance record, `header` being its game's name.
    static void populatePerformancePanel(const pf::Value& data, pf::MovieClip* mc, const std::string& header);

    /// Label texts and the values they send, in list order.
    using Choices = std::vector<std::pair<std::string, std::string>>;
    static Choices gameChoices();
    static Choices periodChoices();

    const std::string& nick() const { return nick_; }
    /// The statistics panel (`sc.stats.bottom`).
    pf::MovieClipPtr panel() const;
    /// The game and period buttons' texts.
    std::string gameText() const;
    std::string periodText() const;
    DragableObject* dragPanel() { return drag_.get(); }

  private:
    pf::MovieClipPtr part(const std::string& path) const;
    void openList(const std::string& button, const Choices& choices);
    void closeList();
    void request();
    void onPerformance(const pf::Value& record);

    std::string nick_;
    std::string game_, period_;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<ComboBox> list_;
    pf::Owner owner_;
};

}  // namespace zt
