#include "editor/quillo_doc.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "skin/encodings.h"
#include "skin/input_check.h"
#include "skin/kinds.h"
#include "skin/names.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <unordered_map>

namespace {

const QString kSaveChanges = QStringLiteral("Save changes to %1?");
const QString kOpenFailed = QStringLiteral("Failed to open document \"%1\".");
const QString kSaveFailed = QStringLiteral("Failed to save document \"%1\".");
const QString kChangedOnDisk = QStringLiteral(
    "%1 has been changed by another program since it was opened or saved here.\n"
    "Replace it with the skin as edited here, and lose those changes?");
const QString kImagesNotCopied = QStringLiteral("These images could not be copied into %1:\n%2");
const QString kInvalidRect = QStringLiteral("The control's RECT is invalid(%1, %2, %3, %4), its IDs is %5");

}  // namespace

CQuilloDoc::CQuilloDoc(QObject* parent) : QObject(parent), title_(kUntitledTitle)
{
    // Both signals are needed: an undo or redo can move the index without changing whether the
    // stack is clean, and setClean can change that without moving the index.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { RefreshModified(); });
    connect(&undo_, &QUndoStack::indexChanged, this, [this] { RefreshModified(); });
    // What the skin core has to tell the user arrives here.
    skin::SetMessageCallback([](const std::u16string& text) {
        platform::ShowMessage(platform::ToQString(text), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    });
}

// Takes the message callback out again, so the skin core no longer shows messages through it once
// the document is gone.
CQuilloDoc::~CQuilloDoc() { skin::SetMessageCallback({}); }

void CQuilloDoc::SetTreeView(CWndTreeView* tree) { tree_ = tree; }

void CQuilloDoc::SetWatchView(CWndWatchView* watch) { watch_ = watch; }

CWndTreeView* CQuilloDoc::TreeView() const { return tree_.data(); }

CWndWatchView* CQuilloDoc::WatchView() const { return watch_.data(); }

QWidget* CQuilloDoc::DialogParent() const { return frame_ ? frame_->FrameWidget() : nullptr; }

void CQuilloDoc::SetPathName(const QString& path, bool addToRecent)
{
    const QFileInfo info(path);
    path_ = info.absoluteFilePath();
    SetTitle(info.fileName());
    if (addToRecent)
        AddToRecent(path_);
    emit pathChanged(path_);
    if (tree_)
        tree_->OnUpdate(nullptr);
}

void CQuilloDoc::AddToRecent(const QString& path)
{
    if (!recent_)
        return;
    recent_->Add(path);
    emit recentFilesChanged();
}

// Sends titleChanged even when the text is the same. SetModifiedFlag and RefreshModified rely on
// that to announce the title again after modified_ has its new value.
void CQuilloDoc::SetTitle(const QString& title)
{
    title_ = title;
    emit titleChanged(title_);
}

// The explicit mark is stored before setClean, because setClean can send cleanChanged and so run
// RefreshModified at once. With a dirty stack and modified_ true, clearing the flag lets
// RefreshModified set modified_ and send modifiedChanged; changed is then false here, so the
// signal goes out once. With a clean stack setClean sends nothing and this method does it.
void CQuilloDoc::SetModifiedFlag(bool modified)
{
    markedModified_ = modified;
    if (!modified)
        undo_.setClean();
    const bool changed = modified_ != modified;
    modified_ = modified;
    SetTitle(title_);
    if (changed)
        emit modifiedChanged(modified_);
}

void CQuilloDoc::RefreshModified()
{
    // Undoing back to the saved step clears the state only if the document was not also marked by
    // hand.
    const bool modified = markedModified_ || !undo_.isClean();
    if (modified == modified_)
        return;
    modified_ = modified;
    SetTitle(title_);
    emit modifiedChanged(modified_);
}

// --- File commands ---------------------------------------------------------------------------

bool CQuilloDoc::SaveModified()
{
    // True means that the caller may go on, not that something was saved: it is also the answer
    // for an unmodified document and for No.
    if (!modified_)
        return true;
    const QString name = path_.isEmpty() ? title_ : path_;
    switch (platform::ShowMessage(kSaveChanges.arg(name), platform::MessageButtons::YesNoCancel,
                                  platform::MessageIcon::Question, DialogParent())) {
    case platform::MessageAnswer::Yes: return FileSave();
    case platform::MessageAnswer::No: return true;
    // Cancel stops the command that asked.
    default: return false;
    }
}

bool CQuilloDoc::DoSave(const QString& path, bool replace)
{
    // A window inserted a moment ago holds the proposed name until its edit ends, and that
    // name may be taken: the file would get two windows of one name.
    if (CWndTreeView* tree = TreeView(); tree && !tree->FinishNameEdit())
        return false;
    QString target = path;
    if (target.isEmpty()) {
        QString proposal = path_;
        if (proposal.isEmpty()) {
            proposal = title_;
            if (!proposal.endsWith(kExtension, Qt::CaseInsensitive))
                proposal += kExtension;
        }
        const std::optional<QString> chosen = platform::PromptSaveFile(
            DialogParent(), QStringLiteral("Save As"), proposal, kFilter, kExtension.mid(1));
        if (!chosen || chosen->isEmpty())
            return false;
        target = *chosen;
        if (QFileInfo(target).suffix().isEmpty())
            target += kExtension;
    }
    if (!path.isEmpty() && !MayReplaceOwnFile(target))
        return false;  // the file stays as the other program left it; the edits stay unsaved
    if (!OnSaveDocument(target)) {
        platform::ShowMessage(kSaveFailed.arg(QFileInfo(target).absoluteFilePath()), platform::MessageButtons::Ok,
                              platform::MessageIcon::Error, DialogParent());
        return false;
    }
    if (replace) {
        SetPathName(target);
        RememberDiskState();
    }
    return true;
}

std::optional<skin::FileStamp> CQuilloDoc::StampOfPath(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return skin::StampOf(skin::ToFsPath(platform::ToU16(path)));
}

bool CQuilloDoc::MayReplaceOwnFile(const QString& target)
{
    if (path_.isEmpty() || !diskStamp_ || QFileInfo(target).absoluteFilePath() != path_)
        return true;
    const std::optional<skin::FileStamp> now = StampOfPath(path_);
    if (!now || *now == *diskStamp_)
        return true;  // gone (nothing to lose) or as we left it
    return platform::ShowMessage(kChangedOnDisk.arg(QDir::toNativeSeparators(path_)), platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Warning, DialogParent()) == platform::MessageAnswer::Yes;
}

bool CQuilloDoc::FileSave()
{
    // A document without a path, or whose file is read-only, goes to the Save As prompt. A file
    // that has disappeared does not count as read-only and is written again at its old path.
    const QFileInfo info(path_);
    if (path_.isEmpty() || (info.exists() && !info.isWritable()))
        return DoSave(QString());
    return DoSave(path_);
}

bool CQuilloDoc::FileSaveAs() { return DoSave(QString()); }

bool CQuilloDoc::FileNew()
{
    if (!SaveModified())
        return false;
    if (!OnNewDocument())
        return false;
    InitialUpdateViews();
    return true;
}

bool CQuilloDoc::FileOpen()
{
    const QString folder = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
    const std::optional<QString> chosen =
        platform::PromptOpenFile(DialogParent(), QStringLiteral("Open"), folder, kFilter);
    if (!chosen || chosen->isEmpty())
        return false;
    return OpenDocumentFile(*chosen);
}

bool CQuilloDoc::OpenDocumentFile(const QString& path)
{
    if (!SaveModified())
        return false;
    if (!OnOpenDocument(path))
        return false;
    InitialUpdateViews();
    return true;
}

bool CQuilloDoc::OpenRecentFile(int index)
{
    if (!recent_ || index < 0 || index >= recent_->files().size())
        return false;
    if (!SaveModified())
        return false;
    const QString path = recent_->files()[index];
    if (!OnOpenDocument(path)) {
        // A failed open returns before SetPathName can touch the recent list, so index still names
        // the entry just tried.
        recent_->Remove(index);
        emit recentFilesChanged();
        return false;
    }
    InitialUpdateViews();
    return true;
}

bool CQuilloDoc::NewSkin()
{
    if (!SaveModified())
        return false;
    // The new skin always gets a file of its own: the open skin, its path and its files stay
    // exactly as they are until the empty skin has been written there.
    const QString folder = path_.isEmpty() ? QDir::currentPath() : QFileInfo(path_).absolutePath();
    const std::optional<QString> chosen = platform::PromptSaveFile(
        DialogParent(), QStringLiteral("New Skin"), QDir(folder).filePath(kNewSkinFileName), kFilter,
        kExtension.mid(1));
    if (!chosen || chosen->isEmpty())
        return false;
    QString target = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo(target).suffix().isEmpty())
        target += kExtension;
    const std::u16string path = platform::ToU16(target);
    if (skin::WriteSkinFile(path, skin::SkinSnapshot{}) == skin::WriteResult::SkinFileFailed) {
        platform::ShowMessage(kSaveFailed.arg(QDir::toNativeSeparators(target)), platform::MessageButtons::Ok,
                              platform::MessageIcon::Error, DialogParent());
        return false;
    }
    ResetTree();
    skin::SetSkinFilePath(path);
    skin::ClearSkinModel();
    skin::ReadSkinFile();
    SetPathName(target);
    RememberDiskState();
    SetModifiedFlag(false);
    UpdateAllViews(nullptr);
    return true;
}

// --- the document's own steps ----------------------------------------------------------------

bool CQuilloDoc::OnNewDocument()
{
    undo_.clear();
    path_.clear();
    diskStamp_.reset();
    SetModifiedFlag(false);
    SetTitle(kUntitledTitle);
    emit pathChanged(path_);
    HoldPendingRecords();  // the tree stays as it is
    skin::ClearSkinModel();
    skin::OpenSkinFile(u"", true);
    UpdateAllViews(nullptr);
    return true;
}

void CQuilloDoc::ReportOpenFailure(const QString& path)
{
    platform::ShowMessage(kOpenFailed.arg(QDir::toNativeSeparators(path)), platform::MessageButtons::Ok,
                          platform::MessageIcon::Error, DialogParent());
}

bool CQuilloDoc::OnOpenDocument(const QString& path)
{
    // Missing, a folder, a device or pipe, unreadable, not UTF-16: said as every front end says it.
    const skin::InputVerdict verdict = skin::CheckInputFile(QFile::encodeName(path).toStdString());
    openExitCode_ = verdict.exitCode;
    if (!verdict.ok()) {
        platform::ShowMessage(QString::fromStdString(verdict.message), platform::MessageButtons::Ok,
                              verdict.fault == skin::InputFault::NotUnicode ? platform::MessageIcon::Warning
                                                                            : platform::MessageIcon::Error,
                              DialogParent());
        return false;  // the skin that was open stays as it was
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The read replaces SkinModel; what the open skin reads through to stays until it goes.
    HoldPendingRecords();
    // Taken before the read: a change that comes while reading is then noticed at the next save.
    const std::optional<skin::FileStamp> stamp = StampOfPath(absolute);
    const int result = skin::OpenSkinFile(platform::ToU16(absolute), true);
    if (result == skin::kOpenNotUnicode) {
        openExitCode_ = 2;
        return false;  // the core has said why
    }
    if (result != skin::kOpenOk) {
        openExitCode_ = 1;
        ReportOpenFailure(path);
        return false;
    }
    SetPathName(absolute);
    diskStamp_ = stamp;
    ResetTree();
    BuildEditingLayer();
    SetModifiedFlag(false);
    return true;
}

// Builds lists that run parallel to the skin's windows: entry i of windowItems, canvases and items
// belongs to out.skin[i]. Places stay null where there is no tree item, no built canvas or no
// control item, so a reader has to test each one.
CQuilloDoc::EditingLayerSnapshot CQuilloDoc::SnapshotEditingLayer() const
{
    EditingLayerSnapshot out;
    out.skin = model_.Snapshot();
    const std::vector<editor::ItemUid> windows = model_.WindowIds();
    out.windowItems.assign(windows.size(), nullptr);
    out.canvases.assign(windows.size(), nullptr);
    out.items.resize(windows.size());
    std::unordered_map<editor::ItemUid, QTreeWidgetItem*> items;
    if (tree_)
        for (QTreeWidgetItem* item : tree_->WindowItems())
            items.emplace(CWndTreeView::WindowUidOf(item), item);
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto found = items.find(windows[i]);
        out.windowItems[i] = found == items.end() ? nullptr : found->second;
        CDesignCanvas* canvas = CWndTreeView::BuiltCanvasOf(out.windowItems[i]);
        out.canvases[i] = canvas;
        out.items[i].assign(out.skin[i].controls.size(), nullptr);
        if (!canvas)
            continue;
        const std::vector<CControlItem*>& shown = canvas->Items();
        // Bounded by both lengths, as the canvas may show a different number of items than the
        // snapshot has controls.
        for (size_t c = 0; c < shown.size() && c < out.items[i].size(); ++c)
            out.items[i][c] = shown[c];
    }
    return out;
}

void CQuilloDoc::SetLiveGesture(CDesignCanvas* canvas) { liveGesture_ = canvas; }

void CQuilloDoc::EndLiveGesture()
{
    if (CDesignCanvas* canvas = liveGesture_)
        canvas->CancelGesture();
    liveGesture_ = nullptr;
}

bool CQuilloDoc::OnSaveDocument(const QString& path)
{
    EndLiveGesture();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const skin::SkinSnapshot snapshot = model_.Snapshot();
    const std::u16string target = platform::ToU16(absolute);
    const std::u16string oldFolder = skin::SkinFolder();
    std::vector<std::u16string> uncopied;
    if (skin::WriteSkinFile(target, snapshot, oldFolder, &uncopied) == skin::WriteResult::SkinFileFailed)
        return false;
    // The skin as saved is what the test window and the next open see.
    skin::SetSkinFilePath(target);
    skin::SkinModel readBack;
    skin::ReadSkinFileInto(skin::ToFsPath(target), readBack);
    AdoptReadBack(std::move(readBack));
    SetModifiedFlag(false);
    if (!uncopied.empty()) {
        QStringList names;
        for (const std::u16string& name : uncopied)
            names << platform::ToQString(name);
        platform::ShowMessage(kImagesNotCopied.arg(QDir::toNativeSeparators(QFileInfo(absolute).absolutePath()),
                                                   names.join(QLatin1Char('\n'))),
                              platform::MessageButtons::Ok, platform::MessageIcon::Warning, DialogParent());
    }
    // In another folder the canvases show what that folder holds, as the test window will.
    if (skin::SkinFolder() != oldFolder && tree_)
        for (QTreeWidgetItem* item : tree_->WindowItems())
            if (CDesignCanvas* canvas = CWndTreeView::BuiltCanvasOf(item))
                canvas->ReloadBackground();
    return true;
}

// Moves the global model into heldRecords_ when windows may still read from it, and puts an empty
// one in its place. The windows keep plain record pointers, so this relies on the move leaving
// each record at its address. The flag is then cleared, so a second call before the next load
// holds nothing more.
void CQuilloDoc::HoldPendingRecords()
{
    if (!pendingInModel_)
        return;
    heldRecords_.push_back(std::make_unique<skin::SkinModel>(std::move(skin::TheSkinModel())));
    skin::TheSkinModel() = skin::SkinModel();
    pendingInModel_ = false;
}

void CQuilloDoc::AdoptReadBack(skin::SkinModel&& fresh)
{
    // The file holds the windows in tree order, so window i of the file is window i of the
    // model, unless the read did not give them back one for one (then the model copies them).
    model_.PointAt(fresh);
    // The order matters: PointAt may copy from the old records, and both this assignment and the
    // clearing of heldRecords_ destroy them.
    skin::TheSkinModel() = std::move(fresh);
    heldRecords_.clear();
    pendingInModel_ = true;
}

// Adds an empty window at the end of the skin. The tree makes its item in answer to the model's
// signal, so the item is looked up by id afterwards and may be null. Without a root item or with
// an empty text nothing is inserted.
QTreeWidgetItem* CQuilloDoc::InsertWindowItem(const QString& text, bool editLabel)
{
    QTreeWidgetItem* root = tree_ ? tree_->RootItem() : nullptr;
    if (!root || text.isEmpty())
        return nullptr;
    editor::WindowEntry window;
    window.uid = editor::NextUid();
    window.index = model_.WindowCount();
    window.fields.IDs = platform::ToU16(text);
    model_.InsertWindow(window);
    QTreeWidgetItem* item = tree_->WindowItemOf(window.uid);
    if (item && editLabel) {
        tree_->setCurrentItem(item);
        tree_->editItem(item, 0);
    }
    return item;
}

CDesignCanvas* CQuilloDoc::CreateCanvas(QTreeWidgetItem* item, const QString& title)
{
    if (!tree_ || !watch_ || !item)
        return nullptr;
    // An item has one canvas; asking again returns the one already built.
    if (CDesignCanvas* built = CWndTreeView::BuiltCanvasOf(item))
        return built;
    auto* canvas = new CDesignCanvas(watch_, CWndTreeView::WindowUidOf(item));
    tree_->SetCanvas(item, canvas);
    canvas->Create(title);
    return canvas;
}

// Empties the document from the inside out: history, model, held records, then the tree with a new
// root. Without a tree the first steps still take place, so the model is empty in either case.
void CQuilloDoc::ResetTree()
{
    // The history names windows of the skin being emptied.
    undo_.clear();
    model_.Clear();
    // No window is left to read through to held records.
    heldRecords_.clear();
    pendingInModel_ = false;
    // The position pane must not keep a rectangle of a control that is gone.
    if (frame_)
        frame_->SetPositionText(QString());
    if (!tree_)
        return;
    tree_->clear();
    auto* root = new QTreeWidgetItem(QStringList{kRootText});
    // The root is a fixed caption, so its label must not open for editing as a window's name does.
    root->setFlags(root->flags() & ~Qt::ItemIsEditable);
    tree_->addTopLevelItem(root);
}

bool CQuilloDoc::BuildEditingLayer()
{
    if (!tree_)
        return false;
    if (!tree_->RootItem())
        ResetTree();
    QTreeWidgetItem* root = tree_->RootItem();
    // The tree lists the windows as the model announces them (a window read without a name
    // gets its item too, so saving keeps it).
    model_.Load(skin::TheSkinModel());
    // Once windows have been loaded, their records sit in the global model and must be held before
    // it is replaced. An empty skin leaves nothing to hold.
    pendingInModel_ = pendingInModel_ || model_.WindowCount() > 0;
    // Loaded controls use up their kinds' numbers now, as if every window were built at once.
    std::array<int, skin::kControlKindCount> loaded{};
    // Counted from the records read, not through ControlIds, which would make every window an own
    // copy. Three push buttons and two edits move the numbers of those kinds on by 3 and 2, so new
    // names do not start among those already used.
    for (const auto& window : skin::TheSkinModel().windows())
        for (const auto& record : window->controls)
            if (record)
                ++loaded[size_t(record->kind())];
    for (size_t k = 0; k < loaded.size(); ++k)
        skin::SkipControlNames(skin::ControlKind(k), loaded[k]);
    tree_->setCurrentItem(root);
    root->setExpanded(true);
    UpdateAllViews(nullptr);
    return true;
}

// Builds a window's canvas on first demand and returns the same one later. Asking for the control
// ids makes the window the document's own, so windows that are not opened remain uncopied.
CDesignCanvas* CQuilloDoc::BuildWindow(QTreeWidgetItem* item)
{
    if (!tree_ || !watch_ || !CWndTreeView::IsWindowItem(item))
        return CWndTreeView::BuiltCanvasOf(item);
    if (CDesignCanvas* built = CWndTreeView::BuiltCanvasOf(item))
        return built;
    const editor::ItemUid uid = CWndTreeView::WindowUidOf(item);
    if (!model_.HasWindow(uid))
        return nullptr;
    const QString name = model_.Name(uid);
    // A rectangle that cannot be drawn is said once, when its window is first built.
    const std::vector<editor::ItemUid>& controls = model_.ControlIds(uid);
    // A bad rectangle is reported but does not stop the build. The message names the control by
    // window and position: the third control of "Main" is "Main_2".
    for (size_t n = 0; n < controls.size(); ++n) {
        const skin::SkinRect rect = model_.Control(uid, controls[n])->Rect;
        if (!rect.isValid())
            platform::ShowMessage(kInvalidRect.arg(rect.left)
                                      .arg(rect.top)
                                      .arg(rect.right)
                                      .arg(rect.bottom)
                                      .arg(name + QLatin1Char('_') + QString::number(n)),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
    CDesignCanvas* canvas = CreateCanvas(item, name);
    if (!model_.Fields(uid)->BkN.empty())
        canvas->ReloadBackground();
    canvas->BuildItems();  // a window without an image still gets room to place controls
    return canvas;
}

void CQuilloDoc::CloseTestWindows()
{
    if (!tree_)
        return;
    for (QTreeWidgetItem* item : tree_->WindowItems())
        if (CDesignCanvas* canvas = CWndTreeView::BuiltCanvasOf(item))  // only a built one can test
            canvas->CloseTestWindow();
}

void CQuilloDoc::UpdateAllViews(QObject* sender)
{
    // The view that caused the change is passed over, having shown it already; a null sender
    // updates both.
    if (tree_ && sender != tree_)
        tree_->OnUpdate(sender);
    if (watch_ && sender != watch_)
        watch_->OnUpdate(sender);
}

void CQuilloDoc::InitialUpdateViews()
{
    // The watch view is set up before the tree updates, and initialUpdate goes out once both are
    // done.
    if (watch_)
        watch_->OnInitialUpdate();
    if (tree_)
        tree_->OnUpdate(nullptr);
    emit initialUpdate();
}
