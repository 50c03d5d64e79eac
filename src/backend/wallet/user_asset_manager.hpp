#pragma once

#include <memory>

#include "backend/wallet/user_asset_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the wallet. A download or a reset replaces it whole.
class UserAssetManager : public Singleton<UserAssetManager> {
public:
    std::shared_ptr<UserAssetData> data;
};

}  // namespace gw
