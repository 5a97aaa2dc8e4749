#include "Support/QRReader.h"
#include "Web/Model/RVQRImageMaker.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

QImage logo() {
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(QColor(18, 183, 245));
    return picture;
}

TEST(QRCodeTest, TheCodeReadsBackAsItsTextThroughTheLogo) {
    const struct {
        QString text;
        int pixels;
    } cases[]{
        {"https://www.example.com/9527", 100},
        {"https://www.example.com/9527", 37},
        {QString("https://www.example.com/房间/") + QString(200, 'x'), 300},
    };
    for (const auto& [text, pixels] : cases) {
        const QImage code = RVQRImageMaker::encodeQRImageWithContent(text, pixels, logo());
        ASSERT_FALSE(code.isNull());
        EXPECT_EQ(code.size(), QSize(pixels, pixels));
        EXPECT_EQ(readQRCodes(code.scaled(code.size() * 2)), QStringList{text}) << pixels;
    }
}

TEST(QRCodeTest, TheModulesKeepTheirSharpEdges) {
    const QImage code = RVQRImageMaker::encodeQRImageWithContent("https://www.example.com/1", 117, logo());
    // Away from the logo only black and white appear: smoothing would leave greys between them.
    for (int x = 0; x < code.width(); ++x) {
        const int gray = qGray(code.pixel(x, 2 * code.height() / 5 - 20));
        EXPECT_TRUE(gray == 0 || gray == 255) << x << ": " << gray;
    }
}

TEST(QRCodeTest, ATextLongerThanACodeHoldsGivesNoCode) {
    EXPECT_TRUE(RVQRImageMaker::encodeQRImageWithContent(QString(3000, 'a'), 117, logo()).isNull());
}

}  // namespace
}  // namespace rovane
