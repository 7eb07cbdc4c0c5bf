"""Reads and drives the program (argv[1]) as a screen reader does, through the AT-SPI bus alone:
the welcome screen's title and close button by name, the close button pressed by its action, the
Campaigns screen's buttons by name, and a campaign created through actions and typed text only. On
the way it hears, as a reader's event listeners do, the new-item alert announced with its title as
it opens and the focus moving to the name field."""

import os
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

CAMPAIGN = "Reader's Road"
# A bound on waiting for the program to answer, not a measure of its speed: a busy machine under the
# sanitizers may take long, and a step that never comes fails at the bound.
PATIENCE = float(os.environ.get("READER_PATIENCE", "180"))


class Failure(Exception):
    pass


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while True:
        try:
            found = find()
        except GLib.GError:  # an object went while it was read, as a screen changes: look again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("never came: " + what)
        time.sleep(0.2)


class Heard:
    """The events a reader listens for, as they come: (kind, role, name, detail1) each, the source's role
    and name read when the event is handled."""

    KINDS = ("object:state-changed:showing", "object:state-changed:focused")

    def __init__(self):
        self.events = []
        self.lock = threading.Lock()
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.hear, kind)
        self.loop = GLib.MainLoop()
        threading.Thread(target=self.loop.run, daemon=True).start()

    def hear(self, event):
        try:
            source = event.source
            heard = (event.type, source.getRole(), source.name, event.detail1)
        except Exception:  # the source went before it was read: nothing a reader could say
            return
        with self.lock:
            self.events.append(heard)

    def since(self, mark):
        with self.lock:
            return self.events[mark:]

    def mark(self):
        with self.lock:
            return len(self.events)

    def wait(self, what, mark, matches):
        return wait_for(what, lambda: any(matches(*heard) for heard in self.since(mark)))


def program_on_bus(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def find(app, role, name):
    for node, _ in walk(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def outline(app):
    return "\n".join("  " * depth + node.getRoleName() + ' "' + node.name + '"' for node, depth in walk(app))


def press(node, action_name="press"):
    """Runs the action once the control takes it: one on a screen still coming in is not enabled."""
    try:
        wait_for(node.name + " enabled", lambda: node.getState().contains(pyatspi.STATE_ENABLED))
    except Failure:
        print(node.getRoleName(), node.name, [pyatspi.stateToString(s) for s in node.getState().getStates()],
              "in", node.parent.getRoleName() if node.parent else None, file=sys.stderr)
        raise
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index).lower() == action_name:
            actions.doAction(index)
            return
    raise Failure(node.name + " has no action " + action_name)


def find_part(app, role, part):
    for node, _ in walk(app):
        if node.getRole() == role and part in node.name:
            return node
    return None


def gone(app, role, name):
    return find(app, role, name) is None


def type_text(text):
    """Types `text` key by key, as the keyboard does, into what has the focus."""
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character) if ord(character) < 0x100 else 0x01000000 + ord(character),
                                               None, pyatspi.KEY_SYM)
        time.sleep(0.05)


def step(what, app, done):
    """Waits for `done`; a failure shows what the reader read then."""
    try:
        return wait_for(what, done)
    except Failure:
        print(outline(app), file=sys.stderr)
        raise


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    heard = Heard()
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for("the program on the bus", lambda: program_on_bus("VelmoraDM"))
        # The welcome screen: its title and its close button, read by name and pressed by its action.
        step("the welcome title", app, lambda: find(app, pyatspi.ROLE_LABEL, "Welcome!"))
        close = step("the welcome screen's close button", app, lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Close"))
        press(close)
        step("the welcome screen closed", app, lambda: gone(app, pyatspi.ROLE_LABEL, "Welcome!"))
        # The Campaigns screen's buttons.
        for name in ("More", "Add"):
            step("the Campaigns screen's " + name + " button", app, lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, name))
        opening = heard.mark()
        press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Add"))
        # The alert that opens is announced as a dialog shown, by its title.
        heard.wait("the new-item alert announced by its title", opening,
                   lambda kind, role, name, shown: kind == "object:state-changed:showing" and shown == 1
                   and role == pyatspi.ROLE_DIALOG and name == "New")
        campaign = step("the new campaign choice", app, lambda: find_part(app, pyatspi.ROLE_LIST_ITEM, "Campaign"))
        # The creator's name field may take the focus as the creator opens, editing, or when asked to.
        focusing = heard.mark()
        press(campaign)
        # The creator's first page: its name, typed into its field.
        field = step("the campaign's name field", app, lambda: find_part(app, pyatspi.ROLE_TEXT, ""))
        press(field, "setfocus")
        step("the name field focused", app, lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
        # The move is told: the text that takes the focus says so, by the field's name.
        heard.wait("the focus move to the name field, by its name \"" + field.name + "\"", focusing,
                   lambda kind, role, name, focused: kind == "object:state-changed:focused" and focused == 1
                   and role == pyatspi.ROLE_TEXT and name == field.name != "")
        type_text(CAMPAIGN)
        step("the typed name", app, lambda: field.queryText().getText(0, -1) == CAMPAIGN)
        # On through the pages to the summary, and saved.
        for _ in range(4):
            press(step("the next page button", app, lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Next page")))
        press(step("the Save button", app, lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Save")))
        step("the new campaign among the Campaigns", app, lambda: find_part(app, pyatspi.ROLE_LIST_ITEM, CAMPAIGN))
        print("screen reader test: read and created \"" + CAMPAIGN + "\" through the bus alone")
    finally:
        heard.loop.quit()
        program.terminate()
        program.wait(timeout=PATIENCE)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("screen reader test: " + str(failure), file=sys.stderr)
        sys.exit(1)
