/*
 * Loads the features' JSON files into plain structs and holds the result until it is reset. The
 * five file readers share the helpers above them, which report into one FieldReader per file, so
 * each file yields a single error text. ReadFeatureContent runs all five; Get calls it on first
 * use, keeps the data only if no file had a fault and prints the fault otherwise. A reader can
 * leave its output partly filled after a fault, so callers have to look at the returned text
 * before they use the struct.
 */
#include "game/features/content/FeatureContent.h"

#include "game/content/ContentReader.h"
#include "game/wardrobe/Catalogue.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace game::features {

namespace fs = std::filesystem;
using content::FieldReader;
using content::Json;

namespace {

// Reads the file and hands its root object to `read`; returns "" or the first fault.
template <class Read> std::string ReadFile(const std::string& file, Read read) {
    // Messages carry just the file name, so they read the same wherever the assets folder lies.
    const std::string label = fs::path(file).filename().string();
    content::ParseResult parsed = content::ReadContentFile(file, label);
    if (!parsed.ok) return parsed.error;
    FieldReader reader(label);
    // `read` returns nothing: whatever goes wrong inside it stays in the reader and is fetched
    // below.
    if (reader.ExpectObject(parsed.value, "", "the file's content {...}")) read(reader, parsed.value);
    return reader.Error();
}

// Reads a required sprite name into `out`. The picture itself is looked for only when `artDir` is
// given: "ui/coin" then needs the file ui/coin.svg under that folder.
void Picture(FieldReader& r, const Json& obj, const std::string& path, std::string_view name, std::string& out,
             const std::string& artDir) {
    out = r.Text(obj, path, name, true);
    // After a fault, here or in an earlier field, the text is not worth checking.
    if (r.Failed()) return;
    // With an error code the file test does not throw when the path can't be examined; the picture
    // then counts as missing.
    std::error_code ec;
    if (out.empty()) r.Fail(FieldReader::Join(path, name), "expected a sprite name");
    else if (!artDir.empty() && !fs::is_regular_file(fs::path(artDir) / (out + ".svg"), ec))
        r.Fail(FieldReader::Join(path, name), "no sprite \"" + out + "\" under " + artDir);
}

// A list of objects with `min`..`max` entries; `each` reads one.
template <class Each>
void List(FieldReader& r, const Json& obj, const std::string& path, std::string_view name, size_t min, size_t max,
          Each each) {
    const Json* list = r.Array(obj, path, name);
    if (!list) return;
    const std::string at = FieldReader::Join(path, name);
    // The count is checked before any entry is read, so the vectors that `each` appends to never
    // grow past `max`.
    if (list->size() < min || list->size() > max) {
        // Seven wheel sectors give "expected 8 entries, found 7"; where the limits differ, as for
        // the calendar, the text says "expected 1 to 7 entries".
        r.Fail(at, "expected " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                       " entries, found " + std::to_string(list->size()));
        return;
    }
    // Reading ends at the first fault, which can leave the output shorter than the list in the
    // file.
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        // The third entry of "Days" gets the path "Days[2]", and `each` builds the paths of its
        // fields on that.
        const std::string item = FieldReader::Index(at, i);
        if (r.ExpectObject((*list)[i], item, "an entry {...}")) each((*list)[i], item);
    }
}

void Reward(FieldReader& r, const Json& o, const std::string& p, RewardContent& out, const std::string& artDir) {
    r.OnlyFields(o, p, {"Kind", "RewardTitle", "Reward", "RewardIcon"});
    const std::string kind = r.Text(o, p, "Kind", true);
    // The kind is judged only while the reader has no fault, so a missing field is not judged as a
    // wrong value too.
    if (!r.Failed() && kind != "Coin" && kind != "Gems")
        r.Fail(FieldReader::Join(p, "Kind"), "expected \"Coin\" or \"Gems\"");
    // An unknown kind also becomes Coin here; the fault recorded above is what keeps it out of the
    // game.
    out.kind = kind == "Gems" ? RewardKind::Gems : RewardKind::Coin;
    out.title = r.Text(o, p, "RewardTitle", true);
    out.amount = r.Int(o, p, "Reward", 0, true, 1, 1'000'000);
    Picture(r, o, p, "RewardIcon", out.icon, artDir);
}

} // namespace

std::string ReadDailyReward(const std::string& file, DailyRewardContent& out, const std::string& artDir) {
    return ReadFile(file, [&](FieldReader& r, const Json& root) {
        r.OnlyFields(root, "", {"TimeInSecond", "Multiplier", "Days"});
        // After the name come the default, whether the field is required, and the lowest and
        // highest value: here one second to a week, 7 * 86400 = 604800.
        out.timeInSecond = r.Float(root, "", "TimeInSecond", 10, true, 1, 7 * 86400);
        out.multiplier = r.Int(root, "", "Multiplier", 2, true, 1, 10);
        // Without this, reading into a struct that was used before would append to its old days.
        out.days.clear();
        List(r, root, "", "Days", 1, MaxCalendarDays, [&](const Json& o, const std::string& p) {
            // The day is added before its fields are read, so a fault leaves an incomplete last
            // entry. The reference stays valid during the inner list, which grows day.rewards and
            // not out.days.
            CalendarDay& day = out.days.emplace_back();
            r.OnlyFields(o, p, {"BgSpriteIndex", "Rewards"});
            // The top index is DayTileKinds - 1 = 1; the calendar's builder supplies two sprites
            // for each tile state to match, so the two have to change together.
            day.bgSpriteIndex = r.Int(o, p, "BgSpriteIndex", 0, true, 0, DayTileKinds - 1);
            List(r, o, p, "Rewards", 1, MaxRewardsPerDay, [&](const Json& ro, const std::string& rp) {
                Reward(r, ro, rp, day.rewards.emplace_back(), artDir);
            });
        });
    });
}

std::string ReadSpinWheel(const std::string& file, SpinWheelContent& out, const std::string& artDir) {
    return ReadFile(file, [&](FieldReader& r, const Json& root) {
        r.OnlyFields(root, "", {"CurrencyRequiredforSpin", "MaxAdWatch", "inRotTime", "inRotAngle", "mainRotTime",
                                "mainRotEase", "outRotTime", "outRotAngle", "spinSpeedMultiplier", "spinDir",
                                "Sectors"});
        out.currencyRequiredforSpin = r.Int(root, "", "CurrencyRequiredforSpin", 10, true, 0, 1'000'000);
        out.maxAdWatch = r.Int(root, "", "MaxAdWatch", 3, true, 0, 100);
        // From here to spinDir the settings are optional, and the defaults repeat those declared
        // in SpinWheelContent; a change has to be made in both places.
        out.inRotTime = r.Float(root, "", "inRotTime", 0.2f, false, 0, 1);
        out.inRotAngle = r.Float(root, "", "inRotAngle", 5, false, 0, 10);
        out.mainRotTime = r.Float(root, "", "mainRotTime", 1, false, 0.1, 30);
        out.mainRotEase = r.Int(root, "", "mainRotEase", 0, false, 0, 30);
        out.outRotTime = r.Float(root, "", "outRotTime", 0.2f, false, 0, 1);
        out.outRotAngle = r.Float(root, "", "outRotAngle", 5, false, 0, 10);
        out.spinSpeedMultiplier = r.Int(root, "", "spinSpeedMultiplier", 1, false, 1, 20);
        out.spinDir = r.Int(root, "", "spinDir", 0, false, 0, 1);
        out.sectors.clear();
        // The same limit twice demands exactly eight sectors, no more and no fewer.
        List(r, root, "", "Sectors", WheelSectors, WheelSectors, [&](const Json& o, const std::string& p) {
            Reward(r, o, p, out.sectors.emplace_back(), artDir);
        });
    });
}

// Takes no art folder because a task names its icon by an index, not by a sprite.
std::string ReadTasks(const std::string& file, TaskContent& out) {
    return ReadFile(file, [&](FieldReader& r, const Json& root) {
        r.OnlyFields(root, "", {"RewardMultiplier", "Tasks"});
        out.rewardMultiplier = r.Int(root, "", "RewardMultiplier", 2, true, 1, 10);
        out.tasks.clear();
        List(r, root, "", "Tasks", 1, MaxTaskCount, [&](const Json& o, const std::string& p) {
            TaskData& t = out.tasks.emplace_back();
            r.OnlyFields(o, p, {"TaskDescription", "Reward", "CurrencyIconIndex", "MaxTaskValue", "TaskTypeIndex"});
            t.TaskDescription = r.Text(o, p, "TaskDescription", true);
            t.Reward = r.Int(o, p, "Reward", 0, true, 1, 1'000'000);
            t.CurrencyIconIndex = r.Int(o, p, "CurrencyIconIndex", 0, true, 0, 1);
            t.MaxTaskValue = r.Int(o, p, "MaxTaskValue", 1, true, 1, 1000);
            t.TaskTypeIndex = r.Int(o, p, "TaskTypeIndex", 0, true, 0, 2);
        });
    });
}

std::string ReadVote(const std::string& file, VoteContent& out, const std::string& artDir) {
    return ReadFile(file, [&](FieldReader& r, const Json& root) {
        r.OnlyFields(root, "", {"CashVoteAllow", "CashReward", "CashMultiplier", "GemsVoteAllow", "GemsReward",
                                "GemsMultiplier", "Options"});
        out.cashVoteAllow = r.Int(root, "", "CashVoteAllow", 5, true, 1, 100);
        out.cashReward = r.Int(root, "", "CashReward", 50, true, 1, 1'000'000);
        out.cashMultiplier = r.Int(root, "", "CashMultiplier", 2, true, 1, 10);
        out.gemsVoteAllow = r.Int(root, "", "GemsVoteAllow", 5, true, 1, 100);
        out.gemsReward = r.Int(root, "", "GemsReward", 5, true, 1, 1'000'000);
        out.gemsMultiplier = r.Int(root, "", "GemsMultiplier", 2, true, 1, 10);
        out.options.clear();
        List(r, root, "", "Options", VoteOptionCount, VoteOptionCount, [&](const Json& o, const std::string& p) {
            VoteOption& v = out.options.emplace_back();
            r.OnlyFields(o, p, {"VoteIcon", "MinVoteValue", "MaxVoteValue"});
            Picture(r, o, p, "VoteIcon", v.icon, artDir);
            v.minVoteValue = r.Int(o, p, "MinVoteValue", 0, true, 0, 1'000'000);
            v.maxVoteValue = r.Int(o, p, "MaxVoteValue", 1, true, 1, 1'000'000);
            // The upper bound is exclusive, so equal bounds would leave nothing to draw: 5 and 6
            // allow just 5, while 5 and 5 are refused.
            if (!r.Failed() && v.maxVoteValue <= v.minVoteValue)
                r.Fail(FieldReader::Join(p, "MaxVoteValue"), "expected a number above MinVoteValue");
        });
    });
}

std::string ReadStore(const std::string& file, StoreContent& out, const std::string& artDir) {
    return ReadFile(file, [&](FieldReader& r, const Json& root) {
        r.OnlyFields(root, "", {"FreeCash", "FreeCashIcon", "FreeGems", "FreeGemsIcon"});
        out.freeCash = r.Int(root, "", "FreeCash", 100, true, 1, 1'000'000);
        Picture(r, root, "", "FreeCashIcon", out.freeCashIcon, artDir);
        out.freeGems = r.Int(root, "", "FreeGems", 10, true, 1, 1'000'000);
        Picture(r, root, "", "FreeGemsIcon", out.freeGemsIcon, artDir);
    });
}

std::string ReadFeatureContent(const std::string& assetsDir, FeatureContentData& out) {
    const fs::path data = fs::path(assetsDir) / "data";
    const std::string art = (fs::path(assetsDir) / "art").string();
    // The braces are evaluated in full, left to right, before the loop starts. All five files are
    // therefore read even when the first is faulty, and the error returned is the first in this
    // order.
    for (std::string error : {ReadDailyReward((data / "daily_reward.json").string(), out.dailyReward, art),
                              ReadSpinWheel((data / "spin_wheel.json").string(), out.spinWheel, art),
                              ReadTasks((data / "tasks.json").string(), out.tasks),
                              ReadVote((data / "vote.json").string(), out.vote, art),
                              ReadStore((data / "store.json").string(), out.store, art)})
        if (!error.empty()) return error;
    return "";
}

namespace {
// Data and fault live together so that a reset drops both at once. With a fault, the data stays at
// its defaults.
struct Loaded {
    FeatureContentData data;
    std::string error;
};
// Null means not loaded yet, or reset. As a local static the pointer is created on first use, so
// it is ready even if another static object asks for content during start-up.
std::unique_ptr<Loaded>& Held() {
    static std::unique_ptr<Loaded> held;
    return held;
}
} // namespace

const FeatureContentData& FeatureContent::Get() {
    auto& held = Held();
    if (held) return held->data;
    // Set before the files are read: a failed load also counts as done, so later calls return the
    // defaults without reading or printing again.
    held = std::make_unique<Loaded>();
    const std::string assets = Catalogue::AssetsDir();
    // Filled apart from the held data, so that a fault in the fourth file does not leave three
    // loaded files mixed with defaults.
    FeatureContentData data;
    held->error = assets.empty() ? "feature content: no assets folder" : ReadFeatureContent(assets, data);
    if (held->error.empty()) held->data = std::move(data);
    else std::fprintf(stderr, "runway: %s\n", held->error.c_str());
    return held->data;
}

const std::string& FeatureContent::Error() {
    // Forces the load first, so an empty text means that it succeeded and never that it has not
    // happened yet.
    Get();
    return Held()->error;
}

void FeatureContent::Reset() {
    // References obtained from Get and Error end here and must be fetched again.
    Held().reset();
}

} // namespace game::features
