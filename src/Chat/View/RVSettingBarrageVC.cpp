#include "Chat/View/RVSettingBarrageVC.h"

#include "Chat/View/ChatStyles.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"
#include "Ui/Switch.h"

namespace rovane {
namespace {

namespace looks = ChatStyles::Settings;

constexpr auto kTitle = "title";

RVBarrageConfig config() {
    return PlayerSettings::current().barrageConfig;
}

void changeConfig(const std::function<void(RVBarrageConfig&)>& change) {
    RVBarrageConfig changed = config();
    change(changed);
    PlayerSettings::setBarrageConfig(changed);
}

const char* const kPictures[2][3] = {
    {"barrage_size_small", "barrage_size_medium", "barrage_size_large"},
    {"barrage_position_top", "barrage_position_full", "barrage_position_bottom"}};
const char* const kNames[2][3] = {{"小", "中", "大"}, {"顶部", "全屏", "底部"}};

/// While the slider moves the percentage is cut to a whole number; the stored one is rounded.
QString percentOf(double value) {
    // Rounded to a millionth first, so that the 29 that a slider at 0.29 stands for is not cut to 28.
    return QString("%1%").arg(int(std::round(value * 100 * 1e6) / 1e6));
}

QString roundedPercentOf(double value) {
    return QString("%1%").arg(std::round(value * 100));
}

}  // namespace

RVCustomTabBar::RVCustomTabBar(Kind kind, int initIndex) {
    for (int index = 0; index < 3; ++index) {
        const QString picture = kPictures[int(kind)][index];
        auto* button = add<Button>(Icon{picture, kNames[int(kind)][index]});
        button->setPicture(picture + "_selected", Button::Selected);
        button->setPictureSize({28, 28});
        button->onClick([this, index] { select(index); });
        buttons_.push_back(button);
    }
    for (int index = 0; index < 3; ++index)
        buttons_[size_t(index)]->setSelected(index == initIndex);
}

void RVCustomTabBar::layoutChildren() {
    const double width = (this->width() - 20) / 3.0;
    for (size_t index = 0; index < buttons_.size(); ++index)
        place(buttons_[index]).left(double(index) * (width + 10)).fillHeight().width(width);
}

void RVCustomTabBar::select(int index) {
    for (size_t other = 0; other < buttons_.size(); ++other)
        buttons_[other]->setSelected(int(other) == index);
    emit selectItemWithIndex(index);
}

RVSettingBarrageVC::RVSettingBarrageVC()
    : switchRow_(addRow("弹幕开关")),
      opacityRow_(addRow("弹幕透明度")),
      sizeRow_(addRow("弹幕大小")),
      positionRow_(addRow("弹幕位置")),
      switch_(switchRow_->add<Switch>("弹幕开关", !config().closed)),
      preview_(opacityRow_->add<Label>("我是弹幕君哟~", ChatStyles::preview, Qt::AlignCenter)),
      slider_(opacityRow_->add<Slider>("弹幕透明度")),
      percentage_(
          opacityRow_->add<Label>(roundedPercentOf(config().alpha), ChatStyles::opacity, Qt::AlignRight)),
      sizeBar_(sizeRow_->add<RVCustomTabBar>(RVCustomTabBar::Kind::Size, 2 - int(config().sizeType))),
      positionBar_(positionRow_->add<RVCustomTabBar>(RVCustomTabBar::Kind::Position, int(config().posType))) {
    addBackTypeNavBar("弹幕设置");
    slider_->setValue(config().alpha);
    slider_->setTrackColor(Colors::pageBackground);
    slider_->setThumbPicture("ic_toumingdu");
    connect(switch_, &Switch::toggled, this,
            [](bool on) { changeConfig([on](RVBarrageConfig& changed) { changed.closed = !on; }); });
    connect(slider_, &Slider::moved, this, [this](double value) {
        percentage_->setText(percentOf(value));
        QColor faded = Colors::accent;
        faded.setAlphaF(float(value));
        preview_->setTextColor(faded);
    });
    connect(slider_, &Slider::released, this, [](double value, bool inside) {
        if (inside)
            changeConfig([value](RVBarrageConfig& changed) { changed.alpha = value; });
    });
    connect(sizeBar_, &RVCustomTabBar::selectItemWithIndex, this, [this](int index) {
        preview_->setTextFont(Fonts::of(ChatStyles::preview.at(ChatStyles::previewSizes[index])));
        changeConfig(
            [index](RVBarrageConfig& changed) { changed.sizeType = RVBarrageConfig::Size(2 - index); });
    });
    connect(positionBar_, &RVCustomTabBar::selectItemWithIndex, this, [](int index) {
        changeConfig(
            [index](RVBarrageConfig& changed) { changed.posType = RVBarrageConfig::Position(index); });
    });
}

View* RVSettingBarrageVC::addRow(const QString& title) {
    auto* row = containerView()->add<View>(Colors::surface);
    row->add<Label>(title, ChatStyles::rowTitle)->setObjectName(kTitle);
    return row;
}

Label* RVSettingBarrageVC::titleOf(View* row) {
    return row->findChild<Label*>(kTitle, Qt::FindDirectChildrenOnly);
}

void RVSettingBarrageVC::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(switchRow_).fillWidth().top(looks::sectionGap).height(looks::switchRow);
    place(opacityRow_).fillWidth().top(2 * looks::sectionGap + looks::switchRow).height(looks::opacityRow);
    place(sizeRow_).fillWidth().below(opacityRow_, 1).height(looks::choiceRow);
    place(positionRow_).fillWidth().below(sizeRow_, 1).height(looks::choiceRow);
    for (View* row : {switchRow_, sizeRow_, positionRow_})
        place(titleOf(row)).left(12).centerY().size(100, 20);
    place(switch_).right(12).centerY();
    place(preview_).fillWidth().top(0).height(60);
    Label* opacityTitle = titleOf(opacityRow_);
    place(opacityTitle).left(12).bottom(20).size(100, 20);
    place(slider_).right(12).centerYOn(opacityTitle).size(170, 30);
    place(percentage_).leftOf(slider_, 10).centerYOn(opacityTitle).size(50, 20);
    place(sizeBar_).right(15).top(0).size(150, looks::choiceRow);
    place(positionBar_).right(15).top(0).size(150, looks::choiceRow);
}

}  // namespace rovane
