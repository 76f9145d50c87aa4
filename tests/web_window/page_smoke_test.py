#!/usr/bin/python3
"""One look at the built page in one browser engine, as a player opens it:
from disk, offline. The first parts of page_test.py's player (FIRST_LOOK):
the window with its title, its 88 fields shown and the focus in the first,
a typed price that ripples into the products, and nothing requested but
itself, nothing stored and no error or warning logged.

    page_smoke_test.py [--engine chromium|firefox|webkit] <page.html>

Needs DISPLAY (scripts/with-xvfb)."""

import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import Page, run_page_tests  # noqa: E402 (after the line above)
from page_test import FIRST_LOOK  # noqa: E402


class PageSmoke(unittest.TestCase):
    engine = "chromium"
    page_path = None

    def setUp(self):
        self.page = Page(self.page_path, width=1024, height=768, engine=self.engine)
        self.addCleanup(self.page.close)

    def test_opens_shows_the_window_and_ripples_a_price_without_leaking(self):
        self.page.open()
        for part in FIRST_LOOK:
            with self.subTest(part.__name__):
                part(self.page)
        print(f"{self.engine}: " + ", ".join(part.__name__ for part in FIRST_LOOK))


def main():
    run_page_tests(PageSmoke, __doc__)

if __name__ == "__main__":
    main()
