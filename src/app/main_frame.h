#pragma once
// CMainFrame: the main window. Toolbar, status bar (message pane, position pane, CAP/NUM/SCRL),
// the controls bar with the twenty tool buttons, and the splitters: the window tree above the
// web page pane on the left, the watch view on the right. It holds the current tool and the
// editor background colour, and handles the commands no view owns.

#include "app/property_dialogs.h"
#include "editor/editor_frame.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>

namespace newproj { class CProjectGenerator; }
class CDesignCanvas;
class CQuilloDoc;
class CSkinCheckDock;
class CToolButton;
class CWebView;
class CWndTreeView;
class CWndWatchView;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
namespace platform { class RecentFileList; }

class QDockWidget;

class CMainFrame : public QMainWindow, public editor::EditorFrame {
    Q_OBJECT
public:
    // Command ids.
    enum : int {
        ID_HELP_CONTENTS = 32774,
        ID_WEB_SITE = 32775,
        ID_VIEW_CONTROLS_BAR = 32777,
        ID_TOOLS_OPTIONS = 32779,
        ID_VIEW_ZOOM = 32780,
        ID_FILE_NEW_PROJECT = 32785,
        ID_FILE_NEW_SKIN = 32786,
        ID_TOOLS_CHECK_SKIN = 32795,
        ID_EDIT_UNDO_HISTORY = 32796,
        ID_VIEW_FORMAT_BAR = 32799,
        ID_FORMAT_FIRST = 32800,  // one per arrangement, in the order of editor::kArrangements
        ID_FILE_NEW = 57600,
        ID_FILE_OPEN = 57601,
        ID_FILE_SAVE = 57603,
        ID_FILE_SAVE_AS = 57604,
        ID_FILE_MRU_FIRST = 57616,
        ID_EDIT_COPY = 57634,
        ID_EDIT_CUT = 57635,
        ID_EDIT_PASTE = 57637,
        ID_EDIT_UNDO = 57643,
        ID_EDIT_REDO = 57644,
        ID_WINDOW_SPLIT = 57653,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_VIEW_TOOLBAR = 59392,
        ID_VIEW_STATUS_BAR = 59393,
        ID_INDICATOR_CAPS = 59137,
        ID_INDICATOR_NUM = 59138,
        ID_INDICATOR_SCRL = 59139,
        ID_INDICATOR_POS = 59142,
        ID_CONTROLS_BAR = 59646,
        ID_FIRST_PANE = 59648,
    };

    // One button of the controls bar.
    struct ToolInfo {
        editor::Tool tool;    // none: the Select button
        int id;
        const char* tip;
        int bitmap;           // its strip is tool<bitmap>.bmp
        int slot;             // its place on the bar, left to right (Select is 0)
        bool separatorAfter;  // a separator follows it on the bar
    };
    static constexpr int kToolCount = 1 + skin::kControlKindCount;
    static const ToolInfo kSelectTool;
    // One button per control kind, indexed by the kind.
    static const std::array<ToolInfo, skin::kControlKindCount> kTools;

    explicit CMainFrame(CQuilloDoc* doc, platform::RecentFileList* recent = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // --- EditorFrame ---
    editor::Tool CurrentTool() const override { return currentTool_; }
    void SelectTool(int buttonId) override;
    skin::Colour EditorBackColor() const override { return backColor_; }
    void SetPositionText(const QString& text) override;
    QWidget* ControlsBar() const override;
    QWidget* FrameWidget() override { return this; }
    void SelectionChanged() override;

    void SetEditorBackColor(skin::Colour colour);
    QString PositionText() const;

    CQuilloDoc* Document() const { return doc_; }
    CWndTreeView* TreeView() const { return tree_; }
    CWndWatchView* WatchView() const { return watch_; }
    CWebView* WebView() const { return web_; }
    CSkinCheckDock* CheckDock() const { return checkDock_; }
    CToolButton* ToolButton(int id) const;
    QAction* Action(int id) const;
    QSplitter* OuterSplitter() const { return outer_; }
    QSplitter* InnerSplitter() const { return inner_; }
    // The Format toolbar: the Format menu's commands as buttons.
    QToolBar* FormatBar() const { return formatBar_; }

    // Recomputes the enabled and checked states of the commands.
    void UpdateCommandUI();
    // Adds the twenty tool tips; the last step of building the frame.
    virtual void AddToolTips();

    // Opens the first local file of a drop, as File > Open does; false when there is none.
    bool OpenDroppedFiles(const QList<QUrl>& urls);

    // The user manual Help > Contents shows in the page pane.
    static inline const QUrl kManualAddress{QStringLiteral("qrc:/help/manual.html")};

public slots:
    void OnToolButton(int id);
    void OnViewControlsBar();
    // Edit > Cut, Copy, Paste: the selected controls of the shown window.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnHelpContents();
    void OnWebSite();
    void OnAbout();
    void OnOptions();
    void OnZoom();
    void OnNewProject();
    // Tools > "Check Skin": the checks on the skin as edited, listed in the findings dock.
    void OnCheckSkin();
    void OnSplit();
    void RefreshRecentFiles();
    void RefreshTitle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(QMenu* menu, int id, const QString& text, const QString& prompt = QString());
    void CreateMenus();
    void CreateToolBar();
    void CreateFormatBar();
    void UpdateFormatCommands();
    // Cut, Copy and Paste enabled as the selection and the clipboard allow.
    void UpdateEditCommands();
    void CreateStatusBar();
    void CreateControlsBar();
    void CreateClient();
    bool ZoomEnabled() const;
    bool ControlsBarEnabled() const;
    // The bar a View command shows and hides (toolbar, Controls bar, Format bar, status bar),
    // or null for any other command.
    QWidget* ViewBar(int commandId) const;
    void ToggleBar(int commandId);
    // The canvas the Edit and Format commands work on: the one shown, or none.
    CDesignCanvas* ShownCanvas() const;

    CQuilloDoc* doc_;
    platform::RecentFileList* recent_;
    CPropertyDialogs propertyDialogs_;
    editor::Tool currentTool_ = editor::kArrowTool;
    skin::Colour backColor_ = skin::MakeColour(247, 247, 247);

    QToolBar* toolBar_ = nullptr;
    QToolBar* controlsBar_ = nullptr;
    QToolBar* formatBar_ = nullptr;
    QList<CToolButton*> toolButtons_;
    QLabel* readyPane_ = nullptr;
    QLabel* positionPane_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentAnchor_ = nullptr;
    QList<QAction*> recentActions_;

    QSplitter* outer_ = nullptr;
    QSplitter* inner_ = nullptr;
    CWndTreeView* tree_ = nullptr;
    CWebView* web_ = nullptr;
    CWndWatchView* watch_ = nullptr;
    CSkinCheckDock* checkDock_ = nullptr;
    QDockWidget* historyDock_ = nullptr;  // made when first shown
    // Whether the clipboard may hold controls, looked at when it changes.
    bool clipboardMayPaste_ = false;

    std::unique_ptr<newproj::CProjectGenerator> generator_;
    bool sizesApplied_ = false;
    // Keyboard move of the splitter bars (View > Split).
    bool splitting_ = false;
    QList<int> outerBefore_, innerBefore_;
};
