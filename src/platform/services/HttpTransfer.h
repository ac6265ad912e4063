#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace courier {

struct HttpResult {
    bool succeeded = false;
    std::string error;
    std::string body;
};

/// One GET of an http, https or file address, on a thread of its own. Certificates are verified.
/// Dropping it abandons the transfer promptly.
class HttpTransfer {
public:
    struct Options {
        size_t largestBody = 0;  ///< A longer reply is a failure. With 0 the body is not kept.
        std::chrono::milliseconds timeout{20'000};
    };
    using Done = std::function<void(HttpResult)>;

    /// `done` is called on the transfer's thread, unless the transfer is abandoned first.
    HttpTransfer(std::string url, Options options, Done done);
    ~HttpTransfer();

private:
    HttpResult Perform(const std::string& url, const Options& options);

    void* multi_;
    std::atomic<bool> abandoned_ = false;
    std::thread thread_;
};

bool IsLoopbackUrl(const std::string& url);
/// The file:// address of a path.
std::string FileUrl(const std::string& path);

}  // namespace courier
