#include "engine/store/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/BitCast.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Codes of the `type` column, fixed here so that reordering PrefType never changes what a file means.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Long enough to wait out a `sniper prefs set` committing next to a running game.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Errors that say the file is not a usable store: SQLite finds no database in it, or finds it
// malformed. Everything else (a lock held by another process, no memory, a failing disk, a
// read-only file, a store another process is still creating) is an error of the moment after
// which the file must be left where it is.
bool is_damage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return true;
    default:
      return false;
  }
}

std::string column_string(sqlite3_stmt* st, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  const int size = sqlite3_column_bytes(st, col);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

struct Outcome {
  int rc = SQLITE_OK;
  std::string message;
  bool ok() const { return rc == SQLITE_OK; }
};

Outcome failure(sqlite3* db, int rc) { return {rc, sqlite3_errmsg(db)}; }

// Runs one fixed statement, handing each result row to `row`.
template <typename Row>
Outcome run(sqlite3* db, const char* sql, Row&& row) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
  Outcome out = rc == SQLITE_DONE ? Outcome{} : failure(db, rc);
  sqlite3_finalize(st);
  return out;
}

Outcome run(sqlite3* db, const char* sql) {
  return run(db, sql, [](sqlite3_stmt*) {});
}

// Turns the store to WAL. SQLite takes the exclusive lock this needs without calling the busy
// handler, so a second process opening the store at the same moment makes it fail at once; it is
// tried again for as long as the busy timeout would have waited.
Outcome use_wal(sqlite3* db) {
  Outcome o;
  for (int waited = 0;; waited += 10) {
    std::string mode;
    o = run(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) { mode = column_string(st, 0); });
    if (o.ok() && mode != "wal") o = {SQLITE_BUSY, "the store stayed in journal mode " + mode};
    const int code = o.rc & 0xff;
    if (o.ok() || (code != SQLITE_BUSY && code != SQLITE_LOCKED) || waited >= kBusyTimeoutMs) return o;
    sqlite3_sleep(10);
  }
}

// SQLite's integrity report is several lines ("*** in database main ***", then one per problem);
// a report line names the first problem and how many more there are.
std::string first_problem(const std::string& check) {
  std::string first;
  int more = 0;
  size_t at = 0;
  while (at <= check.size()) {
    size_t end = check.find('\n', at);
    if (end == std::string::npos) end = check.size();
    std::string line = check.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.starts_with("***")) continue;
    if (first.empty()) {
      first = std::move(line);
    } else {
      ++more;
    }
  }
  if (first.empty()) first = "failed";
  if (more > 0) first += " (and " + std::to_string(more) + " more)";
  return first;
}

bool same_value(const std::variant<int, float, std::string>& a,
                const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  // Bitwise, so that writing -0.0 over 0.0 or NaN over NaN is still seen for what it is.
  if (const float* fa = std::get_if<float>(&a)) {
    return eng::bit_cast<uint32_t>(*fa) == eng::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Renames a damaged store to "<file>.damaged-YYYYMMDD-HHMMSS", with "-N" appended while that exists.
std::optional<fs::path> move_aside(const fs::path& file, std::string& error) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path base = file;
  base += ".damaged-";
  base += stamp;
  fs::path aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = base;
    aside += "-" + std::to_string(n);
  }
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The journal files belong to the damaged copy; left behind, SQLite would replay them into the new store.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path from = file;
    from += suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::path to = aside;
    to += suffix;
    fs::rename(from, to, ec);
    if (ec) {
      error = "the file was moved to " + quoted(aside) + " but " + quoted(from) + " was not: " + ec.message();
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace

struct PrefsStore::Database {
  enum class Status { Ok, ReadOnly, Damaged, Unavailable };
  // Snapshot reads a file nobody may write and that has no journal beside it, which SQLite can only
  // open when told that the file will not change.
  enum class Access { ReadWrite, ReadOnly, Snapshot };

  struct Opened {
    Status status = Status::Unavailable;
    int code = SQLITE_OK;
    std::string reason;
    std::unique_ptr<Database> db;
    std::vector<std::pair<std::string, Value>> values;
    int bad_rows = 0;
    std::string first_bad_key;
  };

  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;

  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_close_v2(db);
  }

  // On POSIX a deleted or replaced file stays writable through the open handle, so commits would
  // "succeed" into a file nobody will ever open again.
  bool has_moved() const {
    int moved = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
  }

  static Opened connect(const fs::path& file, Access access);
  static void load_row(sqlite3_stmt* st, Opened& out);
  bool write(const ValueMap& values, const KeySet& keys, std::string& error);
  int bind_value(const Value& v);
};

PrefsStore::Database::Opened PrefsStore::Database::connect(const fs::path& file, Access access) {
  Opened out;
  auto conn = std::make_unique<Database>();
  // `foreign`: the file is a sound database, but not a store this game can use.
  auto failed = [&](const Outcome& o, bool foreign = false) {
    const bool damage = foreign || is_damage(o.rc);
    out.status = damage ? Status::Damaged : Status::Unavailable;
    out.code = o.rc;
    out.reason = o.message;
    out.values.clear();
    return std::move(out);
  };

  std::string name = file.string();
  int flags = SQLITE_OPEN_NOMUTEX;
  if (access == Access::ReadWrite) {
    flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  } else {
    flags |= SQLITE_OPEN_READONLY;
  }
  if (access == Access::Snapshot) {
    flags |= SQLITE_OPEN_URI;
    name = "file:";
    for (const char c : file.string()) {
      if (c == '%' || c == '?' || c == '#') {
        constexpr char kHex[] = "0123456789abcdef";
        name += '%';
        name += kHex[(c >> 4) & 0xf];
        name += kHex[c & 0xf];
      } else {
        name += c;
      }
    }
    name += "?immutable=1";
  }
  const int rc = sqlite3_open_v2(name.c_str(), &conn->db, flags, nullptr);
  if (rc != SQLITE_OK) return failed(conn->db ? failure(conn->db, rc) : Outcome{rc, sqlite3_errstr(rc)});
  sqlite3* db = conn->db;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  const bool read_only = sqlite3_db_readonly(db, "main") == 1;

  // A writer checks, reads and sets up the store under the write lock, so a second process creating
  // the same store meanwhile is waited for (busy timeout) and its table is found, not taken for
  // damage. Closing the connection on any failure below rolls this back.
  Outcome o;
  if (!read_only && !(o = run(db, "BEGIN IMMEDIATE")).ok()) return failed(o);

  // Opening never reads the file, and garbage "opens" fine: the first read is the real test.
  std::string check;
  o = run(db, "PRAGMA quick_check", [&](sqlite3_stmt* st) {
    if (check.empty()) check = column_string(st, 0);
  });
  if (!o.ok()) return failed(o);
  if (check != "ok") return failed({SQLITE_CORRUPT, "integrity check: " + first_problem(check)});

  int objects = 0;
  std::string prefs_kind;
  o = run(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* st) {
    ++objects;
    if (sqlite3_stricmp(column_string(st, 1).c_str(), "prefs") == 0) prefs_kind = column_string(st, 0);
  });
  if (!o.ok()) return failed(o);

  if (prefs_kind.empty()) {
    // An empty database is ours to set up; one holding something else belongs to someone else.
    if (objects > 0) return failed({SQLITE_FORMAT, "a database without a prefs table"}, true);
  } else {
    if (prefs_kind != "table")
      return failed({SQLITE_FORMAT, "'prefs' is a " + prefs_kind + ", not a table"}, true);
    // A newer build may have added columns after these three: they are kept as they are and
    // ignored, since every statement here names its columns.
    std::string columns;
    int listed = 0;
    o = run(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* st) {
      const bool primary = sqlite3_column_int(st, 5) != 0;
      if (listed++ >= 3 && !primary) return;
      if (!columns.empty()) columns += ", ";
      columns += column_string(st, 1);
      if (primary) columns += " primary key";
    });
    if (!o.ok()) return failed(o);
    const std::string expected = "key primary key, type, value";
    if (columns != expected) {
      return failed({SQLITE_FORMAT, "table prefs has columns (" + columns + "), expected (" + expected + ")"},
                    true);
    }
    o = run(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* st) { load_row(st, out); });
    if (!o.ok()) return failed(o);
  }

  // Nothing is written before the file has passed every check, so a file moved aside is as it was found.
  if (!read_only) {
    if (!(o = run(db, kCreateTable)).ok()) return failed(o);
    if (!(o = run(db, "COMMIT")).ok()) return failed(o);
    // WAL with a synced commit: a commit survives a kill or a power cut, and a torn one is ignored.
    if (!(o = use_wal(db)).ok()) return failed(o);
    if (!(o = run(db, "PRAGMA synchronous=FULL")).ok()) return failed(o);
    int prc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &conn->upsert, nullptr);
    if (prc == SQLITE_OK)
      prc = sqlite3_prepare_v3(db, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &conn->erase, nullptr);
    if (prc != SQLITE_OK) return failed(failure(db, prc));
  }
  out.status = read_only ? Status::ReadOnly : Status::Ok;
  out.db = std::move(conn);
  return out;
}

void PrefsStore::Database::load_row(sqlite3_stmt* st, Opened& out) {
  std::string key = column_string(st, 0);
  const int type = sqlite3_column_int(st, 1);
  const int stored = sqlite3_column_type(st, 2);
  std::optional<Value> value;
  if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_INTEGER) {
    // left empty: not a row this store wrote
  } else if (type == kTypeInt && stored == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(st, 2);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      value = static_cast<int>(v);
  } else if (type == kTypeFloat && stored == SQLITE_FLOAT) {
    value = static_cast<float>(sqlite3_column_double(st, 2));
  } else if (type == kTypeFloat && stored == SQLITE_INTEGER) {
    const sqlite3_int64 bits = sqlite3_column_int64(st, 2);
    if (bits >= 0 && bits <= std::numeric_limits<uint32_t>::max()) {
      value = eng::bit_cast<float>(static_cast<uint32_t>(bits));
    }
  } else if (type == kTypeString && stored == SQLITE_TEXT) {
    value = column_string(st, 2);
  }
  if (value) {
    out.values.emplace_back(std::move(key), std::move(*value));
  } else if (out.bad_rows++ == 0) {
    out.first_bad_key = std::move(key);
  }
}

int PrefsStore::Database::bind_value(const Value& v) {
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_int(upsert, 2, kTypeInt);
    return sqlite3_bind_int(upsert, 3, *i);
  }
  if (const float* f = std::get_if<float>(&v)) {
    sqlite3_bind_int(upsert, 2, kTypeFloat);
    // SQLite stores NaN as NULL, so a NaN keeps its exact bits as an integer instead.
    if (std::isnan(*f)) return sqlite3_bind_int64(upsert, 3, eng::bit_cast<uint32_t>(*f));
    return sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
  }
  const std::string& s = std::get<std::string>(v);
  sqlite3_bind_int(upsert, 2, kTypeString);
  return sqlite3_bind_text64(upsert, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool PrefsStore::Database::write(const ValueMap& values, const KeySet& keys, std::string& error) {
  auto step = [&](sqlite3_stmt* st, int rc) {
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
  };
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  bool ok = true;
  for (const std::string& key : keys) {
    const auto it = values.find(key);
    sqlite3_stmt* st = it != values.end() ? upsert : erase;
    int rc = sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK && it != values.end()) rc = bind_value(it->second);
    if (!(ok = step(st, rc))) break;
  }
  if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    ok = false;
  }
  // SQLite rolls some failures back by itself; whatever is still open must not linger.
  if (!ok && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

PrefsStore::PrefsStore(fs::path file, Report report) : file_(std::move(file)), report_(std::move(report)) {}

PrefsStore::~PrefsStore() { commit(true); }

std::unique_ptr<PrefsStore> PrefsStore::in_memory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore({}, {}));
}

std::unique_ptr<PrefsStore> PrefsStore::open(const fs::path& file, Report report) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(file, std::move(report)));
  // Until the file has proved usable below, changes have nowhere to go.
  store->cannot_save_ = true;
  const std::string name = "saved progress store " + quoted(file);
  const std::string unsaved = "; starting from defaults, progress will not be saved this run";

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    store->say("cannot create the folder of " + name + " (" + ec.message() + ")" + unsaved);
    return store;
  }

  using Status = Database::Status;
  using Access = Database::Access;
  Database::Opened opened = Database::connect(file, Access::ReadWrite);
  if (opened.status == Status::Unavailable && (opened.code & 0xff) == SQLITE_READONLY) {
    fs::path wal = file;
    wal += "-wal";
    const bool journal = fs::exists(fs::symlink_status(wal, ec));
    Database::Opened reading = Database::connect(file, journal ? Access::ReadOnly : Access::Snapshot);
    if (reading.status == Status::ReadOnly) opened = std::move(reading);
  }
  if (opened.status == Status::Damaged) {
    const std::string why = opened.reason;
    std::string move_error;
    const std::optional<fs::path> aside = move_aside(file, move_error);
    if (!aside) {
      store->say(name + " could not be read (" + why + ") and could not be moved aside (" + move_error + ")" +
                 unsaved);
      return store;
    }
    opened = Database::connect(file, Access::ReadWrite);
    if (opened.status != Status::Ok) {
      store->say(name + " could not be read (" + why + "); moved it aside to " + quoted(*aside) +
                 " but could not create a new one (" + opened.reason + ")" + unsaved);
      return store;
    }
    store->say(name + " could not be read (" + why + "); moved it aside to " + quoted(*aside) +
               " and started from defaults");
  } else if (opened.status == Status::Unavailable) {
    store->say("cannot open " + name + " (" + opened.reason + ")" + unsaved);
    return store;
  }

  for (auto& [key, value] : opened.values) store->values_.insert_or_assign(std::move(key), std::move(value));
  if (opened.bad_rows > 0) {
    store->say(name + ": ignored " + std::to_string(opened.bad_rows) +
               " entries whose value does not match their type (first: key '" + opened.first_bad_key + "')");
  }
  if (opened.status == Status::ReadOnly) {
    store->read_only_ = true;
    store->say(name + " is read-only; loaded " + std::to_string(store->values_.size()) +
               " values, changes will not be saved this run");
    return store;
  }
  store->db_ = std::move(opened.db);
  store->persistent_ = true;
  store->cannot_save_ = false;
  return store;
}

bool PrefsStore::close() {
  const bool saved = commit(true);
  if (!saved) pending_.clear();
  return saved && !cannot_save_;
}

void PrefsStore::say(const std::string& line) const {
  if (report_) report_(line);
}

const PrefsStore::Value* PrefsStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::get_int(std::string_view key, int def) const {
  const Value* v = find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : def;
}

float PrefsStore::get_float(std::string_view key, float def) const {
  const Value* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string PrefsStore::get_string(std::string_view key, const std::string& def) const {
  const Value* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : def;
}

void PrefsStore::put(std::string_view key, Value v) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(v));
  } else if (same_value(it->second, v)) {
    // Values mirrored every frame with no change must not keep the store committing.
    return;
  } else {
    it->second = std::move(v);
  }
  if (persistent_ && !pending_.contains(key)) pending_.emplace(key);
}

void PrefsStore::set_int(std::string_view key, int v) { put(key, v); }
void PrefsStore::set_float(std::string_view key, float v) { put(key, v); }
void PrefsStore::set_string(std::string_view key, std::string_view v) { put(key, std::string(v)); }

bool PrefsStore::has(std::string_view key) const { return find(key) != nullptr; }

std::optional<PrefType> PrefsStore::type_of(std::string_view key) const {
  const Value* v = find(key);
  if (!v) return std::nullopt;
  if (std::holds_alternative<int>(*v)) return PrefType::Int;
  if (std::holds_alternative<float>(*v)) return PrefType::Float;
  return PrefType::String;
}

bool PrefsStore::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return false;
  values_.erase(it);
  if (persistent_ && !pending_.contains(key)) pending_.emplace(key);
  return true;
}

std::vector<PrefEntry> PrefsStore::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    PrefEntry e;
    e.key = key;
    if (const int* i = std::get_if<int>(&value)) {
      e.type = PrefType::Int;
      e.i = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      e.type = PrefType::Float;
      e.f = *f;
    } else {
      e.type = PrefType::String;
      e.s = std::get<std::string>(value);
    }
    out.push_back(std::move(e));
  }
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

void PrefsStore::flush() { commit(); }

void PrefsStore::tick(double real_seconds) {
  if (pending_.empty()) {
    pending_since_.reset();
    return;
  }
  // A clock that jumped back (a new session's clock) restarts the wait instead of never ending it.
  if (!pending_since_ || real_seconds < *pending_since_) pending_since_ = real_seconds;
  if (real_seconds - *pending_since_ < commit_delay_) return;
  if (!commit()) pending_since_ = real_seconds;
}

void PrefsStore::set_commit_delay(double seconds) { commit_delay_ = std::max(0.0, seconds); }

void PrefsStore::fail_commit(const std::string& line, bool closing) {
  const std::string count = std::to_string(pending_.size());
  // The last attempt is always reported: nothing will try again.
  if (closing) {
    say(line + "; " + count + " changes are lost");
  } else if (!failing_) {
    say(line + "; " + count + " changes kept in memory, will retry");
  }
  failing_ = true;
  cannot_save_ = true;
}

bool PrefsStore::commit(bool closing) {
  if (!persistent_ || pending_.empty()) return true;
  const std::string name = "saved progress store " + quoted(file_);
  std::string moved;
  if (db_ && db_->has_moved()) {
    db_.reset();
    moved = " was removed or replaced while in use";
    // The file we wrote is gone, so the new one needs everything, not just the latest changes.
    for (const auto& entry : values_) pending_.insert(entry.first);
  }
  if (!db_) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    Database::Opened opened = Database::connect(file_, Database::Access::ReadWrite);
    if (opened.status != Database::Status::Ok) {
      fail_commit(
          name + (moved.empty() ? "" : moved + " and") + " could not be reopened (" + opened.reason + ")",
          closing);
      return false;
    }
    db_ = std::move(opened.db);
  }
  std::string error;
  if (!db_->write(values_, pending_, error)) {
    fail_commit("could not save to " + name + " (" + error + ")", closing);
    return false;
  }
  if (!moved.empty())
    say(name + moved + "; wrote all " + std::to_string(values_.size()) + " values to a new file");
  pending_.clear();
  pending_since_.reset();
  failing_ = false;
  cannot_save_ = false;
  ++commits_;
  return true;
}

}  // namespace eng
