/*
 * Gives tests a real HTTP or HTTPS server on this machine, and a short-lived certificate for the
 * latter. The certificate's constructor writes its two PEM files, which the HTTPS server then
 * loads. The server binds its port on construction, so its origin is known before Start, which
 * answers requests on a thread that the destructor stops and joins.
 */
#include "support/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cstdlib>

namespace Kerbside {
namespace {

// The freeing function is part of the type, so the pointer needs no deleter object passed in.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& stem, const std::string& subject)
    : CertificateFile(stem.string() + ".crt"), KeyFile(stem.string() + ".key") {
  constexpr long Hour = 3600;
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  // Valid from an hour ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(x509), -Hour);
  X509_gmtime_adj(X509_getm_notAfter(x509), Hour);
  X509_set_pubkey(x509, key.get());

  const std::string name = stem.filename();
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // Issuer and subject are the same and the key signs itself, so the certificate file can also
  // serve as the client's CA file.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()));
  X509_add_ext(x509, names.get(), -1);
  // The signature covers the fields set above, so any change to them has to come before it.
  X509_sign(x509, key.get(), EVP_sha256());

  using File = Owned<BIO, BIO_free_all>;
  // Each temporary BIO is freed at the end of its statement, which flushes and closes the file
  // before a server reads it.
  PEM_write_bio_X509(File(BIO_new_file(CertificateFile.c_str(), "w")).get(), x509);
  PEM_write_bio_PrivateKey(File(BIO_new_file(KeyFile.c_str(), "w")).get(), key.get(), nullptr,
                           nullptr, 0, nullptr, nullptr);
}

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(const TestCertificate& certificate)
    : LoopbackServer(std::make_unique<httplib::SSLServer>(certificate.CertificateFile.c_str(),
                                                          certificate.KeyFile.c_str()),
                     "https") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, const std::string& scheme)
    : _server(std::move(server)) {
  // Keeps a proxy set in the environment from catching local requests. This and the signal setting
  // hold for the whole process.
  setenv("no_proxy", "127.0.0.1", 1);
  std::signal(SIGPIPE, SIG_IGN);         // clients hang up in mid-answer
  _server->set_keep_alive_max_count(1);  // or stopping would wait for idle connections
  _origin = scheme + "://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
}

LoopbackServer::~LoopbackServer() {
  // A server that was never started has no thread to join.
  if (!_thread.joinable()) return;
  _server->stop();
  _thread.join();
}

void LoopbackServer::Start() {
  // Start returns only once the server is running, so a request or a stop straight afterwards
  // finds it listening.
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

}  // namespace Kerbside
