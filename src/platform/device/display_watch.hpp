#pragma once

#include <cstdint>

#include <SDL.h>

/// Xlib's connection to a display and the one beneath it, whose headers stay in one file.
struct _XDisplay;
struct xcb_connection_t;

namespace gw::device {

/// Tells whether the display may have sent the window anything since SDL's events were last pumped, with one look at
/// its socket that reads nothing. A pump of SDL's reads the socket several times even when nothing came, which is most
/// of what a still step costs.
class DisplayWatch {
public:
    /// Without an X display, such as under SDL's offscreen driver, every step pumps.
    explicit DisplayWatch(SDL_Window* window);

    /// Whether a pump may find something: events came, or may have been read already by another call of the
    /// display's, or the last full pump is too long ago for what only a pump notices.
    bool MayHaveNews();
    /// Call after each pump of SDL's events.
    void Pumped();

private:
    _XDisplay* display = nullptr;
    xcb_connection_t* connection = nullptr;
    /// The number of the display's next request after the last pump: any request since may have read events.
    unsigned long requestAfterPump = 0;
    /// The bytes read from the connection by the last pump: any read since may have queued events.
    std::uint64_t readAfterPump = 0;
    int stepsSincePump = 0;
};

}  // namespace gw::device
