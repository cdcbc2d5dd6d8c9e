/*
 * Wraps Firebird's embedded engine in three objects that share one attachment: a Database attaches
 * to or creates the file, a Transaction starts on that attachment with a parameter block chosen by
 * its access, and a Statement prepares text on both, then fetches rows into one buffer laid out by
 * the output metadata and reads columns from it by offset. Every library call goes through Call,
 * which gives the lambda a fresh status and turns the library's exception into Error, sorted into
 * Kind and Cause from the codes in the error vector. Before each attach, the lock folder is
 * prepared and the stop-signal handlers are saved, then put back.
 */
#include "platform/firebird/Firebird.h"

#include <firebird/Interface.h>
#include <ibase.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

#include "platform/Dossiers.h"

using namespace Firebird;

namespace fb {
namespace {

// One master interface for the process, fetched on first use; a function-local static, so its
// initialisation happens once.
IMaster* Master() {
  static IMaster* master = fb_get_master_interface();
  return master;
}

// The engine keeps its lock files in a shared folder; an ordinary user who cannot write there
// gets a folder of their own, before the first attach.
void PrepareLockFolder() {
  // Only the first call does anything, so later attaches keep whatever FIREBIRD_LOCK the first one
  // left.
  static bool done = false;
  if (done) return;
  done = true;
  // A FIREBIRD_LOCK that is already set is left as it is.
  if (std::getenv("FIREBIRD_LOCK") != nullptr) return;
  // The shared folder is kept when it can be written, or when it does not exist yet and root can
  // create it in /tmp; an ordinary user facing an unwritable /tmp/firebird, or none at all, falls
  // through to a folder of their own.
  if (access("/tmp/firebird", W_OK) == 0 || (access("/tmp/firebird", F_OK) != 0 &&
                                              access("/tmp", W_OK) == 0 && geteuid() == 0))
    return;
  // For user id 1000 this is firebird-1000 in the program's temporary folder, so each account gets
  // its own lock folder.
  const auto folder = DossierTemporaire() / ("firebird-" + std::to_string(geteuid()));
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The last argument 0 keeps a value set in the meantime; LockFolder reads this variable back to
  // name the folder in errors.
  setenv("FIREBIRD_LOCK", folder.c_str(), 0);
}

// The folder where the engine keeps its lock files.
std::string LockFolder() {
  const char* folder = std::getenv("FIREBIRD_LOCK");
  // An unset or empty variable means the default shared folder.
  return folder != nullptr && *folder != '\0' ? folder : "/tmp/firebird";
}

// The engine takes SIGINT and SIGTERM for itself at its first attach; how the program ends on a
// stop request is the program's own choice: its handlers are put back once the engine is in.
class KeepStopSignals {
 public:
  // Only reads the current handlers (a null new action), so nothing changes until the destructor
  // writes them back.
  KeepStopSignals() {
    sigaction(SIGINT, nullptr, &interrupt_);
    sigaction(SIGTERM, nullptr, &terminate_);
  }
  // Runs when Create or Connect leaves, on success or on an exception, so the program's handlers
  // come back either way.
  ~KeepStopSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGTERM, &terminate_, nullptr);
  }
  KeepStopSignals(const KeepStopSignals&) = delete;
  KeepStopSignals& operator=(const KeepStopSignals&) = delete;

 private:
  struct sigaction interrupt_ {};
  struct sigaction terminate_ {};
};

// One status object per call, turning the library's exception into ours with its text.
class Status {
 public:
  // Each Status takes a new status object from the master and disposes of it on destruction, so no
  // error state carries over from one call to the next.
  Status() : wrapper_(Master()->getStatus()) {}
  ~Status() { wrapper_.dispose(); }
  // Overloading unary & lets Call pass &status where the interface expects a ThrowStatusWrapper*.
  ThrowStatusWrapper* operator&() { return &wrapper_; }

 private:
  ThrowStatusWrapper wrapper_;
};

// The engine's codes after which the attachment is of no further use: a damaged, cut or
// unreadable file, or the attachment or the database shut down.
bool FatalCode(intptr_t code) {
  // Decides Kind::Fatal in KindOf: any one of these codes makes the whole error fatal, unless the
  // file is held by another process.
  switch (code) {
    case isc_io_error:
    case isc_db_corrupt:
    case isc_bad_db_format:
    case isc_wrong_ods:
    case isc_bug_check:
    case isc_badpage:
    case isc_page_type_err:
    case isc_bad_checksum:
    case isc_decrypt_error:
    case isc_no_crypt_plugin:
    case isc_shutdown:
    case isc_shutinprog:
    case isc_att_shutdown:
    case isc_bad_db_handle:
    case isc_conn_lost:
    case isc_lost_db_connection:
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
      return true;
    default:
      return false;
  }
}

// The engine's codes that say the file itself is not a sound database.
bool DamageCode(intptr_t code) {
  // A subset of the fatal codes that CauseOf reports as Damaged; isc_io_error is left out here and
  // handled separately in CauseOf, because it only means damage when no system error comes with
  // it.
  switch (code) {
    case isc_bad_db_format:
    case isc_wrong_ods:
    case isc_db_corrupt:
    case isc_bug_check:
    case isc_badpage:
    case isc_page_type_err:
    case isc_bad_checksum:
      return true;
    default:
      return false;
  }
}

// What an error vector holds, read once.
struct Reading {
  std::vector<intptr_t> codes;
  std::vector<std::string> texts;
  // The last isc_arg_unix value in the vector, or 0 when the vector carries none.
  int systemError = 0;
};

// Walks the vector as tag and value pairs until isc_arg_end, stepping over unknown tags as pairs;
// the vector must end with that tag.
Reading Read(const intptr_t* vector) {
  Reading reading;
  while (vector[0] != isc_arg_end) {
    switch (vector[0]) {
      case isc_arg_gds: reading.codes.push_back(vector[1]); break;
      case isc_arg_unix: reading.systemError = static_cast<int>(vector[1]); break;
      case isc_arg_string:
      case isc_arg_interpreted:
        // The value slot holds a pointer to a zero-terminated text.
        reading.texts.emplace_back(reinterpret_cast<const char*>(vector[1]));
        break;
      case isc_arg_cstring:
        // A counted text: slot 1 holds the length and slot 2 the pointer, so no terminator is
        // needed.
        reading.texts.emplace_back(reinterpret_cast<const char*>(vector[2]),
                                   static_cast<std::size_t>(vector[1]));
        break;
      default: break;
    }
    // A counted string takes its length besides its pointer.
    vector += vector[0] == isc_arg_cstring ? 3 : 2;
  }
  return reading;
}

bool Holds(const Reading& reading, intptr_t code) {
  return std::find(reading.codes.begin(), reading.codes.end(), code) != reading.codes.end();
}

Error::Kind KindOf(const Reading& reading) {
  // Held by another process: the engine reports it under an input-output error, which must not
  // make a sound file look damaged.
  if (Holds(reading, isc_already_opened)) return Error::Kind::InUse;
  // With isc_io_error and no isc_already_opened, the first fatal code found makes it Fatal.
  for (const intptr_t code : reading.codes)
    if (FatalCode(code)) return Error::Kind::Fatal;
  return Error::Kind::Ordinary;
}

// The first rule that matches decides the cause: lock folder, system error, temporary space,
// privilege, damage codes, then an input-output error that comes without a system error.
Error::Cause CauseOf(const Reading& reading) {
  // Any path the error names inside the lock folder, or the engine's own word for it.
  const std::string folder = LockFolder();
  const bool lockFolder =
      Holds(reading, isc_lock_dir_access) ||
      std::any_of(reading.texts.begin(), reading.texts.end(), [&folder](const std::string& t) {
        // A text counts when it starts with the folder and the match ends at a path boundary: with
        // the folder /tmp/firebird, /tmp/firebird/x matches and /tmp/firebird2 does not.
        return t.compare(0, folder.size(), folder) == 0 &&
               (t.size() == folder.size() || t[folder.size()] == '/' || folder.back() == '/');
      });
  if (lockFolder) return Error::Cause::LockFolder;
  // A system error such as EACCES outranks the engine's codes, so a refused file reads as
  // Permission even when the vector also carries isc_io_error.
  if (const Error::Cause cause = CauseOfSystemError(reading.systemError);
      cause != Error::Cause::Other)
    return cause;
  // No room left for the engine's sort files.
  if (Holds(reading, isc_out_of_temp_space)) return Error::Cause::DiskFull;
  // The file opened for reading only, when the engine needs to write it.
  if (Holds(reading, isc_no_priv)) return Error::Cause::ReadOnly;
  if (std::any_of(reading.codes.begin(), reading.codes.end(), DamageCode))
    return Error::Cause::Damaged;
  // A read past the end of the file without a word from the system: the file is cut short.
  if (Holds(reading, isc_io_error) && reading.systemError == 0) return Error::Cause::Damaged;
  return Error::Cause::Other;
}

// Formats the engine's message, then reads the same vector for Kind and Cause; the lock folder's
// name is attached only when it is the cause.
[[noreturn]] void Raise(const FbException& exception) {
  char text[1024] = {};
  // Passing sizeof text - 1 leaves the last zero from the initialiser in place, so a message cut
  // at the limit stays terminated.
  Master()->getUtilInterface()->formatStatus(text, sizeof text - 1, exception.getStatus());
  const Reading reading = Read(exception.getStatus()->getErrors());
  const Error::Cause cause = CauseOf(reading);
  throw Error(text, KindOf(reading), cause,
              cause == Error::Cause::LockFolder ? LockFolder() : std::string());
}

// Returns whatever f returns or throws Error; Raise never returns, so no path leaves without one
// of the two.
template <typename F>
auto Call(F&& f) {
  try {
    Status status;
    return f(&status);
  } catch (const FbException& exception) {
    Raise(exception);
  }
}

// Casts back the opaque pointers the header keeps, so the header needs no Firebird include.
IAttachment* Attachment(void* p) { return static_cast<IAttachment*>(p); }
ITransaction* Handle(void* p) { return static_cast<ITransaction*>(p); }

// Builds the attach or create parameter block and copies its bytes out before disposing of the
// builder, since the buffer belongs to the builder.
std::vector<unsigned char> Parameters(const std::string& user, const std::string& password,
                                      bool create, std::optional<Writes> writes) {
  return Call([&](ThrowStatusWrapper* status) {
    IXpbBuilder* dpb =
        Master()->getUtilInterface()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
    // Always the embedded engine, whatever the machine's configuration says.
    dpb->insertString(status, isc_dpb_config, "Providers=Engine12");
    dpb->insertString(status, isc_dpb_user_name, user.c_str());
    dpb->insertString(status, isc_dpb_password, password.c_str());
    // Page size and dialect are set only when the file is created.
    if (create) {
      dpb->insertInt(status, isc_dpb_page_size, 8192);
      dpb->insertInt(status, isc_dpb_sql_dialect, 3);
    }
    // With no value, the file keeps its write mode; a value turns forced writes on (1) or off (0).
    if (writes) dpb->insertInt(status, isc_dpb_force_write, *writes == Writes::Through ? 1 : 0);
    const unsigned char* buffer = dpb->getBuffer(status);
    std::vector<unsigned char> bytes(buffer, buffer + dpb->getBufferLength(status));
    dpb->dispose();
    return bytes;
  });
}

}  // namespace

Error::Cause CauseOfSystemError(int code) {
  switch (code) {
    case EACCES:
    case EPERM:
      return Error::Cause::Permission;
    case EROFS:
      return Error::Cause::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    // EFBIG counts as a full disk: the file cannot grow further.
    case EFBIG:
      return Error::Cause::DiskFull;
    case EIO:
      return Error::Cause::DiskFailure;
    default:
      return Error::Cause::Other;
  }
}

Database::Database(std::string path, std::string user, std::string password)
    : path_(std::move(path)), user_(std::move(user)), password_(std::move(password)) {}

// Disconnect can throw Error from detach, and a destructor must not, so the error is swallowed
// here.
Database::~Database() {
  try {
    Disconnect();
  } catch (const Error&) {
    // Nothing more can be done at this point; the engine frees the attachment with the process.
  }
}

void Database::Create(Writes writes) {
  PrepareLockFolder();
  // Declared before the attach so it is destroyed after it, putting the saved handlers back over
  // any the engine installs.
  const KeepStopSignals stopSignals;
  const auto dpb = Parameters(user_, password_, true, writes);
  // Call only on a disconnected Database: attachment_ is overwritten, not detached first.
  attachment_ = Call([&](ThrowStatusWrapper* status) {
    IProvider* provider = Master()->getDispatcher();
    IAttachment* a = provider->createDatabase(status, path_.c_str(),
                                              static_cast<unsigned>(dpb.size()), dpb.data());
    provider->release();
    return a;
  });
}

void Database::Connect(std::optional<Writes> writes) {
  PrepareLockFolder();
  const KeepStopSignals stopSignals;
  const auto dpb = Parameters(user_, password_, false, writes);
  // Follows the same steps as Create, with attachDatabase and a block without page size or
  // dialect.
  attachment_ = Call([&](ThrowStatusWrapper* status) {
    IProvider* provider = Master()->getDispatcher();
    IAttachment* a = provider->attachDatabase(status, path_.c_str(),
                                              static_cast<unsigned>(dpb.size()), dpb.data());
    provider->release();
    return a;
  });
}

// The new object is not attached; it must be connected before use.
std::shared_ptr<Database> Database::Sibling() const {
  return std::make_shared<Database>(path_, user_, password_);
}

bool Database::Connected() const { return attachment_ != nullptr; }

// Needs a connected Database. The reply to the one item is the item byte, a two-byte little-endian
// length and the value: item, 4, 0, 1, 0, 0, 0 gives length 4 and value 1, so Writes::Through.
Writes Database::WrittenHow() const {
  const unsigned char item = isc_info_forced_writes;
  // The item, its 2-byte length and its value, then the end mark.
  unsigned char answer[16] = {};
  Call([&](ThrowStatusWrapper* status) {
    Attachment(attachment_)->getInfo(status, 1, &item, sizeof answer, answer);
    return 0;
  });
  // Any other first byte means the reply does not carry the item.
  if (answer[0] != item) throw Error("no answer on the way the database is written");
  const short length = static_cast<short>(isc_portable_integer(answer + 1, 2));
  return isc_portable_integer(answer + 3, length) != 0 ? Writes::Through : Writes::Cached;
}

void Database::Disconnect() {
  // Clearing attachment_ before detaching leaves the object disconnected even when detach throws,
  // so the destructor does not try again.
  if (attachment_ == nullptr) return;
  IAttachment* a = Attachment(attachment_);
  attachment_ = nullptr;
  Call([&](ThrowStatusWrapper* status) {
    a->detach(status);
    return 0;
  });
}

Transaction::Transaction(std::shared_ptr<Database> database, Access access)
    : database_(std::move(database)), access_(access) {}

Transaction::~Transaction() {
  // Only a started transaction is rolled back; after Commit the handle is already null.
  if (handle_ == nullptr) return;
  try {
    Rollback();
  } catch (const Error&) {
    // The engine rolls it back when the attachment goes.
  }
}

void Transaction::Start() {
  if (handle_ != nullptr) return;
  if (!database_->Connected()) throw Error("database not connected", Error::Kind::NotConnected);
  static const unsigned char ecriture[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                           isc_tpb_wait};
  static const unsigned char lecture[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                          isc_tpb_rec_version, isc_tpb_nowait};
  static const unsigned char instantane[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency,
                                             isc_tpb_nowait};
  using Tpb = std::span<const unsigned char>;
  // Write is the block for any access other than Read and Snapshot.
  const Tpb tpb = access_ == Access::Read       ? Tpb(lecture)
                  : access_ == Access::Snapshot ? Tpb(instantane)
                                                : Tpb(ecriture);
  handle_ = Call([&](ThrowStatusWrapper* status) {
    return Attachment(database_->attachment_)
        ->startTransaction(status, static_cast<unsigned>(tpb.size()), tpb.data());
  });
}

// handle_ is cleared only after commit succeeds, so a failed commit leaves the transaction started
// and the destructor rolls it back.
void Transaction::Commit() {
  if (handle_ == nullptr) return;
  Call([&](ThrowStatusWrapper* status) {
    Handle(handle_)->commit(status);
    return 0;
  });
  handle_ = nullptr;
}

void Transaction::Rollback() {
  // Unlike Commit, this clears handle_ first, so the destructor never retries a failed rollback.
  if (handle_ == nullptr) return;
  ITransaction* t = Handle(handle_);
  handle_ = nullptr;
  Call([&](ThrowStatusWrapper* status) {
    t->rollback(status);
    return 0;
  });
}

Statement::Statement(std::shared_ptr<Database> database, std::shared_ptr<Transaction> transaction)
    : database_(std::move(database)), transaction_(std::move(transaction)) {}

Statement::~Statement() {
  try {
    Close();
  } catch (const Error&) {
    // Released with the transaction.
  }
}

void Statement::Execute(const std::string& sql) {
  // Releases any earlier statement, cursor and input layouts first, so one Statement holds one
  // text at a time.
  Close();
  // The error is NotConnected only when the database is the missing part; a connected database
  // with a transaction not started gives Ordinary.
  if (!database_->Connected() || !transaction_->Started())
    throw Error("statement without a connected database and a started transaction",
                database_->Connected() ? Error::Kind::Ordinary : Error::Kind::NotConnected);
  Call([&](ThrowStatusWrapper* status) {
    ITransaction* t = Handle(transaction_->handle_);
    // SQL_DIALECT_V6 is dialect 3, the dialect Create gives new files.
    IStatement* s = Attachment(database_->attachment_)
                        ->prepare(status, t, static_cast<unsigned>(sql.size()), sql.c_str(),
                                  SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    // Stored at once, before later calls can throw, so Close releases it even when the rest fails.
    statement_ = s;
    IMessageMetadata* meta = s->getOutputMetadata(status);
    metadata_ = meta;
    const unsigned count = meta->getCount(status);
    columns_.clear();
    for (unsigned i = 0; i < count; ++i)
      columns_.push_back({meta->getType(status, i) & ~1u, meta->getLength(status, i),
                          meta->getOffset(status, i), meta->getNullOffset(status, i),
                          meta->getScale(status, i)});
    // One zeroed buffer the size of the output message; every fetch or execute writes its row here
    // at the metadata's offsets.
    row_.assign(meta->getMessageLength(status), 0);
    // A statement with a cursor is read row by row through Fetch; any other runs now, and its
    // output, if it has one, lands in row_ at once.
    if (s->getFlags(status) & IStatement::FLAG_HAS_CURSOR) {
      cursor_ = s->openCursor(status, t, nullptr, nullptr, meta, 0);
    } else {
      s->execute(status, t, nullptr, nullptr, count > 0 ? meta : nullptr,
                 count > 0 ? row_.data() : nullptr);
      singleton_ = count > 0;
    }
    return 0;
  });
}

// Only prepares: no output layout and no cursor, so after Run, Fetch finds no row.
void Statement::Prepare(const std::string& sql) {
  Close();
  if (!database_->Connected() || !transaction_->Started())
    throw Error("statement without a connected database and a started transaction",
                database_->Connected() ? Error::Kind::Ordinary : Error::Kind::NotConnected);
  Call([&](ThrowStatusWrapper* status) {
    statement_ = Attachment(database_->attachment_)
                     ->prepare(status, Handle(transaction_->handle_),
                               static_cast<unsigned>(sql.size()), sql.c_str(), SQL_DIALECT_V6,
                               IStatement::PREPARE_PREFETCH_METADATA);
    return 0;
  });
}

namespace {

// Room for a text: its length rounded up, so that texts of similar lengths share one layout.
unsigned Room(std::size_t length) {
  // Powers of two from 64: lengths 0 to 64 take 64, 65 to 128 take 128, and 300 takes 512.
  unsigned room = 64;
  while (room < length) room *= 2;
  return room;
}

}  // namespace

void Statement::Run(const std::vector<Value>& values) {
  // Needs a Prepare with no cursor open and a started transaction.
  if (statement_ == nullptr || cursor_ != nullptr) throw Error("no prepared statement to run");
  if (!transaction_->Started()) throw Error("statement without a started transaction");
  // The shape: 0 for a number, the room of a text otherwise.
  std::vector<unsigned> shape;
  shape.reserve(values.size());
  for (const Value& v : values) {
    if (const auto* text = std::get_if<std::string>(&v)) {
      if (text->size() > 32765) throw Error("text value too long");
      shape.push_back(Room(text->size()));
    } else {
      shape.push_back(0);
    }
  }
  // Texts of 10 and 50 bytes share the room 64 and so one layout; a layout is built only for a
  // shape not seen before.
  auto found = inputs_.find(shape);
  if (found == inputs_.end()) {
    Input input = Call([&](ThrowStatusWrapper* status) {
      IMetadataBuilder* builder =
          Master()->getMetadataBuilder(status, static_cast<unsigned>(shape.size()));
      for (unsigned i = 0; i < shape.size(); ++i) {
        if (shape[i] == 0) {
          builder->setType(status, i, SQL_INT64);
          builder->setLength(status, i, sizeof(ISC_INT64));
          builder->setScale(status, i, 0);
        } else {
          builder->setType(status, i, SQL_VARYING);
          builder->setLength(status, i, shape[i]);
          builder->setCharSet(status, i, 0);  // NONE: the bytes as they are
        }
      }
      IMessageMetadata* meta = builder->getMetadata(status);
      builder->release();
      // The offsets are copied out so the fill loop below reads them without calls into the
      // library.
      Input made{meta, {}, {}, meta->getMessageLength(status)};
      for (unsigned i = 0; i < shape.size(); ++i) {
        made.offsets.push_back(meta->getOffset(status, i));
        made.nullOffsets.push_back(meta->getNullOffset(status, i));
      }
      return made;
    });
    // The cache keeps each layout's metadata until ReleaseInputs, which Close calls.
    found = inputs_.emplace(shape, input).first;
  }
  const Input& input = found->second;
  // Zeroing the row on every run clears bytes that a longer earlier text left behind.
  inputRow_.assign(input.length, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    unsigned char* p = inputRow_.data() + input.offsets[i];
    if (const auto* text = std::get_if<std::string>(&values[i])) {
      // A varying field is a two-byte length in native order followed by the bytes; the size check
      // above keeps this cast from cutting the length.
      const auto length = static_cast<unsigned short>(text->size());
      std::memcpy(p, &length, sizeof length);
      std::memcpy(p + sizeof length, text->data(), text->size());
    } else {
      const ISC_INT64 number = std::get<std::int64_t>(values[i]);
      std::memcpy(p, &number, sizeof number);
    }
    // Every value is bound as not null: Run has no way to pass NULL.
    const short notNull = 0;
    std::memcpy(inputRow_.data() + input.nullOffsets[i], &notNull, sizeof notNull);
  }
  // No output message is given, so only statements without output rows run this way.
  Call([&](ThrowStatusWrapper* status) {
    static_cast<IStatement*>(statement_)
        ->execute(status, Handle(transaction_->handle_),
                  static_cast<IMessageMetadata*>(input.metadata), inputRow_.data(), nullptr,
                  nullptr);
    return 0;
  });
}

void Statement::ReleaseInputs() {
  // Releases each cached layout's metadata once and forgets them, so the next Run builds anew.
  for (auto& [shape, input] : inputs_) static_cast<IMessageMetadata*>(input.metadata)->release();
  inputs_.clear();
}

// A singleton row is handed out on the first Fetch only. With neither cursor nor singleton, it
// returns false. The result also decides whether Get may read.
bool Statement::Fetch() {
  hasRow_ = false;
  if (singleton_) {
    singleton_ = false;
    hasRow_ = true;
  } else if (cursor_ != nullptr) {
    hasRow_ = Call([&](ThrowStatusWrapper* status) {
      // Any result other than RESULT_OK, such as no more data, ends the rows.
      return static_cast<IResultSet*>(cursor_)->fetchNext(status, row_.data()) ==
             IStatus::RESULT_OK;
    });
  }
  return hasRow_;
}

int Statement::Columns() const { return static_cast<int>(columns_.size()); }

const Statement::Column& Statement::At(int column) const {
  // Reads only after a Fetch that returned true; columns count from 1.
  if (!hasRow_) throw Error("no current row");
  if (column < 1 || column > Columns())
    throw Error("column " + std::to_string(column) + " out of range");
  return columns_[static_cast<std::size_t>(column - 1)];
}

bool Statement::IsNull(const Column& c) const {
  short flag;
  // The null indicator is a short at its own offset; non-zero means NULL.
  std::memcpy(&flag, row_.data() + c.nullOffset, sizeof flag);
  return flag != 0;
}

std::string Statement::AsText(const Column& c) const {
  const unsigned char* p = row_.data() + c.offset;
  switch (c.type) {
    case SQL_VARYING: {
      unsigned short length;
      std::memcpy(&length, p, sizeof length);
      return std::string(reinterpret_cast<const char*>(p + 2), length);
    }
    case SQL_TEXT:
      // Fixed-length text keeps its padding up to c.length bytes.
      return std::string(reinterpret_cast<const char*>(p), c.length);
    default: {
      // Numbers read as text come back in decimal, with the decimals of their scale.
      const long long value = [&] {
        switch (c.type) {
          case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); return static_cast<long long>(v); }
          case SQL_LONG: { ISC_LONG v; std::memcpy(&v, p, sizeof v); return static_cast<long long>(v); }
          case SQL_INT64: { ISC_INT64 v; std::memcpy(&v, p, sizeof v); return static_cast<long long>(v); }
          default: throw Error("column type cannot be read as text");
        }
      }();
      if (c.scale >= 0) return std::to_string(value);
      const std::size_t decimals = static_cast<std::size_t>(-c.scale);
      // The magnitude goes through unsigned, so the smallest long long negates without overflow.
      std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                    : static_cast<unsigned long long>(value));
      // Value -5 at scale -2 gives digits 5, padded to 005, then 0.05 and -0.05; 12345 at scale -2
      // gives 123.45.
      if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
      digits.insert(digits.size() - decimals, 1, '.');
      return (value < 0 ? "-" : "") + digits;
    }
  }
}

bool Statement::Get(int column, int& value) {
  const Column& c = At(column);
  if (IsNull(c)) return false;
  const unsigned char* p = row_.data() + c.offset;
  long long raw;
  switch (c.type) {
    case SQL_SHORT: { short v; std::memcpy(&v, p, sizeof v); raw = v; break; }
    case SQL_LONG: { ISC_LONG v; std::memcpy(&v, p, sizeof v); raw = v; break; }
    case SQL_INT64: { ISC_INT64 v; std::memcpy(&v, p, sizeof v); raw = v; break; }
    // A boolean reads as 1 or 0.
    case SQL_BOOLEAN: raw = *p != 0; break;
    case SQL_DOUBLE: { double v; std::memcpy(&v, p, sizeof v); value = static_cast<int>(v); return true; }
    case SQL_FLOAT: { float v; std::memcpy(&v, p, sizeof v); value = static_cast<int>(v); return true; }
    case SQL_TEXT:
    case SQL_VARYING:
      try {
        // stoi reads a leading number and stops at the first other character, so 12abc gives 12;
        // text without a leading number raises Error.
        value = std::stoi(AsText(c));
      } catch (const std::exception&) {
        throw Error("column " + std::to_string(column) + " is not a number");
      }
      return true;
    default: throw Error("column " + std::to_string(column) + " cannot be read as an integer");
  }
  // Drops the decimals: 12345 at scale -2 becomes 123, and -199 at scale -2 becomes -1, since
  // division truncates toward zero.
  for (int s = c.scale; s < 0; ++s) raw /= 10;
  value = static_cast<int>(raw);
  return true;
}

bool Statement::Get(int column, char* buffer, std::size_t size) {
  const Column& c = At(column);
  // A zero size returns false before writing, since there is no room even for the terminator.
  if (IsNull(c) || size == 0) return false;
  const std::string text = AsText(c);
  // Cuts to size - 1: abcdef into a buffer of 4 gives abc and a zero.
  const std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return true;
}

bool Statement::Get(int column, std::string& value) {
  const Column& c = At(column);
  if (IsNull(c)) return false;
  value = AsText(c);
  return true;
}

bool Statement::Get(int column, DateTime& value) {
  const Column& c = At(column);
  if (IsNull(c)) return false;
  const unsigned char* p = row_.data() + c.offset;
  IUtil* util = Master()->getUtilInterface();
  unsigned y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, fractions = 0;
  // Only TIMESTAMP and DATE are read; a DATE leaves hour, minute and second at 0, and fractions of
  // a second are dropped.
  switch (c.type) {
    case SQL_TIMESTAMP: {
      ISC_TIMESTAMP t;
      std::memcpy(&t, p, sizeof t);
      util->decodeDate(t.timestamp_date, &y, &m, &d);
      util->decodeTime(t.timestamp_time, &h, &mi, &s, &fractions);
      break;
    }
    case SQL_TYPE_DATE: {
      ISC_DATE t;
      std::memcpy(&t, p, sizeof t);
      util->decodeDate(t, &y, &m, &d);
      break;
    }
    default: throw Error("column " + std::to_string(column) + " cannot be read as a date");
  }
  value = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d),
           static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s)};
  return true;
}

bool Statement::Get(int column, bool& value) {
  int v = 0;
  // Goes through the integer read, so any non-zero number, or text that reads as one, gives true.
  if (!Get(column, v)) return false;
  value = v != 0;
  return true;
}

void Statement::Close() {
  // The row state is reset first, so a later Get fails even if closing the cursor throws.
  hasRow_ = false;
  singleton_ = false;
  if (cursor_ != nullptr) {
    auto* cursor = static_cast<IResultSet*>(cursor_);
    cursor_ = nullptr;
    try {
      Call([&](ThrowStatusWrapper* status) {
        cursor->close(status);
        return 0;
      });
    } catch (const Error&) {
      // A cursor that fails to close is still released; the error goes on to the caller, and the
      // rest of Close is skipped.
      cursor->release();
      throw;
    }
  }
  // The output metadata is released before the statement it came from.
  if (metadata_ != nullptr) static_cast<IMessageMetadata*>(metadata_)->release();
  metadata_ = nullptr;
  ReleaseInputs();
  if (statement_ != nullptr) static_cast<IStatement*>(statement_)->release();
  statement_ = nullptr;
}

}  // namespace fb
