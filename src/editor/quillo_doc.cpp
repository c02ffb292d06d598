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

namespace {

const QString kSaveChanges = QStringLiteral("Save changes to %1?");
const QString kOpenFailed = QStringLiteral("Failed to open document \"%1\".");
const QString kSaveFailed = QStringLiteral("Failed to save document \"%1\".");
const QString kImagesNotCopied = QStringLiteral("These images could not be copied into %1:\n%2");
const QString kInvalidRect = QStringLiteral("The control's RECT is invalid(%1, %2, %3, %4), its IDs is %5");

// The window text of a control item: the caption of the kinds that show one.
QString itemTitleOf(const skin::ControlRecord& record)
{
    const skin::Text* caption = skin::CaptionOf(record);
    return caption ? platform::ToQString(*caption) : QString();
}

void createControlItems(CDesignCanvas* canvas, const QString& windowName, const skin::WindowRecord& window)
{
    for (size_t n = 0; n < window.controls.size(); ++n) {
        if (!window.controls[n])
            continue;
        const skin::ControlRecord& record = *window.controls[n];
        skin::SkinRect rect = record.Rect;
        if (const int height = skin::DescriptorOf(record.kind()).designHeight)
            rect.bottom = rect.top + height;
        if (!rect.isValid()) {
            platform::ShowMessage(kInvalidRect.arg(rect.left)
                                      .arg(rect.top)
                                      .arg(rect.right)
                                      .arg(rect.bottom)
                                      .arg(windowName + QLatin1Char('_') + QString::number(n)),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        }
        auto* item = new CControlItem(canvas, record.kind());
        item->Create(itemTitleOf(record), rect, skin::ParseDecimal(record.IDs, skin::kLeadingNumber));
        item->AssignRecord(record);
        canvas->AppendItem(item);
    }
}

}  // namespace

CQuilloDoc::CQuilloDoc(QObject* parent) : QObject(parent), title_(kUntitledTitle)
{
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { RefreshModified(); });
    connect(&undo_, &QUndoStack::indexChanged, this, [this] { RefreshModified(); });
    // What the skin core has to tell the user arrives here.
    skin::SetMessageCallback([](const std::u16string& text) {
        platform::ShowMessage(platform::ToQString(text), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    });
}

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

void CQuilloDoc::SetTitle(const QString& title)
{
    title_ = title;
    emit titleChanged(title_);
}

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
    const bool modified = markedModified_ || !undo_.isClean();
    if (modified == modified_)
        return;
    modified_ = modified;
    SetTitle(title_);
    emit modifiedChanged(modified_);
}

void CQuilloDoc::RecordEdit(const QString& text, editor::ItemUid window, std::optional<editor::WindowState> before,
                            std::optional<editor::WindowState> after, editor::WindowEditCommand::Merge merge,
                            std::vector<editor::ItemUid> subjects)
{
    if (!before && !after)
        return;
    if (before && after && editor::SameState(*before, *after))
        return;
    undo_.push(new editor::WindowEditCommand(*this, text, window, std::move(before), std::move(after), merge,
                                             std::move(subjects)));
    RefreshModified();
}

void CQuilloDoc::RecordCanvasEdit(const QString& text, const CDesignCanvas* canvas,
                                  const std::optional<editor::WindowState>& before,
                                  editor::WindowEditCommand::Merge merge, std::vector<editor::ItemUid> subjects)
{
    if (!before)
        return;
    RecordEdit(text, before->uid, before, editor::CaptureCanvas(*this, canvas, *before), merge, std::move(subjects));
}

// --- File commands ---------------------------------------------------------------------------

bool CQuilloDoc::SaveModified()
{
    if (!modified_)
        return true;
    const QString name = path_.isEmpty() ? title_ : path_;
    switch (platform::ShowMessage(kSaveChanges.arg(name), platform::MessageButtons::YesNoCancel,
                                  platform::MessageIcon::Question, DialogParent())) {
    case platform::MessageAnswer::Yes: return FileSave();
    case platform::MessageAnswer::No: return true;
    default: return false;
    }
}

bool CQuilloDoc::DoSave(const QString& path, bool replace)
{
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
    if (!OnSaveDocument(target)) {
        platform::ShowMessage(kSaveFailed.arg(QFileInfo(target).absoluteFilePath()), platform::MessageButtons::Ok,
                              platform::MessageIcon::Error, DialogParent());
        return false;
    }
    if (replace)
        SetPathName(target);
    return true;
}

bool CQuilloDoc::FileSave()
{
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
    SetModifiedFlag(false);
    UpdateAllViews(nullptr);
    return true;
}

// --- the document's own steps ----------------------------------------------------------------

bool CQuilloDoc::OnNewDocument()
{
    undo_.clear();
    path_.clear();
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
    ResetTree();
    BuildEditingLayer();
    SetModifiedFlag(false);
    return true;
}

CQuilloDoc::EditingLayerSnapshot CQuilloDoc::SnapshotEditingLayer() const
{
    EditingLayerSnapshot out;
    if (!tree_)
        return out;
    const QList<QTreeWidgetItem*> items = tree_->WindowItems();
    out.skin.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : items) {
        // A window never built is written exactly as it was read.
        if (const skin::WindowRecord* pending = CWndTreeView::PendingRecordOf(item)) {
            out.skin.push_back(skin::SnapshotOf(*pending));
            out.windowItems.push_back(item);
            out.canvases.push_back(nullptr);
            out.items.emplace_back(out.skin.back().controls.size(), nullptr);
            continue;
        }
        CDesignCanvas* canvas = CWndTreeView::BuiltCanvasOf(item);
        if (!canvas)
            continue;
        skin::WindowSnapshot window{&canvas->Record(), {}};
        std::vector<CControlItem*> controls;
        window.controls.reserve(size_t(canvas->ItemCount()));
        for (CControlItem* control : canvas->Items()) {
            window.controls.push_back({control->Record(), control->ItemRect()});
            controls.push_back(control);
        }
        out.skin.push_back(std::move(window));
        out.windowItems.push_back(item);
        out.canvases.push_back(canvas);
        out.items.push_back(std::move(controls));
    }
    return out;
}

bool CQuilloDoc::OnSaveDocument(const QString& path)
{
    if (!tree_)
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const EditingLayerSnapshot held = SnapshotEditingLayer();
    const skin::SkinSnapshot& snapshot = held.skin;
    const std::u16string target = platform::ToU16(absolute);
    const std::u16string oldFolder = skin::SkinFolder();
    std::vector<std::u16string> uncopied;
    if (skin::WriteSkinFile(target, snapshot, oldFolder, &uncopied) == skin::WriteResult::SkinFileFailed)
        return false;
    // The skin as saved is what the test window and the next open see.
    skin::SetSkinFilePath(target);
    skin::SkinModel readBack;
    skin::ReadSkinFileInto(skin::ToFsPath(target), readBack);
    AdoptReadBack(std::move(readBack), held.windowItems);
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
    if (skin::SkinFolder() != oldFolder)
        for (CDesignCanvas* canvas : held.canvases)
            if (canvas)
                canvas->ReloadBackground();
    return true;
}

void CQuilloDoc::HoldPendingRecords()
{
    if (!pendingInModel_)
        return;
    heldRecords_.push_back(std::make_unique<skin::SkinModel>(std::move(skin::TheSkinModel())));
    skin::TheSkinModel() = skin::SkinModel();
    pendingInModel_ = false;
}

void CQuilloDoc::AdoptReadBack(skin::SkinModel&& fresh, const std::vector<QTreeWidgetItem*>& items)
{
    // The file holds the windows in tree order, so window i of the file is item i, unless
    // the read did not give them back one for one (then the old records stay).
    const auto& windows = fresh.windows();
    bool lined = windows.size() == items.size();
    for (size_t i = 0; lined && i < items.size(); ++i)
        if (const skin::WindowRecord* pending = CWndTreeView::PendingRecordOf(items[i]))
            lined = windows[i]->controls.size() == pending->controls.size();
    if (lined) {
        if (tree_)
            for (size_t i = 0; i < items.size(); ++i)
                if (CWndTreeView::PendingRecordOf(items[i]))
                    tree_->SetPendingRecord(items[i], windows[i].get());
        skin::TheSkinModel() = std::move(fresh);
        heldRecords_.clear();
        pendingInModel_ = true;
        return;
    }
    HoldPendingRecords();
    skin::TheSkinModel() = std::move(fresh);
}

QTreeWidgetItem* CQuilloDoc::InsertWindowItem(const QString& text, bool editLabel)
{
    QTreeWidgetItem* root = tree_ ? tree_->RootItem() : nullptr;
    if (!root || text.isEmpty())
        return nullptr;
    QTreeWidgetItem* item = tree_->NewWindowItem(text);
    root->addChild(item);
    root->setExpanded(true);
    if (editLabel) {
        tree_->setCurrentItem(item);
        tree_->editItem(item, 0);
    }
    return item;
}

CDesignCanvas* CQuilloDoc::CreateCanvas(QTreeWidgetItem* item, const QString& title)
{
    if (!tree_ || !watch_ || !item)
        return nullptr;
    auto* canvas = new CDesignCanvas(watch_);
    tree_->SetCanvas(item, canvas);
    canvas->Create(title);
    return canvas;
}

void CQuilloDoc::ResetTree()
{
    // The history names windows of the tree being emptied.
    undo_.clear();
    // The position pane must not keep a rectangle of a control that is gone.
    if (frame_)
        frame_->SetPositionText(QString());
    if (!tree_)
        return;
    tree_->clear();
    // No window is left to point at held records.
    heldRecords_.clear();
    pendingInModel_ = false;
    auto* root = new QTreeWidgetItem(QStringList{kRootText});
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
    std::array<int, skin::kControlKindCount> loaded{};
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(skin::TheSkinModel().windows().size()));
    for (const auto& window : skin::TheSkinModel().windows()) {
        QTreeWidgetItem* item = tree_->NewWindowItem(platform::ToQString(window->IDs));
        // Built when first needed: until then the item has only the record as read.
        tree_->SetPendingRecord(item, window.get());
        items << item;
        for (const auto& record : window->controls)
            ++loaded[size_t(record->kind())];
    }
    // One insertion for the whole list (a window read without a name gets its item too, so
    // saving keeps it).
    root->addChildren(items);
    pendingInModel_ = pendingInModel_ || !items.isEmpty();
    // Loaded controls use up their kinds' numbers now, as if every window were built at once.
    for (size_t k = 0; k < loaded.size(); ++k)
        skin::SkipControlNames(skin::ControlKind(k), loaded[k]);
    tree_->setCurrentItem(root);
    root->setExpanded(true);
    UpdateAllViews(nullptr);
    return true;
}

CDesignCanvas* CQuilloDoc::BuildWindow(QTreeWidgetItem* item)
{
    const skin::WindowRecord* window = CWndTreeView::PendingRecordOf(item);
    if (!tree_ || !window)
        return CWndTreeView::BuiltCanvasOf(item);
    const QString name = platform::ToQString(window->IDs);
    CDesignCanvas* canvas = CreateCanvas(item, name);
    tree_->SetPendingRecord(item, nullptr);
    canvas->AssignRecord(*window);
    canvas->ReloadBackground();
    // The numbers of these controls were used up when the skin was opened.
    const skin::ControlNameCounts counts = skin::CurrentControlNameCounts();
    createControlItems(canvas, name, *window);
    skin::RestoreControlNameCounts(counts);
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
    if (tree_ && sender != tree_)
        tree_->OnUpdate(sender);
    if (watch_ && sender != watch_)
        watch_->OnUpdate(sender);
}

void CQuilloDoc::InitialUpdateViews()
{
    if (watch_)
        watch_->OnInitialUpdate();
    if (tree_)
        tree_->OnUpdate(nullptr);
    emit initialUpdate();
}
