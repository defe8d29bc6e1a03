#pragma once
// The knife catalogue, read from assets/knives.json at start: every knife by its sprite name, in
// the order of the shop's tiles, and for the knives bought with apples their unlock key and
// price. An unlock key is a stored key in the players' stores: never rename one.
#include <filesystem>
#include <string>
#include <vector>

class ContentFile;

struct CatalogueKnife {
  std::string sprite;
  std::string unlockKey;  // empty for a knife that is free from the start
  int price = 0;          // apples; 0 for a free knife
};

namespace KnifeCatalogue {

inline constexpr const char* kFile = "knives.json";
inline constexpr int kHighestPrice = 1000000;

// Takes the catalogue from its file; every knife needs its sprite in `sprites`. The catalogue
// in use is kept when the file has a fault.
void load(ContentFile& file, const std::filesystem::path& sprites);

const std::vector<CatalogueKnife>& knives();
// The sprite names of every knife, in catalogue order.
std::vector<std::string> sprites();
// The knife of a sprite name, or null.
const CatalogueKnife* find(const std::string& sprite);

}  // namespace KnifeCatalogue
