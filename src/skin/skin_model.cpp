#include "skin/skin_model.h"

namespace skin {

WindowRecord* SkinModel::FindWindowRecord(std::u16string_view name) const
{
    const auto hit = firstByName_.find(std::u16string(name));
    if (hit != firstByName_.end() && hit->second->IDs == name)
        return hit->second;
    // A record renamed after it was appended: fall back to the plain scan.
    for (const auto& w : windows_)
        if (w->IDs == name)
            return w.get();
    return nullptr;
}

WindowRecord& SkinModel::AppendWindow(std::unique_ptr<WindowRecord> window)
{
    windows_.push_back(std::move(window));
    WindowRecord& added = *windows_.back();
    firstByName_.emplace(added.IDs, &added);  // keeps an earlier window of the same name
    return added;
}

bool SkinModel::AttachControl(std::u16string_view sectionName, std::unique_ptr<ControlRecord> record)
{
    // A section name without an underscore designates the window whose name is empty.
    const std::size_t cut = sectionName.rfind(u'_');
    const std::u16string_view windowName =
        cut == std::u16string_view::npos ? std::u16string_view() : sectionName.substr(0, cut);
    WindowRecord* window = FindWindowRecord(windowName);
    if (!window)
        return false;  // `record` goes out of scope and is freed
    window->controls.push_back(std::move(record));
    return true;
}

void SkinModel::ClearSkinModel()
{
    firstByName_.clear();
    windows_.clear();
}

SkinModel& TheSkinModel()
{
    static SkinModel model;
    return model;
}

}  // namespace skin
