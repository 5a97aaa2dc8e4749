#include "App/State/RVSession.h"
#include "Mine/Model/AdviceUploads.h"
#include "Mine/View/RVAdviceController.h"
#include "Platform/CustomerServiceKit.h"
#include "Platform/Desktop/DesktopAccountKits.h"
#include "Platform/ImagePicker.h"
#include "Support/AppTest.h"
#include "sandbox/routes/Routes.h"

#include <QTemporaryDir>

namespace rovane {
namespace {

ImgOpreation shown(std::optional<QString> url) {
    return {.url = std::move(url)};
}

TEST(FeedbackAttachment, TakesTheRepliesInTheirOrderForThePicturesStillShown) {
    const std::vector<QString> replies{"b.jpg", "a.jpg", "gone.jpg"};
    // The tiles in the order they were picked: "a" first, then "b"; one failed and one was removed.
    EXPECT_EQ(uploadImageString(replies, {shown("a.jpg"), shown(std::nullopt), shown("b.jpg")}),
              "b.jpg,a.jpg");
    EXPECT_EQ(uploadImageString(replies, {shown(std::nullopt)}), std::nullopt);
    EXPECT_EQ(uploadImageString({}, {}), std::nullopt);
}

TEST(FeedbackAttachment, AThumbnailFitsThePictureIntoItsTile) {
    QImage wide(1000, 500, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QImage thumbnail = thumbnailWithImageWithoutScale(wide, {75, 85});
    ASSERT_EQ(thumbnail.size(), QSize(75, 85));
    // 75 wide and 37.5 high, with transparent bands of 23.75 above and below.
    EXPECT_EQ(qAlpha(thumbnail.pixel(37, 10)), 0);
    EXPECT_EQ(thumbnail.pixelColor(37, 42), QColor(Qt::red));
    EXPECT_EQ(qAlpha(thumbnail.pixel(37, 75)), 0);
    EXPECT_EQ(scaleFromImage(wide, {320, 480}).size(), QSize(320, 480));
}

TEST(FeedbackPictures, ALargePhotoIsTakenSmallerAndAFileThatIsNoPictureIsNot) {
    const QTemporaryDir folder;
    // Read whole, a photo of this size would take more memory than a picture may, and be refused.
    QImage photo(8000, 6000, QImage::Format_RGB888);
    photo.fill(Qt::darkCyan);
    const QString photoPath = folder.filePath("photo.jpg");
    ASSERT_TRUE(photo.save(photoPath));
    const QImage taken = DesktopImagePicker::readPicture(photoPath);
    EXPECT_EQ(taken.size(), QSize(4096, 3072));

    const QString notPicture = folder.filePath("notes.png");
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_TRUE(DesktopImagePicker::readPicture(notPicture).isNull());
}

class Screenshots : public ImagePicker {
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage picture(600, 900, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picked(picture);
    }
};

/// Remembers what the chat was started with, and restyles a bar of its own.
class RecordedService : public CustomerServiceKit, public CustomerServiceBar {
public:
    void start(const CustomerServiceSettings& settings, PageEvents pageEvents, LinkTapped) override {
        started = settings;
        restyled.clear();
        pageEvents(*this, CustomerServiceEvent::Left);
        EXPECT_TRUE(restyled.isEmpty()) << "only the page's being built restyles it";
        pageEvents(*this, CustomerServiceEvent::Built);
    }

    void setCloseImage(const QString& picture) override { restyled << "close " + picture; }
    void setBackImage(const QString& picture, const QString& title) override {
        restyled << QString("back %1 '%2'").arg(picture, title);
    }
    void placeBack(int left, int centerOffset, QSize size) override {
        restyled
            << QString("place %1 %2 %3x%4").arg(left).arg(centerOffset).arg(size.width()).arg(size.height());
    }
    void addBottomLine(const QColor& color) override { restyled << "line " + color.name(); }

    std::optional<CustomerServiceSettings> started;
    QStringList restyled;
};

class FeedbackTest : public AppTest {
protected:
    void SetUp() override {
        device.provide<ImagePicker, Screenshots>();
        device.provide<CustomerServiceKit, RecordedService>();
        launch();
        tap("我的");
        tap("意见反馈");
    }

    RVAdviceController* page() const { return inSight<RVAdviceController>(); }
    std::vector<sandbox::Fields> received() { return sandbox::feedbackReceived(sandbox); }
    /// As the return key does: the form comes down and the mask goes.
    void endEditing() {
        press(Qt::Key_Return);
        advance(1s);
    }
    void addScreenshot() {
        tap("添加截图");
        advance(1s);
    }
};

TEST_F(FeedbackTest, OnlyAnAcceptedFeedbackClosesThePageAndEachTapSends) {
    fill("请输入您要反馈的问题", "   ");
    endEditing();
    tap("提交");
    EXPECT_TRUE(shows("请输入反馈的内容"));
    EXPECT_TRUE(server.requests("suggest.save").empty());
    advance(3s);
    fill("请输入您要反馈的问题", "礼物特效不显示");
    endEditing();
    server.override("public/suggest.save", sandbox::refused("提交太频繁，请稍后再试"));
    tap("提交");
    EXPECT_TRUE(shows("提交太频繁"));
    advance(3s);
    ASSERT_TRUE(page()) << "a refusal keeps the page";
    EXPECT_EQ(page()->adviceView()->middleView()->textView()->text(), "礼物特效不显示");

    server.drop("public/suggest.save");
    tap("提交");
    EXPECT_TRUE(shows("请检查网络"));
    advance(3s);
    ASSERT_TRUE(page());

    // Nothing waits for an answer: a second tap while the first is under way sends again.
    server.restore("public/suggest.save");
    server.hold("public/suggest.save");
    tap("提交");
    tap("提交");
    server.release("public/suggest.save");
    settle();
    ASSERT_EQ(received().size(), 2u);
    EXPECT_FALSE(received()[0].contains("type")) << "no kind was chosen";
    EXPECT_FALSE(received()[0].contains("attachment"));
    EXPECT_TRUE(received()[0].value("content").startsWith("礼物特效不显示 【设备号："));
    advance(2s);
    settle();
    EXPECT_FALSE(page());
}

TEST_F(FeedbackTest, ThreeScreenshotsAtMostAndAFailedUploadIsLeftOut) {
    fill("请输入您要反馈的问题", "截图测试");
    endEditing();
    server.override("user/widget.upload", sandbox::refused("上传失败"));
    addScreenshot();
    server.restore("user/widget.upload");
    addScreenshot();
    addScreenshot();
    const RVShowUploadView* strip = page()->adviceView()->middleView()->uploadView();
    EXPECT_EQ(strip->dataArr().size(), 3u) << "a failed upload leaves its tile";
    tap("添加截图");
    EXPECT_TRUE(shows("最多只能上传3张图片"));
    advance(3s);
    ASSERT_EQ(server.requests("widget.upload").size(), 3u);
    const sandbox::Request upload = server.requests("widget.upload").back();
    EXPECT_EQ(upload.value("identity"), "suggest");
    EXPECT_EQ(QImage::fromData(upload.files.value("file").bytes).size(), QSize(320, 480));
    tap("提交");
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].value("attachment").split(',').size(), 2);
}

TEST_F(FeedbackTest, TheTextAndTheContactStopAtTheirLimitsAndTheFormRisesForThem) {
    AdviceMiddleView* form = page()->adviceView()->middleView();
    fill("请输入您要反馈的问题", QString(150, 'a'));
    EXPECT_TRUE(shows("不能超过100个字"));
    advance(3s);
    EXPECT_EQ(form->textView()->text(), QString(100, 'a'));
    EXPECT_EQ(page()->scrollView()->translation().y(), -100);
    tap("其他");
    EXPECT_EQ(form->sectionView()->selectIndex(), -1) << "a tap on the raised form ends the editing only";
    EXPECT_EQ(page()->scrollView()->translation().y(), 0);
    tap(find("请输入您要反馈的问题"));
    press(Qt::Key_Return);
    EXPECT_FALSE(shows("不能超过100个字")) << "a refused line break changes nothing to warn of";
    advance(1s);
    EXPECT_EQ(page()->scrollView()->translation().y(), 0);
    EXPECT_EQ(form->textView()->text(), QString(100, 'a')) << "the return key breaks no line";

    advance(3s);
    fill("请输入qq/手机号/邮箱，便于我们与您联系", QString(40, '1'));

    EXPECT_TRUE(shows("请输入正确联系方式"));
    EXPECT_EQ(form->textField()->text(), QString(30, '1'));
    advance(1s);
    EXPECT_EQ(page()->scrollView()->translation().y(), -250);

    // An emoji is two units of the thirty: one that no longer fits whole is left out whole.
    form->textField()->setText(QString(29, '1'));
    type("😀");
    EXPECT_EQ(form->textField()->text(), QString(29, '1'));
}

TEST_F(FeedbackTest, TheChatIsToldTheUserAndTheSettingsAccount) {
    auto& service = dynamic_cast<RecordedService&>(CustomerServiceKit::shared());
    tap("联系客服");
    ASSERT_TRUE(service.started);
    EXPECT_EQ(service.started->user.enterpriseId, "3e8a0c6f92d14b7e05a9c3f8e61d2b47");
    EXPECT_FALSE(service.started->user.userId);
    EXPECT_FALSE(service.started->user.avatarAddress) << "a guest has no avatar";
    EXPECT_EQ(service.restyled, (QStringList{"close ic_more_light", "back ic_login_close ''",
                                             "place 10 8 80x80", "line #cbcbcf"}));

    signIn();
    tap("联系客服");
    const RVUser& user = RVSession::shared().user();
    EXPECT_EQ(service.started->user.userId, user.uid);
    EXPECT_EQ(service.started->user.nickname, "追风少年");
    EXPECT_EQ(service.started->user.phone, user.bindMobile);
    EXPECT_EQ(service.started->user.avatarAddress, user.avatar + "-medium");

    sandbox.clientSettings["customerServiceKey"] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    restart();
    tap("我的");
    tap("意见反馈");
    tap("联系客服");
    EXPECT_EQ(service.started->user.enterpriseId, "0f1e2d3c4b5a69788796a5b4c3d2e1f0")
        << "the account is a setting";
}

}  // namespace
}  // namespace rovane
