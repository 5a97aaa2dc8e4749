#pragma once

#include "Ui/TextField.h"

namespace rovane {

/// One row of a form: a text field over a line that takes the accent colour while it is edited, with an
/// optional view before the field (an area code) and after it (a code button, an eye).
class FormField : public View {
public:
    explicit FormField(const QString& placeholder, int maxLength = 0);

    TextField* field() const { return field_; }
    QString text() const { return field_->text(); }
    void setText(const QString& text) { field_->setText(text); }

    /// The row keeps the view, and gives it this width.
    void setLeadingView(View* view, int width);
    void setTrailingView(View* view, int width);
    /// Hidden entry with an eye button that reveals it; returns the eye.
    Button* makeSecure();
    QSize sizeHint() const override { return {Metrics::screenShortSide - 40, kHeight}; }

    static constexpr int kHeight = 44;

protected:
    void layoutChildren() override;

private:
    TextField* field_ = add<TextField>();
    View* line_ = add<View>(Colors::separator);
    View* leading_ = nullptr;
    View* trailing_ = nullptr;
    int leadingWidth_ = 0;
    int trailingWidth_ = 0;
};

}  // namespace rovane
