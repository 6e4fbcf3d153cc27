/*
 * Asks the X server about other processes' windows over one connection, opened by the constructor
 * and closed by the destructor. Callers check isOpen() first, since the queries use the display
 * unconditionally. A window is found by its process id among the root's direct children, and its
 * pixels are then polled until the colour appears.
 */
#include "xprobe.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

// Windows come and go while they are probed; a request on one that is gone
// fails, and that failure only means "not there".
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Extracts one colour component by shifting the mask down to bit 0: pixel 0xC0E0FF with mask
// 0xFF00 shifts by 8 and gives 0xE0, or 224.
unsigned long channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return (pixel >> shift) & mask;
}

}  // namespace

XProbe::XProbe() : display_(XOpenDisplay(nullptr)), pidAtom_(None) {
    if (!display_) return;
    // Xlib's default handler ends the process on a protocol error; this replacement applies to the
    // whole process.
    XSetErrorHandler(ignoreErrors);
    // False creates the atom if it is missing, so the probe may start before any program that sets
    // it.
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
}

XProbe::~XProbe() {
    if (display_) XCloseDisplay(display_);
}

::Window XProbe::mappedWindowOf(pid_t pid) {
    ::Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Xlib hands back format 32 items as unsigned longs, even where a long has 64 bits, hence
        // the cast below.
        if (XGetWindowProperty(display_, children[i], pidAtom_, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &after, &data) == Success &&
            data && items == 1 && format == 32 &&
            static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) &&
                attributes.map_state == IsViewable && attributes.width > 1)
                found = children[i];
        }
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

bool XProbe::columnShows(::Window window, int x, int depth, int r, int g, int b) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || x >= attributes.width) return false;
    // XGetImage fails if the rectangle reaches outside the window, so a short window is read only
    // to its bottom.
    const int rows = std::min(depth, attributes.height);
    XImage* image = XGetImage(display_, window, x, 0, 1, rows, AllPlanes, ZPixmap);
    if (!image) return false;
    bool shown = false;
    for (int y = 0; y < rows && !shown; ++y) {
        const unsigned long p = XGetPixel(image, 0, y);
        shown = channel(p, image->red_mask) == static_cast<unsigned long>(r) &&
                channel(p, image->green_mask) == static_cast<unsigned long>(g) &&
                channel(p, image->blue_mask) == static_cast<unsigned long>(b);
    }
    XDestroyImage(image);
    return shown;
}

bool XProbe::exists(::Window window) {
    XWindowAttributes attributes;
    XSync(display_, False);
    return XGetWindowAttributes(display_, window, &attributes) != 0;
}
