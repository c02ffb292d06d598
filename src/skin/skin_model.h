#pragma once
// SkinModel: the skin as last read from disk, one process-wide ordered list of windows.
// The editing layer works on copies; the test window and the document read from here.

#include "skin/records.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace skin {

class SkinModel {
public:
    // Windows in file order. Pointers stay valid until the model is cleared.
    const std::vector<std::unique_ptr<WindowRecord>>& windows() const { return windows_; }

    // The first window whose IDs equals `name` (case-sensitive), or null.
    WindowRecord* FindWindowRecord(std::u16string_view name) const;
    // Adds a window at the end and returns it.
    WindowRecord& AppendWindow(std::unique_ptr<WindowRecord> window);
    // Appends the control to the window named by `sectionName` up to its last underscore
    // (the empty name when it has none); returns false and frees the record when no window
    // has that name.
    bool AttachControl(std::u16string_view sectionName, std::unique_ptr<ControlRecord> record);
    // Frees every record and empties the list.
    void ClearSkinModel();

    bool empty() const { return windows_.empty(); }

private:
    std::vector<std::unique_ptr<WindowRecord>> windows_;
    // First window of each name, so that attaching the controls of a large skin stays linear.
    std::unordered_map<std::u16string, WindowRecord*> firstByName_;
};

// The process-wide model.
SkinModel& TheSkinModel();

// The process-wide operations on TheSkinModel().
inline WindowRecord* FindWindowRecord(std::u16string_view name) { return TheSkinModel().FindWindowRecord(name); }
inline bool AttachControl(std::u16string_view section, std::unique_ptr<ControlRecord> record)
{
    return TheSkinModel().AttachControl(section, std::move(record));
}
inline void ClearSkinModel() { TheSkinModel().ClearSkinModel(); }

}  // namespace skin
