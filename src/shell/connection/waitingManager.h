#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "net/PacketHandler.h"
#include "net/PacketManagerListener.h"

/// The opcode after a request's. It wraps around, since a server or a script may name any number.
constexpr int usualReplyTo(int opcode) { return static_cast<int>(static_cast<unsigned>(opcode) + 1); }

/// Counts the requests whose reply has not come yet. While there is one, the waiting animation is shown and clicks
/// are dropped. A wait ends with its reply, with an error report for its request, or when the request cannot be
/// sent; all end together when the time-out that they share runs out.
class waitingManager final : public Singleton<waitingManager>, public PacketHandler, public PacketManagerListener {
public:
    waitingManager();

    void registerErrReportHandler();

    /// Awaits one reply to a request. The time-out is raised to `seconds`, never lowered.
    void startWaiting(int opcode, int replyOpcode, float seconds);
    bool getWaiting() const { return !mAwaited.empty(); }

    /// The reply that was first awaited for a request; the usual one when none ever was.
    int getWaitingOpcode(int opcode) const;
    /// The awaited replies and their counts, for diagnosis.
    std::string getWaitingOpcode() const;

    /// Only hides the animation: the replies are still awaited.
    void endWaiting();
    /// Gives up every wait, without a word to anyone.
    void forgetWaits() { mAwaited.clear(); }
    /// Ends the waits for a reply that can no longer come, as if it had.
    void abandonWaitsFor(int replyOpcode);

    /// Runs the time-out down. At its end the handlers hear `onTimeout` for each awaited reply.
    void update(float dt);

    using PacketHandler::onReceivePacket;
    void onReceivePacket(int opcode, const ProtocolMessage* message, const std::string& body) override;
    HandleType getHandleType() const override { return HandleType::Every; }
    /// As a listener, since a handler hears of one failure once for every opcode that it is registered for.
    void onBoardcastSendFailed(int opcode) override;

private:
    void _decreaseReason(int replyOpcode);
    void expire();
    void hideWaiting();

    float mTimeLeft = 0;
    std::map<int, int> mAwaited;  ///< Reply opcode to the number of requests that await it, never 0.
    std::map<int, int> mReplyOfRequest;
};
