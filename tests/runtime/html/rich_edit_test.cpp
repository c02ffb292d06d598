// Rich edit boxes: the record's style flags, typing through them, and the window's artwork
// showing through the box.

#include "../controls/control_fixture.h"
#include "runtime/controls/skin_rich_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace testskin;
using runtime::CSkinRichEdit;

namespace {

// Each test opens a window with one rich edit whose record carries the flags under test, drives
// the control with key clicks or clipboard calls, and reads it back. Text() gives the real
// content; toPlainText() gives what is displayed, which differs from it in a password box.
class RichEditTest : public ControlTest {
protected:
    CSkinRichEdit* Make(void (*style)(skin::EditRecord&))
    {
        auto w = Window();
        auto& r = AddControl<skin::ControlKind::RichEdit>(w, {20, 20, 220, 120}, u"IDC_RICH");
        // The callback runs before Open, so its changes are already in the record when the window
        // is built from it. It is a plain function pointer, so the lambdas passed in can't capture
        // anything.
        style(r);
        Open(w);
        auto* edit = Child<CSkinRichEdit>(0);
        EXPECT_NE(edit, nullptr);
        return edit;
    }
};

TEST_F(RichEditTest, PasswordAndMultilineBothApplyAndTypingShowsOnlyEchoCharacters)
{
    CSkinRichEdit* edit = Make([](skin::EditRecord& r) {
        r.IsPassword = 1;
        r.IsMultiline = 1;
        r.IsWantReturn = 1;
    });
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsPassword());
    EXPECT_TRUE(edit->IsMultiline());

    Activate();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("se"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("cxret"));
    // The text is now "se", a break and "cxret". Three steps left pass t, e and r and leave the
    // caret just after the x, so this edit falls in the middle of the text and the real and the
    // masked content must stay in step.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);  // the x
    EXPECT_EQ(edit->Text(), QStringLiteral("se\ncret"));
    const QChar echo = edit->EchoCharacter();
    // The line break is not masked: two echo characters, the break, then four more for "cret".
    EXPECT_EQ(edit->toPlainText(), QString(2, echo) + u'\n' + QString(4, echo));

    // Copying a password gives nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // This selection also serves the paste further down, which is why "pw" ends up as the whole
    // text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // Pasting replaces the selection with the pasted text, masked.
    QGuiApplication::clipboard()->setText(QStringLiteral("pw"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral("pw"));
    EXPECT_EQ(edit->toPlainText(), QString(2, echo));
}

TEST_F(RichEditTest, InputFiltersAndEnterFollowTheRecord)
{
    struct Case {
        const char* name;
        void (*style)(skin::EditRecord&);
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"numbers only", [](skin::EditRecord& r) { r.IsNumber = 1; }, "a1b2 3", "123"},
        {"upper case", [](skin::EditRecord& r) { r.IsUpperCase = 1; }, "Mixed", "MIXED"},
        {"lower case", [](skin::EditRecord& r) { r.IsLowerCase = 1; }, "Mixed", "mixed"},
        {"read-only", [](skin::EditRecord& r) { r.IsReadOnly = 1; }, "abc", ""},
        // Enter: a line break only in a multi-line box that wants it.
        {"one line, enter", [](skin::EditRecord&) {}, "a\rb", "ab"},
        {"multi-line without want-return", [](skin::EditRecord& r) { r.IsMultiline = 1; }, "a\rb", "ab"},
        {"multi-line with want-return",
         [](skin::EditRecord& r) {
             r.IsMultiline = 1;
             r.IsWantReturn = 1;
         },
         "a\rb", "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSkinRichEdit* edit = Make(c.style);
        // A failed assertion leaves the whole test, not just this case, so the later cases would
        // not run.
        ASSERT_NE(edit, nullptr);
        Activate();
        edit->setFocus();
        // Keys go in one at a time because '\r' in the table stands for a press of Enter: "a\rb"
        // is a, Enter, b.
        for (const char* p = c.typed; *p; ++p) {
            if (*p == '\r')
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::keyClicks(edit, QString(QChar(*p)));
        }
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(RichEditTest, PastedLinesJoinOnOneLineAndDigitsStayDigits)
{
    CSkinRichEdit* edit = Make([](skin::EditRecord& r) { r.IsNumber = 1; });
    ASSERT_NE(edit, nullptr);
    QMimeData data;
    // Neither the line break nor the x survives the paste, so 12, 3 and 4 join as 1234.
    data.setText(QStringLiteral("12\r\n3x4"));
    edit->setFocus();
    // The clipboard takes ownership of the new object, so nothing deletes it here.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QGuiApplication::clipboard()->setText(data.text());
    edit->paste();
    EXPECT_EQ(edit->Text(), QStringLiteral("1234"));
}

TEST_F(RichEditTest, ScrollBarPoliciesAndTheUnappliedFields)
{
    CSkinRichEdit* edit = Make([](skin::EditRecord& r) {
        r.IsMultiline = 1;
        r.IsVScroll = 1;
        r.HorAligMode = skin::EditTextAlign_Right;  // not applied to a rich edit
        // Taken as a character height, -30 would give a font of 30 pixels, which is what the last
        // check rules out.
        r.FontN.setHeight(-30);  // not applied either
    });
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The mask drops the vertical alignment bits, so only the horizontal part is compared.
    EXPECT_EQ(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_NE(edit->font().pixelSize(), 30);
}

TEST_F(RichEditTest, TheWindowsArtworkShowsThroughTheBox)
{
    CSkinRichEdit* edit = Make([](skin::EditRecord& r) { r.IsMultiline = 1; });
    ASSERT_NE(edit, nullptr);
    edit->SetText(QStringLiteral("x"));
    // Far from the text, the box shows the window's base image.
    EXPECT_EQ(Shown({200, 100}), kBase);
}

}  // namespace
