/*
 * Copies a rectangle between framebuffers without scaling, then puts the caller's binding back.
 */
#include "FramebufferCopy.h"

#include <GLES3/gl3.h>

void copyFramebufferPixels(GLuint from, int fromX, int fromY, int width, int height, int toX,
                           int toY) {
    // This query gives the draw binding; the last call binds it for reading too.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBlitFramebuffer(fromX, fromY, fromX + width, fromY + height, toX, toY, toX + width,
                      toY + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}
