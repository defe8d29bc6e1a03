#pragma once
// Servers on 127.0.0.1 for the update tests: openssl's TLS server answering from files, and a
// port that takes connections and never says a word.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "HelperPrograms.h"
#include "Certificates.h"
#include "support/TempFolder.h"

namespace update_test {

inline sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A TCP port on 127.0.0.1 that takes connections (the system completes them) and never answers.
class SilentListener {
 public:
  SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (socket_ < 0 || bind(socket_, any, length) != 0 || listen(socket_, 16) != 0 ||
        getsockname(socket_, any, &length) != 0)
      ADD_FAILURE() << "no listening socket";
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { close(socket_); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  std::string origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
};

// openssl s_server with the server certificate, answering GET /name with the file `name` of its
// own folder, which holds the whole response. Ended with the object.
class HttpsServer {
 public:
  // On a port the system picks, which port() reports.
  HttpsServer() {
    const Certificate& certificate = serverCertificate();
    pid_ = startProgram({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", certificate.certificateFile, "-key",
                         certificate.keyFile, "-HTTP"},
                        files_.path(), log_.file("server.log"));
    waitUntilListening();
  }
  ~HttpsServer() { endProgram(pid_); }
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  int port() const { return port_; }
  std::string origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

  // What GET /name answers: a status line, the headers (each ending in "\r\n") and `body`.
  void serve(const std::string& name, const std::string& body, const std::string& status = "200 OK",
             const std::string& headers = "") {
    std::ofstream file(files_.file(name), std::ios::binary | std::ios::trunc);
    file << "HTTP/1.0 " << status << "\r\nContent-Type: application/json\r\n" << headers << "\r\n" << body;
  }
  void serveUpdate(const std::string& body) { serve("Update_Available.json", body); }

 private:
  // openssl says ACCEPT once it listens, with the address and the port it was given.
  void waitUntilListening() {
    constexpr std::string_view kChosen = "ACCEPT 127.0.0.1:";
    for (int attempt = 0; attempt < 2000 && pid_ > 0; ++attempt) {
      std::ifstream file(log_.file("server.log"));
      std::stringstream text;
      text << file.rdbuf();
      const std::string said = text.str();
      if (const size_t at = said.find(kChosen); at != std::string::npos && said.find('\n', at) != std::string::npos) {
        port_ = std::stoi(said.substr(at + kChosen.size()));
        return;
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "openssl s_server did not start; see " << log_.file("server.log");
  }

  testing_support::TempFolder files_;
  testing_support::TempFolder log_;  // apart, so that no request can read the log
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace update_test
