#include "app/window/LibraryPin.h"

#include <algorithm>

#if defined(__linux__) && defined(__GLIBC__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace app {

namespace {

std::vector<std::string> loaded_libraries() {
  std::vector<std::string> names;
#if defined(__linux__) && defined(__GLIBC__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The executable itself and the kernel's vDSO have no file name to open.
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
#endif
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

LibraryPin::LibraryPin() : before_(loaded_libraries()) {}

int LibraryPin::pin_new_libraries() {
  int pinned = 0;
#if defined(__linux__) && defined(__GLIBC__)
  for (const std::string& name : loaded_libraries()) {
    if (std::binary_search(before_.begin(), before_.end(), name)) continue;
    // RTLD_NOLOAD only finds the library already in memory; RTLD_NODELETE keeps it there after its
    // last dlclose. The handle is left open on purpose.
    if (dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ++pinned;
  }
  before_ = loaded_libraries();
#endif
  return pinned;
}

}  // namespace app
