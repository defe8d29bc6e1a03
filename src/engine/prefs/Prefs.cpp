/*
 * Forwards preference calls to one installed store, held as a plain pointer, and falls back to
 * empty results or a logged error when there is none. The change counter moves on install and
 * uninstall here, and on writes from inside PreferenceStore::set, so writes made directly on a
 * store count too.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore* current = nullptr;
// Starts at 1 and only goes up, so a reader can use 0 for "nothing read yet".
std::uint64_t changes = 1;

void dropWrite(std::string_view key) {
  Log::error("preference '" + std::string(key) + "' was not saved: no preference store is open");
}

}  // namespace

void Prefs::install(PreferenceStore* store) {
  current = store;
  changed();
}
void Prefs::uninstall() {
  current = nullptr;
  changed();
}
std::uint64_t Prefs::changeCount() { return changes; }
void Prefs::changed() { ++changes; }
PreferenceStore* Prefs::installed() { return current; }

bool Prefs::hasKey(std::string_view key) { return current != nullptr && current->hasKey(key); }

std::int32_t Prefs::getInt(std::string_view key) { return current != nullptr ? current->getInt(key) : 0; }

std::string Prefs::getString(std::string_view key) { return current != nullptr ? current->getString(key) : ""; }

void Prefs::setInt(std::string_view key, std::int32_t value) {
  if (current == nullptr) return dropWrite(key);
  current->setInt(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) {
  if (current == nullptr) return dropWrite(key);
  current->setString(key, value);
}

bool Prefs::savingFails() { return current != nullptr && current->savingFails(); }

Prefs::Batch::Batch() {
  // Binds to the store installed now; a store installed while this batch lives does not join it.
  if (current != nullptr) batch_.emplace(*current);
}

Prefs::Batch::~Batch() = default;

}  // namespace engine
