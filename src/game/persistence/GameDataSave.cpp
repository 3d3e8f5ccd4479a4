/*
 * Gives the world index its own key and forwards the other overrides to BinaryData. The base
 * getters write a missing default through the virtual setters, so a first read enters this class
 * twice: once in the getter and again in the matching setter. Long values have no override here
 * and run in the base directly.
 */
#include "game/persistence/GameDataSave.h"

namespace game {

// Every override but the world-index pair keeps the base behaviour.
int32_t GameDataSave::GetWorldIndex() { return GetGameDataSaveInt("MirelockeModeSaveString"); }
// Must use the same key as the getter above. With the base's key, both classes would overwrite one
// another's index in a shared store.
void GameDataSave::SetWorldIndex(int32_t index) { SetGameDataSaveInt("MirelockeModeSaveString", index); }

void GameDataSave::SetGameDataSaveDateTime(const std::string& savestring, const engine::DateTime& datetimeegervalue) {
    BinaryData::SetGameDataSaveDateTime(savestring, datetimeegervalue);
}
// Also called by the base getter, with 0, when the key is empty. The qualified call is what keeps
// this override from calling itself.
void GameDataSave::SetGameDataSaveInt(const std::string& savestring, int32_t integervalue) {
    BinaryData::SetGameDataSaveInt(savestring, integervalue);
}
void GameDataSave::SetGameDataSaveFloat(const std::string& savestring, float floatvalue) {
    BinaryData::SetGameDataSaveFloat(savestring, floatvalue);
}
void GameDataSave::SetGameDataSaveString(const std::string& savestring, const std::string& stringvalue) {
    BinaryData::SetGameDataSaveString(savestring, stringvalue);
}
void GameDataSave::SetGameDataSaveColor(const std::string& savestring, const engine::Color& colorvalue) {
    BinaryData::SetGameDataSaveColor(savestring, colorvalue);
}
void GameDataSave::SetGameDataSaveBool(const std::string& savestring, bool boolvalue) {
    BinaryData::SetGameDataSaveBool(savestring, boolvalue);
}
void GameDataSave::SetGameDataSaveIntArray(const std::string& savestring, const std::vector<int32_t>& arrayvalue) {
    BinaryData::SetGameDataSaveIntArray(savestring, arrayvalue);
}

engine::DateTime GameDataSave::GetGameDataSaveDateTime(const std::string& savestring) {
    return BinaryData::GetGameDataSaveDateTime(savestring);
}
// GetWorldIndex arrives here too, so the first read of the index stores 0 under the mode key.
int32_t GameDataSave::GetGameDataSaveInt(const std::string& savestring) {
    return BinaryData::GetGameDataSaveInt(savestring);
}
float GameDataSave::GetGameDataSaveFloat(const std::string& savestring) {
    return BinaryData::GetGameDataSaveFloat(savestring);
}
std::string GameDataSave::GetGameDataSaveString(const std::string& savestring) {
    return BinaryData::GetGameDataSaveString(savestring);
}
engine::Color GameDataSave::GetGameDataSaveColor(const std::string& savestring) {
    return BinaryData::GetGameDataSaveColor(savestring);
}
bool GameDataSave::GetGameDataSaveBool(const std::string& savestring) {
    return BinaryData::GetGameDataSaveBool(savestring);
}
std::vector<int32_t> GameDataSave::GetGameDataSaveIntArray(const std::string& savestring) {
    return BinaryData::GetGameDataSaveIntArray(savestring);
}

} // namespace game
