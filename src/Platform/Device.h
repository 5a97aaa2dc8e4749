#pragma once

#include "Platform/Scope.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace rovane {

enum class Orientation { Portrait, Landscape };
enum class NetworkKind { None = 0, Mobile = 1, WiFi = 2 };

struct NowPlaying {
    /// The largest side, in points, at which a lock screen shows the artwork: a picture drawn for it needs
    /// no more.
    static constexpr int artworkSide = 320;

    QString title;
    QString artist;
    QString album;
    QImage artwork;
};

/// What happens to the phone. On the desktop the Device menu makes it happen.
class Device : public QObject, public Service<Device> {
    Q_OBJECT

public:
    Orientation orientation() const { return orientation_; }
    /// Turns the interface, unless the rotation filter objects.
    void rotateTo(Orientation orientation);
    void setRotationFilter(std::function<bool(Orientation)> filter) { mayRotate_ = std::move(filter); }

    bool isInBackground() const { return inBackground_; }
    void setInBackground(bool inBackground);

    NetworkKind network() const { return network_; }
    void setNetwork(NetworkKind network);

    bool allowsNotifications() const { return allowsNotifications_; }
    /// The person's answer, from the phone's question or its settings; told even when it is the same.
    void setAllowsNotifications(bool allowed);

    /// What a phone shows on its lock screen while sound plays in the background.
    const std::optional<NowPlaying>& nowPlaying() const { return nowPlaying_; }
    void setNowPlaying(std::optional<NowPlaying> nowPlaying);

signals:
    void nowPlayingChanged();
    void orientationChanged(rovane::Orientation orientation);
    void enteredBackground();
    void enteredForeground();
    void networkChanged(rovane::NetworkKind network);
    void notificationsAnswered(bool allowed);
    void screenshotTaken();
    void linkOpened(const QUrl& link);
    void pushDelivered(const QJsonObject& userInfo);

private:
    Orientation orientation_ = Orientation::Portrait;
    std::function<bool(Orientation)> mayRotate_;
    bool inBackground_ = false;
    NetworkKind network_ = NetworkKind::WiFi;
    bool allowsNotifications_ = true;
    std::optional<NowPlaying> nowPlaying_;
};

}  // namespace rovane
