// The WebAssembly is inside the script: it is compiled from there and never
// fetched, since the page's policy forbids every fetch, a data: address's
// too, and the loader would try one first.
Module["instantiateWasm"] = (imports, done) => {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports)
    .then((result) => done(result["instance"], result["module"]));
  return {};
};
