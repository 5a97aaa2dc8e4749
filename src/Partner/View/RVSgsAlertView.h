#pragma once

#include "Platform/Basics.h"

#include <QPointer>

namespace rovane {

class Popup;

/// The treasure hunt's message card over the whole dimmed screen: a notice with one button, or, with a
/// handler, a confirmation whose "确定" runs it and leaves the card up for the outcome that follows.
class RVSgsAlertView {
public:
    RVSgsAlertView() = default;
    ~RVSgsAlertView() { dismiss(); }
    Q_DISABLE_COPY_MOVE(RVSgsAlertView)

    /// Closes the card shown, and shows this one.
    void show(const QString& message, Action clickHandle = {});
    void dismiss();
    bool isShown() const;

private:
    QPointer<Popup> card_;
};

}  // namespace rovane
