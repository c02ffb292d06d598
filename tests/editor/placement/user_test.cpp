// The placing and editing of controls as a user meets it: the real main frame, its controls
// bar and status bar, and mouse and key input through the window system (offscreen), so focus,
// grabs and cursors are Qt's own and not the test's.

#include "user_fixture.h"

namespace {

using namespace usertest;
using shelltest::ReadSkinText;
using shelltest::WriteSkin;

TEST_F(UserTest, PlacingAButtonWithTheToolAndEditingItWithMouseAndKeys)
{
    EXPECT_FALSE(Modified());
    PressTool(1003);  // Push Button
    ASSERT_EQ(frame->CurrentTool(), skin::ControlKind::PushButton);
    QTest::mouseMove(canvas, QPoint(12, 22));
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);

    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_EQ(canvas->ItemCount(), 4);
    CControlItem* added = Item(3);
    EXPECT_EQ(added->geometry(), QRect(10, 20, 60, 24));
    EXPECT_EQ(added->Kind(), "PUSHBUTTON");
    EXPECT_TRUE(added->IsSelected());
    EXPECT_FALSE(Item(0)->IsSelected());
    EXPECT_EQ(frame->PositionText(), "{10, 20, 70, 44} 60*24");
    EXPECT_EQ(frame->CurrentTool(), editor::kArrowTool);
    EXPECT_TRUE(frame->ToolButton(1002)->GetCheck());
    EXPECT_FALSE(frame->ToolButton(1003)->GetCheck());
    EXPECT_TRUE(Modified());
    QTest::mouseMove(canvas, QPoint(200, 200));
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);

    // The keys reach the watch view after the click, wherever the focus was before.
    EXPECT_EQ(QApplication::focusWidget(), watch);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(added->geometry(), QRect(11, 21, 60, 24));
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(added->geometry(), QRect(11, 21, 59, 24));
    EXPECT_EQ(frame->PositionText(), "{11, 21, 70, 45} 59*24");

    // Dragging the client zone moves and selects; a border resizes without selecting.
    Drag(Item(0), QPoint(40, 15), QPoint(30, 10));
    EXPECT_EQ(Item(0)->geometry(), QRect(50, 40, 80, 30));
    EXPECT_TRUE(Item(0)->IsSelected());
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(frame->PositionText(), "{50, 40, 130, 70} 80*30");

    QTest::mouseMove(Item(2), QPoint(119, 12));
    EXPECT_EQ(Item(2)->cursor().shape(), Qt::SizeHorCursor);
    Drag(Item(2), QPoint(119, 12), QPoint(20, 7));
    EXPECT_EQ(Item(2)->geometry(), QRect(20, 150, 140, 24));
    EXPECT_FALSE(Item(2)->IsSelected());
    Drag(Item(2), QPoint(60, 0), QPoint(0, -10));  // a combo box's top band does nothing
    EXPECT_EQ(Item(2)->geometry(), QRect(20, 150, 140, 24));

    QTest::mouseMove(Item(1), QPoint(129, 69));
    EXPECT_EQ(Item(1)->cursor().shape(), Qt::SizeFDiagCursor);
    Drag(Item(1), QPoint(129, 69), QPoint(-30, -20));
    EXPECT_EQ(Item(1)->geometry(), QRect(170, 20, 100, 50));

    // Ctrl+D labels every item; a press on the empty canvas takes the labels away again.
    Key(Qt::Key_D, Qt::ControlModifier);
    for (CControlItem* item : canvas->Items())
        EXPECT_TRUE(item->KindLabel());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 200));
    for (CControlItem* item : canvas->Items())
        EXPECT_FALSE(item->KindLabel());
    EXPECT_TRUE(Item(0)->IsSelected());
    EXPECT_EQ(canvas->ItemCount(), 4);  // the arrow tool creates nothing

    // Delete takes the selected button away at once.
    Key(Qt::Key_Delete);
    ASSERT_EQ(canvas->ItemCount(), 3);
    EXPECT_EQ(Item(0)->IdName(), "IDC_NOTE");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();

    // Ctrl+S writes what the canvas shows, in list order.
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Modified());
    const QString saved = ReadSkinText(dir.filePath("a.ui"));
    EXPECT_TRUE(saved.contains("[IDW_MAIN_0]\nType=STATIC\nIDs=IDC_NOTE\nRect=170,20,270,70\n")) << qPrintable(saved);
    EXPECT_TRUE(saved.contains("Rect=20,150,160,174")) << qPrintable(saved);
    EXPECT_TRUE(saved.contains("IDs=" + added->IdName() + "\nRect=11,21,70,45")) << qPrintable(saved);
    EXPECT_FALSE(saved.contains("IDC_OK"));
}

TEST_F(UserTest, KindLabelsGoWhenTheWatchViewLosesTheFocus)
{
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(40, 15));
    ASSERT_EQ(QApplication::focusWidget(), watch);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(Item(2)->KindLabel());
    {
        // The item's context menu really opens and is dismissed: the labels stay.
        editor::ScopedMenuDriver driver([](QMenu& menu, QPoint at) -> QAction* {
            menu.popup(at);
            QApplication::processEvents();
            EXPECT_TRUE(menu.isVisible());
            menu.close();
            QApplication::processEvents();
            return nullptr;
        });
        QTest::mouseClick(Item(2), Qt::RightButton, {}, QPoint(50, 12));
    }
    EXPECT_EQ(QApplication::focusWidget(), watch);
    EXPECT_TRUE(Item(2)->KindLabel());
    frame->TreeView()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Item(2)->KindLabel());
}

TEST_F(UserTest, TheContextMenuAndEnterOpenTheKindsPropertyDialog)
{
    QStringList titles;
    prompts.dialogs.push_back([&](QDialog& d) { titles << d.windowTitle(); });
    editor::ScopedMenuDriver driver([&](QMenu& menu, QPoint) -> QAction* {
        titles << menu.title();
        return menu.findChild<QAction*>("32788");
    });
    QTest::mouseClick(Item(2), Qt::RightButton, {}, QPoint(50, 12));
    EXPECT_EQ(titles, QStringList({"Control Properties", "Combo box Properties"}));

    titles.clear();
    prompts.dialogs.push_back([&](QDialog& d) { titles << d.windowTitle(); });
    QTest::mouseClick(Item(1), Qt::LeftButton, {}, QPoint(50, 30));
    Key(Qt::Key_Return);
    EXPECT_EQ(titles, QStringList({"Text Properties"}));
}

TEST_F(UserTest, TabOrderOkFromTheTreeMarksTheDocumentAndReordersTheSave)
{
    prompts.dialogs.push_back([&](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("1078");
        ASSERT_NE(list, nullptr);
        list->setCurrentItem(list->topLevelItem(2));
        d.findChild<QPushButton*>("1079")->click();
        d.findChild<QPushButton*>("1")->click();
    });
    frame->TreeView()->OnTabOrder();
    ASSERT_EQ(canvas->ItemCount(), 3);
    EXPECT_EQ(Item(1)->IdName(), "IDC_PICK");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(app->Document()->FileSave());
    const QString saved = ReadSkinText(dir.filePath("a.ui"));
    EXPECT_TRUE(saved.contains("[IDW_MAIN_1]\nType=COMBOBOX\nIDs=IDC_PICK\n")) << qPrintable(saved);
}

TEST_F(UserTest, EveryToolPlacesItsKindNamedByItsGeneratorAndEnterOpensItsOwnDialog)
{
    const std::map<QString, QString> prefixes = {
        {"PUSHBUTTON", "IDC_BTN_"},      {"CHECK", "IDC_CHK_"},       {"RADIO", "IDC_RAD_"},
        {"EDIT", "IDC_EDT_"},            {"COMBOBOX", "IDC_CMB_"},    {"STATIC", "IDC_STA_"},
        {"PROGRESS", "IDC_PRG_"},        {"SLIDER", "IDC_SLD_"},      {"SPIN", "IDC_SPN_"},
        {"HOTKEY", "IDC_HOT_"},          {"IPADDRESS", "IDC_IPA_"},   {"SLIDEREX", "IDC_SLDEX_"},
        {"LISTCTRL", "IDC_LSTCTRL_"},    {"TREECTRL", "IDC_TREECTRL_"}, {"SCROLLBAREX", "IDC_SBEX_"},
        {"THUMBNAIL", "IDC_THM_"},       {"TREELIST", "IDC_TREELST_"}, {"RICHEDIT", "IDC_RCE_"},
        {"HTMLCTRL", "IDC_HTMLCTRL_"},
    };
    std::map<QString, QString> titles;  // kind -> title of the dialog Enter opened
    int placed = 0;
    for (const CMainFrame::ToolInfo& tool : CMainFrame::kTools) {
        ASSERT_TRUE(tool.tool);
        const std::string_view keyword = skin::KeywordOf(*tool.tool);
        const QString kind = QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
        SCOPED_TRACE(kind.toStdString());
        PressTool(tool.id);
        ASSERT_EQ(frame->CurrentTool(), tool.tool);
        // beside the background, where the canvas stretches over the view
        const QPoint at(330 + (placed % 4) * 70, 10 + (placed / 4) * 30);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        ++placed;
        ASSERT_EQ(canvas->ItemCount(), 3 + placed);
        CControlItem* item = Item(2 + placed);
        EXPECT_EQ(item->Kind(), kind);
        EXPECT_EQ(item->geometry(), QRect(at, QSize(60, 24)));
        const QString prefix = prefixes.at(kind);
        EXPECT_TRUE(item->IdName().startsWith(prefix)) << item->IdName().toStdString();
        bool numbered = false;
        item->IdName().mid(prefix.size()).toInt(&numbered);
        EXPECT_TRUE(numbered) << item->IdName().toStdString();
        EXPECT_EQ(item->ChildId(), CDesignCanvas::kFirstItemChildId + placed - 1);
        EXPECT_EQ(frame->CurrentTool(), editor::kArrowTool);

        prompts.dialogs.push_back([&, kind](QDialog& d) { titles[kind] = d.windowTitle(); });
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(placed, 19);
    ASSERT_EQ(titles.size(), 19u);
    for (const auto& [kind, title] : titles)
        EXPECT_FALSE(title.isEmpty()) << kind.toStdString();
    EXPECT_EQ(titles["PUSHBUTTON"], "Push Button Properties");
    EXPECT_EQ(titles["STATIC"], "Text Properties");
    EXPECT_EQ(titles["COMBOBOX"], "Combo box Properties");
    // one dialog resource, two variants
    EXPECT_EQ(titles["EDIT"], "Edit Properties");
    EXPECT_EQ(titles["RICHEDIT"], "Rich Edit Properties");
    EXPECT_EQ(titles["SLIDER"], "Slider Properties");
    EXPECT_EQ(titles["SLIDEREX"], "Extended Slider Properties");
}

TEST_F(UserTest, ItemsOfAWindowJustInsertedShowAtOnceAndAfterItsPropertiesAreConfirmed)
{
    CWndTreeView* tree = frame->TreeView();
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->OnInsertWindow();
    const QString name = tree->WindowItems().last()->text(0);
    ASSERT_TRUE(app->ShowWindowCanvas(name));
    QApplication::processEvents();
    CDesignCanvas* fresh = watch->CurrentCanvas();
    ASSERT_NE(fresh, canvas);
    PressTool(1006);  // Static Text
    QTest::mouseClick(fresh, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(fresh->ItemCount(), 1);
    // No background yet, and still the item's dotted frame starts with a black dot.
    EXPECT_EQ(fresh->grab(QRect(0, 0, 120, 80)).toImage().pixel(30, 40), qRgb(0, 0, 0));

    prompts.dialogs.push_back([](QDialog& d) { d.accept(); });
    tree->OnProperties();
    QApplication::processEvents();
    EXPECT_EQ(fresh->grab(QRect(0, 0, 120, 80)).toImage().pixel(30, 40), qRgb(0, 0, 0));
}

TEST_F(UserTest, ScreenshotOfTheCanvasWithItems)
{
    PressTool(1004);  // Check Box
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 150));
    // QUILLO_SCREENSHOT names where to keep the frame as it looks, in both drawing modes.
    const QString out = qEnvironmentVariable("QUILLO_SCREENSHOT");
    Key(Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    if (!out.isEmpty())
        frame->grab().save(QString(out).replace(".png", "-labels.png"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 200));
    QApplication::processEvents();
    if (!out.isEmpty())
        frame->grab().save(out);
    const QImage shot = canvas->grab(QRect(0, 0, 320, 220)).toImage();
    // The new check box is drawn over the background: its frame starts with a black dot.
    EXPECT_EQ(shot.pixel(200, 150), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(230, 160), QColor(200, 170, 90).rgb());
}

}  // namespace
