#pragma once
// The phrases of the five translated languages, one row per English caption key (lower case),
// in the order the tables are filled.
#include <array>

struct PhraseRow {
  const char* key;
  const char* france;
  const char* russian;
  const char* spanish;
  const char* japnese;
  const char* indonesian;
};

const std::array<PhraseRow, 33>& phraseRows();
