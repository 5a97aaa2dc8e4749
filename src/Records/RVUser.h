#pragma once

#include "Records/Json.h"

namespace rovane {

enum class LoginType { Account = 0, QQ = 1, WeChat = 2, Weibo = 3 };

struct RVBalance {
    qint64 count = 0;
};

struct RVUserRich {
    RVBalance gold;
    /// The platform's coins.
    RVBalance coin;

    static RVUserRich fromJson(const Json& json);
};

/// The site level, which rises with spending.
struct RVUserSLevel {
    /// The tier, from 1 to 9.
    int pos = 0;
    int level = 0;
    int type = 0;
    /// 2 once the user has lit a firework.
    int opp = 0;
    qint64 curexp = 0;
    qint64 levelexp = 0;
    qint64 nextexp = 0;
    qint64 leftexp = 0;

    static RVUserSLevel fromJson(const Json& json);
    QJsonObject toJson() const;
};

/// The user level, which rises with watching and tasks.
struct RVRoleLevel {
    qint64 level = 0;
    qint64 current = 0;
    qint64 total = 0;
    /// From 0 to 1; the server sends a percentage.
    double percent = 0;

    static RVRoleLevel fromJson(const Json& json);
    QJsonObject toJson() const;
};

struct RVRole {
    RVRoleLevel level;
};

struct RVUser {
    QString uid;
    QString token;
    QString account;
    /// As typed at the last sign-in, to fill the sign-in page in.
    QString password;
    /// The social platform's.
    QString accessToken;
    LoginType loginType = LoginType::Account;

    QString nickname;
    QString avatar;
    int gender = 0;
    QString bindMobile;
    QString bindEmail;
    /// Whether the account may take part in rewards.
    bool istrust = false;
    QString lastWatchTitle;

    bool isAnchor = false;
    QString roomId;
    QString roomUrl;
    int status = 0;
    /// The state of the anchor application; -1 until it is known. Change it with `setApplyStauts`.
    int applyStauts = -1;
    int applyLevel = 1;

    RVUserRich rich;
    RVUserSLevel slevel;
    RVRole role;

    static RVUser fromJson(const Json& json);
    /// Without the token, the password and the access token.
    QJsonObject toJson() const;

    bool isBindMobile() const { return !bindMobile.isEmpty(); }
    bool isTryLive() const { return !isAnchor || (applyLevel != 0 && applyLevel != 2); }
    QString avatarIcon() const { return avatar + "-big"; }
    QString avatarCover() const { return avatar + "-sbig"; }
    void setApplyStauts(int applyStatus);
};

}  // namespace rovane
