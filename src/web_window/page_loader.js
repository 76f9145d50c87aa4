// The WebAssembly is inside the script, deflated (seal_page.py): it is
// inflated and compiled from there and never fetched, since the page's
// policy forbids every fetch, a data: address's too, and the loader would
// try one first.
Module["instantiateWasm"] = (imports, done) => {
  const packed = new Blob([tryParseAsDataURI(wasmBinaryFile)]).stream();
  new Response(packed.pipeThrough(new DecompressionStream("deflate"))).arrayBuffer()
    .then((bytes) => WebAssembly.instantiate(bytes, imports))
    .then((result) => done(result["instance"], result["module"]));
  return {};
};
