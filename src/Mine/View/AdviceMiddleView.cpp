#include "Mine/View/AdviceMiddleView.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Mine/View/MineStyles.h"
#include "Platform/Clock.h"
#include "Platform/ImagePicker.h"
#include "Platform/Random.h"
#include "Records/Text.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

#include <QBuffer>

namespace rovane {
namespace {

namespace looks = MineStyles::AdviceForm;

const QStringList kTypeNames{"直播相关", "账号相关", "充值相关", "功能相关", "其他"};
constexpr int kTypeColumns = 3;
/// The picture that goes up, whatever the shape of the one picked.
constexpr QSize kUploadSize{320, 480};
constexpr Duration kPickerClosing = 500ms;
constexpr int kTagLimit = 1000;

class RVAdviceTypeCell : public View {
public:
    void setType(const QString& name, bool chosen) {
        icon_->setPicture(chosen ? "ic_xuanzhong" : "ic_xuanxiang");
        contentLabel_->setText(name);
        setAccessibleName(name);
    }

protected:
    void layoutChildren() override {
        place(icon_).size(20, 20).left().centerY();
        place(contentLabel_).rightOf(icon_, 10).right().fillHeight();
    }

private:
    ImageView* icon_ = add<ImageView>("ic_xuanxiang");
    Label* contentLabel_ = add<Label>("", MineStyles::adviceText);
};

class RVShowUploadCell : public View {
    Q_OBJECT

public:
    RVShowUploadCell() {
        img_->setBackground(Colors::pageBackground);
        closeBtn_->onClick([this] { emit deleteBlk(tag_); });
    }

    void setPicture(const ImgOpreation& picture) {
        img_->setPixmap(QPixmap::fromImage(picture.thumbImg));
        tag_ = picture.tag;
    }

signals:
    /// With the tag of the picture shown.
    void deleteBlk(int tag);

protected:
    void layoutChildren() override {
        place(img_).size(looks::pictureSize, looks::pictureSize).left().centerY();
        place(closeBtn_).size(18, 18).top().right();
    }

private:
    int tag_ = 0;
    ImageView* img_ = add<ImageView>("", ContentMode::Fill);
    Button* closeBtn_ = add<Button>(Icon{"ic_advice_close", "删除截图"});
};

QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    constexpr int kBestQuality = 100;
    if (image.isNull() || !image.save(&buffer, "JPEG", kBestQuality))
        return {};
    return bytes;
}

}  // namespace

RVAdviceTypeView::RVAdviceTypeView() : View(Colors::surface) {
    collection_->setBackground(Colors::surface);
    collection_->setScrollEnabled(false);
    setSections();
}

void RVAdviceTypeView::setSections() {
    collection_->setSections({{
        .count = countOf(kTypeNames),
        .columns = kTypeColumns,
        .rowLength = looks::typeHeight,
        .columnSpacing = 20,
        .rowSpacing = 10,
        .insets = QMarginsF(10, 10, 10, 10),
        .cells = cellsOf<RVAdviceTypeCell>(
            [this](RVAdviceTypeCell& cell, int row) { cell.setType(kTypeNames[row], row == selectIndex_); }),
        .selected =
            [this](int row) {
                selectIndex_ = row;
                collection_->refillCells();
            },
    }});
}

void RVAdviceTypeView::layoutChildren() {
    place(collection_).fill();
}

RVShowUploadView::RVShowUploadView() : View(Colors::surface) {
    collection_->setBackground(Colors::surface);
    albumBtn_->onClick([this] { getImageFromAlbum(); });
    setSections();
}

void RVShowUploadView::setSections() {
    collection_->setSections({{
        .count = countOf(dataArr_),
        .rowLength = double(looks::tileSize.width()),
        .rowSpacing = looks::tileGap,
        .cells = cellsOf<RVShowUploadCell>(
            [this](RVShowUploadCell& cell) {
                connect(&cell, &RVShowUploadCell::deleteBlk, this, &RVShowUploadView::deletePicture);
            },
            [this](RVShowUploadCell& cell, int row) { cell.setPicture(dataArr_[size_t(row)]); }),
    }});
}

void RVShowUploadView::getImageFromAlbum() {
    if (countOf(dataArr_) >= kMostPictures) {
        CommonFunc::showHudTips("最多只能上传3张图片", HudType::Information);
        return;
    }
    ImagePicker::shared().pickImage(
        ImagePicker::Source::Library, [self = QPointer(this)](const QImage& image) {
            // The picture is taken once the picker has gone.
            if (self)
                Clock::after(kPickerClosing, self.data(), [self, image] { self->getSourceImage(image); });
        });
}

void RVShowUploadView::getSourceImage(const QImage& image) {
    // Pictures picked while the picker closed may have filled the strip meanwhile.
    if (image.isNull() || countOf(dataArr_) >= kMostPictures)
        return;
    const int tag = Random::below(kTagLimit);
    dataArr_.push_back({.thumbImg = thumbnailWithImageWithoutScale(image, looks::tileSize), .tag = tag});
    setSections();
    uploadImage(image, tag);
}

void RVShowUploadView::uploadImage(const QImage& image, int tag) {
    const QByteArray jpeg = jpegOf(scaleFromImage(image, kUploadSize));
    if (jpeg.isEmpty())
        return;
    UserTool::uploadAdviceImage(jpeg, tag,
                                {
                                    .owner = this,
                                    .success =
                                        [this, tag](const Json& reply) {
                                            if (reply["tag"].safeInt() != tag)
                                                return;
                                            const QString address = reply["data"]["file"].safeString();
                                            // Two pictures may draw one tag: the first without an address
                                            // is the one that went up first.
                                            for (ImgOpreation& shown : dataArr_) {
                                                if (shown.tag == tag && !shown.url) {
                                                    shown.url = address;
                                                    break;
                                                }
                                            }
                                            uploadImgArr_.push_back(address);
                                        },
                                });
}

void RVShowUploadView::deletePicture(int tag) {
    const auto found = std::ranges::find(dataArr_, tag, &ImgOpreation::tag);
    if (found != dataArr_.end())
        dataArr_.erase(found);
    setSections();
}

void RVShowUploadView::layoutChildren() {
    place(collection_).width(looks::gridWidth).left(12).fillHeight();
    place(albumBtn_).size(44, 35).right(5).bottom(5);
}

AdviceMiddleView::AdviceMiddleView() : View(Colors::pageBackground) {
    textView_->setBackground(Colors::surface);
    textField_->setBackground(Colors::surface);
    textField_->setPadding(10);
    commitBtn_->setStyle(Styles::accentButton);
    for (int line = 0; line < 4; ++line)
        lines_.push_back(add<Hairline>());
    connect(textView_, &TextInput::editingChanged, this,
            [this](bool editing) { emit kbStateBlk(0, editing); });
    connect(textField_, &TextInput::editingChanged, this,
            [this](bool editing) { emit kbStateBlk(1, editing); });
    connect(textView_, &TextInput::textChanged, this, [this](const QString& text) { contentChanged(text); });
    connect(textField_, &TextInput::textChanged, this, [this](const QString& text) { contactChanged(text); });
    textView_->setReturnSubmits(true);
    connect(textView_, &TextArea::submitted, this, &AdviceMiddleView::returnBlk);
    connect(textField_, &TextField::submitted, this, &AdviceMiddleView::returnBlk);
    commitBtn_->onClick([this] { commitBtnClicked(); });
}

void AdviceMiddleView::endEditing() {
    textView_->endEditing();
    textField_->endEditing();
}

void AdviceMiddleView::contentChanged(const QString& text) {
    if (text.size() >= kContentLimit) {
        emit textStateBlk(0, kContentLimit);
        if (text.size() > kContentLimit)
            textView_->setText(leadingUnits(text, kContentLimit));
    }
}

void AdviceMiddleView::contactChanged(const QString& text) {
    if (text.size() >= kContactLimit) {
        emit textStateBlk(1, kContactLimit);
        if (text.size() > kContactLimit)
            textField_->setText(leadingUnits(text, kContactLimit));
    }
}

void AdviceMiddleView::commitBtnClicked() {
    if (CommonFunc::isEmptyString(textView_->text())) {
        CommonFunc::showHudTips("请输入反馈的内容", HudType::Information);
        return;
    }
    UserTool::commitAdvicesWithContent(
        textView_->text(), textField_->text(), sectionView_->selectIndex(),
        uploadView_->getUploadImageString(),
        {
            .owner = this,
            .success = [this](const Json&) { emit commitBlk(true, QString()); },
            .error = [this](const Json& reply) { emit commitBlk(false, reply["message"].safeString()); },
            .failure =
                [this] {
                    emit commitBlk(false, QString());
                    CommonFunc::showMessage("请检查网络", this);
                },
        });
}

void AdviceMiddleView::layoutChildren() {
    place(sectionView_).fillWidth().top().height(looks::typesHeight);
    place(textView_)
        .left()
        .width(Metrics::screenShortSide)
        .top(looks::contentTop)
        .height(looks::contentHeight);
    place(uploadView_).fillWidth().below(textView_).height(looks::stripHeight);
    place(gap_).fillWidth().below(uploadView_).height(looks::gapHeight);
    place(textField_).fillWidth().below(gap_).height(looks::contactHeight);
    place(commitBtn_).fillWidth(7.5).below(textField_, 30).height(48);
    place(lines_[0]).fillWidth().alignBottom(sectionView_).height(1);
    place(lines_[1]).fillWidth().alignTop(gap_).height(1);
    place(lines_[2]).fillWidth().alignBottom(gap_).height(1);
    place(lines_[3]).fillWidth().alignBottom(textField_).height(1);
    for (Hairline* line : lines_)
        line->raise();
}

}  // namespace rovane

#include "AdviceMiddleView.moc"
