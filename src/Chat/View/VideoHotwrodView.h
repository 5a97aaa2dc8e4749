#pragma once

#include "Ui/View.h"

namespace rovane {

class ListView;

/// The canned phrases of the landscape player, in a panel that slides in from the left edge of the video.
class VideoHotwrodView : public View {
    Q_OBJECT

public:
    VideoHotwrodView();

    static const QStringList& phrases();
    void show();
    void hide();
    /// True from `show` until the panel has slid out.
    bool isShow() const { return isShow_; }

signals:
    void hotwordClick(const QString& phrase);

protected:
    void layoutChildren() override;

private:
    ListView* tableView_;
    bool isShow_ = false;
};

}  // namespace rovane
