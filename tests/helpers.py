"""What the Python test drivers share: waiting for a condition, and the X
clipboard set and read from outside with xclip (the Qt window's end-to-end
test and the page's browser tests; the browser set-up itself is in
web_window/page_driver.py)."""

import subprocess
import time

TIMEOUT_SECONDS = 30


def wait_for(what, probe, timeout=TIMEOUT_SECONDS, interval=0.02):
    """Polls probe() until it returns something true, and returns that; fails
    after timeout. An exception from probe counts as not yet: the window or
    the page may still be starting."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except Exception as error:
            last_error = error
        time.sleep(interval)
    detail = f" (last error: {last_error})" if last_error else ""
    raise AssertionError(f"timed out after {timeout} s waiting for {what}{detail}")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def set_clipboard(text, target=None):
    """Puts text on the X clipboard from outside, offered as the X target
    given (xclip's own text targets when None). xclip stays behind to serve
    it until another program (the window, the browser, at a copy) takes the
    clipboard; it must not keep the test's output open meanwhile."""
    subprocess.run(["xclip", "-selection", "clipboard", *(["-t", target] if target else []), "-i"],
                   input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   timeout=TIMEOUT_SECONDS)
    # xclip serves the text from a process of its own; the paste that follows
    # must find it there.
    wait_for("the text on the clipboard", lambda: clipboard_text(target) == text, 5)


def clipboard_text(target=None):
    found = subprocess.run(["xclip", "-selection", "clipboard", *(["-t", target] if target else []),
                            "-o"], capture_output=True, timeout=TIMEOUT_SECONDS)
    return found.stdout.decode("utf-8", "replace") if found.returncode == 0 else ""
