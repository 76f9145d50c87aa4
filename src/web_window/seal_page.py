#!/usr/bin/python3
"""Writes the page that a player opens: the linker's page with its
Content-Security-Policy filled in. The policy lets nothing be fetched or
sent, and runs no script or style but the page's own inline ones, named by
their hashes; the WebAssembly is compiled from the script's own bytes,
which it deflates first (page_loader.js inflates them): deflated, it takes
little more than a third of the room.
    seal_page.py <linked page> <sealed page>"""
import base64
import hashlib
import re
import sys
import zlib

# The linker's one data address, the WebAssembly (SINGLE_FILE). The prefix
# stays, so that the loader still takes it for one.
WASM_ADDRESS = re.compile(r'"data:application/octet-stream;base64,([A-Za-z0-9+/]+=*)"')


def hashes(page, tag):
    bodies = re.findall(rf"<{tag}>(.*?)</{tag}>", page, flags=re.S)
    if not bodies:
        sys.exit(f"seal_page.py: the page has no <{tag}>")
    return " ".join(
        "'sha256-" + base64.b64encode(hashlib.sha256(body.encode()).digest()).decode() + "'"
        for body in bodies)


def deflated(page):
    found = WASM_ADDRESS.findall(page)
    if len(found) != 1:
        sys.exit(f"seal_page.py: the page holds {len(found)} WebAssembly data addresses, not 1")
    packed = base64.b64encode(zlib.compress(base64.b64decode(found[0]), 9)).decode()
    return WASM_ADDRESS.sub(lambda _: f'"data:application/octet-stream;base64,{packed}"', page)


def sealed(page, own_sources=()):
    """The page with its WebAssembly deflated and its policy; own_sources
    names the directives (worker-src, manifest-src) that may load from the
    page's own origin."""
    page = deflated(page)
    directives = {
        "default-src": "'none'",
        "script-src": f"{hashes(page, 'script')} 'wasm-unsafe-eval'",
        "style-src": hashes(page, "style"),
        "connect-src": "'none'",
        "img-src": "'none'",
        "font-src": "'none'",
        "media-src": "'none'",
        "object-src": "'none'",
        "frame-src": "'none'",
        "worker-src": "'none'",
        "manifest-src": "'none'",
        "base-uri": "'none'",
        "form-action": "'none'",
    }
    for directive in own_sources:
        directives[directive] = "'self'"
    policy = "; ".join(f"{name} {sources}" for name, sources in directives.items())
    if page.count("@CONTENT_SECURITY_POLICY@") != 1:
        sys.exit("seal_page.py: the page has no place for its policy")
    return page.replace("@CONTENT_SECURITY_POLICY@", policy)


def main():
    source, target = sys.argv[1:]
    with open(source, encoding="utf-8") as linked:
        page = linked.read()
    with open(target, "w", encoding="utf-8", newline="\n") as written:
        written.write(sealed(page))


if __name__ == "__main__":
    main()
