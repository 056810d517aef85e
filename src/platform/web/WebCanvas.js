// The browser side of WebCanvas.cpp: which WebGL renderer the page would get.

mergeInto(LibraryManager.library, {
  // Whether WebGL draws on the CPU here (SwiftShader, llvmpipe): the page asks it while its
  // files are on their way and keeps the answer.
  webRendererIsSoftware: function() {
    return Module.terragridSoftwareGl();
  },
});
