/*
 * Runs an HTTP server on loopback for each web test and points the remote values and the network
 * probe at its good and bad addresses. Fetched() gives the values their defaults and blocks until
 * the fetch has ended, so a test reads a settled result. The last two tests need no server: one
 * posts jobs to a world's worker, the other fills an analytics file past its limit.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/services/AnalyticsServices.h"
#include "platform/services/SystemNetwork.h"
#include "support/LogCapture.h"
#include "support/ServiceRig.h"

namespace courier {
namespace {

using namespace std::chrono_literals;

/// A real server on loopback, with one address for each way of going wrong.
class WebTest : public testing::Test {
protected:
    WebTest() {
        Serve("/good", R"({"timer": 45, "on": true, "list": "1,2", "rate": 2.5})");
        Serve("/text", "<html>");
        Serve("/list", "[1]");
        Serve("/nested", R"({"timer": {"a": 1}})");
        // Well-formed JSON with a string value, which /good has too; what sets it apart is a
        // length of over 1,048,576 bytes.
        Serve("/huge", R"({"timer": ")" + std::string(1 << 20, 'x') + "\"}");
        // The body would pass as values, so the status alone has to fail the fetch.
        server.Get("/broken", [](const auto&, httplib::Response& response) {
            response.status = 500;
            response.set_content(R"({"timer": 1})", "application/json");
        });
        server.Get("/sly",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hosts"); });
        // The provider never marks the reply as done and sends a space every 10 ms, so the
        // connection is never silent for long. A limit on silence alone would not end such a
        // fetch.
        server.Get("/endless", [this](const auto&, httplib::Response& response) {
            asked = true;
            response.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(10ms);
                return sink.write(" ", 1);
            });
        });
        // Binding comes before the thread starts, because the system picks the port and the
        // addresses need it.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~WebTest() override {
        server.stop();
        serving.join();
    }

    void Serve(const char* path, std::string body) {
        // The body is copied into the handler, which is called long after Serve() has returned.
        server.Get(path,
                   [body](const auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    }

    static RemoteValues& Fetched(World& world, const std::string& url, std::chrono::milliseconds timeout = 20s) {
        RemoteValues& values = world.Provide<RemoteValues>(
            std::make_shared<WebRemoteValues>(world.Use<Worker>(), url, WebRemoteValues::Timing{timeout}));
        values.SetDefaults({{"timer", {"30"}}, {"spare", {"yes"}}}, [] {});
        // The callback shares ownership of the promise, so it can set it whenever it runs. A
        // second call would throw, so the end of a fetch has to be reported once.
        const auto done = std::make_shared<std::promise<void>>();
        auto ended = done->get_future();
        values.Fetch(0s, [done] { done->set_value(); });
        // Nothing steps the world during this wait, so a callback that needed a Step() would hang
        // the test.
        ended.wait();
        return values;
    }

    LogCapture log;
    httplib::Server server;
    std::string base;
    std::atomic<bool> asked = false;
    // Started in the constructor's body, when the members its handlers use exist, and joined in
    // the destructor before they go.
    std::thread serving;
};

TEST_F(WebTest, FetchedValuesCountOnceTheyAreActivated) {
    World world;
    RemoteValues& values = Fetched(world, base + "/good");
    EXPECT_TRUE(values.LastFetch().succeeded);
    EXPECT_EQ(values.Get("timer").AsLong(), 30);

    values.Activate([] {});
    EXPECT_EQ(values.Get("timer").AsLong(), 45);
    EXPECT_TRUE(values.Get("on").AsBool());
    EXPECT_EQ(values.Get("rate").AsDouble(), 2.5);
    EXPECT_EQ(values.Get("list").text, "1,2");
    // Text that is not one whole number reads as 0, not as its leading 1.
    EXPECT_EQ(values.Get("list").AsLong(), 0);
    EXPECT_EQ(values.Get("spare").text, "yes");
}

TEST_F(WebTest, EveryBadReplyIsAFailedFetch) {
    std::vector<std::string> urls{"http://127.0.0.1:1/", "ftp://127.0.0.1/", "file:///no/such/file"};
    for (const char* path : {"/text", "/list", "/nested", "/huge", "/broken", "/sly", "/endless"}) {
        urls.push_back(base + path);
    }
    for (const std::string& url : urls) {
        World world;
        // Only /endless has to run into its timeout, so it gets a short one.
        RemoteValues& values = Fetched(world, url, url.ends_with("endless") ? 200ms : 20s);
        EXPECT_FALSE(values.LastFetch().succeeded) << url;
        EXPECT_EQ(values.Get("timer").AsLong(), 30) << url;
    }
}

TEST_F(WebTest, NeitherFramesNorQuittingWaitForAFetch) {
    // Declared outside the world's scope, since the callback refers to it for as long as the world
    // lives.
    std::atomic<bool> answered = false;
    {
        World world;
        world
            .Provide(
                std::make_shared<WebRemoteValues>(world.Use<Worker>(), base + "/endless", WebRemoteValues::Timing{24h}))
            .Fetch(0s, [&] { answered = true; });
        while (!asked) world.Step(0);
    }
    EXPECT_FALSE(answered);
}

TEST_F(WebTest, ALoopbackProbeIsANetworkAndTakesEveryRequest) {
    // Nothing is expected to answer on port 1, so the result of the request below can only follow
    // the probe's own address.
    for (const auto& [path, succeeds] : {std::pair("/good", true), std::pair("/broken", false)}) {
        SystemNetwork network(base + path);
        EXPECT_TRUE(network.IsReachable());
        const auto request = network.Get("http://127.0.0.1:1/");
        while (!request->Result()) std::this_thread::yield();
        EXPECT_EQ(request->Result()->succeeded, succeeds);
    }
    EXPECT_FALSE(IsLoopbackUrl("http://127.0.0.1.example/"));
}

TEST(WorkerTest, AFailingJobStopsNothing) {
    const LogCapture log;
    World world;
    Worker& worker = world.Use<Worker>();
    // A default id stands for no thread, so the comparison below also fails if the answer never
    // ran.
    std::thread::id answeredOn;
    worker.Post([] { throw std::runtime_error("broken"); });
    worker.Post([&] { worker.PostToMain([&] { answeredOn = std::this_thread::get_id(); }); });
    // The answer must have been posted before the Step() that follows.
    worker.WaitUntilIdle();
    world.Step(0);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(log.Has("broken"));
}

TEST(AnalyticsFileTest, IsRotatedWhenItGrows) {
    const TempFolder folder;
    World world;
    ProvideAnalyticsFile(world, folder.Path(), 200);
    // A record with a two-digit name is 35 characters, so 40 records come to about 1,400 bytes,
    // several times the limit of 200.
    for (int i = 0; i < 40; ++i) world.Find<AnalyticsService>()->LogEvent(std::to_string(i));
    EXPECT_EQ(AnalyticsLines(folder).back(), R"({"service":"analytics","name":"39"})");
    // The limit may be passed by one record at most: 200 and 35 stay below 250.
    EXPECT_LT(std::filesystem::file_size(folder / "analytics.jsonl"), 250u);
    EXPECT_GE(std::filesystem::file_size(folder / "analytics.jsonl.1"), 200u);
}

}  // namespace
}  // namespace courier
