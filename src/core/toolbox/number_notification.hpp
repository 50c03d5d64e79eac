#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.hpp"

namespace gw {

/// Named badge counters. A change adds the same difference to every ancestor, and no counter goes below 0.
class NumberNotification {
public:
    struct Note {
        std::string nameNote;
        /// After every change, also one by 0. Wrap it in `Guard` if the note can outlive its screen.
        Action OnValueChange;
        /// The counters that sum this one. They may belong to other collections.
        std::vector<std::shared_ptr<Note>> parentNotes;
        int currentValue = 0;
    };

    /// False when the name is taken.
    bool AddNote(std::shared_ptr<Note> note);
    /// Makes and adds a counter, and returns the one that has the name afterwards.
    std::shared_ptr<Note> AddNote(std::string name, Action onValueChange, std::shared_ptr<Note> parent = {});
    /// Null when there is none.
    std::shared_ptr<Note> GetNote(std::string_view name) const;
    /// 0 when there is no such counter.
    int GetChildValue(std::string_view name) const;

    /// Each gives false, and changes nothing, when there is no such counter.
    bool ChangeNoteValue(std::string_view name, int deltaValue);
    bool SetNoteValue(std::string_view name, int value) { return ChangeNoteValue(name, value - GetChildValue(name)); }
    bool ResetNoteValue(std::string_view name) { return SetNoteValue(name, 0); }
    /// Its parents lose its count.
    bool RemoveNote(std::string_view name);
    /// Tells nobody.
    void ClearAllNote() { listNotes.clear(); }

private:
    std::map<std::string, std::shared_ptr<Note>, std::less<>> listNotes;
};

}  // namespace gw
