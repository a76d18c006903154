/*
 * Runs HTTP requests against a server on the local machine and checks their bytes, headers, form
 * fields and errors. A request is started first and then driven by PollToEnd, which asks IsDone
 * again and again as a game loop would. Status, text and error are read after that. The server
 * runs the handler given to it, so each test decides how fast and with what it replies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

/// Polls as a frame would, and gives the longest single poll.
std::chrono::steady_clock::duration PollToEnd(HttpRequest& request) {
    std::chrono::steady_clock::duration longest{};
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = request.IsDone();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        if (done) break;
        std::this_thread::sleep_for(2ms);
    }
    return longest;
}

TEST(HttpTest, AGetGivesTheBytesWhileEachPollReturnsAtOnce) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // Longer than the 50 ms allowed per poll below, so an IsDone that waited for the reply
        // would be noticed.
        std::this_thread::sleep_for(300ms);
        // The length is passed because the text contains a zero byte, at which a plain C string
        // would end.
        return LoopbackServer::Reply{200, request.method + " " + request.path + std::string("\0\xff", 2)};
    });
    const auto request = HttpRequest::Get(server.Address("/picture?id=7"));
    EXPECT_FALSE(request->IsDone());
    EXPECT_LT(PollToEnd(*request), 50ms);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    // 4 bytes of method and space, 13 of path and query, 2 of binary data.
    EXPECT_EQ(request->Text(), std::string("GET /picture?id=7\0\xff", 19));
}

TEST(HttpTest, AFormPostKeepsItsFieldsInOrderAndSendsItsHeader) {
    const LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{201, "kept"}; });
    // The names are deliberately unsorted, so a sorting container would show. The values hold
    // characters that form encoding must escape, a line break, non-ASCII text and nothing at all.
    const std::vector<HttpField> fields = {
        {"zeta", "last & first = 100%"}, {"alpha", "line\nbreak"}, {"entry.1", "Grüße +"}, {"empty", ""}};
    const auto request =
        HttpRequest::PostForm(server.Address("/form"), fields, {.headers = {{"Authorization", "Key 5"}}});
    PollToEnd(*request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();

    ASSERT_EQ(server.Requests().size(), 1u);
    // Copied out of the server's list. Its header names are looked up in lower case, whatever case
    // they were sent in.
    const LoopbackServer::Request received = server.Requests()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.headers.at("authorization"), "Key 5");
    EXPECT_EQ(received.headers.at("content-type"), "application/x-www-form-urlencoded");
    std::vector<std::pair<std::string, std::string>> expected;
    for (const HttpField& field : fields) expected.emplace_back(field.name, field.value);
    EXPECT_EQ(received.Form(), expected);
}

TEST(HttpTest, FailuresAreToldApartFromRefusals) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // Far beyond the 300 ms timeout of the request that asks for this path.
        if (request.path == "/slow") std::this_thread::sleep_for(1500ms);
        return LoopbackServer::Reply{request.path == "/slow" ? 200 : 503, "busy"};
    });
    const ClosedPort closed;

    // A refusal is a reply: no error, its status, and no success.
    const auto refused = HttpRequest::Get(server.Address("/busy"));
    PollToEnd(*refused);
    EXPECT_EQ(refused->Status(), 503);
    EXPECT_EQ(refused->Error(), "");
    EXPECT_FALSE(refused->Succeeded());

    // Each of these ends without any reply, so the status stays 0 and the error says why. The
    // texts leave out the first letter where its case may vary.
    const std::pair<std::shared_ptr<HttpRequest>, const char*> failures[] = {
        {HttpRequest::Get(closed.Address()), "onnect"},
        {HttpRequest::Get(server.Address("/slow"), {.timeout = 300ms}), "imed out"},
        {HttpRequest::Get("file:///etc/hostname"), "only http and https"},
        {HttpRequest::PostForm("ftp://127.0.0.1/", {}), "only http and https"},
    };
    for (const auto& [request, why] : failures) {
        PollToEnd(*request);
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Status(), 0);
        EXPECT_THAT(request->Error(), HasSubstr(why));
    }
}

}
