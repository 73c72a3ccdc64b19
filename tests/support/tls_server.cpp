/*
 * Runs a small HTTPS server on a thread of its own, so that a client can be tested over real
 * sockets and real TLS. The constructor makes a key and a certificate, opens a loopback port and
 * then starts the thread, which serves one connection at a time until the destructor shuts the
 * listener down. Each complete request is answered with the current status and an empty body, and
 * kept in a list that the mutex guards.
 */
#include "support/tls_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace {

// Reads single bytes, so the head ends exactly at the blank line and nothing of the body is
// swallowed with it. Returns nothing if the connection ends, fails or times out before the request
// is complete.
std::optional<TlsServer::Request> ReadRequest(SSL* ssl) {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLengthHeader = "Content-Length: ";
  TlsServer::Request request;
  for (char byte = 0; !request.head.ends_with(kEndOfHead); request.head += byte) {
    if (SSL_read(ssl, &byte, 1) != 1) return std::nullopt;
  }
  const size_t header = request.head.find(kLengthHeader);
  // The number ends at the first character that is no digit: "5\r\nHost" gives 5. Without the
  // header the body counts as empty.
  const size_t length =
      header == std::string::npos ? 0 : std::stoul(request.head.substr(header + kLengthHeader.size()));
  for (char byte = 0; request.body.size() < length; request.body += byte) {
    if (SSL_read(ssl, &byte, 1) != 1) return std::nullopt;
  }
  return request;
}

}  // namespace

TlsServer::TlsServer(const std::filesystem::path& folder)
    : certificateFile(folder / "server.pem"), context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
  // Writing to a closed socket would otherwise end the whole process. The setting holds for the
  // process, not just for this server.
  std::signal(SIGPIPE, SIG_IGN);  // A client that distrusts us hangs up mid-handshake.
  MakeCertificate();
  // Must precede the thread, which reads the listener. If this throws, there is no thread to join
  // yet.
  Listen();
  thread = std::thread([this] {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) Serve(connection);
  });
}

TlsServer::~TlsServer() {
  // Makes the waiting accept fail, which ends the thread's loop. The descriptor is closed only
  // after the join, so the thread cannot use a number that has been given out again.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string TlsServer::Url(std::string_view path) const { return fmt::format("https://127.0.0.1:{}{}", port, path); }

std::vector<TlsServer::Request> TlsServer::Requests() const {
  const std::scoped_lock lock(mutex);
  return requests;
}

void TlsServer::MakeCertificate() {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  // Clients compare the host in the URL with this entry, so it has to match the address in `Url`.
  const std::shared_ptr<X509_EXTENSION> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();

  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_add_ext(certificate, address.get(), -1);
  X509_set_pubkey(certificate, key.get());
  // Comes last, because the signature covers every field set above.
  X509_sign(certificate, key.get(), EVP_sha256());

  SSL_CTX_use_certificate(context.get(), certificate);
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  const std::shared_ptr<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  // Only the certificate is written; the key stays in memory. The file is closed on return, so it
  // is complete once the constructor is done.
  PEM_write_bio_X509(file.get(), certificate);
}

void TlsServer::Listen() {
  // The port stays zero, which lets the system choose a free one. `getsockname` then reads it
  // back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  listener = socket(AF_INET, SOCK_STREAM, 0);
  if (bind(listener, anyAddress, size) != 0 || listen(listener, 16) != 0 ||
      getsockname(listener, anyAddress, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback address");
  }
  port = ntohs(address.sin_port);
}

void TlsServer::Serve(int connection) {
  const timeval patience{.tv_sec = 10};
  // Limits each single read, so a silent client cannot hold up the thread, and with it the
  // destructor, for good.
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  const std::shared_ptr<SSL> ssl(SSL_new(context.get()), SSL_free);
  SSL_set_fd(ssl.get(), connection);
  const std::optional<Request> request = SSL_accept(ssl.get()) == 1 ? ReadRequest(ssl.get()) : std::nullopt;
  if (!request) return;

  const std::string answer =
      fmt::format("HTTP/1.1 {} -\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status.load());
  SSL_write(ssl.get(), answer.data(), static_cast<int>(answer.size()));
  const std::scoped_lock lock(mutex);
  requests.push_back(*request);
}
