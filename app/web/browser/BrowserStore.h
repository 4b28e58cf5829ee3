// The saved progress in a page. The store's SQLite file lives in /data, a folder that emscripten
// keeps in memory and mirrors to the browser's IndexedDB: the folder is loaded from IndexedDB
// before the game starts and copied back after every commit of the store (and when the page is
// hidden), so a reload finds every flushed value. A copy asked for while one runs follows it.
#pragma once

namespace app {

class BrowserStore {
 public:
  static constexpr const char* kDataDir = "/data";

  // Mounts the folder and starts loading it; `loaded(ok)` runs once that ends (ok false: the page
  // keeps no progress this time, and the game runs from the empty folder).
  static void mount(void (*loaded)(int ok));
  // Copies the folder out to IndexedDB (asynchronously).
  static void save();
  // No copy running or waiting.
  static bool idle();
};

}  // namespace app
