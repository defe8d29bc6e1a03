#include "engine/render/ImageLibrary.h"

namespace engine {

// The browser build links SDL_image into the program, so its functions are there from the start.
const ImageLibrary* imageLibrary(std::string&) {
  static const ImageLibrary linked{&IMG_Linked_Version, &IMG_LoadSizedSVG_RW, {}};
  return &linked;
}

}  // namespace engine
