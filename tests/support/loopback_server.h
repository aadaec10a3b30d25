#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Kerbside {

// A self-signed certificate and its key, as files.
struct TestCertificate {
  // `subject` is "IP:127.0.0.1" or "DNS:name".
  TestCertificate(const std::filesystem::path& stem, const std::string& subject);

  std::filesystem::path CertificateFile;
  std::filesystem::path KeyFile;
};

// A real web server on a free port of 127.0.0.1. Add routes, then Start; they run on other threads.
class LoopbackServer {
 public:
  LoopbackServer();  // plain HTTP
  explicit LoopbackServer(const TestCertificate& certificate);
  ~LoopbackServer();

  httplib::Server& Routes() { return *_server; }
  void Start();
  std::string Address(const std::string& path) const { return _origin + path; }

 private:
  LoopbackServer(std::unique_ptr<httplib::Server> server, const std::string& scheme);

  std::unique_ptr<httplib::Server> _server;
  std::string _origin;
  std::thread _thread;
};

}  // namespace Kerbside
