#!/usr/bin/python3
"""The built page checked by axe-core (pinned in package.json, installed by
npm ci in this folder) in one browser engine, once the page is ready.

At the window's own look, the one finding allowed is color-contrast, and
there only on the window's coloured labels (labels and group-box captions
whose colour is not the window's text colour), each of them: their colours
are the window's look. Where the player asks for more contrast
(prefers-contrast: more) those labels take readable shades, and axe finds
nothing at all. Chromium emulates that through DevTools, and checks both at
the desktop width and on a phone's screen (the narrow layout); Firefox is
started with its accessibility theme's preference, which asks pages for
more contrast. WebKitGTK's MiniBrowser cannot be asked: there the test
turns the page's own rules for more contrast on for every medium, so that
the shades are still read on WebKitGTK's own face.

axe goes in through the driver's script execution, which the page's
Content-Security-Policy does not govern: the page itself still loads nothing.

    page_axe_test.py [--engine chromium|firefox|webkit] <page.html>

Needs DISPLAY (scripts/with-xvfb)."""

import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import HERE, PHONE, Page, run_page_tests, wait_for  # noqa: E402

AXE = HERE / "node_modules" / "axe-core" / "axe.min.js"

# Runs axe on the whole document: each violation as its rule and, for each
# element it names, the window's control that holds the element (or the
# element's selector outside the window) and what axe says of it; and the
# same of the contrasts that axe could not decide.
RUN_AXE = r"""
const results = await axe.run(document);
const described = found => found.map(result => ({
  rule: result.id,
  nodes: result.nodes.map(node => {
    const element = document.querySelector(node.target[0]);
    const control = element && element.closest("#window [data-control]");
    return {control: control && control !== element.closest("#window")
                     ? control.dataset.control : null,
            target: node.target.join(" "), summary: node.failureSummary};
  }),
}));
return {violations: described(results.violations),
        undecided: described(results.incomplete.filter(result => result.id === "color-contrast"))};
"""

# The window's coloured labels, by control name: the labels and group-box
# captions not in black, the colour of every other text in the window.
COLOURED_LABELS = r"""
return [...document.querySelectorAll("#window .label, #window .group > .caption")]
  .filter(element => getComputedStyle(element).color !== "rgb(0, 0, 0)")
  .map(element => element.closest("[data-control]").dataset.control);
"""

# The page's rules for more contrast, made to hold for every medium; how
# many there were.
MORE_CONTRAST_EVERYWHERE = r"""
const rules = [...document.styleSheets].flatMap(sheet => [...sheet.cssRules])
  .filter(rule => rule instanceof CSSMediaRule
          && rule.media.mediaText.includes("prefers-contrast: more"));
for (const rule of rules) rule.media.mediaText = "all";
return rules.length;
"""

DESKTOP = (1200, 960)


class PageAxe(unittest.TestCase):
    engine = "chromium"
    page_path = None

    def open(self, more_contrast=False, phone=None):
        """The page, ready, with axe in it."""
        asked = more_contrast and self.engine != "webkit"
        page = Page(self.page_path, *DESKTOP, record=False, engine=self.engine,
                    more_contrast=asked)
        self.addCleanup(page.close)
        if phone:
            page.emulate_phone(phone)
        page.open()
        wait_for("the window no longer busy", lambda: page.script(
            "return !document.querySelector('#window[aria-busy=\"true\"]');"))
        self.assertEqual(page.script("return matchMedia('(prefers-contrast: more)').matches;"),
                         asked, "the browser does not ask for contrast as it should")
        if phone:
            self.assertLessEqual(page.script(
                "return document.getElementById('window').getBoundingClientRect().width;"),
                phone[0], "the page is not in its narrow layout")
        if more_contrast and not asked:
            self.assertEqual(page.script(MORE_CONTRAST_EVERYWHERE), 1)
        page.script(AXE.read_text(encoding="utf-8"))
        self.assertEqual(page.script("return typeof axe.run;"), "function")
        return page

    def violations(self, page):
        """What axe finds; a contrast it cannot decide (text that overflows
        its background's box, say) counts as not shown readable."""
        found = page.script(RUN_AXE)
        return found["violations"] + found["undecided"]

    def check_only_coloured_labels_fall_short(self, phone=None):
        page = self.open(phone=phone)
        coloured = page.script(COLOURED_LABELS)
        self.assertTrue(coloured, "the window shows no coloured label")
        found = self.violations(page)
        self.assertEqual([v for v in found if v["rule"] != "color-contrast"], [],
                         "axe finds more than the window's label colours")
        nodes = [node for v in found for node in v["nodes"]]
        self.assertEqual(sorted(node["control"] or node["target"] for node in nodes),
                         sorted(coloured),
                         "color-contrast must name exactly the window's coloured labels")
        print(f"{self.engine}{' on a phone' if phone else ''}: axe finds only the contrast "
              f"of the {len(coloured)} coloured labels")

    def check_nothing_under_more_contrast(self, phone=None):
        page = self.open(more_contrast=True, phone=phone)
        self.assertEqual(self.violations(page), [])
        print(f"{self.engine}{' on a phone' if phone else ''}: with more contrast, "
              "axe finds nothing")

    def test_only_the_coloured_labels_fall_short_of_contrast(self):
        self.check_only_coloured_labels_fall_short()

    def test_nothing_falls_short_with_more_contrast(self):
        self.check_nothing_under_more_contrast()

    def test_on_a_phone(self):
        if self.engine != "chromium":
            self.skipTest("only Chromium's DevTools emulate a phone")
        for more_contrast in (False, True):
            with self.subTest(more_contrast=more_contrast):
                if more_contrast:
                    self.check_nothing_under_more_contrast(PHONE)
                else:
                    self.check_only_coloured_labels_fall_short(PHONE)


def main():
    if not AXE.is_file():
        sys.exit(f"no {AXE}: run npm ci in {HERE} (scripts/install-dependencies --developer does)")
    run_page_tests(PageAxe, __doc__)

if __name__ == "__main__":
    main()
