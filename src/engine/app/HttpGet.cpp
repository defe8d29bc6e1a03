/*
 * Passes a GET to the running application's client, or returns an already failed request when
 * there is no application or client.
 */
#include "engine/app/HttpGet.h"

#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest httpGet(const std::string& url, const HttpLimits& limits) {
  Application* app = Application::current();
  if (!app || !app->http()) return HttpRequest::failed("no application is running to send the request");
  return app->http()->get(url, limits);
}

}  // namespace engine
