#include "Pay/View/RVRechargeOKController.h"

#include "App/State/RVSession.h"
#include "Common/View/Palette.h"
#include "Pay/View/PayStyles.h"
#include "Ui/ImageView.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {
namespace {

namespace looks = PayStyles::RechargeDone;

/// The torn lower edge of the panel, as of a receipt.
class ReceiptEdge : public View {
protected:
    void paint(QPainter& painter) override {
        QPainterPath teeth;
        teeth.moveTo(0, 0);
        for (int x = 0; x < width(); x += looks::tooth) {
            teeth.lineTo(x + looks::tooth / 2.0, height());
            teeth.lineTo(x + looks::tooth, 0);
        }
        teeth.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(teeth, Colors::surface);
    }
};

class ResultRow : public View {
public:
    ResultRow(const QString& title, const QString& detail)
        : title_(add<Label>(title, PayStyles::doneTitle)),
          detail_(add<Label>(detail, PayStyles::title, Qt::AlignRight | Qt::AlignVCenter)) {}

protected:
    void layoutChildren() override {
        place(title_).left(looks::detailInset).fillHeight().width(title_->sizeHint().width());
        place(detail_).rightOf(title_, 10).right(looks::detailInset).fillHeight();
    }

private:
    Label* title_;
    Label* detail_;
};

}  // namespace

RVRechargeOKController::RVRechargeOKController(const RVRechargeItem& dict)
    : dict_(dict),
      panel_(containerView()->add<View>()),
      edge_(containerView()->add<ReceiptEdge>()),
      picture_(panel_->add<ImageView>("chongzhijilu_chenggong")),
      doneLabel_(panel_->add<Label>("充值成功", PayStyles::done, Qt::AlignCenter)) {
    addBackTypeNavBar("充值详情");
    panel_->setBackground(Colors::surface);
    rows_ = {cellWithTitle("充值账户 :", RVSession::shared().user().nickname),
             cellWithTitle("充值金额 :", QString("%1金币").arg(dict_.gold)),
             cellWithTitle("赠送金额:", QString("%1洛凡币").arg(dict_.gold))};
}

View* RVRechargeOKController::cellWithTitle(const QString& title, const QString& detailStr) {
    return panel_->add<ResultRow>(title, detailStr);
}

void RVRechargeOKController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(panel_).fillWidth().top().height(looks::panelHeight);
    place(edge_).fillWidth().below(panel_).height(looks::edgeHeight);
    place(picture_).size(looks::pictureSize.width(), looks::pictureSize.height()).centerX().top(24);
    place(doneLabel_).fillWidth().below(picture_, 8).height(22);
    const QWidget* above = doneLabel_;
    for (View* row : rows_) {
        place(row).fillWidth().below(above, above == doneLabel_ ? 30 : 0).height(looks::detailRowHeight);
        above = row;
    }
}

}  // namespace rovane
