// SDL audio opened off the start path: silent until the device is open, a failed open
// logged and harmless, and closing whatever state the opening reached.

#include "platform/sdl/SdlAudio.h"

#include "engine/Log.h"
#include "support/engine/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// Looks only at the start of each line: rfind with position 0 can match at index 0 and nowhere
// else, so a line that merely contains the text does not count.
bool logged(const std::string& start) {
    for (const std::string& line : engine::Log::lines()) {
        if (line.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

// SDL reads the audio driver's name when its audio starts; "dummy" needs no sound card.
struct AudioDriver {
    // The last argument, 1, replaces a value already in the environment. Must be constructed
    // before SDL's audio starts.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

} // namespace

TEST(SdlAudio, SilentUntilOpenedOnItsThreadThenPlays) {
    const AudioDriver driver("dummy");
    // Zero starts no SDL subsystem, so the audio is left for SdlAudio to start on its own.
    ASSERT_EQ(SDL_Init(0), 0);
    engine::Log::clear();
    // Declared outside the block so that it outlives the audio it is passed to.
    engine::SoundPlayer player;
    const engine::SoundClip clip{"0/c1", std::string(TERRAGRID_ASSETS_DIR) + "/sounds/0/names.ogg",
                                 engine::SampleRange{2048, 4000}};
    {
        SdlAudio audio;
        audio.start(player, &clip); // before the opening: not heard, and no harm
        EXPECT_FALSE(audio.open());
        audio.startOpening();
        audio.startOpening(); // once is enough
        // The opening runs on another thread, so the test polls: at most 500 waits of 10 ms, about
        // 5 seconds, ending as soon as the device is open.
        for (int i = 0; i < 500 && !audio.open(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(audio.open());
        audio.start(player, &clip);
        audio.stop(player);
    }
    // Checked after the block, so a line logged while closing would be caught too.
    EXPECT_FALSE(logged("sound: ")) << "the dummy device opens and the clip decodes";
    SDL_Quit();
}

TEST(SdlAudio, AFailedOpenIsLoggedAndLeavesTheGameSilent) {
    const AudioDriver driver("no-such-driver");
    ASSERT_EQ(SDL_Init(0), 0);
    engine::Log::clear();
    engine::SoundPlayer player;
    {
        SdlAudio audio;
        audio.startOpening();
    } // waits for the opening to give up
    EXPECT_TRUE(logged("sound: no audio")) << "the failure is logged";
    SDL_Quit();
}

TEST(SdlAudio, ADamagedSoundIsLoggedOnceAndTheRestPlayOn) {
    const AudioDriver driver("dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    engine::Log::clear();
    TempDir folder;
    std::ifstream in(std::string(TERRAGRID_ASSETS_DIR) + "/sounds/switch.ogg", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Flips four bits of one byte a third of the way in. The length stays the same, but the Ogg
    // page holding the byte no longer matches its checksum.
    bytes[bytes.size() / 3] ^= 0x5A;
    const std::string damaged = folder.write("switch.ogg", bytes);
    engine::SoundPlayer player;
    const engine::SoundClip whole{"switch", damaged, std::nullopt};
    // Another clip over the same damaged file, this one with a range, so that "once" is tested per
    // file and not per clip.
    const engine::SoundClip part{"part", damaged, engine::SampleRange{0, 100}};
    const engine::SoundClip good{"0/c1", std::string(TERRAGRID_ASSETS_DIR) + "/sounds/0/names.ogg",
                                 engine::SampleRange{2048, 4000}};
    {
        SdlAudio audio;
        audio.startOpening();
        for (int i = 0; i < 500 && !audio.open(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(audio.open());
        for (int click = 0; click < 3; ++click) {
            audio.start(player, &whole);
            audio.start(player, &part);
        }
        audio.start(player, &good);
    }
    const auto& lines = engine::Log::lines();
    // Three clicks start two clips each, six starts of the damaged file, yet one line is expected.
    // The good clip must add none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("sound: "); }),
              1);
    EXPECT_TRUE(logged("sound: " + damaged + " is damaged (a page whose checksum is wrong"));
    SDL_Quit();
}
