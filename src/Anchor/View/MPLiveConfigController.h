#pragma once

#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "Records/Json.h"
#include "Records/RVRoomInfo.h"
#include "Ui/Page.h"

#include <optional>

namespace rovane {

class Button;
class ImageView;
class Label;
class TextField;
class WebImageView;

/// Where an anchor prepares a broadcast: the title, the cover, upright or turned, an announcement on one
/// social platform and the city, then the start.
class MPLiveConfigController : public Page {
public:
    /// The order of the share row, by share target.
    static constexpr std::array kPlatformList{2, 1, 3, 5, 4};

    MPLiveConfigController();
    ~MPLiveConfigController() override;

    bool isHaveBigAvatar() const { return isHaveBigAvatar_; }
    /// 1 upright, 0 turned, as the broadcasting page reads it.
    int orientationType() const { return orientationType_; }
    const std::optional<RVRoomInfo>& roomInfo() const { return roomInfo_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void layoutChildren() override;

private:
    void buildShareRow();
    void loadRoomInfo();
    bool isRoomAvailable(const QString& roomId);
    /// Keeps the reply's room, with the default title where it has none; false for a room without an id.
    bool keepRoom(const Json& reply);
    void setLiveInfo();
    /// The room once more, for a start that found it missing; the start goes on when it comes.
    void loadRoomForStart();
    void closeLiveView();
    void liveModelSelect(Button* chosen);
    void shareTapped(size_t index);

    // The start, in calling order.
    void startPlayBtnClick();
    void editTitle(const QString& title);
    void goLiveController();
    bool checkForAvater();
    bool checkForShare();
    void startLive();

    /// The title edit and the start answer in any order; the anchor is left with what became of the start.
    void titleEditAnswered(const QString& message);
    void startFailed(const QString& message);
    void showStartFailure();

    /// Gives the title field the keyboard once nothing lies over the page.
    void editTitleWhenUncovered();

    void showUploadActionSheet();
    void didFinishedSelectImage(const QImage& image);
    void showCover(const QPixmap& cover);

    void uploadLocation();
    void openLocation();
    void setLocationTitle(const QString& title, bool hintShown);

    ImageView* background_;
    WebImageView* avatar_;
    Label* stateLabel_;
    Label* nicknameLabel_;
    Button* closeBtn_;
    View* preview_;
    ImageView* cover_;
    Button* coverBtn_;
    Button* locationBtn_;
    Label* locationTip_;
    Button* portraitBtn_;
    Button* landscapeBtn_;
    TextField* titleField_;
    View* divider_;
    std::vector<Button*> shareCells_;
    Button* startBtn_;

    std::optional<RVRoomInfo> roomInfo_;
    bool isHaveBigAvatar_ = false;
    /// After a successful upload, the download of the earlier cover has no say any more.
    bool coverUploaded_ = false;
    bool isUploadLocation_ = false;
    int orientationType_ = 1;
    std::optional<size_t> selectedShare_;
    bool titleEditRunning_ = false;
    /// When the title edit's message goes.
    Duration titleMessageEnd_{};
    /// The start's failure, held while the title edit runs.
    std::optional<QString> startFailure_;
    Lifetime coverLoad_{this};
    Lifetime roomLoad_{this};
    Lifetime titleEdit_{this};
    Lifetime startLoad_{this};
    Lifetime startFailureShown_{this};
    Lifetime locationLoad_{this};
    /// The wait for the page to be uncovered; a later one replaces it.
    Lifetime titleEditing_{this};
};

}  // namespace rovane
