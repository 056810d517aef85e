#include "render/gl/EdgeSmoothing.h"

#include "render/gl/ShaderBuild.h"
#include "render/gl/TextureSampling.h"

#include <algorithm>

namespace render {

namespace {

constexpr GLuint kCorner = 0;

constexpr const char* kVertexSource = R"(
attribute vec2 a_corner;
uniform vec2 u_extent;
varying vec2 v_uv;
void main() {
    v_uv = (a_corner * 0.5 + 0.5) * u_extent;
    gl_Position = vec4(a_corner, 0.0, 1.0);
}
)";

// Where the brightness around a pixel changes a lot, the direction of the change gives the
// edge; two and four samples along the edge then blend it, keeping the wider blend only
// while it stays within the brightness of the neighbourhood (so that thin lines are not
// washed out). The corner samples fall between texels, each the mean of four; two of them
// tell flat areas, most of the map, which are copied as they are. Samples stop at the last
// texel drawn, as they would at the edge of a texture of the part's size.
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_frame;
uniform vec2 u_texel;
uniform vec2 u_last;
varying vec2 v_uv;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
vec4 frameAt(vec2 uv) {
    return texture2D(u_frame, min(uv, u_last));
}
float brightness(vec2 offset) {
    return dot(frameAt(v_uv + offset * u_texel).rgb, kLuma);
}
void main() {
    vec4 centre = texture2D(u_frame, v_uv);
    float c = dot(centre.rgb, kLuma);
    float ne = brightness(vec2(0.5, 0.5));
    float sw = brightness(vec2(-0.5, -0.5));
    float low = min(c, min(ne, sw));
    float high = max(c, max(ne, sw));
    if (high - low < max(0.02, high * 0.1)) {
        gl_FragColor = centre;
        return;
    }
    float nw = brightness(vec2(-0.5, 0.5));
    float se = brightness(vec2(0.5, -0.5));
    low = min(low, min(nw, se));
    high = max(high, max(nw, se));
    vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float damp = max((nw + ne + sw + se) * 0.03, 0.008);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damp);
    along = clamp(along, -6.0, 6.0) * u_texel;
    vec3 near = 0.5 * (frameAt(v_uv - along / 6.0).rgb + frameAt(v_uv + along / 6.0).rgb);
    vec3 wide = 0.5 * near + 0.25 * (frameAt(v_uv - along * 0.5).rgb +
                                     frameAt(v_uv + along * 0.5).rgb);
    float w = dot(wide, kLuma);
    gl_FragColor = vec4(w < low || w > high ? near : wide, 1.0);
}
)";

} // namespace

EdgeSmoothing::EdgeSmoothing() {
    program_ = buildProgram(kVertexSource, kFragmentSource, {{kCorner, "a_corner"}}, error_);
    if (!program_) {
        return;
    }
    texel_ = glGetUniformLocation(program_, "u_texel");
    extent_ = glGetUniformLocation(program_, "u_extent");
    last_ = glGetUniformLocation(program_, "u_last");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_frame"), 0);
    // One triangle that covers the whole screen.
    const GLfloat corners[] = {-1, -1, 3, -1, -1, 3};
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    for (Target* target : {&rows_, &columns_}) {
        glGenFramebuffers(1, &target->framebuffer);
        glGenTextures(1, &target->texture);
    }
}

EdgeSmoothing::~EdgeSmoothing() {
    if (program_) {
        glDeleteProgram(program_);
        glDeleteBuffers(1, &corners_);
        for (Target* target : {&rows_, &columns_}) {
            glDeleteFramebuffers(1, &target->framebuffer);
            glDeleteTextures(1, &target->texture);
        }
    }
}

void EdgeSmoothing::fit(int width, int height) {
    const auto band = [](int pixels) {
        return std::min(pixels, (pixels + kBands - 1) / kBands + 2 * kRead);
    };
    rows_.fittedWidth = width;
    rows_.fittedHeight = band(height);
    columns_.fittedWidth = band(width);
    // A strip as high as the screen, in one pass with the rows read round it.
    columns_.fittedHeight = height + 2 * kRead;
    for (Target* target : {&rows_, &columns_}) {
        if (target->width > 0 &&
            (target->width != target->fittedWidth || target->height != target->fittedHeight)) {
            resize(*target, target->fittedWidth, target->fittedHeight);
        }
    }
}

void EdgeSmoothing::release() {
    release(rows_);
    release(columns_);
}

void EdgeSmoothing::release(Target& target) {
    if (target.width == 0) {
        return;
    }
    // Deleted, not emptied: the framebuffer's attachment would keep the old storage.
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
    glGenFramebuffers(1, &target.framebuffer);
    glGenTextures(1, &target.texture);
    target.width = target.height = 0;
}

void EdgeSmoothing::resize(Target& target, int width, int height) {
    target.width = width;
    target.height = height;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    // Linear filtering: the samples along an edge fall between pixels.
    sampleLinearClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void EdgeSmoothing::hold(Target& target, int width, int height) {
    if (width > target.width || height > target.height) {
        // The fitted size at least, as `fit` would have made it.
        resize(target, std::max({width, target.width, target.fittedWidth}),
               std::max({height, target.height, target.fittedHeight}));
    }
}

void EdgeSmoothing::smooth(const Pixels& area, const Pixels& bounds, int shiftX, int shiftY,
                           const DrawPixels& draw) {
    if (area.x0 >= area.x1 || area.y0 >= area.y1) {
        return;
    }
    const int x0 = std::max(area.x0 - kRead, bounds.x0), x1 = std::min(area.x1 + kRead, bounds.x1);
    const int y0 = std::max(area.y0 - kRead, bounds.y0), y1 = std::min(area.y1 + kRead, bounds.y1);
    // A pass costs the rasteriser a wait for its result: a strip (a pan's) is drawn in one.
    const bool tall = y1 - y0 > rows_.fittedHeight && x1 - x0 <= columns_.fittedWidth;
    Target& target = tall ? columns_ : rows_;
    // At least a row besides those read round it.
    hold(target, x1 - x0, 2 * kRead + 1);
    const int rows = target.height - 2 * kRead;
    for (int y = area.y0; y < area.y1; y += rows) {
        const int top = std::min(y + rows, area.y1);
        const Pixels drawn{x0, std::max(y - kRead, bounds.y0), x1,
                           std::min(top + kRead, bounds.y1)};
        begin(target, drawn.x1 - drawn.x0, drawn.y1 - drawn.y0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, width_, height_);
        draw(drawn);
        glScissor(area.x0 + shiftX, y + shiftY, area.x1 - area.x0, top - y);
        finish(drawn.x0 + shiftX, drawn.y0 + shiftY);
    }
    glDisable(GL_SCISSOR_TEST);
}

void EdgeSmoothing::begin(Target& target, int width, int height) {
    hold(target, width, height);
    drawing_ = &target;
    width_ = width;
    height_ = height;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target_);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

void EdgeSmoothing::finish(int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(x, y, width_, height_);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    const float texelX = 1.f / static_cast<float>(drawing_->width);
    const float texelY = 1.f / static_cast<float>(drawing_->height);
    glUniform2f(texel_, texelX, texelY);
    glUniform2f(extent_, static_cast<float>(width_) * texelX, static_cast<float>(height_) * texelY);
    glUniform2f(last_, (static_cast<float>(width_) - 0.5f) * texelX,
                (static_cast<float>(height_) - 0.5f) * texelY);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, drawing_->texture);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glEnableVertexAttribArray(kCorner);
    // The renderer's other attributes read nothing here (it enables what it uses).
    for (GLuint other = kCorner + 1; other < 4; ++other) {
        glDisableVertexAttribArray(other);
    }
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace render
