#!/usr/bin/python3
"""What a screen reader reads of the running Kovelta, through AT-SPI.

  readaccessible.py named PREFIX       name, description and states of the
                                       first object whose name starts so
  readaccessible.py focused            the same of the focused object
  readaccessible.py actions PREFIX     its action names, one a line
  readaccessible.py do PREFIX ACTION   does that action
  readaccessible.py listen KIND PREFIX FILE
                                       listens, as a screen reader does, from
                                       before the program starts, for an event
                                       of KIND (such as
                                       object:property-change:accessible-name)
                                       from an object whose name or
                                       description then starts with PREFIX;
                                       writes "ready" to FILE once it listens,
                                       then "heard NAME / DESCRIPTION" for each
                                       such event, until it is stopped or 90 s
                                       have passed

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
    elif what == "listen":
        return listen(argv[2], argv[3], argv[4])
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


def listen(kind, prefix, file):
    loop = GLib.MainLoop()

    def listener(event):
        source = event.source
        if source.name.startswith(prefix) or source.description.startswith(prefix):
            with open(file, "a") as out:
                out.write("heard %s / %s\n" % (source.name, source.description))

    pyatspi.Registry.registerEventListener(listener, kind)
    with open(file, "a") as out:
        out.write("ready\n")
    GLib.timeout_add_seconds(90, loop.quit)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
