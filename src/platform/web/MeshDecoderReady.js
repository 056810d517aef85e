// meshoptimizer's decoder compiles its WebAssembly asynchronously: main, which loads the
// first pictures, waits for it (it is ready long before the data has arrived).
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  addRunDependency("mesh decoder");
  MeshoptDecoder.ready.then(() => removeRunDependency("mesh decoder"));
});
