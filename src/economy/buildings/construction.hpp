#pragma once

#include <string>
#include <vector>

#include "core/language/text_data.hpp"
#include "economy/buildings/construction_type.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Sprite;
class Text;

/// An effect as the player reads it, without the noise of float arithmetic.
std::string EffectText(float value);

/// One value of a construction, and what its next level adds.
struct UpgradeDetail {
    TextData currentLabel;
    TextData nextLabel;
    std::string current;
    std::string increment;

    /// The line of an effect. The increment is rounded to one decimal place, unless that would hide it.
    static UpgradeDetail OfEffect(float current, float next, const std::string& suffix);
};

/// What a building and a resource house share: a tappable picture on the map with a name label, and levels.
class Construction : public Component {
public:
    const ConstructionType constructionType;

    explicit Construction(ConstructionType type) : constructionType(type) {}

    /// For the upgrade dialog: what it is good for, and its one or two values.
    virtual TextData DescripEffect() const = 0;
    virtual std::vector<UpgradeDetail> UpgradedDetail() const = 0;

protected:
    /// An override calls this first.
    void OnCreate() override;
    /// A tap on its picture or on its marker.
    virtual void OnTap() = 0;
    /// Draws an animation over its picture.
    void PlayOverlay(std::string_view frames, float fps);

    Handle<Sprite> body;
    /// The bubble over its roof, hidden at first.
    Handle<Object> marker;
    Handle<Object> nameLabel;

private:
    void UpdateName();
};

}  // namespace gw
