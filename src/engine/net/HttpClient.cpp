/*
 * Runs HTTPS GETs side by side on one libcurl multi handle. get sets up a transfer and adds it,
 * poll moves all of them forward without waiting, and finish writes the outcome before release
 * takes the transfer out. A transfer is shared between the client's list and the HttpRequest given
 * to the caller, so its response can outlive its libcurl handle.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/LoopbackHost.h"

namespace engine {
namespace {

// libcurl may write up to CURL_ERROR_SIZE bytes into the error buffer, so the two sizes must
// agree.
static_assert(HttpTransfer::kErrorTextSize == CURL_ERROR_SIZE);

// A headless run that goes on for hours must not grow without end; later addresses are dropped.
constexpr size_t kKeptAddresses = 1000;

// libcurl hands the body over in pieces; one piece that would pass the limit ends the transfer.
size_t receive(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<HttpTransfer*>(context);
  const size_t bytes = size * count;
  // Compares with the room left, which cannot wrap because the body never passes the limit. With a
  // limit of 65536 and 60000 bytes held, 5536 are left, so a piece of 6000 is refused.
  if (bytes > transfer.maxBodyBytes - transfer.response.body.size()) {
    // Returning 0 makes libcurl report a plain write error; the flag lets failureText name the
    // real cause.
    transfer.bodyTooLarge = true;
    return 0;
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

// Sets every option of one GET, or says which could not be set.
CURLcode configure(const CurlLibrary& curl, HttpTransfer& transfer, const std::string& url, const HttpLimits& limits,
                   const std::string& caFile) {
  CURL* easy = transfer.easy;
  CURLcode result = CURLE_OK;
  // The first failure sticks: later options are skipped and its code is what the function returns.
  auto set = [&](CURLoption option, auto value) {
    if (result == CURLE_OK) result = curl.easy_setopt(easy, option, value);
  };
  set(CURLOPT_ERRORBUFFER, transfer.errorText);
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_PROTOCOLS_STR, "https");
  // A redirect is answered as a failure rather than followed anywhere.
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // A null CAPATH turns off the default certificate directory, so it does not add to the file
  // named here.
  if (!caFile.empty()) {
    set(CURLOPT_CAINFO, caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  set(CURLOPT_WRITEFUNCTION, receive);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_NOSIGNAL, 1L);
  // A transfer dropped while the name is still being looked up must not wait for the resolver
  // thread: it is left to end on its own.
  set(CURLOPT_QUICK_EXIT, 1L);
  return result;
}

std::string failureText(const CurlLibrary& curl, const HttpTransfer& transfer, CURLcode result) {
  // The size limit comes first, as libcurl's own text would speak only of a failed write. After it
  // the detailed error buffer is preferred to the general text for the code.
  if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
    return "the response is longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  if (transfer.errorText[0] != '\0') return transfer.errorText;
  return curl.easy_strerror(result);
}

// The outcome of a transfer libcurl reports as ended.
void finish(const CurlLibrary& curl, HttpTransfer& transfer, CURLcode result) {
  HttpResponse& response = transfer.response;
  long status = 0;
  // Stays 0 when no response arrived, which matters only if the transfer itself succeeded.
  curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  if (result != CURLE_OK) {
    response.error = failureText(curl, transfer, result);
  } else if (status < 200 || status > 299) {
    response.error = "the server answered with status " + std::to_string(status);
  } else {
    response.ok = true;
  }
  // A failed request carries no body, neither a partial one nor the server's error page.
  if (!response.ok) response.body.clear();
  transfer.finished = true;
}

}  // namespace

HttpClient::HttpClient(Reach reach, const std::string& caFileVariable) : reach_(reach) {
  if (caFileVariable.empty()) return;
  // When the variable is unset caFile_ stays empty, and configure leaves libcurl's default
  // certificates in place.
  if (const char* caFile = std::getenv(caFileVariable.c_str())) caFile_ = caFile;
}

HttpClient::~HttpClient() {
  while (!transfers_.empty()) {
    // Holds the transfer while release erases it from the list, which is also what ends this loop.
    std::shared_ptr<HttpTransfer> transfer = transfers_.back();
    transfer->finished = true;
    transfer->response = {false, {}, "the request was dropped as the program ended"};
    release(*transfer);
  }
  // Comes after the loop, since the easy handles must leave the multi handle before it is cleaned
  // up.
  if (multi_) curl_->multi_cleanup(multi_);
}

bool HttpClient::start(std::string& error) {
  if (multi_) return true;
  curl_ = curlLibrary(error);
  if (!curl_) return false;
  // Static because global_init is for the whole process: later clients reuse its result.
  static const CURLcode started = curl_->global_init(CURL_GLOBAL_DEFAULT);
  if (started == CURLE_OK) multi_ = curl_->multi_init();
  if (!multi_) error = "the network library could not start";
  return multi_ != nullptr;
}

HttpRequest HttpClient::get(const std::string& url, const HttpLimits& limits) {
  if (reach_ == Reach::ThisMachine && !namesThisMachine(url)) {
    if (heldBack_.size() < kKeptAddresses) heldBack_.push_back(url);
    // This transfer is never added to transfers_, so poll does not touch it and nothing is sent.
    return HttpRequest(std::make_shared<HttpTransfer>());
  }
  if (std::string error; !start(error)) return HttpRequest::failed(error);
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->maxBodyBytes = limits.maxBodyBytes;
  transfer->easy = curl_->easy_init();
  if (!transfer->easy) return HttpRequest::failed("the request could not be set up");
  if (const CURLcode result = configure(*curl_, *transfer, url, limits, caFile_); result != CURLE_OK) {
    // Until the transfer is in transfers_, release will not be called for it, so each failure path
    // frees the easy handle itself.
    curl_->easy_cleanup(transfer->easy);
    return HttpRequest::failed(std::string("the request could not be set up: ") + curl_->easy_strerror(result));
  }
  if (curl_->multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
    curl_->easy_cleanup(transfer->easy);
    return HttpRequest::failed("the request could not be started");
  }
  transfer->client = this;
  transfers_.push_back(transfer);
  return HttpRequest(transfer);
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int stillRunning = 0;
  curl_->multi_perform(multi_, &stillRunning);
  // Collected first: a message read is invalid once its handle leaves the multi handle.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int queued = 0;
  while (CURLMsg* message = curl_->multi_info_read(multi_, &queued))
    if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
  for (const auto& [easy, result] : ended) {
    CURL* handle = easy;
    auto found =
        std::find_if(transfers_.begin(), transfers_.end(), [handle](const auto& t) { return t->easy == handle; });
    if (found == transfers_.end()) continue;
    // Keeps the transfer alive through release, which drops the list's reference.
    std::shared_ptr<HttpTransfer> transfer = *found;
    finish(*curl_, *transfer, result);
    release(*transfer);
  }
}

void HttpClient::release(HttpTransfer& transfer) {
  // libcurl wants a handle taken out of the multi handle before it is cleaned up.
  curl_->multi_remove_handle(multi_, transfer.easy);
  curl_->easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
  transfer.client = nullptr;
  // Done last, as it may drop the final reference to the transfer.
  std::erase_if(transfers_, [&transfer](const auto& kept) { return kept.get() == &transfer; });
}

}  // namespace engine
