#include "SoundBake.h"

#include "Shell.h"
#include "content/AreaCatalogue.h"

namespace bake {

namespace {

// -R seeds sox's noise and dither the same on every run; -s fixes the Ogg stream serial.
// Both keep a second bake byte-identical.
const std::string kSox = "sox -R -D -V1 ";
const std::string kFinish = " silence 1 0.01 0.5% norm -1";

void encode(AssetFolder& assets, const std::filesystem::path& wav, const std::string& file) {
    const std::filesystem::path out = assets.root() / file;
    std::filesystem::create_directories(out.parent_path());
    run("oggenc -Q -q 2 -s 1 -o " + quoted(out.string()) + " " + quoted(wav.string()));
}

/// Makes a clip from a sox input (a file or a synthesiser) and lists it under `key`.
void bake(AssetFolder& assets, const std::filesystem::path& scratch, const std::string& key,
          const std::string& soxInput, const std::string& effects) {
    const std::filesystem::path wav = scratch / "clip.wav";
    run(kSox + soxInput + " -b 16 -c 1 -r 22050 " + quoted(wav.string()) + " " + effects + kFinish);
    const std::string file = "sounds/" + key + ".ogg";
    encode(assets, wav, file);
    assets.addSound(key, file);
}

} // namespace

void bakeSounds(AssetFolder& assets) {
    const std::filesystem::path scratch = scratchFolder("sounds");
    // A short soft click: a damped low tick.
    bake(assets, scratch, "switch", "-n -r 22050 -c 1",
         "synth 0.18 sine 620 fade q 0.002 0.18 0.17 vol 0.5");
    // A short bright chime: two plucked notes a fifth apart, the second a little later.
    bake(assets, scratch, "3OK", "-n -r 22050 -c 2",
         "synth 0.7 pluck 1046.5 pluck 1568 delay 0 0.09 remix - fade 0 0.7 0.5");
    // Applause: band-passed noise broken into irregular claps by two tremolos.
    bake(assets, scratch, "3hakusyu", "-n -r 22050 -c 1",
         "synth 3 pinknoise tremolo 11 95 tremolo 6.7 70 highpass 600 lowpass 6000 fade 0.3 3 1");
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
            run("espeak-ng -v cmn -s 150 -w " + quoted(spoken.string()) + " " +
                quoted(std::string(content::areaName(mode, i, language))));
            bake(assets, scratch, key, quoted(spoken.string()), "");
            if (content::modeInfo(mode).countries) {
                // The hint speaks countries by their own mode's index.
                assets.addSound(voice + std::to_string(i), baseFile);
            }
        }
    }
}

} // namespace bake
