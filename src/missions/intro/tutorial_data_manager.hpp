#pragma once

#include <memory>

#include "missions/intro/tutorial_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the intro. A download or a reset replaces it whole.
class TutorialDataManager : public Singleton<TutorialDataManager> {
public:
    std::shared_ptr<TutorialData> data;
};

}  // namespace gw
