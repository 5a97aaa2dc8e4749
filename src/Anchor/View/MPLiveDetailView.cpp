#include "Anchor/View/MPLiveDetailView.h"

#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPUserHeaderView.h"
#include "Ui/Backdrop.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/Style.h"

namespace rovane {

namespace looks = AnchorStyles::LiveDetail;

namespace {

Label* boldLabel(View& panel, const QString& text, const TextStyle& style) {
    return panel.add<Label>(text, style, Qt::AlignHCenter);
}

}  // namespace

MPLiveDetailView::MPLiveDetailView()
    : liveState_(boldLabel(*this, "直播结束", AnchorStyles::summaryState)),
      liveTime_(boldLabel(*this, "直播时长 : 00:00:00", AnchorStyles::summaryFigure)),
      seperatorLine_(add<View>(AnchorStyles::summaryLine)),
      cntLabel_(boldLabel(*this, "0", AnchorStyles::summaryFigure)),
      cntTitle_(boldLabel(*this, "观看人数", AnchorStyles::summaryCaption)),
      likeLabel_(boldLabel(*this, "0", AnchorStyles::summaryFigure)),
      likeTitle_(boldLabel(*this, "点赞人气", AnchorStyles::summaryCaption)),
      backBtn_(add<Button>("完成", AnchorStyles::summaryFinish)) {
    Backdrop::addTo(this, Colors::black(0.8));
    // Nothing beneath the summary takes a tap any more.
    onTap([] {});
    backBtn_->setStyle(AnchorStyles::summaryFinishButton);
    backBtn_->setBorder(AnchorStyles::summaryFinishBorder);
    backBtn_->onClick([this] { emit closeLiveView(); });
}

void MPLiveDetailView::setLiveDetail(qint64 seconds, qint64 viewers, qint64 likes) {
    liveTime_->setText("直播时长 : " + MPUserHeaderView::clockText(seconds));
    cntLabel_->setText(QString::number(viewers));
    likeLabel_->setText(QString::number(likes));
}

void MPLiveDetailView::layoutChildren() {
    place(liveState_).size(200, 40).centerX().bottom(height() / 2.0 + 100);
    place(liveTime_).size(200, 24).centerX().below(liveState_, 10);
    place(seperatorLine_).size(0.8, 60).centerX().below(liveTime_, 50);
    const double leftColumn = width() / 4.0;
    place(cntLabel_)
        .size(looks::columnWidth, 24)
        .centerX(-width() / 2.0 + leftColumn)
        .alignTop(seperatorLine_, 10);
    place(cntTitle_).size(looks::columnWidth, 24).centerXOn(cntLabel_).below(cntLabel_, 10);
    place(likeLabel_).size(looks::columnWidth, 24).centerX(leftColumn).alignTop(seperatorLine_, 10);
    place(likeTitle_).size(looks::columnWidth, 24).centerXOn(likeLabel_).below(likeLabel_, 10);
    place(backBtn_).fillWidth(40).height(50).below(seperatorLine_, 60);
}

}  // namespace rovane
