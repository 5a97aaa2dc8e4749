#include "Common/Model/ImageLoader.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

class ImageLoaderTest : public AppTest {
protected:
    void SetUp() override {
        server.get("files/{}", [this](const sandbox::Request& request) {
            return sandbox::Response{.body = files.value(request.captures[0]), .contentType = "image/png"};
        });
        launch();
    }

    /// The picture as the loader hands it over, after the network and the decoder have finished.
    std::optional<WebImage> load(const QString& address, QSize pixels = {}) {
        std::optional<WebImage> loaded;
        ImageLoader::shared().load(address, pixels, &owner, [&](const WebImage& image) { loaded = image; });
        EXPECT_FALSE(loaded) << "handed over at once";
        drain();
        return loaded;
    }

    QString address(const QString& path) const { return server.baseUrl() + '/' + path; }

    QMap<QString, QByteArray> files;
    QObject owner;
};

TEST_F(ImageLoaderTest, APictureIsDecodedAtTheSizeShownAndKeptInMemory) {
    const std::optional<WebImage> cover = load(address("pictures/cover/3.jpg"), {120, 120});
    ASSERT_TRUE(cover);
    ASSERT_EQ(cover->frames.size(), 1U);
    EXPECT_EQ(cover->frames.front().height(), 120);
    EXPECT_LT(cover->frames.front().width(), 480);

    EXPECT_TRUE(ImageLoader::shared().cached(address("pictures/cover/3.jpg"), {120, 120}));
    ASSERT_TRUE(load(address("pictures/cover/3.jpg"), {120, 120}));
    EXPECT_EQ(server.requests("pictures/cover/3.jpg").size(), 1U);

    const std::optional<WebImage> full = load(address("pictures/cover/3.jpg"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->frames.front().size(), QSize(480, 270));
}

/// A GIF of one pixel that shows two frames, for 100 and 200 ms.
QByteArray twoFrameGif() {
    const auto frame = [](char hundredths) {
        const QByteArray control =
            QByteArray::fromHex("21f90400") + hundredths + QByteArray::fromHex("000000");
        return control + QByteArray::fromHex(
                             "2c000000000100010000"
                             "0202440100");
    };
    const QByteArray screen = QByteArray::fromHex(
        "01000100800000"
        "000000ffffff");
    return "GIF89a" + screen + frame(10) + frame(20) + ';';
}

TEST_F(ImageLoaderTest, AnAnimatedPictureKeepsEachFrameAndItsTime) {
    files["wave.gif"] = twoFrameGif();
    const std::optional<WebImage> image = load(address("files/wave.gif"), {20, 20});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->frames.size(), 2U);
    EXPECT_EQ(image->period, 300ms);
}

TEST_F(ImageLoaderTest, OnlyPicturesOverTheWebAreTaken) {
    files["drawing.svg"] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    files["huge.png"] = QByteArray((16 << 20) + 4096, 'x');
    files["broken.png"] = "\x89PNG\r\n\x1a\n not really";
    for (const QString& source :
         {QString("file:///usr/share/pixmaps/debian-logo.png"),
          QString("qrc:/pictures/common/loading_neterror.svg"), QString("ftp://127.0.0.1/cover.jpg"),
          QString(), address("files/drawing.svg"), address("files/huge.png"), address("files/broken.png"),
          address("files/missing.png")}) {
        const std::optional<WebImage> image = load(source, {40, 40});
        ASSERT_TRUE(image) << source.toStdString();
        EXPECT_TRUE(image->frames.empty()) << source.toStdString();
    }
    EXPECT_EQ(server.requests("files").size(), 4U);
}

TEST_F(ImageLoaderTest, TheMemoryCacheKeepsTheLatestWithinItsBound) {
    constexpr int kCovers = 40;  // of 480 x 270 pixels: about 20 MB, more than the cache holds
    for (int cover = 1; cover <= kCovers; ++cover)
        ASSERT_TRUE(load(address(QString("pictures/cover/%1.jpg").arg(cover))));
    EXPECT_FALSE(ImageLoader::shared().cached(address("pictures/cover/1.jpg"), {}));
    EXPECT_TRUE(ImageLoader::shared().cached(address(QString("pictures/cover/%1.jpg").arg(kCovers)), {}));
    EXPECT_GT(ImageLoader::shared().diskSize(), 0);
}

TEST_F(ImageLoaderTest, NothingIsHandedToAnOwnerThatHasGone) {
    bool handed = false;
    {
        QObject gone;
        ImageLoader::shared().load(address("pictures/cover/4.jpg"), {60, 60}, &gone,
                                   [&](const WebImage&) { handed = true; });
    }
    drain();
    EXPECT_FALSE(handed);
}

}  // namespace
}  // namespace rovane
