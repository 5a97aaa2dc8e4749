#pragma once

#include "Records/Json.h"
#include "Room/Model/RoomShare.h"
#include "Room/View/RVScreenShootView.h"
#include "Web/Model/RVShareTool.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace rovane {

/// How the two rooms share: through the share sheet from the share button, the full-screen player's
/// sheet, the activity pages' share events and the card that a screenshot brings up. Each outcome shows
/// its tip and is counted, and each share that starts is reported to the platform.
class RoomSharing : public QObject {
public:
    /// What differs between the rooms.
    struct Texts {
        RoomShareKind kind;
        /// Of "share_live": "…-开始", "…-复制成功", "…-举报成功", "…-分享成功".
        QString sheetLabel;
        /// The same for a share from the full-screen player.
        QString fullScreenShareLabel;
        /// Counts the screenshot card's shares.
        QString screenshotEvent;
        /// Counts the taps of the room's share button.
        QString shareButtonEvent;
    };
    static Texts gameRoom();
    static Texts portraitRoom();

    /// `page` is what a screenshot renders.
    RoomSharing(View& page, Texts texts);
    ~RoomSharing() override;

    void showShareView();
    /// The room's share button.
    void shareTapped();
    void videoPlayerFullShareClick();
    /// An activity page's share event: the sheet, or straight to the target the page names.
    void showShareWithContent(const Json& content, bool direct);
    /// While the room is in sight, a screenshot brings up the card.
    void setWatchesScreenshots(bool watches);
    void userDidTakeScreenshot();
    /// The cards do not survive a rotation.
    void removeScreenshotCards();

private:
    RVShareContent roomContent() const;
    void tellOutcome(ShareType type, int state, const QString& label, const QString& shareLabel) const;

    View& page_;
    Texts texts_;
    /// Each screenshot adds a card over those before it.
    std::vector<QPointer<RVScreenShootView>> shootViews_;
    QMetaObject::Connection screenshots_;
};

}  // namespace rovane
