#include "Mine/View/RVAdviceController.h"
#include "Platform/Desktop/DesktopCustomerService.h"
#include "Platform/ImagePicker.h"
#include "Support/AppTest.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

/// Hands over a picture of another colour each time, as a person would choose from the library.
class Screenshots : public ImagePicker {
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage picture(1000, 500, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(70 * picks_++ % 360, 140, 230));
        picked(picture);
    }

    int picks_ = 0;
};

using FeedbackTour = AppTest;

TEST_F(FeedbackTour, AGuestSendsFeedbackWithAScreenshotAndOpensTheCustomerServiceChat) {
    device.provide<ImagePicker, Screenshots>();
    launch();
    tap("我的");
    tap("意见反馈");
    ASSERT_TRUE(inSight<RVAdviceController>());
    capture("feedback");

    tap("其他");
    fill("请输入您要反馈的问题", "直播间切换清晰度后画面卡住");
    press(Qt::Key_Return);
    advance(1s);
    tap("添加截图");
    advance(1s);
    tap("添加截图");
    advance(1s);
    EXPECT_EQ(allInSight<RVShowUploadView>().back()->dataArr().size(), 2u);
    capture("feedback-filled");
    tap(find("删除截图"));
    tap("提交");
    EXPECT_TRUE(shows("提交成功"));
    const std::vector<sandbox::Fields> received = sandbox::feedbackReceived(sandbox);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].value("type"), "11");
    EXPECT_EQ(received[0].value("attachment").split(',').size(), 1);
    advance(2s);
    settle();
    EXPECT_FALSE(inSight<RVAdviceController>()) << "the page closes two seconds after the thanks";

    tap("意见反馈");
    tap("联系客服");
    advance(1s);
    EXPECT_TRUE(shows("在线客服"));
    const auto& kit = dynamic_cast<DesktopCustomerService&>(CustomerServiceKit::shared());
    EXPECT_THAT(kit.lastAddress().toStdString(), testing::HasSubstr("ent=3e8a0c6f92d14b7e05a9c3f8e61d2b47"));
    capture("customer-service");
}

}  // namespace
}  // namespace rovane
