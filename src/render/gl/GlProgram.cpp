/*
 * Builds one of two shader programs over a shared vertex shader and sets their uniforms. A
 * position goes through the item's transform to world units, then the view maps the visible
 * rectangle to clip space from -1 to 1. Uniform calls act on the program in use, so use() must
 * come before setView and setTransform. Each program keeps its own values, so the view has to be
 * set on both.
 */
#include "render/gl/GlProgram.h"

#include "render/Mesh.h"
#include "render/gl/ShaderBuild.h"

namespace render {

namespace {

// GLSL ES 1.00 so that WebGL 1 runs the same program.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute float a_mode;
attribute vec2 a_offset;    // screen offset, after the transform, in offset steps
uniform vec4 u_view;        // centre xy, half extents zw
uniform vec4 u_transform;   // offset xy, scale zw
uniform float u_offsetStep; // world units per offset step
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_mode;
void main() {
    vec2 world = u_transform.xy + u_transform.zw * a_position + u_offsetStep * a_offset;
    gl_Position = vec4((world - u_view.xy) / u_view.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_mode = a_mode;
}
)";

// The modes -1, 0 and 1 are compared at the halfway points -0.5 and 0.5, so small interpolation
// errors in v_mode cannot pick another branch.
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_mode;
void main() {
    if (v_mode < -0.5) {
        gl_FragColor = v_color;
    } else {
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = v_mode < 0.5 ? v_color * texel : vec4(v_color.rgb, v_color.a * texel.a);
    }
}
)";

// Vector meshes only: no texture to sample. On a software rasteriser a branch does not
// spare the sampling of the other side, and meshes cover most pixels of a frame.
constexpr const char* kSolidFragmentSource = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

} // namespace

GlProgram::GlProgram(Fill fill) {
    const GLuint program =
        buildProgram(kVertexSource, fill == Fill::Solid ? kSolidFragmentSource : kFragmentSource,
                     {{kPosition, "a_position"},
                      {kColor, "a_color"},
                      {kTexCoord, "a_texCoord"},
                      {kMode, "a_mode"},
                      {kOffset, "a_offset"}},
                     error_);
    // program_ stays 0, which valid() reports as failure and the destructor skips.
    if (!program) {
        return;
    }
    program_ = program;
    view_ = glGetUniformLocation(program, "u_view");
    transform_ = glGetUniformLocation(program, "u_transform");
    offsetStep_ = glGetUniformLocation(program, "u_offsetStep");
    // The solid program has no u_texture, so this is -1 there, a location glUniform1i silently
    // ignores.
    texture_ = glGetUniformLocation(program, "u_texture");
}

GlProgram::~GlProgram() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

void GlProgram::use() const {
    glUseProgram(program_);
    glUniform1i(texture_, 0);
}

void GlProgram::setView(float centerX, float centerY, float halfWidth, float halfHeight,
                        float lineUnit) const {
    glUniform4f(view_, centerX, centerY, halfWidth, halfHeight);
    // With a lineUnit of 0.5 a step is 0.0625 world units, so an offset of 12 steps, or 1.5 line
    // units, moves a vertex by 0.75.
    glUniform1f(offsetStep_, lineUnit / kOffsetStepsPerLineUnit);
}

void GlProgram::setTransform(float offsetX, float offsetY, float scaleX, float scaleY) const {
    glUniform4f(transform_, offsetX, offsetY, scaleX, scaleY);
}

} // namespace render
