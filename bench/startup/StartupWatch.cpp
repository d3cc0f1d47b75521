// Starts a program on the current X display and reports, in milliseconds
// from the start of its process, when its first top-level window (or, under
// a window manager, that window's frame) was mapped
// and when a given pixel of that window first showed a given colour; then,
// 2 s after the start, its resident memory in kB.
// Usage: startup-watch DX DY RRGGBB PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// The pixel's colour as 0xRRGGBB, or -1 when it cannot be read yet.
long pixelAt(xcb_connection_t* c, xcb_window_t window, int x, int y)
{
    auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(c, cookie, nullptr),
                                                                        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return -1;
    const uint8_t* p = xcb_get_image_data(reply.get());
    return (long(p[2]) << 16) | (long(p[1]) << 8) | long(p[0]);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s DX DY RRGGBB PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int dx = std::atoi(argv[1]);
    const int dy = std::atoi(argv[2]);
    const long wanted = std::strtol(argv[3], nullptr, 16);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }

    // With no window manager the program's window is mapped on the root. A
    // manager first moves it into a frame of its own and then maps the
    // frame there: the pixel is read from the program's window all the same,
    // so that its offset means the same in both cases.
    xcb_window_t window = 0;
    xcb_window_t reparented = 0;
    double mapped = -1;
    while (!window) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(c), &std::free);
        if (!event)
            break;
        const int type = event->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY && !reparented) {
            auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event.get());
            if (reparent->parent != screen->root && !reparent->override_redirect)
                reparented = reparent->window;
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (!map->override_redirect) {
                window = reparented ? reparented : map->window;
                mapped = nowMs() - start;
            }
        }
    }

    double drawn = -1;
    while (window && nowMs() - start < 10000) {
        if (pixelAt(c, window, dx, dy) == wanted) {
            drawn = nowMs() - start;
            break;
        }
        usleep(500);
    }

    const double settle = 2000 - (nowMs() - start);
    if (settle > 0)
        usleep(static_cast<useconds_t>(settle * 1000));
    const long rss = residentKb(pid);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    std::printf("mapped_ms %.1f drawn_ms %.1f rss_kb %ld\n", mapped, drawn, rss);
    return drawn < 0 ? 1 : 0;
}
