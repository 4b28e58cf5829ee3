// Every character the loaded scenes may show: the texts of their labels and every other string the
// components hold (the briefing's per-mission descriptions, names, messages typed in later), so
// the glyph atlas can be built for exactly those before the first frame.
#pragma once

#include <string>

namespace eng {
class App;
}

namespace app {

// Code points, each once, in the order first met (printable ASCII always included).
std::u32string scene_characters(eng::App& app);

}  // namespace app
