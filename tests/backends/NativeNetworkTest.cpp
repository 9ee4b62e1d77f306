/*
 * Sends requests over loopback sockets and reads and writes files in a temporary site folder, to
 * check which addresses are refused and how broken transfers end. A small server and the network
 * under test are driven by the same jobs, so the server may not block, and a test has to keep the
 * jobs running until its answer is there.
 */
#include "backends/native/NativeNetwork.h"

#include "RealTime.h"
#include "TemporaryFolder.h"
#include "runtime/files/FileDescriptor.h"
#include "support/scripted/Files.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>

namespace glimmora {
namespace {

using Outcome = HttpReply::Outcome;
using testing::HasSubstr;

/// Takes one connection on loopback, answers it with the given text, and listens until the client hangs up.
class OneShotServer {
public:
    explicit OneShotServer(Jobs& jobs, std::string answer)
    {
        // The port is left at 0, so the system picks a free one; getsockname below writes it back
        // into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_.get(), generic, size) || listen(listener_.get(), 1) ||
            getsockname(listener_.get(), generic, &size))
            throw std::runtime_error("No port to listen on");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

        // The job runs again and again until it returns true. It holds `this`, so the server must
        // stay where it was made.
        serving_ = jobs.add([this, answer] {
            if (!client_)
                client_ = FileDescriptor(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK));
            char buffer[4096];
            const ssize_t count = read(client_.get(), buffer, sizeof buffer);
            // The request is still empty just at the first bytes, so the answer goes out once;
            // this must come before the append. MSG_NOSIGNAL keeps a client that has hung up from
            // killing the test with SIGPIPE.
            if (count > 0 && request.empty())
                send(client_.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
            if (count > 0)
                request.append(buffer, count);
            // A read of 0 bytes means that the client has closed. A failed read, as while nothing
            // has come yet, gives -1, and the next turn tries again.
            return hungUp = count == 0;
        });
    }

    std::string url;
    std::string request;
    bool hungUp = false;

private:
    FileDescriptor listener_{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    FileDescriptor client_;
    // Declared last and so destroyed first, while the sockets that the job uses are still there.
    PendingPtr serving_;
};

struct NativeNetworkTest : testing::Test {
    std::filesystem::path makeSite()
    {
        writeFile(folder.path / "site/assets/a b.txt", toBytes("inside"));
        writeFile(folder.path / "secret", toBytes("outside"));
        std::filesystem::create_symlink(folder.path / "secret", folder.path / "site/link");
        return folder.path / "site";
    }

    HttpReply send(HttpRequest request)
    {
        return await<HttpReply>(jobs, [&](auto done) { return network.send(request, done); });
    }

    // Must come before `files`, whose initializer calls makeSite and writes into this folder.
    TemporaryFolder folder;
    Jobs jobs;
    LocalFiles files{makeSite()};
    NativeNetwork network{jobs, files};
};

TEST_F(NativeNetworkTest, ReadsOnlyApplicationFilesAndPickedOnes)
{
    // The backslash counts as a slash, x/.. cancels out although there is no x, and the query is
    // dropped, which leaves assets/a b.txt.
    EXPECT_EQ(asText(send({.url = "assets\\x/../a b.txt?123"}).body), "inside");
    EXPECT_TRUE(send({.url = "assets/none.txt"}).missing());

    const std::string secret = folder.path / "secret";
    for (const std::string& url : std::vector<std::string>{"../secret", "assets\\..\\..\\secret", "link", secret,
                                                           "file://" + secret, "picked:0", ""})
        EXPECT_EQ(send({.url = url}).outcome, Outcome::Refused) << url;
    EXPECT_EQ(asText(send({.url = files.admit(secret)}).body), "outside");
}

TEST_F(NativeNetworkTest, WritesOnlyInsideTheApplicationFolder)
{
    const auto write = [&](const char* path) {
        return await<HttpReply>(jobs,
                                [&](auto done) { return network.writeApplicationFile(path, toBytes("new"), done); });
    };
    EXPECT_TRUE(write("assets/a b.txt?5").ok());
    EXPECT_EQ(asText(send({.url = "assets/a b.txt"}).body), "new");
    EXPECT_EQ(write("../secret").outcome, Outcome::Refused);
    EXPECT_EQ(write("assets").outcome, Outcome::Failed);
}

TEST_F(NativeNetworkTest, AWriteThatBreaksOffLeavesTheOldFileWhole)
{
    // A cap on file sizes cuts the write short after a few bytes, even for a user who may write anywhere.
    rlimit normal{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
    // Going over the limit raises SIGXFSZ, which would end the process by default; ignored, it
    // lets the write fail instead.
    const auto onTooLarge = std::signal(SIGXFSZ, SIG_IGN);
    const HttpReply reply = await<HttpReply>(jobs, [&](auto done) {
        // Three of the eight bytes of "replaced" fit. Just the soft limit is lowered, since an
        // ordinary process could not raise the hard one again. The cap covers this one call, so
        // the write has to happen within it.
        const rlimit capped{.rlim_cur = 3, .rlim_max = normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &capped);
        PendingPtr writing = network.writeApplicationFile("assets/a b.txt", toBytes("replaced"), done);
        setrlimit(RLIMIT_FSIZE, &normal);
        return writing;
    });
    std::signal(SIGXFSZ, onTooLarge);

    EXPECT_EQ(reply.outcome, Outcome::Failed);
    EXPECT_EQ(asText(send({.url = "assets/a b.txt"}).body), "inside");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path / "site/assets"))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("a b.txt"));
}

TEST_F(NativeNetworkTest, PostsABodyAndKeepsThatOfAnErrorStatus)
{
    OneShotServer server(jobs, "HTTP/1.1 400 Bad\r\nContent-Length: 3\r\n\r\nwhy");
    const HttpReply reply = send({server.url + "/a b?q=1", "POST", {{"Content-Type", "image/png"}}, toBytes("pixels")});

    EXPECT_EQ(reply.outcome, Outcome::Failed);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(asText(reply.body), "why");
    EXPECT_THAT(server.request, testing::AllOf(testing::StartsWith("POST /a%20b?q=1 "),
                                               HasSubstr("Content-Type: image/png"), testing::EndsWith("pixels")));
}

TEST_F(NativeNetworkTest, FailsOnAStallAndOnARedirectToAFileWithoutQuotingTheQuery)
{
    const std::string toFile =
        "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: file://" + (folder.path / "secret").string();
    // The first answer promises nine bytes, sends four and then falls silent, so the timeout has
    // to end it.
    for (const std::string& answer :
         {std::string("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), toFile + "\r\n\r\n"}) {
        OneShotServer server(jobs, answer);
        const HttpReply reply = send({.url = server.url + "/?token=hush", .timeout = 0.3});
        EXPECT_EQ(reply.outcome, Outcome::Failed);
        EXPECT_TRUE(reply.body.empty());
        EXPECT_THAT(reply.error, testing::Not(HasSubstr("hush")));
    }
}

TEST_F(NativeNetworkTest, CancellingFromAProgressReportHangsUpAndEndsTheCallbacks)
{
    OneShotServer server(jobs, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    std::pair<std::size_t, std::size_t> progress;
    PendingPtr request = network.send(
        {.url = server.url}, [](const HttpReply&) { ADD_FAILURE(); },
        [&](std::size_t loaded, std::size_t total) {
            // The report cancels its own request and then goes on, so its captures must outlive
            // the reset.
            request.reset();
            progress = {loaded, total};
        });

    // The comma reports the hang-up and then gives true, which ends the job.
    await<bool>(jobs, [&](auto done) { return jobs.add([&, done] { return server.hungUp && (done(true), true); }); });
    EXPECT_THAT(progress, testing::Pair(4, 9));
}

} // namespace
} // namespace glimmora
