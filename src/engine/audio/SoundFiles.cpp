/*
 * Turns a sound name into a file path and works out a file's length without decoding samples.
 * ReadSoundLength picks a parser by the first four bytes, not the extension; the WAV parser walks
 * the chunks from the front, the Ogg one reads the first page and the tail. Failures of either
 * come back through Fail as nullopt plus a reason.
 */
#include "engine/audio/SoundFiles.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// Only these four spellings count: "a.Wav" or "door.open" is taken as having no known extension,
// and ResolveSoundFile then tries "door.open.wav" first.
bool HasExtension(const std::string& name) {
    const auto ext = std::filesystem::path(name).extension().string();
    return ext == ".wav" || ext == ".ogg" || ext == ".WAV" || ext == ".OGG";
}

// Builds the value lowest byte first whatever the machine's byte order: 44 AC 00 00 in hex gives
// 0xAC44, which is 44100.
uint32_t U32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}
int64_t I64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return int64_t(v);
}

std::optional<double> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::optional<double> WavLength(std::ifstream& in, std::string* error) {
    unsigned char head[12];
    // The caller has already read four bytes to choose the parser.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAVE file");
    uint32_t byteRate = 0;
    bool haveFormat = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                return Fail(error, "truncated format chunk");
            const uint16_t channels = U16(fmt + 2);
            const uint32_t rate = U32(fmt + 4);
            byteRate = U32(fmt + 8);
            if (channels == 0 || rate == 0 || byteRate == 0)
                return Fail(error, "format chunk with no channels or rate");
            haveFormat = true;
            // Sixteen bytes are already read, and chunks are padded to an even size: a size of 18
            // skips 2 more, 17 skips 1 plus the pad byte.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "data before the format chunk");
            // The size comes from the chunk header and the samples are not read: 176400 bytes at
            // 88200 bytes a second give 2 seconds.
            return double(size) / double(byteRate);
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<double> OggLength(std::ifstream& in, std::string* error) {
    // The first page carries the Vorbis identification header (sample rate); the last
    // page's granule position is the number of samples.
    unsigned char page[27 + 255];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(page), 27)) return Fail(error, "truncated Ogg page");
    const int segments = page[26];
    unsigned char table[255];
    if (!in.read(reinterpret_cast<char*>(table), segments)) return Fail(error, "truncated Ogg page");
    unsigned char ident[30];
    if (!in.read(reinterpret_cast<char*>(ident), 30) || ident[0] != 1 ||
        std::memcmp(ident + 1, "vorbis", 6) != 0)
        return Fail(error, "not an Ogg Vorbis stream");
    // The rate follows the type byte, "vorbis", a four-byte version and a channel byte: 1 + 6 + 4
    // + 1 = 12.
    const uint32_t rate = U32(ident + 12);
    if (rate == 0) return Fail(error, "Vorbis header with no sample rate");

    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    // An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so this tail is long enough to
    // hold the whole last page.
    const std::streamoff tail = std::min<std::streamoff>(fileSize, 65536);
    std::string buf(size_t(tail), '\0');
    in.seekg(fileSize - tail);
    if (!in.read(buf.data(), tail)) return Fail(error, "cannot read the end of the file");
    const size_t last = buf.rfind("OggS");
    // The position fills bytes 6 to 13 of the page, hence 14 bytes from its start.
    if (last == std::string::npos || last + 14 > buf.size()) return Fail(error, "no final Ogg page");
    const int64_t granule = I64(reinterpret_cast<const unsigned char*>(buf.data()) + last + 6);
    if (granule < 0) return Fail(error, "final Ogg page without a position");
    return double(granule) / double(rate);
}

} // namespace

std::string ResolveSoundFile(const std::string& assetsDir, const std::string& name,
                             std::vector<std::string>* tried) {
    namespace fs = std::filesystem;
    if (name.empty()) return "";
    const std::string relative = name.rfind("sounds/", 0) == 0 ? name : "sounds/" + name;
    std::vector<std::string> candidates;
    if (HasExtension(name)) {
        candidates.push_back(relative);
    } else {
        candidates.push_back(relative + ".wav");
        candidates.push_back(relative + ".ogg");
    }
    for (const auto& c : candidates) {
        const std::string path = (fs::path(assetsDir) / c).string();
        if (tried) tried->push_back(path);
        std::error_code ec;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // checked just leads to the next candidate.
        if (fs::is_regular_file(path, ec)) return path;
    }
    return "";
}

std::optional<double> ReadSoundLength(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open the file");
    char magic[4];
    if (!in.read(magic, 4)) return Fail(error, "empty or truncated file");
    if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in, error);
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in, error);
    return Fail(error, "neither a WAV nor an Ogg file");
}

} // namespace engine
