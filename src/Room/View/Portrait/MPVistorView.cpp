#include "Room/View/Portrait/MPVistorView.h"

#include "Common/View/WebImageView.h"
#include "Room/View/RoomStyles.h"
#include "Ui/ListView.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::Viewers;

/// One viewer: the avatar, and the guard badge on its lower right.
class MPVistorCell : public View {
public:
    MPVistorCell() {
        setTouchPolicy(TouchPolicy::Ignores);
        icon_->setCornerRadius(looks::avatarSide / 2.0);
        icon_->setClipsToCorners(true);
    }

    void setModel(const MPVistorModel& vistor) {
        icon_->downloadImage(vistor.avastorURL(), "default_avatar");
        const QString badge = RVUserLevelTool::getLittelGuardIcon(vistor.gu);
        guardIcon_->setPicture(badge);
        guardIcon_->setVisible(!badge.isEmpty());
        setAccessibleName(vistor.uid);
    }

    QString guardPicture() const { return guardIcon_->picture(); }

protected:
    void layoutChildren() override {
        place(icon_).size(looks::avatarSide, looks::avatarSide).center();
        place(guardIcon_)
            .size(looks::badgeSize.width(), looks::badgeSize.height())
            .alignRight(icon_)
            .alignBottom(icon_);
    }

private:
    WebImageView* icon_ = add<WebImageView>(ContentMode::Fit);
    ImageView* guardIcon_ = add<ImageView>();
};

}  // namespace

MPVistorView::MPVistorView() : colletionView_(add<ListView>(Qt::Horizontal)) {
    colletionView_->setAccessibleName("观众");
    setFadedEdge(Qt::RightEdge, looks::endFade);
}

void MPVistorView::addVistorList(const std::vector<MPVistorModel>& batch) {
    vistorList_.addVistorList(batch);
    reload();
}

void MPVistorView::cleanData() {
    vistorList_.cleanData();
    reload();
}

void MPVistorView::reload() {
    colletionView_->setSections({{
        .count = countOf(vistorList_.vistors()),
        .rowLength = looks::avatarSide,
        .rowSpacing = looks::avatarSpacing,
        .cells = cellsOf<MPVistorCell>(
            [this](MPVistorCell& cell, int row) { cell.setModel(vistorList_.shownAt(row)); }),
    }});
}

void MPVistorView::layoutChildren() {
    place(colletionView_).fill();
}

}  // namespace rovane
