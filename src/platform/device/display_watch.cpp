#include "platform/device/display_watch.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <poll.h>

namespace gw::device {
namespace {

/// What only a pump of SDL's notices, beside the display, goes unnoticed a quarter of a second at most.
constexpr int longestSkip = 14;

Display* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window)
    : display(XDisplayOf(window)), connection(display ? XGetXCBConnection(display) : nullptr) {}

bool DisplayWatch::MayHaveNews() {
    if (!display || ++stepsSincePump > longestSkip) return true;
    // A request since the pump may have read events while it waited for its reply, and whatever was read from the
    // socket since, by Xlib or by another user of the connection such as a graphics driver waiting for its own
    // replies, may lie in a queue where the socket no longer shows it.
    if (NextRequest(display) != requestAfterPump || QLength(display) > 0) return true;
    if (xcb_total_read(connection) != readAfterPump) return true;
    // A look that reads nothing, which costs less than a read that finds nothing.
    pollfd socket{.fd = ConnectionNumber(display), .events = POLLIN};
    return poll(&socket, 1, 0) != 0;
}

void DisplayWatch::Pumped() {
    stepsSincePump = 0;
    if (!display) return;
    // What the pump read after its last look for events, such as while it waited for a reply, lies in the connection's
    // queue, where neither Xlib's queue nor the socket shows it: one read moves it into Xlib's.
    XEventsQueued(display, QueuedAfterReading);
    requestAfterPump = NextRequest(display);
    readAfterPump = xcb_total_read(connection);
}

}  // namespace gw::device
