#pragma once
// CQuilloDoc: the one document. Owns the skin's lifecycle (new, open, save, the modified flag)
// and the File plumbing around it (untitled, path, title, the save-changes prompt, the Open and
// Save As dialogs, the recent-file list). The skin being edited is the SkinDocument (Model());
// the window tree, the canvases and the control items show it. The skin as last read is
// SkinModel.

#include "editor/model/skin_document.h"
#include "skin/file_io.h"
#include "skin/writer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <memory>
#include <vector>

class CControlItem;
class CDesignCanvas;
class CWndTreeView;
class CWndWatchView;
class QTreeWidgetItem;
namespace editor { class EditorFrame; class PropertyDialogs; }
namespace platform { class RecentFileList; }
namespace skin { class SkinModel; }

class CQuilloDoc : public QObject {
    Q_OBJECT
public:
    // The document template's strings.
    static inline const QString kAppTitle = QStringLiteral("Quillo");
    static inline const QString kNewFileName = QStringLiteral("ui");
    // The template names no document, so an untitled document is called this.
    static inline const QString kUntitledTitle = QStringLiteral("Untitled");
    static inline const QString kFilter = QStringLiteral("Quillo Files (*.ui)");
    static inline const QString kExtension = QStringLiteral(".ui");
    static inline const QString kRootText = QStringLiteral("Windows");
    // The file name New Skin proposes.
    static inline const QString kNewSkinFileName = QStringLiteral("NewSkin.ui");

    explicit CQuilloDoc(QObject* parent = nullptr);
    ~CQuilloDoc() override;

    // --- wiring ---
    void SetTreeView(CWndTreeView* tree);
    void SetWatchView(CWndWatchView* watch);
    void SetFrame(editor::EditorFrame* frame) { frame_ = frame; }
    // The property dialogs the views open; with none wired, Properties does nothing.
    void SetPropertyDialogs(editor::PropertyDialogs* dialogs) { propertyDialogs_ = dialogs; }
    void SetRecentFiles(platform::RecentFileList* recent) { recent_ = recent; }
    CWndTreeView* TreeView() const;
    CWndWatchView* WatchView() const;
    editor::EditorFrame* Frame() const { return frame_; }
    editor::PropertyDialogs* PropertyDialogs() const { return propertyDialogs_; }
    platform::RecentFileList* RecentFiles() const { return recent_; }

    // --- path, title, modified flag ---
    const QString& PathName() const { return path_; }
    bool HasPath() const { return !path_.isEmpty(); }
    // Takes `path` (made absolute) as the document's file; its file name becomes the title.
    void SetPathName(const QString& path, bool addToRecent = true);
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    // Modified is the undo history away from its clean (saved) point, or marked by hand.
    bool IsModified() const { return modified_; }
    // Stores the flag, then re-applies the title so the caption follows. False also makes the
    // undo history's present state the clean one.
    void SetModifiedFlag(bool modified = true);

    // --- the skin being edited and its undo history ---
    // Edits go through editor/model/edits.h, one step each.
    editor::SkinDocument& Model() { return model_; }
    const editor::SkinDocument& Model() const { return model_; }
    QUndoStack* UndoStack() { return &undo_; }
    // A mouse drag moves its controls in the model live, outside the history, and records one
    // step when the button comes up. Any other edit, an undo, a redo or a save first ends such a
    // drag where it took its controls from, so the history stays the account of the skin.
    void SetLiveGesture(CDesignCanvas* canvas);
    void EndLiveGesture();

    // --- the File commands ---
    // Framework New (57600): save changes?, then a new untitled document.
    bool FileNew();
    // Open (57601): save changes?, the Open dialog, then Open.
    bool FileOpen();
    // Opens `path` as from the recent-file list, the command line or a drop.
    bool OpenDocumentFile(const QString& path);
    // Save (57603) and Save As (57604).
    bool FileSave();
    bool FileSaveAs();
    // New Skin (32786): save changes?, then the file of the new skin is chosen, the empty skin
    // and its Resource.h written there, and only then the tree is emptied. Cancel or a failed
    // write leaves the open skin, its path and its files as they were.
    bool NewSkin();
    // Opens recent-file entry `index` (0 is the newest); a file that cannot be opened
    // leaves the list.
    bool OpenRecentFile(int index);

    // The save-changes prompt when modified: Yes saves, No discards, Cancel stops.
    // False when the caller must stop.
    bool SaveModified();
    // Saves to `path` (the document's own when empty and writable), or through the Save As
    // dialog when there is none. False when cancelled or failed. Before a save over the
    // document's own file that another program has changed since it was opened or saved here,
    // the user is asked whether to replace it; No saves nothing.
    bool DoSave(const QString& path, bool replace = true);

    // --- the document's own steps ---
    // The framework's new-document step and the skin core's empty start.
    bool OnNewDocument();
    // Opens the skin file: false (with the message shown) when it cannot be opened.
    bool OnOpenDocument(const QString& path);
    // After a failed open, the exit code the command line gives for it (2: not UTF-16, else 1).
    int OpenExitCode() const { return openExitCode_; }
    // Writes the skin from the model and reads it back into SkinModel.
    bool OnSaveDocument(const QString& path);

    // The skin as the editor holds it, unsaved edits included: the model's snapshot, what a
    // save writes. Beside it the tree item, canvas and control items showing each entry. Valid
    // until the next edit. A window never built has no canvas and no control items yet (null
    // entries); its tree item builds them (CWndTreeView::CanvasOf) when they are wanted.
    struct EditingLayerSnapshot {
        skin::SkinSnapshot skin;
        std::vector<QTreeWidgetItem*> windowItems;      // one per window of `skin`
        std::vector<CDesignCanvas*> canvases;           // one per window of `skin`
        std::vector<std::vector<CControlItem*>> items;  // one per control of `skin`
    };
    EditingLayerSnapshot SnapshotEditingLayer() const;

    // A window named `text` added last to the model, outside the undo history; its tree item
    // (the root expanded and, with `editLabel`, label editing started). Null when there is no
    // root or no text.
    QTreeWidgetItem* InsertWindowItem(const QString& text, bool editLabel);
    // The model loaded from SkinModel, its windows reading through to the records as read;
    // the tree lists them, and a window's canvas, background and control items come when it
    // is first needed (BuildWindow), so opening costs what the tree shows.
    bool BuildEditingLayer();
    // Builds the canvas, background and control items of a window item not built yet (the
    // tree's CanvasOf calls it when the window is first shown or needed). Returns the canvas.
    CDesignCanvas* BuildWindow(QTreeWidgetItem* item);
    // The canvas of a window item, built when it is not yet (the title is the model's name).
    // Null without a tree, a watch view or an item.
    CDesignCanvas* CreateCanvas(QTreeWidgetItem* item, const QString& title);
    // Closes every open test window.
    void CloseTestWindows();
    // Deletes every item of the tree (freeing the canvases) and inserts the root.
    void ResetTree();

    // Views.
    void UpdateAllViews(QObject* sender);
    void InitialUpdateViews();

    // The window that owns dialogs.
    QWidget* DialogParent() const;

signals:
    void titleChanged(const QString& title);
    void pathChanged(const QString& path);
    void modifiedChanged(bool modified);
    void recentFilesChanged();
    // Sent when the views are initialised (a new or opened document).
    void initialUpdate();

private:
    void AddToRecent(const QString& path);
    void ReportOpenFailure(const QString& path);
    // Before SkinModel lets go of the records the model's windows read through to: they move here.
    void HoldPendingRecords();
    // After a save: points the windows reading through at `fresh`, the file as read back
    // (windows in tree order), and makes it SkinModel.
    void AdoptReadBack(skin::SkinModel&& fresh);

    QPointer<CWndTreeView> tree_;
    QPointer<CWndWatchView> watch_;
    editor::EditorFrame* frame_ = nullptr;
    editor::PropertyDialogs* propertyDialogs_ = nullptr;
    platform::RecentFileList* recent_ = nullptr;
    QString path_;
    QString title_;
    bool modified_ = false;
    bool markedModified_ = false;  // set by hand, outside the history
    editor::SkinDocument model_;
    QUndoStack undo_;  // after the model: its commands go first
    QPointer<CDesignCanvas> liveGesture_;
    void RefreshModified();
    int openExitCode_ = 0;
    // The document's file as it was on the disk when it was opened or last saved here.
    std::optional<skin::FileStamp> diskStamp_;
    void RememberDiskState() { diskStamp_ = StampOfPath(path_); }
    static std::optional<skin::FileStamp> StampOfPath(const QString& path);
    // False when the document's file changed on the disk behind its back and the user does not
    // want it replaced.
    bool MayReplaceOwnFile(const QString& target);
    // The records the model's windows read through to when SkinModel no longer holds them.
    std::vector<std::unique_ptr<skin::SkinModel>> heldRecords_;
    // True while the model's windows may read through to SkinModel itself.
    bool pendingInModel_ = false;
};
