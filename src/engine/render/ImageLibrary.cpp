/*
 * Binds SDL_image's functions into one function-local static, so the table is constructed once and
 * every call asks that same table for its answer.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const ImageLibrary* imageLibrary(std::string& error) {
  static const FunctionTable<ImageLibrary> loaded(
      "libSDL2_image-2.0.so.0", "the image library",
      [](const SharedLibrary& library, ImageLibrary& f, std::string& reason) {
        // SVG documents are rasterised inside SDL_image itself.
        f.files = {library.fileHolding("IMG_LoadSizedSVG_RW")};
        // Binding stops at the first function that fails, with `reason` as that attempt left it.
        return library.bind(f.Linked_Version, "IMG_Linked_Version", reason) &&
               library.bind(f.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW", reason);
      });
  return loaded.get(error);
}

}  // namespace engine
