#pragma once

#include <memory>
#include <string>

#include "graphics/rules/RulesComparison.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"

namespace zt {

class Screen;

/// The variants of the current game's family side by side: one-against-one
/// and team variants, up to six rule features marked per variant, and a
/// button on each that starts a training game of it.
class RulesOverlay : public pf::Sprite {
  public:
    /// The current game must be set (the family is read from it).
    explicit RulesOverlay(Screen* roomChoiceScreen = nullptr);
    std::string typeName() const override { return "RulesOverlay"; }

    void changeGameMode();
    void nextPage();
    void previousPage();
    void goToGame(const std::string& game);
    void onBack();

    const RulesComparison& comparison() const { return comparison_; }
    bool showingSolo() const { return solo_; }
    int page() const { return page_; }
    /// The art, at the frame of the orientation and the side's size.
    pf::MovieClipPtr clip() const { return clip_; }
    pf::MovieClipPtr part(const std::string& name) const { return clip_->getChild<pf::MovieClip>(name); }

  private:
    void initScreenItens();
    void initHeadings();
    void initCards();
    void setHeading(const pf::MovieClipPtr& heading, const std::string& feature);

    Screen* roomChoice_;
    pf::MovieClipPtr clip_;
    RulesComparison comparison_;
    bool solo_ = false;
    bool landscape_ = true;
    int page_ = 1;
    pf::Owner owner_;
};

}  // namespace zt
