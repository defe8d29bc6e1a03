/*
 * Turns five language files into rows sorted by key, and the rows into one hash table per language
 * when first asked. loadPhraseRows gathers and checks everything in local containers before it
 * replaces the rows and drops the built tables. Scenes look phrases up in the tables, while
 * phraseFor searches the rows directly and needs no table.
 */
#include "localisation/PhraseTable.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "services/ContentFile.h"

namespace {

std::vector<PhraseRow>& rows() {
  static std::vector<PhraseRow> table;
  return table;
}

// The shared tables of the rows in use; empty until asked for after the rows change.
std::optional<std::array<PhraseLookup, 5>>& lookups() {
  static std::optional<std::array<PhraseLookup, 5>> built;
  return built;
}

// `language` counts from 0 in the order of kLanguageFiles, one less than the language index, and
// is not checked: callers keep it within 0 to 4.
std::string* phraseOf(PhraseRow& row, size_t language) {
  std::string* const phrases[] = {&row.france, &row.russian, &row.spanish, &row.japnese, &row.indonesian};
  return phrases[language];
}

// The phrases of one file by key, each key checked to be a caption key.
std::optional<std::map<std::string, std::string>> readLanguage(ContentFile& file) {
  if (!file.ok()) return std::nullopt;
  if (!file.root().is_object()) {
    file.fail("the file", "it must be an object from English caption key to phrase");
    return std::nullopt;
  }
  std::map<std::string, std::string> phrases;
  for (const auto& [key, phrase] : file.root().items()) {
    const std::string entry = "\"" + key + "\"";
    // Captions are folded to lower case before look-up, so a key such as "Play" could never be
    // found and is refused.
    if (key.empty() || captionKey(key) != key) {
      file.fail(entry, "a key is the English caption in lower case");
      return std::nullopt;
    }
    std::optional<std::string> text = file.text(phrase, entry);
    if (!text) return std::nullopt;
    phrases.emplace(key, *text);
  }
  return phrases;
}

}  // namespace

void loadPhraseRows(std::array<ContentFile*, 5> files) {
  std::array<std::map<std::string, std::string>, 5> languages;
  std::set<std::string> keys;
  for (size_t language = 0; language < files.size(); ++language) {
    std::optional<std::map<std::string, std::string>> phrases = readLanguage(*files[language]);
    if (!phrases) return;
    for (const auto& [key, phrase] : *phrases) keys.insert(key);
    languages[language] = std::move(*phrases);
  }
  std::vector<PhraseRow> read;
  // The set holds the keys of all five files together, so a gap shows up whichever file has it: if
  // "play" is only missing from the Russian file, that file gets the fault.
  for (const std::string& key : keys) {
    PhraseRow row{key, {}, {}, {}, {}, {}};
    for (size_t language = 0; language < files.size(); ++language) {
      auto phrase = languages[language].find(key);
      if (phrase == languages[language].end()) {
        files[language]->fail("\"" + key + "\"", "it is missing, and another language has it");
        return;
      }
      *phraseOf(row, language) = phrase->second;
    }
    read.push_back(std::move(row));
  }
  // Reached only when every file passed. The tables go with the rows, or phraseLookups would keep
  // serving the old phrases; copies of a PhraseLookup still share their old table.
  rows() = std::move(read);
  lookups().reset();
}

const std::vector<PhraseRow>& phraseRows() { return rows(); }

const std::string* PhraseLookup::find(const std::string& key) const {
  // A default-made lookup has no table at all and answers like an empty one.
  if (!phrases_) return nullptr;
  auto phrase = phrases_->find(key);
  return phrase == phrases_->end() ? nullptr : &phrase->second;
}

const std::string& PhraseLookup::at(const std::string& key) const {
  if (const std::string* phrase = find(key)) return *phrase;
  throw std::out_of_range("no phrase for the caption key \"" + key + "\"");
}

const std::array<PhraseLookup, 5>& phraseLookups() {
  std::optional<std::array<PhraseLookup, 5>>& built = lookups();
  if (built) return *built;
  std::array<PhraseLookup::Phrases, 5> tables;
  for (PhraseRow& row : rows())
    for (size_t language = 0; language < tables.size(); ++language)
      tables[language].emplace(row.key, *phraseOf(row, language));
  built.emplace();
  for (size_t language = 0; language < tables.size(); ++language)
    (*built)[language] = PhraseLookup(std::make_shared<const PhraseLookup::Phrases>(std::move(tables[language])));
  return *built;
}

std::string captionKey(std::string_view english) {
  std::string key(english);
  // std::tolower is undefined for negative values, which bytes outside ASCII can have as plain
  // char, hence the cast.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::string phraseFor(std::string_view english, int index) {
  // The check also keeps `index - 1` valid for phraseOf: index 3 reads phrase 2, the Spanish one.
  if (index < 1 || index > 5) return std::string(english);
  const std::string key = captionKey(english);
  for (PhraseRow& row : rows())
    if (key == row.key) return *phraseOf(row, static_cast<size_t>(index - 1));
  return std::string(english);
}
