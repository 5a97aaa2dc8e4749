#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

namespace rovane {

/// One video ad as the ad tag answers it: the clip to play and how long it runs.
struct VideoAd {
    /// A clip that has not ended this long after its running time has is taken for a broken one.
    static constexpr std::chrono::seconds kOverrun{5};
    /// Longer ads are refused: a room does not give its stream away for more.
    static constexpr std::chrono::seconds kLongest{120};

    QString clip;
    std::chrono::seconds length{};

    /// Nothing unless the reply names a web address for the clip and a running time up to `kLongest`.
    static std::optional<VideoAd> fromReply(const QByteArray& reply);
};

/// The chat server's order of an ad: the tag's template, the kind and, for the countdown kind, its seconds.
struct VideoAdOrder {
    /// The kind that a countdown announces; the others play as soon as they are loaded.
    static constexpr auto kCountdownKind = "B";
    /// The countdown when the order gives none.
    static constexpr qint64 kDefaultDelay = 15;

    QString source;
    QString kind;
    qint64 delay = 0;

    static VideoAdOrder fromCommand(const QJsonObject& command);
    /// A kind is accepted when it is a non-empty run of the room's kinds, such as "AB" of "ABC".
    bool isAccepted(const QString& roomKinds) const { return !kind.isEmpty() && roomKinds.contains(kind); }
    bool isCountdown() const { return kind == kCountdownKind; }
    qint64 countdown() const { return delay <= 0 ? kDefaultDelay : delay; }
};

/// The ad tag's address from the template that the chat server sends: the room, the device, the kind of
/// ad and the room's page on the site (host and path, no scheme) take the place of their placeholders,
/// whatever their letter case. The values go in as they are: the template decides their escaping.
QString videoAdTagAddress(const QString& source, const QString& roomId, const QString& kind,
                          const QString& referrer);

}  // namespace rovane
