// SPDX-FileCopyrightText: 2026 The Wycenix developers
// SPDX-License-Identifier: MIT
//
// startup_probe PROGRAM [ARG...]
// Starts PROGRAM on the X display and prints, on one line, the milliseconds
// from exec to its first complete frame (the X DAMAGE extension reports the
// pixels of its window, the size of the main window at 96 dpi, covered in
// full while it has that size) and its resident memory in KiB once idle. The
// same measurement for any program with a window of that size, so the window
// can be compared with a bare one. Stops the program afterwards.
#include "ui/formlayout.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int Fail(const char* why, pid_t child)
{
    std::fprintf(stderr, "startup_probe: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int width = wycenix::ui::TwipsToPixels(wycenix::ui::kFormClientWidth);
    const int height = wycenix::ui::TwipsToPixels(wycenix::ui::kFormClientHeight);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return Fail("cannot open the display", 0);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        return Fail("the X server has no DAMAGE extension", 0);
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Every top-level window is watched, and its pixels count while it has
    // the main window's size: Qt may create helper windows, but only the
    // real one is that big; Wine creates its window first at another size
    // and sizes it afterwards.
    struct Watched {
        xcb_window_t window;
        bool framed;
        long long covered;
    };
    std::vector<Watched> watched;
    const auto find = [&](xcb_window_t window) -> Watched* {
        for (Watched& w : watched) {
            if (w.window == window)
                return &w;
        }
        return nullptr;
    };
    const auto sized = [&](Watched& w, int windowWidth, int windowHeight) {
        const bool framed = windowWidth == width && windowHeight == height;
        if (framed && !w.framed)
            w.covered = 0;
        w.framed = framed;
    };
    const long long framePixels = static_cast<long long>(width) * height;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    Clock::time_point frame{};
    while (frame == Clock::time_point{}) {
        if (Clock::now() > deadline)
            return Fail("no complete frame within 20 s", child);
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection))
                return Fail("lost the display", child);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const int type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == root && !created->override_redirect) {
                const uint32_t sizes = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &sizes);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                watched.push_back({created->window, false, 0});
                // It may have been sized before it was watched.
                std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, created->window), nullptr),
                    &std::free);
                sized(watched.back(), geometry ? geometry->width : created->width,
                      geometry ? geometry->height : created->height);
            }
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event.get());
            if (Watched* w = find(configured->window))
                sized(*w, configured->width, configured->height);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            Watched* w = find(damaged->drawable);
            if (w != nullptr && w->framed) {
                w->covered += static_cast<long long>(damaged->area.width) * damaged->area.height;
                if (w->covered >= framePixels)
                    frame = Clock::now();
            }
        }
    }

    // Idle: the event loop has nothing left to do after the first frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(750));
    const long resident = ResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);

    const double milliseconds = std::chrono::duration<double, std::milli>(frame - start).count();
    std::printf("%.2f %ld\n", milliseconds, resident);
    return EXIT_SUCCESS;
}
