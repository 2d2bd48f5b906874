#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/value/List.h"
#include "platform/value/MethodTable.h"
#include "platform/value/Record.h"
#include "platform/value/Value.h"
#include "system/LocalSystemLink.h"
#include "system/SystemTable.h"
#include "system/SystemTimers.h"

namespace zt {

class Logger;

/// What the offline controllers of the board games share: the saved record the table calls by
/// name, its link to the table (calls back, delayed steps, the quit) and the bot's turn token, so
/// that a bot's answer that comes back after its turn is over, or after its table has gone, is
/// dropped. A controller derives from it and keeps only its rules and its calls.
class LinkedSystem : public pf::Record, public pf::Invocable {
  public:
    using Answer = std::function<void(const pf::Value& answer)>;
    using Failed = std::function<void(const std::string& error)>;
    using Search = std::function<void(const pf::List& request, Answer done, Failed failed)>;

    ~LinkedSystem() override;

    /// The table (none detaches it: its steps and the bot's turn in progress end).
    void setGui(std::weak_ptr<SystemTable> table);
    /// New timers: every step of the old ones is cancelled.
    void setTimers(std::shared_ptr<SystemTimers> timers);
    bool botThinking() const { return botTurn_ != 0; }

  protected:
    /// `what` names the controller in its log lines.
    LinkedSystem(Logger& log, std::string what);

    pf::Value tell(const std::string& method, pf::List args = {}) {
        return link_.tell(method, std::move(args));
    }
    /// Runs the step ms from now while this controller lives and its table has not quit.
    void after(int64_t ms, std::function<void()> step);
    void cancelSteps();
    /// The table closes: nothing more reaches it, and a bot's turn on its way is dropped.
    void quitTable();
    /// A new match (or a restored one) talks to the table again.
    void reopen() { link_.reopen(); }
    bool quitted() const { return link_.quitted(); }
    int64_t now() const { return link_.now(); }

    /// Starts a bot's turn and asks `search` for its play; `answered` gets the answer (undefined
    /// when the search failed, so that the bot still plays) with the turn's token, only while
    /// this controller lives and the turn is still the bot's.
    void searchBotTurn(const Search& search, const pf::List& request,
                       std::function<void(const pf::Value& answer, uint64_t turn)> answered);
    /// A resumed match's seats, as the server tells a table it re-enters: the game has begun, the
    /// user at "SOUTH" and the bot at "NORTH" with their nicks and pictures, everybody is there.
    void tellResumedSeats(const std::string& southNick, const std::string& southAvatar,
                          const std::string& northNick, const std::string& northAvatar);
    bool isBotTurn(uint64_t turn) const { return turn != 0 && botTurn_ == turn; }
    void endBotTurn() { botTurn_ = 0; }
    /// A new set-up's answer (the chosen bot level): `chosen` runs only while this controller lives,
    /// its table has not quit and no newer set-up has begun.
    std::function<void(int level)> forThisSetUp(std::function<void(int level)> chosen);
    /// The table's draw of the seats' bots ("WEST", "NORTH", "EAST" to a bot index); `northBot`
    /// sits at "NORTH" when the table draws none.
    std::map<std::string, int> drawSeatBots(int northBot);

  private:
    Logger* log_;
    std::string what_;
    LocalSystemLink link_;
    /// The bot's turn in progress (0 for none): an answer of another turn is dropped.
    uint64_t botTurn_ = 0;
    uint64_t turns_ = 0;
    uint64_t setUps_ = 0;
};

}  // namespace zt
