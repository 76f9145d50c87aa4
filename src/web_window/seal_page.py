#!/usr/bin/python3
"""Writes the page that a player opens: the linker's page with its
Content-Security-Policy filled in. The policy lets nothing be fetched or
sent, and runs no script or style but the page's own inline ones, named by
their hashes; the WebAssembly is compiled from the script's own bytes.
    seal_page.py <linked page> <sealed page>"""
import base64
import hashlib
import re
import sys


def hashes(page, tag):
    bodies = re.findall(rf"<{tag}>(.*?)</{tag}>", page, flags=re.S)
    if not bodies:
        sys.exit(f"seal_page.py: the page has no <{tag}>")
    return " ".join(
        "'sha256-" + base64.b64encode(hashlib.sha256(body.encode()).digest()).decode() + "'"
        for body in bodies)


def main():
    source, target = sys.argv[1:]
    with open(source, encoding="utf-8") as linked:
        page = linked.read()
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {hashes(page, 'script')} 'wasm-unsafe-eval'",
        f"style-src {hashes(page, 'style')}",
        "connect-src 'none'",
        "img-src 'none'",
        "font-src 'none'",
        "media-src 'none'",
        "object-src 'none'",
        "frame-src 'none'",
        "worker-src 'none'",
        "manifest-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    if page.count("@CONTENT_SECURITY_POLICY@") != 1:
        sys.exit("seal_page.py: the page has no place for its policy")
    with open(target, "w", encoding="utf-8", newline="\n") as sealed:
        sealed.write(page.replace("@CONTENT_SECURITY_POLICY@", policy))


main()
