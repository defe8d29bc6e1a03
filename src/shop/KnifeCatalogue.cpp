/*
 * Turns the parsed knives file into the list the shop reads. load checks the entries one by one
 * through readKnife, gathers them in a local list and moves that into place only after the last
 * has passed. The lookups read the same list, so a pointer from find must not be kept across a
 * later successful load.
 */
#include "shop/KnifeCatalogue.h"

#include <optional>
#include <set>

#include "services/ContentFile.h"

namespace {

using Kind = nlohmann::json::value_t;

std::vector<CatalogueKnife>& catalogue() {
  static std::vector<CatalogueKnife> knives;
  return knives;
}

std::optional<CatalogueKnife> readKnife(ContentFile& file, const nlohmann::json& knife, const std::string& entry,
                                        const std::filesystem::path& sprites) {
  const nlohmann::json* sprite = file.member(knife, entry, "sprite", Kind::string);
  std::optional<std::string> name = sprite ? file.text(*sprite, entry + " \"sprite\"") : std::nullopt;
  if (!name) return std::nullopt;
  // Given an error code, the check answers false instead of throwing, so a path that cannot be
  // examined is reported as a missing sprite.
  std::error_code failure;
  if (!std::filesystem::is_regular_file(sprites / (*name + ".svg"), failure)) {
    file.fail(entry, "its sprite " + (sprites / (*name + ".svg")).string() + " is missing");
    return std::nullopt;
  }
  // Having only one of the two members does not make a knife free: both are then asked for below.
  if (!knife.contains("unlockKey") && !knife.contains("price")) return CatalogueKnife{*name, {}, 0};
  const nlohmann::json* key = file.member(knife, entry, "unlockKey", Kind::string);
  // Each step runs only if the one before gave a value, so the first fault leaves apples empty.
  const nlohmann::json* price = key ? file.member(knife, entry, "price", Kind::number_integer) : nullptr;
  std::optional<std::string> unlockKey = price ? file.text(*key, entry + " \"unlockKey\"") : std::nullopt;
  std::optional<int> apples =
      unlockKey ? file.integer(*price, entry + " \"price\"", 1, KnifeCatalogue::kHighestPrice) : std::nullopt;
  if (!apples) return std::nullopt;
  return CatalogueKnife{*name, *unlockKey, *apples};
}

}  // namespace

void KnifeCatalogue::load(ContentFile& file, const std::filesystem::path& sprites) {
  if (!file.ok()) return;
  const nlohmann::json* knives = file.member(file.root(), "", "knives", Kind::array);
  if (!knives) return;
  if (knives->empty()) {
    file.fail("\"knives\"", "the catalogue holds no knife");
    return;
  }
  std::vector<CatalogueKnife> read;
  std::set<std::string> names, keys;
  for (size_t index = 0; index < knives->size(); ++index) {
    // Messages count from 1: index 0 is "knife 1".
    std::string entry = "knife " + std::to_string(index + 1);
    std::optional<CatalogueKnife> knife = readKnife(file, (*knives)[index], entry, sprites);
    if (!knife) return;
    if (!names.insert(knife->sprite).second) {
      file.fail(entry, "\"" + knife->sprite + "\" is in the catalogue twice");
      return;
    }
    // Free knives all carry the empty key, so they skip this check; otherwise the second free
    // knife would be refused as a duplicate.
    if (!knife->unlockKey.empty() && !keys.insert(knife->unlockKey).second) {
      file.fail(entry, "the unlock key \"" + knife->unlockKey + "\" belongs to another knife already");
      return;
    }
    read.push_back(std::move(*knife));
  }
  catalogue() = std::move(read);
}

const std::vector<CatalogueKnife>& KnifeCatalogue::knives() { return catalogue(); }

std::vector<std::string> KnifeCatalogue::sprites() {
  std::vector<std::string> names;
  for (const CatalogueKnife& knife : catalogue()) names.push_back(knife.sprite);
  return names;
}

const CatalogueKnife* KnifeCatalogue::find(const std::string& sprite) {
  for (const CatalogueKnife& knife : catalogue())
    if (knife.sprite == sprite) return &knife;
  return nullptr;
}
