#pragma once
// A document with its tree and watch view in a plain window, a stand-in frame, a scratch folder
// as the program folder, and scripted prompts and shell.

#include "app/property_dialogs.h"
#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "scripted.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <ostream>

// Readable failure output.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}'; }

namespace shelltest {

// Writes `text` as a skin file: UTF-16LE with the byte-order mark, '\n' written as CR LF.
void WriteSkin(const QString& path, const QString& text);
// Writes raw bytes.
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);
// The file's text without its byte-order mark, CR LF as '\n'.
QString ReadSkinText(const QString& path);
// A solid image file.
void WriteImage(const QString& path, int width, int height, QColor color);

// A window section and its control sections, as a skin file holds them.
QString WindowSection(const QString& name, const QString& extraKeys = QString());
QString ControlSection(const QString& section, const QString& type, const QString& ids, const QString& rect,
                       const QString& extraKeys = QString());

class FakeFrame : public QWidget, public editor::EditorFrame {
public:
    FakeFrame();
    editor::Tool CurrentTool() const override { return tool; }
    void SelectTool(int id) override { selected.push_back(id); }
    skin::Colour EditorBackColor() const override { return backColor; }
    void SetPositionText(const QString& text) override { position = text; }
    QWidget* ControlsBar() const override { return bar; }
    QWidget* FrameWidget() override { return this; }

    editor::Tool tool = editor::kArrowTool;
    std::vector<int> selected;
    skin::Colour backColor = skin::MakeColour(247, 247, 247);
    QString position;
    QPointer<QWidget> bar;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Path(const QString& name) const { return dir->filePath(name); }
    // Opens without the save-changes prompt mattering (the document is not modified).
    void Open(const QString& path);
    QTreeWidgetItem* WindowItem(const QString& name) const;
    // Selects the item and double-clicks it as the user would, so the watch view switches.
    void ShowWindow(const QString& name);
    QStringList WindowNames() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<platform::ScriptedPrompts> prompts;
    std::unique_ptr<platform::ScriptedShell> shell;
    std::unique_ptr<platform::RecentFileList> recent;
    CPropertyDialogs propertyDialogs;
    std::unique_ptr<FakeFrame> frame;
    std::unique_ptr<CQuilloDoc> doc;
    CWndTreeView* tree = nullptr;
    CWndWatchView* watch = nullptr;
};

}  // namespace shelltest
