#!/usr/bin/env python3
"""Reads the running program's accessibility tree over the AT-SPI bus, as a screen reader does.

    read_accessibility_tree.py inputs            every input named, names unique in each window
                                                 (prints them)
    read_accessibility_tree.py focused           the focused object: role, name, description
    read_accessibility_tree.py button            the push button: name and description
    read_accessibility_tree.py check-items       the menu items read as checked or unchecked
    read_accessibility_tree.py named PREFIX      the shown objects whose name starts with PREFIX:
                                                 role, name, description, text
    read_accessibility_tree.py on-bus            the program is on the bus (waits for it)

Exit status 0 when the check holds, 1 with a message when it does not, 2 when the program is not
on the bus.
"""
import sys
import time

import pyatspi

INPUT_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
}


def application():
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower().startswith("tarvola"):
                return app
        time.sleep(0.2)
    print("the program is not on the accessibility bus", file=sys.stderr)
    sys.exit(2)


def walk(node, depth=0):
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    return "%s «%s» [%s]" % (node.getRoleName(), node.name, node.description)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check_inputs(app):
    problems = []
    # Each top-level window is read on its own: a name tells controls apart within a window.
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            problems += check_window_inputs(window)
    return problems


def check_window_inputs(window):
    names = {}
    unnamed = []
    fillers = []
    for node, _ in walk(window):
        role = node.getRole()
        if role == pyatspi.ROLE_FILLER and showing(node) and node.childCount == 0:
            fillers.append(node)
        if role not in INPUT_ROLES or not showing(node):
            continue
        print(describe(node))
        if not node.name.strip():
            unnamed.append(node)
        names.setdefault(node.name, []).append(node)
    problems = ["unnamed input: " + describe(n) for n in unnamed]
    problems += ["unnamed filler: " + describe(n) for n in fillers]
    problems += ["name used %d times in %s: %s" % (len(nodes), window.name, name)
                 for name, nodes in names.items() if len(nodes) > 1 and name.strip()]
    return problems


def text_of(node):
    try:
        text_interface = node.queryText()
        return text_interface.getText(0, text_interface.characterCount)
    except NotImplementedError:
        return ""


def focused(app):
    for node, _ in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            print("|".join((node.getRoleName(), node.name, node.description, text_of(node))))
            return []
    return ["nothing has the focus"]


def button(app):
    for node, _ in walk(app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(node):
            print("|".join((node.name, node.description)))
            return []
    return ["no push button"]


CHECK_ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM}


def check_items(app):
    """Items of menus that a screen reader reads with a checked or unchecked state."""
    found = []
    for node, _ in walk(app):
        states = node.getState()
        in_menu = node.parent is not None and node.parent.getRole() in (
            pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU)
        if in_menu and (node.getRole() in CHECK_ROLES or states.contains(pyatspi.STATE_CHECKABLE)):
            checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else "unchecked"
            print("|".join((node.getRoleName(), node.name, checked)))
            found.append(node)
    return [] if found else ["no checkable item"]


def named(app, prefix):
    found = False
    for node, _ in walk(app):
        if node.name.startswith(prefix) and showing(node):
            print("|".join((node.getRoleName(), node.name, node.description, text_of(node))))
            found = True
    return [] if found else ["nothing shown is named " + prefix + "..."]


def main():
    checks = {"inputs": check_inputs, "focused": focused, "button": button,
              "check-items": check_items, "on-bus": lambda app: []}
    if len(sys.argv) == 3 and sys.argv[1] == "named":
        problems = named(application(), sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] in checks:
        problems = checks[sys.argv[1]](application())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for problem in problems:
        print("PROBLEM: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
