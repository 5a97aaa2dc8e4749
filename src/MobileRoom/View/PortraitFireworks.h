#pragma once

#include "Ui/PopupSlot.h"

#include <QObject>

namespace rovane {

class MPFireworkContainer;
class MPFireworkTip;
class PortraitChat;

/// The portrait room's fireworks: a lit one waits in the tip with its countdown, explodes over the room when
/// the chat says so, and its reward is shown one card at a time.
class PortraitFireworks : public QObject {
    Q_OBJECT

public:
    PortraitFireworks(PortraitChat& chat, MPFireworkTip& tip, MPFireworkContainer& container);

    void cleanData();

private:
    void explode(const QString& uid);

    MPFireworkTip& tip_;
    MPFireworkContainer& container_;
    PopupSlot rewardCard_;
};

}  // namespace rovane
