// The browser side of BrowserMeshDecoding.cpp: meshoptimizer's MeshoptDecoder, which throws
// on damaged data.

mergeInto(LibraryManager.library, {
  browserDecodeVertices: function(out, count, vertexBytes, data, size) {
    try {
      MeshoptDecoder.decodeVertexBuffer(HEAPU8.subarray(out, out + count * vertexBytes), count,
                                        vertexBytes, HEAPU8.subarray(data, data + size));
      return true;
    } catch (e) {
      return false;
    }
  },

  browserDecodeIndices: function(out, count, data, size) {
    try {
      MeshoptDecoder.decodeIndexBuffer(HEAPU8.subarray(out, out + count * 4), count, 4,
                                       HEAPU8.subarray(data, data + size));
      return true;
    } catch (e) {
      return false;
    }
  },
});
