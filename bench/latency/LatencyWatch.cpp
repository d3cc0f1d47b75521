// Times how long a program takes to show the answer to one input: from an
// XTest click (or a window manager's maximise or restore message) to the
// last drawing the X server reports on the program's window (X Damage).
// Usage: latency_watch WINDOW_ID
// Reads one command a line from standard input and answers each with one
// line:
//   move X Y        pointer to the root position (X, Y), then waits until the
//                   window has been quiet a while (a hover may repaint):
//                   answers "ok"
//   click           left button pressed and released where the pointer is
//   maximise        _NET_WM_STATE maximised both ways, asked of the manager
//   restore         the same taken back
//   ignore X Y W H N  from now on, drawing no wider than N pixels that lies
//                   wholly inside this box of the window is not counted (a
//                   text box's blinking caret, which repaints by itself)
// A click, maximise or restore is answered with "MS RECTANGLES PIXELS": the
// milliseconds from the request's flush to the last counted drawing (0 when
// none came), and what was drawn; the answer waits until nothing was drawn
// for a quiet time.
#include "WatchedWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <sys/select.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Nothing counted drawn for this long ends an answer.
constexpr auto kQuiet = std::chrono::milliseconds(300);
// However busy the window stays, an answer ends after this.
constexpr auto kLongest = std::chrono::seconds(5);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int widest = 0;

    bool holds(const XRectangle& r) const
    {
        return width > 0 && r.width <= widest && r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
};

struct Answer {
    double ms = 0;
    uint64_t rectangles = 0;
    uint64_t pixels = 0;
};

class Watch {
public:
    Watch(Display* display, Window window, int damageEvent) : display_(display), window_(window), damageEvent_(damageEvent)
    {
    }

    void ignore(Box box) { ignored_ = box; }

    // Counts what is drawn from `start` on, until the window has been quiet;
    // for a change of size, quiet only once the window has the new size and
    // has been drawn on out to its new far corner (the manager and the
    // program may pause in between for longer than the quiet time, and may
    // draw at the old size first).
    Answer collect(Clock::time_point start, bool resizes = false)
    {
        Answer answer;
        Clock::time_point last = start;
        bool resized = false;
        bool drawnOut = false;
        const int fd = ConnectionNumber(display_);
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == ConfigureNotify && event.xconfigure.window == window_) {
                    const TSize size{event.xconfigure.width, event.xconfigure.height};
                    if (size != size_) {
                        size_ = size;
                        resized = true;
                        drawnOut = false;
                    }
                    continue;
                }
                if (event.type != damageEvent_)
                    continue;
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (ignored_.holds(notify.area))
                    continue;
                last = Clock::now();
                drawnOut = drawnOut
                    || (resized && notify.area.x + notify.area.width >= size_.width
                        && notify.area.y + notify.area.height >= size_.height);
                ++answer.rectangles;
                answer.pixels += uint64_t{notify.area.width} * notify.area.height;
            }
            const Clock::time_point now = Clock::now();
            const bool settled = !resizes || drawnOut;
            if ((settled && now - last >= kQuiet) || now - start >= kLongest)
                break;
            const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(kQuiet - (now - last));
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval timeout{static_cast<time_t>(wait.count() / 1000000), static_cast<suseconds_t>(wait.count() % 1000000)};
            select(fd + 1, &readable, nullptr, nullptr, &timeout);
        }
        if (answer.rectangles > 0)
            answer.ms = std::chrono::duration<double, std::milli>(last - start).count();
        return answer;
    }

    void drain() { collect(Clock::now()); }

    // From now on, changes of the window's size are seen.
    void watchSize()
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window_, &attributes);
        size_ = {attributes.width, attributes.height};
        XSelectInput(display_, window_, StructureNotifyMask);
    }

private:
    struct TSize {
        int width = 0;
        int height = 0;
        bool operator!=(const TSize& o) const { return width != o.width || height != o.height; }
    };
    TSize size_;
    Display* display_;
    Window window_;
    int damageEvent_;
    Box ignored_;
};

void askState(Display* display, Window window, bool maximised)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = maximised ? 1 : 0; // add or remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void print(const Answer& answer)
{
    std::printf("%.3f %llu %llu\n", answer.ms, static_cast<unsigned long long>(answer.rectangles),
                static_cast<unsigned long long>(answer.pixels));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    WatchedWindow watched;
    if (const int status = openWatchedWindow(argc, argv, "latency_watch", watched))
        return status;
    Display* display = watched.display;
    const Window window = watched.window;
    const int damageBase = watched.damageEventBase;
    int xtest[4] = {};
    if (!XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "latency_watch: the X server lacks XTest\n");
        return 1;
    }
    // Raw rectangles: a report for every drawing request, as it happens.
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    Watch watch(display, window, damageBase + XDamageNotify);
    watch.watchSize();

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            int x = 0;
            int y = 0;
            words >> x >> y;
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
            XFlush(display);
            watch.drain();
            std::printf("ok\n");
            std::fflush(stdout);
        } else if (command == "ignore") {
            Box box;
            words >> box.x >> box.y >> box.width >> box.height >> box.widest;
            watch.ignore(box);
            std::printf("ok\n");
            std::fflush(stdout);
        } else if (command == "click") {
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XFlush(display);
            print(watch.collect(Clock::now()));
        } else if (command == "maximise" || command == "restore") {
            askState(display, window, command == "maximise");
            XFlush(display);
            print(watch.collect(Clock::now(), true));
        } else {
            std::fprintf(stderr, "latency_watch: unknown command '%s'\n", command.c_str());
            return 2;
        }
    }
    XCloseDisplay(display);
    return 0;
}
