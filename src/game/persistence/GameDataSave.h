/*
 * Declares a BinaryData with a separate world index, so both classes can work on one preferences
 * store without sharing that value. It adds no state: the inherited constructors select the store
 * and clock, and the typed overrides keep the base's signatures.
 */
#pragma once
#include "game/persistence/BinaryData.h"

namespace game {

// The save store every persisting component instantiates. It behaves exactly as
// BinaryData, except that the world index lives under "MirelockeModeSaveString".
class GameDataSave : public BinaryData {
public:
    using BinaryData::BinaryData;

    // Virtual, so code that holds this object as a BinaryData reference gets the mode index as
    // well.
    int32_t GetWorldIndex() override;
    void SetWorldIndex(int32_t index) override;

    // Changing a setter here also changes what the getters store and return for a missing key.
    void SetGameDataSaveDateTime(const std::string& savestring, const engine::DateTime& datetimeegervalue) override;
    void SetGameDataSaveInt(const std::string& savestring, int32_t integervalue) override;
    void SetGameDataSaveFloat(const std::string& savestring, float floatvalue) override;
    void SetGameDataSaveString(const std::string& savestring, const std::string& stringvalue) override;
    void SetGameDataSaveColor(const std::string& savestring, const engine::Color& colorvalue) override;
    void SetGameDataSaveBool(const std::string& savestring, bool boolvalue) override;
    void SetGameDataSaveIntArray(const std::string& savestring, const std::vector<int32_t>& arrayvalue) override;

    engine::DateTime GetGameDataSaveDateTime(const std::string& savestring) override;
    int32_t GetGameDataSaveInt(const std::string& savestring) override;
    float GetGameDataSaveFloat(const std::string& savestring) override;
    std::string GetGameDataSaveString(const std::string& savestring) override;
    engine::Color GetGameDataSaveColor(const std::string& savestring) override;
    bool GetGameDataSaveBool(const std::string& savestring) override;
    // There is no pair for long values in this class; those calls use the base methods.
    std::vector<int32_t> GetGameDataSaveIntArray(const std::string& savestring) override;
};

} // namespace game
