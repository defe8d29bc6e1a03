#pragma once
// One request inside the HttpClient: libcurl's handle, the body as it arrives and the outcome
// once it ends. The client runs it; the request handle reads it, and may outlive the client.
#include <curl/curl.h>

#include <cstddef>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpClient;

struct HttpTransfer {
  HttpClient* client = nullptr;  // set while the transfer runs in that client
  CURL* easy = nullptr;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  bool finished = false;
  HttpResponse response;  // the body fills in as it arrives
};

}  // namespace engine
