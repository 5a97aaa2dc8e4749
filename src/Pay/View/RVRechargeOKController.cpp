#include "Pay/View/RVRechargeOKController.h"

#include "App/State/RVSession.h"
#include "Common/View/Palette.h"
#include "Pay/View/PayStyles.h"
#include "Ui/ImageView.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {
namespace {

constexpr int kPanelHeight = 290;
constexpr int kEdgeHeight = 4;
constexpr int kDetailRowHeight = 35;
constexpr int kDetailInset = 20;
constexpr QSize kPictureSize{90, 90};

/// The torn lower edge of the panel, as of a receipt.
class ReceiptEdge : public View {
protected:
    void paint(QPainter& painter) override {
        constexpr int tooth = 8;
        QPainterPath teeth;
        teeth.moveTo(0, 0);
        for (int x = 0; x < width(); x += tooth) {
            teeth.lineTo(x + tooth / 2.0, height());
            teeth.lineTo(x + tooth, 0);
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
        place(title_).left(kDetailInset).fillHeight().width(title_->sizeHint().width());
        place(detail_).rightOf(title_, 10).right(kDetailInset).fillHeight();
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
    place(panel_).fillWidth().top().height(kPanelHeight);
    place(edge_).fillWidth().below(panel_).height(kEdgeHeight);
    place(picture_).size(kPictureSize.width(), kPictureSize.height()).centerX().top(24);
    place(doneLabel_).fillWidth().below(picture_, 8).height(22);
    const QWidget* above = doneLabel_;
    for (View* row : rows_) {
        place(row).fillWidth().below(above, above == doneLabel_ ? 30 : 0).height(kDetailRowHeight);
        above = row;
    }
}

}  // namespace rovane
