#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/loop/Owner.h"
#include "tournament/DIVUTournamentData.h"

namespace zt {

class DragableObject;
class Dialog;
class SubscriptionDialog;
class TopMenu;

/// The tournament list of the game chosen in the lobby: the next four start times, up to four boxes with
/// title, prize or points, audience meter and players, and the road into a tournament (entry dialog,
/// waiting room), a later time's place, or a private tournament by code. It has no endpoint: its calls go
/// to the account handler with callbacks.
class TournamentChoiceScreen : public Screen {
  public:
    static constexpr size_t SLOTS = 4;
    static constexpr size_t BOXES = 4;

    // The list of the current game, read by the other tournament screens, the tables and the resume.
    static inline std::vector<DIVUTournamentDataPtr> tournamentData{};
    /// Whether a list came from the server (the list is none until then).
    static inline bool tournamentDataFetched = false;
    static inline std::string selectedTournamentType{};
    static inline int bonusValueOfSelectedTournament = 0;
    static void resetSharedState() {
        tournamentData.clear();
        tournamentDataFetched = false;
        selectedTournamentType.clear();
        bonusValueOfSelectedTournament = 0;
    }

    static DIVUTournamentDataPtr getTournamentData(int tournamentIndex);
    static std::string getTournamentTitle();
    static int getTournamentTrophy();
    /// Colours a logo spot with the selected game's colour and puts the game's logo over it.
    static void setGameLogo(const pf::DisplayObjectPtr& clip, double offsetW = 0, double baseHeightParam = 85,
                            double maxWidthParam = 110, double offsetYParam = 7, bool skipRescale = false);

    TournamentChoiceScreen();
    ~TournamentChoiceScreen() override;
    std::string typeName() const override { return "TournamentChoiceScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::TournamentChoice; }

    void init() override;
    void reinit() override;
    void goBack() override;
    void languageChanged() override;

    /// Takes the server's tournament list of the selected game as the list.
    static void keepTournaments(const pf::Value& answer);
    /// After sign-in, with the list fetched: the list screen of the selected game, then the waiting
    /// room of the level (nothing more when the level is not listed or is closed to the user, the code
    /// entry for a private one); a level below 0 opens only the list.
    static std::shared_ptr<TournamentChoiceScreen> resume(int level, const std::string& privateCode = "");

    void tournamentSelected(const std::string& indexText);
    // The answers of the list's three first requests.
    void onGotTimes(const pf::Value& answer);
    void onGotTournaments(const pf::Value& answer);
    void onGotSubscribed(const pf::Value& answer);
    /// A tap on a time slot.
    void chooseSlot(size_t i);
    void enterPrivateTournament(const std::string& code);
    void setOnlineUsers();

    // What the screen shows, for tests and the picture tool.
    pf::MovieClipPtr slot(size_t i) const;
    pf::MovieClipPtr box(size_t i) const;
    std::shared_ptr<Dialog> openDialog() const { return dialog_; }
    std::shared_ptr<SubscriptionDialog> subscriptionDialog;
    pf::MovieClipPtr privateDialog() const { return privateDialog_; }
    std::string selectedHour;

  protected:
    void onKeyboardActivate(pf::Event* e = nullptr) override;
    void onKeyboardDeactivate(pf::Event* e = nullptr) override;

  private:
    enum class BoxAction { None, Enter, KeepPlace };
    void build();
    void buildBackground();
    void setHeaderTexts();
    void request();
    void fillBoxes();
    void fillBox(size_t i, const DIVUTournamentData& t, bool lockTest);
    void showLaterSlot(size_t k);
    void setAction(size_t box, BoxAction action);
    void onBoxTapped(size_t box);
    void makeMeter(size_t box, std::optional<int> people = {});
    void openAudienceDialog(size_t box);
    void openMaintenance();
    void openKeepPlace(int index);
    void openPrivateCode();
    void closePrivateCode();
    void enter(const DIVUTournamentData& t);
    void openEntryDialog(const DIVUTournamentData& t, const std::string& hour);
    void removeDialog();
    void resumeWaitingRoom(int level, const std::string& privateCode);
    int lobbyCount(int level, bool* present = nullptr) const;
    std::string game() const;

    pf::MovieClipPtr content_;
    std::shared_ptr<pf::Sprite> area_;
    std::unique_ptr<DragableObject> drag_;
    std::array<pf::MovieClipPtr, BOXES> boxes_{};
    std::array<BoxAction, BOXES> actions_{};
    std::array<int, BOXES> bonus_{};
    std::array<int, BOXES> bars_{};
    std::array<int, BOXES> indexes_{};
    size_t chosenSlot_ = 0;
    pf::ListPtr subscribedPlayersData;
    std::shared_ptr<Dialog> dialog_;
    /// The dialog held is the keep-your-place one (not the audience bonus).
    bool keepPlaceShown_ = false;
    pf::MovieClipPtr privateDialog_;
    std::shared_ptr<TopMenu> topBar_;
    pf::Owner buildOwner_;
};

}  // namespace zt
