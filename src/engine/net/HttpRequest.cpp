/*
 * A handle and its client share one transfer; dropping or overwriting the handle takes a transfer
 * that still has a client out of that client.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

HttpRequest HttpRequest::failed(std::string error) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->finished = true;
  transfer->response.error = std::move(error);
  return HttpRequest(std::move(transfer));
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    abandon();
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}

HttpRequest::~HttpRequest() { abandon(); }

void HttpRequest::abandon() {
  // A transfer without a client never started or has already been released, so only this handle's
  // share of it is let go.
  if (transfer_ && transfer_->client) transfer_->client->release(*transfer_);
  transfer_.reset();
}

// A handle that was moved from counts as finished, so waiting on it ends.
bool HttpRequest::finished() const { return !transfer_ || transfer_->finished; }

const HttpResponse& HttpRequest::response() const {
  static const HttpResponse moved{false, {}, "the request was handed on"};
  return transfer_ ? transfer_->response : moved;
}

}  // namespace engine
