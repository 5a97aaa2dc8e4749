#include "Partner/View/RVPresentView.h"

#include "Common/Model/CommonFunc.h"
#include "Partner/View/PartnerStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::Present;

constexpr Duration kSlide = 400ms;

constexpr int kShortNameLength = 4;
constexpr auto kPcGameName = "三国杀";

QString rulesOf(const QString& name) {
    return QStringList{
        "1. 每日在三国杀房间观看一定时长可获得三国杀奖品，每天有4次获奖机会",
        QString(
            "2. "
            "领取奖品用户必须是洛凡用户并对应%1用户,一个洛凡账号只能对应一个%1账号，之后不能更换对应的%1账号")
            .arg(name),
        QString("3. 礼包将在24小时后作废，请尽快进入%1系统领取").arg(name),
    }
        .join('\n');
}

}  // namespace

RVPresentCell::RVPresentCell() {
    mainView_ = add<View>(PartnerStyles::packCard);
    mainView_->setCornerRadius(5);
    mainView_->setBorder(Colors::separator, 2);
    bag_ = mainView_->add<ImageView>("bg_luckybag", ContentMode::Center);
    maskLabel_ = mainView_->add<Label>("已领取", PartnerStyles::text.in(PartnerStyles::packLine));
    maskLabel_->setBackground(Colors::black(0.8));
    maskLabel_->setAlignment(Qt::AlignCenter);
    hint_ = mainView_->add<Label>("观看时长满", PartnerStyles::packHintText.in(PartnerStyles::packHint));
    hint_->setAlignment(Qt::AlignCenter);
    timeLabel_ = mainView_->add<Label>(QString(), PartnerStyles::text.in(PartnerStyles::packLine));
    timeLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    levelLabel_ = add<Label>(QString(), PartnerStyles::smallText.in(PartnerStyles::packName));
    levelLabel_->setAlignment(Qt::AlignCenter);
    setModel(std::nullopt);
}

void RVPresentCell::setModel(const std::optional<RVPresentInfo>& model) {
    model_ = model;
    maskLabel_->setVisible(model && model->status == RVPresentInfo::kClaimed);
    const qint64 minutes = model ? model->needTime.toLongLong() / 60 : 0;
    timeLabel_->setText(QString("%1分钟").arg(minutes));
    // The end of a name tells the packs apart.
    levelLabel_->setText(model ? model->name.right(kShortNameLength) : QString());
}

void RVPresentCell::setSelected(bool selected) {
    mainView_->setBorder(selected ? PartnerStyles::packSelectedBorder : PartnerStyles::packLine, 2);
    levelLabel_->setTextColor(selected ? PartnerStyles::packName : PartnerStyles::packLine);
    levelLabel_->setTextFont(Fonts::of(selected ? PartnerStyles::text : PartnerStyles::smallText));
}

void RVPresentCell::layoutChildren() {
    place(mainView_).fillWidth().top(0).height(height() * 0.8);
    const int card = mainView_->height();
    bag_->setFrame({0, 0, width(), card / 2});
    maskLabel_->setFrame(bag_->frame());
    hint_->setFrame({0, card / 2, width(), card / 4});
    timeLabel_->setFrame({0, card * 3 / 4, width(), card / 4});
    place(levelLabel_).fillWidth().below(mainView_).bottom(0);
}

RVPresentView::RVPresentView(int endY) : View(PartnerStyles::packGround), endY_(endY) {
    scroll_ = add<ScrollView>();
    View* content = scroll_->content();
    header_ = content->add<View>();
    header_->setGradient(PartnerStyles::packLine, PartnerStyles::packLine.darker(130));
    logo_ = header_->add<ImageView>("bg_logo", ContentMode::Fit);
    titleLabel_ = header_->add<Label>("专属礼包", PartnerStyles::packTitle);
    titleLabel_->setBold();
    close_ = header_->add<Button>("关闭", PartnerStyles::packClose);
    close_->onClick([this] { hideWithAnimation(); });
    topLine_ = content->add<Hairline>(PartnerStyles::packLine);
    grid_ = content->add<View>();
    claim_ = content->add<Button>("领取礼包", PartnerStyles::packClaim);
    claim_->setFill(PartnerStyles::packLine);
    claim_->setFill(PartnerStyles::packLine.darker(115), Button::Pressed);
    claim_->setCornerRadius(5);
    claim_->onClick([this] { recievePresent(); });
    middleLine_ = content->add<Hairline>(PartnerStyles::packLine);
    detailsHeading_ = content->add<Label>("活动详情", PartnerStyles::text.in(PartnerStyles::packDetails));
    bottomContentLabel_ = content->add<Label>(
        "1. 每日在三国杀房间观看一定时长可获得三国杀奖品，每天有4次获奖机会\n"
        "2. "
        "领取奖品用户必须是洛凡用户并绑定三国杀用户,"
        "一个洛凡账号只能绑定一个三国杀账号，绑定后不能更换对应的三国杀账号\n"
        "3. 礼包将在24小时后作废，请尽快进入三国杀系统领取",
        PartnerStyles::smallText.in(PartnerStyles::packDetails));
    bottomContentLabel_->setMaxLines(0);
    bottomContentLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reloadCells();
    setVisible(false);
}

void RVPresentView::setGameName(const QString& name) {
    gameName_ = name;
    bottomContentLabel_->setText(rulesOf(name));
    titleLabel_->setText(QString("%1专属礼包").arg(name == kPcGameName ? QString() : QString("手游")));
}

void RVPresentView::updateSubviewsWithModels(const RVPresentList& packs) {
    dataArr_ = packs;
    reloadCells();
}

void RVPresentView::reloadCells() {
    const int count = dataArr_ ? int(dataArr_->size()) : kPlaceholderCells;
    while (int(cells_.size()) > count) {
        cells_.back()->dispose();
        cells_.pop_back();
    }
    while (int(cells_.size()) < count) {
        RVPresentCell* cell = grid_->add<RVPresentCell>();
        const int index = int(cells_.size());
        cell->onTap([this, index] { selectCell(index); });
        cells_.push_back(cell);
    }
    for (int index = 0; index < count; ++index) {
        cells_[size_t(index)]->setModel(dataArr_ ? std::optional((*dataArr_)[size_t(index)]) : std::nullopt);
        if (selected_)
            cells_[size_t(index)]->setSelected(index == *selected_);
    }
    setNeedsLayout();
}

void RVPresentView::selectCell(int index) {
    selected_ = index;
    for (size_t cell = 0; cell < cells_.size(); ++cell)
        cells_[cell]->setSelected(int(cell) == index);
}

void RVPresentView::recievePresent() {
    if (!selected_ || *selected_ >= int(cells_.size()))
        return CommonFunc::showAlert("请选择要领取的礼包");
    const std::optional<RVPresentInfo>& pack = cells_[size_t(*selected_)]->model();
    if (pack && pack->status == RVPresentInfo::kClaimed)
        return CommonFunc::showAlert("您已经领过该礼包");
    emit presentWanted(pack ? pack->needTime : QString());
}

void RVPresentView::markClaimed(const QString& needTime) {
    if (!dataArr_ || needTime.isEmpty())
        return;
    const auto pack = std::ranges::find(*dataArr_, needTime, &RVPresentInfo::needTime);
    if (pack == dataArr_->end())
        return;
    pack->status = RVPresentInfo::kClaimed;
    reloadCells();
}

void RVPresentView::showWithAnimation() {
    hiding_ = false;
    setVisible(true);
    raise();
    slideTo({0, endY_ - startY_}, kSlide);
}

void RVPresentView::hideWithAnimation() {
    hiding_ = true;
    slideTo({0, 0}, kSlide, [this] {
        if (hiding_)
            setVisible(false);
    });
}

void RVPresentView::layoutChildren() {
    startY_ = frame().top();
    place(scroll_).fill();
    const int width = this->width();
    header_->setFrame({0, 0, width, looks::headerHeight});
    logo_->setFrame({5, 0, 70, looks::headerHeight});
    titleLabel_->setFrame({80, (looks::headerHeight - 44) / 2, int(width * 0.7), 44});
    close_->setFrame({width - 60, 0, 60, looks::headerHeight});
    topLine_->setFrame({0, looks::headerHeight, width, 1});
    const int areaTop = looks::headerHeight + 1 + 12;
    grid_->setFrame({0, areaTop + 12, width, looks::cellHeight});
    const int cellWidth = (width - 2 * looks::gridInset - 30) / 4;
    for (size_t index = 0; index < cells_.size(); ++index)
        cells_[index]->setFrame({looks::gridInset + int(index) * (cellWidth + looks::cellGap + 5), 0,
                                 cellWidth, looks::cellHeight});
    claim_->setFrame({int(width * 0.025), grid_->frame().bottom() + 1 + 12, int(width * 0.95), 44});
    middleLine_->setFrame({0, areaTop + 202, width, 1});
    detailsHeading_->setFrame({int(width * 0.025), middleLine_->frame().bottom() + 1, int(width * 0.95), 30});
    bottomContentLabel_->setFrame({10, detailsHeading_->frame().bottom() + 1 + 5, width - 20, 202});
    scroll_->content()->resize(width, looks::contentHeight);
    scroll_->setContentLength(looks::contentHeight);
}

}  // namespace rovane
