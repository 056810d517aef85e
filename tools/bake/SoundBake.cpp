#include "SoundBake.h"

#include "Applause.h"
#include "Shell.h"
#include "SpokenNames.h"
#include "content/AreaCatalogue.h"

#include <fstream>
#include <stdexcept>

namespace bake {

namespace {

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

void encode(AssetFolder& assets, const std::filesystem::path& wav, const std::string& file,
            int quality) {
    const std::filesystem::path out = assets.root() / file;
    std::filesystem::create_directories(out.parent_path());
    run("oggenc -Q -q " + std::to_string(quality) + " -s 1 -o " + quoted(out.string()) + " " +
        quoted(wav.string()));
}

/// Makes a clip from a sox input (a file or a synthesiser) and lists it under `key`.
void bake(AssetFolder& assets, const std::filesystem::path& scratch, const std::string& key,
          const std::string& soxInput, const std::string& effects, ClipFormat format) {
    const std::filesystem::path wav = scratch / "clip.wav";
    run(kSox + soxInput + " -b 16 -c 1 -r " + std::to_string(format.rate) + " " +
        quoted(wav.string()) + " " + effects + kTrim + " norm " + std::to_string(format.peak));
    const std::string file = "sounds/" + key + ".ogg";
    encode(assets, wav, file, format.quality);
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

/// Speaks `name` into `wav` and fails when what espeak-ng says is not the name in Mandarin.
void speak(const std::string& name, const std::filesystem::path& wav) {
    const std::string text = spokenText(name);
    std::string phonemes = output("espeak-ng -v " + std::string(nameVoice()) + " -s 150 -x -w " +
                                  quoted(wav.string()) + " " + quoted(text));
    phonemes.erase(phonemes.find_last_not_of(" \n") + 1);
    if (const auto fault = transcriptionFault(name, phonemes)) {
        throw std::runtime_error("spoken name " + name + " (\"" + text + "\" read as " + phonemes +
                                 "): " + *fault);
    }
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
    const std::filesystem::path spoken = scratch / "spoken.wav";
    // The spoken names are Chinese, under the prefix of that language's voice.
    const content::Language language = content::Language::Chinese;
    const std::string voice(content::languageInfo(language).voice);
    for (int mode = 0; mode < content::kModeCount; ++mode) {
        for (int i = 0; i < content::areaCount(mode); ++i) {
            const content::AreaKey base = content::baseArea(mode, i);
            const std::string baseFile = "sounds/" + std::to_string(base.mode) + "/" + voice +
                                         std::to_string(base.index) + ".ogg";
            const std::string key = std::to_string(mode) + "/" + voice + std::to_string(i);
            if (mode != base.mode) {
                assets.addSound(key, baseFile);
                continue;
            }
            speak(std::string(content::areaName(mode, i, language)), spoken);
            // espeak-ng ends every name with some 0.4 s of silence.
            bake(assets, scratch, key, quoted(spoken.string()),
                 "reverse silence 1 0.01 0.5% reverse", kSpeech);
            if (content::modeInfo(mode).countries) {
                // The hint speaks countries by their own mode's index.
                assets.addSound(voice + std::to_string(i), baseFile);
            }
        }
    }
}

} // namespace bake
