#pragma once
// One request inside the HttpClient: libcurl's handle (or the browser's fetch), the body as it
// arrives and the outcome once it ends. The client runs it; the request handle reads it, and may
// outlive the client.
#include <cstddef>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient;

struct HttpTransfer {
  HttpClient* client = nullptr;  // set while the transfer runs in that client
  void* easy = nullptr;  // libcurl's easy handle (CURL is void)
  int fetch = 0;         // the browser's fetch of this transfer, in the browser build
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  static constexpr std::size_t kErrorTextSize = 256;  // CURL_ERROR_SIZE
  char errorText[kErrorTextSize] = {};
  bool finished = false;
  HttpResponse response;  // the body fills in as it arrives
};

}  // namespace engine
