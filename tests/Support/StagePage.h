#pragma once

#include "Ui/Page.h"

namespace rovane {

/// An empty page for a test to put views on. It may be turned.
class StagePage : public Page {
public:
    /// Without a frame, the view fills the page.
    template <class T, class... Arguments>
    T* put(QRect frame, Arguments&&... arguments) {
        T* view = add<T>(std::forward<Arguments>(arguments)...);
        if (frame.isNull())
            filling_.emplace_back(view);
        view->setFrame(frame.isNull() ? rect() : frame);
        return view;
    }

    /// A warm picture behind the views and a light status bar, as under the controls of a portrait room.
    void showRoomBackdrop() {
        setStatusBarStyle(StatusBarStyle::Light);
        put<View>({})->setGradient(QColor(255, 170, 150), QColor(110, 70, 150));
    }

    /// A dark picture behind the views, from `top` to `bottom`, and a light status bar over it.
    void showDarkBackdrop(const QColor& top, const QColor& bottom) {
        setStatusBarStyle(StatusBarStyle::Light);
        put<View>({})->setGradient(top, bottom);
    }

    bool supportsOrientation(Orientation) const override { return true; }

protected:
    void layoutChildren() override {
        for (View* view : filling_) {
            if (view && view->parentWidget() == this)
                place(view).fill();
        }
    }

private:
    std::vector<QPointer<View>> filling_;
};

}  // namespace rovane
