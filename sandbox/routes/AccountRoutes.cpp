#include "Platform/Random.h"
#include "sandbox/routes/Routes.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QUuid>

namespace sandbox {
namespace {

constexpr int kCaptchaLength = 4;
constexpr int kCodeLength = 6;

QString freshKey() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString digits(int count) {
    QString text;
    for (int index = 0; index < count; ++index)
        text += QChar('0' + rovane::Random::below(10));
    return text;
}

/// What the sandbox has handed out: picture codes, captcha challenges and the codes that it "sent".
/// Each is good for one use.
struct Codes {
    explicit Codes(Sandbox& sandbox) : sandbox(sandbox) {}

    Sandbox& sandbox;
    QHash<QString, QString> pictureCodes;
    QSet<QString> challenges;
    /// By purpose and target, such as "register:86 13800000009".
    QHash<QString, QString> sent;
    /// Password resets under way, by their key.
    QHash<QString, int> resets;
    QHash<QString, int> identities;
    QHash<QString, int> checkKeys;
    /// Accounts that have proved their bound phone, or their bound address, and may change it.
    QSet<int> phoneChecked;
    QSet<int> emailChecked;

    QString send(const QString& purpose, const QString& target, const QString& how) {
        const QString code = digits(kCodeLength);
        sent[purpose + ':' + target] = code;
        sandbox.announce(QString("%1 %2 的验证码: %3").arg(how, target, code));
        return code;
    }

    void check(const QString& purpose, const QString& target, const QString& code) {
        const QString key = purpose + ':' + target;
        if (code.isEmpty() || sent.value(key) != code)
            throw Refusal{"验证码错误"};
        sent.remove(key);
    }

    /// The two steps of one endpoint: without a code it sends one and gives the reply to answer with;
    /// with a code it checks it and gives nothing, so that the route goes on.
    std::optional<Response> sendOrCheck(const QString& purpose, const QString& target, const QString& how,
                                        const Request& request, const QString& sentMessage = "验证码已发送") {
        if (request.value("code").isEmpty()) {
            send(purpose, target, how);
            return refused(sentMessage, 0);
        }
        check(purpose, target, request.value("code"));
        return std::nullopt;
    }

    void checkPicture(const Request& request) {
        const QString key = request.value("captchaKey");
        const QString expected = pictureCodes.take(key);
        if (key.isEmpty() || expected.isEmpty() ||
            request.value("captcha").compare(expected, Qt::CaseInsensitive))
            throw Refusal{"图片验证码错误"};
    }

    /// The proof that the captcha service gives for a passed challenge.
    void checkChallenge(const Request& request) {
        const QString challenge = request.value("geetest_challenge");
        const QString proof =
            QCryptographicHash::hash((challenge + "passed").toUtf8(), QCryptographicHash::Md5).toHex();
        if (!challenges.remove(challenge) || request.value("geetest_validate") != proof ||
            request.value("geetest_seccode") != proof + "|passed")
            throw Refusal{"安全验证未通过"};
    }

    /// Either proof, whichever the request carries; `optional` lets a request carry none.
    void checkHuman(const Request& request, bool optional) {
        if (request.has("geetest_challenge"))
            return checkChallenge(request);
        if (request.has("captchaKey"))
            return checkPicture(request);
        if (!optional)
            throw Refusal{"请先完成验证"};
    }
};

/// The new password of a reset or a change, typed twice.
void setPassword(Account& account, const Request& request) {
    const QString password = request.required("password");
    if (password != request.value("confirm_password"))
        throw Refusal{"两次输入的密码不一致"};
    if (password.size() < 6)
        throw Refusal{"密码长度不符合要求"};
    account.password = password;
}

QString phoneTarget(const Request& request) {
    QString country = request.value("countryCode");
    country.remove('+');
    return (country.isEmpty() ? "86" : country) + ' ' + request.required("mobile");
}

/// A phone that no account has yet, proved by the code sent to register it; gives the password that goes
/// with it.
QString newPhonePassword(World& world, Codes& codes, const Request& request) {
    if (world.findAccount(request.required("mobile")))
        throw Refusal{"该手机号已注册"};
    codes.check("register", phoneTarget(request), request.value("code"));
    const QString password = request.required("password");
    if (password.size() < 6)
        throw Refusal{"密码长度不符合要求"};
    return password;
}

QImage pictureOf(const QString& code) {
    QImage image(160, 80, QImage::Format_RGB32);
    image.fill(QColor(240, 244, 250));
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 90, 160));
    painter.drawText(image.rect(), Qt::AlignCenter, code);
    return image;
}

Response login(World& world, Codes& codes, const Request& request) {
    // The silent sign-in of a stored user carries no proof; every other one carries a captcha.
    codes.checkHuman(request, request.query.contains("_rand"));
    const Account* account = world.findAccount(request.required("account"));
    if (!account || account->password != request.required("password"))
        throw Refusal{"账号或密码错误"};
    return world.signIn(*account);
}

Response socialLogin(World& world, const QString& platform, const Request& request) {
    request.required("accessToken");
    const QString socialId = platform + ':' + request.required("openId");
    for (const Account& account : world.accounts) {
        if (account.socialId == socialId)
            return world.signIn(account);
    }
    Account& made = world.addAccount({.nickname = platform.toUpper() + "用户",
                                      .avatarName = kDefaultAvatarName,
                                      .nameChances = 1,
                                      .socialId = socialId});
    return world.signIn(made);
}

Response uploadAvatar(World& world, const Request& request) {
    Account& account = world.user(request);
    const QByteArray bytes = request.files.value("file").bytes;
    if (QImage::fromData(bytes, "JPEG").isNull())
        throw Refusal{"图片格式不正确"};
    // A cover is the large picture of the avatar that the account has.
    if (request.value("type") == "cover") {
        world.uploads[world.avatarPath(account.uid, account.avatarName) + "-sbig"] = bytes;
        account.hasCover = true;
        const QString address = world.avatarUrl(account.uid, account.avatarName) + "-sbig";
        return ok(QJsonObject{{"avatar", address}, {"avatarUrl", address}});
    }
    account.avatarName = QString::number(world.uploads.size() + 1);
    world.uploads[world.avatarPath(account.uid, account.avatarName)] = bytes;
    const QString address = world.avatarUrl(account.uid, account.avatarName);
    return ok(QJsonObject{{"avatar", address}, {"avatarUrl", address}});
}

void addSignInRoutes(Sandbox& sandbox, Codes& codes) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.get("auth/user.captcha", [&world, &codes](const Request&) {
        const QString key = freshKey();
        const QString code = digits(kCaptchaLength);
        codes.pictureCodes[key] = code;
        codes.sandbox.announceShown("图片验证码: " + code);
        return ok(QJsonObject{{"img", QString("%1/pictures/captcha/%2.png").arg(world.baseUrl, key)},
                              {"captchaKey", key}});
    });
    server.get("pictures/captcha/{}.png", [&codes](const Request& request) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictureOf(codes.pictureCodes.value(request.captures.value(0), "----")).save(&buffer, "PNG");
        return Response{.body = png, .contentType = "image/png"};
    });
    server.get("auth/user.geetest_str", [&codes](const Request&) {
        const QString challenge = freshKey();
        codes.challenges.insert(challenge);
        const QJsonObject setup{{"success", 1}, {"gt", freshKey()}, {"challenge", challenge}};
        return Response{.body = QJsonDocument(setup).toJson(QJsonDocument::Compact)};
    });
    server.post("auth/user.login", std::bind_front(login, std::ref(world), std::ref(codes)));
    server.get("auth/user.logout", [&world](const Request& request) {
        world.signOut(request);
        return ok();
    });
    for (const QString platform : {"qq", "wx", "wb"}) {
        server.post(QString("auth/openid.%1_login_by_token").arg(platform),
                    std::bind_front(socialLogin, std::ref(world), platform));
    }
}

void addRegistrationRoutes(Sandbox& sandbox, Codes& codes) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.post("auth/user.send_code", [&world, &codes](const Request& request) {
        codes.checkHuman(request, true);
        if (world.findAccount(request.required("mobile")))
            throw Refusal{"该手机号已注册"};
        codes.send("register", phoneTarget(request), "短信");
        return refused("验证码已发送", 0);
    });
    // A social account adds a phone and a password; the session cookie tells whose.
    server.post("auth/user.mobile_bind", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        account.password = newPhonePassword(world, codes, request);
        account.mobile = request.value("mobile");
        return refused("绑定成功", 0);
    });
    server.post("auth/user.mobile_register", [&world, &codes](const Request& request) {
        const QString password = newPhonePassword(world, codes, request);
        Account& made = world.addAccount({.account = request.value("mobile"),
                                          .password = password,
                                          .nickname = request.required("nickname"),
                                          .mobile = request.value("mobile"),
                                          .countryCode = phoneTarget(request).section(' ', 0, 0)});
        return world.signIn(made);
    });
}

void addPasswordRoutes(Sandbox& sandbox, Codes& codes) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.post("public/user.findpwd", [&world, &codes](const Request& request) {
        codes.checkPicture(request);
        const Account* account = world.findAccount(request.required("account"));
        if (!account)
            throw Refusal{"账号不存在"};
        const QString key = freshKey();
        codes.resets[key] = account->uid;
        return ok(QJsonObject{{"mobile", account->mobile}, {"email", account->email}, {"findpwdKey", key}});
    });
    server.post("public/user.verify_code", [&world, &codes](const Request& request) {
        const QString key = request.required("findpwdKey");
        Account* account = codes.resets.contains(key) ? world.findAccount(codes.resets[key]) : nullptr;
        if (!account)
            throw Refusal{"找回密码已失效，请重新开始"};
        const bool byMail = request.value("type") == "email";
        const QString target = byMail ? account->email : account->countryCode + ' ' + account->mobile;
        if (target.trimmed().isEmpty())
            throw Refusal{"未绑定"};
        if (auto sent = codes.sendOrCheck("reset:" + key, target, byMail ? "邮件" : "短信", request))
            return *sent;
        const QString identity = freshKey();
        codes.identities[identity] = account->uid;
        return ok(QJsonObject{{"identityKey", identity}});
    });
    server.post("public/user.resetpwd", [&world, &codes](const Request& request) {
        const QString key = request.required("findpwdKey");
        const int uid = codes.identities.value(request.required("identityKey"));
        Account* account = world.findAccount(uid);
        if (!account || codes.resets.value(key) != uid)
            throw Refusal{"找回密码已失效，请重新开始"};
        setPassword(*account, request);
        codes.resets.remove(key);
        codes.identities.remove(request.value("identityKey"));
        return ok();
    });
}

/// The session's own user, who must also be the one that the request names by `uid`.
Account& namedUser(World& world, const Request& request) {
    Account& account = world.user(request);
    if (request.required("uid").toInt() != account.uid)
        throw Refusal{"只能绑定自己的账号"};
    return account;
}

void refuseTakenPhone(World& world, const Account& account, const QString& mobile) {
    const Account* owner = world.findAccount(mobile);
    if (owner && owner->uid != account.uid)
        throw Refusal{"该手机号已被其他账号绑定"};
}

void addBindingRoutes(Sandbox& sandbox, Codes& codes) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.post("user/user.bind_mobile", [&world, &codes](const Request& request) {
        if (!request.has("code")) {
            Account& account = world.user(request);
            refuseTakenPhone(world, account, request.required("mobile"));
            codes.send("bind", phoneTarget(request), "短信");
            return refused("发送成功", 0);
        }
        Account& account = namedUser(world, request);
        if (!account.mobile.isEmpty() && !codes.phoneChecked.contains(account.uid))
            throw Refusal{"请先验证已绑定的手机"};
        if (request.has("captchaKey"))
            codes.checkPicture(request);
        refuseTakenPhone(world, account, request.required("mobile"));
        codes.check("bind", phoneTarget(request), request.value("code"));
        account.mobile = request.value("mobile");
        account.countryCode = phoneTarget(request).section(' ', 0, 0);
        codes.phoneChecked.remove(account.uid);
        return refused("绑定成功", 0);
    });
    server.post("user/user.mobile_voice", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        if (account.mobile.isEmpty() || request.value("mobile") != account.mobile)
            throw Refusal{"手机号与绑定的不一致"};
        if (auto sent = codes.sendOrCheck("voice", account.mobile, "语音来电", request, "发送成功"))
            return *sent;
        account.trusted = true;
        return ok();
    });
    server.post("user/user.check_bind_mobile", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        if (account.mobile.isEmpty())
            throw Refusal{"您还没有绑定手机"};
        // Without a number the code goes to the bound phone, as the safety check before spending asks.
        if (request.has("mobile") && request.value("mobile") != account.mobile)
            throw Refusal{"手机号与绑定的不一致"};
        if (auto sent = codes.sendOrCheck("check", account.mobile,
                                          account.email.isEmpty() ? "短信" : "短信和邮件", request))
            return *sent;
        codes.phoneChecked.insert(account.uid);
        return ok();
    });
    server.post("user/user.safe_check", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        world.room(request.required("roomId").toInt());
        codes.check("check", account.mobile, request.value("code"));
        account.spendingVerified = true;
        return ok();
    });
    server.post("user/user.bb_check_bind_mobile", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        const QString mobile = request.required("mobile");
        if (!account.mobile.isEmpty() && mobile != account.mobile)
            throw Refusal{"手机号与绑定的不一致"};
        refuseTakenPhone(world, account, mobile);
        if (auto sent = codes.sendOrCheck("bb", mobile, "短信", request))
            return *sent;
        account.mobile = mobile;
        const QString checkKey = freshKey();
        codes.checkKeys[checkKey] = account.uid;
        return ok(QJsonObject{{"checkKey", checkKey}});
    });
    server.post("user/user.bb_set_password", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        if (codes.checkKeys.take(request.required("checkKey")) != account.uid)
            throw Refusal{"验证已失效，请重新验证"};
        setPassword(account, request);
        return ok();
    });
    server.post("user/user.check_bind_email", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        if (account.email.isEmpty())
            throw Refusal{"您还没绑定邮箱"};
        if (auto sent = codes.sendOrCheck("checkmail", account.email, "邮件", request, "已发送验证码"))
            return *sent;
        codes.emailChecked.insert(account.uid);
        return ok();
    });
    server.post("user/user.bind_email", [&world, &codes](const Request& request) {
        Account& account = world.user(request);
        const QString email = request.required("email");
        if (!email.contains('@') || email.size() > 254)
            throw Refusal{"邮箱格式不正确"};
        if (!account.email.isEmpty() && !codes.emailChecked.contains(account.uid))
            throw Refusal{"请先验证已绑定的邮箱"};
        if (auto sent = codes.sendOrCheck("mail", email, "邮件", request, "验证码已发送至您的邮箱"))
            return *sent;
        account.email = email;
        codes.emailChecked.remove(account.uid);
        return ok();
    });
}

void addProfileRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.get("user/user.info",
               [&world](const Request& request) { return ok(world.userJson(world.user(request))); });
    server.get("user/rich.get",
               [&world](const Request& request) { return ok(World::richJson(world.user(request))); });
    server.get("user/nickname.chance",
               [&world](const Request& request) { return ok(world.user(request).nameChances); });
    server.post("user/user.edit", [&world](const Request& request) {
        Account& account = world.user(request);
        if (request.has("nickname")) {
            const QString nickname = request.value("nickname").trimmed();
            if (nickname.isEmpty() || nickname.size() > 24)
                throw Refusal{"昵称不符合要求"};
            account.nickname = nickname;
            account.nameChances = std::max(0, account.nameChances - 1);
        }
        if (request.has("gender"))
            account.gender = request.value("gender").toInt();
        return ok();
    });
    server.post("qn/upload/user.avatar", std::bind_front(uploadAvatar, std::ref(world)));
}

}  // namespace

void addAccountRoutes(Sandbox& sandbox) {
    Codes& codes = sandbox.part<Codes>();
    addSignInRoutes(sandbox, codes);
    addRegistrationRoutes(sandbox, codes);
    addPasswordRoutes(sandbox, codes);
    addBindingRoutes(sandbox, codes);
    addProfileRoutes(sandbox);
}

}  // namespace sandbox

namespace sandbox {

void checkCaptchaPassed(Sandbox& sandbox, const Request& request) {
    sandbox.part<Codes>().checkChallenge(request);
}

}  // namespace sandbox
