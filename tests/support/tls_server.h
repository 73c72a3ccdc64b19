#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// A real HTTPS server on the loopback address, with a certificate that it has signed itself.
class TlsServer {
 public:
  struct Request {
    std::string head;  ///< The request line and the headers.
    std::string body;
  };

  std::atomic<int> status = 200;  ///< What it answers with.

  /// Writes its certificate into `folder`.
  explicit TlsServer(const std::filesystem::path& folder);
  ~TlsServer();

  std::string Url(std::string_view path) const;
  const std::filesystem::path& Certificate() const { return certificateFile; }
  std::vector<Request> Requests() const;

 private:
  void MakeCertificate();
  void Listen();
  void Serve(int connection);

  std::filesystem::path certificateFile;
  std::shared_ptr<ssl_ctx_st> context;
  int listener = -1;
  int port = 0;
  mutable std::mutex mutex;  ///< Guards `requests`.
  std::vector<Request> requests;
  std::thread thread;
};
