/*
 * Builds the editor's main window round one document and keeps its commands in step with what is
 * shown. Construction runs in a fixed order: panes, menus, then the bars, because later steps look
 * up actions and widgets made by earlier ones. Each command is a QAction whose object name is its
 * numeric id, and that name is how the bars and the state updates find it again. Signals from the
 * document, the watch view and the clipboard lead to the Update and Refresh methods, which work
 * out enabled, checked and title states afresh. Handlers pass the work on to the document, the
 * shown canvas or a dialog.
 */
#include "app/main_frame.h"

#include "app/about_dlg.h"
#include "app/format_icons.h"
#include "app/options_dlg.h"
#include "app/tool_button.h"
#include "app/web_view.h"
#include "editor/clipboard/clipboard_commands.h"
#include "editor/design_canvas.h"

#include "editor/quillo_doc.h"
#include "editor/skin_check_dock.h"
#include <QDockWidget>
#include <QStyle>
#include <QUndoView>
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "newproj/new_project_dlg.h"
#include "newproj/templates/resource_template_source.h"
#include "platform/font_color.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "skin/writer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace {

using skin::ControlKind;
using Tool = CMainFrame::ToolInfo;

// Select stands outside the kind table because it places no control: its tool is the arrow. Its
// slot 0 is the first place on the bar, which the kind tools must leave free.
constexpr Tool kSelect{editor::kArrowTool, editor::kSelectToolId, "Select", 149, 0, false};

// Each row gives the kind, button id, tip, number of the picture strip, place on the bar and
// whether a line follows the button. Rows follow ControlKind, while the bar follows the slot, and
// the two differ: Spin stands before Slider here but has slot 8 against Slider's 7, so Slider
// comes first on the bar. Lines are drawn after slots 7 and 12.
constexpr std::array<Tool, skin::kControlKindCount> kKindTools = {{
    {ControlKind::PushButton, 1003, "Button", 143, 1, false},
    {ControlKind::Check, 1004, "Check Box", 144, 2, false},
    {ControlKind::Radio, 1005, "Radio Button", 148, 3, false},
    {ControlKind::Static, 1006, "Static Text", 152, 4, false},
    {ControlKind::Edit, 1007, "Edit Box", 146, 5, false},
    {ControlKind::ComboBox, 1008, "Combo Box", 145, 6, false},
    {ControlKind::Spin, 1009, "Spin", 151, 8, false},
    {ControlKind::Slider, 1011, "Slider", 150, 7, true},
    {ControlKind::Progress, 1010, "Progress", 147, 9, false},
    {ControlKind::HotKey, 1025, "Hot Key", 142, 10, false},
    {ControlKind::IpAddress, 1027, "IP Address", 153, 11, false},
    {ControlKind::SliderEx, 1062, "Extended Slider", 164, 12, true},
    {ControlKind::ListCtrl, 1086, "List Control", 169, 13, false},
    {ControlKind::TreeCtrl, 1103, "Tree Control", 171, 14, false},
    {ControlKind::ScrollBarEx, 1128, "Extended Scroll Bar", 173, 15, false},
    {ControlKind::Thumbnail, 1169, "Thumbnail Control", 177, 16, false},
    {ControlKind::TreeList, 1186, "Tree List Control", 179, 17, false},
    {ControlKind::RichEdit, 1187, "Rich Edit", 180, 18, false},
    {ControlKind::HtmlCtrl, 1222, "Html Control", 184, 19, false},
}};

// Indexed by the kind, and every place on the bar after Select taken exactly once.
constexpr bool ToolsComplete()
{
    // Counts how often each place is taken. There is one entry more than there are kinds, since
    // place 0 belongs to Select and is counted as taken from the start.
    std::array<int, skin::kControlKindCount + 1> used{};
    used[0] = 1;
    for (std::size_t i = 0; i < kKindTools.size(); ++i) {
        const Tool& t = kKindTools[i];
        // The slot's range is tested before it is used as an index below. A row out of kind order
        // fails here too, as its kind's index then differs from its row number.
        if (!t.tool || skin::IndexOf(*t.tool) != i || t.slot < 1 || t.slot > skin::kControlKindCount)
            return false;
        ++used[std::size_t(t.slot)];
    }
    // A count of 0 is a gap on the bar and a count of 2 is two buttons on one place. Two rows both
    // given slot 7, for instance, would leave used[7] at 2 and some other place at 0.
    for (int n : used)
        if (n != 1)
            return false;
    return true;
}
static_assert(ToolsComplete(), "one tool button per kind, in ControlKind order, each on its own place of the bar");

// The buttons in their order on the bar.
std::array<const Tool*, CMainFrame::kToolCount> BarOrder()
{
    // Starts with null pointers and puts each tool at its slot. No null is left, because the
    // static_assert above has proved that each place is taken once; callers therefore dereference
    // the entries without a test. The pointers lead to constants of this namespace and stay valid
    // for the whole run.
    std::array<const Tool*, CMainFrame::kToolCount> bar{};
    bar[0] = &kSelect;
    for (const Tool& t : kKindTools)
        bar[std::size_t(t.slot)] = &t;
    return bar;
}

}  // namespace

const CMainFrame::ToolInfo CMainFrame::kSelectTool = kSelect;
// Keeps the table's order, by kind and not by place on the bar. Code that needs the order of the
// buttons has to go through BarOrder.
const std::array<CMainFrame::ToolInfo, skin::kControlKindCount> CMainFrame::kTools = kKindTools;

namespace {

const QString kNotSupport = QStringLiteral("Not support");
constexpr int kTreeHeight = 260;
constexpr int kLeftColumnWidth = 200;
constexpr int kSplitStep = 8;

// The number is the table's bitmap column: 143, the push button's, gives ":/tools/tool143.bmp".
QString toolStripPath(int bitmap) { return QStringLiteral(":/tools/tool%1.bmp").arg(bitmap); }

// The Format menu and bar group the arrangements: align, centre, size, distribute.
bool StartsFormatGroup(editor::Arrange arrange)
{
    // True for the first arrangement of each group but the align group, which has nothing before
    // it to be divided from. This yields three separators for four groups, provided that
    // kArrangements lists each group's members together and in this order.
    return arrange == editor::Arrange::CentreHorizontally || arrange == editor::Arrange::SameWidth ||
           arrange == editor::Arrange::DistributeHorizontally;
}

// The status bar's prompt for an arrangement; the menu's text is its tip.
QString FormatPrompt(editor::Arrange arrange)
{
    using editor::Arrange;
    // An arrangement without a case below would keep this empty text. The result would then begin
    // with the line feed, and AddAction would give the command an empty status tip and still the
    // right tool tip.
    const char* prompt = "";
    switch (arrange) {
    case Arrange::AlignLeft: prompt = "Align the left edges of the selected controls with the current control"; break;
    case Arrange::AlignRight: prompt = "Align the right edges of the selected controls with the current control"; break;
    case Arrange::AlignTop: prompt = "Align the top edges of the selected controls with the current control"; break;
    case Arrange::AlignBottom:
        prompt = "Align the bottom edges of the selected controls with the current control";
        break;
    case Arrange::CentreHorizontally:
        prompt = "Move the selected controls sideways so that their centres line up with the current control's";
        break;
    case Arrange::CentreVertically:
        prompt = "Move the selected controls up or down so that their centres line up with the current control's";
        break;
    case Arrange::SameWidth: prompt = "Give the selected controls the width of the current control"; break;
    case Arrange::SameHeight: prompt = "Give the selected controls the height of the current control"; break;
    case Arrange::SameSize: prompt = "Give the selected controls the size of the current control"; break;
    case Arrange::DistributeHorizontally: prompt = "Space the selected controls evenly from left to right"; break;
    case Arrange::DistributeVertically: prompt = "Space the selected controls evenly from top to bottom"; break;
    }
    // The line feed is the mark at which AddAction splits the text: the sentence before it goes to
    // the status bar, the menu's text after it becomes the tool tip.
    return QString::fromLatin1(prompt) + QLatin1Char('\n') + editor::ArrangeText(arrange);
}

}  // namespace

// The order of the steps matters. CreateMenus adds the clipboard actions to the panes, so
// CreateClient comes first; both toolbars fetch their actions by id, so CreateMenus comes before
// them; AddToolTips needs the buttons that CreateControlsBar makes. The refreshes stand at the end
// because they touch menus, bars and the generator.
CMainFrame::CMainFrame(CQuilloDoc* doc, platform::RecentFileList* recent, QWidget* parent)
    : QMainWindow(parent), doc_(doc), recent_(recent)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setAcceptDrops(true);
    resize(1024, 720);
    if (doc_) {
        // The document holds plain pointers to the frame and to its member propertyDialogs_. The
        // destructor takes both back, so that the document keeps no pointer to a frame that is
        // gone.
        doc_->SetFrame(this);
        doc_->SetPropertyDialogs(&propertyDialogs_);
    }

    CreateClient();
    CreateMenus();
    CreateToolBar();
    CreateFormatBar();
    CreateStatusBar();
    CreateControlsBar();
    // At start no canvas is shown, so the controls bar starts hidden.
    controlsBar_->setVisible(watch_ && watch_->ShowsCanvas());
    generator_ = newproj::MakeResourceProjectGenerator();
    AddToolTips();

    if (doc_) {
        connect(doc_, &CQuilloDoc::titleChanged, this, &CMainFrame::RefreshTitle);
        connect(doc_, &CQuilloDoc::pathChanged, this, &CMainFrame::UpdateCommandUI);
        connect(doc_, &CQuilloDoc::recentFilesChanged, this, &CMainFrame::RefreshRecentFiles);
        connect(doc_, &CQuilloDoc::initialUpdate, web_, &CWebView::OnInitialUpdate);
    }
    connect(watch_, &CWndWatchView::canvasChanged, this, &CMainFrame::UpdateCommandUI);
    // Paste is offered while the clipboard may hold controls: looked at once per change.
    const auto lookAtClipboard = [this] {
        clipboardMayPaste_ = editor::clipboard::MayPaste(QGuiApplication::clipboard()->mimeData());
        UpdateEditCommands();
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, lookAtClipboard);
    // dataChanged reports only later changes, so what the clipboard holds at start is looked at
    // here by hand. The Paste command itself is set by UpdateCommandUI below.
    clipboardMayPaste_ = editor::clipboard::MayPaste(QGuiApplication::clipboard()->mimeData());
    RefreshRecentFiles();
    RefreshTitle();
    UpdateCommandUI();
}

CMainFrame::~CMainFrame()
{
    // Closing the frame can still end a rename in the tree, which notifies the views; the
    // frame being torn down must no longer hear of it.
    if (watch_)
        disconnect(watch_, nullptr, this, nullptr);
    // Qt would cut these connections by itself, but only in the base class destructors, after the
    // frame's own members are gone. A signal sent while the child panes are being deleted could
    // then still reach a method that uses those members.
    if (doc_)
        disconnect(doc_, nullptr, this, nullptr);
    // The document may have been given another frame or another set of dialogs in the meantime.
    // Only pointers that still lead to this frame are cleared, so a successor's registration
    // survives.
    if (doc_ && doc_->Frame() == this)
        doc_->SetFrame(nullptr);
    if (doc_ && doc_->PropertyDialogs() == &propertyDialogs_)
        doc_->SetPropertyDialogs(nullptr);
}

// --- building ---------------------------------------------------------------------------------

void CMainFrame::CreateClient()
{
    // Two nested splitters: the outer one sets the left column beside the watch view, the inner
    // one stacks the tree above the page pane. The addWidget calls fix that order, and the stretch
    // factors and sizes below go by it: index 0 is the left column or the tree.
    outer_ = new QSplitter(Qt::Horizontal, this);
    outer_->setObjectName(QString::number(ID_FIRST_PANE));
    inner_ = new QSplitter(Qt::Vertical, outer_);
    tree_ = new CWndTreeView(doc_, inner_);
    web_ = new CWebView(inner_);
    watch_ = new CWndWatchView(doc_, outer_);
    inner_->addWidget(tree_);
    inner_->addWidget(web_);
    outer_->addWidget(inner_);
    outer_->addWidget(watch_);
    // Stretch 0 against 1 lets a growing window give its new room to the watch view, and within
    // the left column to the page pane, while the column's width and the tree's height stay as
    // they were.
    outer_->setStretchFactor(0, 0);
    outer_->setStretchFactor(1, 1);
    inner_->setStretchFactor(0, 0);
    inner_->setStretchFactor(1, 1);
    inner_->setMinimumWidth(0);
    outer_->setCollapsible(0, true);
    // With the frame's first size of 1024 by 720 this gives 200 and 824 across, and 260 and 460
    // down. showEvent sets the sizes again once the layout has given the splitters their real
    // extent.
    outer_->setSizes({kLeftColumnWidth, width() - kLeftColumnWidth});
    inner_->setSizes({kTreeHeight, qMax(1, height() - kTreeHeight)});
    setCentralWidget(outer_);
    // Tab and Shift+Tab go round the three panes: the tree, the page pane and the watch view
    // (which holds the focus for the canvas). The page's links stay reachable by mouse.
    web_->setTabChangesFocus(true);
    setTabOrder(tree_, web_);
    setTabOrder(web_, watch_);
}

// Makes one command and registers it under its id as object name; Action() finds it by that name,
// so an id must not be used for two objects it could confuse. The action belongs to the frame,
// whichever menu shows it. Without a menu it is added to the frame itself, where a shortcut can
// still work.
QAction* CMainFrame::AddAction(QMenu* menu, int id, const QString& text, const QString& prompt)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(id));
    if (!prompt.isEmpty()) {
        // The part after the line feed is the tool tip.
        const qsizetype split = prompt.indexOf(QLatin1Char('\n'));
        // "Save the active document\nSave" gives that sentence as status tip and "Save" as tool
        // tip. A prompt with no line feed becomes the status tip as a whole, and the tool tip is
        // left to Qt's default.
        action->setStatusTip(split < 0 ? prompt : prompt.left(split));
        if (split >= 0)
            action->setToolTip(prompt.mid(split + 1));
    } else {
        // Without a prompt a toolbar button would show the menu text, accelerator and all.
        QString tip = text.left(text.indexOf(QLatin1Char('\t')));
        // "&New Skin...\tCtrl+N" is cut at the tab to "&New Skin...", then loses the dots and the
        // ampersand and ends as "New Skin". A text without a tab is kept whole, because left()
        // with -1 returns the entire string.
        tip.remove(QStringLiteral("...")).remove(QLatin1Char('&'));
        action->setToolTip(tip.trimmed());
    }
    if (menu)
        menu->addAction(action);
    else
        addAction(action);  // accelerator only
    return action;
}

// Builds the menus and with them the actions that the toolbars reuse. The ids given here are the
// only link between a menu entry, its toolbar button and the code that enables or checks it.
void CMainFrame::CreateMenus()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    // Ctrl+N is what the menu says it is: New Skin.
    QAction* newSkin = AddAction(fileMenu_, ID_FILE_NEW_SKIN, QStringLiteral("&New Skin...\tCtrl+N"));
    newSkin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newSkin, &QAction::triggered, this, [this] { doc_->NewSkin(); });
    connect(AddAction(fileMenu_, ID_FILE_NEW_PROJECT, QStringLiteral("New Visual C++ Project...")),
            &QAction::triggered, this, &CMainFrame::OnNewProject);
    QAction* open = AddAction(fileMenu_, ID_FILE_OPEN, QStringLiteral("&Open Skin...\tCtrl+O"),
                              QStringLiteral("Open an existing document\nOpen"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, [this] { doc_->FileOpen(); });
    QAction* save = AddAction(fileMenu_, ID_FILE_SAVE, QStringLiteral("&Save\tCtrl+S"),
                              QStringLiteral("Save the active document\nSave"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, [this] { doc_->FileSave(); });
    connect(AddAction(fileMenu_, ID_FILE_SAVE_AS, QStringLiteral("Save &As..."),
                      QStringLiteral("Save the active document with a new name\nSave As")),
            &QAction::triggered, this, [this] { doc_->FileSaveAs(); });
    fileMenu_->addSeparator();
    // This second separator is the mark that RefreshRecentFiles inserts in front of, so the recent
    // files land between it and the separator above.
    recentAnchor_ = fileMenu_->addSeparator();
    connect(AddAction(fileMenu_, ID_APP_EXIT, QStringLiteral("E&xit"),
                      QStringLiteral("Quit the application; prompts to save documents\nExit")),
            &QAction::triggered, this, &QWidget::close);

    // Undo and Redo follow the document's history: enabled as it allows, named by its step.
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Without a document the frame owns an empty stack, so Undo and Redo still exist and stay
    // greyed. With one, the history is the document's own, and the stack's signals rename and
    // enable the two actions without help from UpdateCommandUI.
    QUndoStack* history = doc_ ? doc_->UndoStack() : new QUndoStack(this);
    QAction* undo = history->createUndoAction(this, QStringLiteral("Undo"));
    // These two actions are made by the stack and not by AddAction, so their object names are set
    // by hand; Action() could not find them otherwise.
    undo->setObjectName(QString::number(ID_EDIT_UNDO));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setStatusTip(QStringLiteral("Undo the last action"));
    edit->addAction(undo);
    QAction* redo = history->createRedoAction(this, QStringLiteral("Redo"));
    redo->setObjectName(QString::number(ID_EDIT_REDO));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setStatusTip(QStringLiteral("Redo the previously undone action"));
    edit->addAction(redo);
    // The selected controls of the shown window travel as skin text.
    edit->addSeparator();
    const struct {
        int id;
        const char* text;
        const char* prompt;
        Qt::Key key;
        void (CMainFrame::*run)();
    } clipboardCommands[] = {
        {ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut", Qt::Key_X,
         &CMainFrame::OnEditCut},
        {ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy", Qt::Key_C,
         &CMainFrame::OnEditCopy},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste", Qt::Key_V, &CMainFrame::OnEditPaste},
    };
    for (const auto& command : clipboardCommands) {
        QAction* action = AddAction(edit, command.id, QString::fromLatin1(command.text), QString::fromLatin1(command.prompt));
        action->setShortcut(QKeySequence(Qt::CTRL | command.key));
        // The keys belong to the design panes; in the page pane they copy its text.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // With a WidgetWithChildrenShortcut context a key works only when the focus is in a widget
        // that carries the action, or in a child of it. Adding the action to the watch view and
        // the tree is therefore what makes the keys work there.
        watch_->addAction(action);
        tree_->addAction(action);
        connect(action, &QAction::triggered, this, command.run);
    }
    edit->addSeparator();
    QAction* historyView = AddAction(edit, ID_EDIT_UNDO_HISTORY, QStringLiteral("Undo History"),
                                     QStringLiteral("Show or hide the list of edits that can be undone\nUndo History"));
    historyView->setCheckable(true);
    // Connected to triggered, which only a user's choice or an explicit trigger sends. The
    // setChecked calls made when the dock is shown or hidden do not send it, so the dock and the
    // check mark can follow each other without a loop.
    connect(historyView, &QAction::triggered, this, [this, history, historyView](bool on) {
        // The dock is made at its first use and afterwards only shown or hidden, so its place in
        // the frame lasts as long as the frame does.
        if (!historyDock_) {
            historyDock_ = new QDockWidget(QStringLiteral("Undo History"), this);
            historyDock_->setObjectName(QStringLiteral("UndoHistory"));
            auto* list = new QUndoView(history, historyDock_);
            list->setEmptyLabel(QStringLiteral("<opened>"));
            // The step whose state the skin file holds.
            list->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
            list->setIconSize(QSize(16, 16));  // a row of text high
            historyDock_->setWidget(list);
            addDockWidget(Qt::RightDockWidgetArea, historyDock_);
            // Closed by its own button, the dock unchecks the command.
            connect(historyDock_, &QDockWidget::visibilityChanged, historyView, &QAction::setChecked);
        }
        historyDock_->setVisible(on);
    });

    // Lining up the selected controls of the shown window; enabled with enough of them.
    QMenu* format = menuBar()->addMenu(QStringLiteral("F&ormat"));
    // Entry n of kArrangements gets the id ID_FORMAT_FIRST + n. CreateFormatBar and
    // UpdateFormatCommands count in the same way, so the three loops have to agree on the array
    // and its order.
    for (std::size_t n = 0; n < std::size(editor::kArrangements); ++n) {
        const editor::Arrange arrange = editor::kArrangements[n];
        if (StartsFormatGroup(arrange))
            format->addSeparator();
        connect(AddAction(format, ID_FORMAT_FIRST + int(n), editor::ArrangeText(arrange), FormatPrompt(arrange)),
                &QAction::triggered, this, [this, arrange] {
                    if (CDesignCanvas* canvas = ShownCanvas())
                        canvas->ArrangeSelected(arrange);
                });
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // Each of these shows or hides its bar (see ViewBar) and is checked while the bar shows.
    const struct {
        int id;
        const char* text;
        const char* prompt;
    } barCommands[] = {
        {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_CONTROLS_BAR, "Controls Bar", ""},
        {ID_VIEW_FORMAT_BAR, "&Format Bar", "Show or hide the Format toolbar\nToggle Format Bar"},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle StatusBar"},
    };
    for (const auto& command : barCommands) {
        QAction* action = AddAction(view, command.id, QString::fromLatin1(command.text), QString::fromLatin1(command.prompt));
        action->setCheckable(true);
        // The click has already flipped the action's own check mark. ToggleBar pays no heed to it:
        // it goes by the bar's visibility and then sets the mark again from the result.
        connect(action, &QAction::triggered, this, [this, id = command.id] { ToggleBar(id); });
    }
    connect(AddAction(view, ID_WINDOW_SPLIT, QStringLiteral("S&plit"),
                      QStringLiteral("Split the active window into panes\nSplit")),
            &QAction::triggered, this, &CMainFrame::OnSplit);
    view->addSeparator();
    connect(AddAction(view, ID_VIEW_ZOOM, QStringLiteral("Zoom...")), &QAction::triggered, this, &CMainFrame::OnZoom);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    connect(AddAction(tools, ID_TOOLS_CHECK_SKIN, QStringLiteral("Check Skin"),
                      QStringLiteral("Check the skin for missing images, bad names and misplaced controls\nCheck Skin")),
            &QAction::triggered, this, &CMainFrame::OnCheckSkin);
    tools->addSeparator();
    connect(AddAction(tools, ID_TOOLS_OPTIONS, QStringLiteral("&Options...")), &QAction::triggered, this,
            &CMainFrame::OnOptions);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(AddAction(help, ID_HELP_CONTENTS, QStringLiteral("Contents")), &QAction::triggered, this,
            &CMainFrame::OnHelpContents);
    connect(AddAction(help, ID_WEB_SITE, QStringLiteral("Quillo on the Web")), &QAction::triggered, this,
            &CMainFrame::OnWebSite);
    help->addSeparator();
    connect(AddAction(help, ID_APP_ABOUT, QStringLiteral("&About Quillo...")), &QAction::triggered, this,
            &CMainFrame::OnAbout);

    // The states are worked out just before a menu opens, so it shows the present even where no
    // signal announced the change, as when a toolbar was hidden through Qt's own context menu.
    for (QMenu* menu : {fileMenu_, edit, format, view, tools, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);

    // Commands that are on no menu: the framework's New (no key of its own: a second "New"
    // that empties the title but keeps the windows would only lose work).
    QAction* fileNew = AddAction(nullptr, ID_FILE_NEW, QStringLiteral("New"),
                                 QStringLiteral("Create a new document\nNew"));
    connect(fileNew, &QAction::triggered, this, [this] { doc_->FileNew(); });
}

void CMainFrame::CreateToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("Standard"));
    toolBar_->setObjectName(QString::number(ID_VIEW_TOOLBAR));
    toolBar_->setIconSize(QSize(16, 15));
    toolBar_->setMovable(true);
    const std::pair<int, const char*> buttons[] = {{ID_FILE_NEW_SKIN, ":/tools/toolbar_new_skin.png"},
                                                   {ID_FILE_OPEN, ":/tools/toolbar_open.png"},
                                                   {ID_FILE_SAVE, ":/tools/toolbar_save.png"},
                                                   {0, nullptr},
                                                   {ID_APP_ABOUT, ":/tools/toolbar_about.png"}};
    for (const auto& [id, icon] : buttons) {
        // Id 0 stands for a separator. The other ids must name actions that CreateMenus has made,
        // since the action found is used without a test for null.
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        action->setIcon(QIcon(QString::fromLatin1(icon)));
        toolBar_->addAction(action);
        // A screen reader names the button as its tip does.
        if (QWidget* button = toolBar_->widgetForAction(action))
            button->setAccessibleName(action->toolTip());
    }
}

void CMainFrame::CreateFormatBar()
{
    // Beside the standard toolbar, the Format menu's commands with their pictures; the
    // menu's texts are the tips.
    formatBar_ = addToolBar(QStringLiteral("Format"));
    formatBar_->setObjectName(QString::number(ID_VIEW_FORMAT_BAR));
    formatBar_->setIconSize(QSize(app::kFormatIconSize, app::kFormatIconSize));
    formatBar_->setMovable(true);
    for (std::size_t n = 0; n < std::size(editor::kArrangements); ++n) {
        const editor::Arrange arrange = editor::kArrangements[n];
        if (StartsFormatGroup(arrange))
            formatBar_->addSeparator();
        // The same action as in the Format menu, so one setEnabled greys the menu entry and the
        // button together, and the picture set here belongs to both.
        QAction* action = Action(ID_FORMAT_FIRST + int(n));
        action->setIcon(app::ArrangeIcon(arrange));
        formatBar_->addAction(action);
        if (QWidget* button = formatBar_->widgetForAction(action))
            button->setAccessibleName(action->toolTip());
    }
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    readyPane_ = new QLabel(QStringLiteral("Ready"), bar);
    readyPane_->setObjectName(QStringLiteral("0"));
    // Stretch 1 lets this pane take the room that is left. As a normal widget it gives way to
    // status tips and temporary messages, while the panes added with addPermanentWidget stay
    // visible beside them.
    bar->addWidget(readyPane_, 1);
    positionPane_ = new QLabel(bar);
    positionPane_->setObjectName(QString::number(ID_INDICATOR_POS));
    // Without a text the pane takes no width. SetPositionText widens it as needed.
    positionPane_->setFixedWidth(0);
    bar->addPermanentWidget(positionPane_);
    // The lock-key indicators; the desktop does not tell us the lock states, so they stay
    // greyed as an indicator of an unlit key is.
    const std::pair<int, const char*> indicators[] = {
        {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};
    for (const auto& [id, text] : indicators) {
        auto* label = new QLabel(QString::fromLatin1(text), bar);
        label->setObjectName(QString::number(id));
        label->setEnabled(false);
        bar->addPermanentWidget(label);
    }
}

void CMainFrame::CreateControlsBar()
{
    controlsBar_ = new QToolBar(QStringLiteral("Controls"), this);
    controlsBar_->setObjectName(QString::number(ID_CONTROLS_BAR));
    controlsBar_->setAllowedAreas(Qt::AllToolBarAreas);
    // The break puts the controls bar on a row of its own, below the standard and Format bars. It
    // works that way because those two were added earlier.
    addToolBarBreak();
    addToolBar(Qt::TopToolBarArea, controlsBar_);

    auto* panel = new QWidget(controlsBar_);
    panel->setObjectName(QStringLiteral("103"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    for (const ToolInfo* tool : BarOrder()) {
        const ToolInfo& info = *tool;
        auto* button = new CToolButton(info.id, CToolButton::ButtonType::AutoCheckBox, panel);
        button->LoadStrip(toolStripPath(info.bitmap));
        // The id is copied into the lambda; the loop's references do not outlive this function. A
        // click ends in SelectTool, which also corrects the check marks of the other buttons.
        connect(button, &QAbstractButton::clicked, this, [this, id = info.id] { OnToolButton(id); });
        toolButtons_ << button;
        row->addWidget(button);
        if (info.separatorAfter) {
            auto* line = new QFrame(panel);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
    }
    row->addStretch(1);
    controlsBar_->addWidget(panel);
}

void CMainFrame::AddToolTips()
{
    // Pairs buttons and table rows by id and not by position, so the tips stay right even if the
    // buttons were created in another order.
    for (CToolButton* button : toolButtons_)
        for (const ToolInfo* info : BarOrder())
            if (info->id == button->Id()) {
                button->setToolTip(QString::fromLatin1(info->tip));
                button->setAccessibleName(button->toolTip());  // the strip has no text to read
            }
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first showing sets the sizes. When the frame is hidden and shown again, the splits
    // the user has dragged are kept.
    if (sizesApplied_)
        return;
    sizesApplied_ = true;
    // The panes' first sizes, once the frame has its own.
    const int total = qMax(outer_->width(), kLeftColumnWidth + 1);
    // The lower bound of 201 on the total leaves the watch view at least 1 even in a very narrow
    // frame. The tree and the page pane below are treated the same way with 261.
    outer_->setSizes({kLeftColumnWidth, total - kLeftColumnWidth});
    const int tall = qMax(inner_->height(), kTreeHeight + 1);
    inner_->setSizes({kTreeHeight, tall - kTreeHeight});
}

// --- shared state -----------------------------------------------------------------------------

CToolButton* CMainFrame::ToolButton(int id) const
{
    for (CToolButton* button : toolButtons_)
        if (button->Id() == id)
            return button;
    return nullptr;
}

// Searches all of the frame's descendants for an action with this id as its name and gives null
// when there is none. Most callers test for null, so a command can be absent without harm to the
// state updates.
QAction* CMainFrame::Action(int id) const { return findChild<QAction*>(QString::number(id)); }

QWidget* CMainFrame::ControlsBar() const { return controlsBar_; }

// Makes one tool current and leaves exactly one button pressed. For a kind tool it reads the
// button's check state as the click left it: pressed means the tool was chosen, released means it
// was clicked a second time. So a first click on button 1003 gives PushButton and a second one
// gives the arrow again. Code that calls this directly must have set the button's check
// beforehand. An unknown id changes nothing.
void CMainFrame::SelectTool(int buttonId)
{
    CToolButton* chosen = ToolButton(buttonId);
    CToolButton* select = ToolButton(editor::kSelectToolId);
    if (!chosen || !select)
        return;
    const auto setOnly = [this](CToolButton* pressed) {
        for (CToolButton* button : toolButtons_)
            button->SetCheck(button == pressed);
    };
    if (buttonId == editor::kSelectToolId) {
        // Select is pressed again here even if the click has just released it, so clicking it
        // while it is current cannot leave the bar without a pressed button.
        setOnly(select);
        currentTool_ = editor::kArrowTool;
    } else if (chosen->GetCheck()) {
        setOnly(chosen);
        for (const ToolInfo& info : kTools)
            if (info.id == buttonId)
                currentTool_ = info.tool;
    } else {
        // The pressed button was clicked again: back to Select.
        setOnly(select);
        currentTool_ = editor::kArrowTool;
    }
    controlsBar_->update();
}

void CMainFrame::OnToolButton(int id) { SelectTool(id); }

void CMainFrame::SetPositionText(const QString& text)
{
    positionPane_->setText(text);
    // A text 50 pixels wide in a label with margin 0 gets a pane of 56; an empty text gets 0, and
    // the pane disappears from the bar.
    const int margin = text.isEmpty() ? 0 : 2 * positionPane_->margin() + 6;
    positionPane_->setFixedWidth(positionPane_->fontMetrics().horizontalAdvance(text) + margin);
}

QString CMainFrame::PositionText() const { return positionPane_->text(); }

void CMainFrame::SetEditorBackColor(skin::Colour colour)
{
    backColor_ = colour;
    update();
    // The canvas is repainted separately from the viewport, and the colour is stored first so that
    // the repaints find the new one.
    if (watch_) {
        watch_->viewport()->update();
        if (CDesignCanvas* canvas = watch_->CurrentCanvas())
            canvas->update();
    }
}

void CMainFrame::RefreshTitle()
{
    // A skin with edits not yet saved shows a star after its name, as editors do; undoing back
    // to the saved state takes it away again.
    QString title = doc_ ? doc_->Title() : QString();
    // Only a titled document gets the star. "door.ui" with edits shows "door.ui*", then " - " and
    // the program's name; without a title the program's name stands alone.
    if (!title.isEmpty() && doc_->IsModified())
        title += QLatin1Char('*');
    setWindowTitle(title.isEmpty() ? CQuilloDoc::kAppTitle : title + QStringLiteral(" - ") + CQuilloDoc::kAppTitle);
}

void CMainFrame::RefreshRecentFiles()
{
    // Deleting an action also takes it out of the menu, so the old entries vanish before the new
    // ones go in. The list is cleared at once, as it would otherwise hold pointers to deleted
    // actions.
    for (QAction* action : recentActions_)
        delete action;
    recentActions_.clear();
    const QStringList files = recent_ ? recent_->files() : QStringList();
    QAction* before = recentAnchor_;
    // An empty list still gets one greyed entry under the first recent file's id, so the place
    // between the two separators is not left bare.
    if (files.isEmpty()) {
        auto* placeholder = new QAction(QStringLiteral("Recent File"), this);
        placeholder->setObjectName(QString::number(ID_FILE_MRU_FIRST));
        placeholder->setEnabled(false);
        fileMenu_->insertAction(before, placeholder);
        recentActions_ << placeholder;
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        auto* action = new QAction(recent_->MenuText(i), this);
        action->setObjectName(QString::number(ID_FILE_MRU_FIRST + i));
        // The entry remembers its index and not the path. It is right only as long as the list
        // keeps its order, which is why a change of the list rebuilds all entries.
        connect(action, &QAction::triggered, this, [this, i] { doc_->OpenRecentFile(i); });
        fileMenu_->insertAction(before, action);
        recentActions_ << action;
    }
}

// --- command states ---------------------------------------------------------------------------

bool CMainFrame::ControlsBarEnabled() const
{
    // Asks for a current canvas with some area, whether or not the watch view is showing it.
    // ShownCanvas is stricter and also requires that it be shown.
    const CDesignCanvas* canvas = watch_ ? watch_->CurrentCanvas() : nullptr;
    return canvas && !canvas->rect().isEmpty();
}

// Null unless the watch view is showing a canvas. The edit and Format commands all go through
// here, so one that fires with no canvas shown does nothing.
CDesignCanvas* CMainFrame::ShownCanvas() const { return watch_ && watch_->ShowsCanvas() ? watch_->CurrentCanvas() : nullptr; }

bool CMainFrame::ZoomEnabled() const { return doc_ && doc_->HasPath() && watch_ && watch_->ShowsCanvas(); }

// Works out the states from the widgets and the document each time and stores nothing. It may
// therefore be called at any moment once the frame is built, and as often as needed.
void CMainFrame::UpdateCommandUI()
{
    for (const int id : {ID_VIEW_TOOLBAR, ID_VIEW_CONTROLS_BAR, ID_VIEW_FORMAT_BAR, ID_VIEW_STATUS_BAR})
        if (QAction* a = Action(id)) {
            const QWidget* bar = ViewBar(id);
            // isVisible is also false while the frame itself is hidden, so the call at the end of
            // the constructor leaves the marks off; the next menu to open sets them right.
            // setChecked sends no triggered signal and so does not toggle the bar.
            a->setChecked(bar && bar->isVisible());
        }
    if (QAction* a = Action(ID_VIEW_CONTROLS_BAR))
        a->setEnabled(ControlsBarEnabled());
    if (QAction* a = Action(ID_VIEW_ZOOM))
        a->setEnabled(ZoomEnabled());
    if (QAction* a = Action(ID_FILE_NEW_PROJECT))
        a->setEnabled(generator_ != nullptr);
    UpdateFormatCommands();
    UpdateEditCommands();
    if (QAction* a = Action(ID_EDIT_UNDO_HISTORY))
        a->setChecked(historyDock_ && historyDock_->isVisible());
}

void CMainFrame::UpdateFormatCommands()
{
    const CDesignCanvas* shown = ShownCanvas();
    // With no canvas shown the count is 0. Each arrangement is then compared with its own minimum,
    // so some commands can be enabled while others stay greyed.
    const std::size_t selected = shown ? shown->CurrentSelection().ids.size() : 0;
    for (std::size_t n = 0; n < std::size(editor::kArrangements); ++n)
        if (QAction* a = Action(ID_FORMAT_FIRST + int(n)))
            a->setEnabled(selected >= editor::MinimumCount(editor::kArrangements[n]));
}

// Their keys work only while the commands are enabled, so the states follow the selection
// and the clipboard as they change.
void CMainFrame::UpdateEditCommands()
{
    const CDesignCanvas* shown = ShownCanvas();
    const bool selected = shown && !shown->CurrentSelection().ids.empty();
    for (const int id : {ID_EDIT_CUT, ID_EDIT_COPY})
        if (QAction* a = Action(id))
            a->setEnabled(selected);
    // Paste needs a canvas to paste into and a clipboard that may hold controls, but no selection.
    // It uses the remembered answer, so the clipboard is not read at each change of selection.
    if (QAction* a = Action(ID_EDIT_PASTE))
        a->setEnabled(shown && clipboardMayPaste_);
}

// The Format bar shows its state all the time, not only when a menu opens.
void CMainFrame::SelectionChanged()
{
    // Only the commands that depend on the selection are refreshed here; the bars, Zoom and the
    // rest do not change with it.
    UpdateFormatCommands();
    UpdateEditCommands();
}

// --- commands ---------------------------------------------------------------------------------

void CMainFrame::OnCheckSkin()
{
    // The dock is made once and kept, but the check runs each time the command is chosen, so the
    // list shown belongs to the skin as it is now.
    if (!checkDock_) {
        checkDock_ = new CSkinCheckDock(doc_, this);
        addDockWidget(Qt::BottomDockWidgetArea, checkDock_);
    }
    checkDock_->RunCheck();
    checkDock_->show();
    checkDock_->raise();
}

void CMainFrame::OnEditCut()
{
    if (CDesignCanvas* canvas = ShownCanvas())
        editor::clipboard::CutSelected(*canvas);
}

void CMainFrame::OnEditCopy()
{
    if (CDesignCanvas* canvas = ShownCanvas())
        editor::clipboard::CopySelected(*canvas);
}

void CMainFrame::OnEditPaste()
{
    if (CDesignCanvas* canvas = ShownCanvas())
        editor::clipboard::PasteFromClipboard(*canvas, this);
}

void CMainFrame::OnViewControlsBar() { ToggleBar(ID_VIEW_CONTROLS_BAR); }

QWidget* CMainFrame::ViewBar(int commandId) const
{
    switch (commandId) {
    case ID_VIEW_TOOLBAR: return toolBar_;
    case ID_VIEW_CONTROLS_BAR: return controlsBar_;
    case ID_VIEW_FORMAT_BAR: return formatBar_;
    case ID_VIEW_STATUS_BAR: return statusBar();
    // Null for an id that names no bar. ToggleBar then does nothing, and UpdateCommandUI would
    // leave the command unchecked.
    default: return nullptr;
    }
}

void CMainFrame::ToggleBar(int commandId)
{
    QWidget* bar = ViewBar(commandId);
    if (!bar)
        return;
    bar->setVisible(!bar->isVisible());
    UpdateCommandUI();
}

void CMainFrame::OnHelpContents()
{
    // The manual ships inside the program, so Contents always has something to show.
    web_->setSource(kManualAddress);
}

void CMainFrame::OnWebSite()
{
    const std::u16string_view address = skin::kMakerWebAddress;
    // The length is passed along because a string view need not end in a null character.
    const QString url = QString::fromUtf16(address.data(), qsizetype(address.size()));
    if (!platform::ShellOpenUrl(QUrl(url)))
        platform::ShowMessage(platform::ShellOpenFailedMessage(url), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning, this);
}

void CMainFrame::OnAbout()
{
    CAboutDlg dialog(this);
    platform::ExecDialog(dialog);
}

void CMainFrame::OnOptions()
{
    // The dialog gets the colour through two functions, one to read and one to set it, and setting
    // repaints the canvas at once. Both refer to this frame, which outlives the dialog on the
    // stack.
    COptionsDlg dialog([this] { return EditorBackColor(); }, [this](skin::Colour c) { SetEditorBackColor(c); }, this);
    platform::ExecDialog(dialog);
}

void CMainFrame::OnZoom()
{
    // The condition is tested again because the command's enabled state is only as fresh as the
    // last UpdateCommandUI.
    if (!ZoomEnabled())
        return;
    platform::ShowMessage(kNotSupport, platform::MessageButtons::Ok, platform::MessageIcon::Information, this);
}

void CMainFrame::OnNewProject()
{
    if (generator_)
        newproj::RunNewProjectCommand(this, *generator_);
}

void CMainFrame::OnSplit()
{
    // Arrow keys move the bars (left/right the column bar, up/down the row bar), Enter keeps
    // the new sizes and Escape puts the old ones back.
    if (splitting_)
        return;
    splitting_ = true;
    // The sizes are noted before any key can move a bar, since Escape returns to them. The filter
    // goes on the application and not on one widget, so the keys are caught whichever pane has the
    // focus.
    outerBefore_ = outer_->sizes();
    innerBefore_ = inner_->sizes();
    qApp->installEventFilter(this);
    statusBar()->showMessage(QStringLiteral("Split the active window into panes"));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Outside the split mode, and for anything but a key press, events take their normal way. In
    // the mode, a result of true keeps the key from the focused widget, so an arrow key moves a
    // bar and not the tree's selection.
    if (!splitting_ || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto moveBar = [](QSplitter* splitter, int by) {
        QList<int> sizes = splitter->sizes();
        if (sizes.size() < 2)
            return;
        const int total = sizes[0] + sizes[1];
        // The two sizes share a fixed total, so neither can fall below 0. From 200 and 824, Left
        // gives 192 and 832; from 5 and 1019 it gives 0 and 1024.
        sizes[0] = qBound(0, sizes[0] + by, total);
        sizes[1] = total - sizes[0];
        splitter->setSizes(sizes);
    };
    switch (key->key()) {
    case Qt::Key_Left: moveBar(outer_, -kSplitStep); return true;
    case Qt::Key_Right: moveBar(outer_, kSplitStep); return true;
    case Qt::Key_Up: moveBar(inner_, -kSplitStep); return true;
    case Qt::Key_Down: moveBar(inner_, kSplitStep); return true;
    case Qt::Key_Escape:
        // Escape differs from Enter only in putting the sizes back; it then falls through to the
        // same ending, which leaves the mode and removes the filter.
        outer_->setSizes(outerBefore_);
        inner_->setSizes(innerBefore_);
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        splitting_ = false;
        qApp->removeEventFilter(this);
        statusBar()->clearMessage();
        return true;
    default: return QMainWindow::eventFilter(watched, event);
    }
}

// --- closing and dropping ---------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // SaveModified returns false when the frame must stay open. The test windows are closed only
    // after that question is settled, so a refused close leaves them standing. File, Exit comes
    // through here as well, as it calls close().
    if (doc_ && !doc_->SaveModified()) {
        event->ignore();
        return;
    }
    if (doc_)
        doc_->CloseTestWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Takes in a drag with links of whatever sort. Whether one of them is a local file is decided
    // at the drop, so a dragged web address is accepted here but opens nothing.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    if (OpenDroppedFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

// Opens the first local file in the list and skips other links before it. The result says that a
// file was found and handed to the document, not that it could be opened; without a local file it
// is false and the drop is not accepted.
bool CMainFrame::OpenDroppedFiles(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            activateWindow();
            doc_->OpenDocumentFile(url.toLocalFile());
            return true;  // one document at a time: the first file
        }
    }
    return false;
}
