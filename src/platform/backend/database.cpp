/*
 * Turns the calls on a Reference into calls on its Database with whole paths. Set, SetRawJson,
 * Remove and Update all end in Database::Write, the first three as an update of a single path.
 */
#include "platform/backend/database.h"

#include "platform/backend/path.h"

namespace resonel::platform {

Json ServerTimestamp() { return Json::Object{{".sv", "timestamp"}}; }

bool Snapshot::Exists() const { return !value.IsNull(); }

std::string Snapshot::RawJson() const { return Exists() ? value.Dump() : std::string(); }

// Joining to an empty parent strips the outer slashes: "/users/a/" becomes "users/a".
Reference::Reference(Database& database, std::string_view path)
    : database_(database), path_(JoinPath("", path)) {}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so "users" is its own key and the
// root's is empty.
std::string Reference::Key() const { return path_.substr(path_.rfind('/') + 1); }

Reference Reference::Child(std::string_view path) const { return {*database_, JoinPath(path_, path)}; }

Reference Reference::NewChild() const { return Child(database_->NewKey()); }

Task<> Reference::Set(Json value) const {
  Json changes;
  changes.Set(path_, std::move(value));
  return database_->Write(std::move(changes), WriteLife::kUntilAnswered);
}

Task<> Reference::SetRawJson(std::string_view text) const { return Set(Json::Parse(text)); }

Task<> Reference::Update(const Json& changes, WriteLife life) const {
  Json::Object by_whole_path;
  // On "users/a", a change of "x/y" is written as "users/a/x/y".
  for (const auto& [path, value] : changes.AsObject()) by_whole_path.Set(JoinPath(path_, path), value);
  return database_->Write(std::move(by_whole_path), life);
}

Task<> Reference::Remove() const { return Set(nullptr); }

Task<Snapshot> Reference::Read() const { return database_->Read(path_); }

void Reference::AddListener(const Trackable& owner, std::string name,
                            std::function<void(const ValueEvent&)> call) const {
  // Path, owner and name together identify a listener, so RemoveListener must build the same
  // three.
  database_->AddListener({path_, owner.lifetime(), std::move(name)}, std::move(call));
}

void Reference::RemoveListener(const Trackable& owner, std::string name) const {
  database_->RemoveListener({path_, owner.lifetime(), std::move(name)});
}

}  // namespace resonel::platform
