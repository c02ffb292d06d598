#include "runtime/wnd/test_wnd.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_ipaddress.h"
#include "runtime/controls/skin_list.h"
#include "runtime/controls/skin_tree.h"
#include "runtime/controls/skin_tree_list.h"
#include "runtime/controls/skin_progress.h"
#include "runtime/controls/skin_slider_ex.h"
#include "runtime/controls/thumbnail_view.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/controls/skin_rich_edit.h"
#include "skin/paths.h"

#include <QFileInfo>

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace runtime {

namespace {

// A text set from outside is shown from its start, caret before the first letter, as an edit
// box does; Qt leaves the caret at the end, so a narrow box showed the tail.
void ShowFromStart(QLineEdit* edit)
{
    if (edit)
        edit->setCursorPosition(0);
}

void FillEdit(QWidget* control)
{
    const QString text = QStringLiteral("This is an Edit box");
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        ShowFromStart(edit);
    }
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->setPlainText(text);
}

void FillComboBox(QWidget* control)
{
    auto* combo = qobject_cast<CSkinComboBox*>(control);
    if (!combo)
        return;
    for (int i = 0; i < 10; ++i)
        combo->AddString(QStringLiteral("combo box item %1").arg(i));
    combo->setCurrentIndex(0);
    // The edit part of a drop-down combo is given the item's text as any edit box is.
    ShowFromStart(combo->lineEdit());
}

void FillSliderEx(QWidget* control)
{
    if (auto* slider = qobject_cast<CSkinSliderEx*>(control))
        slider->SetPos(30);
}

void FillThumbnailView(QWidget* control)
{
    if (auto* view = qobject_cast<CSkinThumbnailView*>(control))
        for (int i = 0; i < 10; ++i)
            view->InsertItem(view->GetItemCount(), QStringLiteral("Item_%1").arg(i));
}

// A bar left at its empty range would have nothing to show or drag: it gets a range of 100
// lines with a page of 10.
void FillScrollBarEx(QWidget* control)
{
    auto* bar = qobject_cast<CScrollBarEx*>(control);
    if (!bar)
        return;
    ScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 0;
    bar->SetScrollInfo(info);
}

void FillProgress(QWidget* control)
{
    if (auto* bar = qobject_cast<QProgressBar*>(control))
        bar->setValue(30);
}

void FillIPAddress(QWidget* control)
{
    if (auto* address = qobject_cast<CSkinIPAddress*>(control))
        address->SetAddress(192, 168, 0, 1);
}

void FillRichEdit(QWidget* control)
{
    if (auto* edit = qobject_cast<CSkinRichEdit*>(control))
        edit->SetText(QStringLiteral("This is a Rich Edit box"));
}

void FillHtmlCtrl(QWidget* control)
{
    auto* html = qobject_cast<CSkinHtmlCtrl*>(control);
    if (!html)
        return;
    const QString skinFile = QString::fromStdU16String(skin::SkinFilePath());
    // The start page is named after the skin file without its last suffix: "a.b.ui" gives "a.b".
    // Loading goes on after this returns, so a caller that needs the page must wait for it.
    html->Navigate(HtmlStartPage(QFileInfo(skinFile).completeBaseName()));
}

// Ten items in every style, in the list's own colours; the report style shows them in two
// columns under its header, the icon, small icon and list styles by their first column's text.
void FillListCtrl(QWidget* control)
{
    auto* list = qobject_cast<CSkinListCtrl*>(control);
    if (!list)
        return;
    const bool report = list->property("listStyle").toInt() == skin::ListStyle_Report;
    list->SetCustomRowDrawing(true);
    list->SetToolTipsEnabled(true);
    if (report) {
        list->Header()->SetHeaderHeight(25);
        list->InsertColumn(0, QStringLiteral("Column0"), 60);
        list->InsertColumn(1, QStringLiteral("Column1"), 60);
    }
    for (int i = 0; i < 10; ++i) {
        const int row = list->InsertItem(i, QStringLiteral("Item_%1_0").arg(i));
        if (report)
            list->SetItemText(row, 1, QStringLiteral("Item_%1_1").arg(i));
    }
}

void FillTreeCtrl(QWidget* control)
{
    auto* tree = qobject_cast<CSkinTreeCtrl*>(control);
    if (!tree)
        return;
    for (int i = 0; i < 10; ++i) {
        QTreeWidgetItem* root = tree->InsertItem(QStringLiteral("Item0_%1").arg(i));
        for (int j = 0; j < 5; ++j)
            tree->InsertItem(QStringLiteral("Item0_%1_%2").arg(i).arg(j), root);
    }
}

void FillTreeList(QWidget* control)
{
    auto* list = qobject_cast<CSkinTreeList*>(control);
    if (!list)
        return;
    list->InsertColumn(0, QStringLiteral("Column0"), 100);
    list->InsertColumn(1, QStringLiteral("Column1"), 100);
    list->SetBaseItemHeight(20);
    // Two roots with ten items of five children each make 2 + 20 + 100 = 122 rows. The heights of
    // 20, 40 and 60 differ by level, which tries out rows of unequal height. The third level's
    // texts leave out the root, so "Item0_3_1" occurs under both.
    for (int r = 0; r < 2; ++r) {
        QTreeWidgetItem* root = list->InsertItem(QStringLiteral("Root %1").arg(r));
        list->SetItemHeight(root, 20);
        for (int i = 0; i < 10; ++i) {
            QTreeWidgetItem* item = list->InsertItem(QStringLiteral("Item%1_%2").arg(r).arg(i), root);
            list->SetItemHeight(item, 40);
            for (int j = 0; j < 5; ++j)
                list->SetItemHeight(list->InsertItem(QStringLiteral("Item0_%1_%2").arg(i).arg(j), item), 60);
        }
    }
}

// Sample contents by window class; each kind adds its row when its skin control lands.
struct SampleContents {
    const char* windowClass;
    void (*fill)(QWidget*);
};
// The names are compared exactly, case included. A control whose class has no row here keeps the
// contents it was created with.
constexpr SampleContents kSamples[] = {
    {"Edit", &FillEdit},
    {"ComboBox", &FillComboBox},
    {"msctls_trackbar32ex", &FillSliderEx},
    {"SysThumbnailView32", &FillThumbnailView},
    {"ScrollBarEx", &FillScrollBarEx},
    {"msctls_progress32", &FillProgress},
    {"SysIPAddress32", &FillIPAddress},
    {"RichEdit20A", &FillRichEdit},
    {"HtmlView", &FillHtmlCtrl},
    {"SysListView32", &FillListCtrl},
    {"SysTreeView32", &FillTreeCtrl},
    {"SysTreeListView32", &FillTreeList},
};

}  // namespace

CTestWnd::CTestWnd() = default;

CTestWnd::~CTestWnd()
{
    // Controls are detached and left to deleteLater here, so the base destructor finds its list of
    // children already empty.
    DestroyWindow();
}

void CTestWnd::CloseTestWindow()
{
    // close() reaches CUIWnd::closeEvent, which calls DestroyWindow.
    if (IsCreated())
        close();
}

void CTestWnd::OnCreate()
{
    EnableBorderDragging(true);
    FillSampleContents();
    CenterWindow();
}

void CTestWnd::FillSampleContents()
{
    for (QObject* object : children()) {
        auto* control = qobject_cast<QWidget*>(object);
        // Once made, the context menu is a child of this window too and outlives a close, so a
        // later creation meets it here; being a window itself, it is skipped.
        if (!control || control->isWindow())
            continue;
        const QString windowClass = WindowClassOf(control);
        for (const SampleContents& sample : kSamples)
            if (windowClass == QLatin1String(sample.windowClass))
                sample.fill(control);
    }
}

void CTestWnd::CenterWindow()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // The area's origin counts where a panel or another screen shifts it. A window larger than the
    // area overhangs both sides equally: 2000 in 1920 gives an offset of -40.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void CTestWnd::ChildScroll(int message, int lowWord, int highWord, QWidget* control)
{
    auto* bar = qobject_cast<CScrollBarEx*>(control);
    if (!bar || bar->parentWidget() != this || message != bar->OrientationMessage())
        return;
    bar->SetScrollPos(ScrollTargetPosition(bar->GetScrollInfo(), lowWord, highWord));
}

QMenu* CTestWnd::ContextMenu()
{
    if (!menu_) {
        menu_ = new QMenu(QStringLiteral("Close Test Window"), this);
        menu_->setObjectName(QString::number(IDR_TEST_WINDOW_MENU));
        QAction* close = menu_->addAction(QStringLiteral("Close"));
        close->setObjectName(QString::number(ID_CLOSE_TEST_WINDOW));
        connect(close, &QAction::triggered, this, [this] { this->close(); });
    }
    return menu_;
}

void CTestWnd::mousePressEvent(QMouseEvent* event)
{
    // The base goes first because it sets the zone read below. It does so for the left button
    // only, so after another button LastPressZone() is still that of an earlier press.
    CUIWnd::mousePressEvent(event);
    // A press on a border resizes; anywhere else it moves the whole window, once the pointer
    // moves with the button held. A tap, however short, moves nothing.
    if (event->button() != Qt::LeftButton || LastPressZone() != HTCLIENT)
        return;
    movePending_ = true;
    moving_ = false;
    pressAt_ = event->globalPosition().toPoint();
    // Keeps the grabbed spot under the pointer: a window at (100, 100) pressed at (130, 115) has
    // offset (30, 15), and a pointer at (150, 120) puts it at (120, 105).
    moveOffset_ = pressAt_ - pos();
    // A press that a control passed on still moves the window: the pointer's moves and the
    // release must come here, not to that control.
    grabMouse();
}

void CTestWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) && (movePending_ || moving_)) {
        movePending_ = moving_ = false;  // the release went elsewhere
        if (mouseGrabber() == this)
            releaseMouse();
    }
    const QPoint at = event->globalPosition().toPoint();
    if (movePending_ && DraggedPastThreshold(pressAt_, at)) {
        movePending_ = false;
        // Where the window system moves us, it starts from where the pointer is now.
        move(at - moveOffset_);
        // The grab is given up before the window system is asked to take over the pointer. If it
        // declines, as StartSystemMove always does on xcb, the grab is taken again and the window
        // follows by its own moves.
        if (mouseGrabber() == this)
            releaseMouse();
        if (StartSystemMove())
            return;
        grabMouse();
        moving_ = true;
    }
    if (moving_) {
        move(at - moveOffset_);
        return;
    }
    // Below the drag threshold the event stops here; the base would treat it as hovering and could
    // show a resize cursor during a press.
    if (movePending_)
        return;
    CUIWnd::mouseMoveEvent(event);
}

void CTestWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        movePending_ = moving_ = false;
        if (mouseGrabber() == this)
            releaseMouse();
    }
    CUIWnd::mouseReleaseEvent(event);
    // popup() returns at once, so a Close chosen from the menu destroys the controls after this
    // handler has ended.
    if (event->button() == Qt::RightButton && IsCreated())
        ContextMenu()->popup(event->globalPosition().toPoint());
}

}  // namespace runtime
