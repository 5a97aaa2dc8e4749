#pragma once

#include "Platform/Clock.h"
#include "Platform/Scope.h"

#include <QObject>
#include <QString>

namespace rovane {

/// What a TV that plays a cast reports back to the phone that sent it.
class CastLink : public QObject {
    Q_OBJECT

public:
    enum class PlayState { Loading, Playing, Paused, Stopped, Ended };

signals:
    void connected(const QString& receiver);
    void connectionCancelled();
    void disconnected();
    void failed(const QString& reason);
    void playStateChanged(CastLink::PlayState state);
    void progressChanged(Duration position, Duration duration);
    void volumeChanged(int percent);
};

/// Casts to a TV on the local network: it finds the receivers, lets the person pick one, and plays an
/// address there from a start position.
class CastingKit : public Service<CastingKit> {
public:
    virtual ~CastingKit() = default;

    /// The receiver's reports reach `link` for as long as it lives.
    virtual void play(const QString& address, Duration start, CastLink& link) = 0;
};

}  // namespace rovane
