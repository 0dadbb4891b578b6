#pragma once

#include <string>

#include "core/messages/GameMessages.h"
#include "core/messages/MessageManager.h"

/// Posts one of the messages that name a page: `postPageMessage<MsgMainFramePopPage>("NoticeBox")`.
template <class Message>
void postPageMessage(const std::string& pageName) {
    Message message;
    message.pageName = pageName;
    MessageManager::Get()->sendMessage(&message);
}
