#include "SoundBake.h"

#include "Applause.h"
#include "Shell.h"
#include "SpokenNames.h"
#include "content/AreaCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

namespace {

using engine::SampleRange;

// -R seeds sox's noise and dither the same on every run; -s fixes the Ogg stream serial.
// Both keep a second bake byte-identical.
const std::string kSox = "sox -R -D -V1 ";
const std::string kTrim = " silence 1 0.01 0.5%";

/// Sample rate, Vorbis quality (oggenc -q) and peak level (dBFS, before encoding) of a clip.
struct ClipFormat {
    int rate;
    int quality;
    int peak;
};
// eSpeak's voice has little above 7 kHz (its fricatives and top formant reach it): 16 kHz
// keeps all of it, and Vorbis quality 0 is the lowest that keeps the band (at -1 the encoder
// cuts at 6.5 kHz and what remains above 4 kHz is mostly its own noise). Its coding error
// lifts peaks by up to 1 dB: at -1 dBFS some names would clip when decoded.
constexpr ClipFormat kSpeech{16000, 0, -3};
// Clicks, chimes and claps are broad-band.
constexpr ClipFormat kEffect{22050, 2, -1};

/// Encodes `input` (oggenc's input options and file) into `file` below the assets.
void encode(AssetFolder& assets, const std::string& input, const std::string& file, int quality) {
    const std::filesystem::path out = assets.root() / file;
    std::filesystem::create_directories(out.parent_path());
    run("oggenc -Q -q " + std::to_string(quality) + " -s 1 -o " + quoted(out.string()) + " " +
        input);
}

/// The sox command that makes a clip from `soxInput` (a file or a synthesiser) into `out`
/// (its type from the name, or a sox type option before it).
std::string clipCommand(const std::string& soxInput, const std::string& out,
                        const std::string& effects, ClipFormat format) {
    return kSox + soxInput + " -b 16 -c 1 -r " + std::to_string(format.rate) + " " + out + " " +
           effects + kTrim + " norm " + std::to_string(format.peak);
}

/// Makes a clip from a sox input and lists it under `key`.
void bake(AssetFolder& assets, const std::filesystem::path& scratch, const std::string& key,
          const std::string& soxInput, const std::string& effects, ClipFormat format) {
    const std::filesystem::path wav = scratch / "clip.wav";
    run(clipCommand(soxInput, quoted(wav.string()), effects, format));
    const std::string file = "sounds/" + key + ".ogg";
    encode(assets, quoted(wav.string()), file, format.quality);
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

/// Little-endian 16-bit samples from a raw file.
std::vector<std::int16_t> rawSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return samples;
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

/// Speaks every name of every mode that has names of its own into that mode's bank
/// (sounds/MODE/names.ogg). Indexed by mode; a mode that borrows its areas has no bank.
std::vector<SpokenBank> bakeSpokenNames(AssetFolder& assets, const std::filesystem::path& scratch) {
    const std::filesystem::path spoken = scratch / "spoken.wav";
    const std::filesystem::path clip = scratch / "name.raw";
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
            // espeak-ng ends every name with some 0.4 s of silence.
            run(clipCommand(quoted(spoken.string()), "-t s16 " + quoted(clip.string()),
                            "reverse silence 1 0.01 0.5% reverse", kSpeech));
            const std::vector<std::int16_t> name = rawSamples(clip);
            bank.ranges.push_back({samples.size(), name.size()});
            samples.insert(samples.end(), name.begin(), name.end());
            samples.insert(samples.end(), kBankGap, 0);
        }
        writeRawSamples(bankRaw, samples);
        encode(assets,
               "-r -B 16 -C 1 -R " + std::to_string(kSpeech.rate) + " " + quoted(bankRaw.string()),
               bank.file, kSpeech.quality);
    }
    return banks;
}

} // namespace

void bakeSounds(AssetFolder& assets) {
    const std::filesystem::path scratch = scratchFolder("sounds");
    // A short soft click: a damped low tick.
    bake(assets, scratch, "switch", "-n -r 22050 -c 1",
         "synth 0.18 sine 620 fade q 0.002 0.18 0.17 vol 0.5", kEffect);
    // A short bright chime: two plucked notes a fifth apart, the second a little later.
    bake(assets, scratch, "3OK", "-n -r 22050 -c 2",
         "synth 0.7 pluck 1046.5 pluck 1568 delay 0 0.09 remix - fade 0 0.7 0.5", kEffect);
    // Applause: the crowd's claps in a small room, without the rumble below the claps.
    bake(assets, scratch, "3hakusyu", applauseInput(scratch), "highpass 300 reverb 20 50 30",
         kEffect);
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
