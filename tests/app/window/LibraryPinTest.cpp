// The libraries the window's start loads stay in memory after SDL lets them go, so the leak check
// at exit can still name the library a leak comes from.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/window/LibraryPin.h"

namespace {

// A library of the C library's own package that nothing in the game loads.
constexpr const char* kPinProbe = "libthread_db.so.1";

bool pin_probe_loaded(const char* name) {
  void* h = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

TEST(LibraryPin, ALibraryLoadedAfterThePinStaysLoadedAfterItsLastClose) {
  ASSERT_FALSE(pin_probe_loaded(kPinProbe)) << kPinProbe << " is loaded already";
  // Unpinned, the last close unloads it: what the pin has to prevent.
  void* h = dlopen(kPinProbe, RTLD_LAZY);
  ASSERT_NE(h, nullptr) << dlerror();
  dlclose(h);
  ASSERT_FALSE(pin_probe_loaded(kPinProbe));

  app::LibraryPin pin;
  h = dlopen(kPinProbe, RTLD_LAZY);
  ASSERT_NE(h, nullptr) << dlerror();
  EXPECT_EQ(pin.pin_new_libraries(), 1);
  dlclose(h);
  EXPECT_TRUE(pin_probe_loaded(kPinProbe));
  // A second pass has nothing new to pin.
  EXPECT_EQ(pin.pin_new_libraries(), 0);
}

}  // namespace
