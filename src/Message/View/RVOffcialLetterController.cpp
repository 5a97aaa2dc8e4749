#include "Message/View/RVOffcialLetterController.h"

#include "Account/Model/UserTool.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Message/View/LetterDetailLoading.h"
#include "Message/View/MessageStyles.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::OfficialLetters;

constexpr int kItemsAcross = 6;
constexpr auto kNetworkFailure = "请检查网络";

/// One item: its picture, its name and how many come when more than one.
class AttachmentCell : public View {
public:
    AttachmentCell() {
        nameLabel_->setMaxLines(1);
        badgeLabel_->setBackground(Colors::accent);
        badgeLabel_->setCornerRadius(looks::countBadgeHeight / 2.0);
        badgeLabel_->setPadding(3);
    }

    void setModel(const RVAttachmentDetail& item) {
        icon_->downloadImage(item.img);
        nameLabel_->setText(item.name);
        badgeLabel_->setText(QString::number(item.cnt));
        badgeLabel_->setVisible(item.cnt >= 2);
        setAccessibleName(item.name);
        setNeedsLayout();
    }

protected:
    void layoutChildren() override {
        place(icon_).size(looks::itemIconSide, looks::itemIconSide).top().centerX();
        place(nameLabel_).below(icon_).fillWidth().bottom();
        const int badgeWidth = std::max(looks::countBadgeHeight, badgeLabel_->sizeHint().width());
        place(badgeLabel_).size(badgeWidth, looks::countBadgeHeight).alignRight(icon_).alignBottom(icon_);
    }

private:
    WebImageView* icon_ = add<WebImageView>(ContentMode::Fit);
    Label* nameLabel_ = add<Label>("", MessageStyles::officialName, Qt::AlignCenter);
    Label* badgeLabel_ = add<Label>("", MessageStyles::officialBadge, Qt::AlignCenter);
};

}  // namespace

AttachmentView::AttachmentView() : View(Colors::surface), line_(add<Hairline>(MessageStyles::letterLine)) {
    collection_->setBackground(Colors::surface);
    setDataArr({});
}

void AttachmentView::setDataArr(std::vector<RVAttachmentDetail> items) {
    dataArr_ = std::move(items);
    // Six items fit across the phone held upright, with this gap between them.
    const double gap = (Metrics::screenShortSide - 2 * looks::stripInset - kItemsAcross * looks::itemWidth) /
                       double(kItemsAcross - 1);
    collection_->setSections({{
        .count = countOf(dataArr_),
        .rowLength = looks::itemWidth,
        .rowSpacing = gap,
        .insets = QMarginsF(looks::stripInset, looks::stripInset, looks::stripInset, looks::stripInset),
        .cells = cellsOf<AttachmentCell>(
            [this](AttachmentCell& cell, int row) { cell.setModel(dataArr_[size_t(row)]); }),
    }});
}

void AttachmentView::layoutChildren() {
    place(collection_).fill();
    place(line_).fillWidth().top().height(1);
    line_->raise();
}

RVOfficialLetterView::RVOfficialLetterView()
    : View(Colors::surface),
      topBg_(add<View>(Colors::surface)),
      topLine_(add<Hairline>(MessageStyles::letterLine)),
      bottomLine_(add<Hairline>(MessageStyles::letterLine)),
      icon_(add<WebImageView>()),
      titleLabel_(add<Label>("", MessageStyles::letterText)),
      attachmentIcon_(add<ImageView>("ic_fujian", ContentMode::Center)),
      timeLabel_(add<Label>("", MessageStyles::officialTime)),
      contentLabel_(add<Label>("", MessageStyles::letterText, Qt::AlignLeft | Qt::AlignTop)),
      attachmentview_(add<AttachmentView>()),
      bottomBtn_(add<Button>("", MessageStyles::officialAction)) {
    icon_->setCornerRadius(looks::iconSize / 2.0);
    contentLabel_->setMaxLines(0);
    bottomBtn_->setFill(Colors::accent);
    bottomBtn_->setFill(MessageStyles::lightGreyText, Button::Pressed);
    setShowAttachment(false);
}

void RVOfficialLetterView::setModel(const RVPrivateLetterDetail& detail) {
    titleLabel_->setText(detail.title);
    timeLabel_->setText(detail.dateline);
    contentLabel_->setText(detail.content);
    icon_->downloadImage(QString("%1-medium").arg(detail.avatar));
    attachmentview_->setDataArr(detail.attachment ? detail.attachment->list
                                                  : std::vector<RVAttachmentDetail>{});
    setNeedsLayout();
}

void RVOfficialLetterView::setShowAttachment(bool shown) {
    showAttachment_ = shown;
    attachmentview_->setVisible(shown);
    attachmentIcon_->setVisible(shown);
    bottomBtn_->setTitle(shown ? "一键领取" : "删除私信");
}

void RVOfficialLetterView::layoutChildren() {
    place(topBg_).fillWidth().top().height(looks::topHeight);
    place(topLine_).fillWidth().top().height(1);
    place(bottomLine_).fillWidth().top(looks::topHeight - 1).height(1);
    place(icon_).size(looks::iconSize, looks::iconSize).left(10).centerYOn(topBg_);
    place(titleLabel_)
        .rightOf(icon_, 15)
        .width(std::min(titleLabel_->sizeHint().width(), width() - 100))
        .height(20)
        .bottom(height() - looks::topHeight / 2.0);
    place(attachmentIcon_).rightOf(titleLabel_, 5).size(20, 20).centerYOn(titleLabel_);
    place(timeLabel_).alignLeft(titleLabel_).right(10).below(titleLabel_).height(20);
    place(bottomBtn_).width(width() * 0.9).height(45).centerX().bottom(10);
    place(attachmentview_).fillWidth().above(bottomBtn_).height(looks::stripHeight);
    place(contentLabel_)
        .width(width() * 0.95)
        .centerX()
        .top(looks::topHeight + 10)
        .bottom(looks::stripHeight + 65);
}

RVOffcialLetterController::RVOffcialLetterController(Action deleteBlk, Action recieveBlk)
    : RVBaseViewController(Colors::surface),
      deleteBlk_(std::move(deleteBlk)),
      recieveBlk_(std::move(recieveBlk)) {
    addBackTypeNavBar("官方通知");
    officialView_ = addContent<RVOfficialLetterView>();
    officialView_->bottomBtn()->onClick([this] { officialViewBottomBtnClicked(); });
}

void RVOffcialLetterController::setID(qint64 letterId) {
    ID_ = letterId;
    requestData();
}

void RVOffcialLetterController::setHaveAttachment(bool haveAttachment) {
    officialView_->setShowAttachment(haveAttachment);
}

void RVOffcialLetterController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void RVOffcialLetterController::requestData() {
    loadLetterDetail(this, officialView_, ID_, [this](RVPrivateLetterDetail detail) {
        detail_ = std::move(detail);
        officialView_->setModel(*detail_);
    });
}

void RVOffcialLetterController::officialViewBottomBtnClicked() {
    if (officialView_->showAttachment())
        return claim();
    Action deleted = deleteBlk_;
    leave();
    callIfSet(deleted);
}

void RVOffcialLetterController::claim() {
    // The claim names the bundle, which only the loaded letter knows.
    if (claiming_ || !detail_ || !detail_->attachment)
        return;
    claiming_ = true;
    CommonFunc::showHudTips("正在领取...", HudType::Busy);
    UserTool::recieveOfficalAttactmentWithIds(
        QString::number(detail_->attachment->ID),
        {
            .owner = this,
            .success =
                [this](const Json&) {
                    claiming_ = false;
                    CommonFunc::showHudTips("领取成功,请在背包中查看", HudType::Success);
                    officialView_->setShowAttachment(false);
                    callIfSet(recieveBlk_);
                },
            .error =
                [this](const Json& reply) {
                    claiming_ = false;
                    CommonFunc::showHudTips(reply["message"].safeString(), HudType::Error);
                },
            .failure =
                [this] {
                    claiming_ = false;
                    CommonFunc::showHudTips(kNetworkFailure, HudType::Error);
                },
        });
}

}  // namespace rovane
