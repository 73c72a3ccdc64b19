/*
 * Keeps the store's values in a one-table SQLite database, guarded by a lock on its folder. Load
 * tries up to three ways of opening it and returns what the first sound one reads; a damaged file
 * is moved aside instead. Commit writes on the connection that Load left open, or opens one itself
 * if mayOpen allows. SQLite failures travel inside as DatabaseError and come out as a log line
 * with empty values, or as a returned reason.
 */
#include "engine/platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/host.h"

namespace {

class DatabaseError : public std::runtime_error {
 public:
  // Keeps the primary code of an extended one: 267 becomes 11, which is SQLITE_CORRUPT.
  DatabaseError(int errorCode, const char* message) : std::runtime_error(message), code(errorCode & 0xFF) {}
  explicit DatabaseError(sqlite3* database) : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

  /// The file itself is at fault, not the disk. A plain error here means a table of another shape.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

 private:
  int code;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : database(connection) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  void Bind(int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
  void Bind(int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the last Step.
    Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  /// True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database);
    return result == SQLITE_ROW;
  }

  /// Nothing for what the store never writes: reals, blobs, nulls and wide integers.
  std::optional<Store::Value> Column(int index) const {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_TEXT) return Text(index);
    if (type != SQLITE_INTEGER || !std::in_range<int>(sqlite3_column_int64(statement, index))) return std::nullopt;
    return sqlite3_column_int(statement, index);
  }

  std::string Text(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length.
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : "";
  }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(database);
  }

  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

void Write(sqlite3* database, const std::string& key, const Store::Values& values) {
  const auto entry = values.find(key);
  const bool exists = entry != values.end();
  Statement statement(database, exists ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                                       : "DELETE FROM prefs WHERE key = ?1");
  statement.Bind(1, key);
  // The value's type picks the Bind overload, so integers and texts keep their type in the untyped
  // column.
  if (exists) std::visit([&statement](const auto& value) { statement.Bind(2, value); }, entry->second);
  statement.Step();
}

std::string FrozenUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Escapes every byte, so that a question mark or a percent sign in the path is not read as URI
  // syntax: "a?" becomes "%61%3F".
  for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
  return uri + "?immutable=1";
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path file) : path(std::move(file)) {
  // Locking the folder needs no file of its own, so it works on a full or read-only disk too.
  folderLock = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(folderLock);
    throw LaunchError(fmt::format("It is already running, with the save in {}.", path.parent_path().string()));
  }
}

SaveFile::~SaveFile() {
  Close();
  // Closing the descriptor gives up the lock, so the database must be closed before it.
  if (folderLock >= 0) close(folderLock);
}

Store::Values SaveFile::Load() {
  std::string reason;
  // Each way asks less of the disk than the one before: no shared-memory file, then no writing at all.
  for (const Access access : {Access::Shared, Access::Exclusive, Access::Frozen}) {
    try {
      Store::Values values = Read(access);
      if (access == Access::Frozen) Thaw();
      return values;
    } catch (const DatabaseError& error) {
      Close();
      // The first failure is the one reported, not those of the fallbacks.
      if (reason.empty()) reason = error.what();
      // The frozen view cannot create the table, so a plain error there proves no damage, and the
      // file stays where it is.
      if (!error.IsDamage() || access == Access::Frozen) continue;
      Log::Error("The save {} is damaged ({}); starting fresh", path.string(), error.what());
      // Once the file is out of the way, the next commit may create a new one. If the move failed,
      // commits are refused.
      mayOpen = MoveAside();
      return {};
    }
  }
  Log::Error("The save {} cannot be opened ({})", path.string(), reason);
  std::error_code error;
  mayOpen = !std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) == 0;
  return {};
}

Store::Values SaveFile::Read(Access access) {
  Open(access);
  Statement check(database, "PRAGMA integrity_check");
  if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its integrity check");

  Store::Values values;
  for (Statement rows(database, "SELECT key, value FROM prefs"); rows.Step();) {
    if (const auto value = rows.Column(1)) values.emplace(rows.Text(0), *value);
  }
  return values;
}

void SaveFile::Open(Access access) {
  const int result =
      access == Access::Frozen
          ? sqlite3_open_v2(FrozenUri(path).c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
          : sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite normally hands out a connection even when opening fails. It supplies the message here,
  // and the caller's Close frees it.
  if (result != SQLITE_OK) throw DatabaseError(database);
  if (access == Access::Frozen) return;

  // Until it has proved sound, closing must leave the file as it was found.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Asked before the header is read, so that a later turn to read-only can be blamed on the header
  // and not on the disk.
  const bool isFileWritable = !sqlite3_db_readonly(database, "main");
  // Set before the journal is first used, this lets SQLite keep the journal's index in its own
  // memory, without a shared-memory file.
  if (access == Access::Exclusive) Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
  Execute(database, "PRAGMA schema_version");  // Reads the header.
  if (isFileWritable && sqlite3_db_readonly(database, "main"))
    throw DatabaseError(SQLITE_CORRUPT, "its header forbids writing");
  Execute(database, "PRAGMA journal_mode = WAL");
  Execute(database, "PRAGMA synchronous = NORMAL");
  Execute(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

/// Lets later commits try the disk again, unless the frozen view missed newer changes in the journal.
void SaveFile::Thaw() {
  std::error_code isAbsent;
  // For a missing journal file_size returns its largest value, so the error must be checked too.
  // On the early return the read-only connection stays open, and later commits fail on it with a
  // reason.
  if (std::filesystem::file_size(path.string() + "-wal", isAbsent) > 0 && !isAbsent) return;
  Close();
  mayOpen = true;
}

void SaveFile::Close() { sqlite3_close(std::exchange(database, nullptr)); }

bool SaveFile::MoveAside() {
  std::error_code error;
  std::string aside;
  // Looks for the first free number: if "damaged-1" exists, "damaged-2" is taken.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // Each rename overwrites the error, and the main file goes last, so only its result counts. A
  // missing journal is no failure.
  for (const char* ending : {"-wal", "-shm", ""})
    std::filesystem::rename(path.string() + ending, aside + ending, error);
  if (!error) Log::Warning("The damaged save was kept as {}", aside);
  return !error;
}

std::optional<std::string> SaveFile::Commit(const std::set<std::string>& keys, const Store::Values& values) {
  if (!database && !mayOpen) return "it could not be read at the launch";
  const bool isNew = !database;
  try {
    if (isNew) Open(Access::Shared);
    Execute(database, "BEGIN IMMEDIATE");
    for (const std::string& key : keys) Write(database, key, values);
    Execute(database, "COMMIT");
    // After a good commit, closing may again fold the journal into the main file, which Open had
    // switched off.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
  } catch (const DatabaseError& error) {
    // Autocommit is off only inside a transaction, and SQLite may already have rolled back by
    // itself. Execute could throw here, so the plain call is used.
    if (database && !sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    // A connection opened for this commit is dropped, so the next commit starts afresh. One from
    // Load is kept.
    if (isNew) Close();
    return error.what();
  }
}
