#pragma once
#include <string>

namespace game::player_name {

// How many characters a name may hold: the widest name still fits the name plates of the
// match and results popups.
inline constexpr int CharacterLimit = 16;

// A name as the player typed or pasted it, made fit to keep and show: invalid UTF-8
// replaced, control characters (line breaks and tabs included) and bidirectional
// overrides removed, spaces at both ends trimmed, then cut to CharacterLimit characters.
// Letters of every script, right-to-left ones and emoji included, are kept. "" when
// nothing is left.
std::string Clean(const std::string& typed);

// "PLAYER_" and `number` (the generated first name).
std::string Generated(int number);

} // namespace game::player_name
