#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace resonel::platform {

struct SqliteError : std::runtime_error {
  SqliteError(const std::string& message, bool damaged, bool of_the_disk = false)
      : std::runtime_error(message), damaged(damaged), of_the_disk(of_the_disk) {}

  bool damaged;      // the file is no database, or no longer
  bool of_the_disk;  // the disk is full, fails or lets nothing be written: the same may work later
};

// One connection to a database that only its owner can read, and whose commits survive a power cut. For one
// thread at a time. Everything throws SqliteError.
class Sqlite {
 public:
  using Parameter = std::variant<int64_t, std::string_view>;
  using Parameters = std::initializer_list<Parameter>;

  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    int64_t Integer(int column) const;
    std::string Text(int column) const;

   private:
    sqlite3_stmt* statement_;
  };

  // Makes the file and its folder when they are missing, and runs `schema`. Without a file the database lives
  // in memory.
  Sqlite(const std::filesystem::path& file, const char* schema);
  // For a file that cannot be written, such as one on a full disk: its last committed state, as far as the
  // disk gives it. Every change throws.
  static Sqlite ReadOnly(const std::filesystem::path& file);
  // When the file is damaged, renames it to "<file>.damaged" so that a new one can take its place.
  static void SetAsideIfDamaged(const std::filesystem::path& file);

  // `sql` must be a literal: its prepared form is kept under its address.
  void Run(const char* sql, Parameters parameters = {}, const std::function<void(const Row&)>& each_row = {});
  // The same with parameters that are known only at run time.
  void RunWith(const char* sql, std::span<const Parameter> parameters,
               const std::function<void(const Row&)>& each_row = {});
  // How many rows the last statement changed.
  int Changes() const;
  // Commits what `steps` did, or nothing when it throws.
  void Transact(const std::function<void()>& steps);
  // Deleted rows linger in the journal until this is called.
  void Scrub();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  Sqlite() = default;
  void Open(const std::string& name, int flags);
  void Check(int result) const;
  sqlite3_stmt* Prepared(const char* sql);

  std::unique_ptr<sqlite3, Closer> connection_;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace resonel::platform
