/*
 * Each button handler reads its own link from the run's settings when it is called and passes it
 * to the platform to open. Nothing is kept here, so the handlers need no set-up beyond loaded
 * settings. A link that no settings file supplied is still an empty string when it is passed on.
 */
#include "services/More_game.h"

#include "engine/platform/Platform.h"
#include "services/Settings.h"

void More_game::OpenGame1() { engine::Platform::openLink(Settings::current().moreGame1); }
void More_game::OpenGame2() { engine::Platform::openLink(Settings::current().moreGame2); }
void More_game::OpenGame3() { engine::Platform::openLink(Settings::current().moreGame3); }
void More_game::OpenGame4() { engine::Platform::openLink(Settings::current().moreGame4); }
void More_game::OpenGame5() { engine::Platform::openLink(Settings::current().moreGame5); }
void More_game::OpenGame6() { engine::Platform::openLink(Settings::current().moreGame6); }
void More_game::OpenGame7() { engine::Platform::openLink(Settings::current().moreGame7); }
void More_game::OpenGame8() { engine::Platform::openLink(Settings::current().moreGame8); }
