#include "Anchor/View/MPIDCardController.h"

#include "Account/Model/UserTool.h"
#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPLivenessReviewController.h"
#include "Anchor/View/MPReviewController.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Platform/ImagePicker.h"
#include "Ui/ActionSheet.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/ScrollView.h"

#include <QBuffer>

namespace rovane {

namespace looks = AnchorStyles::IdCard;

namespace {

constexpr Duration kAfterPicker = 500ms;
constexpr int kJpegQuality = 75;
/// The codes with which the platform says that only a manual review is open.
constexpr std::array kManualOnlyCodes{-1001, -1002, -1013};

QByteArray jpegOf(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", kJpegQuality);
    return jpeg;
}

/// A white caption, centred, as every text on the blue card.
Label* caption(View* parent, const QString& text) {
    return parent->add<Label>(text, AnchorStyles::onPicture, Qt::AlignCenter);
}

}  // namespace

/// One photo's button: the placeholder until a photo is picked, then the photo.
class UploadSlot : public View {
public:
    explicit UploadSlot(const QString& placeholder) : placeholder_(placeholder) {
        setCornerRadius(6);
        setClipsToCorners(true);
    }

    void showPhoto(const QPixmap& photo) {
        if (photo.isNull())
            picture_->setPicture(placeholder_);
        else
            picture_->setPixmap(photo);
    }

    /// What was last uploaded, with its address.
    QPixmap uploadedPhoto;
    QString uploadUrl;

protected:
    void layoutChildren() override { place(picture_).fill(); }

private:
    const QString placeholder_;
    ImageView* picture_ = add<ImageView>(placeholder_, ContentMode::Fill);
};

namespace {

struct PhotoSpec {
    MPIDCardController::Photo photo;
    QString caption;
    QString placeholder;
    QString sample;
};

/// The blue card of one or two photos, each with its sample beside it.
class PhotoCard : public View {
public:
    PhotoCard(const QString& title, const std::vector<PhotoSpec>& photos)
        : View(AnchorStyles::cardBlue), title_(caption(this, title)) {
        setCornerRadius(5);
        for (const PhotoSpec& spec : photos) {
            auto* slot = add<UploadSlot>(spec.placeholder);
            slot->setAccessibleName(spec.caption);
            items_.push_back(
                {slot, caption(this, spec.caption), add<ImageView>(spec.sample), caption(this, "拍摄示例")});
        }
        if (photos.size() > 1)
            line_ = add<View>(AnchorStyles::cardLine);
    }

    UploadSlot* slot(size_t index) const { return items_[index].slot; }
    /// A tap on the caption counts as one on its photo.
    void onPhotoTap(size_t index, Action action) {
        items_[index].caption->onTap(action);
        items_[index].slot->onTap(std::move(action));
    }

protected:
    void layoutChildren() override {
        place(title_).fillWidth().top(10).height(30);
        // The photos stand at a third of the card less 20, the samples at two thirds and 20.
        const double photoOffset = width() / 3.0 - 20 - width() / 2.0;
        const double sampleOffset = width() * 2.0 / 3.0 + 20 - width() / 2.0;
        for (size_t index = 0; index < items_.size(); ++index) {
            const Item& item = items_[index];
            if (index == 0)
                place(item.slot)
                    .size(looks::buttonSide, looks::buttonSide)
                    .centerX(photoOffset)
                    .below(title_, 10);
            else
                place(item.slot)
                    .size(looks::buttonSide, looks::buttonSide)
                    .centerX(photoOffset)
                    .top(line_->y() + looks::belowLine - looks::buttonSide / 2.0);
            if (index == 0 && line_)
                place(line_).fillWidth().height(0.5).top(item.slot->y() + looks::buttonSide / 2.0 +
                                                         looks::lineBelowFront);
            place(item.caption)
                .width(looks::buttonSide + 40)
                .centerXOn(item.slot)
                .below(item.slot)
                .height(20);
            place(item.sample)
                .size(looks::sampleSize.width(), looks::sampleSize.height())
                .centerX(sampleOffset)
                .centerYOn(item.slot);
            place(item.sampleCaption)
                .width(looks::sampleSize.width())
                .centerXOn(item.sample)
                .alignTop(item.caption)
                .height(20);
        }
    }

private:
    struct Item {
        UploadSlot* slot;
        Label* caption;
        ImageView* sample;
        Label* sampleCaption;
    };

    Label* title_;
    std::vector<Item> items_;
    View* line_ = nullptr;
};

/// The card inside its white row: 20 from the sides, 10 from the top and 5 from the bottom.
class PhotoRow : public View {
public:
    PhotoRow(const QString& title, const std::vector<PhotoSpec>& photos)
        : View(Colors::surface), card(add<PhotoCard>(title, photos)) {}

    PhotoCard* const card;

protected:
    void layoutChildren() override { place(card).left(20).right(20).top(10).bottom(5); }
};

/// The front and the back of the card.
class MPIDCardUploadCell : public PhotoRow {
public:
    MPIDCardUploadCell()
        : PhotoRow(" 1.身份证正反面照片+手写“洛凡直播+申请日期”",
                   {{MPIDCardController::Front, "身份证正面", "ic_idcardfront_normal", "mp_idcard1"},
                    {MPIDCardController::Back, "身份证反面", "ic_idcardback_normal", "mp_idcard2"}}) {}
};

/// The applicant holding the card.
class MPIDCardHoldUploadCell : public PhotoRow {
public:
    MPIDCardHoldUploadCell()
        : PhotoRow(" 2.手持身份证正面照片+手写“洛凡直播+申请日期”",
                   {{MPIDCardController::Hold, "手持身份证", "ic_idcardhold_normal", "mp_idcard3"}}) {}
};

/// The rule for the photos: its first ten characters in black, the rest in red.
class MPIDCardRequireCell : public View {
public:
    MPIDCardRequireCell() : View(Colors::surface) {
        const QString text = "拍摄时，需保证身份证边框完整、字体清晰、亮度均匀、本人面部清晰。";
        label_->setMaxLines(0);
        label_->setStyledText({{.text = text.left(10), .color = Palette::strongText},
                               {.text = text.mid(10), .color = AnchorStyles::requireRed}});
    }

protected:
    void layoutChildren() override { place(label_).fillWidth(20).fillHeight(); }

private:
    Label* label_ = add<Label>(QString(), AnchorStyles::cardHint);
};

}  // namespace

MPIDCardController::MPIDCardController(const MPRegisterModel& model)
    : RVBaseViewController(Colors::pageBackground), model_(model), tableView_(addContent<ScrollView>()) {
    addBackTypeNavBar("实名认证");
    View* content = tableView_->content();
    auto* twoPhotos = content->add<MPIDCardUploadCell>();
    auto* hold = content->add<MPIDCardHoldUploadCell>();
    slots_ = {twoPhotos->card->slot(0), twoPhotos->card->slot(1), hold->card->slot(0)};
    twoPhotos->card->onPhotoTap(0, [this] { uploadCellClick(Front); });
    twoPhotos->card->onPhotoTap(1, [this] { uploadCellClick(Back); });
    hold->card->onPhotoTap(0, [this] { uploadCellClick(Hold); });
    rows_ = {twoPhotos, hold, content->add<MPIDCardRequireCell>()};
    nextBtn_ = content->add<Button>("下一步", AnchorStyles::next);
    nextBtn_->setStyle(Styles::primaryButton);
    nextBtn_->setFill(AnchorStyles::cardBlue);
    nextBtn_->onClick([this] { nextClick(); });
    tableView_->setContentLength(looks::twoPhotoHeight + looks::holdHeight + looks::requireHeight +
                                 looks::footerHeight);
}

QString MPIDCardController::uploadUrl(Photo photo) const {
    return slots_[size_t(photo)]->uploadUrl;
}

void MPIDCardController::viewDidLoad() {
    checkFace();
}

void MPIDCardController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void MPIDCardController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    View* content = tableView_->content();
    const int heights[] = {looks::twoPhotoHeight, looks::holdHeight, looks::requireHeight};
    int top = 0;
    for (size_t index = 0; index < rows_.size(); ++index) {
        rows_[index]->setGeometry(0, top, content->width(), heights[index]);
        top += heights[index];
    }
    nextBtn_->setGeometry(10, top, content->width() - 20, 40);
}

void MPIDCardController::checkFace() {
    UserTool::applyfaceCheck({
        .owner = &requests_,
        .success = [this](const Json&) { manuallyMode_ = false; },
        .error =
            [this](const Json& reply) {
                if (std::ranges::count(kManualOnlyCodes, reply["code"].safeInt()))
                    manuallyMode_ = true;
                else
                    CommonFunc::showAlert("提示", reply["message"].safeString());
            },
    });
}

void MPIDCardController::uploadCellClick(Photo photo) {
    // The photo belongs to the button that opened the picker, whatever is tapped meanwhile.
    const auto pick = [this, photo](ImagePicker::Source source) {
        return [photo, source, self = QPointer(this)] {
            ImagePicker::shared().pickImage(source, [self, photo](const QImage& picture) {
                if (!self || picture.isNull())
                    return;
                Clock::after(kAfterPicker, self.data(),
                             [self, photo, picture] { self->saveImage(photo, picture); });
            });
        };
    };
    ActionSheet::show("请上传对应的照片", {{"拍照", pick(ImagePicker::Source::Camera)},
                                           {"从手机相册上传", pick(ImagePicker::Source::Library)}});
}

void MPIDCardController::saveImage(Photo photo, const QImage& picture) {
    if (!RVSession::shared().isLogin()) {
        CommonFunc::showAlert("您还未登陆");
        return;
    }
    UploadSlot* slot = slots_[size_t(photo)];
    const QPixmap shown = QPixmap::fromImage(picture);
    slot->showPhoto(shown);
    CommonFunc::showLoadingMessage("上传中...", this);
    const auto failed = [this, slot] {
        CommonFunc::clearAllMessages(this);
        // The button shows again the photo whose address "下一步" would send.
        slot->showPhoto(slot->uploadedPhoto);
        CommonFunc::showAlert("上传失败");
    };
    UserTool::uploadImageData(jpegOf(picture), {
                                                   .owner = &requests_,
                                                   .success =
                                                       [this, slot, shown](const Json& reply) {
                                                           slot->uploadUrl =
                                                               reply["data"]["file"].safeString();
                                                           slot->uploadedPhoto = shown;
                                                           CommonFunc::clearAllMessages(this);
                                                       },
                                                   .error = [failed](const Json&) { failed(); },
                                                   .failure = failed,
                                               });
}

void MPIDCardController::nextClick() {
    static const std::array tips{"请重新选择-身份证正面照", "请重新选择-身份证反面照",
                                 "请重新选择-手持身份证正面照"};
    for (size_t photo = 0; photo < slots_.size(); ++photo) {
        if (CommonFunc::isEmptyString(slots_[photo]->uploadUrl)) {
            CommonFunc::showTip(tips[photo], this);
            return;
        }
    }
    CommonFunc::showLoadingMessage("请稍后...", this);
    model_.idcardFront = slots_[Front]->uploadUrl;
    model_.idcardBack = slots_[Back]->uploadUrl;
    model_.idcardHold = slots_[Hold]->uploadUrl;
    if (manuallyMode_)
        goManualyReview();
    else
        goAutoReview();
}

void MPIDCardController::goAutoReview() {
    CommonFunc::clearAllMessages(this);
    push(std::make_unique<MPLivenessReviewController>(model_));
}

void MPIDCardController::goManualyReview() {
    submitManualApplication(*this, model_, requests_);
}

}  // namespace rovane
