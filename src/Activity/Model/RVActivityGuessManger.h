#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace rovane {

class BarrageTool;

/// A two-sided vote that the chat server pushes into a room while a site activity runs.
struct RVActivityGuessModel {
    qint64 ID = 0;
    QString title;
    /// The option names, from the "$"-joined `options`; the card shows them only when there are two.
    QStringList optionNameArray;
    /// The options' share texts, from `counts`; none until the server tells them.
    std::optional<QStringList> optionCntArray;
    QString url;
    QString imgHost;
    QString img;
    int status = 0;
    /// After this many seconds the card offers its close button; 0 never.
    qint64 delayClose = 0;
    /// The client platforms that the quiz is for, as bits.
    qint64 platform = 0;

    QString imageAddress() const { return imgHost + img; }

    static RVActivityGuessModel fromJson(const Json& json);
};

inline constexpr auto ActGuess_betting = "ActGuess.betting";
inline constexpr auto ActGuess_ckbet = "ActGuess.ckbet";

/// The protocol side of the activity quiz: it picks the quiz's commands out of the chat, tells its owner
/// what each means, and builds the two commands that the viewer sends.
class RVActivityGuessManger {
public:
    enum class Kind { Start = 1, Reward = 2, Refresh = 3, End = 4, Confirmed = 5, Used = 6 };
    /// The quiz for a start, the text for a reward or a confirmation, the shares for a refresh, the side
    /// already taken (0 left, 1 right, -1 none) for a check's answer, nothing for the end.
    using Payload = std::variant<std::monostate, RVActivityGuessModel, QString, QStringList, int>;
    using Result = std::function<void(Kind kind, const Payload& payload)>;

    explicit RVActivityGuessManger(Result result) : resBlk_(std::move(result)) {}

    /// One whole command of the chat; what is not the quiz's is ignored.
    void barrageRecieveData(const QJsonObject& command);
    /// Reads every command of the room's chat, in the name of `listening`.
    void listen(BarrageTool& chat, Owner listening);
    /// Sends one of the two commands that the viewer sends.
    static bool send(BarrageTool& chat, const QJsonObject& command);

    QJsonObject bettingDataIsLeft(bool isLeft, const QString& uid, const QString& roomId,
                                  const QString& gameId);
    QJsonObject ckbetData(const QString& uid, const QString& roomId, const QString& gameId) const;

    qint64 lefttm() const { return lefttm_; }
    qint64 guessID() const { return guessID_; }
    bool isLeft() const { return isLeft_; }
    /// Set by the owner while the card is in the room; what follows a start is told only then.
    bool isViewOn = false;

private:
    void recieveActivityGuessStart(const Json& data);
    void recieveActivityGuessUsed(const Json& command);
    void report(Kind kind, const Payload& payload = {}) const;
    QJsonObject commandData(const QString& uid, const QString& roomId, const QString& gameId) const;

    Result resBlk_;
    qint64 lefttm_ = 0;
    qint64 guessID_ = 0;
    bool isLeft_ = false;
};

}  // namespace rovane
