#include "Partner/View/RVSgsAccountForm.h"

#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Partner/Model/RVPresentWebTool.h"
#include "Partner/Model/RVSgsHelper.h"
#include "Partner/View/PartnerStyles.h"
#include "Partner/View/PartnerViews.h"
#include "Partner/View/RVSgsSelectController.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/PageStack.h"
#include "Ui/Style.h"
#include "Ui/TextField.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::AccountForm;

constexpr Duration kCloseAfterBinding = 1s;
constexpr auto kDefaultGameName = "三国杀";

TextField* accountField(View* form) {
    auto* field = form->add<TextField>(QString(), PartnerStyles::formText);
    field->setPadding(20);
    field->setClearable();
    field->setCornerRadius(4);
    field->setBorder(PartnerStyles::formBorder, 1);
    return field;
}

Label* caption(View* form, const QString& text) {
    auto* label = form->add<Label>(text, PartnerStyles::formText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

RVSgsAccountForm::RVSgsAccountForm(const QString& title, Qt::Alignment titleAlignment,
                                   const QString& action) {
    setSwipeBackWidth(0);
    naviTitleLabel_ = add<Label>(title, PartnerStyles::formTitle);
    naviTitleLabel_->setBackground(PartnerStyles::formBar);
    naviTitleLabel_->setAlignment(titleAlignment | Qt::AlignVCenter);
    close_ = add<Button>(Icon{"ic_login_close", "关闭"});
    close_->onClick([this] { back(); });
    accountCaption_ = caption(this, "账号");
    accountTF_ = accountField(this);
    accountTF_->setAccessibleName("账号");
    confirmCaption_ = caption(this, "确认账号");
    com_accountTF_ = accountField(this);
    com_accountTF_->setAccessibleName("确认账号");
    serverCaption_ = caption(this, "服务器");
    serverBtn_ = add<Button>(RVPresentWebTool::kPlaceholderServer, PartnerStyles::serverChoice);
    serverBtn_->setFill(PartnerStyles::formServer);
    serverBtn_->setCornerRadius(4);
    serverBtn_->setBorder(PartnerStyles::formBorder, 1);
    serverBtn_->onClick([this] { selectServer(); });
    actionBtn_ = add<Button>(action, PartnerStyles::formTitle);
    actionBtn_->setStyle(Styles::primaryButton);
    actionBtn_->onClick([this] {
        accountTF_->endEditing();
        com_accountTF_->endEditing();
        if (const QString fault = inputFault(); !fault.isEmpty())
            return CommonFunc::showMessage(fault, this);
        submit();
    });
    connect(&RVPresentWebTool::shared(), &RVPresentWebTool::serverSelected, this,
            &RVSgsAccountForm::recieveSelectedServer);
}

void RVSgsAccountForm::back() {
    dismiss();
}

void RVSgsAccountForm::selectServer() {
    push(std::make_unique<RVSgsSelectController>());
}

void RVSgsAccountForm::recieveSelectedServer(const QString& name, const QString& mark) {
    serverString_ = name;
    serverMark_ = mark;
    serverBtn_->setTitle(name);
}

QString RVSgsAccountForm::inputFault() const {
    if (accountTF_->text().isEmpty())
        return "请输入三国杀账号";
    if (com_accountTF_->text().isEmpty())
        return "请确认三国杀账号";
    if (accountTF_->text() != com_accountTF_->text())
        return "两次输入的账号不一致";
    if (serverString_.isEmpty() || serverString_ == RVPresentWebTool::kPlaceholderServer)
        return "请选择服务器";
    return {};
}

void RVSgsAccountForm::layoutChildren() {
    place(naviTitleLabel_).fillWidth().top(0).height(Metrics::barHeight);
    place(close_).size(Metrics::barHeight, Metrics::barHeight).right(5).top(0);
    int top = Metrics::barHeight + 10;
    for (const auto& [label, control] : {std::pair<View*, View*>{accountCaption_, accountTF_},
                                         {confirmCaption_, com_accountTF_},
                                         {serverCaption_, serverBtn_}}) {
        place(label).left(5).top(top).size(looks::captionWidth, PartnerStyles::rowHeight);
        place(control).rightOf(label, 5).right(10).top(top).height(PartnerStyles::rowHeight);
        top += PartnerStyles::rowHeight + 5;
    }
    place(actionBtn_).width(width() * 0.9).centerX().below(serverBtn_, 15).height(44);
}

RVSgsBindController::RVSgsBindController() : RVSgsAccountForm("    绑定三国杀账号", Qt::AlignLeft, "绑定") {}

void RVSgsBindController::submit() {
    RVSgsHelper::shared().sgsBindAccWithUid(
        RVSession::shared().user().uid, com_accountTF()->text(), serverMark(),
        {.owner = this,
         .succeed =
             [this](const QString& message) {
                 CommonFunc::showMessage(message, this);
                 Clock::after(kCloseAfterBinding, this, [this] { back(); });
             },
         .failed = [this](const QString& message) { CommonFunc::showMessage(message, this); }});
}

RVSgsUserController::RVSgsUserController(const QString& level, const QString& gameName)
    : RVSgsAccountForm(QString("  领取%1礼物").arg(gameName.isEmpty() ? kDefaultGameName : gameName),
                       Qt::AlignLeft, "领取"),
      level_(level),
      gameName_(gameName) {}

void RVSgsUserController::submit() {
    RVPresentWebTool::shared().checkWatchTime(level_, this, [this](bool reached) {
        if (!reached)
            return CommonFunc::showAlert("一大波礼包正在袭来");
        claim();
    });
}

void RVSgsUserController::claim() {
    const QString account = accountTF()->text();
    if (level_.isEmpty() || serverMark().isEmpty())
        return;
    RVPresentWebTool::shared().recievePresent(
        level_, account, serverMark(), serverString(), this,
        [this, account](bool claimed, const QString& message) {
            if (!claimed)
                return CommonFunc::showAlert(message.isEmpty() ? "您已领取过该礼包" : message);
            granted(account);
        });
}

void RVSgsUserController::granted(const QString& account) {
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    tool.storeAccount(account, serverString(), serverMark());
    push(std::make_unique<RVSgsReceiveController>(gameName_));
    emit tool.presentReceived();
}

RVSgsReceiveController::RVSgsReceiveController(const QString& gameName)
    : Page(PartnerStyles::receivedGround) {
    setSwipeBackWidth(0);
    const RVSgsUserInfo record = RVPresentWebTool::shared().sgsAccount().value_or(RVSgsUserInfo{});
    title_ = add<Label>("领取成功", PartnerStyles::receivedTitle);
    title_->setAlignment(Qt::AlignCenter);
    prize_ = add<ImageView>("pic_winningtips", ContentMode::Fit);
    message_ = prize_->add<Label>(
        QString("奖品已发放到您的%1账号").arg(gameName.isEmpty() ? kDefaultGameName : gameName),
        PartnerStyles::prizeServer);
    account_ = prize_->add<Label>(record.account, PartnerStyles::prizeAccount);
    server_ = prize_->add<Label>(QString("服务器：%1").arg(record.server_name), PartnerStyles::prizeServer);
    for (Label* line : {message_, account_, server_})
        line->setAlignment(Qt::AlignCenter);
    confirm_ = add<Button>("确认", PartnerStyles::receivedConfirm.in(PartnerStyles::receivedButtonTitle));
    confirm_->setFill(PartnerStyles::receivedButton);
    confirm_->setFill(PartnerStyles::receivedButton.darker(112), Button::Pressed);
    confirm_->setCornerRadius(4);
    confirm_->onClick([this] { dismiss(); });
}

void RVSgsReceiveController::layoutChildren() {
    place(title_).size(100, 44).centerX().top(0);
    const int prizeWidth = int(width() * 0.95);
    place(prize_).size(prizeWidth, prizeWidth * 0.4745098).centerX().below(title_);
    const int lineWidth = prize_->width();
    // Inside the picture's inner frame, whose edge runs where a line at the very top would sit.
    message_->setFrame({0, int(prize_->height() * looks::messageTop), lineWidth, 30});
    server_->setFrame({0, prize_->height() - 15 - 30, lineWidth, 30});
    account_->setFrame({0, server_->frame().top() - 30, lineWidth, 30});
    place(confirm_).width(width() * 0.9).height(44).centerX().below(prize_, 10);
}

}  // namespace rovane
