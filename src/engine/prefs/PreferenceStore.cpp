/*
 * Answers reads from a table in memory and carries changes to the database through a set of keys
 * waiting to be saved. A write alters the table first, then queues its key and saves at once
 * unless a batch is open. Writes, the end of a batch, the frame poll and the destructor all save
 * through saveUnsaved, which empties the set only after a commit. A failed save therefore leaves
 * every waiting key for the next try.
 */
#include "engine/prefs/PreferenceStore.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Quoted.h"
#include "engine/core/Printable.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

OpenedPreferenceStore notOpened(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

OpenedPreferenceStore PreferenceStore::open(const std::filesystem::path& folder, const std::string& owner) {
  ClaimedDataFolder claimed = DataFolder::claim(folder, owner);
  if (!claimed.folder) return notOpened(std::move(claimed.error));

  const std::filesystem::path file = folder / kFileName;
  OpenedPrefsDatabase opened = PrefsDatabase::open(file);
  if (opened.damaged) {
    // The failed open has already closed the file, so it can be renamed.
    MovedAside moved = moveDamagedAside(file, std::chrono::system_clock::now());
    if (!moved.error.empty())
      return notOpened("preferences file " + quoted(file, '\'') + " is damaged (" + opened.error + ") and " + moved.error);
    Log::warning("preferences file " + quoted(file, '\'') + " is damaged (" + opened.error + "); moved it to " +
                 quoted(moved.to, '\'') + " and started with empty preferences");
    // The old name is free now, so this open creates a new, empty database. It is tried once: a
    // second failure, damaged or not, ends in the message below.
    opened = PrefsDatabase::open(file);
  }
  if (!opened.database) return notOpened("cannot open preferences file " + quoted(file, '\'') + ": " + opened.error);

  std::unique_ptr<PreferenceStore> store(
      new PreferenceStore(std::move(*claimed.folder), std::move(*opened.database), std::move(opened.values)));
  // Marks these keys as warned about, which is why getInt and getString stay silent on an
  // OddValue.
  for (const auto& [key, holds] : opened.oddValues) store->warnOnce(key, holds);
  return {std::move(store), ""};
}

// folder_ is initialized first, so file_ is built from the member and not from the moved-from
// parameter.
PreferenceStore::PreferenceStore(DataFolder folder, PrefsDatabase database, PrefTable values)
    : folder_(std::move(folder)),
      file_(folder_.path() / kFileName),
      database_(std::move(database)),
      values_(std::move(values)) {}

PreferenceStore::~PreferenceStore() {
  if (Prefs::installed() == this) Prefs::uninstall();
  if (unsaved_.empty()) return;
  const std::string keys = unsavedKeys();
  if (!saveUnsaved())
    Log::error("could not save " + keys + " to " + quoted(file_, '\'') + " (" + failure_ + "); those changes are lost");
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PreferenceStore::getInt(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return 0;
  if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
  if (std::holds_alternative<std::string>(found->second)) warnOnce(key, "text where a number is expected");
  return 0;
}

std::string PreferenceStore::getString(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return "";
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  if (std::holds_alternative<std::int32_t>(found->second)) warnOnce(key, "a number where text is expected");
  return "";
}

void PreferenceStore::warnOnce(std::string_view key, const std::string& holds) const {
  if (warned_.find(key) != warned_.end()) return;
  warned_.emplace(key);
  Log::warning("preference '" + printable(key) + "' in " + quoted(file_, '\'') + " holds " + holds +
               "; it reads as empty until the game writes it again");
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, PrefValue value) {
  auto found = values_.find(key);
  // The value the key holds already, while nothing waits to be saved: the file holds it too.
  const bool alreadySaved = found != values_.end() && found->second == value && unsaved_.empty();
  if (found != values_.end())
    found->second = std::move(value);
  else
    found = values_.emplace(std::string(key), std::move(value)).first;
  Prefs::changed();
  // The key holds a plain number or text from here on, so a later read as the wrong type gets a
  // new warning.
  if (auto odd = warned_.find(key); odd != warned_.end()) warned_.erase(odd);
  // Setting 5 over a saved 5 ends here without a transaction. While another key waits, the same
  // call goes on and, outside a batch, gives the waiting keys another try.
  if (alreadySaved) return;
  if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);
  if (batchDepth_ == 0) saveUnsaved();
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }

PreferenceStore::Batch::~Batch() {
  // Batches nest: with two open, the inner end takes the depth from 2 to 1 and saves nothing, and
  // the outer takes it to 0 and commits the writes of both.
  if (--store_.batchDepth_ == 0 && !store_.unsaved_.empty()) store_.saveUnsaved();
}

void PreferenceStore::poll(std::chrono::steady_clock::time_point now) {
  // After a failed try at 10 s, a poll at 14 s does nothing and one at 15 s tries again. A write
  // in between, outside a batch, tries at once and restarts the wait.
  if (!failing_ || batchDepth_ > 0 || now - lastTry_ < kRetryInterval) return;
  saveUnsaved();
}

bool PreferenceStore::saveUnsaved() {
  lastTry_ = std::chrono::steady_clock::now();
  std::string failure = database_.begin();
  // A failed begin skips the loop, and the first failed row ends it. Each waiting key is in
  // values_, since set stores the value before it queues the key and nothing here erases entries,
  // so the result of find needs no check.
  for (auto key = unsaved_.begin(); failure.empty() && key != unsaved_.end(); ++key) {
    if (beforeRowWrite_) beforeRowWrite_(*key);
    failure = database_.save(*key, values_.find(*key)->second);
  }
  if (failure.empty()) failure = database_.commit();
  if (!failure.empty()) {
    database_.rollback();
    failure_ = failure;
    if (!failing_)
      Log::warning("cannot save preferences in " + quoted(folder_.path(), '\'') + ": " + failure +
                   "; the game goes on, keeps the changes and tries again");
    failing_ = true;
    return false;
  }
  unsaved_.clear();
  if (afterCommit_) afterCommit_();
  if (failing_) Log::warning("preferences are saved in " + quoted(folder_.path(), '\'') + " again");
  failing_ = false;
  return true;
}

void PreferenceStore::reportNotKept(const std::string& why) {
  if (!notKept_) Log::warning("preferences in " + quoted(folder_.path(), '\'') + " are not kept after this run: " + why);
  notKept_ = true;
}

std::string PreferenceStore::unsavedKeys() const {
  std::string keys = unsaved_.size() == 1 ? "preference " : "preferences ";
  // The address comparison picks out the first key, which takes no comma before it: 'a', 'b'.
  for (const std::string& key : unsaved_) keys += (&key == &*unsaved_.begin() ? "'" : ", '") + key + "'";
  return keys;
}

}  // namespace engine
