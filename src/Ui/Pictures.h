#pragma once

#include "Platform/Scope.h"

#include <QCache>
#include <QHash>
#include <QPixmap>

#include <functional>
#include <optional>

class QPainter;

namespace rovane {

/// Something that can be drawn sharply at any size.
struct Drawing {
    QSizeF size;
    /// Draws into the rectangle from the origin to `size`.
    std::function<void(QPainter&)> draw;
};

/// The catalogue of named pictures. See docs/architecture.md for how one is added.
class Pictures : public Service<Pictures> {
public:
    /// Gets what follows the prefix in a name, and gives nothing when that is not one of the family.
    using Family = std::function<std::optional<Drawing>(const QString& suffix)>;

    /// Adds every "name.svg" under `folder`, and the entries of every JSON file there.
    void addFolder(const QString& folder);
    /// Adds pictures that are drawn in code, such as numbered badges.
    void addFamily(const QString& prefix, Family family);

    /// Ask this before using a name that came from a server. Any other unknown name is a bug.
    static bool contains(const QString& name);
    static QSize naturalSize(const QString& name);
    /// At the screen's pixel ratio, stretched to `size` if one is given. An empty name gives no picture.
    static QPixmap named(const QString& name, QSize size = {});
    static QStringList listedNames();

private:
    std::optional<Drawing> find(const QString& name);
    std::optional<Drawing> require(const QString& name);

    QHash<QString, std::function<Drawing()>> listed_;
    std::vector<std::pair<QString, Family>> families_;
    QHash<QString, Drawing> drawings_;
    QCache<QString, QPixmap> rendered_{12 << 20};
};

/// Draws a glyph of the Material Icons font, by its name, into the middle of `area`.
void drawGlyph(QPainter& painter, const QString& glyph, const QRectF& area, const QColor& color);
QPixmap tinted(QPixmap picture, const QColor& color);
/// Blurred over about `radius` pixels, at the image's own size or, given one, stretched to `size`.
QImage blurred(const QImage& image, int radius, QSize size = {});
/// The shape grown by `grow` points each way, in its own colours: a rim that sets text off from any picture.
QImage grown(const QImage& shape, double grow);

}  // namespace rovane
