/*
 * Draws off screen into a multisampled framebuffer and reads the image back through a second,
 * single-sampled one, because glReadPixels cannot read multisampled storage. The constructor makes
 * both and records the first that is incomplete; after that the order is bind, draw, read. The
 * constructor and readRgb leave the default framebuffer bound, so drawing more takes another bind.
 */
#include "render/gl/MultisampleTarget.h"

#include <cstring>

namespace render {

namespace {

// The caller owns both the returned framebuffer and the renderbuffer put in `color`. The
// framebuffer stays bound, which the completeness check after each call relies on.
GLuint makeTarget(int width, int height, int samples, GLuint& color) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // GL_RGB8 on both sides: Mesa refuses a blit into a single-sampled GL_RGBA8 target here.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGB8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return framebuffer;
}

} // namespace

MultisampleTarget::MultisampleTarget(int width, int height, int samples)
    : width_(width), height_(height) {
    sampled_ = makeTarget(width, height, samples, sampledColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "multisampled framebuffer (" + std::to_string(samples) + " samples) incomplete";
    }
    resolved_ = makeTarget(width, height, 0, resolvedColor_);
    // An earlier error is kept, so the message names the first framebuffer that failed.
    if (error_.empty() && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error_ = "resolve framebuffer incomplete";
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteFramebuffers(1, &sampled_);
    glDeleteFramebuffers(1, &resolved_);
    glDeleteRenderbuffers(1, &sampledColor_);
    glDeleteRenderbuffers(1, &resolvedColor_);
}

void MultisampleTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
}

std::vector<std::uint8_t> MultisampleTarget::readRgb() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Copying from a multisampled source resolves its samples, and ES 3.0 then requires the same
    // rectangle on both sides.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    // RGBA bytes are the one read format every ES implementation takes.
    const auto w = static_cast<std::size_t>(width_), h = static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> rgba(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> rgb(w * h * 3);
    for (std::size_t row = 0; row < h; ++row) {
        // With h = 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
        const std::uint8_t* from = rgba.data() + (h - 1 - row) * w * 4; // GL rows go bottom up
        std::uint8_t* to = rgb.data() + row * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            // Drops alpha: pixel 2 goes from bytes 8 to 10 of its row to bytes 6 to 8.
            std::memcpy(to + x * 3, from + x * 4, 3);
        }
    }
    return rgb;
}

} // namespace render
