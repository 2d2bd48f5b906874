#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace pf {
class Event;
}

namespace zt {

class GameScreen;

/// The table's draw offers, friendly-end proposals and votes, and its confirmation overlays. The
/// table owns it and keeps the published names and the hooks its classes override, which forward
/// here; the vote flag stays on the table, whose game buttons read it.
class TableVotes {
  public:
    using Handler = std::function<void()>;

    explicit TableVotes(GameScreen& table) : table_(table) {}
    TableVotes(const TableVotes&) = delete;
    TableVotes& operator=(const TableVotes&) = delete;

    void onEndFriendlyPropose(const std::string& playerId, const pf::MapPtr& playersIdsAlias,
                              const std::string& myPlayerId, const std::string& playerNick);
    void onEndFriendlyDecision(const std::string& playerId, bool decision);
    void onEndFriendlyFinished(bool sucess);
    void wannaDraw(const std::string& str);
    void onAskForDraw();
    void onOfferAnulation();
    void endFriendlyDecision(bool decision);
    void showConfirmDialog(const std::string& str, Handler yes, Handler no);
    void closeDialog(pf::Event* e = nullptr);
    /// The table's confirmation overlay (on its GUI layer); dropped while one is open. option1
    /// none shows one button.
    void drawConfirmOverlay(const std::string& alertMsg, const std::optional<std::string>& option1,
                            const std::string& option2, Handler first, Handler second);

    pf::MovieClipPtr drawDialog;
    bool askedForDraw = false;

  private:
    GameScreen& table_;
};

}  // namespace zt
