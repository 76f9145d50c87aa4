#!/usr/bin/python3
"""The built page while its program loads, in a real Chromium: the
WebAssembly's compilation is held back, so the browser shows the page's
own markup alone. The window stands whole at the places it keeps once
loaded; its fields refuse keys, visibly greyed, so that nothing typed is
taken and then lost; once the program has loaded, the fields hold their
first texts, the focus is in the first field and typing works.

    page_loading_test.py dist/recipe-abacus-<version>.html

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import CRYSTAL, FIELDS, PEARL, Page, check, wait_for  # noqa: E402

# Holds the WebAssembly's compilation until the test lets it go.
HOLD = r"""
(() => {
  const instantiate = WebAssembly.instantiate;
  let release;
  const released = new Promise(resolve => { release = resolve; });
  window.__abacusRelease = release;
  WebAssembly.instantiate = (...args) =>
    released.then(() => instantiate.apply(WebAssembly, args));
})();
"""

PLACES = r"""
return Object.fromEntries([...document.querySelectorAll('[data-control]')].map(element => {
  const box = element.getBoundingClientRect();
  return [element.dataset.control, [box.left, box.top, box.width, box.height]];
}));
"""


class PageBeforeItsProgram(unittest.TestCase):
    page_path = None

    def test_shows_the_window_at_once_and_takes_keys_only_when_ready(self):
        page = Page(self.page_path)
        self.addCleanup(page.close)
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD})
        page.driver.get(page.url)
        waiting = page.script(r"""
          const fields = [...document.querySelectorAll('input[data-control]')];
          const window = document.querySelector('[data-index="0"]');
          return {fields: fields.length,
                  shown: fields.filter(field => field.offsetWidth > 0).length,
                  disabled: fields.filter(field => field.disabled).length,
                  busy: window.getAttribute('aria-busy'),
                  named: document.getElementById('window') !== null,
                  grey: getComputedStyle(fields[0]).color};""")
        check(waiting["fields"] == FIELDS and waiting["shown"] == FIELDS,
              f"before the program, {waiting['shown']} of {waiting['fields']} fields are shown")
        check(waiting["disabled"] == FIELDS and waiting["busy"] == "true",
              f"before the program, the fields take keys: {waiting}")
        check(not waiting["named"], "the window is #window before it works")
        before = page.script(PLACES)

        # A click and a key before the program: refused, and nothing of it
        # is left for later.
        page.click(PEARL)
        page.type("5")
        check(page.text(PEARL) == "", f"a key before the program left {page.text(PEARL)!r}")

        page.script("window.__abacusRelease();")
        page.wait_until_ready()
        after = page.script(PLACES)
        moved = [name for name in before if before[name] != after.get(name)]
        check(not moved, f"controls moved once the program loaded: {moved[:5]}")
        check(page.script("return document.getElementById('window').getAttribute('aria-busy');")
              is None, "the window stays busy")
        check(page.focused_control() == PEARL, f"the focus starts in {page.focused_control()!r}")
        check(page.text(PEARL) == "", f"{PEARL} starts as {page.text(PEARL)!r}")
        colour = page.script("return getComputedStyle(arguments[0]).color;", page.element(PEARL))
        check(colour != waiting["grey"], "the fields stay grey once the program works")
        page.type("5")
        wait_for(f"\"10\" in {CRYSTAL}", lambda: page.text(CRYSTAL) == "10")
        errors = page.console_errors()
        check(not errors, f"the console shows {errors}")
        print(f"before the program: {FIELDS} fields shown, disabled and grey, a key refused; "
              "after: the same places, the focus in the first field, typing ripples")


def main():
    if len(sys.argv) < 2 or not os.path.isfile(sys.argv[1]):
        sys.exit(__doc__)
    if not os.environ.get("DISPLAY"):
        sys.exit("page_loading_test.py needs an X display: run it under scripts/with-xvfb")
    PageBeforeItsProgram.page_path = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "--verbose", *sys.argv[2:]])


if __name__ == "__main__":
    main()
