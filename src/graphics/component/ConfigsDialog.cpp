// The match options dialog: which layout a game shows, its texts and values, and the
// choices' taps handed to the table that opened it.
#include "graphics/component/ConfigsDialog.h"

#include "graphics/component/ConfigsBingoVoice.h"
#include "graphics/component/ConfigsDialogArt.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Turns a game type into a layout, draws that layout on the frame of its name and orientation, and
// fills in the texts. The constructor does it all in a fixed order: frame labels, drawings, jump
// to the frame, texts. The choices stay in `choices_`, which ties a button's name to the value its
// tap reports. Bingo leaves this path early and is run by its own helper.
Logger& dialogLog() {
    static Logger& l = Logger::getLogger("graphics::ConfigsDialog");
    return l;
}

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

std::string caps(const std::string& key) {
    return ZTStringUtils::toUpperCase(ResourceBundle::get(key));
}

}  // namespace

// Compares in upper case, so "domino" and "DOMINO" give the same layout. A game not listed gets a
// `Layout` with an empty name, which the constructor takes as nothing to show.
ConfigsDialog::Layout ConfigsDialog::layoutFor(const std::string& gameType) {
    const std::string g = ZTStringUtils::toUpperCase(gameType);
    const std::string points = ResourceBundle::get("pointsCase");
    if (isOneOf(g, {"DOMINO", "DOMINOMANO", "DOMINODRAW"}))
        return {"domino",
                "selectMatchPointsDuration",
                {{"option1", "50 " + points, 50}, {"option2", "100 " + points, 100}}};
    // Button names are places in the drawing, not values: in Scopa `button11` carries 1 (a single
    // match), `button16` 11 and `button21` 16, while in Scopone the same buttons carry 11, 16 and
    // 21. Act on the value.
    if (g == "SCOPA")
        return {"scopa",
                "selectMatchPointsDuration",
                {{"button11", "1 " + caps("match"), 1},
                 {"button16", "11 " + caps("points"), 11},
                 {"button21", "16 " + caps("points"), 16}}};
    if (g == "SCOPONE")
        return {"scopa",
                "selectMatchPointsDuration",
                {{"button11", "11 " + caps("points"), 11},
                 {"button16", "16 " + caps("points"), 16},
                 {"button21", "21 " + caps("points"), 21}}};
    if (isOneOf(g, {"BURACO", "TRANCA", "BURACOFECHADOSEMTRINCA", "BURACOFECHADOSEMTRINCAMANO", "VEXABURACO",
                    "VEXABURACOMANO", "BURACOJUSTIFICADOMANO", "BURACOMANO", "BURACOFECHADO",
                    "BURACOFECHADOSUJO", "TRANCAMANO"}))
        return {"buraco",
                "selectMatchDuration",
                {{"option1", "1 " + ResourceBundle::get("match"), 1},
                 {"option2", "2000 " + points, 2000},
                 {"option3", "3000 " + points, 3000}}};
    // The colours have no value, so a listener receives 0 for both and must tell them apart by the
    // button's name.
    if (g == "CHESS")
        return {"chess",
                "selectPieceColor",
                {{"option1", ResourceBundle::get("chessPieceColorBlack"), std::nullopt},
                 {"option2", ResourceBundle::get("chessPieceColorWhite"), std::nullopt}}};
    if (g == "BINGO") return {"bingo", "configBingoTitle", {}};
    return {};
}

// Has to spell labels just as `ConfigsDialogArt::timeline` registers them, or the lookup finds no
// frame.
std::string ConfigsDialog::frameLabel(const std::string& layout, bool landscape) {
    return layout + "_" + (landscape ? "landscape" : "portrait");
}

std::shared_ptr<ConfigsDialog> ConfigsDialog::make(bool manoChoice, const std::string& gameType) {
    return std::make_shared<ConfigsDialog>(manoChoice, gameType);
}

ConfigsDialog::ConfigsDialog(bool manoChoice, const std::string& gameType) {
    setName("ConfigsDialog");
    // A table's own game decides: the lobby's selection can name another game when a table was
    // opened from an invitation or a notification.
    game_ = gameType.empty() ? CoreServices::selectedGameType() : gameType;
    const std::string& game = game_;
    const bool landscape = Screen::isLandscape();
    // Lays down the labels first; `frameOfLabel` below depends on them.
    ConfigsDialogArt::timeline(*this, landscape);
    if (manoChoice) {
        layoutName_ = "scopa_treino";
        ConfigsDialogArt::modeChoice(*this, frameOfLabel(frameLabel(layoutName_, landscape)), landscape);
        gotoAndStop(frameLabel(layoutName_, landscape));
        translateTexts();
        return;
    }
    Layout layout = layoutFor(game);
    // Frame 1 holds neither panel nor overlay, so an unknown game leaves the dialog blank. It is
    // logged only when there was a name to report.
    if (layout.name.empty()) {
        if (!game.empty()) dialogLog().info("no match options for the game " + game);
        gotoAndStop(1);
        return;
    }
    layoutName_ = layout.name;
    choices_ = layout.choices;
    const int frame = frameOfLabel(frameLabel(layoutName_, landscape));
    if (layoutName_ == "bingo") {
        ConfigsDialogArt::bingo(*this, frame, landscape);
        gotoAndStop(frame);
        // Made after the drawings, since `init` finds its rows and switches by name. It runs
        // inside this constructor, where no shared pointer owns the dialog yet, so `init` must not
        // call `shared_from_this()` on it.
        bingo_ = std::make_unique<ConfigsBingoVoice>(*this);
        bingo_->init();
        return;
    }
    ConfigsDialogArt::matchChoices(*this, frame, landscape, layout);
    gotoAndStop(frame);
    translateTexts();
}

void ConfigsDialog::translateModeTexts() {
    if (layoutName_ != "scopa_treino") return;
    ConfigsDialogArt::setText(*this, "title", caps("gameMode"));
    if (auto start = getChild<pf::MovieClip>("gameStart"))
        ConfigsDialogArt::setText(*start, "buttonText", caps("initMatch"));
    if (auto options = getChild<pf::MovieClip>("options"))
        ConfigsDialogArt::setText(*options, "button1Txt",
                                  "1 " + ZTStringUtils::toLowerCase(ResourceBundle::get("match")));
}

// The drawings start with empty texts, so this also does the first filling. Bingo is skipped
// because its helper sets its own texts.
void ConfigsDialog::translateTexts() {
    if (layoutName_ == "scopa_treino") {
        translateModeTexts();
        if (auto back = getChild<pf::MovieClip>("back"))
            ConfigsDialogArt::setText(*back, "buttonText", ResourceBundle::get("back"));
        return;
    }
    if (layoutName_.empty() || bingo_) return;
    // Built again from `game_`, not from the lobby's selection, so a change of language cannot
    // change the game. The values stay the same; only the labels differ.
    const Layout layout = layoutFor(game_);
    choices_ = layout.choices;
    ConfigsDialogArt::setText(*this, "title", ResourceBundle::get(layout.titleKey));
    for (const Choice& c : choices_)
        if (auto b = getChild<pf::MovieClip>(c.button)) ConfigsDialogArt::setText(*b, "buttonText", c.label);
}

// Defined here because the header only declares `ConfigsBingoVoice`, and the `unique_ptr` needs
// the full type to delete it.
ConfigsDialog::~ConfigsDialog() = default;

// Empty both for an unknown button and for a choice without a value, such as a chess colour.
std::optional<int> ConfigsDialog::valueOf(const std::string& button) const {
    for (const Choice& c : choices_)
        if (c.button == button) return c.value;
    return std::nullopt;
}

void ConfigsDialog::listenChoices(std::function<void(const std::string&, int)> onChoice, pf::OwnerRef owner) {
    // One callback shared by the buttons' handlers, so whatever state it carries is common to them
    // and not copied per button.
    auto shared = std::make_shared<std::function<void(const std::string&, int)>>(std::move(onChoice));
    for (const Choice& c : choices_) {
        auto b = getChild<pf::MovieClip>(c.button);
        if (!b) continue;
        b->addEventListener(
            pf::MouseEvent::CLICK,
            [shared, name = c.button, value = c.value.value_or(0)](pf::Event& e) {
                e.stopPropagation();
                (*shared)(name, value);
            },
            owner);
    }
}

// Clears the buttons' click handlers whoever added them, not just those from `listenChoices`.
void ConfigsDialog::stopChoices() {
    for (const Choice& c : choices_)
        if (auto b = getChild<pf::MovieClip>(c.button)) b->removeEventListeners(pf::MouseEvent::CLICK);
}

// Only the match layouts draw this field; in the mode choice and bingo the call changes nothing.
void ConfigsDialog::showSecondsLeft(int seconds) {
    ConfigsDialogArt::setText(*this, "secondsLeft",
                              ResourceBundle::get("youHaveToSelect", std::to_string(seconds)));
}

std::string ConfigsDialog::secondsLeftText() const {
    auto t = getChild<pf::TextField>("secondsLeft");
    return t ? t->text() : std::string();
}

}  // namespace zt
