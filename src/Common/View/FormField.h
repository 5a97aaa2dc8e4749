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

    /// The line under the field. Forms differ in its colour at rest and in how far below the field it lies;
    /// a negative gap lays it over the field's foot.
    struct Line {
        QColor rest = Colors::separator;
        int gap = 0;
        bool shown = true;
    };
    void setLine(const Line& line);

    /// The row keeps the view, and gives it this width.
    void setLeadingView(View* view, int width);
    /// A trailing view is centred on the field, at most `height` high.
    void setTrailingView(View* view, int width, int height = kTrailingHeight);
    /// Hidden entry with an eye button that reveals it; returns the eye.
    Button* makeSecure();
    QSize sizeHint() const override { return {Metrics::screenShortSide - 40, kHeight}; }

    static constexpr int kHeight = 44;
    static constexpr int kTrailingHeight = 32;

protected:
    void layoutChildren() override;

private:
    TextField* field_ = add<TextField>();
    View* line_ = add<View>(Colors::separator);
    Line lineLook_;
    View* leading_ = nullptr;
    View* trailing_ = nullptr;
    int leadingWidth_ = 0;
    int trailingWidth_ = 0;
    int trailingHeight_ = kTrailingHeight;
};

}  // namespace rovane
