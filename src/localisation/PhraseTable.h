#pragma once
// The phrases of the five translated languages, one row per English caption key (lower case).
// Each language has a file of its own, assets/languages/<code>.json, an object from caption key
// to phrase, so that a translator works on one file; they are read at start, and every file must
// hold every key that any of them holds.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ContentFile;

struct PhraseRow {
  std::string key;
  std::string france;
  std::string russian;
  std::string spanish;
  std::string japnese;
  std::string indonesian;
};

// The files of the languages of index 1 (French) to 5 (Indonesian), in that order.
inline constexpr std::array<const char*, 5> kLanguageFiles = {"languages/fr.json", "languages/ru.json",
                                                              "languages/es.json", "languages/ja.json",
                                                              "languages/id.json"};

// Takes the rows from the five files, one per entry of kLanguageFiles. The rows in use are
// kept when a file has a fault.
void loadPhraseRows(std::array<ContentFile*, 5> files);

const std::vector<PhraseRow>& phraseRows();

// One language's phrases by caption key. The tables are built once from the rows in use and
// shared by every scene that shows them; a table holds its own copies of the phrases, so it
// stays whole when loadPhraseRows replaces the rows.
class PhraseLookup {
 public:
  using Phrases = std::unordered_map<std::string, std::string>;

  PhraseLookup() = default;  // holds no phrase
  explicit PhraseLookup(std::shared_ptr<const Phrases> phrases) : phrases_(std::move(phrases)) {}

  // The phrase of `key`, or null when the table does not hold it.
  const std::string* find(const std::string& key) const;
  // The phrase of `key`; throws std::out_of_range when the table does not hold it.
  const std::string& at(const std::string& key) const;

 private:
  std::shared_ptr<const Phrases> phrases_;
};

// The tables of the languages of index 1 (French) to 5 (Indonesian) from the rows in use, built
// at the first call after the rows were read or replaced.
const std::array<PhraseLookup, 5>& phraseLookups();

// The key a caption is looked up by: its English text in lower case (the keys are plain ASCII,
// so only ASCII letters fold).
std::string captionKey(std::string_view english);

// The phrase of an English text in the language of `index` (1 French to 5 Indonesian), as a
// caption would show it; the English text itself for any other index and for a text the tables
// do not hold. For texts the layout hands to code, such as the loading tips.
std::string phraseFor(std::string_view english, int index);
