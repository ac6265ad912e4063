/*
 * Runs one GET through libcurl's multi interface, on a thread that belongs to the transfer. The
 * constructor starts that thread, which performs the request and hands the result to the callback.
 * The destructor raises abandoned_, wakes the poll and joins, so no callback can still be running
 * once it returns. The flag and the multi handle are what the two threads share.
 */
#include "platform/services/HttpTransfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace courier {
namespace {

struct Reply {
    std::string body;
    size_t largest;
    bool tooLong = false;
};

// libcurl takes a return value other than `size` as a write error and ends the transfer. With
// `largest` 10 and 8 bytes held, a piece of 3 would make 11, so 0 is returned. Without a limit the
// bytes are reported as taken and dropped.
size_t Receive(char* data, size_t, size_t size, void* target) {
    Reply& reply = *static_cast<Reply*>(target);
    if (reply.largest == 0) return size;
    reply.tooLong = reply.body.size() + size > reply.largest;
    if (reply.tooLong) return 0;
    reply.body.append(data, size);
    return size;
}

void Configure(CURL* easy, const std::string& url, const HttpTransfer::Options& options, Reply& reply) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect can lead neither from https down to http nor to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or above a failure instead of a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Courier");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    if (IsLoopbackUrl(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

CURLM* NewMulti() {
    // The static makes the global setup run once, before the first handle, even if several threads
    // arrive together.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::string Piece(const Url& url, CURLUPart piece) {
    char* text = nullptr;
    if (curl_url_get(url.get(), piece, &text, 0) != CURLUE_OK) return "";
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

HttpTransfer::HttpTransfer(std::string url, Options options, Done done) : multi_(NewMulti()) {
    thread_ = std::thread([this, url = std::move(url), options, done = std::move(done)] {
        try {
            HttpResult result = Perform(url, options);
            if (!abandoned_) done(std::move(result));
        } catch (const std::exception& error) {
            Log::Error("A web request could not be handled: {}", error.what());
        }
    });
}

HttpTransfer::~HttpTransfer() {
    // The flag goes up before the wakeup; otherwise the loop could wake, find it still down and
    // poll for another second. The handle is freed after the join because the thread uses it until
    // then.
    abandoned_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
}

HttpResult HttpTransfer::Perform(const std::string& url, const Options& options) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Reply reply{"", options.largestBody};
    Configure(easy.get(), url, options, reply);

    curl_multi_add_handle(multi_, easy.get());
    int running = 0;
    while (!abandoned_ && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // No message means that the loop stopped early. The code is copied before the handle is
    // removed, since that invalidates the message.
    const CURLMsg* message = curl_multi_info_read(multi_, &running);
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi_, easy.get());

    if (code == CURLE_OK) return {true, "", std::move(reply.body)};
    return {false, reply.tooLong ? "The reply is too long" : curl_easy_strerror(code)};
}

bool IsLoopbackUrl(const std::string& url) {
    const Url parsed(curl_url(), curl_url_cleanup);
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    const std::string host = Piece(parsed, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

std::string FileUrl(const std::string& path) {
    const Url url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_SCHEME, "file", 0);
    curl_url_set(url.get(), CURLUPART_PATH, std::filesystem::absolute(path).c_str(), CURLU_URLENCODE);
    return Piece(url, CURLUPART_URL);
}

}  // namespace courier
