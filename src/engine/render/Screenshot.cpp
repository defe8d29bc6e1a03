#include "engine/render/Screenshot.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/render/WindowPixels.h"

namespace engine {

namespace {

SurfacePtr readBack(SDL_Renderer* renderer, Uint32 format, std::string& error) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    error = std::string("the drawing's size is unknown (") + SDL_GetError() + ")";
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
  if (!surface) {
    error = std::string("no memory for a ") + std::to_string(width) + "x" + std::to_string(height) + " picture";
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, format, surface->pixels, surface->pitch) != 0) {
    error = std::string("the drawing cannot be read back (") + SDL_GetError() + ")";
    return nullptr;
  }
  return surface;
}

// libpng reports a fault by jumping back to the setjmp in writePng, with its message kept here.
struct PngFault {
  char message[160] = "";
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
  std::snprintf(fault->message, sizeof fault->message, "%s", message);
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Writes the surface's ARGB (or XRGB) rows to `out` as RGB: the window is opaque, so libpng
// leaves the fourth byte out, and puts the colours in order where the machine keeps them
// as blue, green, red. Nothing here has a destructor, as libpng leaves
// through longjmp. Fast compression: no row filter and zlib's quickest level, which keeps a
// picture of mostly flat colours small while leaving the writing a small part of a run.
bool writePng(std::FILE* out, const SDL_Surface& surface, PngFault& fault) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fault, onPngError, onPngWarning);
  if (!png) {
    std::snprintf(fault.message, sizeof fault.message, "no memory for the PNG writer");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png);
  png_set_filler(png, 0, SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
  for (int row = 0; row < surface.h; ++row)
    png_write_row(png, static_cast<png_const_bytep>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

SurfacePtr capture(SDL_Renderer* renderer, std::string& error) {
  return readBack(renderer, SDL_PIXELFORMAT_ARGB8888, error);
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  // The software renderer's own window pixels are written as they are; other renderers' are
  // read back first.
  SurfacePtr copy;
  SDL_RenderFlush(renderer);
  const SDL_Surface* surface = argbWindowPixels(renderer);
  if (!surface) {
    copy = capture(renderer, error);
    if (!copy) return false;
    surface = copy.get();
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot write the screenshot \"" + file + "\" (" + std::strerror(errno) + ")";
    return false;
  }
  PngFault fault;
  const bool written = writePng(out, *surface, fault);
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return true;
  error = "cannot write the screenshot \"" + file + "\" (" + (written ? std::string("the disk refused it") : fault.message) + ")";
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return false;
}

}  // namespace engine
