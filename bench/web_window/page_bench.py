#!/usr/bin/python3
"""Figures of the built page in Chromium, each against a baseline measured
in the same run:

  size       the page's bytes, and what takes the room (the WebAssembly,
             deflated, the script around it, the style, the rest);
  load       from the start of loading to the first frame painted with all
             88 fields, against a bare page of the same 188 elements (the
             page's own markup and style as they stand once loaded) with no
             script; and to the first frame in which the program has taken
             the window over (#window, the focus in a field), when keys
             start to count;
  keystroke  from a key pressed in the field that the most recipes read to
             the frame that shows every rippled product, against the same key
             in a bare input; also to the end of the key's handling.

    page_bench.py dist/recipe-abacus-<version>.html [--rounds N]

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
Prints the medians and the ratios last.
"""

import argparse
import base64
import os
import pathlib
import re
import statistics
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web_window"))
from page_driver import Page, wait_for  # noqa: E402 (after the lines above)

FIELDS = 88
FRAME_MILLISECONDS = 16
SIZE_AIM = 300_000  # bytes

# From before any script of the page: the time (from the start of loading)
# of the first animation frame after the one in which all 88 fields stand
# laid out, which is when that frame has been painted; and for each key
# pressed, its time, the end of its handling and the frame that shows it.
PROBE = r"""
(() => {
  const probe = window.__abacusBench = {painted: null, working: null, keys: []};
  const fieldsLaidOut = () => {
    const fields = document.querySelectorAll('input[data-control], input[data-bare]');
    return fields.length >= %(fields)d && [...fields].every(field => field.offsetWidth > 0);
  };
  const watch = () => requestAnimationFrame(() => {
    if (fieldsLaidOut()) requestAnimationFrame(() => { probe.painted = performance.now(); });
    else watch();
  });
  watch();
  const working = () => requestAnimationFrame(() => {
    const focused = document.activeElement;
    const bare = document.querySelector('input[data-bare]');
    if (bare || (document.getElementById('window') && focused && focused.tagName === 'INPUT')) {
      requestAnimationFrame(() => { probe.working = performance.now(); });
    } else {
      working();
    }
  });
  working();
  addEventListener('keydown', event => {
    const field = event.target;
    const before = field.value;
    const key = {pressed: event.timeStamp, started: null, handled: null, shown: null};
    probe.keys.push(key);
    // The frame that shows the key: the first in which the field holds its
    // new text; a task after that frame's callbacks runs once it is drawn.
    const frame = () => requestAnimationFrame(() => {
      if (field.value === before) return frame();
      setTimeout(() => { key.shown = performance.now(); }, 0);
    });
    frame();
  }, true);
  // The page's own work on the key, timed within the task that makes the
  // edit: from the first listener of the edit (before the page's own) to
  // the window's listener of its input event, which runs after the field's
  // listeners and with them every ripple, with the layout of what changed.
  addEventListener('beforeinput', () => {
    const key = probe.keys[probe.keys.length - 1];
    if (key && key.started === null) key.started = performance.now();
  }, true);
  addEventListener('input', () => {
    const key = probe.keys[probe.keys.length - 1];
    if (!key || key.started === null) return;
    void document.body.offsetHeight;
    key.handled = performance.now();
  });
})();
""" % {"fields": FIELDS}


def room(page_path):
    """The page's bytes by what they hold."""
    text = pathlib.Path(page_path).read_text("utf-8")
    total = len(text.encode())
    scripts = "".join(re.findall(r"<script\b[^>]*>(.*?)</script>", text, re.S))
    styles = "".join(re.findall(r"<style\b[^>]*>(.*?)</style>", text, re.S))
    payloads = re.findall(r"[A-Za-z0-9+/]{4096,}={0,2}", scripts)
    encoded = sum(len(payload) for payload in payloads)
    decoded = inflated = 0
    for payload in payloads:
        try:
            data = base64.b64decode(payload)
            decoded += len(data)
            inflated += len(zlib.decompress(data))
        except (ValueError, zlib.error):
            pass
    parts = {
        "WebAssembly and other data, base64": encoded,
        "script besides it": len(scripts.encode()) - encoded,
        "style": len(styles.encode()),
    }
    parts["markup and the rest"] = total - sum(parts.values())
    return total, parts, (decoded, inflated)


def bare_page_from(page, directory):
    """The page's own markup and style as they stand once loaded, with no
    script: the same 188 elements, drawn by the browser alone."""
    page.open()
    markup = page.script(r"""
      const copy = document.documentElement.cloneNode(true);
      for (const script of copy.querySelectorAll('script, meta[http-equiv]')) script.remove();
      for (const field of copy.querySelectorAll('input')) field.setAttribute('data-bare', '');
      return '<!doctype html>' + copy.outerHTML;""")
    path = pathlib.Path(directory) / "bare-page.html"
    path.write_text(markup, "utf-8")
    return path


def bare_input_page(directory):
    path = pathlib.Path(directory) / "bare-input.html"
    path.write_text('<!doctype html><meta charset="utf-8"><title>bare</title><input data-bare>',
                    "utf-8")
    return path


def load_time(page, path):
    """The times to all fields painted and to the window working."""
    page.driver.get(pathlib.Path(path).resolve().as_uri())
    return wait_for("all fields painted and the window working", lambda: page.script(
        "const probe = window.__abacusBench;"
        "return probe.painted !== null && probe.working !== null"
        " ? [probe.painted, probe.working] : null;"))


def most_read_field(page):
    """The field that the most recipes read, from the workings the page
    shows: "用于：A ×2、B ×3" names each recipe that reads it. The page
    makes a field's working when the field takes the focus."""
    workings = page.script(
        "return [...document.querySelectorAll('input[data-control]')]"
        ".map(field => { field.focus(); return [field.dataset.control, field.title]; });")
    readers = {}
    for control, working in workings:
        for line in working.split("\n"):
            if line.startswith("用于："):
                readers[control] = len(line.split("、"))
    if not readers:
        raise AssertionError("no field's working says what reads it")
    return max(readers, key=readers.get)


def keystroke_times(page, control, rounds):
    """Medians per key of: the time from the key's event to the frame that
    shows it, and the page's own work on it (from its first listener to the
    end of its handling, layout included); and the most fields one key
    changed."""
    page.script("document.querySelector(arguments[0]).focus();", f'[{control}]')
    shown, work, rippled = [], [], []
    for round_number in range(rounds):
        before = page.script("return [...document.querySelectorAll('input')].map(f => f.value);")
        page.script("window.__abacusBench.keys = [];")
        # One key event with its text, as a keyboard sends it: Chromium
        # makes the keydown and the character from it at once.
        press(page, *(("7", "Digit7", 55, "7") if round_number % 2 == 0
                      else ("Backspace", "Backspace", 8, "")))
        key = wait_for("the key shown", lambda: page.script(
            "const key = window.__abacusBench.keys[0];"
            "return key && key.shown !== null && key.handled !== null ? key : null;"))
        after = page.script("return [...document.querySelectorAll('input')].map(f => f.value);")
        shown.append(key["shown"] - key["pressed"])
        work.append(key["handled"] - key["started"])
        rippled.append(sum(1 for old, new in zip(before, after) if old != new))
    return statistics.median(shown), statistics.median(work), max(rippled)


def press(page, key, code, key_code, text):
    for kind in ("keyDown", "keyUp"):
        event = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                 "nativeVirtualKeyCode": key_code}
        if kind == "keyDown" and text:
            event["text"] = text
        page.cdp("Input.dispatchKeyEvent", event)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("page")
    arguments.add_argument("--rounds", type=int, default=40)
    options = arguments.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("page_bench.py needs an X display: run it under scripts/with-xvfb")

    total, parts, wasm = room(options.page)
    print(f"size: {total} bytes (aim {SIZE_AIM} or less)")
    for name, size in sorted(parts.items(), key=lambda item: -item[1]):
        print(f"  {name}: {size} bytes ({size / total:.0%})")
    print(f"  the base64 decodes to {wasm[0]} bytes, which inflate to {wasm[1]}")

    page = Page(options.page, record=False)
    try:
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        with tempfile.TemporaryDirectory() as directory:
            bare_page = bare_page_from(page, directory)
            bare_input = bare_input_page(directory)
            loads, workings, bare_loads = [], [], []
            for _ in range(options.rounds):
                painted, working = load_time(page, options.page)
                loads.append(painted)
                workings.append(working)
                bare_loads.append(load_time(page, bare_page)[0])
            load, bare_load = statistics.median(loads), statistics.median(bare_loads)
            working = statistics.median(workings)

            page.open()
            field = most_read_field(page)
            shown, work, rippled = keystroke_times(page, f'data-control="{field}"',
                                                   options.rounds)
            page.driver.get(bare_input.resolve().as_uri())
            bare_shown, bare_work, _ = keystroke_times(page, "data-bare", options.rounds)
    finally:
        page.close()

    print(f"load to all {FIELDS} fields painted: page {load:.1f} ms, "
          f"bare page of the same elements {bare_load:.1f} ms; "
          f"to the window working: {working:.1f} ms")
    print(f"keystroke in {field} ({rippled} fields changed): shown {shown:.2f} ms after "
          f"the key (bare input {bare_shown:.2f} ms); the page's own work {work:.2f} ms "
          f"(bare input {bare_work:.2f} ms)")
    print("ratios:")
    print(f"  size / {SIZE_AIM} bytes: {total / SIZE_AIM:.2f} (aim 1 or less)")
    print(f"  load / bare page: {load / bare_load:.2f} (aim 1.3 or less)")
    print(f"  window working / bare page: {working / bare_load:.2f}")
    print(f"  keystroke shown / bare input: {shown / bare_shown:.2f}; "
          f"shown / one frame ({FRAME_MILLISECONDS} ms): {shown / FRAME_MILLISECONDS:.2f} "
          f"(aim under 1); own work / bare input: {work / max(bare_work, 0.001):.1f}")


if __name__ == "__main__":
    main()
