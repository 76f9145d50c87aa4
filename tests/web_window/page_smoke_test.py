#!/usr/bin/python3
"""One look at the built page in one browser engine, as a player opens it:
from disk, offline. It must show the window with its 88 fields, have the
focus in a field, ripple a typed price into other fields, request nothing
but itself, store nothing and log no error or warning.

    page_smoke_test.py [--engine chromium|firefox|webkit] <page.html>

Needs DISPLAY (scripts/with-xvfb)."""

import argparse
import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import ENGINES, Page, wait_for  # noqa: E402 (after the line above)

FIELDS = 88


class PageSmoke(unittest.TestCase):
    engine = "chromium"
    page_path = None

    def setUp(self):
        self.page = Page(self.page_path, width=1024, height=768, engine=self.engine)
        self.addCleanup(self.page.close)

    def fields(self):
        return self.page.script(
            "return Object.fromEntries([...document.querySelectorAll('#window input[data-control]')]"
            ".map(field => [field.dataset.control, field.value]));")

    def test_opens_shows_the_window_and_ripples_a_price_without_leaking(self):
        self.page.open()
        title = self.page.title()
        self.assertNotEqual(title, "")
        self.assertEqual(title, self.page.script(
            "return document.getElementById('window').getAttribute('aria-label');"))
        before = self.fields()
        self.assertEqual(len(before), FIELDS)
        hidden = self.page.script(
            "return [...document.querySelectorAll('#window input[data-control]')]"
            ".filter(field => field.getClientRects().length === 0).length;")
        self.assertEqual(hidden, 0, "a field is not shown")
        focused = self.page.focused_control()
        self.assertIn(focused, before, "no field has the focus at load")

        self.page.type("5")

        def rippled():
            now = self.fields()
            names = [name for name in now if now[name] != before[name]]
            return names if len(names) >= 2 else None
        changed = wait_for("the typed price to ripple into other fields", rippled)
        self.assertIn(focused, changed)
        self.assertEqual(self.page.leaks(), [])
        print(f"{self.engine}: the page shows {FIELDS} fields; a price in {focused} changed "
              f"{len(changed)} fields; no request, nothing stored, no console error")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("--engine", choices=ENGINES, default="chromium")
    arguments.add_argument("page")
    options, rest = arguments.parse_known_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("page_smoke_test.py needs an X display: run it under scripts/with-xvfb")
    PageSmoke.engine, PageSmoke.page_path = options.engine, options.page
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
