#pragma once

#include "Ui/Label.h"

namespace rovane {

/// Covers its host, takes its touches, and shows a dark plate with a mark and a text in the middle.
class ProgressOverlay : public View {
    Q_OBJECT

public:
    enum class Mark { None, Spinner, Success, Information, Error };

    /// Replaces the host's earlier overlay.
    static ProgressOverlay* show(View* host, const QString& text, Mark mark);
    static void clear(View* host);

    ProgressOverlay(const QString& text, Mark mark);

    void hideAfter(Duration delay);
    /// A smaller line under the text.
    void setDetail(const QString& detail);

protected:
    void layoutChildren() override;
    bool eventFilter(QObject* host, QEvent* event) override;

private:
    /// Whether the host had an overlay.
    static bool removeFrom(View* host);

    View* plate_ = add<View>(Colors::black(0.8));
    View* mark_ = nullptr;
    Label* label_;
    Label* detail_ = nullptr;
};

}  // namespace rovane
