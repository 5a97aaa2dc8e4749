#include "Activity/View/RVPayGuardMonthView.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "App/State/RVSession.h"
#include "Common/View/Palette.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::GuardMonths;

constexpr std::array<std::pair<const char*, int>, 4> kDurations{{
    {"1个月", 1},
    {"3个月", 3},
    {"6个月", 6},
    {"12个月", 12},
}};
/// A tenth of the gold paid comes back as experience and as closeness to the anchor.
constexpr qint64 kGoldPerPoint = 10;

/// Fixed words in black, figures in the accent.
StyledText mixed(std::initializer_list<std::pair<QString, bool>> parts) {
    StyledText runs;
    for (const auto& [text, isFigure] : parts)
        runs.push_back({.text = text, .color = isFigure ? Colors::accent : Palette::strongText});
    return runs;
}

QString gainsText(qint64 points) {
    return QString("可获得%1点全站等级经验   %1点主播粉丝亲密度").arg(points);
}

}  // namespace

RVPayMonthBtn::RVPayMonthBtn(const QString& titleStr)
    : View(Colors::surface), titleLabel_(add<Label>(titleStr, ActivityStyles::guardOption, Qt::AlignCenter)) {
    setBorder(Colors::separator);
    onTap([this] { emit clicked(); });
    titleLabel_->setTouchPolicy(TouchPolicy::Ignores);
}

void RVPayMonthBtn::setSelected(bool selected) {
    selected_ = selected;
    setBackground(selected ? Colors::accent : Colors::surface);
    setBorder(selected ? Colors::accent : Colors::separator);
    titleLabel_->setTextColor(selected ? Colors::textOnDark : Palette::strongText);
}

GuardOptionView::GuardOptionView()
    : shouldPayLabel_(add<Label>("应付金币 0 金币", ActivityStyles::guardOption.in(Colors::accent))),
      balanceLabel_(add<Label>("账户余额0金币", ActivityStyles::guardOption.in(Colors::accent))),
      bottomLale_(add<Label>("", ActivityStyles::guardOption.in(Colors::secondaryText))) {
    bottomLale_->setMaxLines(2);
}

void GuardOptionView::showShouldPay(qint64 gold) {
    shouldPayLabel_->setStyledText(
        mixed({{"应付金币 ", false}, {QString::number(gold), true}, {" 金币", false}}));
}

void GuardOptionView::showGains(qint64 points) {
    bottomLale_->setText(gainsText(points));
}

void GuardOptionView::updateBalance() {
    UserTool::userRichUpdate({
        .owner = &balanceLoad_,
        .success =
            [this](const Json&) {
                showBalance();
                // From then on the line follows the wallet: a viewer short of gold comes back from the
                // recharge page to the balance that the recharge made.
                connect(&RVSession::shared(), &RVSession::userChanged, this, &GuardOptionView::showBalance,
                        Qt::UniqueConnection);
            },
    });
}

void GuardOptionView::showBalance() {
    const qint64 gold = RVSession::shared().user().rich.gold.count;
    balanceLabel_->setStyledText(
        mixed({{"账户余额 ", false}, {QString::number(gold), true}, {" 金币", false}}));
    setNeedsLayout();
}

RVPayGuardMonthView::RVPayGuardMonthView(const std::optional<RVUserGuardModel>&, int type)
    : title_(add<Label>("请选择购买时长", ActivityStyles::guardOption.in(Palette::quietText))) {
    payInfo_ = RVUserGuardTool::guardPayInfo(type);
    payInfo_.payDesName = QString("%1守护").arg(RVUserGuardTool::guardName(type));
    for (const auto& [title, months] : kDurations) {
        auto* button = add<RVPayMonthBtn>(title);
        connect(button, &RVPayMonthBtn::clicked, this, [this, button, months = months] {
            if (canSelect_)
                btnClick(button, months);
        });
        btnArr_.push_back(button);
    }
    updateShouldPay();
    // Before a duration is chosen, the gains are those of one month.
    showGains(payInfo_.experience);
    shouldPayLabel_->setText("应付金币 0 金币");
    updateBalance();
}

void RVPayGuardMonthView::setCanSelect(bool canSelect) {
    canSelect_ = canSelect;
    if (canSelect)
        btnClick(btnArr_.front(), kDurations.front().second);
}

void RVPayGuardMonthView::btnClick(RVPayMonthBtn* button, int months) {
    if (tempBtn_)
        tempBtn_->setSelected(false);
    button->setSelected(true);
    tempBtn_ = button;
    payMonth_ = months;
    updateShouldPay();
}

void RVPayGuardMonthView::updateShouldPay() {
    // Each month costs the same: there is no discount for a longer guard.
    const qint64 cost = payMonth_ * payInfo_.monthGoldPay;
    showShouldPay(cost);
    payInfo_.lastPay = cost;
    payInfo_.buyMonth = payMonth_;
    showGains(cost / kGoldPerPoint);
}

void RVPayGuardMonthView::layoutChildren() {
    place(title_)
        .left(ActivityStyles::guardSheetInset)
        .top(5)
        .size(title_->sizeHint().width(), title_->sizeHint().height());
    const double gap = (width() - 4.0 * looks::monthButtonSize.width()) / 5;
    for (int index = 0; index < countOf(btnArr_); ++index)
        place(btnArr_[size_t(index)])
            .left(looks::monthButtonSize.width() * index + gap * (index + 1))
            .top(30)
            .size(looks::monthButtonSize.width(), looks::monthButtonSize.height());
    place(shouldPayLabel_)
        .left(ActivityStyles::guardSheetInset)
        .below(title_, 60)
        .size(shouldPayLabel_->sizeHint().width(), 15);
    place(balanceLabel_)
        .rightOf(shouldPayLabel_, 40)
        .alignTop(shouldPayLabel_)
        .size(balanceLabel_->sizeHint().width(), 15);
    place(bottomLale_)
        .fillWidth(ActivityStyles::guardSheetInset)
        .below(shouldPayLabel_, 10)
        .height(bottomLale_->heightForWidth(width() - 2 * ActivityStyles::guardSheetInset));
}

RVPayGuardUpdateView::RVPayGuardUpdateView(const RVUserGuardModel& guard, int type)
    : descripLabel_(add<Label>("您只需要支付", ActivityStyles::guardOption)), line_(add<Hairline>()) {
    descripLabel_->setMaxLines(2);
    showGains(RVUserGuardTool::guardPayInfo(type).experience);
    updateShouldPay(guard, type);
    updateBalance();
}

void RVPayGuardUpdateView::updateShouldPay(const RVUserGuardModel& guard, int type) {
    payInfo_ = RVUserGuardTool::getCanPayGold(guard, type);
    showGains(payInfo_.lastPay / kGoldPerPoint);
    showShouldPay(payInfo_.sholdPay);
    descripLabel_->setStyledText(mixed({{"您只需要支付  ", false},
                                        {QString::number(payInfo_.lastPay), true},
                                        {"  金币，即可升级为  ", false},
                                        {payInfo_.payDay, true},
                                        {"  的  ", false},
                                        {payInfo_.payDesName, true}}));
}

void RVPayGuardUpdateView::layoutChildren() {
    const double lineWidth = width() - 2 * ActivityStyles::guardSheetInset;
    place(shouldPayLabel_)
        .left(ActivityStyles::guardSheetInset)
        .top(5)
        .size(shouldPayLabel_->sizeHint().width(), 15);
    place(descripLabel_)
        .fillWidth(ActivityStyles::guardSheetInset)
        .below(shouldPayLabel_, 12)
        .height(std::max(15, descripLabel_->heightForWidth(int(lineWidth))));
    place(line_).fillWidth(ActivityStyles::guardSheetInset).below(descripLabel_, 15).height(1);
    place(balanceLabel_)
        .left(ActivityStyles::guardSheetInset)
        .below(line_, 15)
        .size(balanceLabel_->sizeHint().width(), 15);
    place(bottomLale_)
        .fillWidth(ActivityStyles::guardSheetInset)
        .below(balanceLabel_, 10)
        .height(bottomLale_->heightForWidth(int(lineWidth)));
}

}  // namespace rovane
