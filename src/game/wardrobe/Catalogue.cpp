/*
 * Holds one lazily loaded catalogue for the process and the folder it is read from. Instance()
 * finds the folder, loads through CatalogueLoader and keeps the result, even a failed one.
 * Changing the folder or resetting the process state drops the held object, so references from
 * Instance() must not be kept across either.
 */
#include "game/wardrobe/Catalogue.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/ProcessState.h"

namespace game {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<Catalogue>& Held() {
    static std::unique_ptr<Catalogue> held;
    return held;
}
std::string& SetDir() {
    static std::string dir;
    return dir;
}

// The catalogue carries state of the run (makeup unlocked by an advertisement), so each
// session starts from the files again, in the folder that session sets.
const engine::ResetHook catalogueReset{[] {
                                           Held().reset();
                                           SetDir().clear();
                                       },
                                       [] { return !Held() && SetDir().empty(); }};
} // namespace

Catalogue Catalogue::Failed(std::string error) {
    Catalogue c{CatalogueData{}};
    c.m_error = std::move(error);
    return c;
}

const CategoryDataContainerScriptable* Catalogue::Mode(int32_t mode) const {
    // The sign is tested before the cast, since -1 as size_t would become a huge index.
    return mode >= 0 && size_t(mode) < m_data.Modes.size() ? &m_data.Modes[size_t(mode)] : nullptr;
}

Catalogue& Catalogue::Instance() {
    auto& held = Held();
    // A failed catalogue is held too, so later calls neither retry the load nor print the fault
    // again.
    if (held) return *held;
    const std::string assets = AssetsDir();
    if (assets.empty()) {
        held =
            std::make_unique<Catalogue>(Failed("catalogue: no assets folder (set Catalogue::SetAssetsDir)"));
    } else {
        CatalogueLoadResult r =
            CatalogueLoader::LoadFolder((fs::path(assets) / "data" / "catalogue").string());
        held = std::make_unique<Catalogue>(r.ok ? Catalogue(std::move(r.data)) : Failed(r.error));
    }
    if (!held->Ok()) std::fprintf(stderr, "runway: %s\n", held->Error().c_str());
    return *held;
}

void Catalogue::SetAssetsDir(std::string dir) {
    // Compared before the move below; setting the same folder again keeps the loaded catalogue.
    if (dir != SetDir()) Held().reset();
    SetDir() = std::move(dir);
}

std::string Catalogue::AssetsDir() {
    if (!SetDir().empty()) return SetDir();
    std::error_code ec;
    for (fs::path p = fs::current_path(ec); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p / "assets" / "data" / "catalogue", ec)) return (p / "assets").string();
        // A root folder is its own parent, so without this test the walk upwards would never end.
        if (p == p.parent_path()) break;
    }
    return "";
}

std::string Catalogue::LoadInstanceFrom(const std::string& catalogueFolder) {
    CatalogueLoadResult r = CatalogueLoader::LoadFolder(catalogueFolder);
    Held() = std::make_unique<Catalogue>(r.ok ? Catalogue(std::move(r.data)) : Failed(r.error));
    return r.error;
}

} // namespace game
