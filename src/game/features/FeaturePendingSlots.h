#pragma once
#include "engine/core/Signal.h"

#include <string>

// Services the retention features call whose owners are being built elsewhere. Each entry
// is a stand-in: the owner answers it once it exists (the lead wires it at merge), and the
// callers switch to the owner then. An entry nobody answers yields an empty value.
namespace game::feature_slots {

// CharacterData::GetRandomCharacterIcon(): a random character picture (sprite name); ""
// when nobody answers.
inline engine::Signal<std::string()> GetRandomCharacterIcon;

} // namespace game::feature_slots
