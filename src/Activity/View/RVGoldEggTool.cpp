#include "Activity/View/RVGoldEggTool.h"

#include "Common/Model/Formats.h"

namespace rovane {

void RVGoldEggTool::setRoomId(const QString& roomId) {
    roomId_ = roomId;
    for (RewardDropView* view : views()) {
        if (view)
            view->setRoomId(roomId);
    }
}

void RVGoldEggTool::setGlodModel(const RVGoldEggModel& model) {
    // The views share the announcement, so the count-down that it is given reaches them all.
    *model_ = model;
}

void RVGoldEggTool::setPointView(RewardDropView* view) {
    pointView_ = view;
    if (view)
        contorlEggView(*view);
}

void RVGoldEggTool::setLandView(RewardDropView* view) {
    landView_ = view;
    if (view)
        contorlEggView(*view);
}

void RVGoldEggTool::contorlEggView(RewardDropView& view) {
    view.setGlodModel(model_);
    // A view given after the room's id has it too, so that its first tap names the room.
    view.setRoomId(roomId_);
    if (!view.apply())
        return;
    // A view given while the count-down runs shows its time at once too.
    if (timer_.isActive())
        view.updateTime(rovane::countDown(model_->lefttm));
    startTimer();
}

void RVGoldEggTool::startTimer() {
    // A later announcement goes on with the running count-down, which reads the new seconds.
    if (timer_.isActive())
        return;
    timer_.startRepeating(1s, [this] { countDown(); });
    countDown();
}

void RVGoldEggTool::countDown() {
    if (!model_->takeSecond())
        return timer_.stop();
    const QString text = rovane::countDown(model_->lefttm);
    for (RewardDropView* view : views()) {
        if (view)
            view->updateTime(text);
    }
}

void RVGoldEggTool::clearData() {
    timer_.stop();
    for (RewardDropView* view : views()) {
        if (view)
            view->clearData();
    }
}

}  // namespace rovane
