// The saved progress: a flat map from a case-sensitive key to an int, a float or a string, read
// with a default and written at once for every later read. Reads and writes touch memory only; an
// SQLite file holds the durable copy and is written behind, one transaction per commit, so a crash
// loses at most the writes since the last commit and never leaves a damaged store.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace eng {

enum class PrefType { Int, Float, String };

struct PrefEntry {
  std::string key;
  PrefType type = PrefType::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
};

// Owned by one App and used from its thread; stores on separate files are independent.
class PrefsStore {
 public:
  using Report = std::function<void(const std::string& line)>;

  // Opens or creates the store file (parent folders too). A file that cannot be read as a store is
  // renamed aside to "<file>.damaged-YYYYMMDD-HHMMSS[-N]" and the store starts empty; a read-only
  // file is loaded but never written; if no file can be used at all the store runs in memory only.
  // Each such event is one line to `report`, as are failed commits later on.
  static std::unique_ptr<PrefsStore> open(const std::filesystem::path& file, Report report);
  static std::unique_ptr<PrefsStore> in_memory();

  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();  // commits pending writes

  // A key stored with another type reads as the default.
  int get_int(std::string_view key, int def = 0) const;
  float get_float(std::string_view key, float def = 0.0f) const;
  std::string get_string(std::string_view key, const std::string& def = "") const;

  // Writing a key with another type replaces it, type and all.
  void set_int(std::string_view key, int v);
  void set_float(std::string_view key, float v);
  void set_string(std::string_view key, std::string_view v);

  bool has(std::string_view key) const;
  std::optional<PrefType> type_of(std::string_view key) const;
  // True if the key existed.
  bool remove(std::string_view key);
  // Sorted by key, byte order.
  std::vector<PrefEntry> entries() const;

  // Commits every pending write now, in one transaction. A failed commit is reported and the
  // writes stay pending for the next attempt.
  void flush();
  // The last commit of a run that ends now (a command line tool): commits every pending write, and
  // when that fails reports one line saying the changes are lost and forgets them, so closing the
  // store does not try and report again. True when nothing was lost.
  bool close();
  // Called once per frame with the real clock. Commits once there are pending writes and
  // commit_delay seconds have passed since the first tick that saw them; after a failed commit the
  // next attempt waits another commit_delay, so a full disk is not hammered every frame.
  void tick(double real_seconds);
  void set_commit_delay(double seconds);
  // Writes not committed yet; never true for a store that is not persistent.
  bool dirty() const { return !pending_.empty(); }
  // False for in-memory stores and for files that could not be used.
  bool persistent() const { return persistent_; }
  // True for a file whose values were loaded but that this process cannot write.
  bool read_only() const { return read_only_; }
  const std::filesystem::path& file() const { return file_; }
  // True while changes cannot reach the file that was asked for: the store runs in memory or
  // read-only instead, or the last commit failed. What the game tells the player about.
  bool cannot_save() const { return cannot_save_; }
  // Commits that wrote to the file so far: a front end that keeps the file somewhere slower (a
  // browser's IndexedDB) copies it out when this changes.
  size_t commits() const { return commits_; }

 private:
  struct Database;  // the SQLite connection and its prepared statements
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Value = std::variant<int, float, std::string>;
  using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  PrefsStore(std::filesystem::path file, Report report);
  void say(const std::string& line) const;
  void put(std::string_view key, Value v);
  const Value* find(std::string_view key) const;
  bool commit(bool closing = false);
  void fail_commit(const std::string& line, bool closing);

  std::filesystem::path file_;
  Report report_;
  std::unique_ptr<Database> db_;
  bool persistent_ = false;
  bool read_only_ = false;
  ValueMap values_;
  // Keys changed since the last commit; a key missing from values_ is a pending delete.
  KeySet pending_;
  std::optional<double> pending_since_;
  double commit_delay_ = 3.0;
  bool failing_ = false;  // one report per run of failed commits
  bool cannot_save_ = false;
  size_t commits_ = 0;
};

}  // namespace eng
