#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/pending.h"
#include "engine/core/subsystem.h"

struct HttpRequest {
  std::string url;  ///< Only "https" is spoken.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds timeout{30'000};
};

struct HttpResponse {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< Why no answer came.

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// An HTTPS client that never blocks a frame and always verifies its peer.
class Http : public Subsystem<Http> {
 public:
  Http();
  ~Http();

  static Pending<HttpResponse> Post(HttpRequest request);
  /// Trusts the certificates in this PEM file in place of the system's.
  static void TrustOnly(std::filesystem::path certificates) { Current().trusted = std::move(certificates); }

  /// Moves the transfers on. The frame loop calls this.
  void Poll();

 private:
  class Transfers;

  std::unique_ptr<Transfers> transfers;  ///< Made by the first request.
  std::filesystem::path trusted;
};
