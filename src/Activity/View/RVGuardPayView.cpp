#include "Activity/View/RVGuardPayView.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVGuardSuccesPopView.h"
#include "Activity/View/RVPayGuardMonthView.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Pay/Model/PayRoutes.h"
#include "Pay/View/RVSafePayController.h"
#include "Room/Model/LiveTool.h"
#include "Ui/Alert.h"
#include "Ui/ImageView.h"
#include "Ui/ListView.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::GuardPay;

constexpr int kNarrowScreen = 320;

/// The server asks for the SMS check of the bound phone, or has texted a consumption code.
constexpr int kSafeCheckCode = 210;
constexpr int kGoldUpCheckCode = 211;

/// "骑  士": the name spread over the width of the picture.
QString spread(const QString& name) {
    return name.isEmpty() ? name : name.left(1) + "  " + name.mid(1);
}

}  // namespace

RVGuardInfoCell::RVGuardInfoCell()
    : View(Colors::surface),
      iconImageView_(add<ImageView>()),
      titleLabel_(add<Label>("守护", ActivityStyles::guardTitle)),
      desLabel_(add<Label>("", ActivityStyles::guardDetail)) {
    titleLabel_->setBold();
    desLabel_->setMaxLines(2);
}

void RVGuardInfoCell::configCell(const GuardPrerogativeModel& model) {
    iconImageView_->setPicture(model.icon);
    titleLabel_->setText(model.title);
    desLabel_->setText(model.des);
}

void RVGuardInfoCell::layoutChildren() {
    place(iconImageView_).left(ActivityStyles::guardSheetInset).top(6).size(21, 21);
    place(titleLabel_)
        .rightOf(iconImageView_, 7)
        .top(10)
        .right(ActivityStyles::guardSheetInset)
        .height(titleLabel_->sizeHint().height());
    place(desLabel_)
        .alignLeft(iconImageView_)
        .below(iconImageView_, 10)
        .right(ActivityStyles::guardSheetInset)
        .height(std::max(15, desLabel_->heightForWidth(width() - 2 * ActivityStyles::guardSheetInset)));
}

RVGuardPayView::RVGuardPayView(const QString& title, const std::optional<RVUserGuardModel>& guard)
    : Page(Colors::surface),
      title_(title),
      type_(RVUserGuardTool::guardTypeWithTitle(title)),
      guardModel_(guard) {}

void RVGuardPayView::viewDidLoad() {
    dataArr_ = RVUserGuardTool::getShowItemList(type_);
    buildScreen();
    selectMode();
}

void RVGuardPayView::viewWillAppear() {
    RVStatTool::trackEvent("guardintroduce_page_show", title_);
}

void RVGuardPayView::buildScreen() {
    contentView_ = add<ScrollView>();
    View* content = contentView_->content();
    guardPicView_ = content->add<ImageView>(RVUserGuardTool::guardPicName(type_));
    guardNameLabel_ = content->add<Label>(spread(RVUserGuardTool::guardName(type_)),
                                          ActivityStyles::accentTitle, Qt::AlignCenter);
    guardNameLabel_->setBold();
    collectionView_ = content->add<ListView>();
    collectionView_->setScrollEnabled(false);
    collectionView_->setSections({{
        .count = countOf(dataArr_),
        .columns = 2,
        .rowLength = looks::cellHeight,
        .cells = cellsOf<RVGuardInfoCell>(
            [this](RVGuardInfoCell& cell, int row) { cell.configCell(dataArr_[size_t(row)]); }),
    }});
    guardToNameLabel_ = content->add<Label>();
    guardToNameLabel_->setStyledText(
        {{.text = "守护对象：", .color = Palette::strongText},
         {.text = guardModel_ ? guardModel_->anchorname : QString(), .color = Colors::accent}});
    bottomBtn_ = content->add<Button>("", ActivityStyles::guardPay);
    bottomBtn_->setFill(Colors::accent);
    bottomBtn_->setFill(Colors::accentPressed, Button::Pressed);
    bottomBtn_->setFill(Colors::separator, Button::Disabled);
    bottomBtn_->onClick([this] { bottomBtnDown(); });
}

void RVGuardPayView::selectMode() {
    const int level = guardModel_ ? guardModel_->level : 0;
    View* content = contentView_->content();
    if (level > 0 && level < type_) {
        payType_ = GuardPayInfoModel::Upgrade;
        updateView_ = content->add<RVPayGuardUpdateView>(*guardModel_, type_);
        bottomBtn_->setTitle("升级守护");
        return;
    }
    monthView_ = content->add<RVPayGuardMonthView>(guardModel_, type_);
    const bool canBuy = level == 0 || level == type_;
    if (canBuy)
        payType_ = level == 0 ? GuardPayInfoModel::Open : GuardPayInfoModel::Renew;
    bottomBtn_->setTitle(payType_ == GuardPayInfoModel::Renew ? "续费守护" : "开通守护");
    bottomBtn_->setEnabled(canBuy);
    monthView_->setCanSelect(canBuy);
}

void RVGuardPayView::bottomBtnDown() {
    RVStatTool::trackEvent("guardintroduce_buy");
    QString modeTitle;
    QString verb;
    switch (payType_) {
    case GuardPayInfoModel::Open:
        modeTitle = "开通守护", verb = "开通", payInfoModel_ = monthView_->payInfo();
        break;
    case GuardPayInfoModel::Renew:
        modeTitle = "续费守护", verb = "续费", payInfoModel_ = monthView_->payInfo();
        break;
    case GuardPayInfoModel::Upgrade:
        modeTitle = "升级守护", verb = "升级", payInfoModel_ = updateView_->payInfo();
        break;
    default:
        break;
    }
    if (!payInfoModel_ || payInfoModel_->buyMonth == 0) {
        Alert::show("提示", "请先选择开通月数", {{"确定"}});
        return;
    }
    payInfoModel_->payType = payType_;
    const RVSession& session = RVSession::shared();
    const qint64 balance = session.isLogin() ? session.user().rich.gold.count : 0;
    if (balance < payInfoModel_->lastPay) {
        Alert::show(modeTitle, "账户金币余额不足，前去充值",
                    {{"取消"}, {"确定", [] { Router::shared().open(pages::recharge); }}});
        return;
    }
    Alert::show(
        modeTitle,
        QString("确定花费%1金币%2  %3").arg(payInfoModel_->lastPay).arg(verb, payInfoModel_->payDesName),
        {{"取消"}, {"确定", [page = QPointer(this)] {
                        if (page)
                            page->purchase();
                    }}});
}

void RVGuardPayView::purchase() {
    const GuardPayInfoModel option = *payInfoModel_;
    const QString anchor = guardModel_ ? guardModel_->anchorname : QString();
    const QPointer page(this);
    LiveTool::payGuard(guardModel_ ? guardModel_->roomid : QString(), option.payType, type_, option.buyMonth,
                       option.lastPay,
                       {
                           // The app's own, as the viewer's gold is.
                           .owner = &RVGlobalObject::shared(),
                           .success =
                               [page, option, anchor](const Json& reply) {
                                   RVUserGuardModel bought = RVUserGuardModel::fromJson(reply["data"]);
                                   bought.anchorname = anchor;
                                   purchased(isShown(page) ? page : nullptr, option, std::move(bought));
                               },
                           .error =
                               [page](const Json& reply) {
                                   if (isShown(page))
                                       page->refused(reply);
                               },
                           .failure =
                               [page] {
                                   if (isShown(page))
                                       CommonFunc::showMessage("请检查网络", page);
                               },
                       });
}

bool RVGuardPayView::isShown(const QPointer<RVGuardPayView>& page) {
    return page && Owner(page.data()).isAlive();
}

void RVGuardPayView::purchased(const QPointer<RVGuardPayView>& page, const GuardPayInfoModel& option,
                               RVUserGuardModel bought) {
    UserTool::userRichUpdate();
    RVGuardSuccesPopView::present(bought, option, [page] {
        if (isShown(page))
            callIfSet(page->buySucceed_);
    });
}

void RVGuardPayView::refused(const Json& reply) {
    const QString roomId = guardModel_ ? guardModel_->roomid : QString();
    switch (reply["code"].safeInt()) {
    case kSafeCheckCode:
        RVSafePayTool::didRecivedSafeNoti(roomId, true);
        break;
    case kGoldUpCheckCode:
        RVSafePayTool::didRecivedGoldUpCheck(reply["data"], true);
        break;
    default:
        CommonFunc::showMessage(reply["message"].safeString(), this);
    }
}

void RVGuardPayView::layoutChildren() {
    if (!contentView_)
        return;
    place(contentView_).fill();
    // A narrow screen scrolls to the buy button rather than squeezing the page.
    const bool narrow = width() <= kNarrowScreen;
    contentView_->setContentLength(narrow ? height() + 100 : height());
    contentView_->layoutNow();
    place(guardPicView_)
        .size(looks::pictureSize.width(), looks::pictureSize.height())
        .centerX()
        .top(looks::pictureTop);
    place(guardNameLabel_).fillWidth().below(guardPicView_, 10).height(guardNameLabel_->sizeHint().height());
    place(collectionView_).fillWidth().below(guardNameLabel_, 20).height(looks::gridHeight);
    place(guardToNameLabel_)
        .fillWidth(ActivityStyles::guardSheetInset)
        .below(collectionView_, 15)
        .height(guardToNameLabel_->sizeHint().height());
    View* option = monthView_ ? static_cast<View*>(monthView_) : updateView_;
    place(option).fillWidth().below(guardToNameLabel_, 10).height(looks::optionHeight);
    place(bottomBtn_).fillWidth(looks::buttonInset).height(looks::buttonHeight).bottom(narrow ? 55 : 20);
}

}  // namespace rovane
