#pragma once

#include "Home/Model/LaunchAds.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class WebImageView;

/// The launch popup of a promoted activity: its picture in the middle of the dimmed screen, a close
/// button below. Only the first listed activity shows, once its picture is cached and within its window.
class MainAppActiveView : public View {
public:
    /// `open` hears the activity whose picture was tapped.
    explicit MainAppActiveView(std::function<void(const AppActive&)> open);

    void setData(std::vector<AppActive> data);
    const AppActive* active() const { return active_ ? &*active_ : nullptr; }

protected:
    void layoutChildren() override;

private:
    void setActive(const AppActive& active);
    void tapGesture();
    void close();

    std::function<void(const AppActive&)> open_;
    std::optional<AppActive> active_;
    WebImageView* imageView_;
    Button* closeBtn_;
};

}  // namespace rovane
