/*
 * Answers questions about the live object tree by walking it and leaving out inactive branches.
 * Matches follows an id path step by step, TapPoint tries points of an object's bounds against the
 * input's own hit test, and TextOf gathers texts in the order of the tree. Nothing is kept between
 * calls, so an answer holds only until the tree changes.
 */
#include "driver/screen_query.hpp"

#include <algorithm>

#include "platform/engine/canvas/text.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/scene/scene_tree.hpp"

namespace gw::screen {
namespace {

template <class Visit>
void ForEachActive(Object* object, const Visit& visit) {
    if (!object->IsActive()) return;
    visit(object);
    for (int i = 0; i < object->ChildCount(); ++i) ForEachActive(object->Child(i), visit);
}

// Finds what one step of a path names below the parents. For "row#2" the name is "row", and index
// 2 takes the third match, counted over all parents together. An index past the end gives an empty
// list.
std::vector<Object*> MatchStep(const std::vector<Object*>& parents, std::string_view step) {
    const std::size_t hash = step.find('#');
    std::vector<Object*> found;
    for (Object* parent : parents) {
        ForEachActive(parent, [&](Object* object) {
            if (object != parent && object->name == step.substr(0, hash)) found.push_back(object);
        });
    }
    if (hash == std::string_view::npos) return found;
    const std::size_t index = std::stoul(std::string(step.substr(hash + 1)));
    return index < found.size() ? std::vector{found[index]} : std::vector<Object*>{};
}

bool Reaches(Vec2 point, const Object* object) {
    if (!Rect{{0, 0}, screenSize}.Contains(point)) return false;
    const Object* hit = Input::ObjectAt(point);
    // The second case is a label or an icon on a button.
    return hit && (hit->IsWithin(object) || (object->IsWithin(hit) && Input::PressTargetAt(point) == hit));
}

}  // namespace

std::vector<Object*> Matches(std::string_view path) {
    std::vector<Object*> found{SceneTree::Root()};
    // For "row/buyBtn", the first step ends at 3 and the second at the size, 10. The start then
    // becomes 11, which ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = MatchStep(found, path.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::vector<Object*> Tappables() {
    std::vector<Object*> found;
    ForEachActive(SceneTree::Root(), [&](Object* object) {
        const bool takesPress = std::ranges::any_of(object->Components(), [](Component* component) {
            const auto* handler = dynamic_cast<PointerHandler*>(component);
            return handler && component->IsEnabled() && handler->TakesPress();
        });
        if (takesPress) found.push_back(object);
    });
    return found;
}

Rect BoundsOf(Object* object) {
    if (!object->LocalRect().IsEmpty()) return object->ToScreen().Bounds(object->LocalRect());
    // Starts as a single point, the object's position, and grows to take in each active part.
    Rect bounds{object->ScreenPosition(), object->ScreenPosition()};
    ForEachActive(object, [&](Object* part) {
        const Sprite* sprite = part->Get<Sprite>();
        const Rect covered = part->ToScreen().Bounds(sprite ? sprite->Bounds() : part->LocalRect());
        bounds = {glm::min(bounds.min, covered.min), glm::max(bounds.max, covered.max)};
    });
    return bounds;
}

std::optional<Vec2> TapPoint(Object* object) {
    const Rect bounds = BoundsOf(object).Intersect({{0, 0}, screenSize});
    if (bounds.IsEmpty()) return std::nullopt;
    // The middle comes first, then points further out, since something in front may cover it.
    // Across a width of 100 from 0, the order is 50, 30, 70, 5 and 95.
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.05f, 0.95f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 point = bounds.min + bounds.Size() * Vec2{x, y};
            if (Reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

std::string TextOf(Object* object) {
    std::string all;
    ForEachActive(object, [&](Object* part) {
        const Text* text = part->Get<Text>();
        if (!text || !text->IsEnabled() || text->GetText().empty()) return;
        all += (all.empty() ? "" : " ") + text->PlainText();
    });
    return all;
}

bool ShowsMissingWord() {
    return TextOf(SceneTree::Root()).find("can not find this text") != std::string::npos;
}

std::string PathOf(const Object* object) {
    constexpr int maxIds = 3;
    std::string path;
    for (int ids = 0; object && ids < maxIds; object = object->Parent()) {
        if (object->name.empty()) continue;
        // The first name ends the path and each later one goes in front of it, as in
        // "list/row/buyBtn". Objects without a name do not count toward the limit.
        path = ids++ == 0 ? object->name : object->name + "/" + path;
    }
    return path;
}

}  // namespace gw::screen
