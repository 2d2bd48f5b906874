#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace zt {

/// What a stake table needs of its stake-raise vote dialog, the dialog that
/// the match-end and stake-table subsystem makes (the hook newBetProposeScreen
/// answers a display object that is also a BetProposeView). While it is open
/// the votes and the result of the raise go to it instead of the vote screen.
class BetProposeView {
  public:
    virtual ~BetProposeView() = default;
    /// The dialog's clip, whose visibility the table reads and sets.
    virtual pf::DisplayObjectPtr rankeadaBetDialog() const = 0;
    /// Another player's vote.
    virtual void onBetProposeDecision(const std::string& playerId, bool decision) = 0;
    /// The result: the dialog shows it, closes itself a moment later and calls the stakes' removeBetDialog.
    virtual void onBetProposeFinished(bool sucess) = 0;
};

}  // namespace zt
