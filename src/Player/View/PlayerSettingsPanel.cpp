#include "Player/View/PlayerSettingsPanel.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = PlayerStyles::SettingsPanel;

PlayerSettingsPanel::PlayerSettingsPanel() : SlidingPanel(looks::panelWidth) {
    setAccessibleName("播放设置");
    alpha_->setTrackColor(Colors::white(0.35));
    alpha_->setValue(barrage_.alpha);
    decoding_->setSelectedIndex(0);
    size_->setSelectedIndex(0);
    sleepChoice_->setSelectedIndex(0);
    connect(barrageSwitch_, &Switch::toggled, this, [this](bool on) {
        barrage_.closed = !on;
        emit barrageConfigChanged(barrage_);
    });
    connect(alpha_, &Slider::released, this, [this](double value, bool) {
        barrage_.alpha = value;
        emit barrageConfigChanged(barrage_);
    });
    connect(decoding_, &SegmentedControl::selected, this,
            [this](int index) { emit hardDecodeChanged(index == 1); });
    connect(size_, &SegmentedControl::selected, this, [this](int index) {
        constexpr std::array kModes{ScalingMode::AspectFit, ScalingMode::AspectFill, ScalingMode::Fill};
        emit scalingModeChanged(kModes[static_cast<size_t>(index)]);
    });
    connect(sleepChoice_, &SegmentedControl::selected, this, [this](int index) {
        const int minutes = kSleepMinutes[static_cast<size_t>(index)];
        if (minutes == 0)
            return sleep_.stop();
        sleep_.startOnce(std::chrono::minutes(minutes), [this] {
            sleepChoice_->setSelectedIndex(0);
            emit sleepTimeOn();
        });
    });
}

Label* PlayerSettingsPanel::addTitle(const QString& text) {
    return panel()->add<Label>(text, PlayerStyles::settingTitle);
}

void PlayerSettingsPanel::setBarrageConfig(const RVBarrageConfig& config) {
    barrage_ = config;
    barrageSwitch_->setOn(!config.closed);
    alpha_->setValue(config.alpha);
}

void PlayerSettingsPanel::setHardDecode(bool hardDecode) {
    decoding_->setSelectedIndex(hardDecode ? 1 : 0);
}

void PlayerSettingsPanel::layoutChildren() {
    SlidingPanel::layoutChildren();
    // In the portrait room the player is short: the rows share what height there is.
    const int rowHeight = std::min(looks::settingRowHeight, (height() - 8) / 5);
    const int top = (height() - 5 * rowHeight) / 2;
    const std::array<std::pair<Label*, View*>, 5> rows{{{barrageTitle_, barrageSwitch_},
                                                        {alphaTitle_, alpha_},
                                                        {decodingTitle_, decoding_},
                                                        {sizeTitle_, size_},
                                                        {sleepTitle_, sleepChoice_}}};
    for (int row = 0; row < countOf(rows); ++row) {
        const auto [title, control] = rows[static_cast<size_t>(row)];
        const int y = top + row * rowHeight;
        place(title).left(16).width(looks::titleWidth).top(y).height(rowHeight);
        if (control == barrageSwitch_)
            place(control).size(44, 26).left(16 + looks::titleWidth).top(y + (rowHeight - 26) / 2);
        else
            place(control).left(16 + looks::titleWidth).right(16).top(y + (rowHeight - 28) / 2).height(28);
    }
}

}  // namespace rovane
