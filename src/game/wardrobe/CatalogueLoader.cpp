#include "game/wardrobe/CatalogueLoader.h"

#include "game/wardrobe/rig/BodyParts.h"
#include "game/wardrobe/rig/RigManifestCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

namespace game {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json; // keeps the file's order, so the first fault is the first in the file

namespace {

enum class Kind { Clothing, Makeup };

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
std::string Join(const std::string& path, std::string_view field) {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Reads one file's JSON, keeping only the first fault; after a fault every read returns
// its default, so parsing can go on without checks at each step.
class Reader {
public:
    Reader(std::string label, const CatalogueLoadOptions& options)
        : m_label(std::move(label)), m_options(options) {}

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    void Fail(const std::string& path, const std::string& what) {
        if (m_error.empty()) m_error = m_label + ": " + (path.empty() ? "" : path + ": ") + what;
    }

    // Faults the first field of `obj` not in `known`.
    void OnlyFields(const Json& obj, const std::string& path, std::initializer_list<std::string_view> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
                Fail(Join(path, it.key()), "unknown field");
                return;
            }
    }

    // The field, or null (a fault when `required`).
    const Json* Field(const Json& obj, const std::string& path, std::string_view name, bool required) {
        auto it = obj.find(std::string(name));
        if (it == obj.end()) {
            if (required) Fail(Join(path, name), "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Bool(const Json& obj, const std::string& path, std::string_view name, bool fallback,
              bool required = false) {
        const Json* v = Field(obj, path, name, required);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(Join(path, name), "expected true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    int32_t Int(const Json& obj, const std::string& path, std::string_view name, int32_t fallback,
                bool required = false, int64_t min = std::numeric_limits<int32_t>::min()) {
        const Json* v = Field(obj, path, name, required);
        if (!v) return fallback;
        if (!v->is_number_integer()) {
            Fail(Join(path, name), "expected a whole number");
            return fallback;
        }
        const bool huge =
            v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max());
        const int64_t n = huge ? std::numeric_limits<int64_t>::max() : v->get<int64_t>();
        if (n < min || n > std::numeric_limits<int32_t>::max()) {
            Fail(Join(path, name), "expected a whole number from " + std::to_string(min) + " to " +
                                       std::to_string(std::numeric_limits<int32_t>::max()));
            return fallback;
        }
        return int32_t(n);
    }

    std::string Text(const Json& obj, const std::string& path, std::string_view name, bool required = false) {
        const Json* v = Field(obj, path, name, required);
        if (!v) return {};
        if (!v->is_string()) {
            Fail(Join(path, name), "expected a text");
            return {};
        }
        return v->get<std::string>();
    }

    // A picture name: "" for none, else it must exist under the art folder (when checked).
    std::string Picture(const Json& obj, const std::string& path, std::string_view name,
                        bool required = false) {
        std::string s = Text(obj, path, name, required);
        if (required && s.empty() && !Failed()) Fail(Join(path, name), "expected a picture name, found \"\"");
        if (!s.empty() && !m_options.artDir.empty() && !Failed()) {
            const fs::path file = fs::path(m_options.artDir) / (s + ".svg");
            if (!fs::is_regular_file(file))
                Fail(Join(path, name), "no art " + Quote(s) + " (" + file.string() + ")");
        }
        return s;
    }

    engine::Vec3 Vec3(const Json& obj, const std::string& path, std::string_view name) {
        const Json* v = Field(obj, path, name, false);
        if (!v) return {};
        const bool ok = v->is_array() && v->size() == 3 &&
                        std::all_of(v->begin(), v->end(), [](const Json& e) { return e.is_number(); });
        if (!ok) {
            Fail(Join(path, name), "expected three numbers [x, y, z]");
            return {};
        }
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }

    CurrencyType Currency(const Json& obj, const std::string& path, std::string_view name) {
        const Json* v = Field(obj, path, name, false);
        if (!v) return CurrencyType::Coin;
        if (v->is_string() && v->get<std::string>() == "Coin") return CurrencyType::Coin;
        if (v->is_string() && v->get<std::string>() == "Gems") return CurrencyType::Gems;
        Fail(Join(path, name), "expected \"Coin\" or \"Gems\"");
        return CurrencyType::Coin;
    }

    // The array field, or null (a fault when missing or not an array).
    const Json* Array(const Json& obj, const std::string& path, std::string_view name) {
        const Json* v = Field(obj, path, name, true);
        if (v && !v->is_array()) {
            Fail(Join(path, name), "expected a list");
            return nullptr;
        }
        return v;
    }

private:
    std::string m_label;
    const CatalogueLoadOptions& m_options;
    std::string m_error;
};

CategoryItemDataScriptable ReadItem(Reader& r, const Json& j, const std::string& path, size_t index) {
    CategoryItemDataScriptable item;
    if (!j.is_object()) {
        r.Fail(path, "expected an item {...}");
        return item;
    }
    r.OnlyFields(j, path,
                 {"DisplayName", "StartItemCheck", "BodySprite", "SpriteScale", "SpritePosition",
                  "SpriteRotation", "UnlockedCheck", "Currency", "BuyPrice", "CategorySprite", "ItemScore"});
    item.DisplayName = r.Text(j, path, "DisplayName");
    item.StartItemCheck = r.Bool(j, path, "StartItemCheck", false);
    item.BodySprite = r.Picture(j, path, "BodySprite");
    item.SpriteScale = r.Vec3(j, path, "SpriteScale");
    item.SpritePosition = r.Vec3(j, path, "SpritePosition");
    item.SpriteRotation = r.Vec3(j, path, "SpriteRotation");
    item.UnlockedCheck = r.Bool(j, path, "UnlockedCheck", false);
    item.Currency = r.Currency(j, path, "Currency");
    item.BuyPrice = r.Int(j, path, "BuyPrice", 0, false, 0);
    item.CategorySprite = r.Picture(j, path, "CategorySprite");
    item.ItemScore = r.Int(j, path, "ItemScore", 10, false, 0);
    if (r.Failed()) return item;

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
    cat.BodyPartIndex = r.Int(j, path, "BodyPartIndex", 0, true, 0);
    cat.MainIcon = r.Picture(j, path, "MainIcon", true);
    cat.CommonCategoryCheck = r.Bool(j, path, "CommonCategoryCheck", false);
    cat.StartTickCheck = r.Bool(j, path, "StartTickCheck", false);
    if (r.Failed()) return cat;
    if (kind == Kind::Clothing && cat.BodyPartIndex >= rig::BodyPartCount) {
        r.Fail(Join(path, "BodyPartIndex"),
               "expected a body part of the rig, 0 to " + std::to_string(rig::BodyPartCount - 1));
        return cat;
    }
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
    for (size_t i = 0; i < items->size() && !r.Failed(); ++i)
        cat.CategoryItem.push_back(ReadItem(r, (*items)[i], Index(itemsPath, i), i));
    return cat;
}

CategoryDataContainerScriptable ReadContainer(Reader& r, const std::string& text, Kind kind) {
    CategoryDataContainerScriptable container;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The library's own text after its "[json.exception...] " tag names line and column.
        std::string what = e.what();
        if (auto cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        r.Fail("", "not valid JSON (" + what + ")");
        return container;
    }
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
    std::map<int32_t, size_t> partOwner;
    for (size_t c = 0; c < cats->size() && !r.Failed(); ++c) {
        const std::string path = Index("CategoryData", c);
        container.CategoryData.push_back(ReadCategory(r, (*cats)[c], path, kind, c));
        if (r.Failed() || kind != Kind::Clothing) continue;
        const int32_t part = container.CategoryData.back().BodyPartIndex;
        if (auto [it, fresh] = partOwner.emplace(part, c); !fresh)
            r.Fail(Join(path, "BodyPartIndex"), "body part index " + std::to_string(part) +
                                                    " is already dressed by " +
                                                    Index("CategoryData", it->second));
    }
    return container;
}

bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Who owns an unlock record.
struct KeyOwner {
    std::string where; // "catalogue/mode_1.json: CategoryData[2].CategoryItem[3]"
    bool common = false;
    size_t category = 0, item = 0;
};

// Builds every unlock key and refuses two items on one record (a shared category's item
// owns the same record in every mode, which is the point of sharing).
std::string CheckUnlockKeys(const CatalogueData& data, const std::vector<std::string>& modeLabels,
                            const std::string& makeupLabel) {
    std::map<std::string, KeyOwner> owners;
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
                const std::string key = std::string(CatalogueLoader::ClothingKeyPrefix) +
                                        std::to_string(common ? 0 : m) + std::to_string(c) +
                                        std::to_string(i);
                if (auto e = claim(key, {where(modeLabels[m], c, i), common, c, i}); !e.empty()) return e;
            }
    }
    const auto& cats = data.Makeup.CategoryData;
    for (size_t c = 0; c < cats.size(); ++c)
        for (size_t i = 0; i < cats[c].CategoryItem.size(); ++i) {
            const std::string key =
                std::string(CatalogueLoader::MakeupKeyPrefix) + "0" + std::to_string(c) + std::to_string(i);
            if (auto e = claim(key, {where(makeupLabel, c, i), false, c, i}); !e.empty()) return e;
        }
    return "";
}

// The first difference between two versions of a shared category, "" when none matters.
std::string SharedDifference(const CategoryDataScriptable& a, const CategoryDataScriptable& b) {
    if (a.BodyPartIndex != b.BodyPartIndex) return "BodyPartIndex";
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
            if (!cats[c].CommonCategoryCheck) continue;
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

CatalogueLoadResult CatalogueLoader::LoadFolder(const std::string& folder,
                                                const CatalogueLoadOptions& options) {
    CatalogueLoadResult result;
    const fs::path dir(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        result.error = folder + ": no catalogue folder";
        return result;
    }
    const std::string prefix =
        dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
    auto label = [&](const std::string& file) { return prefix + "/" + file; };

    // mode_<n>.json numbered from 0 without gaps, makeup.json, nothing else.
    std::set<int> modeNumbers;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        if (name == MakeupFile) continue;
        const std::string_view stem = std::string_view(name).substr(0, name.size() - 5);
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
    const int modeCount = modeNumbers.empty() ? 0 : *modeNumbers.rbegin() + 1;
    for (int m = 0; m < std::max(modeCount, 1); ++m)
        if (!modeNumbers.contains(m)) {
            result.error = label("mode_" + std::to_string(m) + ".json") +
                           ": missing (modes are numbered from 0 without gaps)";
            return result;
        }

    CatalogueData data;
    std::vector<std::string> modeLabels;
    auto load = [&](const std::string& file, Kind kind, CategoryDataContainerScriptable& out) {
        std::string text;
        if (!ReadFile(dir / file, text)) {
            result.error = label(file) + (fs::exists(dir / file) ? ": cannot be read" : ": missing");
            return false;
        }
        Reader reader(label(file), options);
        out = ReadContainer(reader, text, kind);
        result.error = reader.Error();
        return !reader.Failed();
    };
    for (int m = 0; m < modeCount; ++m) {
        const std::string file = "mode_" + std::to_string(m) + ".json";
        modeLabels.push_back(label(file));
        if (!load(file, Kind::Clothing, data.Modes.emplace_back())) return result;
    }
    if (!load(MakeupFile, Kind::Makeup, data.Makeup)) return result;

    if (result.error = CheckUnlockKeys(data, modeLabels, label(MakeupFile)); !result.error.empty())
        return result;
    if (result.error = CheckSharedCategories(data, modeLabels); !result.error.empty()) return result;
    result.ok = true;
    result.data = std::move(data);
    return result;
}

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

std::string ValidateCatalogueContent(const std::string& assetsDir, CatalogueSummary* summary) {
    const fs::path assets(assetsDir);
    CatalogueLoadOptions options;
    options.artDir = (assets / "art").string();
    const CatalogueLoadResult result =
        CatalogueLoader::LoadFolder((assets / "data" / "catalogue").string(), options);
    if (!result.ok) return result.error;
    if (std::string rigFault =
            rig::CheckRigAgainstManifest((assets / "art" / "wardrobe_manifest.json").string());
        !rigFault.empty())
        return rigFault;
    if (summary) *summary = Summarise(result.data);
    return "";
}

} // namespace game
