#pragma once

#include "Activity/Model/RVGoldEggModel.h"
#include "Ui/ImageView.h"

#include <memory>

namespace rovane {

struct CaptchaResult;

/// What a room shows of a gold egg or a red envelope: the state that the chat gives it, the countdown,
/// and on a tap the checks, the captcha and the request that win its gold. The announcement is shared
/// with the tool that drives the view, which counts its seconds down.
class RewardDropView : public ImageView {
    Q_OBJECT

public:
    void setGlodModel(std::shared_ptr<RVGoldEggModel> model) { model_ = std::move(model); }
    const RVGoldEggModel& model() const { return *model_; }
    void setRoomId(const QString& roomId) { roomId_ = roomId; }
    const QString& roomId() const { return roomId_; }

    /// Shows the announcement's state; true when its countdown is to run.
    virtual bool apply() = 0;
    virtual void updateTime(const QString& text) = 0;
    virtual void clearData() = 0;
    /// After a tap: a viewer who may take rewards gets the captcha once the drop is ready.
    void checkUserCountInfo();

signals:
    void clicked(RewardDropView* view);
    /// The drop has been taken or refused: its host clears it.
    void finished(RewardDropView* view);

protected:
    RewardDropView();

    /// Tapped while it still counts down.
    virtual void tappedEarly() {}
    /// The request that takes the drop, with the captcha's proof.
    virtual void take(const CaptchaResult& captcha) = 0;
    /// The page that the view lies on, over which its messages, alerts and the captcha show.
    View* owningPage();

    std::shared_ptr<RVGoldEggModel> model_ = std::make_shared<RVGoldEggModel>();

private:
    QString roomId_;
};

}  // namespace rovane
