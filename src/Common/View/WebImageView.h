#pragma once

#include "Common/Model/ImageLoader.h"
#include "Ui/ImageView.h"

namespace rovane {

/// Shows a picture from the network, at the size it has when it is first painted.
class WebImageView : public SpriteView {
public:
    explicit WebImageView(ContentMode mode = ContentMode::Fill);

    /// Shows the placeholder, a picture of the catalogue, until the address has loaded; if it fails, for
    /// good. An address that is the name of a catalogue picture shows that picture.
    void downloadImage(const QString& address, const QString& placeholder = {},
                       std::function<void(bool loaded)> completion = {});
    QString address() const { return address_; }

protected:
    void paint(QPainter& painter) override;
    bool isFadingIn() const { return fade_ < 1; }

private:
    QSize pixelSize() const { return size() * devicePixelRatioF(); }
    void load();
    void display(const WebImage& image);

    QString address_;
    QString placeholder_;
    std::function<void(bool)> completion_;
    /// The size that was asked for; invalid until then.
    QSize requested_;
    double fade_ = 1;
    Tween fadeIn_;
    Lifetime download_{this};
};

}  // namespace rovane
