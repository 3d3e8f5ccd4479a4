#pragma once
#include "game/wardrobe/CatalogueLoader.h"
#include "game/wardrobe/CategoryData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The game's catalogue, read once per session from <assets>/data/catalogue and kept until
// the session's end (the process state forgets it then, with the folder set).
//
// Ownership of the run-time flag `WatchAdItemUnlock`:
//  - the clothing containers here are read-only; the wardrobe controller takes its own copy
//    of Modes() for its scene (it sets the flag for the match and clears it when it starts);
//  - the makeup container is one mutable container for the whole process: the makeup
//    controller sets the flag and never clears it, so makeup unlocked by an advertisement
//    stays unlocked until the process ends (or Reset).
// Main thread only.
class Catalogue {
public:
    // The process-wide catalogue, loaded on first use from AssetsDir(). When loading fails it
    // is empty, Ok() is false and Error() names the fault (written once to stderr too);
    // validate-content and the tests keep the shipped content from getting there.
    static Catalogue& Instance();
    // Where assets/ is. The program sets it before the first use; setting another folder
    // drops a loaded catalogue.
    static void SetAssetsDir(std::string dir);
    // The folder set, else the first "assets" folder holding data/catalogue found from the
    // working folder upwards; "" when there is none.
    static std::string AssetsDir();
    // Tests: loads the process-wide catalogue from a catalogue folder at once, replacing a
    // loaded one (picture names are not looked up). Returns "" or the fault.
    static std::string LoadInstanceFrom(const std::string& catalogueFolder);

    explicit Catalogue(CatalogueData data) : m_data(std::move(data)) {}
    static Catalogue Failed(std::string error);

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Clothing containers by mode index (CurrentMode).
    const std::vector<CategoryDataContainerScriptable>& Modes() const { return m_data.Modes; }
    // The container of a mode; null when there is no such mode.
    const CategoryDataContainerScriptable* Mode(int32_t mode) const;
    CategoryDataContainerScriptable& Makeup() { return m_data.Makeup; }
    const CategoryDataContainerScriptable& Makeup() const { return m_data.Makeup; }

private:
    CatalogueData m_data;
    std::string m_error;
};

} // namespace game
