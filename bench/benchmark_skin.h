#pragma once
// The benchmark skin: `windows` windows of 50 controls each, cycling through every kind, with
// the kind of values real skins carry (fonts, captions, images from a small shared set: the
// five window images Main*.bmp and Image_0.bmp to Image_19.bmp). Header only; a program
// includes it as "../benchmark_skin.h".

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/skin_model.h"

namespace benchskin {

constexpr int kControlsPerWindow = 50;
constexpr int kControlImages = 20;

inline void Generate(int windows, skin::SkinModel& model)
{
    using namespace skin;
    model.ClearSkinModel();
    LogFont font;
    font.setHeight(-12);
    font.setWeight(400);
    font.setFaceName(u"Tahoma");
    LogFont bold = font;
    bold.setWeight(700);
    const auto kinds = AllControlKinds();
    int n = 0;
    for (int w = 0; w < windows; ++w) {
        auto win = std::make_unique<WindowRecord>();
        win->IDs = u"IDW_WINDOW" + FormatInt(w + 1);
        win->BkN = u"Main_N.bmp";
        win->BkH = u"Main_H.bmp";
        win->BkS = u"Main_S.bmp";
        win->BkD = u"Main_D.bmp";
        win->BkNo = u"Main.bmp";
        win->IsUseMaskColor = 1;
        win->IsResizing = 1;
        win->ResizingPtX = 200;
        win->ResizingPtY = 150;
        WindowRecord& added = model.AppendWindow(std::move(win));
        for (int c = 0; c < kControlsPerWindow; ++c, ++n) {
            const ControlKind kind = kinds[std::size_t(n) % kinds.size()];
            std::unique_ptr<ControlRecord> r = CreateDefaultRecord(kind);
            r->IDs = u"IDC_CTL_" + FormatInt(n);
            r->Rect = {10 + c, 20 + c, 90 + c, 44 + c};
            for (const FieldSpec& f : FieldsOf(kind)) {
                if (f.type == FieldType::Font)
                    f.fontAt(*r) = (n % 3 == 0) ? bold : font;
                else if (f.key == "Caption")
                    f.textAt(*r) = u"Caption of control " + FormatInt(n);
                else if (f.key == "Tag")
                    f.textAt(*r) = u" tag ";
                else if (f.type == FieldType::Image)
                    f.textAt(*r) = u"Image_" + FormatInt(n % kControlImages) + u".bmp";
                else if (f.key == "IsHSameNFont" || f.key == "UseToolTip" || f.key == "IsSpecifyImages")
                    f.intAt(*r) = n % 2;
            }
            added.controls.push_back(std::move(r));
        }
    }
}

}  // namespace benchskin
