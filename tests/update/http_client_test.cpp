/*
 * Drives the HTTP client against local servers by calling poll() in a loop, as a game frame would,
 * and checks how requests end: with a body, with an error, or not at all. A request moves on
 * through the client's polls, so a case has to keep polling before it reads the response. Clients
 * are given the name of the variable that holds the certificate path, which the fixture sets
 * before a test body runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "../services/ScopedVariable.h"
#include "LocalServers.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackHost.h"

using engine::HttpClient;
using engine::HttpRequest;
using update_test::HttpsServer;
using update_test::SilentListener;

namespace {

// Polls as the frame loop does, with a pause between polls for the server to move, until the
// request ends; false when it never does within the generous limit.
bool pollUntilFinished(HttpClient& client, const HttpRequest& request) {
  // At least 1 ms per round makes the limit 20 seconds or more, well above the timeouts set in the
  // cases that expect one.
  for (int frame = 0; frame < 20000 && !request.finished(); ++frame) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.finished();
}

// The client trusts the test servers' certificate, and only that.
class Client : public ::testing::Test {
 protected:
  ScopedVariable caFile_{"TARVELO_CA_FILE", update_test::serverCertificate().certificateFile};
};

}  // namespace

TEST(LoopbackHost, OnlyThisMachinesNamesAndAddressesCount) {
  struct Case {
    const char* url;
    bool local;
  };
  for (Case c : {Case{"https://localhost/x", true}, Case{"https://LocalHost:4433/", true},
                 Case{"https://127.0.0.1:8443/Update_Available.json", true}, Case{"https://127.200.3.4", true},
                 Case{"https://[::1]:4433/", true}, Case{"https://example.com/", false},
                 Case{"https://127.0.0.1.example.com/", false}, Case{"https://localhost.example.com/", false},
                 Case{"https://10.0.0.1/", false}, Case{"https://128.0.0.1/", false},
                 Case{"https://user@example.com/", false}, Case{"not a link", false}, Case{"", false}})
    EXPECT_EQ(engine::namesThisMachine(c.url), c.local) << c.url;
}

TEST_F(Client, ASuccessBringsTheBodyAndAnyOtherStatusIsAFailure) {
  HttpsServer server;
  server.serve("ok.json", R"({"version": 1.5})");
  server.serve("gone.json", "no such page", "404 Not Found");
  server.serve("broken.json", "something broke", "500 Internal Server Error");
  // Points at ok.json, which would succeed, so a client that followed the redirect would fail this
  // case by reporting ok.
  server.serve("moved.json", "", "301 Moved Permanently", "Location: " + server.origin() + "/ok.json\r\n");
  struct Case {
    const char* name;
    bool ok;
    std::string bodyOrError;
  };
  HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  for (const Case& c : {Case{"ok.json", true, R"({"version": 1.5})"},
                        Case{"gone.json", false, "the server answered with status 404"},
                        Case{"broken.json", false, "the server answered with status 500"},
                        Case{"moved.json", false, "the server answered with status 301"}}) {
    HttpRequest request = client.get(server.origin() + "/" + c.name);
    ASSERT_TRUE(pollUntilFinished(client, request)) << c.name;
    EXPECT_EQ(request.response().ok, c.ok) << c.name << ": " << request.response().error;
    // The third field is the expected body for a success and the expected error for a failure.
    EXPECT_EQ(c.ok ? request.response().body : request.response().error, c.bodyOrError) << c.name;
    // The server did send text with 404 and 500; it must not reach the caller as a body.
    if (!c.ok) {
      EXPECT_EQ(request.response().body, "") << c.name;
    }
  }
  EXPECT_EQ(client.running(), 0u);
}

TEST_F(Client, ABodyLongerThanTheLimitIsAFailureWhetherItsLengthIsToldOrNot) {
  HttpsServer server;
  // The two bodies sit on either side of the limit set below: 16 bytes must pass and 17 must fail.
  const std::string atTheLimit(16, 'a');
  const std::string overIt(17, 'a');
  // Without this header the length is unknown until the connection closes, so the client has to
  // count bytes as they arrive; with it, the excess can be seen beforehand.
  auto length = [](const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n"; };
  server.serve("at.txt", atTheLimit);
  server.serve("over.txt", overIt);
  server.serve("at-told.txt", atTheLimit, "200 OK", length(atTheLimit));
  server.serve("over-told.txt", overIt, "200 OK", length(overIt));
  engine::HttpLimits limits;
  limits.maxBodyBytes = 16;
  HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  for (auto [name, ok] : {std::pair{"at.txt", true}, std::pair{"over.txt", false}, std::pair{"at-told.txt", true},
                          std::pair{"over-told.txt", false}}) {
    HttpRequest request = client.get(server.origin() + "/" + name, limits);
    ASSERT_TRUE(pollUntilFinished(client, request)) << name;
    EXPECT_EQ(request.response().ok, ok) << name << ": " << request.response().error;
    // A body over the limit is dropped whole, not cut to its first 16 bytes.
    EXPECT_EQ(request.response().body, ok ? atTheLimit : "") << name;
    if (!ok) {
      EXPECT_EQ(request.response().error, "the response is longer than 16 bytes") << name;
    }
  }
}

TEST_F(Client, OnlyHttpsIsSpokenAndOnlyToACertificateItTrusts) {
  HttpsServer server;
  server.serve("ok.json", "{}");
  // The same port and file as the TLS server, so the scheme is what differs from a link that
  // works.
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/ok.json";
  {
    HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
    HttpRequest request = client.get(plain);
    ASSERT_TRUE(pollUntilFinished(client, request));
    EXPECT_FALSE(request.response().ok);
    // The error has to name the refused scheme in quotes, which tells this refusal from a failed
    // connection.
    EXPECT_NE(request.response().error.find("\"http\""), std::string::npos) << request.response().error;
  }
  // Set before the second client is made. The server still presents its own certificate, which the
  // stranger's does not vouch for.
  ScopedVariable stranger("TARVELO_CA_FILE", update_test::strangerCertificate().certificateFile);
  HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  HttpRequest request = client.get(server.origin() + "/ok.json");
  ASSERT_TRUE(pollUntilFinished(client, request));
  EXPECT_FALSE(request.response().ok);
  EXPECT_NE(request.response().error.find("certificate"), std::string::npos) << request.response().error;
}

TEST_F(Client, ASilentServerTimesOutWhileEveryPollReturnsAtOnce) {
  SilentListener silent;
  const std::string url = silent.origin() + "/Update_Available.json";
  {
    // A poll that waited for the server would wait out the whole minute.
    engine::HttpLimits patient;
    patient.connectTimeout = patient.totalTimeout = std::chrono::seconds(60);
    HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
    HttpRequest request = client.get(url, patient);
    // No pause between the polls: fifty in a row must leave the request unfinished and still
    // running.
    for (int poll = 0; poll < 50; ++poll) client.poll();
    EXPECT_FALSE(request.finished());
    EXPECT_EQ(client.running(), 1u);
  }
  engine::HttpLimits limits;
  // The system completes the TCP connection but the TLS handshake gets no reply. The check below
  // looks only for "timeout", so either limit may end the request.
  limits.connectTimeout = std::chrono::milliseconds(200);
  limits.totalTimeout = std::chrono::milliseconds(300);
  HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  HttpRequest request = client.get(url, limits);
  ASSERT_TRUE(pollUntilFinished(client, request));
  EXPECT_FALSE(request.response().ok);
  EXPECT_NE(request.response().error.find("timeout"), std::string::npos) << request.response().error;
}

// Covers three ways for a request to lose its place: its handle goes out of scope, its handle is
// assigned another request, or the client is destroyed first.
TEST_F(Client, DroppedRequestsAndAnEndedClientLeaveNothingRunning) {
  SilentListener silent;
  const std::string url = silent.origin() + "/Update_Available.json";
  auto client = std::make_unique<HttpClient>(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  {
    // Destroyed at the end of this block, which must take the count from 1 back to 0 without a
    // further poll.
    HttpRequest dropped = client->get(url);
    client->poll();
    EXPECT_EQ(client->running(), 1u);
  }
  EXPECT_EQ(client->running(), 0u);

  HttpRequest replaced = client->get(url);
  // The second request is made before the first is let go, so two exist for a moment; the count
  // must come back to 1.
  replaced = client->get(url);
  client->poll();
  EXPECT_EQ(client->running(), 1u) << "the replaced request goes";

  // The handle outlives its client here: it must turn finished and stay readable, with an error
  // that gives the reason.
  client.reset();
  EXPECT_TRUE(replaced.finished());
  EXPECT_FALSE(replaced.response().ok);
  EXPECT_EQ(replaced.response().error, "the request was dropped as the program ended");
}

// With Reach::ThisMachine, a link to another host neither fails nor starts. The request stays
// unfinished, is not counted as running, and its link is listed in heldBack(), so the test needs
// no network.
TEST_F(Client, AHeadlessRunHoldsBackARequestForAnotherMachine) {
  HttpClient client(HttpClient::Reach::ThisMachine, "TARVELO_CA_FILE");
  HttpRequest request = client.get("https://example.com/Update_Available.json");
  // A hundred polls give the client ample chance to start or fail the request by mistake.
  for (int frame = 0; frame < 100; ++frame) client.poll();
  EXPECT_FALSE(request.finished()) << "as if no network answered";
  EXPECT_EQ(client.running(), 0u);
  EXPECT_EQ(client.heldBack(), std::vector<std::string>{"https://example.com/Update_Available.json"});
}
