// The browser side of WebCanvas.cpp: which WebGL renderer the page would get.

mergeInto(LibraryManager.library, {
  // Whether WebGL draws on the CPU here (SwiftShader, llvmpipe): the page asks it while its
  // files are on their way and keeps the answer.
  webRendererIsSoftware: function() {
    return Module.terragridSoftwareGl();
  },

  // Hands emscripten the context the page made (page.html), with its attributes; whether
  // there is one.
  webCanvasTakePageContext: function() {
    Module.preinitializedWebGLContext = Module.terragridGameGl();
    return Module.preinitializedWebGLContext !== null;
  },
});
