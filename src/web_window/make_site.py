#!/usr/bin/python3
"""Writes the folder that hosts the page on a web server, from which a phone
opens it by its address, offline too once visited, and can put it on its
home screen:

  index.html             the page, which registers the worker and names the
                         manifest; its policy lets these two and the
                         manifest's icons, and nothing else, load from its
                         own origin;
  service-worker.js      keeps the page, the manifest and the icons at the
                         first visit and answers their addresses from that
                         copy; nothing else is kept;
  manifest.webmanifest   the name, the icons, display standalone;
  icon-192.png, icon-512.png   the program's 32-pixel icon, each pixel a square.

    make_site.py <linked page> <desktop entry> <site folder>"""
import hashlib
import json
import pathlib
import shutil
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "packaging" / "icons"))
import draw_icons  # noqa: E402
from seal_page import sealed  # noqa: E402

ICON_SIZES = (192, 512)
MANIFEST = "manifest.webmanifest"
WORKER = "service-worker.js"

# Registered once the page has loaded, so that the worker's own fetch of the
# page does not compete with the page's first load.
REGISTRATION = (
    '<script>if ("serviceWorker" in navigator) addEventListener("load", () => '
    f'navigator.serviceWorker.register("{WORKER}"));</script>\n')

# Cache first: the copy answers at once, offline or on a bad network. A new
# page gives this file a new cache name, so the browser installs the new
# worker, which keeps the new files and drops the old copy. It keeps the
# page and what the browser reads to install it (the manifest, the icons), so
# that an installed page starts offline with its name and icon; nothing else.
WORKER_SOURCE = """\
const CACHE = "@CACHE@";
const FILES = [@FILES@].map((file) => new URL(file, self.location).href);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: "reload"}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith("recipe-abacus-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  let address = url.origin + url.pathname;
  if (address === FILES[0] + "index.html") address = FILES[0];
  if (event.request.method !== "GET" || !FILES.includes(address)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(address))
    .then((copy) => copy || fetch(event.request)));
});
"""


def desktop_entry(path):
    entries = {}
    for line in pathlib.Path(path).read_text("utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals:
            entries[key] = value
    return entries


def scaled(rows, factor):
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def insert_once(page, before, text):
    if page.count(before) != 1:
        sys.exit(f"make_site.py: the page has no single {before}")
    return page.replace(before, text + before)


def main():
    linked, desktop, folder = sys.argv[1:]
    # Written whole each time: no file of an earlier build stays behind.
    folder = pathlib.Path(folder)
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)

    page = pathlib.Path(linked).read_text("utf-8")
    # The tab's icon too, which a browser would otherwise ask for as /favicon.ico.
    page = insert_once(page, "</head>", f'<link rel="manifest" href="{MANIFEST}">\n'
                       f'<link rel="icon" href="icon-{ICON_SIZES[0]}.png">\n')
    page = insert_once(page, "</body>", REGISTRATION)
    # Chromium fetches a manifest's icons under the page's img-src.
    page = sealed(page, own_sources=("worker-src", "manifest-src", "img-src"))
    (folder / "index.html").write_text(page, "utf-8", newline="\n")

    # The 32-pixel icon as the desktop shows it, drawn as draw_icons.py draws it.
    palette_rows = draw_icons.palette_of(draw_icons.render(32, 256), 256)[1]
    icons = []
    for size in ICON_SIZES:
        name = f"icon-{size}.png"
        (folder / name).write_bytes(draw_icons.png_bytes(scaled(palette_rows, size // 32)))
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png"})

    entry = desktop_entry(desktop)
    manifest = {
        "name": entry["Name[zh_CN]"],
        "short_name": entry["Name[zh_CN]"],
        "description": entry["Comment[zh_CN]"],
        "lang": "zh-CN",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#ffffff",
        "icons": icons,
    }
    (folder / MANIFEST).write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                   "utf-8", newline="\n")

    # The cache's name changes with any of the files it keeps.
    kept = ["./", MANIFEST] + [icon["src"] for icon in icons]
    digest = hashlib.sha256()
    for name in ["index.html"] + kept[1:]:
        digest.update((folder / name).read_bytes())
    worker = (WORKER_SOURCE.replace("@CACHE@", "recipe-abacus-" + digest.hexdigest()[:16])
              .replace("@FILES@", ", ".join(json.dumps(name) for name in kept)))
    (folder / WORKER).write_text(worker, "utf-8", newline="\n")


main()
