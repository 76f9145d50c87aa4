#!/usr/bin/python3
"""Keystroke to finished ripple in each browser engine (Chromium, Firefox
ESR, WebKitGTK), against a baseline measured in the same run and the same
browser: the same keys in a bare input with no script.

Each round presses a real key (a WebDriver key action) in the field that
the most recipes read, "7" and Backspace in turn, and times in the page,
from the key event's time stamp, until the first frame in which the field
shows the key has been drawn: every rippled product is written in the same
task, so that frame shows them all. The bare input takes the same keys.

    engine_keystroke_bench.py dist/recipe-abacus-<version>.html
                              [--rounds N] [--engines chromium,firefox,webkit]

Needs DISPLAY (scripts/with-xvfb). Prints the medians, and per engine the
ratio page / bare input last.
"""

import argparse
import os
import pathlib
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web_window"))
from page_driver import ENGINES, Page, wait_for  # noqa: E402 (after the lines above)

# Started after the load (WebKitGTK's driver runs no script before the
# page's own): for each key, its event's time and the time when the frame
# that shows it has been drawn.
PROBE = r"""
  const probe = window.__abacusKeys = [];
  addEventListener('keydown', event => {
    const field = event.target;
    const before = field.value;
    const key = {pressed: event.timeStamp, shown: null};
    probe.push(key);
    const frame = () => requestAnimationFrame(() => {
      if (field.value === before) return frame();
      // A task after the frame's callbacks runs once it is drawn.
      setTimeout(() => { key.shown = performance.now(); }, 0);
    });
    frame();
  }, true);"""


def most_read_field(page):
    """The field that the most recipes read, from the workings the page
    shows: "用于：A ×2、B ×3" names each recipe that reads it."""
    workings = page.script(
        "return [...document.querySelectorAll('input[data-control]')]"
        ".map(field => { field.focus(); return [field.dataset.control, field.title]; });")
    readers = {control: len(line.split("、")) for control, working in workings
               for line in working.split("\n") if line.startswith("用于：")}
    if not readers:
        raise AssertionError("no field's working says what reads it")
    return max(readers, key=readers.get)


def keystroke_times(page, selector, rounds):
    """The median time from a key to the drawn frame that shows it, in
    milliseconds, and the most fields one key changed."""
    page.script(PROBE)
    page.script("const field = document.querySelector(arguments[0]); field.focus();"
                "field.setSelectionRange(field.value.length, field.value.length);", selector)
    times, rippled = [], []
    for round_number in range(rounds):
        before = page.script("return [...document.querySelectorAll('input')].map(f => f.value);")
        page.script("window.__abacusKeys.length = 0;")
        if round_number % 2:
            page.press("BACKSPACE")
        else:
            page.type("7")
        key = wait_for("the key shown", lambda: page.script(
            "const key = window.__abacusKeys[0];"
            "return key && key.shown !== null ? key : null;"))
        after = page.script("return [...document.querySelectorAll('input')].map(f => f.value);")
        times.append(key["shown"] - key["pressed"])
        rippled.append(sum(1 for old, new in zip(before, after) if old != new))
    return statistics.median(times), max(rippled)


def measure(engine, page_path, bare_path, rounds):
    page = Page(page_path, engine=engine, record=False)
    try:
        page.open()
        field = most_read_field(page)
        page.open()
        shown, rippled = keystroke_times(page, f'[data-control="{field}"]', rounds)
        page.engine.goto(pathlib.Path(bare_path).resolve().as_uri())
        bare, _ = keystroke_times(page, "input", rounds)
    finally:
        page.close()
    return field, shown, rippled, bare


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    arguments.add_argument("page")
    arguments.add_argument("--rounds", type=int, default=40)
    arguments.add_argument("--engines", default=",".join(ENGINES))
    options = arguments.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("engine_keystroke_bench.py needs an X display: run it under scripts/with-xvfb")
    results = {}
    with tempfile.TemporaryDirectory() as directory:
        bare = pathlib.Path(directory) / "bare-input.html"
        bare.write_text('<!doctype html><meta charset="utf-8"><title>bare</title><input>', "utf-8")
        for engine in options.engines.split(","):
            field, shown, rippled, bare_shown = measure(engine, options.page, bare, options.rounds)
            results[engine] = shown / bare_shown
            print(f"{engine}: a key in {field} ({rippled} fields changed) shown after "
                  f"{shown:.2f} ms; in a bare input {bare_shown:.2f} ms")
    print("ratios, keystroke to finished ripple / the same key in a bare input:")
    for engine, ratio in results.items():
        print(f"  {engine}: {ratio:.2f}")


if __name__ == "__main__":
    main()
