#!/usr/bin/python3
"""The hosting folder (dist/site, or a build's site/) in Debian's Chromium:
served from a loopback address and visited once, then the server stopped
and the page reloaded. The page must open from the service worker's copy and
calculate; the browser must have asked the server for nothing but the
folder's own files, and keep nothing but the worker's one copy of the page
(no cookie, no web storage, no database); the console stays clean.
    site_offline_test.py <site folder>"""
import functools
import http.server
import os
import pathlib
import sys
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import CRYSTAL, FIELDS, PEARL, Page, check  # noqa: E402

# What the worker keeps: the page (by the folder's address), and the manifest
# with its icons, which the browser reads again at each visit.
KEPT = ["", "icon-192.png", "icon-512.png", "manifest.webmanifest"]


class LoopbackFolder:
    """The folder on 127.0.0.1, on a free port, recording the paths asked for."""

    def __init__(self, folder):
        self.paths = []
        paths = self.paths

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *_):
                paths.append(self.path)

        handler = functools.partial(Handler, directory=str(folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def fields_shown(driver):
    fields = WebDriverWait(driver, 30).until(
        lambda driver: (found := driver.find_elements(
            By.CSS_SELECTOR, "#window input[data-control]")) and len(found) == FIELDS and found,
        f"the page did not show its {FIELDS} fields")
    return {field.get_attribute("data-control"): field for field in fields}


def calculates(driver):
    fields = fields_shown(driver)
    fields[PEARL].click()
    fields[PEARL].send_keys("5")
    WebDriverWait(driver, 10).until(lambda _: fields[CRYSTAL].get_property("value") == "10",
                                    "a price typed into a material did not reach its product")


def kept(driver):
    """What the origin keeps: web storage and cookies, databases, caches and
    the addresses in each cache."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        (async () => {
          const stored = localStorage.length + sessionStorage.length + document.cookie.length;
          const databases = indexedDB.databases ? (await indexedDB.databases()).length : 0;
          const caches_ = {};
          for (const name of await caches.keys()) {
            caches_[name] = (await (await caches.open(name)).keys()).map((request) => request.url);
          }
          return {stored, databases, caches: caches_};
        })().then(done, (error) => done({error: String(error)}));""")


class HostedFolder(unittest.TestCase):
    folder = None

    def test_opens_and_calculates_offline_after_one_visit(self):
        files = {path.name for path in self.folder.iterdir()}
        server = LoopbackFolder(self.folder)
        page = Page(self.folder / "index.html", width=1024, height=768, record=False,
                    url=server.url)
        self.addCleanup(page.close)
        driver = page.driver
        driver.set_script_timeout(30)
        driver.get(server.url)
        fields_shown(driver)
        policy = driver.find_element(
            By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]').get_attribute("content")
        for directive in ("default-src 'none'", "connect-src 'none'", "worker-src 'self'",
                          "manifest-src 'self'", "img-src 'self'"):
            check(directive in policy, f"the policy {policy!r} lacks {directive}")
        # The worker is active once it has kept the page.
        scope = driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then((registration) => done(registration.scope));")
        check(scope == server.url, f"the worker's scope is {scope}, not {server.url}")
        server.stop()

        driver.refresh()
        calculates(driver)
        driver.refresh()
        calculates(driver)

        asked = sorted(set(server.paths))
        strangers = [path for path in asked if path.lstrip("/") not in files | {""}]
        check(not strangers, f"the browser asked for {strangers}, which the folder does not hold")
        found = kept(driver)
        copies = list(found.get("caches", {}).values())
        check((found.get("stored"), found.get("databases")) == (0, 0) and len(copies) == 1
              and sorted(copies[0]) == [server.url + name for name in KEPT],
              f"the page keeps more than its own copy: {found}")
        errors = page.console_errors()
        check(not errors, f"the console shows {errors}")
        print(f"served {asked} from {server.url}; with the server stopped the page opened "
              f"twice from the worker's copy and calculated; kept: {found['caches']}")


def main():
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        sys.exit(__doc__)
    HostedFolder.folder = pathlib.Path(sys.argv[1]).resolve()
    unittest.main(argv=[sys.argv[0], "--verbose", *sys.argv[2:]])


if __name__ == "__main__":
    main()
