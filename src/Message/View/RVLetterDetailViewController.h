#pragma once

#include "Common/View/RVBaseViewController.h"
#include "Common/View/WebImageView.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Message/View/MessageStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// One letter between users: who, when and what. Opened from the inbox it offers "回复".
class RVPrivateLetterDetailView : public View {
public:
    explicit RVPrivateLetterDetailView(bool isFromRecieveBox);

    void detailViewDataModel(const RVPrivateLetterDetail& detail);
    Button* commitBtn() const { return commitBtn_; }

protected:
    void layoutChildren() override;

private:
    WebImageView* iconView_ = add<WebImageView>();
    Label* nickNameLabel_ = add<Label>("", MessageStyles::letterText);
    Label* timeLabel_;
    Hairline* headerLine_;
    Label* contentLabel_;
    Button* commitBtn_ = add<Button>("回复");
    Hairline* bottomLine_;
};

class RVLetterDetailViewController : public RVBaseViewController {
public:
    RVLetterDetailViewController(qint64 letterId, bool isFromRecieveBox);

    const std::optional<RVPrivateLetterDetail>& model() const { return model_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void requestData();
    void detailViewBtnClicked();

    const qint64 ID_;
    std::optional<RVPrivateLetterDetail> model_;
    RVPrivateLetterDetailView* contentView_;
};

}  // namespace rovane
