#pragma once

#include "Platform/WebEngine.h"
#include "Ui/View.h"

namespace rovane {

/// A view that shows one page of the web engine. The engine is loaded when the first such view is made;
/// without an engine the view shows its background and `page()` is null.
class WebView : public View {
    Q_OBJECT

public:
    explicit WebView(const QColor& background = Colors::surface);
    ~WebView() override;

    web::WebPage* page() const { return page_.get(); }
    /// Whether the engine has drawn the page since it last began to load.
    bool hasPainted() const { return painted_; }

protected:
    void layoutChildren() override;

private:
    void markShape();

    std::unique_ptr<web::WebPage> page_;
    bool painted_ = false;
    QString markedShape_;
};

}  // namespace rovane
