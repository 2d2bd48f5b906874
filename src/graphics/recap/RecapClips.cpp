/*
 * Draws the year recap as nested clips: the screen has one frame per language, and each holds a
 * panel with one frame per step. Fixed words are written here in the panel's language, while the
 * player's figures are empty fields with set names, to be filled later. Several names return on
 * more than one step, so a lookup by name depends on the frame the panel stands on. registerAll
 * hands the whole construction to ClipLibrary under one symbol.
 */
#include "graphics/recap/RecapClips.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "avatar/Avatar.h"
#include "game/GameType.h"
#include "graphics/recap/RecapData.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// Sizes the page colours, the headings and the panel's frames alike; a new step needs an entry in
// both tables and its own block in panel().
constexpr int RECAP_STEPS = 10;

// The colour of each step's page.
constexpr uint32_t PAGES[RECAP_STEPS] = {0x1F5FA8, 0x5B2C83, 0x0E7C66, 0xB5462F, 0x1F5FA8,
                                         0x7A3E9D, 0x0B6E99, 0x9C5B1A, 0x2D3142, 0x123A6B};

/// A fixed text in the five languages of the art, in the order of `LOCALES`.
struct Caption {
    const char* pt;
    const char* en;
    const char* it;
    const char* es;
    const char* fr;
    // Takes the language index used for LOCALES; an index outside 0 to 4 falls back to English.
    const char* in(int lang) const {
        // This order must match LOCALES, or a panel would show the words of another language.
        const char* all[] = {pt, en, it, es, fr};
        return all[lang < 0 || lang > 4 ? 1 : lang];
    }
};

// The position here is both the language index and, plus one, the screen's frame; the texts become
// the frame labels.
const std::vector<std::string> LOCALES = {"pt_BR", "en_US", "it_IT", "es_ES", "fr_FR"};

// The fixed words of each step: a heading, and the labels under the figures.
const Caption HEADINGS[RECAP_STEPS] = {
    {"Seu ano no Zentaro", "Your year at Zentaro", "Il tuo anno su Zentaro", "Tu año en Zentaro",
     "Ton année sur Zentaro"},
    {"Que ano foi esse,", "What a year it was,", "Che anno è stato,", "Qué año ha sido,", "Quelle année,"},
    {"Você jogou", "You played", "Hai giocato", "Has jugado", "Tu as joué"},
    {"Seus jogos favoritos", "Your favourite games", "I tuoi giochi preferiti", "Tus juegos favoritos",
     "Tes jeux préférés"},
    {"Seus resultados", "Your results", "I tuoi risultati", "Tus resultados", "Tes résultats"},
    {"Suas conquistas", "Your achievements", "I tuoi traguardi", "Tus logros", "Tes succès"},
    {"Seu melhor mês", "Your best month", "Il tuo mese migliore", "Tu mejor mes", "Ton meilleur mois"},
    {"Com a gente desde", "With us since", "Con noi dal", "Con nosotros desde", "Avec nous depuis"},
    {"Obrigado por jogar com a gente!", "Thank you for playing with us!", "Grazie per aver giocato con noi!",
     "¡Gracias por jugar con nosotros!", "Merci d'avoir joué avec nous !"},
    {"Meu ano no Zentaro", "My year at Zentaro", "Il mio anno su Zentaro", "Mi año en Zentaro",
     "Mon année sur Zentaro"},
};

// Places a centred white text on the steps `from` to `to`. An empty value marks a field to be
// filled by name. The mouse is off so that a tap on the words goes to what lies under them.
void recapText(MovieClip& panel, const std::string& name, const std::string& value, double size, double x,
               double y, double w, int from, int to, bool bold = true) {
    auto t = K::text(name, value, size, K::WHITE, bold, "center", w);
    t->setMouseEnabled(false);
    K::place(panel, t, x, y, from, to);
}

MovieClipPtr gameFrame(const std::string& name, double side) {
    std::vector<std::string> labels;
    std::vector<std::string> names;
    // The platform's games, or the two that stand when the list is not loaded yet.
    std::vector<std::string> games = GameType::allGamesList;
    if (games.empty()) games = {"TRUCO", "BURACO"};
    for (const auto& game : games)
        for (const char* locale : {"_pt_BR", "_en_US"}) {
            labels.push_back(RecapData::gameLabel(game, locale));
            names.push_back(game);
        }
    if (labels.empty()) labels.push_back("none_pt_BR");
    auto mc = K::labelled(labels);
    mc->setName(name);
    mc->addChild(K::roundRect(side, side, 26, K::WHITE, 0.18, 2, K::WHITE));
    for (size_t i = 0; i < names.size(); ++i) {
        std::string shown = names[i];
        // Works byte by byte, through unsigned char because std::toupper is undefined for negative
        // values.
        std::transform(shown.begin(), shown.end(), shown.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        auto t = K::text("gameName", shown, 22, K::WHITE, true, "center", side - 12);
        t->setMouseEnabled(false);
        // `names` runs in step with `labels`, so entry i belongs to frame i + 1. Both locale
        // frames of a game show the same name.
        K::place(*mc, t, 6, side / 2 - 14, static_cast<int>(i) + 1, static_cast<int>(i) + 1);
    }
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr avatarAt(const std::string& name) {
    auto a = std::make_shared<Avatar>();
    a->setName(name);
    return a;
}

}  // namespace

// Builds all ten steps for one language. The page colour of a step is placed first, so that
// everything after it is drawn on top.
MovieClipPtr RecapClips::panel(int lang) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("panel");
    mc->setTotalFrames(RECAP_STEPS);
    for (int s = 1; s <= RECAP_STEPS; ++s) {
        K::place(*mc, K::rect(W, H, PAGES[s - 1]), 0, 0, s, s);
        const Caption& c = HEADINGS[s - 1];
        // The first heading sits lower, at 420, to leave room for the avatar and the nick above
        // it.
        recapText(*mc, "heading", c.in(lang), 36, 30, s == 1 ? 420 : 210, W - 60, s, s);
    }
    // The timer bars: a track each, the running bar over it; the fourth track is the full length.
    const double gap = 6, left = 20, segW = (W - 2 * left - gap * 8) / 9;
    // Nine segments and eight gaps of 6 fill the width between margins of 20. The bars span all
    // steps, so their state carries over from one step to the next.
    for (int i = 1; i <= 9; ++i) {
        const double x = left + (i - 1) * (segW + gap);
        auto track = K::rect(segW, 6, K::WHITE, 0.3);
        if (i == 4) track->setName("bar4");
        K::place(*mc, track, x, 30, 1, RECAP_STEPS);
        // Drawn at full length over its track; progress1 to progress9 are the names by which the
        // bars can be found.
        auto bar = K::rect(segW, 6, K::WHITE);
        bar->setName("progress" + std::to_string(i));
        K::place(*mc, bar, x, 30, 1, RECAP_STEPS);
    }
    auto close = K::iconButton("close", "close", 56, 0x000000);
    K::place(*mc, close, W - 76, 52, 1, RECAP_STEPS);
    // Step 1: the title with the player.
    K::place(*mc, avatarAt("avatar"), W / 2, 300, 1, 1);
    recapText(*mc, "nick", "", 40, 30, 360, W - 60, 1, 1);
    const Caption start = {"Começar", "Start", "Inizia", "Empezar", "Commencer"};
    K::place(*mc, K::button("titleBtn", start.in(lang), 300, 72, K::GOLD), (W - 300) / 2, 560, 1, 1);
    // Step 2: the greeting.
    K::place(*mc, avatarAt("avatarCenter"), W / 2, 420, 2, 2);
    recapText(*mc, "nickCenter", "", 44, 30, 500, W - 60, 2, 2);
    // Step 3: matches and minutes.
    recapText(*mc, "matches", "", 80, 30, 330, W - 60, 3, 3);
    const Caption matches = {"partidas", "matches", "partite", "partidas", "parties"};
    const Caption minutes = {"minutos", "minutes", "minuti", "minutos", "minutes"};
    recapText(*mc, "matchesLabel", matches.in(lang), 28, 30, 430, W - 60, 3, 3, false);
    recapText(*mc, "minutes", "", 80, 30, 540, W - 60, 3, 3);
    recapText(*mc, "minutesLabel", minutes.in(lang), 28, 30, 640, W - 60, 3, 3, false);
    // Step 4: the best games.
    const double side = 170, gx = (W - 3 * side - 40) / 2;
    // Three tiles of 170 with gaps of 20 take 550, and gx centres them.
    for (int i = 0; i < 3; ++i)
        K::place(*mc, gameFrame("game" + std::to_string(i + 1), side), gx + i * (side + 20), 400, 4, 4);
    // Steps 5 and 6: three figures each.
    const Caption victories = {"vitórias", "victories", "vittorie", "victorias", "victoires"};
    const Caption draws = {"empates", "draws", "pareggi", "empates", "matchs nuls"};
    const Caption defeats = {"derrotas", "defeats", "sconfitte", "derrotas", "défaites"};
    const Caption achievements = {"conquistas", "achievements", "traguardi", "logros", "succès"};
    const Caption level = {"nível", "level", "livello", "nivel", "niveau"};
    const Caption trophies = {"troféus", "trophies", "trofei", "trofeos", "trophées"};
    // The first text names the field of the figure, and the same text with "Label" added names its
    // caption.
    const std::pair<const char*, Caption> five[] = {
        {"victories", victories}, {"draws", draws}, {"defeats", defeats}};
    const std::pair<const char*, Caption> six[] = {
        {"achievements", achievements}, {"level", level}, {"trophies", trophies}};
    for (int i = 0; i < 3; ++i) {
        // The three figures stand at 320, 510 and 700, each with its caption 86 lower.
        const double y = 320 + i * 190;
        recapText(*mc, five[i].first, "", 70, 30, y, W - 60, 5, 5);
        recapText(*mc, std::string(five[i].first) + "Label", five[i].second.in(lang), 26, 30, y + 86, W - 60,
                  5, 5, false);
        recapText(*mc, six[i].first, "", 70, 30, y, W - 60, 6, 6);
        recapText(*mc, std::string(six[i].first) + "Label", six[i].second.in(lang), 26, 30, y + 86, W - 60, 6,
                  6, false);
    }
    // Step 7: the best month; step 8: the years as a user.
    recapText(*mc, "bestMonth", "", 64, 30, 360, W - 60, 7, 7);
    recapText(*mc, "bestMonthTimePlayed", "", 56, 30, 500, W - 60, 7, 7);
    recapText(*mc, "userCreationYear", "", 80, 30, 340, W - 60, 8, 8);
    recapText(*mc, "yearsAsUser", "", 80, 30, 520, W - 60, 8, 8);
    const Caption years = {"anos com a gente", "years with us", "anni con noi", "años con nosotros",
                           "ans avec nous"};
    recapText(*mc, "yearsLabel", years.in(lang), 28, 30, 620, W - 60, 8, 8, false);
    // Step 9: fixed words only.
    const Caption thanks = {"Nos vemos no próximo ano!", "See you next year!", "Ci vediamo l'anno prossimo!",
                            "¡Nos vemos el próximo año!", "À l'année prochaine !"};
    recapText(*mc, "thanks", thanks.in(lang), 30, 30, 420, W - 60, 9, 9, false);
    // Step 10: the summary card and its share button.
    K::place(*mc, K::roundRect(W - 80, 760, 30, K::WHITE, 0.14), 40, 270, 10, 10);
    // "avatarCenter" and "nickCenter" also exist on step 2 as separate objects, so filling them
    // there leaves these untouched.
    K::place(*mc, avatarAt("avatarCenter"), W / 2, 350, 10, 10);
    recapText(*mc, "nickCenter", "", 36, 40, 410, W - 80, 10, 10);
    const Caption month = {"melhor mês", "best month", "mese migliore", "mejor mes", "meilleur mois"};
    // The order fills the grid row by row, three to a row. The figures reuse names of earlier
    // steps but are fields of their own and need their values written again.
    const std::pair<const char*, Caption> card[] = {
        {"matches", matches},           {"minutes", minutes},   {"month", month},
        {"victories", victories},       {"draws", draws},       {"defeats", defeats},
        {"achievements", achievements}, {"trophies", trophies}, {"level", level}};
    // The card is W - 80 wide; another 20 on each side leaves W - 120 for three columns.
    const double cw = (W - 120) / 3;
    for (int i = 0; i < 9; ++i) {
        // Index 4, the draws, falls in the second column of the second row, at x = 60 + cw and y =
        // 640.
        const double x = 60 + (i % 3) * cw, y = 490 + (i / 3) * 150;
        // The month, at index 2, gets smaller type than the figures around it.
        recapText(*mc, card[i].first, "", i == 2 ? 26 : 34, x, y, cw, 10, 10);
        recapText(*mc, std::string(card[i].first) + "Label", card[i].second.in(lang), 20, x, y + 48, cw, 10,
                  10, false);
    }
    const Caption share = {"Compartilhar", "Share", "Condividi", "Compartir", "Partager"};
    // The button's top is at 940 and its foot at 1012, below the last captions at 838 and inside
    // the card, which ends at 1030.
    K::place(*mc, K::button("share", share.in(lang), 320, 72, K::GREEN), (W - 320) / 2, 1060 - 120, 10, 10);
    mc->gotoAndStop(1);
    return mc;
}

// Builds the panels of all languages at once, each on its own frame. All are named "panel", so the
// screen has to stand on the right language before the panel is looked up. It starts on pt_BR.
MovieClipPtr RecapClips::screen() {
    auto mc = K::labelled(LOCALES);
    mc->setName("YearRecapScreen");
    for (int lang = 0; lang < static_cast<int>(LOCALES.size()); ++lang)
        K::place(*mc, panel(lang), 0, 0, lang + 1, lang + 1);
    mc->gotoAndStop(1);
    return mc;
}

// Has to run before the symbol is asked for. The clip is built when the function is called, not at
// registration, so the game tiles use the list as it stands then.
void RecapClips::registerAll() {
    ClipLibrary::registerSymbol("YearRecapScreen", [] { return screen(); });
}

}  // namespace zt
