// runway-sim: plays many matches headless on the shipped content with the game's own rules
// and reports, per level, how often each player strategy wins, what it earns and spends,
// how soon each priced item is affordable and where the curve stalls.
//
//   runway-sim [--players N] [--matches N] [--seed N] [--csv FILE] [--items-csv FILE]
//              [--plot FILE.png] [--cross-check N] ...        (--help for all)
//
// Exit 0 after the report; 1 when the content does not load, a file cannot be written or
// the cross-check finds a difference; 2 for a bad command line.
#include "app/lib/CommandLine.h"
#include "platform/os/ProgramRun.h"
#include "tools/runway-sim/lib/CrossCheck.h"
#include "tools/runway-sim/lib/SimReport.h"
#include "tools/runway-sim/lib/Simulator.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

namespace {

bool WriteFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) write(out);
    if (out.good()) return true;
    std::cerr << "runway-sim: cannot write " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    runway::sim::SimOptions sim;
    runway::sim::StallOptions stalls;
    std::string assets, csv, itemsCsv, plot, plotScript;
    // Debian's matplotlib belongs to Debian's interpreter, which another python3 earlier on
    // PATH would hide.
    std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    int crossCheck = 0;

    CLI::App app{"Plays many matches on the shipped content and reports the balance per level."};
    app.add_option("--assets", assets, "the assets folder (default: found as the game finds it)");
    app.add_option("--players", sim.players, "players per strategy")->check(CLI::Range(1, 1000000));
    app.add_option("--matches", sim.maxMatches, "most matches per player")->check(CLI::Range(1, 100000));
    app.add_option("--seed", sim.seed, "the random numbers' seed");
    app.add_option("--versus-share", sim.versusShare, "share of matches played in versus")->check(CLI::Range(0.0, 1.0));
    app.add_option("--start-coins", sim.startCoins, "coins of a new player")->check(CLI::Range(0, 1000000000));
    app.add_option("--start-gems", sim.startGems, "gems of a new player")->check(CLI::Range(0, 1000000000));
    app.add_option("--stall-win-rate", stalls.minWinRate, "a level won less often than this stalls")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--stall-matches", stalls.withinMatches, "an item no strategy affords within this many matches stalls")
        ->check(CLI::Range(0, 100000));
    app.add_option("--csv", csv, "write the per-level figures as CSV");
    app.add_option("--items-csv", itemsCsv, "write the per-item figures as CSV");
    app.add_option("--plot", plot, "draw win rate and coins per level into a PNG (needs python3-matplotlib)");
    app.add_option("--plot-script", plotScript, "the plotting script (default: next to the assets, tools/runway-sim/plot_sim.py)");
    app.add_option("--python", python, "the Python interpreter that runs the plotting script");
    app.add_option("--cross-check", crossCheck, "also play N looks through the real headless game and compare")
        ->check(CLI::Range(0, 10000));
    CLI11_PARSE(app, argc, argv);

    runway::RunOptions run;
    run.assetsDir = assets;
    std::string where;
    assets = runway::ResolveAssetsDir(run, &where);
    if (assets.empty()) {
        std::cerr << "runway-sim: no assets folder: " << where << "\n";
        return 1;
    }
    runway::sim::SimContent content;
    if (const auto loaded = runway::sim::LoadSimContent(assets, content); !loaded.error.empty()) {
        std::cerr << "runway-sim: " << loaded.error << "\n";
        return 1;
    }

    std::vector<runway::sim::StrategyStats> runs;
    for (runway::sim::Strategy strategy : runway::sim::AllStrategies)
        runs.push_back(runway::sim::Simulate(content, strategy, sim));

    std::cout << "runway-sim: " << sim.players << " players per strategy, at most " << sim.maxMatches
              << " matches each, seed " << sim.seed << ", versus share " << sim.versusShare << "\n\n";
    runway::sim::WriteTable(std::cout, content, runs);
    std::cout << "\nPlayers who won every level:";
    for (const auto& r : runs) std::cout << ' ' << runway::sim::StrategyName(r.strategy) << ' ' << r.playersFinished;
    std::cout << "\n\nMatches after which half the players can afford each priced item (\"never\": not within "
              << sim.maxMatches << "):\n\n";
    runway::sim::WriteItemTable(std::cout, content, runs);
    std::cout << "\nWhere the curve stalls (win rate under " << stalls.minWinRate * 100 << " %, or an item no strategy "
              << "affords within " << stalls.withinMatches << " matches):\n";
    const std::vector<std::string> found = runway::sim::FindStalls(content, runs, stalls);
    if (found.empty()) std::cout << "- nowhere\n";
    for (const std::string& line : found) std::cout << "- " << line << "\n";

    // The plot is drawn from the level CSV; without --csv a temporary one sits beside the PNG.
    const bool plotCsvOnly = !plot.empty() && csv.empty();
    if (plotCsvOnly) csv = plot + ".levels.csv";
    if (!csv.empty() && !WriteFile(csv, [&](std::ostream& o) { runway::sim::WriteLevelCsv(o, content, runs); }))
        return 1;
    if (!itemsCsv.empty() &&
        !WriteFile(itemsCsv, [&](std::ostream& o) { runway::sim::WriteItemCsv(o, content, runs); }))
        return 1;
    if (!plot.empty()) {
        if (plotScript.empty())
            plotScript = (std::filesystem::path(assets).parent_path() / "tools" / "runway-sim" / "plot_sim.py").string();
        const int status = platform::RunProgram({python, plotScript, csv, plot});
        if (plotCsvOnly) std::filesystem::remove(csv);
        if (status != 0) {
            std::cerr << "runway-sim: the plot was not drawn (" << python << " " << plotScript << ")\n";
            return 1;
        }
    }

    if (crossCheck > 0) {
        const runway::sim::CrossCheckResult result =
            runway::sim::RunCrossCheck(content, assets, crossCheck, sim.seed, &std::cerr);
        if (!result.ok) {
            std::cerr << "runway-sim: cross-check failed: " << result.message << "\n";
            return 1;
        }
        std::cout << "\nCross-check: " << result.looks << " looks played through the game agree with the simulator.\n";
    }
    return 0;
}
