// A kill or an interrupt ends the game as a closed window does: the frame loop sees it and the game leaves normally.
#pragma once

namespace desktop
{
// From then on SIGTERM and SIGINT no longer end the process at once, but ask it to leave. Without a window nothing
// else would read them: the display library turns them into a quit event only for a window's event loop.
void catchTerminationSignals();
bool terminationAsked();
} // namespace desktop
