#include <emscripten.h>

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/LoopbackHost.h"
#include "engine/net/UrlParts.h"
#include "engine/platform/web/Page.h"

// The browser build's requests go through the page's fetch, which the frame polls as it polls
// libcurl on the desktop. Redirects are refused (fetch's redirect: "error"; emscripten's own
// fetch would follow them silently), and the time and body limits are the desktop's. The browser
// checks the certificates; the server must allow the page's origin (CORS).
namespace engine {
namespace {

constexpr size_t kKeptAddresses = 1000;

// fetch.js holds the browser's side.
EM_JS(int, jsFetchStart, (const char* url, int connectMs, int totalMs, double maxBytes), {
  return engineFetchStart(UTF8ToString(url), connectMs, totalMs, maxBytes);
});
EM_JS(int, jsFetchDone, (int id), { return engineFetch(id).done ? 1 : 0; });
EM_JS(int, jsFetchStatus, (int id), { return engineFetch(id).status; });
EM_JS(char*, jsFetchError, (int id), { return engineText(engineFetch(id).error); });
EM_JS(int, jsFetchBodySize, (int id), { return engineFetch(id).body ? engineFetch(id).body.length : 0; });
EM_JS(void, jsFetchBodyCopy, (int id, char* into), { HEAPU8.set(engineFetch(id).body, into); });
EM_JS(void, jsFetchDrop, (int id), { engineFetchDrop(id); });

void finish(HttpTransfer& transfer) {
  HttpResponse& response = transfer.response;
  const int status = jsFetchStatus(transfer.fetch);
  response.error = web::takeText(jsFetchError(transfer.fetch));
  if (response.error.empty() && (status < 200 || status > 299))
    response.error = "the server answered with status " + std::to_string(status);
  response.ok = response.error.empty();
  if (response.ok) {
    response.body.resize(static_cast<size_t>(jsFetchBodySize(transfer.fetch)));
    if (!response.body.empty()) jsFetchBodyCopy(transfer.fetch, response.body.data());
  }
  transfer.finished = true;
}

}  // namespace

HttpClient::HttpClient(Reach reach, const std::string&) : reach_(reach) {}

HttpClient::~HttpClient() {
  while (!transfers_.empty()) {
    std::shared_ptr<HttpTransfer> transfer = transfers_.back();
    transfer->finished = true;
    transfer->response = {false, {}, "the request was dropped as the program ended"};
    release(*transfer);
  }
}

HttpRequest HttpClient::get(const std::string& url, const HttpLimits& limits) {
  if (reach_ == Reach::ThisMachine && !namesThisMachine(url)) {
    if (heldBack_.size() < kKeptAddresses) heldBack_.push_back(url);
    return HttpRequest(std::make_shared<HttpTransfer>());
  }
  const UrlParts parts = parseUrl(url);
  if (!parts.error.empty()) return HttpRequest::failed("the address could not be read (" + parts.error + ")");
  if (parts.scheme != "https") return HttpRequest::failed("only https addresses are requested");
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->maxBodyBytes = limits.maxBodyBytes;
  transfer->fetch = jsFetchStart(url.c_str(), static_cast<int>(limits.connectTimeout.count()),
                                 static_cast<int>(limits.totalTimeout.count()), static_cast<double>(limits.maxBodyBytes));
  transfer->client = this;
  transfers_.push_back(transfer);
  return HttpRequest(transfer);
}

void HttpClient::poll() {
  // A copy: finishing a transfer takes it out of the list.
  const std::vector<std::shared_ptr<HttpTransfer>> running = transfers_;
  for (const std::shared_ptr<HttpTransfer>& transfer : running) {
    if (!jsFetchDone(transfer->fetch)) continue;
    finish(*transfer);
    release(*transfer);
  }
}

void HttpClient::release(HttpTransfer& transfer) {
  jsFetchDrop(transfer.fetch);
  transfer.fetch = 0;
  transfer.client = nullptr;
  std::erase_if(transfers_, [&transfer](const auto& kept) { return kept.get() == &transfer; });
}

}  // namespace engine
