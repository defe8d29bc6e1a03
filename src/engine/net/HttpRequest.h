#pragma once
// One GET request, as the code that made it sees it: whether it has finished and what it
// brought. Dropping the handle abandons a request that is still running.
#include <memory>
#include <string>

namespace engine {

struct HttpTransfer;

// What a finished request brought: the body of a success, or why it failed.
struct HttpResponse {
  bool ok = false;
  std::string body;
  std::string error;  // empty on success
};

class HttpRequest {
 public:
  // A request that failed before it could be sent.
  static HttpRequest failed(std::string error);

  HttpRequest(HttpRequest&& other) noexcept = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool finished() const;
  // The outcome; only meaningful once finished().
  const HttpResponse& response() const;

 private:
  friend class HttpClient;
  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);
  void abandon();

  std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
