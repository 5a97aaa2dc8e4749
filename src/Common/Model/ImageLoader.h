#pragma once

#include "Platform/Clock.h"

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QUrl>

class QNetworkAccessManager;

namespace rovane {

/// One frame for a still picture, several for an animated one, none when loading failed.
struct WebImage {
    std::vector<QPixmap> frames;
    Duration period{};
};

/// Loads pictures over HTTP, through a memory and a disk cache, and decodes them in the background.
class ImageLoader : public QObject, public Service<ImageLoader> {
public:
    ImageLoader();

    /// `pixels` is the area to cover; a larger picture is shrunk while it is decoded.
    const WebImage* cached(const QString& address, QSize pixels) const;
    /// `done` is always called later, also when the picture is in the memory cache.
    void load(const QString& address, QSize pixels, Owner owner, std::function<void(const WebImage&)> done);

    /// Whether the disk cache holds the picture, as it was downloaded.
    bool isOnDisk(const QString& address) const;
    /// The picture as it was downloaded, decoded now, or a null image when the disk cache lacks it.
    QImage downloaded(const QString& address) const;
    /// Brings the picture into the disk cache for a later use, and decodes nothing.
    void prefetch(const QString& address);

    qint64 diskSize() const;
    void clear();
    int downloadsRunning() const { return downloadsRunning_; }

private:
    struct Waiter {
        Owner owner;
        std::function<void(const WebImage&)> done;
    };

    void download(const QUrl& url, QSize pixels, const QString& key);
    void decode(const QByteArray& bytes, QSize pixels, const QString& key);
    bool isWanted(const QString& key) const;
    void deliver(const QString& key, const WebImage& image);

    QNetworkAccessManager* network_;
    QCache<QString, WebImage> memory_;
    QHash<QString, std::vector<Waiter>> waiters_;
    int downloadsRunning_ = 0;
};

}  // namespace rovane
