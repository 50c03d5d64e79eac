#pragma once

namespace gw::device {

/// Has blocks of 4 MB and more, such as textures, come straight from the system and go back to it when freed. The
/// allocator would otherwise keep every one that it has been given back, in case of need.
void ReturnLargeBlocks();

/// Runs this program again from the start, in this process, with the allocator asked to put large blocks on huge pages
/// where the system offers them: a texture then costs its first use a few page faults rather than thousands. Does
/// nothing if that is already so, and returns if it cannot be done.
void RestartWithHugePages(char** argv);

}  // namespace gw::device
