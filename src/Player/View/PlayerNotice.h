#pragma once

#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// A picture over a few centred lines: what a player shows where it has no stream to show.
class PlayerNotice : public View {
public:
    explicit PlayerNotice(const TextStyle& style);

    void setNotice(const QString& picture, const QString& text);
    QString picture() const { return picture_->picture(); }
    QString text() const { return text_->text(); }
    /// How tall the picture and the lines are when they may take at most `room`. A picture that would
    /// shrink to a stamp is left out, and only the lines remain.
    int heightFor(int room) const;

protected:
    void layoutChildren() override;

private:
    int textHeight() const;
    QSize pictureSizeFor(int room) const;

    ImageView* picture_ = add<ImageView>();
    Label* text_;
};

}  // namespace rovane
