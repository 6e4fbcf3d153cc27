#pragma once

#include <sys/types.h>

#include <X11/Xlib.h>

// Watches the X server from outside a program: finds the top-level window a
// process has mapped and tells when a colour shows at a place in it, that is,
// when the program has painted its first frame there.
class XProbe {
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // The viewable top-level window that process `pid` has mapped, or 0.
    ::Window mappedWindowOf(pid_t pid);
    // Whether any pixel of the column `x`, from the window's top down to
    // `depth` rows, has the colour (r, g, b). The menu bar's height differs
    // between styles and fonts, so the column is searched rather than one
    // pixel read.
    bool columnShows(::Window window, int x, int depth, int r, int g, int b);
    // Whether the window still exists on the server.
    bool exists(::Window window);

private:
    Display* display_;
    Atom pidAtom_;
};
