#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/BingoBalls.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoCards.h"
#include "bingo/BingoChat.h"
#include "bingo/BingoLobby.h"
#include "bingo/BingoPowerUps.h"
#include "bingo/BingoSounds.h"
#include "bingo/BingoTutorial.h"
#include "graphics/component/BingoVoiceTable.h"
#include "graphics/table/GameScreen.h"
#include "utils/Random.h"

namespace zt {

/// The bingo hall: one screen, run by the server, with two views drawn from one clip, the lobby
/// (figures, countdown, the card purchase) and the game (the cards, the balls, the claims). It has
/// no seats, turns, bots or local system.
///
/// Its concerns are parts it owns: lobby() (figures, schedule and purchase), cards() (drawing,
/// marking, claims), balls() (ball calls, history, tips, end of round), powerUps() (the gift meter
/// and the power-ups), chatPanel() (the hall's chat) and sounds() (the event sounds and the spoken calls);
/// this class holds the set-up, the two views, the life cycle and the calls the server may make, which
/// forward to the parts.
class BingoGameScreen : public GameScreen, public BingoVoiceTable {
  public:
    BingoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                    const pf::Value& extraArgs, bool autoBot = false);
    ~BingoGameScreen() override;
    std::string typeName() const override { return "BingoGameScreen"; }

    static const pf::MethodTable& bingoMethods();
    const pf::MethodTable& methodTable() const override { return bingoMethods(); }

    // ---------------------------------------------------------------- framework hooks
    pf::MovieClipPtr getGameScreen() override;
    std::string getRemoteClassName() const override { return "BingoGameBridge"; }
    std::string getGameName() const override { return "Bingo"; }
    void initStuff() override;
    void onKeyDown(pf::KeyboardEvent& e) override;
    void deInit() override;
    void notifyServerGameEnded() override;
    void onHandleDeactivate(pf::Event* e = nullptr) override;
    void onHandleActivate(pf::Event* e = nullptr) override;
    void languageChanged() override;

    // ---------------------------------------------------------------- the spine
    void initScreen(const pf::Value& args);
    /// The hall clip shows one of its three game-view labels.
    bool isOnGameScreen() const;
    void showBingoLobby();
    void showBingoGameScreen();
    /// Lays the placed cards out for their number.
    void setCardPosition(int count);
    /// The server is going away: the hall closes.
    void bingoServerOffline();

    /// A part of the hall clip by its exact name (null when the current view lacks it).
    template <class T = pf::MovieClip>
    std::shared_ptr<T> hallPart(const std::string& name) const {
        return gameScreen ? gameScreen->getChild<T>(name) : nullptr;
    }
    /// A named child of a part.
    template <class T = pf::MovieClip>
    static std::shared_ptr<T> partOf(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        return c ? c->getChild<T>(name) : nullptr;
    }
    /// The text in lower case (the hall's labels show some messages so).
    static std::string lower(std::string s);
    /// Sets a text of the hall; nothing when the field is absent.
    static void setText(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text);
    /// A server answer's handler that runs only while the hall is open.
    ResultCallback answer(std::function<void(const pf::Value&)> fn);
    /// A count or a coin amount as the server sends it, when a hall can have it: a whole number from 0
    /// to the largest int; none for a negative or a larger number and for what is no number at all.
    static std::optional<int> amountOf(const pf::Value& v);
    /// A whole number from 0 to n - 1 from the hall's random source.
    int draw(int n) { return random.nextIndex(n); }

    BingoLobby& lobby() { return lobby_; }
    BingoCards& cards() { return cards_; }
    BingoBalls& balls() { return balls_; }
    BingoSounds& sounds() { return sounds_; }

    // ---------------------------------------------------------------- the voice settings dialog
    /// The settings button (landscape): the voice settings over the hall.
    void openVoiceSettings();
    void setBingoVoice(bool spoken) override { sounds_.bingoVoice = spoken; }
    void setBingoVoiceType(const std::string& type) override { sounds_.bingoVoiceType = type; }
    void setBingoFunny(const std::string& suffix) override { sounds_.bingoFunny = suffix; }
    pf::MovieClip* configLoc() override { return hallPart("configLoc").get(); }
    void saveVocSound() override { sounds_.saveVocSound(); }
    void playLobbyMusic(double volume) override { sounds_.playLobbyMusic(volume); }
    void stopLobbyMusic() override { sounds_.stopLobbyMusic(); }
    BingoPowerUps& powerUps() { return powerUps_; }
    BingoChat& chatPanel() { return chat_; }
    BingoTutorial& tutorial() { return tutorial_; }

    // ---------------------------------------------------------------- state of the spine
    bool tutorialCompleted = true;
    bool tutorialReward = false;
    bool isLandscape = false;
    /// The user's alias followed by ": ".
    std::string nick;
    std::vector<BingoCardPtr> currentBingoCards;
    std::vector<int> openBalls;
    std::vector<pf::MovieClipPtr> guiCards;
    /// The landscape history panel (its own clip beside the hall clip).
    pf::MovieClipPtr historicPanel;
    /// The source of the hall's chances (spoken joke calls, the "one more bingo" phrase, adverts).
    Random random;

  protected:
    void buildTable() override;

  private:
    BingoLobby lobby_{*this};
    BingoCards cards_{*this};
    BingoBalls balls_{*this};
    BingoSounds sounds_{*this};
    BingoPowerUps powerUps_{*this};
    BingoChat chat_{*this};
    BingoTutorial tutorial_{*this};
    pf::TaskHandle activateCheck_;
};

}  // namespace zt
