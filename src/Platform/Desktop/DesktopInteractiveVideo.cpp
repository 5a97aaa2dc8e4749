#include "Platform/Desktop/DesktopInteractiveVideo.h"

#include "Platform/Desktop/DesktopStyles.h"
#include "Platform/Desktop/StandInSheet.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"

#include <QPointer>

namespace rovane {

namespace looks = DesktopStyles::InteractiveVideo;

namespace {

/// Fills the player and lets every touch through but those on its chip.
class StandInLayer : public View {
public:
    StandInLayer() {
        setTouchPolicy(TouchPolicy::ChildrenOnly);
        chip_->setFill(DesktopStyles::videoChipFill);
        chip_->setCornerRadius(looks::chip.height() / 2.0);
        chip_->setAccessibleName(QString("桌面模拟 · %1").arg(DesktopInteractiveVideo::kLabel));
    }

    Button* chip() const { return chip_; }

protected:
    void layoutChildren() override {
        place(chip_)
            .size(looks::chip.width(), looks::chip.height())
            .left(looks::chipInset)
            .bottom(looks::chipBottom);
    }

private:
    Button* chip_ =
        add<Button>(QString("模拟·%1").arg(DesktopInteractiveVideo::kLabel), DesktopStyles::videoChip);
};

}  // namespace

QWidget* DesktopInteractiveVideo::makeView(QWidget& player, const Setup&, InteractiveVideoLayer& layer) {
    auto* view = new StandInLayer;
    view->setParent(&player);
    QPointer<InteractiveVideoLayer> told(&layer);
    const auto page = [told](void (InteractiveVideoLayer::*signal)(const QString&), QString address) {
        return Action([told, signal, address] {
            if (told)
                (told.data()->*signal)(address);
        });
    };
    const auto ad = [told](void (InteractiveVideoLayer::*signal)()) {
        return Action([told, signal] {
            if (told)
                (told.data()->*signal)();
        });
    };
    QObject::connect(view->chip(), &Button::clicked, view, [this, page, ad] {
        showStandInSheet(
            kLabel, {
                        {"打开红包页面", page(&InteractiveVideoLayer::redPacketLinkOpened, pageOf("red"))},
                        {"打开链接", page(&InteractiveVideoLayer::webLinkOpened, pageOf("link"))},
                        {"打开图片链接", page(&InteractiveVideoLayer::pictureLinkOpened, pageOf("picture"))},
                        {"互动广告开始", ad(&InteractiveVideoLayer::adBegan)},
                        {"互动广告结束", ad(&InteractiveVideoLayer::adEnded)},
                    });
    });
    view->show();
    return view;
}

QString DesktopInteractiveVideo::pageOf(const QString& kind) const {
    return pagesBase_ + "/act/popup.html?from=interactive&kind=" + kind;
}

}  // namespace rovane
