#pragma once

#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVBaseViewController.h"
#include "Common/View/WebImageView.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// The items of an official letter's attachment in one row that scrolls sideways. It only shows them.
class AttachmentView : public View {
public:
    AttachmentView();

    void setDataArr(std::vector<RVAttachmentDetail> items);
    ListView* collection() const { return collection_; }

protected:
    void layoutChildren() override;

private:
    std::vector<RVAttachmentDetail> dataArr_;
    ListView* collection_ = add<ListView>(Qt::Horizontal);
    Hairline* line_;
};

/// The letter, the strip of its attachment and the one wide button.
class RVOfficialLetterView : public View {
public:
    RVOfficialLetterView();

    void setModel(const RVPrivateLetterDetail& detail);
    bool showAttachment() const { return showAttachment_; }
    /// An attachment that waits shows its strip and the paper clip, and the button claims it.
    void setShowAttachment(bool shown);
    Button* bottomBtn() const { return bottomBtn_; }

protected:
    void layoutChildren() override;

private:
    bool showAttachment_ = false;
    View* topBg_;
    Hairline* topLine_;
    Hairline* bottomLine_;
    WebImageView* icon_;
    Label* titleLabel_;
    ImageView* attachmentIcon_;
    Label* timeLabel_;
    Label* contentLabel_;
    AttachmentView* attachmentview_;
    Button* bottomBtn_;
};

/// A letter of the platform's own account. While its attachment waits, "一键领取" claims the whole
/// bundle; after that "删除私信" deletes the letter.
class RVOffcialLetterController : public RVBaseViewController {
public:
    RVOffcialLetterController(Action deleteBlk, Action recieveBlk);

    /// Starts loading the letter.
    void setID(qint64 letterId);
    void setHaveAttachment(bool haveAttachment);
    RVOfficialLetterView* officialView() const { return officialView_; }

protected:
    void viewWillAppear() override;

private:
    void requestData();
    void officialViewBottomBtnClicked();
    void claim();

    qint64 ID_ = 0;
    std::optional<RVPrivateLetterDetail> detail_;
    RVOfficialLetterView* officialView_;
    Action deleteBlk_;
    Action recieveBlk_;
    bool claiming_ = false;
};

}  // namespace rovane
