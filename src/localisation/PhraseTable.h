#pragma once
// The phrases of the five translated languages, one row per English caption key (lower case),
// in the order the tables are filled: first the game's original phrases, then the captions of
// the screens.
#include <string>
#include <string_view>
#include <vector>

struct PhraseRow {
  const char* key;
  const char* france;
  const char* russian;
  const char* spanish;
  const char* japnese;
  const char* indonesian;
};

const std::vector<PhraseRow>& phraseRows();

// The key a caption is looked up by: its English text in lower case (the keys are plain ASCII,
// so only ASCII letters fold).
std::string captionKey(std::string_view english);

// The phrase of an English text in the language of `index` (1 French to 5 Indonesian), as a
// caption would show it; the English text itself for any other index and for a text the tables
// do not hold. For texts the layout hands to code, such as the loading tips.
std::string phraseFor(std::string_view english, int index);
