#include "Support/AppTest.h"
#include "sandbox/Streams.h"
#include "sandbox/routes/Routes.h"

#include <QDir>

#include <future>

namespace rovane {
namespace {

class StreamMakerTest : public AppTest {
protected:
    static bool isReady(const std::future<QString>& making) {
        return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

TEST_F(StreamMakerTest, AStreamThatIsMadeAlreadyIsNotHeldUpByOneBeingMade) {
    const QTemporaryDir folder;
    sandbox::StreamMaker maker(folder.path());
    const sandbox::StreamLook made{.room = "已做好", .quality = "标清", .size = {160, 90}};
    const QString madePath = maker.liveLoop(made);
    ASSERT_FALSE(madePath.isEmpty());

    std::future<QString> making = std::async(std::launch::async, [&] {
        return maker.liveLoop({.room = "正在做", .quality = "标清", .size = {160, 90}});
    });
    ASSERT_TRUE(waitUntil(
        [&] { return !QDir(folder.path()).entryList({"*.making-*"}).isEmpty() || isReady(making); }));
    const bool stillMaking = !isReady(making);
    EXPECT_EQ(maker.liveLoop(made), madePath);
    EXPECT_TRUE(!stillMaking || !isReady(making)) << "the stream that was made waited for the other";
    EXPECT_FALSE(making.get().isEmpty());
}

TEST_F(StreamMakerTest, StreamsAreMadeAheadByThePathsThatPlayersAskFor) {
    const struct {
        const char* path;
        bool made;
    } cases[] = {
        {"/live/100_live_high.flv", true},  {"/hls/100_live_normal/index.m3u8", true},
        {"/video/100_2.flv", true},         {"/live/999_live_high.flv", false},
        {"/live/100_live_best.flv", false}, {"/hls/100_live_high/3.ts", false},
        {"/video/100_1.avi", false},
    };
    for (const auto& [path, made] : cases)
        EXPECT_EQ(sandbox::makeStream(sandbox, path), made) << path;
}

}  // namespace
}  // namespace rovane
