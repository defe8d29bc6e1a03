/*
 * Looks up libcurl's functions by name and gathers them in one table that callers share.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const CurlLibrary* curlLibrary(std::string& error) {
  // A function-local static is built by the first call alone, even when threads race for it, so
  // the library is not opened again for each request.
  static const FunctionTable<CurlLibrary> loaded(
      "libcurl.so.4", "the network library", [](const SharedLibrary& library, CurlLibrary& f, std::string& reason) {
        // The chain stops at the first function that cannot be bound, leaving `reason` as that
        // attempt set it. A field added to CurlLibrary needs its own bind here, or nothing in this
        // chain fills it.
        return library.bind(f.global_init, "curl_global_init", reason) &&
               library.bind(f.easy_init, "curl_easy_init", reason) &&
               library.bind(f.easy_setopt, "curl_easy_setopt", reason) &&
               library.bind(f.easy_getinfo, "curl_easy_getinfo", reason) &&
               library.bind(f.easy_strerror, "curl_easy_strerror", reason) &&
               library.bind(f.easy_cleanup, "curl_easy_cleanup", reason) &&
               library.bind(f.multi_init, "curl_multi_init", reason) &&
               library.bind(f.multi_add_handle, "curl_multi_add_handle", reason) &&
               library.bind(f.multi_perform, "curl_multi_perform", reason) &&
               library.bind(f.multi_info_read, "curl_multi_info_read", reason) &&
               library.bind(f.multi_remove_handle, "curl_multi_remove_handle", reason) &&
               library.bind(f.multi_cleanup, "curl_multi_cleanup", reason) && library.bind(f.url, "curl_url", reason) &&
               library.bind(f.url_set, "curl_url_set", reason) && library.bind(f.url_get, "curl_url_get", reason) &&
               library.bind(f.url_strerror, "curl_url_strerror", reason) &&
               library.bind(f.url_cleanup, "curl_url_cleanup", reason) && library.bind(f.free, "curl_free", reason);
      });
  return loaded.get(error);
}

}  // namespace engine
