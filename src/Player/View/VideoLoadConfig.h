#pragma once

#include <QString>

namespace rovane {

/// What a player's load panel shows.
struct VideoLoadConfig {
    enum Type { Unknown = 0, MobileNetwork = 6, LoadError = 7, Message = 8 };

    Type type = Unknown;
    QString text;
    /// The picture above the text; a message picks its own.
    QString image;

    /// Clears the panel.
    static VideoLoadConfig getUnknowConfig() { return {}; }
    static VideoLoadConfig getMobileNetConfig() { return {.type = MobileNetwork}; }
    static VideoLoadConfig getLiveLoadErrorConfig() {
        return {.type = LoadError, .image = "player_load_failed"};
    }
    static VideoLoadConfig getAnchorLeaveConfig() {
        return {.type = Message, .text = "主播不在家,请选择其他直播", .image = "player_anchor_away"};
    }
    static VideoLoadConfig getLiveWarnConfig() {
        return {.type = Message, .text = "直播内容涉嫌违规,主播正在整改中", .image = "player_live_warn"};
    }
};

}  // namespace rovane
