#pragma once
// What a preferences file holds, as the next start of the game would find it: the file and its
// write-ahead log are copied as they lie on disk (which is what a kill would leave; the game holds
// the file's locks while it runs) and read through a connection of its own. Every key with its
// value as text, and the integrity check's verdict.
#include <map>
#include <string>

namespace testing_support {

// Values as SQLite prints them ("12", "Knife_13", "1.5"); an empty map when the file cannot be read.
std::map<std::string, std::string> storedValues(const std::string& file);
// "ok" for a sound file, else the first problem, or why it could not be checked.
std::string integrityCheck(const std::string& file);
// Runs statements on the file itself (no game may have it open) and gives "" or SQLite's error.
std::string runSql(const std::string& file, const std::string& sql);

}  // namespace testing_support
