#include "Common/View/WebImageView.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

WebImageView::WebImageView(ContentMode mode) {
    setContentMode(mode);
}

void WebImageView::downloadImage(const QString& address, const QString& placeholder,
                                 std::function<void(bool)> completion) {
    if (address == address_ && !pixmap().isNull() && !completion)
        return;
    download_.reset();
    fadeIn_.finish();
    stop();
    const bool isBuiltIn = !address.contains('/') && Pictures::contains(address);
    address_ = isBuiltIn ? QString() : address;
    placeholder_ = placeholder;
    completion_ = std::move(completion);
    requested_ = {};
    setPicture(isBuiltIn ? address : placeholder);
    update();
    if (completion_ && address_.isEmpty())
        callIfSet(std::exchange(completion_, {}), isBuiltIn);
    else if (completion_)
        load();
}

void WebImageView::paint(QPainter& painter) {
    // Loading waits until here, so that rows which fly by unpainted, and hidden pages, cost nothing.
    if (!address_.isEmpty() &&
        (!requested_.isValid() || (!requested_.isEmpty() && requested_.width() < pixelSize().width())))
        load();
    if (fade_ < 1) {
        drawContent(
            painter,
            Pictures::named(
                placeholder_,
                contentRect(Pictures::naturalSize(placeholder_), rect(), contentMode()).size().toSize()));
        painter.setOpacity(fade_);
    }
    SpriteView::paint(painter);
}

void WebImageView::load() {
    requested_ = pixelSize();
    ImageLoader& loader = ImageLoader::shared();
    if (const WebImage* known = loader.cached(address_, requested_); known && !completion_)
        return display(*known);

    download_.reset();
    loader.load(address_, requested_, &download_, [this](const WebImage& image) {
        if (!image.frames.empty() && pixmap().isNull()) {
            fadeIn_.start({.duration = 200ms, .step = [this](double progress) {
                               fade_ = progress;
                               update();
                           }});
        }
        display(image);
        callIfSet(std::exchange(completion_, {}), !image.frames.empty());
    });
}

void WebImageView::display(const WebImage& image) {
    if (image.frames.size() > 1)
        playInLoop([frames = image.frames](int index) { return frames[index]; }, countOf(image.frames),
                   image.period);
    else if (!image.frames.empty())
        setPixmap(image.frames.front());
}

}  // namespace rovane
