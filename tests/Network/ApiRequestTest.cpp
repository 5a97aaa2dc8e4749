#include "Account/Model/UserTool.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/ImageLoader.h"
#include "Network/RVNetWorkManager.h"
#include "Support/AppTest.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

namespace rovane {
namespace {

/// Which end each request reached, in order: "success 0", "error 7" or "failure".
class Ends {
public:
    Callbacks callbacks() {
        return {
            .owner = &owner_,
            .success = [this](const Json& reply) { record("success", reply); },
            .error = [this](const Json& reply) { record("error", reply); },
            .failure = [this] { reached += "failure"; },
        };
    }

    QStringList reached;

private:
    void record(const QString& end, const Json& reply) {
        reached += end + ' ' + reply["code"].safeString() + reply["data"]["note"].safeString();
    }

    QObject owner_;
};

/// An API that answers the first request of each connection and keeps the connection open, then closes
/// it at the next request, unanswered, as a server does that drops its idle connections just as a
/// request comes: the request may have been carried out, but its reply never comes.
class ClosingApi {
public:
    ClosingApi() {
        listener_.listen(QHostAddress::LocalHost);
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = listener_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(listener_.serverPort()); }

    /// Each request's method and path, as it came.
    QStringList requests;

private:
    void read(QTcpSocket* socket) {
        QByteArray& received = received_[socket];
        received += socket->readAll();
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QByteArray head = received.first(headEnd);
        const QByteArray lengthField = "content-length: ";
        const qsizetype lengthAt = head.toLower().indexOf(lengthField);
        const qsizetype bodyLength =
            lengthAt < 0 ? 0 : head.mid(lengthAt + lengthField.size()).split('\r').front().toLongLong();
        if (received.size() < headEnd + 4 + bodyLength)
            return;
        received.clear();
        requests += QString::fromLatin1(head.split(' ').mid(0, 2).join(' ').split('?').front());
        if (answered_.contains(socket))
            return socket->abort();
        answered_.insert(socket);
        const QByteArray body = R"({"code": 0})";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body);
    }

    QTcpServer listener_;
    std::map<QTcpSocket*, QByteArray> received_;
    std::set<QTcpSocket*> answered_;
};

class ApiRequestTest : public AppTest {
protected:
    void SetUp() override {
        server.get("echo/{}", [](const sandbox::Request&) { return sandbox::ok(); });
        server.post("echo", [](const sandbox::Request&) { return sandbox::ok(); });
        server.get("note", [this](const sandbox::Request&) {
            return sandbox::ok(QJsonObject{{"note", note}});
        });
        launch();
    }

    void send(const ApiRequest& request) {
        request.send(ends.callbacks());
        drain();
    }

    /// The path and query of the latest request, as they went over the wire.
    QString lastTarget(const QString& part) const { return server.requests(part).back().target; }

    Ends ends;
    QString note = "first";
};

TEST_F(ApiRequestTest, EachArgumentStaysOneSegmentOfThePath) {
    const std::vector<std::pair<QString, QString>> cases{
        {"1024", "1024"},       {"11,12,13", "11,12,13"},       {"a b", "a%20b"},
        {"1+1", "1%2B1"},       {"x/../y", "x%2F..%2Fy"},       {"50%", "50%25"},
        {"a?b#c", "a%3Fb%23c"}, {"房间", "%E6%88%BF%E9%97%B4"},
    };
    for (const auto& [argument, onTheWire] : cases) {
        send(ApiRequest::get("echo/{}", {argument}));
        EXPECT_EQ(lastTarget("echo/").section('?', 0, 0), "/echo/" + onTheWire) << argument.toStdString();
    }
    EXPECT_EQ(ends.reached, QStringList(countOf(cases), "success 0"));

    server.forgetRequests();
    ends.reached.clear();
    for (const char* argument : {".", ".."})
        send(ApiRequest::get("echo/{}", {argument}));
    EXPECT_EQ(ends.reached, QStringList(2, "failure"));
    EXPECT_TRUE(server.requests("echo").empty());
}

TEST_F(ApiRequestTest, FormValuesAreEscapedAndAMissingOneIsLeftOut) {
    send(ApiRequest::post("echo")
             .with("missing", std::optional<QString>())
             .with("empty", "")
             .with("sum", "1+1=2")
             .with("words", "a b&c")
             .with("name", "洛凡"));
    const sandbox::Request request = server.requests("echo").back();
    EXPECT_EQ(request.body, "empty=&sum=1%2B1%3D2&words=a%20b%26c&name=%E6%B4%9B%E5%87%A1");
    EXPECT_EQ(request.query, (sandbox::Fields{{"os", "1"}, {"ver", "1.0.0"}}));
    EXPECT_EQ(request.headers.value("user-agent"), "Rovane Api Client");

    send(ApiRequest::get("echo/{}", {1}).with("ver", "9").with("page", 2));
    EXPECT_EQ(server.requests("echo/").back().query,
              (sandbox::Fields{{"os", "1"}, {"ver", "9"}, {"page", "2"}}));
}

TEST_F(ApiRequestTest, TheCodeChoosesTheEnd) {
    server.get("code/{}", [](const sandbox::Request& request) {
        return request.capture(0) == 0 ? sandbox::ok() : sandbox::refused("no", request.capture(0));
    });
    for (int code : {0, 1, 7, -1})
        send(ApiRequest::get("code/{}", {code}));
    server.override("code/0", sandbox::Response{.body = R"({"message": "no code at all"})"});
    send(ApiRequest::get("code/{}", {0}));
    EXPECT_EQ(ends.reached, (QStringList{"success 0", "error 1", "error 7", "error -1", "success "}));
}

TEST_F(ApiRequestTest, CodeHundredSignsOutWithOneAlertBeforeTheErrorEnds) {
    signIn();
    server.override("note", sandbox::refused("expired", sandbox::kSignInInvalid));
    bool signedInAtTheError = true;
    for (int request = 0; request < 2; ++request) {
        ApiRequest::get("note").send({
            .owner = &RVGlobalObject::shared(),
            .error = [&](const Json&) { signedInAtTheError = RVSession::shared().isLogin(); },
        });
    }
    settle();
    EXPECT_FALSE(signedInAtTheError);
    EXPECT_EQ(textsInSight().filter("登录失效，请重新登录！").size(), 1);
    tap("确定");
    EXPECT_FALSE(shows("登录失效"));
    EXPECT_FALSE(RVSession::shared().isLogin());
}

TEST_F(ApiRequestTest, TheSessionCookieOutlivesARestartButNotASignOut) {
    signIn();
    const QString token = RVSession::shared().user().token;
    restart();
    send(ApiRequest::get("note"));
    EXPECT_EQ(server.requests("note").back().cookies.value("session"), token);

    RVSession::shared().resetUserData();
    send(ApiRequest::get("note"));
    EXPECT_FALSE(server.requests("note").back().cookies.contains("session"));
    restart();
    send(ApiRequest::get("note"));
    EXPECT_FALSE(server.requests("note").back().cookies.contains("session"));
}

TEST_F(ApiRequestTest, AStartAfterASignInWhoseUserWasNeverStoredSendsNoSessionCookie) {
    // The cookie is stored as the reply comes, the user only once it has been read: a process that dies in
    // between leaves the one without the other.
    UserTool::loginWithAccount("demo", sandbox::kDemoPassword, {.owner = &RVGlobalObject::shared()});
    drain();
    ASSERT_FALSE(RVSession::shared().isLogin());
    server.forgetRequests();
    restart();
    send(ApiRequest::get("note"));
    EXPECT_FALSE(RVSession::shared().isLogin());
    for (const sandbox::Request& request : server.requests())
        EXPECT_FALSE(request.cookies.contains("session")) << request.target.toStdString();
}

TEST_F(ApiRequestTest, DownloadsFromOutsideTheApiSendAndKeepNoCookie) {
    server.get("outside/{}", [](const sandbox::Request&) {
        return sandbox::Response{
            .body = "PK", .contentType = "application/zip", .headers = {{"Set-Cookie", "seen=1; Path=/"}}};
    });
    signIn();
    // One after another, so that a cookie kept from the first would go with the second.
    QObject owner;
    for (const char* name : {"skin.zip", "again.zip"}) {
        RVNetWorkManager::shared().getOther(server.baseUrl() + "/outside/" + name, {}, {.owner = &owner});
        drain();
    }
    for (const char* name : {"cover.png", "avatar.png"}) {
        ImageLoader::shared().load(server.baseUrl() + "/outside/" + name, {}, &owner, [](const WebImage&) {});
        drain();
    }
    for (const sandbox::Request& request : server.requests("outside"))
        EXPECT_TRUE(request.cookies.isEmpty()) << request.target.toStdString();
    send(ApiRequest::get("note"));
    EXPECT_EQ(server.requests("note").back().cookies,
              (sandbox::Fields{{"session", RVSession::shared().user().token}}));
}

TEST_F(ApiRequestTest, AReplyLargerThanAnyTheApiSendsFails) {
    constexpr qsizetype kLargest = 16 << 20;
    const qsizetype frame = sandbox::ok(QJsonObject{{"note", ""}}).body.size();
    const auto replyOfSize = [frame](qsizetype size) {
        sandbox::Response reply = sandbox::ok(QJsonObject{{"note", QString(size - frame, 'x')}});
        // Of a kind that travels as it is: the way a text reply is compressed on cannot hold so much.
        reply.contentType = "application/octet-stream";
        return reply;
    };
    for (const qsizetype size : {kLargest, kLargest + 1, 4 * kLargest}) {
        server.override("note", replyOfSize(size));
        send(ApiRequest::get("note"));
        server.restore("note");
    }
    ASSERT_EQ(ends.reached.size(), 3);
    EXPECT_EQ(ends.reached[0].size(), QString("success 0").size() + kLargest - frame)
        << "the largest is read";
    EXPECT_EQ(ends.reached.sliced(1), QStringList(2, "failure"));
}

TEST_F(ApiRequestTest, WhatHearsOfASignOutSendsNoCookieOfTheUserWhoLeft) {
    signIn();
    send(ApiRequest::get("note"));
    ASSERT_TRUE(server.requests("note").back().cookies.contains("session"));

    QObject hearing;
    QObject::connect(&RVSession::shared(), &RVSession::userChanged, &hearing,
                     [this] { ApiRequest::get("note").send(ends.callbacks()); });
    RVSession::shared().resetUserData();
    drain();
    EXPECT_FALSE(server.requests("note").back().cookies.contains("session"));
}

TEST_F(ApiRequestTest, TheReplyCacheAnswersFirstAndKeepsOnlySuccess) {
    send(ApiRequest::get("note").with("page", 1).cached());
    EXPECT_EQ(ends.reached, QStringList{"success 0first"});

    note = "second";
    send(ApiRequest::get("note").with("page", 2).cached());
    EXPECT_EQ(ends.reached, (QStringList{"success 0first", "success 0first", "success 0second"}));

    ends.reached.clear();
    server.override("note", sandbox::refused("busy"));
    send(ApiRequest::get("note").cached());
    send(ApiRequest::get("note").cached());
    EXPECT_EQ(ends.reached, (QStringList{"success 0second", "error 1", "success 0second", "error 1"}));

    ends.reached.clear();
    send(ApiRequest::get("note"));
    EXPECT_EQ(ends.reached, QStringList{"error 1"});
}

TEST_F(ApiRequestTest, ASilentRequestTakesAnyReply) {
    server.override("note", sandbox::refused("busy", 5));
    send(ApiRequest::get("note").silent());
    EXPECT_EQ(ends.reached, QStringList{"success 5"});
    EXPECT_EQ(server.requests("note").back().headers.value("user-agent"), "Rovane");
}

TEST_F(ApiRequestTest, AnUploadIsMultipart) {
    server.post("upload", [](const sandbox::Request&) { return sandbox::ok(); });
    const QByteArray jpeg("\xff\xd8\xff\xe0 not really a picture \xff\xd9", 28);
    send(ApiRequest::post("upload").with("identity", "suggest").withJpeg("userAdvice.jpg", jpeg));

    const sandbox::Request request = server.requests("upload").back();
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data"));
    EXPECT_EQ(request.form.value("identity"), "suggest");
    const sandbox::Upload file = request.files.value("file");
    EXPECT_EQ(file.fileName, "userAdvice.jpg");
    EXPECT_EQ(file.contentType, "image/jpeg");
    EXPECT_EQ(file.bytes, jpeg);
    EXPECT_TRUE(request.query.isEmpty());
    EXPECT_EQ(ends.reached, QStringList{"success 0"});
}

TEST_F(ApiRequestTest, NoServerATimeOutOrAReplyThatIsNotJsonFails) {
    server.override("note", sandbox::Response{.body = "<html>busy</html>", .contentType = "text/html"});
    send(ApiRequest::get("note"));
    server.override("note", sandbox::Response{.body = "[1, 2]"});
    send(ApiRequest::get("note"));
    server.override("note", sandbox::Response{.status = 502});
    send(ApiRequest::get("note"));
    server.drop("note");
    send(ApiRequest::get("note"));
    EXPECT_EQ(ends.reached, QStringList(4, "failure"));

    ends.reached.clear();
    server.hold("echo");
    ApiRequest::get("echo/{}", {1}).send(ends.callbacks());
    ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 1; }));
    advance(5s);
    EXPECT_TRUE(ends.reached.isEmpty());
    advance(1s);
    EXPECT_EQ(ends.reached, QStringList{"failure"});
    server.release("echo");
    drain();
    EXPECT_EQ(ends.reached, QStringList{"failure"});

    ends.reached.clear();
    Device::shared().setNetwork(NetworkKind::None);
    send(ApiRequest::get("note"));
    Device::shared().setNetwork(NetworkKind::WiFi);
    server.stop();
    send(ApiRequest::get("note"));
    EXPECT_EQ(ends.reached, QStringList(2, "failure"));
}

TEST_F(ApiRequestTest, APostWhoseConnectionClosesUnansweredIsNotSentAgain) {
    ClosingApi api;
    Scope elsewhere;
    elsewhere.provide<RVAPIConfig>(QJsonObject{{"apiBaseUrl", api.address()}, {"baseUrl", api.address()}});
    send(ApiRequest::get("note"));
    send(ApiRequest::post("echo"));
    EXPECT_EQ(api.requests, (QStringList{"GET /note", "POST /echo"})) << "a purchase would be made twice";
    EXPECT_EQ(ends.reached, (QStringList{"success 0", "failure"}));

    ends.reached.clear();
    api.requests.clear();
    send(ApiRequest::get("note"));
    send(ApiRequest::get("note"));
    EXPECT_EQ(api.requests, QStringList(3, "GET /note")) << "what only reads may go again";
    EXPECT_EQ(ends.reached, QStringList(2, "success 0"));
}

TEST_F(ApiRequestTest, AFailingReplyEndsOnceWhateverCutsItShort) {
    // Qt hands over a reply's status, its error and its end one after another: a time-out or a lost
    // network that falls between them must not make it report a second error.
    using Moment = std::function<void(QNetworkReply*, const Action&)>;
    const std::vector<std::pair<const char*, Moment>> moments{
        {"status",
         [](QNetworkReply* reply, const Action& action) {
             QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, action);
         }},
        {"error",
         [](QNetworkReply* reply, const Action& action) {
             QObject::connect(reply, &QNetworkReply::errorOccurred, reply, action);
         }},
    };
    const std::vector<std::pair<const char*, Action>> interruptions{
        {"the time-out", [this] { clock.advance(6s); }},
        {"the network going", [] { Device::shared().setNetwork(NetworkKind::None); }},
    };
    for (const auto& [moment, at] : moments) {
        for (const auto& [interruption, interrupt] : interruptions) {
            for (const sandbox::Response& reply :
                 {sandbox::Response{.body = "busy", .status = 502}, sandbox::Response{.broken = true}}) {
                server.override("note", reply);
                ApiRequest::get("note").send(ends.callbacks());
                for (QNetworkReply* running : RVNetWorkManager::shared().findChildren<QNetworkReply*>())
                    at(running, interrupt);
                drain();
                Device::shared().setNetwork(NetworkKind::WiFi);
                EXPECT_EQ(ends.reached, QStringList{"failure"}) << interruption << " after the " << moment;
                ends.reached.clear();
            }
        }
    }
}

TEST_F(ApiRequestTest, CancellingMatchesTheCurrentEnvironmentsBase) {
    server.hold("echo");
    ApiRequest::get("echo/{}", {1}).send(ends.callbacks());
    ApiRequest::get("echo/{}", {2}).send(ends.callbacks());
    ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 2; }));

    RVNetWorkManager& network = RVNetWorkManager::shared();
    network.cancelRequestWithURL("echo/1");
    ASSERT_TRUE(waitUntil([&] { return network.requestsRunning() == 1; }));
    EXPECT_EQ(ends.reached, QStringList{"failure"});
    network.cancelRequestWithURL(RVAPIConfig::shared().apiBaseUrl() + "/echo");
    ASSERT_TRUE(waitUntil([&] { return network.requestsRunning() == 0; }));
    EXPECT_EQ(ends.reached, QStringList(2, "failure"));
    server.release("echo");
}

TEST_F(ApiRequestTest, ARawRequestHandsOverTheBodyAsItCame) {
    server.get("page.html", [](const sandbox::Request&) {
        return sandbox::Response{.body = "<p>你好</p>", .contentType = "text/html"};
    });
    QObject owner;
    QByteArray body;
    RVNetWorkManager::shared().getOther(
        server.baseUrl() + "/page.html", {{"from", "rovane"}},
        {.owner = &owner, .success = [&](const QByteArray& got) { body = got; }});
    drain();
    EXPECT_EQ(QString::fromUtf8(body), "<p>你好</p>");
    EXPECT_EQ(server.requests("page.html").back().query, (sandbox::Fields{{"from", "rovane"}}));

    bool failed = false;
    RVNetWorkManager::shared().getOther("file:///etc/passwd", {},
                                        {.owner = &owner,
                                         .success = [&](const QByteArray& got) { body = got; },
                                         .failure = [&] { failed = true; }});
    drain();
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace rovane
