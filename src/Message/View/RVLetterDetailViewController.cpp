#include "Message/View/RVLetterDetailViewController.h"

#include "Common/View/PageOpening.h"
#include "Common/View/Palette.h"
#include "Message/View/LetterDetailLoading.h"
#include "Message/View/MessageStyles.h"
#include "Message/View/RVComposeLetterControllers.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::LetterDetail;

}  // namespace

RVPrivateLetterDetailView::RVPrivateLetterDetailView(bool isFromRecieveBox)
    : View(Colors::surface),
      timeLabel_(add<Label>("", MessageStyles::letterCaption)),
      headerLine_(add<Hairline>(MessageStyles::lightGreyText)),
      contentLabel_(add<Label>("", MessageStyles::letterText, Qt::AlignLeft | Qt::AlignTop)),
      bottomLine_(add<Hairline>(MessageStyles::lightGreyText)) {
    iconView_->setCornerRadius(looks::avatarSize / 2.0);
    contentLabel_->setMaxLines(0);
    commitBtn_->setStyle(Styles::primaryButton);
    commitBtn_->setVisible(isFromRecieveBox);
    bottomLine_->setVisible(isFromRecieveBox);
}

void RVPrivateLetterDetailView::detailViewDataModel(const RVPrivateLetterDetail& detail) {
    iconView_->downloadImage(QString("%1-big").arg(detail.avatar));
    timeLabel_->setText(detail.dateline);
    nickNameLabel_->setText(detail.nickname);
    contentLabel_->setText(detail.content);
}

void RVPrivateLetterDetailView::layoutChildren() {
    place(iconView_)
        .size(looks::avatarSize, looks::avatarSize)
        .left(10)
        .centerY(looks::headerHeight / 2.0 - height() / 2.0);
    place(nickNameLabel_).rightOf(iconView_, 10).right().top(12).height(20);
    place(timeLabel_).alignLeft(nickNameLabel_).right().below(nickNameLabel_, 5).height(20);
    place(headerLine_).fillWidth().top(looks::headerHeight).height(1);
    place(commitBtn_).fillWidth(looks::formInset).bottom(looks::formInset).height(looks::commitHeight);
    // The text ends above the button's place also when there is no button.
    place(contentLabel_)
        .fillWidth(10)
        .top(looks::headerHeight + looks::formInset)
        .above(commitBtn_, looks::formInset);
    place(bottomLine_).fillWidth().below(contentLabel_).height(1);
}

RVLetterDetailViewController::RVLetterDetailViewController(qint64 letterId, bool isFromRecieveBox)
    : RVBaseViewController(Colors::surface), ID_(letterId) {
    addBackTypeNavBar("私信详情");
    contentView_ = addContent<RVPrivateLetterDetailView>(isFromRecieveBox);
    contentView_->commitBtn()->onClick([this] { detailViewBtnClicked(); });
}

void RVLetterDetailViewController::viewDidLoad() {
    requestData();
}

void RVLetterDetailViewController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void RVLetterDetailViewController::requestData() {
    loadLetterDetail(this, contentView_, ID_, [this](RVPrivateLetterDetail detail) {
        model_ = std::move(detail);
        contentView_->detailViewDataModel(*model_);
    });
}

void RVLetterDetailViewController::detailViewBtnClicked() {
    // A reply needs the letter's sender and title, which only the loaded detail knows.
    if (model_)
        pushPage(std::make_unique<RVReplyViewController>(*model_));
}

}  // namespace rovane
