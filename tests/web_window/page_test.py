#!/usr/bin/python3
"""The built page as a player meets it, in a real browser: Chromium,
Firefox ESR or WebKitGTK.

Opens the single file from disk (file://), checks the title and where the
focus starts, types prices with real key presses and reads the rippled
products back, pastes from the X clipboard (which xclip sets from outside)
by Ctrl+V and through the page's own context menu, opened by the keyboard
and by the mouse, copies the table back out, checks the keys the page must
keep from the browser, pastes a megabyte and a clipboard that holds no
price list; then checks that nothing leaked (no request, nothing stored, no
console error or warning); in Chromium, which can emulate a screen, it also
saves pictures at device scale 1, 1.5 and 2 and at a phone's width, and
turns a phone.

    page_test.py [--engine chromium|firefox|webkit]
                 dist/recipe-abacus-<version>.html build/<preset>/artifacts

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import (ALT, CRYSTAL, FIELDS, PEARL, PHONE, QUANTITY, ROSE, TITLE, Page,  # noqa: E402
                         check, clipboard_text, run_page_tests, wait_for)

ELEMENT = "编辑框_上级元素结晶"
HONEY = "编辑框_蜂蜜"
EXPERT_HP = "编辑框_专家HP"
ADEPT_HP = "编辑框_达人HP"
MUSHROOM = "编辑框_营养蘑菇"
BUTTON = "按钮_清零"


def wait_for_text(page, control, text):
    wait_for(f"{text!r} in {control}", lambda: page.text(control) == text)


def starts_as_the_window(page):
    check(page.title() == TITLE, f"the title is {page.title()!r}, expected {TITLE!r}")
    label = page.script("return document.getElementById('window').getAttribute('aria-label');")
    check(label == TITLE, f"the window is labelled {label!r}, expected {TITLE!r}")
    check(page.focused_control() == PEARL, f"the focus starts in {page.focused_control()!r}")
    check(page.text(QUANTITY) == "1", "the quantity does not start as \"1\"")
    controls = page.script("return document.querySelectorAll('#window [data-control]').length;")
    check(controls == 188, f"the page shows {controls} controls, the window 188")
    fields, hidden = page.script(
        "const fields = [...document.querySelectorAll('#window input[data-control]')];"
        "return [fields.length, fields.filter(field => field.getClientRects().length === 0)"
        ".map(field => field.dataset.control)];")
    check(fields == FIELDS, f"the page shows {fields} fields, the window {FIELDS}")
    check(not hidden, f"fields not shown: {hidden!r}")


def typing_ripples(page):
    page.type("5")
    # Magic crystal = 2 x pearl + 2 x rose, upper element crystal = 3 x pearl
    # + 20 x lower element crystal; the empty fields count as 0.
    wait_for_text(page, CRYSTAL, "10")
    wait_for_text(page, ELEMENT, "15")
    # The letter is refused; the "3" after it shows that it was handled.
    page.type("2a3")
    wait_for_text(page, PEARL, "523")
    wait_for_text(page, CRYSTAL, "1046")
    wait_for_text(page, ELEMENT, "1569")
    # A click moves the focus, which tidies the field left.
    page.type(".50")
    page.click(ROSE)
    wait_for_text(page, PEARL, "523.5")
    check(page.focused_control() == ROSE, "a click did not put the focus in the clicked field")
    page.click(PEARL)


def compose(page, shown, result):
    """An input method shows `shown` while the player composes, then puts in
    `result`; where the engine sends no composition (WebKitGTK), the result
    alone."""
    if page.engine.name == "webkit":
        page.commit_input_method(result)
    else:
        page.compose([shown], result)


def input_method_results_go_in_as_typed(page):
    page.click(ROSE)
    compose(page, "yi er", "12")
    wait_for_text(page, ROSE, "12")
    # A result the field's filter refuses leaves the field as it was.
    compose(page, "ni", "你")
    wait_for("the composition to end", lambda: page.text(ROSE) == "12", 5)
    page.press("CONTROL+a")
    page.press("BACKSPACE")
    page.click(PEARL)
    page.press("END")


def keys_kept_from_the_browser(page):
    """Enter, Esc and F1 do nothing; F1 opens no help and Alt+D does not
    take the focus to the address bar, it clears."""
    windows = page.window_count()
    for key in ("RETURN", "ESCAPE", "F1"):
        page.press(key)
    check(page.window_count() == windows, "a key opened another window (F1's help?)")
    check(page.text(PEARL) == "523.5" and page.focused_control() == PEARL,
          "Enter, Esc or F1 changed the field or moved the focus")


def pastes_from_the_clipboard(page):
    # Undo takes back the paste alone, not the typing before it.
    page.press("CONTROL+a")
    page.type("12")
    page.paste("5")
    wait_for_text(page, PEARL, "125")
    page.press("CONTROL+z")
    wait_for_text(page, PEARL, "12")

    page.press("CONTROL+a")
    page.paste("7\r\n8")
    wait_for_text(page, PEARL, "7")
    wait_for_text(page, CRYSTAL, "14")

    # A price list from another program through the menu, opened with
    # Shift+F10 and its entry chosen with J.
    page.set_clipboard("蜂蜜：12\n专家ＨＰ = 300\n今天的价格\n")
    page.press("SHIFT+F10")
    entries = wait_for("the context menu", page.menu_items)
    check(any("粘贴价格表" in text for text, _ in entries), f"the menu's entries are {entries!r}")
    page.type("j")
    wait_for_text(page, HONEY, "12")
    wait_for_text(page, EXPERT_HP, "300")
    wait_for_text(page, ADEPT_HP, "300")
    check(page.text(PEARL) == "7", "the paste changed a field it does not name")
    wait_for("the note of the paste",
             lambda: any(note.startswith("已填入 2 项") for note in page.notes()))

    # With the mouse: a right click in a field, and a click on the entry.
    page.set_clipboard("营养蘑菇 7\n")
    page.click(MUSHROOM, button="right")
    wait_for("the context menu", page.menu_items)
    x, y = page.script(
        "const item = [...document.querySelectorAll('[role=\"menuitem\"]')]"
        ".find(item => item.textContent.includes('粘贴价格表') && item.getClientRects().length);"
        "const box = item.getBoundingClientRect();"
        "return [box.left + box.width / 2, box.top + box.height / 2];")
    page.click_at(x, y)
    wait_for_text(page, MUSHROOM, "7")

    # 复制全表 puts the whole window on the clipboard, read back from outside.
    page.press("SHIFT+F10")
    wait_for("the context menu", page.menu_items)
    page.type("b")
    table = wait_for("the copied table on the clipboard",
                     lambda: clipboard_text().startswith("魔法珍珠\t7") and clipboard_text())
    lines = table.rstrip("\n").split("\n")
    check(len(lines) == 88 and "蜂蜜\t12" in lines and "营养蘑菇\t7" in lines,
          f"the copied table is {table[:200]!r}…")


def bad_input(page):
    # A megabyte on one line: the sale price takes it whole, and the page
    # still answers a key at once after it.
    page.click("编辑框_售价")
    page.paste("1234567890" * 104858)
    page.type("9")
    wait_for("the page to answer after a megabyte paste",
             lambda: page.script("return document.activeElement.value.length;") > 1000, 20)
    page.press("CONTROL+a")
    page.press("BACKSPACE")
    # A clipboard with no price list in it gives the note, no error.
    page.set_clipboard("nothing to see here\n")
    page.click(PEARL)
    page.press("SHIFT+F10")
    wait_for("the context menu", page.menu_items)
    page.type("j")
    wait_for("the note for a clipboard with no prices", page.notes)
    check(page.text(PEARL) == "7", "a clipboard with no prices changed a field")


def quick_clear(page):
    page.chord(ALT, "d")
    wait_for_text(page, PEARL, "")
    wait_for_text(page, QUANTITY, "")
    check(page.focused_control() == PEARL, "Alt+D moved the focus")


def nothing_leaked(page):
    leaks = page.leaks()
    check(not leaks, "the page leaked:\n  " + "\n  ".join(leaks))
    policy = page.script(
        "const meta = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
        "return meta ? meta.content : '';")
    check("default-src 'none'" in policy or "connect-src 'none'" in policy,
          f"the Content-Security-Policy {policy!r} does not forbid connections")


def window_fits(page, width):
    return page.script(
        "const box = document.getElementById('window').getBoundingClientRect();"
        "return box.left >= -0.5 && box.right <= arguments[0] + 0.5;", width)


def pictures(page, artifacts):
    page.open()
    page.type("523")
    page.press("TAB")
    for scale in (1, 1.5, 2):
        page.picture(os.path.join(artifacts, f"web-page-scale{scale}.png"), scale=scale)
    # A phone opens the page at its own width: the window scales to fit it.
    page.emulate_phone(PHONE)
    try:
        page.open()
        page.type("523")
        page.press("TAB")
        page.picture(os.path.join(artifacts, "web-page-phone.png"), scale=3, phone=PHONE)
        check(window_fits(page, PHONE[0]), "the window sticks out of a phone's screen")
    finally:
        page.emulate_phone(None)


def turning_a_phone(page):
    """A phone turned from landscape to portrait: the window scales down to
    the new width."""
    page.emulate_phone((PHONE[1], PHONE[0]))
    try:
        page.open()
        page.emulate_phone(PHONE)
        try:
            wait_for("the window to fit the phone's width", lambda: window_fits(page, PHONE[0]),
                     5)
        except AssertionError:
            box = page.script(
                "const box = document.getElementById('window').getBoundingClientRect();"
                "return [innerWidth, box.left, box.right];")
            raise AssertionError(
                f"turned to portrait, the page is {box[0]} CSS pixels wide on a screen of "
                f"{PHONE[0]} and the window reaches from {box[1]:.0f} to {box[2]:.0f}")
    finally:
        page.emulate_phone(None)


# A player's first look, which the smoke test of every engine's build takes
# too (page_smoke_test.py).
FIRST_LOOK = (starts_as_the_window, typing_ripples, nothing_leaked)


class PageAsAPlayerMeetsIt(unittest.TestCase):
    """One browser for all the tests; each part of a session starts where the
    part before it left the page, or from a fresh page after a failure."""

    engine = "chromium"
    page_path = None
    artifacts = None

    @classmethod
    def setUpClass(cls):
        cls.page = Page(cls.page_path, engine=cls.engine)
        cls.addClassCleanup(cls.page.close)

    def play(self, *parts):
        self.page.open()
        for part in parts:
            with self.subTest(part.__name__):
                try:
                    part(self.page)
                except AssertionError:
                    self.page.open()
                    raise

    def test_a_players_session(self):
        self.play(*FIRST_LOOK[:-1], input_method_results_go_in_as_typed,
                  keys_kept_from_the_browser, pastes_from_the_clipboard, bad_input, quick_clear,
                  *FIRST_LOOK[-1:])

    def test_pictures_and_a_turned_phone(self):
        if self.engine != "chromium":
            self.skipTest("only Chromium's driver emulates a screen's size and scale")

        def pictures_in_artifacts(page):
            pictures(page, self.artifacts)
            print(f"pictures in {self.artifacts}/web-page-*.png")
        pictures_in_artifacts.__name__ = "pictures"
        self.play(pictures_in_artifacts, turning_a_phone, nothing_leaked)


def main():
    run_page_tests(PageAsAPlayerMeetsIt, __doc__, folders=[("artifacts", True)])

if __name__ == "__main__":
    main()
