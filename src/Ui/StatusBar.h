#pragma once

#include "Ui/Page.h"

namespace rovane {

/// The strip with the network and the time along the top of a portrait screen.
class StatusBar : public View {
public:
    StatusBar();

    StatusBarStyle barStyle() const { return style_; }
    void setBarStyle(StatusBarStyle style);

protected:
    void paint(QPainter& painter) override;

private:
    void waitForNextMinute();

    StatusBarStyle style_ = StatusBarStyle::Dark;
    Timer minute_;
};

}  // namespace rovane
