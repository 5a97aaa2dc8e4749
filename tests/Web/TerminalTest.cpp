#include "Platform/WebEngine.h"
#include "Support/AppTest.h"
#include "Web/Model/RVShareContent.h"
#include "Web/Model/RVShareTool.h"

namespace rovane {
namespace {

/// What reaches the terminal while a test runs, each line with its category.
class TerminalTest : public AppTest {
protected:
    TerminalTest() {
        launch();
        heard().clear();
        before() = qInstallMessageHandler(&TerminalTest::hear);
    }
    ~TerminalTest() override { qInstallMessageHandler(before()); }

    static QStringList& heard() {
        static QStringList lines;
        return lines;
    }

private:
    static QtMessageHandler& before() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        heard() << QString("%1: %2").arg(context.category, message);
        before()(type, context, message);
    }
};

TEST_F(TerminalTest, TheWebEnginesStartReportStaysQuiet) {
    std::unique_ptr<web::WebPage> page = web::WebEngineLibrary::createPage();
    ASSERT_TRUE(page);
    bool loaded = false;
    QObject::connect(page.get(), &web::WebPage::loadFinished, [&loaded] { loaded = true; });
    page->loadHtml("<p>你好</p>");
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    for (const QString& line : heard()) {
        EXPECT_FALSE(line.startsWith("qt.webenginecontext") || line.contains("Sandboxing disabled") ||
                     line.contains("No suitable graphics backend"))
            << line.toStdString();
    }
}

TEST_F(TerminalTest, AShareSaysNothingOfItsState) {
    std::vector<int> states;
    RVShareContent content;
    RVShareTool::shareWithType(ShareType::WeChatFriends, content,
                               [&states](ShareType, int state) { states.push_back(state); });
    settle();
    tap("分享成功");
    ASSERT_EQ(states, (std::vector<int>{ShareState::Handed, ShareState::Succeeded}));
    EXPECT_TRUE(heard().filter("state:").isEmpty()) << heard().join(" | ").toStdString();
}

}  // namespace
}  // namespace rovane
