#pragma once
// The X window that a watcher of the benchmarks reports on: its id from the
// command line, and the display it is on, with Damage asked for.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>

struct WatchedWindow {
    Display* display = nullptr;
    Window window = 0;
    int damageEventBase = 0;
};

// Reads WINDOW_ID, the one argument, and opens the display. On a fault it
// says why on standard error and returns the exit status to end with;
// otherwise 0.
inline int openWatchedWindow(int argc, char** argv, const char* name, WatchedWindow& watched)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    watched.window = std::strtoul(argv[1], nullptr, 0);
    watched.display = XOpenDisplay(nullptr);
    if (!watched.display) {
        std::fprintf(stderr, "%s: no X display\n", name);
        return 1;
    }
    int errorBase = 0;
    if (!XDamageQueryExtension(watched.display, &watched.damageEventBase, &errorBase)) {
        std::fprintf(stderr, "%s: the X server has no Damage extension\n", name);
        return 1;
    }
    return 0;
}
