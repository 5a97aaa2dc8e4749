#include "sandbox/Chaos.h"

#include "sandbox/ChatServer.h"
#include "sandbox/Sandbox.h"

#include <QJsonDocument>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr double kDelayChance = 0.15;
constexpr double kDropChance = 0.04;
constexpr double kFailureChance = 0.03;
constexpr double kMistypeChance = 0.05;
/// Of each value within a mistyped reply.
constexpr double kValueMistypeChance = 0.15;
/// Of a reply that comes cut short, as a broken proxy hands it on.
constexpr double kTruncateChance = 0.2;
constexpr rovane::Duration kLongestDelay = 8s;
/// A client keeps a few connections to a server, so holding more would stall every other request.
constexpr int kMostHeld = 2;
/// A live stream sends some forty pieces a second: this cuts it about once a minute.
constexpr double kStreamCutChance = 1.0 / 2400;
/// Of the chat commands, and of the frames that carry them.
constexpr double kCommandMistypeChance = 0.05;
constexpr double kFrameFaultChance = 0.02;
constexpr std::array kFrameFaults{FrameFault::CutShort, FrameFault::FalseInflatedSize, FrameFault::Empty,
                                  FrameFault::Oversized};
constexpr rovane::Duration kShortestChatRun = 5s;
constexpr rovane::Duration kLongestChatRun = 90s;
constexpr int kServerError = 500;

}  // namespace

Chaos::Chaos(Sandbox& sandbox) : sandbox_(sandbox), chat_(sandbox.part<ChatServer>()) {}

Chaos::~Chaos() {
    stop();
}

void Chaos::start(quint32 seed) {
    {
        const std::lock_guard lock(streamsMutex_);
        streams_.seed(seed ^ 0x5eed5eedU);
    }
    seed_ = seed;
    asked_.clear();
    said_.clear();
    on_ = true;
    sandbox_.server.setDisturbance(this);
    chat_.setDisturbance(this);
    scheduleChatCut();
}

void Chaos::stop() {
    on_ = false;
    chatCut_.stop();
    sandbox_.server.setDisturbance(nullptr);
    chat_.setDisturbance(nullptr);
}

std::optional<rovane::Duration> Chaos::disturb(const Request& request, Response& response) {
    std::seed_seq seeds{seed_, static_cast<quint32>(qHash(request.target)), asked_[request.target]++};
    replies_.seed(seeds);
    if (chance(kDropChance)) {
        response.broken = true;
        return std::nullopt;
    }
    if (chance(kFailureChance))
        response = chance(0.5) ? Response{.body = "", .contentType = "text/plain", .status = kServerError}
                               : refused("服务器繁忙");
    else if (chance(kMistypeChance))
        mistype(response);
    if (!chance(kDelayChance) || sandbox_.server.repliesHeld() >= kMostHeld)
        return std::nullopt;
    return rovane::Duration(std::uniform_int_distribution<qint64>(1, kLongestDelay.count())(replies_));
}

bool Chaos::cutsStream() {
    const std::lock_guard lock(streamsMutex_);
    return std::bernoulli_distribution(kStreamCutChance)(streams_);
}

QJsonObject Chaos::garble(const QJsonObject& command) {
    const QString name = command["cmdid"].toString();
    std::seed_seq seeds{seed_, static_cast<quint32>(qHash(name)), said_[name]++};
    commands_.seed(seeds);
    if (!chance(kCommandMistypeChance, commands_))
        return command;
    QJsonObject garbled = mistypeWithin(command, commands_).toObject();
    // Kept, so that the command still reaches what handles it.
    garbled["cmdid"] = name;
    return garbled;
}

FrameFault Chaos::faultOfFrame() {
    if (!chance(kFrameFaultChance, commands_))
        return FrameFault::None;
    return kFrameFaults[std::uniform_int_distribution<size_t>(0, kFrameFaults.size() - 1)(commands_)];
}

bool Chaos::chance(double probability, std::mt19937& random) {
    return std::bernoulli_distribution(probability)(random);
}

void Chaos::mistype(Response& response) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonValue changed = mistypeWithin(
        document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), replies_);
    QByteArray body =
        (changed.isObject() ? QJsonDocument(changed.toObject()) : QJsonDocument(changed.toArray()))
            .toJson(QJsonDocument::Compact);
    if (chance(kTruncateChance))
        body.truncate(std::uniform_int_distribution<qsizetype>(0, body.size())(replies_));
    response.body = body;
}

QJsonValue Chaos::mistypeWithin(const QJsonValue& value, std::mt19937& random) {
    if (value.isObject()) {
        QJsonObject object;
        const QJsonObject original = value.toObject();
        for (auto member = original.begin(); member != original.end(); ++member) {
            if (const std::optional<QJsonValue> changed = mistyped(member.value(), random))
                object.insert(member.key(), *changed);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray()) {
            if (const std::optional<QJsonValue> changed = mistyped(item, random))
                array.append(*changed);
        }
        return array;
    }
    return value;
}

std::optional<QJsonValue> Chaos::mistyped(const QJsonValue& value, std::mt19937& random) {
    if (!chance(kValueMistypeChance, random))
        return mistypeWithin(value, random);
    const std::array<QJsonValue, 6> others{
        QJsonValue(),     QJsonValue("0"), QJsonValue(-1),
        QJsonValue(true), QJsonObject(),   QJsonArray{QJsonValue()},
    };
    const size_t pick = std::uniform_int_distribution<size_t>(0, others.size())(random);
    if (pick == others.size())
        return std::nullopt;
    return others[pick].type() == value.type() ? QJsonValue("") : others[pick];
}

void Chaos::scheduleChatCut() {
    replies_.seed(seed_ + static_cast<quint32>(asked_.size()));
    const rovane::Duration run(
        std::uniform_int_distribution<qint64>(kShortestChatRun.count(), kLongestChatRun.count())(replies_));
    chatCut_.startOnce(run, [this] {
        chat_.dropClients();
        scheduleChatCut();
    });
}

}  // namespace sandbox
