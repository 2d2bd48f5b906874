/*
 * Links a seat to its engine: moves are forwarded with the seat itself as the actor, and the start
 * of a turn decides whether the bot plays it. The engine pointer is not owned and may be null
 * until setSystem is called, so a seat without an engine ignores moves and has no hand.
 */
#include "buraco/system/BuracoPlayer.h"

#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"

namespace zt {

BuracoPlayer::BuracoPlayer(BuracoSystem* system, bool isIAP, std::string positionP, std::string nickP,
                           std::string avatarP, int botLevelP)
    : isIA(isIAP),
      position(std::move(positionP)),
      nick(std::move(nickP)),
      avatar(std::move(avatarP)),
      botLevel(botLevelP),
      system_(system) {}

void BuracoPlayer::discardHandler(const SysCardList& cards) {
    if (system_) system_->playerDiscardCard(*this, cards);
}

void BuracoPlayer::buyDeckCardHandler() {
    if (system_) system_->playerBuyDeckCard(*this);
}

void BuracoPlayer::buyDiscard() {
    if (system_) system_->playerBuyDiscardPile(*this);
}

void BuracoPlayer::createdMeldHandler(const SysCardList& cards) {
    if (system_) system_->playerCreatedMeld(*this, cards);
}

void BuracoPlayer::addCardsToMeldHandler(int index, const SysCardList& cards) {
    if (system_) system_->playerAddedCardsOnMeld(*this, index, cards);
}

SysContainerPtr BuracoPlayer::getHand() const {
    return system_ ? system_->getHand(position) : nullptr;
}

std::string BuracoPlayer::getTeam() const {
    return BuracoSystem::getTeamByPosition(position);
}

std::string BuracoPlayer::getOpponentMeldsCardsPosition() const {
    // With isMano the seat's own position picks the side, otherwise its team does.
    if (BuracoSystem::isMano()) return position == "SOUTH" ? "NORTH" : "SOUTH";
    return getTeam() == "SOUTH" ? "NORTH" : "SOUTH";
}

bool BuracoPlayer::playsByItself() const {
    if (isIA) return true;
    if (position != "SOUTH" || !system_) return false;
    const BuracoReplay& replay = BuracoReplay::get();
    // With no replay loaded hasReplayToPlay is true, so the switch alone is enough. With one
    // loaded, the seat returns to the user after its last turn line, even if the switch is on.
    return (replay.hasReplay() || system_->botPlaysForUser()) && replay.hasReplayToPlay();
}

void BuracoPlayer::setCurrentPlayer() {
    // Comes before the checks, so the turn's record is emptied for a user's turn too and no
    // earlier take or meld leaks into it.
    BuracoReplay::get().startCurrentPlayer();
    if (!system_ || system_->gameEnded || !playsByItself()) return;
    system_->startBotTurn(*this);
}

// The engine pointer and the per-turn marks are not listed as fields; setSystem has to restore the
// link.
const pf::RecordType& BuracoPlayer::type() {
    static const pf::RecordType t =
        pf::RecordType::of<BuracoPlayer>(ALIAS)
            .field("isIA", &BuracoPlayer::isIA)
            .field("position", &BuracoPlayer::position)
            .field("nick", &BuracoPlayer::nick)
            .field("avatar", &BuracoPlayer::avatar)
            .field("botLevel", &BuracoPlayer::botLevel)
            .field("playerReady", &BuracoPlayer::playerReady);
    return t;
}

}  // namespace zt
