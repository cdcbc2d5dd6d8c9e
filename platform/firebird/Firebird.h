#pragma once
// A small layer over Firebird's own C++ interface, shaped like what the configuration session
// needs: a database, one transaction, statements executed from text with their rows fetched and
// read column by column. The engine always runs embedded in the process; no server is involved.
// Texts pass unchanged as 8-bit bytes (no connection character set).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace fb {

// Error raised by the database library, carrying the engine's message text.
class Error : public std::runtime_error {
 public:
  enum class Kind {
    Ordinary,
    // The engine says the database can no longer be used through this attachment: the file
    // damaged, cut short or unreadable, the attachment shut down.
    Fatal,
    // Raised without reaching the engine: the database is not connected.
    NotConnected,
    // The file is held by another process's engine: nothing is wrong with it.
    InUse
  };
  // What the engine says of the file or of the system when it cannot open or create a database.
  enum class Cause {
    Other,
    // The file is not a database, is cut short or is corrupt.
    Damaged,
    // The system refuses the access: the file (or its folder) belongs to someone else.
    Permission,
    // The file or its disk can be read and not written.
    ReadOnly,
    DiskFull,
    // The disk fails to read or write.
    DiskFailure,
    // The engine's lock folder (place()) is missing or cannot be written.
    LockFolder
  };
  explicit Error(const std::string& text, Kind kind = Kind::Ordinary, Cause cause = Cause::Other,
                 std::string place = {})
      : std::runtime_error(text), kind_(kind), cause_(cause), place_(std::move(place)) {}
  Kind kind() const { return kind_; }
  Cause cause() const { return cause_; }
  const std::string& place() const { return place_; }

 private:
  Kind kind_;
  Cause cause_;
  std::string place_;
};

// The cause an operating-system error number stands for, as the engine's errors report it
// (Other for a number that is none of them).
Error::Cause CauseOfSystemError(int code);

// A value bound to a parameter: a whole number or a text of bytes. The engine converts it to
// the parameter's type as it would convert a literal (a text into a date, a number into a text);
// a value that does not fit raises the engine's error.
using Value = std::variant<std::int64_t, std::string>;

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Database;
class Transaction;

// How the engine writes the pages of a database: each through to the disk as it is written (what
// a database is created with, so that a stop loses nothing committed), or only into the system's
// cache, whoever wrote the file then flushing it whole (a file nobody relies on until then).
enum class Writes { Through, Cached };

class Database {
 public:
  Database(std::string path, std::string user, std::string password);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Creates the file (page size 8192, dialect 3, default character set NONE, written as asked)
  // and stays connected.
  void Create(Writes writes = Writes::Through);
  // Connects; given a way of writing, the file is written so from then on.
  void Connect(std::optional<Writes> writes = std::nullopt);
  // The way the file is written now.
  Writes WrittenHow() const;
  bool Connected() const;
  void Disconnect();
  const std::string& Path() const { return path_; }
  // Another connection to the same file as the same user, not connected yet: the engine serves
  // both at once, so a thread of its own can work through it while this one goes on.
  std::shared_ptr<Database> Sibling() const;

 private:
  friend class Transaction;
  friend class Statement;
  std::string path_, user_, password_;
  void* attachment_ = nullptr;  // Firebird::IAttachment*
};

// Write: write access, concurrency isolation, wait on lock conflicts. Read: read only, read
// committed (the last committed version of each row, never waiting on a writer). Snapshot: read
// only, concurrency: the database as it stood when it started, whose row versions the engine
// keeps while it lives.
enum class Access { Write, Read, Snapshot };

class Transaction {
 public:
  explicit Transaction(std::shared_ptr<Database> database, Access access = Access::Write);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Starting a started transaction leaves it started.
  void Start();
  bool Started() const { return handle_ != nullptr; }
  void Commit();
  void Rollback();

 private:
  friend class Statement;
  std::shared_ptr<Database> database_;
  Access access_;
  void* handle_ = nullptr;  // Firebird::ITransaction*
};

class Statement {
 public:
  Statement(std::shared_ptr<Database> database, std::shared_ptr<Transaction> transaction);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Execute(const std::string& sql);
  // Prepares a statement with parameters ("?") once, to run it with Run as often as needed.
  void Prepare(const std::string& sql);
  // Runs the prepared statement with these values bound to its parameters, in order; a
  // statement without output only (an insert, an update).
  void Run(const std::vector<Value>& values);
  // Moves to the next row; false when none is left.
  bool Fetch();
  // Column c (1-based) of the current row; a NULL column leaves the target unchanged and
  // returns false.
  bool Get(int column, int& value);
  bool Get(int column, char* buffer, std::size_t size);  // zero-terminated, cut to size - 1
  bool Get(int column, std::string& value);
  bool Get(int column, DateTime& value);
  bool Get(int column, bool& value);
  int Columns() const;
  void Close();

 private:
  struct Column {
    unsigned type, length, offset, nullOffset;
    int scale;
  };
  const Column& At(int column) const;
  bool IsNull(const Column& c) const;
  std::string AsText(const Column& c) const;
  void ReleaseInputs();

  std::shared_ptr<Database> database_;
  std::shared_ptr<Transaction> transaction_;
  void* statement_ = nullptr;  // Firebird::IStatement*
  void* cursor_ = nullptr;     // Firebird::IResultSet*
  void* metadata_ = nullptr;   // Firebird::IMessageMetadata*
  std::vector<Column> columns_;
  std::vector<unsigned char> row_;
  bool singleton_ = false;  // an executed procedure's one output row, not yet fetched
  bool hasRow_ = false;
  // The layouts of the input messages already built, by the shape of the values (kind and room
  // of each); a statement run for every row of a table meets few shapes.
  struct Input {
    void* metadata;  // Firebird::IMessageMetadata*
    std::vector<unsigned> offsets, nullOffsets;
    unsigned length;
  };
  std::map<std::vector<unsigned>, Input> inputs_;
  std::vector<unsigned char> inputRow_;
};

}  // namespace fb
