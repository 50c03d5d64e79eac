#pragma once

namespace gw::device {

/// Has blocks of 4 MB and more, such as textures, come straight from the system and go back to it when freed. The
/// allocator would otherwise keep every one that it has been given back, in case of need. Its own heap is kept on small
/// pages from then on, as GiveBackFreeRoom says.
void ReturnLargeBlocks();

/// Gives back to the system the room that the allocator holds free. Its own heap is first kept on small pages: a huge
/// page there is held whole for the few bytes in use in it, and the system would gather the free room given back into
/// huge pages again, 10 to 16 MB of it at a time.
void GiveBackFreeRoom();

/// Runs this program again from the start, in this process, with the allocator asked to put large blocks on huge pages
/// where the system offers them: a texture then costs its first use a few page faults rather than thousands. Does
/// nothing if that is already so, and returns if it cannot be done. Once it runs so, huge pages are held back until
/// `AllowHugePages`.
void RestartWithHugePages(char** argv);

/// Has the system give this program no huge pages until `AllowHugePages`. The allocator would put its own heap on them
/// too, which grows most while the program starts, and each would be held whole, though much of it was never touched:
/// 11 MB at the peak of the home scene's load.
void HoldBackHugePages();

/// Keeps the heap on small pages, and lets the system give large blocks huge pages from then on, if it held them back.
void AllowHugePages();

}  // namespace gw::device
