#include "fuzz/targets/FuzzTargets.h"
#include "game/content/ArtManifest.h"
#include "game/content/ContentReader.h"
#include "game/wardrobe/CatalogueLoader.h"
#include "game/wardrobe/rig/RigManifestCheck.h"

namespace runway::fuzz {

namespace {
const std::string Label = "fuzz.json";

bool NamesTheFile(const std::string& error) {
    return error.starts_with(Label + ": ");
}
} // namespace

std::string Content(Input data) {
    const std::string_view text = Text(data);
    const game::content::ParseResult parsed = game::content::ParseContent(text, Label);
    if (parsed.ok != parsed.error.empty()) return "ok and error disagree";
    if (!parsed.ok && !NamesTheFile(parsed.error)) return "a parse fault that does not name the file";
    if (parsed.ok) {
        // What was read writes out and reads back the same.
        const game::content::ParseResult again = game::content::ParseContent(parsed.value.dump(), Label);
        if (!again.ok || again.value != parsed.value) return "a parsed document does not read back";
    }

    using Kind = game::CatalogueLoader::ContainerKind;
    for (Kind kind : {Kind::Clothing, Kind::Makeup}) {
        const game::CatalogueFileResult r = game::CatalogueLoader::ReadContainerText(text, Label, kind);
        if (r.ok != r.error.empty()) return "catalogue: ok and error disagree";
        if (!r.ok && !NamesTheFile(r.error)) return "catalogue: a fault that does not name the file";
        if (r.ok) {
            for (const auto& cat : r.container.CategoryData)
                if (cat.CategoryItem.size() < 2) return "catalogue: a category of fewer than two items";
        }
    }
    if (const std::string e = game::rig::CheckRigManifestText(text, Label); !e.empty() && !NamesTheFile(e))
        return "rig manifest: a fault that does not name the file";
    const game::content::ArtManifest art = game::content::ReadArtManifestText(text, Label);
    if (art.ok != art.error.empty()) return "art manifest: ok and error disagree";
    if (!art.ok && !NamesTheFile(art.error)) return "art manifest: a fault that does not name the file";
    return "";
}

} // namespace runway::fuzz
