// The page's entry: reads what the address asks for, loads the saved progress from IndexedDB and
// then hands the frame loop to the browser. The page (and the browser test) asks the running
// game questions through `sniper_probe`.
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/web/PageOptions.h"
#include "app/web/browser/BrowserStore.h"
#include "app/web/browser/PageFrontEnd.h"

namespace {

// The page runs one game; the browser's callbacks reach it through this pointer.
std::unique_ptr<app::PageFrontEnd> the_page;
app::PageOptions page_options;
std::string probe_answer;

void show_problem(const std::string& line) {
  EM_ASM(
      {
        console.error('sniper: ' + UTF8ToString($0));
        var note = document.getElementById('note');
        if (note) {
          note.textContent = UTF8ToString($0);
          note.style.display = 'block';
        }
      },
      line.c_str());
}

void run_frame() { the_page->frame(); }

void progress_loaded(int ok) {
  the_page = std::make_unique<app::PageFrontEnd>(page_options);
  if (!the_page->start(ok != 0)) {
    show_problem("the game could not start (the console says why)");
    return;
  }
  EM_ASM({ Module.sniperReady = true; });
  emscripten_set_main_loop(run_frame, 0, 0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sniper_probe(const char* request) {
  probe_answer = the_page ? the_page->probe(request) : std::string("error: the game has not started");
  return probe_answer.c_str();
}

int main() {
  std::string query = emscripten_run_script_string("location.search");
  std::string why;
  auto options = app::parse_page_query(query, why);
  if (!options) {
    show_problem(why);
    return 1;
  }
  page_options = *options;
  app::BrowserStore::mount(progress_loaded);
  return 0;
}
