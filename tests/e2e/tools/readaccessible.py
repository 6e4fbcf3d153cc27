#!/usr/bin/python3
"""What a screen reader reads of the running Kovelta, through AT-SPI.

  readaccessible.py named PREFIX       name, description and states of the
                                       first object whose name starts so
  readaccessible.py focused            the same of the focused object
  readaccessible.py actions PREFIX     its action names, one a line
  readaccessible.py do PREFIX ACTION   does that action
  readaccessible.py event KIND PREFIX -- COMMAND...
                                       runs COMMAND and waits for an event of
                                       KIND (such as
                                       object:property-change:accessible-name)
                                       from an object whose name or
                                       description then starts with PREFIX.
                                       The program sends events only once it
                                       knows someone listens, which it learns
                                       from the bus a little later: COMMAND is
                                       run again each second until the event
                                       comes, ten times at most; prints how
                                       often it ran, then what was heard

Each waits up to 10 s for the program to show up on the bus and exits 1 when
nothing matches.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "kovelta":
                return app
        time.sleep(0.1)
    sys.exit("kovelta is not on the accessibility bus")


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def find(test):
    for _ in range(100):
        for node in walk(application()):
            if test(node):
                return node
        time.sleep(0.1)
    return None


def describe(node):
    states = node.getState()
    shown = "showing" if states.contains(pyatspi.STATE_SHOWING) else "hidden"
    print(node.name)
    print(node.description)
    print(shown)


def main(argv):
    what = argv[1]
    if what == "focused":
        node = find(lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    elif what == "event":
        return wait_for_event(argv[2], argv[3], argv[argv.index("--") + 1:])
    else:
        node = find(lambda n: n.name.startswith(argv[2]))
    if node is None:
        sys.exit("no such object")
    if what in ("named", "focused"):
        describe(node)
    elif what == "actions":
        action = node.queryAction()
        for i in range(action.nActions):
            print(action.getName(i))
    elif what == "do":
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index(argv[3]))
    return 0


def wait_for_event(kind, prefix, command):
    application()
    heard = []
    loop = GLib.MainLoop()

    def listener(event):
        source = event.source
        if source.name.startswith(prefix) or source.description.startswith(prefix):
            heard.append(source.name + " / " + source.description)
            loop.quit()

    pyatspi.Registry.registerEventListener(listener, kind)
    runs = []

    def run():
        if heard or len(runs) == 30:
            loop.quit()
            return False
        runs.append(subprocess.call(command))
        return True

    GLib.idle_add(lambda: run() and False)
    GLib.timeout_add(1000, run)
    loop.run()
    if not heard:
        sys.exit("no %s event from %s..." % (kind, prefix))
    print(len(runs))
    print(heard[0])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
