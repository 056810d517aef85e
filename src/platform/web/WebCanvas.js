// The browser side of WebCanvas.cpp: which WebGL renderer the page would get.

mergeInto(LibraryManager.library, {
  // Whether WebGL draws on the CPU here (SwiftShader, llvmpipe), asked of a throwaway
  // context, since a canvas's antialiasing cannot change once it has its context.
  webRendererIsSoftware: function() {
    const gl = document.createElement("canvas").getContext("webgl");
    if (!gl) {
      return false;
    }
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose) {
      lose.loseContext();
    }
    return /swiftshader|llvmpipe|softpipe|software/i.test(renderer);
  },
});
