#include "platform/device/display_watch.hpp"

#include <SDL_syswm.h>

namespace gw::device {
namespace {

/// SDL turns SIGINT and SIGTERM into a quit only when it is pumped: a quarter of a second at most goes unnoticed.
constexpr int longestSkip = 14;

Display* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window) : display(XDisplayOf(window)) {}

bool DisplayWatch::MayHaveNews() {
    if (!display || ++stepsSincePump > longestSkip) return true;
    // A request since the pump may have read events while it waited for its reply.
    if (NextRequest(display) != requestAfterPump) return true;
    // One read of the socket, counting what lies in Xlib's queue and what another user of the connection read in
    // passing, such as a graphics driver waiting for its own replies: the socket no longer shows either.
    return XEventsQueued(display, QueuedAfterReading) > 0;
}

void DisplayWatch::Pumped() {
    stepsSincePump = 0;
    if (display) requestAfterPump = NextRequest(display);
}

}  // namespace gw::device
