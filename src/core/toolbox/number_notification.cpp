/*
 * Keeps badge counters under unique names and carries each change up through the parent links,
 * calling a counter's callback right after its value is updated. Setting, resetting and removing
 * all come down to adding a difference, so ancestors follow by the same path.
 */
#include "core/toolbox/number_notification.hpp"

#include <algorithm>

namespace gw {
namespace {

// Parents receive the difference as asked, not as clamped: at 2, a change of -5 leaves 0 here and
// still takes 5 from each parent. The parent links must not form a cycle, or the recursion would
// not end.
void ChangeWithAncestors(NumberNotification::Note& note, int deltaValue) {
    note.currentValue = std::max(0, note.currentValue + deltaValue);
    Call(note.OnValueChange);
    // A copy: a callback may remove the note.
    for (const auto& parent : std::vector(note.parentNotes)) ChangeWithAncestors(*parent, deltaValue);
}

}  // namespace

bool NumberNotification::AddNote(std::shared_ptr<Note> note) {
    return listNotes.emplace(note->nameNote, note).second;
}

std::shared_ptr<NumberNotification::Note> NumberNotification::AddNote(std::string name, Action onValueChange,
                                                                      std::shared_ptr<Note> parent) {
    const auto note = std::make_shared<Note>(Note{name, std::move(onValueChange)});
    if (parent) note->parentNotes.push_back(std::move(parent));
    // A taken name keeps its old counter, callback and parents; the new note is dropped and the
    // old one returned.
    AddNote(note);
    return GetNote(name);
}

std::shared_ptr<NumberNotification::Note> NumberNotification::GetNote(std::string_view name) const {
    const auto note = listNotes.find(name);
    return note == listNotes.end() ? nullptr : note->second;
}

int NumberNotification::GetChildValue(std::string_view name) const {
    const auto note = GetNote(name);
    return note ? note->currentValue : 0;
}

bool NumberNotification::ChangeNoteValue(std::string_view name, int deltaValue) {
    const auto note = GetNote(name);
    if (note) ChangeWithAncestors(*note, deltaValue);
    return note != nullptr;
}

bool NumberNotification::RemoveNote(std::string_view name) {
    const auto note = GetNote(name);
    if (!note) return false;
    // The order matters: the callback goes first so that removal does not trigger it, and the
    // reset needs the note still listed and linked to reach its parents.
    note->OnValueChange = {};
    ResetNoteValue(name);
    note->parentNotes.clear();
    listNotes.erase(note->nameNote);
    return true;
}

}  // namespace gw
