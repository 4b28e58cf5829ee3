/*
 * Mounts a folder backed by IndexedDB and copies it both ways with FS.syncfs: mount reads it in
 * once, save writes it out, and idle reports on the writing. They share Module.sniperStore, which
 * mount creates, so a save before that does nothing.
 */
#include "app/web/browser/BrowserStore.h"

#include <emscripten.h>

namespace app {

void BrowserStore::mount(void (*loaded)(int ok)) {
  EM_ASM(
      {
        var dir = UTF8ToString($0);
        var done = $1;
        Module.sniperStore = ({busy : false, again : false, saves : 0});
        try {
          FS.mkdir(dir);
          FS.mount(IDBFS, {}, dir);
        } catch (e) {
          console.warn('sniper: saved progress is off in this browser: ' + e);
          wasmTable.get(done)(0);
          return;
        }
        FS.syncfs(
            true, function(err) {
              if (err) console.warn('sniper: cannot load the saved progress: ' + err);
              wasmTable.get(done)(err ? 0 : 1);
            });
      },
      kDataDir, loaded);
}

void BrowserStore::save() {
  EM_ASM({
    var s = Module.sniperStore;
    if (!s) return;
    if (s.busy) {
      // Requests made during a copy collapse into one flag: three saves while one runs cause a
      // single further copy, which takes in all their changes.
      s.again = true;
      return;
    }
    s.busy = true;
    var run = function() {
      FS.syncfs(
          false, function(err) {
            if (err) console.warn('sniper: cannot save the progress to the browser: ' + err);
            s.saves++;
            if (s.again) {
              s.again = false;
              run();
            } else {
              s.busy = false;
            }
          });
    };
    run();
  });
}

bool BrowserStore::idle() {
  return EM_ASM_INT({
    var s = Module.sniperStore;
    return !s || (!s.busy && !s.again) ? 1 : 0;
  });
}

}  // namespace app
