#include "Ui/Pictures.h"

#include "Ui/Style.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace rovane {
namespace {

/// Text is laid out at this size and then scaled, so that fractional sizes work.
constexpr int kLayoutSize = 96;
constexpr double kMarkShareOfPlate = 0.6;
constexpr auto kGlyphFamily = "Material Icons";

/// The files of the fonts of `family` that the system's font configuration knows.
QStringList fontFilesOf(const char* family) {
    QStringList files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* found = FcFontList(nullptr, pattern, wanted)) {
        for (int index = 0; index < found->nfont; ++index) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[index], FC_FILE, 0, &file) == FcResultMatch)
                files += QString::fromUtf8(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

/// The glyphs' font is installed packed (WOFF2 and WOFF) beside its plain TrueType file, and the system
/// hands out a packed one, which is unpacked before its first glyph is drawn: 5 ms of every start, before
/// the window's icon. The plain file, given to the application, is read as it lies. The system's fonts are
/// read first, since a face given after them takes the place of theirs of the same name and style.
void preferThePlainGlyphFont() {
    [[maybe_unused]] static const bool given = [] {
        if (!QFontDatabase::hasFamily(kGlyphFamily))
            return false;
        const QStringList files = fontFilesOf(kGlyphFamily);
        const auto plain = std::ranges::find_if(
            files, [](const QString& file) { return file.endsWith(".ttf") || file.endsWith(".otf"); });
        return plain != files.end() && QFontDatabase::addApplicationFont(*plain) >= 0;
    }();
}

void drawScaledText(QPainter& painter, const QString& text, QFont font, QPointF center, double size) {
    font.setPixelSize(kLayoutSize);
    painter.save();
    painter.translate(center);
    painter.scale(size / kLayoutSize, size / kLayoutSize);
    painter.setFont(font);
    painter.drawText(QRectF(), Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}

void drawPlate(QPainter& painter, const QJsonObject& entry, const QRectF& area) {
    const double radius = entry["radius"].toDouble(std::min(area.width(), area.height()) / 2);
    if (entry.contains("plate")) {
        const QColor from(entry["plate"].toString());
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setStops(
            {{0, from}, {1, entry.contains("plateEnd") ? QColor(entry["plateEnd"].toString()) : from}});
        QPainterPath plate;
        plate.addRoundedRect(area, radius, radius);
        painter.fillPath(plate, gradient);
    }
    if (entry.contains("border")) {
        painter.setPen(QColor(entry["border"].toString()));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
}

void drawMark(QPainter& painter, const QJsonObject& entry, const QRectF& area) {
    const bool plated = entry.contains("plate") || entry.contains("border");
    const double size =
        entry["markSize"].toDouble(std::min(area.width(), area.height()) * (plated ? kMarkShareOfPlate : 1));
    const QColor color(entry["color"].toString("#ffffff"));
    if (entry.contains("glyph")) {
        QRectF box(0, 0, size, size);
        box.moveCenter(area.center());
        drawGlyph(painter, entry["glyph"].toString(), box, color);
    } else if (entry.contains("text")) {
        painter.setPen(color);
        drawScaledText(painter, entry["text"].toString(), Fonts::bold(kLayoutSize), area.center(), size);
    } else if (entry.contains("emoji")) {
        // An emoji is about a quarter wider than its font size.
        drawScaledText(painter, entry["emoji"].toString(), QFont("Noto Color Emoji"), area.center(),
                       size * 0.8);
    }
}

Drawing drawingOfEntry(const QJsonObject& entry) {
    const QJsonValue given = entry["size"];
    const QSizeF size = given.isArray() ? QSizeF(given[0].toDouble(), given[1].toDouble())
                                        : QSizeF(given.toDouble(24), given.toDouble(24));
    return {size, [entry, area = QRectF({}, size)](QPainter& painter) {
                drawPlate(painter, entry, area);
                drawMark(painter, entry, area);
            }};
}

Drawing drawingOfSvg(const QString& path) {
    const auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        qCritical("%s is not valid SVG", qPrintable(path));
    const QSizeF size = renderer->defaultSize();
    return {size, [renderer, size](QPainter& painter) { renderer->render(&painter, QRectF({}, size)); }};
}

QJsonObject readCatalogue(const QString& path) {
    QFile file(path);
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
    if (!document.isObject())
        qCritical("%s is not a picture catalogue", qPrintable(path));
    return document.object();
}

}  // namespace

void Pictures::addFolder(const QString& folder) {
    const auto list = [this](const QString& name, std::function<Drawing()> make) {
        if (listed_.contains(name))
            qCritical("Two pictures are named %s", qPrintable(name));
        listed_[name] = std::move(make);
    };
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (file.suffix() == "svg") {
            list(file.completeBaseName(), [path = file.filePath()] { return drawingOfSvg(path); });
            continue;
        }
        const QJsonObject catalogue = readCatalogue(file.filePath());
        for (auto entry = catalogue.begin(); entry != catalogue.end(); ++entry)
            list(entry.key(), [fields = entry->toObject()] { return drawingOfEntry(fields); });
    }
}

void Pictures::addFamily(const QString& prefix, Family family) {
    families_.emplace_back(prefix, std::move(family));
}

bool Pictures::contains(const QString& name) {
    return shared().find(name).has_value();
}

QSize Pictures::naturalSize(const QString& name) {
    const auto drawing = shared().require(name);
    return drawing ? drawing->size.toSize() : QSize(0, 0);
}

QPixmap Pictures::named(const QString& name, QSize size) {
    Pictures& pictures = shared();
    const auto drawing = pictures.require(name);
    if (drawing && !size.isValid())
        size = drawing->size.toSize();
    if (!drawing || size.isEmpty())
        return {};

    const QString key = QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(name);
    if (const QPixmap* cached = pictures.rendered_.object(key))
        return *cached;

    const double ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(size.width() / drawing->size.width(), size.height() / drawing->size.height());
        drawing->draw(painter);
    }
    pictures.rendered_.insert(key, new QPixmap(picture), qsizetype{4} * picture.width() * picture.height());
    return picture;
}

QStringList Pictures::listedNames() {
    return shared().listed_.keys();
}

std::optional<Drawing> Pictures::find(const QString& name) {
    if (const auto known = drawings_.constFind(name); known != drawings_.cend())
        return *known;
    if (const auto entry = listed_.constFind(name); entry != listed_.cend())
        return drawings_[name] = (*entry)();
    for (const auto& [prefix, family] : families_) {
        if (!name.startsWith(prefix))
            continue;
        // Kept like the listed ones: a chat line asks for its badges at every line.
        if (auto drawing = family(name.sliced(prefix.size())))
            return drawings_[name] = *drawing;
    }
    return std::nullopt;
}

std::optional<Drawing> Pictures::require(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    auto drawing = find(name);
    if (!drawing)
        qCritical("There is no picture named %s", qPrintable(name));
    return drawing;
}

void drawGlyph(QPainter& painter, const QString& glyph, const QRectF& area, const QColor& color) {
    preferThePlainGlyphFont();
    QFont font(kGlyphFamily);
    font.setPixelSize(kLayoutSize);
    // The font turns a known name into one square glyph.
    if (QFontMetrics(font).horizontalAdvance(glyph) != kLayoutSize)
        qCritical("There is no glyph named %s", qPrintable(glyph));
    painter.save();
    painter.setPen(color);
    drawScaledText(painter, glyph, font, area.center(), std::min(area.width(), area.height()));
    painter.restore();
}

QPixmap tinted(QPixmap picture, const QColor& color) {
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), color);
    }
    return picture;
}

QImage grown(const QImage& shape, double grow) {
    // Copies of the shape laid round it on whole pixels: stroking the glyphs' outlines costs far more.
    const int reach = int(std::ceil(grow * shape.devicePixelRatio()));
    QImage result(shape.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(shape.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= reach * reach)
                painter.drawImage(QPointF(dx, dy) / shape.devicePixelRatio(), shape);
        }
    }
    return result;
}

QImage blurred(const QImage& image, int radius, QSize size) {
    // Shrinking averages the pixels; growing back in doublings hides the grid that one jump would leave.
    const QSize target = size.isEmpty() ? image.size() : size;
    QImage result = image.scaled((image.size() / std::max(radius, 1)).expandedTo({1, 1}),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    while (!result.isNull() && result.size() != target)
        result = result.scaled((result.size() * 2).boundedTo(target), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    return result;
}

}  // namespace rovane
