#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Platform/Owner.h"
#include "Records/Json.h"

class QObject;

namespace rovane {

class BarrageTool;
class RVPlayLiveModel;
struct RVChatMessage;
struct RVColorBrgInfo;

namespace RoomChatRules {

/// What of a received line flies over the landscape video: its decoded text without emoticon codes.
/// Empty when nothing else is left.
QString flyingText(const RVChatMessage& line);

/// Counts the lines that the viewer sent before, from the chat's sign-in answer, towards the colour
/// barrage. An answer without them counts none.
void countSignedInLines(RVColorBrgInfo& colours, const Json& loginAnswer, int siteTier);

/// A room's counters go into the total when the viewer leaves it: what is left over from tens.
void leaveRoom(RVColorBrgInfo& colours);

/// Tells the chat server the line and quality that the room plays.
void reportLine(BarrageTool& chat, const RVPlayLiveModel& play);
/// A line report: the line and quality in use, and the address of the CDN as a number (0 when unknown).
bool sendCdnCommand(BarrageTool& chat, int cdnIndex, int quality, qint64 swip);
/// Asks the chat server about the stream at the viewer's address, which the sign-in's answer tells.
bool reportAddress(BarrageTool& chat, const QString& address);

/// What every room does with its connection while it listens, in the name of `listening`: it reports the
/// viewer's address once signed in, and tells the viewer when no server could be reached.
void answerConnection(BarrageTool& chat, QObject* listening);

/// What a room does for a viewer who wants to chat without a bound phone.
enum class UnboundPhone { OfferBinding, Tell };

/// Whether a viewer is signed in; a guest is shown the sign-in, which names `reason`.
bool isSignedInOrAsked(const QString& reason);

/// Why a guest is asked to sign in before a chat line.
inline constexpr auto kGuestLineReason = "登录以后可以发送弹幕消息";

/// Asks a viewer without a bound phone to bind one, saying `why`. The binding page stands upright, so the
/// screen turns first and the page comes once the turn is over; it goes with `owner`.
void offerBinding(const QString& why, Owner owner);

/// Whether the viewer may send a chat line now. A guest is shown the sign-in, a viewer without a bound
/// phone is asked to bind one or only told, and a connection that has not signed in is told; `asker` owns
/// the question.
bool maySendLine(QObject& asker, UnboundPhone unbound = UnboundPhone::OfferBinding);

/// The server's answer to the viewer's firework: the wealth is fetched again whether it went up or not,
/// and a refusal is told.
void fireworkAnswered(const Json& answer);
/// Answers the server's answers to the viewer's fireworks, in the name of `listening`: the balance was
/// lowered when the firework went out, and the answer says what it cost, or that it did not go.
void onFireworkAnswer(BarrageTool& chat, Owner listening);

/// The notices for the strip over the video, in the name of `owner`: the chat's system messages that say
/// something, and the fireworks lit in other rooms.
void onNotice(BarrageTool& chat, Owner owner, std::function<void(const RVNotiModel& notice)> handler);

}  // namespace RoomChatRules
}  // namespace rovane
