#!/usr/bin/python3
"""The built page in a phone's hand: its landmarks, its word when the
browser has no WebAssembly, and the narrow layout on a phone's screen, 390
CSS pixels wide: every field large enough for a finger and a phone's
keyboard, nothing sideways, nothing overlapping, each label by its field,
typing by tapping. In Chromium the screen is its device emulation (390 x 844
CSS pixels at 3 device pixels each, with touch), where the field menu opens
by a long press and the phone turns, and on a desktop screen the window
keeps every control's place and size. Firefox and WebKitGTK have no phone
to emulate, and their windows grow no narrower than a desktop's: Firefox's
viewport is set to the phone's size (puppeteer over WebDriver BiDi), and in
WebKitGTK, whose MiniBrowser keeps its window at least 447 px wide, the page
opens in a frame of the phone's size, whose viewport its style sheet's media
queries then measure; a mouse click stands for the tap.

    page_phone_test.py [--engine chromium|firefox|webkit] \
        dist/recipe-abacus-<version>.html [picture folder]

With a picture folder, Chromium saves the page at 390, 768 and 1280 CSS
pixels wide there as page-390.png, page-768.png and page-1280.png.

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
"""

import base64
import pathlib
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import (CONSOLE_RECORDER, CRYSTAL, FIELDS, PEARL, PHONE, RECORDER,  # noqa: E402
                         ROSE, TITLE, Page, check, clipboard_text, run_page_tests, set_clipboard,
                         wait_for)

TABLET = (768, 1024)
DESKTOP = (1280, 800)
# The menu's two price-list entries, as shown: the mnemonic's marker gone.
COPY_TABLE = "复制全表(B)"
PASTE_TABLE = "粘贴价格表(J)"


# Every control's box in CSS pixels of the viewport, with what it is.
BOXES = r"""
return [...document.querySelectorAll('#window [data-index]')].map(element => {
  const box = element.getBoundingClientRect();
  return {index: Number(element.dataset.index), name: element.dataset.control,
          kind: element.classList.contains('field') ? 'field'
              : element.classList.contains('group') ? 'group'
              : element.classList.contains('button') ? 'button' : 'label',
          left: box.left, top: box.top, right: box.right, bottom: box.bottom,
          font: parseFloat(getComputedStyle(element).fontSize)};
});
"""


def overlap(a, b):
    return (min(a["right"], b["right"]) - max(a["left"], b["left"]) > 0.5
            and min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > 0.5)


def emulate(page, screen, touch):
    page.cdp("Emulation.setDeviceMetricsOverride", {
        "width": screen[0], "height": screen[1], "deviceScaleFactor": 3 if touch else 1,
        "mobile": touch})
    page.cdp("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})


# The page inside a frame of the phone's size, at the viewport's top left
# corner, so that the frame's CSS pixels are the viewport's.
PHONE_FRAME = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>390</title></head>
<body style="margin: 0"><iframe id="phone" src="{page}"
  style="display: block; border: 0; width: {width}px; height: {height}px"></iframe></body></html>
"""


def open_on_phone(page, folder):
    """Opens the page at the phone's size, its program started. folder: where
    WebKitGTK's frame page is written."""
    if page.engine.name == "chromium":
        emulate(page, PHONE, True)
        page.open()
    elif page.engine.name == "firefox":
        page.engine.ask("viewport", width=PHONE[0], height=PHONE[1])
        page.open()
    else:
        frame = pathlib.Path(folder) / "phone-frame.html"
        frame.write_text(PHONE_FRAME.format(page=page.url, width=PHONE[0], height=PHONE[1]),
                         encoding="utf-8")
        page.engine.goto(frame.as_uri())
        page.driver.switch_to.frame(page.driver.find_element("css selector", "#phone"))
        # A frame's page has no focus of its own to give its first field:
        # ready is its fields enabled.
        wait_for("the page's program in the frame", lambda: page.script(
            "const field = document.querySelector('#window .field');"
            "return field !== null && !field.disabled;"))
        page.script(RECORDER + CONSOLE_RECORDER)
    width = page.script("return innerWidth;")
    check(width == PHONE[0], f"the viewport is {width} px wide, not {PHONE[0]}")


def centre(page, control, block="center"):
    page.script("arguments[0].scrollIntoView({block: arguments[1]});", page.element(control),
                block)
    box = page.script("const b = arguments[0].getBoundingClientRect();"
                      "return [b.left + b.width / 2, b.top + b.height / 2];",
                      page.element(control))
    return box


def touch(page, kind, at):
    points = [] if kind == "touchEnd" else [{"x": at[0], "y": at[1]}]
    page.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def tap(page, at):
    touch(page, "touchStart", at)
    touch(page, "touchEnd", at)


def long_press(page, at):
    """A finger held still until the menu opens, then lifted."""
    touch(page, "touchStart", at)
    try:
        wait_for("the menu to open under a finger held still", page.menu_items, 10)
    finally:
        touch(page, "touchEnd", at)


def menu_entry_centre(page, text):
    return page.script(r"""
      const item = [...document.querySelectorAll('[role="menuitem"]')]
        .find(item => item.textContent === arguments[0]);
      item.scrollIntoView({block: 'nearest'});
      const box = item.getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];""", text)


def landmarks(page):
    page.open()
    found = page.script(r"""
      const heading = document.querySelectorAll('h1');
      const box = heading.length ? heading[0].getBoundingClientRect() : null;
      return {main: document.querySelectorAll('main, [role="main"]').length,
              headings: heading.length, heading: heading.length ? heading[0].textContent : '',
              hidden: box !== null && box.width <= 1 && box.height <= 1,
              lang: document.documentElement.lang,
              inMain: document.querySelector('main').contains(document.getElementById('window'))};""")
    check(found["main"] == 1 and found["inMain"], f"the page's main landmark: {found}")
    check(found["headings"] == 1 and found["heading"] == TITLE and found["hidden"],
          f"the page's heading: {found}")
    check(found["lang"] == "zh-CN", f"the page's language is {found['lang']!r}")
    check(page.driver.title == TITLE, f"the title is {page.driver.title!r}")


def without_webassembly(page_path):
    """A browser with no WebAssembly (as under iOS's Lockdown Mode) shows the
    player why nothing works and what to do, not an empty window, and the
    console stays clean."""
    page = Page(page_path)
    try:
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        page.driver.get(page.url)
        alert = wait_for("the page's alert", lambda: page.script(r"""
          const alert = document.querySelector('[role="alert"]');
          return alert && alert.offsetWidth > 0 && alert.offsetHeight > 0
            ? alert.textContent : '';"""))
        for words in ("WebAssembly", "锁定模式", "其他浏览器", "桌面版程序"):
            check(words in alert, f"the alert {alert!r} does not say {words!r}")
        window_shown = page.script(
            "const stage = document.getElementById('stage');"
            "return stage.getClientRects().length > 0;")
        check(not window_shown, "an empty window shows beside the alert")
        # The program never started: its runtime has nothing to say.
        errors = page.console_errors()
        check(not errors, f"without WebAssembly, the console shows {errors}")
    finally:
        page.close()


def phone_layout(page, folder):
    """The same in every engine, at 390 CSS pixels."""
    open_on_phone(page, folder)
    boxes = page.script(BOXES)
    fields = [box for box in boxes if box["kind"] == "field"]
    check(len(fields) == FIELDS, f"{len(fields)} fields on the phone")
    small = [f["name"] for f in fields
             if f["right"] - f["left"] < 32 or f["bottom"] - f["top"] < 32 or f["font"] < 16]
    check(not small, f"fields smaller than a finger or with text under 16 px: {small[:5]}")
    # The viewport without a classic scroll bar's width, where one shows.
    sideways = page.script("return [document.documentElement.scrollWidth,"
                           " document.documentElement.clientWidth];")
    check(sideways[0] <= sideways[1], f"the page is {sideways[0]} wide on a {sideways[1]} screen")
    outside = [b["name"] for b in boxes if b["left"] < 0 or b["right"] > sideways[1] + 0.5]
    check(not outside, f"controls off the screen's sides: {outside[:5]}")
    shown = [b for b in boxes if b["kind"] != "group"]
    overlapping = [(a["name"], b["name"]) for i, a in enumerate(shown) for b in shown[i + 1:]
                   if overlap(a, b)]
    check(not overlapping, f"controls over one another: {overlapping[:5]}")
    # Each field's label is the control just before it in the window.
    by_index = {box["index"]: box for box in boxes}
    astray = []
    for field in fields:
        label = by_index[field["index"] - 1]
        beside = label["right"] <= field["left"] + 0.5 and label["top"] < field["bottom"] \
            and field["top"] < label["bottom"]
        above = label["bottom"] <= field["top"] + 0.5 and label["left"] < field["right"] \
            and field["left"] < label["right"] and field["top"] - label["bottom"] < 16
        if not (beside or above):
            astray.append(field["name"])
    check(not astray, f"labels neither beside nor above their fields: {astray[:5]}")
    transform = page.script("return getComputedStyle(document.getElementById('window')).transform;")
    check(transform == "none", f"the window is scaled on the phone: {transform}")


def typing_by_tapping(page):
    """A tap where Chromium emulates touch; a click elsewhere."""
    def touch_field(control):
        if page.engine.name == "chromium":
            tap(page, centre(page, control))
        else:
            page.click(control)
    touch_field(ROSE)
    wait_for(f"the focus in {ROSE}", lambda: page.focused_control() == ROSE, 5)
    touch_field(PEARL)
    wait_for(f"the focus in {PEARL}", lambda: page.focused_control() == PEARL, 5)
    page.type("5")
    wait_for(f"\"10\" in {CRYSTAL}", lambda: page.text(CRYSTAL) == "10")


def turning_keeps_the_field(page):
    """Turned to landscape and back, the page flows anew; the field keeps its
    text, caret and focus."""
    page.script("arguments[0].setSelectionRange(1, 1);", page.element(PEARL))
    for screen in ((PHONE[1], PHONE[0]), PHONE):
        emulate(page, screen, True)
        wait_for("the page at the new width", lambda: page.script(
            "return innerWidth === arguments[0];", screen[0]), 5)
        kept = page.snapshot([PEARL])
        check(kept == [["5"], PEARL, 1, 1], f"turned to {screen}, the field is {kept}")
        sideways = page.script("return document.documentElement.scrollWidth - innerWidth;")
        check(sideways <= 0, f"turned to {screen}, the page scrolls {sideways} px sideways")


def menu_by_long_press(page):
    # iOS's Safari sends no contextmenu for a long press: the page must not
    # wait for Chromium's.
    page.script("document.addEventListener('contextmenu',"
                " event => event.stopImmediatePropagation(), true);")
    long_press(page, centre(page, ROSE))
    entries = [text for text, _ in page.menu_items()]
    check(COPY_TABLE in entries and PASTE_TABLE in entries,
          f"the long press's menu holds {entries}")
    check(page.focused_control() != "" or page.menu_items(), "the menu took no focus")
    # A tap elsewhere closes it.
    tap(page, [5, 5])
    wait_for("the menu to close at a tap elsewhere", lambda: not page.menu_items(), 5)

    # Its entries work as with the mouse: the table out, a price list in.
    set_clipboard("nothing")
    long_press(page, centre(page, ROSE))
    tap(page, menu_entry_centre(page, COPY_TABLE))
    wait_for("the table on the clipboard", lambda: "魔法珍珠\t5" in clipboard_text(), 5)
    set_clipboard("璀璨玫瑰\t4\n")
    long_press(page, centre(page, ROSE))
    tap(page, menu_entry_centre(page, PASTE_TABLE))
    wait_for("the pasted rose's price", lambda: page.text(ROSE) == "4", 5)
    wait_for(f"\"18\" in {CRYSTAL}", lambda: page.text(CRYSTAL) == "18", 5)

    # At the screen's bottom edge the menu turns up above the finger: a touch
    # beside it, to scroll, would close it.
    at = centre(page, CRYSTAL, "end")
    scrolled = page.script("return scrollY;")
    long_press(page, at)
    shown = page.script(r"""
      const menu = document.querySelector('[role="menu"]');
      const box = menu ? menu.getBoundingClientRect() : null;
      return [box !== null && box.top >= 0 && box.bottom <= innerHeight, scrollY];""")
    check(shown == [True, scrolled], f"the menu runs off the screen, or the page moved: {shown}")
    tap(page, [5, 5])
    wait_for("the menu to close at a tap elsewhere", lambda: not page.menu_items(), 5)


def more_contrast(page):
    """Asked for more contrast, a pink label takes its readable shade; asked
    for nothing, it keeps the window's own pink."""
    colour = ("return getComputedStyle("
              "document.querySelector('[data-control=\"标签86\"]')).color;")
    page.open()
    check(page.script(colour) == "rgb(255, 128, 192)", f"the label shows {page.script(colour)}")
    page.cdp("Emulation.setEmulatedMedia",
             {"features": [{"name": "prefers-contrast", "value": "more"}]})
    try:
        check(page.script(colour) == "rgb(117, 58, 88)",
              f"asked for more contrast, the label shows {page.script(colour)}")
    finally:
        page.cdp("Emulation.setEmulatedMedia", {"features": []})


def desktop_keeps_the_window(page):
    """Where the window fits and the pointer is a mouse, every control is at
    the place and size the style sheet's own rule for it gives."""
    emulate(page, DESKTOP, False)
    page.cdp("Emulation.clearDeviceMetricsOverride")
    page.open()
    source = pathlib.Path(page.url.removeprefix("file://")).read_text(encoding="utf-8")
    rules = {}
    for match in re.finditer(r"#(c\d+)\{left:(\d+)px;top:(\d+)px;width:(\d+)px;height:(\d+)px;",
                             source):
        rules.setdefault(match.group(1), [int(value) for value in match.groups()[1:]])
    placed = page.script(r"""
      return [...document.querySelectorAll('#window [data-index]')].filter(e => e.id)
        .map(e => [e.id, [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]]);""")
    check(len(placed) == 188, f"{len(placed)} controls at 1280 px")
    moved = [name for name, box in placed if rules.get(name) != box]
    check(not moved, f"controls moved at 1280 px: {moved[:5]}")
    window = page.script("const w = document.getElementById('window');"
                         "return [w.offsetWidth, getComputedStyle(w).transform];")
    check(window[1] == "none" and window[0] > 800, f"the window at 1280 px: {window}")


def pictures(page, folder):
    for screen, touch_screen in ((PHONE, True), (TABLET, True), (DESKTOP, False)):
        emulate(page, screen, touch_screen)
        page.open()
        page.type("523")
        page.press("TAB")
        page.cdp("Emulation.setDeviceMetricsOverride", {
            "width": screen[0], "height": screen[1], "deviceScaleFactor": 1,
            "mobile": touch_screen})
        page.driver.execute_async_script(
            "const done = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        shot = page.cdp("Page.captureScreenshot", {"format": "png"})
        path = pathlib.Path(folder) / f"page-{screen[0]}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(base64.b64decode(shot["data"]))
    page.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.cdp("Emulation.clearDeviceMetricsOverride")


class PageInAPlayersHand(unittest.TestCase):
    """One browser for the phone's parts, each from where the last left it."""

    engine = "chromium"
    page_path = None
    pictures_folder = None

    def test_without_webassembly(self):
        if self.engine != "chromium":
            self.skipTest("only Chromium's DevTools run a script before the page's own")
        without_webassembly(self.page_path)

    def test_on_a_phone_and_on_a_desktop(self):
        page = Page(self.page_path, engine=self.engine)
        self.addCleanup(page.close)
        folder = tempfile.TemporaryDirectory(prefix="abacus-phone-")
        self.addCleanup(folder.cleanup)
        parts = [("phone_layout", lambda page: phone_layout(page, folder.name)),
                 ("typing_by_tapping", typing_by_tapping)]
        if self.engine == "chromium":
            parts = [("landmarks", landmarks), *parts,
                     *((part.__name__, part) for part in (
                         turning_keeps_the_field, menu_by_long_press, desktop_keeps_the_window,
                         more_contrast))]
            if self.pictures_folder:
                parts.append(("pictures", lambda page: pictures(page, self.pictures_folder)))
        for name, part in parts:
            with self.subTest(name):
                part(page)
        errors = page.console_errors()
        check(not errors, f"the console shows {errors}")


def main():
    run_page_tests(PageInAPlayersHand, __doc__, folders=[("pictures_folder", False)])

if __name__ == "__main__":
    main()
