// Calls into every WebAssembly library once, in the browser, and prints one line per library,
// then "libraries check: ok" or "libraries check: FAILED". Proves the cached builds link and run.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

// Hands the verdict back unchanged, so that a check can print its line and return in one
// statement.
bool report(const char* library, bool passed, const std::string& detail) {
  std::printf("%s: %s (%s)\n", library, passed ? "ok" : "FAILED", detail.c_str());
  return passed;
}

std::string version_text(const SDL_version& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.patch);
}

// Leaves SDL running and the renderer open on success, because check_image draws with it. On
// failure the renderer stays null.
bool check_sdl(SDL_Renderer*& renderer) {
  SDL_version linked;
  SDL_GetVersion(&linked);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return report("SDL2", false, SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("check", 0, 0, 64, 64, 0);
  if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // Covers a failed window as well as a failed renderer: without a window the renderer is never
  // created.
  if (renderer == nullptr) return report("SDL2", false, SDL_GetError());
  return report("SDL2", true, version_text(linked) + ", video driver " + SDL_GetCurrentVideoDriver());
}

// Decodes an SVG held in memory and draws it, so it needs the renderer from check_sdl. With a null
// renderer no texture can be made, and this check fails as well.
bool check_image(SDL_Renderer* renderer) {
  static const char svg[] =
      "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'>"
      "<rect width='24' height='16' fill='#e04020'/></svg>";
  // With no format flags asked for, the expected answer is 0; the SVG loader needs none.
  if (IMG_Init(0) != 0) return report("SDL2_image", false, "IMG_Init");
  // The size leaves out the string's closing NUL, and the final 1 has the loader close the stream.
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(svg, sizeof svg - 1), 1);
  if (surface == nullptr) return report("SDL2_image", false, IMG_GetError());
  // Measured before the surface is freed; a wrong size still lets the drawing run and fails only
  // the final report.
  const bool sized = surface->w == 24 && surface->h == 16;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return report("SDL2_image", false, SDL_GetError());
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  return report("SDL2_image", sized, version_text(*IMG_Linked_Version()) + ", SVG 24x16 drawn");
}

bool check_ttf() {
  if (TTF_Init() != 0) return report("SDL2_ttf", false, TTF_GetError());
  TTF_Font* font = TTF_OpenFont("/font.ttf", 20);
  if (font == nullptr) return report("SDL2_ttf", false, TTF_GetError());
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Tarvelo", SDL_Color{255, 255, 255, 255});
  // A failed rendering counts as width 0, which fails the report below; SDL_FreeSurface accepts
  // the null surface.
  const int width = text != nullptr ? text->w : 0;
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  int major = 0, minor = 0, patch = 0;
  TTF_GetFreeTypeVersion(&major, &minor, &patch);
  return report("SDL2_ttf", width > 0,
                version_text(*TTF_Linked_Version()) + ", FreeType " + std::to_string(major) + "." +
                    std::to_string(minor) + "." + std::to_string(patch) + ", text " +
                    std::to_string(width) + " px wide");
}

bool check_mixer() {
  Mix_Init(0);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return report("SDL2_mixer", false, Mix_GetError());
  // A tenth of a second of silence as a WAVE file, played through the mixer.
  const int samples = 4410;
  // A 44-byte header and 4410 samples of two bytes make 8864 bytes. The zero fill is already the
  // silence, so only the header is written.
  std::string wave(44 + samples * 2, '\0');
  // Copies the value in the machine's byte order, which matches the little-endian fields of a WAVE
  // file because WebAssembly is little-endian.
  auto put32 = [&](std::size_t at, Uint32 value) { SDL_memcpy(&wave[at], &value, 4); };
  auto put16 = [&](std::size_t at, Uint16 value) { SDL_memcpy(&wave[at], &value, 2); };
  SDL_memcpy(&wave[0], "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 8864 - 8 = 8856.
  put32(4, static_cast<Uint32>(wave.size() - 8));
  SDL_memcpy(&wave[8], "WAVEfmt ", 8);
  // The format block is 16 bytes long: PCM, one channel, 44100 samples a second, 2 bytes a sample
  // and so 88200 bytes a second, 16 bits each.
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 44100);
  put32(28, 44100 * 2);
  put16(32, 2);
  put16(34, 16);
  SDL_memcpy(&wave[36], "data", 4);
  put32(40, samples * 2);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
  if (chunk == nullptr) return report("SDL2_mixer", false, Mix_GetError());
  // A channel number of 0 or more means that the mixer accepted the sound. It is halted at once,
  // so the check does not show that anything was heard.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  return report("SDL2_mixer", channel >= 0, version_text(*Mix_Linked_Version()) + ", WAVE played");
}

// Drops a box from y=10 for one simulated second. Gravity of 10 brings it to about 4.92 in 60
// steps, well under the limit of 9, so small differences in the arithmetic do not matter.
bool check_box2d() {
  b2World world(b2Vec2(0.0f, -10.0f));
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position.Set(0.0f, 10.0f);
  b2Body* body = world.CreateBody(&definition);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  body->CreateFixture(&box, 1.0f);
  for (int step = 0; step < 60; ++step) world.Step(1.0f / 60.0f, 8, 3);
  const float y = body->GetPosition().y;
  return report("Box2D", y < 9.0f, std::to_string(b2_version.major) + "." + std::to_string(b2_version.minor) +
                                       "." + std::to_string(b2_version.revision) + ", fell to y=" +
                                       std::to_string(y));
}

bool check_sqlite() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return report("SQLite", false, "sqlite3_open");
  // The result is not tested here: if the table or its rows are missing, the query below fails or
  // gives a sum other than 42.
  sqlite3_exec(db, "CREATE TABLE t(v INTEGER); INSERT INTO t VALUES (41), (1);", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  int sum = 0;
  if (sqlite3_prepare_v2(db, "SELECT sum(v) FROM t", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    sum = sqlite3_column_int(statement, 0);
  }
  // Finalized before closing, since sqlite3_close refuses while a statement is open. After a
  // failed prepare the statement is null, which finalize accepts.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  // Passes only for a library built without thread support; one built with it fails even when the
  // sum is right.
  return report("SQLite", sum == 42 && sqlite3_threadsafe() == 0,
                std::string(sqlite3_libversion()) + ", sum " + std::to_string(sum) + ", threadsafe " +
                    std::to_string(sqlite3_threadsafe()));
}

}  // namespace

int main() {
  SDL_Renderer* renderer = nullptr;
  bool passed = check_sdl(renderer);
  // The call stands before &&, so each check runs and prints its line even after an earlier one
  // failed.
  passed = check_image(renderer) && passed;
  passed = check_ttf() && passed;
  passed = check_mixer() && passed;
  passed = check_box2d() && passed;
  passed = check_sqlite() && passed;
  std::printf("libraries check: %s\n", passed ? "ok" : "FAILED");
  // The exit status is 0 either way; the last printed line carries the verdict.
  return 0;
}
