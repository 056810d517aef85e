#include "WebCanvas.h"

#include <algorithm>
#include <cmath>

// In WebCanvas.js.
extern "C" bool webRendererIsSoftware();
extern "C" bool webCanvasTakePageContext();

WebCanvas::WebCanvas(std::string selector)
    : selector_(std::move(selector)), software_(webRendererIsSoftware()) {
    // The page makes the context, with its attributes, while the files are on their way:
    // made here it would hold up the first frame (some 20 ms on a slow phone).
    if (!webCanvasTakePageContext()) {
        error_ = "the browser gives no WebGL context";
        return;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // Enabling every extension the browser has costs some 15 ms at the start; the renderer
    // needs only 32-bit indices.
    attributes.enableExtensionsByDefault = EM_FALSE;
    int width = 0, height = 0;
    syncSize(width, height);
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    if (context_ <= 0) {
        error_ = "the browser gives no WebGL context (" + std::to_string(context_) + ")";
        context_ = 0;
        return;
    }
    emscripten_webgl_make_context_current(context_);
    emscripten_webgl_enable_extension(context_, "OES_element_index_uint");
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

void WebCanvas::syncSize(int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    const double ratio = pixelRatio();
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(selector_.c_str(), &current, &currentHeight);
    if (current != w || currentHeight != h) {
        emscripten_set_canvas_element_size(selector_.c_str(), w, h);
    }
    width = w;
    height = h;
}
