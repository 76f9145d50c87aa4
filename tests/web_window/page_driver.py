"""The built page in a real Chromium, as the browser tests drive it.

Chromium runs with its window on the X display (an Xvfb server in the test
pass), so that Ctrl+V and the page's own clipboard calls reach the X
clipboard, which xclip sets and reads from outside. Keys and clicks go in
through chromedriver's actions, which Chromium receives as the input events
of a real keyboard and mouse (trusted events, the browser's own default
actions: caret moves, selection, paste). Text that a keyboard cannot type
(Chinese) comes as an input method's result (Input.insertText).

Every element the window describes carries data-control="<its name>";
the root element is #window.
"""

import base64
import json
import os
import pathlib
import subprocess
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys

TIMEOUT_SECONDS = 30


def wait_for(what, probe, timeout=TIMEOUT_SECONDS):
    """Polls probe() until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # the page may still be loading
            last_error = error
        time.sleep(0.02)
    detail = f" (last error: {last_error})" if last_error else ""
    raise AssertionError(f"timed out after {timeout} s waiting for {what}{detail}")


def set_clipboard(text):
    """Puts text on the X clipboard from outside. xclip stays behind to serve
    it until another program (Chromium, at a copy) takes the clipboard; it
    must not keep the test's output open meanwhile."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   timeout=TIMEOUT_SECONDS)
    # xclip serves the text from a process of its own; the paste that follows
    # must find it there.
    wait_for("the text on the clipboard", lambda: clipboard_text() == text, 5)


def clipboard_text():
    found = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                           timeout=TIMEOUT_SECONDS)
    return found.stdout.decode("utf-8", "replace") if found.returncode == 0 else ""


# The session steps' keys (tests/window_model/session/session_step.h), as
# chromedriver's keys with their modifiers held.
KEYS = {
    "backspace": ([], Keys.BACKSPACE),
    "erase": ([], Keys.DELETE),
    "home": ([], Keys.HOME),
    "end": ([], Keys.END),
    "left": ([], Keys.ARROW_LEFT),
    "right": ([], Keys.ARROW_RIGHT),
    "shift_home": ([Keys.SHIFT], Keys.HOME),
    "shift_end": ([Keys.SHIFT], Keys.END),
    "shift_left": ([Keys.SHIFT], Keys.ARROW_LEFT),
    "shift_right": ([Keys.SHIFT], Keys.ARROW_RIGHT),
    "select_all": ([Keys.CONTROL], "a"),
    "cut": ([Keys.CONTROL], "x"),
    "copy": ([Keys.CONTROL], "c"),
    "paste": ([Keys.CONTROL], "v"),
    "undo": ([Keys.CONTROL], "z"),
    "redo": ([Keys.CONTROL, Keys.SHIFT], "z"),
    "tab": ([], Keys.TAB),
    "shift_tab": ([Keys.SHIFT], Keys.TAB),
    "alt_d": ([Keys.ALT], "d"),
    "shift_f10": ([Keys.SHIFT], Keys.F10),
    "escape": ([], Keys.ESCAPE),
    "enter": ([], Keys.RETURN),
    "keypad_enter": ([], Keys.ENTER),
    "f1": ([], Keys.F1),
}

# Records what the page does, from before its own script runs: every
# request it starts (performance entries miss the refused ones, so fetch,
# XMLHttpRequest, sendBeacon, WebSocket and EventSource are watched too) and
# every text a program writes into a field through its value.
RECORDER = r"""
(() => {
  const record = window.__abacusRecord = {requests: [], writes: [], changes: [], watched: null};
  const note = (what) => (...args) => { record.requests.push(what + " " + String(args[0])); };
  for (const [owner, name] of [[window, "fetch"], [navigator, "sendBeacon"]]) {
    const original = owner[name];
    if (original) owner[name] = function (...args) { note(name)(...args); return original.apply(this, args); };
  }
  const open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (...args) { note("XMLHttpRequest")(args[1]); return open.apply(this, args); };
  for (const name of ["WebSocket", "EventSource"]) {
    const Original = window[name];
    if (Original) window[name] = function (...args) { note(name)(...args); return new Original(...args); };
  }
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  Object.defineProperty(HTMLInputElement.prototype, "value", {
    configurable: true,
    get() { return value.get.call(this); },
    set(text) {
      value.set.call(this, text);
      // Each write is a change the store reports, also of the same text.
      const written = value.get.call(this);
      if (this.dataset && this.dataset.control) {
        record.writes.push([this.dataset.control, written]);
        if (record.watched === this.dataset.control) record.changes.push(written);
      }
    },
  });
})();
"""


class Page:
    """One Chromium with the page open."""

    def __init__(self, page_path, width=1200, height=960, record=True):
        """record: whether the recorder watches the page (a benchmark leaves
        it out, since it wraps every write into a field)."""
        self.url = pathlib.Path(page_path).resolve().as_uri()
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in [
                f"--window-size={width},{height}", "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-extensions", "--disable-gpu",
                "--disable-dev-shm-usage", "--password-store=basic",
                # The test machine runs as root, where Chromium's sandbox
                # cannot start.
                *(["--no-sandbox"] if os.geteuid() == 0 else [])]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        service = Service(executable_path="/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(TIMEOUT_SECONDS)
        # Reading the clipboard for the price list asks the player first;
        # this is the player's "Allow".
        self.cdp("Browser.grantPermissions",
                 {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.cdp("Network.enable")
        self.cdp("Page.enable")
        if record:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": RECORDER})
        self.field_names = []

    def close(self):
        self.driver.quit()

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    # ---- loading

    def open(self, clipboard="12"):
        """A fresh page, loaded and ready: the first field holds the focus."""
        set_clipboard(clipboard)
        self.driver.get(self.url)
        self.wait_until_ready()

    def wait_until_ready(self):
        wait_for("the page's controls and the focus in its first field", lambda: self.script(
            "const a = document.activeElement;"
            "return document.querySelectorAll('#window [data-control]').length > 0"
            " && a && a.tagName === 'INPUT' && a.dataset.control !== undefined;"))

    # ---- reading

    def element(self, control):
        return self.driver.find_element("css selector", f'[data-control="{control}"]')

    def snapshot(self, field_names):
        """The texts of the named fields, the focused control, and the
        focused field's selection as [anchor, cursor] in UTF-16 units."""
        return self.script(r"""
          const texts = arguments[0].map(name => {
            const field = document.querySelector(`[data-control="${name}"]`);
            return field ? field.value : null;
          });
          const focused = document.activeElement;
          const name = focused && focused.dataset ? (focused.dataset.control ?? "") : "";
          let anchor = 0, cursor = 0;
          if (focused && focused.tagName === "INPUT") {
            const backward = focused.selectionDirection === "backward";
            anchor = backward ? focused.selectionEnd : focused.selectionStart;
            cursor = backward ? focused.selectionStart : focused.selectionEnd;
          }
          return [texts, name, anchor, cursor];""", field_names)

    def text(self, control):
        return self.script("return document.querySelector(arguments[0]).value;",
                           f'[data-control="{control}"]')

    def focused_control(self):
        return self.script("const a = document.activeElement;"
                           "return a && a.dataset ? (a.dataset.control ?? '') : '';")

    def notes(self):
        """The texts of the price list's notes that show now."""
        return self.script(r"""
          return [...document.querySelectorAll('[data-note]')]
            .filter(note => note.getClientRects().length > 0
                     && getComputedStyle(note).visibility !== 'hidden')
            .map(note => note.textContent);""")

    def menu_items(self):
        """The entries of the open context menu, as shown; empty when none is
        open."""
        return self.script(r"""
          const menu = [...document.querySelectorAll('[role="menu"]')]
            .find(menu => menu.getClientRects().length > 0
                  && getComputedStyle(menu).visibility !== 'hidden');
          return menu ? [...menu.querySelectorAll('[role="menuitem"]')].map(
            item => [item.textContent, item.getAttribute('aria-disabled') === 'true'
                                       || item.disabled === true]) : [];""")

    # ---- real input

    def actions(self):
        return ActionChains(self.driver, duration=0)

    def press(self, key_name):
        modifiers, key = KEYS[key_name]
        chain = self.actions()
        for modifier in modifiers:
            chain.key_down(modifier)
        chain.key_down(key).key_up(key)
        for modifier in reversed(modifiers):
            chain.key_up(modifier)
        chain.perform()

    def chord(self, modifier, character):
        self.actions().key_down(modifier).key_down(character).key_up(character) \
            .key_up(modifier).perform()

    def type(self, text):
        """Types text key by key; what a keyboard cannot type goes in as an
        input method's result, one character at a time."""
        for character in text:
            if character.isascii():
                self.actions().send_keys(character).perform()
            else:
                self.commit_input_method(character)

    def commit_input_method(self, text):
        """An input method's result, committed into the focused field."""
        self.cdp("Input.insertText", {"text": text})

    def paste(self, text):
        set_clipboard(text)
        self.press("paste")

    def click(self, control, offset_x=0, button="left"):
        """A click of the mouse at the control's centre, offset_x CSS
        pixels to the right."""
        element = self.element(control)
        chain = self.actions().move_to_element_with_offset(element, offset_x, 0)
        if button == "left":
            chain.click()
        else:
            chain.context_click()
        chain.perform()

    def rest_pointer_on(self, control):
        """Moves the pointer off the page's controls, to the viewport's top
        left corner, then onto the control's centre: the control sees the
        pointer come in."""
        away = ActionBuilder(self.driver, duration=0)
        away.pointer_action.move_to_location(0, 0)
        away.perform()
        self.actions().move_to_element(self.element(control)).perform()

    def choose_from_menu(self, accelerator):
        """Opens the focused field's menu from the keyboard and presses an
        entry's accelerator; a menu that stays open (a disabled entry) is
        closed with Escape."""
        self.press("shift_f10")
        wait_for("the context menu", self.menu_items)
        self.actions().send_keys(accelerator.lower()).perform()
        if self.menu_items():
            self.press("escape")
        wait_for("the menu to close", lambda: not self.menu_items())

    # ---- program writes and notifications

    def watch(self, control):
        """Starts recording what the field reports: each text an input event
        leaves, and each text a program writes into it."""
        self.script(r"""
          const field = document.querySelector(arguments[0]);
          const record = window.__abacusRecord;
          record.watched = arguments[1];
          record.changes = [];
          record.writes = [];
          if (!field.__abacusWatched) {
            field.__abacusWatched = true;
            field.addEventListener('input', () => {
              if (record.watched === field.dataset.control) record.changes.push(field.value);
            });
          }""", f'[data-control="{control}"]', control)

    def changes(self):
        """What the watched field reported, in order: its typed changes and
        the program's writes into it."""
        return self.script("return window.__abacusRecord.changes;")

    def written(self):
        return self.script("return window.__abacusRecord.writes;")

    # ---- what leaked

    def requests(self):
        """Every request the page started: from the network log, the
        performance entries and the recorder. The page's own file is the one
        request allowed."""
        seen = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if url != self.url and not url.startswith("data:"):
                    seen.append(url)
        seen += self.script(
            "return performance.getEntriesByType('resource').map(entry => entry.name)"
            ".filter(name => !name.startsWith('data:'));")
        seen += self.script("return window.__abacusRecord.requests;")
        return seen

    def stored(self):
        """Whatever the page keeps: web storage, cookies, databases, service
        workers."""
        return self.driver.execute_async_script(r"""
          const done = arguments[arguments.length - 1];
          const found = [];
          try { if (localStorage.length) found.push('localStorage: ' + localStorage.length); }
          catch (error) { /* file pages may have no storage at all */ }
          try { if (sessionStorage.length) found.push('sessionStorage: ' + sessionStorage.length); }
          catch (error) {}
          if (document.cookie) found.push('cookie: ' + document.cookie);
          const databases = indexedDB.databases ? indexedDB.databases().catch(() => []) : Promise.resolve([]);
          const workers = navigator.serviceWorker
            ? navigator.serviceWorker.getRegistrations().catch(() => []) : Promise.resolve([]);
          Promise.all([databases, workers]).then(([databases, workers]) => {
            for (const database of databases) found.push('IndexedDB: ' + database.name);
            for (const worker of workers) found.push('service worker: ' + worker.scope);
            done(found);
          });""")

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "ERROR")]

    # ---- accessibility

    def accessible_controls(self):
        """Each control's role, accessible name and description as
        Chromium's accessibility tree gives them, by data-control."""
        document = self.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        nodes = self.cdp("DOM.querySelectorAll",
                         {"nodeId": document, "selector": "[data-control]"})["nodeIds"]
        control_of = {}
        for node in nodes:
            described = self.cdp("DOM.describeNode", {"nodeId": node})["node"]
            attributes = described.get("attributes", [])
            pairs = dict(zip(attributes[::2], attributes[1::2]))
            control_of[described["backendNodeId"]] = pairs["data-control"]
        found = {}
        for node in self.cdp("Accessibility.getFullAXTree")["nodes"]:
            control = control_of.get(node.get("backendDOMNodeId"))
            if control is None or node.get("ignored"):
                continue
            found[control] = {
                "role": node.get("role", {}).get("value", ""),
                "name": node.get("name", {}).get("value", ""),
                "description": node.get("description", {}).get("value", ""),
            }
        return found

    def accessible_focused(self):
        """The focused control's name (data-control), and its role,
        accessible name and description as Chromium's accessibility tree
        gives them."""
        focused = self.cdp("Runtime.evaluate", {"expression": "document.activeElement"})
        object_id = focused["result"]["objectId"]
        nodes = self.cdp("Accessibility.getPartialAXTree",
                         {"objectId": object_id, "fetchRelatives": False})["nodes"]
        node = next(node for node in nodes if not node.get("ignored"))
        return {
            "control": self.focused_control(),
            "role": node.get("role", {}).get("value", ""),
            "name": node.get("name", {}).get("value", ""),
            "description": node.get("description", {}).get("value", ""),
        }

    # ---- pictures

    def emulate_phone(self, screen):
        """Makes the viewport a phone's screen of (width, height) CSS pixels
        at 3 device pixels each; None makes it the desktop again."""
        if screen is None:
            self.cdp("Emulation.clearDeviceMetricsOverride")
            return
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": screen[0], "height": screen[1], "deviceScaleFactor": 3, "mobile": True})

    def picture(self, path, scale=1, phone=None):
        """Saves a PNG of the page at a device scale, or on a phone's screen
        of (width, height) CSS pixels; the viewport is restored afterwards."""
        size = phone or self.script("return [window.innerWidth, window.innerHeight];")
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": scale,
            "mobile": phone is not None})
        try:
            # Two frames, so that the layout at the new size is painted.
            self.driver.execute_async_script(
                "const done = arguments[0];"
                "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
            shot = self.cdp("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": False})
        finally:
            if phone is None:
                self.cdp("Emulation.clearDeviceMetricsOverride")
        pathlib.Path(path).parent.mkdir(parents=True, exist_ok=True)
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))
