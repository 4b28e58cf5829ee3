// The window's costs: building the text atlas for the busiest mission's characters, and a frame
// of that mission in a real window (software rendering at 1280 x 720 under a virtual display,
// started here when none is set; skipped without Xvfb).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/window/FontLocator.h"
#include "app/window/GlyphAtlas.h"
#include "app/window/SceneTexts.h"

namespace {

namespace fs = std::filesystem;

int busiest_mission() {
  // Without that mission's file in the source assets, both benchmarks use mission 0.
  return fs::exists(fs::path(SNIPER_SOURCE_ASSETS) / "missions" / "m48.json") ? 48 : 0;
}

void BM_TextAtlasBuild(benchmark::State& state) {
  std::string why;
  auto font = app::find_cjk_font(why);
  if (!font) {
    state.SkipWithError(("no Chinese font: " + why).c_str());
    return;
  }
  auto game = app::make_game_app({});
  if (!app::start_mission(*game, busiest_mission(), false)) {
    state.SkipWithError("the mission scene did not load");
    return;
  }
  std::u32string chars = app::scene_characters(*game);
  size_t glyphs = 0;
  for (auto _ : state) {
    // A new atlas each pass, so that every pass pays for loading the font and adding all the
    // characters. Finding the font and loading the scene stay outside the timing.
    app::GlyphAtlas atlas;
    atlas.load(*font, why);
    glyphs = atlas.add(chars);
    benchmark::DoNotOptimize(atlas.pixels().data());
  }
  state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(BM_TextAtlasBuild)->Unit(benchmark::kMillisecond);

// A virtual display for the frame benchmark; empty when none can be had.
std::string virtual_display(pid_t& pid) {
  // Stays -1 when an existing display is used, so the caller stops only a server that was started
  // here.
  pid = -1;
  if (const char* d = std::getenv("DISPLAY"); d && *d) return d;
  int fds[2];
  if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(fds) != 0) return {};
  pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    ::dup2(devnull, 2);
    // The child keeps the pipe's write end open across exec. Xvfb picks a free display number
    // itself and writes it there with a newline once it is ready.
    std::string fd = std::to_string(fds[1]);
    ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
            "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The 15 seconds limit each wait, not the whole read. If the child exits without a number, the
  // pipe closes and the read ends the loop, giving an empty result; "99" and a newline give ":99".
  while (::poll(&p, 1, 15000) > 0) {
    char c;
    if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  ::close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

void BM_WindowFrame(benchmark::State& state) {
  // The game binary is looked for beside the benchmark's own executable, whatever the working
  // directory.
  fs::path sniper = fs::read_symlink("/proc/self/exe").parent_path() / "sniper";
  pid_t xvfb = -1;
  std::string display = virtual_display(xvfb);
  if (display.empty()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  // The process id keeps the data of benchmarks running side by side apart.
  fs::path dir = fs::temp_directory_path() / ("window-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  int mission = busiest_mission();
  double median = 0, p95 = 0, fps = 0;
  for (auto _ : state) {
    std::string cmd = "DISPLAY=" + display + " '" + sniper.string() + "' --data-dir '" + dir.string() +
                      "' --mission " + std::to_string(mission) + " --screenshot '" +
                      (dir / "frame.png").string() + "' --frames 600 --stats 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    char line[256];
    while (p && std::fgets(line, sizeof line, p)) {
      int frames = 0;
      // A line of another form stops the scan at its first mismatch. The fps value comes last in
      // the pattern, so a value above zero also shows that the fields before it were read.
      std::sscanf(line, "frames %d, median %lf ms, p95 %lf ms, %lf fps", &frames, &median, &p95, &fps);
    }
    if (!p || ::pclose(p) != 0 || fps <= 0) state.SkipWithError("the window did not run");
    // Reports the median frame instead of the run's wall time, which would include start-up and
    // loading: 8 ms becomes 0.008 s.
    state.SetIterationTime(median / 1000.0);
  }
  state.counters["mission"] = mission;
  state.counters["median_ms"] = median;
  state.counters["p95_ms"] = p95;
  state.counters["fps"] = fps;
  fs::remove_all(dir);
  if (xvfb > 0) {
    ::kill(xvfb, SIGTERM);
    ::waitpid(xvfb, nullptr, 0);
  }
}
// One iteration is enough because a single launch already draws 600 frames.
BENCHMARK(BM_WindowFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
