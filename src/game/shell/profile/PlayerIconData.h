#pragma once
#include <string>
#include <vector>

namespace game {

// The avatars a player chooses from, in id order (the index is the avatar id saved under
// "PlayerAvatorIconSaveString"); the rivals of the match popups are drawn from it too.
struct PlayerIconData {
    std::vector<std::string> PlayerIcon; // sprite names

    int GetTotalLength() const { return int(PlayerIcon.size()); }
    // The picture of `playerindex`; an id outside the list (a save from elsewhere) shows
    // avatar 0.
    const std::string& GetPlayerIcon(int playerindex) const;
    // `id` when it names an avatar, else 0.
    int ValidId(int id) const { return id >= 0 && id < GetTotalLength() ? id : 0; }

    // The game's twelve avatars ("avatars/avatar_0" ...).
    static const PlayerIconData& Shipped();
};

} // namespace game
