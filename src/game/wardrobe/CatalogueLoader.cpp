/*
 * Reads the catalogue's JSON files into typed containers and refuses the whole load at the first
 * fault, naming the file and field. Control runs downwards: a folder is scanned for its files,
 * each file is parsed, and one Reader passes through container, category and item, carrying the
 * fault state they all share. Checks that span files, for unlock keys and shared categories, run
 * only after every container has been read. The remaining functions work on loaded data: they
 * count it, list its pictures, or validate a whole assets folder against the art and the rig
 * manifest.
 */
#include "game/wardrobe/CatalogueLoader.h"

#include "game/content/ContentReader.h"
#include "game/wardrobe/WardrobeRules.h"
#include "game/wardrobe/rig/BodyParts.h"
#include "game/wardrobe/rig/RigManifestCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

namespace game {

namespace fs = std::filesystem;
using content::Json;

namespace {

using Kind = CatalogueLoader::ContainerKind;

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A picture is a file under art/: relative segments of letters, digits, "_", "-" and ".",
// none of them "." or "..", so no name can point outside the folder or hide a NUL.
bool IsPictureName(std::string_view s) {
    size_t start = 0;
    // The test is <= so that an empty name, or the empty segment after a trailing slash, is still
    // looked at and refused. "wardrobe/top/0" has 14 characters: its last segment ends at 14,
    // start becomes 15 and the loop stops.
    while (start <= s.size()) {
        const size_t end = std::min(s.find('/', start), s.size());
        const std::string_view segment = s.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // The cast to unsigned char is required: std::isalnum is undefined for negative values,
        // which a plain char holding a non-ASCII byte can have.
        for (char c : segment)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                return false;
        start = end + 1;
    }
    return true;
}

// Bounds of the authored numbers, wide around the shipped content so that new art fits
// but a slip (a scale of 1e300, a price of two billion) is refused with its field named.
// Scales and positions are layout units: the body is 1400 tall and the layout 1920, and no
// worn image or offset needs more than twice the layout's height.
constexpr double MaxLayoutExtent = 4000;
// Euler angles in degrees: one turn either way is every rotation there is.
constexpr double MaxDegrees = 360;
// Prices: the shipped ones are 5 to 1560; a million is past any purse the game fills.
constexpr int64_t MaxPrice = 1'000'000;
// Scores: the shipped ones are 0 to 48; the tally sums one per category, so ten thousand
// each stays far from the int32 limit.
constexpr int64_t MaxItemScore = 10'000;

// The catalogue's own readings on top of the shared field reader.
class Reader : public content::FieldReader {
public:
    Reader(std::string label, const CatalogueLoadOptions& options)
        : FieldReader(std::move(label)), m_options(options) {}

    // A picture name: "" for none, else it must exist under the art folder (when checked).
    std::string Picture(const Json& obj, const std::string& path, std::string_view name,
                        bool required = false) {
        std::string s = Text(obj, path, name, required);
        // The Failed() tests here and below keep a later check from reporting on top of an earlier
        // fault, such as complaining of an empty name when the field could not be read at all.
        if (required && s.empty() && !Failed()) Fail(Join(path, name), "expected a picture name, found \"\"");
        if (!s.empty() && !IsPictureName(s) && !Failed())
            Fail(Join(path, name),
                 "expected a picture name under art/ (\"wardrobe/top/0\"), found " + Quote(s));
        // With an empty artDir only the form of the name is checked, so a catalogue can be loaded
        // without its art. Otherwise "wardrobe/top/0" must be the regular file wardrobe/top/0.svg
        // in that folder. The error code turns a file system error into "no art" instead of an
        // exception.
        if (!s.empty() && !m_options.artDir.empty() && !Failed()) {
            std::error_code ec;
            const fs::path file = fs::path(m_options.artDir) / (s + ".svg");
            if (!fs::is_regular_file(file, ec))
                Fail(Join(path, name), "no art " + Quote(s) + " (" + file.string() + ")");
        }
        return s;
    }

    CurrencyType Currency(const Json& obj, const std::string& path, std::string_view name) {
        // Depends on the order of the two names: index 1 is Gems and any other result is Coin.
        return Choice(obj, path, name, {"Coin", "Gems"}, 0) == 1 ? CurrencyType::Gems : CurrencyType::Coin;
    }

private:
    // Held by reference, so the options must outlive the reader. ReadParsed meets this by keeping
    // its reader local to the call.
    const CatalogueLoadOptions& m_options;
};

using content::FieldReader;
std::string Join(const std::string& path, std::string_view field) {
    return FieldReader::Join(path, field);
}
std::string Index(const std::string& path, size_t i) {
    return FieldReader::Index(path, i);
}

// Reads the fields first, then checks the rules that tie them together. After a fault the returned
// item is incomplete, so callers must look at r.Failed() before using it. The index is the item's
// place in its category, needed because item 0 has a special role.
CategoryItemDataScriptable ReadItem(Reader& r, const Json& j, const std::string& path, size_t index) {
    CategoryItemDataScriptable item;
    if (!j.is_object()) {
        r.Fail(path, "expected an item {...}");
        return item;
    }
    // These eleven names are the same fields that are read below; a new field belongs in both
    // places.
    r.OnlyFields(j, path,
                 {"DisplayName", "StartItemCheck", "BodySprite", "SpriteScale", "SpritePosition",
                  "SpriteRotation", "UnlockedCheck", "Currency", "BuyPrice", "CategorySprite", "ItemScore"});
    item.DisplayName = r.Text(j, path, "DisplayName");
    item.StartItemCheck = r.Bool(j, path, "StartItemCheck", false);
    item.BodySprite = r.Picture(j, path, "BodySprite");
    item.SpriteScale = r.Vec3(j, path, "SpriteScale", {}, false, -MaxLayoutExtent, MaxLayoutExtent);
    item.SpritePosition = r.Vec3(j, path, "SpritePosition", {}, false, -MaxLayoutExtent, MaxLayoutExtent);
    item.SpriteRotation = r.Vec3(j, path, "SpriteRotation", {}, false, -MaxDegrees, MaxDegrees);
    item.UnlockedCheck = r.Bool(j, path, "UnlockedCheck", false);
    item.Currency = r.Currency(j, path, "Currency");
    item.BuyPrice = r.Int(j, path, "BuyPrice", 0, false, 0, MaxPrice);
    item.CategorySprite = r.Picture(j, path, "CategorySprite");
    item.ItemScore = r.Int(j, path, "ItemScore", 10, false, 0, MaxItemScore);
    // The rules below compare several fields, so they need every one to have been read. A value
    // left over from a failed read could otherwise raise a second, misleading fault.
    if (r.Failed()) return item;

    // The chain reports one fault at most, in this order. An item 3 with StartItemCheck true is
    // refused before its price is looked at. A locked item priced 0 is refused, while an unlocked
    // one may cost 0. The scale matters only when there is a worn image to draw.
    if (item.StartItemCheck && index != 0)
        r.Fail(Join(path, "StartItemCheck"),
               "only item 0 can be worn from the start (the game reads it on item 0 only)");
    else if (!item.UnlockedCheck && item.BuyPrice == 0)
        r.Fail(Join(path, "BuyPrice"), "a locked item needs a price above 0 (or UnlockedCheck true)");
    else if (!item.BodySprite.empty() && (item.SpriteScale.x == 0 || item.SpriteScale.y == 0))
        r.Fail(Join(path, "SpriteScale"),
               "a worn image needs a scale with no zero axis (it would never show)");
    return item;
}

// Clothing and makeup share one file shape, so kind selects the extra rules. The index is the
// category's position in its container, which a makeup category must repeat as its BodyPartIndex.
CategoryDataScriptable ReadCategory(Reader& r, const Json& j, const std::string& path, Kind kind,
                                    size_t index) {
    CategoryDataScriptable cat;
    if (!j.is_object()) {
        r.Fail(path, "expected a category {...}");
        return cat;
    }
    r.OnlyFields(
        j, path,
        {"Name", "BodyPartIndex", "MainIcon", "CommonCategoryCheck", "StartTickCheck", "CategoryItem"});
    cat.Name = r.Text(j, path, "Name");
    // The limit of 1000 is only a coarse one for both kinds; the tests below narrow it to the
    // rig's body parts for clothing and to a single value for makeup.
    cat.BodyPartIndex = r.Int(j, path, "BodyPartIndex", 0, true, 0, 1000);
    cat.MainIcon = r.Picture(j, path, "MainIcon", true);
    cat.CommonCategoryCheck = r.Bool(j, path, "CommonCategoryCheck", false);
    cat.StartTickCheck = r.Bool(j, path, "StartTickCheck", false);
    if (r.Failed()) return cat;
    if (kind == Kind::Clothing && cat.BodyPartIndex >= rig::BodyPartCount) {
        r.Fail(Join(path, "BodyPartIndex"),
               "expected a body part of the rig, 0 to " + std::to_string(rig::BodyPartCount - 1));
        return cat;
    }
    // The third makeup category, index 2, must say BodyPartIndex 2. Moving a category within the
    // makeup file therefore means changing its part number as well.
    if (kind == Kind::Makeup && cat.BodyPartIndex != int32_t(index)) {
        r.Fail(Join(path, "BodyPartIndex"),
               "expected " + std::to_string(index) +
                   " (a makeup category's part is its face part, the category index)");
        return cat;
    }
    if (kind == Kind::Makeup && cat.CommonCategoryCheck) {
        r.Fail(Join(path, "CommonCategoryCheck"), "makeup is one container for every mode; expected false");
        return cat;
    }
    const std::string itemsPath = Join(path, "CategoryItem");
    const Json* items = r.Array(j, path, "CategoryItem");
    if (!items) return cat;
    if (items->size() < 2) {
        r.Fail(itemsPath, "a category needs at least two items (item 0 is the default; characters dressed at "
                          "random choose among the others), found " +
                              std::to_string(items->size()));
        return cat;
    }
    // Stops after the first faulty item, which is still appended; the container is then thrown
    // away with the failed result.
    for (size_t i = 0; i < items->size() && !r.Failed(); ++i)
        cat.CategoryItem.push_back(ReadItem(r, (*items)[i], Index(itemsPath, i), i));
    return cat;
}

// Checks the number of categories before reading any of them, then reads them in file order. The
// root has an empty path, so field paths start directly at "CategoryData".
CategoryDataContainerScriptable ReadContainer(Reader& r, const Json& root, Kind kind) {
    CategoryDataContainerScriptable container;
    if (!root.is_object()) {
        r.Fail("", "expected a container {\"CategoryData\": [...]}");
        return container;
    }
    r.OnlyFields(root, "", {"Name", "CategoryData"});
    container.Name = r.Text(root, "", "Name");
    const Json* cats = r.Array(root, "", "CategoryData");
    if (!cats) return container;
    const size_t minCategories = kind == Kind::Clothing ? 2 : 1;
    if (cats->size() < minCategories) {
        r.Fail("CategoryData",
               kind == Kind::Clothing
                   ? "a clothing container needs at least two categories (the wardrobe opens on the "
                     "second), found " +
                         std::to_string(cats->size())
                   : "the makeup container needs at least one category");
        return container;
    }
    if (kind == Kind::Makeup && cats->size() > size_t(rig::FacePartCount)) {
        r.Fail("CategoryData", "the rig has " + std::to_string(rig::FacePartCount) + " face parts, found " +
                                   std::to_string(cats->size()) + " makeup categories");
        return container;
    }
    // Maps each body part to the index of the category that claimed it first, so that a duplicate
    // can name both sides.
    std::map<int32_t, size_t> partOwner;
    for (size_t c = 0; c < cats->size() && !r.Failed(); ++c) {
        const std::string path = Index("CategoryData", c);
        container.CategoryData.push_back(ReadCategory(r, (*cats)[c], path, kind, c));
        // Makeup needs no such check: each part equals its category index, so two can't be the
        // same.
        if (r.Failed() || kind != Kind::Clothing) continue;
        const int32_t part = container.CategoryData.back().BodyPartIndex;
        // emplace leaves an existing entry alone, so it->second is still the earlier category. If
        // categories 1 and 4 both use part 7, the fault is placed at category 4 and names category
        // 1.
        if (auto [it, fresh] = partOwner.emplace(part, c); !fresh)
            r.Fail(Join(path, "BodyPartIndex"), "body part index " + std::to_string(part) +
                                                    " is already dressed by " +
                                                    Index("CategoryData", it->second));
    }
    return container;
}

// Common path for text and files once they are parsed. A parse error is passed on as it stands and
// no Reader is made. After a reading fault the container may be partly filled, so only ok tells
// whether it can be used.
CatalogueFileResult ReadParsed(const content::ParseResult& parsed, const std::string& label, Kind kind,
                               const CatalogueLoadOptions& options) {
    CatalogueFileResult result;
    if (!parsed.ok) {
        result.error = parsed.error;
        return result;
    }
    Reader reader(label, options);
    result.container = ReadContainer(reader, parsed.value, kind);
    result.error = reader.Error();
    result.ok = !reader.Failed();
    return result;
}

// Who owns an unlock record.
struct KeyOwner {
    std::string where; // "catalogue/mode_1.json: CategoryData[2].CategoryItem[3]"
    // True only for a clothing category shared between modes; makeup claims its keys with false.
    bool common = false;
    // Position within the container. Two shared items may own one key only when both numbers
    // agree.
    size_t category = 0, item = 0;
};

// Builds every unlock key and refuses two items on one record (a shared category's item
// owns the same record in every mode, which is the point of sharing).
std::string CheckUnlockKeys(const CatalogueData& data, const std::vector<std::string>& modeLabels,
                            const std::string& makeupLabel) {
    std::map<std::string, KeyOwner> owners;
    // Returns "" when the key is new or is rightly shared, else the fault. If modes 0 and 1 both
    // hold shared category 1, the second claim for its item 3 finds an owner that is also common
    // with the same category and item, and passes. A mode's private item landing on that key is
    // refused.
    auto claim = [&](const std::string& key, KeyOwner owner) -> std::string {
        auto [it, fresh] = owners.emplace(key, owner);
        if (fresh) return "";
        const KeyOwner& first = it->second;
        if (first.common && owner.common && first.category == owner.category && first.item == owner.item)
            return "";
        return owner.where + ": unlock key " + Quote(key) + " is also the key of " + first.where +
               "; the two items would share one unlock record";
    };
    auto where = [](const std::string& label, size_t c, size_t i) {
        return label + ": " + Index(Index("CategoryData", c) + ".CategoryItem", i);
    };
    for (size_t m = 0; m < data.Modes.size(); ++m) {
        const auto& cats = data.Modes[m].CategoryData;
        for (size_t c = 0; c < cats.size(); ++c)
            for (size_t i = 0; i < cats[c].CategoryItem.size(); ++i) {
                const bool common = cats[c].CommonCategoryCheck;
                const std::string key = wardrobe_rules::UnlockKey(CatalogueLoader::ClothingKeyPrefix, int32_t(m),
                                                                  common, int32_t(c), int32_t(i));
                if (auto e = claim(key, {where(modeLabels[m], c, i), common, c, i}); !e.empty()) return e;
            }
    }
    const auto& cats = data.Makeup.CategoryData;
    for (size_t c = 0; c < cats.size(); ++c)
        for (size_t i = 0; i < cats[c].CategoryItem.size(); ++i) {
            // Makeup keys are built with mode 0 and the shared flag set, as one container serves
            // all modes. The claim below still says false, so a makeup key that meets any clothing
            // key is refused instead of passing as shared.
            const std::string key =
                wardrobe_rules::UnlockKey(CatalogueLoader::MakeupKeyPrefix, 0, true, int32_t(c), int32_t(i));
            if (auto e = claim(key, {where(makeupLabel, c, i), false, c, i}); !e.empty()) return e;
        }
    return "";
}

// The first difference between two versions of a shared category, "" when none matters.
std::string SharedDifference(const CategoryDataScriptable& a, const CategoryDataScriptable& b) {
    if (a.BodyPartIndex != b.BodyPartIndex) return "BodyPartIndex";
    // Must come before the loop, which uses a's item count to index both lists.
    if (a.CategoryItem.size() != b.CategoryItem.size()) return "the number of items";
    for (size_t i = 0; i < a.CategoryItem.size(); ++i) {
        const auto &x = a.CategoryItem[i], &y = b.CategoryItem[i];
        const std::string at = Index("CategoryItem", i) + ".";
        if (x.BodySprite != y.BodySprite) return at + "BodySprite";
        if (x.CategorySprite != y.CategorySprite) return at + "CategorySprite";
        if (x.UnlockedCheck != y.UnlockedCheck) return at + "UnlockedCheck";
        if (x.Currency != y.Currency) return at + "Currency";
        if (x.BuyPrice != y.BuyPrice) return at + "BuyPrice";
    }
    return "";
}

// A shared category is one record set for all modes: every mode holding it at the same
// index must sell the same items at the same prices.
std::string CheckSharedCategories(const CatalogueData& data, const std::vector<std::string>& modeLabels) {
    std::map<size_t, size_t> firstMode; // category index -> first mode sharing it
    for (size_t m = 0; m < data.Modes.size(); ++m) {
        const auto& cats = data.Modes[m].CategoryData;
        for (size_t c = 0; c < cats.size(); ++c) {
            // A mode that does not mark this category as shared is skipped, even where other modes
            // share the same index.
            if (!cats[c].CommonCategoryCheck) continue;
            // The first mode sharing an index becomes the reference. If modes 0, 2 and 3 share
            // category 1, modes 2 and 3 are each compared with mode 0, which is enough because
            // equality with the same reference makes them equal to each other.
            auto [it, fresh] = firstMode.emplace(c, m);
            if (fresh) continue;
            const auto& reference = data.Modes[it->second].CategoryData[c];
            if (std::string diff = SharedDifference(reference, cats[c]); !diff.empty())
                return modeLabels[m] + ": " + Index("CategoryData", c) + ": a shared category must match " +
                       modeLabels[it->second] + "'s " + Index("CategoryData", c) + " (" + diff + " differs)";
        }
    }
    return "";
}

} // namespace

// Checks a single container only. Unlock keys and shared categories span several files and are
// checked in LoadFolder alone.
CatalogueFileResult CatalogueLoader::ReadContainerText(std::string_view text, const std::string& label,
                                                       ContainerKind kind,
                                                       const CatalogueLoadOptions& options) {
    return ReadParsed(content::ParseContent(text, label), label, kind, options);
}

// Works in stages: list the folder, prove the mode numbers have no gap, read each file, then run
// the checks across files. Each stage relies on the one before, and the first fault ends the load
// with ok left false.
CatalogueLoadResult CatalogueLoader::LoadFolder(const std::string& folder,
                                                const CatalogueLoadOptions& options) {
    CatalogueLoadResult result;
    const fs::path dir(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        result.error = folder + ": no catalogue folder";
        return result;
    }
    // A path that ends in a slash has an empty last part, so the name comes from its parent:
    // "data/catalogue/" and "data/catalogue" both give the label prefix "catalogue".
    const std::string prefix =
        dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
    auto label = [&](const std::string& file) { return prefix + "/" + file; };

    // mode_<n>.json numbered from 0 without gaps, makeup.json, nothing else.
    std::set<int> modeNumbers;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // Files with another extension are ignored, while an unexpected .json file is refused
        // below, so a misspelt mode file can't go unnoticed.
        if (entry.path().extension() != ".json") continue;
        if (name == MakeupFile) continue;
        // Cuts off the five characters of ".json", which the extension test has already proved to
        // be there.
        const std::string_view stem = std::string_view(name).substr(0, name.size() - 5);
        // Accepts "mode_" and one to four digits, with no leading zero except in "mode_0" itself.
        // "mode_12" passes; "mode_01" is refused, as it would stand for the same number as
        // "mode_1"; "mode_12345" is too long. The length limit also keeps std::stoi below within
        // the range of int.
        const bool numbered =
            stem.size() > 5 && stem.substr(0, 5) == "mode_" &&
            std::all_of(stem.begin() + 5, stem.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
            (stem.size() == 6 || stem[5] != '0') && stem.size() <= 9;
        if (!numbered) {
            result.error = label(name) + ": unknown file (expected mode_<n>.json or makeup.json)";
            return result;
        }
        modeNumbers.insert(std::stoi(std::string(stem.substr(5))));
    }
    // The highest number sets the count, which exposes gaps: files 0, 1 and 3 give a count of 4,
    // and the loop stops at the missing 2. With no mode files the count is 0, but max() still
    // tests mode 0, so at least one mode is required.
    const int modeCount = modeNumbers.empty() ? 0 : *modeNumbers.rbegin() + 1;
    for (int m = 0; m < std::max(modeCount, 1); ++m)
        if (!modeNumbers.contains(m)) {
            result.error = label("mode_" + std::to_string(m) + ".json") +
                           ": missing (modes are numbered from 0 without gaps)";
            return result;
        }

    CatalogueData data;
    std::vector<std::string> modeLabels;
    // Reads one file into out and leaves its fault in result.error. It captures result by
    // reference and returns false when the caller must stop at once.
    auto load = [&](const std::string& file, Kind kind, CategoryDataContainerScriptable& out) {
        std::error_code missing;
        // Tested before reading so that an absent file is reported simply as missing.
        if (!fs::exists(dir / file, missing)) {
            result.error = label(file) + ": missing";
            return false;
        }
        CatalogueFileResult read =
            ReadParsed(content::ReadContentFile(dir / file, label(file)), label(file), kind, options);
        out = std::move(read.container);
        result.error = std::move(read.error);
        return read.ok;
    };
    for (int m = 0; m < modeCount; ++m) {
        const std::string file = "mode_" + std::to_string(m) + ".json";
        // Labels are added in the same order as the modes, so modeLabels[m] names the file of
        // data.Modes[m] in the checks below.
        modeLabels.push_back(label(file));
        // The reference from emplace_back is used only during this call. The next emplace_back may
        // move the vector's elements, so it must not be kept.
        if (!load(file, Kind::Clothing, data.Modes.emplace_back())) return result;
    }
    if (!load(MakeupFile, Kind::Makeup, data.Makeup)) return result;

    if (result.error = CheckUnlockKeys(data, modeLabels, label(MakeupFile)); !result.error.empty())
        return result;
    if (result.error = CheckSharedCategories(data, modeLabels); !result.error.empty()) return result;
    result.ok = true;
    // The data is handed over only here, so a failed result never carries a partly read catalogue.
    result.data = std::move(data);
    return result;
}

// Counts entries, not distinct goods: a category of 10 items shared by 3 modes adds 3 categories
// and 30 items.
CatalogueSummary Summarise(const CatalogueData& data) {
    CatalogueSummary s;
    s.modes = int(data.Modes.size());
    for (const auto& mode : data.Modes)
        for (const auto& cat : mode.CategoryData) {
            ++s.clothingCategories;
            s.clothingItems += int(cat.CategoryItem.size());
        }
    for (const auto& cat : data.Makeup.CategoryData) {
        ++s.makeupCategories;
        s.makeupItems += int(cat.CategoryItem.size());
    }
    return s;
}

// Lists each picture once, in order of first use: the modes in order, then makeup, with a
// category's icon ahead of its items. The set only detects repeats; the vector keeps the order.
std::vector<std::string> PicturesOf(const CatalogueData& data) {
    std::vector<std::string> pictures;
    std::set<std::string> seen;
    auto add = [&](const std::string& name) {
        if (!name.empty() && seen.insert(name).second) pictures.push_back(name);
    };
    auto addContainer = [&](const CategoryDataContainerScriptable& container) {
        for (const auto& cat : container.CategoryData) {
            add(cat.MainIcon);
            for (const auto& item : cat.CategoryItem) {
                add(item.BodySprite);
                add(item.CategorySprite);
            }
        }
    };
    for (const auto& mode : data.Modes)
        addContainer(mode);
    addContainer(data.Makeup);
    return pictures;
}

// Returns "" when all is well, else the first fault. Both outputs are optional and are written
// only after the catalogue and the rig have passed, so on a fault they keep what they held.
std::string ValidateCatalogueContent(const std::string& assetsDir, CatalogueSummary* summary,
                                     std::vector<std::string>* pictures) {
    const fs::path assets(assetsDir);
    CatalogueLoadOptions options;
    // Setting the art folder turns on the search for each picture's file, which Catalogue's own
    // loads leave off.
    options.artDir = (assets / "art").string();
    const CatalogueLoadResult result =
        CatalogueLoader::LoadFolder((assets / "data" / "catalogue").string(), options);
    if (!result.ok) return result.error;
    if (std::string rigFault =
            rig::CheckRigAgainstManifest((assets / "art" / "wardrobe_manifest.json").string());
        !rigFault.empty())
        return rigFault;
    if (summary) *summary = Summarise(result.data);
    if (pictures) {
        *pictures = PicturesOf(result.data);
        // These two names come from the rig's constants and not from the catalogue data, so they
        // are added to the list here.
        pictures->insert(pictures->end(), {rig::BodySprite, rig::FaceSprite});
    }
    return "";
}

} // namespace game
