#pragma once

#include "Ui/Page.h"

#include <optional>

namespace rovane {

struct PopupOptions {
    enum class Position { Center, Bottom };

    Position position = Position::Center;
    /// Without a size the content has its natural one. A sheet at the bottom is as wide as a portrait screen.
    QSize size;
    double dimming = 0.5;
    /// Whether a tap beside the content, or Escape, closes the popup.
    bool cancellable = true;
    /// Above all pages and other popups, as alerts are.
    bool topmost = false;
    /// The status bar's style while the popup shows; without one the page beneath keeps deciding. A page
    /// that hides the bar keeps it hidden.
    std::optional<StatusBarStyle> statusBarStyle;
};

/// A card or a sheet over the dimmed screen. It deletes itself, with its content, once it is dismissed.
class Popup : public View {
    Q_OBJECT

public:
    static Popup* show(std::unique_ptr<View> content, const PopupOptions& options = {});

    Popup(std::unique_ptr<View> content, const PopupOptions& options);

    View* content() const { return content_; }
    std::optional<StatusBarStyle> statusBarStyle() const { return options_.statusBarStyle; }
    bool isDismissed() const { return dismissed_; }
    void dismiss();
    /// What a tap beside the content and Escape do.
    void cancel();

signals:
    /// Comes before `dismissed`.
    void cancelled();
    void dismissed();

protected:
    void layoutChildren() override;

private:
    void setPresence(double presence);

    PopupOptions options_;
    View* backdrop_ = add<View>();
    View* content_;
    double presence_ = 0;
    bool dismissed_ = false;
    Tween transition_;
};

}  // namespace rovane
