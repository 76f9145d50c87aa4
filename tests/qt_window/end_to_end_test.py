#!/usr/bin/python3
"""End to end: the built program as the player meets it.

Starts recipe-abacus as its own process on the X display (an Xvfb server in
the test pass), types a price with real key presses, reads the product
fields back through the accessibility bus (AT-SPI), where each field carries
the text of its label as its name and its working as its description, pastes
a price list that xclip put on the clipboard through the fields' context menu,
opened from the keyboard and with the mouse, checks that the note of each paste
still shows a second later as a tool tip on the accessibility bus, copies the
table back out, then closes the window the way a window manager does and
checks that the process ends with exit code 0.

Run under a private session bus, with Debian's Python (it has pyatspi):
    dbus-run-session -- /usr/bin/python3 end_to_end_test.py build/.../recipe-abacus
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from close_window import ask_window_to_close  # noqa: E402 (after the lines above)
from helpers import TIMEOUT_SECONDS, check, clipboard_text, set_clipboard, wait_for  # noqa: E402
TITLE = "岚桥出品(配方算盘)"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=TIMEOUT_SECONDS).stdout


def visible_windows_of(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    return [int(id) for id in found.stdout.split()]


def visible_window_of(pid):
    ids = visible_windows_of(pid)
    return ids[0] if ids else None


def open_context_menu(pid, *xdotool_arguments):
    """The key (or the click) opens a field's menu, a window of its own that
    is mapped a little later; returns the menu's window."""
    before = set(visible_windows_of(pid))
    xdotool(*xdotool_arguments)
    return wait_for("the context menu",
                    lambda: next(iter(set(visible_windows_of(pid)) - before), None))


def window_geometry(window):
    """(x, y, width, height) of an X window on the screen."""
    shell = dict(line.split("=", 1)
                 for line in xdotool("getwindowgeometry", "--shell", str(window)).split())
    return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def screen_extents(pyatspi, field):
    """(x, y, width, height) of a field on the screen, as the field tells it."""
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def check_menu_below(pyatspi, field, menu, opened_by):
    """A menu opened from the keyboard opens at the field's lower left corner,
    off the field, as the system's edit control opens it."""
    field_x, field_y, _, field_height = screen_extents(pyatspi, field)
    menu_x, menu_y, _, _ = window_geometry(menu)
    check((menu_x, menu_y) == (field_x, field_y + field_height),
          f"{opened_by} opens the menu at {(menu_x, menu_y)}, not at the field's lower left "
          f"corner {(field_x, field_y + field_height)}")


def shown_tool_tips(pyatspi, application):
    """The names of the program's tool tips that show now."""
    names = []
    for index in range(application.childCount):
        child = application.getChildAtIndex(index)
        if (child is not None and child.getRole() == pyatspi.ROLE_TOOL_TIP
                and child.getState().contains(pyatspi.STATE_SHOWING)):
            names.append(child.name)
    return names


def check_note_after_a_second(pyatspi, application, pasted_at, expected_start):
    """The note of a paste still shows one second after it, as a tool tip."""
    time.sleep(max(0.0, pasted_at + 1.0 - time.monotonic()))
    notes = shown_tool_tips(pyatspi, application)
    check(any(note.startswith(expected_start) for note in notes),
          f"one second after the paste the tool tips showing are {notes!r}, "
          f"expected a note beginning {expected_start!r}")


def accessible_application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def fields_by_name(pyatspi, root):
    """Every editable text under root, by its accessible name."""
    fields = {}
    pending = [root]
    while pending:
        node = pending.pop()
        if node is None:
            continue
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            fields[node.name] = node
        pending.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return fields


def text_of(field):
    return field.queryText().getText(0, -1)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: end_to_end_test.py PATH_TO_RECIPE_ABACUS")
    program = sys.argv[1]
    if not os.environ.get("DISPLAY"):
        sys.exit("end_to_end_test.py needs an X display: run it under scripts/with-xvfb")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("end_to_end_test.py needs a session bus: run it under dbus-run-session")

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=environment)
    try:
        run_checks(process)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def run_checks(process):
    import pyatspi

    window = wait_for("the window on the X display", lambda: visible_window_of(process.pid))
    application = wait_for("the program on the accessibility bus",
                           lambda: accessible_application(pyatspi, process.pid))
    frame = wait_for("the window's frame on the accessibility bus",
                     lambda: application.childCount and application.getChildAtIndex(0))
    check(frame.name == TITLE, f"window title is {frame.name!r}, expected {TITLE!r}")

    def all_fields():
        found = fields_by_name(pyatspi, frame)
        return found if len(found) == 88 else None

    fields = wait_for("88 fields named after their labels", all_fields)
    pearl, crystal, element = fields["魔法珍珠"], fields["魔力结晶"], fields["上级元素结晶"]

    # At start no handler has run: the quantity holds "1", the takings are empty.
    check(text_of(fields["数量:"]) == "1", "the quantity does not start as \"1\"")
    check(text_of(fields["总售价:"]) == "", "the total sale price is not empty at start")
    # Its working does not claim a result that the empty field does not hold.
    total_working = "总售价 = 单个出售价格 × 数量\n= 0 × 1\n框中为空，尚未按此式计算"
    check(fields["总售价:"].description == total_working,
          f"the total's description is {fields['总售价:'].description!r}, "
          f"expected {total_working!r}")

    # The first field of the tab order has the focus once the window is active.
    xdotool("windowfocus", "--sync", str(window))
    wait_for("the focus in the magic pearl field",
             lambda: pearl.getState().contains(pyatspi.STATE_FOCUSED))

    xdotool("key", "--clearmodifiers", "5")
    wait_for("\"5\" in the magic pearl field", lambda: text_of(pearl) == "5")
    # Magic crystal = 2 x pearl + 2 x rose, upper element crystal = 3 x pearl
    # + 20 x lower element crystal; the empty fields count as 0.
    wait_for("magic crystal \"10\"", lambda: text_of(crystal) == "10")
    wait_for("upper element crystal \"15\"", lambda: text_of(element) == "15")

    # A letter is refused by the double field. The "3" typed after it shows
    # that the letter was handled and dropped: the field reads "523", not
    # "52a3", once the last key has arrived.
    xdotool("type", "--delay", "20", "2a3")
    wait_for("\"523\" in the magic pearl field", lambda: text_of(pearl) == "523")
    wait_for("magic crystal \"1046\"", lambda: text_of(crystal) == "1046")
    wait_for("upper element crystal \"1569\"", lambda: text_of(element) == "1569")

    # Each field's description is its working, with the numbers of this moment.
    working = "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 523 + 2 × 0\n= 1046"
    check(crystal.description == working,
          f"the magic crystal's description is {crystal.description!r}, expected {working!r}")
    uses = "用于：魔力结晶 ×2、上级元素结晶 ×3"
    check(pearl.description == uses,
          f"the magic pearl's description is {pearl.description!r}, expected {uses!r}")

    # A price list from another program: the clipboard is set from outside,
    # the context menu opened with the menu key and its entry chosen with J.
    set_clipboard("蜂蜜：12\n专家ＨＰ = 300\n今天的价格\n")
    menu = open_context_menu(process.pid, "key", "--clearmodifiers", "Menu")
    check_menu_below(pyatspi, pearl, menu, "the menu key")
    xdotool("key", "--clearmodifiers", "j")
    pasted_at = time.monotonic()
    wait_for("\"12\" in the honey field", lambda: text_of(fields["蜂蜜"]) == "12")
    wait_for("\"300\" in the expert HP field", lambda: text_of(fields["专家HP"]) == "300")
    wait_for("expert-to-adept HP rippled", lambda: text_of(fields["达人HP"]) == "300")
    check(text_of(pearl) == "523", "the paste changed a field it does not name")
    # The window system gives the focus back to the window after the menu has
    # closed; the note outlasts that.
    check_note_after_a_second(pyatspi, application, pasted_at, "已填入 2 项\n跳过 1 行")

    # With the mouse: a right click in a field, and a click on the menu's last
    # entry, 粘贴价格表.
    set_clipboard("营养蘑菇 7\n")
    mushroom = fields["营养蘑菇"]
    mushroom_x, mushroom_y, mushroom_width, mushroom_height = screen_extents(pyatspi, mushroom)
    menu = open_context_menu(process.pid, "mousemove", str(mushroom_x + mushroom_width // 2),
                             str(mushroom_y + mushroom_height // 2), "click", "3")
    menu_x, menu_y, menu_width, menu_height = window_geometry(menu)
    xdotool("mousemove", str(menu_x + menu_width // 2), str(menu_y + menu_height - 10),
            "click", "1")
    pasted_at = time.monotonic()
    wait_for("\"7\" in the mushroom field", lambda: text_of(mushroom) == "7")
    check_note_after_a_second(pyatspi, application, pasted_at, "已填入 1 项")

    # 复制全表 puts the whole window on the clipboard, read back from outside;
    # Shift+F10 opens the menu too.
    focused = next(field for field in fields.values()
                   if field.getState().contains(pyatspi.STATE_FOCUSED))
    menu = open_context_menu(process.pid, "key", "--clearmodifiers", "shift+F10")
    check_menu_below(pyatspi, focused, menu, "Shift+F10")
    xdotool("key", "--clearmodifiers", "b")

    table = wait_for("the copied table on the clipboard",
                     lambda: clipboard_text().startswith("魔法珍珠\t523\n") and clipboard_text())
    # The mushrooms go into the expert HP, which no longer reads 300.
    expert_hp = text_of(fields["专家HP"])
    check(table.count("\n") == 88 and "\n蜂蜜\t12\n" in table and "\n营养蘑菇\t7\n" in table
          and f"\n专家HP\t{expert_hp}\n" in table and expert_hp != "300",
          f"the copied table is {table!r}")

    ask_window_to_close(window)
    try:
        exit_code = process.wait(timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after its window was closed")
    check(exit_code == 0, f"the program ended with exit code {exit_code}, expected 0")
    print("end to end: typed prices reached the product fields and their descriptions; price "
          "lists pasted from outside by key and by mouse, with their notes, and the copied table "
          "came through the menu, opened from the keyboard below the field; closing ended with 0")


if __name__ == "__main__":
    main()
