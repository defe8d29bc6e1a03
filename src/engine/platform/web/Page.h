#pragma once
// The page around the program in the browser build (page.js holds its side).
#include <string>

namespace engine::web {

// A message over the page, for what the player must read when the game cannot run.
void showMessage(const std::string& text);
// What the page shows once the program has ended: a page cannot close its own tab.
void showClosed();
// Copies the data folder out to IndexedDB (in the background).
void syncDataFolder();
// Whether IndexedDB cannot keep the data folder (cheap, for every frame), and why.
bool storageFails();
std::string storageFault();
// Whether another tab of the same site holds the data folder.
bool openElsewhere();
// The browser's back gestures since the last call.
int takeBackPresses();
// A string the page made for the program (engineText in page.js), its memory handed back.
std::string takeText(char* text);

}  // namespace engine::web
