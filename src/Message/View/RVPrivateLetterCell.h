#pragma once

#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Message/View/MessageStyles.h"
#include "Ui/Label.h"
#include "Ui/SwipeRow.h"

namespace rovane {

/// The row of both letter lists: the other user, the title and the day, with marks for a refused sender,
/// a waiting attachment and, in the inbox, an unread letter.
class RVPrivateLetterCell : public SwipeRow {
public:
    static constexpr double kHeight = 60;

    RVPrivateLetterCell();

    /// Set before the letter: only the inbox's rows show the unread dot.
    void setIsRecieve(bool isRecieve) { isRecieve_ = isRecieve; }
    void setModel(const RVPrivateLetter& letter);

protected:
    void layoutChildren() override;

private:
    bool isRecieve_ = false;
    View* row_ = content();
    WebImageView* avatarImgView_ = row_->add<WebImageView>(ContentMode::Fit);
    Label* userLabel_ = row_->add<Label>("", MessageStyles::letterText);
    Label* refuseLb_ = row_->add<Label>("已拒收", MessageStyles::refused);
    Label* titleLabel_ = row_->add<Label>("", MessageStyles::letterCaption);
    Label* timeLabel_ = row_->add<Label>("", MessageStyles::letterCaption, Qt::AlignRight | Qt::AlignVCenter);
    ImageView* attactmentIcon_ = row_->add<ImageView>("ic_fujian", ContentMode::Center);
    View* redIcon_ = row_->add<View>(Palette::coral);
    Hairline* separator_ = row_->add<Hairline>();
};

}  // namespace rovane
