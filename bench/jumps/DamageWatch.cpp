// Counts the pixels a program sends to one X window: every rectangle the X
// server reports as drawn on it (X Damage, raw rectangles), summed.
// Usage: damage_watch WINDOW_ID
// Each line read from standard input is answered with one line: the pixels
// drawn since the previous answer, and how many rectangles they came in.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "damage_watch: no X display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "damage_watch: the X server has no Damage extension\n");
        return 1;
    }
    // Raw rectangles: one report per drawing request, none merged away, so
    // the sum is what was sent, overlaps counted each time.
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);

    uint64_t pixels = 0;
    uint64_t rectangles = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        // The round trip makes every report of drawing the server did
        // before it arrive first.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                pixels += uint64_t{notify.area.width} * notify.area.height;
                ++rectangles;
            }
        }
        std::cout << pixels << ' ' << rectangles << std::endl;
        pixels = 0;
        rectangles = 0;
    }
    XCloseDisplay(display);
    return 0;
}
