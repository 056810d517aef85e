// Edges are smoothed a band of rows at a time: the bands must meet without a seam and
// cover every row, as one pass over the whole would.

#include "DesktopSession.h"

#include "render/gl/EdgeSmoothing.h"
#include "render/gl/MultisampleTarget.h"
#include "render/gl/ShaderBuild.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 200, kHeight = 122;

// Thin slanted wedges, dark on light, from the bottom to the top of a kWidth x kHeight grid:
// every row has edges to smooth.
class Wedges {
  public:
    Wedges() {
        std::string error;
        program_ = render::buildProgram(
            "attribute vec2 a_position; void main() { gl_Position = vec4(a_position, 0, 1); }",
            "precision mediump float; void main() { gl_FragColor = vec4(0.1, 0.2, 0.3, 1); }",
            {{0, "a_position"}}, error);
        EXPECT_NE(program_, 0u) << error;
        for (float x = -0.9f; x < 0.9f; x += 0.3f) {
            corners_.insert(corners_.end(), {x, -1, x + 0.05f, -1, x + 0.25f, 1});
        }
    }
    ~Wedges() { glDeleteProgram(program_); }

    // The grid's pixels `drawn`, their corner at the bound framebuffer's.
    void draw(const render::EdgeSmoothing::Pixels& drawn) const {
        glViewport(-drawn.x0, -drawn.y0, kWidth, kHeight);
        glClearColor(0.9f, 0.9f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glUseProgram(program_);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        for (GLuint other = 1; other < 5; ++other) {
            glDisableVertexAttribArray(other);
        }
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size() / 2));
    }

  private:
    GLuint program_ = 0;
    std::vector<float> corners_;
};

// `area` of the wedges smoothed onto a cleared kWidth x kHeight target, moved by `shift`
// pixels, with the texture fitted for a screen `fitHeight` rows high.
std::vector<std::uint8_t> smoothed(const Wedges& wedges, int fitHeight,
                                   const render::EdgeSmoothing::Pixels& area, int shift) {
    render::MultisampleTarget target(kWidth, kHeight, 0);
    EXPECT_TRUE(target.valid()) << target.error();
    target.bind();
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    render::EdgeSmoothing smoothing;
    EXPECT_TRUE(smoothing.valid()) << smoothing.error();
    smoothing.fit(kWidth, fitHeight);
    smoothing.smooth(area, {0, 0, kWidth, kHeight}, shift, shift,
                     [&](const render::EdgeSmoothing::Pixels& drawn) { wedges.draw(drawn); });
    return target.readRgb();
}

} // namespace

TEST(EdgeSmoothing, BandsMeetAsOnePassOverTheWholeWould) {
    using render::EdgeSmoothing;
    DesktopSession session; // for a current GL context
    const Wedges wedges;
    struct Case {
        const char* what;
        EdgeSmoothing::Pixels area;
        int shift;
    };
    const Case cases[] = {{"the whole grid", {0, 0, kWidth, kHeight}, 0},
                          {"a part, moved", {30, 7, 170, 101}, 9}};
    const int bandRows = (kHeight + EdgeSmoothing::kBands - 1) / EdgeSmoothing::kBands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fitted for a screen four times as high, the texture takes the area in one band.
        const std::vector<std::uint8_t> whole = smoothed(wedges, 4 * kHeight, c.area, c.shift);
        const std::vector<std::uint8_t> bands = smoothed(wedges, kHeight, c.area, c.shift);
        ASSERT_EQ(whole.size(), bands.size());
        long magenta = 0, differing = 0, atBandEdges = 0;
        for (std::size_t i = 0; i < whole.size(); i += 3) {
            int most = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                most = std::max(most, std::abs(whole[i + k] - bands[i + k]));
            }
            magenta += whole[i] == 255 && whole[i + 1] == 0 && whole[i + 2] == 255;
            if (most <= 8) {
                continue;
            }
            ++differing;
            // Rows from the bottom, of the grid.
            const int row = kHeight - 1 - static_cast<int>(i / 3 / kWidth) - c.shift - c.area.y0;
            atBandEdges += std::min(row % bandRows, bandRows - 1 - row % bandRows) <= 1;
        }
        // A sample between texels rounds a little differently in a texture of another height,
        // now and then tipping the blend an edge pixel takes; a seam tips the pixels of the
        // wedges' every edge in the rows where two bands meet.
        EXPECT_LT(differing, static_cast<long>(whole.size() / 3 / 200));
        EXPECT_LE(atBandEdges, 3) << "the bands show a seam";
        // What lies outside the area keeps the target's colour.
        const long outside = static_cast<long>(kWidth) * kHeight -
                             static_cast<long>(c.area.x1 - c.area.x0) * (c.area.y1 - c.area.y0);
        EXPECT_EQ(magenta, outside);
    }
}
