/*
 * Backs the tour command: one function makes a folder for a throwaway save, the other plays the
 * tour on a session the caller has prepared. RunTourCommand copies the options into TourSettings,
 * passes GameTourScreens() to RunTour and turns the result into an exit code. Neither calls the
 * other, so the caller links them through the session and `saveFile`.
 */
#include "app/lib/tour/TourCommand.h"

#include "app/lib/CommandLine.h"
#include "app/lib/GameSession.h"
#include "app/lib/tour/ScreenTour.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace runway {

std::filesystem::path MakeThrowawayDataDir() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::random_device device;
    // A taken name or a failed creation costs one try; after 16 the caller gets an empty path.
    // Nothing here deletes the folder afterwards.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, "runway-tour-%08x", unsigned(device()));
        const std::filesystem::path dir = base / name;
        // create_directory is false when the name is taken: another tour's folder.
        if (std::filesystem::create_directory(dir, ec) && !ec) return dir;
    }
    return {};
}

int RunTourCommand(GameSession& session, const RunOptions& options, const std::string& assetsDir,
                   const std::filesystem::path& saveFile) {
    if (assetsDir.empty()) {
        std::fprintf(stderr, "runway: the tour needs the assets folder (use --assets DIR)\n");
        return 1;
    }
    TourSettings settings;
    settings.outDir = options.tour;
    settings.assetsDir = assetsDir;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.saveFile = saveFile.string();
    const TourResult result = RunTour(session, GameTourScreens(), settings);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("tour: %zu screens and %s written\n", result.pictures.size(), result.contactSheet.c_str());
    return 0;
}

} // namespace runway
