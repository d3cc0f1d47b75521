// Counts the pixels a program sends to one X window: every rectangle the X
// server reports as drawn on it (X Damage, raw rectangles), summed.
// Usage: damage_watch WINDOW_ID
// Each line read from standard input is answered with one line: the pixels
// drawn since the previous answer, and how many rectangles they came in.
#include "WatchedWindow.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    WatchedWindow watched;
    if (const int status = openWatchedWindow(argc, argv, "damage_watch", watched))
        return status;
    Display* display = watched.display;
    const Window window = watched.window;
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
            if (event.type == watched.damageEventBase + XDamageNotify) {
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
