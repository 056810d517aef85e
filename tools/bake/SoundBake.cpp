#include "SoundBake.h"

#include "Applause.h"
#include "Loudness.h"
#include "Shell.h"
#include "SpokenNames.h"
#include "content/AreaCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

namespace {

using engine::SampleRange;

// -R seeds sox's noise the same on every run; -s fixes the Ogg stream serial. Both keep a
// second bake byte-identical.
const std::string kSox = "sox -R -D -V1 ";
const std::string kTrim = " silence 1 0.01 0.5%";

/// Sample rate and Vorbis quality (oggenc -q) of a clip.
struct ClipFormat {
    int rate;
    int quality;
};
// eSpeak's voice has little above 7 kHz (its fricatives and top formant reach it): 16 kHz
// keeps all of it, and Vorbis quality 0 is the lowest that keeps the band (at -1 the encoder
// cuts at 6.5 kHz and what remains above 4 kHz is mostly its own noise).
constexpr ClipFormat kSpeech{16000, 0};
// Clicks, chimes and claps are broad-band.
constexpr ClipFormat kEffect{22050, 2};

/// A clip's loudness (LUFS) and the ceiling of its peaks (dBFS, before encoding).
struct ClipLevel {
    double loudness;
    double ceiling;
};
// Every name as loud as the others. Vorbis's coding error lifts a peak by up to 1.5 dB: a
// ceiling of -5 keeps the decoded names under -3 dBFS.
constexpr ClipLevel kNameLevel{-20, -5};
// The effects around the names: the click of a switch well below them, the chime of a
// placed piece a little above, the applause at the end about as loud.
constexpr ClipLevel kClickLevel{-27, -1};
constexpr ClipLevel kChimeLevel{-17, -1};
constexpr ClipLevel kApplauseLevel{-20, -1};
// Each clip fades out over its last 30 ms, so that it ends in silence however it is played.
constexpr double kFadeSeconds = 0.03;

/// Encodes `input` (oggenc's input options and file) into `file` below the assets.
void encode(AssetFolder& assets, const std::string& input, const std::string& file, int quality) {
    const std::filesystem::path out = assets.root() / file;
    std::filesystem::create_directories(out.parent_path());
    run("oggenc -Q -q " + std::to_string(quality) + " -s 1 -o " + quoted(out.string()) + " " +
        input);
}

/// oggenc's options for a raw clip of 16-bit mono samples.
std::string rawInput(const std::filesystem::path& raw, ClipFormat format) {
    return "-r -B 16 -C 1 -R " + std::to_string(format.rate) + " " + quoted(raw.string());
}

void writeRawSamples(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    std::vector<char> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto u = static_cast<std::uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<char>(u & 0xff);
        bytes[2 * i + 1] = static_cast<char>(u >> 8);
    }
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Makes a clip from `soxInput` (a file or a synthesiser) through sox's `effects`, its leading
/// silence trimmed, levelled and faded out: 16-bit samples at the format's rate.
std::vector<std::int16_t> makeClip(const std::filesystem::path& scratch,
                                   const std::string& soxInput, const std::string& effects,
                                   ClipFormat format, ClipLevel level) {
    const std::filesystem::path raw = scratch / "clip.f32";
    run(kSox + soxInput + " -t f32 -c 1 -r " + std::to_string(format.rate) + " " +
        quoted(raw.string()) + " " + effects + kTrim);
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    levelClip(samples, format.rate, level.loudness, level.ceiling, kFadeSeconds);
    std::vector<std::int16_t> clip(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        clip[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    }
    return clip;
}

/// Makes an effect from a sox input and lists it under `key`.
void bake(AssetFolder& assets, const std::filesystem::path& scratch, const std::string& key,
          const std::string& soxInput, const std::string& effects, ClipLevel level) {
    const std::filesystem::path raw = scratch / "clip.raw";
    writeRawSamples(raw, makeClip(scratch, soxInput, effects, kEffect, level));
    const std::string file = "sounds/" + key + ".ogg";
    encode(assets, rawInput(raw, kEffect), file, kEffect.quality);
    assets.addSound(key, file);
}

/// The applause as a raw float file for sox: the claps come from the baker, the room from sox.
std::string applauseInput(const std::filesystem::path& scratch) {
    const std::filesystem::path raw = scratch / "applause.f32";
    const std::vector<float> samples = applause(kEffect.rate, 3.0);
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return "-t f32 -r " + std::to_string(kEffect.rate) + " -c 1 " + quoted(raw.string());
}

/// Speaks `name` into `wav` and fails when what espeak-ng says is not the name's reviewed
/// pinyin.
void speak(const std::string& name, const std::filesystem::path& wav) {
    std::string phonemes = output(speakingCommand(name, wav));
    phonemes.erase(phonemes.find_last_not_of(" \n") + 1);
    if (const auto fault = transcriptionFault(name, phonemes)) {
        throw std::runtime_error("spoken name " + name + " (\"" + spokenText(name) + "\" read as " +
                                 phonemes + "): " + *fault);
    }
}

/// A mode's spoken names in one Ogg Vorbis file: one set of Vorbis headers (some 3.4 KB,
/// which do not compress) instead of one a name.
struct SpokenBank {
    std::string file;
    std::vector<SampleRange> ranges; // by area index
};

/// Samples of silence before, between and after the names of a bank: two of
/// Vorbis's long blocks (1024 samples in these files), so that no block holds two names and the
/// coding error of one never reaches into another's range.
constexpr std::size_t kBankGap = 2048;

/// Speaks every name of every mode that has names of its own into that mode's bank
/// (sounds/MODE/names.ogg). Indexed by mode; a mode that borrows its areas has no bank.
std::vector<SpokenBank> bakeSpokenNames(AssetFolder& assets, const std::filesystem::path& scratch) {
    const std::filesystem::path spoken = scratch / "spoken.wav";
    const std::filesystem::path bankRaw = scratch / "bank.raw";
    std::vector<SpokenBank> banks(content::kModeCount);
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        if (content::modeInfo(mode).areasOf != mode) {
            continue;
        }
        SpokenBank& bank = banks[static_cast<std::size_t>(mode)];
        bank.file = "sounds/" + std::to_string(mode) + "/names.ogg";
        std::vector<std::int16_t> samples(kBankGap, 0);
        for (int i = 0; i < content::areaCount(mode); ++i) {
            speak(std::string(content::areaName(mode, i, content::Language::Chinese)), spoken);
            // espeak-ng speaks up to full scale, and its resampling would clip a few peaks;
            // it ends every name with some 0.4 s of silence.
            const std::vector<std::int16_t> name =
                makeClip(scratch, quoted(spoken.string()),
                         "gain -6 reverse silence 1 0.01 0.5% reverse", kSpeech, kNameLevel);
            bank.ranges.push_back({samples.size(), name.size()});
            samples.insert(samples.end(), name.begin(), name.end());
            samples.insert(samples.end(), kBankGap, 0);
        }
        writeRawSamples(bankRaw, samples);
        encode(assets, rawInput(bankRaw, kSpeech), bank.file, kSpeech.quality);
    }
    return banks;
}

} // namespace

void bakeSounds(AssetFolder& assets) {
    const std::filesystem::path scratch = scratchFolder("sounds");
    // A short soft click: a damped low tick.
    bake(assets, scratch, "switch", "-n -r 22050 -c 1",
         "synth 0.18 sine 620 fade q 0.002 0.18 0.17", kClickLevel);
    // A short bright chime: two plucked notes a fifth apart, the second a little later.
    bake(assets, scratch, "3OK", "-n -r 22050 -c 2",
         "synth 0.7 pluck 1046.5 pluck 1568 delay 0 0.09 remix - fade 0 0.7 0.5", kChimeLevel);
    // Applause: the crowd's claps in a small room, without the rumble below the claps.
    bake(assets, scratch, "3hakusyu", applauseInput(scratch), "highpass 300 reverb 20 50 30",
         kApplauseLevel);
    const std::vector<SpokenBank> banks = bakeSpokenNames(assets, scratch);
    // The spoken names are Chinese, under the prefix of that language's voice.
    const std::string voice(content::languageInfo(content::Language::Chinese).voice);
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            const SpokenBank& bank = banks[static_cast<std::size_t>(base.mode)];
            const SampleRange range = bank.ranges[static_cast<std::size_t>(base.index)];
            assets.addSound(std::to_string(mode) + "/" + voice + std::to_string(i), bank.file,
                            range);
            if (content::modeInfo(mode).countries && base.mode == mode) {
                // The hint speaks countries by their own mode's index.
                assets.addSound(voice + std::to_string(i), bank.file, range);
            }
        }
    }
}

} // namespace bake
