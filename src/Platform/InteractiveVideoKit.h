#pragma once

#include "Platform/Scope.h"

#include <QObject>
#include <QString>

class QWidget;

namespace rovane {

/// What the interactive-video layer over a live player tells the room that hosts it.
class InteractiveVideoLayer : public QObject {
    Q_OBJECT

signals:
    /// The layer asks for a page: its red envelope, a link or a picture's link.
    void redPacketLinkOpened(const QString& address);
    void webLinkOpened(const QString& address);
    void pictureLinkOpened(const QString& address);
    /// The layer's own ad begins or ends: the room's player waits meanwhile.
    void adBegan();
    void adEnded();
};

/// The interactive-video kit: a layer that lies over the player of a live room.
class InteractiveVideoKit : public Service<InteractiveVideoKit> {
public:
    struct Setup {
        QString address;
        int videoType = 1;
        bool live = true;
        /// The platform's id of the room.
        QString userId;
    };

    virtual ~InteractiveVideoKit() = default;

    /// The kit's view, a child of `player` that the room places; what it asks reaches `layer`.
    virtual QWidget* makeView(QWidget& player, const Setup& setup, InteractiveVideoLayer& layer) = 0;
};

}  // namespace rovane
