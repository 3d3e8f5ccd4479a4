/*
 * Stands in for a sound device: it makes no sound and only records what would be playing. Clips
 * are loaded or added by name and cached; playing one fills a voice record for an effect channel
 * or the single music slot and appends to a history. Whether a voice still plays is judged against
 * the clock m_now, which moves only in Update, so without those calls no clip runs to its end.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundFiles.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace engine {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
} // namespace

NullAudioBackend::NullAudioBackend(std::string assetsDir, Log* log)
    : m_assetsDir(std::move(assetsDir)), m_log(log) {}

std::shared_ptr<const AudioClip> NullAudioBackend::AddClip(const std::string& name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(AudioClip{name, std::max(0.0f, lengthSeconds), ""});
    // A second add under the same name replaces the cached entry; holders of the earlier pointer
    // keep their clip.
    m_clips[name] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> NullAudioBackend::LoadClip(const std::string& name) {
    if (auto it = m_clips.find(name); it != m_clips.end()) return it->second;
    if (name.empty()) return nullptr;
    // With no assets folder any new non-empty name succeeds with the default length, so no files
    // are needed.
    if (m_assetsDir.empty()) return AddClip(name, defaultClipLength);

    auto fail = [&](const std::string& message) -> std::shared_ptr<const AudioClip> {
        // The lookup creates a false entry, so the first failure of a name is logged and later
        // ones are silent. The failure does not block a retry: the next LoadClip looks at the disk
        // again.
        if (!m_failed[name] && m_log) m_log->Error(message);
        m_failed[name] = true;
        return nullptr;
    };
    std::vector<std::string> tried;
    const std::string path = ResolveSoundFile(m_assetsDir, name, &tried);
    if (path.empty()) {
        std::string list;
        for (const auto& t : tried)
            list += (list.empty() ? "" : ", ") + t;
        return fail("sound \"" + name + "\": missing file (looked for " + list + ")");
    }
    std::string why;
    const auto length = ReadSoundLength(path, &why);
    if (!length) return fail("sound \"" + name + "\": cannot read " + path + ": " + why);
    auto clip = std::make_shared<AudioClip>(AudioClip{name, float(*length), path});
    m_clips[name] = clip;
    return clip;
}

float NullAudioBackend::LengthOf(const AudioClip& clip) const {
    // A clip made elsewhere (another backend, a test) keeps the length it says it has.
    if (clip.length > 0 || !clip.path.empty()) return clip.length;
    auto it = m_clips.find(clip.name);
    return it != m_clips.end() ? it->second->length : defaultClipLength;
}

VoiceId NullAudioBackend::PlayEffect(const AudioClip& clip, float volume, bool loop, int channel) {
    if (clip.name.empty() || channel >= Channels || channel < AnyChannel) return 0;
    if (channel == AnyChannel) {
        // A free channel, else the one that started longest ago.
        int oldest = 0;
        channel = -1;
        for (int i = 0; i < Channels; ++i) {
            if (!m_channels[i].Playing(m_now)) {
                channel = i;
                break;
            }
            // Ids grow with each start, so the smallest belongs to the voice started first: with
            // all channels busy and ids 7, 5, 9 leading, higher ones after, index 1 is reused.
            if (m_channels[i].id < m_channels[oldest].id) oldest = i;
        }
        if (channel < 0) channel = oldest;
    }
    Voice& v = m_channels[channel];
    // Overwriting the record drops the previous voice's id, so a caller still holding it gets
    // false from IsPlaying and 0 from VolumeOf.
    v = Voice{m_nextId++, clip.name, LengthOf(clip), Clamp01(volume), loop, m_now, false};
    m_history.push_back({clip.name, v.volume, loop, false, channel, m_now});
    return v.id;
}

VoiceId NullAudioBackend::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    if (clip.name.empty()) return 0;
    m_music = Voice{m_nextId++, clip.name, LengthOf(clip), Clamp01(volume), loop, m_now, false};
    m_history.push_back({clip.name, m_music.volume, loop, true, -1, m_now});
    return m_music.id;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    if (m_music.id == voice) return &m_music;
    for (const Voice& v : m_channels)
        if (v.id == voice) return &v;
    return nullptr;
}

void NullAudioBackend::Stop(VoiceId voice) {
    // The record stays in its slot, so VolumeOf still answers for a stopped voice until another
    // takes its place.
    if (Voice* v = Find(voice)) v->stopped = true;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->Playing(m_now);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = Clamp01(volume);
}

float NullAudioBackend::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

void NullAudioBackend::StopAllEffects() {
    for (Voice& v : m_channels)
        v.stopped = true;
}

void NullAudioBackend::StopMusic() {
    m_music.stopped = true;
}
bool NullAudioBackend::IsMusicPlaying() const {
    return m_music.Playing(m_now);
}
std::string NullAudioBackend::MusicClip() const {
    return IsMusicPlaying() ? m_music.clip : "";
}

int NullAudioBackend::PlayingEffectCount() const {
    return int(std::count_if(std::begin(m_channels), std::end(m_channels),
                             [&](const Voice& v) { return v.Playing(m_now); }));
}

void NullAudioBackend::Update(float unscaledDt) {
    // Zero and negative steps are ignored, so the clock never goes back; while paused it stands
    // still.
    if (!m_paused && unscaledDt > 0) m_now += unscaledDt;
}

} // namespace engine
