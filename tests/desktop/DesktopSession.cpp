/*
 * Starts the desktop program offscreen for a test, drives it through a script runner and answers
 * questions about the picture it drew. Taking a picture runs one frame and stores the rendered
 * image, and the pixel probes then read that stored image. The probes that take world coordinates
 * map them through the view of the app's last draw list, so a picture must be taken before they
 * are used, and again after the scene changes.
 */
#include "DesktopSession.h"

#include "engine/Log.h"
#include "game/GameHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {
// Colour distance (sum over channels) past which a pixel counts as drawn on.
constexpr int kInk = 90;
// Channel difference within which a pixel counts as the ground itself.
constexpr int kSameColor = 10;

// Runs from 0 to 765. A difference of 30 on each channel sums to 90, which is not yet past kInk.
int distance(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}
} // namespace

// Each channel is judged alone and the tolerance is included: at 10, colours that differ by 10 on
// all three channels are near, but 11 on one channel is not.
bool nearColor(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(a[c] - b[c]) > tolerance) {
            return false;
        }
    }
    return true;
}

DesktopSession::DesktopSession(const Options& options) {
    // Cleared before the program is made, so that what it logs while starting is kept for the test
    // to count.
    engine::Log::clear();
    engine::Log::setSink({});
    DesktopOptions o;
    o.assetsDir = options.assetsDir;
    o.dataDir = data_.path();
    o.deviceLanguage = options.deviceLanguage;
    o.seed = options.seed;
    o.width = options.width;
    o.height = options.height;
    o.pixelsPerMm = options.pixelsPerMm > 0
                        ? options.pixelsPerMm
                        : static_cast<float>(options.height) /
                              game::GameHost::kInterfaceSizing.unknownDensityHeightMm;
    o.offscreen = true;
    app_ = std::make_unique<DesktopApp>(o);
    EXPECT_TRUE(app_->ready()) << app_->error();
    // The runner works on the app's engine and probe, so the app must be made first and outlive
    // it; the order of the members in the class sees to that on destruction.
    runner_ = std::make_unique<game::ScriptRunner>(app_->engine(), app_->probe(), out_);
}

void DesktopSession::run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream errors;
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_EQ(runner_->run(in, errors), 0) << errors.str();
}

const RgbImage& DesktopSession::picture(const std::string& name) {
    runner_->frames(1);
    // Replaces the former picture in place: references returned earlier now show this one, and
    // pixel pointers taken from them must not be used any more.
    image_ = app_->renderImage();
    EXPECT_FALSE(image_.pixels.empty()) << "nothing was read back";
    EXPECT_TRUE(image_.writePng(data_.path() + "/" + name + ".png"));
    return image_;
}

const std::uint8_t* DesktopSession::pixelAtWorld(float x, float y) const {
    const render::View& v = app_->lastDrawList().view;
    // World y grows upwards but image rows run down, so y is measured from the view's top edge and
    // x from its left.
    const int px = static_cast<int>(std::floor((x - v.centerX + v.halfWidth) / (2 * v.halfWidth) *
                                               static_cast<float>(image_.width)));
    const int py = static_cast<int>(std::floor((v.centerY + v.halfHeight - y) / (2 * v.halfHeight) *
                                               static_cast<float>(image_.height)));
    // A point outside the view gives the nearest edge pixel.
    return image_.at(std::clamp(px, 0, image_.width - 1), std::clamp(py, 0, image_.height - 1));
}

int DesktopSession::inkAround(float x, float y, float halfWidth, float halfHeight,
                              const std::uint8_t* ground) const {
    const render::View& v = app_->lastDrawList().view;
    // One scale serves both axes, as pixels are square: 720 rows over a view 600 units high make
    // 1.2 pixels a unit.
    const float perUnit = static_cast<float>(image_.height) / (2 * v.halfHeight);
    const int x0 = static_cast<int>((x - halfWidth - v.centerX + v.halfWidth) * perUnit);
    const int x1 = static_cast<int>((x + halfWidth - v.centerX + v.halfWidth) * perUnit);
    const int y0 = static_cast<int>((v.centerY + v.halfHeight - y - halfHeight) * perUnit);
    const int y1 = static_cast<int>((v.centerY + v.halfHeight - y + halfHeight) * perUnit);
    int ink = 0;
    // The box is clipped to the image, so one wholly outside counts 0.
    for (int py = std::max(0, y0); py < std::min(image_.height, y1); ++py) {
        for (int px = std::max(0, x0); px < std::min(image_.width, x1); ++px) {
            ink += distance(image_.at(px, py), ground) > kInk ? 1 : 0;
        }
    }
    return ink;
}

double DesktopSession::shareUnlike(const std::uint8_t* ground) const {
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < image_.pixels.size(); i += 3) {
        unlike += nearColor(&image_.pixels[i], ground, kSameColor) ? 0 : 1;
    }
    return static_cast<double>(unlike) / static_cast<double>(image_.pixels.size() / 3);
}

engine::ObjectRef DesktopSession::object(const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::ObjectRef root : app_->engine().scene().roots()) {
        if (root.name() != rootName) {
            continue;
        }
        engine::ObjectRef at = root;
        // Takes one name a turn. For "SETTING/TitleText" the slash is at 7 and the name starts at
        // 8; with no further slash, substr runs to the end and the loop stops. A missing child
        // gives an empty reference, which also ends it.
        for (auto from = slash; at && from != std::string::npos;) {
            const auto next = path.find('/', from + 1);
            at = at.findChild(path.substr(from + 1, next - from - 1));
            from = next;
        }
        return at;
    }
    return {};
}
