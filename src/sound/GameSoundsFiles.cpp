/*
 * Holds the catalogue of sound files in numbered groups and works out which of them an edition
 * needs. Group 1 goes with every edition, and the GameTraits row of each game names the further
 * groups it uses. appGroups() turns those rows into a sorted list of group numbers, and
 * getAppSounds() expands the numbers into file names, which AudiosDownloader takes as its download
 * list. all() ignores the edition and walks the whole catalogue.
 */
#include "sound/GameSoundsFiles.h"

#include <set>

#include "game/GameTraits.h"
#include "game/GameType.h"
#include "utils/AppShell.h"

namespace zt {

namespace {
using G = GameSoundsFiles;
// A group's number is its position here plus one: the Buraco names are group 2, the Domino names
// group 6, the Bingo names group 23. The numbers in GameTraits::soundGroups rely on that, so a new
// group belongs at the end; inserting or reordering would silently give games the sounds of
// others. GROUPS has to agree with the number of entries, because group() checks its argument
// against GROUPS and not against the vector.
const std::vector<std::vector<std::string>>& groups() {
    static const std::vector<std::vector<std::string>> g{
        {G::CLICK_SFX,
         G::ERROR_SFX,
         G::DAILY_CHALLENGE_1_SFX,
         G::DAILY_CHALLENGE_2_SFX,
         G::DAILY_CHALLENGE_3_SFX,
         G::START_GAME_MUSIC,
         G::COMPLETE_WITH_BOTS_SFX,
         G::PLAY_CARD_SFX,
         G::TIC_TAC_SFX,
         G::CHAIR_IN_SFX,
         G::CHAIR_OFF_SFX,
         G::CHAIR_ON_SFX,
         G::CHAIR_OUT_SFX,
         G::CHAT_SFX,
         G::MY_TURN_SFX,
         G::ZOOM_IN_SFX,
         G::ZOOM_OUT_SFX,
         G::TURN_LOST_SFX,
         G::TURN_WIN_SFX,
         G::COINS_DOWN_SFX,
         G::COINS_SFX,
         G::COINS_UP_SFX,
         G::EMOJI_SFX,
         G::EMPTY_SFX,
         G::FINAL_SCREEN_SOUND,
         G::FIRST_SOUND_SFX,
         G::GAME_LOST_SFX,
         G::GAME_WON_SFX,
         G::PARCHIS_MOVE_MORE_SFX,
         G::SECOND_SOUND_SFX,
         G::BET_CHECK_SFX,
         G::BET_SCREEN_END_SFX,
         G::BET_SCREEN_START_SFX,
         G::REACTION_ANGRY_SFX,
         G::REACTION_BLINKAT_SFX,
         G::REACTION_CRY_SFX,
         G::REACTION_DRACULA_SFX,
         G::REACTION_EYES_SFX,
         G::REACTION_FACEPALM_SFX,
         G::REACTION_FRANK_SFX,
         G::REACTION_GNOMAD_SFX,
         G::REACTION_GRINCH_SFX,
         G::REACTION_LOVE_SFX,
         G::REACTION_DUCK_SFX,
         G::REACTION_RICH_SFX,
         G::REACTION_WITCH_SFX,
         G::REACTION_BYEBYE_SFX,
         G::REACTION_CONFETI_SFX,
         G::REACTION_IRONICCLAP_SFX,
         G::REACTION_SHINYRABBIT_SFX,
         G::REACTION_EGGRABBIT_SFX,
         G::REACTION_WONKAWINS_SFX,
         G::REACTION_FROGKISS_SFX,
         G::REACTION_CHICKEN_SFX,
         G::REACTION_WAITTING_SFX,
         G::REACTION_PSIUU_SFX,
         G::REACTION_CATBALLON_SFX,
         G::CUSTOM_ITEM_CLICK_SFX,
         G::CUSTOM_BOX_OPEN_SFX,
         G::ITEM_BOUGTH_SFX,
         G::PREVIEW_DIALOG_SFX,
         G::SFX_BUY_ITEM_STORE,
         G::SFX_OPEN_DIALOG_STORE,
         G::REACTION_EVILDUCK_SFX,
         G::REACTION_XABLAU_SFX,
         G::REACTION_CRYINGSKULL_SFX,
         G::REACTION_SANTAZAP_SFX,
         G::REACTION_CATNANA_SFX,
         G::REACTION_HOMERBUSH_SFX,
         G::REACTION_CONFUSEDWIZARD_SFX,
         G::REACTION_MATHLADY_SFX,
         G::REACTION_KEEPITSIMPLE_SFX,
         G::REACTION_LIKE_SFX,
         G::REACTION_CATSCREAM_SFX,
         G::REACTION_VEXADECOPAS1_SFX,
         G::REACTION_VEXADECOPAS2_SFX,
         G::REACTION_VEXADECOPAS3_SFX,
         G::REACTION_YELLOWCARD_SFX,
         G::REACTION_REDCARD_SFX,
         G::REACTION_COUNTRY_FLAGS_SFX,
         G::STREAK_CARD_REVEAL,
         G::STREAK_DAYS_CHANGE,
         G::STREAK_SCRATCH_CARD,
         G::STREAK_PROGRESS,
         G::STREAK_PRIZE_REVEAL,
         G::SOLITAIRE_CLICK},
        {G::BURACO_CANASTRA_500_SFX, G::BURACO_CANASTRA_1000_SFX, G::BURACO_CANASTRA_BATER_SFX,
         G::BURACO_CANASTRA_LIMPA_SFX, G::BURACO_CANASTRA_OPPONENT_SFX, G::BURACO_CANASTRA_SUJA_SFX,
         G::TRANCA_LOCK_SFX},
        {G::PASS_OR_CHECK_SFX},
        {G::PLAY_MANILHA_SFX},
        {G::CHINCHON_SFX},
        {G::DOMINO_PIECE_SFX, G::DOMINO_HEAVY_SFX, G::DOMINO_LAST_SFX, G::DOMINO_PASS_SFX},
        {G::TRUCO_3_SFX,
         G::TRUCO_6_SFX,
         G::TRUCO_9_SFX,
         G::TRUCO_10_SFX,
         G::TRUCO_12_SFX,
         G::TRUCO_ACCEPT_SFX,
         G::TRUCO_CARD_2_SFX,
         G::TRUCO_CARD_3_SFX,
         G::TRUCO_CARD_4_SFX,
         G::TRUCO_CARD_5_SFX,
         G::TRUCO_DISTRIBUTE_SFX,
         G::TRUCO_ELEVEN_HAND_SOUND,
         G::TRUCO_GIVE_UP_SFX,
         G::TRUCO_GLASS_BREAK_SFX,
         G::TRUCO_HIDE_CARD_SFX,
         G::TRUCO_OPPONENT_GAVE_UP_SFX,
         G::TRUCO_OPPONENT_SOUND,
         G::TRUCO_SELECT_CARD_SFX,
         G::TRUCO_WAITING_SOUND,
         G::TRUCO_ZAP_SFX,
         G::VAZA_SIMPLES_SFX,
         G::VAZA_DRAW_SFX,
         G::TRUCO_ENVIDO_SFX,
         G::TRUCO_REAL_ENVIDO_SFX,
         G::TRUCO_FALTA_ENVIDO_SFX,
         G::TRUCO_FLOR_SFX,
         G::TRUCO_CONTRA_FLOR_SFX,
         G::TRUCO_CONTRA_FLOR_RESTO_SFX,
         G::TRUCO_GAUDERIO_TRUCO_SFX,
         G::TRUCO_RETRUCO_SFX,
         G::TRUCO_VALE4_SFX},
        {G::ON_GOOD_SFX},
        {G::PARCHIS_BUTTON_SFX, G::PARCHIS_CAPTURE_SFX, G::PARCHIS_CAPTURED_SFX, G::PARCHIS_DICE_5_SFX,
         G::PARCHIS_DICE_AGAIN_SFX, G::PARCHIS_FINAL_TILE_SFX, G::PARCHIS_ONE_MORE_MOVE_SFX,
         G::PARCHIS_PIECE_1_SFX, G::PARCHIS_PIECE_2_SFX, G::PARCHIS_PIECE_3_SFX, G::PARCHIS_PIECE_4_SFX,
         G::PARCHIS_PIECE_5_SFX, G::PARCHIS_START_TILE_DICE_SFX},
        {G::CAPTURE_PIECE_SFX, G::CAPTURED_PIECE_SFX},
        {G::DICE_SOUND_1_SFX, G::DICE_SOUND_2_SFX, G::DICE_SOUND_3_SFX, G::DICE_SOUND_4_SFX, G::DUCK_SFX,
         G::PARCHIS_END_GAME_SFX},
        {G::PEAO_FINAL_SFX},
        {G::POKER_BUTTON_SFX},
        {G::POKER_CARD_1_SFX, G::POKER_CARD_2_SFX, G::POKER_CARD_3_SFX, G::POKER_CARD_4_SFX,
         G::POKER_CARD_5_SFX, G::POKER_COIN_1_SFX, G::POKER_COIN_2_SFX, G::POKER_COIN_3_SFX,
         G::POKER_RAISE_SFX, G::POKER_RUN_SFX, G::POKER_WIN_SFX},
        {G::PROMOTION_SFX},
        {G::SUECA_BANDEIRADA_SFX},
        {G::TRILHA_CAPTURE_1_SFX, G::TRILHA_CAPTURE_2_SFX, G::TRILHA_PIECE_1_SFX, G::TRILHA_PIECE_2_SFX,
         G::TRILHA_PIECE_3_SFX},
        {G::MAUMAU_SFX, G::MAUMAU_9_SFX, G::MAUMAU_7_SFX, G::MAUMAU_7_1_SFX, G::MAUMAU_7_2_SFX,
         G::MAUMAU_A_SFX, G::MAUMAU_ACCUSATION_SFX, G::MAUMAU_J_SFX, G::MAUMAU_J_1_SFX, G::MAUMAU_J_2_SFX,
         G::MAUMAU_PASS_SFX},
        {G::SCOPA_CARD_TO_TABLE_SFX, G::SCOPA_CARD_UP_SFX, G::SCOPA_CAPTURE_ALL_SFX,
         G::SCOPA_LAST_CARD_TO_DECK_SFX},
        {G::SOLITAIRE_DISTRIBUTION, G::SOLITAIRE_END, G::SFX_CARD1, G::SFX_CARD2, G::SFX_CARD3, G::SFX_CARD4,
         G::SOLITAIRE_POWERUP, G::COINS_PRIZE, G::SOLITAIRE_MISTAKE, G::SOLITAIRE_MISTAKE2,
         G::SOLITAIRE_MISTAKE3, G::SOLITAIRE_FOUNDATION_MOVE, G::SOLITAIRE_FOUNDATION_COMPLETE,
         G::SOLITAIRE_BACK_TO_DECK, G::SOLITAIRE_WIN_TROPHY, G::SOLITAIRE_COMPLETE, G::SOLITAIRE_DUEL_START,
         G::SOLITAIRE_DUEL_UNLOCK, G::SOLITAIRE_DUEL_TIP},
        {G::TRILHA_DRAWER_SFX, G::TRILHA_MOINHO_SFX},
        {G::CORRECT_WORD_SFX, G::ENEMY_WORD_SFX, G::SKETCH_ALMOST_THERE_SFX, G::SKETCH_RING_SFX},
        {G::BINGO_BALL_SFX, G::BINGO_CARTELA_ABAIXO_SFX, G::BINGO_END_LOSER_SFX, G::BINGO_END_WINNER_SFX,
         G::BINGO_ERROR_SFX, G::BINGO_FIVE_SECONDS_SFX, G::BINGO_HISTORY_SFX, G::BINGO_NEW_BALL_SFX,
         G::BINGO_POWER_GIFT_SFX, G::BINGO_POWER_UP_CHANGE_SFX, G::BINGO_POWER_UP_JOKER_SFX,
         G::BINGO_POWER_UP_TIME_SFX, G::BINGO_RIGHT_BALL_SFX, G::BINGO_USE_POWER_UP_SFX},
        {G::CONQUIAN_CORTAR_SFX, G::CONQUIAN_FORZAR_SFX, G::CONQUIAN_PASAR_SFX, G::CONQUIAN_QUIERO_SFX,
         G::CONQUIAN_CORTAR_LOSER_SFX, G::BURACO_CANASTRA_OPPONENT_SFX, G::BURACO_CANASTRA_LIMPA_SFX},
        {G::VAZA_LOSER_SFX, G::VAZA_WINNER_SFX},
    };
    return g;
}

/// The game can be played in this edition.
bool available(const std::string& key) {
    return GameType::isGameAvailable(key);
}

/// The game is on the game list, or it is the edition's own game where its sounds go with the edition.
bool listed(const std::string& key, const GameTraits& traits) {
    // Only the key is lowered, so "Truco" matches an entry "truco", while an entry with capitals
    // in the list or in the app's game type would never match.
    std::string lower(key);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& g : GameType::allGamesList)
        if (g == lower) return true;
    // Reached only when the game is not on the list. Both conditions must hold: the game's row
    // asks for its sounds in its own edition, and this app is that edition.
    return traits.soundsInOwnEdition && AppShell::getAppGameType() == lower;
}
}  // namespace

// Numbers count from 1, so group(2) reads index 1. A number outside 1 to GROUPS, such as 0, gives
// an empty list rather than an error. That list is static because the method returns a reference,
// which must outlive the call.
const std::vector<std::string>& GameSoundsFiles::group(int number) {
    static const std::vector<std::string> none;
    return number >= 1 && number <= GROUPS ? groups()[static_cast<size_t>(number - 1)] : none;
}

std::vector<std::string> GameSoundsFiles::all() {
    std::vector<std::string> out;
    // The set only answers whether a name was seen, while the vector keeps the order of first
    // appearance. Groups {A, B} and {B, C} give A, B, C. It matters in practice: two Buraco
    // canastra names stand in both group 2 and group 24, and the second mention is dropped.
    std::set<std::string> seen;
    for (const auto& g : groups())
        for (const auto& n : g)
            if (seen.insert(n).second) out.push_back(n);
    return out;
}

std::vector<int> GameSoundsFiles::appGroups() {
    // Group 1 is every edition's; each game's row names the other groups it needs.
    bool when[GROUPS + 1] = {false, true};
    for (const auto& key : GameType::ALL()) {
        const GameTraits& traits = GameTraits::of(key);
        // Games that need nothing beyond group 1 are left out before their availability is looked
        // up.
        if (traits.soundGroups.empty()) continue;
        // The row chooses the test. WhenAvailable asks whether the game can be played in this
        // edition; any other value asks whether it is on the game list or is the edition's own
        // game.
        const bool needed =
            traits.soundNeed == GameTraits::SoundNeed::WhenAvailable ? available(key) : listed(key, traits);
        if (!needed) continue;
        // Several games may name the same group, which just sets its flag again. The range check
        // keeps a wrong number in a row from writing outside the array.
        for (int g : traits.soundGroups)
            if (g >= 1 && g <= GROUPS) when[g] = true;
    }
    std::vector<int> out;
    // Reading the flags in order makes the result ascending and free of repeats, whatever order
    // the games came in. If one game needs 14 and 13 and another 13 and 2, the result is 1, 2, 13,
    // 14.
    for (int g = 1; g <= GROUPS; ++g)
        if (when[g]) out.push_back(g);
    return out;
}

// Group 1 is always set and comes first, so the shared sounds lead the list and those of
// particular games follow. Within a group the catalogue's order is kept.
std::vector<std::string> GameSoundsFiles::getAppSounds() {
    std::vector<std::string> out;
    for (int g : appGroups()) {
        const auto& names = group(g);
        out.insert(out.end(), names.begin(), names.end());
    }
    return out;
}

}  // namespace zt
