#include "Anchor/View/MPLiveConfigController.h"

#include "Account/Model/UserTool.h"
#include "Anchor/Model/MPLiveModel.h"
#include "Anchor/Model/Placemark.h"
#include "Anchor/Model/RVStreamManager.h"
#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPLiveController.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/ImageLoader.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Platform/Clock.h"
#include "Platform/Device.h"
#include "Platform/ImagePicker.h"
#include "Platform/LocationKit.h"
#include "Platform/SystemOpener.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomShare.h"
#include "Ui/ActionSheet.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"
#include "Ui/TextField.h"
#include "Web/Model/RVShareTool.h"

#include <QBuffer>
#include <QPointer>

namespace rovane {

namespace looks = AnchorStyles::LiveConfig;

namespace {

constexpr int kCoverJpegQuality = 80;
constexpr Duration kAfterPicker = 500ms;
constexpr auto kLocationOff = "位置关闭";

QString shareName(int platform) {
    static const QStringList names{"", "朋友圈", "微信好友", "QQ好友", "QQ空间", "微博"};
    return names.value(platform);
}

QString shareIconBase(int platform) {
    switch (platform) {
    case 1:
        return "ic_start_share_wechatmoment";
    case 2:
        return "ic_start_share_wechat";
    case 3:
        return "ic_start_share_qq";
    case 4:
        return "ic_start_share_qzone";
    case 5:
        return "ic_start_share_weibo";
    default:
        return {};
    }
}

Button* orientationButton(View& page, const QString& title, const QString& picture) {
    auto* button = page.add<Button>(title, AnchorStyles::liveCategory);
    button->setPicture(picture + "_normal");
    button->setPicture(picture + "_highlight", Button::Selected);
    button->setTitleColor(Colors::textOnDark, Button::Selected);
    button->setPicturePosition(Button::PicturePosition::Left, 6);
    return button;
}

}  // namespace

MPLiveConfigController::MPLiveConfigController()
    : Page(Colors::videoGround),
      background_(add<ImageView>("bg_startpage", ContentMode::Fill)),
      avatar_(add<WebImageView>()),
      stateLabel_(add<Label>("准备直播", AnchorStyles::liveState)),
      nicknameLabel_(add<Label>("昵称", AnchorStyles::liveHint)),
      closeBtn_(add<Button>(Icon{"ic_live_close", "关闭"})),
      preview_(add<View>()),
      cover_(add<ImageView>(QString(), ContentMode::Fill)),
      coverBtn_(add<Button>(Icon{"ic_uploadphoto", "上传封面"})),
      locationBtn_(add<Button>("未知", AnchorStyles::onPicture)),
      locationTip_(add<Label>("开启定位可以上热门", AnchorStyles::locationTip, Qt::AlignCenter)),
      portraitBtn_(orientationButton(*this, "竖屏直播", "ic_portrait")),
      landscapeBtn_(orientationButton(*this, "横屏直播", "ic_landscape")),
      titleField_(add<TextField>("请输入直播标题", AnchorStyles::liveTitleField)),
      divider_(add<View>(Colors::withAlpha(AnchorStyles::unselectedGrey, 128))),
      startBtn_(add<Button>(Icon{"btn_config_start_live", "开始直播"})) {
    setStatusBarStyle(StatusBarStyle::Hidden);
    setSwipeBackWidth(0);
    avatar_->setCornerRadius(AnchorStyles::headerAvatarSide / 2.0);
    avatar_->setClipsToCorners(true);
    avatar_->setBorder(AnchorStyles::avatarBorder, 1);
    nicknameLabel_->setBold();
    stateLabel_->setBold();
    cover_->setCornerRadius(6);
    cover_->setClipsToCorners(true);
    titleField_->setTextColor(Colors::textOnDark, AnchorStyles::titlePlaceholder);
    locationBtn_->setPicture("home_rec_location");
    locationBtn_->setPicturePosition(Button::PicturePosition::Left, 2);
    locationTip_->setBackground(Colors::black(0.4));
    locationTip_->setCornerRadius(10);
    locationTip_->hide();
    portraitBtn_->setSelected(true);
    buildShareRow();

    closeBtn_->onClick([this] { closeLiveView(); });
    coverBtn_->onClick([this] { showUploadActionSheet(); });
    locationBtn_->onClick([this] { openLocation(); });
    portraitBtn_->onClick([this] { liveModelSelect(portraitBtn_); });
    landscapeBtn_->onClick([this] { liveModelSelect(landscapeBtn_); });
    startBtn_->onClick([this] { startPlayBtnClick(); });
    // A tap beside the title puts the keyboard away.
    onTap([this] { titleField_->endEditing(); });
    connect(&Device::shared(), &Device::enteredForeground, this, [this] { uploadLocation(); });
}

MPLiveConfigController::~MPLiveConfigController() {
    // The city is only wanted while the page is there.
    LocationKit::shared().stop();
}

void MPLiveConfigController::buildShareRow() {
    for (size_t index = 0; index < kPlatformList.size(); ++index) {
        const QString base = shareIconBase(kPlatformList[index]);
        auto* cell = add<Button>(Icon{base + "_normal", "分享到" + shareName(kPlatformList[index])});
        cell->setPicture(base + "_highlight", Button::Selected);
        cell->setPictureSize({24, 24});
        cell->onClick([this, index] { shareTapped(index); });
        shareCells_.push_back(cell);
    }
}

void MPLiveConfigController::viewDidLoad() {
    loadRoomInfo();
    // The phone asks one question at a time, in the order they were put: the city, then the camera and the
    // microphone. A refusal's alert only informs: the page stays, and so does its start.
    uploadLocation();
    const auto answered = [self = QPointer(this)](const QString& refusal, const QString& advice) {
        return [self, refusal, advice] {
            if (!refusal.isEmpty())
                CommonFunc::showAlert(refusal, advice);
            if (self)
                self->editTitleWhenUncovered();
        };
    };
    RVStreamManager::shared().requestUserAuthAudio(
        answered("麦克风被禁用", "请在iPhone的“设置-隐私-麦克风”中允许访问你的麦克风。"),
        answered("相机被禁用", "请在iPhone的“设置-隐私-相机”中允许访问你的相机。"), answered({}, {}));
}

void MPLiveConfigController::viewDidAppear() {
    editTitleWhenUncovered();
}

void MPLiveConfigController::editTitleWhenUncovered() {
    // A question or an alert takes the keyboard while it shows; the title has it back once they are gone.
    titleEditing_.reset();
    Screen::current().whenNoPopup(titleEditing_.context(), [this] { titleField_->beginEditing(); });
}

void MPLiveConfigController::viewWillDisappear() {
    titleEditing_.reset();
    titleField_->endEditing();
}

void MPLiveConfigController::layoutChildren() {
    place(background_).fill();
    place(avatar_).size(AnchorStyles::headerAvatarSide, AnchorStyles::headerAvatarSide).left(10).top(20);
    place(nicknameLabel_).rightOf(avatar_, 5).alignTop(avatar_).size(180, 18);
    place(stateLabel_).alignLeft(nicknameLabel_).below(nicknameLabel_).size(100, 20);
    place(closeBtn_).size(36, 36).top(20).right(8);
    place(preview_).fillWidth().top(looks::bandTop).height(looks::bandHeight);
    place(coverBtn_).size(looks::coverSize.width(), looks::coverSize.height()).alignTop(preview_).left(20);
    place(cover_).cover(coverBtn_);
    place(titleField_).alignTop(preview_).rightOf(coverBtn_, 25).right(20).height(30);
    place(locationBtn_).alignLeft(titleField_).alignBottom(coverBtn_).height(20);
    place(locationTip_).rightOf(locationBtn_, 6).alignBottom(coverBtn_).size(110, 20);
    place(portraitBtn_)
        .size(looks::orientationSize.width(), looks::orientationSize.height())
        .alignBottom(preview_)
        .left(10);
    place(landscapeBtn_)
        .size(looks::orientationSize.width(), looks::orientationSize.height())
        .alignBottom(preview_)
        .rightOf(portraitBtn_, 40);
    place(divider_).fillWidth(10).below(preview_, 10).height(1);
    const double cellWidth = (width() - 40) / double(shareCells_.size());
    for (size_t index = 0; index < shareCells_.size(); ++index)
        place(shareCells_[index])
            .left(20 + index * cellWidth)
            .below(preview_, 30)
            .size(cellWidth, looks::shareRowHeight);
    place(startBtn_)
        .size(looks::startSize.width(), looks::startSize.height())
        .below(shareCells_.front(), 20)
        .centerX();
}

void MPLiveConfigController::loadRoomInfo() {
    const RVUser& user = RVSession::shared().user();
    isHaveBigAvatar_ = false;
    cover_->hide();
    ImageLoader::shared().load(user.avatarCover(), looks::coverSize * devicePixelRatioF(), &coverLoad_,
                               [this](const WebImage& picture) {
                                   if (coverUploaded_)
                                       return;
                                   isHaveBigAvatar_ = !picture.frames.empty();
                                   if (isHaveBigAvatar_)
                                       showCover(picture.frames.front());
                               });
    avatar_->downloadImage(user.avatar + "-medium", "default_avatar");
    nicknameLabel_->setText(user.nickname);
    LiveTool::loadRoomInfoWithRoomId(user.roomId, {
                                                      .owner = &roomLoad_,
                                                      .success =
                                                          [this](const Json& reply) {
                                                              if (keepRoom(reply))
                                                                  setLiveInfo();
                                                          },
                                                  });
}

bool MPLiveConfigController::isRoomAvailable(const QString& roomId) {
    if (!CommonFunc::isEmptyString(roomId))
        return true;
    QPointer self(this);
    Prompter::shared().showAlert("进入直播间失败", {}, {"确定"}, [self](int) {
        if (self)
            self->closeLiveView();
    });
    return false;
}

bool MPLiveConfigController::keepRoom(const Json& reply) {
    const Json data = reply["data"];
    if (!isRoomAvailable(data["id"].safeString()))
        return false;
    roomInfo_ = RVRoomInfo::fromJson(data);
    // So that an untouched default title sends no title edit at the start.
    if (roomInfo_->title.isEmpty())
        roomInfo_->title = QString("%1的直播房间").arg(roomInfo_->nickname);
    return true;
}

void MPLiveConfigController::setLiveInfo() {
    titleField_->setText(roomInfo_->title);
}

void MPLiveConfigController::loadRoomForStart() {
    // The room may have failed to load while the servers were away. Without it the start stops here:
    // a broadcast begun for no room would never be ended.
    CommonFunc::showLoadingMessage("正在开始直播..", this);
    roomLoad_.reset();
    const auto missing = [this] {
        CommonFunc::clearAllMessages(this);
        CommonFunc::showAlert("进入直播间失败", {});
    };
    LiveTool::loadRoomInfoWithRoomId(RVSession::shared().user().roomId,
                                     {
                                         .owner = &roomLoad_,
                                         .success =
                                             [this](const Json& reply) {
                                                 CommonFunc::clearAllMessages(this);
                                                 // The anchor's title stays in the field.
                                                 if (keepRoom(reply))
                                                     startPlayBtnClick();
                                             },
                                         .error = [missing](const Json&) { missing(); },
                                         .failure = missing,
                                     });
}

void MPLiveConfigController::closeLiveView() {
    dismiss();
}

void MPLiveConfigController::liveModelSelect(Button* chosen) {
    portraitBtn_->setSelected(chosen == portraitBtn_);
    landscapeBtn_->setSelected(chosen == landscapeBtn_);
    orientationType_ = chosen == landscapeBtn_ ? 0 : 1;
}

void MPLiveConfigController::shareTapped(size_t index) {
    selectedShare_ = selectedShare_ == index ? std::nullopt : std::optional(index);
    for (size_t cell = 0; cell < shareCells_.size(); ++cell)
        shareCells_[cell]->setSelected(selectedShare_ == cell);
}

void MPLiveConfigController::startPlayBtnClick() {
    const QString title = titleField_->text();
    if (title.isEmpty()) {
        CommonFunc::showAlert("标题不能为空", {});
        return;
    }
    if (!roomInfo_) {
        loadRoomForStart();
        return;
    }
    if (title != roomInfo_->title)
        editTitle(title);
    goLiveController();
}

void MPLiveConfigController::editTitle(const QString& title) {
    titleEdit_.reset();
    titleEditRunning_ = true;
    LiveTool::editRoomTitle(
        title, roomInfo_->gameId.toInt(),
        {
            .owner = &titleEdit_,
            .success =
                [this, title](const Json&) {
                    roomInfo_->title = title;
                    titleEditAnswered({});
                },
            .error = [this](const Json& reply) { titleEditAnswered(reply["message"].safeString()); },
            .failure = [this] { titleEditAnswered("网络连接错误"); },
        });
}

void MPLiveConfigController::goLiveController() {
    titleField_->endEditing();
    if (!checkForAvater() || checkForShare())
        return;
    startLive();
}

bool MPLiveConfigController::checkForAvater() {
    if (isHaveBigAvatar_)
        return true;
    QPointer self(this);
    Prompter::shared().showAlert("提示", "\n建议上传清晰的人物头像(720x720以上)，可以获得更多的关注",
                                 {"取消", "上传"}, [self](int index) {
                                     if (self && index == 1)
                                         Clock::after(kAfterPicker, self.data(),
                                                      [self] { self->showUploadActionSheet(); });
                                 });
    return false;
}

bool MPLiveConfigController::checkForShare() {
    if (!selectedShare_)
        return false;
    const int platform = kPlatformList[*selectedShare_];
    shareTapped(*selectedShare_);
    RVShareContent content = shareContentWithType(*roomInfo_, RoomShareKind::StartOfBroadcast);
    QPointer self(this);
    RVShareTool::shareWithType(ShareType(platform), content, [self](ShareType, int state) {
        if (!self || state == ShareState::Handed)
            return;
        if (state == ShareState::Succeeded)
            CommonFunc::showMessage("分享成功", self);
        self->startLive();
    });
    return true;
}

void MPLiveConfigController::startLive() {
    startFailure_.reset();
    startFailureShown_.reset();
    CommonFunc::showLoadingMessage("正在开始直播..", this);
    LiveTool::startLive({
        .owner = &startLoad_,
        .success =
            [this](const Json& reply) {
                const MPLiveModel live = MPLiveModel::fromJson(reply["data"]);
                // A start that gives no address to push to has not started anything.
                if (!live.isUsable()) {
                    startFailed("获取直播码超时");
                    return;
                }
                CommonFunc::clearAllMessages(this);
                present(std::make_unique<MPLiveController>(
                    Broadcast{.live = live, .room = *roomInfo_, .landscape = orientationType_ == 0}, this));
            },
        .error = [this](const Json& reply) { startFailed(reply["message"].safeString()); },
        .failure = [this] { startFailed("获取直播码超时"); },
    });
}

void MPLiveConfigController::titleEditAnswered(const QString& message) {
    titleEditRunning_ = false;
    CommonFunc::clearAllMessages(this);
    if (!message.isEmpty()) {
        CommonFunc::showMessage(message, this);
        titleMessageEnd_ = Clock::uptime() + CommonFunc::kMessageShown;
    }
    if (startFailure_)
        showStartFailure();
}

void MPLiveConfigController::startFailed(const QString& message) {
    startFailure_ = message;
    // The title edit's answer would take the start's message away: it waits for that answer instead.
    if (!titleEditRunning_)
        showStartFailure();
}

void MPLiveConfigController::showStartFailure() {
    // After the title edit's message has had its time, so that both are read and the start's comes last.
    const QString message = *startFailure_;
    startFailure_.reset();
    const Duration wait = titleMessageEnd_ - Clock::uptime();
    if (wait <= Duration{})
        CommonFunc::showMessage(message, this);
    else
        Clock::after(wait, &startFailureShown_, [this, message] { CommonFunc::showMessage(message, this); });
}

void MPLiveConfigController::showUploadActionSheet() {
    titleField_->endEditing();
    const auto pick = [this](ImagePicker::Source source) {
        return [source, self = QPointer(this)] {
            ImagePicker::shared().pickImage(source, [self](const QImage& picture) {
                if (self)
                    self->editTitleWhenUncovered();
                if (!self || picture.isNull())
                    return;
                Clock::after(kAfterPicker, self.data(),
                             [self, picture] { self->didFinishedSelectImage(picture); });
            });
        };
    };
    ActionSheet::show({}, {{"拍照", pick(ImagePicker::Source::Camera)},
                           {"从相册上传", pick(ImagePicker::Source::Library)}});
}

void MPLiveConfigController::didFinishedSelectImage(const QImage& image) {
    CommonFunc::showLoadingMessage("正在上传", this);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", kCoverJpegQuality);
    UserTool::uploadAvatar(jpeg, true,
                           {
                               .owner = this,
                               .success =
                                   [this, image](const Json&) {
                                       coverUploaded_ = true;
                                       isHaveBigAvatar_ = true;
                                       showCover(QPixmap::fromImage(image));
                                       CommonFunc::clearAllMessages(this);
                                       CommonFunc::showMessage("上传成功", this);
                                   },
                               .error =
                                   [this](const Json&) {
                                       CommonFunc::clearAllMessages(this);
                                       CommonFunc::showAlert("提示", "上传失败");
                                   },
                               .failure =
                                   [this] {
                                       CommonFunc::clearAllMessages(this);
                                       CommonFunc::showAlert("提示", "上传失败");
                                   },
                           });
}

void MPLiveConfigController::showCover(const QPixmap& cover) {
    cover_->setPixmap(cover);
    cover_->show();
    coverBtn_->setPicture({});
}

void MPLiveConfigController::uploadLocation() {
    if (isUploadLocation_) {
        locationTip_->hide();
        return;
    }
    LocationKit& location = LocationKit::shared();
    if (!location.servicesEnabled()) {
        setLocationTitle(kLocationOff, true);
        return;
    }
    locationTip_->hide();
    QPointer self(this);
    location.startUpdates(
        [self](double latitude, double longitude) {
            if (!self)
                return;
            LocationKit::shared().reverseGeocode(
                latitude, longitude, [self, latitude, longitude](const auto& places) {
                    if (!self || places.empty())
                        return;
                    const Placemark place = Placemark::fromPlace(places.back());
                    self->setLocationTitle(place.city(), false);
                    LocationKit::shared().stop();
                    LiveTool::uploadLocation(place.province(), place.city(), latitude, longitude,
                                             {.owner = &self->locationLoad_, .success = [self](const Json&) {
                                                  self->isUploadLocation_ = true;
                                              }});
                });
        },
        [self](int code) {
            if (self)
                self->setLocationTitle(code == LocationKit::kDenied ? kLocationOff : "无法获取",
                                       code == LocationKit::kDenied);
        });
}

void MPLiveConfigController::setLocationTitle(const QString& title, bool hintShown) {
    locationBtn_->setTitle(title);
    locationTip_->setVisible(hintShown);
    setNeedsLayout();
}

void MPLiveConfigController::openLocation() {
    if (locationBtn_->title() != kLocationOff)
        return;
    // Desktop and phone alike open the application's own page of the settings.
    CommonFunc::showConfirm("提示", "否要打开获取地理位置信息", this,
                            [] { SystemOpener::shared().openSettings(); });
}

}  // namespace rovane
