/*
 * Supplies avatar sprite names by id, from a list built once on first use and shared afterwards.
 */
#include "game/shell/profile/PlayerIconData.h"

namespace game {

namespace {
// As many as the art generator draws.
constexpr int AvatarCount = 12;
} // namespace

const std::string& PlayerIconData::GetPlayerIcon(int playerindex) const {
    static const std::string none;
    // ValidId falls back to 0, which is itself out of range in an empty list.
    if (PlayerIcon.empty()) return none;
    return PlayerIcon[size_t(ValidId(playerindex))];
}

const PlayerIconData& PlayerIconData::Shipped() {
    static const PlayerIconData data = [] {
        PlayerIconData d;
        for (int i = 0; i < AvatarCount; ++i) d.PlayerIcon.push_back("avatars/avatar_" + std::to_string(i));
        return d;
    }();
    return data;
}

} // namespace game
