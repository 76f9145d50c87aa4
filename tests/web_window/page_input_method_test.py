#!/usr/bin/python3
"""An input method's compositions in the built page, as the browser engine
itself sends them, against typing the same characters key by key: each
composition ends in the same texts in every field, with the same
recalculation (the last text the program wrote into each other field), and
one Undo takes the committed text back out. The composed field itself is
written to by the page as the composition ends, to take out what the
composition showed that the field refuses: only its text counts.

    page_input_method_test.py [--engine chromium|firefox] dist/recipe-abacus-<version>.html

Chromium composes through DevTools (Input.imeSetComposition, then
Input.insertText to commit); Firefox through its text input processor in
the browser's own window, reached over WebDriver BiDi. WebKitGTK has no
driver that composes (page_driver.py says why): it is not run there, rather
than fed events made up in the page's own script.

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
"""

import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import PEARL, Page, check, run_page_tests, wait_for  # noqa: E402

TOTAL = "编辑框_总售价"  # read-only

# name: (field, its text before, what the composition shows in turn, what
# it commits (None: cancelled), the same characters typed key by key).
CASES = {
    "digits through a Chinese input method": (PEARL, "", ["1", "12"], "12", "12"),
    "a pinyin word, refused by the filter": (PEARL, "3", ["n", "ni"], "你", "你"),
    "full-width digits, refused by the filter": (PEARL, "3", ["５"], "５", "５"),
    "a suggestion in place of the composed word": (PEARL, "", ["1", "12"], "15", "15"),
    "cancelled": (PEARL, "3", ["1", "12"], None, ""),
    "into a field at its limit": (PEARL, "123456", ["7"], "7", "7"),
    "cut to the limit": (PEARL, "1234", ["5", "56", "567"], "567", "567"),
    "into a read-only field": (TOTAL, "", ["1"], "1", "1"),
}

# Every field's text, and the last text the program wrote into each other
# field.
STATE = r"""
  const texts = {};
  for (const field of document.querySelectorAll('#window .field')) {
    texts[field.dataset.control] = field.value;
  }
  const written = {};
  for (const [control, text] of window.__abacusRecord.writes) {
    if (control !== arguments[0]) written[control] = text;
  }
  return {texts, written};"""


class InputMethod(unittest.TestCase):
    engine = "chromium"
    page_path = None

    @classmethod
    def setUpClass(cls):
        cls.page = Page(cls.page_path, engine=cls.engine)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def start(self, field, before):
        """A fresh page, `before` typed into the field, the caret at its end
        and the recorder's writes cleared."""
        page = self.page
        page.open()
        if field == TOTAL:
            page.type("2")  # a product into the first field: a total to show
        page.click(field)
        page.press("CONTROL+a")
        if before:
            page.type(before)
        else:
            page.press("BACKSPACE")
        page.press("END")
        wait_for(f"{before!r} in {field}", lambda: page.text(field) == (
            before or page.text(field)), 5)
        page.watch(field)

    def settled(self, field):
        # The program writes its ripple in the same task as the change; a
        # frame later every write is in.
        self.page.script("return new Promise(done =>"
                         " requestAnimationFrame(() => requestAnimationFrame(() => done())));")
        return self.page.script(STATE, field)

    def test_compositions_end_as_typing_does(self):
        page = self.page
        for name, (field, before, shown, result, typed) in CASES.items():
            with self.subTest(name):
                self.start(field, before)
                page.type(typed)
                by_keys = self.settled(field)
                self.start(field, before)
                page.compose(shown, result)
                composed = self.settled(field)
                check(composed["texts"] == by_keys["texts"],
                      f"{name}: fields differ: " + str({
                          control: (composed["texts"][control], text)
                          for control, text in by_keys["texts"].items()
                          if composed["texts"][control] != text}))
                check(composed["written"] == by_keys["written"],
                      f"{name}: the recalculation wrote {composed['written']},"
                      f" typing {by_keys['written']}")
                if composed["texts"][field] != before:
                    # One step in the field's history: one Undo takes it out.
                    page.press("CONTROL+z")
                    check(page.text(field) == before,
                          f"{name}: Undo left {page.text(field)!r}, not {before!r}")
        errors = page.console_errors()
        check(not errors, f"the console shows {errors}")


def main():
    run_page_tests(InputMethod, __doc__, engines=("chromium", "firefox"))

if __name__ == "__main__":
    main()
