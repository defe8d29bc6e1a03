#pragma once
// The run's HTTPS client on libcurl's multi interface: the application moves every transfer on
// once a frame, as far as it goes without waiting. Only https, certificates checked, no
// redirects followed, time and body size bounded. The environment variable the game names for it
// (<prefix>_CA_FILE), when set, names the only certificate authorities trusted (tests serve from
// a certificate of their own). On the desktop libcurl is opened by the first request that leaves
// for a server; in the browser build the page's fetch carries the requests, under the same rules
// (HttpClientWeb.cpp).
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpLimits.h"
#include "engine/net/HttpRequest.h"

namespace engine {

struct CurlLibrary;
struct HttpTransfer;

class HttpClient {
 public:
  // Headless runs (tests, the bot, screenshots) send nothing off this machine, whatever the
  // settings name: such a request is held back, as if no network answered, until it is dropped.
  enum class Reach { Anywhere, ThisMachine };

  // `caFileVariable` is the variable read for the certificate authorities; empty reads none.
  HttpClient(Reach reach, const std::string& caFileVariable);
  // Drops what still runs at once: shutting down never waits for a server.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequest get(const std::string& url, const HttpLimits& limits = {});
  // Sends and receives what can be without blocking, and finishes the transfers that ended.
  void poll();
  size_t running() const { return transfers_.size(); }
  // The addresses held back from leaving this machine, so tests can read what was asked.
  const std::vector<std::string>& heldBack() const { return heldBack_; }

 private:
  friend class HttpRequest;
  // Takes a transfer out of libcurl (or the browser); also how a handle that is dropped stops
  // its request.
  void release(HttpTransfer& transfer);
  // Opens libcurl and its multi handle on the first call; false, with `error` set, if it cannot.
  bool start(std::string& error);

  Reach reach_;
  std::string caFile_;
  const CurlLibrary* curl_ = nullptr;  // unused in the browser
  void* multi_ = nullptr;  // libcurl's multi handle (CURLM is void); unused in the browser
  std::vector<std::shared_ptr<HttpTransfer>> transfers_;
  std::vector<std::string> heldBack_;
};

}  // namespace engine
