#pragma once

#include "sandbox/Server.h"
#include "sandbox/World.h"

namespace sandbox {

/// A local stand-in for the platform's servers, with its state in memory.
class Sandbox {
public:
    Sandbox() = default;
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// On that port, or any free one for 0. False when the port is in use.
    bool start(int port = 0);

    World world;
    Server server;
    /// A client configuration that points here.
    QJsonObject clientSettings;
    /// Tells the person at the terminal what a phone would show, such as a verification code.
    std::function<void(const QString& line)> announce = [](const QString&) {};
    /// Tells what the client's own screen shows already, such as a picture code: only a script that drives
    /// the client needs it.
    std::function<void(const QString& line)> announceShown = [this](const QString& line) { announce(line); };

    /// A feature's own state or server, made on first use; its constructor may take the sandbox.
    template <class T>
    T& part() {
        if (T* existing = parts_.find<T>())
            return *existing;
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Sandbox&>)
            return parts_.emplace<T>(*this);
        else
            return parts_.emplace<T>();
    }

private:
    rovane::ObjectSet parts_;
};

}  // namespace sandbox
