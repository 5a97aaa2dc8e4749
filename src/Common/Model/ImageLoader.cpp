#include "Common/Model/ImageLoader.h"

#include "Common/Model/Downloads.h"
#include "Platform/Background.h"
#include "Platform/DataFolder.h"
#include "Platform/Device.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>

namespace rovane {
namespace {

constexpr qsizetype kMemoryCacheBytes = 16 << 20;
constexpr qint64 kDiskCacheBytes = 100 << 20;
constexpr qint64 kLargestDownload = 16 << 20;
constexpr qsizetype kLargestAnimation = 8 << 20;
constexpr int kSilenceMilliseconds = 15'000;
constexpr Duration kShortestFrame = 20ms;

struct Decoded {
    std::vector<QImage> frames;
    Duration period{};
};

QString keyOf(const QString& address, QSize pixels) {
    return QString("%1x%2 ").arg(pixels.width()).arg(pixels.height()) + address;
}

Decoded decodeImage(QByteArray bytes, QSize pixels) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Vector formats can refer to local files.
    if (!QByteArrayList{"jpeg", "png", "gif", "webp"}.contains(reader.format()))
        return {};
    const QSize covering = reader.size().scaled(pixels, Qt::KeepAspectRatioByExpanding);
    if (!pixels.isEmpty() && covering.width() < reader.size().width())
        reader.setScaledSize(covering);

    Decoded decoded;
    for (qsizetype size = 0; size < kLargestAnimation && reader.canRead();) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        frame.convertTo(frame.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        size += frame.sizeInBytes();
        decoded.period += std::max(Duration(reader.nextImageDelay()), kShortestFrame);
        decoded.frames.push_back(std::move(frame));
    }
    return decoded;
}

}  // namespace

ImageLoader::ImageLoader() : network_(new QNetworkAccessManager(this)), memory_(kMemoryCacheBytes) {
    auto* disk = new QNetworkDiskCache(network_);
    disk->setCacheDirectory(DataFolder::shared().folder("ImageCache"));
    disk->setMaximumCacheSize(kDiskCacheBytes);
    network_->setCache(disk);
    network_->setTransferTimeout(kSilenceMilliseconds);
    network_->setAutoDeleteReplies(true);
}

const WebImage* ImageLoader::cached(const QString& address, QSize pixels) const {
    return memory_.object(keyOf(address, pixels));
}

void ImageLoader::load(const QString& address, QSize pixels, Owner owner,
                       std::function<void(const WebImage&)> done) {
    const QString key = keyOf(address, pixels);
    const bool running = waiters_.contains(key);
    waiters_[key].push_back({std::move(owner), std::move(done)});
    if (running)
        return;

    const QUrl url(address);
    const WebImage* known = memory_.object(key);
    if (!known && (url.scheme() == "http" || url.scheme() == "https"))
        download(url, pixels, key);
    else
        QMetaObject::invokeMethod(
            this, [this, key, image = known ? *known : WebImage()] { deliver(key, image); },
            Qt::QueuedConnection);
}

bool ImageLoader::isOnDisk(const QString& address) const {
    return network_->cache()->metaData(QUrl(address)).isValid();
}

QImage ImageLoader::downloaded(const QString& address) const {
    const std::unique_ptr<QIODevice> file(network_->cache()->data(QUrl(address)));
    if (!file)
        return {};
    Decoded decoded = decodeImage(file->read(kLargestDownload), {});
    return decoded.frames.empty() ? QImage() : std::move(decoded.frames.front());
}

void ImageLoader::prefetch(const QString& address) {
    const QUrl url(address);
    if (url.scheme() != "http" && url.scheme() != "https")
        return;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    withoutCookies(request);
    limitReply(network_->get(request), kLargestDownload);
}

qint64 ImageLoader::diskSize() const {
    return network_->cache()->cacheSize();
}

void ImageLoader::clear() {
    memory_.clear();
    network_->cache()->clear();
}

void ImageLoader::download(const QUrl& url, QSize pixels, const QString& key) {
    const bool offline = Device::shared().network() == NetworkKind::None;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         offline ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferCache);
    withoutCookies(request);
    QNetworkReply* reply = network_->get(request);
    ++downloadsRunning_;
    limitReply(reply, kLargestDownload);
    connect(reply, &QNetworkReply::finished, this, [=, this] {
        --downloadsRunning_;
        if (reply->error() == QNetworkReply::NoError && isWanted(key))
            decode(reply->readAll(), pixels, key);
        else
            deliver(key, {});
    });
}

void ImageLoader::decode(const QByteArray& bytes, QSize pixels, const QString& key) {
    Background::run(
        this, [bytes, pixels] { return decodeImage(bytes, pixels); },
        [this, key](Decoded decoded) {
            WebImage image{.period = decoded.period};
            qsizetype cost = 0;
            for (QImage& frame : decoded.frames) {
                cost += frame.sizeInBytes();
                image.frames.push_back(QPixmap::fromImage(std::move(frame)));
            }
            if (!image.frames.empty())
                memory_.insert(key, new WebImage(image), cost);
            deliver(key, image);
        });
}

bool ImageLoader::isWanted(const QString& key) const {
    return std::ranges::any_of(waiters_[key], [](const Waiter& waiter) { return waiter.owner.isAlive(); });
}

void ImageLoader::deliver(const QString& key, const WebImage& image) {
    for (const Waiter& waiter : waiters_.take(key)) {
        if (waiter.owner.isAlive())
            waiter.done(image);
    }
}

}  // namespace rovane
