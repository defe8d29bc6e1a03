#pragma once
// libcurl, opened at its first use rather than at start: most runs never send a request nor read
// an address, and libcurl brings some thirty libraries of its own (TLS, Kerberos, LDAP, ...).
// The table holds exactly the functions the engine calls; curl/curl.h gives the types and
// constants. Desktop builds only: the web build asks the browser instead.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_strerror) url_strerror;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_free) free;
};

// The functions, from the first call on; null, with `error` set to one line that says why, when
// the library or one of them is missing (every later call answers the same).
const CurlLibrary* curlLibrary(std::string& error);

}  // namespace engine
