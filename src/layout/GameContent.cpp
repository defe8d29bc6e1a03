/*
 * Fills the game's content tables from the assets folder, one kind after another, and stops at the
 * first fault. Each step opens a ContentFile, hands it to the loader of its table and then asks
 * the file for its fault, which goes back to the caller as text. loadGameContent() adds a memory
 * of the last folder read cleanly.
 */
#include "layout/GameContent.h"

#include <array>

#include "gameplay/StageTable.h"
#include "layout/AnimationPresets.h"
#include "layout/ParticlePresets.h"
#include "localisation/PhraseTable.h"
#include "missions/MissionCaptions.h"
#include "screens/LoadingTips.h"
#include "services/ContentFile.h"
#include "shop/KnifeCatalogue.h"

namespace tarvelo {

std::string readGameContent(const std::filesystem::path& assets) {
  ContentFile stages(assets, StageTable::kFile);
  StageTable::load(stages);
  if (!stages.ok()) return stages.fault();

  // The indexes are written out, so another language needs an entry here and in the call below.
  std::array<ContentFile, kLanguageFiles.size()> languages = {
      ContentFile(assets, kLanguageFiles[0]), ContentFile(assets, kLanguageFiles[1]),
      ContentFile(assets, kLanguageFiles[2]), ContentFile(assets, kLanguageFiles[3]),
      ContentFile(assets, kLanguageFiles[4])};
  // All the languages load in one call before any is checked; the fault returned is the first in
  // list order.
  loadPhraseRows({&languages[0], &languages[1], &languages[2], &languages[3], &languages[4]});
  for (const ContentFile& language : languages)
    if (!language.ok()) return language.fault();

  ContentFile knives(assets, KnifeCatalogue::kFile);
  KnifeCatalogue::load(knives, assets / "sprites");
  if (!knives.ok()) return knives.fault();

  ContentFile tips(assets, LoadingTips::kFile);
  LoadingTips::load(tips);
  if (!tips.ok()) return tips.fault();

  ContentFile missions(assets, MissionCaptions::kFile);
  MissionCaptions::load(missions);
  if (!missions.ok()) return missions.fault();

  ContentFile particles(assets, ParticlePresets::kFile);
  ParticlePresets::load(particles, assets / "sprites");
  if (!particles.ok()) return particles.fault();

  ContentFile animations(assets, AnimationPresets::kFile);
  AnimationPresets::load(animations);
  return animations.fault();
}

std::string loadGameContent(const std::filesystem::path& assets) {
  // The tests start many runs in one process; the files stay as they were read.
  static std::filesystem::path loaded;
  // Paths are compared as written, so another spelling of the same folder is read again.
  if (!loaded.empty() && loaded == assets) return {};
  std::string fault = readGameContent(assets);
  // A faulty read is not remembered, and the next call tries again.
  if (fault.empty()) loaded = assets;
  return fault;
}

}  // namespace tarvelo
