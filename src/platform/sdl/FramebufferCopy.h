#pragma once

#include <GLES2/gl2.h>

/// Copies `width` x `height` pixels at (`fromX`, `fromY`) of framebuffer `from` to (`toX`,
/// `toY`) of the bound framebuffer, which stays bound: a blit, which desktop drivers give an
/// OpenGL ES 2 context too.
void copyFramebufferPixels(GLuint from, int fromX, int fromY, int width, int height, int toX,
                           int toY);
