#include "Anchor/Model/AnchorStatus.h"
#include "Anchor/Model/MPRegisterModel.h"
#include "Anchor/Model/RVGameItem.h"
#include "Anchor/View/LivenessDetectionViewController.h"
#include "Anchor/View/MPGameSelectController.h"
#include "Anchor/View/MPIDCardController.h"
#include "Anchor/View/MPLivenessReviewController.h"
#include "Anchor/View/MPRegisterController.h"
#include "Anchor/View/MPReviewController.h"
#include "App/State/RVSession.h"
#include "Platform/Desktop/StandInSheet.h"
#include "Platform/ImagePicker.h"
#include "Records/Json.h"
#include "Records/RVUser.h"
#include "Support/AppTest.h"
#include "Ui/ImageView.h"
#include "sandbox/Http.h"
#include "sandbox/routes/Routes.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

using namespace std::chrono_literals;

TEST(IdNumberTest, AcceptsOnlyEighteenCharactersWithTheirCheckCharacter) {
    struct Case {
        const char* number;
        bool valid;
    };
    const Case cases[] = {
        {"11010519491231002X", true},  {"11010519491231002x", true},   {"330106199003071236", true},
        {"440305198512310050", true},  {"330106199003071235", false},  // another check digit
        {"440305198512310051", false}, {"110105194912310021", false},  // 1 where the remainder asks for X
        {"110105491231002", false},                                    // the older fifteen digits
        {"33010619900307123A", false}, {"3301061990O3071236", false},  // letters
        {"330106199013071236", false}, {"330106199003321236", false},  // month 13, day 32
        {"030106199003071236", false}, {"3301061990030712360", false}, {"", false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(validIDCard(item.number), item.valid) << item.number;
}

TEST(RegisterFormTest, ReportsTheFirstFailingCheckInTheOrderNameQqIdGame) {
    MPRegisterModel form{.username = "   ", .qq = "", .IDNo = "1"};
    EXPECT_EQ(registerFormTip(form), "请输入真实姓名");
    form.username = "示例人 ";
    EXPECT_EQ(registerFormTip(form), "请输入QQ号便于客服联系及问题反馈");
    form.qq = "12345";
    EXPECT_EQ(registerFormTip(form), "请输入正确的身份证号");
    form.IDNo = "11010519491231002X";
    form.gameId.clear();
    EXPECT_EQ(registerFormTip(form), "请选择游戏分类");
    form.gameId = "65";
    EXPECT_EQ(registerFormTip(form), std::nullopt);
    EXPECT_EQ(form.application().realName, "示例人 ");
}

std::vector<RVGameItem> games(const QStringList& names) {
    std::vector<RVGameItem> list;
    for (int id = 1; const QString& name : names)
        list.push_back(RVGameItem::fromJson(QJsonObject{{"id", QString::number(id++)}, {"name", name}}));
    return list;
}

TEST(GamePickerTest, SortsByPinyinWithNumbersAndNamelessGamesLast) {
    EXPECT_EQ(alphaNameOf("百变娱乐"), "BAIBIANYULE");
    EXPECT_EQ(alphaNameOf("3D桌球"), "#3DZHUOQIU");
    EXPECT_EQ(alphaNameOf("Dota 2"), "DOTA2");
    EXPECT_EQ(alphaNameOf(""), "");

    const std::vector<GameSection> sections =
        gameSectionsOf(games({"3D桌球", "原野狂奔", "炉石传说", "", "刀锋竞技", "英雄对决", "Dota 2"}));
    QStringList titles;
    for (const GameSection& section : sections)
        titles << section.title;
    EXPECT_EQ(titles, QStringList({"D", "L", "Y", "#"}));
    ASSERT_EQ(sections[0].entries.size(), 2u);
    EXPECT_EQ(sections[0].entries[0].name, "刀锋竞技");
    EXPECT_EQ(sections[0].entries[1].name, "Dota 2");
    EXPECT_EQ(sections[2].entries[0].name, "原野狂奔");
    EXPECT_EQ(sections[2].entries[1].name, "英雄对决");
    ASSERT_EQ(sections[3].entries.size(), 2u);
    EXPECT_EQ(sections[3].entries[0].name, "3D桌球");
    EXPECT_EQ(sections[3].entries[1].code, "4");
    EXPECT_TRUE(gameSectionsOf({}).empty());
}

TEST(GamePickerTest, SearchesNamesAndTheirRunTogetherPinyin) {
    const std::vector<RVGameItem> list = games({"炉石传说", "Dota 2", "刀锋竞技"});
    const auto found = [&list](const QString& text) {
        QStringList names;
        for (const RVGameItem& game : searchGames(list, text))
            names << game.name;
        return names;
    };
    EXPECT_EQ(found("石传"), QStringList{"炉石传说"});
    EXPECT_EQ(found("lushi"), QStringList{"炉石传说"});
    EXPECT_EQ(found("ChuanShuo"), QStringList{"炉石传说"});
    EXPECT_EQ(found("dota2"), QStringList{"Dota 2"});
    EXPECT_EQ(found("d"), QStringList({"Dota 2", "刀锋竞技"}));
    // Initials count only where they happen to stand together.
    EXPECT_TRUE(found("lscs").isEmpty());
    EXPECT_TRUE(searchGames({}, "lu").empty());
}

TEST(ReviewRecordTest, CopiesOnlyTheAnchorFieldsThatTheRecordHolds) {
    RVUser user{.nickname = "追风少年", .isAnchor = true, .roomId = "162", .roomUrl = "/162", .status = 1};
    copyAnchorFields(user, QJsonObject{{"nickname", "别人"}});
    EXPECT_TRUE(user.isAnchor);
    EXPECT_EQ(user.roomId, "162");
    EXPECT_EQ(user.roomUrl, "/162");
    EXPECT_EQ(user.status, 1);
    EXPECT_EQ(user.nickname, "追风少年");
    copyAnchorFields(user, QJsonObject{{"isAnchor", false}, {"roomUrl", "/200"}});
    EXPECT_FALSE(user.isAnchor);
    EXPECT_EQ(user.roomUrl, "/200");
    EXPECT_EQ(user.roomId, "162");
}

TEST(ReviewRecordTest, PutsTheSiteBeforeRelativeRoomAddressesOnly) {
    const QString site = "https://www.example.com";
    EXPECT_EQ(shownRoomAddress("/162", site), "https://www.example.com/162");
    EXPECT_EQ(shownRoomAddress("https://www.example.com/162", site), "https://www.example.com/162");
    EXPECT_EQ(shownRoomAddress("https://rooms.example.org/9", site), "https://rooms.example.org/9");
    EXPECT_EQ(shownRoomAddress("  ", site), "");
}

/// Hands over one photo a pick, each of another colour.
class Photos : public ImagePicker {
public:
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage photo(320, 200, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(70 * picks++ % 360, 120, 220));
        picked(photo);
    }

    int picks = 0;
};

class ApplicationTest : public AppTest {
protected:
    void SetUp() override {
        device.provide<ImagePicker, Photos>();
        launch();
        signIn();
    }

    MPRegisterModel filledForm() const {
        return {.username = "示例人", .qq = "12345678", .IDNo = "11010519491231002X"};
    }

    void pick(const QString& photo) {
        tap(photo);
        tap("从手机相册上传");
    }

    sandbox::Account& demo() { return *world.findAccount("demo"); }
};

TEST_F(ApplicationTest, ThePickersLetterStaysAtTheTopWhileItsGamesScrollUnderIt) {
    std::vector<RVGameItem> games;
    for (const QString family : {"Alpha", "Bravo", "Charlie"}) {
        for (int number = 1; number <= 12; ++number) {
            const QString name = QString("%1 %2").arg(family).arg(number);
            games.push_back({.ID = name, .name = name, .alphaName = alphaNameOf(name)});
        }
    }
    open<MPGameSelectController>(games, [](const QString&, const QString&) {});
    ASSERT_TRUE(find("    A"));
    const int top = centerOf(find("    A")).y();

    drag({180, 500}, {180, 300});
    ASSERT_TRUE(shows("Alpha 12"));
    ASSERT_TRUE(find("    A"));
    EXPECT_EQ(centerOf(find("    A")).y(), top);
    drag({180, 550}, {180, 300});
    drag({180, 550}, {180, 300});
    ASSERT_TRUE(shows("Bravo 12"));
    ASSERT_TRUE(find("    B"));
    EXPECT_EQ(centerOf(find("    B")).y(), top) << "the next letter takes the place of the last";
}

TEST_F(ApplicationTest, AFailedUploadShowsAgainThePhotoThatNextWouldSend) {
    auto* page = open<MPIDCardController>(filledForm());
    pick("身份证正面");
    advance(1s);
    const QString first = page->uploadUrl(MPIDCardController::Front);
    ASSERT_FALSE(first.isEmpty());
    server.override("anchor/anchor.upload", sandbox::refused("图片过大"));
    pick("身份证正面");
    advance(1s);
    settle();
    EXPECT_TRUE(shows("上传失败"));
    tap("确定");
    EXPECT_EQ(page->uploadUrl(MPIDCardController::Front), first);
    // The button stands right above its caption. The first photo is red, the second yellow-green.
    const QColor shown = colorAt(centerOf(find("身份证正面")) - QPoint(0, 52));
    EXPECT_GT(shown.red(), shown.green() + 40) << shown.name().toStdString();
}

TEST_F(ApplicationTest, EachPhotoKeepsTheAddressOfItsOwnUpload) {
    auto* page = open<MPIDCardController>(filledForm());
    // The second pick comes within the first one's half second.
    pick("身份证反面");
    pick("手持身份证");
    advance(1s);
    EXPECT_TRUE(page->uploadUrl(MPIDCardController::Front).isEmpty());
    EXPECT_FALSE(page->uploadUrl(MPIDCardController::Back).isEmpty());
    EXPECT_FALSE(page->uploadUrl(MPIDCardController::Hold).isEmpty());
    EXPECT_NE(page->uploadUrl(MPIDCardController::Back), page->uploadUrl(MPIDCardController::Hold));
    tap("下一步");
    EXPECT_TRUE(shows("请重新选择-身份证正面照"));
    EXPECT_TRUE(server.requests("anchor/anchor.apply").empty());
}

TEST_F(ApplicationTest, ManualModeSendsTheApplicationWithThePhotosUnderTheirWireNames) {
    sandbox::closeAutoCheck(sandbox, demo().uid);
    auto* page = open<MPIDCardController>(filledForm());
    for (const QString photo : {"身份证正面", "身份证反面", "手持身份证"}) {
        pick(photo);
        advance(1s);
    }
    EXPECT_TRUE(page->manuallyMode());
    tap("下一步");
    ASSERT_TRUE(shows("等待审核"));
    const std::vector<sandbox::Request> sent = server.requests("anchor/anchor.apply");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("idcardFront"), page->uploadUrl(MPIDCardController::Front));
    EXPECT_EQ(sent[0].value("idcardBg"), page->uploadUrl(MPIDCardController::Back));
    EXPECT_EQ(sent[0].value("idcardBack"), page->uploadUrl(MPIDCardController::Hold));
    EXPECT_EQ(sent[0].value("broadband"), "0");
    EXPECT_FALSE(sent[0].has("image"));
}

TEST_F(ApplicationTest, TheAutomaticCheckPollsSixTimesAtMost) {
    server.override("anchor/anchor.faceApply", sandbox::ok(QJsonObject{{"faceId", "f-1"}}));
    server.override("anchor/anchor.faceDeal", sandbox::refused("审核中", 3));
    auto* page = open<MPLivenessReviewController>(filledForm());
    advance(29s);
    EXPECT_EQ(page->state(), MPLivenessReviewController::State::Verifying);
    advance(2s);
    EXPECT_TRUE(shows("审核超时，请稍后再试"));
    EXPECT_EQ(page->state(), MPLivenessReviewController::State::Failed);
    advance(20s);
    EXPECT_EQ(server.requests("anchor/anchor.faceDeal").size(), 6u);
}

TEST_F(ApplicationTest, PassingTheAutomaticCheckMakesTheUserAnAnchorAtOnce) {
    server.override("anchor/anchor.faceApply", sandbox::ok(QJsonObject{{"faceId", "f-2"}}));
    int polls = 0;
    server.override("anchor/anchor.faceDeal", [this, &polls](const sandbox::Request&) {
        if (++polls < 6)
            return sandbox::refused("审核中", 3);
        demo().isAnchor = true;
        demo().roomId = 162;
        return sandbox::ok();
    });
    auto* page = open<MPLivenessReviewController>(filledForm());
    advance(31s);
    ASSERT_EQ(page->state(), MPLivenessReviewController::State::Passed);
    EXPECT_TRUE(shows("恭喜您已经成为一个主播"));
    EXPECT_TRUE(RVSession::shared().user().isAnchor);
    EXPECT_EQ(RVSession::shared().user().roomId, "162");
}

TEST_F(ApplicationTest, AReviewRecordWithoutTheAnchorFieldsLeavesTheUserAsItWas) {
    AnchorRecord::copyFields(
        QJsonObject{{"isAnchor", true}, {"roomId", "162"}, {"roomUrl", "https://rooms.example.org/162"}});
    server.override("user/user.info", sandbox::ok(QJsonObject{{"nickname", "追风少年"}}));
    auto* page = open<MPReviewController>();
    EXPECT_TRUE(RVSession::shared().user().isAnchor);
    EXPECT_EQ(RVSession::shared().user().roomId, "162");
    EXPECT_EQ(page->shownAddress(), "https://rooms.example.org/162");
}

TEST_F(ApplicationTest, ALivenessActionLeftAloneTimesOutAndTheFormSaysSo) {
    auto* form = open<MPRegisterController>();
    fill("请输入您的真实姓名", "示例人");
    fill("便于客服联系及问题反馈", "12345678");
    fill("请输入您的身份证号", "11010519491231003X");
    tap("下一步");
    advance(1300ms);
    EXPECT_TRUE(shows("请输入正确的身份证号")) << "a tip of the form stays a second and a half";
    advance(500ms);
    EXPECT_FALSE(shows("请输入正确的身份证号"));
    fill("请输入您的身份证号", "11010519491231002X");
    tap("下一步");
    ASSERT_TRUE(inSight<LivenessDetectionViewController>());
    tap("面部已在框内");
    ASSERT_TRUE(waitUntil([this] {
        settle();
        return std::ranges::any_of(textsInSight(),
                                   [](const QString& text) { return text.startsWith("做了「"); });
    }));
    const auto animations = [this] {
        return std::ranges::count_if(allInSight<SpriteView>(), [](const SpriteView* view) {
            return view->accessibleName() == "动作示意";
        });
    };
    EXPECT_EQ(animations(), 1) << "the action shows its own animation";
    // The kit's sheet is put away, and the action's ten seconds run out.
    tap("取消");
    advance(11s);
    ASSERT_TRUE(waitUntil([this] {
        advance(500ms);
        return bool(shows("检测失败，换个姿势再来一次"));
    }));
    tap("确定");
    EXPECT_FALSE(inSight<LivenessDetectionViewController>());
    EXPECT_TRUE(form->registerModel().verifyData.isEmpty());
    EXPECT_TRUE(shows("完善资料"));
}

TEST_F(ApplicationTest, TheKitsSheetGoesWithTheCheckThatTimedOut) {
    open<MPRegisterController>();
    fill("请输入您的真实姓名", "示例人");
    fill("便于客服联系及问题反馈", "12345678");
    fill("请输入您的身份证号", "11010519491231002X");
    tap("下一步");
    tap("面部已在框内");
    const auto asksForAnAction = [] {
        return std::ranges::any_of(textsInSight(),
                                   [](const QString& text) { return text.startsWith("做了「"); });
    };
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return asksForAnAction();
    }));
    advance(11s);
    ASSERT_TRUE(waitUntil([this] {
        advance(500ms);
        return bool(shows("检测失败，换个姿势再来一次"));
    }));
    EXPECT_FALSE(asksForAnAction()) << textsInSight().join(" | ").toStdString();
    EXPECT_FALSE(find("桌面模拟 · 活体检测 · 请正对镜头"));
}

TEST_F(ApplicationTest, ALivenessActionsTenSecondsRunFromWhenItsSheetComes) {
    open<MPRegisterController>();
    fill("请输入您的真实姓名", "示例人");
    fill("便于客服联系及问题反馈", "12345678");
    fill("请输入您的身份证号", "11010519491231002X");
    tap("下一步");
    ASSERT_TRUE(inSight<LivenessDetectionViewController>());
    // Another kit's sheet comes after the face's, and the action's sheet waits behind it.
    showStandInSheet("定位服务", {{"允许定位", [] {}}});
    tap("面部已在框内");
    const auto announced = [] {
        return std::ranges::any_of(textsInSight(), [](const QString& text) {
            return QStringList{"请眨眨眼", "请张张嘴", "请左右摇头", "请上下点头"}.contains(text);
        });
    };
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return announced();
    }));
    ASSERT_TRUE(shows("允许定位"));
    advance(12s);
    settle();
    EXPECT_TRUE(shows("10")) << "no time runs out on a question that is not in sight";
    tap("允许定位");
    ASSERT_TRUE(waitUntil([this] {
        settle();
        return std::ranges::any_of(textsInSight(),
                                   [](const QString& text) { return text.startsWith("做了「"); });
    }));
    EXPECT_TRUE(shows("10"));
    advance(11s);
    ASSERT_TRUE(waitUntil([this] {
        advance(500ms);
        return bool(shows("检测失败，换个姿势再来一次"));
    }));
}

}  // namespace
}  // namespace rovane
