// runway-save: looks into and edits the game's save (the preferences store).
//
//   runway-save [--data-dir DIR] keys | raw KEY | set-raw KEY TEXT | get TYPE KEY |
//               set TYPE KEY VALUE | export | events | notifications
//
// Exit codes: 0 done; 1 the store cannot be opened; 2 a value on the command line is
// not of its type; 3 the stored text is not a valid encoding of the type; others are
// command-line errors.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "DataFolderFiles.h"
#include "ValueText.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/persistence/GameDataSave.h"
#include "game/persistence/SaveEncoding.h"
#include "platform/os/DataDirEnvironment.h"
#include "platform/os/OsTimeZones.h"

namespace {

enum Exit { Ok = 0, StoreFailed = 1, BadValue = 2, BadStoredText = 3 };

const std::vector<std::string> Types = {"int", "bool", "string", "float", "color", "long", "intarray", "datetime"};

struct Session {
    std::string dataDir;
    std::unique_ptr<engine::IPreferences> store;
    engine::SqlitePreferences* file = nullptr; // null while there is no save yet
    bool writable = false;
    platform::OsTimeZones timeZones;
    engine::SystemClock clock{timeZones};
};

// Looking opens the save on a read-only connection, so the inspector cannot change it;
// only the commands that write (set, set-raw, get of a missing key) open it for writing,
// and then only after it has been judged sound. Unlike the game, the inspector never
// moves an unreadable save aside: it says what is wrong and leaves the file for the game
// (or the developer) to deal with.
int OpenStore(Session& session, bool forWriting) {
    const auto dir = platform::ResolveDataDir(session.dataDir);
    if (dir.path.empty()) {
        std::cerr << "runway-save: " << dir.error << "\n";
        return StoreFailed;
    }
    engine::SqliteOptions options;
    options.path = engine::DataDir::SaveFile(dir.path);
    // A command line may wait for a running game's write to finish; a frame may not.
    options.openBusyTimeoutMs = options.busyTimeoutMs = 2000;
    engine::SqlitePreferences::OpenError error;
    std::unique_ptr<engine::SqlitePreferences> file = forWriting ? engine::SqlitePreferences::TryOpen(options, &error)
                                                                 : engine::SqlitePreferences::OpenForReading(options, &error);
    if (!file && error.noSave) {
        session.store = std::make_unique<engine::MemoryPreferences>(); // nothing saved yet: an empty save
        session.file = nullptr;
        return Ok;
    }
    if (!file) {
        std::cerr << "runway-save: cannot open the save " << options.path.string() << ": " << error.message << "\n";
        if (error.contentFault)
            std::cerr << "runway-save: the file is left as it is; the game will move it aside and start afresh\n";
        return StoreFailed;
    }
    session.file = file.get();
    session.store = std::move(file);
    session.writable = forWriting;
    return Ok;
}

int WriteFailed(const Session& s) { return s.file && s.file->FailedWrites() > 0 ? StoreFailed : Ok; }

int InvalidStoredText(const std::string& type, const std::string& key, const std::string& text,
                      const std::string& gameReading) {
    std::cerr << "runway-save: the text under \"" << key << "\" is not a valid " << type << " encoding: \"" << text
              << "\"\nrunway-save: the game reads it as " << gameReading << " and leaves it as it is\n";
    return BadStoredText;
}

int Get(Session& s, const std::string& type, const std::string& key) {
    using game::SaveEncoding;
    const std::string text = s.store->GetString(key);
    // A missing key goes through the game's getter, which stores the default.
    const bool missing = text.empty();
    if (missing && !s.writable) {
        if (int rc = OpenStore(s, true); rc != Ok) return rc;
    }
    game::GameDataSave save(*s.store, s.clock);
    if (type == "int") {
        auto v = missing ? save.GetGameDataSaveInt(key) : SaveEncoding::DecodeInt(text);
        if (!v) return InvalidStoredText(type, key, text, "0");
        std::cout << *v << "\n";
    } else if (type == "long") {
        auto v = missing ? save.GetGameDataSaveLong(key) : SaveEncoding::DecodeLong(text);
        if (!v) return InvalidStoredText(type, key, text, "0");
        std::cout << *v << "\n";
    } else if (type == "bool") {
        auto v = missing ? save.GetGameDataSaveBool(key) : SaveEncoding::DecodeBool(text);
        // Shown as the game reads it, which is false for any text but "1".
        std::cout << (v && *v ? "true" : "false") << "\n";
        if (!v) return InvalidStoredText(type, key, text, "false");
    } else if (type == "string") {
        auto v = missing ? save.GetGameDataSaveString(key) : SaveEncoding::DecodeString(text);
        if (!v) return InvalidStoredText(type, key, text, "\"0\"");
        std::cout << *v << "\n";
    } else if (type == "float") {
        auto v = missing ? save.GetGameDataSaveFloat(key) : SaveEncoding::DecodeFloat(text);
        if (!v) return InvalidStoredText(type, key, text, "0");
        std::cout << savetool::FormatFloat(*v) << "\n";
    } else if (type == "color") {
        auto v = missing ? save.GetGameDataSaveColor(key) : SaveEncoding::DecodeColor(text);
        if (!v) return InvalidStoredText(type, key, text, "1,1,1,1 (white)");
        std::cout << savetool::FormatColor(*v) << "\n";
    } else if (type == "intarray") {
        auto v = missing ? save.GetGameDataSaveIntArray(key) : SaveEncoding::DecodeIntArray(text);
        if (!v) return InvalidStoredText(type, key, text, "the array {0}");
        std::cout << savetool::FormatIntArray(*v) << "\n";
    } else if (type == "datetime") {
        auto v = missing ? save.GetGameDataSaveDateTime(key) : SaveEncoding::DecodeDateTime(text, s.clock);
        if (!v) return InvalidStoredText(type, key, text, "the current local time");
        std::cout << savetool::FormatLocalDateTime(*v, s.clock) << "\n";
    }
    return WriteFailed(s);
}

int NotOfType(const std::string& type, const std::string& value, const char* expected) {
    std::cerr << "runway-save: \"" << value << "\" is not a " << type << " value (expected " << expected << ")\n";
    return BadValue;
}

int Set(Session& s, const std::string& type, const std::string& key, const std::string& value) {
    if (int rc = OpenStore(s, true); rc != Ok) return rc;
    game::GameDataSave save(*s.store, s.clock);
    if (type == "int") {
        auto v = savetool::ParseInt(value);
        if (!v) return NotOfType(type, value, "a decimal 32-bit integer");
        save.SetGameDataSaveInt(key, *v);
    } else if (type == "long") {
        auto v = savetool::ParseLong(value);
        if (!v) return NotOfType(type, value, "a decimal 64-bit integer");
        save.SetGameDataSaveLong(key, *v);
    } else if (type == "bool") {
        auto v = savetool::ParseBool(value);
        if (!v) return NotOfType(type, value, "true or false");
        save.SetGameDataSaveBool(key, *v);
    } else if (type == "string") {
        save.SetGameDataSaveString(key, value);
    } else if (type == "float") {
        auto v = savetool::ParseFloat(value);
        if (!v) return NotOfType(type, value, "a decimal number");
        save.SetGameDataSaveFloat(key, *v);
    } else if (type == "color") {
        auto v = savetool::ParseColor(value);
        if (!v) return NotOfType(type, value, "r,g,b,a with channels from 0 to 1");
        save.SetGameDataSaveColor(key, *v);
    } else if (type == "intarray") {
        auto v = savetool::ParseIntArray(value);
        if (!v) return NotOfType(type, value, "comma-separated decimal 32-bit integers");
        save.SetGameDataSaveIntArray(key, *v);
    } else if (type == "datetime") {
        auto v = savetool::ParseLocalDateTime(value, s.clock);
        if (!v) return NotOfType(type, value, "local time YYYY-MM-DDTHH:MM:SS[.fffffff] or now");
        save.SetGameDataSaveDateTime(key, *v);
    }
    return WriteFailed(s);
}

int Export(Session& s) {
    nlohmann::json all = nlohmann::json::object();
    for (const std::string& key : s.store->Keys()) all[key] = s.store->GetString(key);
    try {
        std::cout << all.dump(2) << "\n";
    } catch (const nlohmann::json::type_error&) {
        // JSON holds only UTF-8; texts written with set-raw may hold other bytes.
        std::cerr << "runway-save: some keys or texts are not UTF-8; their bad bytes are shown as U+FFFD\n";
        std::cout << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Looks into and edits a Runway Duel save."};
    app.footer(
        "TYPE is one of: int bool string float color long intarray datetime.\n"
        "Values: int and long in decimal; bool true/false; string as is; float as a decimal;\n"
        "color r,g,b,a; intarray comma-separated; datetime local time YYYY-MM-DDTHH:MM:SS[.fffffff]\n"
        "(or now on input). The local zone is the process's (TZ).\n"
        "Exit codes: 1 store cannot be opened, 2 value not of its type, 3 stored text not a valid encoding.");
    Session session;
    app.add_option("--data-dir", session.dataDir, "the data folder (default: $RUNWAY_DATA_DIR, then the user's data folder)");
    app.require_subcommand(1);

    std::string key, text, type, value;
    auto* keys = app.add_subcommand("keys", "every key, one per line, sorted");
    auto* raw = app.add_subcommand("raw", "the stored text of KEY exactly (an empty line when missing)");
    raw->add_option("KEY", key)->required();
    auto* setRaw = app.add_subcommand("set-raw", "writes TEXT under KEY as it is");
    setRaw->add_option("KEY", key)->required();
    setRaw->add_option("TEXT", text)->required();
    auto* get = app.add_subcommand("get", "decodes KEY as the game does; a missing key gets its default stored");
    get->add_option("TYPE", type)->required()->check(CLI::IsMember(Types));
    get->add_option("KEY", key)->required();
    auto* set = app.add_subcommand("set", "encodes VALUE under KEY as the game does");
    set->add_option("TYPE", type)->required()->check(CLI::IsMember(Types));
    set->add_option("KEY", key)->required();
    set->add_option("VALUE", value)->required();
    auto* exportAll = app.add_subcommand("export", "every key and its stored text as a JSON object");
    auto* events = app.add_subcommand("events", "the analytics events the game recorded, oldest first");
    auto* notifications = app.add_subcommand("notifications", "the reminders the game scheduled, and when");

    CLI11_PARSE(app, argc, argv);
    // The data folder's other files need no save.
    if (events->parsed()) return savetool::PrintEvents(session.dataDir);
    if (notifications->parsed()) return savetool::PrintNotifications(session.dataDir);

    if (int rc = OpenStore(session, setRaw->parsed()); rc != Ok) return rc;
    if (keys->parsed()) {
        for (const std::string& k : session.store->Keys()) std::cout << k << "\n";
        return Ok;
    }
    if (raw->parsed()) {
        std::cout << session.store->GetString(key) << "\n";
        return Ok;
    }
    if (setRaw->parsed()) {
        session.store->SetString(key, text);
        session.store->Flush();
        return WriteFailed(session);
    }
    if (get->parsed()) return Get(session, type, key);
    if (set->parsed()) return Set(session, type, key, value);
    if (exportAll->parsed()) return Export(session);
    return Ok;
}
