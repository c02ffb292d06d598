/*
 * Shows the document's windows as items under one root and runs the tree's commands on them.
 * Insert and delete do not touch the list themselves: they edit the document, and the model's
 * signals come back here to add or free the item. Items are matched to windows by uid, and a
 * canvas is built when CanvasOf first needs it. A label edit runs through edit, commitData,
 * EndLabelEdit and closeEditor, which share editing_, checkingLabel_, commitSeen_ and
 * restartEdit_; a refused name opens the editor again. The root must exist before windows are
 * listed, since without it the list slots return at once.
 */
#include "editor/tree_view.h"

#include "editor/design_canvas.h"
#include "editor/model/edits.h"
#include "editor/editor_frame.h"
#include "editor/property_dialogs.h"
#include "editor/quillo_doc.h"
#include "editor/tab_order.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "runtime/wnd/test_command.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/names.h"
#include "skin/skin_check.h"
#include "skin/paths.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

namespace {

// The type tag is what makes the static_cast in asWindowItem valid, so an item of another class
// must not be given this value.
constexpr int kWindowItemType = QTreeWidgetItem::UserType + 1;

const QString kDuplicateName = QStringLiteral("The window is already exist, please input a new name");
const QString kEmptyName = QStringLiteral("The window name cann't be empty, please input a new name");
const QString kDeleteQuestion = QStringLiteral("Do you want to delete the window?");
const QString kNoSkinText = QStringLiteral("Please new a skin from \"File\" menu first!");

// A window item owns its canvas: deleting the item (one by one or by clearing the tree)
// frees the canvas, after the watch view has let go of it.
class CWindowItem : public QTreeWidgetItem {
public:
    // The item starts outside the tree; whoever creates it must insert it. Items are not editable
    // by default, so without the flag the label edit would not open.
    CWindowItem(CWndTreeView* tree, editor::ItemUid window, const QString& text)
        : QTreeWidgetItem(kWindowItemType), tree_(tree), uid(window)
    {
        setText(0, text);
        setFlags(flags() | Qt::ItemIsEditable);
    }
    // While the tree lives, OnDeleteItem does the clean-up, because it can also reach the watch
    // view and the open label edit. With the tree gone there is just the canvas to free.
    ~CWindowItem() override
    {
        if (tree_)
            tree_->OnDeleteItem(this);
        else if (canvas)
            delete canvas.data();
    }

    QPointer<CWndTreeView> tree_;
    // Null until the canvas is first built, and null again by itself if the canvas is destroyed
    // elsewhere.
    QPointer<CDesignCanvas> canvas;
    editor::ItemUid uid;
};

// Gives null for a null item and for one of another type, such as the root, so callers can pass a
// selection straight in.
CWindowItem* asWindowItem(QTreeWidgetItem* item)
{
    return item && item->type() == kWindowItemType ? static_cast<CWindowItem*>(item) : nullptr;
}
const CWindowItem* asWindowItem(const QTreeWidgetItem* item)
{
    return item && item->type() == kWindowItemType ? static_cast<const CWindowItem*>(item) : nullptr;
}

}  // namespace

// Without a document the tree is set up but connected to nothing. With one, the model's signals
// keep the items in step, whichever command caused the change.
CWndTreeView::CWndTreeView(CQuilloDoc* doc, QWidget* parent) : QTreeWidget(parent), doc_(doc)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);  // lines and buttons at the root
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click is left out on purpose of these triggers: it shows the window's canvas. A
    // name is edited by a click on the selected item or by the platform's edit key.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setExpandsOnDoubleClick(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    if (!doc_)
        return;
    doc_->SetTreeView(this);
    const editor::SkinDocument* model = &doc_->Model();
    connect(model, &editor::SkinDocument::aboutToReset, this, &CWndTreeView::DropWindowItems);
    connect(model, &editor::SkinDocument::reset, this, &CWndTreeView::ListModelWindows);
    connect(model, &editor::SkinDocument::windowInserted, this, &CWndTreeView::OnWindowInserted);
    connect(model, &editor::SkinDocument::windowAboutToBeRemoved, this, &CWndTreeView::OnWindowAboutToBeRemoved);
    connect(model, &editor::SkinDocument::windowRenamed, this, &CWndTreeView::OnWindowRenamed);
}

// Reads the name through doc_ without a check, so it needs a document. The new item belongs to the
// caller until it is inserted.
QTreeWidgetItem* CWndTreeView::NewWindowItem(editor::ItemUid window)
{
    return new CWindowItem(this, window, doc_->Model().Name(window));
}

void CWndTreeView::DropWindowItems()
{
    // While the records they show are still there; taken out at once, then freed with their canvases.
    if (QTreeWidgetItem* root = RootItem())
        qDeleteAll(root->takeChildren());
}

// Rebuilds the list from the model. Dropping the items again costs nothing after aboutToReset, and
// it keeps a call without that signal from listing each window twice.
void CWndTreeView::ListModelWindows()
{
    QTreeWidgetItem* root = RootItem();
    if (!root)
        return;
    DropWindowItems();
    QList<QTreeWidgetItem*> items;
    const std::vector<editor::ItemUid> windows = doc_->Model().WindowIds();
    items.reserve(qsizetype(windows.size()));
    for (const editor::ItemUid window : windows)
        items << NewWindowItem(window);
    root->addChildren(items);  // one insertion for the whole list
}

void CWndTreeView::OnWindowInserted(editor::ItemUid window, int index)
{
    QTreeWidgetItem* root = RootItem();
    if (!root)
        return;
    // Window items come first under the root, in model order.
    const QList<QTreeWidgetItem*> windows = WindowItems();
    // The model's index counts windows, the tree's counts children, so the position is taken from
    // the window item now at that index. With windows A, B, C, index 1 inserts before B; index 3
    // or -1 falls outside the list and appends at the end.
    const int at = index < 0 || index >= windows.size() ? root->childCount() : root->indexOfChild(windows[index]);
    root->insertChild(at, NewWindowItem(window));
    root->setExpanded(true);
}

// The signal comes before the model drops the window. BuiltCanvasOf is used so that a window never
// opened does not get a canvas built just to be deleted.
void CWndTreeView::OnWindowAboutToBeRemoved(editor::ItemUid window)
{
    QTreeWidgetItem* item = WindowItemOf(window);
    if (!item)
        return;
    if (CDesignCanvas* canvas = BuiltCanvasOf(item))
        canvas->CloseTestWindow();
    delete item;  // frees the canvas
}

// The text comes from the model, so a rename from the label, from the properties or from the
// history ends with the same label and canvas title.
void CWndTreeView::OnWindowRenamed(editor::ItemUid window)
{
    QTreeWidgetItem* item = WindowItemOf(window);
    if (!item)
        return;
    const QString name = doc_->Model().Name(window);
    item->setText(0, name);
    if (CDesignCanvas* canvas = BuiltCanvasOf(item))
        canvas->setWindowTitle(name);
}

CWndTreeView::~CWndTreeView()
{
    // No test window outlives the editor; then the canvases go with their items.
    if (doc_)
        doc_->CloseTestWindows();
    // Cleared here and not left to the base class: the items' destructors call OnDeleteItem, which
    // uses editing_ and doc_, and those members are gone by the time the base destructor runs.
    clear();
}

QTreeWidgetItem* CWndTreeView::RootItem() const { return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr; }

QTreeWidgetItem* CWndTreeView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

bool CWndTreeView::IsWindowItem(const QTreeWidgetItem* item) { return asWindowItem(item) != nullptr; }

// Builds the canvas on first demand, so merely asking can create widgets; use BuiltCanvasOf where
// that is unwanted. The result can be null, for the root or without a document, and callers must
// test it.
CDesignCanvas* CWndTreeView::CanvasOf(const QTreeWidgetItem* item)
{
    const CWindowItem* w = asWindowItem(item);
    if (!w)
        return nullptr;
    // The const_cast is needed because BuildWindow takes an item it may change, while callers here
    // hold a const one.
    if (!w->canvas && w->tree_ && w->tree_->doc_)
        return w->tree_->doc_->BuildWindow(const_cast<CWindowItem*>(w));
    return w->canvas.data();
}

CDesignCanvas* CWndTreeView::BuiltCanvasOf(const QTreeWidgetItem* item)
{
    const CWindowItem* w = asWindowItem(item);
    return w ? w->canvas.data() : nullptr;
}

// From here on the canvas is the item's: it is deleted along with the item.
void CWndTreeView::SetCanvas(QTreeWidgetItem* windowItem, CDesignCanvas* canvas)
{
    if (CWindowItem* w = asWindowItem(windowItem))
        w->canvas = canvas;
}

// Children of other types are skipped, so a position in this list is a window's position and not
// always its child index under the root.
QList<QTreeWidgetItem*> CWndTreeView::WindowItems() const
{
    QList<QTreeWidgetItem*> items;
    if (QTreeWidgetItem* root = RootItem()) {
        items.reserve(root->childCount());
        for (int i = 0; i < root->childCount(); ++i)
            if (IsWindowItem(root->child(i)))
                items << root->child(i);
    }
    return items;
}

// Returns 0 when the item is null or no window.
editor::ItemUid CWndTreeView::WindowUidOf(const QTreeWidgetItem* item)
{
    const CWindowItem* w = asWindowItem(item);
    return w ? w->uid : 0;
}

// Matches by uid and not by label, so it still finds the window after a rename or a change of
// order.
QTreeWidgetItem* CWndTreeView::WindowItemOf(editor::ItemUid uid) const
{
    for (QTreeWidgetItem* item : WindowItems())
        if (WindowUidOf(item) == uid)
            return item;
    return nullptr;
}

QTreeWidgetItem* CWndTreeView::ItemOfCanvas(const CDesignCanvas* canvas) const
{
    if (!canvas)
        return nullptr;
    for (QTreeWidgetItem* item : WindowItems())
        if (BuiltCanvasOf(item) == canvas)  // a canvas asked about is built; build no other
            return item;
    return nullptr;
}

// Called from the item's destructor, whose body runs while the CWindowItem members are still
// alive; that is why the cast and the canvas pointer can be used here.
void CWndTreeView::OnDeleteItem(QTreeWidgetItem* item)
{
    // Its label edit, if open, ends with it: the edit's end comes while the item is taken out
    // of the tree, when it is no window item any more.
    if (editing_.isValid() && itemFromIndex(editing_) == item)
        editing_ = QPersistentModelIndex();
    CWindowItem* w = asWindowItem(item);
    if (!w || !w->canvas)
        return;
    CDesignCanvas* canvas = w->canvas.data();
    // The watch view must switch away before the delete, or it would go on showing a canvas that
    // no longer exists. A view showing another canvas is left alone.
    if (doc_ && doc_->WatchView() && doc_->WatchView()->CurrentCanvas() == canvas)
        doc_->WatchView()->ShowCanvas(nullptr);
    delete canvas;  // its control items first, then its test window
    w->canvas = nullptr;
}

QAction* CWndTreeView::MakeAction(QMenu* menu, int id, const QString& text)
{
    QAction* action = menu->addAction(text);
    // The command's id is kept as decimal text in the object name, so an action can be looked up
    // by id whatever its caption says.
    action->setObjectName(QString::number(id));
    return action;
}

// Returns null when nothing is selected; otherwise the caller deletes the menu, and its actions go
// with it. The root offers Insert Window, plus Find in HD once the document has a path; other
// items get the window commands.
QMenu* CWndTreeView::BuildContextMenu()
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setTitle(QStringLiteral("OnResourceItem"));
    const bool isRoot = item == RootItem();

    connect(MakeAction(menu, kInsertWindow, QStringLiteral("Insert Window")), &QAction::triggered, this,
            &CWndTreeView::OnInsertWindow);
    if (!isRoot) {
        connect(MakeAction(menu, kDelete, QStringLiteral("Delete")), &QAction::triggered, this,
                &CWndTreeView::OnDeleteWindow);
    } else if (doc_ && doc_->HasPath()) {
        connect(MakeAction(menu, kFindInHd, QStringLiteral("Find in HD")), &QAction::triggered, this,
                &CWndTreeView::OnFindInHd);
    }
    if (!isRoot) {
        menu->addSeparator();
        QAction* tab = MakeAction(menu, kTabOrder, QStringLiteral("Tab Order"));
        tab->setStatusTip(QStringLiteral("Set the order of controls within the window."));
        connect(tab, &QAction::triggered, this, &CWndTreeView::OnTabOrder);
        connect(MakeAction(menu, kTest, QStringLiteral("Test")), &QAction::triggered, this, &CWndTreeView::OnTest);
        connect(MakeAction(menu, kProperties, QStringLiteral("Properties")), &QAction::triggered, this,
                &CWndTreeView::OnProperties);
    }
    return menu;
}

void CWndTreeView::mousePressEvent(QMouseEvent* event)
{
    // A right press is not passed to the base class. The selection set here is what
    // BuildContextMenu reads afterwards, so a press on empty space leads to no menu.
    if (event->button() == Qt::RightButton) {
        // The item under the cursor becomes the selected one; a miss clears the selection.
        QTreeWidgetItem* hit = itemAt(event->position().toPoint());
        if (hit) {
            setCurrentItem(hit);
        } else {
            clearSelection();
        }
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CWndTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class goes first, so selection and expansion are settled before the other views are
    // told to update.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && doc_)
        doc_->UpdateAllViews(this);
}

void CWndTreeView::keyPressEvent(QKeyEvent* event)
{
    // Enter shows the chosen window's canvas, as a double-click does, so the editor can be
    // used from the keyboard. While a name is edited, Enter belongs to the edit.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != QAbstractItemView::EditingState && SelectedItem() && doc_) {
        doc_->UpdateAllViews(this);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CWndTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = BuildContextMenu();
    if (!menu)
        return;
    // exec returns after the menu has closed, and a chosen command runs inside it, so the menu can
    // be deleted on the next line.
    menu->exec(event->globalPos() + QPoint(5, 0));
    delete menu;
}

void CWndTreeView::OnInsertWindow()
{
    if (!doc_ || !RootItem())
        return;
    const QString name = platform::ToQString(skin::NextWindowName());
    editor::WindowEntry window;
    // The uid is fixed before the edit because it is the one way to find the item afterwards: the
    // item is made by OnWindowInserted during the edit, not here. The index equals the window
    // count, so with three windows the new one gets index 3 and goes last.
    window.uid = editor::NextUid();
    window.index = doc_->Model().WindowCount();
    window.fields.IDs = platform::ToU16(name);
    if (!editor::EditInsertWindow(*doc_, QStringLiteral("Insert Window ") + name, window))
        return;
    QTreeWidgetItem* item = WindowItemOf(window.uid);
    if (!item)
        return;
    // Built now, while nothing else is going on: the label edit's end may come in the middle
    // of a focus change, no time to create widgets.
    CanvasOf(item);
    setCurrentItem(item);
    editItem(item, 0);
}

void CWndTreeView::OnDeleteWindow()
{
    if (!doc_)
        return;
    if (platform::ShowMessage(kDeleteQuestion, platform::MessageButtons::YesNo, platform::MessageIcon::Question,
                              this) != platform::MessageAnswer::Yes)
        return;
    // The selection is read after the answer, so no item pointer is held while the message box
    // runs its event loop. The root is refused by the next check.
    QTreeWidgetItem* item = SelectedItem();
    if (!IsWindowItem(item))
        return;
    // The window and its controls come back on undo.
    const editor::ItemUid uid = WindowUidOf(item);
    // The step's text takes the name while the model still has the window. The item is deleted
    // during this call, through OnWindowAboutToBeRemoved, and must not be used after it.
    editor::EditRemoveWindow(*doc_, QStringLiteral("Delete Window ") + doc_->Model().Name(uid), uid);
}

void CWndTreeView::OnFindInHd()
{
    if (!doc_ || !doc_->HasPath())
        return;
    const QString folder = QFileInfo(doc_->PathName()).absolutePath();
    if (!platform::ShellOpenFolder(folder))
        platform::ShowMessage(platform::ShellOpenFailedMessage(QDir::toNativeSeparators(folder)),
                              platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
}

void CWndTreeView::OnProperties()
{
    QTreeWidgetItem* item = SelectedItem();
    CDesignCanvas* canvas = CanvasOf(item);
    editor::PropertyDialogs* dialogs = doc_ ? doc_->PropertyDialogs() : nullptr;
    if (!canvas || !dialogs)
        return;
    const editor::ItemUid uid = WindowUidOf(item);
    // The dialog works on a copy; OK makes the copy the window's fields in one step.
    skin::WindowRecord working;
    working.CopyFieldsFrom(canvas->Record());
    // The window's own name is left out, so keeping it does not look like a clash with another
    // window.
    QStringList others;
    for (QTreeWidgetItem* other : WindowItems())
        if (other != item)
            others << other->text(0);
    if (!dialogs->EditWindow(doc_->DialogParent(), working, others, platform::ToQString(skin::SkinFilePath())))
        return;
    // Built after the dialog, so it carries the new name: a window renamed from A to B is recorded
    // as "Window Properties B".
    const QString text = QStringLiteral("Window Properties ") + platform::ToQString(working.IDs);
    if (!editor::EditWindowFields(*doc_, text, uid, working)) {
        canvas->ReloadBackground();  // the same name, but the file may have changed
        editor::EditUnchanged(*doc_, text);
    }
}

void CWndTreeView::OnTabOrder()
{
    CDesignCanvas* canvas = CanvasOf(SelectedItem());
    if (canvas && doc_)
        editor::RunTabOrder(*canvas, doc_->DialogParent());
}

// Gives kTestNotRun when no window is selected or there is no document; otherwise the result is
// that of the test command.
int CWndTreeView::OnTest()
{
    QTreeWidgetItem* item = SelectedItem();
    CDesignCanvas* canvas = CanvasOf(item);
    if (!canvas || !doc_)
        return runtime::kTestNotRun;
    runtime::TestCommandDocument document;
    document.modified = doc_->IsModified();
    document.hasPath = doc_->HasPath();
    // The callback holds the document pointer itself, not this tree.
    document.save = [doc = doc_] { return doc->FileSave(); };
    // The save may rename nothing, but it rebuilds SkinModel, which the test window reads.
    return runtime::RunTestCommand(canvas->TestWnd(), item->text(0), document);
}

// True lets the label edit end, false asks for it to be opened again. A null newText means the
// edit was cancelled, and the item's present text is checked instead. The checks run before
// anything is changed, so a refused name leaves both item and model as they were.
bool CWndTreeView::EndLabelEdit(QTreeWidgetItem* item, const QString* newText)
{
    QTreeWidgetItem* root = RootItem();
    if (!item || !root)
        return true;
    const QString text = newText ? *newText : item->text(0);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* other = root->child(i);
        // The comparison is exact and case-sensitive: "Main" and "main" count as two names.
        if (other != item && other->text(0) == text) {
            platform::ShowMessage(kDuplicateName, platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
            return false;
        }
    }
    if (text.isEmpty()) {
        platform::ShowMessage(kEmptyName, platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        return false;
    }
    // The name becomes a #define in Resource.h and heads the window's sections in the skin
    // file. A name a skin already holds stays as it is.
    if (text != item->text(0) && !skin::IsCIdentifier(platform::ToU16(text))) {
        platform::ShowMessage(platform::ToQString(skin::NotAnIdentifierMessage(platform::ToU16(text))),
                              platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        return false;
    }
    if (text != item->text(0) && text.size() > skin::kMaxWindowNameUnits) {
        platform::ShowMessage(platform::ToQString(skin::WindowNameTooLongMessage()), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning, this);
        return false;
    }
    setCurrentItem(item);
    // The checks above compare with the old label, so it may change no earlier than here. The root
    // has no window in the model, and for it this line is the whole rename.
    item->setText(0, text);
    if (doc_ && IsWindowItem(item)) {
        if (const skin::WindowFields* fields = doc_->Model().Fields(WindowUidOf(item))) {
            // The edit takes a full set of fields, so the current ones are copied and the name
            // alone is replaced; the window's other properties stay.
            skin::WindowFields renamed = *fields;
            renamed.IDs = platform::ToU16(text);
            editor::EditWindowFields(*doc_, QStringLiteral("Rename Window ") + text, WindowUidOf(item), renamed);
        }
        doc_->UpdateAllViews(nullptr);
    }
    return true;
}

bool CWndTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A request the base class turns down must leave editing_ alone, since another label may be
    // open at that moment. After one it accepts, the editor widget may still be a moment away,
    // which is why FinishNameEdit looks for the widget as well.
    if (!QTreeWidget::edit(index, trigger, event))
        return false;
    editing_ = index;
    return true;
}

// The persistent index turns invalid when its row is removed, so this gives null where a stored
// item pointer would dangle.
QTreeWidgetItem* CWndTreeView::EditedItem() const { return editing_.isValid() ? itemFromIndex(editing_) : nullptr; }

// For a line edit the base class is not called: the text reaches the item through EndLabelEdit,
// after the checks. The verdict is left in commitSeen_ and restartEdit_ for closeEditor, which
// follows.
void CWndTreeView::commitData(QWidget* editor)
{
    if (checkingLabel_)
        return;  // a message box of the check took the focus away; the check decides
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QTreeWidget::commitData(editor);
        return;
    }
    QTreeWidgetItem* item = EditedItem();
    if (!item)
        return;  // the item went while its name was open (an undo took it): nothing to name
    const QString text = line->text();
    checkingLabel_ = true;
    const bool taken = EndLabelEdit(item, &text);
    checkingLabel_ = false;
    commitSeen_ = true;
    restartEdit_ = !taken;
}

// Settles an open name from outside the edit. True means that no name was open or that it was
// taken; false means that it was refused or that its message is still up.
bool CWndTreeView::FinishNameEdit()
{
    if (checkingLabel_)
        return false;  // a message of the check is up: the name is not settled
    QWidget* editor = editing_.isValid() ? indexWidget(editing_) : nullptr;
    if (!editor)
        return true;
    commitData(editor);
    // Read before closeEditor, which resets the flag. With an empty text, commitData sets
    // restartEdit_, taken becomes false, closeEditor opens the label again and the caller gets
    // false.
    const bool taken = !restartEdit_;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return taken;
}

void CWndTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor must stay open while a check's message box is up, because the code that began the
    // check closes it afterwards.
    if (checkingLabel_)
        return;
    QTreeWidgetItem* item = EditedItem();
    if (!commitSeen_ && item) {
        // Cancelled: the item's current text goes through the same checks.
        checkingLabel_ = true;
        restartEdit_ = !EndLabelEdit(item, nullptr);
        checkingLabel_ = false;
    }
    // State is copied and cleared before the base class closes the editor and before editItem,
    // which goes through edit and sets editing_ anew; clearing later would wipe the new edit's
    // index.
    const bool restart = restartEdit_;
    commitSeen_ = false;
    restartEdit_ = false;
    editing_ = QPersistentModelIndex();
    // Hints to edit the next or previous item become NoHint, so Tab ends the edit and does not
    // open the neighbouring window's name.
    QTreeWidget::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache ? hint
                                                                                     : QAbstractItemDelegate::NoHint);
    if (restart && item)
        editItem(item, 0);
}

// A repaint is enough, because the items themselves follow the model's signals.
void CWndTreeView::OnUpdate(QObject*) { viewport()->update(); }

// Until the document has a path the hint is painted in place of the tree; items may exist then but
// are not drawn. Painting goes to the viewport, as a scroll area's content does.
void CWndTreeView::paintEvent(QPaintEvent* event)
{
    if (doc_ && doc_->HasPath()) {
        QTreeWidget::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(212, 208, 200));
    painter.drawText(viewport()->rect(), Qt::TextWordWrap, kNoSkinText);
}

void CWndTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // The hint wraps to the width, so a new size moves text all over the viewport, and repainting
    // just the newly exposed strip would leave old lines behind.
    viewport()->update();
}
