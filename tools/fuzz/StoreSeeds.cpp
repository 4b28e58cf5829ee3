// Writes the store fuzzer's first corpus: a few small stores as the game leaves them (empty, with
// values of every type, after a delete, with a row from a newer build's extra column), each folded
// back from its WAL into one file.
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/store/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// Moves what the WAL holds into the main file, so one file is the whole store.
bool fold(const fs::path& file, const char* extra_sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
  if (ok && extra_sql) ok = sqlite3_exec(db, extra_sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_store_seeds FOLDER\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path work = out / "work";
  fs::create_directories(work);
  struct Seed {
    const char* name;
    int values;
    bool remove;
    const char* extra_sql;
  };
  const Seed seeds[] = {
      {"empty", 0, false, nullptr},
      {"values", 3, false, nullptr},
      {"deleted", 3, true, nullptr},
      {"newer", 2, false, "ALTER TABLE prefs ADD COLUMN changed INTEGER"},
  };
  for (const Seed& s : seeds) {
    const fs::path file = work / (std::string(s.name) + ".db");
    {
      auto store = eng::PrefsStore::open(file, [](const std::string& line) { std::cerr << line << "\n"; });
      if (!store->persistent()) return 1;
      for (int i = 0; i < s.values; ++i) {
        store->set_int("coins", 2400 + i);
        store->set_float("music", 0.25f * static_cast<float>(i));
        store->set_string("level_failed_complete", i % 2 ? "complete" : "null");
      }
      if (s.remove) store->remove("music");
      store->flush();
    }
    if (!fold(file, s.extra_sql)) {
      std::cerr << "fuzz_store_seeds: " << file.string() << ": cannot fold the store into one file\n";
      return 1;
    }
    fs::rename(file, out / s.name);
  }
  fs::remove_all(work);
  return 0;
}
