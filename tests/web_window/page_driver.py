"""The built page in a real browser, as the browser tests drive it, in one
of three engines:

  chromium  Debian's Chromium through chromedriver (selenium);
  firefox   Debian's Firefox ESR over WebDriver BiDi, through puppeteer-core
            in a node process of its own (firefox_bridge.mjs; npm ci in this
            folder, which scripts/install-dependencies runs, installs it);
  webkit    WebKitGTK's MiniBrowser through WebKitWebDriver (selenium).

The browser runs with its window on the X display (an Xvfb server in the
test pass), so that Ctrl+V and the page's own clipboard calls reach the X
clipboard, which xclip sets and reads from outside. Keys and clicks go in as
WebDriver input actions, which the browser receives as the input events of
a real keyboard and mouse (trusted events, the browser's own default
actions: caret moves, selection, paste). Text that a keyboard cannot type
(Chinese) comes as an input method's result: Chromium's Input.insertText,
and in the others the key of a layout that types the character.
A composition (compose) comes through the engine's own input method path:
Chromium's DevTools, Firefox's text input processor; WebKitGTK has none.

Every element the window describes carries data-control="<its name>";
the root element is #window.
"""

import argparse
import base64
import glob
import json
import os
import pathlib
import subprocess
import sys
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.keys import Keys

# The shared helpers, passed on to the drivers that use this module.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from helpers import (TIMEOUT_SECONDS, check, clipboard_text, set_clipboard,  # noqa: E402,F401
                     wait_for)

ENGINES = ("chromium", "firefox", "webkit")
# The window's title and the controls that the page tests type into and read,
# by their names in the window description.
TITLE = "岚桥出品(配方算盘)"
PEARL = "编辑框_魔法珍珠"
ROSE = "编辑框_璀璨玫瑰"
CRYSTAL = "编辑框_魔力结晶"  # 2 x pearl + 2 x rose
QUANTITY = "编辑框_数量"
# The window's entry fields.
FIELDS = 88
# A phone's screen in CSS pixels, 390 wide.
PHONE = (390, 844)
HERE = pathlib.Path(__file__).resolve().parent

# Keys go by WebDriver's names (selenium's Keys: "HOME", "ARROW_LEFT"), a
# character standing for itself; a chord joins its modifiers and its key
# with "+" ("CONTROL+SHIFT+z"), as the step table writes them
# (tests/window_model/session/session_step.h, kKeyNames).
ALT = Keys.ALT

# Records what the page does, from before its own script runs: every
# request it starts (performance entries miss the refused ones, so fetch,
# XMLHttpRequest, sendBeacon, WebSocket and EventSource are watched too) and
# every text a program writes into a field through its value; and what
# the policy refused and the errors no script caught, which not every
# engine's driver reads from the console.
RECORDER = r"""
(() => {
  if (window.__abacusRecord) return;
  const record = window.__abacusRecord =
      {requests: [], writes: [], changes: [], watched: null, errors: []};
  addEventListener("securitypolicyviolation", event => {
    record.errors.push(`the policy refused ${event.blockedURI} (${event.violatedDirective})`);
  });
  addEventListener("error", event => { record.errors.push(`error: ${event.message}`); });
  addEventListener("unhandledrejection", event => {
    record.errors.push(`unhandled rejection: ${event.reason}`);
  });
  // Also the reports from before the recorder started, where it starts late.
  if (window.ReportingObserver) {
    new ReportingObserver(reports => {
      for (const report of reports) record.errors.push(`${report.type}: ${JSON.stringify(report.body)}`);
    }, {buffered: true}).observe();
  }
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


# The page's own console errors and warnings, for an engine whose driver
# does not read the console.
CONSOLE_RECORDER = r"""
(() => {
  const record = window.__abacusRecord;
  for (const level of ["error", "warn"]) {
    const original = console[level];
    console[level] = function (...args) {
      record.errors.push(`console.${level}: ${args.map(String).join(" ")}`);
      return original.apply(this, args);
    };
  }
})();
"""

# A control's centre in CSS pixels of the viewport, brought into view first.
CENTRE = r"""
  const element = document.querySelector(arguments[0]);
  element.scrollIntoView({block: "nearest", inline: "nearest"});
  const box = element.getBoundingClientRect();
  return [box.left + box.width / 2, box.top + box.height / 2];"""


class SeleniumEngine:
    """Chromium's and WebKitGTK's common part: a W3C WebDriver session."""

    # The X target that the clipboard's text is offered as (None: xclip's).
    clipboard_target = None

    def __init__(self, driver):
        self.driver = driver
        self.driver.set_script_timeout(TIMEOUT_SECONDS)

    def close(self):
        self.driver.quit()

    def goto(self, url):
        self.driver.get(url)

    def script(self, body, *arguments):
        return self.driver.execute_script(body, *arguments)

    def title(self):
        return self.driver.title

    def window_count(self):
        return len(self.driver.window_handles)

    def keys(self, sequence):
        """sequence: ("down" | "up", key) pairs, played as one action."""
        chain = ActionChains(self.driver, duration=0)
        for direction, key in sequence:
            (chain.key_down if direction == "down" else chain.key_up)(key)
        chain.perform()

    def pointer(self, x, y, button=None):
        """Moves the mouse to (x, y) in the viewport, and clicks there with
        "left" or "right" if given."""
        action = ActionBuilder(self.driver, duration=0)
        action.pointer_action.move_to_location(round(x), round(y))
        if button is not None:
            action.pointer_action.click(
                button=MouseButton.LEFT if button == "left" else MouseButton.RIGHT)
        action.perform()

    def insert_text(self, text):
        """An input method's result, where the driver can send no
        composition: each character as the key of a layout that types it (a
        trusted key event and the beforeinput and input events that a
        commit brings; an editing command would bring no beforeinput)."""
        self.keys([(direction, character) for character in text for direction in ("down", "up")])

    def compose(self, shown, result):
        """An input method's composition: showing each of `shown` in turn,
        then committing `result`, or cancelling where it is None.
        WebKitWebDriver has no input method to drive, and MiniBrowser none
        to attach: events made up in the page's script would test the
        page against itself, not against the engine."""
        raise NotImplementedError(f"{self.name} sends no composition from a driver")


class ChromiumEngine(SeleniumEngine):
    name = "chromium"

    def __init__(self, url, width, height, record, more_contrast=False):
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
        service = ChromeService(executable_path="/usr/bin/chromedriver")
        super().__init__(webdriver.Chrome(service=service, options=options))
        self.url = url
        # Reading the clipboard for the price list asks the player first;
        # this is the player's "Allow".
        self.cdp("Browser.grantPermissions",
                 {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.cdp("Network.enable")
        self.cdp("Page.enable")
        if record:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": RECORDER})
        if more_contrast:
            self.cdp("Emulation.setEmulatedMedia",
                     {"features": [{"name": "prefers-contrast", "value": "more"}]})

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def insert_text(self, text):
        self.cdp("Input.insertText", {"text": text})

    def compose(self, shown, result):
        # Chromium's own input method path: DevTools' composition, then its
        # commit (insertText ends a composition under way) or an empty one,
        # which cancels it.
        for text in shown:
            self.cdp("Input.imeSetComposition",
                     {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        if result is None:
            self.cdp("Input.imeSetComposition", {"text": "", "selectionStart": 0, "selectionEnd": 0})
        else:
            self.insert_text(result)

    def requests(self):
        """From the network log: every request but the page's own file."""
        seen = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                seen.append(message["params"]["request"]["url"])
        return seen

    def console(self):
        return [f"{entry['level']}: {entry['message']}" for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "ERROR", "WARNING")]


class WebKitEngine(SeleniumEngine):
    """WebKitWebDriver reads no console and runs no script before the
    page's own; the MiniBrowser it drives takes no settings in automation.
    So the recorder starts once the page has loaded, and adds to what it
    records the page's console errors and warnings from then on; the
    reports from before (policy refusals, deprecations) it reads back."""

    name = "webkit"
    # Its asynchronous clipboard (the price list's paste) reads only a MIME
    # type, which the programs a player copies from offer and xclip does
    # not unless told.
    clipboard_target = "text/plain;charset=utf-8"

    def __init__(self, url, width, height, record, more_contrast=False):
        if more_contrast:
            raise NotImplementedError("WebKitGTK's MiniBrowser cannot be asked for more contrast")
        options = webdriver.WebKitGTKOptions()
        browsers = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
        if not browsers:
            raise RuntimeError("no MiniBrowser: scripts/install-dependencies --developer "
                               "installs webkit2gtk-driver")
        options.binary_location = browsers[-1]
        options.add_argument("--automation")
        # The player's "Paste" for the page's clipboard read: without it,
        # WebKitGTK asks in a popup that stalls the driver.
        options.add_argument("--javascript-can-access-clipboard=true")
        with warnings.catch_warnings():
            # selenium's own use of its deprecated settings
            warnings.simplefilter("ignore", DeprecationWarning)
            driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                         options=options, service_log_path=os.devnull)
        super().__init__(driver)
        self.driver.set_window_size(width, height)
        self.record = record

    def goto(self, url):
        super().goto(url)
        if self.record:
            self.script(RECORDER + CONSOLE_RECORDER)

    def requests(self):
        return []

    def console(self):
        return []


class FirefoxEngine:
    """Firefox ESR through firefox_bridge.mjs, which holds puppeteer-core."""

    name = "firefox"
    clipboard_target = None

    def __init__(self, url, width, height, record, more_contrast=False):
        if not (HERE / "node_modules" / "puppeteer-core").is_dir():
            raise RuntimeError(f"no puppeteer-core in {HERE}/node_modules: run npm ci there "
                               "(scripts/install-dependencies --developer does)")
        self.bridge = subprocess.Popen(
            ["node", str(HERE / "firefox_bridge.mjs"), "/usr/bin/firefox-esr", str(width),
             str(height), *(["more-contrast"] if more_contrast else [])], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
            encoding="utf-8")
        self.logged = {"console": [], "requests": []}
        if record:
            self.ask("preload", source=RECORDER)

    def ask(self, operation, **arguments):
        self.bridge.stdin.write(json.dumps({"op": operation, **arguments}) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox bridge ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox: {answer['error']}")
        return answer["value"]

    def close(self):
        self.bridge.stdin.close()
        try:
            self.bridge.wait(timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            self.bridge.kill()
            self.bridge.wait()
        self.bridge.stdout.close()

    def goto(self, url):
        self.ask("goto", url=url)

    def script(self, body, *arguments):
        return self.ask("script", body=body, args=list(arguments))

    def title(self):
        return self.ask("title")

    def window_count(self):
        return self.ask("pages")

    def keys(self, sequence):
        # WebDriver's key values pass through puppeteer as they are.
        self.ask("keys", keys=[list(pair) for pair in sequence])

    def pointer(self, x, y, button=None):
        self.ask("mouse", x=round(x), y=round(y), button=button)

    insert_text = SeleniumEngine.insert_text

    def compose(self, shown, result):
        self.ask("compose", shown=list(shown), result=result)

    def read_log(self):
        for part, lines in self.ask("log").items():
            self.logged[part] += lines

    def requests(self):
        self.read_log()
        seen, self.logged["requests"] = self.logged["requests"], []
        return seen

    def console(self):
        self.read_log()
        seen, self.logged["console"] = self.logged["console"], []
        return seen


def start_engine(name, url, width, height, record, more_contrast=False):
    engines = {"chromium": ChromiumEngine, "firefox": FirefoxEngine, "webkit": WebKitEngine}
    if name not in engines:
        raise ValueError(f"no engine {name!r}; there are {', '.join(ENGINES)}")
    return engines[name](url, width, height, record, more_contrast)


class Page:
    """One browser with the page open."""

    def __init__(self, page_path, width=1200, height=960, record=True, engine="chromium",
                 url=None, more_contrast=False):
        """record: whether the recorder watches the page (a benchmark leaves
        it out, since it wraps every write into a field); url: where the
        page is served, when not opened from its file; more_contrast: the
        browser asks pages for more contrast (prefers-contrast: more):
        Chromium through DevTools' media emulation, Firefox by its
        accessibility theme's preference. WebKitGTK's
        MiniBrowser has no way to, and raises NotImplementedError."""
        self.url = url or pathlib.Path(page_path).resolve().as_uri()
        self.engine = start_engine(engine, self.url, width, height, record, more_contrast)
        self.field_names = []

    @property
    def driver(self):
        """The selenium session (Chromium and WebKitGTK)."""
        return self.engine.driver

    def close(self):
        self.engine.close()

    def cdp(self, command, parameters=None):
        """A DevTools command: Chromium only."""
        if not isinstance(self.engine, ChromiumEngine):
            raise NotImplementedError(f"{self.engine.name} has no DevTools protocol")
        return self.engine.cdp(command, parameters)

    def script(self, source, *arguments):
        """Runs a function body with arguments[i] in the page; a promise it
        returns is awaited."""
        return self.engine.script(source, *arguments)

    # ---- loading

    def set_clipboard(self, text):
        set_clipboard(text, self.engine.clipboard_target)

    def open(self, clipboard="12"):
        """A fresh page, loaded and ready: the first field holds the focus."""
        self.set_clipboard(clipboard)
        self.engine.goto(self.url)
        self.wait_until_ready()

    def wait_until_ready(self):
        wait_for("the page's controls and the focus in its first field", lambda: self.script(
            "const a = document.activeElement;"
            "return document.querySelectorAll('#window [data-control]').length > 0"
            " && a && a.tagName === 'INPUT' && a.dataset.control !== undefined;"))

    def title(self):
        return self.engine.title()

    def window_count(self):
        """The browser's windows and tabs."""
        return self.engine.window_count()

    # ---- reading

    def element(self, control):
        """A control's element, to hand to script (Chromium and WebKitGTK)."""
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

    def press(self, chord):
        """Presses a chord, such as "SHIFT+F10" or "CONTROL+a"."""
        *modifiers, key = [name if len(name) == 1 else getattr(Keys, name)
                           for name in chord.split("+")]
        self.engine.keys([("down", modifier) for modifier in modifiers]
                         + [("down", key), ("up", key)]
                         + [("up", modifier) for modifier in reversed(modifiers)])

    def chord(self, modifier, character):
        self.engine.keys([("down", modifier), ("down", character), ("up", character),
                          ("up", modifier)])

    def type(self, text):
        """Types text key by key; what a keyboard cannot type goes in as an
        input method's result, one character at a time."""
        for character in text:
            if character.isascii():
                self.engine.keys([("down", character), ("up", character)])
            else:
                self.commit_input_method(character)

    def commit_input_method(self, text):
        """An input method's result, committed into the focused field."""
        self.engine.insert_text(text)

    def compose(self, shown, result):
        """An input method's composition in the focused field, as the engine
        itself sends it: each text of `shown` in turn, then `result`
        committed (None cancels). Chromium and Firefox only."""
        self.engine.compose(shown, result)

    def paste(self, text):
        self.set_clipboard(text)
        self.press("CONTROL+v")

    def click_element(self, selector, offset_x=0, button="left"):
        """A click of the mouse at the centre of the element that the CSS
        selector finds, offset_x CSS pixels to the right."""
        x, y = self.script(CENTRE, selector)
        self.engine.pointer(x + offset_x, y, button)

    def click_at(self, x, y, button="left"):
        """A click of the mouse at (x, y) CSS pixels in the viewport."""
        self.engine.pointer(x, y, button)

    def click(self, control, offset_x=0, button="left"):
        self.click_element(f'[data-control="{control}"]', offset_x, button)

    def rest_pointer_on(self, control):
        """Moves the pointer off the page's controls, to the viewport's top
        left corner, then onto the control's centre: the control sees the
        pointer come in."""
        self.engine.pointer(0, 0)
        x, y = self.script(CENTRE, f'[data-control="{control}"]')
        self.engine.pointer(x, y)

    def choose_from_menu(self, accelerator):
        """Opens the focused field's menu from the keyboard and presses an
        entry's accelerator; a menu that stays open (a disabled entry) is
        closed with Escape. Whether the entry was chosen."""
        self.press("SHIFT+F10")
        wait_for("the context menu", self.menu_items)
        self.type(accelerator.lower())
        chosen = not self.menu_items()
        if not chosen:
            self.press("ESCAPE")
        wait_for("the menu to close", lambda: not self.menu_items())
        return chosen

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
        """Every request the page started: from the engine's network log
        where it has one, the performance entries and the recorder. The
        page's own file is the one request allowed."""
        seen = [url for url in self.engine.requests()
                if url != self.url and not url.startswith("data:")]
        seen += self.script(
            "return performance.getEntriesByType('resource').map(entry => entry.name)"
            ".filter(name => !name.startsWith('data:'));")
        seen += self.script("return window.__abacusRecord.requests;")
        return seen

    def stored(self):
        """Whatever the page keeps: web storage, cookies, databases, service
        workers."""
        return self.script(r"""
          const found = [];
          try { if (localStorage.length) found.push('localStorage: ' + localStorage.length); }
          catch (error) { /* file pages may have no storage at all */ }
          try { if (sessionStorage.length) found.push('sessionStorage: ' + sessionStorage.length); }
          catch (error) {}
          if (document.cookie) found.push('cookie: ' + document.cookie);
          const databases = indexedDB.databases ? indexedDB.databases().catch(() => []) : Promise.resolve([]);
          const workers = navigator.serviceWorker
            ? navigator.serviceWorker.getRegistrations().catch(() => []) : Promise.resolve([]);
          return Promise.all([databases, workers]).then(([databases, workers]) => {
            for (const database of databases) found.push('IndexedDB: ' + database.name);
            for (const worker of workers) found.push('service worker: ' + worker.scope);
            return found;
          });""")

    def console_errors(self):
        """The errors and warnings on the console since the last call, and
        what the recorder saw refused or thrown."""
        return self.engine.console() + self.script(
            "const record = window.__abacusRecord;"
            "if (!record) return [];"
            "const errors = record.errors; record.errors = []; return errors;")

    def leaks(self):
        """What the page did that it must not, one line each: requests,
        storage, console errors and warnings."""
        return ([f"request: {url}" for url in self.requests()] + self.stored()
                + [f"console: {message}" for message in self.console_errors()])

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
            self.script("return new Promise(done =>"
                        " requestAnimationFrame(() => requestAnimationFrame(() => done())));")
            shot = self.cdp("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": False})
        finally:
            if phone is None:
                self.cdp("Emulation.clearDeviceMetricsOverride")
        pathlib.Path(path).parent.mkdir(parents=True, exist_ok=True)
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))


def run_page_tests(test_class, description, engines=ENGINES, folders=()):
    """A page test's command line, `[--engine E] PAGE [FOLDER ...]`: the page
    and the engine, and each named folder (optional ones may be left out),
    become attributes of test_class; unittest takes the rest."""
    script = os.path.basename(sys.argv[0])
    arguments = argparse.ArgumentParser(description=description.split("\n")[0])
    arguments.add_argument("--engine", choices=engines, default="chromium")
    arguments.add_argument("page")
    for name, required in folders:
        arguments.add_argument(name, nargs=None if required else "?")
    options, rest = arguments.parse_known_args()
    if not os.path.isfile(options.page):
        sys.exit(f"{script}: no page at {options.page}; scripts/build-web writes it")
    if not os.environ.get("DISPLAY"):
        sys.exit(f"{script} needs an X display: run it under scripts/with-xvfb")
    test_class.engine, test_class.page_path = options.engine, options.page
    for name, _ in folders:
        setattr(test_class, name, getattr(options, name))
    unittest.main(argv=[sys.argv[0], "--verbose", *rest])
