#pragma once

#include "sandbox/ChatServer.h"
#include "sandbox/Server.h"

#include <mutex>
#include <random>

namespace sandbox {

/// Makes the sandbox misbehave as networks and servers do: replies come late, break off, fail or carry
/// fields of the wrong type, streams and chat connections are cut, and chat commands come garbled or in
/// broken frames. Off until `start`, and seeded, so that a run can be repeated.
class Chaos : public Disturbance, public ChatDisturbance {
public:
    explicit Chaos(Sandbox& sandbox);
    ~Chaos() override;
    Q_DISABLE_COPY_MOVE(Chaos)

    void start(quint32 seed);
    void stop();
    bool isOn() const { return on_; }

    std::optional<rovane::Duration> disturb(const Request& request, Response& response) override;
    bool cutsStream() override;
    QJsonObject garble(const QJsonObject& command) override;
    FrameFault faultOfFrame() override;

private:
    /// A value of another type than `value`, or nothing, which removes it.
    static std::optional<QJsonValue> mistyped(const QJsonValue& value, std::mt19937& random);
    static QJsonValue mistypeWithin(const QJsonValue& value, std::mt19937& random);
    void mistype(Response& response);
    bool chance(double probability) { return chance(probability, replies_); }
    static bool chance(double probability, std::mt19937& random);
    void scheduleChatCut();

    Sandbox& sandbox_;
    ChatServer& chat_;
    bool on_ = false;
    quint32 seed_ = 0;
    /// How often each address was asked for, so that its fate depends on the seed and not on the order in
    /// which replies of several connections meet.
    QHash<QString, quint32> asked_;
    std::mt19937 replies_;
    /// How many commands of each name were sent, for the same reason.
    QHash<QString, quint32> said_;
    std::mt19937 commands_;
    std::mutex streamsMutex_;
    std::mt19937 streams_;
    rovane::Timer chatCut_;
};

}  // namespace sandbox
