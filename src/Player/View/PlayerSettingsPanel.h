#pragma once

#include "Media/MediaTypes.h"
#include "Platform/Clock.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/View/SlidingPanel.h"
#include "Ui/Label.h"
#include "Ui/SegmentedControl.h"
#include "Ui/Slider.h"
#include "Ui/Switch.h"

namespace rovane {

/// The player's settings, from the right in full screen: barrage, decoding, picture size and a sleep timer.
class PlayerSettingsPanel : public SlidingPanel {
    Q_OBJECT

public:
    /// The sleep timer's choices, in minutes; 0 is off.
    static constexpr std::array kSleepMinutes{0, 15, 30, 60};

    PlayerSettingsPanel();

    void setBarrageConfig(const RVBarrageConfig& config);
    void setHardDecode(bool hardDecode);
    /// Stops the sleep timer, as a closing player must.
    void destory() { sleep_.stop(); }

signals:
    void barrageConfigChanged(const rovane::RVBarrageConfig& config);
    void hardDecodeChanged(bool hardDecode);
    void scalingModeChanged(rovane::ScalingMode mode);
    /// The sleep timer ran out.
    void sleepTimeOn();

protected:
    void layoutChildren() override;

private:
    Label* addTitle(const QString& text);

    RVBarrageConfig barrage_;
    Timer sleep_;
    Label* barrageTitle_ = addTitle("弹幕");
    Switch* barrageSwitch_ = panel()->add<Switch>("弹幕", true);
    Label* alphaTitle_ = addTitle("不透明度");
    Slider* alpha_ = panel()->add<Slider>("弹幕不透明度");
    Label* decodingTitle_ = addTitle("解码");
    SegmentedControl* decoding_ = panel()->add<SegmentedControl>(QStringList{"软解", "硬解"});
    Label* sizeTitle_ = addTitle("画面");
    SegmentedControl* size_ = panel()->add<SegmentedControl>(QStringList{"适应", "铺满", "拉伸"});
    Label* sleepTitle_ = addTitle("定时关闭");
    SegmentedControl* sleepChoice_ =
        panel()->add<SegmentedControl>(QStringList{"关闭", "15分", "30分", "60分"});
};

}  // namespace rovane
