#pragma once

namespace zt {

/// The screen classes that the screen stack tells apart. Each screen class
/// answers its own kind; classes the stack never tests answer Other.
enum class ScreenKind {
    Other,
    Root,
    GameChoice,
    RoomChoice,
    RankeadaPro,
    FastGameConfig,
    PlayNow,
    Solitaire,
    Login,
    TournamentChoice,
    TournamentPre,
    TournamentRound,
    TournamentFinal,
    AvatarMaker,
    Store,
    Loading,
    Message,
    UserInteraction,
    ProfileData,
};

}  // namespace zt
