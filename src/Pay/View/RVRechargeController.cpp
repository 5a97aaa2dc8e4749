#include "Pay/View/RVRechargeController.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/Links.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Pay/Model/PayRoutes.h"
#include "Pay/View/PayStyles.h"
#include "Ui/Button.h"
#include "Ui/ListView.h"

#include <QHostAddress>

namespace rovane {
namespace {

namespace looks = PayStyles::Recharge;

constexpr auto kNoticeAddress = "/view/attention.html?v=20170209";

/// The mobile site's notice, over TLS; a site on this machine, which nothing between can read, is taken as
/// it stands, as a browser holds it secure.
QUrl noticeAddress() {
    QUrl notice(RVAPIConfig::shared().mobileSite() + kNoticeAddress);
    if (!QHostAddress(notice.host()).isLoopback() && notice.host() != "localhost")
        notice.setScheme("https");
    return notice;
}

double scaled(double points) {
    return Metrics::screenShortSide * points / 320;
}

/// One pack: its price at the left, its gold at the right, blue when chosen.
class RVRechargeCell : public View {
public:
    RVRechargeCell() { setBackground(Colors::surface); }

    void configCell(const RVRechargeItem& item) {
        priceLabel_->setText(QString("￥%1").arg(item.price));
        goldLabel_->setText(QString("%1金币").arg(item.gold));
        setBorder(item.isSelect ? Colors::accent : Colors::separator, 1);
        priceLabel_->setTextColor(item.isSelect ? Colors::accent : Colors::text);
        goldLabel_->setTextColor(item.isSelect ? Colors::accent : Palette::quietText);
        setAccessibleName(priceLabel_->text());
    }

protected:
    void layoutChildren() override {
        place(priceLabel_).left(10).width(80).fillHeight();
        place(goldLabel_).left(width() - 90).width(80).fillHeight();
    }

private:
    Label* priceLabel_ = add<Label>("", PayStyles::packPrice);
    Label* goldLabel_ = add<Label>("", PayStyles::detail, Qt::AlignRight | Qt::AlignVCenter);
};

}  // namespace

RVRechargeController::RVRechargeController() {
    addBackTypeNavBar("充值");
}

StyledText RVRechargeController::mutableTitle(const QString& title, const TextStyle& titleStyle,
                                              const QString& detail, const TextStyle& detailStyle) {
    return {{title, titleStyle.colour, Fonts::of(titleStyle), {}},
            {detail, detailStyle.colour, Fonts::of(detailStyle), {}}};
}

void RVRechargeController::viewDidLoad() {
    if (!RVSession::shared().isLogin())
        return;
    addAllSubViews();
    updateUserRich();
    IAPTool::shared().subimtFailedReceipt();
}

void RVRechargeController::viewWillAppear() {
    RVBase2Controller::viewWillAppear();
    updateUserRich();
}

void RVRechargeController::addAllSubViews() {
    if (acountDetailBtn_)
        return;
    acountDetailBtn_ =
        navBarView()->addRightButton("账户明细", [] { Router::shared().open(pages::accountRecords); });
    acountDetailBtn_->setTitleColor(PayStyles::recordsLink.colour);
    acountDetailBtn_->setTitleFont(Fonts::of(PayStyles::recordsLink));

    balanceStrip_ = containerView()->add<View>();
    balanceStrip_->setBackground(Colors::pageBackground);
    balanceTitle_ = balanceStrip_->add<Label>("余额: ", PayStyles::balanceTitle);
    goldLabel_ = balanceStrip_->add<Label>();
    coinLabel_ = balanceStrip_->add<Label>();
    showRich();

    packArea_ = containerView()->add<View>();
    packArea_->setBackground(Colors::surface);
    chooseLabel_ = packArea_->add<Label>("请选择充值金额", PayStyles::detail);
    collectionView_ = packArea_->add<ListView>();
    collectionView_->setBackground(Colors::surface);
    showPacks();

    rechargeButton_ = packArea_->add<Button>("立即充值", PayStyles::rechargeButton);
    rechargeButton_->setFill(Colors::accent);
    rechargeButton_->setFill(Colors::accentPressed, Button::Pressed);
    rechargeButton_->onClick([this] { rechargeClick(); });

    readingProtocalBtn_ = packArea_->add<Button>();
    readingProtocalBtn_->setAccessibleName("我已阅读并同意");
    readingProtocalBtn_->setPictureSize({14, 14});
    readingProtocalBtn_->setPicturePosition(Button::PicturePosition::Left, 8);
    readingProtocalBtn_->setPicture("recharge_reading_normal");
    readingProtocalBtn_->setPicture("recharge_reading_pressed", Button::Selected);
    readingProtocalBtn_->setTitle("我已阅读并同意");
    readingProtocalBtn_->setTitleFont(Fonts::of(PayStyles::agreementTick));
    readingProtocalBtn_->setTitleColor(PayStyles::agreementTick.colour);
    readingProtocalBtn_->setTitleColor(Colors::text, Button::Selected);
    readingProtocalBtn_->setSelected(true);
    readingProtocalBtn_->onClick(
        [this] { readingProtocalBtn_->setSelected(!readingProtocalBtn_->isSelected()); });

    protocalBtn_ = packArea_->add<Button>("充值特别提示和约定", PayStyles::agreementLink);
    QFont underlined = Fonts::of(PayStyles::agreementLink);
    underlined.setUnderline(true);
    protocalBtn_->setTitleFont(underlined);
    protocalBtn_->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    protocalBtn_->onClick([] {
        Router::shared().open(pages::webPage,
                              {.address = noticeAddress().toString(), .title = "充值提示", .hideMore = true});
    });
    setNeedsLayout();
}

void RVRechargeController::showPacks() {
    collectionView_->setSections({{
        .count = countOf(rechargeData_),
        .columns = 2,
        .rowLength = scaled(45),
        .columnSpacing = looks::cellSpacing,
        .rowSpacing = looks::cellSpacing,
        .cells = cellsOf<RVRechargeCell>(
            [this](RVRechargeCell& cell, int row) { cell.configCell(rechargeData_[size_t(row)]); }),
        .selected = [this](int row) { choose(row); },
    }});
}

void RVRechargeController::choose(int index) {
    currentIndex_ = size_t(index);
    for (size_t row = 0; row < rechargeData_.size(); ++row)
        rechargeData_[row].isSelect = row == currentIndex_;
    collectionView_->refillCells();
}

void RVRechargeController::updateUserRich() {
    UserTool::userRichUpdate({
        .owner = this,
        .success = [this](const Json&) { showRich(); },
        .error = [this](const Json& reply) { CommonFunc::showMessage(reply["message"].safeString(), this); },
    });
}

void RVRechargeController::showRich() {
    if (!goldLabel_)
        return;
    const RVSession& session = RVSession::shared();
    const auto amount = [&session](qint64 count) {
        return session.isLogin() ? QString(" %1 ").arg(count) : QString("-");
    };
    const RVUserRich& rich = session.user().rich;
    goldLabel_->setStyledText(
        mutableTitle("金币 ", PayStyles::balanceCaption, amount(rich.gold.count), PayStyles::goldBalance));
    coinLabel_->setStyledText(
        mutableTitle("洛凡币 ", PayStyles::balanceCaption, amount(rich.coin.count), PayStyles::coinBalance));
    balanceStrip_->setNeedsLayout();
}

void RVRechargeController::rechargeClick() {
    if (!readingProtocalBtn_->isSelected())
        return CommonFunc::showTip("请先阅读提示并接受", this);
    if (!RVSession::shared().isLogin())
        return;
    const std::optional product = IAPTool::shared().getSKProductByProductId(currentItem().productId);
    if (!product) {
        CommonFunc::clearAllMessages(this);
        return CommonFunc::showAlert("无法找到对应的商品, 请稍后再试");
    }
    purchase_.reset();
    CommonFunc::showLoadingMessage("获取订单号..", this);
    IAPTool::shared().getOrderId(
        *product, {
                      .owner = &purchase_,
                      .success = [this, product = *product](const Json& reply) { ordered(product, reply); },
                      .error =
                          [this](const Json& reply) {
                              CommonFunc::clearAllMessages(this);
                              // A reply that gave no order says nothing the viewer can use.
                              const QString message = reply["message"].safeString();
                              CommonFunc::showAlert(reply["code"].safeInt() == 0 || message.isEmpty()
                                                        ? "获取订单号失败"
                                                        : message);
                          },
                      .failure =
                          [this] {
                              CommonFunc::clearAllMessages(this);
                              CommonFunc::showAlert("获取订单号失败");
                          },
                  });
}

void RVRechargeController::ordered(const StoreProduct& product, const Json&) {
    CommonFunc::clearAllMessages(this);
    CommonFunc::showLoadingMessage("获取充值信息...", this);
    IAPTool::shared().buy(product, &purchase_,
                          [this](const StoreTransaction& transaction) { stateChanged(transaction); });
}

void RVRechargeController::stateChanged(const StoreTransaction& transaction) {
    using State = StoreTransaction::State;
    CommonFunc::clearAllMessages(this);
    switch (transaction.state) {
    case State::Purchasing:
        if (transaction.error)
            return CommonFunc::showAlert(*transaction.error);
        return CommonFunc::showLoadingMessage("正在进行充值...", this);
    case State::Purchased:
        return purchased();
    case State::Failed:
        if (transaction.error)
            CommonFunc::showAlert("购买失败");
        return;
    case State::Restored:
        return;
    }
}

void RVRechargeController::purchased() {
    CommonFunc::showLoadingMessage("正在验证收据...", this);
    const RVRechargeItem bought = currentItem();
    IAPTool::shared().verify(IAPTool::shared().orderId(),
                             {
                                 .owner = &purchase_,
                                 .success =
                                     [this, bought](const Json&) {
                                         CommonFunc::clearAllMessages(this);
                                         Router::shared().open(pages::rechargeResult, bought);
                                     },
                                 .error =
                                     [this](const Json& reply) {
                                         CommonFunc::clearAllMessages(this);
                                         CommonFunc::showAlert(reply["message"].safeString());
                                     },
                                 .failure =
                                     [this] {
                                         CommonFunc::clearAllMessages(this);
                                         CommonFunc::showAlert("收据校验中，发生网络错误");
                                     },
                             });
}

void RVRechargeController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    if (!balanceStrip_)
        return;
    const QSize content = containerView()->size();
    place(balanceStrip_).fillWidth().top().height(looks::stripHeight);
    place(balanceTitle_).left(looks::margin).centerY().size(balanceTitle_->sizeHint().width(), 20);
    place(goldLabel_).rightOf(balanceTitle_, 5).centerY(-1).size(goldLabel_->sizeHint().width(), 24);
    place(coinLabel_).rightOf(goldLabel_, 10).centerY(-1).size(coinLabel_->sizeHint().width(), 24);
    place(packArea_).fillWidth().below(balanceStrip_).bottom();
    place(chooseLabel_).left(looks::margin).top(looks::margin).size(content.width(), 16);
    place(collectionView_).fillWidth(looks::margin).below(chooseLabel_, looks::margin).height(scaled(190));
    place(rechargeButton_).fillWidth(20).below(collectionView_).height(looks::buttonHeight);
    place(readingProtocalBtn_)
        .size(looks::consentSize.width(), looks::consentSize.height())
        .left(content.width() / 2 - looks::consentSize.width())
        .below(collectionView_, looks::consentGap);
    place(protocalBtn_)
        .size(looks::consentSize.width(), looks::consentSize.height())
        .rightOf(readingProtocalBtn_)
        .alignTop(readingProtocalBtn_);
}

}  // namespace rovane
