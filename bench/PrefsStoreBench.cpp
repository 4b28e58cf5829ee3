/*
 * Times two uses of the preferences store: a burst of 10,000 integer writes committed by one flush
 * to a file, and single integer reads from an in-memory store. Both use the same generated keys,
 * built before the timed loop so that string building stays out of the measurement. The
 * file-backed run needs a temporary folder and is skipped with an error when none can be made.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 10000;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer. On failure the path stays
    // empty, which the benchmark tests for.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> make_keys() {
  std::vector<std::string> keys;
  keys.reserve(kKeys);
  for (int i = 0; i < kKeys; ++i) keys.push_back("gun_scope_" + std::to_string(i));
  return keys;
}

// A burst of writes as a busy scene switch might make, then the one commit that makes them durable.
void BM_PrefsStoreWriteThenFlush(benchmark::State& state) {
  // Declared before the store so that it is destroyed after it, when the store no longer needs the
  // folder.
  BenchDir dir;
  if (dir.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::vector<std::string> keys = make_keys();
  auto store = eng::PrefsStore::open(dir.path() / "prefs.db", {});
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Round 1 writes 10000 to 19999 and round 2 writes 20000 to 29999, so a key's value changes
    // every round.
    for (int i = 0; i < kKeys; ++i) store->set_int(keys[static_cast<size_t>(i)], round * kKeys + i);
    store->flush();
  }
  if (!store->persistent() || store->dirty()) state.SkipWithError("the store did not commit");
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_PrefsStoreWriteThenFlush)->Unit(benchmark::kMillisecond);

// What a component pays for a read in its update.
void BM_PrefsStoreGetInt(benchmark::State& state) {
  const std::vector<std::string> keys = make_keys();
  auto store = eng::PrefsStore::in_memory();
  for (int i = 0; i < kKeys; ++i) store->set_int(keys[static_cast<size_t>(i)], i);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->get_int(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_PrefsStoreGetInt);

}  // namespace
