#!/usr/bin/python3
"""Writes the linker's page shell with the window's markup in it: the
markup program's title, style rules and elements, each in the place the
shell marks (@WINDOW_TITLE@, @WINDOW_STYLE@, @WINDOW_MARKUP@, once each).
    write_page_shell.py <shell> <written shell> <markup program and its runner...>"""
import re
import subprocess
import sys


def main():
    source, target, *program = sys.argv[1:]
    made = subprocess.run(program, check=True, stdout=subprocess.PIPE).stdout.decode("utf-8")
    parts = re.split(r"^@(WINDOW_[A-Z]+)@\n", made, flags=re.M)
    if parts[0] or len(parts) != 7:
        sys.exit("write_page_shell.py: the markup program wrote no title, style and markup")
    places = {f"@{name}@": text.rstrip("\n") for name, text in zip(parts[1::2], parts[2::2])}
    with open(source, encoding="utf-8") as shell_file:
        shell = shell_file.read()
    for place, text in places.items():
        if shell.count(place) != 1:
            sys.exit(f"write_page_shell.py: the shell has no one place for {place}")
        shell = shell.replace(place, text)
    with open(target, "w", encoding="utf-8", newline="\n") as written:
        written.write(shell)


main()
