#pragma once

#include "sandbox/Server.h"

#include <mutex>
#include <random>

namespace sandbox {

class Sandbox;

/// Makes the sandbox misbehave as networks and servers do: replies come late, break off, fail or carry
/// fields of the wrong type, and streams and chat connections are cut. Off until `start`, and seeded, so
/// that a run can be repeated.
class Chaos : public Disturbance {
public:
    explicit Chaos(Sandbox& sandbox);
    ~Chaos() override;
    Q_DISABLE_COPY_MOVE(Chaos)

    void start(quint32 seed);
    void stop();
    bool isOn() const { return on_; }

    std::optional<rovane::Duration> disturb(const Request& request, Response& response) override;
    bool cutsStream() override;

private:
    /// A value of another type than `value`, or nothing, which removes it.
    std::optional<QJsonValue> mistyped(const QJsonValue& value);
    QJsonValue mistypeWithin(const QJsonValue& value);
    void mistype(Response& response);
    bool chance(double probability);
    void scheduleChatCut();

    Sandbox& sandbox_;
    bool on_ = false;
    quint32 seed_ = 0;
    /// How often each address was asked for, so that its fate depends on the seed and not on the order in
    /// which replies of several connections meet.
    QHash<QString, quint32> asked_;
    std::mt19937 replies_;
    std::mutex streamsMutex_;
    std::mt19937 streams_;
    rovane::Timer chatCut_;
};

}  // namespace sandbox
