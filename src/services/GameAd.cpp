/*
 * Each time the panel is enabled it holds game time, copies the promotions from the settings and
 * shows one picked at random. The pick also sets Link, which OnClickAd opens before it deactivates
 * the panel. onDisable gives the hold back.
 */
#include "services/GameAd.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredRefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Settings.h"

namespace {
// Hold and release must pass the same reason to be a pair.
constexpr const char* kHoldReason = "promotion";
}

void GameAd::onEnable() {
  engine::Time::hold(kHoldReason);
  // onEnable can run again, and without clearing the lists would grow by a second copy. Index i is
  // the same promotion in all three.
  Titles.clear();
  Dics.clear();
  Links.clear();
  for (const Promotion& game : Settings::current().promotions) {
    Titles.push_back(game.title);
    Dics.push_back(game.description);
    Links.push_back(game.link);
  }
  // An icon without its entry would show a game with no title and no link to open.
  const size_t games = std::min(Icons.size(), Titles.size());
  const std::string counts =
      std::to_string(Icons.size()) + " icons and the settings list " + std::to_string(Titles.size()) + " games";
  if (games == 0) {
    engine::Log::warning("the promotion panel has nothing to promote (" + counts + "); it stays hidden");
    gameObject().setActive(false);
    return;
  }
  if (Icons.size() > games)
    engine::Log::warning("the promotion panel has " + counts + "; it picks among the first " + std::to_string(games));
  // One index serves Icons and the three lists, so Icons must keep the settings' order. With 5
  // icons and 3 promotions, games is 3 and the last two icons are not used.
  const auto pick = static_cast<size_t>(engine::Random::index(games));
  if (engine::present(*this, "Icon", Icon)) Icon->sprite = Icons[pick];
  if (engine::present(*this, "Title", Title)) Title->text = Titles[pick];
  if (engine::present(*this, "_Disc", _Disc)) _Disc->text = Dics[pick];
  Link = Links[pick];
}

void GameAd::onDisable() { engine::Time::release(kHoldReason); }

void GameAd::OnClickAd() {
  engine::Platform::openLink(Link);
  gameObject().setActive(false);
}

void GameAd::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Icon", Icon);
  refs.need("Title", Title);
  refs.need("_Disc", _Disc);
}
