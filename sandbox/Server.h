#pragma once

#include "Platform/Clock.h"
#include "sandbox/Http.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

/// What makes the server misbehave on purpose, as real networks and servers do.
class Disturbance {
public:
    virtual ~Disturbance() = default;
    /// On the main thread, for each reply that no test rule decides: may change it, and says how long it
    /// is held back.
    virtual std::optional<rovane::Duration> disturb(const Request& request, Response& response) = 0;
    /// On a stream's own thread, before each piece: whether the stream breaks off there.
    virtual bool cutsStream() = 0;
};

/// The HTTP server, on loopback. Connections are served by threads of their own, but every route runs
/// on the main thread, so the world needs no locks and a test can reach into it.
class Server : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<Response(const Request&)>;
    using StreamHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Server();
    ~Server() override;

    /// Takes the port, or any free one for 0. False when it is in use.
    bool bind(int port);
    /// Call once all streams have been added.
    void start();
    void stop();
    QString baseUrl() const { return QString("http://127.0.0.1:%1").arg(port_); }

    /// A path such as "static/v2.1/gifts/{}.json"; each "{}" matches within one segment.
    void get(const QString& path, Handler handler) {
        routes_.push_back({"GET", patternOf(path), std::move(handler)});
    }
    void post(const QString& path, Handler handler) {
        routes_.push_back({"POST", patternOf(path), std::move(handler)});
    }
    /// For long replies. The handler runs on the connection's thread: it must leave the world alone, and
    /// end soon after `isStopping`. Its requests are not logged.
    void stream(const std::string& regularExpression, StreamHandler handler);
    bool isStopping() const { return stopping_; }
    /// For stream handlers: whether to break off now, as a failing network would.
    bool cutsStream() const {
        Disturbance* disturbance = disturbance_;
        return disturbance && disturbance->cutsStream();
    }
    /// None by default. Set it before streams run, and keep it alive while the server serves.
    void setDisturbance(Disturbance* disturbance) { disturbance_ = disturbance; }

    // Controls for tests. Each applies to the paths that contain `part`, until `restore`.

    void override(const QString& part, Handler handler) { rules_.push_back({part, std::move(handler)}); }
    void override(const QString& part, const Response& response);
    void drop(const QString& part) { override(part, Response{.broken = true}); }
    /// The route runs at once; its reply waits until `release`, or for that long. A stream that is held
    /// begins once it is released.
    void hold(const QString& part) { rules_.push_back({part, {}, rovane::Duration::max()}); }
    void delay(const QString& part, rovane::Duration duration) { rules_.push_back({part, {}, duration}); }
    /// Sends the held replies, and restores.
    void release(const QString& part);
    void restore(const QString& part);
    /// The replies held, streams aside: what the client still waits for from the routes.
    int repliesHeld() const {
        return int(std::ranges::count_if(held_, [](const auto& entry) { return !entry.second.isStream; }));
    }
    /// Connections, streams among them, that a thread serves now, and those that wait for a free thread.
    int connectionsServed() const { return connectionsServed_; }
    int connectionsWaiting() const { return connectionsWaiting_; }

    /// The latest requests whose path contains `part`, oldest first.
    std::vector<Request> requests(const QString& part = {}) const;
    void forgetRequests() { log_.clear(); }

signals:
    void requested(const sandbox::Request& request);

private:
    struct Route {
        QString method;
        QRegularExpression pattern;
        Handler handler;
    };
    struct Rule {
        QString part;
        Handler handler;
        std::optional<rovane::Duration> delay;
    };
    struct Held {
        QString path;
        rovane::Action send;
        bool isStream = false;
    };
    using Reply = std::function<void(const Response&)>;

    static QRegularExpression patternOf(const QString& path);

    void serve(const httplib::Request& in, httplib::Response& out);
    /// On a stream's thread: waits while a test holds the stream. False when the server stops first.
    bool waitWhileHeld(const QString& path);
    void answer(const Request& request, const Reply& reply);
    Response route(Request request) const;

    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::atomic<bool> stopping_ = false;
    std::atomic<Disturbance*> disturbance_ = nullptr;
    std::atomic<int> connectionsServed_ = 0;
    std::atomic<int> connectionsWaiting_ = 0;
    int port_ = 0;
    std::vector<Route> routes_;
    std::vector<Rule> rules_;
    std::map<int, Held> held_;
    int nextHeld_ = 0;
    std::deque<Request> log_;
};

}  // namespace sandbox
