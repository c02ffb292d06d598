// The skin text of copied controls and what a paste makes of any text.
#include "editor/clipboard/control_text.h"

#include "skin/kinds.h"
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/encodings.h"

#include <gtest/gtest.h>

#include <QString>

using namespace editor::clipboard;

namespace {

// Covers both directions of the clipboard's skin text. EncodeControls writes snapshots of controls
// as sections under their window, and DecodeControls turns any text into records, from which
// PasteReport words what the user is told. MayHoldControls is the quick look that decides whether
// a paste is offered, and WithCrLf evens out line ends. The helpers build the input, and the large
// table feeds DecodeControls damaged, foreign and oversized text.
std::unique_ptr<skin::ControlRecord> Control(skin::ControlKind kind, std::u16string_view id, skin::SkinRect rect)
{
    std::unique_ptr<skin::ControlRecord> r = skin::CreateDefaultRecord(kind);
    r->IDs.assign(id);
    r->Rect = rect;
    return r;
}

std::u16string ReplaceAll(std::u16string s, std::u16string_view from, std::u16string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not matched again. Replacing CR LF by CR LF, as the round trip below does, would otherwise
    // never end. `from` must not be empty.
    for (std::size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The text ends at the first NUL, so cases with NULs inside append a std::u16string of a given
// length instead.
std::u16string U(const char* ascii) { return skin::FromUtf8(ascii); }

// `n` push buttons IDC_B0.. in sections of window W.
std::u16string Buttons(int n, int from = 0)
{
    // Button i gets the rectangle i,0,i+60,24. Even the last of 2005 buttons ends at x 2064,
    // inside the coordinates a paste accepts, so only the count limits that paste.
    std::u16string s;
    for (int i = from; i < from + n; ++i)
        s += u"[W_" + skin::FormatInt(i) + u"]\r\nType=PUSHBUTTON\r\nIDs=IDC_B" + skin::FormatInt(i) +
             u"\r\nRect=" + skin::FormatInt(i) + u",0," + skin::FormatInt(i + 60) + u",24\r\n\r\n";
    return s;
}

}  // namespace

TEST(ControlText, CopiedControlsAreASkinFileOfTheirWindowAndComeBackThroughATextEditor)
{
    auto button = Control(skin::ControlKind::PushButton, u"IDC_OK", {0, 0, 1, 1});
    skin::As<skin::ControlKind::PushButton>(*button).Caption = u"O=K";  // read back up to the '='
    skin::As<skin::ControlKind::PushButton>(*button).Tag = u"  spaced  ";
    auto edit = Control(skin::ControlKind::Edit, u"IDC_NAME", {0, 0, 1, 1});
    skin::As<skin::ControlKind::Edit>(*edit).IsUpperCase = 1;
    // The live rectangles are written, not the records' own.
    const std::vector<skin::ControlSnapshot> copied = {{button.get(), {10, 20, 70, 44}}, {edit.get(), {5, 50, 200, 70}}};
    const std::u16string text = EncodeControls(u"IDW_MAIN", copied);

    // A skin as the reader reads a file: the window and its two controls.
    skin::SkinModel model;
    skin::ParseSkinText(text, model);
    ASSERT_EQ(model.windows().size(), 1u);
    EXPECT_EQ(model.windows()[0]->IDs, u"IDW_MAIN");
    ASSERT_EQ(model.windows()[0]->controls.size(), 2u);
    EXPECT_NE(text.find(u"[IDW_MAIN_1]\r\nType=EDIT\r\n"), std::u16string::npos);

    // Through an editor that keeps LF, or CR, or CR LF: the same controls.
    for (const std::u16string_view ending : {u"\n", u"\r", u"\r\n"}) {
        SCOPED_TRACE(QString::fromUtf16(ending.data(), qsizetype(ending.size())).toStdString());
        // The text is passed on without its first character, and both controls must still come
        // back.
        const DecodedControls back = DecodeControls(ReplaceAll(text.substr(1), u"\r\n", ending));
        ASSERT_EQ(back.controls.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // Compared with what the reader made of the text, not with the original records,
            // because the caption O=K is already shortened there.
            EXPECT_TRUE(skin::SameRecord(*back.controls[i], *model.windows()[0]->controls[i])) << i;
            EXPECT_EQ(back.controls[i]->Rect, copied[i].rect);
        }
        // Both sides of SameRecord went through reading, so spaces lost on both would go
        // unnoticed; this compares with the literal text.
        EXPECT_EQ(skin::As<skin::ControlKind::PushButton>(*back.controls[0]).Tag, u"  spaced  ");
        // The text also holds the window's own section, which is neither pasted nor reported.
        EXPECT_EQ(PasteReport(back), QString());
    }
}

TEST(ControlText, BadInput)
{
    const std::u16string huge = Buttons(kMaxPastedControls + 5);
    struct Case {
        const char* name;
        std::u16string text;
        std::size_t pasted;
        const char* report;  // a part of what the user is told ("" : nothing told)
    };
    // Some rules the rows fix: a kind must match in case, so pushbutton is unknown. The report
    // counts sections but names a kind once, so three sections give two names, and after four
    // names it goes on with dots. Prose with brackets inside a line has no sections to count. A
    // rectangle needs a positive width and height and coordinates from -8192 to 8192: 8192 passes,
    // 8193 does not. A control cut off after its Rect line is still pasted, one cut off inside it
    // is not.
    const Case cases[] = {
        {"empty", u"", 0, "Nothing was pasted: the clipboard holds no controls of a skin."},
        {"prose", U("Dear Sir,\nplease find attached [the file].\nType=letter\n"), 0,
         "Nothing was pasted: the clipboard holds no controls of a skin."},
        {"notes in sections", U("[notes]\nType=letter\n\n[more]\nType=memo\n"), 0,
         "Nothing was pasted.\n2 sections name control kinds that Quillo does not know (letter, memo)."},
        {"many unknown kinds", U("[a]\nType=A\n\n[b]\nType=B\n\n[c]\nType=C\n\n[d]\nType=D\n\n[e]\nType=E\n\n[f]\nType=F\n"), 0,
         "6 sections name control kinds that Quillo does not know (A, B, C, D, ...)."},
        {"a window alone", U("[IDW_X]\r\nType=window\r\nIDs=IDW_X\r\n"), 0, "Nothing was pasted: the clipboard"},
        {"unknown kinds", U("[W_0]\nType=FANCYBUTTON\nRect=0,0,9,9\n\n[W_1]\nType=pushbutton\n\n[W_2]\nType=FANCYBUTTON\n"),
         0, "3 sections name control kinds that Quillo does not know (FANCYBUTTON, pushbutton)."},
        {"known and unknown", Buttons(2) + U("[W_9]\nType=GAUGE\n"), 2,
         "Not every control was pasted.\n1 section names a control kind that Quillo does not know (GAUGE)."},
        {"a long unknown type", U("[W]\nType=") + std::u16string(200, u'Q') + U("\n"), 0, "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ...)"},
        {"truncated in its last section's rectangle", Buttons(2) + U("[W_2]\r\nType=STATIC\r\nIDs=IDC_S\r\nRect=4,"), 2,
         "1 control has no usable rectangle."},
        {"truncated after its last rectangle", Buttons(2) + U("[W_2]\r\nType=STATIC\r\nIDs=IDC_S\r\nRect=4,4,40,20\r\nCapt"),
         3, ""},
        {"truncated in a section line", Buttons(1) + U("[W_"), 1, ""},
        {"empty and reversed rectangles", U("[A]\nType=SPIN\nRect=5,5,5,9\n\n[B]\nType=SPIN\nRect=9,9,5,5\n\n[C]\nType=SPIN\n"),
         0, "Nothing was pasted.\n3 controls have no usable rectangle."},
        {"rectangles far out", U("[A]\nType=SPIN\nRect=0,0,99999,20\n\n[B]\nType=SPIN\nRect=-2147483648,0,2147483647,9\n\n"
                                 "[C]\nType=SPIN\nRect=-8192,-8192,8192,8192\n\n[D]\nType=SPIN\nRect=0,0,20,8193\n"),
         1, "3 controls have no usable rectangle."},
        {"NULs and lone surrogates", U("[A]\nType=STATIC\nRect=1,1,9,9\nCaption=") + std::u16string(u"\xD800x\0y\xDC00", 5) +
                                         U("\n\n") + std::u16string(50, u'\0'),
         1, ""},
        {"one line of a megabyte", std::u16string(1 << 20, u'['), 0, "Nothing was pasted"},
        {"more than a paste takes", huge, kMaxPastedControls, "only the first 2000 are pasted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedControls decoded = DecodeControls(c.text);
        EXPECT_EQ(decoded.controls.size(), c.pasted);
        // Refused sections must leave no half-read record among the results.
        for (const auto& record : decoded.controls)
            EXPECT_TRUE(record->Rect.isValid());
        const QString report = PasteReport(decoded);
        // Every string contains the empty one, so "nothing told" needs a comparison of its own.
        if (*c.report)
            EXPECT_TRUE(report.contains(QString::fromUtf8(c.report))) << report.toStdString();
        else
            EXPECT_EQ(report, QString());
    }
}

TEST(ControlText, PasteIsOfferedForTextThatMayBeSkinText)
{
    EXPECT_TRUE(MayHoldControls(Buttons(1)));
    // A byte order mark before the section and a lower-case key are accepted, and the kind is not
    // looked up. True therefore means "maybe": DecodeControls can still find nothing to paste.
    EXPECT_TRUE(MayHoldControls(U("\xEF\xBB\xBF[IDW_MAIN_0]\ntype=WHATEVER\n")));  // decided on reading
    // The section may come after other lines, a lone CR ends a line, and a window's section is
    // enough although it pastes no control.
    EXPECT_TRUE(MayHoldControls(U("notes\r\n[W]\rType=window")));
    EXPECT_FALSE(MayHoldControls(u""));
    EXPECT_FALSE(MayHoldControls(U("just some words")));
    EXPECT_FALSE(MayHoldControls(U("[W]\n\nType=PUSHBUTTON\n")));   // the type line must follow
    EXPECT_FALSE(MayHoldControls(U("Type=PUSHBUTTON\n[W]\n")));
    // A section line must start with its bracket; one leading space rules it out.
    EXPECT_FALSE(MayHoldControls(U(" [W]\nType=PUSHBUTTON\n")));
}

TEST(ControlText, LineEnds)
{
    // CR LF counts as one line end, but LF followed by CR counts as two, so "d\n\re" gains an
    // empty line between d and e.
    EXPECT_EQ(WithCrLf(u"a\nb\rc\r\nd\n\re"), u"a\r\nb\r\nc\r\nd\r\n\r\ne");
    EXPECT_EQ(WithCrLf(u"\r"), u"\r\n");
    EXPECT_EQ(WithCrLf(u""), u"");
}
