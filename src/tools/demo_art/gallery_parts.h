#pragma once
// What each kind brings to the gallery window: artwork in its place on every state image, its
// control records, and its own image files. The kinds are grouped in one source file per
// family (gallery_range.cpp, ...); the table in gallery_skin.cpp names their functions.

#include "demo_skin.h"
#include "generated.h"
#include "pixels.h"

#include "skin/records.h"

#include <QRect>

#include <string>
#include <string_view>
#include <vector>

namespace demoart::gallery {

// The gallery window's controls, in tab order.
class ControlList {
public:
    // A default record of kind K named `id` at `rect` (inclusive, window coordinates).
    template <skin::ControlKind K>
    typename skin::RecordOf<K>::type& add(std::u16string id, const QRect& rect)
    {
        auto made = skin::MakeRecord<K>();
        auto& record = *made;
        entries_.push_back(std::move(made));
        record.IDs = std::move(id);
        record.Rect = SkinRectOf(rect);
        return record;
    }
    std::vector<std::unique_ptr<skin::ControlRecord>>& entries() { return entries_; }

private:
    std::vector<std::unique_ptr<skin::ControlRecord>> entries_;
};

// The colours of a place's panel in each state; a kind's artwork may draw with them.
struct PanelLook {
    QRgb fill, border, label;
};
PanelLook PanelLookOf(ArtState state);

// A sunken field (white inside, darker top and left edge), as edit boxes draw; its inside
// turns grey in the disabled state.
void SunkenField(Pixels& p, const QRect& r, ArtState state);

// One place of the gallery: a labelled panel whose slot (the part below the label) holds the
// kind's controls. Every function is optional; a place without them is an empty labelled panel.
struct Place {
    std::string_view label;
    QRect rect;
    // Draws the kind's artwork inside `slot` on the window image of `state`.
    void (*art)(Pixels& p, const QRect& slot, ArtState state) = nullptr;
    // Appends the kind's controls, placed inside `slot`.
    void (*controls)(ControlList& out, const QRect& slot) = nullptr;
    // Appends the kind's own image files (named in its records).
    void (*images)(FileSet& out) = nullptr;
};

// gallery_basic.cpp: push button, check box, radio button, static text, edit box, combo box.
void PushButtonArt(Pixels& p, const QRect& slot, ArtState state);
void PushButtonControls(ControlList& out, const QRect& slot);
void CheckArt(Pixels& p, const QRect& slot, ArtState state);
void CheckControls(ControlList& out, const QRect& slot);
void CheckImages(FileSet& out);
void RadioArt(Pixels& p, const QRect& slot, ArtState state);
void RadioControls(ControlList& out, const QRect& slot);
void RadioImages(FileSet& out);
void StaticControls(ControlList& out, const QRect& slot);
void EditArt(Pixels& p, const QRect& slot, ArtState state);
void EditControls(ControlList& out, const QRect& slot);
void ComboBoxArt(Pixels& p, const QRect& slot, ArtState state);
void ComboBoxControls(ControlList& out, const QRect& slot);

// gallery_range.cpp: slider, progress bar, spin, hot key, IP address, and their vertical forms.
void SliderArt(Pixels& p, const QRect& slot, ArtState state);
void SliderControls(ControlList& out, const QRect& slot);
void SliderImages(FileSet& out);
void ProgressArt(Pixels& p, const QRect& slot, ArtState state);
void ProgressControls(ControlList& out, const QRect& slot);
void ProgressImages(FileSet& out);
void SpinArt(Pixels& p, const QRect& slot, ArtState state);
void SpinControls(ControlList& out, const QRect& slot);
void HotKeyArt(Pixels& p, const QRect& slot, ArtState state);
void HotKeyControls(ControlList& out, const QRect& slot);
void IpAddressArt(Pixels& p, const QRect& slot, ArtState state);
void IpAddressControls(ControlList& out, const QRect& slot);
void VerticalRangeArt(Pixels& p, const QRect& slot, ArtState state);
void VerticalRangeControls(ControlList& out, const QRect& slot);

// gallery_selfdrawn.cpp: extended slider, extended scroll bar, thumbnail view.
void SliderExArt(Pixels& p, const QRect& slot, ArtState state);
void SliderExControls(ControlList& out, const QRect& slot);
void SliderExImages(FileSet& out);
void ScrollBarExArt(Pixels& p, const QRect& slot, ArtState state);
void ScrollBarExControls(ControlList& out, const QRect& slot);
void ScrollBarExImages(FileSet& out);
void ListsArt(Pixels& p, const QRect& slot, ArtState state);
void ListCtrlControls(ControlList& out, const QRect& slot);
void ListCtrlImages(FileSet& out);
void TreeCtrlControls(ControlList& out, const QRect& slot);
void TreeListControls(ControlList& out, const QRect& slot);
void ThumbnailArt(Pixels& p, const QRect& slot, ArtState state);
void ThumbnailControls(ControlList& out, const QRect& slot);
void ThumbnailImages(FileSet& out);

// gallery_text.cpp: rich edit box and HTML control.
void RichEditArt(Pixels& p, const QRect& slot, ArtState state);
void RichEditControls(ControlList& out, const QRect& slot);
void HtmlCtrlArt(Pixels& p, const QRect& slot, ArtState state);
void HtmlCtrlControls(ControlList& out, const QRect& slot);

}  // namespace demoart::gallery
