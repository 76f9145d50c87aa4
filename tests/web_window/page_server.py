#!/usr/bin/python3
"""Runs a browser test program against the built page in one browser engine
(page_driver.py: chromium, firefox or webkit).

The test program (C++, with the window model and the session reference in
it) asks for real input and reads the page back through two pipes; this
serves it with one browser, started once for the whole program. When the
program has ended, the page's console must be clean and the page must have
requested and stored nothing; otherwise the run fails. Each message is a line "<verb> <count>"
followed by count fields; an answer is a line "<count>" and its fields, or
"-1" and the reason the page could not do what was asked. A field is its
length in bytes on a line, the bytes, and a line end.

    page_server.py [--engine chromium|firefox|webkit] dist/recipe-abacus-<version>.html
                   <test program> [its arguments]

Needs DISPLAY (scripts/with-xvfb) and Debian's Python, which has selenium.
The test program reads the engine's name from ABACUS_PAGE_ENGINE.
"""

import os
import subprocess
import sys
import traceback

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_driver import ALT, ENGINES, Page, wait_for  # noqa: E402 (after the line above)


def read_field(stream):
    length = int(stream.readline())
    data = stream.read(length)
    stream.read(1)
    return data.decode("utf-8")


def read_message(stream):
    header = stream.readline()
    if not header:
        return None
    verb, count = header.decode().split()
    return verb, [read_field(stream) for _ in range(int(count))]


def write_answer(stream, fields, count=None):
    stream.write(f"{len(fields) if count is None else count}\n".encode())
    for field in fields:
        data = str(field).encode("utf-8")
        stream.write(f"{len(data)}\n".encode() + data + b"\n")
    stream.flush()


class Server:
    def __init__(self, page):
        self.page = page
        self.field_names = []
        self.left_of_centre = False

    def fields(self, *names):
        self.field_names = list(names)
        return []

    def open(self):
        self.page.open()
        return []

    def click(self, control):
        # Two clicks at one place would make a double click.
        self.page.click(control, -6 if self.left_of_centre else 6)
        self.left_of_centre = not self.left_of_centre
        return []

    def type(self, text):
        self.page.type(text)
        return []

    def key(self, chord):
        self.page.press(chord)
        return []

    def paste(self, text):
        self.page.paste(text)
        return []

    def input_method(self, text):
        self.page.commit_input_method(text)
        return []

    def menu(self, accelerator):
        """An entry of the focused field's menu; 粘贴价格表 (J) is done
        when its note shows, since the page reads the clipboard in the
        background."""
        if self.page.choose_from_menu(accelerator) and accelerator == "J":
            wait_for("the paste's note", self.page.notes)
        return []

    def alt(self, character):
        self.page.chord(ALT, character)
        return []

    def focus_at_end(self, control):
        self.page.script("const field = document.querySelector(arguments[0]);"
                         "field.focus(); field.setSelectionRange(field.value.length,"
                         " field.value.length);", f'[data-control="{control}"]')
        return []

    def watch(self, control):
        self.page.watch(control)
        return []

    def changes(self):
        return self.page.changes()

    def write(self, control, text):
        """A program's write into a field, where the page lets a test make
        one (window.abacusTestHooks.write); "unsupported" otherwise."""
        done = self.page.script(
            "const hooks = window.abacusTestHooks;"
            "if (!hooks || typeof hooks.write !== 'function') return false;"
            "hooks.write(arguments[0], arguments[1]); return true;", control, text)
        return [] if done else ["unsupported"]

    def snapshot(self):
        texts, focused, anchor, cursor = self.page.snapshot(self.field_names)
        missing = [name for name, text in zip(self.field_names, texts) if text is None]
        if missing:
            raise ValueError(f"the page has no field {missing[0]}")
        return [*texts, focused, anchor, cursor]

    def accessibility(self):
        """Chromium only (its accessibility tree). Per control: its name, role, accessible name and description, and
        its title attribute (the tooltip)."""
        titles = self.page.script(
            "return Object.fromEntries([...document.querySelectorAll('[data-control]')]"
            ".map(element => [element.dataset.control, element.getAttribute('title') ?? '']));")
        answer = []
        for control, node in sorted(self.page.accessible_controls().items()):
            answer += [control, node["role"], node["name"], node["description"],
                       titles.get(control, "")]
        return answer

    def working(self, control):
        """The field's working as the pointer rests on it: its title
        attribute (the tooltip), then its accessible description: from
        Chromium's accessibility tree, and elsewhere the page's
        aria-description as an accessibility tree computes it, each run of
        white space one space."""
        self.page.rest_pointer_on(control)
        selector = f'[data-control="{control}"]'
        title = wait_for("the working in the tooltip", lambda: self.page.script(
            "return document.querySelector(arguments[0]).getAttribute('title');", selector))
        if self.page.engine.name == "chromium":
            return [title, self.page.accessible_controls()[control]["description"]]
        return [title, self.page.script(
            "return (document.querySelector(arguments[0]).getAttribute('aria-description') ?? '')"
            ".replace(/\\s+/g, ' ').trim();", selector)]

    def accessible_focused(self):
        """The focused control: its name, role, accessible name and
        description, and its title attribute (the tooltip)."""
        node = self.page.accessible_focused()
        title = self.page.script("return document.activeElement.getAttribute('title') ?? '';")
        return [node["control"], node["role"], node["name"], node["description"], title]

    def leaks(self):
        """What the page did that it must not: requests, storage, console
        errors, one line each."""
        return self.page.leaks()


def main():
    arguments = sys.argv[1:]
    engine = "chromium"
    if arguments[:1] == ["--engine"] and len(arguments) > 1:
        engine, arguments = arguments[1], arguments[2:]
    if len(arguments) < 2 or engine not in ENGINES:
        print(__doc__, file=sys.stderr)
        return 2
    page_path, program = arguments[0], arguments[1:]
    if not os.path.isfile(page_path):
        print(f"page_server.py: no page at {page_path}; scripts/build-web writes it",
              file=sys.stderr)
        return 1
    requests_read, requests_write = os.pipe()
    answers_read, answers_write = os.pipe()
    environment = dict(os.environ, ABACUS_PAGE_REQUESTS_FD=str(requests_write),
                       ABACUS_PAGE_ANSWERS_FD=str(answers_read), ABACUS_PAGE_ENGINE=engine)
    page = Page(page_path, engine=engine)
    try:
        test = subprocess.Popen(program, env=environment, pass_fds=(requests_write, answers_read))
        os.close(requests_write)
        os.close(answers_read)
        requests = os.fdopen(requests_read, "rb")
        answers = os.fdopen(answers_write, "wb")
        server = Server(page)
        # ABACUS_PAGE_TRACE=1 prints each request, to find where a run stalls.
        trace = os.environ.get("ABACUS_PAGE_TRACE") == "1"
        while (message := read_message(requests)) is not None:
            verb, arguments = message
            if trace:
                print(f"page_server.py: {verb} {[argument[:40] for argument in arguments]}",
                      file=sys.stderr, flush=True)
            try:
                write_answer(answers, getattr(server, verb)(*arguments))
            except Exception as error:  # told to the test, which fails with it
                traceback.print_exc()
                write_answer(answers, [f"{verb}: {error}"], count=-1)
        status = test.wait()
        # The last page the program left open.
        leaks = page.leaks()
        if leaks:
            print(f"page_server.py: in {engine}, the page leaked:\n  " + "\n  ".join(leaks),
                  file=sys.stderr)
            return status or 1
        return status
    finally:
        page.close()


if __name__ == "__main__":
    sys.exit(main())
