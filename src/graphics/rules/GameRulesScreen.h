#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The compact rules of one game: up to six rule icons (texts for the games
/// drawn without icons), the complete rules page and the game's tutorial.
class GameRulesScreen : public Screen {
  public:
    static constexpr size_t MAX_RULES = 6;
    /// Set by the tutorial item; the referee of the match it deals reads and clears it.
    static inline bool forceTutorial = false;

    GameRulesScreen(const std::string& gameType, bool onGame = false);
    ~GameRulesScreen() override;
    std::string typeName() const override { return "GameRulesScreen"; }

    void init() override;
    void goBack() override { onClose(); }
    void onClose();
    void onRules();
    void openTutorialDialog();
    void playTutorial();

    const std::string& gameType() const { return gameType_; }
    pf::MovieClipPtr panel() const;
    /// The rule clips on show, in order.
    const std::vector<pf::MovieClipPtr>& rules() const { return rules_; }
    /// The menu items on show: the complete rules, then the tutorial when offered.
    pf::MovieClipPtr completeRulesItem() const { return completeItem_; }
    pf::MovieClipPtr tutorialItem() const { return tutorialItem_; }
    DialogPtr tutorialDialog() const { return tutorialDialog_; }

  private:
    void initRules();
    /// The items one under the other from y, below the rules.
    void addItems(double y);
    pf::MovieClipPtr makeItem(const std::string& icon, const std::string& labelKey, double y);
    void closeTutorialDialog();

    std::string gameType_;
    bool onGame_;
    std::vector<pf::MovieClipPtr> rules_;
    /// Where each rule text of the panel was drawn, before this screen moved it.
    std::map<const pf::DisplayObject*, double> lightDescY_;
    pf::MovieClipPtr completeItem_;
    pf::MovieClipPtr tutorialItem_;
    DialogPtr tutorialDialog_;
    pf::Owner owner_;
};

}  // namespace zt
