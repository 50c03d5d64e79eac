#include "platform/device/display_watch.hpp"

#include <SDL_syswm.h>
#include <poll.h>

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
    // Events that a wait for a reply has read lie in Xlib's queue, where the socket no longer shows them.
    if (NextRequest(display) != requestAfterPump || QLength(display) > 0) return true;
    pollfd socket{.fd = ConnectionNumber(display), .events = POLLIN};
    return poll(&socket, 1, 0) != 0;
}

void DisplayWatch::Pumped() {
    stepsSincePump = 0;
    if (display) requestAfterPump = NextRequest(display);
}

}  // namespace gw::device
