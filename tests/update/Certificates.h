#pragma once
// Self-signed certificates for 127.0.0.1, made once per test program: the one the test servers
// present, which the client is told to trust, and a stranger's, which signs nothing they show.
#include <gtest/gtest.h>

#include <string>

#include "HelperPrograms.h"
#include "support/TempFolder.h"

namespace update_test {

struct Certificate {
  std::string certificateFile;
  std::string keyFile;
};

inline Certificate makeCertificate(const testing_support::TempFolder& folder, const std::string& name) {
  Certificate made{folder.file(name + ".pem"), folder.file(name + "-key.pem")};
  const bool ok = runProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", made.keyFile, "-out", made.certificateFile, "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
                             folder.path(), folder.file(name + ".log"));
  EXPECT_TRUE(ok) << "openssl could not make a certificate; see " << folder.file(name + ".log");
  return made;
}

inline const testing_support::TempFolder& certificateFolder() {
  static const testing_support::TempFolder folder;
  return folder;
}

inline const Certificate& serverCertificate() {
  static const Certificate certificate = makeCertificate(certificateFolder(), "server");
  return certificate;
}

inline const Certificate& strangerCertificate() {
  static const Certificate certificate = makeCertificate(certificateFolder(), "stranger");
  return certificate;
}

}  // namespace update_test
