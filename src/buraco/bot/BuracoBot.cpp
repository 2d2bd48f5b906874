#include "buraco/bot/BuracoBot.h"

#include <algorithm>

#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "system/BuracoLogger.h"
#include "system/SysCard2.h"
#include "system/SysError.h"
#include "system/ZeraruRirfile.h"

namespace zt {

namespace {

Cards codesOf(const SysCardList& cards) {
    Cards out;
    out.reserve(cards.size());
    for (const auto& c : cards)
        if (c) out.push_back(c->getCardAsInt());
    return out;
}

Cards codesOf(const SysContainerPtr& container) {
    return container ? codesOf(*container->getCards()) : Cards{};
}

SysCardList cardsOf(const Cards& codes) {
    SysCardList out;
    out.reserve(codes.size());
    for (int c : codes) out.push_back(SysCard2::createSysCard2(c));
    return out;
}

/// Whether every card is in the seat's hand.
bool holds(BuracoPlayer& seat, const Cards& cards) {
    Cards hand = codesOf(seat.getHand());
    for (int c : cards)
        if (!tc::removeOne(hand, c)) return false;
    return true;
}

int teamIndex(const std::string& team) {
    return team == "SOUTH" ? 0 : 1;
}

}  // namespace

BuracoBot::BuracoBot(std::shared_ptr<BuracoBotRunner> runner, const pf::Clock& clock)
    : runner_(std::move(runner)), clock_(clock) {}

std::shared_ptr<BuracoBot> BuracoBot::seeded(uint32_t seed) {
    auto runner = std::make_shared<BuracoSeededRunner>(seed);
    const pf::Clock& clock = runner->clock();
    return std::make_shared<BuracoBot>(std::move(runner), clock);
}

BotView BuracoBot::viewFor(const BuracoSystem& engine, const BuracoPlayer& seat, bool mustStock) {
    BotView view;
    view.state = BuracoState(BuracoVariant::of(ZeraruRirfile::getGameType()));
    BuracoState& s = view.state;
    const auto& positions = BuracoSystem::positions();
    const int seats = std::min<int>(s.seats(), static_cast<int>(positions.size()));
    for (int i = 0; i < seats; ++i) {
        const std::string& name = positions[i];
        const auto hand = engine.getHand(name);
        if (name == seat.position) {
            s.currHandPos = i;
            s.hands[i] = codesOf(hand);
            continue;
        }
        // Of another hand only its size, and the cards everyone saw it take from the pile.
        s.hiddenCards[i] = hand ? hand->getLenght() : 0;
        const auto seen = engine.handsPileMemorySys.find(name);
        if (seen != engine.handsPileMemorySys.end()) s.memory[i] = codesOf(seen->second);
    }
    s.deckSize = engine.deck ? engine.deck->getLenght() : 0;
    s.discard = codesOf(engine.discard);
    s.mortoCounter = engine.mortoCounter;
    for (const auto& [team, list] : engine.melds) {
        auto& side = s.melds[teamIndex(team)];
        side.clear();
        for (const auto& meld : list) side.push_back(codesOf(meld));
    }
    for (const auto& [team, n] : engine.numMortoByTeam) s.numMortoByTeam[teamIndex(team)] = n;
    for (const auto& [team, n] : engine.numBatidasByTeam) s.numBatidasByTeam[teamIndex(team)] = n;
    if (engine.cardToJustifyTmp) s.cardToJustifyTmp = engine.cardToJustifyTmp->getCardAsInt();
    s.lastDiscard = engine.lastDiscard ? engine.lastDiscard->getCardAsInt() : -1;
    s.totalT1PointsByMatch = engine.totalT1PointsByMatch.empty() ? 0 : engine.totalT1PointsByMatch.back();
    s.totalT2PointsByMatch = engine.totalT2PointsByMatch.empty() ? 0 : engine.totalT2PointsByMatch.back();
    view.botLevel = std::clamp(seat.botLevel, 1, 3);
    view.alreadyJustified = seat.alreadyJustifiedThisPlay;
    view.mustStock = mustStock;
    return view;
}

void BuracoBot::cancelAll() {
    turn_ = Turn{};
    engine_ = nullptr;
}

bool BuracoBot::current(uint64_t token) const {
    if (!engine_ || token == 0 || token != turn_.token || engine_->gameEnded) return false;
    const auto seat = engine_->currentPlayer();
    return seat && seat->position == turn_.position;
}

BuracoPlayer* BuracoBot::seatOf(const Turn& turn) const {
    if (!engine_) return nullptr;
    auto seat = engine_->playerAt(turn.position);
    return seat.get();
}

void BuracoBot::later(int64_t ms, uint64_t token, std::function<void(BuracoPlayer&)> step,
                      bool afterAnimations) {
    if (!engine_ || !engine_->timers()) return;
    std::weak_ptr<BuracoBot> self = weak_from_this();
    auto run = [self, token, step]() {
        auto bot = self.lock();
        if (!bot || !bot->current(token)) return;
        if (BuracoPlayer* seat = bot->seatOf(bot->turn_)) step(*seat);
    };
    if (afterAnimations)
        engine_->timers()->scheduleAfterAnimations(std::max<int64_t>(0, ms), std::move(run));
    else
        engine_->timers()->schedule(std::max<int64_t>(0, ms), std::move(run));
}

void BuracoBot::startIA(BuracoPlayer& seat) {
    BuracoSystem* engine = seat.system();
    if (!engine || engine->gameEnded) return;
    // Only the seat to move starts a turn; a late start leaves the turn in play alone.
    const auto toMove = engine->currentPlayer();
    if (!toMove || toMove.get() != &seat) {
        BuracoLogger::log("Not " + seat.position + " bot turn");
        return;
    }
    engine_ = engine;
    turn_ = Turn{++nextToken_, seat.position, false, 0};
    // The seat thinks once the table has shown what happened before its turn.
    later(
        PASS_DELAY_MS, turn_.token, [this](BuracoPlayer& s) { startIAImpl(s); }, true);
}

void BuracoBot::request(const std::string& function, BuracoPlayer& seat, bool mustStock,
                        std::function<void(BuracoPlayer&, const pf::Value&)> then) {
    const uint64_t token = turn_.token;
    std::weak_ptr<BuracoBot> self = weak_from_this();
    const pf::List view = BuracoBotCodec::toList(viewFor(*engine_, seat, mustStock));
    runner_->run(
        function, view,
        [self, token, then](const pf::Value& answer) {
            auto bot = self.lock();
            if (!bot || !bot->current(token)) return;
            BuracoPlayer* s = bot->seatOf(bot->turn_);
            if (!s) return;
            try {
                then(*s, answer);
            } catch (const std::exception& e) {
                bot->autoPlay(*s, e.what());
            }
        },
        [self, token](const std::string& error) {
            auto bot = self.lock();
            if (!bot || !bot->current(token)) return;
            // A search that fails brings no decision: without the play-out nothing would end the seat's
            // turn (BuracoBotTurn.AFailedSearchStillEndsEveryTurnAndTheHand).
            if (BuracoPlayer* s = bot->seatOf(bot->turn_)) bot->autoPlay(*s, "the search failed: " + error);
        });
}

void BuracoBot::startIAImpl(BuracoPlayer& seat) {
    if (engine_->passiveBots) {
        // The staff switch: the seat only draws and throws its least useful card, at its level's pace.
        // No pass start is taken: the move waits on the last one (the whole second when there is none).
        const int64_t now = engine_->timers() ? engine_->timers()->now() : 0;
        turn_.passStart = seat.passStartTime.value_or(now - MAX_THINKING_MS);
        turn_.replayed = false;
        doDecision(turn_.token, BotDecision{});
        return;
    }
    turn_.passStart = engine_->timers() ? engine_->timers()->now() : 0;
    seat.passStartTime = turn_.passStart;
    seat.alreadyJustifiedPassCount += 1;
    seat.hasCalcultatedOnMoveFootToHand = false;
    if (seat.alreadyJustifiedPassCount > MAX_PASSES) {
        autoPlay(seat, "too many passes in one turn");
        return;
    }
    bool mustStock = false;
    if (!ZeraruRirfile::isTrashOpen() && !seat.alreadyJustifiedThisPlay && engine_->discard &&
        engine_->discard->getLenght() > 0) {
        const auto top = engine_->discard->getTopCard();
        mustStock = top && top->getValue() == 3 && (top->getSuit() == "e" || top->getSuit() == "p");
    }
    const uint64_t token = turn_.token;
    if (BuracoReplay::get().hasReplay()) {
        if (auto recorded = replayDecision(seat, mustStock)) {
            turn_.replayed = true;
            doDecision(token, *recorded);
            return;
        }
        if (!seat.isIA) return;  // the user plays this turn
    }
    turn_.replayed = false;
    request("decide", seat, mustStock, [this, token](BuracoPlayer&, const pf::Value& answer) {
        const BotDecision decision = BuracoBotCodec::decisionOf(answer);
        // The hint is the engine's, so a game saved during the turn keeps it: the pile's own card.
        engine_->cardToJustifyTmp = nullptr;
        if (decision.cardToJustifyTmp && engine_->discard) {
            const auto pile = engine_->discard->getCards();
            for (const auto& card : *pile)
                if (card && card->getCardAsInt() == *decision.cardToJustifyTmp)
                    engine_->cardToJustifyTmp = card;
        }
        doDecision(token, decision);
    });
}

std::optional<BotDecision> BuracoBot::replayDecision(BuracoPlayer& seat, bool mustStock) {
    BuracoReplay& replay = BuracoReplay::get();
    std::optional<BuracoReplayDecision> line;
    std::string why;
    try {
        line = seat.alreadyJustifiedThisPlay ? replay.currentPlayDecision() : replay.nextPlayDecision();
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (line && !seat.alreadyJustifiedThisPlay) {
        if (line->take == 0) why = "invalid replay or replay ended";
        if (line->take == BotDecision::BUY_DISCARD && mustStock) why = "invalid replay cant buy black 3";
        if (const auto discard = replay.getCurrentDiscard()) {
            for (const auto& other : engine_->players) {
                if (!other || other->position == seat.position || !other->getHand()) continue;
                if (BuracoUtils::containsIdOnSequence(discard->getCardId(), *other->getHand()->getCards()))
                    why = "Invalid replay: discard " + discard->getCardId() + " belongs to " + other->nick +
                          " not to " + seat.nick;
            }
        }
    }
    if (!line || !why.empty()) {
        BuracoLogger::log(why.empty() ? std::string("invalid replay or replay ended") : why);
        replay.deleteReplay();
        return std::nullopt;
    }
    BotDecision d;
    d.buy = line->take == BotDecision::BUY_DISCARD ? BotDecision::BUY_DISCARD : BotDecision::BUY_DECK;
    auto add = [&](const std::vector<BuracoReplayCombination>& list, std::vector<Combination>& into) {
        for (const auto& rc : list) {
            Combination c;
            c.meldIdx = rc.meldIdx;
            for (const auto& id : rc.sequence) c.sequence.push_back(tc::fromId(id));
            c.cardsFromHand = Cards{};
            c.cardsFromDiscard = Cards{};
            c.cardsFromMeld = Cards{};
            for (const auto& id : rc.meld) c.cardsFromMeld->push_back(tc::fromId(id));
            into.push_back(std::move(c));
        }
    };
    // A closed pile's second pass plays the same line again: what the first pass could not lay yet
    // (melds of the rest of the pile) goes down now.
    try {
        add(line->combinations, d.combinations);
        add(line->combinationsAfterMorto, d.combinationsAfterFoot);
    } catch (const std::exception& e) {
        // A card id the kernel cannot read ends the replay like any other bad line.
        BuracoLogger::log(e.what());
        replay.deleteReplay();
        return std::nullopt;
    }
    return d;
}

void BuracoBot::doDecision(uint64_t token, const BotDecision& decision) {
    const int64_t now = engine_ && engine_->timers() ? engine_->timers()->now() : turn_.passStart;
    const int64_t thought = std::min<int64_t>(now - turn_.passStart, MAX_THINKING_MS);
    later(thought + 100, token, [this, decision](BuracoPlayer& s) { doBotMove(s, decision); });
}

void BuracoBot::doBotMove(BuracoPlayer& seat, const BotDecision& decision) {
    try {
        if (decision.buy == BotDecision::BUY_DISCARD) {
            seat.buyDiscard();
        } else if (!engine_->deck || engine_->deck->getLenght() == 0) {
            engine_->stateComprou = true;
        } else {
            // A turn restored after its take draws nothing more: the engine refuses a second draw.
            seat.buyDeckCardHandler();
        }
        if (engine_->gameEnded) return;
        // A take the engine turned down without an error: going on, the seat would lay melds of cards it
        // never got, and its discard, nothing being bought, would become the same refused take, so that
        // nothing ends the turn. It is played out at the move instead
        // (BuracoBotTurn.ATakeTheEngineRefusesIsPlayedOutAtOnce).
        if (!engine_->stateComprou) {
            autoPlay(seat, "the take was refused");
            return;
        }
        seat.alreadyJustifiedThisPlay = engine_->cardToJustify != nullptr;
        if (decision.planAfterDraw) {
            // The drawn card is in the hand now: the melds are planned with it.
            request("plan", seat, false, [this](BuracoPlayer& s, const pf::Value& answer) {
                layAndFinish(s, BuracoBotCodec::combinationsOf(answer));
            });
            return;
        }
        layAndFinish(seat, decision.combinations, decision.combinationsAfterFoot);
    } catch (const std::exception& e) {
        autoPlay(seat, e.what());
    }
}

void BuracoBot::layAndFinish(BuracoPlayer& seat, const std::vector<Combination>& combos,
                             const std::vector<Combination>& afterFoot) {
    const uint64_t token = turn_.token;
    const bool footBefore = engine_->broughtMorto;
    try {
        lay(seat, combos);
        // The melds for after the foot are ordered and laid on their own, and only after melds laid
        // before it: their canastras wait for the foot's cards.
        if (!combos.empty() && !afterFoot.empty() && current(token)) lay(seat, afterFoot);
    } catch (const std::exception& e) {
        autoPlay(seat, e.what());
        return;
    }
    if (!current(token)) return;  // the melds ended the hand
    // The melds emptied the hand into the foot: its cards are seen now, so the seat plans again, once.
    if (!footBefore && engine_->broughtMorto && !turn_.footPlanned && !turn_.replayed && seat.getHand() &&
        seat.getHand()->getLenght() > 1) {
        turn_.footPlanned = true;
        seat.hasCalcultatedOnMoveFootToHand = true;
        request("plan", seat, false, [this](BuracoPlayer& s, const pf::Value& answer) {
            layAndFinish(s, BuracoBotCodec::combinationsOf(answer));
        });
        return;
    }
    finishPass(seat);
}

void BuracoBot::lay(BuracoPlayer& seat, const std::vector<Combination>& combos) {
    std::vector<Cards> side;
    for (const auto& meld : engine_->getCardsMelds(seat.getTeam())) side.push_back(codesOf(meld));
    const uint64_t token = turn_.token;
    // Canastra-completing additions first, a replayed turn's as well (each list on its own).
    for (const auto& c : BuracoBotBrain::layingOrder(combos, side)) {
        if (!current(token)) return;
        const bool fresh = c.hasToCreateNewMeld();
        const Cards cards = fresh ? c.getCardsToCreateNewMeld() : c.getCardsToAddOnMeld();
        if (cards.empty()) continue;
        // A replayed closed-pile turn plays its line in both passes: a combination whose cards are
        // not all in the hand belongs to the other pass (laid already, or waiting for the pile's
        // cards). Offered to the engine, its refusal ends the turn in the automatic play, with
        // another card than the recorded one, when the hand is small (BuracoBotTurn.
        // AReplayedClosedPileTurnLaysTheRestOfItsMeldsInItsSecondPass, two cards left).
        if (turn_.replayed && !holds(seat, cards)) continue;
        if (tutorialHoldsBack(seat, static_cast<int>(cards.size()))) return;
        try {
            if (fresh)
                seat.createdMeldHandler(cardsOf(cards));
            else
                seat.addCardsToMeldHandler(c.meldIdx, cardsOf(cards));
        } catch (const std::exception& e) {
            BuracoLogger::log(seat.position + " meld refused: " + e.what());
            const auto hand = seat.getHand();
            if (!hand || hand->getLenght() <= static_cast<int>(c.getCardsFromSequenceWithouthMeld().size()))
                throw;
        }
    }
}

bool BuracoBot::tutorialHoldsBack(const BuracoPlayer& seat, int cardsToLay) const {
    // The table's guided tutorial, which stays on its step for the table's later matches too.
    if (!seat.isIA || engine_->facts().tableTutorialStep() <= 0) return false;
    const auto foot = engine_->numMortoByTeam.find("SOUTH");
    if (foot != engine_->numMortoByTeam.end() && foot->second > 0) return false;
    const int hand = seat.getHand() ? seat.getHand()->getLenght() : 0;
    return hand - cardsToLay <= 1 && !seat.alreadyJustifiedThisPlay && engine_->deck &&
           engine_->deck->getLenght() > 12;
}

void BuracoBot::finishPass(BuracoPlayer& seat) {
    if (ZeraruRirfile::isTrashOpen() || !seat.alreadyJustifiedThisPlay) {
        engine_->cardToJustify = nullptr;
        discardACardOnDiscard(seat);
        return;
    }
    // The top of a closed pile was taken in this pass: no discard yet, the
    // seat thinks once more a second later (and again while the card waits
    // for its meld, up to the pass limit).
    later(SECOND_PASS_DELAY_MS, turn_.token, [this](BuracoPlayer&) {
        later(
            PASS_DELAY_MS, turn_.token, [this](BuracoPlayer& again) { startIAImpl(again); }, true);
    });
}

void BuracoBot::discardACardOnDiscard(BuracoPlayer& seat) {
    const int64_t start = engine_->timers() ? engine_->timers()->now() : 0;
    const int level = seat.botLevel;
    if (turn_.replayed) {
        // The recorded card is thrown only as the seat's hand holds it.
        SysCardPtr card;
        const auto recorded = BuracoReplay::get().getCurrentDiscard();
        if (const auto hand = seat.getHand(); recorded && hand) {
            const auto held = hand->getCards();
            for (const auto& c : *held)
                if (c && c->getCardId() == recorded->getCardId()) card = c;
        }
        if (card) {
            const int code = card->getCardAsInt();
            later(discardPauseMs(level), turn_.token, [this, code](BuracoPlayer& s) { discardNow(s, code); });
            return;
        }
        // The user's seat is handed back to the user to throw a card. A bot seat throws its own
        // choice instead: nobody else would end its turn (BuracoBotTurn.
        // AReplayedBotTurnWithoutADiscardEndsWithTheBotsOwnChoice waits for ever otherwise).
        if (!seat.isIA) {
            BuracoLogger::log("WARNING: no card found to discard");
            return;
        }
    }
    request("discard", seat, false, [this, start, level](BuracoPlayer&, const pf::Value& answer) {
        const int code = answer.toInt();
        if (code < 0) {
            BuracoLogger::log("WARNING: no card found to discard");
            return;
        }
        const int64_t chose = (engine_->timers() ? engine_->timers()->now() : start) - start;
        later(chose + discardPauseMs(level), turn_.token,
              [this, code](BuracoPlayer& s) { discardNow(s, code); });
    });
}

void BuracoBot::discardNow(BuracoPlayer& seat, int code) {
    const int before = seat.getHand() ? seat.getHand()->getLenght() : 0;
    try {
        engine_->playerDiscardCard(seat, {SysCard2::createSysCard2(code)});
    } catch (const std::exception& e) {
        BuracoLogger::log(seat.position + " discard refused: " + e.what());
    }
    // Refused, the discard leaves the seat to move with nobody to end its turn: it is played out
    // (BuracoBotTurn.ADiscardTheEngineRefusesStillEndsTheTurn).
    if (current(turn_.token) && seat.getHand() && seat.getHand()->getLenght() == before)
        autoPlay(seat, "the discard was refused");
}

void BuracoBot::autoPlay(BuracoPlayer& seat, const std::string& why) {
    ++fallbacks_;
    lastFallback_ = seat.position + ": " + why;
    BuracoLogger::log(seat.position + " plays its turn out: " + why);
    const uint64_t token = turn_.token;
    try {
        // On an empty stock the draw still marks the turn bought, so the discard below is a discard.
        if (!engine_->stateComprou) engine_->playerBuyDeckCard(seat);
        if (!current(token)) return;
        // A pending top card must reach a meld before any discard: the engine refuses every discard
        // while it waits, so throwing the last card at once would leave the turn unended
        // (BuracoBotTurn.APendingTopCardThatNoMeldTakesGoesBackAndTheTurnEnds,
        // BuracoBotTurn.ALostJustifyingMeldStillEndsTheTurn).
        if (engine_->cardToJustify) {
            const SysCardPtr pending = engine_->cardToJustify;
            Random rng(0);
            const auto plan = BuracoBotBrain::justifyPlan(viewFor(*engine_, seat, false),
                                                          pending->getCardAsInt(), clock_, rng);
            for (const auto& c : plan) {
                if (!engine_->cardToJustify || !current(token)) break;
                try {
                    if (c.hasToCreateNewMeld())
                        seat.createdMeldHandler(cardsOf(c.getCardsToCreateNewMeld()));
                    else
                        seat.addCardsToMeldHandler(c.meldIdx, cardsOf(c.getCardsToAddOnMeld()));
                } catch (const std::exception&) {
                }
            }
        }
        if (engine_->cardToJustify && current(token)) {
            const SysCardPtr pending = engine_->cardToJustify;
            const auto& melds = engine_->getCardsMelds(seat.getTeam());
            for (int i = 0; i < static_cast<int>(melds.size()) && engine_->cardToJustify; ++i) {
                try {
                    engine_->playerAddedCardsOnMeld(seat, i, {pending});
                } catch (const std::exception&) {
                }
            }
        }
        // No meld takes it: the card goes back to the pile and the turn is taken from the stock.
        if (engine_->cardToJustify && current(token)) engine_->giveBackCardToJustify(seat);
        if (!current(token)) return;
        const auto hand = seat.getHand();
        if (!hand || hand->getLenght() == 0) return;
        const auto cards = hand->getCards();
        // The hand's last card first, then any other the engine takes: a refused last card would
        // leave the turn unended (BuracoBotTurn.ATurnPlayedOutWhoseLastCardIsRefusedThrowsAnother).
        for (auto it = cards->rbegin(); it != cards->rend() && current(token); ++it) {
            const int before = hand->getLenght();
            try {
                engine_->playerDiscardCard(seat, {*it});
            } catch (const std::exception&) {
            }
            if (hand->getLenght() != before) return;
        }
    } catch (const std::exception& e) {
        BuracoLogger::log(seat.position + " could not play its turn out: " + e.what());
    }
}

std::optional<bool> BuracoBot::canJustify(BuracoPlayer& seat, const SysCardPtr& card, bool alreadyDiscarded) {
    BuracoSystem* engine = seat.system();
    if (!engine || !card || ZeraruRirfile::isTrashOpen()) return std::nullopt;
    BotView view = viewFor(*engine, seat, false);
    BuracoState& s = view.state;
    // The question is about this card as the pile's top.
    if (s.discard.empty() || s.discard.back() != card->getCardAsInt())
        s.discard.push_back(card->getCardAsInt());
    if (alreadyDiscarded) tc::removeOne(s.hands[s.currHandPos], card->getCardAsInt());
    bool onlyInvalid = false;
    const bool can = BuracoBotBrain::canJustify(s, clock_, &onlyInvalid);
    // The user is told why a card that fits cannot be taken.
    if (!can && onlyInvalid && !seat.isIA && seat.position == "SOUTH")
        throw SysError("cant_justify_due_canastra_needed");
    return can;
}

void BuracoBot::traceState(BuracoPlayer& seat) {
    const BuracoSystem* engine = seat.system();
    if (!engine) return;
    const BotView view = viewFor(*engine, seat, false);
    view.state.printHands();
    view.state.printMelds();
}

}  // namespace zt
