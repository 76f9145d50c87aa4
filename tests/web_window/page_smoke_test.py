#!/usr/bin/python3
"""One look at the built page in Debian's Chromium, as a player opens it:
from disk, offline. It must show the window with its 88 fields, have the
focus in a field, ripple a typed price into other fields, request nothing
but itself, store nothing and log no error. On a display it opens a real
window; without one, a headless one.
    page_smoke_test.py <page.html>"""
import json
import os
import pathlib
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

FIELDS = 88


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if not os.environ.get("DISPLAY"):
        options.add_argument("--headless=new")
    options.add_argument("--no-sandbox")
    options.add_argument("--window-size=1024,768")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get(page.as_uri())
        # The window is built once the WebAssembly is compiled, after the
        # page's load.
        window = WebDriverWait(driver, 30).until(
            expected_conditions.presence_of_element_located((By.ID, "window")))
        if driver.title == "" or driver.title != window.get_attribute("aria-label"):
            fail(f"the page's title {driver.title!r} is not the window's")
        fields = driver.find_elements(By.CSS_SELECTOR, "#window input[data-control]")
        if len(fields) != FIELDS:
            fail(f"{len(fields)} fields, not {FIELDS}")
        if not all(field.is_displayed() for field in fields):
            fail("a field is not shown")
        focused = driver.switch_to.active_element
        if focused.tag_name != "input":
            fail("no field has the focus at load")
        before = {field.get_attribute("data-control"): field.get_property("value")
                  for field in fields}
        focused.send_keys("5")
        after = {field.get_attribute("data-control"): field.get_property("value")
                 for field in fields}
        changed = [name for name in after if after[name] != before[name]]
        if len(changed) < 2:
            fail(f"typing a price changed only {changed}")

        stored = driver.execute_script(
            "return localStorage.length + sessionStorage.length + document.cookie.length")
        if stored != 0:
            fail("the page stored something")
        requests = [json.loads(entry["message"])["message"]["params"]["request"]["url"]
                    for entry in driver.get_log("performance")
                    if '"Network.requestWillBeSent"' in entry["message"]]
        if requests != [page.as_uri()]:
            fail(f"requests besides the page itself: {requests}")
        errors = [entry["message"] for entry in driver.get_log("browser")
                  if entry["level"] in ("SEVERE", "WARNING")]
        if errors:
            fail(f"the console shows {errors}")
        print(f"the page shows {FIELDS} fields; a price in {focused.get_attribute('data-control')}"
              f" changed {len(changed)} fields; no request, nothing stored, no console error")
    finally:
        driver.quit()


main()
