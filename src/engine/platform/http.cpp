/*
 * Sends HTTPS POSTs through one curl multi handle that the frame loop drives. Post makes the
 * shared state on first use, fills a Transfer and hands the caller its Pending at once. Each later
 * Poll lets curl do what it can without waiting, then finishes and drops the transfers that have
 * ended.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>

namespace {

constexpr size_t kMaxBodyBytes = 1 << 20;

size_t Receive(char* data, size_t /*itemSize*/, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes curl abort, so an oversized body ends with an error and
  // status 0. With 1,048,000 bytes held, a chunk of 1,000 would pass the limit of 1,048,576.
  if (body.size() + size > kMaxBodyBytes) return 0;
  body.append(data, size);
  return size;
}

/// One request on its way.
struct Transfer {
  // Declared before the handle so that it is destroyed after it: curl keeps a pointer to this
  // list, not a copy.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), &curl_easy_cleanup};
  HttpResponse response;
  Pending<HttpResponse> pending;

  void Prepare(const HttpRequest& request, const std::filesystem::path& trusted) {
    for (const auto& [name, value] : request.headers) {
      // Appending returns the same head once the list exists. Without the release, reset would
      // free the list it is about to keep.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    CURL* easy = curl.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // Must come before the body is copied, because curl copies this many bytes. Otherwise it would
    // stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (!trusted.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
      // Turns off curl's default certificate folder, which would otherwise count beside the file.
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
  }

  void Finish(CURLcode result) {
    long status = 0;
    if (result == CURLE_OK) {
      curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    } else {
      response.error = curl_easy_strerror(result);
    }
    response.status = static_cast<int>(status);
    pending.Finish(std::move(response));
  }
};

}  // namespace

class Http::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    for (const Transfer& transfer : active) curl_multi_remove_handle(multi, transfer.curl.get());
    active.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  Pending<HttpResponse> Add(const HttpRequest& request, const std::filesystem::path& certificates) {
    Transfer& transfer = active.emplace_back();
    transfer.Prepare(request, certificates);
    curl_multi_add_handle(multi, transfer.curl.get());
    return transfer.pending;
  }

  void Poll() {
    if (active.empty()) return;
    int unused = 0;
    curl_multi_perform(multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(multi, &unused)) {
      const auto done = std::ranges::find(active, message->easy_handle, [](const Transfer& t) { return t.curl.get(); });
      // The message does not survive removal of its handle, so the result is read first.
      done->Finish(message->data.result);
      curl_multi_remove_handle(multi, done->curl.get());
      active.erase(done);
    }
  }

 private:
  CURLM* multi;
  // A list, because curl holds the address of each response body, which must not move when other
  // transfers come and go.
  std::list<Transfer> active;
};

Http::Http() = default;

Http::~Http() = default;

Pending<HttpResponse> Http::Post(HttpRequest request) {
  Http& http = Current();
  if (!http.transfers) http.transfers = std::make_unique<Transfers>();
  return http.transfers->Add(request, http.trusted);
}

void Http::Poll() {
  if (transfers) transfers->Poll();
}
