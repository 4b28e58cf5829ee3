// A page cannot start programs. The engine's desktop platform (links through xdg-open) is linked
// in because the engine makes it before the page hands over its own; should it ever be asked to
// start one, it is told the system has no such call and logs that, as for any opener that fails.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
