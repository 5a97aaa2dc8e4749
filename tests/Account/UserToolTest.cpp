#include "Account/Model/UserTool.h"
#include "Anchor/Model/AnchorStatus.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Message/Model/RVPushManager.h"
#include "Support/EndpointTest.h"

namespace rovane {
namespace {

using namespace UserTool;
using UserToolTest = EndpointTest;

const CaptchaResult kCaptcha{"c", "s", "v"};
const AnchorApplication kApplication{"王小明", 1, "10001", "6", "110101", "F", "B", "H"};
constexpr auto kApplicationForm =
    "sid=$sid&realname=王小明&gender=1&qq=10001&gameId=6&idcardNum=110101"
    "&idcardFront=F&idcardBg=B&idcardBack=H";

TEST_F(UserToolTest, EveryAccountOperationSendsItsRequest) {
    expectWire({
        {"plain sign-in", [] { loginWithAccount("a", "p", {}); }, "POST", "auth/user.login", "_rand=*",
         "account=a&password=p"},
        {"sign-in after the captcha", [] { loginWithAccount("a", "p", kCaptcha, {}); }, "POST",
         "auth/user.login", "",
         "account=a&password=p&geetest_challenge=c&geetest_seccode=s&geetest_validate=v"},
        {"silent sign-in", [] { loginWithAccount("a", "p", "k", "t", true, {}); }, "POST", "auth/user.login",
         "", "account=a&password=p"},
        {"sign-in with a picture code", [] { loginWithAccount("a", "p", "k", "t", false, {}); }, "POST",
         "auth/user.login", "", "account=a&password=p&captchaKey=k&captcha=t"},
        {"QQ", [] { qqLoginWithToken("t", "o", {}); }, "POST", "auth/openid.qq_login_by_token", "",
         "accessToken=t&openId=o&appType=1"},
        {"WeChat", [] { wxLoginWithToken("t", "o", {}); }, "POST", "auth/openid.wx_login_by_token", "",
         "accessToken=t&openId=o&appType=2"},
        {"Weibo", [] { wbLoginWithToken("t", "o", {}); }, "POST", "auth/openid.wb_login_by_token", "",
         "accessToken=t&openId=o&appType=3"},
        {"registration", [] { userRegister("acc", "nick", "pw", "k", "t", {}); }, "POST",
         "auth/user.register", "", "account=acc&password=pw&nickname=nick&captchaKey=k&captcha=t"},
        {"phone registration", [] { phoneRegisterWithMobile("139", "86", "nick", "pw", "1234", {}); }, "POST",
         "auth/user.mobile_register", "",
         "mobile=139&countryCode=86&nickname=nick&code=1234&password=pw&channelID=iphone"},
        {"phone account", [] { addThreePartLoginAccount("86", "139", "pw", "1234", {}); }, "POST",
         "auth/user.mobile_bind", "", "type=3&countryCode=86&password=pw&code=1234&mobile=139"},
        {"picture code", [] { loadVeriftyCode({}); }, "GET", "auth/user.captcha", "", ""},
        {"registration code", [] { loadPhoneRegisterSMSCode("139", "86", {}); }, "POST",
         "auth/user.send_code", "", "mobile=139&countryCode=86"},
        {"registration code after the captcha", [] { loadPhoneRegisterSMSCode("139", "86", kCaptcha, {}); },
         "POST", "auth/user.send_code", "",
         "mobile=139&countryCode=86&geetest_challenge=c&geetest_seccode=s&geetest_validate=v"},
        {"binding code", [] { loadBindPhoneSMSCode("139", "86", {}); }, "POST", "user/user.bind_mobile", "",
         "sid=$sid&mobile=139&countryCode=86"},
        {"voice code", [] { loadBindPhoneVoiceCode("139", "86", {}); }, "POST", "user/user.mobile_voice", "",
         "mobile=139&countryCode=86&sid=$sid"},
        {"voice code check", [] { commitVerifyInfoWith("139", "86", "1234", {}); }, "POST",
         "user/user.mobile_voice", "", "mobile=139&countryCode=86&sid=$sid&code=1234"},
        {"binding", [] { bindPhoneWithMobile("139", "86", "1234", {}); }, "POST", "user/user.bind_mobile", "",
         "uid=$uid&mobile=139&countryCode=86&code=1234"},
        {"rebinding", [] { changeBindPhoneWithMobile("139", "86", "1234", "t", "k", {}); }, "POST",
         "user/user.bind_mobile", "", "uid=$uid&mobile=139&countryCode=86&code=1234&captchaKey=k&captcha=t"},
        {"binding check", [] { bbBindingPhoneWithCode("1234", "139", "86", {}); }, "POST",
         "user/user.bb_check_bind_mobile", "", "code=1234&countryCode=86&mobile=139&sid=$sid"},
        {"bound phone code", [] { checkBindMobileWithPhoneNum({}, {}, {}, {}); }, "POST",
         "user/user.check_bind_mobile", "", "sid=$sid&isNew=1"},
        {"bound phone check", [] { checkBindMobileWithPhoneNum("139", "86", "1234", {}); }, "POST",
         "user/user.check_bind_mobile", "", "sid=$sid&mobile=139&countryCode=86&code=1234&isNew=1"},
        {"bound phone", [] { checkBindMobile({}); }, "POST", "user/user.check_bind_mobile", "", "sid=$sid"},
        {"safety check", [] { safePayVerfify("123", "9", {}); }, "POST", "user/user.safe_check", "",
         "sid=$sid&roomId=123&code=9"},
        {"e-mail code", [] { bindEmailWithEmail("a@b.cn", {}, {}); }, "POST", "user/user.bind_email", "",
         "email=a@b.cn&sid=$sid"},
        {"e-mail binding", [] { bindEmailWithEmail("a@b.cn", "77", {}); }, "POST", "user/user.bind_email", "",
         "email=a@b.cn&sid=$sid&code=77"},
        {"bound e-mail code", [] { checkBindEmailWithCode({}, {}); }, "POST", "user/user.check_bind_email",
         "", "sid=$sid"},
        {"bound e-mail check", [] { checkBindEmailWithCode("77", {}); }, "POST", "user/user.check_bind_email",
         "", "sid=$sid&code=77"},
        {"recovery", [] { findPasswordWithAccount("acc", "t", "k", {}); }, "POST", "public/user.findpwd", "",
         "account=acc&captcha=t&captchaKey=k"},
        {"recovery code", [] { verifyWithType(1, "fk", {}, {}); }, "POST", "public/user.verify_code", "",
         "type=1&findpwdKey=fk"},
        {"recovery check", [] { verifyWithType("2", "fk", "55", {}); }, "POST", "public/user.verify_code", "",
         "type=2&findpwdKey=fk&code=55"},
        {"new password", [] { resetPasswordWithPassword("pw", "ik", "fk", "pw", {}); }, "POST",
         "public/user.resetpwd", "", "password=pw&identityKey=ik&findpwdKey=fk&confirm_password=pw"},
        {"set password", [] { bbSetPswWithCheckKey("ck", "pw", "pw", {}); }, "POST",
         "user/user.bb_set_password", "", "checkKey=ck&password=pw&confirm_password=pw&sid=$sid"},
        {"sign-out", [] { logout({}); }, "GET", "auth/user.logout", "sid=$sid", ""},
    });
}

TEST_F(UserToolTest, EveryProfileAndAnchorOperationSendsItsRequest) {
    expectWire({
        {"user record", [] { getUserInfo({}); }, "GET", "user/user.info", "sid=$sid", ""},
        {"wealth", [] { getUserRich({}); }, "GET", "user/rich.get", "sid=$sid", ""},
        {"edit",
         [] {
             userEdit({{"nickname", "新名字"}, {"useType", 1}}, {});
         },
         "POST", "user/user.edit", "sid=$sid", "nickname=新名字&useType=1"},
        {"rename chance", [] { getChangeNameChance({}); }, "GET", "user/nickname.chance", "sid=$sid", ""},
        {"rename cards", [] { getNameCardNum({}); }, "GET", "user/prop.getNamecardNum", "sid=$sid", ""},
        {"site levels", [] { getSiteLevelList({}); }, "GET", "user/site.level", "uid=$uid", ""},
        {"medals", [] { getMedalLevelListWithPage(2, 10, {}); }, "GET", "user/medal.list", "page=2&nums=10",
         ""},
        {"leaderboards", [] { getSubscAnchorList({}); }, "POST", "static/apps/rank.json", "", ""},
        {"cover upload", [] { uploadAvatar(smallJpeg(), true, {}); }, "POST", "qn/upload/user.avatar",
         "sid=$sid&type=cover", "", false},
        {"avatar form", [] { uploadAvatar(QString("v"), {}); }, "POST", "qn/upload/user.avatar", "sid=$sid",
         "img_160_160=v", false},
        {"cover form", [] { uploadCover("v", {}); }, "POST", "qn/upload/user.avatar", "sid=$sid",
         "img_720_720=v", false},
        {"anchor code", [] { loadSMSCode({}); }, "GET", "anchor/anchor.sendsms", "sid=$sid", ""},
        {"anchor code check", [] { checkSMSCode("12", {}); }, "POST", "anchor/anchor.checksms", "",
         "sid=$sid&code=12"},
        {"application status", [] { updateApplyStatus({}); }, "POST", "anchor/anchor.applyStatus", "sid=$sid",
         ""},
        {"identity picture", [] { uploadImageData(smallJpeg(), {}); }, "POST", "anchor/anchor.upload",
         "sid=$sid", "", false},
        {"face check", [] { applyfaceCheck({}); }, "POST", "anchor/anchor.faceCheck", "", "sid=$sid"},
        {"face application", [] { applyFaceRealName(kApplication, true, "vd", {}); }, "POST",
         "anchor/anchor.faceApply", "", QString(kApplicationForm) + "&isAbroad=1&image=vd&source=1"},
        {"face result", [] { applyFaceDeal("f", {}); }, "POST", "anchor/anchor.faceDeal", "",
         "faceId=f&sid=$sid"},
        {"application", [] { applyUserInfoRealName(kApplication, 2, {}); }, "POST", "anchor/anchor.apply", "",
         QString(kApplicationForm) + "&broadband=2"},
        {"anchor's edit",
         [] {
             AnchorRecord::copyFields(QJsonObject{{"isAnchor", true}});
             applyUserInfoRealName(kApplication, 2, {});
         },
         "POST", "anchor/anchor.edit", "", QString(kApplicationForm) + "&broadband=2"},
        {"feedback picture", [] { uploadAdviceImage(smallJpeg(), 1, {}); }, "POST", "user/widget.upload", "",
         "identity=suggest", false},
        {"theme", [] { requestThemeConfig({}); }, "POST", "static/v2.1/theme/6.json", "", "sid=$sid"},
        {"switch", [] { getGameCenterShouldOpenWithVersion("1.2", {}); }, "POST", "static/v2.1/switch.json",
         "", "version=1.2"},
    });
}

TEST_F(UserToolTest, EveryPropTaskAndRecordOperationSendsItsRequest) {
    const RecordQuery thirdPage{"2026-06-01", "2026-06-30", 20, 2};
    constexpr auto recordForm = "stime=2026-06-01&etime=2026-06-30&nums=20&start=40&sid=$sid";
    expectWire({
        {"catalogue", [] { getPropConfigs({}); }, "POST", "user/prop.propList", "", ""},
        {"backpack", [] { getUserProp({}); }, "POST", "user/prop.packageList", "", "sid=$sid"},
        {"gift prop", [] { sendStorage(3, "s1", "100", {}); }, "POST", "user/prop.useGift", "",
         "sid=$sid&pid=s1&count=3&roomId=100"},
        {"currency card", [] { propUseCurrencyPid("p", 2, {}); }, "POST", "user/prop.useCurrency", "",
         "sid=$sid&pid=p&count=2"},
        {"experience card", [] { propUseExpcardPid("p", 2, {}); }, "POST", "user/prop.useExpcard", "",
         "sid=$sid&pid=p&count=2"},
        {"pieces", [] { propUsePossessPid("p", 2, {}); }, "POST", "user/prop.comb", "",
         "sid=$sid&pid=p&count=2"},
        {"package", [] { propUsePackagePid("p", {}); }, "POST", "user/prop.openPackage", "",
         "sid=$sid&pid=p"},
        {"keep card",
         [] {
             CurrentRoom::shared().setConfig({.ID = "101"});
             buyKeepCard({});
         },
         "POST", "actives/ticket/index.keepCard", "", "roomid=101"},
        {"recharges", [&] { rechargeList(thirdPage, {}); }, "POST", "user/log.charge", "", recordForm},
        {"gifts used", [&] { giftUseList(thirdPage, {}); }, "POST", "user/log.giftuse", "", recordForm},
        {"beans", [&] { beanListInfo(thirdPage, {}); }, "POST", "user/log.bean", "", recordForm},
        {"gifts received", [&] { giftListInfo(thirdPage, {}); }, "GET", "user/log.giftget", recordForm, ""},
        {"quiz bets", [] { guessListpage(1, 10, 7, {}); }, "POST", "anchor/guess.userList", "",
         "pages=1&rows=10&sid=$sid&lastId=7"},
        {"tasks", [] { requestTaskWithType(2, {}); }, "GET", "user/task.get", "type=2&sid=$sid", ""},
        {"task done", [] { completeWithType(1, 5, "100", {}); }, "POST", "user/task.complete", "",
         "sid=$sid&taskId=5&type=1&roomId=100"},
        {"daily status", [] { accectDailyTask({}); }, "POST", "actives/task/info.status", "",
         "systemVersion=$system&deviceModel=$model&systemType=ios"},
        {"daily reward", [] { recieveDailyTaskWithType("2", {}); }, "POST", "actives/task/info.receive", "",
         "sid=$sid&type=2", false},
        {"promotions", [] { getADInfo({}); }, "GET", "actives/task/info.promote", "", ""},
        {"share chance", [] { userDidShared({}); }, "POST", "actives/chance/send.share", "", "sid=$sid"},
        {"game promotion", [] { acceptTaskWithTaskId(8, "dev", "x", {}); }, "POST",
         "actives/gamepro/index.record", "", "taskId=8&deviceId=dev&uid=$uid&ext=x"},
        {"gold egg", [] { robEggWithRoomId("88", kCaptcha, {}); }, "POST", "actives/sword/getgold.88", "",
         "geetest_challenge=c&geetest_seccode=s&geetest_validate=v"},
        {"bonus", [] { robBonusWithRoomId("88", kCaptcha, {}); }, "POST", "actives/bonus/getgold.88", "",
         "geetest_challenge=c&geetest_seccode=s&geetest_validate=v"},
    });
}

TEST_F(UserToolTest, EveryFollowAndLetterOperationSendsItsRequest) {
    expectWire({
        {"follow", [] { followUser("5101", {}); }, "POST", "user/follow", "sid=$sid", "uid=5101"},
        {"unfollow", [] { unfollowUser("5101", {}); }, "POST", "user/follow.unfollow", "sid=$sid",
         "uid=5101"},
        {"follow by flag", [] { focusAnchor("5101", true, {}); }, "POST", "user/follow", "",
         "uid=5101&sid=$sid"},
        {"unfollow by flag", [] { focusAnchor({}, false, {}); }, "POST", "user/follow.unfollow", "",
         "uid=&sid=$sid"},
        {"follows", [] { getUserFollow({}); }, "GET", "user/follow.listall", "sid=$sid", ""},
        {"follows by page", [] { getUserFollowWithPage(1, 10, {}); }, "GET", "user/follow.listsbypage",
         "sid=$sid&page=1&nums=10", ""},
        {"live notice", [] { RVPushManager::bbNotifySwitchWithRoomid("101", false, {}); }, "POST",
         "user/subcribe_new", "sid=$sid", "from=rovane&clientId=push-client-1&roomid=101&action=0"},
        {"watch", [] { recordWatch("101", {}); }, "GET", "user/record.watch",
         "sid=$sid&type=1&id=101&_rand=*", ""},
        {"watch records", [] { getUserRecord(false, {}); }, "GET", "user/record.watch_list",
         "sid=$sid&nums=20", ""},
        {"some records",
         [] {
             delUserRecordByArray({"11", "12", "13"}, {});
         },
         "GET", "user/record.watch_clean", "sid=$sid&id=11,12,13", ""},
        {"all records", [] { delAllUserRecord({}); }, "GET", "user/record.watch_clean", "sid=$sid", ""},
        {"inbox", [] { recieveLetterBoxWithPageNum(2, {}); }, "POST", "user/letter.inbox", "",
         "page=2&sid=$sid"},
        {"outbox", [] { sendLetterBoxWithPageNum(2, {}); }, "POST", "user/letter.outbox", "",
         "page=2&sid=$sid"},
        {"letter", [] { getPrivateLetterDetailWithID(5, {}); }, "POST", "user/letter.detail", "", "id=5"},
        {"read", [] { setPrivateLetterReadTypeWithletterBoxType(1, 5, {}); }, "POST", "user/letter.mark", "",
         "id=5&rf=1"},
        {"delete", [] { deletePrivateLetter(2, 5, {}); }, "POST", "user/letter.delete", "", "id=5&rf=2"},
        {"refuse", [] { setPrivateLetterRefuseType(1, 9002, {}); }, "POST", "user/letter.set", "",
         "uid=9002&type=1"},
        {"addressee", [] { checkUserExistWithNickname("小明", {}); }, "POST", "user/letter.user_check", "",
         "nickname=小明"},
        {"write", [] { writeLetterWithTitle("t", 9002, "c", {}); }, "POST", "user/letter.write", "",
         "title=t&touid=9002&content=c"},
        {"reply", [] { replyLetterWithTitle("t", 9002, "c", 4, {}); }, "POST", "user/letter.reply", "",
         "title=t&content=c&touid=9002&pid=4"},
        {"attachments", [] { recieveOfficalAttactmentWithIds("1,2", {}); }, "POST",
         "user/letter.get_attachment", "", "sid=$sid&ids=1,2"},
        {"notices", [] { officialNoticeInfo("3", 20, 0, {}); }, "GET", "static/v2.1/news/list/3/20/0.json",
         "", ""},
        {"notice", [] { officialDetailInfo(12, {}); }, "GET", "static/v2.1/news/detail/12.json", "", ""},
        {"push client", [] { RVPushManager::pushSwitchWithCid("cid", {}); }, "POST", "user/push.switch", "",
         "sid=$sid&from=rovane&clientId=cid"},
    });
}

TEST_F(UserToolTest, AGuestSendsNoSidAndNoUploads) {
    RVSession::shared().resetUserData();
    server.forgetRequests();
    int refusedAtOnce = 0;
    const Callbacks counting{.owner = &RVGlobalObject::shared(),
                             .error = [&](const Json&) { ++refusedAtOnce; }};
    uploadAvatar(smallJpeg(), false, counting);
    uploadImageData(smallJpeg(), counting);
    applyfaceCheck(counting);
    applyFaceDeal("f", counting);
    applyUserInfoRealName(kApplication, 1, counting);
    EXPECT_EQ(refusedAtOnce, 5);
    drain();
    EXPECT_TRUE(server.requests().empty());

    expectWire({
        {"backpack", [] { getUserProp({}); }, "POST", "user/prop.packageList", "", ""},
        {"site levels", [] { getSiteLevelList({}); }, "GET", "user/site.level", "", ""},
        {"follow by flag", [] { focusAnchor("5101", true, {}); }, "POST", "user/follow", "", "uid=5101&sid="},
        {"live notice", [] { RVPushManager::bbNotifySwitchWithRoomid("101", true, {}); }, "POST",
         "user/subcribe_new", "sid=", "from=rovane&clientId=push-client-1&roomid=101&action=1"},
        {"anchor code", [] { loadSMSCode({}); }, "GET", "anchor/anchor.sendsms", "", ""},
    });
}

}  // namespace
}  // namespace rovane
