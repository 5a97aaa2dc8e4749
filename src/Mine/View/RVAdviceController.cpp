#include "Mine/View/RVAdviceController.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Palette.h"
#include "Mine/View/MineStyles.h"
#include "Platform/Clock.h"
#include "Platform/CustomerServiceKit.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {
namespace {

namespace looks = MineStyles::Advice;

constexpr Duration kRise = 300ms;
constexpr Duration kCloseAfterThanks = 2s;
constexpr auto kDefaultServiceKey = "3e8a0c6f92d14b7e05a9c3f8e61d2b47";
constexpr auto kFeedbackGroup = "583712046";
const QColor kChatGround = Colors::withAlpha(Colors::pageBackground, 250);

StyledText appealText() {
    const QFont font = Fonts::of(MineStyles::caption);
    return {
        {"我们迫切希望您在使用我们产品时指出我们的缺点，以便我们后续不断完善，让洛凡变得更好\n", Colors::text,
         font},
        {QString("官方Q群反馈：%1").arg(kFeedbackGroup), Palette::coral, font},
    };
}

CustomerServiceLook customerUI() {
    return {
        .titleFontSize = MineStyles::serviceTitle.size,
        .listFontSize = MineStyles::serviceText.size,
        .chatFontSize = MineStyles::serviceText.size,
        .pageBackground = kChatGround,
        .bottomBarBackground = kChatGround,
        .banner = Colors::surface,
        .serviceBubble = Colors::surface,
        .serviceText = MineStyles::serviceText.colour,
        .userBubble = Palette::brightBlue,
        .userText = Colors::textOnDark,
        .tipBubble = Colors::black(0.1),
        .tipText = Palette::strongText,
        .topBarText = MineStyles::serviceTitle.colour,
        .timeText = Colors::black(0.4),
        .nicknameText = Palette::brightBlue,
        .agentNameText = Palette::strongText,
        .commentButton = Palette::strongText,
    };
}

CustomerServiceUser serviceUser() {
    const QString configured = RVAPIConfig::shared().setting("customerServiceKey").safeString();
    CustomerServiceUser user{.enterpriseId = configured.isEmpty() ? QString(kDefaultServiceKey) : configured};
    const RVSession& session = RVSession::shared();
    if (!session.isLogin())
        return user;
    const RVUser& signedIn = session.user();
    user.userId = signedIn.uid;
    user.phone = signedIn.bindMobile;
    user.nickname = signedIn.nickname;
    user.email = signedIn.bindEmail;
    if (!signedIn.uid.isEmpty())
        user.avatarAddress = signedIn.avatar + "-medium";
    return user;
}

/// Once the chat page is built, its bar gets this product's close and back pictures.
void restyleChatBar(CustomerServiceBar& bar, CustomerServiceEvent event) {
    if (event != CustomerServiceEvent::Built)
        return;
    bar.setCloseImage("ic_more_light");
    bar.setBackImage("ic_login_close", "");
    bar.placeBack(10, 8, {80, 80});
    bar.addBottomLine(MineStyles::adviceBarLine);
}

}  // namespace

AdviceTopView::AdviceTopView()
    : View(Colors::surface),
      icon_(add<ImageView>("bg_kefufanniang", ContentMode::Fill)),
      contentLabel_(add<Label>("", MineStyles::caption, Qt::AlignLeft | Qt::AlignVCenter)),
      bottomLabel_(add<Label>("   选择您要反馈的问题所属模块", MineStyles::adviceHint,
                              Qt::AlignLeft | Qt::AlignVCenter)),
      topLine_(add<Hairline>()),
      bottomLine_(add<Hairline>()) {
    contentLabel_->setMaxLines(0);
    contentLabel_->setLineSpacing(5);
    contentLabel_->setStyledText(appealText());
    bottomLabel_->setBackground(Colors::pageBackground);
}

void AdviceTopView::layoutChildren() {
    place(icon_).size(80, 90).left(15).top();
    place(contentLabel_).rightOf(icon_, 5).right(10).top().height(90);
    place(bottomLabel_).fillWidth().below(icon_).bottom();
    place(topLine_).fillWidth().alignTop(bottomLabel_).height(1);
    place(bottomLine_).fillWidth().bottom().height(1);
}

void RVAdviceView::layoutChildren() {
    place(topView_).fillWidth().top().height(looks::topHeight);
    place(middleView_).fillWidth().below(topView_).height(looks::formHeight);
}

RVAdviceController::RVAdviceController() : RVBaseViewController(Colors::pageBackground) {
    addBackTypeNavBar("意见反馈");
    navBarView()->setBackground(Colors::pageBackground);
    Button* service = navBarView()->addRightButton(QString("联系客服"), [this] { onlineServier(); });
    service->setTitleFont(Fonts::of(MineStyles::serviceLink));
    service->setTitleColor(MineStyles::serviceLink.colour);
    scrollView_->setContentLength(looks::topHeight + looks::formHeight);
    kbMaskBtn_->setVisible(false);
    kbMaskBtn_->onTap([this] { maskClicked(); });

    AdviceMiddleView* form = adviceView_->middleView();
    connect(form, &AdviceMiddleView::kbStateBlk, this, [this](int field, bool editing) {
        if (editing)
            upAnm(field);
        else
            downAnm();
    });
    connect(form, &AdviceMiddleView::textStateBlk, this, [](int field, int limit) {
        CommonFunc::showHudTips(
            field == 0 ? QString("不能超过%1个字").arg(limit) : QString("请输入正确联系方式"),
            HudType::Information);
    });
    connect(form, &AdviceMiddleView::commitBlk, this, &RVAdviceController::commitEnded);
    connect(form, &AdviceMiddleView::returnBlk, this, &RVAdviceController::maskClicked);
}

void RVAdviceController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void RVAdviceController::layoutChildren() {
    RVBaseViewController::layoutChildren();
    place(adviceView_).width(scrollView_->width()).height(looks::topHeight + looks::formHeight).top();
    place(kbMaskBtn_).fill();
}

void RVAdviceController::upAnm(int field) {
    const int rise = field == 0 ? looks::contentRise : looks::contactRise;
    scrollView_->slideTo({0, -rise}, kRise, [this] { kbMaskBtn_->setVisible(true); });
}

void RVAdviceController::downAnm() {
    scrollView_->slideTo({0, 0}, kRise, [this] { kbMaskBtn_->setVisible(false); });
}

void RVAdviceController::maskClicked() {
    adviceView_->middleView()->endEditing();
}

void RVAdviceController::commitEnded(bool accepted, const QString& message) {
    if (!accepted) {
        CommonFunc::showHudTips(message.isEmpty() ? QString("请检查网络") : message, HudType::Error);
        return;
    }
    CommonFunc::showHudTips("提交成功，感谢您的反馈", HudType::Success);
    Clock::after(kCloseAfterThanks, this, [this] { leave(); });
}

void RVAdviceController::onlineServier() {
    CustomerServiceKit::shared().start({.user = serviceUser(), .look = customerUI()}, restyleChatBar);
}

}  // namespace rovane
