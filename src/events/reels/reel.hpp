#pragma once

#include <array>
#include <functional>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// The window of a machine, through which faces roll downward. Its two children take turns at showing them.
/// It rolls on while hidden.
class Reel : public Component {
public:
    static constexpr float secondsPerFace = 0.1f;

    /// Puts a face on a cell as it comes in. The last is the one that stays.
    using Dress = std::function<void(Object* cell, bool isLast)>;

    void Roll(int faceCount, Dress dress, Action onLand);
    /// The cell that came in last.
    Object* ShownCell() const { return cells[front]; }
    /// Leaves the window empty.
    void Clear();

protected:
    void OnCreate() override;

private:
    void Place(float frontHeight);
    void Bounce();

    std::array<Handle<Object>, 2> cells;
    int front = 0;
    int facesShown = 0;
};

}  // namespace gw
