#include "Anchor/View/MPRegisterController.h"

#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPGameSelectController.h"
#include "Anchor/View/MPIDCardController.h"
#include "Anchor/View/MPRegisterCells.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Home/Model/HomeTool.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"
#include "Ui/TextField.h"

namespace rovane {

namespace looks = AnchorStyles::Register;

namespace {

constexpr int kGameListSize = 999;
constexpr int kLivenessMode = 2;
/// The form's checks speak a little longer than other tips.
constexpr Duration kTipDuration = std::chrono::milliseconds(1500);

}  // namespace

/// The rows one under the other, the QQ and ID rows a group of their own, and the button below.
class RegisterForm : public View {
public:
    std::vector<View*> rows;
    Button* nextBtn = nullptr;

protected:
    void layoutChildren() override {
        for (size_t index = 0; index < rows.size(); ++index) {
            const int gap = index == 0 || index == kSecondGroup ? looks::sectionGap : 0;
            if (index == 0)
                place(rows[index]).fillWidth().top(gap).height(looks::rowHeight);
            else
                place(rows[index]).fillWidth().below(rows[index - 1], gap).height(looks::rowHeight);
        }
        if (nextBtn && !rows.empty())
            place(nextBtn).fillWidth(10).below(rows.back(), looks::nextGap).height(looks::nextHeight);
    }

private:
    static constexpr size_t kSecondGroup = 4;
};

MPRegisterController::MPRegisterController()
    : RVBaseViewController(Colors::pageBackground), form_(addContent<RegisterForm>()) {
    addBackTypeNavBar("完善资料");
    View* list = form_;
    addTextRow("姓名", "请输入您的真实姓名", &MPRegisterModel::username);
    auto* gender = list->add<MPRegisterRadioCell>("性别", "男", "女");
    connect(gender, &MPRegisterRadioCell::radioClick, this,
            [this](int index) { registerModel_.gender = index == 0 ? 2 : 1; });
    form_->rows.push_back(gender);
    auto* abroad = list->add<MPRegisterRadioCell>("国外直播", "否", "是");
    connect(abroad, &MPRegisterRadioCell::radioClick, this,
            [this](int index) { registerModel_.isForeign = index == 1; });
    form_->rows.push_back(abroad);
    categoryCell_ = list->add<MPCategoryCell>("游戏分类");
    categoryCell_->setValue(registerModel_.gameName);
    categoryCell_->onTap([this] { openGamePicker(); });
    form_->rows.push_back(categoryCell_);
    addTextRow("QQ号", "便于客服联系及问题反馈", &MPRegisterModel::qq)->textField()->setDigitsOnly();
    addTextRow("身份证", "请输入您的身份证号", &MPRegisterModel::IDNo);
    nextBtn_ = list->add<Button>("下一步", AnchorStyles::next);
    form_->nextBtn = nextBtn_;
    nextBtn_->setStyle(Styles::primaryButton);
    nextBtn_->onClick([this] { nextClick(); });
    form_->onTap([this] { endEditing(); });
}

MPRegistTextCell* MPRegisterController::addTextRow(const QString& title, const QString& placeholder,
                                                   QString MPRegisterModel::*field) {
    auto* row = form_->add<MPRegistTextCell>(title, placeholder);
    connect(row, &MPRegistTextCell::textEdit, this,
            [this, field](const QString& text) { registerModel_.*field = text; });
    connect(row->textField(), &TextField::submitted, row->textField(), &TextField::endEditing);
    form_->rows.push_back(row);
    textRows_.push_back(row);
    return row;
}

void MPRegisterController::viewDidLoad() {
    loadGameList();
}

void MPRegisterController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void MPRegisterController::loadGameList() {
    CommonFunc::showLoadingMessage({}, this);
    HomeTool::loadGameList(kGameListSize, 1, false,
                           {
                               .owner = &gameLoad_,
                               .success =
                                   [this](const Json& reply) {
                                       gameList_ = RVGameItem::listOf(reply);
                                       CommonFunc::clearAllMessages(this);
                                   },
                               // The form works without the list: the default game stays chosen.
                               .error = [this](const Json&) { CommonFunc::clearAllMessages(this); },
                               .failure = [this] { CommonFunc::clearAllMessages(this); },
                           });
}

void MPRegisterController::openGamePicker() {
    endEditing();
    push(std::make_unique<MPGameSelectController>(gameList_, [this](const QString& name, const QString& id) {
        categoryCell_->setValue(name);
        registerModel_.gameId = id;
        registerModel_.gameName = name;
    }));
}

void MPRegisterController::endEditing() {
    for (MPRegistTextCell* row : textRows_)
        row->textField()->endEditing();
}

void MPRegisterController::nextClick() {
    endEditing();
    if (const std::optional<QString> tip = registerFormTip(registerModel_)) {
        CommonFunc::showTip(*tip, this, Tip::Position::Bottom, kTipDuration);
        return;
    }
    startLiveness();
}

void MPRegisterController::startLiveness() {
    auto page = std::make_unique<LivenessDetectionViewController>();
    if (!page->setConfigLivenessDetection(this, kLivenessMode))
        return openIDCardPage();
    liveness_ = page.get();
    present(std::move(page));
}

void MPRegisterController::onLivenessSuccess(const LivenessFrame& frame) {
    registerModel_.verifyData = QString::fromLatin1(frame.verificationData.toBase64());
    if (liveness_)
        liveness_->dismiss(true, [self = QPointer(this)] {
            if (self)
                self->openIDCardPage();
        });
}

void MPRegisterController::onLivenessFail(int, const LivenessFrame&) {
    if (liveness_)
        liveness_->dismiss(true, [] { CommonFunc::showAlert("提示", "检测失败，换个姿势再来一次"); });
}

void MPRegisterController::onLivenessCancel() {
    if (liveness_)
        liveness_->dismiss();
}

void MPRegisterController::openIDCardPage() {
    push(std::make_unique<MPIDCardController>(registerModel_));
}

}  // namespace rovane
