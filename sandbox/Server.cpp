#include "sandbox/Server.h"

#include <QUrlQuery>

#include <httplib.h>

#include <future>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";
/// A stream keeps its thread for as long as it plays, and one whose picture is still being made waits
/// in it: the replies need threads besides.
constexpr size_t kThreads = 64;
constexpr size_t kLongestLog = 2000;

Fields parseFields(QString text) {
    Fields fields;
    for (const auto& [name, value] : QUrlQuery(text.replace('+', ' ')).queryItems(QUrl::FullyDecoded))
        fields[name] = value;
    return fields;
}

Request translate(const httplib::Request& in) {
    const QString target = QString::fromStdString(in.target);
    Request request{
        .method = QString::fromStdString(in.method),
        .target = target,
        .path = QString::fromStdString(in.path).mid(1),
        .query = parseFields(target.section('?', 1)),
        .body = QByteArray::fromStdString(in.body),
    };
    for (const auto& [name, value] : in.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    for (const QString& cookie : request.headers.value("cookie").split("; ", Qt::SkipEmptyParts))
        request.cookies[cookie.section('=', 0, 0)] = cookie.section('=', 1);
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        request.form = parseFields(QString::fromStdString(in.body));
    for (const auto& [name, part] : in.files) {
        if (part.filename.empty())
            request.form[name.c_str()] = QString::fromStdString(part.content);
        else
            request.files[name.c_str()] = {part.filename.c_str(), part.content_type.c_str(),
                                           QByteArray::fromStdString(part.content)};
    }
    return request;
}

/// The request with its body read. The server's own reading refuses a form above 8 KB, and the platform
/// takes a letter of any length.
httplib::Request withContent(const httplib::Request& in, const httplib::ContentReader& reader) {
    httplib::Request whole = in;
    if (!in.is_multipart_form_data()) {
        reader([&whole](const char* data, size_t length) {
            whole.body.append(data, length);
            return true;
        });
        return whole;
    }
    httplib::MultipartFormDataItems parts;
    reader(
        [&parts](const httplib::MultipartFormData& part) {
            parts.push_back(part);
            return true;
        },
        [&parts](const char* data, size_t length) {
            parts.back().content.append(data, length);
            return true;
        });
    for (httplib::MultipartFormData& part : parts)
        whole.files.emplace(part.name, std::move(part));
    return whole;
}

/// The connections' threads, which count the connections that they serve and those that wait for one.
class CountingPool : public httplib::ThreadPool {
public:
    CountingPool(std::atomic<int>& serving, std::atomic<int>& waiting)
        : ThreadPool(kThreads), serving_(serving), waiting_(waiting) {}

    void enqueue(std::function<void()> job) override {
        ++waiting_;
        ThreadPool::enqueue([this, job = std::move(job)] {
            --waiting_;
            ++serving_;
            job();
            --serving_;
        });
    }

private:
    std::atomic<int>& serving_;
    std::atomic<int>& waiting_;
};

void write(const Response& response, httplib::Response& out) {
    out.status = response.status;
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        out.set_header(name.toStdString(), value.toStdString());
    if (response.broken)
        out.set_content_provider(1024, kJsonType, [](size_t, size_t, httplib::DataSink&) { return false; });
    else
        out.set_content(response.body.toStdString(), response.contentType.toStdString());
}

}  // namespace

Server::Server() : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [this] { return new CountingPool(connectionsServed_, connectionsWaiting_); };
    // An idle connection that is kept open would hold a thread, and hold up stopping.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    http_->set_tcp_nodelay(true);
    // The default lets a second sandbox share the port, and so take half of the requests.
    http_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

Server::~Server() {
    stop();
}

bool Server::bind(int port) {
    port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    return port_ > 0;
}

void Server::start() {
    const auto serveAny = [this](const httplib::Request& in, httplib::Response& out) { serve(in, out); };
    const auto serveReading = [this](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& reader) {
        serve(withContent(in, reader), out);
    };
    http_->Get(".*", serveAny).Post(".*", serveReading);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running())
        std::this_thread::yield();
}

void Server::stop() {
    stopping_ = true;
    http_->stop();
    if (listener_.joinable())
        listener_.join();
}

void Server::stream(const std::string& regularExpression, StreamHandler handler) {
    http_->Get(regularExpression,
               [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
                   if (waitWhileHeld(QString::fromStdString(in.path).mid(1)))
                       handler(in, out);
                   else
                       write({.broken = true}, out);
               });
}

bool Server::waitWhileHeld(const QString& path) {
    const auto promise = std::make_shared<std::promise<void>>();
    std::future<void> released = promise->get_future();
    QMetaObject::invokeMethod(this, [this, path, promise] {
        const bool holds = std::ranges::any_of(rules_, [&](const Rule& rule) {
            return path.contains(rule.part) && rule.delay == rovane::Duration::max();
        });
        if (!holds)
            return promise->set_value();
        held_[nextHeld_++] = {.path = path, .send = [promise] { promise->set_value(); }, .isStream = true};
    });
    while (released.wait_for(20ms) != std::future_status::ready) {
        if (stopping_)
            return false;
    }
    return true;
}

void Server::override(const QString& part, const Response& response) {
    override(part, [response](const Request&) { return response; });
}

void Server::release(const QString& part) {
    restore(part);
    std::erase_if(held_, [&](const auto& entry) {
        const bool matches = entry.second.path.contains(part);
        if (matches)
            entry.second.send();
        return matches;
    });
}

void Server::restore(const QString& part) {
    std::erase_if(rules_, [&](const Rule& rule) { return rule.part == part; });
}

std::vector<Request> Server::requests(const QString& part) const {
    std::vector<Request> found;
    std::ranges::copy_if(log_, std::back_inserter(found),
                         [&](const Request& request) { return request.path.contains(part); });
    return found;
}

QRegularExpression Server::patternOf(const QString& path) {
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(path).replace("\\{\\}", "([^/]*)")));
}

void Server::serve(const httplib::Request& in, httplib::Response& out) {
    const auto promise = std::make_shared<std::promise<Response>>();
    std::future<Response> future = promise->get_future();
    QMetaObject::invokeMethod(this, [this, promise, request = translate(in)] {
        answer(request, [promise](const Response& response) { promise->set_value(response); });
    });
    while (future.wait_for(20ms) != std::future_status::ready) {
        if (stopping_)
            return write({.broken = true}, out);
    }
    write(future.get(), out);
}

void Server::answer(const Request& request, const Reply& reply) {
    log_.push_back(request);
    if (log_.size() > kLongestLog)
        log_.pop_front();
    emit requested(request);

    Handler handler = [this](const Request& unclaimed) { return route(unclaimed); };
    std::optional<rovane::Duration> delay;
    bool ruled = false;
    for (const Rule& rule : rules_) {
        if (!request.path.contains(rule.part))
            continue;
        ruled = true;
        handler = rule.handler ? rule.handler : handler;
        delay = rule.delay ? rule.delay : delay;
    }

    Response response;
    try {
        response = handler(request);
    } catch (const Refusal& refusal) {
        response = refused(refusal.message, refusal.code);
    }
    if (Disturbance* disturbance = disturbance_; disturbance && !ruled)
        delay = disturbance->disturb(request, response);
    if (!delay)
        return reply(response);

    const int id = nextHeld_++;
    held_[id] = {request.path, [reply, response] { reply(response); }};
    if (*delay != rovane::Duration::max()) {
        rovane::Clock::after(*delay, this, [this, id] {
            if (const auto entry = held_.extract(id))
                entry.mapped().send();
        });
    }
}

Response Server::route(Request request) const {
    // Matched as it was sent, so that an escaped "/" stays within its segment.
    const QString sentPath = request.target.section('?', 0, 0).mid(1);
    for (const Route& route : routes_) {
        const QRegularExpressionMatch match = route.pattern.match(sentPath);
        if (route.method == request.method && match.hasMatch()) {
            for (const QString& capture : match.capturedTexts().mid(1))
                request.captures += QUrl::fromPercentEncoding(capture.toUtf8());
            return route.handler(request);
        }
    }
    return {.body = "No such route", .contentType = "text/plain", .status = 404};
}

}  // namespace sandbox
