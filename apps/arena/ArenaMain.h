#pragma once

namespace Arena {

/// The arena program as `main` runs it: parses `argv`, boots, plays and exits, and answers the
/// exit status. Everything one run makes is gone when it returns, so a process may run it again.
int ArenaMain(int argc, char** argv);

} // namespace Arena
