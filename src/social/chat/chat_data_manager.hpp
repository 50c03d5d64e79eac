#pragma once

#include <memory>

#include "platform/engine/scene/component.hpp"
#include "social/chat/chat_data.hpp"

namespace gw {

/// Owns the saved state of the chat settings. A download or a reset replaces it whole.
class ChatDataManager : public Singleton<ChatDataManager> {
public:
    std::shared_ptr<ChatData> data;
};

}  // namespace gw
